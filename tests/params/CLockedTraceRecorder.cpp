#include "CLockedTraceRecorder.h"

#include "BTI/ITypedWriter.h"
#include "TCSI/ModuleChannels.h"

#include <algorithm>
#include <utility>

namespace paramstest {

namespace {

// Collects one trace record; hands it to the recorder when the record ends.
// The record's header gives the channel id (the first unsigned long), the
// level (the first byte), the kind (the second byte) and the id of the writing thread (the second
// unsigned long), which is left out of the text: its digits would match
// numbers a test looks for.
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
        } else if (!m_kindSeen) {
            m_line.kind = v;
            m_kindSeen = true;
        }
        return *this;
    }
    ITypedWriter& writeText(const char* v) override { return append(v != nullptr ? v : ""); }
    ITypedWriter& writeByteArray(const BTI::CByteArray& /*v*/) override { return *this; }
    ITypedWriter& writeUShort(std::uint16_t v) override { return append(std::to_string(v)); }
    ITypedWriter& writeULong(std::uint32_t v) override
    {
        ++m_ulongsSeen;
        if (m_ulongsSeen == 1) {
            m_line.channelId = v;
            return *this;
        }
        return m_ulongsSeen == 2 ? *this : append(std::to_string(v));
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
    int m_ulongsSeen{0};
    bool m_levelSeen{false};
    bool m_kindSeen{false};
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

std::size_t CLockedTraceRecorder::countErrors(const std::string& part)
{
    return countLines(m_errorChannel, TCSI::kError, part);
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

}  // namespace paramstest
