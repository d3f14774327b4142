/*
 * Turns calls and messages for the painting shaft controller into events for its state machine.
 * These inputs end in take(), which hands over one event; the states answer through the helpers
 * here that move the tool, start a condition check or set the LEDs. The module's checks borrow the
 * client's start set, so it is saved before the first of them and put back afterwards. The machine
 * starts as the constructor's last step and is left while the members its states use still exist.
 */
#include "USC/CUpperShaftControlBrushline.h"

#include "OSSI/Assert.h"
#include "oxf/OMThread.h"

#include <iterator>

namespace USC {

namespace {

constexpr const char* kCUpperShaftControlBrushlineSource = "CUpperShaftControlBrushline";

}  // namespace

// Members are built in the order the header declares them, and each state takes its parent by
// reference, so a state must be declared after the one around it.
CUpperShaftControlBrushline::CUpperShaftControlBrushline(OMThread* thread)
    : OMReactive(thread),
      m_init(*this, getRootState(), "state_Init", CBrushlineState::kInit),
      m_mmsFailed(*this, getRootState(), "state_MMSFailed", CBrushlineState::kMMSFailed),
      m_active(*this, getRootState(), "state_Active", CBrushlineState::kActive, OMStateKind::Or),
      m_stop(*this, m_active, "state_Stop", CBrushlineState::kStop),
      m_moving(*this, m_active, "state_Moving", CBrushlineState::kMoving, OMStateKind::Or),
      m_checkConditions(*this, m_moving, "state_CheckConditions", CBrushlineState::kCheckConditions, OMStateKind::Or),
      m_checkPreConditions(*this, m_checkConditions, "checkPreConditions", CBrushlineState::kCheckPreConditions,
                           OMStateKind::Or),
      m_moduleAttached(*this, m_checkPreConditions, "moduleAttached", CBrushlineState::kModuleAttached),
      m_checkPresserFootLowered(*this, m_checkPreConditions, "checkpresserfootLowered",
                                CBrushlineState::kCheckPresserFootLowered),
      m_lowerPresserFoot(*this, m_checkPreConditions, "LowerPresserfoot", CBrushlineState::kLowerPresserFoot),
      m_moduleReady(*this, m_checkPreConditions, "moduleReady", CBrushlineState::kModuleReady),
      m_checkStartConditions(*this, m_checkConditions, "checkStartConditions", CBrushlineState::kCheckStartConditions),
      m_waitCondSoft(*this, m_moving, "state_WaitCondSoft", CBrushlineState::kWaitCondSoft),
      m_run(*this, m_moving, "state_Run", CBrushlineState::kRun, OMStateKind::Or),
      m_posNeedleDown(*this, m_run, "state_PosNeedleDown", CBrushlineState::kPosNeedleDown),
      m_needleDown(*this, m_run, "state_NeedleDown", CBrushlineState::kNeedleDown),
      m_softStop(*this, m_moving, "state_SoftStop", CBrushlineState::kSoftStop, OMStateKind::Or),
      m_posNeedleUp(*this, m_softStop, "state_PosNeedleUp", CBrushlineState::kPosNeedleUp),
      m_needleUp(*this, m_softStop, "state_NeedleUp", CBrushlineState::kNeedleUp),
      m_posStop(*this, m_moving, "state_PosStop", CBrushlineState::kPosStop)
{
    // The defaults decide how far one transition runs: entering m_moving continues through
    // m_checkConditions and m_checkPreConditions to m_moduleAttached, so a start begins with the
    // first check.
    getRootState().setDefault(m_init);
    m_active.setDefault(m_stop);
    m_moving.setDefault(m_checkConditions);
    m_checkConditions.setDefault(m_checkPreConditions);
    m_checkPreConditions.setDefault(m_moduleAttached);
    m_run.setDefault(m_posNeedleDown);
    m_softStop.setDefault(m_posNeedleUp);
    registerWindow(kNeedleDownWindow, 0);
    registerWindow(kNeedleUpWindow, 0);
    VXK_CHECK(thread != OMThread::getMainThread(), kCUpperShaftControlBrushlineSource, 53);
    // Comes last because entering state_Init already calls reportActivation() on this object.
    startBehavior();
}

// Leaving the states runs their exit actions, so a controller destroyed in the middle of the
// module's checks still puts the client's start set back.
CUpperShaftControlBrushline::~CUpperShaftControlBrushline()
{
    detachConditionResults();
    unregisterWindow(kNeedleDownWindow);
    unregisterWindow(kNeedleUpWindow);
    // Leaves the states (the presser-foot wait goes with them) before the
    // base's destruction answers the sensor.
    stopDispatching();
}

bool CUpperShaftControlBrushline::isInState(CBrushlineState::EId state) const
{
    return isIn(stateOf(state));
}

CBrushlineState& CUpperShaftControlBrushline::stateOf(CBrushlineState::EId id) const
{
    auto* self = const_cast<CUpperShaftControlBrushline*>(this);
    // The position in this table is the EId value: kRun is 13 and picks m_run. The assertion below
    // compares only the counts, so a new state must take the same place here as in the enum.
    CBrushlineState* states[] = {&self->m_init,
                                 &self->m_mmsFailed,
                                 &self->m_active,
                                 &self->m_stop,
                                 &self->m_moving,
                                 &self->m_checkConditions,
                                 &self->m_checkPreConditions,
                                 &self->m_moduleAttached,
                                 &self->m_checkPresserFootLowered,
                                 &self->m_lowerPresserFoot,
                                 &self->m_moduleReady,
                                 &self->m_checkStartConditions,
                                 &self->m_waitCondSoft,
                                 &self->m_run,
                                 &self->m_posNeedleDown,
                                 &self->m_needleDown,
                                 &self->m_softStop,
                                 &self->m_posNeedleUp,
                                 &self->m_needleUp,
                                 &self->m_posStop};
    static_assert(std::size(states) == CBrushlineState::kStateCount);
    return *states[id];
}

void CUpperShaftControlBrushline::take(EBrushlineEventId id)
{
    CBrushlineEvent event(id);
    takeTrigger(event);
}

void CUpperShaftControlBrushline::stop(bool softStop)
{
    // The check states and kRun take the soft stop. The other stop leads kRun and kNeedleUp to
    // kPosStop, which lifts the tool and waits for the upper window before kStop.
    if (softStop) {
        take(brSoftStopId);
    } else {
        toStop();
    }
}

void CUpperShaftControlBrushline::reportActivation()
{
    sendMsgMSSResult(getLastRequestId(), kMSSActivateUB);
}

void CUpperShaftControlBrushline::onMsgUMSDisableStart(const UMSI::CMsgUMSDisableStart& message)
{
    take(message.getSet() ? brRecDisableStartId : brRecEnableStartId);
}

void CUpperShaftControlBrushline::onMsgUMSPositionWindowReached(const UMSI::CMsgUMSPositionWindowReached& message)
{
    if (message.getWindowName() == kNeedleDownWindow) {
        take(message.getInWindow() ? brEnterNeedleDownWindowId : brLeaveNeedleDownWindowId);
    } else {
        // Only two windows are registered, so whatever is not the needle-down window counts as
        // needle-up; a third window would need its own branch.
        take(message.getInWindow() ? brEnterNeedleUpWindowId : brLeaveNeedleUpWindowId);
    }
}

void CUpperShaftControlBrushline::moveTool(const char* window, bool softStop)
{
    sendMove(window, softStop, 1, 0, kToolSpeed);
}

void CUpperShaftControlBrushline::checkCondition(const char* name)
{
    // Overwrites the start set, so saveStartCondition() must have run before the first check of an
    // attempt.
    setStartCondition(name);
    checkStartConditions();
}

void CUpperShaftControlBrushline::showStoppedLeds()
{
    // Reports of the start ban change the LEDs only in kStop; one that came during a move is
    // caught up here from the last known state.
    if (UMSI::CMsgUMSDisableStart::getLastDisableState()) {
        showStartRefusedLeds();
    } else {
        showPausedLeds();
    }
}

}  // namespace USC
