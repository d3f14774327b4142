/*
 * Decides, point by point, what kind of stitching the current run is and where it has to stop.
 * From the third point on, addRunPoint hands the run to a classify or continue function, which
 * compares the newest stitch with earlier ones and with the last three corners in the shared
 * record. The answer is 0 to read on, or -1 with handBack set; closeRun then settles the kind,
 * cuts the run and moves the read index back. Running or satin stays set when a fill begins inside
 * such a run, so a fill that comes to nothing can fall back to it.
 */
#include "ESPRecalc/RunClassification.h"

#include "ESPRecalc/RecalcGeometry.h"
#include "ESPRecalc/RecalcState.h"

#include <algorithm>
#include <cmath>

namespace {

// Lengths with a ratio: the shorter over the longer (1 for two zeros).
float lengthRatio(float a, float b)
{
    const float longer = std::max(a, b);
    // 2 and 5 give 0.4 in either order; the test keeps two zero lengths from dividing by zero.
    return (longer > 0.0F) ? std::min(a, b) / longer : 1.0F;
}

bool isDefined(const RecalcCorner& corner)
{
    return corner.x != kRecalcEmptyCoordinate;
}

// An angle folded into [0, π].
float foldedAngle(float angle)
{
    const RecalcState& s = recalcState();
    // The sign is dropped first, so left and right turns count alike: 350° becomes 10° and -30°
    // becomes 30°.
    float folded = std::fmod(std::fabs(angle), s.twoPi);
    if (folded > s.pi) {
        folded = s.twoPi - folded;
    }
    return folded;
}

// The newest corner becomes the middle one; `number` at (x, y) the newest.
void pushCorner(int number, float x, float y, float direction)
{
    RecalcState& s = recalcState();
    // Taken before the shift: after it, this is the number of the middle corner, to which closeRun
    // goes back when the corner count is even.
    s.cornerTwoBack = s.corners[2].number;
    s.corners[0] = s.corners[1];
    s.corners[1] = s.corners[2];
    s.corners[2] = RecalcCorner{number, x, y, direction, kRecalcUndefinedAngle};
}

// Points of a zigzag alternate between its two edges, odd numbers on side 1 and even ones on side
// 2.
int sideOf(int number)
{
    return (number % 2 == 1) ? 1 : 2;
}

// A corner angle between `limit` and 2π − `limit` makes a sharp corner.
void markSharpCorner(int number, float angle, float limit)
{
    RecalcState& s = recalcState();
    s.cornerAngle[number] = angle;
    // The angle is an absolute difference of two directions, so a small turn may also appear just
    // below 2π. With the satin limit of 70°, 90° is sharp, but 300°, a turn of 60°, is not.
    if (angle > limit && angle < s.twoPi - limit) {
        s.cornerKept[number] = false;
        ++s.sharpCorners[sideOf(number)];
    }
}

// The measures of the newest point Q, its predecessor P and the stitches ending there.
struct SRunView {
    int q;
    int p;
    float qx;
    float qy;
    float px;
    float py;
    float length;
    float lengthPrevious;
    float lengthBefore;
    float direction;
    float directionPrevious;
    float directionBefore;
    float turn;
};

// addRunPoint must have stored length, direction and turn of the newest point before this is
// called. `points` already counts that point, so it is also its index.
SRunView view()
{
    const RecalcState& s = recalcState();
    const int q = s.points;
    const int p = q - 1;
    const int before = std::max(q - 2, 1);
    return SRunView{q,           p,           s.pointX[q],      s.pointY[q],    s.pointX[p],    s.pointY[p],
                    s.length[q], s.length[p], s.length[before], s.direction[q], s.direction[p], s.direction[before],
                    s.turn[q]};
}

bool isNarrowCandidate(const SRunView& v, float ax, float ay, float bx, float by, float widthLimit)
{
    const RecalcState& s = recalcState();
    return v.length < s.tuning.shortStitchLimit && pointLineDistance(v.qx, v.qy, ax, ay, bx, by) < widthLimit;
}

// handBack counts the points at the end of the run that the next run reads again: 1 leaves out Q,
// 2 leaves out P as well.
int endRun(int handBack)
{
    recalcState().handBack = handBack;
    return -1;
}

// Cuts the run at its newest corner: with 12 points and the corner at point 10, two points go
// back.
int endFill()
{
    RecalcState& s = recalcState();
    return endRun(s.points - s.corners[2].number);
}

// Whether a reversal of the given difference keeps alternating its sense.
bool alternates(bool& sense, float difference)
{
    // The sense flips on success and stays on failure. A difference of 0 passes in either state;
    // otherwise the sign has to change from one success to the next, as in a zigzag.
    const float g = foldByPi(difference);
    if (!sense) {
        if (g <= 0.0F) {
            sense = true;
            return true;
        }
        return false;
    }
    if (g >= 0.0F) {
        sense = false;
        return true;
    }
    return false;
}

// The turnA and turnB comparison of a fill candidate: true when the point belongs.
bool turnsBackToRow(const SRunView& v)
{
    const RecalcState& s = recalcState();
    const RecalcCorner& c = s.corners[2];
    // Both angles are taken against the way back from P to the newest corner. The point belongs
    // while the edge direction kept in the middle corner is no further from that way than the
    // newest stitch.
    const float toCorner = directionAngle(v.px, v.py, c.x, c.y);
    const float turnA = foldedAngle(v.direction - toCorner);
    const float turnB = foldedAngle(s.corners[1].sideAngle - toCorner);
    return turnB <= turnA;
}

// Takes P as the end of the row that began at the newest corner. The measures are tested before
// the corners change; a row that passes makes the run a fill and P its newest corner.
int turnRow(const SRunView& v)
{
    RecalcState& s = recalcState();
    const RecalcTuning& t = s.tuning;
    RecalcCorner& c = s.corners[2];
    const RecalcCorner& middle = s.corners[1];
    const float rowDirection = directionAngle(c.x, c.y, v.px, v.py);
    if (s.cornerCount > 2) {
        // The middle corner keeps the direction of the row that ended there, which ran the same
        // way as this one. A difference of 350° is within the 15° tolerance, 20° ends the fill.
        const float a = positiveAngle(rowDirection - middle.direction);
        if (a > t.fillParallelTolerance && a < s.twoPi - t.fillParallelTolerance) {
            return endFill();
        }
    }
    const float row = pointDistance(c.x, c.y, v.px, v.py);
    // Ratio and amount are both limited: a change from 10 to 3 mm passes, one from 20 to 10 mm has
    // a good ratio but a jump above 9 mm. A rowLength of 0 means there is no row to compare with.
    if (s.rowLength > 0.0F && lengthRatio(s.rowLength, row) < t.fillRowLengthRatio) {
        return endFill();
    }
    if (!(s.rowLength == 0.0F || std::fabs(s.rowLength - row) <= t.fillRowLengthJump)) {
        return endFill();
    }
    s.rowLength = row;
    const bool widthPassed = checkWidth() == 0;
    // Read after checkWidth, because that call moves the width it has just measured into
    // widthPrevious.
    const float widthEstimate = s.widthPrevious;
    if (widthEstimate > t.narrowWidthLimit || !widthPassed) {
        return endFill();
    }
    const float againstCorner = positiveAngle(rowDirection - c.direction);
    // A row running back exactly along the one before it is a retraced line, not a fill.
    if (std::fabs(againstCorner - s.pi) < 0.001F) {
        return endFill();
    }
    s.fill = true;
    s.fillCandidate = false;
    ++s.cornerCount;
    if (s.cornerCount >= 4) {
        if (!s.fillSenseKnown && isDefined(s.corners[0])) {
            const float first = directionAngle(s.corners[0].x, s.corners[0].y, middle.x, middle.y);
            const float second = directionAngle(middle.x, middle.y, c.x, c.y);
            s.fillSense = foldByPi(first - second) < 0.0F;
            s.fillSenseKnown = true;
        }
        const float incoming = directionAngle(middle.x, middle.y, c.x, c.y);
        if (!alternates(s.fillSense, incoming - rowDirection)) {
            s.awaitingRow = false;
            // Goes back to the oldest of the three corners, two earlier than endFill would.
            return endRun(s.points - s.corners[0].number);
        }
    }
    // `c` and `middle` are references into the corner array, so after this push they stand for
    // other corners; what needs the old ones has to come before.
    pushCorner(v.p, v.px, v.py, rowDirection);
    s.cornerMark[v.p] = true;
    if (s.cornerCount >= 3 && isDefined(s.corners[0])) {
        RecalcCorner& newest = s.corners[2];
        // The corner two places back lies on the same edge, so this is the direction of that edge;
        // the middle corner holds that of the opposite edge.
        newest.sideAngle = directionAngle(s.corners[0].x, s.corners[0].y, v.px, v.py);
        if (s.corners[1].sideAngle != kRecalcUndefinedAngle) {
            const float angle = std::fabs(newest.sideAngle - s.corners[1].sideAngle);
            s.cornerAngle[v.p] = angle;
            if (angle == s.pi) {
                return endRun(s.points - s.corners[0].number);
            }
        }
    }
    // A row counts when continueFill saw a nearly straight stitch within it; a row made of a
    // single stitch adds a corner but no row.
    if (s.awaitingRow) {
        ++s.rowCount;
    }
    s.awaitingRow = false;
    return 0;
}

}  // namespace

