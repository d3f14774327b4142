/*
 * Connects the sewing controller's commands to the upper-shaft control of the current mode.
 * Registering a mode asks the manager for a control; if that is refused, a periodic timer asks
 * again while conditions, start lock and speed limit are recorded, and catchUp() hands them over
 * once the control arrives. Shaft callbacks and start-vote messages flow back through the base
 * class to the controller. Fading and breaking go to a separate controller, which is given the
 * same control pointer and must lose it before the control is released.
 */
#include "SWC/CSwcMainDriveComposition.h"
#include "SWC/SwcParamIds.h"

#include "SWC/CSwcFadeAndBreakController.h"
#include "SWC/ISewingController.h"
#include "SWC/SWCEvents.h"

#include "PARI/CCurrentValueTable.h"
#include "PARI/CVariant.h"
#include "USCI/IUpperShaftControl.h"
#include "USPI/IUniversalSewingProcessor.h"
#include "USCI/IUpperShaftControlMGR.h"

#include "OSSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "oxf/OMThread.h"

namespace SWC {

namespace {

constexpr const char* kCSwcMainDriveCompositionSource = "CSwcMainDriveComposition";
// Lifting a restriction means setting this maximum, the largest signed 32-bit value, since the
// control is given a new limit and not told to drop the old one.
constexpr std::uint32_t kNoSpeedRestriction = 2147483647U;

void traceSwcMainDriveComposition(std::int32_t level, const std::string& text)
{
    TCSI::trace(TCSI::Channel::SWC, level, TCSI::kDefault, text.c_str());
}

// The parameter is read afresh at each call, so a change takes effect the next time conditions are
// set. A missing parameter, a missing value or a null value counts as off.
bool isThreadlessStitching()
{
    const PARI::CParameterRef parameter = PARI::getParameter(Param::VXK_THREADLESS_STITCHING);
    if (parameter.isNull()) {
        return false;
    }
    const PARI::CVariant* value = parameter->getValue();
    return value != nullptr && !value->isNull() && value->getBool();
}

}  // namespace

// The thread is settled in the initializer list because the fade-and-break controller made in the
// body, and later the requests to the manager, are bound to it.
CSwcMainDriveComposition::CSwcMainDriveComposition(ISewingController* controller, OMThread* thread)
    : CSwcMainDrive(controller), m_thread(thread != nullptr ? thread : OMThread::getCurrentThread())
{
    m_fadeAndBreak = std::make_unique<CSwcFadeAndBreakController>(m_thread);
    if (m_fadeAndBreak == nullptr) {
        ::assertionFailed(kCSwcMainDriveCompositionSource, 40);
    }
}

// Withdraws from whatever could still call this object before its members go: timer, start vote,
// then shaft callbacks. The fade-and-break controller loses its pointer before the manager takes
// the control back. Unlike doUnregisterMainDrive(), this neither tells the controller of a stop
// nor lifts restrictions.
CSwcMainDriveComposition::~CSwcMainDriveComposition()
{
    stopTimer();
    if (m_voting) {
        unregisterImmediatelyBeforeStart();
    }
    if (m_control != nullptr) {
        m_control->unregisterStartedCallback(*this);
        m_control->unregisterStoppedCallback(*this);
        m_fadeAndBreak->setUpperShaftControl(nullptr);
        if (USCI::IUpperShaftControlMGR* manager = USCI::IUpperShaftControlMGR::getInstance()) {
            manager->releaseUpperShaftControl(m_thread);
        }
        m_control = nullptr;
    }
}

bool CSwcMainDriveComposition::doInitBehaviors()
{
    return m_fadeAndBreak->startBehavior();
}

// The start vote

void CSwcMainDriveComposition::doConfirmReadyForStart(std::int32_t /*value*/)
{
    // The value is ignored: the confirmation carries no argument.
    confirmImmediatelyBeforeStart();
}

void CSwcMainDriveComposition::doRegisterImmediatelyBeforeStart()
{
    // A repeated request is dropped, so the receiver is registered once however often the
    // controller asks.
    if (m_voting) {
        return;
    }
    m_voting = true;
    registerImmediatelyBeforeStart();
}

void CSwcMainDriveComposition::doUnregisterImmediatelyBeforeStart()
{
    // Clearing the flag keeps the destructor from unregistering a second time and lets a later
    // request register again.
    m_voting = false;
    unregisterImmediatelyBeforeStart();
}

void CSwcMainDriveComposition::onMsgUMSImmediatelyBeforeStart(const UMSI::CMsgUMSImmediatelyBeforeStart& /*message*/)
{
    // The message's content is not used; 0 merely fills the parameter of the base notification.
    notifyImmediatelyBeforeStart(0);
}

void CSwcMainDriveComposition::onMsgUMSImmediatelyBeforeStartFailed(
    const UMSI::CMsgUMSImmediatelyBeforeStartFailed& /*message*/)
{
    immediatelyBeforeStartFailed(0);
}

void CSwcMainDriveComposition::upperShaftStarted()
{
    notifyMachineStarted();
}

void CSwcMainDriveComposition::upperShaftStopped(bool /*softStop*/)
{
    notifyMachineStopped();
}

// Registration for a sewing mode

void CSwcMainDriveComposition::registerMainDrive(std::uint32_t type)
{
    // A wait left over from an earlier mode must end first, or its next tick could take a control
    // of the old type.
    stopTimer();
    m_pendingType.reset();
    // What is asked for from now on, for a control that comes late.
    m_conditionsAsked = false;
    // Requests made before this call do not carry over: a speed limit set earlier is forgotten
    // here, so conditions, start lock and limit have to be asked for after registering.
    m_threadlessAsked = false;
    m_startDisabled = false;
    m_speedRestriction.reset();
    if (takeControl(type)) {
        return;
    }
    // Refused while another mode still holds its control: asked again until that is given back.
    USCI::IUpperShaftControlMGR* manager = USCI::IUpperShaftControlMGR::getInstance();
    // Waiting makes sense only if the manager exists and holds no control for this thread;
    // otherwise the refusal is final and no timer starts.
    if (manager == nullptr || manager->getUpperShaftControl(m_thread) != nullptr) {
        return;
    }
    m_pendingType = type;
    m_retriesLeft = kRetries;
    // Without a timer nobody would ask again, so the pending type is cleared and setConditions()
    // stops recording for a control that will not come.
    if (!startTimerPeriodic(kRetryMs)) {
        m_pendingType.reset();
        traceSwcMainDriveComposition(
            TCSI::kError, "CSwcMainDriveComposition: the main shaft's control of type " + std::to_string(type) +
                              " is held by another owner, and no timer is left to ask for it again");
    }
}

bool CSwcMainDriveComposition::takeControl(std::uint32_t type)
{
    USCI::IUpperShaftControlMGR* manager = USCI::IUpperShaftControlMGR::getInstance();
    // A missing manager and a refused request end alike, with no control and false as the answer.
    m_control = manager == nullptr ? nullptr : manager->createUpperShaftControl(type, m_thread);
    if (m_control == nullptr) {
        return false;
    }
    m_fadeAndBreak->setUpperShaftControl(m_control);
    m_control->registerStartedCallback(*this);
    m_control->registerStoppedCallback(*this);
    // An empty machine would sew in place: its start waits for a combination.
    USPI::IUniversalSewingProcessor* processor = m_controller->getItsIUniversalSewingProcessor();
    // A missing processor is treated like an empty combination. This lock goes straight to the
    // control and leaves m_startDisabled alone, so that flag reflects just what the controller
    // asked for.
    if (processor == nullptr || processor->isCombinationEmpty()) {
        m_control->disableStart();
    }
    return true;
}

void CSwcMainDriveComposition::onTimer(const MSGI::CMsgTimer& /*message*/)
{
    // A tick with nothing pending has no work left, so the timer is ended instead of running idle.
    if (!m_pendingType.has_value()) {
        stopTimer();
        return;
    }
    if (takeControl(*m_pendingType)) {
        // The wait is closed before catchUp() runs, so from then on requests go directly to the
        // control and are no longer stored for later.
        stopTimer();
        m_pendingType.reset();
        catchUp();
        return;
    }
    // Counts failed ticks: starting from 100 at one per 100 ms, the hundredth failure brings it to
    // 0 and the wait ends after about ten seconds. The immediate attempt in registerMainDrive() is
    // not counted.
    if (--m_retriesLeft <= 0) {
        stopTimer();
        traceSwcMainDriveComposition(TCSI::kError,
                                     "CSwcMainDriveComposition: the main shaft's control of type " +
                                         std::to_string(*m_pendingType) +
                                         " stayed held by another owner: the machine does not start in this mode");
        // Cleared last because the trace above still reads the type.
        m_pendingType.reset();
    }
}

// Replays the requests recorded during the wait and needs m_control to be set. It can disable the
// start but does not enable it, so the lock that takeControl() puts on an empty machine stays.
void CSwcMainDriveComposition::catchUp()
{
    if (m_conditionsAsked) {
        // The parameter is looked up now because it may have changed during the wait. If
        // "SWC_ZRGMode" was recorded and threadless stitching is on, the control gets
        // "SWC_PunchingMode", while the recorded names remain for the later revoke.
        if (isThreadlessStitching() || m_threadlessAsked) {
            handConditions("SWC_PunchingMode", "SWC_PunchingMode");
        } else {
            handConditions(m_checkConditionSetName, m_assertConditionSetName);
        }
    }
    if (m_speedRestriction.has_value()) {
        m_control->setMaxSpeed(static_cast<std::uint32_t>(*m_speedRestriction));
    }
    if (m_startDisabled) {
        m_control->disableStart();
    }
}

void CSwcMainDriveComposition::doRegisterMainDriveForZRG()
{
    registerMainDrive(2);
}

void CSwcMainDriveComposition::doRegisterMainDriveForZRGFreeHandSewing()
{
    registerMainDrive(5);
}

void CSwcMainDriveComposition::doRegisterMainDriveForRegularSewing()
{
    registerMainDrive(0);
}

// Ends a waiting registration as well as an active one; with no control held, that is all it does.
void CSwcMainDriveComposition::doUnregisterMainDrive()
{
    stopTimer();
    m_pendingType.reset();
    if (m_control == nullptr) {
        return;
    }
    // Told here because the stopped callback is about to be unregistered, and the running flag
    // would otherwise stay set if the shaft were still turning.
    notifyMachineStopped();
    // Has to come while m_control is still set; after that it would clear the records without
    // reaching the control.
    doRevokeAllRestrictions();
    m_control->unregisterStartedCallback(*this);
    m_control->unregisterStoppedCallback(*this);
    m_fadeAndBreak->setUpperShaftControl(nullptr);
    m_control = nullptr;
    if (USCI::IUpperShaftControlMGR* manager = USCI::IUpperShaftControlMGR::getInstance()) {
        // Comes last, when neither this object nor the fade-and-break controller holds the pointer
        // any more.
        manager->releaseUpperShaftControl(m_thread);
    }
}

// Start, speed and conditions

void CSwcMainDriveComposition::doDisableStart()
{
    // Recorded even without a control, so that one arriving late can still be locked. The record
    // is a plain flag and does not count: a single enable cancels several disables.
    m_startDisabled = true;
    if (m_control != nullptr) {
        m_control->disableStart();
    }
}

void CSwcMainDriveComposition::doEnableStart()
{
    m_startDisabled = false;
    if (m_control != nullptr) {
        m_control->enableStart();
    }
}

void CSwcMainDriveComposition::doRevokeAllRestrictions()
{
    doEnableStart();
    doRevokeSpeedRestriction();
}

// Overrides the base with an empty body, so calling it raises neither the Error line nor the
// assertion.
void CSwcMainDriveComposition::doRevokeConditions()
{
}

void CSwcMainDriveComposition::doRevokeSpeedRestriction()
{
    m_speedRestriction.reset();
    if (m_control != nullptr) {
        m_control->setMaxSpeed(kNoSpeedRestriction);
    }
}

void CSwcMainDriveComposition::doSetSpeedRestriction(std::int32_t value)
{
    // Kept for catchUp(). With a control present the limit also applies at once, and a new value
    // replaces the previous one.
    m_speedRestriction = value;
    if (m_control != nullptr) {
        m_control->setMaxSpeed(static_cast<std::uint32_t>(value));
    }
}

// Uses m_control without a test, so callers check it first. The first name governs running, the
// second starting.
void CSwcMainDriveComposition::handConditions(const std::string& check, const std::string& checkAndAssert)
{
    m_control->setRunCondition(check);
    m_control->setStartCondition(checkAndAssert);
}

void CSwcMainDriveComposition::setConditions(const char* setName)
{
    // Without a control the set is recorded only while a registration is waiting; otherwise the
    // request is dropped.
    if (m_control == nullptr) {
        // Kept for a control that comes late.
        if (m_pendingType.has_value()) {
            m_conditionsAsked = true;
            // A request for an ordinary set replaces an earlier threadless one, so the last
            // request made during the wait wins.
            m_threadlessAsked = false;
            m_assertConditionSetName = setName;
            m_checkConditionSetName = setName;
        }
        return;
    }
    // Threadless stitching takes precedence over the set asked for, whichever mode asks.
    if (isThreadlessStitching()) {
        doSetConditionsForThreadlessStitchingMode();
        return;
    }
    m_assertConditionSetName = setName;
    m_checkConditionSetName = setName;
    handConditions(m_checkConditionSetName, m_assertConditionSetName);
}

void CSwcMainDriveComposition::doSetConditionsForZRGMode()
{
    setConditions("SWC_ZRGMode");
}

void CSwcMainDriveComposition::doSetConditionsForFreeHandSewingMode()
{
    // Free-hand sewing registers a control type of its own but shares its condition set with the
    // ZRG mode.
    setConditions("SWC_ZRGMode");
}

void CSwcMainDriveComposition::doSetConditionsForServiceBalanceAdjustmentMode()
{
    setConditions("SWC_ServiceBalanceAdjustmentMode");
}

void CSwcMainDriveComposition::doSetConditionsForSewingMode()
{
    setConditions("SWC_SewingMode");
}

void CSwcMainDriveComposition::doSetConditionsForThreadlessStitchingMode()
{
    // The stored set names are left untouched, because the revoke below needs them to return to
    // the mode's own conditions.
    if (m_control == nullptr && m_pendingType.has_value()) {
        m_conditionsAsked = true;
        m_threadlessAsked = true;
    }
    if (m_control != nullptr) {
        handConditions("SWC_PunchingMode", "SWC_PunchingMode");
    }
}

void CSwcMainDriveComposition::doRevokeConditionsForThreadlessSitchingMode()
{
    // Cleared with or without a control; during a wait, catchUp() then goes by the parameter and
    // the recorded names.
    m_threadlessAsked = false;
    if (m_control != nullptr) {
        handConditions(m_checkConditionSetName, m_assertConditionSetName);
    }
}

void CSwcMainDriveComposition::setSwcZRGStopController()
{
}

// Fading and breaking

void CSwcMainDriveComposition::doReleaseBreakAtBottom()
{
    // The break and fade requests are not tested against m_control: the fade-and-break controller
    // exists from construction on and is told separately when the control comes or goes.
    m_fadeAndBreak->receiveEvSWCStopBottom();
}

void CSwcMainDriveComposition::doReleaseBreakAtPreselected()
{
    m_fadeAndBreak->receiveEvSWCStopPreselected();
}

void CSwcMainDriveComposition::doReleaseBreakAtTop()
{
    m_fadeAndBreak->receiveEvSWCStopTop();
}

void CSwcMainDriveComposition::doReleaseCancelFading()
{
    m_fadeAndBreak->receiveEvSWCCancelFading();
}

void CSwcMainDriveComposition::doReleaseStartFading()
{
    m_fadeAndBreak->receiveEvSWCStartFading();
}

void CSwcMainDriveComposition::doReleaseStopPositionReached()
{
    m_fadeAndBreak->receiveEvSWCStopPositionReached();
}

void CSwcMainDriveComposition::doReleaseNeedleToggle()
{
    m_fadeAndBreak->toggleNeedle();
}

void CSwcMainDriveComposition::startShaftFading()
{
    m_fadeAndBreak->startShaftFading();
}

}  // namespace SWC
