#include "ASLI/MessageCreators.h"

#include "ASLI/CMsgASLSew.h"
#include "ASLI/CMsgASLSewResult.h"

namespace ASLI {

void registerMessageCreators()
{
    CMsgASLSew::registerCreator();
    CMsgASLSewResult::registerCreator();
}

}  // namespace ASLI
