/*
 * Registers the sixteen message classes by calling registerCreator on each. The includes and the
 * calls name the same classes in the same order, so comparing the two lists shows a class that has
 * one but not the other.
 */
#include "UMSI/MessageCreators.h"

#include "UMSI/CMsgUMSDisableStart.h"
#include "UMSI/CMsgUMSDisableStartResult.h"
#include "UMSI/CMsgUMSDriveState.h"
#include "UMSI/CMsgUMSHammerForbid.h"
#include "UMSI/CMsgUMSImmediatelyBeforeStart.h"
#include "UMSI/CMsgUMSImmediatelyBeforeStartFailed.h"
#include "UMSI/CMsgUMSImmediatelyBeforeStartOk.h"
#include "UMSI/CMsgUMSMoveToWindow.h"
#include "UMSI/CMsgUMSMoveToWindowFast.h"
#include "UMSI/CMsgUMSOverCurrentControl.h"
#include "UMSI/CMsgUMSPositionAdjustWindowSize.h"
#include "UMSI/CMsgUMSPositionRegisterWindow.h"
#include "UMSI/CMsgUMSPositionSetMaxSpeed.h"
#include "UMSI/CMsgUMSPositionSetMinWindowTime.h"
#include "UMSI/CMsgUMSPositionWindowReached.h"
#include "UMSI/CMsgUMSResult.h"

namespace UMSI {

// A new message class needs both its include and its call here, as nothing in this function finds
// classes by itself.
void registerMessageCreators()
{
    CMsgUMSDisableStart::registerCreator();
    CMsgUMSDisableStartResult::registerCreator();
    CMsgUMSDriveState::registerCreator();
    CMsgUMSHammerForbid::registerCreator();
    CMsgUMSImmediatelyBeforeStart::registerCreator();
    CMsgUMSImmediatelyBeforeStartFailed::registerCreator();
    CMsgUMSImmediatelyBeforeStartOk::registerCreator();
    CMsgUMSMoveToWindow::registerCreator();
    CMsgUMSMoveToWindowFast::registerCreator();
    CMsgUMSOverCurrentControl::registerCreator();
    CMsgUMSPositionAdjustWindowSize::registerCreator();
    CMsgUMSPositionRegisterWindow::registerCreator();
    CMsgUMSPositionSetMaxSpeed::registerCreator();
    CMsgUMSPositionSetMinWindowTime::registerCreator();
    CMsgUMSPositionWindowReached::registerCreator();
    // CMsgUMSResult writes out no registerCreator in its class body; the function comes from the
    // message class macro or the base, so a class added here needs that same set-up.
    CMsgUMSResult::registerCreator();
}

}  // namespace UMSI
