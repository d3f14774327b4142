/*
 * Registers the mode-following window command, whose class lives in namespace UMSI, not
 * UMSModeCmd.
 */
#include "UMSModeCmd/CommandCreators.h"

#include "CMDI/ICmdFactory.h"
#include "UMSModeCmd/CCmdUMSWindowStateInModeToVariable.h"

namespace UMSModeCmd {

void registerCommandCreators()
{
    CMDI::registerCommand<UMSI::CCmdUMSWindowStateInModeToVariable>();
}

}  // namespace UMSModeCmd
