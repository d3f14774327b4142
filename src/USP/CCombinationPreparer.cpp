/*
 * Changes the X steps, Y steps and feeds of a combination's tree in place, with one normalisation
 * at the core: clamp the pattern start into the machine's X range, then close the segments. Both
 * the resize and the sideways pass finish by running that normalisation over the tree they have
 * changed. The sideways pass first opens the closed segments again, hands all actions of a pattern
 * to the tree editor as one list, and relies on the final normalisation to close them. Structural
 * errors go to the error manager; machine ranges and parameters come from the processor.
 */
#include "USP/CCombinationPreparer.h"

#include "USP/CProcessor.h"
#include "USP/IElementTreeEditor.h"
#include "USP/IErrorManager.h"
#include "USPModel/AElement.h"
#include "USPModel/CElementVector.h"
#include "USPModel/CSegment.h"
#include "USPModel/ElementParamIds.h"
#include "USPI/UspErrorCodes.h"

#include "PARI/CParameter.h"
#include "PARI/CVariant.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace USP {

namespace {

constexpr std::int32_t kConnectingStitchPatternType = 44;

constexpr auto kErrorCombinationIsNull = static_cast<USPI::EError>(58);
constexpr auto kErrorCombinationNeedsPattern = static_cast<USPI::EError>(11);
constexpr auto kErrorPatternNeedsSegment = static_cast<USPI::EError>(10);

bool hasValue(const PARI::CParameterRef& parameter)
{
    return PARI::isParameterValueSet(parameter);
}

AElement* firstAction(AElement& pattern)
{
    AElement* segment = pattern.getChild(0);
    return segment != nullptr ? segment->getChild(0) : nullptr;
}

// Takes the last action of the last segment, which for a pattern of one segment lies in the same
// segment as the first action.
AElement* lastAction(AElement& pattern)
{
    AElement* segment = pattern.getChild(pattern.getChildCount() - 1);
    return segment != nullptr ? segment->getChild(segment->getChildCount() - 1) : nullptr;
}

double sumOfXSteps(const AElement& segment)
{
    double sum = 0.0;
    for (std::int32_t i = 0; i < segment.getChildCount(); ++i) {
        sum += segment.getChild(i)->getX();
    }
    return sum;
}

// The factor of `id`: the pattern's control link first, then its own
// property; 1 without a value.
double resizeFactor(AElement& pattern, std::int32_t id)
{
    // The own property is looked up only when the link has no such parameter at all. A link
    // parameter that exists without a value gives 1.0.
    PARI::CParameterRef parameter = pattern.findLinkParameter(id);
    if (!parameter) {
        parameter = pattern.findOwnParameter(id);
    }
    return hasValue(parameter) ? parameter->getValue()->getFloat() : 1.0;
}

// Nearest multiple of 0.001, halves away from zero.
double snapToMicrometres(double value)
{
    return std::round(value * 1000.0) / 1000.0;
}

}  // namespace

CCombinationPreparer::CCombinationPreparer(CProcessor& processor, IErrorManager& errorManager,
                                           IElementTreeEditor& editor, IElementFactory& elementFactory)
    : myProcessor(processor), myErrorManager(errorManager), myEditor(editor), myElementFactory(elementFactory)
{
}

void CCombinationPreparer::getMachineRanges(double& xMin, double& xMax, double& ffxMin, double& ffxMax, double& yMin,
                                            double& yMax)
{
    // The defaults go in before the processor is asked, so any limit that its call leaves alone
    // still holds a usable number.
    xMin = -4.5;
    xMax = 4.5;
    ffxMin = -1.08;
    ffxMax = 1.08;
    yMin = -6.0;
    yMax = 6.0;
    myProcessor.getMachineRanges(xMin, xMax, ffxMin, ffxMax, yMin, yMax);
}

