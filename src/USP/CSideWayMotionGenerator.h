// Brings the sideways motion of a run of stitches back into the machine's limits; embedded in the element-tree editor.
#pragma once

#include "USPModel/AElement.h"
#include "USPModel/CElementVector.h"

#include "PARI/CParameter.h"

#include <cstdint>

namespace USP {

class IElementTreeEditor;

// For now every operation answers true and leaves the elements as they are.
class CSideWayMotionGenerator {
public:
    explicit CSideWayMotionGenerator(IElementTreeEditor& editor) : myEditor(&editor) {}

    bool normalizeSideWayMotion(CElementVector& elements, std::uint8_t& changed, const PARI::CParameterRef& parameter,
                                double lower, double upper, double step, double unused, bool keepFeedX,
                                double unusedToo);
    bool limitSideWayMotion(CElementVector& elements, const PARI::CParameterRef& parameter, double width);
    // `sum` is left as it is.
    bool adjustSideWayMotion(CElementVector& elements, double& sum);
    bool resolveFeedX(CElementVector& elements);

    IElementTreeEditor& getEditor() const { return *myEditor; }

private:
    IElementTreeEditor* myEditor;
};

}  // namespace USP
