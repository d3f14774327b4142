/*
 * Hands each of the three script command classes to the factory's registration template; a further
 * command needs its own line here.
 */
#include "KICI/CommandCreators.h"

#include "CMDI/ICmdFactory.h"
#include "KICI/CCmdKICCheckKeyState.h"
#include "KICI/CCmdKICCheckLEDState.h"
#include "KICI/CCmdKICLEDStateToVariable.h"

namespace KICI {

void registerCommandCreators()
{
    CMDI::registerCommand<CCmdKICCheckKeyState>();
    CMDI::registerCommand<CCmdKICLEDStateToVariable>();
    CMDI::registerCommand<CCmdKICCheckLEDState>();
}

}  // namespace KICI
