/*
 * Writes one line when a scope opens and one with the elapsed microseconds when it closes,
 * indented by the channel's depth counter. Each line is a temporary writer that ends with its
 * statement, so none stays open while the timed code runs.
 */
#include "TCSI/CTraceScope.h"

#include "OSSI/IOSServiceMGR.h"
#include "TCSI/CTraceChannel.h"
#include "TCSI/Trace.h"
#include "BTI/ITypedWriter.h"

namespace TCSI {

namespace {

// The dots come from one row of 99 (a buffer of 100 with its terminator);
// deeper nesting is drawn with all of them.
constexpr char kDots[] =
    "...................................................................................................";
constexpr std::int32_t kMaxDots = static_cast<std::int32_t>(sizeof(kDots) - 1);
static_assert(kMaxDots == 99);

// Points into the tail of the row, so nothing is copied: depth 3 gives kDots + 96, the last three
// dots, and depth 0 the empty text at the terminator.
const char* dotsFor(std::int32_t depth)
{
    if (depth <= 0) {
        return kDots + kMaxDots;
    }
    return kDots + kMaxDots - (depth < kMaxDots ? depth : kMaxDots);
}

}  // namespace

CTraceScope::CTraceScope(CTraceChannel& channel, std::int32_t level, std::int32_t kind, const char* name)
    : m_name(name != nullptr ? name : ""), m_level(level), m_kind(kind), m_channel(channel)
{
    if (m_channel.isEnabled(m_level)) {
        openTraceLine(m_channel, m_level, m_kind)
            ->writeText("Time: ")
            .writeText(dotsFor(m_channel.getDepth()))
            .writeText(m_name)
            .writeText("...");
    }
    // Taken after the opening line is written, so that output is not counted.
    OSSI::getTimeStamp(m_start);
    m_channel.increaseDepth();
}

CTraceScope::~CTraceScope()
{
    // Lowered before printing, so both lines of a scope nested on one thread show the same dots.
    const std::int32_t depth = m_channel.decreaseDepth();
    if (m_channel.isEnabled(m_level)) {
        std::uint64_t now = 0;
        OSSI::getTimeStamp(now);
        openTraceLine(m_channel, m_level, m_kind)
            ->writeText("Time: ")
            .writeText(dotsFor(depth))
            .writeText(m_name)
            .writeText(" delayed ")
            .writeLong(OSSI::getElapsedMicros(m_start, now))
            .writeText(" us");
    }
}

}  // namespace TCSI
