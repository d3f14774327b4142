#include "ESPRecalc/BoxMotif.h"

#include "ESPRecalc/RecalcGeometry.h"
#include "ESPRecalc/RecalcState.h"
#include "ESPRecalc/StitchRecalculation.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>

namespace {

// A box has at most this many points.
constexpr int kMaxBoxPoints = 99;
// Outside a box the start analysis looks at runs of this many points.
constexpr int kFirstAnalysedPoints = 6;
constexpr int kLastAnalysedPoints = 12;
// The path is back at the apex within this distance on each axis.
constexpr float kApexReach = 0.05F;
// The fan's stitches stay within this angle of the box's diagonal.
constexpr float kFanAngle = 1.0F;
// The box's first point back lies within this angle of the side K2-K1.
constexpr float kSideAngle = 1.05F;
constexpr float kLowestSideRatio = 0.6F;
constexpr float kHighestSideRatio = 1.4F;
// The sides K2-K1 and K2-K4 differ by at most this much.
constexpr float kSideDifference = 3.0F;
// Two points closer than this do not give a direction.
constexpr float kSamePlace = 0.001F;
// Bounds the fan a box is emitted with, whatever its corners.
constexpr int kMaxFanSteps = 4000;

// The points a look-ahead collected (unscaled mm, 1-based) and the window entry each came from, with the
// length and the direction of the stitch to each point, measured when first asked: the start analysis and
// the follow ask for them again and again, and most look-aheads find no box and need few of them. Only what
// was added is read, so the arrays are left unset (a look-ahead runs at every run start).
struct SBoxPath {
    float x[kMaxBoxPoints + 2];
    float y[kMaxBoxPoints + 2];
    int entry[kMaxBoxPoints + 2];
    float lengths[kMaxBoxPoints + 2];
    float directions[kMaxBoxPoints + 2];
    bool lengthKnown[kMaxBoxPoints + 2];
    bool directionKnown[kMaxBoxPoints + 2];
    int count{0};

