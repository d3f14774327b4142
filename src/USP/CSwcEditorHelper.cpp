/*
 * Resolves pattern, segment and action numbers to elements of the tree editor's combination and
 * edits them, either by named editor commands or directly on the elements. Segment rebuilds start
 * from the working actions, which serve as the sources, and replace or extend the children, so a
 * rebuild can be repeated from the same input. Tree editor, processor and element factory are held
 * as plain pointers from set-up; without the tree editor, lookups come back empty and commands
 * report false. Edits that go by number act on the editor's tree, so a segment handed in by
 * reference has to belong to that tree. Long-stitch passes are forwarded to one of two strategies
 * held as members, picked beforehand.
 */
#include "USP/CSwcEditorHelper.h"

#include "USP/CProcessor.h"
#include "USP/GridRounding.h"
#include "USP/IElementTreeEditor.h"
#include "USPModel/AAdvancedElement.h"
#include "USPModel/AElement.h"
#include "USPModel/CAction.h"
#include "USPModel/CArgument.h"
#include "USPModel/CArgumentMap.h"
#include "USPModel/CElementFactory.h"
#include "USPModel/CElementPointer.h"
#include "USPModel/CSegment.h"
#include "USPModel/ElementParamIds.h"
#include "USPModel/IOperand.h"

#include "PARI/CCurrentValueTable.h"
#include "PARI/CRwParamSet.h"
#include "PARI/CVariant.h"
#include "PARI/IParameterSet.h"
#include "TCSI/Assert.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace USP {

namespace {

constexpr const char* kCSwcEditorHelperSource = "CSwcEditorHelper";
// A vector component smaller than this counts as zero in `getVectorAngle`, which keeps the
// divisions there away from a vanishing `dy`.
constexpr double kAngleEpsilon = 1e-13;
// Serves two tests in `getXAtY`: the X difference of the two points and the slope of the line
// through them.
constexpr double kLineEpsilon = 0.000001;
// The machine ranges `ensurePatternExtremaProperties` assumes where the
// processor has none.
constexpr double kRangeFfxWithoutValue = 1.08;
constexpr double kRangeYForExtrema = 6.0;

bool holdsValue(const PARI::CParameterRef& parameter)
{
    return PARI::isParameterValueSet(parameter);
}

// Gives 0 both for a missing value and for a stored 0; a caller that must tell them apart asks
// `holdsValue` as well, as `applyTripleStitch` does.
std::int32_t valueAsLong(const PARI::CParameterRef& parameter)
{
    return holdsValue(parameter) ? parameter->getValue()->getLong() : 0;
}

PARI::CParameterRef makeBoolParameter(std::int32_t id, bool value)
{
    // The id is narrowed to 16 bits, so it has to lie within 0 to 65535 to survive unchanged.
    return PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(value)));
}

// A parameter whose default, lower and upper bound are all `value`.
PARI::CParameterRef makeFixedParameter(std::int32_t id, float value)
{
    return PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(value),
                                                    new PARI::CVariant(value), new PARI::CVariant(value)));
}

// Adds up X alone, without FFX, over the sources or over the children. Null entries are passed
// over, and an empty segment gives 0.
double sumOfX(const CSegment& segment, bool sources)
{
    double sum = 0.0;
    const std::int32_t count = sources ? segment.getWorkingActionCount() : segment.getChildCount();
    for (std::int32_t i = 0; i < count; ++i) {
        const AElement* action = sources ? segment.getWorkingAction(i) : segment.getChild(i);
        if (action != nullptr) {
            sum += action->getX();
        }
    }
    return sum;
}

// The element at the numbers of `combination`; empty when none is there.
CElementRef resolveIn(const CElementRef& combination, std::int32_t pattern, std::int32_t segment, std::int32_t action)
{
    // A number of -1 leaves that level open, so (2, -1, -1) asks for pattern 2 itself and (2, 0,
    // -1) for its first segment.
    CElementPointer pointer(combination.get(), false);
    return CElementRef(pointer.setNumbers(pattern, segment, action));
}

// The level test is what makes the static cast valid. The result is a bare pointer that holds no
// reference, so the caller's reference or the tree has to keep the segment alive while it is used.
CSegment* asSegment(const CElementRef& element)
{
    return element && element->getLevel() == kLevelSegment ? static_cast<CSegment*>(element.get()) : nullptr;
}

// The lower and upper bound of a parameter, when it has both.
bool getBounds(const PARI::CParameterRef& parameter, double& lower, double& upper)
{
    // Both bounds are tested before either output is written, so on false the caller's defaults
    // stay intact as a pair; `readMachineRange` relies on this.
    if (!parameter || parameter->getMin() == nullptr || parameter->getMax() == nullptr ||
        !parameter->getMin()->isNumeric() || !parameter->getMax()->isNumeric()) {
        return false;
    }
    lower = parameter->getMin()->getDouble();
    upper = parameter->getMax()->getDouble();
    return true;
}

}  // namespace

