/*
 * Walks the combination tree of patterns, segments and actions and turns what the creator makes of
 * it into commands ready to sew. Control runs in layers: moveToNextAction moves the pointer,
 * getNextCommand asks the creator for that element's next command, getNextCommandAndUpdateBreak
 * adds the break, makeSewCommand folds origins and skip runs into one stitch, and
 * getNextAssembledSewCommand adds fade, layer and rotation. The pointer, the creator and the last
 * needle position carry over from call to call, so commands must be fetched in sequence; rewind
 * sets the pointer and the creator up again together. Update calls take the same path without
 * notifying the processor or counting repetitions.
 */
#include "USP/CCommandIterator.h"

#include "USP/CCommand.h"
#include "USP/CPatternGroups.h"
#include "USP/GridRounding.h"
#include "USP/IErrorManager.h"
#include "USPModel/AAdvancedElement.h"
#include "USPModel/AElement.h"
#include "USPModel/CPattern.h"
#include "USPModel/CSegment.h"
#include "USPModel/ElementParamIds.h"
#include "USPModel/IOperand.h"
#include "USPModel/IRepeatCondition.h"

#include "BTI/ITypedWriter.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "PARI/EVariantType.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "USPI/UspErrorCodes.h"

#include <cmath>
#include <utility>
#include <vector>

