#include "ESPRecalc/Regeneration.h"

#include "ESPRecalc/RecalcGeometry.h"
#include "ESPRecalc/RecalcState.h"
#include "ESPRecalc/StitchRecalculation.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// The shortest leftover that is placed or evened out, in mm.
constexpr float kLeftoverLimit = 0.1F;
// Below this spacing no rung is placed between the rails' points.
constexpr float kSmallestSpacing = 0.09F;
// A guard against a placement loop that would not move on.
constexpr int kMaxPlacementsPerStep = 100000;
// Split pieces are staggered by these fractions of a piece, stitch by stitch.
constexpr float kStagger[6] = {0.05F, 0.15F, 0.15F, 0.05F, 0.25F, 0.25F};
// Splitting leaves no piece shorter than this (mm).
constexpr float kSmallestPiece = 1.0F;

int nextSlot(int slot)
{
    return (slot + 1) % kRecalcRingSlots;
}

int previousSlot(int slot)
{
    return (slot + kRecalcRingSlots - 1) % kRecalcRingSlots;
}

bool isAbsent(float x, float y)
{
    return x >= kRecalcAbsent || y >= kRecalcAbsent;
}

// The run's point, unscaled; false past the run's collected points.
bool runPoint(int number, float& x, float& y)
{
    const RecalcState& s = recalcState();
    if (number < 1 || number > kRecalcRunPoints || s.pointX[number] >= kRecalcEmptyCoordinate ||
        s.pointY[number] >= kRecalcEmptyCoordinate) {
        return false;
    }
    x = s.pointX[number];
    y = s.pointY[number];
    return true;
}

// ---- Running stitches ------------------------------------------------------

void emitRingSlot(int slot)
{
    RecalcRegeneration& g = recalcState().regen;
    if (!isAbsent(g.ringX[slot], g.ringY[slot])) {
        emitPoint(g.ringX[slot], g.ringY[slot]);
        g.ringX[slot] = kRecalcAbsent;
        g.ringY[slot] = kRecalcAbsent;
    }
}

// Shares the leftover `e` after the newest entry of a ring (slot `lastSlot`)
// out over up to four entries before it, a quarter each; a positive leftover
// drops one entry. Running points and satin rungs alike: `Ring` answers
// whether a slot is empty and the distance between two slots, moves slot `c`
// the fraction `f` of the way to slot `a` (`toward`), sets it `target` along
// from slot `b` towards itself, `d2` being their distance (`pull`), and
// empties a slot (`clear`).
template <typename Ring> void evenOutEnd(float e, int lastSlot, const Ring& ring)
{
    const float sign = (e >= 0.0F) ? 1.0F : -1.0F;
    const float step = std::fabs(e) / 4.0F;
    // The placed entries from the newest backwards.
    int order[kRecalcRingSlots];
    int placed = 0;
    int slot = lastSlot;
    for (int visited = 0; visited < kRecalcRingSlots; ++visited) {
        if (!ring.empty(slot)) {
            order[placed++] = slot;
        }
        slot = previousSlot(slot);
    }
    int reached = -1;
    for (int j = 1; j + 1 < placed; ++j) {
        const int b = order[j - 1];
        const int c = order[j];
        const int a = order[j + 1];
        const float target = sign * step + ring.distance(a, c);
        const float d2 = ring.distance(c, b);
        if (sign < 0.0F && std::fabs(d2 - target) <= step) {
            break;
        }
        const float d3 = ring.distance(a, b);
        if (std::fabs(d3 - target) <= step) {
            break;
        }
        if (d2 <= target) {
            if (d3 != d2) {
                ring.toward(c, a, (target - d2) / (d3 - d2));
            }
        } else if (d2 > 0.0F) {
            ring.pull(c, b, target, d2);
        }
        reached = c;
    }
    if (sign > 0.0F && reached >= 0) {
        ring.clear(reached);
    }
}

// The running stitches' ring of output points.
struct SPointRing {
    RecalcRegeneration& g;
    bool empty(int slot) const { return isAbsent(g.ringX[slot], g.ringY[slot]); }
    float distance(int from, int to) const
    {
        return pointDistance(g.ringX[from], g.ringY[from], g.ringX[to], g.ringY[to]);
    }
    void toward(int c, int a, float f) const
    {
        g.ringX[c] += (g.ringX[a] - g.ringX[c]) * f;
        g.ringY[c] += (g.ringY[a] - g.ringY[c]) * f;
    }
    void pull(int c, int b, float target, float d2) const
    {
        g.ringX[c] = g.ringX[b] + (g.ringX[c] - g.ringX[b]) * target / d2;
        g.ringY[c] = g.ringY[b] + (g.ringY[c] - g.ringY[b]) * target / d2;
    }
    void clear(int slot) const
    {
        g.ringX[slot] = kRecalcAbsent;
        g.ringY[slot] = kRecalcAbsent;
    }
};

// Moves the four points before the newest so that the leftover `e` is shared
// out, a quarter each.
void evenOutRunEnd(float e, int lastSlot)
{
    evenOutEnd(e, lastSlot, SPointRing{recalcState().regen});
}

// ---- Columns ---------------------------------------------------------------

void emitSatinPoint(float x, float y)
{
    RecalcState& s = recalcState();
    RecalcRegeneration& g = s.regen;
    if (s.splitEnabled) {
        splitEmit(x, y, g.toggle);
    } else {
        emitPoint(x, y);
    }
    g.toggle = 1 - g.toggle;
    g.outX = x;
    g.outY = y;
}

// The next point of a rail within points first..last: satin rails take every
// second point of the run, fill rails the row ends of the row table.
bool nextRailPoint(int rail, int last, float& x, float& y)
{
    RecalcRegeneration& g = recalcState().regen;
    int number = 0;
    if (g.fillRails) {
        const int row = g.railNext[rail];
        if (row > g.fillRowLast || row > g.rows) {
            return false;
        }
        number = (rail == 1) ? g.rowStart[row] : g.rowEnd[row];
        g.railNext[rail] = row + 1;
        if (number < 1 || number > last) {
            return false;
        }
    } else {
        number = g.railNext[rail];
        if (number > last) {
            return false;
        }
        g.railNext[rail] = number + 2;
    }
    return runPoint(number, x, y);
}

