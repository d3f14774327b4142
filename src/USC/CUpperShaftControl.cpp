/*
 * Requests from the manual speed sensor arrive as messages, are remembered, and go to virtual
 * `to...` operations that a derived controller implements; those call back into the moves,
 * scripts, condition checks and answers here. A move keeps its message id and, mostly, its speed:
 * results from the drive are matched by the id, and a changed limit is compared with the speed.
 * Results also feed the machine-state observer, whose reports reach the registered callbacks and
 * the state message. The parameter set is shared by the controllers of the process under one lock;
 * everything else belongs to the single controller.
 */
#include "USC/CUpperShaftControl.h"
#include "USC/UscParamIds.h"

#include "USC/CCheckKickbackPosition.h"
#include "USC/CMachineStateObserver.h"
#include "OSSI/Assert.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CParameter.h"
#include "PARI/CPublicParamSetPacker.h"
#include "PARI/CVariant.h"
#include "PLAI/IPersistenceMGR.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <algorithm>
#include <mutex>
#include <string>

namespace USC {

namespace {

constexpr const char* kCUpperShaftControlSource = "CUpperShaftControl";
constexpr std::int32_t kFalseItemId = 76;
constexpr std::int32_t kLedStartRefused = 3;
constexpr std::int32_t kLedReady = 4;
constexpr std::int32_t kLedPaused = 5;

// The published set "USC", made by the first controller of the process and
// kept for its life: never destroyed at exit, so that no parameter is
// released after the OS services are gone.
std::mutex g_paramSetLock;
PARI::CPublicParamSetPacker* g_paramSet{nullptr};

void traceLine(std::int32_t level, const std::string& text)
{
    TCSI::trace(TCSI::Channel::USC, level, TCSI::kDefault, text);
}

// Parameter `id` holds a bool value: `value` takes it.
bool readBool(const PARI::CParameterRef& parameter, bool& value)
{
    // Must come before `getValue()`, whose result is dereferenced without a test of its own. On
    // every false return `value` stays untouched, so a caller's preset default survives.
    if (!PARI::isParameterValueSet(parameter)) {
        return false;
    }
    const PARI::CVariant* effective = parameter->getValue();
    if (!effective->isScalar()) {
        return false;
    }
    value = effective->getBool();
    return true;
}

// A needle-stop parameter (39, or 771 in free-hand sewing) as the set "USC"
// holds it; the latest broadcast when the set does not hold it.
bool readNeedleStopIsUp(std::int32_t id, bool& value)
{
    {
        // The inner block ends the lock before the fallback below, so the lookup of the broadcast
        // value runs without it.
        std::lock_guard<std::mutex> guard(g_paramSetLock);
        if (g_paramSet != nullptr && readBool(g_paramSet->getParameter(id), value)) {
            return true;
        }
    }
    return readBool(PARI::getParameter(id), value);
}

}  // namespace

bool isNewerMoveId(std::int32_t a, std::int32_t b)
{
    // Subtracting as unsigned lets the difference wrap instead of overflowing. With a = 3 and b =
    // -2 the difference is 5, so 3 counts as newer although the ids ran through the wrap. Equal
    // ids give 0 and therefore false. The answer holds while the two ids lie less than 2^31 apart.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b)) > 0;
}

// The order decides which minimum speed wins: member default, then configuration, then parameter
// SEW_MIN_SPEED. With 10 in the configuration and 20 in the parameter, 20 is used and broadcast.
// Virtual calls made while this runs reach this class's versions, because the derived controller
// does not exist yet.
CUpperShaftControl::CUpperShaftControl()
{
    {
        std::lock_guard<std::mutex> guard(g_paramSetLock);
        if (g_paramSet == nullptr) {
            g_paramSet = new PARI::CPublicParamSetPacker(kParamSetName);
            // A failed load is only traced; the set is still enabled and kept, so later
            // controllers do not try again.
            if (!g_paramSet->loadAndPublish()) {
                traceLine(TCSI::kError, std::string("Parameter set \"") + kParamSetName + "\" could not be read");
            }
            g_paramSet->setEnabled(true);
        }
    }
    PLAI::IPersistenceMGR* persistence = PLAI::IPersistenceMGR::getInstance();
    if (persistence == nullptr || !persistence->loadObject(this)) {
        traceLine(TCSI::kError,
                  std::string("Configuration \"") + kClassName + "\" could not be read: the defaults stay");
    }
    for (std::int32_t id : {Param::SEW_MAX_SPEED, Param::SEW_SPEED_LIMIT, Param::VXK_SPEED_LIMIT,
                            Param::EBY_SPEED_LIMIT, Param::VXK_PRESSER_FOOT_SPEED_MAX, Param::VXK_PRESSER_FOOT_IS_UP}) {
        setListening(id, true);
    }
    // This controller owns the minimum speed: it takes change requests for it in
    // `onMsgPARChangeParameter`, while the parameters above are only listened to.
    setServing(Param::SEW_MIN_SPEED, true);
    // Has to follow `loadObject`, which would otherwise overwrite the parameter's value with the
    // configured one.
    setMinMSSSpeedFromParameter();
    // The owner tells the speed it starts with.
    broadcastMinSpeed();
    showStartRefusedLeds();
    sendMsgCCVConditionItemStateChanged(kFalseItemId, false, false);
}

// The derived part is already destroyed here, so a triggered operation called from now on would
// end in the base versions, many of which assert.
CUpperShaftControl::~CUpperShaftControl()
{
    // Lifts a start lock this controller set itself, so that it does not outlast the controller.
    if (m_startDisabled) {
        sendMsgUMSDisableStart(false);
    }
    showStartRefusedLeds();
    sendMsgMSSResult(m_lastRequestId, kMSSDeactivate);
    sendMsgCCVIgnoreConditionSet(m_runCondition);
    m_kickbackPositionCheck.reset();
    // The observer holds a reference to this controller, so it goes while the members are still
    // alive.
    m_machineStateObserver.reset();
    // The executers go with `m_scripts`; a running script is cancelled and
    // tells nobody.
}

void CUpperShaftControl::releaseParamSet()
{
    std::lock_guard<std::mutex> guard(g_paramSetLock);
    // Deleting a null pointer does nothing, so repeated calls are harmless. The null afterwards
    // makes the next controller load and publish a new set.
    delete g_paramSet;
    g_paramSet = nullptr;
}

// Only the five tunable members belong to the configuration; run-time state such as the speed
// limit, the last request and the condition names does not.
void CUpperShaftControl::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("MinMSSSpeed", m_minMSSSpeed, false));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("PosSpeed", m_posSpeed, false));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("FadingSpeed", m_fadingSpeed, false));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("WaitStartMs", m_waitStartMs, false));
    context.streamSimpleAttribute(
        SERI::CSimpleAttribute("StopImmediateAtConditionFailed", m_stopImmediateAtConditionFailed, false));
}

