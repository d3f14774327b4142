// Lines of the serial protocol on its trace channel "SPD".
#pragma once

#include <cstdint>
#include <string_view>

namespace TCSI {
class CTraceChannel;
}

namespace SPDS {

// The trace channel "SPD".
TCSI::CTraceChannel& getSpdTraceChannel();

// One line at `level`: `text` followed by `detail`.
void traceSpd(std::int32_t level, std::string_view text, std::string_view detail = {});

}  // namespace SPDS