// Stores a rung in the ring; the pair it displaces goes out.
void pushRung(float ax, float ay, float bx, float by, bool measureOnly)
{
    RecalcRegeneration& g = recalcState().regen;
    g.rungCursor = nextSlot(g.rungCursor);
    RecalcPair& slot = g.rungs[g.rungCursor];
    if (!slot.empty() && !measureOnly) {
        emitRungPair(1, slot.ax, slot.ay, slot.bx, slot.by);
    }
    slot = RecalcPair{ax, ay, bx, by};
}

// How far the last rung lies from the lines through the rails' new points
// across the column (`across`, from rail 2's new point to rail 1's), per rail.
void distancesFromRung(const float (&nx)[3], const float (&ny)[3], const RecalcLineDirection& across, float& c1,
                       float& c2)
{
    const RecalcRegeneration& g = recalcState().regen;
    const RecalcPair& rung = g.rungs[g.rungCursor];
    c1 = lineDistance(rung.ax, rung.ay, nx[1], ny[1], across);
    c2 = lineDistance(rung.bx, rung.by, nx[2], ny[2], across);
}

// Places the rungs due between the rails' current points and their new points.
void placeRungs(const float (&nx)[3], const float (&ny)[3], float spacing, bool measureOnly)
{
    RecalcRegeneration& g = recalcState().regen;
    float m = std::max(g.travelled[1], g.travelled[2]);
    if (spacing > 0.0F && spacing <= m) {
        pushRung(g.railX[1], g.railY[1], g.railX[2], g.railY[2], measureOnly);
        g.travelled[1] = 0.0F;
        g.travelled[2] = 0.0F;
        m = 0.0F;
    }
    // The new points stay where they are while the rungs are placed towards them.
    const RecalcLineDirection across = lineDirection(directionAngle(nx[2], ny[2], nx[1], ny[1]));
    float c1 = 0.0F;
    float c2 = 0.0F;
    distancesFromRung(nx, ny, across, c1, c2);
    float c = std::max(c1, c2);
    for (int placed = 0; spacing > kSmallestSpacing && c >= spacing && placed < kMaxPlacementsPerStep; ++placed) {
        const float f = (c > m) ? std::min((spacing - m) / (c - m), 1.0F) : 0.0F;
        if (!(f > 0.0F)) {
            break;
        }
        const float ax = g.railX[1] + (nx[1] - g.railX[1]) * f;
        const float ay = g.railY[1] + (ny[1] - g.railY[1]) * f;
        const float bx = g.railX[2] + (nx[2] - g.railX[2]) * f;
        const float by = g.railY[2] + (ny[2] - g.railY[2]) * f;
        pushRung(ax, ay, bx, by, measureOnly);
        g.railX[1] = ax;
        g.railY[1] = ay;
        g.railX[2] = bx;
        g.railY[2] = by;
        m = 0.0F;
        distancesFromRung(nx, ny, across, c1, c2);
        c = std::max(c1, c2);
    }
    g.travelled[1] = c1;
    g.travelled[2] = c2;
    for (int rail = 1; rail <= 2; ++rail) {
        g.railX[rail] = nx[rail];
        g.railY[rail] = ny[rail];
    }
}

// The midpoint of a rung, for measuring the spacing between rungs.
void rungMiddle(const RecalcPair& pair, float& x, float& y)
{
    x = (pair.ax + pair.bx) / 2.0F;
    y = (pair.ay + pair.by) / 2.0F;
}

// Moves both points of rung `c` the fraction `f` of the way to rung `to`.
void moveRung(RecalcPair& c, const RecalcPair& to, float f)
{
    c.ax += (to.ax - c.ax) * f;
    c.ay += (to.ay - c.ay) * f;
    c.bx += (to.bx - c.bx) * f;
    c.by += (to.by - c.by) * f;
}

// A column's ring of rungs, spaced by their midpoints; both points of a rung
// move by the same fraction.
struct SRungRing {
    RecalcRegeneration& g;
    bool empty(int slot) const { return g.rungs[slot].empty(); }
    float distance(int from, int to) const
    {
        float fx = 0.0F;
        float fy = 0.0F;
        float tx = 0.0F;
        float ty = 0.0F;
        rungMiddle(g.rungs[from], fx, fy);
        rungMiddle(g.rungs[to], tx, ty);
        return pointDistance(fx, fy, tx, ty);
    }
    void toward(int c, int a, float f) const { moveRung(g.rungs[c], g.rungs[a], f); }
    void pull(int c, int b, float target, float d2) const
    {
        RecalcPair moved = g.rungs[b];
        moveRung(moved, g.rungs[c], target / d2);
        g.rungs[c] = moved;
    }
    void clear(int slot) const { g.rungs[slot] = RecalcPair{}; }
};

// The rungs' counterpart of `evenOutRunEnd`: the leftover `e` after the last
// rung is shared out over up to four rungs before it, a quarter each; a
// positive leftover drops one rung.
void evenOutColumnEnd(float e, int lastSlot)
{
    evenOutEnd(e, lastSlot, SRungRing{recalcState().regen});
}

// The last rung of a column whose rail 1 or rail 2 ran out first: that rail's
// point is made up and only the other one is sewn.
enum class EMadeUp { kNone, kRail1, kRail2 };

void emitRing(EMadeUp madeUp)
{
    RecalcRegeneration& g = recalcState().regen;
    int slot = nextSlot(g.rungCursor);
    int remaining = 0;
    for (const RecalcPair& pair : g.rungs) {
        remaining += pair.empty() ? 0 : 1;
    }
    for (int visited = 0; visited < kRecalcRingSlots; ++visited, slot = nextSlot(slot)) {
        RecalcPair pair = g.rungs[slot];
        if (pair.empty()) {
            continue;
        }
        g.rungs[slot] = RecalcPair{};
        --remaining;
        if (remaining > 0) {
            emitRungPair(1, pair.ax, pair.ay, pair.bx, pair.by);
        } else if (madeUp == EMadeUp::kRail2) {
            emitRungPair(3, pair.ax, pair.ay, pair.bx, pair.by);
        } else if (madeUp == EMadeUp::kRail1 && !g.fillRails) {
            // The previous pair goes out, then only the rail-2 point.
            emitRungPair(1, pair.ax, pair.ay, pair.bx, pair.by);
            g.previousPair = RecalcPair{};
            emitSatinPoint(pair.bx, pair.by);
            g.lastRail2X = pair.bx;
            g.lastRail2Y = pair.by;
        } else {
            emitRungPair(2, pair.ax, pair.ay, pair.bx, pair.by);
        }
    }
}