int classifyInitial()
{
    RecalcState& s = recalcState();
    const RecalcTuning& t = s.tuning;
    const SRunView v = view();
    const auto candidateTest = [&]() {
        const RecalcCorner& c = s.corners[2];
        const float cx = isDefined(c) ? c.x : v.px;
        const float cy = isDefined(c) ? c.y : v.py;
        if (isNarrowCandidate(v, cx, cy, v.px, v.py, t.narrowWidthLimit)) {
            s.fillCandidate = true;
        }
    };
    if (isNearPi(v.turn, t.reversalLimit)) {
        // Copied by value, since pushCorner overwrites the slot before the width is measured from
        // it.
        const RecalcCorner former = s.corners[2];
        pushCorner(v.p, v.px, v.py, v.directionPrevious);
        s.widthEstimate = pointLineDistance(former.x, former.y, v.qx, v.qy, v.px, v.py);
        s.rowLength = v.lengthPrevious;
        // Stitches of 5 and 3 mm (ratio 0.6, difference 2) make a satin. 10 and 3 mm fail on the
        // ratio of 0.3 and become a fill only if the reversal also meets the tighter fill limit.
        if (lengthRatio(v.length, v.lengthPrevious) > t.satinLengthRatio &&
            std::fabs(v.length - v.lengthPrevious) < t.satinLengthDifference) {
            s.satin = true;
            s.cornerMark[v.p] = true;
            ++s.cornerCount;
        } else if (isNearPi(v.turn, t.fillReversalLimit)) {
            s.fill = true;
            ++s.cornerCount;
            s.cornerMark[v.p] = true;
        } else {
            candidateTest();
        }
    } else if (isSmallAngle(v.turn, t.runTurnLimit)) {
        if (std::fabs(v.length - v.lengthPrevious) < t.lengthTolerance) {
            s.running = true;
            s.referenceTurn = v.turn;
        } else {
            candidateTest();
        }
    }
    if (!s.fill && !s.fillCandidate) {
        if (!s.running && !s.satin) {
            s.plain = true;
        } else if (s.plain) {
            // The new kind starts with the next run.
            s.running = false;
            s.satin = false;
            // Two points go back so that the next run meets the same turn as its first: of 6
            // points 4 stay, and the next run starts at point 4 and reads 5 and 6 again.
            return endRun(2);
        }
    } else {
        s.fillStart = 2;
    }
    return 0;
}

