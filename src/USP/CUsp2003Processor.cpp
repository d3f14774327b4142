/*
 * Forwards requests to the processor core and works out answers about the loaded combination,
 * which is a tree of patterns, segments and actions. The answering methods fetch the combination
 * afresh, take a position from the caller or from the core's main iterator, and go down the tree
 * level by level until a child is missing. Values come from two places: properties stored on the
 * elements themselves, and control input or state output parameters that the core looks up by
 * position. The helpers at the top turn both kinds into plain numbers, flags and texts. Nothing is
 * cached between calls.
 */
#include "USP/CUsp2003Processor.h"

#include "USP/CCommandIterator.h"
#include "USP/CProcessor.h"
#include "USPModel/AAdvancedElement.h"
#include "USPModel/AElement.h"
#include "USPModel/CElementLinkList.h"
#include "USPModel/CSegment.h"
#include "USPModel/ElementParamIds.h"
#include "USPModel/IOperand.h"

#include "PARI/CVariant.h"
#include "PARI/EVariantType.h"
#include "PARI/IParameterSet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace USP {

namespace {

// Patterns of this type separate the sections of a combination.
constexpr std::int32_t kSectionMarker = 35;
// Angles strictly between these turn the stitches.
constexpr double kSmallestAngle = 0.01;
constexpr double kLargestAngle = 359.99;
// Distortions closer to 0 than this distort nothing.
constexpr double kSmallestDistortion = 0.001;

// Reads a number and reports whether there was one. On false `value` is left as it was, so callers
// preset it with the answer they want for a missing parameter.
bool valueOf(const PARI::CParameterRef& parameter, double& value)
{
    const PARI::CVariant* held = parameter ? parameter->getValue() : nullptr;
    if (held == nullptr || !held->isScalar()) {
        return false;
    }
    value = held->getDouble();
    return true;
}

// A missing parameter, one without a value and one holding something other than a scalar all count
// as false.
bool boolOf(const PARI::CParameterRef& parameter)
{
    const PARI::CVariant* held = parameter ? parameter->getValue() : nullptr;
    return held != nullptr && held->isScalar() && held->getBool();
}

// Both limits are excluded, so 0.01 and 359.995 count as unturned, while 0.5 and 180 count as
// turned. The preset 0.0 is not used when no value is found, because `valueOf` then ends the test.
bool isTurned(const PARI::CParameterRef& parameter)
{
    double angle = 0.0;
    return valueOf(parameter, angle) && angle > kSmallestAngle && angle < kLargestAngle;
}

// The sign does not matter: -0.5 distorts as much as 0.5. The limit itself counts as a distortion,
// unlike the limits in `isTurned`.
bool isDistorted(const PARI::CParameterRef& parameter)
{
    double distortion = 0.0;
    return valueOf(parameter, distortion) && std::fabs(distortion) >= kSmallestDistortion;
}

// Accepts only a value whose type is string; numbers are not converted. On false `text` keeps its
// content, which `getPresserFootRecommendation` relies on when it ignores the result.
bool stringOf(const PARI::CParameterRef& parameter, std::string& text)
{
    const PARI::CVariant* held = parameter ? parameter->getValue() : nullptr;
    if (held == nullptr || held->getType() != PARI::kVarString) {
        return false;
    }
    text = held->getString();
    return true;
}

// Starts from an empty string, so an element that supplies no title gives an empty one.
std::string titleOf(const AElement& element)
{
    std::string title;
    element.getTitle(title);
    return title;
}

// " idx=", the index in four places, "/", the count, two blanks and the title.
void appendLevel(std::string& text, const char* name, std::int32_t index, std::int32_t count, const AElement& element)
{
    // Only the two numbers go through the fixed buffer. At worst they need 11 characters each,
    // plus the slash, two blanks and the end mark, 26 in all. Name and title have no fixed length
    // and are therefore appended to the string directly.
    char numbers[48];
    std::snprintf(numbers, sizeof(numbers), "%4d/%d  ", static_cast<int>(index), static_cast<int>(count));
    text += "  ";
    text += name;
    text += ": idx=";
    text += numbers;
    text += titleOf(element);
}

// Takes the parameters from both link lists of one element, without its children. Links without an
// operand, and operands without a parameter, add nothing.
void addLinkParameters(AElement& element, PARI::IParameterSet& parameters)
{
    for (const CElementLinkList* links : {&element.getLinks(), &element.getSecondaryLinks()}) {
        for (const CElementLinkList::SLink& link : links->getLinks()) {
            const PARI::CParameterRef parameter = link.operand ? link.operand->getParameter() : PARI::CParameterRef();
            if (parameter) {
                parameters.insertParameter(parameter);
            }
        }
    }
}

// Goes depth first: an element's own links are added before those of its children. Gaps in the
// child list are skipped.
void addTreeParameters(AElement& element, PARI::IParameterSet& parameters)
{
    addLinkParameters(element, parameters);
    for (std::int32_t index = 0; index < element.getChildCount(); ++index) {
        if (AElement* child = element.getChild(index)) {
            addTreeParameters(*child, parameters);
        }
    }
}

// A working copy of a pattern's extents, so that scaling them changes nothing in the pattern.
// `extentsOf` fills it by position, so a change in the order of the fields must be made there too.
struct SExtents {
    float maxStepX;
    float minX;
    float maxX;
    float minOffsetX;
    float maxOffsetX;
    float maxStepY;
    float minY;
    float maxY;
};

SExtents extentsOf(const AAdvancedElement& pattern)
{
    return {pattern.getMaxStepX(),   pattern.getMinX(),     pattern.getMaxX(), pattern.getMinOffsetX(),
            pattern.getMaxOffsetX(), pattern.getMaxStepY(), pattern.getMinY(), pattern.getMaxY()};
}

// The limits used until the core supplies its own. Scaling reads the x and y pairs; the ffx pair
// is there because `getMachineRanges` asks for all six.
struct SRanges {
    double xMin{-4.5};
    double xMax{4.5};
    double ffxMin{-1.08};
    double ffxMax{1.08};
    double yMin{-6.0};
    double yMax{6.0};
};

// Scales the x extents and holds them within the machine's range; the offsets stay unscaled. With
// the default range and a factor of 2, a step of 6 becomes 12 and is cut to the full width of 9, a
// maximum of 3 becomes 6 and is cut to 4.5, and a minimum of -1 becomes -2 and stays.
void scaleX(SExtents& extents, const SRanges& ranges, double factor)
{
    extents.maxStepX = static_cast<float>(std::min(ranges.xMax - ranges.xMin, extents.maxStepX * factor));
    extents.maxX = static_cast<float>(std::min(ranges.xMax, extents.maxX * factor));
    extents.minX = static_cast<float>(std::max(ranges.xMin, extents.minX * factor));
}

// Here both the maximum and the minimum are held between both ends of the range. With the defaults
// and a factor of 3, a pattern from 1 to 4 would reach from 3 to 12 and is cut to 3 to 6; a step
// of 5 becomes 15 and is cut to the full height of 12.
void scaleY(SExtents& extents, const SRanges& ranges, double factor)
{
    extents.maxStepY = static_cast<float>(std::min(ranges.yMax - ranges.yMin, extents.maxStepY * factor));
    extents.maxY = static_cast<float>(std::max(ranges.yMin, std::min(ranges.yMax, extents.maxY * factor)));
    extents.minY = static_cast<float>(std::max(ranges.yMin, std::min(ranges.yMax, extents.minY * factor)));
}

}  // namespace

