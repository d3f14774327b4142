/*
 * Runs the manual speed control: buttons, the speed slider and the foot control become triggers
 * for one state machine, and the current values are turned into speed requests. createParts,
 * readConfiguration and initialise have to run in that order, since each uses what the one before
 * it prepared. Slider and pedal readings are stored before their trigger is taken, and
 * computeSpeed combines the two stored values. sendRequest records the number of the latest
 * request, and onMsgMSSResult uses it to pick out the answers.
 */
#include "MSSOM2/CManualSpeedSensor.h"

#include "MSSOM2/CChangeNeedleStopPosition.h"
#include "MSSOM2/CFootControlConnectObserver.h"
#include "MSSOM2/CFootControlSensorObserver.h"
#include "MSSOM2/CStartStopSensorObserver.h"
#include "MSSOM2/CVFMObserver.h"
#include "IOPI/IAnalogInput.h"
#include "IOPI/IIOPointMGR.h"
#include "IOPI/IOPointCasts.h"
#include "MACI/CMsgMACSystemModeChanged.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CParameter.h"
#include "PARI/CPublicParamSetPacker.h"
#include "PARI/CVariant.h"
#include "PLAI/IPersistenceMGR.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/Assert.h"
#include "TCSI/COutsideDoor.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "UHD/CInputPoller.h"
#include "oxf/OMThread.h"

#include <cstddef>
#include <iterator>
#include <string>

