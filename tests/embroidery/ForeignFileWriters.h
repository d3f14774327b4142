// Writers of design files laid out as other embroidery software writes them, for the tests: a design of stop layers of stitches, jumps and trims to the bytes of each format.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace uep {

using FileBytes = std::vector<std::uint8_t>;

// What a step of a design does. A trim cuts the thread after the stitch
// before it and carries no position.
enum class EFileStep : std::uint8_t { kStitch, kJump, kTrim };

// Positions are absolute, in design units (0.1 mm), y upwards, from the
// origin where every file starts.
struct SFileStep {
    EFileStep kind{EFileStep::kStitch};
    std::int32_t x{0};
    std::int32_t y{0};
};

// A layer's thread as each format names it: a JEF (and SEW) table index, a
// PEC (and PES) table index, and red, green, blue as 0xRRGGBB for the
// palettes of PCS and XXX. DST and EXP files name no thread.
struct SFileThread {
    std::int32_t jef{0};
    std::int32_t pec{0};
    std::uint32_t rgb{0};
};

// Every layer after the first starts with a colour change where the layer
// before it ended.
struct SFileLayer {
    SFileThread thread;
    std::vector<SFileStep> steps;
};
using FileDesign = std::vector<SFileLayer>;

// A move longer than one record is cut in equal parts that each fit one:
// a jump into jumps, a stitch into jumps and the stitch that lands (as the
// formats' own software writes a long stitch).
FileBytes writeDstFile(const FileDesign& design);
FileBytes writeExpFile(const FileDesign& design);
FileBytes writeJefFile(const FileDesign& design);
FileBytes writeSewFile(const FileDesign& design);
FileBytes writePecFile(const FileDesign& design);
FileBytes writePesFile(const FileDesign& design);
FileBytes writePcsFile(const FileDesign& design);
FileBytes writeXxxFile(const FileDesign& design);

struct SFileFormat {
    const char* name;
    const char* ending;
    FileBytes (*write)(const FileDesign&);
    // The longest stitch one record carries, per axis, in design units.
    std::int32_t stitchReach;
};

// Every format above, ".dst" first.
const std::vector<SFileFormat>& fileFormats();

// Little-endian values into a byte vector, for hand-made files.
void putU16(FileBytes& out, std::uint32_t value);
void putU32(FileBytes& out, std::uint32_t value);
void padTo(FileBytes& out, std::size_t size, std::uint8_t filler = 0x00);

}  // namespace uep
