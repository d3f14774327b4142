// Type codes of parameter values, shared by the key table and the variants.
#pragma once

#include <cstdint>

namespace PARI {

// Unscoped on purpose: the codes travel as plain unsigned numbers (key table,
// streams, host protocol) and are compared with them directly.
enum EVariantType : std::uint16_t {
    kVarNull = 0,
    kVarBool = 1,
    kVarLong = 2,
    kVarFloat = 3,
    kVarString = 4,
    kVarLongVector = 5,
    kVarDoubleVector = 6,
    kVarStringVector = 7,
    kVarByteArray = 8,
};

inline constexpr std::uint16_t kVarTypeLast = kVarByteArray;

}  // namespace PARI
