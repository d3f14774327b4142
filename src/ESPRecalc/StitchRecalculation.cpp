/*
 * Reads stitches from a provider, scales and re-spaces them and writes them back. processSegments
 * cuts a sliding window of entries into segments ending at a marker, and processOneRun gathers
 * their points into runs until the classifier, a marker or a full buffer closes one. emitClosedRun
 * then sends the run on as it is or through the regeneration, and output passes from emitPoint
 * over moveTo to bufferedWrite, one stitch behind. The steps share one record, which has to be
 * reset, tuned and given its parameters, in that order, before the first window is filled.
 */
#include "ESPRecalc/StitchRecalculation.h"

#include "ESPRecalc/BoxMotif.h"
#include "ESPRecalc/RecalcGeometry.h"
#include "ESPRecalc/RecalcState.h"
#include "ESPRecalc/Regeneration.h"
#include "ESPRecalc/RunClassification.h"

#include <algorithm>
#include <iterator>
#include <cmath>
#include <new>

namespace {

// The output stays within this many millimetres of the origin.
constexpr std::int32_t kOutputLimit = 3400;
// A stitch shorter than this closes its run.
constexpr float kShortestStitch = 0.09F;
// Entries a segment may scan before the window is refilled; guards against a
// window that would never move on.
constexpr int kMaxSegmentsPerWindow = 4 * kRecalcWindowEntries + 16;

// The one record that these functions and, through recalcState, the classifier work on. It is
// neither locked nor kept per thread, so one recalculation has to finish before the next begins.
RecalcState g_state;

// The searched code is narrowed the same way as the stored ones, so a code above 127 is still
// found.
bool hasCode(const std::int8_t (&codes)[kRecalcCodes], std::int32_t code)
{
    return std::find(std::begin(codes), std::end(codes), static_cast<std::int8_t>(code)) != std::end(codes);
}

bool hasCodes(const std::int8_t (&codes)[kRecalcCodes])
{
    static_assert(kRecalcCodes == 5, "every code is looked at");
    return (codes[0] | codes[1] | codes[2] | codes[3] | codes[4]) != 0;
}

void clearCodes(std::int8_t (&codes)[kRecalcCodes])
{
    std::fill(std::begin(codes), std::end(codes), std::int8_t{0});
}

// Into the first free slot; dropped when none is free.
void appendCode(std::int8_t (&codes)[kRecalcCodes], std::int32_t code)
{
    for (std::int8_t& slot : codes) {
        if (slot == 0) {
            // Codes above 127 wrap to negative values here, 200 to -56; codeValue turns them back
            // before they are written.
            slot = static_cast<std::int8_t>(code);
            return;
        }
    }
}

void copyCodes(const std::int8_t (&from)[kRecalcCodes], std::int8_t (&to)[kRecalcCodes])
{
    std::copy(std::begin(from), std::end(from), std::begin(to));
}

// A written code is a byte: a negative one stands for itself plus 256.
std::int32_t codeValue(std::int8_t code)
{
    return (code < 0) ? code + 256 : code;
}

// Turns millimetres into scaled tenths, the unit of the output: 12.34 at a scale of 1.5 gives 185.
std::int32_t scaledUnits(float value, float scale)
{
    return roundHalfAway(value * scale * 10.0F);
}

// Keeps where the output ought to stand at this entry. It is computed from the input position
// itself and so holds none of the rounding of the stitches written on the way.
void setEndTarget(const RecalcWindowEntry& entry)
{
    g_state.endTargetX = scaledUnits(entry.x, g_state.scaleX);
    g_state.endTargetY = scaledUnits(entry.y, g_state.scaleY);
}

bool outputAtEndTarget()
{
    return g_state.endTargetX == g_state.outX && g_state.endTargetY == g_state.outY;
}

void storeEntry(int number, float x, float y, const std::int8_t (&codes)[kRecalcCodes])
{
    RecalcWindowEntry& entry = g_state.window[number];
    entry.x = x;
    entry.y = y;
    copyCodes(codes, entry.codes);
}

// Closes the run: emits what `closeRun` leaves of it. Answers whether the
// run ended at a marker (its last entry carried codes).
struct SRunEnd {
    // endOfEntries allows closeRun to choose a hand-back of its own when the classifier set none;
    // byClassifier reaches the regeneration as classifierEnded.
    bool endOfEntries{false};
    bool atMarker{false};
    bool byClassifier{false};
};

void emitClosedRun(const SRunEnd& end)
{
    RecalcState& s = g_state;
    if (s.points < 2) {
        return;
    }
    // Two points before a marker are a single stitch. closeRun is passed over, so nothing is
    // handed back.
    if (end.atMarker && s.points == 2) {
        s.satin = false;
        s.fill = false;
        s.boxMotif = false;
        emitRunPlain(2);
        return;
    }
    int count = closeRun(end.endOfEntries, end.atMarker);
    if (s.endReached) {
        // Nothing comes after the end of the input to take the handed-back points.
        count += s.handBack;
    }
    const bool unitScales = s.scaleX == 1.0F && s.scaleY == 1.0F;
    // Decides by kind whether the requested change touches this run. With a spacing of 1.2 at
    // scale 1, satin and fills are rebuilt, while running stitches, whose length factor is still
    // 1, go out plain.
    if (!s.recalculate || (s.boxMotif && unitScales) || (s.fill && !s.geometryChanged) ||
        (s.satin && s.satinSpacing == 1.0F && unitScales) || (s.running && s.runLengthFactor == 1.0F && unitScales)) {
        emitRunPlain(count);
        return;
    }
    if (s.fill || s.satin) {
        s.regen.classifierEnded = end.byClassifier || s.endReached;
        regenerateColumn(count);
    } else if (s.running) {
        resampleRunning(count);
    } else {
        emitRunPlain(count);
    }
}

// Returns true when the segment is done (the caller returns), false when the
// next run starts.
bool processOneRun()
{
    RecalcState& s = g_state;
    // The run begins at the point sent last, so emitPoint is told to swallow one point.
    s.skip = 1;
    if (lookAheadBox(s.segmentLast)) {
        // The box took its entries; the next run starts at its last point.
        const bool windowDone = s.readIndex >= s.entryCount / 2 && (s.windowEnd || s.endOfInput);
        if (windowDone) {
            s.shiftRequest = !(s.endOfInput && s.shiftRequest);
            return true;
        }
        s.shiftRequest = false;
        return s.readIndex > s.segmentLast;
    }
    resetRun();
    if (s.lastEmittedX < kRecalcAbsent && s.lastEmittedY < kRecalcAbsent) {
        // The last point is kept in output scale, run points in input scale. setupParameters has
        // made sure that neither scale is 0.
        startRunAt(s.lastEmittedX / s.scaleX, s.lastEmittedY / s.scaleY);
    } else {
        // Nothing has been sent yet, so the starting point at the origin is emitted and not
        // swallowed.
        s.skip = 0;
        s.lastEmittedX = 0.0F;
        s.lastEmittedY = 0.0F;
        startRunAt(0.0F, 0.0F);
    }
    SRunEnd end;
    bool lastHadCodes = false;
    bool readAny = false;
    bool closed = false;
    while (!closed) {
        if (s.readIndex > s.segmentLast) {
            end.endOfEntries = true;
            end.atMarker = readAny && lastHadCodes;
            break;
        }
        const RecalcWindowEntry& entry = s.window[s.readIndex];
        ++s.readIndex;
        readAny = true;
        // The codes of the last entry read stay behind in markerCodes, where handleMarker finds
        // them after the segment.
        copyCodes(entry.codes, s.markerCodes);
        lastHadCodes = hasCodes(entry.codes);
        if (hasCode(entry.codes, kRecalcCodeEnd)) {
            s.endReached = true;
            end.atMarker = true;
            break;
        }
        // Entries with codes, jumps and zero moves among them, give no run point; closeRun passes
        // over them in the same way when it steps back.
        if (lastHadCodes) {
            continue;
        }
        if (addRunPoint(entry.x, entry.y)) {
            closed = true;
            end.byClassifier = true;
            break;
        }
        // position is the index that the next point would take. The run is cut once that index
        // would fall in a row beyond the buffer, two points to a row, and closeRun then treats it
        // like the end of the entries.
        if (s.readIndex > s.entryCount || (s.position + 1) / 2 > kRecalcRunRows) {
            end.endOfEntries = true;
            break;
        }
    }
    emitClosedRun(end);

    // With half of the window read and no marker met, the segment is left early and asks for a
    // shift, so that the next run finds more entries ahead of it than the rest of this window.
    if (s.readIndex >= s.entryCount / 2 && !end.atMarker && (s.windowEnd || s.endOfInput)) {
        s.shiftRequest = !(s.endOfInput && s.shiftRequest);
        return true;
    }
    s.shiftRequest = false;
    // A run that ended at a marker goes round again, because closeRun may have handed points back.
    // If nothing is left, the next pass reads no entry and ends the segment here.
    if (s.endReached || (end.endOfEntries && !end.atMarker) || !readAny) {
        return true;
    }
    return false;
}

void processSegment()
{
    // scanSegment has already moved the index through the segment, so it goes back to the start
    // for the actual reading.
    g_state.readIndex = g_state.segmentStart;
    clearCodes(g_state.currentCodes);
    while (!processOneRun()) {
    }
}

// Writes the codes that ended the last segment. They come from scanSegment when the marker stood
// alone, otherwise from the last entry that processOneRun read; a mere jump is not written here.
void handleMarker()
{
    RecalcState& s = g_state;
    const bool meaningful = std::any_of(std::begin(s.markerCodes), std::end(s.markerCodes),
                                        [](std::int8_t code) { return code != 0 && code != kRecalcCodeJump; });
    if (!meaningful) {
        return;
    }
    // A jump that no stitch has followed yet is sent first, so that the marker lands at its
    // position. skip is cleared, or emitPoint would swallow the point.
    if (s.pendingJump) {
        s.forceJump = true;
        s.skip = 0;
        emitPoint(s.pendingJumpX * s.scaleX, s.pendingJumpY * s.scaleY);
        s.pendingJump = false;
    }
    for (std::int8_t code : s.markerCodes) {
        if (code == kRecalcCodeResync && !outputAtEndTarget()) {
            s.forceJump = true;
            // Codes left pending would make moveTo write a zero-length stitch instead of the move.
            clearCodes(s.pendingOutCodes);
            moveTo(static_cast<float>(s.endTargetX), static_cast<float>(s.endTargetY));
        }
    }
    // A merged marker gives its codes to the stitch still waiting in the buffer. Another one
    // becomes a stitch of its own: with codes pending, moveTo writes a zero-length stitch.
    if (hasCode(s.markerCodes, kRecalcCodeMerge)) {
        mergeCodesIntoPrevious();
    } else {
        copyCodes(s.markerCodes, s.pendingOutCodes);
        moveTo(static_cast<float>(s.outX), static_cast<float>(s.outY));
    }
    clearCodes(s.markerCodes);
}

// kProcess means that the entries from segmentStart to the read index have to be turned into runs
// first; kMarker means that the segment opens with a marker, whose codes are already in
// markerCodes.
enum class EScanResult { kProcess, kMarker };

// Runs ahead to find the end of the segment and emits nothing. The counts of points and jumps tell
// a marker that stands alone from one that closes a stretch of stitches.
EScanResult scanSegment()
{
    RecalcState& s = g_state;
    int points = 0;
    int jumps = 0;
    while (!s.endReached) {
        if (s.readIndex > s.entryCount) {
            s.windowEnd = true;
            return EScanResult::kProcess;
        }
        const RecalcWindowEntry& entry = s.window[s.readIndex];
        ++s.readIndex;
        // Most entries are plain points.
        if (!hasCodes(entry.codes)) {
            ++points;
            s.pendingJump = false;
            continue;
        }
        if (hasCode(entry.codes, kRecalcCodeEnd)) {
            setEndTarget(entry);
            s.endOfInput = true;
            // Steps back onto the end entry, so that it becomes the last of the segment:
            // processOneRun has to read it to set endReached.
            --s.readIndex;
            return EScanResult::kProcess;
        }
        for (std::int8_t code : entry.codes) {
            if (code == kRecalcCodeResync || code == kRecalcCodeEndMark) {
                setEndTarget(entry);
            }
        }
        // The position is remembered until a plain point follows. If none does, handleMarker or
        // the end of the recalculation sends it as a jump.
        if (entry.codes[0] == kRecalcCodeJump) {
            s.pendingJumpX = entry.x;
            s.pendingJumpY = entry.y;
            s.pendingJump = !hasCode(entry.codes, kRecalcCodeZeroMove);
        }
        if (entry.codes[0] == 0) {
            ++points;
            s.pendingJump = false;
            continue;
        }
        bool allJumps = true;
        for (std::int8_t code : entry.codes) {
            if (code == kRecalcCodeJump) {
                ++jumps;
                continue;
            }
            allJumps = false;
            if (code == 0) {
                break;
            }
            if (points == 0 && jumps == 0) {
                copyCodes(entry.codes, s.markerCodes);
                return EScanResult::kMarker;
            }
            // The marker itself is made the last entry of the segment, so that processOneRun reads
            // it and leaves its codes for handleMarker.
            --s.readIndex;
            return EScanResult::kProcess;
        }
        if (allJumps) {
            ++points;
            s.pendingJump = false;
        }
    }
    return EScanResult::kProcess;
}

// The order matters: the shift moves the unread entries to the front and leaves readIndex at the
// first free place, which is where the filling starts to write.
void refillWindow()
{
    shiftPointWindow();
    fillPointWindow();
}

}  // namespace