namespace MSSOM2 {

namespace {

constexpr const char* kCManualSpeedSensorSource = "CManualSpeedSensor";
constexpr std::int32_t kStartCheckRefused = 1;
constexpr std::int32_t kStartCheckAsked = 3;
constexpr std::int32_t kMessageBoxType = 0;
constexpr const char* kFootControlMessage = "Footcontrol connected";
// Limits of a foot control that has no input: a button start then runs at
// the slider's share alone instead of dividing by zero.
constexpr std::int32_t kFootControlLowerWithout = 0;
constexpr std::int32_t kFootControlUpperWithout = 100;

void traceErrorManualSpeedSensor(const std::string& text)
{
    TCSI::trace(TCSI::Channel::MSSOM2, TCSI::kError, TCSI::kDefault, text.c_str());
}

void traceInfoManualSpeedSensor(const char* text)
{
    if (TCSI::isTraceLevelEnabled(TCSI::Channel::MSSOM2, TCSI::kInfo)) {
        TCSI::trace(TCSI::Channel::MSSOM2, TCSI::kInfo, TCSI::kDefault, text);
    }
}

}  // namespace

// The table is indexed by the distance from OMFirstTriggeredOperationId: the first id gives
// "toMSSButtonPress", the id 19 above it "toTimeOut". A new event therefore needs its name at the
// matching place; an id below or beyond the table gets the general name.
const char* sensorEventName(OMEventId id)
{
    static constexpr const char* kNames[] = {"toMSSButtonPress",
                                             "toMSSButtonRelease",
                                             "toMSSKickbackButton",
                                             "CMSSTrigger",
                                             "toMSSKickbackButtonRelease",
                                             "toMSSResultAbort",
                                             "toMSSResultStart",
                                             "toMSSResultStop",
                                             "toMSSResultStopNozero",
                                             "toMSSSliderChange",
                                             "toMSSStart",
                                             "toMSSStartStopWithBackKick",
                                             "toMSSStop",
                                             "toMSS_FC_Connect",
                                             "toMSS_FC_Disconnect",
                                             "toMSS_FC_Forward",
                                             "toMSS_FC_Inactive",
                                             "toMSS_FC_Kickback",
                                             "toMSS_FC_Undefined",
                                             "toTimeOut"};
    const auto index = static_cast<std::size_t>(id - OMFirstTriggeredOperationId);
    return id >= OMFirstTriggeredOperationId && index < std::size(kNames) ? kNames[index] : "CMSSTrigger";
}

// Each state is handed its parent, and members are built in the order of their declaration, so a
// parent has to be declared ahead of its substates.
CManualSpeedSensor::CManualSpeedSensor(OMThread* thread)
    : OMReactive(thread),
      m_inactive(*this, getRootState(), "inactive", CMSSState::kInactive),
      m_active(*this, getRootState(), "active", CMSSState::kActive, OMStateKind::Or),
      m_start(*this, m_active, "start", CMSSState::kStart),
      m_waitStopConnect(*this, m_active, "waitStopConnect", CMSSState::kWaitStopConnect),
      m_footControlDisconnected(*this, m_active, "footControlDisconnected", CMSSState::kFootControlDisconnected,
                                OMStateKind::Or),
      m_footControlDisconnectedWaitStop(*this, m_footControlDisconnected, "footControlDisconnected_waitStop",
                                        CMSSState::kFootControlDisconnectedWaitStop),
      m_runDisconnect(*this, m_footControlDisconnected, "runDisconnect", CMSSState::kRunDisconnect, OMStateKind::Or),
      m_stop(*this, m_runDisconnect, "stop", CMSSState::kStop),
      m_moving(*this, m_runDisconnect, "moving", CMSSState::kMoving, OMStateKind::Or),
      m_waitStop(*this, m_moving, "waitStop", CMSSState::kWaitStop),
      m_run(*this, m_moving, "run", CMSSState::kRun),
      m_kickback(*this, m_runDisconnect, "kickback", CMSSState::kKickback),
      m_buttonPressed(*this, m_runDisconnect, "buttonPressed", CMSSState::kButtonPressed),
      m_footControlConnected(*this, m_active, "footControlConnected", CMSSState::kFootControlConnected,
                             OMStateKind::Or),
      m_waitNullpass(*this, m_footControlConnected, "waitNullpass", CMSSState::kWaitNullpass),
      m_waitConnect(*this, m_footControlConnected, "waitConnect", CMSSState::kWaitConnect),
      m_runConnect(*this, m_footControlConnected, "runConnect", CMSSState::kRunConnect, OMStateKind::Or),
      m_runConnectWaitInactive(*this, m_runConnect, "runConnect_waitInactive", CMSSState::kRunConnectWaitInactive),
      m_testInactive(*this, m_runConnect, "testInactive", CMSSState::kTestInactive, OMStateKind::Or),
      m_waitInactive(*this, m_testInactive, "waitInactive", CMSSState::kWaitInactive),
      m_in(*this, m_testInactive, "in", CMSSState::kIn),
      m_runConnectStop(*this, m_runConnect, "runConnect_stop", CMSSState::kRunConnectStop, OMStateKind::Or),
      m_waitKickback(*this, m_runConnectStop, "waitKickback", CMSSState::kWaitKickback),
      m_sendKICKKeyCode(*this, m_runConnectStop, "sendKICKKeyCode", CMSSState::kSendKICKKeyCode),
      m_idle(*this, m_runConnectStop, "idle", CMSSState::kIdle),
      m_runConnectMoving(*this, m_runConnect, "runConnect_moving", CMSSState::kRunConnectMoving, OMStateKind::Or),
      m_waitStopFC(*this, m_runConnectMoving, "waitStopFC", CMSSState::kWaitStopFC),
      m_movingWaitStop(*this, m_runConnectMoving, "moving_waitStop", CMSSState::kMovingWaitStop),
      m_movingRun(*this, m_runConnectMoving, "moving_run", CMSSState::kMovingRun),
      m_backKickStartStopRun(*this, m_runConnectMoving, "backKickStartStopRun", CMSSState::kBackKickStartStopRun,
                             OMStateKind::Or),
      m_backKickPressed(*this, m_backKickStartStopRun, "backKickPressed", CMSSState::kBackKickPressed),
      m_backKickNotPressed(*this, m_backKickStartStopRun, "backKickNotPressed", CMSSState::kBackKickNotPressed),
      m_backKickConfirmed(*this, m_backKickStartStopRun, "backKickConfirmed", CMSSState::kBackKickConfirmed),
      m_runConnectKickback(*this, m_runConnect, "runConnect_kickback", CMSSState::kRunConnectKickback),
      m_buttonPressedNoFunction(*this, m_runConnect, "buttonPressedNoFunction", CMSSState::kButtonPressedNoFunction),
      m_runConnectButtonPressed(*this, m_runConnect, "runConnect_buttonPressed", CMSSState::kRunConnectButtonPressed)
{
    // The defaults decide where entering a composite state ends: runConnect leads to
    // runConnect_stop and from there to idle, while active leads straight to start.
    getRootState().setDefault(m_inactive);
    m_active.setDefault(m_start);
    m_footControlDisconnected.setDefault(m_footControlDisconnectedWaitStop);
    m_runDisconnect.setDefault(m_stop);
    m_moving.setDefault(m_run);
    m_footControlConnected.setDefault(m_waitNullpass);
    m_runConnect.setDefault(m_runConnectStop);
    m_testInactive.setDefault(m_in);
    m_runConnectStop.setDefault(m_idle);
    m_runConnectMoving.setDefault(m_movingRun);
    m_backKickStartStopRun.setDefault(m_backKickNotPressed);
    setServing(kIgnoreConnectId, true);
    // The foot control's connection counts until somebody asks otherwise.
    sendMsgPARParameterChanged(PARI::CParameterRef(
        new PARI::CParameter(static_cast<std::uint16_t>(kIgnoreConnectId), new PARI::CVariant(false))));
    VXK_CHECK(thread != OMThread::getMainThread(), kCManualSpeedSensorSource, 1);
}

CManualSpeedSensor::~CManualSpeedSensor()
{
    // Leaves the states (their time-outs go with them) before the parts go.
    stopDispatching();
    stopTimer();
    m_needleButtonObserver.reset();
    m_needleStopToggle.reset();
    // The pollers paced by the slider's forget it before it goes.
    for (UHD::CInputPoller* const poller :
         {m_connectObserver != nullptr ? m_connectObserver->getPoller() : nullptr,
          m_footControlObserver != nullptr ? m_footControlObserver->getPoller() : nullptr}) {
        if (poller != nullptr) {
            poller->pollWith(nullptr);
        }
    }
    m_sliderObserver.reset();
    m_backKickObserver.reset();
    m_startStopObserver.reset();
    m_footControlObserver.reset();
    m_connectObserver.reset();
    // Released after the slider observer, which was given a plain pointer to it in initialise.
    m_paramSet.reset();
}

void CManualSpeedSensor::describe(SERI::ISerContext& context)
{
    // These are the members themselves, so loading overwrites them in place; saveConfiguration and
    // restoreConfiguration have to cover the same fields, or a failed load could leave a mixture.
    context.streamSimpleAttribute(SERI::CSimpleAttribute("IOPointFCConnect", m_ioPointFCConnect, false));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("IOPointFootControl", m_ioPointFootControl, false));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("WaitButtonStartMs", m_waitButtonStartMs, false));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("WaitButtonStartEmbMs", m_waitButtonStartEmbMs, false));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("WaitInactiveMs", m_waitInactiveMs, false));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("PollingRateMs", m_pollingRateMs, false));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("WaitToggleStopMs", m_waitToggleStopMs, false));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("KickBackKeyCode", m_kickBackKeyCode, false));
}

