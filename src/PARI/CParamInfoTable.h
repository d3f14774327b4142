// Rows and id index of the parameter key table, with the compile-time checks of their order.
#pragma once

#include "PARI/CParamInfo.h"
#include "PARI/EVariantType.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace PARI {

struct SParamKeyRow {
    std::uint16_t id;
    std::uint32_t attributes;
    const char* name;
    std::uint32_t type;
};

struct SParamIdIndexEntry {
    std::int16_t id;
    std::int16_t row;
};

inline constexpr std::size_t kParamKeyCount = 863;
// Positions and rows are 16-bit; the searches rely on the table staying well below that.
static_assert(kParamKeyCount < 61439);

// Sorted by name in byte order.
extern const std::array<SParamKeyRow, kParamKeyCount> kParamKeyRows;
// Sorted by id.
extern const std::array<SParamIdIndexEntry, kParamKeyCount> kParamIdIndex;

// Names strictly ascending (hence unique), ids, types and masks within range.
constexpr bool areParamKeyRowsValid(const std::array<SParamKeyRow, kParamKeyCount>& rows)
{
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const SParamKeyRow& row = rows[i];
        if (row.name == nullptr || row.id < 1 || row.id > kParamIdMax || row.type < kVarBool ||
            row.type > kVarTypeLast || (row.attributes & ~kParamAttrAll) != 0) {
            return false;
        }
        if (i > 0 && !(std::string_view(rows[i - 1].name) < std::string_view(row.name))) {
            return false;
        }
    }
    return true;
}

constexpr std::array<SParamIdIndexEntry, kParamKeyCount> buildParamIdIndex(
    const std::array<SParamKeyRow, kParamKeyCount>& rows)
{
    std::array<SParamIdIndexEntry, kParamKeyCount> index{};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        index[i] = SParamIdIndexEntry{static_cast<std::int16_t>(rows[i].id), static_cast<std::int16_t>(i)};
    }
    std::sort(index.begin(), index.end(),
              [](const SParamIdIndexEntry& a, const SParamIdIndexEntry& b) { return a.id < b.id; });
    return index;
}

// Ids strictly ascending, hence unique.
constexpr bool isParamIdIndexValid(const std::array<SParamIdIndexEntry, kParamKeyCount>& index)
{
    for (std::size_t i = 1; i < index.size(); ++i) {
        if (!(index[i - 1].id < index[i].id)) {
            return false;
        }
    }
    return true;
}

}  // namespace PARI
