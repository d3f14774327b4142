// The one working record of the stitch recalculation: parameters, tuning, reader, point window, run buffer and output stage.
#pragma once

#include "ESPRecalc/IEspDataProvider.h"

#include <cstdint>

inline constexpr int kRecalcCodes = IEspDataProvider::kCodes;
inline constexpr int kRecalcWindowEntries = 3000;
inline constexpr int kRecalcRunRows = 1000;
inline constexpr int kRecalcRunPoints = 2 * kRecalcRunRows;

// Sentinels: an absent point, the x of the window's first entry, an empty
// run-buffer coordinate, an undefined angle and width, no reference turn.
inline constexpr float kRecalcAbsent = 30000.0F;
inline constexpr float kRecalcFirstEntryX = 31000.0F;
inline constexpr float kRecalcEmptyCoordinate = 7000.0F;
inline constexpr float kRecalcUndefinedAngle = 13.561214F;
inline constexpr float kRecalcUndefinedWidth = 777.0F;
inline constexpr float kRecalcNoReferenceTurn = 99.99F;

// The angle constants of the record (its `pi`, `halfPi` and `twoPi`), for the
// geometry helpers that every stage calls many times a stitch.
inline constexpr float kRecalcPi = 3.1415927F;
inline constexpr float kRecalcHalfPi = 1.5707958F;
inline constexpr float kRecalcTwoPi = 6.283185F;

// The engine's own codes.
enum RecalcCode : std::int32_t {
    kRecalcCodeJump = 1,
    kRecalcCodeResync = 2,
    kRecalcCodeEndStitch = 3,
    kRecalcCodeZeroMove = 10,
    kRecalcCodeEndMark = 11,
    kRecalcCodeMerge = 98,
    kRecalcCodeEnd = 99,
};

static_assert(kRecalcWindowEntries > 2 && kRecalcRunRows > 1, "the window and the run buffer hold at least a run");

// Thresholds of the run classification; angles in radians.
struct RecalcTuning {
    float reversalLimit{0.0F};
    float fillReversalLimit{0.0F};
    float runTurnLimit{0.0F};
    float runBreakTurn{0.0F};
    float sharpTurn{0.0F};
    float cornerTurn{0.0F};
    float zigzagCornerTurn{0.0F};
    float satinAngleTolerance{0.0F};
    float satinCornerLimit{0.0F};
    float satinSplitTurn{0.0F};
    float fillParallelTolerance{0.0F};
    float fillStepTurn{0.0F};
    float fillRowTurn{0.0F};
    float widthTurnLimit{0.0F};
    float lengthTolerance{0.0F};
    float satinLengthRatio{0.0F};
    float satinLengthDifference{0.0F};
    float shortStitchLimit{0.0F};
    float narrowWidthLimit{0.0F};
    float fillRowLengthJump{0.0F};
    float fillRowLengthRatio{0.0F};
    float widthRatioLow{0.0F};
    float widthRatioHigh{0.0F};
    float widthLow{0.0F};
    float widthHigh{0.0F};
    float motifLengthTolerance{0.0F};
    float motifPositionTolerance{0.0F};
    float cornerShareHigh{0.0F};
    float cornerShareLow{0.0F};
    float averageScale{1.0F};
};

// One entry of the point window: a position in mm and its code bytes.
struct RecalcWindowEntry {
    float x{0.0F};
    float y{0.0F};
    std::int8_t codes[kRecalcCodes]{};
};

// A point where a zigzag or a fill row reverses.
struct RecalcCorner {
    int number{0};
    float x{kRecalcEmptyCoordinate};
    float y{kRecalcEmptyCoordinate};
    float direction{kRecalcUndefinedAngle};
    float sideAngle{kRecalcUndefinedAngle};
};

