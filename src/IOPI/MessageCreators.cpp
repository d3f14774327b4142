#include "IOPI/MessageCreators.h"

#include "IOPI/CMsgIOPBobbinRecognition.h"
#include "IOPI/CMsgIOPStepperTiming.h"

namespace IOPI {

void registerMessageCreators()
{
    CMsgIOPStepperTiming::registerCreator();
    CMsgIOPBobbinRecognition::registerCreator();
}

}  // namespace IOPI
