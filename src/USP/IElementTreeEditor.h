// The element-tree editor's operations that the stitch manager and the command supply use.
#pragma once

#include "USPModel/ElementRefs.h"

#include "PARI/CParameter.h"

namespace USP {

class CElementVector;

class IElementTreeEditor {
public:
    virtual ~IElementTreeEditor() = default;
    // The current combination; empty when there is none.
    virtual CElementRef getCombination() = 0;
    // Makes `combination` (which may be empty) the current one.
    virtual void setCombination(const CElementRef& combination) = 0;
    // Spreads the X motion of `actions` that the range [`lower`, `upper`]
    // cannot take onto their sideways feed (at most `feedLimit` a step);
    // `generated` is set when a sideways step was made. `sewableRange` may be
    // empty; `unused` plays no part. False when the limits cannot be met.
    virtual bool normalizeSideWayMotion(CElementVector& actions, bool& generated,
                                        const PARI::CParameterRef& sewableRange, double lower, double upper,
                                        double feedLimit, double unused, bool keepFeedX) = 0;
};

}  // namespace USP
