// Observer of the combined design: the designs, the current stitch or the current stop layer changed.
#pragma once

#include <cstdint>

namespace UICEby {

// Registered by pointer with the combined design (not owned, at most once),
// called on the window thread inside the changing operation. Every operation
// does nothing by default.
class IUIEbyDesignCB {
public:
    // Why the design changed (`reason` of `onDesignChanged`).
    static constexpr std::int32_t kReasonOrdinary = 0;
    static constexpr std::int32_t kReasonDesignMoved = 1;
    static constexpr std::int32_t kReasonArtisticViewOn = 2;
    static constexpr std::int32_t kReasonArtisticViewOff = 3;
    static constexpr std::int32_t kReasonStopLayerColour = 4;

    virtual ~IUIEbyDesignCB() = default;
    virtual void onDesignChanged(bool /*full*/, std::int32_t /*reason*/) {}
    // `count`: the signed number of real stitches between the two.
    virtual void onCurrentStitchMoved(std::int32_t /*oldIndex*/, std::int32_t /*newIndex*/, std::int32_t /*count*/) {}
    virtual void onStopLayerChanged(std::int32_t /*oldLayer*/, std::int32_t /*newLayer*/) {}
};

}  // namespace UICEby
