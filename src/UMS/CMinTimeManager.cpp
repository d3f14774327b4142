#include "UMS/CMinTimeManager.h"

#include "UMS/CManager2Encoder.h"
#include "UMS/CTempStopControl.h"
#include "OSSI/CServiceFunctions.h"
#include "OSSI/Assert.h"
#include "PLAI/IPersistenceMGR.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/CTraceChannel.h"
#include "TCSI/Trace.h"
#include "oxf/OMThread.h"

#include <algorithm>

namespace UMS {

namespace {

constexpr const char* kCMinTimeManagerSource = "CMinTimeManager";

TCSI::CTraceChannel g_channelMinTimeManager("UMS_CMinTimeManager", TCSI::kWarning);

bool isEvent(const OMEvent& event, EMinTimeEventId id)
{
    return event.getId() == id;
}

}  // namespace

CMinTimeManager& CMinTimeState::manager() const
{
    return static_cast<CMinTimeManager&>(getReactive());
}

bool CMinTime_waitForStart::handle(const OMEvent& event)
{
    if (isEvent(event, toWantStartId)) {
        CMinTimeManager& owner = manager();
        owner.m_wait = owner.computeStartWait();
        return transitionTo(owner.m_checkTimeOut);
    }
    return CMinTimeState::handle(event);
}

void CMinTime_checkTimeOut::enter()
{
    manager().m_elapsed = 0;
    m_timeout = scheduleTimeout(manager().m_timeoutMs);
}

bool CMinTime_checkTimeOut::handle(const OMEvent& event)
{
    CMinTimeManager& owner = manager();
    if (isTimeout(event, m_timeout)) {
        transitionTo(owner.m_waitForStart);
        owner.refuse();
        return true;
    }
    if (isEvent(event, toCancelStartId)) {
        return transitionTo(owner.m_waitForStart);
    }
    return CMinTimeState::handle(event);
}

void CMinTime_checkWait::enter()
{
    m_timeout = scheduleTimeout(manager().m_wait);
}

bool CMinTime_checkWait::handle(const OMEvent& event)
{
    CMinTimeManager& owner = manager();
    if (isTimeout(event, m_timeout)) {
        transitionTo(owner.m_waitForStart);
        owner.accept();
        return true;
    }
    if (isEvent(event, toNewWindowId)) {
        // What is left of the wait cannot be negative: the time already
        // waited may exceed a wait that was shortened meanwhile.
        const std::uint32_t left = owner.m_wait > owner.m_elapsed ? owner.m_wait - owner.m_elapsed : 0;
        owner.m_wait = std::max(static_cast<const CMinTimeEvent&>(event).m_ms, left);
        return transitionTo(*this);
    }
    return CMinTimeState::handle(event);
}

void CMinTime_Count::enter()
{
    m_timeout = scheduleTimeout(CMinTimeManager::kCountMs);
}

bool CMinTime_Count::handle(const OMEvent& event)
{
    if (isTimeout(event, m_timeout)) {
        manager().m_elapsed += CMinTimeManager::kCountMs;
        return transitionTo(*this);
    }
    return CMinTimeState::handle(event);
}

CMinTimeManager::CMinTimeManager(OMThread* thread)
    : OMReactive(thread),
      m_waitForStart(getRootState(), "waitForStart"),
      m_checkTimeOut(getRootState(), "checkTimeOut", OMStateKind::Or),
      m_checkWait(m_checkTimeOut, "checkWait", OMStateKind::Or),
      m_count(m_checkWait, "Count"),
      m_calcTimeObservable("Max Speed calc time (us)", g_channelMinTimeManager, 0),
      m_limitObservable("Speed Max minTime(rpm)", g_channelMinTimeManager, 0)
{
    getRootState().setDefault(m_waitForStart);
    m_checkTimeOut.setDefault(m_checkWait);
    m_checkWait.setDefault(m_count);
}

CMinTimeManager::~CMinTimeManager()
{
    stopDispatching();
    m_tempStops.clear();
}

void CMinTimeManager::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("MinSpeed", m_minSpeed, false));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("TimeoutMs", m_timeoutMs, false));
}

bool CMinTimeManager::readConfiguration()
{
    PLAI::IPersistenceMGR* persistence = PLAI::IPersistenceMGR::getInstance();
    const bool loaded = persistence != nullptr && persistence->loadObject(this);
    if (!loaded && TCSI::isTraceLevelEnabled(g_channelMinTimeManager, TCSI::kInfo)) {
        TCSI::trace(g_channelMinTimeManager, TCSI::kInfo, TCSI::kDefault, "No Configuration Loaded");
    }
    return true;
}

