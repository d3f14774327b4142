// The position of an element in a combination: action, combination, pattern and segment index.
#pragma once

#include <cstdint>

namespace USPI {

// -1 means "not given" and stops the address at the level above. An address
// whose four indices are all negative means the combination as a whole;
// otherwise pattern, segment and action are used and the combination index
// is only carried.
struct CElementAddress {
    std::int32_t actionIndex{-1};
    std::int32_t combinationIndex{-1};
    std::int32_t patternIndex{-1};
    std::int32_t segmentIndex{-1};

    void initInvalidElementPosition()
    {
        actionIndex = -1;
        combinationIndex = -1;
        patternIndex = -1;
        segmentIndex = -1;
    }
    bool isWholeCombination() const
    {
        return actionIndex < 0 && combinationIndex < 0 && patternIndex < 0 && segmentIndex < 0;
    }
};

}  // namespace USPI
