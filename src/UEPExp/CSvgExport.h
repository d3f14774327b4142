// Writes a picture of a combined design as an SVG 1.1 document: an outline polygon, a polyline per stitch run, a circle per stop.
#pragma once

#include "UEPI/CIteratorAccess.h"

namespace FSAI {
class IWriter;
}

namespace UEPI {
class ICombinedDesign;
class IStitchIterator;
}  // namespace UEPI

namespace UEPExp {

// The frame spans the design's full extent and the outline (each outline
// point widens it by 2 beyond itself where it lies outside), and always holds
// the origin. Points are written relative to the frame's left and top, with
// y growing downwards; the size is given in millimetres (a tenth of a unit).
class CSvgExport {
public:
    // False, with nothing written, for a null output or one that is not good
    // at the start; otherwise the output's good state after the last write.
    static bool write(UEPI::ICombinedDesign& design, FSAI::IWriter* output,
                      UEPI::CIteratorAccess<UEPI::IStitchIterator*>& outline);
};

}  // namespace UEPExp