RecalcState& recalcState()
{
    return g_state;
}

void recalculateStitchData(float scaleX, float scaleY, float spacingFactor, float satinSplitLength,
                           IEspDataProvider* provider)
{
    if (provider == nullptr) {
        return;
    }
    // The reset comes first because it would wipe the provider and the parameters. setupTuning
    // precedes setupParameters because it sets averageScale to 1, which the latter replaces with
    // the real value.
    resetRecalcState();
    g_state.provider = provider;
    g_state.firstRead = true;
    setupTuning();
    setupParameters(scaleX, scaleY, spacingFactor, satinSplitLength);
    fillPointWindow();
    processSegments();
    RecalcState& s = g_state;
    if (s.pendingJump) {
        s.forceJump = true;
        s.skip = 0;
        emitPoint(s.pendingJumpX * s.scaleX, s.pendingJumpY * s.scaleY);
        s.pendingJump = false;
    }
    if (!outputAtEndTarget()) {
        s.forceJump = true;
        clearCodes(s.pendingOutCodes);
        moveTo(static_cast<float>(s.endTargetX), static_cast<float>(s.endTargetY));
    }
    const std::int32_t zero = 0;
    const std::int32_t endCodes[kRecalcCodes] = {kRecalcCodeEndStitch, 0, 0, 0, 0};
    // The end stitch goes straight to the provider, past the one-stitch buffer of bufferedWrite.
    provider->writeStitch(&zero, &zero, endCodes);
}

