// The value layers of a parameter, from the factory value up to the transient one.
#pragma once

#include <cstdint>

namespace PARI {

// The effective value is the first layer that holds one, searching from TEMP down.
enum EParamLayer : std::int32_t {
    kLayerDefault = 0,
    kLayerUser = 1,
    kLayerTemp = 2,
};

}  // namespace PARI
