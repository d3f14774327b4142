#include "MACI/CommandCreators.h"

#include "CMDI/ICmdFactory.h"
#include "MACI/CCmdMACChangeSystemMode.h"
#include "MACI/CCmdMACChangeToPreviousSystemMode.h"
#include "MACI/CCmdMACCheckSubSystemRegistered.h"
#include "MACI/CCmdMACCheckSystemMode.h"
#include "MACI/CCmdMACCheckSystemModeToVariable.h"
#include "MACI/CCmdMACDelayModeChange.h"
#include "MACI/CCmdMACLockSystemMode.h"
#include "MACI/CCmdMACPrepareModeChange.h"
#include "MACI/CCmdMACUnlockAndChangeToPreviousSystemMode.h"
#include "MACI/CCmdMACWaitSystemDoCalibrate.h"

namespace MACI {

void registerCommandCreators()
{
    CMDI::registerCommand<CCmdMACChangeSystemMode>();
    CMDI::registerCommand<CCmdMACChangeToPreviousSystemMode>();
    CMDI::registerCommand<CCmdMACUnlockAndChangeToPreviousSystemMode>();
    CMDI::registerCommand<CCmdMACLockSystemMode>();
    CMDI::registerCommand<CCmdMACCheckSystemMode>();
    CMDI::registerCommand<CCmdMACCheckNotSystemMode>();
    CMDI::registerCommand<CCmdMACCheckSystemModeToVariable>();
    CMDI::registerCommand<CCmdMACPrepareModeChange>();
    CMDI::registerCommand<CCmdMACDelayModeChange>();
    CMDI::registerCommand<CCmdMACWaitSystemDoCalibrate>();
    CMDI::registerCommand<CCmdMACCheckSubSystemRegistered>();
}

}  // namespace MACI
