// The embroidery-design manager: makes combined designs, answers the coordinate figures and knows the design file formats.
#pragma once

#include "UEPI/IUepMGR.h"

#include <cstdint>
#include <string_view>

namespace UEPExp {

// The design file formats by the ending of the file name.
enum class EDesignFormat : std::uint8_t { kNone, kDst, kPes, kPec, kJef, kPcs, kSew, kXxx, kExp };

class CUepExpMGR : public UEPI::IUepMGR {
public:
    CUepExpMGR() = default;

    UEPI::ICombinedDesign* createCombinedDesign() override;
    std::int32_t getFreeStitchCount() override;
    std::int32_t getUsedStitchCount() override;
    UEPI::ICombinedDesign* newCombinedDesign() override { return createCombinedDesign(); }

    // The first ending of the table that the name ends in, letter case
    // ignored; `kNone` when none does.
    static EDesignFormat formatOf(std::string_view fileName);
};

}  // namespace UEPExp