void CUpperShaftControl::createKickbackPositionCheck()
{
    // Until this has been called, `moveForKickback` treats the shaft as outside the window.
    m_kickbackPositionCheck = std::make_unique<CCheckKickbackPosition>();
}

void CUpperShaftControl::createMachineStateObserver(OMThread* thread)
{
    m_machineStateObserver = std::make_unique<CMachineStateObserver>(*this, thread);
    // Started only after the member is set. Before that, `onMsgUMSResult` skips the observer, so
    // no start or stop is reported through it.
    m_machineStateObserver->startBehavior();
}

// ---- Interface operations --------------------------------------------------

void CUpperShaftControl::disableStart()
{
    // Kept so that the destructor knows whether it has a lock to lift.
    m_startDisabled = true;
    sendMsgUMSDisableStart(true);
    showStartRefusedLeds();
}

void CUpperShaftControl::enableStart()
{
    m_startDisabled = false;
    traceLine(TCSI::kInfo, "enableStart()");
    sendMsgUMSDisableStart(false);
    showReadyLeds();
}

void CUpperShaftControl::registerStartedCallback(USCI::IUpperShaftControlCB& callback)
{
    // Only the address is kept and there is one slot: the callback must live until it is
    // unregistered, and a second registration replaces the first.
    m_startedCallback = &callback;
}