void resetRecalcState()
{
    // In place: the record is too large for a temporary on a worker's stack.
    g_state.~RecalcState();
    new (&g_state) RecalcState();
    // The whole buffer gets its empty values once; resetRun later restores just the part that the
    // previous run may have used.
    for (int number = 1; number <= kRecalcRunPoints; ++number) {
        g_state.pointX[number] = kRecalcEmptyCoordinate;
        g_state.pointY[number] = kRecalcEmptyCoordinate;
        g_state.direction[number] = kRecalcUndefinedAngle;
        g_state.turn[number] = kRecalcUndefinedAngle;
        g_state.cornerAngle[number] = kRecalcUndefinedAngle;
        g_state.cornerKept[number] = true;
        g_state.ratio[number] = 1.0F;
    }
}

void setupTuning()
{
    // Angles are written in degrees and kept in radians. Lengths are millimetres of the input,
    // since the classifier measures run points before they are scaled.
    RecalcTuning& t = g_state.tuning;
    const float toRad = g_state.degToRad;
    t.reversalLimit = 80.0F * toRad;
    t.fillReversalLimit = 40.0F * toRad;
    t.runTurnLimit = 45.0F * toRad;
    t.runBreakTurn = 60.0F * toRad;
    t.sharpTurn = 20.0F * toRad;
    t.cornerTurn = 10.0F * toRad;
    t.zigzagCornerTurn = 90.0F * toRad;
    t.satinAngleTolerance = 30.0F * toRad;
    t.satinCornerLimit = 70.0F * toRad;
    t.satinSplitTurn = 95.0F * toRad;
    t.fillParallelTolerance = 15.0F * toRad;
    t.fillStepTurn = 5.0F * toRad;
    t.fillRowTurn = 180.0F * toRad;
    t.widthTurnLimit = 10.0F * toRad;
    t.lengthTolerance = 3.0F;
    t.satinLengthRatio = 0.4F;
    t.satinLengthDifference = 6.0F;
    t.shortStitchLimit = 9.0F;
    t.narrowWidthLimit = 1.5F;
    t.fillRowLengthJump = 9.0F;
    t.fillRowLengthRatio = 0.2F;
    t.widthRatioLow = 0.2F;
    t.widthRatioHigh = 3.0F;
    t.widthLow = 0.1F;
    t.widthHigh = 1.1F;
    t.motifLengthTolerance = 0.3F;
    t.motifPositionTolerance = 1.0F;
    t.cornerShareHigh = 0.3F;
    t.cornerShareLow = 0.1F;
    t.averageScale = 1.0F;
}