// Returns a bare pointer, while the counted reference taken here ends with the call. The pattern
// may therefore be used only as long as something else keeps the combination alive. Negative
// numbers are stopped here, so callers can pass on a position of -1 unchecked.
AElement* CUsp2003Processor::patternAt(std::int32_t index) const
{
    const CElementRef combination = myProcessor->getCombination();
    return combination && index >= 0 ? combination->getChild(index) : nullptr;
}

// The numbers start at -1, so a position that names no pattern ends as null in `patternAt`.
AElement* CUsp2003Processor::currentPattern() const
{
    std::int32_t pattern = -1;
    std::int32_t segment = -1;
    std::int32_t action = -1;
    myProcessor->getMainIterator().getPosition(pattern, segment, action);
    return patternAt(pattern);
}

// The section searches depend on -1 for a missing pattern or type: it differs from the marker
// type, so the search simply goes on past such a pattern.
std::int32_t CUsp2003Processor::patternType(std::int32_t index) const
{
    const AElement* pattern = patternAt(index);
    double type = -1.0;
    if (pattern == nullptr || !valueOf(pattern->findOwnParameter(Param::SEW_PATTERN_TYPE), type)) {
        return -1;
    }
    return static_cast<std::int32_t>(type);
}

// ---- Passed on ----------------------------------------------------------------

