// The last on/off states of the ids that key and LED messages carry, kept for a bounded number of ids.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>

namespace TCSI {
class CTraceChannel;
}

namespace KICI {

// Messages made by name (host link, scripts) can carry any id, so the store
// keeps at most `maxIds` ids; the machine's own ids are far fewer. An id
// already stored is always updated. A further new id is not kept unless its
// owner says it must be: `record` counts the refusal, and the first refusal
// and every 1024th after it make one Error line. The owner guards the store.
class CBoundedStateStore {
public:
    explicit CBoundedStateStore(std::size_t maxIds) : m_maxIds(maxIds) {}

    // Records `state` for `id`; a new id is kept while there is room, or
    // always with `keepNew`. Answers 0, or for a refused state the count of
    // refusals so far.
    std::uint64_t record(std::int32_t id, bool state, bool keepNew = false);
    // Copies the id's last state into `state`; false (and `state` untouched)
    // for an id not stored.
    bool find(std::int32_t id, bool& state) const;
    // With the answer of `record`: "<what> not stored, the <store> is full:
    // <idName> <id>, refused <count>" on `channel`, for the first refusal and
    // every 1024th after it; nothing for 0. Call it without the owner's lock.
    static void reportRefused(const TCSI::CTraceChannel& channel, const char* what, const char* store,
                              const char* idName, std::int32_t id, std::uint64_t refused);

private:
    std::size_t m_maxIds;
    std::map<std::int32_t, bool> m_lastState;
    std::uint64_t m_refused{0};
};

}  // namespace KICI