// Before a rung: the taper table takes the ratios of the rows the rails
// have reached since the last rung. Ratios strictly between 0 and 1 are a
// taper and go into entries 2 to 6; a row without one closes the taper with
// an entry of 1.
void fillTaperTable()
{
    const RecalcState& s = recalcState();
    RecalcRegeneration& g = recalcState().regen;
    if (g.fillRails) {
        return;
    }
    const int row = std::min((g.railNext[1] - 1) / 2, kRecalcRunRows);
    while (g.taperRow < row) {
        ++g.taperRow;
        const float ratio = s.ratio[2 * g.taperRow - 1];
        if (ratio > 0.0F && ratio < 1.0F) {
            if (g.taperFill < kRecalcTaperSlots) {
                g.taper[++g.taperFill] = ratio;
            }
        } else if (g.taperFill > 1) {
            if (g.taperFill < kRecalcTaperSlots) {
                g.taper[g.taperFill + 1] = 1.0F;
            }
            g.taperFill = 1;
        }
    }
}

// The stitch of `rail` that ends in row `row`: its length and direction;
// false when the row or the one before it holds no point of the rail.
bool railStitch(int rail, int row, float& length, float& direction)
{
    float x0 = 0.0F;
    float y0 = 0.0F;
    float x1 = 0.0F;
    float y1 = 0.0F;
    const int number = 2 * (row - 1) + rail;
    if (row < 2 || !runPoint(number - 2, x0, y0) || !runPoint(number, x1, y1)) {
        return false;
    }
    length = pointDistance(x0, y0, x1, y1);
    direction = directionAngle(x0, y0, x1, y1);
    return true;
}

// The inner rail's points between the points that kept their corner mark
// (and the section's first and last) are spaced evenly between them.
void respaceInnerRail(int inner, int firstRow, int lastRow)
{
    RecalcState& s = recalcState();
    const auto number = [inner](int row) { return 2 * (row - 1) + inner; };
    int anchor = firstRow;
    for (int row = firstRow + 1; row <= lastRow; ++row) {
        if (!s.cornerKept[number(row)] && row < lastRow) {
            continue;
        }
        const int from = number(anchor);
        const int to = number(row);
        for (int between = anchor + 1; between < row; ++between) {
            const float f = static_cast<float>(between - anchor) / static_cast<float>(row - anchor);
            s.pointX[number(between)] = s.pointX[from] + (s.pointX[to] - s.pointX[from]) * f;
            s.pointY[number(between)] = s.pointY[from] + (s.pointY[to] - s.pointY[from]) * f;
        }
        anchor = row;
    }
}

// The section search of a column with sharp corners mostly on one rail
// (the inner rail of a curve), from point `start`: the rail with few sharp
// corners guides; a taper starts where the inner rail's stitches get
// shorter and is followed while they stay regular. Answers 0 when no
// section is found, 3 for a section that ends where the taper ends, 2 for
// one that ends with the column closing, 1 when the taper runs to the
// column's end; `end` is the section's last point.
int searchTaperSection(int start, int count, int& end)
{
    RecalcState& s = recalcState();
    RecalcRegeneration& g = s.regen;
    const RecalcTuning& t = s.tuning;
    const float share1 = static_cast<float>(s.sharpCorners[1]) / static_cast<float>(count);
    const float share2 = static_cast<float>(s.sharpCorners[2]) / static_cast<float>(count);
    int guide = 0;
    if (share1 <= t.cornerShareLow && share1 <= share2) {
        guide = 1;
    } else if (share2 <= t.cornerShareLow && share2 <= share1) {
        guide = 2;
    }
    if (guide == 0) {
        return 0;
    }
    const int inner = 3 - guide;
    const int startRow = (start + 1) / 2;
    const int lastRow = std::min(count / 2, kRecalcRunRows);
    float length = 0.0F;
    float direction = 0.0F;
    float outer = 0.0F;
    float outerDirection = 0.0F;
    // The taper's first row: straight away when the guide rail has no sharp
    // corner, else the first inner stitch shorter than the one before and after it.
    int taperRow = startRow + 1;
    if (s.sharpCorners[guide] > 0) {
        taperRow = 0;
        for (int row = startRow + 2; row < lastRow && taperRow == 0; ++row) {
            float before = 0.0F;
            float after = 0.0F;
            float unused = 0.0F;
            if (railStitch(inner, row - 1, before, unused) && railStitch(inner, row, length, unused) &&
                railStitch(inner, row + 1, after, unused) && length < 0.95F * before && length < after) {
                taperRow = row;
            }
        }
        if (taperRow == 0) {
            return 0;
        }
    }
    if (!railStitch(inner, taperRow, length, direction)) {
        return 0;
    }
    // Follow the taper; each row's ratio (inner to outer stitch) is kept for
    // the taper table.
    float ratios[kRecalcRunRows + 1]{};
    const auto ratioOf = [&](int row, float innerLength) {
        return (railStitch(guide, row, outer, outerDirection) && outer > 0.0F) ? innerLength / outer : 1.0F;
    };
    ratios[taperRow] = ratioOf(taperRow, length);
    int reached = taperRow;
    int unanchored = 0;
    for (int k = 1; reached < lastRow; ++k) {
        const int row = reached + 1;
        float nextLength = 0.0F;
        float nextDirection = 0.0F;
        if (!railStitch(inner, row, nextLength, nextDirection)) {
            break;
        }
        const float turn = positiveAngle(nextDirection - direction);
        const float ratio = ratioOf(row, nextLength);
        if (nextLength > (0.25F * static_cast<float>(k) + 1.0F) * length ||
            std::min(turn, s.twoPi - turn) >= t.satinSplitTurn || ratio > 1.05F) {
            break;
        }
        unanchored = s.cornerKept[2 * (row - 1) + inner] ? 0 : unanchored + 1;
        if (unanchored > 5) {
            return 0;
        }
        ratios[row] = ratio;
        reached = row;
        length = nextLength;
        direction = nextDirection;
    }
    if (reached - startRow + 1 < 5) {
        return 0;
    }
    end = 2 * reached;
    int kind = 3;
    if (reached >= lastRow) {
        kind = 1;
        end = count;
    } else if (lastRow - reached < 5) {
        kind = 2;
    }
    for (int row = taperRow; row <= reached; ++row) {
        s.ratio[2 * row - 1] = ratios[row];
        s.ratio[2 * row] = ratios[row];
    }
    respaceInnerRail(inner, startRow, reached);
    g.shorten[inner] = true;
    return kind;
}