// The smart strategy is in place until `chooseLongStitchStrategy` runs, so a long-stitch pass has
// a strategy even without an earlier choice. The pointer refers to a member and owns nothing.
CSwcEditorHelper::CSwcEditorHelper()
{
    myLongStitch = &myLongStitchSmart;
}

CSwcEditorHelper::~CSwcEditorHelper()
{
    myLongStitch = nullptr;
    myCombination.reset();
}

// ---- Set-up ----

void CSwcEditorHelper::setUspObjects(IElementTreeEditor* treeEditor, CProcessor* processor,
                                     CElementFactory* elementFactory)
{
    myTreeEditor = treeEditor;
    myProcessor = processor;
    myElementFactory = elementFactory;
}

// Has to follow `setUspObjects`: it reads the ranges from the processor and hands the element
// factory on to both long-stitch strategies. A factory set later reaches them at the next call.
// Without a processor the four limits keep their former values.
void CSwcEditorHelper::readMachineRange()
{
    if (myProcessor != nullptr) {
        const PARI::CParameterRef rangeX = myProcessor->getParameter(Param::SEW_MACHINE_RANGE_X);
        // The symmetric default goes in first, because `getBounds` leaves the limits alone when
        // the parameter lacks a numeric bound on either side.
        myMinX = -kRangeXWithoutValue;
        myMaxX = kRangeXWithoutValue;
        if (holdsValue(rangeX)) {
            getBounds(rangeX, myMinX, myMaxX);
        }
        const PARI::CParameterRef rangeY = myProcessor->getParameter(Param::SEW_MACHINE_RANGE_Y);
        myMinY = -kRangeYWithoutValue;
        myMaxY = kRangeYWithoutValue;
        if (holdsValue(rangeY)) {
            getBounds(rangeY, myMinY, myMaxY);
        }
    }
    myLongStitchClassic.setElementFactory(myElementFactory);
    myLongStitchSmart.setElementFactory(myElementFactory);
}

// ---- Virtual operations ----

void CSwcEditorHelper::removeIndexedElement(std::int32_t pattern, std::int32_t segment, std::int32_t action)
{
    // The remove command carries no numbers of its own and works on the selection, so the
    // selection has to come directly before it.
    selectIndexedElement(pattern, segment, action);
    applyCommand("remove element", CArgumentMap(), false);
}

// Lays the sources out again with `initialSkip` skipped stitches before each sewn one, repeating
// the segment until a pass ends on a sewn stitch. The moves after the first child therefore number
// the least common multiple of `count - 1` and `initialSkip + 1`. With 3 sources and a skip count
// of 2 that is 6 moves: skip, skip, sew, skip, skip, sew, making 7 children. A count of 0, or one
// without a value, gives one plain pass.
bool CSwcEditorHelper::insertSkipStitches(const CElementRef& segment, const PARI::CParameterRef& skipCount,
                                          std::int32_t /*ignored*/)
{
    CSegment* target = asSegment(segment);
    if (!VXK_CHECK(target != nullptr, kCSwcEditorHelperSource, 217)) {
        return false;
    }
    const std::int32_t initialSkip = valueAsLong(skipCount);
    std::int32_t skip = initialSkip;
    // The children go before the sources are read; a null source met later returns false and
    // leaves the segment partly filled.
    target->clearChildren();
    AElement* first = target->getWorkingAction(0);
    if (first == nullptr) {
        return false;
    }
    const float firstX = first->getX();
    const float firstY = first->getY();
    target->addChild(first->makeDeepCopy());
    const std::int32_t count = target->getWorkingActionCount();
    if (count <= 1) {
        return true;
    }
    std::int32_t i = 1;
    while (i < count) {
        AElement* source = target->getWorkingAction(i);
        if (source == nullptr) {
            return false;
        }
        CElementRef copy = source->makeDeepCopy();
        if (skip > 0) {
            copy->addOwnParameter(makeBoolParameter(Param::SEW_ACTION_SKIP, true));
            --skip;
            // A skipped stitch at the end means the cycle is not closed yet. `i` goes to 0 and the
            // increment below makes it 1, so the first source is not added as a child again; its
            // move is carried by this copy instead.
            if (i == count - 1) {
                // The segment starts over: the copy also takes the move of
                // the first source.
                copy->setX(copy->getX() + firstX);
                copy->setY(copy->getY() + firstY);
                i = 0;
            }
            target->addChild(copy);
        } else {
            target->addChild(copy);
            // Leaving here, on a sewn last stitch, is the regular end of the loop. The move of the
            // first source is not added in this case, as no further pass follows.
            if (i == count - 1) {
                break;
            }
            skip = initialSkip;
        }
        ++i;
    }
    return true;
}