// The reference turn is renewed with an accepted point, so a curve that tightens slowly goes on
// while a sudden corner ends the run.
int continueRunning()
{
    RecalcState& s = recalcState();
    const RecalcTuning& t = s.tuning;
    const SRunView v = view();
    const float d = std::fabs(v.turn - s.referenceTurn);
    if (isSmallAngle(d, t.runTurnLimit) && isSmallAngle(v.turn, t.runBreakTurn)) {
        s.referenceTurn = v.turn;
        // Bends are counted because a run without them may prove to be the first row of a fill,
        // which is examined below.
        const float bendLimit = s.fillFollow ? t.sharpTurn : 5.0F * s.degToRad;
        if (v.turn > bendLimit && v.turn < s.twoPi - bendLimit) {
            ++s.bendCount;
        }
        if (s.fillFollow) {
            return 0;
        }
        // Stitches of 2 and 5 mm differ by just the 3 mm allowed, but their ratio of 0.4 ends the
        // run before the longer one.
        if (std::fabs(v.lengthPrevious - v.length) <= t.lengthTolerance &&
            lengthRatio(v.lengthPrevious, v.length) >= 0.5F) {
            return 0;
        }
        return endRun(1);
    }
    if (s.bendCount == 0) {
        // Where the running stitch ends if the fill fails: with the turn at point 8 and the fill
        // given up at 14 points, closeRun hands back 6 and keeps 8 as running.
        s.fillStart = s.points - 1;
        const float towardsP = directionAngle(s.pointX[1], s.pointY[1], v.px, v.py);
        const float e = positiveAngle(v.direction - towardsP);
        if (isNearPi(e, t.fillReversalLimit)) {
            if (std::fabs(e - s.pi) < 0.001F) {
                return endRun(1);
            }
            s.fill = true;
            s.cornerAngle[v.p] = e;
            ++s.cornerCount;
            pushCorner(v.p, v.px, v.py, towardsP);
            s.cornerMark[v.p] = true;
            s.rowLength = pointDistance(s.corners[1].x, s.corners[1].y, s.corners[2].x, s.corners[2].y);
            return 0;
        }
        if (isNarrowCandidate(v, s.pointX[1], s.pointY[1], v.px, v.py, t.narrowWidthLimit)) {
            s.fillCandidate = true;
            return 0;
        }
    }
    return endRun(1);
}

