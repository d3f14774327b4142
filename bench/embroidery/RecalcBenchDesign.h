// The recalculation benchmark's design: 100,000 moves of satin columns ending in box motifs, running lines and
// fill rows, as a design has them.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace recalcbench {

constexpr std::size_t kStitches = 100000;

struct SMove {
    std::int32_t dx;
    std::int32_t dy;
};

// A box at the end of a satin column whose last stitch was `last`: a fan of
// five steps in the rhombus of 60 degrees at its end, sewn out and back, then
// a stitch back to the column's end.
inline void appendBox(std::vector<SMove>& moves, SMove last)
{
    // Corners relative to K2, the column's end, in units.
    const double k1x = -last.dx;
    const double k1y = -last.dy;
    const double k4x = 0.5 * k1x + 0.8660254 * k1y;
    const double k4y = -0.8660254 * k1x + 0.5 * k1y;
    const double k3x = k1x + k4x;
    const double k3y = k1y + k4y;
    const double side = std::hypot(k1x, k1y);
    const int steps = 5;
    const double spacing = 6.0;
    std::vector<std::pair<double, double>> points;
    for (int step = 1; step <= steps; ++step) {
        const double share = static_cast<double>(step) / (steps + 1);
        const double ax = k3x - share * k3x;
        const double ay = k3y - share * k3y;
        const double out = step * spacing / side;
        points.insert(points.end(), {{ax, ay},
                                     {k3x + out * (k4x - k3x), k3y + out * (k4y - k3y)},
                                     {ax, ay},
                                     {k3x + out * (k1x - k3x), k3y + out * (k1y - k3y)}});
    }
    points.insert(points.end(), {{0.0, 0.0}, {k3x, k3y}, {0.0, 0.0}, {k4x, k4y}, {0.0, 0.0}});
    std::int32_t atX = 0;
    std::int32_t atY = 0;
    for (const auto& [x, y] : points) {
        const auto toX = static_cast<std::int32_t>(std::lround(x));
        const auto toY = static_cast<std::int32_t>(std::lround(y));
        moves.push_back({toX - atX, toY - atY});
        atX = toX;
        atY = toY;
    }
}

// Satin columns ending in a box, running lines and fill rows in turn, as a
// design has them; every other block goes back, so the design stays within the hoop.
inline std::vector<SMove> makeDesign()
{
    std::vector<SMove> moves;
    moves.reserve(kStitches + 64);
    for (int block = 0; moves.size() < kStitches; ++block) {
        const std::int32_t sign = (block % 2 == 0) ? 1 : -1;
        for (int i = 0; i < 40 && moves.size() < kStitches; ++i) {
            moves.push_back({(i % 2 == 0) ? 30 : -30, 4 * sign});
        }
        appendBox(moves, moves.back());
        for (int i = 0; i < 30 && moves.size() < kStitches; ++i) {
            moves.push_back({20 * sign, (i % 5) - 2});
        }
        for (int row = 0; row < 6 && moves.size() < kStitches; ++row) {
            for (int i = 0; i < 5 && moves.size() < kStitches; ++i) {
                moves.push_back({(row % 2 == 0) ? 25 : -25, 0});
            }
            moves.push_back({0, 4 * sign});
        }
    }
    moves.resize(kStitches);
    return moves;
}

}  // namespace recalcbench
