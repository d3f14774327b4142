/*
 * Turns circles, stars, arcs, spirals and path text into polylines in millimetres, and moves and
 * measures them. Curves share one rule that derives the number of chords from a length, and it is
 * fed an upper estimate so that the chords come out finer rather than coarser. Closed shapes leave
 * out the repeated first point, and the length calculation relies on that. The functions keep no
 * state between calls.
 */
#include "Geometry.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <limits>
#include <numbers>
#include <sstream>

namespace designgen {

namespace {

constexpr double kPi = std::numbers::pi;
// Curves are cut into chords of at most this length (mm).
constexpr double kChord = 0.5;
// Keeps small curves round: a circle of radius 1 mm would get 13 chords by length alone and gets
// 24, while one of radius 10 mm gets 126.
constexpr int kLeastSegments = 24;

int segmentsFor(double curveLength)
{
    return std::max(kLeastSegments, static_cast<int>(std::ceil(curveLength / kChord)));
}

// At t = 1 only p3 has a weight, so the last point of a curve is exactly its end point.
SPoint cubic(SPoint p0, SPoint p1, SPoint p2, SPoint p3, double t)
{
    const double u = 1.0 - t;
    return p0 * (u * u * u) + p1 * (3.0 * u * u * t) + p2 * (3.0 * u * t * t) + p3 * (t * t * t);
}

SPoint quadratic(SPoint p0, SPoint p1, SPoint p2, double t)
{
    const double u = 1.0 - t;
    return p0 * (u * u) + p1 * (2.0 * u * t) + p2 * (t * t);
}

}  // namespace

// The order matters: shift(10, 0).after(scale(2, 2)) takes (1, 1) to (12, 2), while scale(2,
// 2).after(shift(10, 0)) takes it to (22, 2).
STransform STransform::after(const STransform& first) const
{
    STransform r;
    r.a = a * first.a + b * first.c;
    r.b = a * first.b + b * first.d;
    r.c = c * first.a + d * first.c;
    r.d = c * first.b + d * first.d;
    r.tx = a * first.tx + b * first.ty + tx;
    r.ty = c * first.tx + d * first.ty + ty;
    return r;
}

STransform STransform::shift(double dx, double dy)
{
    STransform t;
    t.tx = dx;
    t.ty = dy;
    return t;
}

STransform STransform::turn(double degrees, double cx, double cy)
{
    const double r = degrees * kPi / 180.0;
    STransform t;
    t.a = std::cos(r);
    t.b = -std::sin(r);
    t.c = std::sin(r);
    t.d = std::cos(r);
    // The shift that keeps (cx, cy) in place. A turn of 90 degrees about (1, 0) gets the shift (1,
    // -1) and takes (2, 0) to (1, 1).
    t.tx = cx - t.a * cx - t.b * cy;
    t.ty = cy - t.c * cx - t.d * cy;
    return t;
}

STransform STransform::scale(double fx, double fy)
{
    STransform t;
    t.a = fx;
    t.d = fy;
    return t;
}

SPolyline transformed(const SPolyline& line, const STransform& t)
{
    SPolyline out;
    out.closed = line.closed;
    out.points.reserve(line.points.size());
    for (const SPoint& p : line.points) {
        out.points.push_back(t.apply(p));
    }
    return out;
}

SPolyline circle(SPoint centre, double radius)
{
    return ellipse(centre, radius, radius, 0.0);
}

SPolyline ellipse(SPoint centre, double rx, double ry, double degrees)
{
    SPolyline line;
    line.closed = true;
    // The circle around the ellipse is at least as long as the ellipse, so no chord exceeds the
    // limit.
    const int n = segmentsFor(2.0 * kPi * std::max(rx, ry));
    const STransform t = STransform::turn(degrees, 0.0, 0.0);
    // Stops before n, since the point at the full turn would repeat the first one.
    for (int i = 0; i < n; ++i) {
        const double a = 2.0 * kPi * i / n;
        line.points.push_back(centre + t.apply({rx * std::cos(a), ry * std::sin(a)}));
    }
    return line;
}

SPolyline rectangle(SPoint corner, double width, double height)
{
    SPolyline line;
    line.closed = true;
    line.points = {corner, corner + SPoint{width, 0.0}, corner + SPoint{width, height}, corner + SPoint{0.0, height}};
    return line;
}

SPolyline star(SPoint centre, double outer, double inner, int points, double degrees)
{
    SPolyline line;
    line.closed = true;
    // Outer and inner corners alternate, beginning with an outer one that points straight up when
    // degrees is 0. Five points give ten corners, 36 degrees apart.
    for (int i = 0; i < 2 * points; ++i) {
        const double a = (degrees + 90.0) * kPi / 180.0 + kPi * i / points;
        const double r = i % 2 == 0 ? outer : inner;
        line.points.push_back(centre + SPoint{r * std::cos(a), r * std::sin(a)});
    }
    return line;
}

SPolyline arc(SPoint centre, double radius, double from, double to)
{
    SPolyline line;
    const double sweep = (to - from) * kPi / 180.0;
    // The sweep is negative when the arc runs clockwise, but the length must not be.
    const int n = segmentsFor(std::abs(sweep) * radius);
    // Both ends belong to the open line, so n chords take n + 1 points: 90 degrees at radius 10 mm
    // give 32 chords and 33 points.
    for (int i = 0; i <= n; ++i) {
        const double a = from * kPi / 180.0 + sweep * i / n;
        line.points.push_back(centre + SPoint{radius * std::cos(a), radius * std::sin(a)});
    }
    return line;
}

SPolyline spiral(SPoint centre, double r0, double r1, double turns)
{
    SPolyline line;
    // Takes every turn at the larger radius, which overestimates the length. The radius itself
    // grows evenly with the angle.
    const int n = segmentsFor(2.0 * kPi * std::max(r0, r1) * turns);
    for (int i = 0; i <= n; ++i) {
        const double f = static_cast<double>(i) / n;
        const double a = 2.0 * kPi * turns * f;
        const double r = r0 + (r1 - r0) * f;
        line.points.push_back(centre + SPoint{r * std::cos(a), r * std::sin(a)});
    }
    return line;
}

// Tokens are split at white space, with commas counted as such, so a command letter must stand
// apart from its numbers: "M 1,2" is read, "M1,2" is an error. Each command takes one set of
// coordinates and its letter must be repeated for the next. `error` must be empty on entry, or
// nothing is read.
std::vector<SPolyline> parsePath(const std::string& data, std::string& error)
{
    std::vector<SPolyline> lines;
    std::string spaced;
    for (const char c : data) {
        spaced += c == ',' ? ' ' : c;
    }
    std::istringstream in(spaced);
    std::string token;
    SPolyline current;
    SPoint pen;
    const auto number = [&](double& value) {
        std::string text;
        if (!(in >> text)) {
            error = "path: a number is missing";
            return false;
        }
        char* end = nullptr;
        value = std::strtod(text.c_str(), &end);
        // The whole token has to be a number, so "1.5x" is refused rather than read as 1.5.
        if (end == text.c_str() || *end != '\0') {
            error = "path: \"" + text + "\" is no number";
            return false;
        }
        return true;
    };
    const auto point = [&](SPoint& p) { return number(p.x) && number(p.y); };
    const auto flush = [&] {
        // A subpath of a single point has nothing to stitch along and is dropped without an error.
        if (current.points.size() >= 2) {
            lines.push_back(current);
        }
        current = SPolyline{};
    };
    while (error.empty() && in >> token) {
        // Holds after a Z as well, which leaves the current outline empty: the next subpath has to
        // open with its own M.
        if (token != "M" && token != "Z" && current.points.empty()) {
            error = "path: \"" + token + "\" before the first M";
            break;
        }
        if (token == "M") {
            flush();
            if (!point(pen)) {
                break;
            }
            current.points.push_back(pen);
        } else if (token == "L") {
            SPoint p;
            if (!point(p)) {
                break;
            }
            current.points.push_back(p);
            pen = p;
        } else if (token == "C" || token == "Q") {
            SPoint p1;
            SPoint p2;
            SPoint p3;
            const bool isCubic = token == "C";
            // The end point goes into p3 for both kinds; a quadratic curve leaves p2 unused.
            if (!point(p1) || (isCubic && !point(p2)) || !point(p3)) {
                break;
            }
            const double hull = isCubic ? distance(pen, p1) + distance(p1, p2) + distance(p2, p3)
                                        : distance(pen, p1) + distance(p1, p3);
            // The control polygon is never shorter than its curve. A polygon of 20 mm gives 40 / 4
            // + 4 = 14 chords, and a very short one still gets 10.
            const int n = segmentsFor(hull) / 4 + 4;
            for (int i = 1; i <= n; ++i) {
                const double t = static_cast<double>(i) / n;
                current.points.push_back(isCubic ? cubic(pen, p1, p2, p3, t) : quadratic(pen, p1, p3, t));
            }
            pen = p3;
        } else if (token == "Z") {
            // A path drawn back to its start before the Z would hold that point twice: "M 0 0 L 10
            // 0 L 10 10 L 0 0 Z" keeps three points.
            if (current.points.size() >= 2 && distance(current.points.front(), current.points.back()) < 1e-9) {
                current.points.pop_back();
            }
            current.closed = true;
            flush();
        } else {
            error = "path: unknown command \"" + token + "\"";
        }
    }
    // Stores a last subpath that has no Z, and after an error the part read so far.
    flush();
    return lines;
}

double pathLength(const SPolyline& line)
{
    double total = 0.0;
    for (std::size_t i = 1; i < line.points.size(); ++i) {
        total += distance(line.points[i - 1], line.points[i]);
    }
    // With two points the closing side would only count the same line again.
    if (line.closed && line.points.size() > 2) {
        total += distance(line.points.back(), line.points.front());
    }
    return total;
}

SBox boundingBox(const std::vector<SPolyline>& lines)
{
    // The limits start reversed so that the first point replaces them all. Without any points they
    // stay that way, with right below left, which a caller has to expect.
    SBox box{std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest(),
             std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest()};
    for (const SPolyline& line : lines) {
        for (const SPoint& p : line.points) {
            box.left = std::min(box.left, p.x);
            box.right = std::max(box.right, p.x);
            box.bottom = std::min(box.bottom, p.y);
            box.top = std::max(box.top, p.y);
        }
    }
    return box;
}

}  // namespace designgen
