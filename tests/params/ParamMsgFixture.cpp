#include "ParamMsgFixture.h"

#include "MSGI/MessageDelivery.h"
#include "PARI/CCurrentValueTable.h"
#include "THM/CThreadMGR.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "BTI/ITypedWriter.h"
#include "oxf/OMEvent.h"
#include "oxf/OMReactive.h"
#include "oxf/OMState.h"
#include "oxf/OMThread.h"

#include <algorithm>

namespace paramstest {

namespace {

// Collects one trace record; hands it to the recorder when the record ends.
// The first unsigned long is the channel id, the first byte the level.
class CRecordWriter : public BTI::ITypedWriter {
public:
    explicit CRecordWriter(CLockedTraceRecorder& recorder) : m_recorder(recorder) {}
    ~CRecordWriter() override { m_recorder.addLine(m_line); }

    void flush() override {}
    std::int32_t getSize() const override { return static_cast<std::int32_t>(m_line.text.size()); }
    bool isGood() const override { return true; }
    ITypedWriter& writeUChar(std::uint8_t v) override
    {
        if (!m_levelSeen) {
            m_line.level = v;
            m_levelSeen = true;
        }
        return *this;
    }
    ITypedWriter& writeText(const char* v) override { return append(v != nullptr ? v : ""); }
    ITypedWriter& writeByteArray(const BTI::CByteArray& /*v*/) override { return *this; }
    ITypedWriter& writeUShort(std::uint16_t v) override { return append(std::to_string(v)); }
    ITypedWriter& writeULong(std::uint32_t v) override
    {
        if (!m_channelSeen) {
            m_line.channelId = v;
            m_channelSeen = true;
            return *this;
        }
        return append(std::to_string(v));
    }
    ITypedWriter& writeString(const std::string& v) override { return append(v); }
    ITypedWriter& writeShort(std::int16_t v) override { return append(std::to_string(v)); }
    ITypedWriter& writeLong(std::int32_t v) override { return append(std::to_string(v)); }
    ITypedWriter& writeFloat(float v) override { return append(std::to_string(v)); }
    ITypedWriter& writeDouble(double v) override { return append(std::to_string(v)); }
    ITypedWriter& writeChar(char /*v*/) override { return *this; }
    std::int32_t writeRaw(const void* /*bytes*/, std::int32_t count) override { return count; }

private:
    ITypedWriter& append(const std::string& text)
    {
        m_line.text += text;
        return *this;
    }

    CLockedTraceRecorder& m_recorder;
    SRecordedLine m_line;
    bool m_channelSeen{false};
    bool m_levelSeen{false};
};

constexpr OMEventId kRunId = 30998;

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

MMU::CRcPtr<BTI::ITypedWriter> CLockedTraceRecorder::openTraceDestination()
{
    return MMU::CRcPtr<BTI::ITypedWriter>(new CRecordWriter(*this));
}

void CLockedTraceRecorder::assertionFailed(std::uint32_t /*threadId*/, const char* file, std::int32_t line)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_assertions.emplace_back(file != nullptr ? file : "", line);
}

void CLockedTraceRecorder::addLine(SRecordedLine line)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_lines.push_back(std::move(line));
}

std::vector<std::pair<std::string, std::int32_t>> CLockedTraceRecorder::takeAssertions()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::exchange(m_assertions, {});
}

std::size_t CLockedTraceRecorder::countLines(const TCSI::CTraceChannel& channel, std::int32_t level,
                                             const std::string& part)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<std::size_t>(std::count_if(m_lines.begin(), m_lines.end(), [&](const SRecordedLine& line) {
        return line.channelId == channel.getId() && line.level == level && line.text.find(part) != std::string::npos;
    }));
}

std::vector<SRecordedLine> CLockedTraceRecorder::getLines()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lines;
}

void CLockedTraceRecorder::clearLines()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_lines.clear();
}

// Runs posted work on its thread.
class ParamMsgFixture::CRunner : public OMReactive {
public:
    explicit CRunner(OMThread* thread) : OMReactive(thread), m_running(getRootState())
    {
        getRootState().setDefault(m_running);
        startBehavior();
    }

private:
    CRunning m_running;
};

ParamMsgFixture::ParamMsgFixture() = default;

ParamMsgFixture::~ParamMsgFixture() = default;

void ParamMsgFixture::SetUp()
{
    OxfFixture::SetUp();
    m_services = std::make_unique<OSSLinux::COSServiceMGR>();
    TCSI::setTraceController(&m_trace);
    THM::CThreadMGR::createInstance();
    MSGI::resetMessageDelivery();
    MSGI::startMessageDelivery();
    PARI::CCurrentValueTable::getInstance().releaseAll();
}

void ParamMsgFixture::TearDown()
{
    settle();
    m_runners.clear();
    for (auto& owner : m_owners) {
        THM::CThreadMGR::getInstance()->unregisterOwner(owner.get());
    }
    THM::CThreadMGR::destroyInstance();
    MSGI::resetMessageDelivery();
    PARI::CCurrentValueTable::getInstance().releaseAll();
    OxfFixture::TearDown();
    m_owners.clear();
    const auto assertions = m_trace.takeAssertions();
    EXPECT_TRUE(assertions.empty()) << "first unexpected assertion: " << assertions.front().first << " line "
                                    << assertions.front().second;
    TCSI::setTraceController(nullptr);
    m_services.reset();
}

OMThread* ParamMsgFixture::makeOwnerThread(const std::string& name, std::uint32_t priority)
{
    m_owners.push_back(std::make_unique<CTestOwner>(name, priority));
    THM::CThreadMGR::getInstance()->registerOwner(m_owners.back().get());
    OMThread* thread = m_owners.back()->getThread();
    settle();
    return thread;
}

void ParamMsgFixture::postTo(OMThread* thread, std::function<void()> work)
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

void ParamMsgFixture::runOn(OMThread* thread, std::function<void()> work)
{
    postTo(thread, std::move(work));
    settle();
}

std::size_t ParamMsgFixture::countErrors(const std::string& part)
{
    return m_trace.countLines(TCSI::Channel::PARI, TCSI::kError, part);
}

std::size_t ParamMsgFixture::takeAssertions(const std::string& source)
{
    auto assertions = m_trace.takeAssertions();
    std::size_t count = 0;
    for (auto it = assertions.begin(); it != assertions.end();) {
        if (it->first == source) {
            ++count;
            it = assertions.erase(it);
        } else {
            ++it;
        }
    }
    for (const auto& [file, line] : assertions) {
        m_trace.assertionFailed(0, file.c_str(), line);
    }
    return count;
}

}  // namespace paramstest
