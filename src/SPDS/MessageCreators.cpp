/*
 * Registers the creators of the receive and send messages in one call.
 */
#include "SPDS/MessageCreators.h"

#include "SPDS/CMsgSPDReceive.h"
#include "SPDS/CMsgSPDSend.h"

namespace SPDS {

void registerMessageCreators()
{
    CMsgSPDReceive::registerCreator();
    CMsgSPDSend::registerCreator();
}

}  // namespace SPDS