void CManualSpeedSensor::createParts()
{
    OMThread* thread = getThread();
    m_connectObserver = std::make_unique<CFootControlConnectObserver>(*this, thread);
    m_footControlObserver = std::make_unique<CFootControlSensorObserver>(*this, thread);
    // The two codes are those that onVirtualFunction switches on for press and release. Start/stop
    // and back-kick share kButtonRelease, so the state machine cannot tell from the release which
    // of the two buttons was let go.
    m_startStopObserver = std::make_unique<CVFMObserver>(*this, kStartStopPress, kButtonRelease, thread);
    m_backKickObserver = std::make_unique<CVFMObserver>(*this, kBackKickPress, kButtonRelease, thread);
    m_sliderObserver = std::make_unique<CStartStopSensorObserver>(*this, thread);
    m_needleButtonObserver = std::make_unique<CVFMObserver>(*this, kNeedleButtonPress, kNeedleButtonRelease, thread);
    m_needleStopToggle = std::make_unique<CChangeNeedleStopPosition>(thread);
    m_startStopObserver->start();
    m_backKickObserver->start();
    m_needleButtonObserver->start();
}

CManualSpeedSensor::SConfiguration CManualSpeedSensor::saveConfiguration() const
{
    // Filled by position, so the order here has to follow the members of SConfiguration; two
    // swapped fields of the same type would still compile.
    return SConfiguration{m_ioPointFCConnect, m_ioPointFootControl, m_waitButtonStartMs, m_waitButtonStartEmbMs,
                          m_waitInactiveMs,   m_pollingRateMs,      m_waitToggleStopMs,  m_kickBackKeyCode};
}