void setupParameters(float scaleX, float scaleY, float spacing, float splitLength)
{
    RecalcState& s = g_state;
    s.scaleX = scaleX;
    s.scaleY = scaleY;
    s.satinSpacing = spacing;
    s.fillSpacing = spacing;
    if (splitLength > 0.0F) {
        s.splitLength = splitLength;
        s.splitEnabled = true;
    } else {
        s.splitEnabled = false;
        s.splitLength = 12.7F - 0.5F;
    }
    s.minSplitPiece = 1.0F;
    // Still in millimetres here: a limit outside 0.5 to 12.7 is taken as 9.2, which becomes 92
    // output units below, the unit in which moveTo compares.
    if (s.moveLimit < 0.5F || s.moveLimit > 12.7F) {
        s.moveLimit = 9.2F;
    }
    if (s.splitLength <= 0.0F) {
        s.splitLength = s.moveLimit - 0.5F;
    }
    s.moveLimit *= 10.0F;
    s.pieceLength = s.moveLimit;

    const auto checkScale = [](float& scale) {
        // NaN fails both comparisons and is taken as 1 as well.
        if (!(scale >= 0.01F && scale <= 3.0F)) {
            // A scale out of range is replaced, not clamped: 3.5 becomes 1, whereas a spacing of 5
            // further down becomes 4.
            scale = 1.0F;
        }
        if (scale != 1.0F) {
            g_state.recalculate = true;
            g_state.geometryChanged = true;
        }
    };
    checkScale(s.scaleX);
    checkScale(s.scaleY);
    // At unit scale and spacing emitClosedRun would send a satin plain, and it would not be split.
    // A scale of 1.01 takes it through the regeneration at the cost of one percent in size: 50 mm
    // become 50.5. This has to follow checkScale, which may have just set a scale to 1.
    if (s.splitEnabled && s.scaleX == 1.0F && s.scaleY == 1.0F) {
        s.scaleX = 1.01F;
        s.scaleY = 1.01F;
        s.recalculate = true;
        s.geometryChanged = true;
    }
    if (!(s.runLengthFactor >= 0.1F && s.runLengthFactor < 4.0F)) {
        s.runLengthFactor = 1.0F;
    }
    if (s.runLengthFactor != 1.0F) {
        s.recalculate = true;
    }
    // NaN is caught first because std::clamp would hand it through.
    s.satinSpacing = std::isnan(s.satinSpacing) ? 1.0F : std::clamp(s.satinSpacing, 0.1F, 4.0F);
    if (s.satinSpacing != 1.0F) {
        s.recalculate = true;
    }
    if (s.offset != 0.0F) {
        s.recalculate = true;
    }
    s.fillSpacing = std::isnan(s.fillSpacing) ? 1.0F : std::clamp(s.fillSpacing, 0.1F, 4.0F);
    // emitClosedRun rebuilds a fill when geometryChanged is set and does not look at the fill
    // spacing, so a new spacing has to raise that flag. For satin it compares the spacing itself.
    if (s.fillSpacing != 1.0F) {
        s.recalculate = true;
        s.geometryChanged = true;
    }
    if (!(s.fillLengthFactor >= 0.1F && s.fillLengthFactor < 4.0F)) {
        s.fillLengthFactor = 1.0F;
    }
    if (s.fillLengthFactor != 1.0F) {
        s.recalculate = true;
        s.geometryChanged = true;
    }
    // Comes last, so that it uses the corrected scales.
    s.tuning.averageScale = (s.scaleX + s.scaleY) / 2.0F;
}

