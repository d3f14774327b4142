/*
 * Makes `CMsgValue` creatable by name through both message factories.
 */
#include "MSGI/MessageCreators.h"

#include "MSGI/CMsgValue.h"

namespace MSGI {

void registerMessageCreators()
{
    CMsgValue::registerCreator();
}

}  // namespace MSGI