// The end pair of a column whose rail `present` has one more point than the
// other: the missing rail's point is made up across the column from the
// present rail's new point at the column's last width. An end rung
// narrower than 0.9 mm at an enlarging scale is widened on both sides, each
// rail's point by its share of the travel since the last rung.
void makeUpEndPoint(int present, const float (&px)[3], const float (&py)[3], float (&ux)[3], float (&uy)[3])
{
    const RecalcState& s = recalcState();
    const RecalcRegeneration& g = s.regen;
    const int missing = 3 - present;
    ux[missing] = ux[present] + (px[missing] - px[present]);
    uy[missing] = uy[present] + (py[missing] - py[present]);
    const float averageScale = s.tuning.averageScale;
    const float width = pointDistance(ux[present], uy[present], ux[missing], uy[missing]);
    if (averageScale <= 1.0F || width <= 0.0F || width * averageScale >= 0.9F) {
        return;
    }
    // Apart along the rung, in the design's units (the travel is measured at the new size).
    const float nx = (ux[missing] - ux[present]) / width;
    const float ny = (uy[missing] - uy[present]) / width;
    const float apart = (averageScale - 1.0F) / 2.0F / averageScale;
    ux[missing] += nx * apart * g.travelled[missing];
    uy[missing] += ny * apart * g.travelled[missing];
    ux[present] -= nx * apart * g.travelled[present];
    uy[present] -= ny * apart * g.travelled[present];
}

}  // namespace

void resampleRunning(int count)
{
    RecalcState& s = recalcState();
    RecalcRegeneration& g = s.regen;
    for (int slot = 0; slot < kRecalcRingSlots; ++slot) {
        g.ringX[slot] = kRecalcAbsent;
        g.ringY[slot] = kRecalcAbsent;
    }
    g.cursor = 0;
    const float averageScale = s.tuning.averageScale;
    const float bend = s.tuning.cornerTurn;
    float smoothed = 0.0F;
    float carried = 0.0F;
    float previousX = 0.0F;
    float previousY = 0.0F;
    float target = 0.0F;
    bool any = false;
    for (int i = 1; i <= count && i <= kRecalcRunPoints; ++i) {
        if (isAbsent(s.pointX[i], s.pointY[i])) {
            break;
        }
        float length = s.length[i];
        if (averageScale < 1.0F && s.turn[i] > bend && s.turn[i] < s.twoPi - bend) {
            length *= averageScale;
        }
        if (smoothed > 0.0F) {
            length = (length + smoothed) / 2.0F;
        }
        smoothed = length;
        const float qx = s.pointX[i] * s.scaleX;
        const float qy = s.pointY[i] * s.scaleY;
        if (!any) {
            any = true;
            g.ringX[g.cursor] = qx;
            g.ringY[g.cursor] = qy;
            previousX = qx;
            previousY = qy;
        }
        float d = 0.0F;
        if (length > 0.0F) {
            target = length * s.runLengthFactor;
            for (int placed = 0; placed < kMaxPlacementsPerStep; ++placed) {
                d = pointDistance(g.ringX[g.cursor], g.ringY[g.cursor], qx, qy);
                if (d < target) {
                    break;
                }
                g.cursor = nextSlot(g.cursor);
                emitRingSlot(g.cursor);
                const float denominator = d - carried;
                const float f = (denominator != 0.0F) ? (target - carried) / denominator : 1.0F;
                g.ringX[g.cursor] = previousX + (qx - previousX) * f;
                g.ringY[g.cursor] = previousY + (qy - previousY) * f;
                carried = 0.0F;
                previousX = g.ringX[g.cursor];
                previousY = g.ringY[g.cursor];
            }
        }
        carried = d;
        previousX = qx;
        previousY = qy;
    }
    if (!any) {
        return;
    }
    const float r = carried;
    if (std::fabs(r) >= kLeftoverLimit) {
        g.cursor = nextSlot(g.cursor);
        emitRingSlot(g.cursor);
        g.ringX[g.cursor] = previousX;
        g.ringY[g.cursor] = previousY;
    }
    const int lastSlot = g.cursor;
    const float e = (r > target / 2.0F) ? r - target : r;
    if (std::fabs(e) >= kLeftoverLimit) {
        evenOutRunEnd(e, lastSlot);
    }
    for (int slot = nextSlot(lastSlot);; slot = nextSlot(slot)) {
        emitRingSlot(slot);
        if (slot == lastSlot) {
            break;
        }
    }
}