void CUpperShaftControl::registerStoppedCallback(USCI::IUpperShaftControlCB& callback)
{
    m_stoppedCallback = &callback;
}

USCI::IUpperShaftControlCB* CUpperShaftControl::unregisterStartedCallback(USCI::IUpperShaftControlCB& callback)
{
    // The answer is whatever was registered before the call, even if it is not removed. With A
    // registered, unregistering B returns A and leaves A in place; with nothing registered the
    // answer is null.
    USCI::IUpperShaftControlCB* previous = m_startedCallback;
    if (m_startedCallback == &callback) {
        m_startedCallback = nullptr;
    }
    return previous;
}

USCI::IUpperShaftControlCB* CUpperShaftControl::unregisterStoppedCallback(USCI::IUpperShaftControlCB& callback)
{
    USCI::IUpperShaftControlCB* previous = m_stoppedCallback;
    if (m_stoppedCallback == &callback) {
        m_stoppedCallback = nullptr;
    }
    return previous;
}

void CUpperShaftControl::setMaxSpeed(std::uint32_t rpm)
{
    // The restriction keeps the value as given, while `setSpeedLimit` stores the clamped one. It
    // is set first so that an override of `getMaxSpeed` which consults it already sees the new
    // value. With a top speed of 1200, a call with 2000 leaves restriction 2000 and limit 1200.
    m_maxSpeedRestriction = rpm;
    setSpeedLimit(rpm);
}

void CUpperShaftControl::setRunCondition(const std::string& conditionSet)
{
    // Results are matched by name, so set this before the run conditions are asserted. Results for
    // the former name are no longer taken as run conditions, and `ignoreRunConditions` will name
    // the new set.
    m_runCondition = conditionSet;
}

void CUpperShaftControl::setStartCondition(const std::string& conditionSet)
{
    m_startCondition = conditionSet;
}

// ---- Triggered operations a controller must provide ------------------------

void CUpperShaftControl::onKickbackWindowChanged(bool /*inside*/)
{
    VXK_CHECK(false, kCUpperShaftControlSource, 440);
}

void CUpperShaftControl::toChangeMaxSpeed()
{
    // Reached from `setSpeedLimit` and from a change of any of the five speed parameters, so a
    // derived controller needs its own version before either can happen.
    VXK_CHECK(false, kCUpperShaftControlSource, 471);
}

void CUpperShaftControl::toConditionsFailed()
{
    VXK_CHECK(false, kCUpperShaftControlSource, 477);
}

void CUpperShaftControl::toConditionsOk()
{
    VXK_CHECK(false, kCUpperShaftControlSource, 483);
}

void CUpperShaftControl::toDisableStart()
{
    VXK_CHECK(false, kCUpperShaftControlSource, 489);
}

void CUpperShaftControl::toEnableStart()
{
    VXK_CHECK(false, kCUpperShaftControlSource, 495);
}

void CUpperShaftControl::toMSSAbort()
{
    VXK_CHECK(false, kCUpperShaftControlSource, 511);
}

void CUpperShaftControl::toMSSChange()
{
    VXK_CHECK(false, kCUpperShaftControlSource, 517);
}

void CUpperShaftControl::toMSSStart()
{
    VXK_CHECK(false, kCUpperShaftControlSource, 536);
}

void CUpperShaftControl::toMSSStop()
{
    VXK_CHECK(false, kCUpperShaftControlSource, 542);
}

void CUpperShaftControl::toMSSStopNozero()
{
    VXK_CHECK(false, kCUpperShaftControlSource, 548);
}

void CUpperShaftControl::toStartAccept()
{
    VXK_CHECK(false, kCUpperShaftControlSource, 574);
}

void CUpperShaftControl::toStop()
{
    VXK_CHECK(false, kCUpperShaftControlSource, 580);
}