PARI::CParameterRef CSwcEditorHelper::getEffectiveParameter(const CElementRef& element, std::int32_t id)
{
    if (!element) {
        return {};
    }
    PARI::CParameterRef parameter;
    // An operand decides alone when there is one: if its parameter has no value the result is
    // empty, and the element's own parameter is not consulted.
    const COperandRef operand = element->getRefProperty(id);
    if (operand) {
        parameter = operand->getParameter();
    } else {
        parameter = element->findOwnParameter(id);
    }
    return holdsValue(parameter) ? parameter : PARI::CParameterRef();
}

// Copies own parameters from sources to children by relative place when the counts differ, so a
// property stays near the same part of the segment after stitches were added or merged. An element
// that is no segment counts as done and gives true.
bool CSwcEditorHelper::transferSourceProperties(const CElementRef& segment)
{
    const CSegment* target = asSegment(segment);
    if (target == nullptr) {
        return true;
    }
    const std::int32_t children = target->getChildCount();
    const std::int32_t sources = target->getWorkingActionCount();
    const auto transfer = [&](std::int32_t child, std::int32_t source) {
        AElement* to = target->getChild(child);
        const AElement* from = target->getWorkingAction(source);
        if (to != nullptr && from != nullptr) {
            copyOwnParameters(*to, *from);
        }
    };
    if (children == sources) {
        for (std::int32_t i = 0; i < children; ++i) {
            transfer(i, i);
        }
    } else if (children > sources) {
        for (std::int32_t i = 0; i < children; ++i) {
            // The source index is the child's relative place, rounded to the nearest. With 5
            // children and 2 sources the places 0.5, 0.9, 1.3, 1.7 and 2.1 give the sources 0, 0,
            // 1, 1 and 2; the last is past the end and is held at 1.
            const double place = static_cast<double>(i) / children * sources + 0.5;
            transfer(i, std::min(static_cast<std::int32_t>(place), sources - 1));
        }
    } else if (children > 0) {
        for (std::int32_t i = 0; i < sources; ++i) {
            // Here the loop runs over the sources so that none is left out, and several may land
            // on one child. With 2 children and 5 sources, sources 0 and 1 go to child 0 and
            // sources 2 to 4 to child 1.
            const double place = children * (static_cast<double>(i) / sources) + 0.5;
            transfer(std::min(static_cast<std::int32_t>(place), children - 1), i);
        }
    }
    return true;
}

// Sets the selection that a following "remove element" or "add element" works on. An action number
// of -1 selects the segment as a whole, as `addElement` does.
void CSwcEditorHelper::selectIndexedElement(std::int32_t pattern, std::int32_t segment, std::int32_t action)
{
    CArgumentMap arguments;
    arguments.setArgument(CArgumentRef(new CArgument("PatternIndex", pattern)));
    arguments.setArgument(CArgumentRef(new CArgument("SegmentIndex", segment)));
    arguments.setArgument(CArgumentRef(new CArgument("ActionIndex", action)));
    applyCommand("select indexed element", arguments, false);
}

void CSwcEditorHelper::removeIndexedElementAgain(std::int32_t pattern, std::int32_t segment, std::int32_t action)
{
    removeIndexedElement(pattern, segment, action);
}

void CSwcEditorHelper::selectElements(const CElementRef& first, const CElementRef& second)
{
    // The two checks are evaluated separately, so that a missing `second` is reported even when
    // `first` is missing too.
    const bool firstGiven = VXK_CHECK(first, kCSwcEditorHelperSource, 1789);
    const bool secondGiven = VXK_CHECK(second, kCSwcEditorHelperSource, 1790);
    if (!firstGiven || !secondGiven) {
        return;
    }
    CArgumentMap arguments;
    arguments.setArgument(CArgumentRef(new CArgument("Mode", "set")));
    arguments.setArgument(CArgumentRef(new CArgument("SelectElement", first)));
    applyCommand("select element", arguments, true);
    // The range is built in two commands: "set" starts it at the first element and "fill" extends
    // it to the second. For one and the same element the first command is enough.
    if (second.get() != first.get()) {
        arguments.setArgument(CArgumentRef(new CArgument("Mode", "fill")));
        arguments.setArgument(CArgumentRef(new CArgument("SelectElement", second)));
        applyCommand("select element", arguments, true);
    }
}

// ---- Lookups ----

CElementRef CSwcEditorHelper::getCombination()
{
    return myTreeEditor != nullptr ? myTreeEditor->getCombination() : CElementRef();
}

