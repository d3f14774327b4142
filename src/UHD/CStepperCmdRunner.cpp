#include "UHD/CStepperCmdRunner.h"

#include "UHD/IStepperCmdRunnerCB.h"
#include "UHD/UHDEvents.h"
#include "OSSI/IOSServiceMGR.h"
#include "THMI/IThreadMGR.h"
#include "TCSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "oxf/OMThread.h"

#include <string>

namespace UHD {

namespace {

constexpr const char* kCStepperCmdRunnerSource = "CStepperCmdRunner";

void traceStepperCmdRunner(std::int32_t level, const std::string& text)
{
    TCSI::trace(TCSI::Channel::UHD, level, TCSI::kDefault, text);
}

std::string threadNameOf(OMThread* thread)
{
    THMI::IThreadMGR* threads = THMI::IThreadMGR::getInstance();
    if (threads == nullptr || thread == nullptr) {
        return "???";
    }
    return threads->getThreadName(thread->getOsThreadId());
}

}  // namespace

CStepperCmdRunner::CStepperCmdRunner(OMThread* thread, bool /*receiverThreadFlag*/)
    : OMReactive(thread),
      m_idle(*this, getRootState()),
      m_running(*this, getRootState()),
      m_prepared(*this, m_running),
      m_pendingPrepares(*this, m_running),
      m_executing(*this, m_running),
      m_abortPending(*this, m_running)
{
    VXK_CHECK(thread != nullptr, kCStepperCmdRunnerSource, 66);
    m_position =
        std::make_unique<TCSI::CObservableLong>((threadNameOf(thread) + "-Pos").c_str(), TCSI::Channel::StepperPos, 0);
    getRootState().setDefault(m_idle);
    m_running.setDefault(m_prepared);
    startBehavior();
}

CStepperCmdRunner::~CStepperCmdRunner()
{
    stopTimer();
    for (UHDI::IStepperCmd* queued : m_queue) {
        delete queued;
    }
    m_queue.clear();
    deleteCurrent();
}

void CStepperCmdRunner::runCommand(UHDI::IStepperCmd* cmd)
{
    if (!VXK_CHECK(cmd != nullptr, kCStepperCmdRunnerSource, 112)) {
        return;
    }
    for (auto queued = m_queue.rbegin(); queued != m_queue.rend(); ++queued) {
        if (*queued != m_current && (*queued)->isMergeable() && (*queued)->absorb(cmd)) {
            delete cmd;
            return;
        }
    }
    if (m_current == nullptr) {
        makeCurrent(cmd);
        return;
    }
    m_queue.push_back(cmd);
    send(new evStepperCmdCheckPendingCmd(), 131);
}

void CStepperCmdRunner::abortAll()
{
    for (UHDI::IStepperCmd* queued : m_queue) {
        delete queued;
    }
    m_queue.clear();
    send(new evStepperCmdAbort(), 144);
}

bool CStepperCmdRunner::isMotionFinished()
{
    const std::uint64_t now = getTimeStampUs();
    traceStepperCmdRunner(TCSI::kError,
                          "Stepper running since " + std::to_string(static_cast<std::int64_t>(now - m_executionStart)) +
                              " us, Calculated: " + std::to_string(m_calculatedUs) + " us, Trigger: " +
                              std::to_string(static_cast<std::int64_t>(m_executionStart - m_triggerTime)));
    return m_notExecuting;
}

// The stepper reports on its own thread: the runner's fields are written
// before the event goes, so the runner's thread reads them complete.
void CStepperCmdRunner::onCmdDone()
{
    m_endReportTime = getTimeStampUs();
    m_interruptPending = false;
    send(new evStepperCmdDone(), 171);
}

void CStepperCmdRunner::onCmdFailed()
{
    m_endReportTime = getTimeStampUs();
    send(new evStepperCmdFailed(), 178);
}

void CStepperCmdRunner::onCmdPrepared()
{
    send(new evStepperCmdPrepared(), 184);
}

void CStepperCmdRunner::onCmdTriggered()
{
    m_triggerTime = getTimeStampUs();
    send(new evStepperCmdTriggered(), 189);
}

void CStepperCmdRunner::onTimer(const MSGI::CMsgTimer& /*message*/)
{
    if (m_notExecuting) {
        return;
    }
    traceStepperCmdRunner(TCSI::kError, "Stepper Timeout! - Stepper still Moving");
    if (m_interruptPending) {
        traceStepperCmdRunner(TCSI::kError, "...Interrupt Pending!");
    }
    traceStepperCmdRunner(TCSI::kError, "Stepper is moving since " + std::to_string(sinceUs(m_executionStart)) +
                                            " us! (Calculated: " + std::to_string(m_calculatedUs) + " us)");
    traceStepperCmdRunner(TCSI::kError, "Try to abort stepper!");
    // The motion is given up, so the axis takes its next command.
    m_endReportTime = getTimeStampUs();
    send(new evStepperCmdFailed(), 211);
}

std::uint32_t CStepperCmdRunner::getSupervisionMs(std::int32_t calculatedUs)
{
    const std::int32_t ms = calculatedUs / 1000;
    return ms >= 10 ? static_cast<std::uint32_t>(ms) + 200 : 4000 + 200;
}

std::uint64_t CStepperCmdRunner::getTimeStampUs()
{
    std::uint64_t stamp = 0;
    OSSI::getTimeStamp(stamp);
    return stamp;
}

void CStepperCmdRunner::enterPrepared()
{
    if (!m_queue.empty()) {
        send(new evStepperCmdCheckPendingCmd(), 232);
    } else if (m_current != nullptr) {
        m_calculatedUs = m_current->getExpectedDurationUs();
    }
}

bool CStepperCmdRunner::absorbPending()
{
    if (m_current == nullptr || !m_current->isMergeable()) {
        return false;
    }
    bool absorbed = false;
    for (auto queued = m_queue.begin(); queued != m_queue.end();) {
        VXK_CHECK(*queued != m_current, kCStepperCmdRunnerSource, 249);
        if (m_current->absorb(*queued)) {
            delete *queued;
            queued = m_queue.erase(queued);
            absorbed = true;
        } else {
            ++queued;
        }
    }
    return absorbed;
}

void CStepperCmdRunner::startExecution()
{
    m_interruptPending = true;
    m_executionStart = getTimeStampUs();
    stopTimer();
    startTimerOnce(getSupervisionMs(m_calculatedUs));
    if (m_current != nullptr) {
        m_current->execute();
    }
}

void CStepperCmdRunner::handleDone()
{
    stopTimer();
    if (m_callback != nullptr && m_current != nullptr) {
        m_callback->stepperCmdFinished(m_current);
    }
    const std::uint64_t now = getTimeStampUs();
    const auto executionUs = static_cast<std::int64_t>(now - m_executionStart);
    const auto triggerLatencyUs = static_cast<std::int64_t>(m_executionStart - m_triggerTime);
    const auto interruptLatencyUs = static_cast<std::int64_t>(now - m_endReportTime);
    traceStepperCmdRunner(triggerLatencyUs > 2500 ? TCSI::kWarning : TCSI::kInfo,
                          "Stepper needed " + std::to_string(executionUs) + " us, Calculated: " +
                              std::to_string(m_calculatedUs) + " us, Interrupt: " + std::to_string(interruptLatencyUs) +
                              " us, Trigger: " + std::to_string(triggerLatencyUs));
    if (VXK_CHECK(m_current != nullptr, kCStepperCmdRunnerSource, 301)) {
        m_current->finished();
        m_position->setValue(m_current->getTargetPosition());
    }
    deleteCurrent();
    startNext();
}

void CStepperCmdRunner::handleFailure()
{
    const std::int64_t elapsedUs = sinceUs(m_executionStart);
    stopTimer();
    traceStepperCmdRunner(TCSI::kWarning, "Stepper failed at " + std::to_string(elapsedUs) + " us!");
    if (m_current != nullptr) {
        m_current->finished();
        if (m_callback != nullptr) {
            m_callback->stepperCmdAborted(m_current);
        }
    }
    deleteCurrent();
    startNext();
}

void CStepperCmdRunner::abortCurrent()
{
    if (m_current != nullptr) {
        m_current->finished();
        deleteCurrent();
    }
    startNext();
}

void CStepperCmdRunner::startNext()
{
    if (m_queue.empty()) {
        return;
    }
    UHDI::IStepperCmd* next = m_queue.front();
    m_queue.pop_front();
    makeCurrent(next);
}

void CStepperCmdRunner::makeCurrent(UHDI::IStepperCmd* cmd)
{
    m_current = cmd;
    m_current->setCallback(this);
    m_current->prepare();
}

void CStepperCmdRunner::deleteCurrent()
{
    UHDI::IStepperCmd* current = m_current;
    m_current = nullptr;
    if (current != nullptr) {
        current->setCallback(nullptr);
        delete current;
    }
}

void CStepperCmdRunner::send(OMEvent* event, std::int32_t line)
{
    VXK_CHECK(gen(event), kCStepperCmdRunnerSource, line);
}

std::int64_t CStepperCmdRunner::sinceUs(std::uint64_t stamp)
{
    return static_cast<std::int64_t>(getTimeStampUs() - stamp);
}

}  // namespace UHD