bool CMinTimeManager::startManager()
{
    const bool onMainThread = getThread() == OMThread::getMainThread();
    VXK_CHECK(!onMainThread, kCMinTimeManagerSource, 405);
    return !onMainThread && startBehavior();
}

void CMinTimeManager::onWindowActivated(CManager2Encoder& window)
{
    if (std::find(m_activeWindows.begin(), m_activeWindows.end(), &window) == m_activeWindows.end()) {
        m_activeWindows.push_back(&window);
    }
}

void CMinTimeManager::onWindowDeactivated(CManager2Encoder& window)
{
    std::erase(m_activeWindows, &window);
    updateSpeedLimit();
}

void CMinTimeManager::onMaxSpeedChanged(CManager2Encoder& window)
{
    std::uint64_t started = 0;
    OSSI::CServiceFunctions::getTimeStamp(started);
    const bool tooSlow = static_cast<std::uint32_t>(window.getMaxSpeed()) < m_minSpeed;
    if (!m_tempStops.empty() || tooSlow) {
        const auto found = std::find_if(m_tempStops.begin(), m_tempStops.end(),
                                        [&](const auto& control) { return &control->getWindow() == &window; });
        if (tooSlow && found == m_tempStops.end()) {
            m_tempStops.push_back(std::make_unique<CTempStopControl>(*this, window, getThread()));
        } else if (!tooSlow && found != m_tempStops.end()) {
            m_tempStops.erase(found);
        }
    }
    updateSpeedLimit();
    const std::uint32_t minTimeUs = window.getMinWindowTimeUs();
    if (minTimeUs != 0 && window.isInWindow()) {
        take(toNewWindowId, minTimeUs / 1000);
    }
    std::uint64_t ended = 0;
    OSSI::CServiceFunctions::getTimeStamp(ended);
    const std::int32_t tookUs = OSSI::CServiceFunctions::getElapsedMicros(started, ended);
    if (tookUs > m_calcTimeObservable.getValue()) {
        m_calcTimeObservable.setValue(tookUs);
    }
}

CMinTimeManager::SLimit CMinTimeManager::computeMaxSpeed()
{
    SLimit limit{kUnlimited, true};
    for (const CManager2Encoder* window : m_activeWindows) {
        const auto speed = static_cast<std::uint32_t>(window->getMaxSpeed());
        if (speed < m_minSpeed) {
            limit.rpm = static_cast<std::int32_t>(m_minSpeed);
        } else if (speed < static_cast<std::uint32_t>(limit.rpm)) {
            limit.rpm = static_cast<std::int32_t>(speed);
            limit.useBrake = window->getUseBrake();
        }
    }
    m_limitObservable.setValue(limit.rpm);
    return limit;
}

void CMinTimeManager::updateSpeedLimit()
{
    for (const auto& control : m_tempStops) {
        if (control->isTempStopActive()) {
            if (m_client != nullptr) {
                m_client->setMaxSpeedLimit(0, true);
            }
            return;
        }
    }
    const SLimit limit = computeMaxSpeed();
    if (m_client != nullptr) {
        m_client->setMaxSpeedLimit(limit.rpm, limit.useBrake);
    }
}

std::uint32_t CMinTimeManager::computeStartWait() const
{
    std::uint32_t longestUs = 0;
    for (const CManager2Encoder* window : m_activeWindows) {
        if (window->isInWindow()) {
            longestUs = std::max(longestUs, window->getMinWindowTimeUs());
        }
    }
    return longestUs / 1000 + (longestUs % 1000 != 0 ? 1 : 0);
}

void CMinTimeManager::wantStart()
{
    take(toWantStartId);
}

void CMinTimeManager::cancelStart()
{
    take(toCancelStartId);
}

void CMinTimeManager::take(EMinTimeEventId id, std::uint32_t ms)
{
    CMinTimeEvent event(id, ms);
    takeTrigger(event);
}

void CMinTimeManager::accept()
{
    if (m_client != nullptr) {
        m_client->onStartAccept();
    }
}

void CMinTimeManager::refuse()
{
    if (m_client != nullptr) {
        m_client->onStartRefuse();
    }
}

}  // namespace UMS