bool CCombinationPreparer::checkAndNormalizeCombination(const CElementRef& combination, std::int32_t patternIndex)
{
    if (!combination) {
        myErrorManager.doError(kErrorCombinationIsNull, " --> Combination is NULL");
        return false;
    }
    // In combination mode a combination without patterns is accepted: the loop below then has
    // nothing to do and the answer is true.
    if (!myProcessor.isCombinationMode() && combination->getChildCount() == 0) {
        myErrorManager.doError(kErrorCombinationNeedsPattern, combination->describeForMessage().c_str());
        return false;
    }
    double xMin = 0.0;
    double xMax = 0.0;
    double ffxMin = 0.0;
    double ffxMax = 0.0;
    double yMin = 0.0;
    double yMax = 0.0;
    getMachineRanges(xMin, xMax, ffxMin, ffxMax, yMin, yMax);

    std::vector<AElement*> patterns;
    // Index 0 means all patterns here, just like a negative one. An index for which there is no
    // child leaves the list empty, and the answer is true without any check.
    if (patternIndex < 1) {
        for (std::int32_t i = 0; i < combination->getChildCount(); ++i) {
            patterns.push_back(combination->getChild(i));
        }
    } else if (AElement* pattern = combination->getChild(patternIndex); pattern != nullptr) {
        patterns.push_back(pattern);
    }
    // Patterns are checked and changed one after the other, so when a later one fails, those
    // before it have already been normalised.
    for (AElement* pattern : patterns) {
        if (pattern->getChildCount() == 0) {
            myErrorManager.doError(kErrorPatternNeedsSegment, pattern->describeForMessage().c_str());
            return false;
        }
        AElement* firstSegment = pattern->getChild(0);
        // The clamp needs two different actions. With a single one, a start of -5.0 would be set
        // to -4.5 and then, as the last action, moved back by 0.5 to -5.0.
        if (firstSegment->getChildCount() < 2) {
            myErrorManager.doError(USPI::eErrorSegmentNeedsTwoActions, firstSegment->describeForMessage().c_str());
            return false;
        }
        // The clamp has to come before the closing. It alters the first step, so run afterwards it
        // would leave the first of several segments with a sum other than zero.
        clampStart(*pattern, xMin, xMax);
        closeSegments(*pattern);
    }
    return true;
}

// Keeps the sum of all X steps of the pattern, and so its end position. With xMin -4.5, a first
// step of -5.0 becomes -4.5 and a last step of 1.0 becomes 0.5.
void CCombinationPreparer::clampStart(AElement& pattern, double xMin, double xMax)
{
    AElement* first = firstAction(pattern);
    AElement* last = lastAction(pattern);
    if (first == nullptr || last == nullptr) {
        return;
    }
    const double x = first->getX();
    if (x < xMin) {
        first->setX(static_cast<float>(xMin));
        last->setX(static_cast<float>(last->getX() - (xMin - x)));
    } else if (x > xMax) {
        first->setX(static_cast<float>(xMax));
        last->setX(static_cast<float>(last->getX() + (x - xMax)));
    }
}

// Works from front to back because each segment's sum must already include what the one before
// handed on. Segments with sums 2, 3 and 1 end up with 0, 0 and 6. A second run finds sums of zero
// and moves nothing further, apart from float rounding.
void CCombinationPreparer::closeSegments(AElement& pattern)
{
    for (std::int32_t k = 0; k + 1 < pattern.getChildCount(); ++k) {
        AElement* segment = pattern.getChild(k);
        AElement* next = pattern.getChild(k + 1);
        // Without an action on both sides there is no step to take the displacement from or to put
        // it on, so the pair stays as it is.
        if (segment->getChildCount() == 0 || next->getChildCount() == 0) {
            continue;
        }
        const double sum = sumOfXSteps(*segment);
        AElement* last = segment->getChild(segment->getChildCount() - 1);
        last->setX(static_cast<float>(last->getX() - sum));
        AElement* nextFirst = next->getChild(0);
        nextFirst->setX(static_cast<float>(nextFirst->getX() + sum));
    }
}