// Reports a missing combination but still returns the empty reference, so callers have to test the
// result. `line` is the number shown in the assertion.
CElementRef CSwcEditorHelper::requireCombination(std::int32_t line)
{
    CElementRef combination = getCombination();
    VXK_CHECK(combination, kCSwcEditorHelperSource, line);
    return combination;
}

CElementRef CSwcEditorHelper::getPattern(std::int32_t pattern)
{
    const CElementRef combination = requireCombination(532);
    return combination ? getPattern(combination, pattern) : CElementRef();
}

CElementRef CSwcEditorHelper::getPattern(const CElementRef& combination, std::int32_t pattern)
{
    if (!VXK_CHECK(combination, kCSwcEditorHelperSource, 532)) {
        return {};
    }
    if (pattern < 0) {
        return {};
    }
    return resolveIn(combination, pattern, -1, -1);
}

CElementRef CSwcEditorHelper::getSegment(std::int32_t pattern, std::int32_t segment)
{
    const CElementRef combination = requireCombination(619);
    return combination ? getSegment(combination, pattern, segment) : CElementRef();
}

CElementRef CSwcEditorHelper::getSegment(const CElementRef& combination, std::int32_t pattern, std::int32_t segment)
{
    if (!VXK_CHECK(combination, kCSwcEditorHelperSource, 619)) {
        return {};
    }
    if (pattern < 0 || segment < 0) {
        return {};
    }
    return resolveIn(combination, pattern, segment, -1);
}

CElementRef CSwcEditorHelper::getAction(std::int32_t pattern, std::int32_t segment, std::int32_t action)
{
    const CElementRef combination = requireCombination(619);
    if (!combination || pattern < 0 || segment < 0 || action < 0) {
        return {};
    }
    return resolveIn(combination, pattern, segment, action);
}

// The segments form a ring: in a pattern of 3, segment 2 is followed by segment 0. In a pattern
// with a single segment the next one is the segment itself.
CElementRef CSwcEditorHelper::getFirstActionOfNextSegment(std::int32_t pattern, std::int32_t segment)
{
    const CElementRef patternElement = getPattern(pattern);
    if (!patternElement) {
        return {};
    }
    const std::int32_t count = patternElement->getChildCount();
    std::int32_t next = segment;
    if (count > 1) {
        next = segment + 1 < count ? segment + 1 : 0;
    }
    return getAction(pattern, next, 0);
}

// Keeps a reference to the combination for the helper's lifetime or until the next call. The
// numbered lookups do not use it; they ask the tree editor each time.
void CSwcEditorHelper::holdCombination(const CElementRef& combination)
{
    myCombination = combination;
}

bool CSwcEditorHelper::setEditorCombination(const CElementRef& element)
{
    if (!element || myTreeEditor == nullptr) {
        return false;
    }
    myTreeEditor->setCombination(element);
    return true;
}

// ---- Named edit commands ----

bool CSwcEditorHelper::applyCommand(const std::string& name, const CArgumentMap& arguments, bool notify)
{
    return myTreeEditor != nullptr && myTreeEditor->applyCommand(name, arguments, notify ? 1 : 0);
}

bool CSwcEditorHelper::removeIndexedElementNotified(std::int32_t pattern, std::int32_t segment, std::int32_t action)
{
    selectIndexedElement(pattern, segment, action);
    return applyCommand("remove element", CArgumentMap(), true);
}

// Adds a new action at (0, 0); callers that need a move set it afterwards by number, as
// `applyTripleStitch` does with `setActionXY`. The segment is selected before the factory is
// tested, so the selection has changed even when this returns false for want of a factory.
bool CSwcEditorHelper::addElement(std::int32_t pattern, std::int32_t segment, std::int32_t position,
                                  const PARI::IParameterSet* properties, bool insertBetween)
{
    selectIndexedElement(pattern, segment, -1);
    if (myElementFactory == nullptr) {
        return false;
    }
    const CElementRef action(new CAction(*myElementFactory, 0.0F, 0.0F, 1));
    if (properties != nullptr) {
        // The action's own copies: later changes of the set do not reach it.
        for (const auto& [id, parameter] : properties->getParameters()) {
            if (parameter) {
                action->addOwnParameter(PARI::CParameterRef(parameter->clone()));
            }
        }
    }
    CArgumentMap arguments;
    arguments.setArgument(CArgumentRef(new CArgument("NewElement", action)));
    arguments.setArgument(CArgumentRef(new CArgument("Position", position)));
    arguments.setArgument(CArgumentRef(new CArgument("InsertBetween", insertBetween)));
    return applyCommand("add element", arguments, false);
}

// ---- Direct edits ----

bool CSwcEditorHelper::setActionXY(std::int32_t pattern, std::int32_t segment, std::int32_t action, double x, double y)
{
    const CElementRef element = getAction(pattern, segment, action);
    if (!element) {
        return false;
    }
    element->setX(static_cast<float>(x));
    element->setY(static_cast<float>(y));
    return true;
}

