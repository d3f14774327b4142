/*
 * Runs the upper shaft for regular sewing by turning client calls into events of a state machine
 * whose states are members of the controller. A call first stores what the states will need, such
 * as the speed limit or the stop window, and then hands the event to take(), which processes it
 * before returning. That order matters, because the states can start or position the shaft within
 * the same call. The calls that change the limit share one CFadingLimit, which keeps the fading
 * speed in force until fading is cancelled.
 */
#include "USC/CUpperShaftControlSWC.h"
#include "USC/UscParamIds.h"

#include "USC/CCheckKickbackPosition.h"
#include "OSSI/Assert.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "oxf/OMThread.h"

#include <algorithm>

namespace USC {

namespace {

constexpr const char* kCUpperShaftControlSWCSource = "CUpperShaftControlSWC";

// Lowers `speed` to parameter `id` when it has a value.
std::uint32_t lowerToParameterUpperShaftControlSWC(std::uint32_t speed, std::int32_t id)
{
    std::int32_t value = 0;
    // Without a value the speed passes through unchanged, so calls can be chained: 2000 with one
    // parameter at 1500 and the other unset gives 1500.
    if (PARI::getLongParameterValue(id, value)) {
        speed = std::min(speed, static_cast<std::uint32_t>(value));
    }
    return speed;
}

}  // namespace

// Scripts can ask for a soft stop (`CCmdUSCStopResume`): a line, not an
// assertion; the stop goes on as a normal one.
void CUpperShaftControlSWC::refuseSoftStop(bool softStop)
{
    if (softStop) {
        TCSI::trace(TCSI::Channel::USC, TCSI::kError, TCSI::kDefault,
                    "CUpperShaftControlSWC: no soft stop here, the shaft stops normally");
    }
}

// Ends fading and makes the value the limit in force. The methods that change the limit return the
// one the caller must apply; the object itself applies nothing.
std::uint32_t CUpperShaftControlSWC::CFadingLimit::reset(std::uint32_t value)
{
    m_fadingActive = false;
    m_requestedLimit = value;
    return value;
}

// During fading the fading speed is returned instead of the request: with fading at 300, a request
// for 900 still gives 300. After reset() the same call gives 900.
std::uint32_t CUpperShaftControlSWC::CFadingLimit::setRequested(std::uint32_t value)
{
    m_requestedLimit = value;
    return m_fadingActive ? m_fadingSpeed : value;
}

std::uint32_t CUpperShaftControlSWC::CFadingLimit::setFading(std::uint32_t value)
{
    m_fadingSpeed = value;
    m_fadingActive = true;
    return value;
}

// The states are built in the order of the member declarations and each gets its parent by
// reference, so a parent must be declared before its sub-states. The defaults follow in the body,
// when all states exist.
CUpperShaftControlSWC::CUpperShaftControlSWC(OMThread* thread)
    : OMReactive(thread),
      m_init(*this, getRootState(), "Init", CSWCState::kInit),
      m_mssFailed(*this, getRootState(), "MSSFailed", CSWCState::kMSSFailed),
      m_active(*this, getRootState(), "active", CSWCState::kActive, OMStateKind::Or),
      m_stop(*this, m_active, "stop", CSWCState::kStop, OMStateKind::Or),
      m_stopZero(*this, m_stop, "stopZero", CSWCState::kStopZero),
      m_stopNoZero(*this, m_stop, "stopNoZero", CSWCState::kStopNoZero),
      m_moving(*this, m_active, "moving", CSWCState::kMoving, OMStateKind::Or),
      m_checkCondition(*this, m_moving, "checkCondition", CSWCState::kCheckCondition, OMStateKind::Or),
      m_runScript(*this, m_checkCondition, "runScript", CSWCState::kRunScript),
      m_checkStartConditions(*this, m_checkCondition, "checkStartConditions", CSWCState::kCheckStartConditions),
      m_waitCond(*this, m_moving, "waitCond", CSWCState::kWaitCond),
      m_speed(*this, m_moving, "speed", CSWCState::kSpeed),
      m_posSWC(*this, m_moving, "posSWC", CSWCState::kPosSWC),
      m_posMSS(*this, m_moving, "posMSS", CSWCState::kPosMSS),
      m_posCondFailed(*this, m_moving, "posCondFailed", CSWCState::kPosCondFailed),
      m_posCond(*this, m_moving, "posCond", CSWCState::kPosCond),
      m_kickback(*this, m_active, "Kickback", CSWCState::kKickback, OMStateKind::Or),
      m_waitPos(*this, m_kickback, "waitPos", CSWCState::kWaitPos),
      m_waitEnd(*this, m_kickback, "waitEnd", CSWCState::kWaitEnd),
      m_runkickback(*this, m_kickback, "runkickback", CSWCState::kRunkickback),
      m_kbConditions(*this, m_kickback, "kbConditions", CSWCState::kKbConditions, OMStateKind::Or),
      m_kbConditionsRunScript(*this, m_kbConditions, "kbConditions_runScript", CSWCState::kKbConditionsRunScript),
      m_checkKickbackConditions(*this, m_kbConditions, "checkKickbackConditions", CSWCState::kCheckKickbackConditions),
      m_controlLost(*this, m_active, "controlLost", CSWCState::kControlLost)
{
    getRootState().setDefault(m_init);
    m_active.setDefault(m_stop);
    m_stop.setDefault(m_stopZero);
    m_moving.setDefault(m_checkCondition);
    // Only a starting value: checkCondition and kbConditions choose their default anew each time
    // they are entered, depending on whether a script was started.
    m_checkCondition.setDefault(m_checkStartConditions);
    m_kickback.setDefault(m_waitPos);
    m_kbConditions.setDefault(m_checkKickbackConditions);
    createKickbackPositionCheck();
    createMachineStateObserver(thread);
    loadStartScript();
    loadStopScript();
    loadKickbackScript();
    VXK_CHECK(thread != OMThread::getMainThread(), kCUpperShaftControlSWCSource, 62);
}

CUpperShaftControlSWC::~CUpperShaftControlSWC()
{
    // Leaves the states (their time-outs go with them) before the base's
    // destruction answers the sensor and lets the scripts go.
    stopDispatching();
}

bool CUpperShaftControlSWC::isInState(CSWCState::EId state) const
{
    return isIn(const_cast<CUpperShaftControlSWC*>(this)->stateOf(state));
}

CSWCState& CUpperShaftControlSWC::stateOf(CSWCState::EId id)
{
    // The array is indexed by EId and must list the states in the order of that enum: kSpeed is 11
    // and finds m_speed at index 11. A state added to one must be added at the same place in the
    // other.
    CSWCState* states[] = {&m_init,
                           &m_mssFailed,
                           &m_active,
                           &m_stop,
                           &m_stopZero,
                           &m_stopNoZero,
                           &m_moving,
                           &m_checkCondition,
                           &m_runScript,
                           &m_checkStartConditions,
                           &m_waitCond,
                           &m_speed,
                           &m_posSWC,
                           &m_posMSS,
                           &m_posCondFailed,
                           &m_posCond,
                           &m_kickback,
                           &m_waitPos,
                           &m_waitEnd,
                           &m_runkickback,
                           &m_kbConditions,
                           &m_kbConditionsRunScript,
                           &m_checkKickbackConditions,
                           &m_controlLost};
    return *states[id];
}

void CUpperShaftControlSWC::take(ESWCEventId id)
{
    CSWCEvent event(id);
    takeTrigger(event);
}

void CUpperShaftControlSWC::cancelFading()
{
    // The limit is stored before the event, since the speed state answers toChangeMaxSpeed by
    // ordering the run again at once.
    setSpeedLimitValue(m_fadingLimit.reset(getMaxSpeedRestriction()));
    take(toChangeMaxSpeedId);
}

void CUpperShaftControlSWC::toStartFading()
{
    // Sets the fading limit and then starts the shaft: the event is answered in stop, which goes
    // to moving. reduceToFadingSpeed sets the same limit but sends toChangeMaxSpeed, which acts on
    // a shaft already in speed.
    setSpeedLimitValue(m_fadingLimit.setFading(getFadingSpeed()));
    take(toStartFadingId);
}

void CUpperShaftControlSWC::reduceToFadingSpeed()
{
    setSpeedLimitValue(m_fadingLimit.setFading(getFadingSpeed()));
    take(toChangeMaxSpeedId);
}

void CUpperShaftControlSWC::startKickback()
{
    take(toMSSKickbackId);
}

void CUpperShaftControlSWC::stopAtNeedleBottom(bool softStop)
{
    refuseSoftStop(softStop);
    // The window is set first because toStop can enter posSWC within this call, and that state
    // positions the shaft to the needle stop on entry.
    setStopWindow(kNeedleStopBottom);
    take(toStopId);
}

void CUpperShaftControlSWC::stopAtPreselectedNeedleStop(bool softStop)
{
    refuseSoftStop(softStop);
    setStopWindow(preselectedNeedleStop());
    take(toStopId);
}

void CUpperShaftControlSWC::stop(bool softStop)
{
    refuseSoftStop(softStop);
    setStopWindow(kNeedleStopTop);
    take(toStopId);
}

void CUpperShaftControlSWC::onKickbackWindowChanged(bool inside)
{
    // In waitPos, inside leads straight to the kickback move, while outside first goes through the
    // script and the condition check.
    take(inside ? toKickBackNeedleUpId : toKickBackNeedleDownId);
}

std::uint32_t CUpperShaftControlSWC::getMSSSpeed()
{
    std::uint32_t speed = CUpperShaftControl::getMSSSpeed();
    speed = lowerToParameterUpperShaftControlSWC(speed, Param::SEW_MAX_SPEED);
    return lowerToParameterUpperShaftControlSWC(speed, Param::VXK_PRESSER_FOOT_SPEED_MAX);
}

std::uint32_t CUpperShaftControlSWC::getMaxSpeed()
{
    // Starts at kUnlimited so that either parameter alone can set the result: 1200 and 900 give
    // 900, 1200 and no value give 1200. If neither lowers it, kUnlimited is returned after the
    // trace line.
    std::uint32_t speed = lowerToParameterUpperShaftControlSWC(kUnlimited, Param::SEW_SPEED_LIMIT);
    speed = lowerToParameterUpperShaftControlSWC(speed, Param::VXK_SPEED_LIMIT);
    if (speed == kUnlimited) {
        // Missing data, not a fault of the program: a line, not an assertion.
        TCSI::trace(TCSI::Channel::USC, TCSI::kError, TCSI::kDefault,
                    "CUpperShaftControlSWC: neither SEW_SPEED_LIMIT nor VXK_SPEED_LIMIT has a value");
    }
    return speed;
}

void CUpperShaftControlSWC::setSpeedLimit(std::uint32_t limit)
{
    setSpeedLimitValue(m_fadingLimit.setRequested(limit));
    take(toChangeMaxSpeedId);
}

void CUpperShaftControlSWC::reportActivation()
{
    sendMsgMSSResult(getLastRequestId(), kMSSActivateUB);
}

void CUpperShaftControlSWC::onMsgMSSToggleStopPosition(const MSSI::CMsgMSSToggleStopPosition& /*message*/)
{
    toggleNeedleStop();
}

void CUpperShaftControlSWC::toggleNeedleStop()
{
    const PARI::CParameterRef parameter = PARI::getParameter(Param::SEW_NEEDLE_STOP_POSITION_IS_UP);
    // Both checks come before getBool(): without a scalar value there is nothing to negate, and no
    // change is requested.
    if (!PARI::isParameterValueSet(parameter) || !parameter->getValue()->isScalar()) {
        TCSI::trace(TCSI::Channel::USC, TCSI::kWarning, TCSI::kDefault,
                    "SEW_NEEDLE_STOP_POSITION_IS_UP has no value: the needle stop is not toggled");
        return;
    }
    sendMsgPARChangeParameter(Param::SEW_NEEDLE_STOP_POSITION_IS_UP, !parameter->getValue()->getBool());
}

void CUpperShaftControlSWC::sendUnlimitedRun()
{
    // Maps the last request's value, taken as a percentage, onto the range from the least to the
    // greatest speed: with 100 and 1100, a value of 50 gives 100 + 50 * 1000 / 100 = 600.
    // Multiplying first keeps the precision that an early integer division would lose.
    const std::uint32_t speed = getMinMSSSpeed() + getLastRequestValue() * (getMaxSpeed() - getMinMSSSpeed()) / 100u;
    sendMove(std::string(), 1, 1, speed);
}

}  // namespace USC
