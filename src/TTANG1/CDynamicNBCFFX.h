// The needle-bar clutch correction of the dynamic tension's feed part: the feed of skipped stitches adds up into the next sewn one.
#pragma once

#include "TTANG1/CDynamicNBCCorrection.h"

#include <cstdint>

namespace TTANG1 {

class CDynamicNBCFFX : public CDynamicNBCCorrection {
public:
    static constexpr const char* kClassName = "CDynamicNBCFFX";

    const char* getClassName() const override { return kClassName; }
    bool correct(std::int32_t& actual, std::int32_t& next, std::int32_t& last, std::int32_t& old) override;

private:
    std::int32_t m_savedLast{0};
    std::int32_t m_accumulatedNext{0};
    std::int32_t m_savedOld{0};
};

}  // namespace TTANG1