// Steps {1, 2} and {0, 3} are closed to {1, -1} and {3, 3}; this turns them back into {1, 2} and
// {0, 3}. An offset that the next segment had before the closing moves onto the previous last step
// as well, so the total stays the same.
void CCombinationPreparer::moveSegmentStartOffsets(AElement& pattern)
{
    for (std::int32_t k = 0; k + 1 < pattern.getChildCount(); ++k) {
        AElement* segment = pattern.getChild(k);
        AElement* next = pattern.getChild(k + 1);
        if (segment->getChildCount() == 0 || next->getChildCount() == 0) {
            continue;
        }
        AElement* last = segment->getChild(segment->getChildCount() - 1);
        AElement* nextFirst = next->getChild(0);
        last->setX(last->getX() + nextFirst->getX());
        nextFirst->setX(0.0F);
    }
}

bool CCombinationPreparer::applyPatternResize(const CElementRef& combination, std::int32_t patternIndex)
{
    if (!combination) {
        return true;
    }
    if (patternIndex < 0) {
        for (std::int32_t i = 0; i < combination->getChildCount(); ++i) {
            resizePattern(*combination->getChild(i));
        }
    } else if (AElement* pattern = combination->getChild(patternIndex); pattern != nullptr) {
        resizePattern(*pattern);
    }
    // Scaling can push the start out of the X range, so the clamp and closing run again. Structure
    // errors found here reach the error manager only; the answer stays true.
    checkAndNormalizeCombination(combination, patternIndex);
    return true;
}

void CCombinationPreparer::resizePattern(AElement& pattern)
{
    const double factorX = resizeFactor(pattern, Param::SEW_PATTERN_RESIZE_X);
    const double factorY = resizeFactor(pattern, Param::SEW_PATTERN_RESIZE_Y);
    for (std::int32_t s = 0; s < pattern.getChildCount(); ++s) {
        auto* segment = dynamic_cast<CSegment*>(pattern.getChild(s));
        if (segment == nullptr) {
            continue;
        }
        // The steps already contain the factor applied last, so only the ratio is multiplied in.
        // With 2.0 stored and 3.0 wanted the multiplier is 1.5, and a step of 4.0 becomes 6.0. A
        // stored value of zero or less counts as not yet resized, and the full factor applies.
        const double multiplierX = segment->getResizeX() > 0.0F ? factorX / segment->getResizeX() : factorX;
        const double multiplierY = segment->getResizeY() > 0.0F ? factorY / segment->getResizeY() : factorY;
        double runningX = 0.0;
        for (std::int32_t a = 0; a < segment->getChildCount(); ++a) {
            AElement* action = segment->getChild(a);
            action->setX(static_cast<float>(action->getX() * multiplierX));
            action->setFfx(static_cast<float>(action->getFfx() * multiplierX));
            action->setY(static_cast<float>(action->getY() * multiplierY));
            // Adds up the step as read back after the float conversion, so npx agrees with the
            // stored steps. The sum starts at zero for each segment.
            runningX += action->getX();
            action->setNpx(runningX);
        }
        // Must be recorded after the actions are scaled, since the next resize divides by these
        // values.
        segment->setResizeX(static_cast<float>(factorX));
        segment->setResizeY(static_cast<float>(factorY));
    }
}

// Mode 1 takes only patterns that have no sideways motion yet, mode 2 takes them regardless, and
// other modes take none. Connecting stitch patterns and patterns with a geometric X reference in
// at least one segment are left out in both modes.
bool CCombinationPreparer::isSidewaysCandidate(AElement& pattern, std::int32_t mode)
{
    if (!((mode == 1 && !pattern.hasSidewayMotion()) || mode == 2)) {
        return false;
    }
    const PARI::CParameterRef type = pattern.findOwnParameter(Param::SEW_PATTERN_TYPE);
    if (hasValue(type) && type->getValue()->getLong() == kConnectingStitchPatternType) {
        return false;
    }
    for (std::int32_t s = 0; s < pattern.getChildCount(); ++s) {
        const auto* segment = dynamic_cast<const CSegment*>(pattern.getChild(s));
        if (segment != nullptr && segment->hasGeometricReferenceX()) {
            return false;
        }
    }
    return true;
}