bool CUsp2003Processor::addControlInputObserver(USPI::IUniversalSewingProcessorParameterObserver* observer)
{
    myProcessor->addControlInputObserver(observer);
    // The result is fixed and says nothing about what the core did with the observer; the same
    // holds for the three methods below.
    return true;
}

bool CUsp2003Processor::addStateOutputObserver(USPI::IUniversalSewingProcessorParameterObserver* observer)
{
    myProcessor->addStateOutputObserver(observer);
    return true;
}

bool CUsp2003Processor::removeControlInputObserver(USPI::IUniversalSewingProcessorParameterObserver* observer)
{
    myProcessor->removeControlInputObserver(observer);
    return true;
}

bool CUsp2003Processor::removeStateOutputObserver(USPI::IUniversalSewingProcessorParameterObserver* observer)
{
    myProcessor->removeStateOutputObserver(observer);
    return true;
}

PARI::CParameterRef CUsp2003Processor::getParameter(std::int32_t paramId)
{
    return myProcessor->getParameter(paramId);
}

PARI::CParameterRef CUsp2003Processor::getControlInputParameterAt(std::int32_t paramId, std::int32_t pattern,
                                                                  std::int32_t segment, std::int32_t action)
{
    return myProcessor->getControlInputParameterAt(paramId, pattern, segment, action);
}

PARI::CParameterRef CUsp2003Processor::getStateOutputPropertyParameter(std::int32_t paramId)
{
    return myProcessor->getStateOutputPropertyParameter(paramId);
}

PARI::CParameterRef CUsp2003Processor::getStateOutputParameterAt(std::int32_t paramId, std::int32_t pattern,
                                                                 std::int32_t segment, std::int32_t action)
{
    return myProcessor->getStateOutputParameterAt(paramId, pattern, segment, action);
}

PARI::CParameterRef CUsp2003Processor::getControlInputParameter(std::int32_t key)
{
    return myProcessor->getControlInputParameter(key);
}

void CUsp2003Processor::getPosition(std::int32_t& pattern, std::int32_t& segment, std::int32_t& action)
{
    myProcessor->getMainIterator().getPosition(pattern, segment, action);
}

bool CUsp2003Processor::getCurrentRefExtY(double& value)
{
    return myProcessor->getCurrentRefExtY(value);
}

bool CUsp2003Processor::getCurrentScaledExtendY(double& value)
{
    return myProcessor->getCurrentScaledExtendY(value);
}

bool CUsp2003Processor::queryReserved(std::int32_t first, std::int32_t second)
{
    return myProcessor->queryReserved(first, second);
}

bool CUsp2003Processor::getLastPatternIndex(std::int32_t& index)
{
    // The return value is fixed too, so the caller has to judge the index itself.
    index = myProcessor->getLastPatternIndex();
    return true;
}

bool CUsp2003Processor::isSecondActionOfLastSegment()
{
    return myProcessor->getMainIterator().isSecondActionOfLastSegment();
}

bool CUsp2003Processor::findLetteringGroupStart(std::int32_t& pattern, std::int32_t& segment, std::int32_t& action)
{
    return myProcessor->findLetteringGroupStart(pattern, segment, action);
}

bool CUsp2003Processor::isProcessed()
{
    return myProcessor->isProcessed();
}

bool CUsp2003Processor::hasSidewayMotionOrDistortion()
{
    return myProcessor->hasSidewayMotionOrDistortion();
}

bool CUsp2003Processor::hasRotationOrSkipStitches()
{
    return myProcessor->hasRotationOrSkipStitches();
}

bool CUsp2003Processor::process(bool force)
{
    return myProcessor->process(force);
}

void CUsp2003Processor::reset()
{
    myProcessor->reset(true);
}

