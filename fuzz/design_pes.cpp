// Fuzz target: a design file in the ".pes" format from outside, loaded into a combined design, written back and drawn, with a pool of the default size and one of 1,000 coordinates.

#include "support/CDesignFileFuzz.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzsupport::CDesignFileFuzz::run("Fuzz.pes", data, size);
    return 0;
}