// A pair of rung points, one on each rail of a column (scaled mm).
struct RecalcPair {
    float ax{kRecalcAbsent};
    float ay{kRecalcAbsent};
    float bx{kRecalcAbsent};
    float by{kRecalcAbsent};
    bool empty() const { return ax >= kRecalcAbsent; }
};

inline constexpr int kRecalcRingSlots = 5;
inline constexpr int kRecalcTaperSlots = 6;

// The state of the regeneration of running stitches, satin columns, fills and boxes.
struct RecalcRegeneration {
    // Running stitches: ring of output points, cursor, carried values.
    float ringX[kRecalcRingSlots]{};
    float ringY[kRecalcRingSlots]{};
    int cursor{0};

    // Columns: ring of rungs and its cursor, per rail the current point and the travelled distance.
    RecalcPair rungs[kRecalcRingSlots];
    int rungCursor{0};
    float railX[3]{};
    float railY[3]{};
    float travelled[3]{};
    int railNext[3]{};
    float spacing{0.0F};
    float meanSpacing{0.0F};
    int meanCount{0};
    RecalcPair previousPair;
    float previousTaper{1.0F};
    float olderTaper{1.0F};
    float taper[kRecalcTaperSlots + 1]{1.0F, 1.0F, 1.0F, 1.0F, 1.0F, 1.0F, 1.0F};
    int taperRead{1};
    int taperFill{1};
    // The last row whose ratio went into the taper table.
    int taperRow{0};
    bool shorten[3]{};
    bool firstSection{false};
    bool lastSection{false};
    bool columnEnd{false};
    // Splitting of long satin stitches.
    bool splitRestart{true};
    float splitPreviousX{0.0F};
    float splitPreviousY{0.0F};
    int staggerIndex{0};
    int lastToggle{1};
    int toggle{1};
    bool satinInFill{false};
    // The last points of the sections the last column was cut into (the first eight).
    int sectionEnds[8]{};
    int sectionCount{0};
    // The last points sent out on rail 1 and rail 2 (scaled mm).
    float lastRail1X{kRecalcAbsent};
    float lastRail1Y{kRecalcAbsent};
    float lastRail2X{kRecalcAbsent};
    float lastRail2Y{kRecalcAbsent};
    // The last point the regeneration sent out (scaled mm).
    float outX{kRecalcAbsent};
    float outY{kRecalcAbsent};

    // Fills: row table (start and end point of each row), stitch length, row offsets.
    int rowStart[kRecalcRunRows + 2]{};
    int rowEnd[kRecalcRunRows + 2]{};
    int rows{0};
    int straightRows{0};
    float fillLength{0.0F};
    float offsetA{0.0F};
    float offsetB{0.0F};
    float carried{0.0F};
    RecalcPair previousRow;
    bool firstRow{true};
    bool classifierEnded{false};
    bool fillRails{false};
    int fillRowFirst{0};
    int fillRowLast{0};
    // The foot of the last row projection; kept when the lines do not meet.
    float footX{0.0F};
    float footY{0.0F};

    // Boxes: the corners K1 to K4 (index 1 to 4), and the spacing.
    float boxX[5]{};
    float boxY[5]{};
    float boxSpacing{0.1F};
    bool boxSpacingMeasured{false};
    // The last point emitted (scaled mm) and the one before it.
    float emittedX{kRecalcAbsent};
    float emittedY{kRecalcAbsent};
    float beforeRunX{kRecalcAbsent};
    float beforeRunY{kRecalcAbsent};
};

struct RecalcState {
    IEspDataProvider* provider{nullptr};

    // Parameters.
    float scaleX{1.0F};
    float scaleY{1.0F};
    float satinSpacing{1.0F};
    float fillSpacing{1.0F};
    float splitLength{0.0F};
    bool splitEnabled{false};
    float minSplitPiece{1.0F};
    float moveLimit{12.7F};
    float pieceLength{92.0F};
    bool recalculate{false};
    bool geometryChanged{false};
    // Fixed options: the features they would switch on do not run.
    float runLengthFactor{1.0F};
    float fillLengthFactor{1.0F};
    float offset{0.0F};