    // The origin before the first point: the first point's stitch starts there.
    SBoxPath()
    {
        x[0] = 0.0F;
        y[0] = 0.0F;
    }
    // Point count + 1 at (px, py), from window entry `from`.
    void add(float px, float py, int from)
    {
        const int n = ++count;
        x[n] = px;
        y[n] = py;
        entry[n] = from;
        lengthKnown[n] = false;
        directionKnown[n] = false;
    }
    // Of the stitch from point n - 1 to point n (n from 1 to `count`).
    float length(int n)
    {
        if (!lengthKnown[n]) {
            lengths[n] = pointDistance(x[n - 1], y[n - 1], x[n], y[n]);
            lengthKnown[n] = true;
        }
        return lengths[n];
    }
    float direction(int n)
    {
        if (!directionKnown[n]) {
            directions[n] = directionAngle(x[n - 1], y[n - 1], x[n], y[n]);
            directionKnown[n] = true;
        }
        return directions[n];
    }
};

// A difference of two directions brought near 0 when it is nearly a whole turn.
float wrapped(float difference)
{
    const RecalcState& s = recalcState();
    if (difference > 4.71F) {
        return difference - s.twoPi;
    }
    if (difference < -4.71F) {
        return difference + s.twoPi;
    }
    return difference;
}

// Stitch n comes back along stitch n - 1: about as long, ending near the point two before.
bool backAndForth(SBoxPath& p, int n)
{
    const RecalcTuning& t = recalcState().tuning;
    // The places first: they need no lengths, and most stitches fail on them.
    return n >= 3 && std::fabs(p.x[n] - p.x[n - 2]) <= t.motifPositionTolerance &&
           std::fabs(p.y[n] - p.y[n - 2]) <= t.motifPositionTolerance &&
           std::fabs(p.length(n) - p.length(n - 1)) < t.motifLengthTolerance;
}

// Two neighbouring stitches of the fan lie on both sides of the reference direction, each within a radian of it.
bool fansOut(float first, float second, float reference, bool balanced)
{
    const float t = wrapped(first - reference);
    const float u = wrapped(second - reference);
    return std::fabs(t) <= kFanAngle && std::fabs(u) <= kFanAngle && t * u < 0.0F &&
           (!balanced || std::fabs(t + u) <= kFanAngle);
}

bool atPoint(const SBoxPath& p, int n, float x, float y)
{
    return std::fabs(p.x[n] - x) <= kApexReach && std::fabs(p.y[n] - y) <= kApexReach;
}

enum class EFound { kNotYet, kNone, kBox };

// How a look-ahead goes on: the start it found, the corners so far and where the path is in the pattern.
struct SBoxFollow {
    float k1x{0.0F};
    float k1y{0.0F};
    int apex{1};
    // The start analysis: its attempt and the next point it tests.
    int attempt{1};
    int next{3};
    float reference{0.0F};
    int startPoint{0};
    int phase{1};
    bool reached{false};
    int candidate{0};
    int end{0};
};

// Point n, the first point back from a tip with the next point after it, starts a box with the apex `apex`.
bool startsBox(SBoxPath& p, int n, float reference, const SBoxFollow& f)
{
    const RecalcTuning& t = recalcState().tuning;
    const int k2 = f.apex;
    if (!fansOut(p.direction(n - 1), p.direction(n + 1), reference, true) ||
        std::fabs(p.length(n + 1) - p.length(n)) >= t.motifLengthTolerance) {
        return false;
    }
    const float d1 = pointDistance(f.k1x, f.k1y, p.x[k2], p.y[k2]);
    const float d2 = pointDistance(p.x[n], p.y[n], p.x[k2], p.y[k2]);
    if (d2 <= 0.0F || d1 / d2 < kLowestSideRatio || d1 / d2 > kHighestSideRatio) {
        return false;
    }
    const float side = directionAngle(p.x[k2], p.y[k2], f.k1x, f.k1y);
    const float inward = directionAngle(p.x[k2], p.y[k2], p.x[n], p.y[n]);
    return std::fabs(wrapped(side - inward)) <= kSideAngle;
}

// The start analysis over the collected points: the apex is the first point of
// an attempt, K1 the point before it; the first stitch back from a tip at the
// fourth or fifth point of the attempt is tested; one anywhere else starts the
// second (and last) attempt there. Each call goes on from the points the calls
// before it tested (a test needs the points up to the one after it), so `f`
// keeps the attempt; it starts with K1 at (beforeX, beforeY) and the apex at 1.
EFound analyseStart(SBoxPath& p, SBoxFollow& f)
{
    while (f.next < p.count) {
        const int n = f.next++;
        const int base = f.apex;
        if (!backAndForth(p, n)) {
            // Past the last point whose test could still start a box, none will: the second attempt
            // decides at its fourth or fifth point, and it must start early enough for that point to be
            // tested among the analysed points.
            const int lastDeciding = (f.attempt == 1) ? kLastAnalysedPoints - 4 : base + 4;
            if (n >= std::min(lastDeciding, kLastAnalysedPoints - 1)) {
                return EFound::kNone;
            }
            continue;
        }
        const int k = n - base + 1;
        if (k == 4 || k == 5) {
            float reference = p.direction(base + 1);
            bool found = startsBox(p, n, reference, f);
            if (!found && k == 4) {
                // The second pass: the direction from the apex to the point after the second.
                if (pointDistance(p.x[base], p.y[base], p.x[base + 2], p.y[base + 2]) < kSamePlace) {
                    return EFound::kNone;
                }
                reference = directionAngle(p.x[base], p.y[base], p.x[base + 2], p.y[base + 2]);
                found = startsBox(p, n, reference, f);
            }
            if (!found) {
                return EFound::kNone;
            }
            f.reference = reference;
            f.startPoint = n;
            return EFound::kBox;
        }
        if (f.attempt == 2) {
            return EFound::kNone;
        }
        f.k1x = p.x[n - 1];
        f.k1y = p.y[n - 1];
        f.apex = n;
        f.attempt = 2;
        f.next = n + 2;
    }
    return EFound::kNotYet;
}

// The box's end: K4 at point n, K3 completing the parallelogram; a box when its two sides at the apex are alike.
EFound closeBox(const SBoxPath& p, int n, SBoxFollow& f)
{
    RecalcRegeneration& g = recalcState().regen;
    const int k2 = f.apex;
    g.boxX[1] = f.k1x;
    g.boxY[1] = f.k1y;
    g.boxX[2] = p.x[k2];
    g.boxY[2] = p.y[k2];
    g.boxX[4] = p.x[n];
    g.boxY[4] = p.y[n];
    g.boxX[3] = g.boxX[1] + g.boxX[4] - g.boxX[2];
    g.boxY[3] = g.boxY[1] + g.boxY[4] - g.boxY[2];
    const float side1 = pointDistance(g.boxX[2], g.boxY[2], g.boxX[1], g.boxY[1]);
    const float side4 = pointDistance(g.boxX[2], g.boxY[2], g.boxX[4], g.boxY[4]);
    if (std::fabs(side1 - side4) > kSideDifference) {
        return EFound::kNone;
    }
    f.end = n;
    return EFound::kBox;
}

// Follows the box with point n. The fan repeats four points: the first point
// back from a tip (phase 1), the next tip (2), the next point on the diagonal
// (3) and the tip after it (0). Back at the apex, a point the path leaves and
// comes back from is K3; the first one it does not come back from is K4.
EFound followBox(SBoxPath& p, int n, SBoxFollow& f)
{
    const RecalcTuning& t = recalcState().tuning;
    const int k2 = f.apex;
    if (!f.reached) {
        if (atPoint(p, n, p.x[k2], p.y[k2])) {
            f.reached = true;
            return EFound::kNotYet;
        }
        f.phase = (f.phase + 1) % 4;
        if ((f.phase == 1 || f.phase == 2) && std::fabs(p.length(n) - p.length(n - 1)) >= t.motifLengthTolerance) {
            return EFound::kNone;
        }
        if (f.phase == 2 && !fansOut(p.direction(n - 2), p.direction(n), f.reference, false)) {
            return EFound::kNone;
        }
        return EFound::kNotYet;
    }
    if (f.candidate == 0) {
        f.candidate = n;
        return EFound::kNotYet;
    }
    if (atPoint(p, n, p.x[k2], p.y[k2])) {
        f.candidate = 0;
        return EFound::kNotYet;
    }
    return closeBox(p, f.candidate, f);
}

// Emits the collected points 2 to `last` at the new size, unchanged in shape.
void emitScaledCopy(const SBoxPath& p, int last)
{
    RecalcState& s = recalcState();
    s.skip = 0;
    for (int n = 2; n <= last; ++n) {
        emitPoint(p.x[n] * s.scaleX, p.y[n] * s.scaleY);
    }
}

}  // namespace

