/*
 * Holds the trace channels behind accessor functions and formats the line with four positions. The
 * channels have internal linkage, so other code reaches them by reference through the accessors.
 */
#include "TTANG1/DynamicTensionTrace.h"

namespace TTANG1 {

namespace {

// At namespace scope, so that trace levels set at start-up find them.
TCSI::CTraceChannel g_tensionChannel("TTANG1_DynamicThreadTension", TCSI::kWarning);
TCSI::CTraceChannel g_ffxChannel("TTANG1_DynamicFFX", TCSI::kWarning);
TCSI::CTraceChannel g_nbcFfxChannel("TTANG1_DynamicNBCFFX", TCSI::kWarning);
TCSI::CTraceChannel g_nbcNpxChannel("TTANG1_DynamicNBCNPX", TCSI::kWarning);

}  // namespace

TCSI::CTraceChannel& dynamicTensionChannel()
{
    return g_tensionChannel;
}

TCSI::CTraceChannel& dynamicFFXChannel()
{
    return g_ffxChannel;
}

TCSI::CTraceChannel& dynamicNBCFFXChannel()
{
    return g_nbcFfxChannel;
}

TCSI::CTraceChannel& dynamicNBCNPXChannel()
{
    return g_nbcNpxChannel;
}

void traceFourPositions(TCSI::CTraceChannel& channel, const char* prefix, std::int32_t actual, std::int32_t next,
                        std::int32_t last, std::int32_t old)
{
    // Tested before the text is built, so that a disabled level costs no string work.
    if (!TCSI::isTraceLevelEnabled(channel, TCSI::kInfo)) {
        return;
    }
    // The first number follows the prefix directly, so the prefix must bring its own label:
    // "Actual: " with 10, 20, 5, 0 gives "Actual: 10 Next: 20 Last: 5 Old: 0".
    TCSI::trace(channel, TCSI::kInfo, TCSI::kDefault,
                std::string(prefix) + std::to_string(actual) + " Next: " + std::to_string(next) +
                    " Last: " + std::to_string(last) + " Old: " + std::to_string(old));
}

}  // namespace TTANG1
