// Reads a design file of a foreign format (".dst", ".jef", ".sew", ".pec", ".pes", ".pcs", ".xxx") into a new design.
#pragma once

#include "UEPExp/CUepExpMGR.h"

#include <cstddef>
#include <cstdint>
#include <string>

class OMThread;

namespace UEPExp {

class CDesign;

// The format's short name ("DST", "JEF", ...); "EXP" and "none" for the others.
const char* foreignFormatName(EDesignFormat format);

// A new design (no owner, no reference) holding the whole file read from
// (0, 0), or null when the file is damaged, cut or short of coordinates:
// then nothing read is kept and `refusal` names the format, the offset and
// the reason ("JEF at offset 24: a colour count below 0").
CDesign* readForeignDesign(EDesignFormat format, OMThread* context, const std::uint8_t* bytes, std::size_t size,
                           std::string& refusal);

}  // namespace UEPExp