// Delivers the stitch read by the call before and reads one ahead, so that the last stitch is
// known as the last. For a moving input A, B the calls give A, then B, then a zero-length stitch
// with the end codes.
void readNextStitch(float& x, float& y)
{
    RecalcState& s = g_state;
    clearCodes(s.currentCodes);
    std::int32_t dx = 0;
    std::int32_t dy = 0;
    bool readFailed = false;
    if (s.firstRead) {
        s.firstRead = false;
        std::fill(std::begin(s.lookCodes), std::end(s.lookCodes), 0);
        readFailed = !s.provider->readStitch(s.lookDx, s.lookDy, s.lookCodes);
    }
    if (!readFailed) {
        dx = s.lookDx;
        dy = s.lookDy;
        for (std::int32_t code : s.lookCodes) {
            if (code != 0) {
                appendCode(s.currentCodes, code);
            }
        }
        if (s.lookFailed) {
            s.endOfInput = true;
        } else {
            std::fill(std::begin(s.lookCodes), std::end(s.lookCodes), 0);
            if (s.provider->readStitch(s.lookDx, s.lookDy, s.lookCodes)) {
                ++s.stitchesRead;
            } else {
                readFailed = true;
            }
        }
    }
    if (readFailed) {
        // The end codes belong on a stitch of zero length. If the last stitch does not move, or
        // the input is empty, they are added to the current one and no extra stitch is needed.
        if (dx == 0 && dy == 0) {
            appendCode(s.currentCodes, kRecalcCodeEndMark);
            appendCode(s.currentCodes, kRecalcCodeEnd);
            s.endOfInput = true;
        } else {
            // The moving last stitch is followed by a zero-length end stitch.
            s.lookDx = 0;
            s.lookDy = 0;
            std::fill(std::begin(s.lookCodes), std::end(s.lookCodes), 0);
            s.lookCodes[0] = kRecalcCodeEndMark;
            s.lookCodes[1] = kRecalcCodeEnd;
            s.lookFailed = true;
        }
    }
    // Positions are summed as integers and converted afterwards, so no rounding error builds up
    // over a long input.
    s.inputX += dx;
    s.inputY += dy;
    if (dx == 0 && dy == 0) {
        appendCode(s.currentCodes, kRecalcCodeZeroMove);
    }
    x = static_cast<float>(s.inputX);
    y = static_cast<float>(s.inputY);
}

// Writes from readIndex on, which shiftPointWindow has left behind the kept entries, then sets
// readIndex to 1 for reading. Stops at the end of the input or when the window is full.
void fillPointWindow()
{
    RecalcState& s = g_state;
    int number = s.readIndex;
    if (s.firstWindow) {
        s.firstWindow = false;
        const std::int8_t none[kRecalcCodes] = {};
        const std::int8_t zeroMove[kRecalcCodes] = {kRecalcCodeZeroMove, 0, 0, 0, 0};
        // Two made entries open the data. The second, a zero move at the origin, closes the first
        // segment, and processSegments leaves its marker unwritten.
        storeEntry(1, kRecalcFirstEntryX, 1.0F, none);
        storeEntry(2, 0.0F, 0.0F, zeroMove);
        number = 3;
    }
    int last = number - 1;
    bool ended = false;
    // The strict bound leaves one place free, since a stitch with marker codes takes two entries.
    while (number < kRecalcWindowEntries && !ended) {
        float x = 0.0F;
        float y = 0.0F;
        readNextStitch(x, y);
        if (x < kRecalcAbsent) {
            x /= 10.0F;
            y /= 10.0F;
        }
        bool marker = false;
        bool endsInput = false;
        // A plain point (most are) has no code to look at.
        if (hasCodes(s.currentCodes)) {
            for (std::int8_t code : s.currentCodes) {
                if (code == kRecalcCodeZeroMove || code == kRecalcCodeJump) {
                    continue;
                }
                if (code == kRecalcCodeEnd || code == kRecalcCodeEndMark) {
                    s.endOfInput = true;
                    endsInput = true;
                    break;
                }
                if (code != 0) {
                    marker = true;
                }
            }
        }
        if (!marker) {
            storeEntry(number, x, y, s.currentCodes);
            last = number;
        } else {
            // Stored twice: the point itself, then its codes as a marker of their own.
            std::int8_t pointCodes[kRecalcCodes] = {};
            std::int8_t markerCodes[kRecalcCodes] = {};
            bool hadZeroMove = false;
            for (std::int8_t code : s.currentCodes) {
                if (code == kRecalcCodeZeroMove) {
                    hadZeroMove = true;
                    appendCode(pointCodes, code);
                } else if (code == kRecalcCodeJump) {
                    appendCode(pointCodes, code);
                    if (!endsInput) {
                        // The jump goes into both lists: a merge overwrites the codes of the
                        // buffered stitch from the first slot on, so the marker has to bring the
                        // jump along.
                        appendCode(markerCodes, code);
                    }
                } else if (code != 0) {
                    appendCode(markerCodes, code);
                }
            }
            // A stitch that moved leaves its codes to the stitch written for it.
            if (!hadZeroMove) {
                appendCode(markerCodes, kRecalcCodeZeroMove);
                appendCode(markerCodes, kRecalcCodeMerge);
            }
            // A moving stitch with a code gives a bare point here and a marker of code, zero move
            // and merge behind it, so the code returns to that stitch. If the stitch did not move,
            // the marker holds the code alone and is written as its own stitch.
            storeEntry(number, x, y, pointCodes);
            ++number;
            storeEntry(number, x, y, markerCodes);
            last = number;
        }
        ended = hasCode(s.currentCodes, kRecalcCodeEnd);
        ++number;
    }
    s.readIndex = 1;
    s.entryCount = last;
}

