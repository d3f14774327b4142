// The stitch kinds of the design definitions: where the needle goes in for a running, triple, satin or zigzag
// stitch along an outline and for a fill over an area, in millimetres.
#pragma once

#include "Geometry.h"

#include <vector>

namespace designgen {

// One stretch the needle sews without leaving the fabric: its penetrations in order.
using Piece = std::vector<SPoint>;

// Stitch settings; lengths and distances in millimetres, angles in degrees.
struct SRunSettings {
    double length{2.5};
};

struct SSatinSettings {
    double width{3.0};
    // Distance between two neighbouring cross stitches.
    double spacing{0.4};
    // A running stitch along the centre before the column.
    bool underlay{true};
};

struct SFillSettings {
    double angle{0.0};
    // Distance between two rows.
    double spacing{0.4};
    double length{3.5};
};

// A running stitch along `line`, no stitch longer than the length; corners
// (turns of more than 40 degrees) are kept as penetrations. A closed line
// starts and ends at its point nearest to `near`; an open one starts at its
// end nearer to it.
Piece runAlong(const SPolyline& line, const SRunSettings& settings, SPoint near);
// The same, each stitch sewn forward, back and forward again.
Piece tripleAlong(const SPolyline& line, const SRunSettings& settings, SPoint near);
// A column of cross stitches of the width centred on `line` (with its
// underlay), ending where it began.
Piece satinAlong(const SPolyline& line, const SSatinSettings& settings, SPoint near);
// Rows at the angle over the area the outlines enclose (even-odd: an outline
// inside another is a hole), stitches of the length staggered from row to
// row. Each piece is one part of the area sewn row after row; the pieces
// follow each other nearest first from `near`.
std::vector<Piece> fillArea(const std::vector<SPolyline>& outlines, const SFillSettings& settings, SPoint near);

}  // namespace designgen