void CUpperShaftControl::toTimerReceived()
{
    VXK_CHECK(false, kCUpperShaftControlSource, 586);
}

void CUpperShaftControl::toUMSResultSoftStop()
{
    VXK_CHECK(false, kCUpperShaftControlSource, 598);
}

void CUpperShaftControl::toUMSResultStart()
{
    VXK_CHECK(false, kCUpperShaftControlSource, 604);
}

void CUpperShaftControl::toUMSResultStop()
{
    VXK_CHECK(false, kCUpperShaftControlSource, 610);
}

// ---- Speeds -------------------------------------------------------------------

std::uint32_t CUpperShaftControl::getMSSSpeed()
{
    // With minimum 5, maximum 1200 and request 33, this gives 5 + 33 * 1195 / 100 = 5 + 394 = 399.
    // Request 0 gives the minimum and 100 the maximum. The arithmetic is unsigned, so the maximum
    // must not lie below the minimum, and the product must fit into 32 bits.
    return m_minMSSSpeed + (m_lastRequestValue * (getMaxSpeed() - m_minMSSSpeed)) / 100u;
}

void CUpperShaftControl::setSpeedLimit(std::uint32_t limit)
{
    const std::uint32_t old = m_speedLimit;
    const std::uint32_t current = getMSSSpeed();
    const std::uint32_t newLimit = std::min(limit, getMaxSpeed());
    // Stored before `toChangeMaxSpeed`, because `startRun` reads the limit when the controller
    // commands the speed again.
    m_speedLimit = newLimit;
    // A new command is needed in two cases. Either the shaft was told to run faster than now
    // allowed, as with 800 commanded and a new limit of 600, or the old limit held the request
    // back: with old limit 400, requested speed 800 and new limit 600, min(800, 600) exceeds 400.
    // Raising a limit that was not holding anything back triggers nothing.
    if (m_commandedSpeed > newLimit || std::min(current, newLimit) > old) {
        toChangeMaxSpeed();
    }
}

void CUpperShaftControl::notifyStarted()
{
    // The callback runs before the state message goes out, so its owner hears of the start first.
    // `notifyStopped` keeps the same order.
    if (m_startedCallback != nullptr) {
        m_startedCallback->upperShaftStarted();
    }
    sendMsgUSCState(true, false);
}

void CUpperShaftControl::notifyStopped(bool softStop)
{
    if (m_stoppedCallback != nullptr) {
        m_stoppedCallback->upperShaftStopped(softStop);
    }
    sendMsgUSCState(false, softStop);
}

// ---- Moves ---------------------------------------------------------------------

void CUpperShaftControl::sendMove(const std::string& window, std::int32_t direction, std::uint32_t rotations,
                                  std::uint32_t speed)
{
    sendMove(window, false, direction, rotations, speed);
}

void CUpperShaftControl::sendMove(const std::string& window, bool softStop, std::int32_t direction,
                                  std::uint32_t rotations, std::uint32_t speed)
{
    // `onMsgUMSResult` compares results with this id, so from here on results of the previous move
    // no longer match.
    m_lastMoveId = static_cast<std::int32_t>(sendMsgUMSMoveToWindow(window, softStop, direction, rotations, speed));
}

std::int32_t CUpperShaftControl::sendMoveRequest(const std::string& window, bool softStop, std::int32_t direction,
                                                 std::uint32_t rotations, std::uint32_t speed)
{
    // The last move id stays as it was. Unless the caller passes the answer to `setLastMoveId`, a
    // result for this move counts only through the newer-id case in `onMsgUMSResult`.
    return static_cast<std::int32_t>(sendMsgUMSMoveToWindow(window, softStop, direction, rotations, speed));
}

void CUpperShaftControl::startRun(std::uint32_t rotations)
{
    // The request is capped here and not in `getMSSSpeed`, so `setSpeedLimit` can still see the
    // uncapped wish. A request of 800 under a limit of 600 is sent as 600.
    const std::uint32_t speed = std::min(getMSSSpeed(), m_speedLimit);
    sendMove(std::string(), 1, rotations, speed);
    m_commandedSpeed = speed;
}

