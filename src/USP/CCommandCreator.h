// Turns the element the command walk stands on into its sewing commands: fitting, scaling, tapering and the stitches that secure and join patterns.
#pragma once

#include "USP/RcCommandPtr.h"
#include "USPModel/ElementRefs.h"

#include <cstddef>
#include <cstdint>

namespace USP {

class AElement;
class CCommand;
class CCommandList;
class IElementPosition;
class IProcessor;

// One command per element: the origin of the combination, a pattern or a
// segment (kinds 1 to 3), and for an action its stitch. The needle position
// across the seam is fitted into the sewable X range (`setXRange`), scaled,
// translated, tapered and always kept within the needle swing of +-4.5 mm.
// Around the commands of an element the creator inserts the securing
// stitches (the processor's securing data, played once or several times in
// place of a held-back command) and the concatenation stitch that brings the
// needle back to where the pattern began.
//
// Copies keep the state (a copied iterator goes on where its source was);
// the element position is the iterator that hands the creator its elements
// and is stored afresh with every element.
class CCommandCreator {
public:
    enum ERunMode : std::int32_t { eRunSewing = 0, eRunPreview = 1, eRunLookAhead = 2 };

    // The needle swing across the seam.
    static constexpr double kNeedleSwing = 4.5;

    // The securing state: where in the securing data the creator plays, how
    // often the data is still to be played and the command held back meanwhile.
    struct CSecuringState {
        std::uint8_t myActive{0};
        double myOffsetX{0.0};
        double myReserved1{0.0};
        double myReserved2{0.0};
        std::uint8_t myRequested{1};
        // An index into the securing data, not a list iterator: the data can
        // be replaced while a copy of the creator still stands in it.
        std::size_t myIter{0};
        std::int32_t myPendingAtStart{0};
        std::int32_t myPendingAtEnd{0};
        RcCommandPtr myLastCommand;

        // With `rewindIter` the play starts again at the first securing command.
        void restart(bool rewindIter);
        bool getMyActive() const { return myActive != 0; }
        std::int32_t getPendingAtStart() const { return myPendingAtStart; }
        std::int32_t getPendingAtEnd() const { return myPendingAtEnd; }
    };

    CCommandCreator() : CCommandCreator(false) {}
    explicit CCommandCreator(bool combiMode);

    // Clears the per-pattern and per-element state (see the source for what
    // is kept) and takes the combination mode.
    void reset(bool combiMode);
    // Asserts on a null processor.
    void setProcessor(IProcessor* processor);
    IProcessor* getProcessor() const { return myProcessor; }
    void setXRange(double lower, double upper);
    void setAccumulatedY(double value) { myAccumulatedY = value; }
    double getAccumulatedY() const { return myAccumulatedY; }
    void setRecentreAtSegmentStart(bool flag) { myRecentreAtSegmentStart = flag ? 1 : 0; }
    bool isRecentreAtSegmentStart() const { return myRecentreAtSegmentStart != 0; }
    double getPatternStartX() const { return myPatternStartX; }
    float getConcatenationAngle() const { return static_cast<float>(myConcatenationAngle); }
    double getAbsoluteX() const { return myAbsoluteX; }
    double getAccumulatedX() const { return myAccumulatedX; }
    double getScaleX() const { return myScaleX; }
    // Clamps the needle position to the swing and answers it.
    double clampAbsoluteX();
    // Goes on from `command` (a command recomputed for changed parameters):
    // the pattern starts at its needle position.
    void resumeFrom(const RcCommandPtr& command);
    bool hasMoreCommands() const;

    // Another element starts its commands afresh; the same one goes on.
    void setCurrentElement(AElement* element, IElementPosition* elementPosition);
    // The next command of the current element; null when it has no more.
    // A `silent` call (updates, look-ahead) tells the processor nothing and
    // leaves the pattern's start alone; `updatingFadeAndBreak` marks the
    // look-ahead of the fade before a break.
    RcCommandPtr getNext(bool silent, bool updatingFadeAndBreak);

    // The command kind of an element: the origin kinds for combination,
    // pattern and segment; for an action eStartSkip when it is the first of
    // its segment, else eStopSkip when it is the last, else eSew; 0 otherwise.
    static std::int32_t commandTypeOf(const AElement* element);

    // The securing data is the processor's: five tiny stitches back and
    // forth by default, or a copy of `list`. Both restart the securing state.
    void setDefaultSecuringData();
    void setSecuringData(const CCommandList& list);
    bool hasPendingAtEnd() const { return mySMSC.myPendingAtEnd > 0; }
    const CSecuringState& getSecuringState() const { return mySMSC; }
    // For the starting rules of a combination seen from outside.
    void setPendingAtStart(std::int32_t count) { mySMSC.myPendingAtStart = count; }

    // The tapering of `command` at the current segment (also used for the
    // securing stitches).
    void applyTapering(CCommand& command);

