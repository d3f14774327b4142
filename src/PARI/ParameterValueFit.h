// Making a value that came from outside fit the type of a parameter id.
#pragma once

#include "PARI/CVariant.h"

#include <cstdint>

namespace PARI {

// The value itself when it is null or of the id's type (or the id has no
// type); a bool, long or float converted when the id's type is one of these;
// otherwise null, with an Error line on "PARI" naming `context`, the id and
// both types. Stored values are read back with this, so a file never puts a
// value of the wrong type into a parameter.
CVariantRef fitValueToParameter(std::int32_t id, const CVariantRef& value, const char* context);

}  // namespace PARI
