// Fuzz target: a design file in the ".exp" stream from outside, loaded into a combined design as a storage device hands it over, written back, with a pool of the default size and one of 1,000 coordinates.

#include "support/CDesignFileFuzz.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzsupport::CDesignFileFuzz::run("Fuzz.exp", data, size);
    return 0;
}