bool CSwcEditorHelper::rebuildFromSources(const CElementRef& segment, double& sum)
{
    CSegment* target = asSegment(segment);
    if (target == nullptr) {
        return false;
    }
    while (target->getChildCount() > 0) {
        // When a child cannot be removed singly, the whole list is cleared; otherwise the loop
        // would meet the same first child again and not end.
        if (!target->removeChild(target->getChild(0))) {
            target->clearChildren();
        }
    }
    for (std::int32_t i = 0; i < target->getWorkingActionCount(); ++i) {
        AElement* source = target->getWorkingAction(i);
        if (source == nullptr) {
            continue;
        }
        // Working on a deep copy keeps the source's own X and FFX, so a second rebuild does not
        // fold FFX in twice.
        CElementRef copy = source->makeDeepCopy();
        copy->setX(copy->getX() + copy->getFfx());
        copy->setFfx(0.0F);
        sum += copy->getX();
        target->addChild(copy);
    }
    return true;
}

void CSwcEditorHelper::takeMissingSources(const CElementRef& pattern)
{
    if (!pattern) {
        return;
    }
    for (std::int32_t s = 0; s < pattern->getChildCount(); ++s) {
        CSegment* segment = asSegment(CElementRef(pattern->getChild(s)));
        if (segment == nullptr || segment->getWorkingActionCount() > 0) {
            continue;
        }
        // A segment with stitches inserted by the editor is left without sources: taking them over
        // would make the inserted stitches part of the input of every later rebuild.
        bool plain = true;
        for (std::int32_t i = 0; i < segment->getChildCount() && plain; ++i) {
            plain = !segment->getChild(i)->isEditorInserted();
        }
        if (plain) {
            segment->makeActionCopies();
        }
    }
}

// `segment` supplies the number of sources only; the actions written to are looked up by number in
// the editor's combination. The last of them gets no position, as the loop stops at the count less
// 2.
void CSwcEditorHelper::accumulateNeedlePositions(const CElementRef& segment, std::int32_t pattern,
                                                 std::int32_t segmentIndex)
{
    const CSegment* source = asSegment(segment);
    if (source == nullptr) {
        return;
    }
    double sum = 0.0;
    for (std::int32_t i = 0; i <= source->getWorkingActionCount() - 2; ++i) {
        const CElementRef action = getAction(pattern, segmentIndex, i);
        if (!action) {
            return;
        }
        // The running sum itself is rounded, not just the stored value, so each position lies on
        // the command grid and the next one builds on it.
        sum = roundToGrid(sum + action->getX(), kCommandGrid);
        action->setNpx(sum);
    }
}

void CSwcEditorHelper::copyOwnParameters(AElement& target, const AElement& source)
{
    const PARI::CRwParamSet* parameters = source.getOwnParameters();
    if (parameters == nullptr) {
        return;
    }
    for (const auto& [id, parameter] : parameters->getParameters()) {
        if (parameter) {
            // Each parameter is cloned, so changing one on the target later does not alter the
            // source, which is read again at the next rebuild.
            target.addOwnParameter(PARI::CParameterRef(parameter->clone()));
        }
    }
}

// ---- Pass-throughs ----

PARI::CParameterRef CSwcEditorHelper::getProcessorParameter(std::int32_t id)
{
    return myProcessor != nullptr ? myProcessor->getParameter(id) : PARI::CParameterRef();
}

PARI::CParameterRef CSwcEditorHelper::getProcessorParameterByOperand(std::int32_t id)
{
    return myProcessor != nullptr ? myProcessor->getStateOutputPropertyParameter(id) : PARI::CParameterRef();
}

void CSwcEditorHelper::getCurrentPosition(std::int32_t& pattern, std::int32_t& segment, std::int32_t& action)
{
    // Without a processor the three outputs keep what the caller put in them.
    if (myProcessor == nullptr) {
        return;
    }
    const CElementPointer& position = myProcessor->getElementPosition();
    pattern = position.getPatternNumber();
    segment = position.getSegmentNumber();
    action = position.getActionNumber();
}

bool CSwcEditorHelper::isNeedleBarClutchAvailable()
{
    return myProcessor != nullptr && myProcessor->hasNeedleBarClutch();
}

bool CSwcEditorHelper::setControlLinkRange(const PARI::CParameterRef& parameter)
{
    return myProcessor != nullptr && myProcessor->setControlLinkRange(parameter, true, true, false);
}

bool CSwcEditorHelper::setControlLinkValue(const PARI::CParameterRef& parameter)
{
    return myProcessor != nullptr && myProcessor->setControlLinkValue(parameter, true, true, false, 2);
}

// ---- Long stitches ----