bool CUsp2003Processor::getVisualStitchSnapshot(std::int32_t pattern, std::int32_t segment,
                                                SWCI::CSewCombinationStitches& stitches,
                                                const PARI::CParameterRef& allowedRange, bool& ok)
{
    return myProcessor->getVisualStitchSnapshot(pattern, segment, stitches, allowedRange, ok);
}

bool CUsp2003Processor::rewind(std::int32_t pattern, std::int32_t segment, std::int32_t action, std::int32_t arg)
{
    // Before the combination is processed the core is not asked at all and the answer is false.
    return myProcessor->isProcessed() && myProcessor->rewind(pattern, segment, action, arg);
}

bool CUsp2003Processor::setControlLinkRange(const PARI::CParameterRef& parameter, bool notifyObservers,
                                            bool notifyElements, bool forced)
{
    return myProcessor->setControlLinkRange(parameter, notifyObservers, notifyElements, forced);
}

bool CUsp2003Processor::setControlLinkRangeAt(const PARI::CParameterRef& parameter, std::int32_t pattern,
                                              std::int32_t segment, std::int32_t action, bool notifyObservers,
                                              bool notifyElements, bool forced)
{
    return myProcessor->setControlLinkRangeAt(parameter, pattern, segment, action, notifyObservers, notifyElements,
                                              forced);
}

bool CUsp2003Processor::setControlLinkValue(const PARI::CParameterRef& parameter, bool notifyObservers,
                                            bool notifyElements, bool forced, std::int32_t layer)
{
    return myProcessor->setControlLinkValue(parameter, notifyObservers, notifyElements, forced, layer);
}

bool CUsp2003Processor::setControlLinkValueAt(const PARI::CParameterRef& parameter, std::int32_t pattern,
                                              std::int32_t segment, std::int32_t action, bool notifyObservers,
                                              bool notifyElements, bool forced, std::int32_t layer)
{
    return myProcessor->setControlLinkValueAt(parameter, pattern, segment, action, notifyObservers, notifyElements,
                                              forced, layer);
}

void CUsp2003Processor::setGlobalSwitch(bool flag)
{
    // A static call on the core's class, not on `myProcessor`, so the switch is not tied to the
    // one processor behind this object.
    CProcessor::setGlobalSwitch(flag);
}

void CUsp2003Processor::setMachineRanges(const double* xMin, const double* xMax, const double* ffxMin,
                                         const double* ffxMax, const double* yMin, const double* yMax)
{
    myProcessor->setMachineRanges(xMin, xMax, ffxMin, ffxMax, yMin, yMax);
}

void CUsp2003Processor::prepareLinks(bool privateProcessor)
{
    myProcessor->prepareLinks(privateProcessor);
}

void CUsp2003Processor::shiftCuttingSpaceLength(std::int32_t pattern, std::int32_t segment)
{
    // Held until the end of the method, so that the combination stays alive while its segment is
    // being changed.
    const CElementRef combination = myProcessor->getCombination();
    AElement* patternElement = combination ? combination->getChild(pattern) : nullptr;
    // The cast gives null for a null child as well as for a child that is not a `CSegment`, so one
    // test below covers a missing combination, pattern or segment and a child of another type.
    auto* target = patternElement != nullptr ? dynamic_cast<CSegment*>(patternElement->getChild(segment)) : nullptr;
    if (target != nullptr) {
        target->shiftCuttingSpaceLength();
    }
}

void CUsp2003Processor::requestSkipToPatternEnd()
{
    myProcessor->requestSkipToPatternEnd();
}

CControlLinkObservers& CUsp2003Processor::getControlLinkObservers()
{
    return myProcessor->getControlLinkObservers();
}

// ---- Titles, counts and positions ---------------------------------------------

bool CUsp2003Processor::getCombinationTitle(std::string& text)
{
    const CElementRef combination = myProcessor->getCombination();
    if (!combination) {
        // The text is written on failure as well, so it can be displayed without looking at the
        // result. The titles of the current pattern and segment work differently: they leave the
        // caller's text alone when there is nothing to name.
        text = "no combination loaded....";
        return false;
    }
    text = titleOf(*combination);
    return true;
}

void CUsp2003Processor::getCurrentPatternTitle(std::string& text)
{
    // Without a current pattern the text keeps what the caller had in it, and no result tells the
    // two cases apart.
    if (const AElement* pattern = currentPattern()) {
        text = titleOf(*pattern);
    }
}

