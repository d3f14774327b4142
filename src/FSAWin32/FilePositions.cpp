#include "FSAWin32/FilePositions.h"

#include "FSAI/ESeekOrigin.h"

#include <limits>

namespace FSAWin32 {

bool toSeekWhence(std::int32_t origin, int& whence)
{
    switch (origin) {
    case FSAI::kSeekFromStart:
        whence = SEEK_SET;
        return true;
    case FSAI::kSeekFromCurrent:
        whence = SEEK_CUR;
        return true;
    case FSAI::kSeekFromEnd:
        whence = SEEK_END;
        return true;
    default:
        return false;
    }
}

std::int32_t tellPosition(std::FILE* file)
{
    const long position = std::ftell(file);
    if (position < 0 || position > std::numeric_limits<std::int32_t>::max()) {
        return -1;
    }
    return static_cast<std::int32_t>(position);
}

}  // namespace FSAWin32
