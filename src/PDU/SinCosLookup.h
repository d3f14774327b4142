// Sine and cosine of a whole angle in degrees as integers scaled by 1024, from a table of 91 values.
#pragma once

#include <cstdint>

namespace PDU {

// Any angle, negative or beyond a turn; a null slot is not written.
void lookupSinCos(std::int16_t angle, std::int16_t* sine, std::int16_t* cosine);

}  // namespace PDU