namespace {

void buildSection(int first, int last)
{
    RecalcRegeneration& g = recalcState().regen;
    if (g.sectionCount < static_cast<int>(std::size(g.sectionEnds))) {
        g.sectionEnds[g.sectionCount] = last;
    }
    ++g.sectionCount;
    generateRungs(first, last, true, false);
}

// The rest of a column from `start`, cut at its tapers: each found section
// is rebuilt with its inner rail shortened, until the search fails or the
// column ends.
void buildTaperSections(int start, int count)
{
    RecalcRegeneration& g = recalcState().regen;
    bool closing = false;
    while (start < count) {
        int end = 0;
        const int kind = searchTaperSection(start, count, end);
        if (kind == 3 && end < count) {
            buildSection(start, end);
            g.shorten[1] = false;
            g.shorten[2] = false;
            g.firstSection = false;
            start = end + 1;
            continue;
        }
        closing = closing || kind == 2;
        if (kind != 0 && closing && end < count) {
            buildSection(start, end);
            g.shorten[1] = false;
            g.shorten[2] = false;
            g.firstSection = false;
            start = end + 1;
        }
        break;
    }
    if (start < count) {
        g.lastSection = true;
        buildSection(start, count);
    }
    g.shorten[1] = false;
    g.shorten[2] = false;
}

}  // namespace

void regenerateColumn(int count)
{
    RecalcState& s = recalcState();
    s.moved = false;
    const bool fill = s.fill;
    if (fill) {
        regenerateFill(1, count);
    } else {
        regenerateSatin(1, count);
    }
    if (!s.moved) {
        s.skip = 1;
        emitRunPlain(count);
        if (count >= 1 && count <= kRecalcRunPoints && s.pointX[count] < kRecalcAbsent) {
            s.lastEmittedX = s.pointX[count] * s.scaleX;
            s.lastEmittedY = s.pointY[count] * s.scaleY;
        }
        return;
    }
    if (!isAbsent(s.regen.outX, s.regen.outY)) {
        s.lastEmittedX = s.regen.outX;
        s.lastEmittedY = s.regen.outY;
    }
}

void regenerateSatin(int first, int count)
{
    RecalcState& s = recalcState();
    RecalcRegeneration& g = s.regen;
    const RecalcTuning& t = s.tuning;
    s.moved = false;
    g.firstSection = true;
    g.lastSection = false;
    g.shorten[1] = false;
    g.shorten[2] = false;
    std::fill(std::begin(g.taper), std::end(g.taper), 1.0F);
    g.taperRead = 1;
    g.taperFill = 1;
    g.sectionCount = 0;
    if (count <= first) {
        return;
    }
    const float share1 = static_cast<float>(s.sharpCorners[1]) / static_cast<float>(count);
    const float share2 = static_cast<float>(s.sharpCorners[2]) / static_cast<float>(count);
    g.taperRow = (first + 1) / 2 - 1;
    const bool noCorners = s.sharpCorners[1] == 0 && s.sharpCorners[2] == 0;
    if (noCorners || (share1 > t.cornerShareHigh && share2 > t.cornerShareHigh)) {
        g.lastSection = true;
        buildSection(first, count);
        return;
    }
    int start = first;
    if (share1 <= t.cornerShareLow && share2 <= t.cornerShareLow) {
        // Cut at the sharp corners.
        bool wide = false;
        for (int j = first + 1; j < count && !wide; ++j) {
            const int k = j + 1;
            if (s.cornerKept[k] || j < start + 3 || s.cornerAngle[k] == kRecalcUndefinedAngle) {
                continue;
            }
            const float angle = s.cornerAngle[k];
            if (!(angle < t.zigzagCornerTurn || angle > s.twoPi - t.zigzagCornerTurn)) {
                // A wide corner: the rest is cut at its tapers.
                wide = true;
                continue;
            }
            int end = j;
            if ((end - start) % 2 == 0) {
                --end;
            }
            buildSection(start, end);
            g.firstSection = false;
            start = end + 1;
        }
        if (!wide) {
            g.lastSection = true;
            buildSection(start, count);
            return;
        }
    }
    buildTaperSections(start, count);
}

bool generateRungs(int first, int last, bool /*section*/, bool measureOnly)
{
    RecalcState& s = recalcState();
    RecalcRegeneration& g = s.regen;
    if (measureOnly) {
        g.meanSpacing = 0.0F;
        g.meanCount = 0;
    }
    for (RecalcPair& pair : g.rungs) {
        pair = RecalcPair{};
    }
    g.rungCursor = 0;
    g.previousPair = RecalcPair{};
    g.previousTaper = 1.0F;
    g.olderTaper = 1.0F;
    g.columnEnd = false;
    g.travelled[1] = 0.0F;
    g.travelled[2] = 0.0F;
    if (first >= last) {
        return false;
    }
    // Unscaled previous points of the rails, for measuring the input's spacing.
    float px[3]{};
    float py[3]{};
    const bool continues = !g.fillRails && !g.firstSection && !isAbsent(g.lastRail1X, g.lastRail1Y) &&
                           !isAbsent(g.lastRail2X, g.lastRail2Y);
    if (g.fillRails) {
        g.railNext[1] = g.fillRowFirst;
        g.railNext[2] = g.fillRowFirst;
        if (!nextRailPoint(1, last, px[1], py[1]) || !nextRailPoint(2, last, px[2], py[2])) {
            return false;
        }
    } else {
        const int one = (first % 2 == 1) ? first : first + 1;
        const int two = (first % 2 == 0) ? first : first + 1;
        g.railNext[1] = one;
        g.railNext[2] = two;
        if (continues) {
            px[1] = g.lastRail1X / s.scaleX;
            py[1] = g.lastRail1Y / s.scaleY;
            px[2] = g.lastRail2X / s.scaleX;
            py[2] = g.lastRail2Y / s.scaleY;
            s.skip = 2;
        } else if (!nextRailPoint(1, last, px[1], py[1]) || !nextRailPoint(2, last, px[2], py[2])) {
            return false;
        }
    }
    for (int rail = 1; rail <= 2; ++rail) {
        g.railX[rail] = px[rail] * s.scaleX;
        g.railY[rail] = py[rail] * s.scaleY;
    }
    g.rungCursor = 0;
    g.rungs[0] = RecalcPair{g.railX[1], g.railY[1], g.railX[2], g.railY[2]};
    const float factor = (g.fillRails && !g.satinInFill) ? s.fillSpacing : s.satinSpacing;
    EMadeUp madeUp = EMadeUp::kNone;
    for (int stepCount = 0; stepCount <= kRecalcRunPoints; ++stepCount) {
        float ux[3]{};
        float uy[3]{};
        const bool have1 = nextRailPoint(1, last, ux[1], uy[1]);
        const bool have2 = nextRailPoint(2, last, ux[2], uy[2]);
        if (!have1 && !have2) {
            g.columnEnd = true;
            break;
        }
        if (!have1 || !have2) {
            const int present = have1 ? 1 : 2;
            makeUpEndPoint(present, px, py, ux, uy);
            madeUp = have1 ? EMadeUp::kRail2 : EMadeUp::kRail1;
            g.columnEnd = true;
        }
        const RecalcLineDirection d = lineDirection(directionAngle(ux[2], uy[2], ux[1], uy[1]));
        const float spacing1 = lineDistance(px[1], py[1], ux[1], uy[1], d);
        const float spacing2 = lineDistance(px[2], py[2], ux[2], uy[2], d);
        float spacing = std::max(spacing1, spacing2) * factor;
        if (measureOnly) {
            ++g.meanCount;
            g.meanSpacing +=
                ((spacing1 + spacing2) / 2.0F * s.fillSpacing - g.meanSpacing) / static_cast<float>(g.meanCount);
        } else if (g.fillRails && !g.satinInFill && g.meanSpacing > 0.01F) {
            spacing = g.meanSpacing;
        }
        g.spacing = spacing;
        if (!g.fillRails) {
            g.boxSpacing = spacing;
            g.boxSpacingMeasured = spacing >= kSmallestSpacing;
        }
        float nx[3]{};
        float ny[3]{};
        for (int rail = 1; rail <= 2; ++rail) {
            nx[rail] = ux[rail] * s.scaleX;
            ny[rail] = uy[rail] * s.scaleY;
            px[rail] = ux[rail];
            py[rail] = uy[rail];
        }
        placeRungs(nx, ny, spacing, measureOnly);
        if (g.columnEnd) {
            break;
        }
    }
    if (measureOnly) {
        return true;
    }
    const float leftover = std::max(g.travelled[1], g.travelled[2]);
    if (leftover >= kLeftoverLimit) {
        pushRung(g.railX[1], g.railY[1], g.railX[2], g.railY[2], false);
    }
    const float e = (leftover > g.spacing / 2.0F) ? leftover - g.spacing : leftover;
    // Fill rows keep their spacing; only a satin column's last rungs are evened out.
    if (!g.fillRails && g.spacing > kSmallestSpacing && std::fabs(e) >= kLeftoverLimit) {
        evenOutColumnEnd(e, g.rungCursor);
    }
    emitRing(madeUp);
    return true;
}

