// Texts of the trace and log commands: trace levels by name, variable lists split into items, number formats.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace CMDI {

// "Info" 4, "Warning" 3, "Error" 2, matched exactly; any other text 4.
std::int32_t traceLevelOf(const std::string& name);

// The items of a variable list. Without an apostrophe: the runs between
// blanks. With one: the text before an opening apostrophe (when not empty),
// the text between it and the next (even empty), and the text after the last
// closing one (even empty); an opening one without a closing one drops the
// rest. `quoted` tells which form the text had.
std::vector<std::string> splitVariableItems(const std::string& text, bool& quoted);

// Whether `value` equals its truncation to a 32-bit integer.
bool isWholeNumber(double value);
// `value` as "%d" (a whole number, see `isWholeNumber`) or with `decimals`
// places; numbers too long for a line are bounded.
std::string formatWhole(double value);
std::string formatDecimals(double value, int decimals);

}  // namespace CMDI
