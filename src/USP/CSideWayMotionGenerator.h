// Brings the sideways motion of a run of stitches back into the machine's limits; embedded in the element-tree editor.
#pragma once

#include "USPModel/AElement.h"
#include "USPModel/CElementVector.h"

#include "PARI/CParameter.h"

#include <cstdint>

namespace USP {

class IElementTreeEditor;

// Works on a vector of actions in sewing order: position X (the needle's
// sideways step), feed X, feed Y and absolute X (the running sum of position
// X). The part of the sideways motion that the needle cannot make goes into
// feed X; each segment's and the run's needle motion is closed. Most changes
// are written into the elements; only the final balancing goes through the
// editor's edit commands, so it can be undone.
class CSideWayMotionGenerator {
public:
    // The running sums after `analyzeAndFixOverall`.
    struct SOverall {
        double sumPos{0.0};
        double sumFeed{0.0};
        double min{1000.0};
        double max{-1000.0};
    };

    explicit CSideWayMotionGenerator(IElementTreeEditor& editor) : myEditor(&editor) {}

    // Keeps the needle within [lower, upper] (narrowed by the parameter's
    // limits), moving what it cannot reach into feed X in steps of `step`;
    // without a step the motion is scaled to fit. False when the centring
    // of the motion gave up or did not settle within 100 passes, or the
    // scaling was impossible. `changed` is set when a feed X was made.
    bool normalizeSideWayMotion(CElementVector& elements, std::uint8_t& changed, const PARI::CParameterRef& parameter,
                                double lower, double upper, double step, double unused, bool keepFeedX,
                                double unusedToo);
    // False when the running sums left a range of `width` about 0: then the
    // run and every segment in it are closed to a needle sum of 0.
    bool limitSideWayMotion(CElementVector& elements, const PARI::CParameterRef& parameter, double width);
    // Moves the remaining sum of position X off the last stitch through the
    // editor ("select element", "track point selection", both with tag 1);
    // `sum` gets that sum when it is not 0 and the editor has a combination
    // to run them on. False for an empty vector.
    bool adjustSideWayMotion(CElementVector& elements, double& sum);
    // Every feed X is added to its position X.
    bool resolveFeedX(CElementVector& elements);
    // The running sums of the run, after adding each feed X to its position
    // X unless `keepFeedX`; sums and extremes snapped to 0.001.
    static SOverall analyzeAndFixOverall(CElementVector& elements, bool keepFeedX);

    IElementTreeEditor& getEditor() const { return *myEditor; }

private:
    IElementTreeEditor* myEditor;
};

}  // namespace USP
