/*
 * Keeps, for each parameter id, which threads used it in which way, in a fixed array indexed by
 * the id. Running threads report through note, where an atomic check filters out repeats and a
 * mutex protects the lists of names; the untaken and valued flags are atomics beside them.
 * makeListing joins these notes with the current value table and the present owners into
 * tab-separated text, while forget brings the entries back to their starting state.
 */
#include "PARI/CParameterUseRecord.h"

#include "PARI/CCurrentValueTable.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/ParameterCommandValues.h"

#include "oxf/OMThread.h"

#include <algorithm>

namespace PARI {

namespace {

// Indexed by the numeric value of EParameterUse, so the order here has to follow the enumeration.
constexpr std::array<const char*, kParameterUseCount> kUseNames = {"bound", "listened",  "read",
                                                                   "asked", "published", "carried"};
// Longer value texts are cut to this many characters.
constexpr std::size_t kMaxValueLength = 60;

// Both ends count, as m_entries has kParamIdMax + 1 places. Callers test this before the cast to
// size_t, which would turn -1 into a huge index.
bool isRecordId(std::int32_t id)
{
    return id >= 0 && id <= kParamIdMax;
}

std::string threadName(const OMThread* thread)
{
    return thread != nullptr && !thread->getName().empty() ? thread->getName() : std::string("-");
}

// The names joined by ",", "-" for none; a tab or line end inside a name
// would break the listing's fields, so they become blanks.
std::string joinNames(const std::vector<std::string>& names)
{
    if (names.empty()) {
        return "-";
    }
    std::string joined;
    for (const std::string& name : names) {
        if (!joined.empty()) {
            joined += ',';
        }
        joined += name;
    }
    return joined;
}

std::string oneLine(std::string text)
{
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\t' || c == '\r' || c == '\n'; }, ' ');
    return text;
}

}  // namespace

CParameterUseRecord& CParameterUseRecord::getInstance()
{
    static CParameterUseRecord* const record = new CParameterUseRecord();
    return *record;
}

void CParameterUseRecord::note(std::int32_t id, EParameterUse use)
{
    if (!isRecordId(id)) {
        return;
    }
    SEntry& entry = m_entries[static_cast<std::size_t>(id)];
    const auto index = static_cast<std::size_t>(use);
    const OMThread* const thread = OMThread::getCurrentThread();
    const auto bit = static_cast<std::uint8_t>(1U << index);
    // The quick way out. A thread compares the entry with its own pointer, which no other thread
    // stores, so relaxed order is enough. For a caller without an OMThread one bit per use stands
    // in: kRead has index 2, hence the mask 4.
    if (thread != nullptr ? entry.lastThread[index].load(std::memory_order_relaxed) == thread
                          : (entry.noComponentUses.load(std::memory_order_relaxed) & bit) != 0) {
        return;
    }
    const std::string name = threadName(thread);
    BTI::CMutexGuard guard(m_mutex);
    if (thread != nullptr) {
        entry.lastThread[index].store(thread, std::memory_order_relaxed);
    } else {
        entry.noComponentUses.fetch_or(bit, std::memory_order_relaxed);
    }
    std::vector<std::string>& names = entry.names[index];
    // Needed because lastThread remembers one thread only: when A, B and A again use an id, the
    // third call gets this far although A is listed already. Threads that share a name also share
    // its place in the list.
    if (std::find(names.begin(), names.end(), name) == names.end()) {
        names.push_back(name);
    }
}

void CParameterUseRecord::noteUntaken(std::int32_t id)
{
    if (isRecordId(id)) {
        m_entries[static_cast<std::size_t>(id)].untaken.store(true, std::memory_order_relaxed);
    }
}

void CParameterUseRecord::noteValued(std::int32_t id)
{
    if (isRecordId(id)) {
        m_entries[static_cast<std::size_t>(id)].valued.store(true, std::memory_order_relaxed);
    }
}

std::vector<std::string> CParameterUseRecord::users(std::int32_t id, EParameterUse use) const
{
    if (!isRecordId(id)) {
        return {};
    }
    BTI::CMutexGuard guard(m_mutex);
    // The copy is made before the guard is released, so the caller can walk it while other threads
    // go on noting.
    return m_entries[static_cast<std::size_t>(id)].names[static_cast<std::size_t>(use)];
}

bool CParameterUseRecord::wasUntaken(std::int32_t id) const
{
    return isRecordId(id) && m_entries[static_cast<std::size_t>(id)].untaken.load(std::memory_order_relaxed);
}

bool CParameterUseRecord::wasValued(std::int32_t id) const
{
    return isRecordId(id) && m_entries[static_cast<std::size_t>(id)].valued.load(std::memory_order_relaxed);
}

std::string CParameterUseRecord::makeListing() const
{
    std::string listing =
        "# Every parameter of the key table: id, key, the threads that bound, listened to, read, asked for, "
        "published and carried it, its owners, whether a request found none, whether it had a value, its value\n";
    for (std::int32_t id = 0; id <= kParamIdMax; ++id) {
        if (!CParamInfo::isValidId(id)) {
            continue;
        }
        const char* name = CParamInfo::getName(id);
        // The table itself: a listing is no reader of its own.
        const CParameterRef current = CCurrentValueTable::getInstance().get(id);
        const bool hasValue = isParameterValueSet(current);
        const std::vector<std::string> servers = changeParameterServerNames(id);
        std::array<std::vector<std::string>, kParameterUseCount> names;
        {
            BTI::CMutexGuard guard(m_mutex);
            // Copied under the lock and formatted outside it, so noting threads wait only briefly.
            // Ids further down may therefore show uses made after this line was built.
            names = m_entries[static_cast<std::size_t>(id)].names;
        }
        std::string line = std::to_string(id) + '\t' + name;
        for (std::size_t use = 0; use < kParameterUseCount; ++use) {
            line += '\t';
            line += kUseNames[use];
            line += '=';
            line += oneLine(joinNames(names[use]));
        }
        line += "\tserved=" + oneLine(joinNames(servers));
        line += std::string("\tuntaken=") + (wasUntaken(id) ? "1" : "0");
        // An id that has a value now counts as valued even when noteValued was not called for it.
        line += std::string("\tvalued=") + (hasValue || wasValued(id) ? "1" : "0");
        line += "\tvalue=";
        line += hasValue ? oneLine(formatListedValue(*current->getValue(kLayerTemp, true), kMaxValueLength)) : "-";
        listing += line;
        listing += '\n';
    }
    return listing;
}

void CParameterUseRecord::forget()
{
    // The guard keeps the name lists from being read or extended meanwhile. lastThread and
    // noComponentUses have to be cleared along with the names, or the next use by the same thread
    // would take the quick way out in note and stay unlisted.
    BTI::CMutexGuard guard(m_mutex);
    for (SEntry& entry : m_entries) {
        for (std::size_t use = 0; use < kParameterUseCount; ++use) {
            entry.lastThread[use].store(nullptr, std::memory_order_relaxed);
            entry.names[use].clear();
        }
        entry.noComponentUses.store(0, std::memory_order_relaxed);
        entry.untaken.store(false, std::memory_order_relaxed);
        entry.valued.store(false, std::memory_order_relaxed);
    }
}

void noteParameterUse(std::int32_t id, EParameterUse use)
{
    CParameterUseRecord::getInstance().note(id, use);
}

}  // namespace PARI
