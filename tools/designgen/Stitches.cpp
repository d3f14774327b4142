#include "Stitches.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace designgen {

namespace {

constexpr double kCornerDegrees = 40.0;
// A fill stitch closer than this to a row's end is left out.
constexpr double kShortestFillStitch = 0.8;
constexpr double kShortestStitch = 0.5;
// No fill stitch is shorter than this.
constexpr double kShortestFillMove = 0.3;

double turnDegrees(SPoint a, SPoint b, SPoint c)
{
    const SPoint u = b - a;
    const SPoint v = c - b;
    const double lu = length(u);
    const double lv = length(v);
    if (lu < 1e-9 || lv < 1e-9) {
        return 0.0;
    }
    const double cosine = std::clamp((u.x * v.x + u.y * v.y) / (lu * lv), -1.0, 1.0);
    return std::acos(cosine) * 180.0 / std::numbers::pi;
}

// The points of `line` in sewing order: a closed line from its point nearest
// to `near` round to that point again, an open one from its nearer end.
std::vector<SPoint> orderedFrom(const SPolyline& line, SPoint near)
{
    std::vector<SPoint> points = line.points;
    if (points.empty()) {
        return points;
    }
    if (line.closed) {
        std::size_t best = 0;
        for (std::size_t i = 1; i < points.size(); ++i) {
            if (distance(points[i], near) < distance(points[best], near)) {
                best = i;
            }
        }
        std::rotate(points.begin(), points.begin() + static_cast<std::ptrdiff_t>(best), points.end());
        points.push_back(points.front());
    } else if (distance(points.back(), near) < distance(points.front(), near)) {
        std::reverse(points.begin(), points.end());
    }
    return points;
}

// Equal stitches of at most `maxLength` along `points` (an open run), the
// corners kept.
Piece resample(const std::vector<SPoint>& points, double maxLength)
{
    Piece out;
    if (points.empty()) {
        return out;
    }
    out.push_back(points.front());
    std::size_t start = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const bool last = i + 1 == points.size();
        if (!last && turnDegrees(points[i - 1], points[i], points[i + 1]) <= kCornerDegrees) {
            continue;
        }
        // The stretch from `start` to `i` is cut into equal stitches.
        double total = 0.0;
        for (std::size_t k = start + 1; k <= i; ++k) {
            total += distance(points[k - 1], points[k]);
        }
        const int count = std::max(1, static_cast<int>(std::ceil(total / maxLength - 1e-9)));
        const double step = total / count;
        double walked = 0.0;
        std::size_t k = start + 1;
        double before = 0.0;
        for (int n = 1; n < count; ++n) {
            const double target = step * n;
            while (k <= i && walked + distance(points[k - 1], points[k]) < target) {
                walked += distance(points[k - 1], points[k]);
                ++k;
            }
            before = walked;
            const double segment = distance(points[k - 1], points[k]);
            const double f = segment > 0.0 ? (target - before) / segment : 0.0;
            out.push_back(points[k - 1] + (points[k] - points[k - 1]) * f);
        }
        if (total > 1e-9) {
            out.push_back(points[i]);
        }
        start = i;
    }
    return out;
}

// The point at arc length `s` of `points` and the direction there (averaged
// over `reach` either side).
SPoint pointAt(const std::vector<SPoint>& points, const std::vector<double>& arcs, double s)
{
    s = std::clamp(s, 0.0, arcs.back());
    const auto it = std::upper_bound(arcs.begin(), arcs.end(), s);
    const std::size_t k = std::min<std::size_t>(std::max<std::ptrdiff_t>(1, it - arcs.begin()), points.size() - 1);
    const double segment = arcs[k] - arcs[k - 1];
    const double f = segment > 0.0 ? (s - arcs[k - 1]) / segment : 0.0;
    return points[k - 1] + (points[k] - points[k - 1]) * f;
}

// Appends `p` to `piece`, the stitch to it cut into equal ones when it is
// longer than `longest`; a point closer than the shortest fill stitch to the
// last one is left out.
void addCapped(Piece& piece, SPoint p, double longest)
{
    if (!piece.empty() && distance(piece.back(), p) < kShortestFillMove) {
        return;
    }
    if (!piece.empty()) {
        const SPoint last = piece.back();
        const int cuts = static_cast<int>(std::ceil(distance(last, p) / longest - 1e-9));
        for (int c = 1; c < cuts; ++c) {
            piece.push_back(last + (p - last) * (static_cast<double>(c) / cuts));
        }
    }
    piece.push_back(p);
}

struct SRowSegment {
    int row{0};
    double from{0.0};
    double to{0.0};
    bool used{false};
};

}  // namespace

Piece runAlong(const SPolyline& line, const SRunSettings& settings, SPoint near)
{
    const Piece all = resample(orderedFrom(line, near), settings.length);
    // Corners closer together than the shortest stitch give one penetration.
    Piece out;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const bool last = i + 1 == all.size();
        if (out.empty() || distance(out.back(), all[i]) >= kShortestStitch) {
            out.push_back(all[i]);
        } else if (last && out.size() > 1) {
            out.back() = all[i];
        }
    }
    return out;
}

Piece tripleAlong(const SPolyline& line, const SRunSettings& settings, SPoint near)
{
    const Piece single = runAlong(line, settings, near);
    Piece out;
    if (single.empty()) {
        return out;
    }
    out.push_back(single.front());
    for (std::size_t i = 1; i < single.size(); ++i) {
        out.push_back(single[i]);
        out.push_back(single[i - 1]);
        out.push_back(single[i]);
    }
    return out;
}

