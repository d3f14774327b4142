// The text of a run-mode pair for trace lines, safe for any pair.
#pragma once

#include <cstdint>
#include <string>

namespace MACI {

// The run-mode pair form ("Service::InfoVersions", "Sewing"); an id outside
// its table, such as the end markers (10, 207), is written by its end name.
std::string formatModePair(std::int32_t runMode, std::int32_t subMode);

}  // namespace MACI