void CUpperShaftControl::positionSlowToNeedleStopTop()
{
    sendMove(kNeedleStopTop, 0, 0, kSlowPositionSpeed);
    m_commandedSpeed = m_posSpeed;
}

void CUpperShaftControl::positionToNeedleStop(bool rereadStopPosition)
{
    // False keeps the window chosen earlier, for example the top one set by `moveToBigWindow`;
    // true follows the operator's present choice in the parameter.
    if (rereadStopPosition) {
        m_stopWindow = preselectedNeedleStop();
    }
    sendMove(m_stopWindow, 1, 1, m_posSpeed);
    m_commandedSpeed = m_posSpeed;
}

void CUpperShaftControl::moveToBigWindow()
{
    // Sets the target for the follow-up: a later `positionToNeedleStop(false)` goes on from the
    // big window to the top needle stop.
    m_stopWindow = kNeedleStopTop;
    sendMove(kBigWindow, 0, 0, m_posSpeed);
    m_commandedSpeed = m_posSpeed;
}

void CUpperShaftControl::moveForKickback()
{
    // Without a position check the shaft counts as outside, which selects the bottom needle stop.
    const bool inside = m_kickbackPositionCheck != nullptr && m_kickbackPositionCheck->isInside();
    sendMove(inside ? kNeedleStopTop : kNeedleStopBottom, 1, 0, m_posSpeed);
}

const char* CUpperShaftControl::preselectedNeedleStop()
{
    return preselectedNeedleStop(Param::SEW_NEEDLE_STOP_POSITION_IS_UP);
}

const char* CUpperShaftControl::preselectedNeedleStop(std::int32_t parameterId)
{
    bool isUp = true;
    if (!readNeedleStopIsUp(parameterId, isUp)) {
        // Without the parameter the needle stops up, where it is out of the way.
        isUp = true;
    }
    // Both results are string constants, so the caller may keep the pointer and must not free it.
    return isUp ? kNeedleStopTop : kNeedleStopBottom;
}

// ---- Messages --------------------------------------------------------------------

void CUpperShaftControl::rememberRequest(const MSSI::CMsgMSSSet& message)
{
    // Every answer to the speed sensor echoes this id, so an answer sent late, after another
    // request has come in, carries the newer id.
    m_lastRequestId = static_cast<std::int32_t>(message.getSequenceNumber());
    m_lastRequestState = message.getState();
    m_lastRequestValue = message.getValue();
}

void CUpperShaftControl::onMsgMSSSet(const MSSI::CMsgMSSSet& message)
{
    // Must precede the dispatch: the operations below may answer at once or compute a speed, and
    // both use the remembered request.
    rememberRequest(message);
    switch (message.getState()) {
    case kMSSAbort:
        toMSSAbort();
        break;
    case kMSSStop:
        toMSSStop();
        break;
    case kMSSStartFC:
    case kMSSStartSU:
        toMSSStart();
        break;
    case kMSSChange:
        toMSSChange();
        break;
    case kMSSKickback:
        // One State covers both ends of a kickback: a value other than 0 begins it, 0 ends it.
        if (message.getValue() != 0) {
            toMSSKickback();
        } else {
            toMSSKickbackEnd();
        }
        break;
    case kMSSStopNozero:
        toMSSStopNozero();
        break;
    default:
        // Scripts and hosts can send any State: refused with a line.
        traceLine(TCSI::kError, "CMsgMSSSet: State " + std::to_string(message.getState()) +
                                    " is not handled by the upper-shaft control");
        break;
    }
}

