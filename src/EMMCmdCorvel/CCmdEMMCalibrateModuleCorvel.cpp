#include "EMMCmdCorvel/CCmdEMMCalibrateModuleCorvel.h"

#include "EXYI/XYCommandTolerance.h"
#include "PARI/CNullableValue.h"

namespace EMMCmdCorvel {

namespace {

using CReceiver = EXYI::CMsgEXYMoveStateChanged::CMsgEXYMoveStateChangedReceiver;

}  // namespace

CCmdEMMCalibrateModuleCorvel::CCmdEMMCalibrateModuleCorvel()
{
    CReceiver::detach();
}

void CCmdEMMCalibrateModuleCorvel::doExecute()
{
    CReceiver::attach();
    sendMsgEXYStepperCalibrate();
    startTimeout(kTimeoutMs);
}

void CCmdEMMCalibrateModuleCorvel::onTimeout()
{
    CReceiver::detach();
    notifyFailed();
}

void CCmdEMMCalibrateModuleCorvel::onMsgEXYMoveStateChanged(const EXYI::CMsgEXYMoveStateChanged& message)
{
    if (!isRunning() || !message.isKnown()) {
        return;
    }
    // One motor step of the positioning (its resolution), or the default.
    const double tolerance = EXYI::getCommandTolerance();
    const PARI::CNullableValue<double> origin(0.0);
    if (EXYI::isCoordinateReached(origin, message.getPositionX(), tolerance) &&
        EXYI::isCoordinateReached(origin, message.getPositionY(), tolerance)) {
        CReceiver::detach();
        notifySuccessful();
    }
}

}  // namespace EMMCmdCorvel