// Asks the iterator itself instead of using `currentPattern`, because the segment number is needed
// along with the pattern number. The text stays unchanged when either level is missing.
void CUsp2003Processor::getCurrentSegmentTitle(std::string& text)
{
    std::int32_t pattern = -1;
    std::int32_t segment = -1;
    std::int32_t action = -1;
    myProcessor->getMainIterator().getPosition(pattern, segment, action);
    const AElement* patternElement = patternAt(pattern);
    const AElement* segmentElement =
        patternElement != nullptr && segment >= 0 ? patternElement->getChild(segment) : nullptr;
    if (segmentElement != nullptr) {
        text = titleOf(*segmentElement);
    }
}

// Builds one line from the top down and stops at the first level that is missing, keeping what it
// has so far. For pattern 2 of 12, titled Leaf, in a combination titled Demo, with segment -1, the
// line is "title: C: Demo  P: idx=   2/12  Leaf". Without a combination the text is not touched.
void CUsp2003Processor::describePosition(std::string& text, std::int32_t pattern, std::int32_t segment,
                                         std::int32_t action)
{
    const CElementRef combination = myProcessor->getCombination();
    if (!combination) {
        return;
    }
    text = "title: C: " + titleOf(*combination);
    const AElement* patternElement = pattern >= 0 ? combination->getChild(pattern) : nullptr;
    if (patternElement == nullptr) {
        return;
    }
    appendLevel(text, "P", pattern, combination->getChildCount(), *patternElement);
    const AElement* segmentElement = segment >= 0 ? patternElement->getChild(segment) : nullptr;
    if (segmentElement == nullptr) {
        return;
    }
    appendLevel(text, "S", segment, patternElement->getChildCount(), *segmentElement);
    const AElement* actionElement = action >= 0 ? segmentElement->getChild(action) : nullptr;
    if (actionElement != nullptr) {
        appendLevel(text, "A", action, segmentElement->getChildCount(), *actionElement);
    }
}

// Both outputs get the same number. They keep the caller's values when there is no combination or
// its root is not an `AAdvancedElement`, so the caller should preset them.
void CUsp2003Processor::getSmallestLimitValue(std::int32_t& first, std::int32_t& second)
{
    const CElementRef combination = myProcessor->getCombination();
    if (const auto* root = dynamic_cast<const AAdvancedElement*>(combination.get())) {
        first = root->getSmallestLimitValue();
        second = first;
    }
}

void CUsp2003Processor::getElementCounts(std::int32_t& patterns, std::int32_t& segments, std::int32_t& actions)
{
    // Set first, so that each early return below leaves -1 in the levels it did not reach.
    patterns = -1;
    segments = -1;
    actions = -1;
    const CElementRef combination = myProcessor->getCombination();
    if (!myProcessor->isProcessed() || !combination) {
        return;
    }
    std::int32_t pattern = -1;
    std::int32_t segment = -1;
    std::int32_t action = -1;
    myProcessor->getMainIterator().getPosition(pattern, segment, action);
    // The number of patterns does not depend on the position. The other two counts belong to the
    // current pattern and the current segment, so a position of (3, -1, -1) gives both upper
    // counts but -1 actions.
    patterns = combination->getChildCount();
    const AElement* patternElement = pattern >= 0 ? combination->getChild(pattern) : nullptr;
    if (patternElement == nullptr) {
        return;
    }
    segments = patternElement->getChildCount();
    const AElement* segmentElement = segment >= 0 ? patternElement->getChild(segment) : nullptr;
    if (segmentElement == nullptr) {
        return;
    }
    // A segment with 2 actions therefore counts 3 in combination mode and 2 otherwise.
    actions = segmentElement->getChildCount() + (myProcessor->isCombinationMode() ? 1 : 0);
}

// Walks down one pattern at a time, beginning with the pattern at `index` itself. With the types
// 7, 35, 7, 7 and index 3 it looks at 3, 2 and 1, finds the marker and returns 2. With the types
// 7, 7, 7 it ends at 0 with false, although 0 is then still the start of the section.
bool CUsp2003Processor::findSectionStart(std::int32_t& index)
{
    const CElementRef combination = myProcessor->getCombination();
    if (!combination) {
        return false;
    }
    // A negative start is set to 0 without a search.
    if (index < 0) {
        index = 0;
        return false;
    }
    for (;;) {
        if (patternType(index) == kSectionMarker) {
            // When the marker is the last pattern, this is one past the end, equal to the number
            // of patterns, so the caller must check it before using it as a pattern number.
            index = index + 1;
            return true;
        }
        // Tested after the type, so that a marker at 0 is still found, and before the decrement,
        // so that the index cannot become negative.
        if (index == 0) {
            return false;
        }
        --index;
    }
}

