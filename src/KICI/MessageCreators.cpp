/*
 * Lets each message class register its own creator; a further class needs its own line here.
 */
#include "KICI/MessageCreators.h"

#include "KICI/CMsgKICActivateLED.h"
#include "KICI/CMsgKICKeyStateChanged.h"

namespace KICI {

void registerMessageCreators()
{
    CMsgKICKeyStateChanged::registerCreator();
    CMsgKICActivateLED::registerCreator();
}

}  // namespace KICI
