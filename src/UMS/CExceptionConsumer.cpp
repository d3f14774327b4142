/*
 * Turns exceptions and window notifications into stop and start requests to the client. An
 * exception of severity 1 or 2 is fed to the states, and in waitPosition the consumer is
 * registered at the stop window until the state is left. take and requestStop share m_taking and
 * m_stopPending, which hold back a stop asked for in the middle of a transition. registerHandler
 * has to be called before events can have an effect, as it starts the behaviour.
 */
#include "UMS/CExceptionConsumer.h"

#include "UMS/CManager2Encoder.h"
#include "UMS/CWindowEncoderManager.h"
#include "EXMI/IException.h"
#include "EXMI/IExmMGR.h"
#include "IOPI/IDigitalInput.h"
#include "IOPI/IIOPointMGR.h"
#include "IOPI/IOPointCasts.h"
#include "OSSI/Assert.h"
#include "TCSI/CTraceChannel.h"
#include "TCSI/Trace.h"
#include "oxf/OMThread.h"

namespace UMS {

namespace {

constexpr const char* kCExceptionConsumerSource = "CExceptionConsumer";
constexpr const char* kSpeedInputNameExceptionConsumer = "diSpeed2";

TCSI::CTraceChannel g_channelExceptionConsumer("UMS_CExceptionConsumer", TCSI::kWarning);

}  // namespace

CExceptionConsumer::CExceptionConsumer(IExceptionStopClient& client, std::uint32_t referenceSpeed, OMThread* thread,
                                       CWindowEncoderManager* windows)
    : OMReactive(thread),
      EXMI::CExceptionHandler(thread),
      m_client(client),
      m_referenceSpeed(referenceSpeed),
      m_inActive(*this, getRootState(), "inActive", CExceptionConsumerState::kInActive),
      m_active(*this, getRootState(), "active", CExceptionConsumerState::kActive, OMStateKind::Or),
      m_init(*this, m_active, "init", CExceptionConsumerState::kInit),
      m_waitPosition(*this, m_active, "waitPosition", CExceptionConsumerState::kWaitPosition)
{
    getRootState().setDefault(m_inActive);
    m_active.setDefault(m_init);
    setWindowEncoderManager(windows);
    // Without a window manager m_window stays null, which the destructor and stopWhenInWindow test
    // for.
    if (VXK_CHECK(windows != nullptr, kCExceptionConsumerSource, 77)) {
        m_window = windows->findWindow(kWindowName);
    }
    IOPI::IIOPointMGR* points = IOPI::IIOPointMGR::getInstance();
    // Without this input m_speedInput stays null, and onWindowReached then works with the
    // reference speed.
    if (points != nullptr && points->existsIOPoint(kSpeedInputNameExceptionConsumer)) {
        m_speedInput = IOPI::toDigitalInput(points->getIOPoint(kSpeedInputNameExceptionConsumer));
        if (m_speedInput != nullptr && m_speedInput->isAvailable()) {
            m_speedInput->open();
        }
    }
}

CExceptionConsumer::~CExceptionConsumer()
{
    // The exception handler is withdrawn first and the window receiver last, so that neither side
    // keeps a pointer to a destroyed consumer.
    if (m_registered) {
        setRegistered(false);
    }
    stopDispatching();
    if (m_window != nullptr) {
        m_window->removeReceiver(this);
    }
}

void CExceptionConsumer::registerHandler(SYMI::CTokenRef token)
{
    if (EXMI::IExmMGR::getInstance() != nullptr) {
        setRegistered(true);
        m_registered = true;
    } else {
        // A failed token doesn't end the method: the behaviour still starts below, so activate and
        // deactivate work without an exception manager.
        token.fail();
    }
    const bool onMainThread = getThread() == OMThread::getMainThread();
    if (VXK_CHECK(!onMainThread, kCExceptionConsumerSource, 179)) {
        startBehavior();
        start();
    }
}

void CExceptionConsumer::activate()
{
    take(toActivateId);
}

void CExceptionConsumer::deactivate()
{
    take(toDeactivateId);
}

bool CExceptionConsumer::isInState(CExceptionConsumerState::EId state) const
{
    // The order must match CExceptionConsumerState::EId, whose values index this array.
    const CExceptionConsumerState* states[] = {&m_inActive, &m_active, &m_init, &m_waitPosition};
    return states[state]->isActive();
}

void CExceptionConsumer::take(EExceptionConsumerEventId id)
{
    // Only the outermost call may clear m_taking and pass on the stop. A nested call returns early
    // and leaves both to it.
    const bool outer = !m_taking;
    m_taking = true;
    OMEvent event(id);
    takeTrigger(event);
    if (!outer) {
        return;
    }
    m_taking = false;
    if (m_stopPending) {
        // Both flags are cleared before the client is called, because its reply may come back
        // through deactivate as a new outermost take.
        m_stopPending = false;
        m_client.exceptionStop();
    }
}

void CExceptionConsumer::requestStop()
{
    if (m_taking) {
        m_stopPending = true;
    } else {
        m_client.exceptionStop();
    }
}

void CExceptionConsumer::onException(EXMI::CVXK_MainDriveBlocked& /*exception*/)
{
    requestStop();
}

void CExceptionConsumer::onException(EXMI::CVXK_CurrentOverload& /*exception*/)
{
    requestStop();
}

void CExceptionConsumer::onException(EXMI::IException& exception)
{
    VXK_CHECK(OMThread::getCurrentThread() == getThread(), kCExceptionConsumerSource, 136);
    const std::int32_t level = exception.getSeverity();
    if (level != 1 && level != 2) {
        return;
    }
    take(toStartExceptionId);
    m_client.exceptionStart();
}

void CExceptionConsumer::onMsgCCVConditionSetResult(const CCVI::CMsgCCVConditionSetResult& message)
{
    // A result for another condition set leaves the last answer unchanged.
    if (message.getConditionName() == kConditionSetName) {
        m_conditionSetOk = message.isOk();
    }
}

void CExceptionConsumer::onWindowReached(const std::string& /*name*/, bool /*inWindow*/, std::int32_t /*direction*/,
                                         std::uint32_t /*windowTimeUs*/, const void* /*clientData*/)
{
    // A failed read counts as the reference speed.
    auto rpm = static_cast<std::int32_t>(m_referenceSpeed);
    if (m_speedInput != nullptr && !m_speedInput->read(rpm)) {
        rpm = static_cast<std::int32_t>(m_referenceSpeed);
    }
    // With a reference speed of 30, a reading of 80 still asks for the stop, while 81 leaves the
    // shaft running until a later notification.
    if (static_cast<std::uint32_t>(rpm) <= m_referenceSpeed + kSpeedTolerance) {
        requestStop();
    }
}

void CExceptionConsumer::enterWaitPosition()
{
    m_waitingForPosition = true;
    registerAt(m_window, true, false, nullptr);
    // The shaft may already stand in the window, so the stop doesn't wait for a notification. This
    // runs inside take, which passes the stop on after the transition.
    stopWhenInWindow();
}

void CExceptionConsumer::exitWaitPosition()
{
    m_waitingForPosition = false;
    registerAt(m_window, false, false, nullptr);
}

void CExceptionConsumer::stopWhenInWindow()
{
    if (m_window != nullptr && m_window->isInWindow()) {
        requestStop();
    }
}

}  // namespace UMS
