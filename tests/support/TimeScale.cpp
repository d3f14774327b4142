/*
 * Reads the factor from the environment once, at the first call; later changes to the variable
 * have no effect.
 */
#include "support/TimeScale.h"

#include <cstdlib>

namespace testsupport {

int timeScale()
{
    static const int scale = [] {
        const char* text = std::getenv("VXK_TEST_TIME_SCALE");
        if (text == nullptr) {
            return 1;
        }
        char* end = nullptr;
        const long value = std::strtol(text, &end, 10);
        // "3x" stops at the x and an overflowing number lands outside the range, so both give 1.
        return (end != text && *end == '\0' && value > 1 && value <= 100) ? static_cast<int>(value) : 1;
    }();
    return scale;
}

}  // namespace testsupport
