#include "ASLI/MessageCreators.h"

#include "ASLI/CMsgASLFabricMovedTooFast.h"
#include "ASLI/CMsgASLRange.h"
#include "ASLI/CMsgASLSetStitchLength.h"
#include "ASLI/CMsgASLSew.h"
#include "ASLI/CMsgASLSewResult.h"

namespace ASLI {

void registerMessageCreators()
{
    CMsgASLSew::registerCreator();
    CMsgASLFabricMovedTooFast::registerCreator();
    CMsgASLSewResult::registerCreator();
    CMsgASLSetStitchLength::registerCreator();
    CMsgASLRange::registerCreator();
}

}  // namespace ASLI
