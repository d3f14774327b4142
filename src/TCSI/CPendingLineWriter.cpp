#include "TCSI/CPendingLineWriter.h"

#include "TCSI/CTraceChannelRegistry.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "TCSI/TraceTypes.h"
#include "MMU/CPagedPool.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace TCSI {

namespace {

// The channel by its id: a channel of a script may be gone by the time the
// line is shown.
struct SPendingLine {
    std::uint32_t channelId{0};
    std::int32_t level{0};
    std::int32_t kind{0};
    std::string text;
};

// Made on first use and never destroyed: lines can be traced during static
// initialisation and destruction.
struct SPendingLines {
    std::mutex mutex;
    std::vector<SPendingLine> lines;
    std::size_t dropped{0};
};

SPendingLines& pendingLines()
{
    static auto* pending = new SPendingLines();
    return *pending;
}

}  // namespace

CPendingLineWriter::CPendingLineWriter(const CTraceChannel& channel, std::int32_t level, std::int32_t kind)
    : m_channelId(channel.getId()), m_level(level), m_kind(kind)
{
}

CPendingLineWriter::~CPendingLineWriter()
{
    SPendingLines& pending = pendingLines();
    std::lock_guard<std::mutex> guard(pending.mutex);
    if (pending.lines.size() < kMaxPendingTraceLines) {
        pending.lines.push_back({m_channelId, m_level, m_kind, std::move(m_text)});
    } else {
        ++pending.dropped;
    }
}

void* CPendingLineWriter::operator new(std::size_t size)
{
    return MMU::CPagedPool::forBlockSize(static_cast<std::uint32_t>(size)).allocate();
}

void CPendingLineWriter::operator delete(void* block, std::size_t size) noexcept
{
    MMU::CPagedPool::forBlockSize(static_cast<std::uint32_t>(size)).free(block);
}

void CPendingLineWriter::reportPendingLines()
{
    if (getTraceController() == nullptr) {
        return;
    }
    std::vector<SPendingLine> lines;
    std::size_t dropped = 0;
    {
        SPendingLines& pending = pendingLines();
        std::lock_guard<std::mutex> guard(pending.mutex);
        lines.swap(pending.lines);
        dropped = pending.dropped;
        pending.dropped = 0;
    }
    // Each line passed its channel's level test when it was written.
    for (const SPendingLine& line : lines) {
        if (const CTraceChannel* channel = CTraceChannelRegistry::findChannel(line.channelId)) {
            openTraceLine(*channel, line.level, line.kind)->writeString(line.text);
        } else {
            ++dropped;
        }
    }
    if (dropped != 0) {
        trace(Channel::TCS, kWarning, kDefault,
              std::to_string(dropped) + " trace lines written before the trace controller existed are not shown");
    }
}

void CPendingLineWriter::put(const void* bytes, std::size_t count)
{
    m_text.append(static_cast<const char*>(bytes), count);
}

}  // namespace TCSI
