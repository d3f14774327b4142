// The trace channels of the dynamic thread tension and its terms.
#pragma once

#include "TCSI/CTraceChannel.h"
#include "TCSI/Trace.h"

#include <string>

namespace TTANG1 {

// Each with default level 3: the per-stitch lines (level 4) are off.
TCSI::CTraceChannel& dynamicTensionChannel();  // "TTANG1_DynamicThreadTension"
TCSI::CTraceChannel& dynamicFFXChannel();      // "TTANG1_DynamicFFX"
TCSI::CTraceChannel& dynamicNBCFFXChannel();   // "TTANG1_DynamicNBCFFX"
TCSI::CTraceChannel& dynamicNBCNPXChannel();   // "TTANG1_DynamicNBCNPX"

// "<prefix>Actual: a Next: n Last: l Old: o" at level 4, when that is on.
void traceFourPositions(TCSI::CTraceChannel& channel, const char* prefix, std::int32_t actual, std::int32_t next,
                        std::int32_t last, std::int32_t old);

}  // namespace TTANG1