// A reversal that fails a measure ends the run at once. A point that does not reverse to the other
// side ends the column, but its last stitch may still open a fill.
int continueSatin()
{
    RecalcState& s = recalcState();
    const RecalcTuning& t = s.tuning;
    const SRunView v = view();
    bool reversal = isNearPi(v.turn, t.reversalLimit);
    if (reversal) {
        if (!s.satinSenseKnown) {
            s.satinSense = foldByPi(v.directionBefore - v.directionPrevious) < 0.0F;
            s.satinSenseKnown = true;
        }
        reversal = alternates(s.satinSense, v.directionPrevious - v.direction);
    }
    if (reversal) {
        // checkWidth stands last because it changes the width history, and the && chain skips it
        // for a point that has already failed. The direction is compared with the stitch two back,
        // which ran the same way.
        const bool accepted =
            std::fabs(v.turn - s.pi) >= 0.01F && lengthRatio(v.length, v.lengthPrevious) >= t.satinLengthRatio &&
            std::fabs(v.length - v.lengthPrevious) <= t.satinLengthDifference &&
            isSmallAngle(positiveAngle(v.direction - v.directionBefore), t.satinAngleTolerance) && checkWidth() == 0;
        if (!accepted) {
            // The last accepted stitch goes back too if it was already out of step: 4 mm after 2
            // mm gives 0.5 and two points, 4 mm after 3 mm one point.
            return endRun(lengthRatio(v.lengthPrevious, v.lengthBefore) < 0.6F ? 2 : 1);
        }
        ++s.cornerCount;
        pushCorner(v.p, v.px, v.py, v.directionPrevious);
        s.cornerMark[v.p] = true;
        if (s.cornerCount >= 3 && isDefined(s.corners[0])) {
            RecalcCorner& newest = s.corners[2];
            newest.sideAngle = directionAngle(s.corners[0].x, s.corners[0].y, v.px, v.py);
            if (s.corners[1].sideAngle != kRecalcUndefinedAngle) {
                markSharpCorner(v.p, std::fabs(newest.sideAngle - s.corners[1].sideAngle), t.satinCornerLimit);
            }
        }
        return 0;
    }
    // The column has ended.
    s.fillStart = s.points - 1;
    if (std::fabs(v.lengthPrevious - v.lengthBefore) > 2.0F || lengthRatio(v.lengthPrevious, v.lengthBefore) < 0.6F) {
        s.fillStart = s.points - 2;
    }
    const RecalcCorner& middle = s.corners[1];
    if (middle.sideAngle != kRecalcUndefinedAngle) {
        markSharpCorner(v.p, std::fabs(directionAngle(middle.x, middle.y, v.px, v.py) - middle.sideAngle),
                        t.satinCornerLimit);
    }
    s.rowLength = pointDistance(middle.x, middle.y, s.corners[2].x, s.corners[2].y);
    if (isSmallAngle(v.turn, t.sharpTurn)) {
        s.fill = true;
        return 0;
    }
    const int before = std::max(v.q - 2, 1);
    if (isNarrowCandidate(v, s.pointX[before], s.pointY[before], v.px, v.py, t.narrowWidthLimit)) {
        s.fillCandidate = true;
        return 0;
    }
    return endRun(s.points - s.fillStart);
}

