// Reading the effective values of current parameters, for the conditions component's servers and handlers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace PARI {
class CParameter;
class CVariant;
}  // namespace PARI

namespace CCV {

// A parameter has an effective value when it was broadcast and its
// effective value is a variant that is not null. Each reader answers false,
// leaving `value` untouched, when there is none or it is not of the type read.
bool hasEffectiveValue(std::int32_t id);
// Bool, long or float read as bool.
bool readBoolParameter(std::int32_t id, bool& value);
// Bool, long or float read as 32-bit integer.
bool readLongParameter(std::int32_t id, std::int32_t& value);
bool readStringParameter(std::int32_t id, std::string& value);
bool readDoubleVectorParameter(std::int32_t id, std::vector<double>& value);
// The effective value of a parameter carried by a message, or null.
const PARI::CVariant* getEffectiveValue(const PARI::CParameter* parameter);

}  // namespace CCV