// With 100 entries and readIndex 61, entries 61 to 100 move to 1 to 40, the places from 41 on are
// cleared, and readIndex becomes 41, where filling goes on.
void shiftPointWindow()
{
    RecalcState& s = g_state;
    if (s.readIndex > s.entryCount) {
        s.readIndex = 1;
        return;
    }
    const int kept = s.entryCount - s.readIndex + 1;
    std::copy(&s.window[s.readIndex], &s.window[s.entryCount + 1], &s.window[1]);
    for (int number = kept + 1; number <= s.entryCount; ++number) {
        s.window[number] = RecalcWindowEntry{};
    }
    s.readIndex = kept + 1;
    s.entryCount = kept;
}

// Alternates between scanning for the next marker, turning the entries before it into runs and
// writing the marker. The window is refilled in between for as long as the input lasts.
void processSegments()
{
    RecalcState& s = g_state;
    clearCodes(s.currentCodes);
    s.lastEmittedX = kRecalcAbsent;
    s.lastEmittedY = kRecalcAbsent;
    bool firstPass = true;
    int segmentsInWindow = 0;
    for (;;) {
        s.segmentStart = s.readIndex;
        s.windowEnd = false;
        s.shiftRequest = false;
        if (++segmentsInWindow > kMaxSegmentsPerWindow) {
            // No progress is possible any more: end rather than loop.
            s.endReached = true;
            return;
        }
        bool marker = false;
        if (!s.endReached) {
            marker = scanSegment() == EScanResult::kMarker;
        }
        if (!marker) {
            // scanSegment stops one past the last entry when the window runs out, while
            // segmentLast is inclusive.
            s.readIndex = std::min(s.readIndex, s.entryCount);
            s.segmentLast = s.readIndex;
            processSegment();
            // The window ended this segment, not a marker, so there are no codes to handle: more
            // entries are brought in and reading goes on.
            if (s.windowEnd && s.shiftRequest && !s.endOfInput) {
                refillWindow();
                segmentsInWindow = 0;
                continue;
            }
        }
        // The first segment ends at the made zero move of the window, which is no stitch of the
        // input.
        if (!firstPass) {
            handleMarker();
        }
        firstPass = false;
        if (s.endReached) {
            return;
        }
        if (!s.endOfInput) {
            // The count starts anew with a refill. Once the input has ended there is no refill, so
            // the cap then covers the segments that remain.
            refillWindow();
            segmentsInWindow = 0;
        }
    }
}