void CSwcEditorHelper::chooseLongStitchStrategy(bool forceClassic)
{
    // The smart strategy needs an enabling parameter that is set and true; a parameter without a
    // value leads to the classic one, although the constructor starts with the smart one.
    const PARI::CParameterRef smart = PARI::getParameter(Param::SEW_SMART_LONGSTITCH_ENABLED);
    if (holdsValue(smart) && smart->getValue()->getBool() && !forceClassic) {
        myLongStitch = &myLongStitchSmart;
    } else {
        myLongStitch = &myLongStitchClassic;
    }
}

bool CSwcEditorHelper::runLongStitchFirstPass(const CElementRef& segment, const PARI::CParameterRef& skipCount,
                                              double& sum)
{
    if (!VXK_CHECK(segment, kCSwcEditorHelperSource, 90) || myLongStitch == nullptr) {
        return false;
    }
    return myLongStitch->firstPass(segment, skipCount, sum);
}

bool CSwcEditorHelper::runLongStitchSecondPass(const CElementRef& segment, const PARI::CParameterRef& skipCount,
                                               double& sum)
{
    if (!VXK_CHECK(segment, kCSwcEditorHelperSource, 207) || myLongStitch == nullptr) {
        return false;
    }
    return myLongStitch->secondPass(segment, skipCount, sum);
}

// True for the lone segment of a pattern that has exactly 3 sources and whose skip count can cover
// the 2 stitches after the first. The upper bound is enough for that: a current count of 0 with an
// upper bound of 2 qualifies, since the count may be raised that far.
bool CSwcEditorHelper::isSkipStitchSegment(const PARI::CParameterRef& skipCount, const CElementRef& segment)
{
    const CSegment* target = asSegment(segment);
    if (!holdsValue(skipCount) || target == nullptr) {
        return false;
    }
    const std::int32_t sources = target->getWorkingActionCount();
    const auto needed = static_cast<std::uint32_t>(sources - 1);
    const bool valueCovers = static_cast<std::uint32_t>(skipCount->getValue()->getLong()) >= needed;
    const PARI::CVariant* upper = skipCount->getMax();
    const bool upperCovers =
        upper != nullptr && upper->isNumeric() && static_cast<std::uint32_t>(upper->getLong()) >= needed;
    if (!valueCovers && !upperCovers) {
        return false;
    }
    const AElement* pattern = target->getOwner();
    if (pattern != nullptr && pattern->getChildCount() > 1) {
        return false;
    }
    return sources == 3;
}

// ---- Stitch transformations ----