// awaitingRow means that the thread is inside a row whose end has not come. Nearly straight
// stitches extend the row, a near reversal goes to turnRow, and what lies between is held as a
// candidate or ends the fill.
int continueFill()
{
    RecalcState& s = recalcState();
    const RecalcTuning& t = s.tuning;
    const SRunView v = view();
    const RecalcCorner& c = s.corners[2];
    const RecalcCorner& middle = s.corners[1];
    if (isSmallAngle(v.turn, t.runTurnLimit)) {
        if (s.awaitingRow && s.fillCandidate) {
            return endFill();
        }
        if (s.cornerCount > 3) {
            const float a = positiveAngle(directionAngle(c.x, c.y, v.qx, v.qy) - middle.direction);
            if (a > t.fillParallelTolerance && a < s.twoPi - t.fillParallelTolerance) {
                return endFill();
            }
        }
        if (s.awaitingRow && !isSmallAngle(positiveAngle(v.direction - s.fillReferenceDirection), t.runTurnLimit)) {
            return endFill();
        }
        s.rowStart = true;
        s.fillReferenceDirection = v.direction;
        s.fill = true;
        s.fillCandidate = false;
        s.awaitingRow = true;
        return 0;
    }
    const float e = positiveAngle(v.direction - directionAngle(c.x, c.y, v.px, v.py));
    s.rowStart = false;
    if (std::fabs(e - s.pi) <= t.sharpTurn) {
        return turnRow(v);
    }
    if (s.fillCandidate) {
        return endFill();
    }
    // Between rows, Q is measured against the line of the last row; inside a row, against the line
    // from its starting corner to P.
    if (!s.awaitingRow) {
        if (!(v.lengthPrevious < t.shortStitchLimit &&
              pointLineDistance(v.qx, v.qy, middle.x, middle.y, c.x, c.y) < t.lengthTolerance)) {
            return endFill();
        }
        s.fillCandidate = true;
        if (s.cornerCount < 2) {
            return 0;
        }
        const float a =
            positiveAngle(directionAngle(c.x, c.y, v.qx, v.qy) - directionAngle(middle.x, middle.y, c.x, c.y));
        if (isNearPi(a, t.zigzagCornerTurn)) {
            return 0;
        }
    } else {
        if (!(v.length < t.shortStitchLimit &&
              pointLineDistance(v.qx, v.qy, c.x, c.y, v.px, v.py) < t.lengthTolerance)) {
            return endFill();
        }
        s.fillCandidate = true;
        if (s.cornerCount < 3) {
            return 0;
        }
    }
    if (turnsBackToRow(v)) {
        return 0;
    }
    s.fillCandidate = false;
    return turnRow(v);
}

