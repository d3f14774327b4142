/*
 * Registers a creator for each of the four production-test messages, through the class's own
 * registerCreator; a further message class needs its own call here.
 */
#include "SRCI/MessageCreators.h"

#include "SRCI/CMsgSRCProductionTestStatus.h"
#include "SRCI/CMsgSRCTestCommand.h"
#include "SRCI/CMsgSRCTestResponse.h"
#include "SRCI/CMsgSRCTestUserConfirmed.h"

namespace SRCI {

void registerMessageCreators()
{
    CMsgSRCTestCommand::registerCreator();
    CMsgSRCTestResponse::registerCreator();
    CMsgSRCTestUserConfirmed::registerCreator();
    CMsgSRCProductionTestStatus::registerCreator();
}

}  // namespace SRCI
