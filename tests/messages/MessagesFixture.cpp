#include "MessagesFixture.h"

#include "MMU/CUntypedMemPool.h"
#include "MSGI/MessageDelivery.h"
#include "THM/CThreadMGR.h"
#include "TCSI/Trace.h"
#include "oxf/OMEvent.h"
#include "oxf/OMReactive.h"
#include "oxf/OMState.h"
#include "oxf/OMThread.h"

#include <sstream>

namespace msgtest {

void CRecordingController::assertionFailed(std::uint32_t /*threadId*/, const char* file, std::int32_t line)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_assertions.emplace_back(file != nullptr ? file : "", line);
}

std::vector<std::pair<std::string, std::int32_t>> CRecordingController::getAssertions()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_assertions;
}

void CRecordingController::clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_assertions.clear();
}

CConsoleCapture::CConsoleCapture() : m_active(true)
{
    testing::internal::CaptureStdout();
}

CConsoleCapture::~CConsoleCapture()
{
    if (m_active) {
        takeLines();
    }
}

std::vector<std::string> CConsoleCapture::takeLines()
{
    std::vector<std::string> lines;
    if (!m_active) {
        return lines;
    }
    m_active = false;
    std::istringstream text(testing::internal::GetCapturedStdout());
    for (std::string line; std::getline(text, line);) {
        lines.push_back(line);
    }
    return lines;
}

std::size_t countContaining(const std::vector<std::string>& lines, const std::string& text)
{
    std::size_t count = 0;
    for (const std::string& line : lines) {
        if (line.find(text) != std::string::npos) {
            ++count;
        }
    }
    return count;
}

namespace {

constexpr OMEventId kRunId = 30999;

class CRunEvent : public OMEvent {
public:
    explicit CRunEvent(std::function<void()> work) : OMEvent(kRunId), m_work(std::move(work)) {}
    void run() const { m_work(); }

private:
    std::function<void()> m_work;
};

class CRunning : public OMState {
public:
    explicit CRunning(OMState& parent) : OMState(parent, "Running") {}
    bool handle(const OMEvent& event) override
    {
        if (event.getId() != kRunId) {
            return false;
        }
        static_cast<const CRunEvent&>(event).run();
        return true;
    }
};

}  // namespace

// Runs posted work on its thread.
class MessagesFixture::CRunner : public OMReactive {
public:
    explicit CRunner(OMThread* thread) : OMReactive(thread), m_running(getRootState())
    {
        getRootState().setDefault(m_running);
        startBehavior();
    }

private:
    CRunning m_running;
};

MessagesFixture::MessagesFixture() = default;

MessagesFixture::~MessagesFixture() = default;

void MessagesFixture::SetUp()
{
    OxfFixture::SetUp();
    m_services = std::make_unique<OSSLinux::COSServiceMGR>();
    TCSI::setTraceController(&m_controller);
    THM::CThreadMGR::createInstance();
    // Floods empty the message pools on purpose; the blocks then come from the heap.
    MMU::CUntypedMemPool::setPoolEmptyCallback([](const char* /*name*/) {});
    MSGI::resetMessageDelivery();
    MSGI::startMessageDelivery();
}

void MessagesFixture::TearDown()
{
    settle();
    m_runners.clear();
    for (auto& owner : m_owners) {
        THM::CThreadMGR::getInstance()->unregisterOwner(owner.get());
    }
    THM::CThreadMGR::destroyInstance();
    MSGI::resetMessageDelivery();
    MMU::CUntypedMemPool::setPoolEmptyCallback(nullptr);
    OxfFixture::TearDown();
    m_owners.clear();
    m_flags.clear();
    TCSI::setTraceController(nullptr);
    m_services.reset();
}

OMThread* MessagesFixture::makeOwnerThread(const std::string& name, std::uint32_t priority)
{
    m_owners.push_back(std::make_unique<CTestOwner>(name, priority));
    THM::CThreadMGR::getInstance()->registerOwner(m_owners.back().get());
    OMThread* thread = m_owners.back()->getThread();
    settle();
    return thread;
}

void MessagesFixture::postTo(OMThread* thread, std::function<void()> work)
{
    CRunner* runner = nullptr;
    for (auto& candidate : m_runners) {
        if (candidate->getThread() == thread) {
            runner = candidate.get();
        }
    }
    if (runner == nullptr) {
        m_runners.push_back(std::make_unique<CRunner>(thread));
        runner = m_runners.back().get();
    }
    ASSERT_TRUE(runner->gen(new CRunEvent(std::move(work))));
}

void MessagesFixture::runOn(OMThread* thread, std::function<void()> work)
{
    postTo(thread, std::move(work));
    settle();
}

OMOSEventFlag& MessagesFixture::makeFlag()
{
    m_flags.emplace_back(OMOSFactory::instance()->createOMOSEventFlag());
    return *m_flags.back();
}

}  // namespace msgtest