void CManualSpeedSensor::restoreConfiguration(const SConfiguration& configuration)
{
    m_ioPointFCConnect = configuration.ioPointFCConnect;
    m_ioPointFootControl = configuration.ioPointFootControl;
    m_waitButtonStartMs = configuration.waitButtonStartMs;
    m_waitButtonStartEmbMs = configuration.waitButtonStartEmbMs;
    m_waitInactiveMs = configuration.waitInactiveMs;
    m_pollingRateMs = configuration.pollingRateMs;
    m_waitToggleStopMs = configuration.waitToggleStopMs;
    m_kickBackKeyCode = configuration.kickBackKeyCode;
}

bool CManualSpeedSensor::readOwnConfiguration()
{
    // Whatever the members hold before the load counts as the defaults, so a second call would
    // fall back on the values left by the first.
    const SConfiguration defaults = saveConfiguration();
    PLAI::IPersistenceMGR* persistence = PLAI::IPersistenceMGR::getInstance();
    if (persistence == nullptr || !persistence->loadObject(this)) {
        restoreConfiguration(defaults);
        traceErrorManualSpeedSensor(std::string("Configuration \"") + kClassName +
                                    "\" could not be read: the defaults stay");
        return false;
    }
    // Only the rate is put back; the other loaded values stay in force although the method returns
    // false.
    if (m_pollingRateMs == 0) {
        m_pollingRateMs = defaults.pollingRateMs;
        traceErrorManualSpeedSensor(std::string(kClassName) + ": PollingRateMs 0 is refused: 200 ms stay");
        return false;
    }
    return true;
}

bool CManualSpeedSensor::bindFootControl()
{
    IOPI::IIOPointMGR* points = IOPI::IIOPointMGR::getInstance();
    if (points == nullptr || m_ioPointFootControl.empty() || !points->existsIOPoint(m_ioPointFootControl)) {
        traceErrorManualSpeedSensor("CManualSpeedSensor: no input \"" + m_ioPointFootControl +
                                    "\" (IOPointFootControl): the foot control is not read");
        return false;
    }
    IOPI::IAnalogInput* input = IOPI::toAnalogInput(points->getIOPoint(m_ioPointFootControl));
    if (input == nullptr) {
        traceErrorManualSpeedSensor("CManualSpeedSensor: \"" + m_ioPointFootControl +
                                    "\" (IOPointFootControl) is no analog input: the foot control is not read");
        return false;
    }
    m_footControlObserver->setInput(input);
    return true;
}

bool CManualSpeedSensor::readConfiguration()
{
    m_paramSet = std::make_unique<PARI::CPublicParamSetPacker>(kParamSetName);
    const bool set = m_paramSet->loadAndPublish();
    if (!set) {
        traceErrorManualSpeedSensor(std::string("Parameter set \"") + kParamSetName +
                                    "\" could not be read: the slider is not corrected");
    }
    // The steps run one after another whatever the earlier ones gave, so one bad setting is
    // reported without keeping the rest from being read; the results are joined only at the end.
    const bool ranges = m_footControlObserver->readConfiguration();
    const bool own = readOwnConfiguration();
    // The names of both points come from readOwnConfiguration, so the look-ups have to follow it,
    // and so do the rates and the hold time below.
    const bool connect = m_connectObserver->lookUp(m_ioPointFCConnect);
    const bool footControl = bindFootControl();
    m_connectObserver->setPollingRate(m_pollingRateMs);
    m_footControlObserver->setPollingRate(m_pollingRateMs);
    m_sliderObserver->setPollingRate(m_pollingRateMs);
    m_needleStopToggle->setHoldMs(m_waitToggleStopMs);
    return set && ranges && own && connect && footControl;
}

