// The numbers in the names of stored entries and the next free one, shared by every internal device kind.
#pragma once

#include "PCC/IChildNodeFactory.h"

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace PLA {

// Names come from disk, archives and stored lists, so a number in them may
// have any number of digits: it is read clamped, and the largest number read
// leaves room for one more.
namespace UniqueNames {

inline constexpr std::int32_t kLargestNumber = std::numeric_limits<std::int32_t>::max() - 1;

// The decimal number `text` begins with, as the C library reads it (leading
// blanks, an optional sign, digits; 0 when no digit follows), clamped to the
// 32-bit range below `kLargestNumber` + 1.
std::int32_t readLeadingNumber(std::string_view text);
// Lists the factory's children afresh (under its lock) and answers the
// largest number a child's name begins with; 0 for none.
std::int32_t largestLeadingNumber(PCC::IChildNodeFactory& factory);
// The same for the number that follows the first `prefix` in a child's name;
// children without `prefix` do not count (an empty prefix: none counts).
std::int32_t largestNumberAfter(PCC::IChildNodeFactory& factory, const std::string& prefix);
// `prefix`, `largest` + 1 in decimal, `suffix`.
std::string nextName(const std::string& prefix, std::int32_t largest, const std::string& suffix);

}  // namespace UniqueNames

}  // namespace PLA
