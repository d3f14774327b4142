// The stitch picture of the sewing side read as the export's neutral design.
#pragma once

#include "USP/CExpExport.h"

namespace SWCI {
class CSewCombinationStitches;
}

namespace USP {

// Patterns with their type, segments with their repeat counts and every
// stitch's steps; a stitch the processor inserted of its own (marker) may be
// dropped at the design's ends, and a move is carried into the stitch after
// it. Replaces what `design` held.
void readExpDesign(const SWCI::CSewCombinationStitches& stitches, SExpDesign& design);

}  // namespace USP