// The mirror image of `findSectionStart`. With the types 7, 7, 35, 7, index 0 gives 1 and true,
// while index 3 finds no marker and stays 3 with false.
bool CUsp2003Processor::findSectionEnd(std::int32_t& index)
{
    const CElementRef combination = myProcessor->getCombination();
    const std::int32_t count = combination ? combination->getChildCount() : 0;
    // A start at or past the end is refused and the index left alone, whereas a negative one is
    // raised to 0 below and searched from there.
    if (!combination || index >= count) {
        return false;
    }
    index = std::max(index, 0);
    for (;;) {
        if (patternType(index) == kSectionMarker) {
            // A marker at 0 gives -1 here, together with true.
            index = index - 1;
            return true;
        }
        if (index >= count - 1) {
            return false;
        }
        ++index;
    }
}

// ---- Properties of the combination --------------------------------------------

bool CUsp2003Processor::collectLinkedParameters(PARI::IParameterSet* parameters)
{
    if (parameters == nullptr) {
        return false;
    }
    // Cleared before the state is tested, so a call that fails does not leave parameters from an
    // earlier one in the set. Only a null set is returned from sooner.
    parameters->clear();
    if (!myProcessor->isProcessed()) {
        return false;
    }
    const CElementRef combination = myProcessor->getCombination();
    if (combination) {
        // The success reported below means that the core is processed; without a combination the
        // set is simply empty.
        addTreeParameters(*combination, *parameters);
    }
    return true;
}

PARI::CParameterRef CUsp2003Processor::getPropertyAt(std::int32_t pattern, std::int32_t segment, std::int32_t action,
                                                     std::int32_t paramId)
{
    const CElementRef combination = myProcessor->getCombination();
    if (!combination) {
        return {};
    }
    // Starts at the combination, so a pattern number of -1 asks for a property of the combination
    // itself.
    AElement* deepest = combination.get();
    for (const std::int32_t index : {pattern, segment, action}) {
        AElement* child = index >= 0 ? deepest->getChild(index) : nullptr;
        if (child == nullptr) {
            // Deeper numbers are ignored once a level is missing: (2, -1, 5) ends at pattern 2,
            // and action 5 is not looked for. The answer can thus come from a higher level than
            // the one asked for.
            break;
        }
        deepest = child;
    }
    return deepest->findOwnParameter(paramId);
}

bool CUsp2003Processor::hasCounterOrManualMode(std::int32_t pattern)
{
    const AElement* element = patternAt(pattern);
    if (element == nullptr) {
        return false;
    }
    // One of the four anywhere at or below the pattern is enough. Their values are not read here,
    // only whether the subtree has the property.
    for (const std::int32_t id : {Param::SEW_MM_COUNTER_IS_ACTIVE, Param::SEW_STITCH_COUNTER_IS_ACTIVE,
                                  Param::SEW_LMS_IS_ACTIVE, Param::SEW_MANUAL_IS_ACTIVE}) {
        if (element->hasPropertyInSubtree(id)) {
            return true;
        }
    }
    return false;
}

// The two halves have different sources: the sideway motion is a property of the element, the
// angle is looked up in the core by number. `index` must therefore be the number of the very
// pattern that is passed in.
bool CUsp2003Processor::hasSidewaysOrRotation(AElement& pattern, std::int32_t index) const
{
    return boolOf(pattern.findOwnParameter(Param::SEW_PATTERN_HAS_SIDEWAY_MOTION)) ||
           isTurned(myProcessor->getControlInputParameterAt(Param::SEW_PATTERN_ORIENTATION_ANGLE, index, -1, -1));
}

