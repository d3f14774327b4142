// The common base of the elongation strategies: the long-stitch choice and the geometry of a stretched satin column.
#pragma once

#include "USPModel/ElementRefs.h"

#include "PARI/CParameter.h"

#include <cstdint>

namespace USP {

class AElement;
class CElementVector;
class CSegment;
class CSwcEditorHelper;

// A strategy belongs to the elongation-and-density editor and works on the
// helper's current combination; it keeps no state between calls. Working
// lists hold deep copies of a segment's source actions, first as relative
// moves, then (`toAbsolutePositions` of the strategies) as positions on the
// stretched column.
class CSwcEditorElongator {
public:
    // Below this length a stitch is not split further (mm).
    static constexpr double kMinimalSubstitchStep = 1.0;
    // The least satin density used (mm).
    static constexpr float kMinimalDensity = 0.05F;

    explicit CSwcEditorElongator(CSwcEditorHelper& helper) : myHelper(&helper) {}
    virtual ~CSwcEditorElongator() = default;
    CSwcEditorElongator(const CSwcEditorElongator&) = delete;
    CSwcEditorElongator& operator=(const CSwcEditorElongator&) = delete;

    // Every segment of the pattern (number `patternIndex` in the helper's
    // combination) laid out again; true when every step succeeded.
    virtual bool elongateAllSegments(const CElementRef& pattern, std::int32_t patternIndex) = 0;

    // The long-stitch strategy for the next run, never forced to the classic one.
    void selectLongStitchStrategy();

    // X and Y of entry `index`; false, the outputs unchanged, past the end.
    static bool getPointOf(std::uint32_t index, const CElementVector& list, double& x, double& y);
    // Two points of the column edge the next stitch goes to, around entry
    // `i`: the same edge as `i` when `edgeFlag` equals `flag`, else the
    // other one. True only when both points were read; an index the table
    // does not cover leaves the points and answers true.
    static bool pickSameEdgePair(bool edgeFlag, bool flag, std::uint32_t i, const CElementVector& list, double& x1,
                                 double& y1, double& x2, double& y2);
    // For a stitch without feed the number of sub-stitches is lowered while
    // each would be shorter than `minStep` across.
    static std::int32_t reduceSubstitchCount(const AElement* action, double minStep, std::int32_t count);
    // The X at which the edge the next stitch goes to reaches `yAcc` +
    // `step` on the stretched column; `k` is the search start, kept from
    // call to call.
    double satinXAt(double yAcc, double step, bool flag, const CElementVector& list, std::int32_t& k) const;

protected:
    // How a style step stretches: X by `x`, Y by `y`. `twoFactors` marks
    // the steps where the two-factor strategy goes its own way (the satin
    // bound on the processor's link, no long-stitch pass inside the
    // subdivision, the machine's Y range kept without asking for the clutch).
    struct SStretch {
        float x{1.0F};
        float y{1.0F};
        bool twoFactors{false};
    };

    // What every segment of a pattern's run reads from the pattern.
    struct SPatternRun {
        PARI::CParameterRef skipCount;
        PARI::CParameterRef tripleParameter;
    };

    CSwcEditorHelper& helper() const { return *myHelper; }

    // The pattern readied for a run: segments without sources take their
    // stitches as sources, the extrema properties are there.
    SPatternRun beginPatternRun(const CElementRef& pattern);
    // The segment asserted to exist and its resize factors reset; null when
    // it is missing (`source` and `line` name the assertion).
    static CSegment* beginSegment(const CElementRef& segment, const char* source, std::int32_t line);
    // A satin density too small to lay out is raised to the least one.
    static float atLeastMinimalDensity(float density);

    static CSegment* asSegment(const CElementRef& element);
    // Fewer than two source actions cannot make a segment: such a segment
    // is left as it is rather than rebuilt short.
    static bool hasEnoughSources(const CElementRef& segment);
    // The segment's `SEW_ELONGATION_STYLE`, own or inherited; 2 without a value.
    static std::int32_t getElongationStyle(AElement& segment);
    // X of the first source action of the segment after `segmentIndex`
    // (after the last one: of segment 0); 0 when there is none.
    static double getNextFirstX(const AElement& pattern, std::int32_t segmentIndex);
    // The value behind the pattern's control link of `id`, when it holds
    // one, kept in the pattern through `store`.
    static void keepLinkedValue(AElement& pattern, std::int32_t id, void (AElement::*store)(double));

    // Style 0: the source stitches back, FFX folded into X; `source` and
    // `line` name the assertion for a missing segment.
    bool putSourcesBack(const CElementRef& segment, std::int32_t segmentIndex, std::int32_t patternIndex,
                        const char* source, std::int32_t line);
    // The relative moves of `list` turned into positions, X stretched by
    // `fx` and Y by `fy`; `extraX` is added to the last move. `minX`/`maxX`
    // widen to the positions; gives the end position and the last entry's
    // Y before the change. False for an empty list.
    static bool toStretchedPositions(CElementVector& list, float fx, float fy, double extraX, double& minX,
                                     double& maxX, double& xEnd, double& yEnd, double& lastY);
    // Style 1: the satin column stretched and laid out again at `density`.
    bool layOutSatinColumn(CSegment& segment, const SStretch& stretch, float density, double nextFirstX);
    // Style 2: every stitch after the first stretched and split into equal
    // sub-stitches whose moves add up to the stretched stitch.
    bool subdivide(CSegment& segment, const SStretch& stretch, std::int32_t segmentIndex, std::int32_t patternIndex,
                   double nextFirstX);

private:
    // A satin run, from the stretched working list: `count` stitches of
    // `step` between the edges, the last one ending at `totalX`.
    struct SSatinRun {
        double length{0.0};
        double step{0.0};
        std::int32_t count{2};
        double xPrev{0.0};
        double totalX{0.0};
        double lastY{0.0};
        double minX{0.0};
        double maxX{0.0};
        double nextFirstX{0.0};
    };

    // The children replaced by deep copies of the source actions, as they are.
    static void restoreSourceCopies(CSegment& segment);
    // Deep copies of the source actions with FFX folded into X; their X sum.
    static double makeWorkingList(const CSegment& segment, CElementVector& list);
    // The density knob cannot go beyond two stitches over the whole column:
    // its upper bound becomes half the column's length.
    void limitDensityBound(CSegment& segment, const SStretch& stretch, double length);
    // The stitch count of a satin run of length `length` at density
    // `density` (the density of the run's sign), before the parity rule;
    // a short run passes half its length to the processor's density link.
    std::int32_t countSatinStitches(double length, double density, bool lowerByBound);
    // The run laid out as the segment's children; then the property sets
    // go and npx runs along.
    void layOutSatinStitches(CSegment& segment, const CElementVector& list, const CElementRef& first,
                             const SSatinRun& run) const;
    // The stitch at `i` split into `k` (or, out of the machine's Y range,
    // `k` + 1) equal sub-stitches of (dx, dy) each; `i` and `count` move on
    // past the new ones.
    bool splitStitch(std::int32_t p, std::int32_t s, std::int32_t& i, std::int32_t& count, const CElementRef& action,
                     std::int32_t k, double dx, double dy, bool askClutch);

    CSwcEditorHelper* myHelper;
};

}  // namespace USP