    // The command walk's own switches.
    void setRunMode(ERunMode mode) { myRunMode = mode; }
    ERunMode getRunMode() const { return myRunMode; }
    void setRawUpdate(bool flag) { myRawUpdate = flag; }
    bool isRawUpdate() const { return myRawUpdate; }
    // Whether securing stitches are being played.
    bool isRunning() const { return mySMSC.getMyActive(); }
    bool hasPendingSecuring() const { return hasPendingAtEnd(); }
    // The angles of the concatenation stitch made last.
    void getAngles(double& start, double& end) const
    {
        start = myConcatenationAngle;
        end = myConcatenationAngle;
    }
    // The segment of the element it makes commands for; null above segments.
    AElement* getCurrentSegment() const { return mySegment; }
    AElement* getCurrentPattern() const { return myPattern; }
    AElement* getCurrentElement() const { return myCurrentElement; }
    // A new combination mode starts everything afresh.
    void setCombinationMode(bool flag) { reset(flag); }
    void resetAccumulatedOffset() { myAccumulatedX = 0.0; }

private:
    // Steps of `getNext`.
    RcCommandPtr makeCommand();
    RcCommandPtr playSecuring(bool silent, bool updatingFadeAndBreak, const RcCommandPtr& emergency);
    void startSecuring(const CCommand* held, double notedX, bool silent, bool updatingFadeAndBreak);
    RcCommandPtr endPattern(bool silent, bool updatingFadeAndBreak, const RcCommandPtr& emergency);
    bool makeConcatenation(CCommand& command, bool finalize, bool silent, bool updatingFadeAndBreak, double notedX);
    void testSecuringStart(const CCommand& command, bool silent, bool updatingFadeAndBreak, double notedX);
    std::int32_t endOfSequence();
    std::int32_t securingBreakAtEnd() const;

    // The needle position.
    void computeAbsoluteX(double& xs, std::int32_t kind);
    void computeOperandX(double& xs, std::int32_t kind);
    void updateNeedle(double xs);
    void fitByBaselineSetting(double& xs);
    void fitToRange(double& xs);
    void fitWithBaseline(double& xs);
    void fitWithShiftedBaseline(double& xs);
    void recentre();
    void computePatternFirstAndLastX();
    double scaleFFX(double fx);
    void setDistortion(CCommand& command) const;

    // Helpers.
    bool evaluate(const COperandRef& operand, double& value) const;
    double translatorValue() const;
    bool patternHasTapering() const;
    void getAbsoluteLimits(double& lower, double& upper) const;
    void setPatternStart(double x);
    CCommandList* securingData() const;
    RcCommandPtr emergencyOr(const RcCommandPtr& command, const RcCommandPtr& emergency, const char* text,
                             std::int32_t line) const;
    void restartSecuring();
    void notePendingCounts();

    double myPatternStartX{0.0};
    double myConcatenationAngle{0.0};
    double myPendingFFX{0.0};
    double myPendingFFY{0.0};
    std::uint8_t myIsConcatenated{0};
    double myConcatenationFFX{0.0};
    double myConcatenationFFY{0.0};
    std::uint8_t myIsSkipStartHandled{0};
    RcCommandPtr myResumeCommand;
    std::uint8_t myFinalizePattern{0};
    std::uint8_t myNoFinalizePattern{0};
    double myExtentA{-10.0};
    double myExtentB{-10.0};
    double myAbsoluteX{0.0};
    double myAccumulatedX{0.0};
    double myAccumulatedY{0.0};
    double myAscender{0.0};
    double myDescender{0.0};
    std::uint8_t myHasBaselineSetting{0};
    std::uint8_t myShiftedBaseline{0};
    double myPatternReference{0.0};
    double myBaselinePosition{0.0};
    std::int32_t myCommandsPerElement{1};
    std::int32_t myCommandCount{0};
    double myExtremaMinX{-10.0};
    double myExtremaMaxX{10.0};
    IElementPosition* myElementPosition{nullptr};
    std::uint8_t myActionSkip{0};
    std::uint8_t myIsCombiMode{0};
    std::uint8_t myRecentreAtSegmentStart{0};
    double myStrokeSum{0.0};
    std::int32_t mySegmentCount{0};
    std::int32_t mySegmentIndex{-1};
    double myPatternExtremaMinX{0.0};
    double myPatternExtremaMaxX{0.0};
    IProcessor* myProcessor{nullptr};
    double myLastAbsoluteX{0.0};
    COperandRef myElongationOperandA;
    COperandRef myElongationOperandB;
    CSecuringState mySMSC;
    double myScaleX{1.0};
    COperandRef myScalerX;
    COperandRef myScalerY;
    double myRangeLowerX{-10.0};
    double myRangeUpperX{10.0};
    double myPreviousAbsoluteX{0.0};
    COperandRef myTranslatorX;
    AElement* myCurrentElement{nullptr};
    RcCommandPtr myLastCommand;
    AElement* myPattern{nullptr};
    AElement* mySegment{nullptr};

    // The command walk's switches.
    ERunMode myRunMode{eRunSewing};
    bool myRawUpdate{false};
};

}  // namespace USP