bool lookAheadBox(int segmentEnd)
{
    RecalcState& s = recalcState();
    RecalcRegeneration& g = s.regen;
    if (!s.recalculate || s.lastEmittedX >= kRecalcAbsent || g.beforeRunX >= kRecalcAbsent ||
        std::fabs(g.emittedX - s.lastEmittedX) > kApexReach || std::fabs(g.emittedY - s.lastEmittedY) > kApexReach) {
        return false;
    }
    const int remembered = s.readIndex;
    SBoxPath path;
    path.add(s.lastEmittedX / s.scaleX, s.lastEmittedY / s.scaleY, remembered - 1);
    SBoxFollow follow;
    follow.k1x = g.beforeRunX / s.scaleX;
    follow.k1y = g.beforeRunY / s.scaleY;
    bool boxMode = false;
    EFound found = EFound::kNotYet;
    int index = remembered;
    while (found == EFound::kNotYet) {
        if (index > segmentEnd || index > s.entryCount) {
            break;
        }
        const RecalcWindowEntry& entry = s.window[index];
        ++index;
        const auto codesBegin = std::begin(entry.codes);
        const auto codesEnd = std::end(entry.codes);
        if (std::find(codesBegin, codesEnd, static_cast<std::int8_t>(kRecalcCodeEnd)) != codesEnd) {
            found = EFound::kNone;
            break;
        }
        if (std::any_of(codesBegin, codesEnd, [](std::int8_t code) { return code != 0; })) {
            const bool passable = std::all_of(codesBegin, codesEnd, [](std::int8_t code) {
                return code == 0 || code == kRecalcCodeJump || code == kRecalcCodeZeroMove;
            });
            if (!boxMode || passable) {
                continue;
            }
            break;
        }
        if (path.count >= kMaxBoxPoints) {
            found = EFound::kNone;
            break;
        }
        path.add(entry.x, entry.y, index - 1);
        const int n = path.count;
        if (boxMode) {
            found = followBox(path, n, follow);
            continue;
        }
        if (n > kLastAnalysedPoints) {
            found = EFound::kNone;
        } else if (n >= kFirstAnalysedPoints) {
            found = analyseStart(path, follow);
            if (found == EFound::kBox) {
                boxMode = true;
                found = EFound::kNotYet;
                for (int next = follow.startPoint + 1; next <= n && found == EFound::kNotYet; ++next) {
                    found = followBox(path, next, follow);
                }
            }
        }
    }
    if (found == EFound::kNotYet && boxMode && follow.reached && follow.candidate > 0) {
        // The box ends with the collected points: its last point is K4.
        found = closeBox(path, follow.candidate, follow);
    }
    if (found != EFound::kBox) {
        s.readIndex = remembered;
        return false;
    }
    // The box's points are no run: what a run before it left goes (the look-ahead itself reads none of it).
    resetRun();
    s.readIndex = path.entry[follow.end] + 1;
    const bool unitScales = s.scaleX == 1.0F && s.scaleY == 1.0F;
    if (g.boxSpacingMeasured && !unitScales) {
        emitBox();
    } else {
        emitScaledCopy(path, follow.end);
    }
    return true;
}