bool CUsp2003Processor::hasSidewayMotionRotationOrDistortion(bool currentPatternOnly)
{
    const CElementRef combination = myProcessor->getCombination();
    if (!combination) {
        return false;
    }
    // The turn of the whole combination counts in both modes, and a true here already settles the
    // answer.
    bool result = isTurned(myProcessor->getParameter(Param::SEW_COMBINATION_ORIENTATION_ANGLE));
    if (currentPatternOnly) {
        std::int32_t pattern = -1;
        std::int32_t segment = -1;
        std::int32_t action = -1;
        myProcessor->getMainIterator().getPosition(pattern, segment, action);
        if (AElement* element = patternAt(pattern)) {
            // For the current pattern the distortion is the one of the combination, read without a
            // position; the loop below asks for the distortion of each pattern instead. Without a
            // current pattern only the combination's angle decides.
            result = result || hasSidewaysOrRotation(*element, pattern) ||
                     isDistorted(myProcessor->getParameter(Param::SEW_COMBINATION_DISTORTION_X));
        }
        return result;
    }
    // Ends at the first pattern that qualifies, and does not start when the combination's angle
    // has already given the answer.
    for (std::int32_t index = 0; !result && index < combination->getChildCount(); ++index) {
        if (AElement* element = combination->getChild(index)) {
            result = hasSidewaysOrRotation(*element, index) ||
                     isDistorted(myProcessor->getControlInputParameterAt(Param::SEW_DISTORTION_X, index, -1, -1));
        }
    }
    return result;
}

// Reads the control input at pattern level, hence -1 for segment and action. A missing parameter
// means no triple stitch.
bool CUsp2003Processor::isTripleStitchPattern(std::int32_t index) const
{
    return boolOf(myProcessor->getControlInputParameterAt(Param::SEW_PATTERN_TRIPLE_STITCH, index, -1, -1));
}

bool CUsp2003Processor::isTripleStitch(bool currentPatternOnly)
{
    const CElementRef combination = myProcessor->getCombination();
    if (!combination) {
        return false;
    }
    if (currentPatternOnly) {
        std::int32_t pattern = -1;
        std::int32_t segment = -1;
        std::int32_t action = -1;
        myProcessor->getMainIterator().getPosition(pattern, segment, action);
        // The pattern is looked up first so that a position without a pattern does not reach the
        // core as a pattern number of -1.
        return patternAt(pattern) != nullptr && isTripleStitchPattern(pattern);
    }
    for (std::int32_t index = 0; index < combination->getChildCount(); ++index) {
        if (isTripleStitchPattern(index)) {
            return true;
        }
    }
    return false;
}

bool CUsp2003Processor::getPresserFootRecommendation(std::string& text)
{
    // In combination mode a single triple stitch pattern anywhere is enough to choose its foot;
    // otherwise only the current pattern decides.
    if (isTripleStitch(!myProcessor->isCombinationMode())) {
        std::string foot;
        // Without a name for this foot the caller's text stays, yet the answer is still true,
        // since nothing disagrees.
        if (stringOf(myProcessor->getParameter(Param::SEW_PRESSER_FOOT_NAME_TRIPLE_STITCH), foot)) {
            text = foot;
        }
        return true;
    }
    const CElementRef combination = myProcessor->getCombination();
    if (!combination) {
        return true;
    }
    // The first pattern sets the foot that the others are compared with. Later patterns without a
    // recommendation are passed over: A, none, A gives A, while A, B gives false and leaves the
    // caller's text as it was.
    std::string recommendation;
    const AElement* first = combination->getChild(0);
    if (first != nullptr) {
        stringOf(first->findOwnParameter(Param::VXK_PRESSER_FOOT_RECOMMENDATION), recommendation);
    }
    for (std::int32_t index = 1; index < combination->getChildCount(); ++index) {
        const AElement* pattern = combination->getChild(index);
        std::string other;
        if (pattern != nullptr && stringOf(pattern->findOwnParameter(Param::VXK_PRESSER_FOOT_RECOMMENDATION), other) &&
            other != recommendation) {
            return false;
        }
    }
    text = recommendation;
    return true;
}

