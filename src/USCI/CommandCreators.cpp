#include "USCI/CommandCreators.h"

#include "CMDI/ICmdFactory.h"
#include "USCI/CCmdUSCControl.h"

namespace USCI {

void registerCommandCreators()
{
    CMDI::registerCommand<CCmdUSCGetControl>();
    CMDI::registerCommand<CCmdUSCSetStartRunConditions>();
    CMDI::registerCommand<CCmdUSCStartKickback>();
}

}  // namespace USCI
