// Values of the parameter script commands: session numbers made into values of a parameter's type, the match rule, value texts.
#pragma once

#include "PARI/CParameter.h"
#include "PARI/CVariant.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace PARI {

// A new variant of `type` (bool, long or float) made from a session
// variable's number: bool and long truncated toward zero (long limited to
// 32 bits), float rounded to single precision. Null for any other type.
CVariant* makeValueFromNumber(double number, std::uint32_t type);
// Bool, long or float: the types a session number can be made into.
bool isNumberType(std::uint32_t type);

// The parameter's value at `layer` (with fall-through) is set and it is
// numeric or of type bool: what a session variable can take.
bool hasNumberValue(const CParameterRef& parameter, EParamLayer layer = kLayerTemp);

// Whether `parameter` (may be empty) shows `expected` (may be null): without
// a parameter when nothing is expected; with an expected value when the
// effective values are equal (`CVariant::equals`); without one when the
// effective value is missing or null.
bool matchesExpected(const CParameterRef& parameter, const CVariant* expected);

// The text of a value in the parameter listings: strings and other texts cut
// to `maxLength` characters, bool "true" or "false", long "%d", float "%.2f".
std::string formatListedValue(const CVariant& value, std::size_t maxLength);

// "%d", "%.2f" or "%.4f" of a number; numbers too large for a line are bounded.
std::string formatLong(std::int64_t value);
std::string formatFixed(double value, int decimals);

}  // namespace PARI
