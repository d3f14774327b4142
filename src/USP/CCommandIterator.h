// The processor's cursor through its combination: the order the actions are visited in, repetition, lettering groups and the break after an action.
#pragma once

#include "USP/CCommandCreator.h"
#include "USP/CProcessor.h"
#include "USP/IElementPosition.h"
#include "USP/RcCommandPtr.h"
#include "USPModel/CElementPointer.h"

#include <cstdint>

namespace USP {

class AElement;
class CCommand;
class CPatternGroups;

// The walk is pre-order: combination, patterns, segments, actions. Below an
// element it starts at the first child, or at the last when the element is
// mirrored (only the combination's vertical mirror reverses the patterns;
// segments and actions always go forward). An iterator copies freely; the
// processor keeps one as its main position.
class CProcessor::CCommandIterator : public IElementPosition {
public:
    CCommandIterator() = default;
    explicit CCommandIterator(CProcessor* processor);
    CCommandIterator(const CCommandIterator& other) = default;
    CCommandIterator& operator=(const CCommandIterator& other) = default;
    ~CCommandIterator() override = default;

    std::int32_t getBreakAtEnd() override;
    void getPosition(std::int32_t& pattern, std::int32_t& segment, std::int32_t& action) const override;
    bool isFirstAction() const override { return myPointer.getActionNumber() == 0; }
    bool isLastAction(std::int32_t first = 0, std::int32_t second = 0) const override;
    bool isFirstPattern() const override { return myPointer.getPatternNumber() == 0; }
    bool isLastPattern() const override;
    bool isLastSegment() override;
    bool isLastSegmentOfPass(bool skipSiblingCheck) override;
    bool isSecondAction() const override { return myPointer.getActionNumber() == 1; }
    // eMove and eStopSkipMove become eMoveDualLayered; the dual-layered
    // types stay; both answer true. Any other type becomes eSewDualLayered
    // and answers false, as does a null command.
    bool makeDualLayered(CCommand* command) const;

    // One step of the walk; the element stood on afterwards, or null at the
    // end (the position then designates nothing). A silent step neither
    // advances repeat conditions nor prepares restarts nor sets breaks.
    AElement* moveToNextAction(bool silent);
    bool isEndOfPattern() { return isLastAction() && isLastSegmentOfPass(false); }
    bool isEndOfLetteringGroup() { return isEndOfPattern() && isLastPatternOfGroup(); }

    // Lettering groups: patterns of type 31 and 32 are letters, 35 marks the
    // start of a group. Each answer is a lookup in the processor's table of
    // the groups, whatever the number of letters.
    bool isLastPatternOfGroup() const;
    bool findNextLetteringPattern(CElementPointer& pointer, bool skipLetters) const;
    bool findLetteringMarker(CElementPointer& pointer) const;
    bool findLetteringGroupStart(std::int32_t& pattern, std::int32_t& segment, std::int32_t& action) const;
    // Only while the process-wide switch is set.
    bool isBreakEP(const CElementPointer& pointer) const;

    // The next raw command: the current element's next one, or else the
    // first of the element the walk moves on to; null when there is none.
    // The three flags are only ever set. Status observers hear of each
    // command unless `update`.
    RcCommandPtr getNextCommand(bool update, std::int32_t arg, bool& endOfPattern, bool& endOfSegment,
                                bool& endOfPatternPass, const char* caller);
    // The same, with the break after the command filled in.
    RcCommandPtr getNextCommandAndUpdateBreak(bool update, std::int32_t arg, bool& endOfPattern, bool& endOfSegment,
                                              bool& endOfPatternPass);