// Measures how far the stitching advances: for satin, Q from the line of the stitch before; for a
// fill, P from the line of the last row. Where nothing can be measured, 0 enters the history and
// switches off later comparisons with it.
int checkWidth()
{
    RecalcState& s = recalcState();
    const RecalcTuning& t = s.tuning;
    const SRunView v = view();
    float w = 0.0F;
    if (s.cornerCount > 1) {
        const RecalcCorner& c = s.corners[2];
        if (!s.fill) {
            if (isDefined(c) && !s.fillCandidate) {
                w = pointLineDistance(v.qx, v.qy, c.x, c.y, v.px, v.py);
                // Ratio and absolute limit must both be broken: after 0.4, a width of 1.15 passes
                // (below 1.2), while 1.3 fails unless the turn is almost a full reversal. That
                // exception leaves the history untouched.
                if (s.widthBefore > 0.0F && ((w > t.widthRatioHigh * s.widthBefore && w > t.widthHigh) ||
                                             (w < t.widthRatioLow * s.widthBefore && w < t.widthLow))) {
                    if (isNearPi(v.turn, t.widthTurnLimit)) {
                        return 0;
                    }
                    return -1;
                }
                w = (w + s.widthBefore) / 2.0F;
            }
        } else if (isDefined(s.corners[1])) {
            w = pointLineDistance(v.px, v.py, s.corners[1].x, s.corners[1].y, c.x, c.y);
            // Here the ratios decide alone: after 0.4, widths from 0.08 to 1.2 pass.
            if (s.widthPrevious > 0.0F &&
                (w > t.widthRatioHigh * s.widthPrevious || w < t.widthRatioLow * s.widthPrevious)) {
                return -1;
            }
        }
    }
    s.width = w;
    s.widthBefore = s.widthPrevious;
    s.widthPrevious = w;
    return 0;
}

int closeRun(bool endOfEntries, bool lastEntryHadCodes)
{
    RecalcState& s = recalcState();
    if (endOfEntries && s.handBack < 1) {
        if (s.fill) {
            // An even corner count goes back one corner further: with 6 corners, the last at
            // points 30 and 36, and 40 points, 10 are handed back.
            const int corner = (s.cornerCount % 2 == 1) ? s.corners[2].number : s.cornerTwoBack;
            s.handBack = s.points - corner;
        } else if (!lastEntryHadCodes) {
            s.handBack = 1;
        }
    }
    if (s.fill || s.fillCandidate) {
        // resetRun leaves fillFollow alone, so it carries over to the next run; a fill of fewer
        // than two rows drops it here.
        if (s.rowCount < 2) {
            s.fillFollow = false;
        }
        if (s.rowCount < 3 && !s.fillFollow) {
            if (s.fillStart < 1) {
                s.handBack = s.points - 2;
                s.plain = true;
                s.running = false;
                s.satin = false;
            } else {
                // Running or satin is still set from before the fill, so the points up to
                // fillStart are sent as that kind.
                s.handBack = s.points - s.fillStart;
            }
            s.fill = false;
            s.fillCandidate = false;
        } else {
            s.running = false;
            s.satin = false;
        }
    }
    if (!s.fill) {
        if (!s.satin && !s.running) {
            s.plain = true;
        } else if (s.running && s.points - s.handBack < 4) {
            s.plain = true;
            s.running = false;
        } else if (s.satin && s.points - s.handBack < 4) {
            s.handBack = s.points - 2;
            s.plain = true;
            s.satin = false;
        }
    }
    s.handBack = std::max(s.handBack, 0);
    // A hand-back that would take the whole run is cut down, so that the start and one new point
    // stay and reading moves on.
    if (s.handBack >= s.points) {
        s.handBack = std::max(s.points - 2, 0);
    }
    const int count = s.points - s.handBack;
    for (int back = 0; back < s.handBack; ++back) {
        // readIndex stands one past the last entry read, so the step comes before the test.
        // Entries with codes gave no run point and are skipped; the first slot tells them, as
        // appendCode fills from the front.
        if (s.readIndex > 1) {
            --s.readIndex;
        }
        while (s.readIndex > 1 && s.window[s.readIndex].codes[0] != 0) {
            --s.readIndex;
        }
    }
    return count;
}
