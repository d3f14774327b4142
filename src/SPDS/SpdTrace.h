// Lines of the serial protocol on its trace channel "SPD".
#pragma once

#include <cstdint>
#include <string_view>

namespace SPDS {

// One line at `level`: `text` followed by `detail`.
void traceSpd(std::int32_t level, std::string_view text, std::string_view detail = {});

}  // namespace SPDS
