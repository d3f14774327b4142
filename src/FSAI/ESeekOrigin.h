// Origins of positioning a reader or writer, as the C runtime numbers them.
#pragma once

#include <cstdint>

namespace FSAI {

enum ESeekOrigin : std::int32_t {
    kSeekFromStart = 0,
    kSeekFromCurrent = 1,
    kSeekFromEnd = 2,
};

}  // namespace FSAI
