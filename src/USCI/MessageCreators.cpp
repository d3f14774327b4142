#include "USCI/MessageCreators.h"

#include "USCI/CMsgUSCState.h"

namespace USCI {

void registerMessageCreators()
{
    CMsgUSCState::registerCreator();
}

}  // namespace USCI