void emitRungPair(int kind, float ax, float ay, float bx, float by)
{
    RecalcRegeneration& g = recalcState().regen;
    if (kind != 3) {
        fillTaperTable();
    }
    if (g.fillRails && !g.satinInFill) {
        emitFillRow(kind, ax, ay, bx, by);
        return;
    }
    emitSatinPair(kind, ax, ay, bx, by);
}

void emitSatinPair(int kind, float ax, float ay, float bx, float by)
{
    RecalcState& s = recalcState();
    RecalcRegeneration& g = s.regen;
    s.fillFollow = false;
    if (!g.previousPair.empty()) {
        RecalcPair previous = g.previousPair;
        // A shortened rail's point is drawn towards the middle of the other
        // rail's stitch by what the taper takes off.
        if (g.shorten[1]) {
            ax += (1.0F - g.previousTaper) * ((previous.bx + bx) / 2.0F - ax);
            ay += (1.0F - g.previousTaper) * ((previous.by + by) / 2.0F - ay);
        }
        emitSatinPoint(previous.ax, previous.ay);
        g.lastRail1X = previous.ax;
        g.lastRail1Y = previous.ay;
        if (g.shorten[2]) {
            previous.bx += (1.0F - g.olderTaper) * ((previous.ax + ax) / 2.0F - previous.bx);
            previous.by += (1.0F - g.olderTaper) * ((previous.ay + ay) / 2.0F - previous.by);
        }
        emitSatinPoint(previous.bx, previous.by);
        g.lastRail2X = previous.bx;
        g.lastRail2Y = previous.by;
    } else {
        g.splitRestart = true;
        g.toggle = 1;
    }
    if (kind == 2) {
        if (g.shorten[1]) {
            const float taper = g.taper[g.taperRead];
            ax += (1.0F - taper) * (bx - ax);
            ay += (1.0F - taper) * (by - ay);
        }
        emitSatinPoint(ax, ay);
        g.lastRail1X = ax;
        g.lastRail1Y = ay;
        emitSatinPoint(bx, by);
        g.lastRail2X = bx;
        g.lastRail2Y = by;
        g.previousPair = RecalcPair{};
        return;
    }
    g.previousPair = RecalcPair{ax, ay, bx, by};
    g.olderTaper = g.previousTaper;
    g.previousTaper = g.taper[g.taperRead];
    ++g.taperRead;
    if (g.taperRead > kRecalcTaperSlots || g.taper[g.taperRead] >= 1.0F) {
        g.taperRead = 1;
    }
    if (kind == 3) {
        emitSatinPoint(ax, ay);
        g.lastRail1X = ax;
        g.lastRail1Y = ay;
        g.previousPair = RecalcPair{};
    }
}

void splitEmit(float x, float y, int toggle)
{
    RecalcState& s = recalcState();
    RecalcRegeneration& g = s.regen;
    if (g.splitRestart) {
        g.splitRestart = false;
        g.staggerIndex = 0;
        g.lastToggle = 1;
        g.splitPreviousX = x;
        g.splitPreviousY = y;
        emitPoint(x, y);
        g.toggle = 0;
        return;
    }
    const float fromX = g.splitPreviousX;
    const float fromY = g.splitPreviousY;
    const float length = pointDistance(fromX, fromY, x, y);
    // No piece is shorter than the smallest piece: a split length below it
    // would only multiply the points.
    const float split = std::max(s.splitLength, kSmallestPiece);
    if (length > split - 0.05F) {
        if (toggle != g.lastToggle) {
            g.staggerIndex = (g.staggerIndex + 1) % 6;
            g.lastToggle = toggle;
        }
        const float offset = kStagger[g.staggerIndex];
        const int pieces = static_cast<int>(length / split + 0.3F) + 1;
        const float piece = length / static_cast<float>(pieces);
        for (int k = 1; k <= pieces + 1; ++k) {
            const float position = (static_cast<float>(k) - offset) * piece;
            if (length - position < kSmallestPiece) {
                break;
            }
            if (position > kSmallestPiece) {
                const float f = position / length;
                const float cutX = (x == fromX) ? x : fromX + (x - fromX) * f;
                const float cutY = (y == fromY) ? y : fromY + (y - fromY) * f;
                emitPoint(cutX, cutY);
            }
            if (length - position < split) {
                break;
            }
        }
    }
    g.splitPreviousX = x;
    g.splitPreviousY = y;
    emitPoint(x, y);
}

