/*
 * Detects a main shaft that stands still and drives a pulser against it, raising an exception when
 * the shaft counts as blocked. Requests, forbid messages, window messages and timer ticks all
 * become events that take hands to the states. The enter and exit methods hold the matching
 * actions, with idle and hammer sharing one timer. The attributes and the pulser must be set
 * before bindHammerObserver, which checks them, switches the observer off if a part is missing,
 * and starts the behaviour.
 */
#include "UMS/CHammerObserver.h"

#include "EXMI/Exceptions.h"
#include "EXMI/IExmMGR.h"
#include "IOPI/IIOPointMGR.h"
#include "IOPI/IMachinePosition.h"
#include "IOPI/IOPointCasts.h"
#include "OSSI/Assert.h"
#include "SERI/CComplexAttribute.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/CTraceChannel.h"
#include "TCSI/Trace.h"

#include <cstring>
#include <string>

namespace UMS {

namespace {

TCSI::CTraceChannel g_channelHammerObserver("UMS_CHammerobserver", TCSI::kWarning);

}  // namespace

CHammerObserver::CHammerObserver(IHammerDrive* drive, OMThread* thread)
    : OMReactive(thread),
      m_drive(drive),
      m_deactivated(*this, getRootState(), "deactivated", CHammerObserverState::kDeactivated),
      m_forbiddenDeactivated(*this, getRootState(), "forbiddenDeactivated",
                             CHammerObserverState::kForbiddenDeactivated),
      m_forbiddenObserve(*this, getRootState(), "forbiddenObserve", CHammerObserverState::kForbiddenObserve),
      m_observe(*this, getRootState(), "observe", CHammerObserverState::kObserve, OMStateKind::Or),
      m_outWindow(*this, m_observe, "outWindow", CHammerObserverState::kOutWindow),
      m_idle(*this, m_observe, "Idle", CHammerObserverState::kIdle),
      m_hammer(*this, m_observe, "Hammer", CHammerObserverState::kHammer),
      m_hammerTimeOut(*this, m_observe, "HammerTimeOut", CHammerObserverState::kHammerTimeOut)
{
    // Only the defaults are set here. The behaviour starts in bindHammerObserver, once it is known
    // whether the observer can be used.
    getRootState().setDefault(m_deactivated);
    m_observe.setDefault(m_outWindow);
}

CHammerObserver::~CHammerObserver()
{
    // Leaving the states stops the pulser and unregisters the window.
    stopObserve();
    stopTimer();
    stopDispatching();
    // The pulser is owned here and goes last, because exitHammer may still call its stop while the
    // states are being left.
    delete m_pulser;
}

void CHammerObserver::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("InUse", m_inUse, false));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("TimeoutMs", m_timeoutMs, false));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("TimeoutHammerMs", m_timeoutHammerMs, false));
    // The observer passes itself along with the attribute, and create builds the pulser from a
    // class name.
    SERI::CComplexAttribute pulser("Pulser", m_pulser, this);
    context.streamComplexAttribute(pulser);
}

// Returns a new pulser for a known class name. An unknown name is traced and gives null, and with
// a null m_pulser bindHammerObserver sets m_inUse to false.
SERI::IComplexType* CHammerObserver::create(const char* className)
{
    IPulser* pulser = nullptr;
    bool withDrive = false;
    if (std::strcmp(className, CPulseByFpga::kClassName) == 0) {
        pulser = new CPulseByFpga();
    } else if (std::strcmp(className, CPulseByBrake::kClassName) == 0) {
        pulser = new CPulseByBrake();
    } else if (std::strcmp(className, CPulseByDigitalOut::kClassName) == 0) {
        pulser = new CPulseByDigitalOut();
        withDrive = true;
    } else if (std::strcmp(className, CPulseByDigitalOutEnable::kClassName) == 0) {
        pulser = new CPulseByDigitalOutEnable();
        withDrive = true;
    } else {
        TCSI::trace(g_channelHammerObserver, TCSI::kError, TCSI::kDefault,
                    std::string(kClassName) + ": unknown pulser class \"" + className + "\": no pulser");
        return nullptr;
    }
    // Only the two digital-output pulsers are given the drive.
    if (withDrive) {
        pulser->setDrive(m_drive);
    }
    return pulser;
}

bool CHammerObserver::bindHammerObserver()
{
    // An observer that isn't in use touches neither the position input nor the pulser.
    if (m_inUse) {
        IOPI::IIOPointMGR* points = IOPI::IIOPointMGR::getInstance();
        m_machinePosition = points != nullptr && points->existsIOPoint("IO_MachinePosition")
                                ? IOPI::toMachinePosition(points->getIOPoint("IO_MachinePosition"))
                                : nullptr;
        if (m_machinePosition != nullptr && m_machinePosition->isAvailable()) {
            m_machinePosition->open();
        }
        // The order matters: the pulser is initialised only when a machine position was found, and
        // m_inUse stays true only if that succeeds too.
        m_inUse = m_machinePosition != nullptr && m_pulser != nullptr && m_pulser->init();
    }
    // The behaviour starts even when the observer is not in use. startObserve and stopObserve then
    // do nothing, but forbid messages are still taken.
    return startBehavior();
}

