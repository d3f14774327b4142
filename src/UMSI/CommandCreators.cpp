/*
 * Registers the script command classes with the command factory, one template call per class. The
 * class is the template argument, so its definition has to come from one of the headers above the
 * function.
 */
#include "UMSI/CommandCreators.h"

#include "UMSI/CCmdUMSCalibration.h"
#include "UMSI/CCmdUMSCheckResult.h"
#include "UMSI/CCmdUMSContextWindowReached.h"
#include "UMSI/CCmdUMSContextWindowRegister.h"
#include "UMSI/CCmdUMSMoveToWindow.h"
#include "UMSI/CCmdUMSPositionSetMaxSpeed.h"
#include "UMSI/CCmdUMSPositionWindowReached.h"
#include "UMSI/CCmdUMSResolutionToVariable.h"
#include "UMSI/CCmdUMSStartControl.h"
#include "UMSI/CCmdUMSStartMoveToWindow.h"
#include "UMSI/CCmdUMSWindowStateToVariable.h"
#include "CMDI/ICmdFactory.h"

namespace UMSI {

// A new command class needs a line here as well as its header; the start-up's single call then
// covers it before scripts ask for it by name.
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
    // This class and several after it have no header of their own name in the include list; they
    // come in through the others, so check here before removing an include.
    CMDI::registerCommand<CCmdUMSLockDrive>();
    CMDI::registerCommand<CCmdUMSDisableStart>();
    CMDI::registerCommand<CCmdUMSCheckDriveDisable>();
    CMDI::registerCommand<CCmdUMSCheckDriveState>();
    CMDI::registerCommand<CCmdUMSDelayStart>();
    CMDI::registerCommand<CCmdUMSBeforeStart>();
    CMDI::registerCommand<CCmdUMSCalibrationGetSpeed>();
    CMDI::registerCommand<CCmdUMSCalibrationCalculate>();
    CMDI::registerCommand<CCmdUMSCalibration55rpm>();
}

}  // namespace UMSI