void CManualSpeedSensor::initialise(SYMI::CTokenRef token)
{
    m_connectObserver->initialise(token);
    m_footControlObserver->initialise(token);
    m_sliderObserver->initialise(token);
    // The plug and the foot control are polled at the slider's ticks (one
    // period for all), so the thread wakes once a period for the three.
    if (UHD::CInputPoller* const pacer = m_sliderObserver->getPoller()) {
        for (UHD::CInputPoller* const poller : {m_connectObserver->getPoller(), m_footControlObserver->getPoller()}) {
            if (poller != nullptr) {
                poller->pollWith(pacer);
            }
        }
    }
    VXK_CHECK(getThread() != OMThread::getMainThread(), kCManualSpeedSensorSource, 2);
    // Started only once the pollers have been made: startPolling in the connect and foot-control
    // observers silently does nothing without one, so polling asked for earlier would be lost.
    VXK_CHECK(startBehavior(), kCManualSpeedSensorSource, 3);
    m_needleStopToggle->start();
    m_sliderObserver->setParamSet(m_paramSet.get());
}

bool CManualSpeedSensor::isInState(CMSSState::EId state) const
{
    // stateOf hands out a non-const reference and cannot be called on a const sensor; the cast
    // serves the look-up alone and changes nothing.
    return isIn(const_cast<CManualSpeedSensor*>(this)->stateOf(state));
}

CMSSState& CManualSpeedSensor::stateOf(CMSSState::EId id)
{
    // Ordered by CMSSState::EId, which is the index. The assertion below catches a missing entry
    // but not two swapped ones, so a new state has to be inserted at the place of its id.
    CMSSState* states[] = {&m_inactive,
                           &m_active,
                           &m_start,
                           &m_waitStopConnect,
                           &m_footControlDisconnected,
                           &m_footControlDisconnectedWaitStop,
                           &m_runDisconnect,
                           &m_stop,
                           &m_moving,
                           &m_waitStop,
                           &m_run,
                           &m_kickback,
                           &m_buttonPressed,
                           &m_footControlConnected,
                           &m_waitNullpass,
                           &m_waitConnect,
                           &m_runConnect,
                           &m_runConnectWaitInactive,
                           &m_testInactive,
                           &m_waitInactive,
                           &m_in,
                           &m_runConnectStop,
                           &m_waitKickback,
                           &m_sendKICKKeyCode,
                           &m_idle,
                           &m_runConnectMoving,
                           &m_waitStopFC,
                           &m_movingWaitStop,
                           &m_movingRun,
                           &m_backKickStartStopRun,
                           &m_backKickPressed,
                           &m_backKickNotPressed,
                           &m_backKickConfirmed,
                           &m_runConnectKickback,
                           &m_buttonPressedNoFunction,
                           &m_runConnectButtonPressed};
    static_assert(std::size(states) == CMSSState::kStateCount);
    return *states[id];
}

void CManualSpeedSensor::take(ESensorEventId id)
{
    // The event lives on the stack for this call only, so takeTrigger has to be done with it when
    // it returns.
    CMSSTrigger event(id, sensorEventName(id));
    takeTrigger(event);
}

void CManualSpeedSensor::onFootControl(std::int32_t value, std::int32_t range)
{
    // Both are stored first, because an action run by the trigger may compute the speed from them.
    // A range without a case below is stored but raises nothing.
    m_footControlValue = value;
    m_footControlRange = range;
    switch (range) {
    case kRangeInactive:
        take(toMSS_FC_InactiveId);
        break;
    case kRangeBackward:
        take(toMSS_FC_KickbackId);
        break;
    case kRangeForward:
        take(toMSS_FC_ForwardId);
        break;
    case kRangeUndefined:
        take(toMSS_FC_UndefinedId);
        break;
    default:
        break;
    }
}

