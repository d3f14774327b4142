// The sewing-side editors' toolbox: finds elements of the combination by number, edits the tree through named commands or directly, and owns the long-stitch strategies.
#pragma once

#include "USP/CSwcEditorLongstitchClassic.h"
#include "USP/CSwcEditorLongstitchSmart.h"
#include "USPModel/ElementRefs.h"

#include "PARI/CParameter.h"

#include <cstdint>
#include <string>

namespace PARI {
class IParameterSet;
}

namespace USP {

class CArgumentMap;
class CElementFactory;
class CProcessor;
class IElementTreeEditor;

// One helper belongs to one editor and lives as long as it. Patterns,
// segments and actions are addressed by their numbers in the tree editor's
// current combination (all from 0); a number out of range gives an empty
// reference. Changes that must pass the tree editor's command handling
// (selection, history, observers) are named edit commands; coordinates,
// properties and rebuilt segments are changed directly on the elements.
// All lengths are millimetres, as stored in the tree.
class CSwcEditorHelper {
public:
    static constexpr double kDefaultLimit = 100.0;
    static constexpr double kRangeXWithoutValue = 4.5;
    static constexpr double kRangeYWithoutValue = 5.0;

    CSwcEditorHelper();
    // Releases the held combination.
    virtual ~CSwcEditorHelper();
    CSwcEditorHelper(const CSwcEditorHelper&) = delete;
    CSwcEditorHelper& operator=(const CSwcEditorHelper&) = delete;

    // "remove element" after selecting the element (tag 0).
    virtual void removeIndexedElement(std::int32_t pattern, std::int32_t segment, std::int32_t action);
    // Rebuilds a skip-stitch segment from its source actions: the sources
    // repeat cyclically, `skipCount` of them at a time marked
    // `SEW_ACTION_SKIP`, until an unmarked copy falls on the last source
    // (see `isSkipStitchSegment`). False when a source is missing; what was
    // appended until then stays.
    virtual bool insertSkipStitches(const CElementRef& segment, const PARI::CParameterRef& skipCount,
                                    std::int32_t ignored);
    // The parameter of the element's operand for the id, else its own
    // property; empty unless it holds a value.
    virtual PARI::CParameterRef getEffectiveParameter(const CElementRef& element, std::int32_t id);
    // Gives every child the properties of the source action at the
    // corresponding place; always true.
    virtual bool transferSourceProperties(const CElementRef& segment);
    // "select indexed element" (tag 0); a negative number stops the walk.
    virtual void selectIndexedElement(std::int32_t pattern, std::int32_t segment, std::int32_t action);
    // The same as `removeIndexedElement`.
    virtual void removeIndexedElementAgain(std::int32_t pattern, std::int32_t segment, std::int32_t action);
    // "select element" with "Mode" "set" on `first`, then, when `second` is
    // another element, "fill" up to it; both with tag 1.
    virtual void selectElements(const CElementRef& first, const CElementRef& second);

    // Set-up by the owning editor: the objects of the processor's root, then
    // the sewing range read once (a processor is required for that).
    void setUspObjects(IElementTreeEditor* treeEditor, CProcessor* processor, CElementFactory* elementFactory);
    void readMachineRange();

    // ---- Lookups ----
    CElementRef getCombination();
    CElementRef getPattern(std::int32_t pattern);
    CElementRef getPattern(const CElementRef& combination, std::int32_t pattern);
    CElementRef getSegment(std::int32_t pattern, std::int32_t segment);
    CElementRef getSegment(const CElementRef& combination, std::int32_t pattern, std::int32_t segment);
    CElementRef getAction(std::int32_t pattern, std::int32_t segment, std::int32_t action);
    // The first action of the segment after (p, s); after the last segment
    // that of segment 0; in a pattern of one segment that of segment s.
    CElementRef getFirstActionOfNextSegment(std::int32_t pattern, std::int32_t segment);
    void holdCombination(const CElementRef& combination);
    const CElementRef& getHeldCombination() const { return myCombination; }
    // False for an empty element.
    bool setEditorCombination(const CElementRef& element);

    // ---- Named edit commands ----
    // Answers the command's result (tag 1).
    bool removeIndexedElementNotified(std::int32_t pattern, std::int32_t segment, std::int32_t action);
    // A new action (kind 1, at 0/0) with its own copy of `properties` at
    // `position` of segment (p, s); the caller sets its steps.
    bool addElement(std::int32_t pattern, std::int32_t segment, std::int32_t position,
                    const PARI::IParameterSet* properties, bool insertBetween);