void emitBox()
{
    RecalcState& s = recalcState();
    const RecalcRegeneration& g = s.regen;
    s.skip = 0;
    float kx[5]{};
    float ky[5]{};
    for (int corner = 1; corner <= 4; ++corner) {
        kx[corner] = g.boxX[corner] * s.scaleX;
        ky[corner] = g.boxY[corner] * s.scaleY;
    }
    const float p = std::max(g.boxSpacing, 0.01F);
    const bool full = pointDistance(kx[2], ky[2], kx[3], ky[3]) <= 4.0F;
    float w = (pointDistance(kx[2], ky[2], kx[4], ky[4]) >= 4.0F) ? 0.9F * p : 0.75F * p;
    float o = p;
    const float opening =
        std::fabs(directionAngle(kx[2], ky[2], kx[4], ky[4]) - directionAngle(kx[2], ky[2], kx[1], ky[1]));
    if (opening <= s.halfPi / 2.0F && !full) {
        o = 0.8F * p;
    }
    if (opening > s.halfPi) {
        w = ((opening - s.halfPi) * 0.318F + 0.75F) * p;
    }
    if (opening > 1.5F * s.halfPi) {
        w = p;
    }
    const float reach = std::max(pointDistance(kx[3], ky[3], kx[1], ky[1]), pointDistance(kx[3], ky[3], kx[4], ky[4]));
    const float m = std::fabs((reach - o) / p);
    const int steps =
        std::clamp(static_cast<int>(std::min(m + 0.8F, static_cast<float>(kMaxFanSteps))), 1, kMaxFanSteps);
    const float a = directionAngle(kx[3], ky[3], kx[2], ky[2]);
    const float b = directionAngle(kx[2], ky[2], kx[3], ky[3]);
    const float startX = kx[2] + m * w * std::cos(b);
    const float startY = ky[2] + m * w * std::sin(b);
    const float c1 = directionAngle(kx[3], ky[3], kx[1], ky[1]);
    const float c4 = directionAngle(kx[3], ky[3], kx[4], ky[4]);
    for (int step = 1; step <= steps; ++step) {
        const float along = static_cast<float>(step - 1);
        const float ax = startX + along * w * std::cos(a);
        const float ay = startY + along * w * std::sin(a);
        const float out = along * p + o;
        emitPoint(ax, ay);
        emitPoint(kx[3] + out * std::cos(c4), ky[3] + out * std::sin(c4));
        emitPoint(ax, ay);
        emitPoint(kx[3] + out * std::cos(c1), ky[3] + out * std::sin(c1));
    }
    emitPoint(kx[2], ky[2]);
    if (full) {
        emitPoint(kx[3], ky[3]);
        emitPoint(kx[2], ky[2]);
    }
    emitPoint(kx[4], ky[4]);
}