bool CManualSpeedSensor::isIgnoringConnect() const
{
    // The setting has no member of its own: it is read back from the parameter table, and the
    // sensor publishes its changes. A missing or non-scalar value counts as not ignoring.
    const PARI::CParameterRef parameter = PARI::getParameter(kIgnoreConnectId);
    return PARI::isParameterValueSet(parameter) && parameter->getValue()->isScalar() &&
           parameter->getValue()->getBool();
}

void CManualSpeedSensor::onFootControlConnect(bool connected)
{
    // While the signal is ignored, unplugging also raises the connect trigger, and the pedal value
    // stays untouched.
    if (isIgnoringConnect()) {
        take(toMSS_FC_ConnectId);
        return;
    }
    if (connected) {
        take(toMSS_FC_ConnectId);
        // The pedal counts as being at its lower limit until a reading arrives; if that limit is
        // 0, computeSpeed gives 0. It is set after the trigger, so actions run by the trigger
        // still see the old value.
        m_footControlValue = getFootControlLower();
    } else {
        take(toMSS_FC_DisconnectId);
        // Without a pedal the value stands at the upper limit, which leaves the slider to decide:
        // slider 50 with slider limits 0 to 100 and pedal limits 0 to 255 gives 50 * 255 * 100 /
        // 25500 = 50.
        m_footControlValue = getFootControlUpper();
    }
}

void CManualSpeedSensor::onVirtualFunction(std::int32_t function)
{
    switch (function) {
    case kNeedleButtonPress:
        // The state machine gets the press and the release of the kickback together, both on the
        // press. The hold is timed by the toggle alone, which is why the real release below
        // reaches only the toggle.
        take(toMSSKickbackButtonId);
        m_needleStopToggle->toButtonPressed();
        take(toMSSKickbackButtonReleaseId);
        break;
    case kNeedleButtonRelease:
        m_needleStopToggle->toButtonReleased();
        break;
    case kStartStopPress:
        take(toMSSButtonPressId);
        break;
    case kButtonRelease:
        take(toMSSButtonReleaseId);
        break;
    case kBackKickPress:
        take(toMSSStartStopWithBackKickId);
        break;
    default:
        break;
    }
}

void CManualSpeedSensor::onSliderChanged(std::int32_t value)
{
    m_sliderValue = value;
    take(toMSSSliderChangeId);
}

void CManualSpeedSensor::onMsgMSSResult(const MSSI::CMsgMSSResult& message)
{
    const std::int32_t state = message.getState();
    // Results are taken up to the number of the latest request: after request 12, the ids 11 and
    // 12 count and 13 is passed over. Before the first request none is taken.
    if (m_lastRequest.has_value() && message.getId() <= *m_lastRequest) {
        m_lastResult = state;
        switch (state) {
        case kStop:
            take(toMSSResultStopId);
            break;
        case kStartFC:
        case kStartSU:
            take(toMSSResultStartId);
            break;
        case kStopNozero:
            take(toMSSResultStopNozeroId);
            break;
        case kAbort:
            take(toMSSResultAbortId);
            break;
        default:
            break;
        }
    }
    // Activation and deactivation are looked at whatever the id of the message, so they also work
    // before the first request.
    switch (state) {
    case kActivate:
        take(toMSSStartId);
        break;
    case kActivateUB:
        // Set before the trigger, so that the permission already holds when the trigger is
        // handled. A plain kActivate leaves the flag as it is, and kDeactivate clears it.
        m_buttonStartAllowed = true;
        take(toMSSStartId);
        break;
    case kDeactivate:
        m_buttonStartAllowed = false;
        take(toMSSStopId);
        break;
    default:
        break;
    }
}

void CManualSpeedSensor::onMsgPARChangeParameter(const PARI::CMsgPARChangeParameter& message)
{
    const PARI::CParameterRef& requested = message.getParameter();
    if (requested == nullptr || requested->getId() != kIgnoreConnectId || !PARI::isParameterValueSet(requested) ||
        !requested->getValue()->isScalar()) {
        return;
    }
    if (requested->getValue()->getBool()) {
        traceInfoManualSpeedSensor("ignoring FC_CONNECT signal");
        take(toMSS_FC_ConnectId);
    } else {
        traceInfoManualSpeedSensor("stop ignoring FC_CONNECT signal");
        // A control that is plugged in already counts as connected, so only the unplugged case
        // needs a trigger.
        if (m_connectObserver != nullptr && !m_connectObserver->isConnected()) {
            take(toMSS_FC_DisconnectId);
        }
    }
    sendMsgPARParameterChanged(requested);
}

