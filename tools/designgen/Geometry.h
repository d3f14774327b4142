// Plane geometry of the design definitions: points in millimetres (y upwards), outlines as polylines, and the
// shapes a definition names turned into polylines.
#pragma once

#include <cmath>
#include <string>
#include <vector>

namespace designgen {

struct SPoint {
    double x{0.0};
    double y{0.0};
};

inline SPoint operator+(SPoint a, SPoint b)
{
    return {a.x + b.x, a.y + b.y};
}
inline SPoint operator-(SPoint a, SPoint b)
{
    return {a.x - b.x, a.y - b.y};
}
inline SPoint operator*(SPoint a, double f)
{
    return {a.x * f, a.y * f};
}
inline double length(SPoint a)
{
    return std::hypot(a.x, a.y);
}
inline double distance(SPoint a, SPoint b)
{
    return length(b - a);
}

// One outline: its points in order; a closed one returns to its first point
// without repeating it.
struct SPolyline {
    std::vector<SPoint> points;
    bool closed{false};
};

// An affine map x' = a x + b y + tx, y' = c x + d y + ty.
struct STransform {
    double a{1.0};
    double b{0.0};
    double c{0.0};
    double d{1.0};
    double tx{0.0};
    double ty{0.0};

    SPoint apply(SPoint p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
    // This map after `first`.
    STransform after(const STransform& first) const;
    static STransform shift(double dx, double dy);
    // A turn by `degrees` counter-clockwise about (cx, cy).
    static STransform turn(double degrees, double cx, double cy);
    static STransform scale(double fx, double fy);
};

SPolyline transformed(const SPolyline& line, const STransform& t);

// The shapes of the definitions, as polylines fine enough to stitch along
// (no chord further than a few hundredths of a millimetre from its curve).
SPolyline circle(SPoint centre, double radius);
SPolyline ellipse(SPoint centre, double rx, double ry, double degrees);
SPolyline rectangle(SPoint corner, double width, double height);
SPolyline star(SPoint centre, double outer, double inner, int points, double degrees);
// An open arc from `from` to `to` degrees (counter-clockwise when to > from).
SPolyline arc(SPoint centre, double radius, double from, double to);
// A spiral from radius r0 to r1 over `turns` turns.
SPolyline spiral(SPoint centre, double r0, double r1, double turns);

// An outline in the notation of path data: M x y, L x y, C x1 y1 x2 y2 x y,
// Q x1 y1 x y, Z; absolute coordinates only. Several subpaths give several
// polylines. An error sets `error` and answers what was read.
std::vector<SPolyline> parsePath(const std::string& data, std::string& error);

// The polyline's length (a closed one with its closing side).
double pathLength(const SPolyline& line);
// Smallest and largest x and y over all points.
struct SBox {
    double left{0.0};
    double right{0.0};
    double bottom{0.0};
    double top{0.0};
};
SBox boundingBox(const std::vector<SPolyline>& lines);

}  // namespace designgen
