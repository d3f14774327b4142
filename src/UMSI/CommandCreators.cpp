#include "UMSI/CommandCreators.h"

#include "UMSI/CCmdUMSCheckResult.h"
#include "UMSI/CCmdUMSContextWindowReached.h"
#include "UMSI/CCmdUMSContextWindowRegister.h"
#include "UMSI/CCmdUMSMoveToWindow.h"
#include "UMSI/CCmdUMSPositionSetMaxSpeed.h"
#include "UMSI/CCmdUMSPositionWindowReached.h"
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
    CMDI::registerCommand<CCmdUMSPositionWindowReached>();
    CMDI::registerCommand<CCmdUMSContextWindowRegister>();
    CMDI::registerCommand<CCmdUMSContextWindowReached>();
}

}  // namespace UMSI