void CManualSpeedSensor::onTimer(const MSGI::CMsgTimer& /*message*/)
{
    // The message is not examined: startMessageTimer keeps one wait at a time, and the current
    // state gives the time-out its meaning.
    take(toTimeOutId);
}

std::int32_t CManualSpeedSensor::getFootControlLower() const
{
    IOPI::IAnalogInput* input = m_footControlObserver != nullptr ? m_footControlObserver->getInput() : nullptr;
    return input != nullptr ? input->getMinRange() : kFootControlLowerWithout;
}

std::int32_t CManualSpeedSensor::getFootControlUpper() const
{
    IOPI::IAnalogInput* input = m_footControlObserver != nullptr ? m_footControlObserver->getInput() : nullptr;
    return input != nullptr ? input->getMaxRange() : kFootControlUpperWithout;
}

std::int32_t CManualSpeedSensor::getSliderLower() const
{
    return m_sliderObserver != nullptr ? m_sliderObserver->getLower() : 0;
}

std::int32_t CManualSpeedSensor::getSliderUpper() const
{
    return m_sliderObserver != nullptr ? m_sliderObserver->getUpper() : 100;
}

// The result is the product of both values as a percentage of the largest product. With slider 80
// of 0 to 100 and pedal 127 of 0 to 255 it is 80 * 127 * 100 / 25500 = 39, the fraction being cut
// off. The products are formed in 64 bits because 32 could overflow.
std::uint32_t CManualSpeedSensor::computeSpeed() const
{
    const std::int64_t divisor = static_cast<std::int64_t>(getFootControlUpper()) * getSliderUpper() -
                                 static_cast<std::int64_t>(getFootControlLower()) * getSliderLower();
    // Limits that leave no span, such as both upper and lower limits at 0, give speed 0 instead of
    // a division by zero.
    if (divisor <= 0) {
        return 0;
    }
    const std::int64_t speed = static_cast<std::int64_t>(m_sliderValue) * m_footControlValue * 100 / divisor;
    return speed < 0 ? 0 : static_cast<std::uint32_t>(speed);
}

void CManualSpeedSensor::sendRequest(std::int32_t state, std::uint32_t value)
{
    const std::uint32_t sequence = sendMsgMSSSet(state, value);
    VXK_CHECK(sequence != 0, kCManualSpeedSensorSource, 4);
    // onMsgMSSResult compares against this number, so a request sent past this method would have
    // its answers judged by an older one.
    m_lastRequest = static_cast<std::int32_t>(sequence);
}

void CManualSpeedSensor::sendAbort()
{
    // The door is shared by all sensors and lives until the program ends. When it does not admit
    // the message, nothing is sent and m_lastRequest keeps the previous number.
    static TCSI::COutsideDoor door(TCSI::Channel::MSSOM2, "Abort of the manual speed sensor");
    if (door.admit(MSSI::CMsgMSSSet::getClassPool())) {
        sendRequest(kAbort, m_speed);
    }
}

void CManualSpeedSensor::sendStart(std::int32_t state)
{
    // Kept as the speed last requested, so that recomputeSpeedAndSendChange afterwards sends only
    // differences from it.
    m_speed = computeSpeed();
    sendRequest(state, m_speed);
}

void CManualSpeedSensor::sendStopRequest()
{
    m_speed = 0;
    sendRequest(kStop, 0);
}

void CManualSpeedSensor::recomputeSpeedAndSendChange()
{
    const std::uint32_t before = m_speed;
    m_speed = computeSpeed();
    // Small movements vanish in the integer result. With slider 80 of 0 to 100 and pedal limits 0
    // to 255, pedal 100 and 101 both give 31 and send nothing new, while 102 gives 32 and sends a
    // change.
    if (m_speed != before) {
        sendRequest(kChange, m_speed);
    }
}

