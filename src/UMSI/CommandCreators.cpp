#include "UMSI/CommandCreators.h"

#include "UMSI/CCmdUMSCheckResult.h"
#include "UMSI/CCmdUMSMoveToWindow.h"
#include "UMSI/CCmdUMSPositionSetMaxSpeed.h"
#include "UMSI/CCmdUMSResolutionToVariable.h"
#include "UMSI/CCmdUMSStartMoveToWindow.h"
#include "UMSI/CCmdUMSWindowStateToVariable.h"
#include "CMDI/ICmdFactory.h"

namespace UMSI {

void registerCommandCreators()
{
    CMDI::registerCommand<CCmdUMSMoveToWindow>();
    CMDI::registerCommand<CCmdUMSStartMoveToWindow>();
    CMDI::registerCommand<CCmdUMSCheckResult>();
    CMDI::registerCommand<CCmdUMSPositionSetMaxSpeed>();
    CMDI::registerCommand<CCmdUMSWindowStateToVariable>();
    CMDI::registerCommand<CCmdUMSResolutionToVariable>();
}

}  // namespace UMSI