// ---- Fills -------------------------------------------------------------------

namespace {

// A fill's point goes out and is remembered as the regeneration's last point.
void emitFillPoint(float x, float y)
{
    RecalcRegeneration& g = recalcState().regen;
    emitPoint(x, y);
    g.outX = x;
    g.outY = y;
}

bool isBend(float turn, float limit)
{
    const RecalcState& s = recalcState();
    return turn > limit && turn < s.twoPi - limit;
}

// The length of the stitch after the point minus that of the stitch before it.
float stagger(int number)
{
    const RecalcState& s = recalcState();
    if (number < 1 || number + 1 > kRecalcRunPoints) {
        return 0.0F;
    }
    const float value = s.length[number + 1] - s.length[number];
    return (std::fabs(value) < 0.001F) ? 0.0F : value;
}

float rowLength(int row)
{
    const RecalcState& s = recalcState();
    const RecalcRegeneration& g = s.regen;
    const int start = g.rowStart[row];
    const int end = g.rowEnd[row];
    if (start < 1 || end < 1) {
        return 0.0F;
    }
    return pointDistance(s.pointX[start], s.pointY[start], s.pointX[end], s.pointY[end]);
}

bool isSingleRow(int row, int startRow)
{
    const RecalcRegeneration& g = recalcState().regen;
    if (g.rowEnd[row] < 1) {
        return false;
    }
    const int gap = (row == startRow) ? 0 : g.rowStart[row] - g.rowEnd[row - 1];
    return gap < 2 && g.rowEnd[row] - g.rowStart[row] < 2;
}

}  // namespace

void analyseFill(int first, int count)
{
    RecalcState& s = recalcState();
    RecalcRegeneration& g = s.regen;
    const float quarterTurn = 45.0F * s.degToRad;
    g.rows = 0;
    g.straightRows = 1;
    g.fillLength = 0.0F;
    float longest = 0.0F;
    float sum = 0.0F;
    int counted = 0;
    // Row ends in order: a start, an end, the next start, …
    int entries = 0;
    const auto addEntry = [&g, &entries](int number) {
        const int row = entries / 2 + 1;
        if (row > kRecalcRunRows) {
            return;
        }
        if (entries % 2 == 0) {
            g.rowStart[row] = number;
            g.rowEnd[row] = 0;
        } else {
            g.rowEnd[row] = number;
        }
        ++entries;
    };
    addEntry(first);
    const int last = std::min(count, kRecalcRunPoints - 1);
    for (int i = first; i <= last; ++i) {
        if (i == first + 2 && isBend(s.turn[i], quarterTurn) && !s.cornerMark[i - 1]) {
            s.cornerMark[i - 1] = true;
            addEntry(i - 1);
        }
        longest = std::max(longest, std::min(s.length[i], s.moveLimit / 10.0F));
        if (s.cornerMark[i] && i > first) {
            addEntry(i);
            if (entries % 2 == 0) {
                const int start = g.rowStart[entries / 2];
                if (i - start > 2) {
                    for (int p = start + 2; p <= i; ++p) {
                        if (s.length[p] > longest / 2.0F) {
                            sum += s.length[p];
                            ++counted;
                        }
                    }
                }
            }
        } else if (i < last && isBend(s.turn[i + 1], s.tuning.cornerTurn)) {
            g.straightRows = 0;
        }
    }
    if (entries > 0 && (entries % 2 == 1 ? g.rowStart[entries / 2 + 1] : g.rowEnd[entries / 2]) != count) {
        addEntry(count);
    }
    g.rows = (entries + 1) / 2;
    g.fillLength = (counted > 0) ? sum / static_cast<float>(counted) : longest;
    g.fillLength *= s.fillLengthFactor;
}

void regenerateFill(int first, int count)
{
    RecalcState& s = recalcState();
    RecalcRegeneration& g = s.regen;
    g.satinInFill = false;
    analyseFill(first, count);
    // The row table starts at `first`.
    int startRow = 1;
    const float fillLength = g.fillLength;
    g.firstRow = true;
    int counted = 0;
    int row = startRow;
    while (row <= g.rows) {
        if (!isSingleRow(row, startRow) || !(rowLength(row) > fillLength || rowLength(row) > 8.0F)) {
            ++counted;
            ++row;
            continue;
        }
        int stretchEnd = row;
        while (stretchEnd + 1 <= g.rows && isSingleRow(stretchEnd + 1, startRow)) {
            ++stretchEnd;
        }
        if (stretchEnd - row + 1 <= 2) {
            // Two single rows or fewer stay part of the fill.
            counted += stretchEnd - row + 1;
            row = stretchEnd + 1;
            continue;
        }
        if (row > startRow && counted > 0) {
            const int before = g.rowEnd[row - 1] > 0 ? g.rowEnd[row - 1] : count;
            generateFillRows(first, before, startRow, row - 1);
            g.firstRow = true;
            first = g.rowStart[row];
        }
        const int stretchLast = g.rowEnd[stretchEnd] > 0 ? g.rowEnd[stretchEnd] : count;
        g.satinInFill = true;
        const bool fillRails = g.fillRails;
        g.fillRails = false;
        regenerateSatin(first, stretchLast);
        g.fillRails = fillRails;
        g.satinInFill = false;
        startRow = stretchEnd + 1;
        row = startRow;
        counted = 0;
        first = stretchLast;
        g.firstRow = true;
    }
    if (startRow <= g.rows) {
        generateFillRows(first, count, startRow, g.rows);
    }
    g.straightRows = 0;
}