bool CHammerObserver::isInState(CHammerObserverState::EId state) const
{
    // The order must follow CHammerObserverState::EId, because the state's value is the index.
    const CHammerObserverState* states[] = {
        &m_deactivated, &m_forbiddenDeactivated, &m_forbiddenObserve, &m_observe, &m_outWindow, &m_idle,
        &m_hammer,      &m_hammerTimeOut};
    return states[state]->isActive();
}

void CHammerObserver::take(EHammerEventId id)
{
    OMEvent event(id);
    takeTrigger(event);
}

void CHammerObserver::startObserve()
{
    if (m_inUse) {
        take(toStartObserveId);
    }
}

void CHammerObserver::stopObserve()
{
    if (m_inUse) {
        take(toStopObserveId);
    }
}

void CHammerObserver::onMsgUMSHammerForbid(const UMSI::CMsgUMSHammerForbid& message)
{
    // Not tied to m_inUse or to a running observation, so the states can keep track of a ban at
    // any time.
    take(message.getForbid() ? toForbidId : toPermidId);
}

void CHammerObserver::onMsgUMSPositionWindowReached(const UMSI::CMsgUMSPositionWindowReached& message)
{
    if (message.getWindowName() != kWindowName) {
        return;
    }
    // Stored before the event is taken, so a state that handles it already finds the new value.
    m_lastInWindow = message.getInWindow();
    take(m_lastInWindow ? toWindowEnterId : toWindowLeaveId);
}

void CHammerObserver::onTimer(const MSGI::CMsgTimer& /*message*/)
{
    take(toHammerTimerId);
}

// On a missing input or a failed read it returns false and leaves position as it was, so callers
// keep their previous value.
bool CHammerObserver::readPosition(std::uint32_t& position) const
{
    std::int32_t value = 0;
    if (m_machinePosition == nullptr || !m_machinePosition->read(value)) {
        return false;
    }
    position = static_cast<std::uint32_t>(value);
    return true;
}

void CHammerObserver::startPeriodic(std::uint32_t ms)
{
    if (!startTimerPeriodic(ms)) {
        TCSI::trace(g_channelHammerObserver, TCSI::kError, TCSI::kDefault, "CHammerObserver: no timer");
    }
}

void CHammerObserver::traceInfo(const char* text) const
{
    if (TCSI::isTraceLevelEnabled(g_channelHammerObserver, TCSI::kInfo)) {
        TCSI::trace(g_channelHammerObserver, TCSI::kInfo, TCSI::kDefault, text);
    }
}

void CHammerObserver::enterObserve()
{
    registerWindow(kWindowName, 0);
    // Gives the later standstill check a starting value. If the read fails, the older position
    // stays.
    readPosition(m_lastPosition);
}

void CHammerObserver::exitObserve()
{
    unregisterWindow(kWindowName);
}

void CHammerObserver::enterIdle()
{
    // Taken afresh, so that the first tick compares with the position on entering Idle and not
    // with one from before.
    readPosition(m_lastPosition);
    traceInfo("Enter Idle");
    startPeriodic(m_timeoutMs);
}

void CHammerObserver::exitIdle()
{
    // The timer is shared with Hammer, which starts it again with its own period.
    stopTimer();
    traceInfo("Leave Idle");
}

// The shaft counts as standing only if two successive positions are exactly equal. With 1200
// stored, a reading of 1200 gives true, while 1201 gives false and becomes the value for the next
// comparison. A failed read gives false, so it can't pass for a standstill.
bool CHammerObserver::checkHammer()
{
    traceInfo("check Hammer!");
    const bool read = readPosition(m_currentPosition);
    const bool standing = read && m_currentPosition == m_lastPosition;
    m_lastPosition = m_currentPosition;
    return standing;
}

void CHammerObserver::enterHammer()
{
    traceInfo("start Hammer!");
    if (m_pulser != nullptr) {
        m_pulser->start();
    }
    // The period is m_timeoutHammerMs here, separate from the m_timeoutMs used in Idle.
    startPeriodic(m_timeoutHammerMs);
}

void CHammerObserver::exitHammer()
{
    traceInfo("stop Hammer!");
    // The pulses must end with the state, whichever event leaves it, or the pulser would go on
    // working against the drive.
    if (m_pulser != nullptr) {
        m_pulser->stop();
    }
    stopTimer();
}

void CHammerObserver::raiseBlocked()
{
    if (EXMI::IExmMGR* exceptions = EXMI::IExmMGR::getInstance()) {
        // CExceptionConsumer handles this exception type by requesting a stop without waiting for
        // its window.
        exceptions->throwException(new EXMI::CVXK_MainDriveBlocked("Blocked in HammerMode"));
    }
    // Sent outside the check above, so the condition item is reported as not fulfilled even
    // without an exception manager.
    sendMsgCCVConditionItemStateChanged(kUnblockedItem, false, false);
    if (TCSI::isTraceLevelEnabled(g_channelHammerObserver, TCSI::kError)) {
        TCSI::trace(g_channelHammerObserver, TCSI::kError, TCSI::kDefault,
                    "Main Motor Blocked: Blocked in Hammer Mode");
    }
}

}  // namespace UMS
