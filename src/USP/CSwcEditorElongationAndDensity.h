// The sewing-side editor that stretches the patterns of the active combination along the feed and lays satin columns out at the stitch density.
#pragma once

#include "USP/CSwcEditor.h"
#include "USP/CSwcEditorElongationOneDimension.h"
#include "USP/CSwcEditorElongationTwoDimension.h"

#include <cstdint>
#include <memory>

namespace USP {

// The stitch manager makes it for one run (`applyElongationAndDensity`)
// and calls `execute`. It owns both elongation strategies and picks one per
// pattern: the two-factor one when the pattern has `SEW_ELONGATION_X` or
// `SEW_ELONGATION_Y`, else the one-factor one.
class CSwcEditorElongationAndDensity : public CSwcEditor {
public:
    CSwcEditorElongationAndDensity(CSwcCombinationSupplier* supplier, IStitchManager* stitchManager, IUspManager& root);
    ~CSwcEditorElongationAndDensity() override;

    // One pattern (`patternIndex` >= 0) or all (negative) of the tree
    // editor's combination elongated; without `force` a pattern carrying
    // the element flag is left alone. A pattern mirrored vertically is
    // elongated unmirrored and mirrored again when its mirror property
    // asks for it. False without a tree editor or when a step failed.
    bool execute(std::int32_t patternIndex, bool force) override;
    // Makes the strategy for `pattern` active; whether it is the two-factor one.
    bool chooseStrategy(const CElementRef& pattern);

    CSwcEditorElongator* getActiveStrategy() const { return myActiveStrategy; }
    CSwcEditorElongationOneDimension& getOneDimension() { return *myOneDimension; }
    CSwcEditorElongationTwoDimension& getTwoDimension() { return *myTwoDimension; }

private:
    std::unique_ptr<CSwcEditorElongationOneDimension> myOneDimension;
    std::unique_ptr<CSwcEditorElongationTwoDimension> myTwoDimension;
    CSwcEditorElongator* myActiveStrategy;
};

}  // namespace USP
