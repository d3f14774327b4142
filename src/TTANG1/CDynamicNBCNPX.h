// The needle-bar clutch correction of the dynamic tension's needle part: skipped stitches take the needle positions of the last sewn ones.
#pragma once

#include "TTANG1/CDynamicNBCCorrection.h"

#include <cstdint>

namespace TTANG1 {

class CDynamicNBCNPX : public CDynamicNBCCorrection {
public:
    static constexpr const char* kClassName = "CDynamicNBCNPX";

    const char* getClassName() const override { return kClassName; }
    bool correct(std::int32_t& actual, std::int32_t& next, std::int32_t& last, std::int32_t& old) override;

private:
    std::int32_t m_savedActual{0};
    std::int32_t m_savedLast{0};
    std::int32_t m_savedNext{0};
    std::int32_t m_savedOld{0};
};

}  // namespace TTANG1
