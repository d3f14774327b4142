// The stitch manager's view for the combination suppliers and the sewing-side editors.
#pragma once

#include "USPModel/ElementRefs.h"

#include <cstdint>

namespace USPI {
class IUniversalSewingProcessorUserCB;
}

namespace USP {

class IStitchManager {
public:
    virtual ~IStitchManager() = default;
    virtual void quitEditing() = 0;
    // Null while no user is registered.
    virtual USPI::IUniversalSewingProcessorUserCB* getUserCallback() = 0;
    virtual CElementRef getHeldCombination() = 0;
    virtual CElementRef createNewCombination() = 0;
    virtual bool hasNeedleBarClutch() = 0;
    virtual bool loadCombination(const CElementRef& combination, USPI::IUniversalSewingProcessorUserCB* userCallback,
                                 std::int32_t patternIndex, bool processFlag) = 0;
    virtual bool selectCombination(const CElementRef& combination, bool processFlag) = 0;
    // A new connecting-stitches pattern (type 44): a straight seam without
    // change offsets, of length 0 in the `SEW_MM_COUNTER_AMOUNT` of its first
    // segment, with a maximum speed.
    virtual CElementRef createConnectingPattern() = 0;
};

}  // namespace USP