void CUpperShaftControl::onMsgUMSResult(const UMSI::CMsgUMSResult& message)
{
    const std::int32_t id = message.getId();
    const std::int32_t state = message.getState();
    const std::int32_t reason = message.getReason();
    // Tested first so that the text is not put together for each result when nobody traces it.
    if (TCSI::isTraceLevelEnabled(TCSI::Channel::USC, TCSI::kInfo)) {
        traceLine(TCSI::kInfo, "Actual ID " + std::to_string(m_lastMoveId) + " Id: " + std::to_string(id) +
                                   " State: " + std::to_string(state) + " Reason: " + std::to_string(reason));
    }
    // Only the latest move drives the controller; a late result of a replaced move is dropped. The
    // controller's operation comes before the observer's, so its state has already changed when
    // the stop is reported outward.
    if (id == m_lastMoveId) {
        m_lastResultReason = reason;
        if (state == -1) {
            // Lost control is passed to the controller alone; the observer is not told of a stop.
            if (reason == 3) {
                toUMSControlLost();
            } else {
                toUMSResultStop();
                if (m_machineStateObserver != nullptr) {
                    m_machineStateObserver->toStop();
                }
            }
        } else if (state == 0) {
            // Reason 5 separates a soft stop from a full one; state 0 with any other reason is a
            // full stop.
            if (reason == 5) {
                toUMSResultSoftStop();
                if (m_machineStateObserver != nullptr) {
                    m_machineStateObserver->toSoftStop();
                }
            } else {
                toUMSResultStop();
                if (m_machineStateObserver != nullptr) {
                    m_machineStateObserver->toStop();
                }
            }
        } else if (state == 1) {
            // The run state goes only to the observer; the start reaches the controller through
            // `onMachineStarted`.
            if (m_machineStateObserver != nullptr) {
                m_machineStateObserver->toRun();
            }
        }
    }
    // Covers a move newer than the last remembered one, such as one sent through
    // `sendMoveRequest`: its full stop counts, its soft stop does not. The member is read again
    // here because an operation above may have sent a new move. An id equal to it is not newer, so
    // one result is not handled twice when the id is unchanged.
    if (isNewerMoveId(id, m_lastMoveId) && state == 0 && reason != 5) {
        toUMSResultStop();
        if (m_machineStateObserver != nullptr) {
            m_machineStateObserver->toStop();
        }
    }
}

void CUpperShaftControl::onMsgCCVConditionSetResult(const CCVI::CMsgCCVConditionSetResult& message)
{
    const std::string& name = message.getConditionName();
    // This test comes first and wins when names coincide. By default the start and run conditions
    // are both "USC_Default", so a good result for that set also triggers `toConditionsOk`. Only
    // with a differing run condition does the branch below apply, where a good result is silent
    // and only a failure counts.
    if (name == m_startCondition || name == m_kickbackCondition) {
        if (message.isOk()) {
            toConditionsOk();
        } else {
            toConditionsFailed();
        }
    } else if (name == m_runCondition) {
        if (!message.isOk()) {
            toConditionsFailed();
        }
    }
}

void CUpperShaftControl::onMsgMACSystemModeChanged(const MACI::CMsgMACSystemModeChanged& message)
{
    // Runs for every mode message, also when the submode has not changed, so both operations must
    // bear repetition.
    if (message.getSubMode() != 0) {
        toEnterSubmode();
    } else {
        toLeaveSubmode();
    }
}

void CUpperShaftControl::onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message)
{
    const PARI::CParameterRef& parameter = message.getParameter();
    if (parameter == nullptr) {
        return;
    }
    switch (parameter->getId()) {
    case Param::SEW_MAX_SPEED:
    case Param::SEW_SPEED_LIMIT:
    case Param::VXK_SPEED_LIMIT:
    case Param::EBY_SPEED_LIMIT:
    case Param::VXK_PRESSER_FOOT_SPEED_MAX:
        // The new value is not read here; the controller works out its top speed again through its
        // own `getMaxSpeed`.
        toChangeMaxSpeed();
        break;
    case Param::VXK_PRESSER_FOOT_IS_UP: {
        bool isUp = false;
        // A parameter without a readable bool triggers neither operation, so the controller keeps
        // its last known foot position.
        if (readBool(parameter, isUp)) {
            if (isUp) {
                toPresserFootIsUp();
            } else {
                toPresserFootIsDown();
            }
        }
        break;
    }
    default:
        break;
    }
}