void resetRun()
{
    RecalcState& s = g_state;
    // Clears what the previous run may have touched plus a reserve, not the whole buffer: 41
    // points give 2 * (20 + 5) = 50. It has to be computed before previousRunPoints is set to 0
    // below.
    const int used = std::min(kRecalcRunPoints, 2 * (s.previousRunPoints / 2 + 5));
    for (int number = 1; number <= used; ++number) {
        s.pointX[number] = kRecalcEmptyCoordinate;
        s.pointY[number] = kRecalcEmptyCoordinate;
        s.length[number] = 0.0F;
        s.direction[number] = kRecalcUndefinedAngle;
        s.turn[number] = kRecalcUndefinedAngle;
        s.cornerMark[number] = false;
        s.cornerKept[number] = true;
        s.cornerAngle[number] = kRecalcUndefinedAngle;
        s.ratio[number] = 1.0F;
    }
    s.previousRunPoints = 0;
    s.position = 1;
    s.points = 0;
    s.running = false;
    s.satin = false;
    s.fill = false;
    s.fillCandidate = false;
    s.boxMotif = false;
    s.plain = false;
    s.awaitingRow = false;
    s.handBack = 0;
    s.currentTurn = 0.0F;
    for (RecalcCorner& corner : s.corners) {
        corner = RecalcCorner{};
    }
    s.cornerCount = 0;
    s.cornerTwoBack = 0;
    s.width = 0.0F;
    s.widthPrevious = 0.0F;
    s.widthBefore = 0.0F;
    s.rowLength = 0.0F;
    s.rowCount = 0;
    s.referenceTurn = kRecalcNoReferenceTurn;
    s.bendCount = 0;
    s.fillStart = 0;
    s.fillReferenceDirection = 0.0F;
    s.rowStart = false;
    s.satinSenseKnown = false;
    s.fillSenseKnown = false;
    s.sharpCorners[1] = 0;
    s.sharpCorners[2] = 0;
    s.widthEstimate = kRecalcUndefinedWidth;
    s.firstCornerNumber = 0;
}

// Expects unscaled coordinates. The start counts as point 1 with no incoming stitch; position is
// the index of the next point and has to stay one ahead of points, or the classifier would look at
// the wrong stitch.
void startRunAt(float x, float y)
{
    RecalcState& s = g_state;
    s.pointX[1] = x;
    s.pointY[1] = y;
    s.prevX = x;
    s.prevY = y;
    s.points = 1;
    s.position = 2;
    s.previousRunPoints = std::max(s.previousRunPoints, 1);
}

// Answers true when the run is closed. The point has been added all the same, and handBack tells
// how many of the last points the next run has to read again.
bool addRunPoint(float x, float y)
{
    RecalcState& s = g_state;
    const int number = s.position;
    s.pointX[number] = x;
    s.pointY[number] = y;
    ++s.points;
    s.previousRunPoints = s.points;
    if (s.points >= 2) {
        const float stitch = pointDistance(s.prevX, s.prevY, x, y);
        s.length[number] = stitch;
        // A stitch under 0.09 mm has no reliable direction. Its point goes to the next run, except
        // when it is the second one: handing that back would leave the start alone and read the
        // same entry again without end, so the pair is sent as a plain run.
        if (!s.boxMotif && stitch < kShortestStitch) {
            if (s.points > 2) {
                s.handBack = 1;
            } else {
                s.plain = true;
            }
            return true;
        }
        s.direction[number] = directionAngle(s.prevX, s.prevY, x, y);
    }
    // A turn needs two stitches, so classifying starts with the third point.
    if (s.points >= 3) {
        const float turn = positiveAngle(s.direction[number] - s.direction[number - 1]);
        s.turn[number] = turn;
        s.currentTurn = turn;
        if (s.recalculate && !s.boxMotif) {
            int result = 0;
            // Fill is asked first because running or satin can still be set when a fill has begun
            // inside such a run.
            if (s.fill || s.fillCandidate) {
                result = continueFill();
            } else if (s.running) {
                result = continueRunning();
            } else if (s.satin) {
                result = continueSatin();
            } else {
                result = classifyInitial();
            }
            if (result < 0) {
                return true;
            }
        }
    }
    if (s.points <= 2) {
        s.firstCornerNumber = number;
    }
    s.prevX = x;
    s.prevY = y;
    ++s.position;
    return false;
}

// Sends the points scaled but otherwise as they were read. Point 1 is passed on too; emitPoint
// drops it while skip is set.
void emitRunPlain(int count)
{
    RecalcState& s = g_state;
    s.fillEdge = false;
    for (int number = 1; number <= count && number <= kRecalcRunPoints; ++number) {
        if (s.pointX[number] >= kRecalcAbsent || s.pointY[number] >= kRecalcAbsent) {
            return;
        }
        emitPoint(s.pointX[number] * s.scaleX, s.pointY[number] * s.scaleY);
    }
}

void emitPoint(float x, float y)
{
    RecalcState& s = g_state;
    // Codes of an earlier marker must not stay: moveTo would write a zero-length stitch and leave
    // the point out.
    clearCodes(s.pendingOutCodes);
    if (s.skip >= 1) {
        --s.skip;
        return;
    }
    if (x >= kRecalcAbsent || y >= kRecalcAbsent) {
        return;
    }
    s.regen.beforeRunX = s.regen.emittedX;
    s.regen.beforeRunY = s.regen.emittedY;
    s.regen.emittedX = x;
    s.regen.emittedY = y;
    const std::int32_t roundedX = roundHalfAway(x);
    const std::int32_t roundedY = roundHalfAway(y);
    // Beyond the limit no stitch is written, yet the point is recorded as emitted. The next one
    // within the limit is reached directly from the last written position.
    if (roundedX >= -kOutputLimit && roundedX <= kOutputLimit && roundedY >= -kOutputLimit &&
        roundedY <= kOutputLimit) {
        moveTo(x * 10.0F, y * 10.0F);
        s.moved = true;
    }
    if (!s.satin && !s.fill) {
        s.lastEmittedX = x;
        s.lastEmittedY = y;
    }
}