bool CCombinationPreparer::generateSidewaysMotion(const CElementRef& combination)
{
    const PARI::CParameterRef modeParameter = myProcessor.getParameter(Param::SEW_GENERATE_SIDE_WAY_MOTION);
    if (!hasValue(modeParameter)) {
        return true;
    }
    const std::int32_t mode = modeParameter->getValue()->getLong();
    bool answer = true;
    if (mode != 0) {
        if (!combination) {
            answer = false;
        } else {
            for (std::int32_t i = 0; i < combination->getChildCount(); ++i) {
                AElement* pattern = combination->getChild(i);
                if (isSidewaysCandidate(*pattern, mode)) {
                    // The call stands before the && so that the remaining candidates are still
                    // treated after one has failed.
                    answer = treatSidewaysMotion(*pattern) && answer;
                }
            }
        }
    }
    // Closes the segments that the treatment opened. It also runs for mode 0, and for a null
    // combination it reports the error.
    checkAndNormalizeCombination(combination, -1);
    return answer;
}

bool CCombinationPreparer::treatSidewaysMotion(AElement& pattern)
{
    double xMin = 0.0;
    double xMax = 0.0;
    double ffxMin = 0.0;
    double ffxMax = 0.0;
    double yMin = 0.0;
    double yMax = 0.0;
    getMachineRanges(xMin, xMax, ffxMin, ffxMax, yMin, yMax);
    // Opening the segments comes first, so that later segments start with a zero offset and the
    // steps read as one continuous run. The clamp then works on those opened steps.
    moveSegmentStartOffsets(pattern);
    clampStart(pattern, xMin, xMax);

    CElementVector actions(&myElementFactory);
    for (std::int32_t s = 0; s < pattern.getChildCount(); ++s) {
        std::vector<CElementRef> collected;
        pattern.getChild(s)->collectActions(collected);
        for (const CElementRef& action : collected) {
            actions.append(action);
        }
    }

    PARI::CParameterRef sewableRange = myProcessor.getStateOutputPropertyParameter(Param::SEW_RANGE_SEWABLE);
    if (sewableRange) {
        // Snapping keeps float noise in the extent from deciding the comparison with the allowed
        // width.
        const double width = snapToMicrometres(pattern.getExtent().getWidth());
        const bool bothLimits = sewableRange->getMin() != nullptr && sewableRange->getMax() != nullptr;
        const double allowed =
            bothLimits ? sewableRange->getMax()->getFloat() - sewableRange->getMin()->getFloat() : xMax - xMin;
        // A pattern narrower than the allowed range gets a range of its own width, centred on
        // zero: a width of 7.0 within 9.0 gives -3.5 to 3.5. Only the local reference is replaced,
        // not the processor's parameter. A wider pattern keeps the processor's range, and without
        // that parameter the reference stays null.
        if (allowed > width) {
            sewableRange = PARI::CParameterRef(new PARI::CParameter(
                static_cast<std::uint16_t>(Param::SEW_RANGE_SEWABLE), new PARI::CVariant(static_cast<float>(width)),
                new PARI::CVariant(static_cast<float>(-width / 2.0)),
                new PARI::CVariant(static_cast<float>(width / 2.0))));
        }
    }
    // A machine without fabric feed in X gets a limit of zero.
    const double feedLimit = myProcessor.hasFabricFeedX() ? ffxMax : 0.0;

    std::uint8_t generated = 0;
    const bool answer =
        myEditor.normalizeSideWayMotion(actions, generated, sewableRange, xMin, xMax, feedLimit, yMax, false, 0.0f);
    // The mark is removed when nothing was generated, so one left by an earlier run does not stay
    // on the pattern.
    if (generated != 0) {
        pattern.addOwnParameter(PARI::CParameterRef(new PARI::CParameter(
            static_cast<std::uint16_t>(Param::SEW_PATTERN_HAS_SIDEWAY_MOTION), new PARI::CVariant(true))));
    } else {
        pattern.removeOwnParameter(Param::SEW_PATTERN_HAS_SIDEWAY_MOTION);
    }
    return answer;
}

}  // namespace USP
