#include "UEPExp/CPESDesign.h"

#include "UEPExp/CDesignByteStream.h"

#include <vector>

namespace UEPExp {

namespace {

constexpr std::uint64_t kPesBlockOffsetAt = 8;
constexpr std::uint64_t kPesSkippedInBlock = 515;

}  // namespace

CDesign* CPESDesign::readExpStream(CDesignByteStream& stream, std::int32_t x, std::int32_t y)
{
    if (!readMark(stream, "#PES")) {
        return nullptr;
    }
    std::uint8_t offset[3] = {};
    if (!stream.seek(kPesBlockOffsetAt) || !stream.readBytes(offset, sizeof offset)) {
        return nullptr;
    }
    const std::uint64_t block = offset[0] | (offset[1] << 8) | (offset[2] << 16);
    if (block + kStitchesInBlock > stream.getSize()) {
        stream.refuse(kPesBlockOffsetAt, "a PEC block offset outside the file");
        return nullptr;
    }
    std::uint8_t count = 0;
    std::vector<std::int8_t> indices;
    std::uint8_t ignored[3] = {};
    if (!stream.seek(block + kColourCountInBlock) || !stream.readUInt8(count) ||
        !readIndices(stream, static_cast<std::size_t>(count) + 1, indices) ||
        !stream.seek(block + kPesSkippedInBlock) || !stream.readBytes(ignored, sizeof ignored) ||
        !stream.seek(block + kStitchesInBlock)) {
        return nullptr;
    }
    readStitches(stream, x, y, indices);
    return nullptr;
}

}  // namespace UEPExp