    // One assembled command: origins merged into the command that follows
    // them, a skip run (started by eStopSkip or eStopSkipMove, ended by
    // eStartSkip or after `mySkipLimit` + 1 merges) merged into one eSew or
    // eMove, and every other command given the needle X of the command
    // before it. `command` is fetched when null. Null when the walk has no
    // command, or the combination ends inside a skip run.
    RcCommandPtr makeSewCommand(RcCommandPtr command, bool update, bool& endOfPattern, bool& endOfSegment,
                                bool& endOfPatternPass);
    // One command as the sewing controller executes it: `makeSewCommand`,
    // then the skip counter, the fade before a break (a look-ahead of
    // `VXK_FADE_DISTANCE_TO_STOP` commands), the temporary break that the
    // fade sets and clears (unless `update`), the concatenation move of a
    // connecting pattern, the dual-layered type and the rotation. `useAngles`
    // gives the orientation angle to every command also in update mode.
    RcCommandPtr getNextAssembledSewCommand(RcCommandPtr command, bool update, bool& endOfPattern, bool& endOfSegment,
                                            bool& endOfPatternPass, bool useAngles);
    // The update-mode assembly that recomputes commands already handed out:
    // silent, and without touching the needle X of the sewing walk. With
    // `startSkip` a skip start takes the command after it in. A creator set
    // to raw updates gets the raw command back (only distorted).
    RcCommandPtr getNextUpdatedAssembledSewCommand(bool startSkip, bool& endOfPattern, bool& endOfSegment,
                                                   bool& endOfPatternPass);

    // FFX gains FFY x the X distortion factor; while `SEW_DISTORTION_Y`
    // holds a value FFY gains (FFX + RelX) x the Y factor.
    void applyDistortion(CCommand* command) const;

    // Turns the command by the start angle `start` (the end angle `end`
    // for the far end of a concatenation stitch); angles above 360 are
    // reduced by whole turns; both 0 leave it as it is.
    static void rotate(CCommand* command, double start, double end);

    // Moves to the numbers (in combination mode, pattern -1 goes back to the
    // marker of the current lettering group). Unless silent, the skip run and
    // the fit state start afresh, the link observers hear of the scopes and
    // the command creator is given the path down to the new element. False
    // when nothing is there.
    bool rewind(std::int32_t pattern, std::int32_t segment, std::int32_t action, bool silent, std::int32_t arg);

    // Places the iterator without telling anybody.
    AElement* setPosition(std::int32_t pattern, std::int32_t segment, std::int32_t action);
    const CElementPointer& getPointer() const { return myPointer; }
    AElement* getCurrent() const { return myPointer.getCurrent(); }
    CCommandCreator& getCreator() { return myCreator; }
    std::int32_t getSkipCounter() const { return mySkipCounter; }
    double getLastX() const { return myLastX; }
    double getOrientationAngle() const { return myOrientationAngle; }
    bool isFadeBreakActive() const { return myFadeBreakActive != 0; }
    std::int32_t getSkipLimit() const { return mySkipLimit; }

private:
    // The processor stands where its main iterator stands.
    friend class CProcessor;

    // The lettering groups of the combination walked, kept by the
    // processor; none without a processor.
    const CPatternGroups& groups() const;
    // The type of a pattern (`SEW_PATTERN_TYPE`), -1 when it has none.
    std::int32_t patternType(std::int32_t pattern) const;
    std::int32_t patternCount() const;
    // A value of the id in the lookup from the current element up, then the
    // machine links; null when none holds a value.
    PARI::CParameterRef lookup(std::int32_t paramId) const;
    // The same through the state outputs.
    PARI::CParameterRef outputLookup(std::int32_t paramId) const;
    bool isTemporaryBreakSet() const;
    // Whether one of the next `count` raw commands carries a break; a copy
    // of the iterator looks, silently.
    bool isBreakAhead(std::int32_t count) const;
    // Writes the pattern's temporary break (`SEW_PATTERN_TEMPORARY_BREAK_AT_END`)
    // and tells its link.
    void writeTemporaryBreak(std::int32_t value);
    // The fade flag and the temporary break it holds.
    void updateFade(CCommand& command, bool update);
    // Merges the commands after a skip stop until the skip start, at most
    // `mySkipLimit` + 1 of them; false when the walk ends inside the run.
    bool mergeSkipRun(CCommand& command, bool update, bool& endOfPattern, bool& endOfSegment, bool& endOfPatternPass);
    void traceLostSkipRun() const;
    bool isCombinationMode() const;
    bool skipsRepetition() const;

    double myOrientationAngle{0.0};
    double myLastX{0.0};
    double myLastUpdateX{0.0};
    std::int32_t mySkipCounter{0};
    CCommandCreator myCreator;
    CElementPointer myPointer;
    std::uint8_t myFadeBreakActive{0};
    std::int32_t mySkipLimit{5};
    CProcessor* myProcessor{nullptr};
};

}  // namespace USP
