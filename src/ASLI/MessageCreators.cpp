#include "ASLI/MessageCreators.h"

#include "ASLI/CMsgASLFabricMovedTooFast.h"
#include "ASLI/CMsgASLSew.h"
#include "ASLI/CMsgASLSewResult.h"

namespace ASLI {

void registerMessageCreators()
{
    CMsgASLSew::registerCreator();
    CMsgASLFabricMovedTooFast::registerCreator();
    CMsgASLSewResult::registerCreator();
}

}  // namespace ASLI
