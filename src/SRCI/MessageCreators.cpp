#include "SRCI/MessageCreators.h"

#include "SRCI/CMsgSRCTestCommand.h"
#include "SRCI/CMsgSRCTestResponse.h"
#include "SRCI/CMsgSRCTestUserConfirmed.h"

namespace SRCI {

void registerMessageCreators()
{
    CMsgSRCTestCommand::registerCreator();
    CMsgSRCTestResponse::registerCreator();
    CMsgSRCTestUserConfirmed::registerCreator();
}

}  // namespace SRCI
