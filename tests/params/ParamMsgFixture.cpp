#include "ParamMsgFixture.h"

#include "PARI/CCurrentValueTable.h"
#include "TCSI/ModuleChannels.h"
#include "BTI/ITypedWriter.h"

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

}  // namespace

MMU::CRcPtr<BTI::ITypedWriter> CLockedTraceRecorder::openTraceDestination()
{
    return MMU::CRcPtr<BTI::ITypedWriter>(new CRecordWriter(*this));
}

void CLockedTraceRecorder::addLine(SRecordedLine line)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_lines.push_back(std::move(line));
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

ParamMsgFixture::ParamMsgFixture() : MessageThreadsFixture(m_trace)
{
}

ParamMsgFixture::~ParamMsgFixture() = default;

void ParamMsgFixture::SetUp()
{
    MessageThreadsFixture::SetUp();
    PARI::CCurrentValueTable::getInstance().releaseAll();
}

void ParamMsgFixture::TearDown()
{
    settle();
    // The table's messages go back while the OS services still exist.
    PARI::CCurrentValueTable::getInstance().releaseAll();
    MessageThreadsFixture::TearDown();
    const auto assertions = m_trace.takeAssertions();
    EXPECT_TRUE(assertions.empty()) << "first unexpected assertion: " << assertions.front().first << " line "
                                    << assertions.front().second;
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
