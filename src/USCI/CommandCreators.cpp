#include "USCI/CommandCreators.h"

#include "CMDI/ICmdFactory.h"
#include "USCI/CCmdUSCControl.h"
#include "USCI/CCmdUSCStartFading.h"
#include "USCI/CCmdUSCStopResume.h"

namespace USCI {

void registerCommandCreators()
{
    CMDI::registerCommand<CCmdUSCGetControl>();
    CMDI::registerCommand<CCmdUSCSetStartRunConditions>();
    CMDI::registerCommand<CCmdUSCStartKickback>();
    CMDI::registerCommand<CCmdUSCStartFading>();
    CMDI::registerCommand<CCmdUSCStopResume>();
}

}  // namespace USCI
