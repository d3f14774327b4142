/*
 * Lengthens the patterns of the combination by a whole factor, adding stitches instead of only
 * widening the moves. elongateByInteger takes off an applied mirror, asks isElongatedByFactor and
 * checkInsertedStitches whether the pattern is already done, and otherwise calls elongatePattern.
 * That first restores the plain segments and then, for a factor above 1, lets elongateSegments
 * pick the satin or the straight method by the segment's style. The state that lasts between runs
 * is in the segments: the factor each one keeps and the mark on its inserted stitches. Restoring
 * has to come before inserting, or stitches would be added to an already lengthened segment.
 */
#include "USP/CSwcEditorElongationByIntegerOnly.h"

#include "USPModel/AElement.h"
#include "USPModel/CPattern.h"
#include "USPModel/CSegment.h"
#include "USPModel/ElementParamIds.h"

#include "PARI/CRwParamSet.h"
#include "PARI/CVariant.h"
#include "TCSI/Assert.h"

#include <cmath>
#include <cstdint>

namespace USP {

namespace {

constexpr const char* kCSwcEditorElongationByIntegerOnlySource = "CSwcEditorElongationByIntegerOnly";
// Net moves no larger than this are taken as zero before they are divided by the factor.
constexpr double kNoMove = 0.000001;

CSegment* asSegment(const CElementRef& element)
{
    return element && element->getLevel() == kLevelSegment ? static_cast<CSegment*>(element.get()) : nullptr;
}

// The pattern's whole factor, inherited; 1 without a value.
std::int32_t elongationFactorOf(AElement& pattern)
{
    const PARI::CParameterRef factor = pattern.findInheritedParameter(Param::SEW_ELONGATION_FACTOR);
    return PARI::isParameterValueSet(factor) ? factor->getValue()->getLong() : 1;
}

std::int32_t elongationStyleOf(AElement& segment)
{
    // A segment without a style value is treated as style 2, which elongateSegments sends to
    // elongateSubdividedSegment.
    const PARI::CParameterRef style = segment.findInheritedParameter(Param::SEW_ELONGATION_STYLE);
    return PARI::isParameterValueSet(style) ? style->getValue()->getLong() : 2;
}

bool hasInsertedStitches(const AElement& segment)
{
    for (std::int32_t i = 0; i < segment.getChildCount(); ++i) {
        if (segment.getChild(i)->isEditorInserted()) {
            return true;
        }
    }
    return false;
}

}  // namespace

CSwcEditorElongationByIntegerOnly::CSwcEditorElongationByIntegerOnly(CSwcCombinationSupplier* supplier,
                                                                     IStitchManager* stitchManager, IUspManager& root)
    : CSwcEditor(supplier, stitchManager, root)
{
}

bool CSwcEditorElongationByIntegerOnly::elongateByInteger()
{
    CSwcEditorHelper& tools = getHelper();
    if (tools.getTreeEditor() == nullptr) {
        return false;
    }
    const CElementRef combination = tools.getCombination();
    if (!VXK_CHECK(combination, kCSwcEditorElongationByIntegerOnlySource, 47)) {
        return false;
    }
    bool result = true;
    for (std::int32_t i = 0; i < combination->getChildCount(); ++i) {
        const CElementRef pattern = tools.getPattern(combination, i);
        if (!pattern || pattern->getLevel() != kLevelPattern) {
            continue;
        }
        auto& patternElement = static_cast<CPattern&>(*pattern);
        const PARI::CParameterRef mirror = patternElement.findLinkParameter(Param::SEW_PATTERN_MIRROR_VERTICAL);
        // Stitches are inserted into the unmirrored pattern; a mirror that
        // is not applied to the stitches is left for the density run.
        const bool unmirror = PARI::isParameterValueSet(mirror) && mirror->getValue()->getBool() &&
                              patternElement.isVerticalMirrorApplied();
        if (unmirror) {
            patternElement.toggleVerticalMirror();
        }
        // The kept factor alone is not enough: the density run rebuilds
        // segments from their sources and takes the inserted stitches out.
        const bool elongated = isElongatedByFactor(combination, i) &&
                               (elongationFactorOf(patternElement) < 1 || checkInsertedStitches(combination, i));
        // A factor below 1 is judged by the kept factor alone, since checkInsertedStitches has no
        // stitch count to expect for it.
        if (!elongated) {
            result = elongatePattern(combination, i) && result;
        }
        // This undoes the toggle above under the same condition, so the pattern leaves the loop
        // with the mirror state it came in with, whether or not it was elongated.
        if (unmirror) {
            patternElement.toggleVerticalMirror();
        }
    }
    return result;
}

bool CSwcEditorElongationByIntegerOnly::isElongatedByFactor(const CElementRef& combination, std::int32_t patternIndex)
{
    CSwcEditorHelper& tools = getHelper();
    const CElementRef pattern = tools.getPattern(combination, patternIndex);
    if (!pattern) {
        return true;
    }
    const std::int32_t factor = elongationFactorOf(*pattern);
    for (std::int32_t s = 0; s < pattern->getChildCount(); ++s) {
        const CSegment* segment = asSegment(tools.getSegment(combination, patternIndex, s));
        if (!VXK_CHECK(segment != nullptr, kCSwcEditorElongationByIntegerOnlySource, 605)) {
            continue;
        }
        // One segment with a different kept factor is enough to have the whole pattern redone. A
        // missing pattern and a pattern without segments both count as done.
        if (segment->getIntegerElongation() != factor) {
            return false;
        }
    }
    return true;
}

std::int32_t CSwcEditorElongationByIntegerOnly::countInsertedRun(const AElement& segment, std::int32_t first)
{
    // The last child is left out even if it is marked. With children plain, inserted, inserted,
    // plain and first = 1, the loop counts indexes 1 and 2 and gives 2.
    std::int32_t count = 0;
    for (std::int32_t i = first; i < segment.getChildCount() - 1 && segment.getChild(i)->isEditorInserted(); ++i) {
        ++count;
    }
    return count;
}

bool CSwcEditorElongationByIntegerOnly::checkInsertedStitches(const CElementRef& combination, std::int32_t patternIndex)
{
    CSwcEditorHelper& tools = getHelper();
    const CElementRef pattern = tools.getPattern(combination, patternIndex);
    if (!pattern) {
        return true;
    }
    const std::int32_t factor = elongationFactorOf(*pattern);
    bool result = true;
    // Only the first run of inserted stitches in each segment is measured, not the later ones, and
    // the loop ends at the first segment that does not match.
    for (std::int32_t s = 0; s < pattern->getChildCount() && result; ++s) {
        const CElementRef segment = tools.getSegment(combination, patternIndex, s);
        if (!VXK_CHECK(segment, kCSwcEditorElongationByIntegerOnlySource, 644)) {
            continue;
        }
        const bool satin = elongationStyleOf(*segment) == 1;
        if (!VXK_CHECK(factor >= 1, kCSwcEditorElongationByIntegerOnlySource, satin ? 488 : 537)) {
            continue;
        }
        if (!VXK_CHECK(segment->getChildCount() >= 2, kCSwcEditorElongationByIntegerOnlySource, satin ? 500 : 549)) {
            result = false;
            continue;
        }
        // The run starts where the elongation methods insert first: before stitch 1 in a straight
        // segment, before stitch 2 in satin. For factor 3 that means 2 stitches in a straight
        // segment and 4 in satin; for factor 1 both must be 0.
        result =
            satin ? countInsertedRun(*segment, 2) == 2 * (factor - 1) : countInsertedRun(*segment, 1) == factor - 1;
    }
    return result;
}

bool CSwcEditorElongationByIntegerOnly::elongatePattern(const CElementRef& combination, std::int32_t patternIndex)
{
    // The restore of a later run rebuilds from the sources.
    CSwcEditorHelper::takeMissingSources(getHelper().getPattern(combination, patternIndex));
    const bool restored = restoreSegments(patternIndex);
    const CElementRef pattern = getHelper().getPattern(combination, patternIndex);
    if (!pattern) {
        return restored;
    }
    const PARI::CParameterRef factor = pattern->findInheritedParameter(Param::SEW_ELONGATION_FACTOR);
    // With no value or a factor of 1 or less the work ends with the restored plain segments.
    if (PARI::isParameterValueSet(factor) && factor->getValue()->getLong() > 1) {
        return restored && elongateSegments(patternIndex, factor->getValue()->getLong());
    }
    return restored;
}

bool CSwcEditorElongationByIntegerOnly::restoreSegments(std::int32_t patternIndex)
{
    CSwcEditorHelper& tools = getHelper();
    const CElementRef pattern = tools.getPattern(patternIndex);
    if (!pattern) {
        return true;
    }
    bool result = true;
    for (std::int32_t s = 0; s < pattern->getChildCount(); ++s) {
        const CElementRef segment = tools.getSegment(patternIndex, s);
        CSegment* target = asSegment(segment);
        // A child that is not a segment is passed over without making the result false.
        if (!VXK_CHECK(target != nullptr, kCSwcEditorElongationByIntegerOnlySource, 682)) {
            continue;
        }
        // A segment an earlier run elongated gets its plain stitches back
        // from its sources, with their moves as they were; taking the
        // inserted stitches out alone would leave the survivors with the
        // stretched moves.
        if (hasInsertedStitches(*target) && target->getWorkingActionCount() >= 2) {
            // The call needs somewhere to put its sum; the value is not used here.
            double sum = 0.0;
            result = tools.rebuildFromSources(segment, sum) && result;
        }
        tools.accumulateNeedlePositions(segment, patternIndex, s);
        // Zero stands for a plain segment until elongateSegments writes the new factor. When the
        // factor is 1 nothing overwrites it, so isElongatedByFactor does not match and the next
        // run restores again.
        target->setIntegerElongation(0);
    }
    return result;
}

bool CSwcEditorElongationByIntegerOnly::elongateSegments(std::int32_t patternIndex, std::int32_t factor)
{
    CSwcEditorHelper& tools = getHelper();
    const CElementRef pattern = tools.getPattern(patternIndex);
    if (!pattern) {
        return true;
    }
    bool result = true;
    for (std::int32_t s = 0; s < pattern->getChildCount(); ++s) {
        const CElementRef segment = tools.getSegment(patternIndex, s);
        CSegment* target = asSegment(segment);
        if (!VXK_CHECK(target != nullptr, kCSwcEditorElongationByIntegerOnlySource, 425)) {
            continue;
        }
        switch (elongationStyleOf(*target)) {
        case 1:
            result = elongateSatinSegment(segment, factor, s, patternIndex) && result;
            break;
        case 2:
            result = elongateSubdividedSegment(segment, factor, s, patternIndex) && result;
            break;
        default:
            break;
        }
        // The factor is kept for styles that get no stitches too, and also when an insertion
        // failed; the failure shows only in the result.
        target->setIntegerElongation(factor);
    }
    return result;
}

bool CSwcEditorElongationByIntegerOnly::elongateSubdividedSegment(const CElementRef& segment, std::int32_t factor,
                                                                  std::int32_t segmentIndex, std::int32_t patternIndex)
{
    if (!VXK_CHECK(segment, kCSwcEditorElongationByIntegerOnlySource, 309)) {
        return false;
    }
    std::int32_t n = segment->getChildCount();
    if (!VXK_CHECK(n >= 2, kCSwcEditorElongationByIntegerOnlySource, 317)) {
        return false;
    }
    CSwcEditorHelper& tools = getHelper();
    const std::int32_t p = patternIndex;
    const std::int32_t s = segmentIndex;
    bool result = true;
    tools.accumulateNeedlePositions(segment, p, s);
    AElement* last = segment->getChild(n - 1);
    const CElementRef nextFirst = tools.getFirstActionOfNextSegment(p, s);
    // The move into the next segment is added to the last stitch before the loop, because the loop
    // reads each X once and divides it.
    if (nextFirst) {
        last->setX(last->getX() + nextFirst->getX());
    }
    // Stitch 0 is not repeated. Three stitches with factor 2 become 1 + 2 * 2 = 5.
    std::int32_t i = 1;
    while (i < n) {
        const CElementRef action = tools.getAction(p, s, i);
        if (!action) {
            break;
        }
        // X has to be read before the insertions, since setActionXY below overwrites it. An X of 3
        // with factor 3 gives three stitches of 1 each, so the total move is kept.
        const double x = action->getX();
        const double dx = std::fabs(x) > kNoMove ? x / factor : 0.0;
        if (factor >= 2) {
            // n grows with the insertions so that the loop still reaches the original last stitch.
            n += factor - 1;
            for (std::int32_t r = 0; r < factor - 1; ++r) {
                // Each copy goes in front of the original and takes its parameters. After the ++i
                // below, i is back on the original, which is where the next round inserts again.
                result = tools.addElement(p, s, i, action->getOwnParameters(), true) && result;
                const CElementRef inserted = tools.getAction(p, s, i);
                // Y is read back after the insertion and then doubled, here and for the following
                // stitch, so these reads must not be moved ahead of addElement.
                result = inserted && tools.setActionXY(p, s, i, dx, 2.0 * inserted->getY()) && result;
                ++i;
                const CElementRef following = tools.getAction(p, s, i);
                result = following && tools.setActionXY(p, s, i, dx, 2.0 * following->getY()) && result;
            }
        }
        // This steps past the original to the next stitch that has not been repeated yet.
        ++i;
    }
    tools.accumulateNeedlePositions(segment, p, s);
    return result;
}

bool CSwcEditorElongationByIntegerOnly::elongateSatinSegment(const CElementRef& segment, std::int32_t factor,
                                                             std::int32_t segmentIndex, std::int32_t patternIndex)
{
    if (!VXK_CHECK(segment, kCSwcEditorElongationByIntegerOnlySource, 118)) {
        return false;
    }
    std::int32_t n = segment->getChildCount();
    if (!VXK_CHECK(n >= 2, kCSwcEditorElongationByIntegerOnlySource, 126)) {
        return false;
    }
    CSwcEditorHelper& tools = getHelper();
    const std::int32_t p = patternIndex;
    const std::int32_t s = segmentIndex;
    const std::int32_t k = factor;
    bool result = true;

    // The feed of the closing stitches is shared out over the new pairs.
    const std::int32_t e = (n % 2 == 1) ? 2 : 1;
    // With n = 5 and k = 3, e is 2 and m is 2 * (5 - 2 - 1) = 4, the number of stitches the loop
    // below inserts. The Y of stitches 3 and 4 is then divided by 4. With three stitches or fewer,
    // or a factor of 1, m is 0 and the average stays 0, which also avoids a division by zero.
    const std::int32_t m = (k - 1) * (n - e - 1);
    double avgY = 0.0;
    if (m > 0) {
        double closingY = 0.0;
        for (std::int32_t i = n - e; i < n; ++i) {
            closingY += segment->getChild(i)->getY();
        }
        avgY = closingY / m;
    }
    tools.accumulateNeedlePositions(segment, p, s);
    AElement* last = segment->getChild(n - 1);
    const CElementRef nextFirst = tools.getFirstActionOfNextSegment(p, s);
    if (nextFirst) {
        last->setX(last->getX() + nextFirst->getX());
    }
    if (n > 3) {
        double x1 = 0.0;
        double y1 = 0.0;
        double x2 = 0.0;
        double y2 = 0.0;
        double dxA = 0.0;
        double dxB = 0.0;
        std::int32_t c = 1;
        while (c + 2 < n) {
            // Odd and even c take turns: the odd step measures a pair and the even step inserts
            // with those values. Each insertion moves c by 2 * (k - 1), an even number, so the
            // turn order holds.
            if (c % 2 == 1) {
                const CElementRef across = tools.getAction(p, s, c);
                const CElementRef back = tools.getAction(p, s, c + 1);
                if (!across || !back) {
                    return false;
                }
                x1 = across->getX();
                y1 = across->getY();
                x2 = back->getX();
                y2 = back->getY();
                // x1 + x2 is the net advance from one stitch on this side to the next, and dxA is
                // one k-th of it. dxB below is the same for the other side, from x2 and the
                // following stitch's x3.
                dxA = std::fabs(x1 + x2) > kNoMove ? (x1 + x2) / k : 0.0;
                double x3 = 0.0;
                if (c + 2 < n - 1) {
                    x3 = tools.getAction(p, s, c + 2)->getX();
                } else {
                    tools.accumulateNeedlePositions(segment, p, s);
                    x3 = static_cast<double>(tools.getAction(p, s, c + 2)->getX()) + tools.getAction(p, s, 0)->getX();
                }
                dxB = std::fabs(x2 + x3) > kNoMove ? (x2 + x3) / k : 0.0;
            } else {
                std::int32_t pairs = 0;
                if (k >= 2) {
                    // Both the bound and c move on by the new stitches, so the next odd step lands
                    // on the next original pair and not on an inserted one.
                    n += 2 * (k - 1);
                    pairs = k - 1;
                    for (std::int32_t j = 0; j <= k - 2; ++j) {
                        const CElementRef current = tools.getAction(p, s, c);
                        if (!current) {
                            return false;
                        }
                        // The original's move is saved before the insertions and written back
                        // after them, since the next round reads it again from the same stitch.
                        const double savedX = current->getX();
                        const double savedY = current->getY();
                        result = tools.addElement(p, s, c, current->getOwnParameters(), true) && result;
                        // Take x1 = 10, x2 = -8, x3 = 10 and k = 2, so dxA and dxB are both 1. The
                        // new pair gets 1 - 10 = -9 and 10 - 1 + 1 = 10. The needle, starting at
                        // 0, then goes to 10, 1 and 11, a step of 1 on each side.
                        result = tools.setActionXY(p, s, c, (j + 1) * dxA - x1 - j * dxB, avgY + y2) && result;
                        ++c;
                        result = tools.addElement(p, s, c, current->getOwnParameters(), true) && result;
                        result = tools.setActionXY(p, s, c, x1 - (j + 1) * dxA + (j + 1) * dxB, avgY + y1) && result;
                        ++c;
                        result = tools.setActionXY(p, s, c, savedX, savedY) && result;
                    }
                }
                const CElementRef closing = tools.getAction(p, s, c);
                if (closing) {
                    // Each inserted pair advances by dxB in total, so the original gives that up.
                    // In the example it becomes -8 - 1 = -9, the needle ends at 2, and that equals
                    // x1 + x2 as before. With k = 1 there are no pairs and x2 stays.
                    result = tools.setActionXY(p, s, c, x2 - pairs * dxB, closing->getY()) && result;
                }
            }
            ++c;
        }
    }
    // The positions are accumulated once more because the insertions and new moves have changed
    // the segment since the earlier call.
    tools.accumulateNeedlePositions(segment, p, s);
    return result;
}

}  // namespace USP
