// A hoop model of a plain rectangle (0, 0) to (width, height) for the endless embroidery and the design stacks: no
// hoop descriptions, its inside asked of a rule of the test's choosing and every question counted.
#pragma once

#include "UICEby/CUICEbyModelHoop.h"

#include <cstdint>

namespace ebycombitest {

class CTestHoop : public UICEby::CUICEbyModelHoop {
public:
    SSize getCurrentHoopSize() const override { return {hasHoop, width, height}; }
    bool isInHoop(std::int32_t x, std::int32_t y) const override
    {
        ++questions;
        return inside && x >= 0 && x <= width && y >= 0 && y <= height;
    }

    std::int32_t width{1000};
    std::int32_t height{1000};
    bool hasHoop{true};
    // False: no point lies in the hoop.
    bool inside{true};
    mutable int questions{0};
};

}  // namespace ebycombitest
