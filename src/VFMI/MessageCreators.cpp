/*
 * Passes the start-up call on to the message class's own registration.
 */
#include "VFMI/MessageCreators.h"

#include "VFMI/CMsgVFMVirtualFunction.h"

namespace VFMI {

void registerMessageCreators()
{
    CMsgVFMVirtualFunction::registerCreator();
}

}  // namespace VFMI