void CUpperShaftControl::onMsgPARChangeParameter(const PARI::CMsgPARChangeParameter& message)
{
    const PARI::CParameterRef& request = message.getParameter();
    // Requests for other parameters are left to whoever serves them, without an answer from here.
    if (request == nullptr || request->getId() != Param::SEW_MIN_SPEED) {
        return;
    }
    // A refused request is answered with the speed kept, so whoever asked
    // sees that it stays.
    if (!PARI::isParameterValueSet(request) || !request->getValue()->isScalar()) {
        traceLine(TCSI::kError, "SEW_MIN_SPEED: a change request without a number is refused");
        broadcastMinSpeed();
        return;
    }
    const std::int32_t requested = request->getValue()->getLong();
    if (requested < 0) {
        // Below 0 the speed range would wrap round to the top.
        traceLine(TCSI::kError, "SEW_MIN_SPEED: the change request to " + std::to_string(requested) + " is refused");
        broadcastMinSpeed();
        return;
    }
    // Only the stored minimum changes; no move is commanded. The next `getMSSSpeed` uses it.
    m_minMSSSpeed = static_cast<std::uint32_t>(requested);
    broadcastMinSpeed();
}

void CUpperShaftControl::broadcastMinSpeed()
{
    // Sends the speed in force, not the one asked for, which is why it serves as the answer to
    // accepted and refused requests alike.
    sendMsgPARParameterChanged(
        PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(Param::SEW_MIN_SPEED),
                                                 new PARI::CVariant(static_cast<std::int32_t>(m_minMSSSpeed)))));
}

void CUpperShaftControl::setMinMSSSpeedFromParameter()
{
    std::int32_t value = 0;
    // Without a value in the parameter, the configured or default minimum stays.
    if (PARI::getLongParameterValue(Param::SEW_MIN_SPEED, value)) {
        m_minMSSSpeed = static_cast<std::uint32_t>(value);
    }
}

// ---- Condition sets -----------------------------------------------------------------

void CUpperShaftControl::checkStartConditions()
{
    // The outcome comes later as a message: `onMsgCCVConditionSetResult` turns it into
    // `toConditionsOk` or `toConditionsFailed`.
    sendMsgCCVCheckConditionSet(m_startCondition, false);
}

void CUpperShaftControl::checkAndAssertRunConditions()
{
    sendMsgCCVCheckAndAssertConditionSet(m_runCondition, false);
}

void CUpperShaftControl::checkAndAssertKickbackConditions()
{
    sendMsgCCVCheckAndAssertConditionSet(m_kickbackCondition, false);
}

void CUpperShaftControl::ignoreRunConditions()
{
    // Counterpart of `checkAndAssertRunConditions`; both must see the same name in
    // `m_runCondition`.
    sendMsgCCVIgnoreConditionSet(m_runCondition);
}

void CUpperShaftControl::detachConditionResults()
{
    // Several bases are message receivers, so the qualified name picks the one for condition
    // results; the other messages keep arriving.
    CCVI::CMsgCCVConditionSetResult::CMsgCCVConditionSetResultReceiver::detach();
}

// ---- Scripts ----------------------------------------------------------------------------

CMDI::CCmdExecuter* CUpperShaftControl::loadScript(const char* path)
{
    auto* executer = new CMDI::CCmdExecuter();
    if (!executer->load(path)) {
        // Nobody else knows the executer yet, so a failed one is deleted here. Once handed to
        // `m_scripts` it belongs to that set, and the returned pointer is only borrowed.
        delete executer;
        return nullptr;
    }
    m_scripts.keep(*executer);
    return executer;
}

bool CUpperShaftControl::runScript(CMDI::CCmdExecuter* executer)
{
    if (executer == nullptr) {
        return false;
    }
    // This controller is the callback: the outcome arrives through `onScriptSuccessful` or
    // `onScriptFailed`. True therefore means that the script was started, not that it succeeded.
    executer->run(this, false);
    return true;
}

void CUpperShaftControl::loadStartScript()
{
    m_startScript = loadScript(kStartScript);
}