namespace USP {

namespace {

// The pattern of connecting stitches between two patterns.
constexpr std::int32_t kConnectingPattern = 44;
// The skip index of a command that stops a skip run.
constexpr std::int32_t kStopSkipIndex = -2;
// Orientation angles of at most this size are no rotation.
constexpr double kMinimumAngle = 0.1;
constexpr double kFullTurn = 360.0;
constexpr double kPi = 3.14159265358979323846;
// The most siblings a segment of one repetition is passed over by in one step.
constexpr std::int32_t kMaxSkippedSegments = 10;

// A missing parameter, a parameter without a value and one whose value is not scalar all count as
// holding nothing, so callers may read getValue() without further checks after a true answer.
bool holdsValue(const PARI::CParameterRef& parameter)
{
    return parameter && parameter->getValue() != nullptr && parameter->getValue()->isScalar();
}

// Nothing held reads as 0, so a caller cannot tell an absent parameter from a stored 0; where that
// matters, ask hasOwnParameter or lookup first.
std::int32_t longValue(const PARI::CParameterRef& parameter)
{
    return holdsValue(parameter) ? parameter->getValue()->getLong() : 0;
}

// Answers null both for a null element and for one that cannot repeat, so the result has to be
// tested.
AAdvancedElement* advanced(AElement* element)
{
    return dynamic_cast<AAdvancedElement*>(element);
}

IRepeatCondition* repeatCondition(AElement* element)
{
    return element != nullptr ? element->getMyRepeatCondition() : nullptr;
}

// Whether a repeat condition reports completion; `absent` when there is none.
bool isComplete(AElement* element, bool absent)
{
    IRepeatCondition* condition = repeatCondition(element);
    // The value of `absent` decides how an element without a condition counts: with true it never
    // holds up its parent's completion, with false it never causes a break by itself.
    return condition == nullptr ? absent : condition->evaluate();
}

// The combination answers its own vertical mirror; patterns and segments
// answer false unless asked to pass the question up.
bool isMirrored(AElement* element, bool inherit)
{
    if (element == nullptr) {
        return false;
    }
    if (element->getLevel() == kLevelCombination) {
        return element->isMirroredVertically();
    }
    return inherit && element->isMirroredVertically();
}

}  // namespace

// The creator asserts on a null processor, so without one it is left unset; the walking methods
// then return early and the pointer has no root.
CProcessor::CCommandIterator::CCommandIterator(CProcessor* processor)
    : myPointer(processor != nullptr ? processor->myCombination.get() : nullptr, false), myProcessor(processor)
{
    if (processor != nullptr) {
        myCreator.setProcessor(processor);
    }
}

void CProcessor::CCommandIterator::getPosition(std::int32_t& pattern, std::int32_t& segment, std::int32_t& action) const
{
    pattern = myPointer.getPatternNumber();
    segment = myPointer.getSegmentNumber();
    action = myPointer.getActionNumber();
}

// The root is taken from the processor again before the numbers are resolved, so they always refer
// to its present combination. The answer is the element found, null when the numbers name nothing.
AElement* CProcessor::CCommandIterator::setPosition(std::int32_t pattern, std::int32_t segment, std::int32_t action)
{
    if (myProcessor != nullptr) {
        myPointer.setRoot(myProcessor->myCombination.get());
    }
    return myPointer.setNumbers(pattern, segment, action);
}

// Both parameters are ignored. With 5 actions the test holds from number 4 on; a pointer standing
// on a segment or higher has action -1 and is never at the last action, which is what makes
// moveToNextAction descend.
bool CProcessor::CCommandIterator::isLastAction(std::int32_t /*first*/, std::int32_t /*second*/) const
{
    const AElement* segment = myPointer.getSegmentElement();
    const std::int32_t action = myPointer.getActionNumber();
    return segment != nullptr && action >= 0 && action >= segment->getChildCount() - 1;
}

bool CProcessor::CCommandIterator::isLastPattern() const
{
    const std::int32_t pattern = myPointer.getPatternNumber();
    return pattern >= 0 && pattern == patternCount() - 1;
}

bool CProcessor::CCommandIterator::isLastSegment()
{
    AElement* pattern = myPointer.getPatternElement();
    const std::int32_t segment = myPointer.getSegmentNumber();
    if (pattern == nullptr || segment < 0) {
        return false;
    }
    return isMirrored(pattern, true) ? segment == pattern->getChildCount() - 1 : segment == 0;
}

// The end of the pass is normally the last child. A pattern with a sibling index sews one of its
// segments per pass, so whichever segment the pointer stands on ends the pass, unless
// `skipSiblingCheck` asks for the plain position.
bool CProcessor::CCommandIterator::isLastSegmentOfPass(bool skipSiblingCheck)
{
    AElement* pattern = myPointer.getPatternElement();
    const std::int32_t segment = myPointer.getSegmentNumber();
    if (pattern == nullptr || segment < 0) {
        return false;
    }
    if (isMirrored(pattern, false) ? segment == 0 : segment == pattern->getChildCount() - 1) {
        return true;
    }
    return !skipSiblingCheck && holdsValue(pattern->findLinkParameter(Param::SEW_PATTERN_SIBLING_INDEX));
}

// Converts the type to its dual layered counterpart: moves stay moves and everything else becomes
// a sewing command. A second call changes nothing. The answer is false just when a sewing type was
// converted here or the command is null.
bool CProcessor::CCommandIterator::makeDualLayered(CCommand* command) const
{
    if (command == nullptr) {
        return false;
    }
    switch (command->getType()) {
    case CCommand::eMove:
    case CCommand::eStopSkipMove:
        command->setType(CCommand::eMoveDualLayered);
        return true;
    case CCommand::eSewDualLayered:
    case CCommand::eMoveDualLayered:
        return true;
    default:
        command->setType(CCommand::eSewDualLayered);
        return false;
    }
}

std::int32_t CProcessor::CCommandIterator::patternCount() const
{
    const AElement* root = myPointer.getRoot();
    return root != nullptr ? root->getChildCount() : 0;
}

const CPatternGroups& CProcessor::CCommandIterator::groups() const
{
    // Static because a reference is returned: without a processor the caller still gets a valid
    // object with no patterns in it.
    static const CPatternGroups kNoPatterns;
    return myProcessor != nullptr ? myProcessor->patternGroups(myPointer.getRoot()) : kNoPatterns;
}

std::int32_t CProcessor::CCommandIterator::patternType(std::int32_t pattern) const
{
    return groups().type(pattern);
}

// Looks a parameter up from the current element upwards and then among the machine inputs. The
// result depends on where the pointer stands, so the same id can give another value after a move.
PARI::CParameterRef CProcessor::CCommandIterator::lookup(std::int32_t paramId) const
{
    COperandRef link;
    if (AElement* element = myPointer.getCurrent()) {
        link = element->findInheritedLink(paramId);
    }
    // The machine is asked just when the elements have no link at all. A link that is found but
    // holds no scalar value ends the search, and the result is null.
    if (!link && myProcessor != nullptr) {
        link = myProcessor->findMachineInputLink(paramId);
    }
    PARI::CParameterRef parameter = link ? link->getParameter() : PARI::CParameterRef();
    return holdsValue(parameter) ? parameter : PARI::CParameterRef();
}

// The same search as lookup, but over the secondary links of the elements and the outputs of the
// machine.
PARI::CParameterRef CProcessor::CCommandIterator::outputLookup(std::int32_t paramId) const
{
    COperandRef link;
    if (AElement* element = myPointer.getCurrent()) {
        link = element->findInheritedSecondaryLink(paramId);
    }
    if (!link && myProcessor != nullptr) {
        link = myProcessor->findMachineOutputLink(paramId);
    }
    PARI::CParameterRef parameter = link ? link->getParameter() : PARI::CParameterRef();
    return holdsValue(parameter) ? parameter : PARI::CParameterRef();
}

bool CProcessor::CCommandIterator::isTemporaryBreakSet() const
{
    return longValue(lookup(Param::SEW_PATTERN_TEMPORARY_BREAK_AT_END)) != 0;
}

// A missing parameter means single pattern mode. Since lookup starts at the current element,
// callers read the mode once before they move the pointer.
bool CProcessor::CCommandIterator::isCombinationMode() const
{
    const PARI::CParameterRef mode = lookup(Param::SEW_MODE_IS_COMBINATION);
    return mode && mode->getValue()->getBool();
}

// Preview and snapshot walks pass through repeated elements once. The look-ahead mode is not among
// them, so a look-ahead follows repetitions as the sewing walk does.
bool CProcessor::CCommandIterator::skipsRepetition() const
{
    return myCreator.getRunMode() == CCommandCreator::eRunPreview ||
           (myProcessor != nullptr && myProcessor->isSnapshotMode());
}

bool CProcessor::CCommandIterator::isLastPatternOfGroup() const
{
    return groups().isLastOfGroup(myPointer.getPatternNumber());
}

bool CProcessor::CCommandIterator::findNextLetteringPattern(CElementPointer& pointer, bool skipLetters) const
{
    const std::int32_t result = groups().nextLettering(pointer.getPatternNumber(), skipLetters);
    if (result < 0) {
        return false;
    }
    // The move is tried on a copy, so `pointer` is unchanged whenever the answer is false.
    CElementPointer found(pointer);
    found.setRoot(myPointer.getRoot());
    if (found.setNumbers(result, -1, -1) == nullptr) {
        return false;
    }
    pointer = found;
    return true;
}

bool CProcessor::CCommandIterator::findLetteringMarker(CElementPointer& pointer) const
{
    const std::int32_t marker = groups().markerAtOrBefore(pointer.getPatternNumber());
    if (marker < 0) {
        return false;
    }
    pointer.setNumbers(marker, -1, -1);
    return true;
}

// On success just `pattern` is set; segment and action stay -1, so that setNumbers lands on the
// pattern itself and its origin command is made first. On failure all three are -1. Patterns other
// than letters and group markers are turned away at once.
bool CProcessor::CCommandIterator::findLetteringGroupStart(std::int32_t& pattern, std::int32_t& segment,
                                                           std::int32_t& action) const
{
    pattern = segment = action = -1;
    const std::int32_t type = patternType(myPointer.getPatternNumber());
    if (type != CPatternGroups::kLetter && type != CPatternGroups::kGroupMarker) {
        return false;
    }
    CElementPointer next(myPointer);
    if (!findNextLetteringPattern(next, true)) {
        return false;
    }
    pattern = next.getPatternNumber();
    return true;
}

bool CProcessor::CCommandIterator::isBreakEP(const CElementPointer& pointer) const
{
    return CProcessor::isGlobalSwitchSet() && groups().breaksAfter(pointer.getPatternNumber());
}

// Moves the pointer one step and answers the element it then stands on, null at the end. Above the
// last action it descends one level per call, so combination, pattern and segment each get a turn
// to make their origin command. From the last action it climbs until an element is to be repeated
// or has a sibling to go on with. A silent call neither restarts elements, updates repeat
// conditions nor writes the break.
AElement* CProcessor::CCommandIterator::moveToNextAction(bool silent)
{
    if (myProcessor == nullptr) {
        return nullptr;
    }
    myPointer.setRoot(myProcessor->myCombination.get());
    // Done before the pointer moves, because isBreakEP asks about the pattern it still stands in;
    // afterwards that could already be the next one.
    if (!silent && isBreakEP(myPointer)) {
        const PARI::CParameterRef breakValue(
            new PARI::CParameter(static_cast<std::uint16_t>(Param::SEW_PATTERN_TEMPORARY_BREAK_AT_END),
                                 new PARI::CVariant(static_cast<std::int32_t>(1))));
        myProcessor->setControlLinkValue(breakValue, true, true, false, 2);
    }
    // Read once here, since the lookup starts at the current element and the climb below changes
    // it.
    const bool combinationMode = isCombinationMode();
    if (!isLastAction()) {
        AElement* current = myPointer.getCurrent();
        if (current == nullptr) {
            // A walk without a position begins at the combination itself in combination mode,
            // otherwise at the pattern the processor's own position stands in.
            myPointer.setNumbers(combinationMode ? -1 : myProcessor->position().getPatternNumber(), -1, -1);
        } else if (current->getLevel() == kLevelAction) {
            myPointer.next();
        } else if (isMirrored(current, false)) {
            // With `inherit` false just a combination can answer true here, so a vertical mirror
            // reverses the order of the patterns but not that of segments or actions.
            myPointer.lastChild();
        } else {
            myPointer.firstChild();
        }
    } else {
        // Gathers the elements that finish a pass with this action, from the inside out: the
        // segment always, its pattern when this was the pass's last segment and the segment's
        // repeats are done, and the combination when the group's last pattern is done too. A
        // segment with repeats still to go therefore keeps its pattern from being counted.
        std::vector<AElement*> completed;
        AElement* segment = myPointer.getSegmentElement();
        AElement* pattern = myPointer.getPatternElement();
        if (!silent) {
            completed.push_back(segment);
            if (isLastSegmentOfPass(false) && isComplete(segment, true)) {
                completed.push_back(pattern);
                if (combinationMode && isLastPatternOfGroup() && isComplete(pattern, true) &&
                    isComplete(segment, true)) {
                    completed.push_back(myPointer.getRoot());
                }
            }
        }
        const bool noRepetition = skipsRepetition();
        // Climbs from the action to the segment, the pattern and the combination. `break` leaves
        // the pointer on the element whose commands come next; `continue` gives up this level and
        // climbs on.
        while (AElement* element = myPointer.goToParent()) {
            if (!silent) {
                if (auto* restartable = dynamic_cast<CPattern*>(element)) {
                    restartable->prepareRestart();
                } else if (auto* restartableSegment = dynamic_cast<CSegment*>(element)) {
                    restartableSegment->prepareRestart();
                }
            }
            const std::int32_t level = element->getLevel();
            if (!noRepetition) {
                // A segment or combination with repeats pending stays current, so its commands
                // start again from its origin. Patterns are excluded: in single pattern mode the
                // next test repeats them in any case, and in combination mode the walk goes on
                // past them.
                AAdvancedElement* repeated = advanced(element);
                if (repeated != nullptr && repeated->isRepeated() && repeated->isRepeatPending() &&
                    level != kLevelPattern) {
                    break;
                }
                if (level == kLevelPattern && !combinationMode) {
                    break;
                }
                // Reached when the element is left rather than repeated: the needle offset
                // gathered over its repeats must not shift what follows.
                myCreator.resetAccumulatedOffset();
                // The lettering search runs forward; a mirrored combination
                // goes back through its patterns below instead.
                if (level == kLevelPattern && !isMirrored(myPointer.getRoot(), false) &&
                    findNextLetteringPattern(myPointer, true)) {
                    break;
                }
            }
            // The combination has no siblings to try, so from there the loop can only run out.
            AElement* parent = element->getOwner();
            if (parent == nullptr) {
                continue;
            }
            if (isMirrored(parent, false)) {
                if (myPointer.previousSibling() != nullptr) {
                    break;
                }
                continue;
            }
            // A silent walk takes the plain next sibling; the two segment rules below apply to
            // sewing walks.
            if (silent) {
                if (myPointer.nextSibling() != nullptr) {
                    break;
                }
                continue;
            }
            // In combination mode a segment with a repeat count of 1 is the last one sewn of its
            // pattern: the empty loop steps over the segments after it, 10 at most, and `continue`
            // then climbs to the pattern however many were passed.
            if (combinationMode && level == kLevelSegment &&
                longValue(element->findOwnParameter(Param::SEW_SEGMENT_REPEAT_COUNT)) == 1) {
                for (std::int32_t moves = 0; moves < kMaxSkippedSegments && myPointer.nextSibling() != nullptr;
                     ++moves) {
                }
                continue;
            }
            AElement* currentPattern = myPointer.getPatternElement();
            if (currentPattern != nullptr && currentPattern->hasOwnParameter(Param::SEW_PATTERN_SIBLING_INDEX)) {
                // For a segment this is one move more than there are siblings left. On segment 1
                // of 4 it gives 4 - 1 = 3 moves: to 2, to 3 and one beyond, so the sibling asked
                // for below is not found and the walk climbs to the pattern.
                const std::int32_t moves = currentPattern->getChildCount() - myPointer.getSegmentNumber();
                for (std::int32_t index = 0; index < moves; ++index) {
                    myPointer.nextSibling();
                }
            }
            if (AElement* sibling = myPointer.nextSibling()) {
                (void)repeatCondition(sibling);
                break;
            }
        }
        // The conditions are updated after the climb, so every question about pending repeats
        // above was answered before this pass was counted. Elements that cannot repeat are passed
        // over.
        for (AElement* element : completed) {
            if (AAdvancedElement* repeated = advanced(element)) {
                repeated->updateRepeatCondition();
            }
        }
    }
    AElement* element = myPointer.getCurrent();
    if (element == nullptr) {
        myPointer.invalidate();
        return nullptr;
    }
    // Having arrived at a pattern with a type of its own, the walk may still be redirected: from a
    // letter or group marker it goes to the pattern the lettering search names. If that cannot be
    // reached, it falls back to the combination. Preview and snapshot walks keep the plain order.
    if (element->getLevel() == kLevelPattern && !skipsRepetition() &&
        element->hasOwnParameter(Param::SEW_PATTERN_TYPE)) {
        std::int32_t pattern = -1;
        std::int32_t segment = -1;
        std::int32_t action = -1;
        if (findLetteringGroupStart(pattern, segment, action)) {
            if (myPointer.setNumbers(pattern < 0 ? 0 : pattern, segment, action) == nullptr) {
                myPointer.setNumbers(-1, -1, -1);
            }
        }
    }
    return myPointer.getCurrent();
}

// Asks the creator for another command of the current element first, since one element can give
// several, such as securing stitches; when there is none, it moves one step and asks once more. A
// null result means that this step gave nothing either. The three flags are only ever raised,
// never cleared, so they add up over merged commands and the caller must clear them beforehand.
RcCommandPtr CProcessor::CCommandIterator::getNextCommand(bool update, std::int32_t arg, bool& endOfPattern,
                                                          bool& endOfSegment, bool& endOfPatternPass,
                                                          const char* /*caller*/)
{
    RcCommandPtr command;
    if (myProcessor == nullptr) {
        return command;
    }
    myPointer.setRoot(myProcessor->myCombination.get());
    // Sewing needs a processed combination: otherwise the error is reported and the observers are
    // told of a null command. Updates are let through, as they may run before processing is done.
    if (!myProcessor->isProcessed() && !update) {
        myProcessor->myErrorManager.doError(USPI::eErrorCombinationNotProcessed, "CProcessor::getNextCommand()");
        myProcessor->notifyNewCommand(command);
    } else {
        // A non-zero `arg` is the look-ahead of the fade before a break.
        if (AElement* element = myPointer.getCurrent()) {
            myCreator.setCurrentElement(element, this);
            command = myCreator.getNext(update, arg != 0);
        }
        if (command.isNull()) {
            if (AElement* element = moveToNextAction(update)) {
                myCreator.setCurrentElement(element, this);
                command = myCreator.getNext(update, arg != 0);
            }
        }
        if (!update) {
            myProcessor->notifyNewCommand(command);
        }
    }
    // Evaluated after the move, so the flags describe the element the command came from. They are
    // set even when no command was made.
    endOfPatternPass = endOfPatternPass || (isLastAction() && isLastSegmentOfPass(false));
    endOfSegment = endOfSegment || isLastAction();
    endOfPattern = endOfPattern || isLastPattern();
    if (!command.isNull()) {
        const PARI::CParameterRef combinationAngle = lookup(Param::SEW_COMBINATION_ORIENTATION_ANGLE);
        const PARI::CParameterRef patternAngle = lookup(Param::SEW_PATTERN_ORIENTATION_ANGLE);
        double angle = (combinationAngle ? combinationAngle->getValue()->getDouble() : 0.0) +
                       (patternAngle ? patternAngle->getValue()->getDouble() : 0.0);
        // Sums up to 0.1 in size leave the command's angle untouched. Larger ones are brought down
        // to one turn: 270 + 180 = 450 becomes 90. Exactly 360 stays as it is, and negative sums
        // are not changed.
        if (std::fabs(angle) > kMinimumAngle) {
            while (angle > kFullTurn) {
                angle -= kFullTurn;
            }
            command->setMyAngle(angle);
        }
    }
    return command;
}

// Adds the break to the next command. A break the creator has already set wins over the one worked
// out by getBreakAtEnd.
RcCommandPtr CProcessor::CCommandIterator::getNextCommandAndUpdateBreak(bool update, std::int32_t arg,
                                                                        bool& endOfPattern, bool& endOfSegment,
                                                                        bool& endOfPatternPass)
{
    RcCommandPtr command = getNextCommand(update, arg, endOfPattern, endOfSegment, endOfPatternPass,
                                          "CProcessor::CCommandIterator::getNextCommandAndUpdateBreak()");
    if (command.isNull()) {
        return command;
    }
    // During securing stitches getBreakAtEnd is not asked, because the pointer stands still while
    // several commands are played. Just for segments of one or two actions the inherited break is
    // put on the stitch, judged by the processor's main position and not by this iterator's
    // pointer.
    if (myCreator.isRunning()) {
        const CElementPointer& main = myProcessor->position();
        const AElement* segment = main.getSegmentElement();
        if (segment != nullptr && (segment->getChildCount() == 1 || segment->getChildCount() == 2)) {
            const PARI::CParameterRef breakAtEnd = lookup(Param::SEW_BREAK_AT_END);
            if (breakAtEnd) {
                command->setMyBreakAtEnd(breakAtEnd->getValue()->getLong());
            }
        }
    } else if (command->getMyBreakAtEnd() == 0) {
        const std::int32_t breakAtEnd = getBreakAtEnd();
        if (breakAtEnd != 0) {
            command->setMyBreakAtEnd(breakAtEnd);
        }
    }
    return command;
}

// The creator gives the needle position where a command ends; the result here starts at the
// previous position. Origins and skip runs are folded into one stitch on the way. A command passed
// in is used as the first one, otherwise it is fetched. Null means the walk has ended or a skip
// run had no end.
RcCommandPtr CProcessor::CCommandIterator::makeSewCommand(RcCommandPtr command, bool update, bool& endOfPattern,
                                                          bool& endOfSegment, bool& endOfPatternPass)
{
    if (command.isNull()) {
        command = getNextCommandAndUpdateBreak(update, 0, endOfPattern, endOfSegment, endOfPatternPass);
        if (command.isNull()) {
            return command;
        }
    }
    // Updates remember their own needle position, so recomputing commands does not move the start
    // of the next stitch that is really sewn.
    double& lastX = update ? myLastUpdateX : myLastX;
    // Folds the next command into this one. The type tests and the saved start positions below
    // rely on incrementValues taking over the type and needle position of the command merged. The
    // origin cases ignore the answer, so when the walk ends there the command keeps what it has.
    const auto mergeNext = [&] {
        const RcCommandPtr next = getNextCommand(update, 0, endOfPattern, endOfSegment, endOfPatternPass,
                                                 "CProcessor::CCommandIterator::makeSewCommand()");
        if (next.isNull()) {
            return false;
        }
        command->incrementValues(*next);
        return true;
    };
    switch (command->getType()) {
    // The cases fall through on purpose, each merging one level. A combination origin takes in the
    // pattern origin, the segment origin, the first action and then the second, four merges in
    // all; a pattern origin needs three, a segment origin two and a start skip one.
    case CCommand::eCombinationOrigin:
        mergeNext();
        [[fallthrough]];
    case CCommand::ePatternOrigin:
        command->setMyIsPatternStart(true);
        mergeNext();
        [[fallthrough]];
    case CCommand::eSegmentOrigin:
        mergeNext();
        [[fallthrough]];
    case CCommand::eStartSkip: {
        // By now the command stands on the first action, so this is where the stitch begins; the
        // merge that follows replaces the position.
        const double startX = command->getMyAbsoluteX();
        command->setMyAbsoluteXStroke(0.0);
        mergeNext();
        if (command->getType() == CCommand::eStopSkip) {
            command->setType(CCommand::eSew);
            command->setMyAbsoluteX(startX);
            // The stroke is read from the X restored in the step before, so the order matters: a
            // start at 2.0 gives a stroke of -2.0, and 2.0 is what the next command starts from.
            command->setMyAbsoluteXStroke(-command->getMyAbsoluteX());
            command->setMyIsStitchInStitch(true);
            lastX = command->getMyAbsoluteX();
        } else {
            // Stroke and last position have to be taken before X goes back to the start. From 1.0
            // to a merged 3.0 the stroke is 2.0, the remembered position 3.0 and the command's X
            // 1.0.
            command->setMyAbsoluteXStroke(command->getMyAbsoluteX() - startX);
            lastX = command->getMyAbsoluteX();
            command->setMyAbsoluteX(startX);
        }
        break;
    }
    case CCommand::eStopSkip:
    case CCommand::eStopSkipMove: {
        // A skip run becomes one stitch from the last needle position to where the run ends.
        // Position, angle and type are saved first because the merges overwrite them; the angle
        // left after merging is the end angle.
        const double startX = lastX;
        const double startAngle = command->getMyAngle();
        const bool move = command->getType() == CCommand::eStopSkipMove;
        if (!mergeSkipRun(*command, update, endOfPattern, endOfSegment, endOfPatternPass)) {
            // A combination that ends inside a skip run is a fault of its
            // data: reported, and no command comes of it.
            traceLostSkipRun();
            return {};
        }
        const double endAngle = command->getMyAngle();
        command->setMyAngle(startAngle);
        command->setMyEndAngle(endAngle);
        if (move) {
            command->setMyAbsoluteXStroke(0.0);
        }
        lastX = command->getMyAbsoluteX();
        command->setMyAbsoluteX(startX);
        command->setType(move ? CCommand::eMove : CCommand::eSew);
        break;
    }
    default: {
        // Exchanges end and start: with the needle last at 1.0 and a command ending at 2.5, the
        // command gets 1.0 and 2.5 is remembered for the next one.
        const double ownX = command->getMyAbsoluteX();
        command->setMyAbsoluteX(lastX);
        lastX = ownX;
        break;
    }
    }
    // Comes last because the distortion along the seam uses the stroke set above.
    applyDistortion(command.get());
    return command;
}

// Merges commands until one of type eStartSkip has been taken in. The limit is inclusive, so with
// 3 up to four commands are merged; reaching it also answers true. False means that the commands
// ran out first.
bool CProcessor::CCommandIterator::mergeSkipRun(CCommand& command, bool update, bool& endOfPattern, bool& endOfSegment,
                                                bool& endOfPatternPass)
{
    for (std::int32_t merges = 0; command.getType() != CCommand::eStartSkip && merges <= mySkipLimit; ++merges) {
        const RcCommandPtr next = getNextCommand(update, 0, endOfPattern, endOfSegment, endOfPatternPass,
                                                 "CProcessor::CCommandIterator::makeSewCommand()");
        if (next.isNull()) {
            return false;
        }
        command.incrementValues(*next);
    }
    return true;
}

void CProcessor::CCommandIterator::traceLostSkipRun() const
{
    if (!TCSI::isTraceLevelEnabled(TCSI::Channel::USP, TCSI::kWarning)) {
        return;
    }
    TCSI::openTraceLine(TCSI::Channel::USP, TCSI::kWarning, TCSI::kDefault)
        ->writeText("CProcessor::CCommandIterator::makeSewCommand()  skip run without end at ")
        .writeLong(myPointer.getPatternNumber())
        .writeText("/")
        .writeLong(myPointer.getSegmentNumber())
        .writeText("/")
        .writeLong(myPointer.getActionNumber());
}

// Answers whether one of the next `count` commands carries a break. Running out of commands before
// that counts as no break. This iterator's own pointer, creator and needle positions do not move.
bool CProcessor::CCommandIterator::isBreakAhead(std::int32_t count) const
{
    // The copy walks silently: a look-ahead neither counts repetitions nor
    // tells the status observers of commands that are not sewn yet.
    CCommandIterator ahead(*this);
    ahead.myCreator.setRunMode(CCommandCreator::eRunLookAhead);
    bool endOfPattern = false;
    bool endOfSegment = false;
    bool endOfPatternPass = false;
    for (std::int32_t index = 0; index < count; ++index) {
        const RcCommandPtr next =
            ahead.getNextCommandAndUpdateBreak(true, 1, endOfPattern, endOfSegment, endOfPatternPass);
        if (next.isNull()) {
            return false;
        }
        if (next->getMyBreakAtEnd() != 0) {
            return true;
        }
    }
    return false;
}

// Writes to the control input just when it holds a value of type long; otherwise nothing happens.
// The value is set before the link notifies, so that observers read the new one.
void CProcessor::CCommandIterator::writeTemporaryBreak(std::int32_t value)
{
    const COperandRef link = myProcessor->findControlInputLink(Param::SEW_PATTERN_TEMPORARY_BREAK_AT_END);
    const PARI::CParameterRef held = link ? link->getParameter() : PARI::CParameterRef();
    if (held.isNull() || held->getType() != PARI::kVarLong) {
        return;
    }
    held->setLong(value);
    link->notify();
}

// Marks the command as fading when a break lies close ahead and, on sewing walks, mirrors the fade
// in the temporary break parameter.
void CProcessor::CCommandIterator::updateFade(CCommand& command, bool update)
{
    if (command.getMyBreakAtEnd() == 0) {
        const PARI::CParameterRef distance = lookup(Param::VXK_FADE_DISTANCE_TO_STOP);
        const std::int32_t value = distance ? distance->getValue()->getLong() : 1;
        // The number of commands to look ahead: a distance of 5 gives 4, both 2 and 1 give 1, a
        // missing parameter counts as 1, and 0 or less means no look-ahead.
        const std::int32_t count = value > 1 ? value - 1 : value;
        if (count > 0 && isBreakAhead(count)) {
            const PARI::CParameterRef securing = lookup(Param::SEW_INSERT_SECURING_STITCHES);
            // While securing stitches are switched on but the creator has none pending at the end,
            // the fade is held off.
            const bool securingPending = securing && securing->getValue()->getBool() && !myCreator.hasPendingSecuring();
            command.setMyBreakAtEnd(0);
            command.setMyIsFading(!securingPending);
        }
    }
    // What follows writes a shared parameter, which an update must not do.
    if (update) {
        return;
    }
    const std::int32_t temporaryBreak = longValue(lookup(Param::SEW_PATTERN_TEMPORARY_BREAK_AT_END));
    if (!command.getMyIsFading()) {
        // The flag remembers that the fade itself set the temporary break. A break that was
        // already 1 when the fade began never raises it and so is not cleared when the fade ends.
        if (myFadeBreakActive != 0) {
            myFadeBreakActive = 0;
            if (temporaryBreak != 0) {
                writeTemporaryBreak(0);
            }
        }
    } else if (temporaryBreak != 1) {
        myFadeBreakActive = 1;
        writeTemporaryBreak(1);
    }
    // The parameter is read again because the steps above may have written it. Once a command
    // carries the break itself, the temporary request is used up.
    if (command.getMyBreakAtEnd() != 0 && longValue(lookup(Param::SEW_PATTERN_TEMPORARY_BREAK_AT_END)) != 0) {
        writeTemporaryBreak(0);
    }
}

// Gives the complete command: stitch, fade, layer and rotation, in that order. The order counts,
// as each step works on the type, stroke or angles the earlier ones left behind.
RcCommandPtr CProcessor::CCommandIterator::getNextAssembledSewCommand(RcCommandPtr command, bool update,
                                                                      bool& endOfPattern, bool& endOfSegment,
                                                                      bool& endOfPatternPass, bool useAngles)
{
    command = makeSewCommand(std::move(command), update, endOfPattern, endOfSegment, endOfPatternPass);
    if (command.isNull()) {
        return command;
    }
    const std::int32_t skipCount = longValue(lookup(Param::SEW_SKIP_STITCHES_COUNT));
    const AElement* segment = myPointer.getSegmentElement();
    const std::int32_t actions = segment != nullptr ? segment->getChildCount() : 0;
    // Short segments cannot rely on the action index, so commands are counted from the last
    // concatenation stitch. With a skip count of 2 this holds for up to 3 actions (2 < 3); from 4
    // on the action index is used, and negative indexes count as 0.
    if (actions - 1 < skipCount + 1) {
        mySkipCounter = command->getMyIsConcatenationStitch() ? 0 : mySkipCounter + 1;
    } else {
        mySkipCounter = command->getMyActionIndex() > 0 ? command->getMyActionIndex() : 0;
    }
    updateFade(*command, update);

    // Has to come before makeDualLayered, which then turns the move into its dual layered form;
    // afterwards the stitch would already be a sewing type.
    if (command->getMyIsConcatenationStitch() &&
        longValue(outputLookup(Param::SEW_PATTERN_TYPE)) == kConnectingPattern) {
        command->setType(CCommand::eMove);
    }
    makeDualLayered(command.get());
    const PARI::CParameterRef patternAngle = lookup(Param::SEW_PATTERN_ORIENTATION_ANGLE);
    const PARI::CParameterRef combinationAngle = lookup(Param::SEW_COMBINATION_ORIENTATION_ANGLE);
    const double angle = static_cast<double>((patternAngle ? patternAngle->getValue()->getFloat() : 0.0F) +
                                             (combinationAngle ? combinationAngle->getValue()->getFloat() : 0.0F));
    // Plain updates keep the angle getNextCommand gave them.
    if (!update || useAngles) {
        const bool firstAction = myPointer.getActionNumber() == 0;
        // The concatenation flag survives just on the first action of a segment. On a later action
        // it is dropped, so rotate treats the command as an ordinary stitch with one angle.
        if (command->getMyIsConcatenationStitch() && !firstAction) {
            command->setMyIsConcatenationStitch(false);
        }
        if (!command->getMyIsConcatenationStitch() || !firstAction) {
            command->setMyAngle(angle);
        } else {
            double start = 0.0;
            double end = 0.0;
            myCreator.getAngles(start, end);
            command->setMyAngle(start);
            command->setMyEndAngle(end);
        }
    }
    rotate(command.get(), command->getMyAngle(), command->getMyEndAngle());
    return command;
}

// The update counterpart of makeSewCommand: it merges origins and skip runs but leaves X at the
// merged position and does not touch the remembered needle positions. With `startSkip` false, a
// command that begins a segment stays at its first action.
RcCommandPtr CProcessor::CCommandIterator::getNextUpdatedAssembledSewCommand(bool startSkip, bool& endOfPattern,
                                                                             bool& endOfSegment, bool& endOfPatternPass)
{
    RcCommandPtr command = getNextCommandAndUpdateBreak(true, 0, endOfPattern, endOfSegment, endOfPatternPass);
    if (command.isNull()) {
        return command;
    }
    // A raw update hands the creator's commands out one by one, unmerged, with just the distortion
    // applied.
    if (!myCreator.isRawUpdate()) {
        const auto next = [&] {
            return getNextCommand(true, 0, endOfPattern, endOfSegment, endOfPatternPass,
                                  "CProcessor::CCommandIterator::getNextUpdatedAssembledSewCommand()");
        };
        const auto mergeNext = [&] {
            if (const RcCommandPtr following = next()) {
                command->incrementValues(*following);
            }
        };
        // The index marks the end of a skip run whatever type the command came with, so it is
        // handled as a skip run below.
        if (command->getMyActionIndex() == kStopSkipIndex) {
            command->setType(CCommand::eStopSkip);
        }
        switch (command->getType()) {
        case CCommand::eCombinationOrigin:
            mergeNext();
            [[fallthrough]];
        case CCommand::ePatternOrigin:
            mergeNext();
            [[fallthrough]];
        case CCommand::eSegmentOrigin:
            mergeNext();
            [[fallthrough]];
        case CCommand::eStartSkip:
            command->setMyActionIndex(0);
            command->setMyAbsoluteXStroke(0.0);
            if (startSkip) {
                if (const RcCommandPtr following = next()) {
                    // Changed before the merge, so that the merged command does not end up as a
                    // stop skip.
                    if (following->getType() == CCommand::eStopSkip) {
                        following->setType(CCommand::eSew);
                    }
                    command->incrementValues(*following);
                }
            }
            break;
        case CCommand::eStopSkip:
        case CCommand::eStopSkipMove: {
            const bool move = command->getType() == CCommand::eStopSkipMove;
            if (!mergeSkipRun(*command, true, endOfPattern, endOfSegment, endOfPatternPass)) {
                traceLostSkipRun();
                return {};
            }
            command->setType(move ? CCommand::eMove : CCommand::eSew);
            break;
        }
        default:
            break;
        }
    }
    applyDistortion(command.get());
    return command;
}

// Shears the stitch. With feeds X 1 and Y 2, stroke 3 and distortions X 0.5 and Y 0.1, X becomes 1
// + 2 * 0.5 = 2 and Y becomes 2 + (1 + 3) * 0.1 = 2.4. Both use the feeds saved at the start, not
// the X just written, and the stroke must already be final.
void CProcessor::CCommandIterator::applyDistortion(CCommand* command) const
{
    if (command == nullptr || myProcessor == nullptr) {
        return;
    }
    const double ffx = command->getMyFFX();
    const double ffy = command->getMyFFY();
    command->setMyFFX(ffx + ffy * static_cast<double>(command->getMyDistortionX()));
    if (lookup(Param::SEW_DISTORTION_Y)) {
        command->setMyFFY(ffy +
                          (ffx + command->getMyAbsoluteXStroke()) * static_cast<double>(command->getMyDistortionY()));
    }
}

// Rotates needle position, stroke and feed together. The needle moves just across the seam, so the
// part of a turned stroke that points along it is handed to the Y feed. With both angles 0 the
// values stay as they are, not even rounded to the grid.
void CProcessor::CCommandIterator::rotate(CCommand* command, double start, double end)
{
    while (start > kFullTurn) {
        start -= kFullTurn;
    }
    while (end > kFullTurn) {
        end -= kFullTurn;
    }
    if (command == nullptr || (start == 0.0 && end == 0.0)) {
        return;
    }
    const double toRadians = 2.0 * kPi / kFullTurn;
    // The angle is taken the other way round. At 90 degrees the cosine is 0 and the sine -1, so a
    // stroke of 2 with a Y feed of 1 and no X feed becomes stroke 0, X feed -1 and Y feed 2.
    const double ra = (kFullTurn - start) * toRadians;
    const double rb = (kFullTurn - end) * toRadians;
    const double absX = command->getMyAbsoluteX();
    const double relX = command->getMyAbsoluteXStroke();
    const double ffx = command->getMyFFX();
    const double ffy = command->getMyFFY();
    const double x = absX * std::cos(ra);
    double stroke = relX * std::cos(ra);
    double sideways = -relX * std::sin(ra);
    // A concatenation stitch joins two directions, so its start is turned by the start angle and
    // its end, relX + absX, by the end angle; the stroke is the difference of the two. With equal
    // angles this gives the same result as the plain formulas above.
    if (command->getMyIsConcatenationStitch()) {
        stroke = std::cos(rb) * (relX + absX) - absX * std::cos(ra);
        sideways = absX * std::sin(ra) - std::sin(rb) * (relX + absX);
    }
    stroke = roundToGrid(stroke, kCommandGrid);
    sideways = roundToGrid(sideways, kCommandGrid);
    const double feedX = roundToGrid(ffx * std::cos(ra) + ffy * std::sin(ra), kCommandGrid);
    const double feedY = roundToGrid(ffy * std::cos(ra) - ffx * std::sin(ra) + sideways, kCommandGrid);
    command->setMyAbsoluteX(x);
    command->setMyAbsoluteXStroke(stroke);
    command->setMyFFX(feedX);
    command->setMyFFY(feedY);
}

// Puts the walk at the given numbers and prepares the creator to go on from there. False means
// there is no processor or the numbers name nothing; the pointer is then where it was. A silent
// rewind skips the notifications and resets no repeat condition.
bool CProcessor::CCommandIterator::rewind(std::int32_t pattern, std::int32_t segment, std::int32_t action, bool silent,
                                          std::int32_t /*arg*/)
{
    if (myProcessor == nullptr) {
        return false;
    }
    myPointer.setRoot(myProcessor->myCombination.get());
    const CElementPointer old(myPointer);
    if (!silent) {
        mySkipCounter = 0;
        myProcessor->resetFitState();
    }
    // Read before the pointer moves, as it depends on the current element.
    const bool combinationMode = isCombinationMode();
    // Going back to the start from inside a combination stops at the lettering marker at or before
    // the current pattern, if there is one, and otherwise goes to the combination itself. The
    // combination's repeats start over in both cases.
    if (!silent && myPointer.getPatternNumber() >= 0 && !skipsRepetition() && combinationMode && pattern == -1) {
        CElementPointer marker(myPointer);
        if (findLetteringMarker(marker)) {
            myPointer.setNumbers(marker.getPatternNumber(), marker.getSegmentNumber(), marker.getActionNumber());
        } else {
            myPointer.setNumbers(-1, -1, -1);
        }
        if (AAdvancedElement* root = advanced(myPointer.getRoot())) {
            root->resetRepeatCondition();
        }
    } else {
        myPointer.setNumbers(pattern, segment, action);
    }
    // Numbers that name nothing (they may come from outside) leave the walk
    // where it was.
    if (myPointer.getCurrent() == nullptr) {
        myPointer = old;
        return false;
    }
    if (!silent) {
        // Reported in two steps, first from the old position up to the part of the path both
        // share, then down to the new one. Going from 2/0/3 to 2/1/0, the shared part is pattern
        // 2.
        CElementPointer common(myPointer);
        common.truncateToCommon(old);
        myProcessor->notifyScopeChange(old, common);
        myProcessor->notifyScopeChange(common, myPointer);
    }
    // The ranges must be brought up to date before the effective one is read.
    myProcessor->updateRanges();
    double lower = 0.0;
    double upper = 0.0;
    myProcessor->getEffectiveRangeX(lower, upper);
    // Setting the mode resets the creator, so it has to come before the range and the elements are
    // handed over.
    myCreator.setCombinationMode(combinationMode);
    myCreator.setXRange(lower, upper);
    std::vector<AElement*> path;
    myPointer.collectPath(path, nullptr);
    // The reset creator is given the elements of the path one after another, without being asked
    // for commands, so that it knows the surroundings of the element the walk goes on with.
    for (auto step = path.rbegin(); step != path.rend(); ++step) {
        myCreator.setCurrentElement(*step, this);
    }
    return true;
}

// Gives the break for the current action, 0 for none. A value set on the action itself comes
// first, then, in single pattern mode, one on the pattern or the segment when its end is reached;
// after these, completed repeats and the temporary break decide.
std::int32_t CProcessor::CCommandIterator::getBreakAtEnd()
{
    AElement* action = myPointer.getActionElement();
    if (action == nullptr) {
        return 0;
    }
    AElement* segment = myPointer.getSegmentElement();
    AElement* pattern = myPointer.getPatternElement();
    AElement* root = myPointer.getRoot();
    const bool combinationMode = isCombinationMode();
    // An own value of 0 counts as well: it returns at once and so suppresses breaks from the
    // levels above and from the temporary request.
    if (action->hasOwnParameter(Param::SEW_BREAK_AT_END)) {
        return longValue(action->findOwnParameter(Param::SEW_BREAK_AT_END));
    }
    if (!combinationMode && pattern->hasOwnParameter(Param::SEW_BREAK_AT_END) && isEndOfPattern()) {
        return longValue(pattern->findOwnParameter(Param::SEW_BREAK_AT_END));
    }
    if (!combinationMode && segment->hasOwnParameter(Param::SEW_BREAK_AT_END) && isLastAction()) {
        return longValue(segment->findOwnParameter(Param::SEW_BREAK_AT_END));
    }
    if (action->getLevel() != kLevelAction) {
        return 0;
    }
    const bool temporaryBreak = isTemporaryBreakSet();
    if (!combinationMode) {
        const bool endOfPattern = isEndOfPattern();
        if (endOfPattern && repeatCondition(segment) != nullptr) {
            // While the segment still has repeats to go there is no break, not even a temporary
            // one; it waits for the last pass.
            if (!isComplete(segment, false)) {
                return 0;
            }
            return temporaryBreak || (repeatCondition(pattern) != nullptr && isComplete(pattern, false)) ? 1 : 0;
        }
        if (endOfPattern && repeatCondition(pattern) != nullptr && isComplete(pattern, false)) {
            return 1;
        }
        return temporaryBreak && endOfPattern ? 1 : 0;
    }
    // Elements without a repeat condition count as complete here, whereas the combination below
    // must have a condition of its own that reports completion.
    const bool groupComplete = isComplete(pattern, true) && isComplete(segment, true);
    if (repeatCondition(root) != nullptr && isComplete(root, false) && isEndOfLetteringGroup() && groupComplete) {
        return 1;
    }
    return temporaryBreak && groupComplete && isEndOfPattern() ? 1 : 0;
}

}  // namespace USP