// The outputs are used in two ways. In combination mode they are also inputs: each pattern can
// only widen what the caller passed, so the caller must preset them with neutral values. Otherwise
// they are overwritten with the extents of the current pattern. The four unnamed parameters are
// not written in either mode.
bool CUsp2003Processor::getMaxDifferenceCoords(float& maxStepX, float& minX, float& maxX, float& /*unused1*/,
                                               float& /*unused2*/, float& /*unused3*/, float& /*unused4*/,
                                               float& minOffsetX, float& maxOffsetX, float& maxStepY, float& minY,
                                               float& maxY)
{
    SRanges ranges;
    myProcessor->getMachineRanges(ranges.xMin, ranges.xMax, ranges.ffxMin, ranges.ffxMax, ranges.yMin, ranges.yMax);
    const CElementRef combination = myProcessor->getCombination();
    if (!combination) {
        return false;
    }
    // Shared by all the scale lookups. No old factor can slip through, because each scaling runs
    // only after `valueOf` has written a new one.
    double factor = 1.0;
    if (myProcessor->isCombinationMode()) {
        // Tells whether an earlier pattern has been taken in. The first one has no predecessor to
        // jump from, and if it is still false at the end the outputs are unchanged.
        bool contributed = false;
        double previousLastX = 0.0;
        for (std::int32_t index = 0; index < combination->getChildCount(); ++index) {
            // Children of other types have no extents and are left out; the next jump is then
            // measured from the last pattern that was taken in.
            auto* pattern = dynamic_cast<AAdvancedElement*>(combination->getChild(index));
            if (pattern == nullptr) {
                continue;
            }
            SExtents extents = extentsOf(*pattern);
            if (valueOf(myProcessor->getStateOutputParameterAt(Param::SEW_PATTERN_SCALE_X, index, -1, -1), factor)) {
                scaleX(extents, ranges, factor);
            }
            if (valueOf(myProcessor->getStateOutputParameterAt(Param::SEW_PATTERN_SCALE_Y, index, -1, -1), factor)) {
                scaleY(extents, ranges, factor);
            }
            if (contributed) {
                // The step from the end of one pattern to the start of the next can be the widest
                // of all: from 4.0 to -3.5 is 7.5, which replaces a largest step of 5 within the
                // pattern. It is added after `scaleX`, so the cut to the machine's width does not
                // apply to it.
                const double jump = std::fabs(previousLastX - pattern->getFirstAbsoluteX());
                extents.maxStepX = std::max(extents.maxStepX, static_cast<float>(jump));
            }
            previousLastX = pattern->getLastAbsoluteX();
            maxStepX = std::max(maxStepX, extents.maxStepX);
            maxX = std::max(maxX, extents.maxX);
            maxOffsetX = std::max(maxOffsetX, extents.maxOffsetX);
            maxStepY = std::max(maxStepY, extents.maxStepY);
            maxY = std::max(maxY, extents.maxY);
            minX = std::min(minX, extents.minX);
            minOffsetX = std::min(minOffsetX, extents.minOffsetX);
            minY = std::min(minY, extents.minY);
            contributed = true;
        }
        return contributed;
    }
    std::int32_t pattern = -1;
    std::int32_t segment = -1;
    std::int32_t action = -1;
    myProcessor->getMainIterator().getPosition(pattern, segment, action);
    // Null when the position is on no pattern or the pattern is not an `AAdvancedElement`; the
    // outputs are then left alone.
    auto* element = dynamic_cast<AAdvancedElement*>(patternAt(pattern));
    if (element == nullptr) {
        return false;
    }
    SExtents extents = extentsOf(*element);
    // Here the scale is that of the current segment, although the extents are those of its whole
    // pattern; combination mode uses the scale of each pattern. A missing scale leaves the extents
    // as they are, without a cut to the machine's range.
    if (valueOf(myProcessor->getStateOutputParameterAt(Param::SEW_SEGMENT_SCALE_X, pattern, segment, -1), factor)) {
        scaleX(extents, ranges, factor);
    }
    if (valueOf(myProcessor->getStateOutputParameterAt(Param::SEW_SEGMENT_SCALE_Y, pattern, segment, -1), factor)) {
        scaleY(extents, ranges, factor);
    }
    maxStepX = extents.maxStepX;
    minX = extents.minX;
    maxX = extents.maxX;
    minOffsetX = extents.minOffsetX;
    maxOffsetX = extents.maxOffsetX;
    maxStepY = extents.maxStepY;
    minY = extents.minY;
    maxY = extents.maxY;
    return true;
}

}  // namespace USP