bool CSwcEditorHelper::applyTripleStitch(const CElementRef& segment, const PARI::CParameterRef& tripleParameter)
{
    CSegment* target = asSegment(segment);
    if (target == nullptr) {
        return true;
    }
    const std::int32_t triple = valueAsLong(tripleParameter);
    const bool tripleSet = holdsValue(tripleParameter);
    bool applies = false;
    const PARI::CParameterRef style = target->findOwnParameter(Param::SEW_ELONGATION_STYLE);
    // The style is read from the segment's own parameters, not from an inherited one. Style 1
    // needs the global mode 2 and a triple value of 1 or 3; any other style, or none, takes 1 or
    // 2.
    if (holdsValue(style) && style->getValue()->getLong() == 1) {
        const PARI::CParameterRef mode = PARI::getParameter(Param::SEW_TRIPLE_STITCH_MODE);
        applies = holdsValue(mode) && mode->getValue()->getLong() == 2 && tripleSet && (triple == 1 || triple == 3);
    } else {
        applies = tripleSet && (triple == 1 || triple == 2);
    }
    if (!applies) {
        return true;
    }

    const AElement* pattern = target->getOwner();
    const AElement* combination = pattern != nullptr ? pattern->getOwner() : nullptr;
    if (pattern == nullptr || combination == nullptr) {
        return true;
    }
    // From here on the segment is addressed by number, since `addElement`, `getAction` and
    // `setActionXY` all take indices in the editor's tree.
    const std::int32_t p = combination->indexOfChild(pattern);
    const std::int32_t s = pattern->indexOfChild(target);
    // The new stitches are added by number through the tree editor: a
    // segment of another tree than the editor's would have them land there.
    if (getCombination().get() != combination) {
        return false;
    }
    bool result = true;

    // This has to precede the loop, which copies the marker from the stitches onto the added ones;
    // with two children the new stitches would otherwise carry it too.
    if (target->getChildCount() == 2) {
        target->getChild(1)->removeOwnParameter(Param::SEW_ACTION_SKIP_FOR_STEP_STITCH_CHARACTERISTIC);
    }
    const std::int32_t segments = pattern->getChildCount();
    const std::int32_t nextIndex = (segments > 1 && s + 1 < segments) ? s + 1 : 0;
    const auto* next = static_cast<const CSegment*>(pattern->getChild(nextIndex));
    const AElement* nextFirst = next != nullptr ? next->getWorkingAction(0) : nullptr;
    AElement* last = target->getChild(target->getChildCount() - 1);
    if (last != nullptr && nextFirst != nullptr) {
        // The last stitch takes on the first move of the following segment, so the full closing
        // move is what gets tripled. The correction after the loop takes the surplus out of the X
        // sum again.
        last->setX(last->getX() + nextFirst->getX());
    }

    PARI::CParameterRef stepProperty;
    std::int32_t k = 1;
    // The child count is read anew on each round because the loop body adds children.
    while (k < target->getChildCount()) {
        const bool isLast = target->getChildCount() == k + 1;
        const CElementRef action = getAction(p, s, k);
        if (!action) {
            result = false;
            break;
        }
        const PARI::CParameterRef suppress = action->findOwnParameter(Param::SEW_SUPPRESS_TRIPLE_STITCH);
        const bool suppressed = holdsValue(suppress) && suppress->getValue()->getBool();
        // The first marker found is kept and goes to all stitches added from then on, including
        // those of later stitches without a marker.
        if (!stepProperty) {
            stepProperty = action->findOwnParameter(Param::SEW_ACTION_SKIP_FOR_STEP_STITCH_CHARACTERISTIC);
        }
        if (!suppressed) {
            const double x = action->getX();
            const double y = action->getY();
            // The added moves are the reverse and a repeat of the original: (0.5, 3) is followed
            // by (-0.5, -3) and (0.5, 3), so the net move is still (0.5, 3).
            for (const std::int32_t offset : {1, 2}) {
                const double sign = offset == 1 ? -1.0 : 1.0;
                addElement(p, s, k + offset, nullptr, isLast);
                const CElementRef added = getAction(p, s, k + offset);
                if (added && stepProperty) {
                    added->addOwnParameter(PARI::CParameterRef(stepProperty->clone()));
                }
                result = setActionXY(p, s, k + offset, sign * x, sign * y) && result;
            }
            // Steps over the two added stitches; with the increment below, `k` lands on the next
            // original one, so added stitches are not tripled in turn.
            k += 2;
        }
        ++k;
    }

    AElement* closing = target->getChild(target->getChildCount() - 1);
    if (closing != nullptr) {
        // Brings the X sum back to that of the sources. For a lone segment with moves 0.25 and
        // 0.5, the last move grows to 0.75 and is tripled, the children add up to 1.0 against
        // 0.75, and the closing stitch is lowered by 0.25 to 0.5.
        closing->setX(static_cast<float>(closing->getX() + (sumOfX(*target, true) - sumOfX(*target, false))));
    }
    return result;
}

// Divides the second stitch of a marked two-stitch segment into a pure Y move and then a pure X
// move: (2, 3) becomes (0, 3) and (2, 0). The segment has three children afterwards, so a second
// call changes nothing.
bool CSwcEditorHelper::splitStepStitch(const CElementRef& segment)
{
    CSegment* target = asSegment(segment);
    if (target == nullptr || target->getChildCount() != 2) {
        return true;
    }
    bool marked = false;
    for (std::int32_t i = 0; i < target->getWorkingActionCount() && !marked; ++i) {
        const AElement* source = target->getWorkingAction(i);
        marked = source != nullptr && source->hasOwnParameter(Param::SEW_ACTION_SKIP_FOR_STEP_STITCH_CHARACTERISTIC);
    }
    AElement* second = target->getChild(1);
    if (!marked || second == nullptr) {
        return true;
    }
    // The copy has to be taken before X is cleared, as it carries the lateral move on. FFX stays
    // with the second stitch and is cleared on the copy, so it does not count twice.
    CElementRef lateral = second->makeDeepCopy();
    second->setX(0.0F);
    second->removeOwnParameter(Param::SEW_ACTION_SKIP_FOR_STEP_STITCH_CHARACTERISTIC);
    lateral->setY(0.0F);
    lateral->setFfx(0.0F);
    lateral->addOwnParameter(makeBoolParameter(Param::SEW_ACTION_SKIP_FOR_STEP_STITCH_CHARACTERISTIC, true));
    target->addChild(lateral);
    return true;
}

