// The words a script or data file may write for a boolean besides a number.
#pragma once

#include <string_view>

namespace SERI {

// "true" or "false" in any letter case: answers true and sets `value`;
// every other word answers false and leaves `value` alone.
bool parseBoolWord(std::string_view word, bool& value);

}  // namespace SERI
