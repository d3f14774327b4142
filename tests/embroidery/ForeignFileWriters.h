// Writers of design files in the foreign formats, made from the formats' layouts for the tests: plans of layers and moves to bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace uep {

using FileBytes = std::vector<std::uint8_t>;

// One stop layer of a file: its colour and the relative moves of its stitches.
// `colour` is the table index (JEF, SEW, PEC, PES) or 0xBBGGRR (PCS, XXX);
// DST has none. Every layer after the first starts with a colour change in
// place. Moves must fit the format's stitch record (see `kMaxMove`).
struct SFileLayer {
    std::int32_t colour{0};
    std::vector<std::pair<std::int32_t, std::int32_t>> moves;
};
using FilePlan = std::vector<SFileLayer>;

// The largest move of one stitch record, per format.
inline constexpr std::int32_t kDstMaxMove = 121;
inline constexpr std::int32_t kJefMaxMove = 127;
inline constexpr std::int32_t kPecMaxMove = 2047;
inline constexpr std::int32_t kXxxMaxMove = 100;
// PCS positions are absolute; moves this short stay stitches. A PCS file
// counts its records in 16 bits: a plan of more than 65,533 records wraps.
inline constexpr std::int32_t kPcsMaxMove = 50;

FileBytes writeDstFile(const FilePlan& plan);
FileBytes writeJefFile(const FilePlan& plan);
FileBytes writeSewFile(const FilePlan& plan);
FileBytes writePecFile(const FilePlan& plan);
FileBytes writePesFile(const FilePlan& plan);
FileBytes writePcsFile(const FilePlan& plan);
FileBytes writeXxxFile(const FilePlan& plan);

// Little-endian values into a byte vector, for hand-made files.
void putU16(FileBytes& out, std::uint32_t value);
void putU32(FileBytes& out, std::uint32_t value);
void padTo(FileBytes& out, std::size_t size);

}  // namespace uep