    // ---- Direct edits ----
    // False when the action does not exist.
    bool setActionXY(std::int32_t pattern, std::int32_t segment, std::int32_t action, double x, double y);
    // The children replaced by copies of the source actions with FFX added
    // to X; `sum` grows by every new X.
    bool rebuildFromSources(const CElementRef& segment, double& sum);
    // A segment built by hand or by an edit has no source actions yet: its
    // stitches as they stand become its plain form, so that a rebuild keeps
    // them. One holding inserted stitches is left, they are not plain.
    static void takeMissingSources(const CElementRef& pattern);
    // The running X sum of the segment's actions but the last, on the
    // 0.001 grid, as their npx.
    void accumulateNeedlePositions(const CElementRef& segment, std::int32_t pattern, std::int32_t segmentIndex);

    // ---- Pass-throughs to the processor ----
    PARI::CParameterRef getProcessorParameter(std::int32_t id);
    PARI::CParameterRef getProcessorParameterByOperand(std::int32_t id);
    void getCurrentPosition(std::int32_t& pattern, std::int32_t& segment, std::int32_t& action);
    bool isNeedleBarClutchAvailable();
    bool setControlLinkRange(const PARI::CParameterRef& parameter);
    bool setControlLinkValue(const PARI::CParameterRef& parameter);

    // ---- Long stitches ----
    // The smart strategy when `SEW_SMART_LONGSTITCH_ENABLED` is true and
    // `forceClassic` is not, else the classic one.
    void chooseLongStitchStrategy(bool forceClassic);
    bool runLongStitchFirstPass(const CElementRef& segment, const PARI::CParameterRef& skipCount, double& sum);
    bool runLongStitchSecondPass(const CElementRef& segment, const PARI::CParameterRef& skipCount, double& sum);
    // A short segment (three sources, the only one of its pattern) whose
    // skip count covers it: it is repeated with skipped stitches instead of
    // being elongated.
    bool isSkipStitchSegment(const PARI::CParameterRef& skipCount, const CElementRef& segment);
    CSwcEditorLongstitchClassic* getActiveLongStitch() const { return myLongStitch; }
    CSwcEditorLongstitchClassic& getClassicLongStitch() { return myLongStitchClassic; }
    CSwcEditorLongstitchSmart& getSmartLongStitch() { return myLongStitchSmart; }

    // ---- Stitch transformations ----
    // Every stitch from the second on that is not suppressed is followed by
    // a stitch back and one forward again; the last child then closes the X
    // sum of the sources. False, without any change, for a segment outside
    // the tree editor's combination; false when a new stitch could not be set.
    bool applyTripleStitch(const CElementRef& segment, const PARI::CParameterRef& tripleParameter);
    // A segment of two stitches whose sources carry the step-stitch mark:
    // the second stitch is split into its feed part and its lateral part.
    bool splitStepStitch(const CElementRef& segment);
    // `SEW_PATTERN_EXTREMA_X` and `SEW_PATTERN_EXTREMA_Y` where the pattern
    // has none, after recalculating it.
    void ensurePatternExtremaProperties(const CElementRef& pattern);
    bool recalculatePattern(const CElementRef& pattern);
    // Degrees: 0 along +Y, 90 along -X, 180 along -Y, 270 along +X.
    static void getVectorAngle(double dx, double dy, double& angle);
    // The X where the line through (x1, y1) and (x2, y2) reaches
    // Y = yAcc + step; x1 for a (nearly) vertical or horizontal line.
    static double getXAtY(double yAcc, double step, double x1, double x2, double y1, double y2);

    // ---- Accessors ----
    double getMinX() const { return myMinX; }
    double getMaxX() const { return myMaxX; }
    double getMinY() const { return myMinY; }
    double getMaxY() const { return myMaxY; }
    IElementTreeEditor* getTreeEditor() const { return myTreeEditor; }
    CProcessor* getProcessor() const { return myProcessor; }
    CElementFactory* getElementFactory() const { return myElementFactory; }

private:
    bool applyCommand(const std::string& name, const CArgumentMap& arguments, bool notify);
    // The combination of the no-combination lookups; asserts when there is none.
    CElementRef requireCombination(std::int32_t line);
    // Copies of `source`'s own parameters into `target`'s own set.
    static void copyOwnParameters(AElement& target, const AElement& source);

    double myMinX{-kDefaultLimit};
    double myMinY{-kDefaultLimit};
    double myMaxX{kDefaultLimit};
    double myMaxY{kDefaultLimit};
    CElementRef myCombination;
    CSwcEditorLongstitchClassic myLongStitchClassic;
    CSwcEditorLongstitchSmart myLongStitchSmart;
    CSwcEditorLongstitchClassic* myLongStitch{nullptr};
    CElementFactory* myElementFactory{nullptr};
    IElementTreeEditor* myTreeEditor{nullptr};
    CProcessor* myProcessor{nullptr};
};

}  // namespace USP
