// A timing scope: traces its start and, on leaving, the µs it took.
#pragma once

#include <cstdint>

namespace TCSI {

class CTraceChannel;

// Lines "Time: ..name..." and "Time: ..name delayed N us", one dot per scope
// open on the channel. The depth changes also when the level is hidden.
class CTraceScope {
public:
    CTraceScope(CTraceChannel& channel, std::int32_t level, std::int32_t kind, const char* name);
    ~CTraceScope();

    CTraceScope(const CTraceScope&) = delete;
    CTraceScope& operator=(const CTraceScope&) = delete;

private:
    std::uint64_t m_start{0};
    const char* m_name{nullptr};
    std::int32_t m_level{0};
    std::int32_t m_kind{0};
    CTraceChannel& m_channel;
};

}  // namespace TCSI
