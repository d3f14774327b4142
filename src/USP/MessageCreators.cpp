/*
 * Registers the creator of CMsgUSPCombination; another message type needs its own call.
 */
#include "USP/MessageCreators.h"

#include "USP/CMsgUSPCombination.h"

namespace USP {

void registerMessageCreators()
{
    CMsgUSPCombination::registerCreator();
}

}  // namespace USP
