// The process-wide list of trace channels, looked up by id.
#pragma once

#include <cstdint>

namespace BTI {
class ITypedWriter;
}

namespace TCSI {

class CTraceChannel;

// Every constructed channel in construction order, under one lock that exists
// from static initialisation on. Lookups by id take the first match, so of two
// channels whose names hash alike the one registered first is reached.
class CTraceChannelRegistry {
public:
    CTraceChannelRegistry() = delete;

    static void add(CTraceChannel& channel);
    static void remove(CTraceChannel& channel);

    // The channel's name, or "???" when no channel has the id.
    static const char* getTraceChannelName(std::uint32_t id);
    // The first channel with the id, or null. The pointer is valid while the
    // channel lives (module channels: the whole run).
    static CTraceChannel* findChannel(std::uint32_t id);
    // Every channel's current level back to its default.
    static void resetTraceLevels();
    // An id that no channel has changes nothing.
    static void setTraceLevel(std::uint32_t id, std::int32_t level);
    static void setAllTraceLevels(std::int32_t level);
    // Per channel in registration order: id (unsigned long), name (text),
    // current level (unsigned long).
    static void writeTraceChannels(BTI::ITypedWriter& writer);
    static std::uint32_t getChannelCount();
};

}  // namespace TCSI
