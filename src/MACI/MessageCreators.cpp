#include "MACI/MessageCreators.h"

#include "MACI/CMsgMACChangeSystemMode.h"
#include "MACI/CMsgMACChangeToPreviousRunMode.h"
#include "MACI/CMsgMACChangeToPreviousSystemMode.h"
#include "MACI/CMsgMACLockSystemMode.h"
#include "MACI/CMsgMACPrepareModeChange.h"
#include "MACI/CMsgMACRequestedSystemModeNotSet.h"
#include "MACI/CMsgMACSystemDoCalibrate.h"
#include "MACI/CMsgMACSystemModeChanged.h"
#include "MACI/CMsgMACUnlockAndChangeToPreviousSystemMode.h"

namespace MACI {

void registerMessageCreators()
{
    CMsgMACChangeSystemMode::registerCreator();
    CMsgMACSystemModeChanged::registerCreator();
    CMsgMACRequestedSystemModeNotSet::registerCreator();
    CMsgMACLockSystemMode::registerCreator();
    CMsgMACUnlockAndChangeToPreviousSystemMode::registerCreator();
    CMsgMACChangeToPreviousSystemMode::registerCreator();
    CMsgMACChangeToPreviousRunMode::registerCreator();
    CMsgMACPrepareModeChange::registerCreator();
    CMsgMACSystemDoCalibrate::registerCreator();
}

}  // namespace MACI
