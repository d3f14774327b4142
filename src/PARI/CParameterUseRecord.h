// What the running machine does with each parameter id: the threads that bind, listen to, read, ask for and publish it; the inventory of the shipped data is made from it.
#pragma once

#include "PARI/CParamInfo.h"
#include "BTI/CMutex.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class OMThread;

namespace PARI {

// The ways a parameter is used, each noted with the name of the thread that
// used it (the component whose thread it is; "-" for a thread of no
// component):
// - bound: a screen's parameter adapter was made for it;
// - listened: a receiver asked for its change broadcasts;
// - read: its current value was read (`getParameter`);
// - asked: a change request of it was sent;
// - published: a change broadcast of it was sent (or one made by name read);
// - carried: its owner keeps it in the stitch combination being sewn, so its
//   value comes with the combination (the sewing controller's operations
//   that take its changes into the combination or publish it from there).
enum class EParameterUse : std::uint8_t { kBound, kListened, kRead, kAsked, kPublished, kCarried };
inline constexpr std::size_t kParameterUseCount = 6;

// One process-wide record, noted from any thread and never emptied while the
// machine runs, so that a listing made at any time holds every use since the
// start. Noting is cheap when the thread noted the same use of the id last
// time (one atomic read); only a new thread's name takes the lock.
class CParameterUseRecord {
public:
    static constexpr std::size_t kIdCount = static_cast<std::size_t>(kParamIdMax) + 1;

    // Made on first use and never destroyed (uses are noted up to the end).
    static CParameterUseRecord& getInstance();

    CParameterUseRecord(const CParameterUseRecord&) = delete;
    CParameterUseRecord& operator=(const CParameterUseRecord&) = delete;

    // The calling thread used `id` that way; an id outside the table is ignored.
    void note(std::int32_t id, EParameterUse use);
    // A change request of `id` that no owner took.
    void noteUntaken(std::int32_t id);
    // A broadcast of `id` with a value became its current parameter.
    void noteValued(std::int32_t id);

    // The names of the threads that used `id` that way, in the order they came.
    std::vector<std::string> users(std::int32_t id, EParameterUse use) const;
    bool wasUntaken(std::int32_t id) const;
    bool wasValued(std::int32_t id) const;

    // The listing the inventory reads: a comment line, then one line per id
    // of the key table, in id order, its fields
    // separated by tabs: id, key name, then "bound=", "listened=", "read=",
    // "asked=", "published=", "carried=" and "served=" (the owners serving it
    // now), each
    // with its thread names joined by "," ("-" for none), "untaken=" 1 or 0,
    // "valued=" 1 when it had a value at any time, and "value=" the current
    // value as the parameter listing writes it ("-" for none).
    std::string makeListing() const;

    // Every use forgotten (tests that run several systems in one process).
    void forget();

private:
    struct SEntry {
        std::array<std::atomic<const OMThread*>, kParameterUseCount> lastThread{};
        std::array<std::vector<std::string>, kParameterUseCount> names;
        // The uses noted from threads of no component (one bit per use).
        std::atomic<std::uint8_t> noComponentUses{0};
        std::atomic<bool> untaken{false};
        std::atomic<bool> valued{false};
    };

    CParameterUseRecord() = default;

    mutable BTI::CMutex m_mutex;
    std::array<SEntry, kIdCount> m_entries;
};

// Shorthand for `CParameterUseRecord::getInstance().note(id, use)`.
void noteParameterUse(std::int32_t id, EParameterUse use);

}  // namespace PARI