    // Angle constants.
    float pi{kRecalcPi};
    float halfPi{kRecalcHalfPi};
    float twoPi{kRecalcTwoPi};
    float radToDeg{57.29578F};
    float degToRad{0.0174533F};

    RecalcTuning tuning;

    // Reader.
    bool firstRead{true};
    std::int32_t lookDx{0};
    std::int32_t lookDy{0};
    std::int32_t lookCodes[kRecalcCodes]{};
    bool lookFailed{false};
    std::int64_t inputX{0};
    std::int64_t inputY{0};
    std::int32_t stitchesRead{0};
    bool endOfInput{false};
    std::int8_t currentCodes[kRecalcCodes]{};

    // Point window, 1-based.
    RecalcWindowEntry window[kRecalcWindowEntries + 2];
    int entryCount{0};
    int readIndex{1};
    bool firstWindow{true};

    // Segment.
    int segmentStart{1};
    int segmentLast{0};
    bool endReached{false};
    bool windowEnd{false};
    bool shiftRequest{false};
    std::int8_t markerCodes[kRecalcCodes]{};
    float pendingJumpX{0.0F};
    float pendingJumpY{0.0F};
    bool pendingJump{false};

    // Run buffer by point number (1-based): odd numbers side 1, even side 2.
    float pointX[kRecalcRunPoints + 2]{};
    float pointY[kRecalcRunPoints + 2]{};
    float length[kRecalcRunPoints + 2]{};
    float direction[kRecalcRunPoints + 2]{};
    float turn[kRecalcRunPoints + 2]{};
    bool cornerMark[kRecalcRunPoints + 2]{};
    bool cornerKept[kRecalcRunPoints + 2]{};
    float cornerAngle[kRecalcRunPoints + 2]{};
    float ratio[kRecalcRunPoints + 2]{};

    // Run state.
    int position{1};
    bool runPositionFailed{false};
    int points{0};
    bool running{false};
    bool satin{false};
    bool fill{false};
    bool fillCandidate{false};
    bool boxMotif{false};
    bool plain{false};
    bool awaitingRow{false};
    bool fillFollow{false};
    bool fillEdge{false};
    int handBack{0};
    float prevX{0.0F};
    float prevY{0.0F};
    float currentTurn{0.0F};
    RecalcCorner corners[3];
    int cornerCount{0};
    int cornerTwoBack{0};
    float width{0.0F};
    float widthPrevious{0.0F};
    float widthBefore{0.0F};
    float rowLength{0.0F};
    int rowCount{0};
    float referenceTurn{kRecalcNoReferenceTurn};
    int bendCount{0};
    int fillStart{0};
    float fillReferenceDirection{0.0F};
    bool rowStart{false};
    bool satinSense{false};
    bool satinSenseKnown{false};
    bool fillSense{false};
    bool fillSenseKnown{false};
    int sharpCorners[3]{};
    float widthEstimate{kRecalcUndefinedWidth};
    int previousRunPoints{kRecalcRunPoints};
    int firstCornerNumber{0};

    // Output stage, in 0.1 mm.
    std::int32_t outX{0};
    std::int32_t outY{0};
    float lastEmittedX{kRecalcAbsent};
    float lastEmittedY{kRecalcAbsent};
    int skip{0};
    bool forceJump{false};
    bool moved{false};
    std::int32_t endTargetX{0};
    std::int32_t endTargetY{0};
    std::int8_t pendingOutCodes[kRecalcCodes]{};
    std::int32_t bufferedDx{0};
    std::int32_t bufferedDy{0};
    std::int32_t bufferedCodes[kRecalcCodes]{};
    bool firstWrite{true};
    int endState{0};

    RecalcRegeneration regen;
};

// The one record; `recalculateStitchData` resets it at every call.
RecalcState& recalcState();
