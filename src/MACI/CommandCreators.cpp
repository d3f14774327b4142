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

namespace {

template <typename T> CMDI::ICmd* create()
{
    return new T();
}

template <typename T> void enter()
{
    CMDI::ICmdFactory::getInstance().registerCreator(T::kClassName, &create<T>);
}

}  // namespace

void registerCommandCreators()
{
    enter<CCmdMACChangeSystemMode>();
    enter<CCmdMACChangeToPreviousSystemMode>();
    enter<CCmdMACUnlockAndChangeToPreviousSystemMode>();
    enter<CCmdMACLockSystemMode>();
    enter<CCmdMACCheckSystemMode>();
    enter<CCmdMACCheckNotSystemMode>();
    enter<CCmdMACCheckSystemModeToVariable>();
    enter<CCmdMACPrepareModeChange>();
    enter<CCmdMACDelayModeChange>();
    enter<CCmdMACWaitSystemDoCalibrate>();
    enter<CCmdMACCheckSubSystemRegistered>();
}

}  // namespace MACI