void generateFillRows(int first, int last, int startRow, int endRow)
{
    RecalcState& s = recalcState();
    RecalcRegeneration& g = s.regen;
    const float fillLength = g.fillLength;
    float offsetA = 0.0F;
    float offsetB = 0.0F;
    bool found = false;
    if (g.straightRows == 1) {
        for (int row = startRow + 1; row <= endRow && !found; ++row) {
            if (g.rowEnd[row] - g.rowStart[row] > 1 && g.rowEnd[row - 1] - g.rowStart[row - 1] > 1) {
                offsetA = stagger(g.rowStart[row]);
                offsetB = stagger(g.rowEnd[row - 1]);
                found = true;
            }
        }
    }
    if (!found) {
        // The phases of the row with the most stitches.
        int widest = startRow;
        for (int row = startRow; row <= endRow; ++row) {
            if (g.rowEnd[row] - g.rowStart[row] > g.rowEnd[widest] - g.rowStart[widest]) {
                widest = row;
            }
        }
        offsetA = stagger(g.rowStart[widest]);
        offsetB = stagger(g.rowEnd[widest]);
    }
    if (fillLength > 0.0F) {
        offsetA = (offsetA < 0.0F) ? offsetA + fillLength * std::ceil(-offsetA / fillLength) : offsetA;
        offsetB = (offsetB < 0.0F) ? offsetB + fillLength * std::ceil(-offsetB / fillLength) : offsetB;
    }
    if (offsetB >= offsetA) {
        g.offsetA = fillLength / 4.0F;
        g.offsetB = 3.0F * fillLength / 4.0F;
    } else {
        g.offsetA = 3.0F * fillLength / 4.0F;
        g.offsetB = fillLength / 4.0F;
    }
    g.firstSection = true;
    g.lastSection = true;
    g.fillRails = true;
    g.fillRowFirst = startRow;
    g.fillRowLast = endRow;
    g.carried = 0.0F;
    generateRungs(first, last, true, true);
    generateRungs(first, last, true, false);
    g.fillRails = false;
    g.straightRows = 0;
}

void emitFillRow(int kind, float ax, float ay, float bx, float by)
{
    RecalcState& s = recalcState();
    RecalcRegeneration& g = s.regen;
    if (!g.classifierEnded) {
        s.fillFollow = true;
    }
    if (s.skip == 2) {
        s.skip = 0;
        return;
    }
    if (g.firstRow && kind != 3) {
        g.firstRow = false;
        g.previousRow = RecalcPair{ax, ay, bx, by};
        g.carried = 0.0F;
    } else if (!g.previousRow.empty()) {
        const float max = (g.previousRow.ax + ax) / 2.0F;
        const float may = (g.previousRow.ay + ay) / 2.0F;
        const float mbx = (g.previousRow.bx + bx) / 2.0F;
        const float mby = (g.previousRow.by + by) / 2.0F;
        placeRowPoints(g.previousRow.bx, g.previousRow.by, mbx, mby, max, may, g.offsetB);
    }
    emitFillPoint(ax, ay);
    if (kind == 3) {
        return;
    }
    const float max = (g.previousRow.ax + ax) / 2.0F;
    const float may = (g.previousRow.ay + ay) / 2.0F;
    placeRowPoints(max, may, ax, ay, bx, by, g.offsetA);
    emitFillPoint(bx, by);
    g.previousRow = RecalcPair{ax, ay, bx, by};
}

void placeRowPoints(float px, float py, float rx, float ry, float sx, float sy, float offset)
{
    RecalcState& s = recalcState();
    RecalcRegeneration& g = s.regen;
    const float fillLength = g.fillLength;
    const float length = pointDistance(rx, ry, sx, sy);
    if (!(length > 0.0F) || !(fillLength > 0.05F)) {
        return;
    }
    const float along = directionAngle(rx, ry, sx, sy);
    float across = along - s.halfPi;
    if (across < 0.0F) {
        across += s.twoPi;
    }
    intersectLines(px, py, across, sx, sy, directionAngle(sx, sy, rx, ry), g.footX, g.footY);
    const float toEnd = pointDistance(g.footX, g.footY, sx, sy);
    float phase = std::fmod(length - toEnd + g.carried + offset, fillLength);
    if (phase < 0.0F) {
        phase += fillLength;
    }
    if (phase > length) {
        float carried = std::fmod(length - phase, fillLength);
        if (carried < 0.0F) {
            carried += fillLength;
        }
        g.carried = carried;
        return;
    }
    emitFillPoint(rx + (sx - rx) * phase / length, ry + (sy - ry) * phase / length);
    float remainder = length - phase;
    while (remainder > fillLength) {
        remainder -= fillLength;
        if (remainder >= 0.01F) {
            emitFillPoint(sx + (rx - sx) * remainder / length, sy + (ry - sy) * remainder / length);
        }
    }
    g.carried = remainder;
}

bool intersectLines(float px, float py, float a1, float qx, float qy, float a2, float& x, float& y)
{
    const RecalcState& s = recalcState();
    const auto vertical = [&s](float a) {
        return std::fabs(a - s.halfPi) < 0.01F || std::fabs(a - 3.0F * s.halfPi) < 0.01F;
    };
    const bool v1 = vertical(a1);
    const bool v2 = vertical(a2);
    if (v1 && v2) {
        return false;
    }
    if (v1) {
        x = px;
        y = std::tan(a2) * px + (qy - std::tan(a2) * qx);
        return true;
    }
    if (v2) {
        x = qx;
        y = std::tan(a1) * qx + (py - std::tan(a1) * px);
        return true;
    }
    const float m1 = std::tan(a1);
    const float m2 = std::tan(a2);
    if (std::fabs(m1 - m2) <= 0.001F) {
        return false;
    }
    const float c1 = py - m1 * px;
    const float c2 = qy - m2 * qx;
    x = (c1 - c2) / (m2 - m1);
    y = (c1 + m1 * x + c2 + m2 * x) / 2.0F;
    return true;
}
