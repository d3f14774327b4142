#include "PDOOM2/CPowerDownObserver.h"

#include "IOPI/IDigitalInput.h"
#include "IOPI/IIOPointMGR.h"
#include "IOPI/IOPointCasts.h"
#include "IOPI/IWatchDog.h"
#include "OSSI/Assert.h"
#include "PDOI/IPowerDownCB.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "oxf/OMThread.h"

#include <algorithm>
#include <string>

namespace PDOOM2 {

namespace {
constexpr const char* kCPowerDownObserverSource = "CPowerDownObserver";
}  // namespace

CPowerDownObserverState::CPowerDownObserverState(CPowerDownObserver& owner, OMState& parent, const char* name, EId id,
                                                 OMStateKind kind)
    : OMOwnedState(owner, parent, name, kind), m_id(id)
{
}

void CPowerDownObserverState::enter()
{
    m_owner.enterState(*this);
}

bool CPowerDownObserverState::handle(const OMEvent& event)
{
    return m_owner.handleIn(*this, event);
}

CPowerDownObserver::CPowerDownObserver(OMThread* thread)
    : OMReactive(thread),
      m_idle(*this, getRootState(), "Idle", CPowerDownObserverState::kIdle, OMStateKind::Or),
      m_start(*this, m_idle, "Start", CPowerDownObserverState::kStart),
      m_working(*this, m_idle, "Working", CPowerDownObserverState::kWorking),
      m_powerdown(*this, getRootState(), "Powerdown", CPowerDownObserverState::kPowerdown),
      m_deinitialized(*this, getRootState(), "Deinitialized", CPowerDownObserverState::kDeinitialized)
{
    VXK_CHECK(thread != nullptr, kCPowerDownObserverSource, 1);
    getRootState().setDefault(m_idle);
    m_idle.setDefault(m_start);
    IOPI::IIOPointMGR* points = IOPI::IIOPointMGR::getInstance();
    VXK_CHECK(points != nullptr, kCPowerDownObserverSource, 2);
    if (points != nullptr && points->existsIOPoint(kInputName)) {
        m_input = IOPI::toDigitalInput(points->getIOPoint(kInputName));
    }
    if (m_input == nullptr) {
        // A platform without the detection: nothing will tell of a power-down.
        TCSI::trace(TCSI::Channel::PDOOM2, TCSI::kWarning, TCSI::kDefault,
                    std::string("No digital input \"") + kInputName + "\": power-down detection is off");
    }
}

CPowerDownObserver::~CPowerDownObserver()
{
    // No interrupt may reach the deleted observer.
    if (m_input != nullptr && m_callbackSet) {
        m_input->unregisterInterruptCB(this);
    }
    VXK_CHECK(!m_idle.isActive() && !m_powerdown.isActive(), kCPowerDownObserverSource, 3);
}

void CPowerDownObserver::initialize(SYMI::CTokenRef token)
{
    const bool started = startBehavior();
    bool ok = started;
    if (m_input != nullptr) {
        const bool available = m_input->isAvailable();
        m_callbackSet = m_input->registerInterruptCB(this);
        m_input->open();
        ok = ok && available && m_callbackSet;
    }
    if (!ok) {
        token.fail();
    }
    token.reset();
}

void CPowerDownObserver::start()
{
    post(new evPDOStart(), 4);
}

void CPowerDownObserver::deinitialize(SYMI::CTokenRef token)
{
    post(new evPDODeInit(std::move(token)), 5);
}

void CPowerDownObserver::registerPowerDownCB(PDOI::IPowerDownCB* callback)
{
    post(new evPDORegister(callback), 6);
}

void CPowerDownObserver::unregisterPowerDownCB(PDOI::IPowerDownCB* callback)
{
    post(new evPDOUnregister(callback), 7);
}

void CPowerDownObserver::onInterrupt()
{
    post(&m_powerDownEvent, 8);
}

void CPowerDownObserver::post(OMEvent* event, std::int32_t line)
{
    VXK_CHECK(gen(event), kCPowerDownObserverSource, 10 + line);
}

void CPowerDownObserver::sortCallbacks()
{
    std::stable_sort(m_callbacks.begin(), m_callbacks.end(),
                     [](const PDOI::IPowerDownCB* left, const PDOI::IPowerDownCB* right) {
                         return left->getPriority() < right->getPriority();
                     });
}

void CPowerDownObserver::runPowerDownSequence()
{
    std::uint32_t highest = 0;
    for (PDOI::IPowerDownCB* callback : m_callbacks) {
        const std::uint32_t priority = callback->getPriority();
        highest = std::max(highest, priority);
        if (OMThread* thread = callback->getThread(); thread != nullptr) {
            thread->setPriority(static_cast<int>(priority));
        }
        callback->onPowerDown();
    }
    if (OMThread* own = getThread(); own != nullptr) {
        own->setPriority(static_cast<int>(highest + 1));
    }
    triggerWatchdog();
}

void CPowerDownObserver::triggerWatchdog()
{
    IOPI::IIOPointMGR* points = IOPI::IIOPointMGR::getInstance();
    if (points == nullptr || !points->existsIOPoint(kWatchDogName)) {
        return;
    }
    // No point of this system offers the hardware watchdog: finding one is
    // all there is to do.
    (void)IOPI::toWatchDog(points->getIOPoint(kWatchDogName));
}

void CPowerDownObserver::closeInput(SYMI::CTokenRef& token)
{
    if (m_input != nullptr && !m_input->close()) {
        token.fail();
    }
    token.reset();
}

void CPowerDownObserver::enterState(CPowerDownObserverState& state)
{
    if (state.getId() == CPowerDownObserverState::kPowerdown) {
        runPowerDownSequence();
    }
}

bool CPowerDownObserver::handleIn(CPowerDownObserverState& state, const OMEvent& event)
{
    const OMEventId id = event.getId();
    switch (state.getId()) {
    case CPowerDownObserverState::kIdle:
        if (id == PDOI::evPDORegisterId) {
            m_callbacks.push_back(static_cast<const evPDORegister&>(event).getCallback());
            sortCallbacks();
            return true;
        }
        if (id == PDOI::evPDOUnregisterId) {
            auto* callback = static_cast<const evPDOUnregister&>(event).getCallback();
            if (auto found = std::find(m_callbacks.begin(), m_callbacks.end(), callback); found != m_callbacks.end()) {
                m_callbacks.erase(found);
            }
            sortCallbacks();
            return true;
        }
        [[fallthrough]];
    case CPowerDownObserverState::kPowerdown:
        if (id == PDOI::evPDODeInitId) {
            closeInput(const_cast<evPDODeInit&>(static_cast<const evPDODeInit&>(event)).getToken());
            return state.goTo(m_deinitialized);
        }
        return false;
    case CPowerDownObserverState::kStart:
        if (id == PDOI::evPDOStartId) {
            return state.goTo(m_working);
        }
        return false;
    case CPowerDownObserverState::kWorking:
        if (id == PDOI::evPDOPowerDownId) {
            return state.goTo(m_powerdown);
        }
        return false;
    default:
        return false;
    }
}

}  // namespace PDOOM2