// The target is absolute, in tenths of a millimetre. The step is measured from the rounded
// position already written, so rounding errors do not add up from stitch to stitch.
void moveTo(float x, float y)
{
    RecalcState& s = g_state;
    if (s.pendingOutCodes[0] != 0) {
        // This stitch stays in place, so outX and outY are unchanged, and a forced jump is kept
        // for the next real move.
        bufferedWrite(0, 0, false);
        return;
    }
    const float dx = x - static_cast<float>(s.outX);
    const float dy = y - static_cast<float>(s.outY);
    const float larger = std::max(std::fabs(dx), std::fabs(dy));
    int pieces = 1;
    if (larger > s.moveLimit && s.moveLimit > 0.0F) {
        // With a limit of 92, a move of 200 is cut into 3 pieces of 66.67, written as 67, 66 and
        // 67. The pieces before the last are jumps, so the needle goes down only at the target
        // unless a jump is forced.
        pieces = static_cast<int>(std::ceil(larger / s.moveLimit));
    }
    if (pieces == 1) {
        // The usual move: one stitch, nothing to share out.
        const std::int32_t roundedX = roundHalfAway(dx);
        const std::int32_t roundedY = roundHalfAway(dy);
        bufferedWrite(roundedX, roundedY, s.forceJump);
        s.outX += roundedX;
        s.outY += roundedY;
        s.forceJump = false;
        return;
    }
    const float stepX = dx / static_cast<float>(pieces);
    const float stepY = dy / static_cast<float>(pieces);
    float pieceX = stepX;
    float pieceY = stepY;
    for (int piece = 0; piece < pieces; ++piece) {
        const std::int32_t roundedX = roundHalfAway(pieceX);
        const std::int32_t roundedY = roundHalfAway(pieceY);
        const bool jump = s.forceJump || piece < pieces - 1;
        bufferedWrite(roundedX, roundedY, jump);
        s.outX += roundedX;
        s.outY += roundedY;
        // The rounding remainder goes with the next piece.
        pieceX = stepX + (pieceX - static_cast<float>(roundedX));
        pieceY = stepY + (pieceY - static_cast<float>(roundedY));
    }
    s.forceJump = false;
}

// Holds back one stitch: a call writes the stitch of the call before and keeps its own. That gives
// mergeCodesIntoPrevious a chance to change the codes of the newest stitch; the first call has
// nothing to write.
void bufferedWrite(std::int32_t dx, std::int32_t dy, bool jump)
{
    RecalcState& s = g_state;
    const bool first = s.firstWrite;
    if (first) {
        s.firstWrite = false;
        s.bufferedDx = 0;
        s.bufferedDy = 0;
        std::fill(std::begin(s.bufferedCodes), std::end(s.bufferedCodes), 0);
    }
    // An end code sets endState to 1. The next call still passes its predecessor on and sets 2,
    // after which further stitches are ignored.
    if (s.endState == 2) {
        return;
    }
    if (s.endState == 1) {
        s.endState = 2;
    }
    std::int32_t codes[kRecalcCodes] = {};
    int used = 0;
    bool hasJump = false;
    // Most stitches carry no code.
    if (hasCodes(s.pendingOutCodes)) {
        for (std::int8_t code : s.pendingOutCodes) {
            const std::int32_t value = codeValue(code);
            if (value == kRecalcCodeJump) {
                hasJump = true;
            }
            if (value == kRecalcCodeZeroMove || value == kRecalcCodeMerge || value == 96 || value == 97) {
                continue;
            }
            // The end codes are not written with the stitch; they live on in endState, and
            // recalculateStitchData writes the end stitch itself.
            if (value == kRecalcCodeEndMark || value == kRecalcCodeEnd) {
                s.endState = 1;
                continue;
            }
            if (value != 0 && used < kRecalcCodes) {
                codes[used++] = value;
            }
        }
    }
    // A jump asked for by moveTo is added only if the pending codes do not bring one already.
    if (!hasJump && jump && used < kRecalcCodes) {
        codes[used++] = kRecalcCodeJump;
    }
    if (!first) {
        s.provider->writeStitch(&s.bufferedDx, &s.bufferedDy, s.bufferedCodes);
    }
    s.bufferedDx = dx;
    s.bufferedDy = dy;
    std::copy(std::begin(codes), std::end(codes), std::begin(s.bufferedCodes));
}

// Works on the stitch still in the buffer, so it has to be called before another stitch is
// written.
void mergeCodesIntoPrevious()
{
    RecalcState& s = g_state;
    int slot = 0;
    for (std::int8_t code : s.markerCodes) {
        const std::int32_t value = codeValue(code);
        if (value == 0 || value == kRecalcCodeZeroMove || value == kRecalcCodeEndMark || value == kRecalcCodeEnd ||
            value == kRecalcCodeMerge || value == 96 || value == 97) {
            continue;
        }
        // Fills from the first slot on and so replaces what the stitch had there; slots beyond the
        // merged codes keep their content.
        s.bufferedCodes[slot++] = value;
    }
}