Piece satinAlong(const SPolyline& line, const SSatinSettings& settings, SPoint near)
{
    const std::vector<SPoint> centre = orderedFrom(line, near);
    Piece out;
    if (centre.size() < 2) {
        return out;
    }
    std::vector<double> arcs{0.0};
    for (std::size_t i = 1; i < centre.size(); ++i) {
        arcs.push_back(arcs.back() + distance(centre[i - 1], centre[i]));
    }
    const double total = arcs.back();
    if (settings.underlay) {
        out = resample(centre, 2.0);
    } else {
        out.push_back(centre.front());
    }
    // The column goes back along the centre (forward again on a closed line,
    // whose underlay ended where it began).
    const bool backwards = settings.underlay && !line.closed;
    const int count = std::max(2, static_cast<int>(std::round(total / settings.spacing)));
    const double reach = std::min(settings.width / 2.0, 1.0);
    const double half = settings.width / 2.0;
    for (int i = 0; i <= count; ++i) {
        const double s = backwards ? total * (count - i) / count : total * i / count;
        const SPoint p = pointAt(centre, arcs, s);
        SPoint ahead = pointAt(centre, arcs, std::min(total, s + reach));
        SPoint behind = pointAt(centre, arcs, std::max(0.0, s - reach));
        if (line.closed) {
            ahead = pointAt(centre, arcs, std::fmod(s + reach, total));
            behind = pointAt(centre, arcs, std::fmod(s - reach + total, total));
        }
        SPoint tangent = ahead - behind;
        const double l = length(tangent);
        if (l < 1e-9) {
            continue;
        }
        tangent = tangent * (1.0 / l);
        const SPoint normal{-tangent.y, tangent.x};
        out.push_back(p + normal * (i % 2 == 0 ? half : -half));
    }
    // The column ends on the centre, where the next stitch leaves it.
    out.push_back(backwards ? centre.front() : centre.back());
    return out;
}

std::vector<Piece> fillArea(const std::vector<SPolyline>& outlines, const SFillSettings& settings, SPoint near)
{
    // Rows run along x in a frame turned by -angle.
    const STransform toRows = STransform::turn(-settings.angle, 0.0, 0.0);
    const STransform back = STransform::turn(settings.angle, 0.0, 0.0);
    std::vector<SPolyline> turned;
    for (const SPolyline& outline : outlines) {
        turned.push_back(transformed(outline, toRows));
    }
    const SBox box = boundingBox(turned);
    std::vector<SRowSegment> segments;
    int row = 0;
    for (double y = box.bottom + settings.spacing / 2.0; y < box.top; y += settings.spacing, ++row) {
        std::vector<double> crossings;
        for (const SPolyline& outline : turned) {
            const std::size_t n = outline.points.size();
            for (std::size_t i = 0; i < n; ++i) {
                const SPoint p = outline.points[i];
                const SPoint q = outline.points[(i + 1) % n];
                if ((p.y <= y && y < q.y) || (q.y <= y && y < p.y)) {
                    crossings.push_back(p.x + (y - p.y) * (q.x - p.x) / (q.y - p.y));
                }
            }
        }
        std::sort(crossings.begin(), crossings.end());
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
            if (crossings[i + 1] - crossings[i] >= 0.3) {
                segments.push_back({row, crossings[i], crossings[i + 1], false});
            }
        }
    }
    const auto rowY = [&](int r) { return box.bottom + settings.spacing / 2.0 + settings.spacing * r; };
    // Parts: chains of segments that overlap from one row to the next.
    std::vector<std::vector<const SRowSegment*>> parts;
    for (SRowSegment& first : segments) {
        if (first.used) {
            continue;
        }
        std::vector<const SRowSegment*> part;
        SRowSegment* current = &first;
        while (current != nullptr) {
            current->used = true;
            part.push_back(current);
            SRowSegment* next = nullptr;
            for (SRowSegment& candidate : segments) {
                if (!candidate.used && candidate.row == current->row + 1 &&
                    std::max(candidate.from, current->from) < std::min(candidate.to, current->to)) {
                    next = &candidate;
                    break;
                }
            }
            current = next;
        }
        parts.push_back(part);
    }
    // Each part row after row, alternately left to right and back.
    std::vector<Piece> pieces;
    for (const auto& part : parts) {
        Piece piece;
        bool rightwards = true;
        for (const SRowSegment* segment : part) {
            const double y = rowY(segment->row);
            const double from = rightwards ? segment->from : segment->to;
            const double to = rightwards ? segment->to : segment->from;
            const SPoint start{from, y};
            addCapped(piece, start, settings.length);
            // Penetrations on a grid shifted by a third of the length each row.
            const double shift = settings.length * (segment->row % 3) / 3.0;
            const double lo = std::min(from, to) + kShortestFillStitch;
            const double hi = std::max(from, to) - kShortestFillStitch;
            std::vector<double> grid;
            for (double g = std::ceil((lo - shift) / settings.length) * settings.length + shift; g <= hi;
                 g += settings.length) {
                grid.push_back(g);
            }
            if (!rightwards) {
                std::reverse(grid.begin(), grid.end());
            }
            for (const double g : grid) {
                addCapped(piece, {g, y}, settings.length);
            }
            addCapped(piece, {to, y}, settings.length);
            rightwards = !rightwards;
        }
        for (SPoint& p : piece) {
            p = back.apply(p);
        }
        pieces.push_back(piece);
    }
    // Nearest part first.
    std::vector<Piece> ordered;
    SPoint at = near;
    while (!pieces.empty()) {
        std::size_t best = 0;
        for (std::size_t i = 1; i < pieces.size(); ++i) {
            if (distance(pieces[i].front(), at) < distance(pieces[best].front(), at)) {
                best = i;
            }
        }
        at = pieces[best].back();
        ordered.push_back(pieces[best]);
        pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(best));
    }
    return ordered;
}

}  // namespace designgen