// Fills in the two extrema properties where the pattern lacks them; values already there are kept,
// even if the stitches have changed since.
void CSwcEditorHelper::ensurePatternExtremaProperties(const CElementRef& pattern)
{
    if (!pattern || pattern->getLevel() != kLevelPattern) {
        return;
    }
    double xMin = -10000.0;
    double xMax = 10000.0;
    double ffxMin = -kRangeFfxWithoutValue;
    double ffxMax = kRangeFfxWithoutValue;
    double yMin = -kRangeYForExtrema;
    double yMax = kRangeYForExtrema;
    if (myProcessor != nullptr) {
        myProcessor->getMachineRanges(xMin, xMax, ffxMin, ffxMax, yMin, yMax);
    }
    // The extents read below come from this computation, so it has to run before them.
    recalculatePattern(pattern);
    const auto* extents = static_cast<const AAdvancedElement*>(pattern.get());
    if (!pattern->hasOwnParameter(Param::SEW_PATTERN_EXTREMA_Y)) {
        // The larger distance from zero counts: a Y range of -3 to 2 gives 3.
        const float extremaY = std::max(std::fabs(extents->getMaxY()), std::fabs(extents->getMinY()));
        pattern->addOwnParameter(makeFixedParameter(Param::SEW_PATTERN_EXTREMA_Y, extremaY));
    }
    if (!pattern->hasOwnParameter(Param::SEW_PATTERN_EXTREMA_X)) {
        double high = extents->getMaxX();
        double low = extents->getMinX();
        // A set initial width takes the place of the measured X extents. It is split into
        // symmetric halves, so a width of 7 gives 3.5 and -3.5 and comes out as 7 again.
        const PARI::CParameterRef initialWidth = pattern->findOwnParameter(Param::SEW_PATTERN_INITIAL_WIDTH);
        if (holdsValue(initialWidth)) {
            high = initialWidth->getValue()->getDouble() * 0.5;
            low = -high;
        }
        float width = std::fabs(static_cast<float>(high - low));
        const double machineWidth = xMax - xMin;
        // The stored width is capped at the span of the machine's X range, here the full width
        // from lower to upper limit and not the distance from zero.
        if (machineWidth < width) {
            width = static_cast<float>(machineWidth);
        }
        pattern->addOwnParameter(makeFixedParameter(Param::SEW_PATTERN_EXTREMA_X, width));
    }
}

bool CSwcEditorHelper::recalculatePattern(const CElementRef& pattern)
{
    if (!pattern || pattern->getLevel() != kLevelPattern) {
        return false;
    }
    auto* patternElement = static_cast<AAdvancedElement*>(pattern.get());
    // The step maxima of the pattern and of its segments are invalidated together before the
    // extents are computed, so none of them outlives a change of the stitches.
    patternElement->invalidateMaxSteps();
    for (std::int32_t i = 0; i < patternElement->getChildCount(); ++i) {
        auto* segment = static_cast<AAdvancedElement*>(patternElement->getChild(i));
        if (segment != nullptr) {
            segment->invalidateMaxSteps();
        }
    }
    return patternElement->computeExtents();
}

// Gives the direction in degrees, 0 along positive Y and rising towards negative X: (-1, 1) gives
// 45, (-1, -1) gives 135, (1, -1) gives 225 and (1, 1) gives 315. The axis cases come first, so
// the quotients below have no vanishing divisor. A zero vector gives 180.
void CSwcEditorHelper::getVectorAngle(double dx, double dy, double& angle)
{
    static const double kRadiansPerDegree = 2.0 * std::numbers::pi / 360.0;
    if (std::fabs(dx) < kAngleEpsilon) {
        angle = dy > 0.0 ? 0.0 : 180.0;
    } else if (std::fabs(dy) < kAngleEpsilon) {
        angle = dx > 0.0 ? 270.0 : 90.0;
    } else if (dx < 0.0 && dy > 0.0) {
        angle = std::atan(-dx / dy) / kRadiansPerDegree;
    } else if (dx < 0.0 && dy < 0.0) {
        angle = 180.0 - std::atan(dx / dy) / kRadiansPerDegree;
    } else if (dx > 0.0 && dy < 0.0) {
        angle = 180.0 + std::atan(dx / -dy) / kRadiansPerDegree;
    } else {
        angle = 360.0 - std::atan(dx / dy) / kRadiansPerDegree;
    }
}

// X at which the line through (x1, y1) and (x2, y2) reaches the height `yAcc + step`; note that
// both X values come before the Y values. For (0, 0) and (10, 5) with `yAcc` 2 and `step` 1 the
// slope is 0.5 and the result 6. The result is not limited to the stretch between the points.
double CSwcEditorHelper::getXAtY(double yAcc, double step, double x1, double x2, double y1, double y2)
{
    if (std::fabs(x2 - x1) < kLineEpsilon) {
        return x1;
    }
    const double slope = (y2 - y1) / (x2 - x1);
    // A level line reaches the wanted height nowhere or everywhere, so the first point's X is
    // given instead of dividing by a slope near zero.
    if (std::fabs(slope) < kLineEpsilon) {
        return x1;
    }
    return (yAcc + step - (y2 - x2 * slope)) / slope;
}

}  // namespace USP
