// The latest broadcast parameter of every id, readable from any thread.
#pragma once

#include "PARI/CParamInfo.h"
#include "PARI/CParameter.h"
#include "BTI/CMutex.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace PARI {

// One process-wide table, changed only by the delivery of a change
// broadcast (`CMsgPARParameterChanged`) and read through `getParameter`.
// Every reader gets the very object the latest broadcast carried and treats
// it as read only; its count is atomic, so a reader may keep it while a newer
// broadcast replaces the entry.
//
// Lock order: a channel's lock, then the table's mutex; nobody sends while
// holding the table's mutex.
class CCurrentValueTable {
public:
    static constexpr std::size_t kIdCount = static_cast<std::size_t>(kParamIdMax) + 1;

    // Made on first use and never destroyed, so that no parameter is
    // released after the OS services are gone; `releaseAll` empties it at
    // shut-down.
    static CCurrentValueTable& getInstance();

    CCurrentValueTable(const CCurrentValueTable&) = delete;
    CCurrentValueTable& operator=(const CCurrentValueTable&) = delete;

    // The entry of `id`, null when no broadcast of the id was delivered. An
    // id outside 0..868 gives an Error line on "PARI" and null.
    CParameterRef get(std::int32_t id);
    // The broadcast's parameter becomes the entry of its id (nothing when the
    // entry is that object already). False, with an Error line, for a null
    // parameter or an id outside the table.
    bool store(const CParameterRef& parameter);
    // Every entry released (shut-down; tests that run several systems).
    void releaseAll();

private:
    CCurrentValueTable() = default;

    BTI::CMutex m_mutex;
    std::array<CParameterRef, kIdCount> m_entries;
};

// The current parameter of an id (see `CCurrentValueTable::get`).
CParameterRef getParameter(std::int32_t id);
// False when the id has no current parameter or its effective value is
// missing or null; else `value` takes the effective value read as long.
bool getLongParameterValue(std::int32_t id, std::int32_t& value);

}  // namespace PARI