void CManualSpeedSensor::kickbackOn()
{
    // Here 1 stands for on, and 0 in kickbackOff for off; neither is a computed speed. m_speed
    // follows, so a later recompute sends a change unless it arrives at the same number.
    m_speed = 1;
    sendRequest(kKickback, 1);
}

void CManualSpeedSensor::kickbackOff()
{
    m_speed = 0;
    sendRequest(kKickback, 0);
}

bool CManualSpeedSensor::passesStartCheck()
{
    std::int32_t value = 0;
    // The value 1 alone blocks the start, and the request asks for 3, which no longer blocks once
    // it is in effect. A parameter that cannot be read lets the start pass.
    if (PARI::getLongParameterValue(kStartStopWithFCId, value) && value == kStartCheckRefused) {
        sendMsgPARChangeParameter(kStartStopWithFCId, kStartCheckAsked);
        return false;
    }
    return true;
}

void CManualSpeedSensor::sendKickBackKeyClick()
{
    sendKickBackKey(true);
    sendKickBackKey(false);
}

void CManualSpeedSensor::sendKickBackKey(bool pressed)
{
    sendMsgKICKeyStateChanged(static_cast<std::int32_t>(m_kickBackKeyCode), pressed);
}

void CManualSpeedSensor::showFootControlMessage()
{
    // The id is kept for closeFootControlMessage; a separate flag tells whether a box is open, so
    // no id has to be reserved for "none".
    m_messageBoxId = sendMsgUICMessageBoxShow(kMessageBoxType, kFootControlMessage);
    m_messageBoxShown = true;
}

void CManualSpeedSensor::closeFootControlMessage()
{
    if (m_messageBoxShown) {
        sendMsgUICMessageBoxClose(static_cast<std::int32_t>(m_messageBoxId));
        m_messageBoxShown = false;
    }
}

void CManualSpeedSensor::publishConnected(bool connected)
{
    sendMsgPARParameterChanged(PARI::CParameterRef(
        new PARI::CParameter(static_cast<std::uint16_t>(kFCConnectedId), new PARI::CVariant(connected))));
}

std::uint32_t CManualSpeedSensor::getButtonHoldMs() const
{
    std::int32_t runMode = 0;
    std::int32_t subMode = 0;
    // The mode is asked at each call, so a change of mode takes effect with the next hold time
    // that is fetched.
    MACI::CMsgMACSystemModeChanged::getCurrentSystemMode(runMode, subMode);
    return runMode == kEmbroideryRunMode ? m_waitButtonStartEmbMs : m_waitButtonStartMs;
}

void CManualSpeedSensor::startMessageTimer(std::uint32_t ms)
{
    // One timer serves all waits and onTimer does not tell them apart, so the earlier wait is
    // cancelled before the new one begins.
    stopTimer();
    startTimerOnce(ms);
}

void CManualSpeedSensor::startInputs()
{
    // The foot control is left out, as startFootControlPoller switches its poller separately. Its
    // ticks come from the slider's poller, though, so it depends on the slider being polled.
    m_startStopObserver->attach();
    m_backKickObserver->attach();
    m_sliderObserver->startPolling();
    m_connectObserver->startPolling();
    m_needleButtonObserver->attach();
}

void CManualSpeedSensor::stopInputs()
{
    // The same five inputs as in startInputs have to be listed here; one left out would go on
    // reporting after the stop.
    m_startStopObserver->detach();
    m_backKickObserver->detach();
    m_sliderObserver->stopPolling();
    m_connectObserver->stopPolling();
    m_needleButtonObserver->detach();
}

void CManualSpeedSensor::startFootControlPoller()
{
    m_footControlObserver->startPolling();
}

void CManualSpeedSensor::stopFootControlPoller()
{
    // classify does not return this range, so the first reading delivered after the next start
    // differs from the stored one and is reported even if the pedal has not moved.
    m_footControlObserver->setLastRange(kRangeRestart);
    m_footControlObserver->stopPolling();
}

}  // namespace MSSOM2
