// A design's stitch plan: its penetrations, jumps, trims and colour changes in 0.1 mm, made from its definition,
// and the ".exp" stream written from it with the figures a reader of the stream finds.
#pragma once

#include "Definitions.h"
#include "Stitches.h"

#include <cstdint>
#include <string>
#include <vector>

namespace designgen {

struct SEvent {
    enum class EKind { kStitch, kJump, kTrim, kColourChange };
    EKind kind{EKind::kStitch};
    // Where the needle or the hoop goes, in 0.1 mm from the design's first penetration.
    int x{0};
    int y{0};
};

// What a reader of the stream finds in it.
struct SFigures {
    int layers{0};
    // Every needle penetration, the first point (a stitch at the origin) included.
    int stitches{0};
    // Moves without a penetration: each run of jump records after a stitch,
    // each jump record of a layer that has no stitch yet, each colour change.
    int jumps{0};
    int trims{0};
    // The extent of every point (stitches and moves).
    int left{0};
    int right{0};
    int bottom{0};
    int top{0};
};

// Tie stitches at each start and end of a stretch, and where a move between
// two parts of a layer becomes a jump and where also a trim.
struct SPlanSettings {
    double tie{0.8};
    double longestStep{2.0};
    double trimFrom{8.0};
};

// The plan of `design`, the design's first penetration at (0, 0).
std::vector<SEvent> planDesign(const SDesign& design, const SPlanSettings& settings = {});

// The ".exp" records of `events` ending with the end record; false with `error`
// when a stitch is longer than one record carries (12.7 mm in x or y).
bool encodeExp(const std::vector<SEvent>& events, std::vector<std::uint8_t>& bytes, SFigures& figures,
               std::string& error);

}  // namespace designgen