void CUpperShaftControl::loadStopScript()
{
    m_stopScript = loadScript(kStopScript);
}

void CUpperShaftControl::loadKickbackScript()
{
    m_kickbackScript = loadScript(kKickbackScript);
}

void CUpperShaftControl::loadResumeScript()
{
    m_resumeScript = loadScript(kResumeScript);
}

bool CUpperShaftControl::setStartScriptVariable(const std::string& name, double value)
{
    if (m_startScript == nullptr) {
        return false;
    }
    // The variable belongs to the executer now loaded, so set it after `loadStartScript` and
    // before `runStartScript`; loading again makes a new executer without it.
    m_startScript->setSessionVariable(name, value);
    return true;
}

bool CUpperShaftControl::runStartScript()
{
    return runScript(m_startScript);
}

bool CUpperShaftControl::runStopScript()
{
    return runScript(m_stopScript);
}

bool CUpperShaftControl::runKickbackScript()
{
    return runScript(m_kickbackScript);
}

bool CUpperShaftControl::runResumeScript()
{
    return runScript(m_resumeScript);
}

// ---- Answers and LEDs --------------------------------------------------------------------

void CUpperShaftControl::answerStop()
{
    sendMsgMSSResult(m_lastRequestId, kMSSStop);
}

void CUpperShaftControl::answerStartFC()
{
    sendMsgMSSResult(m_lastRequestId, kMSSStartFC);
}

void CUpperShaftControl::answerStopNozero()
{
    sendMsgMSSResult(m_lastRequestId, kMSSStopNozero);
}

void CUpperShaftControl::reportActivation()
{
    // Before the first request the id is still 0, the member's initial value.
    sendMsgMSSResult(m_lastRequestId, kMSSActivate);
}

void CUpperShaftControl::sendLeds(bool led3, bool led4, bool led5, bool ledFourLast)
{
    sendMsgKICActivateLED(kLedStartRefused, led3);
    // The order lets the LED that goes off be sent before the one that comes on. Ready sends 5 off
    // and then 4 on; paused sends 4 off and then 5 on, so the two are not shown together in
    // between.
    if (ledFourLast) {
        sendMsgKICActivateLED(kLedPaused, led5);
        sendMsgKICActivateLED(kLedReady, led4);
    } else {
        sendMsgKICActivateLED(kLedReady, led4);
        sendMsgKICActivateLED(kLedPaused, led5);
    }
}

void CUpperShaftControl::showStartRefusedLeds()
{
    sendLeds(true, false, false, false);
}

void CUpperShaftControl::showReadyLeds()
{
    sendLeds(false, true, false, true);
}

void CUpperShaftControl::showPausedLeds()
{
    sendLeds(false, false, true, false);
}

void CUpperShaftControl::showNoLeds()
{
    sendLeds(false, false, false, false);
}

bool CUpperShaftControl::isPresserFootDown() const
{
    bool isUp = false;
    // An unset parameter gives false here and in `isPresserFootUp` as well, so neither is the
    // negation of the other: a caller must ask for the position it needs.
    return readBool(PARI::getParameter(Param::VXK_PRESSER_FOOT_IS_UP), isUp) && !isUp;
}

bool CUpperShaftControl::isPresserFootUp() const
{
    bool isUp = false;
    return readBool(PARI::getParameter(Param::VXK_PRESSER_FOOT_IS_UP), isUp) && isUp;
}

bool CUpperShaftControl::isLastMSSSet(std::int32_t state, std::uint32_t value)
{
    // Compares with the latest message in the system, not with the remembered request, which can
    // differ while a newer message still waits for this controller's handler.
    return MSSI::CMsgMSSSet::getLatestState() == state && MSSI::CMsgMSSSet::getLatestValue() == value;
}

bool CUpperShaftControl::isParameterPresent()
{
    // Only the existence counts; a parameter that exists without a value also answers true.
    return PARI::getParameter(Param::VXK_PRESSER_FOOT_STEPPER_POSITION) != nullptr;
}

}  // namespace USC
