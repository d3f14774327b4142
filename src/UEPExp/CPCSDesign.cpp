#include "UEPExp/CPCSDesign.h"

#include "UEPExp/CDesignByteStream.h"
#include "UEPExp/CForeignDesignBuilder.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

namespace UEPExp {

namespace {

constexpr std::uint64_t kPcsPaletteOffset = 4;
constexpr std::size_t kPcsRecordSize = 9;
constexpr std::size_t kPcsSkippedAfterCount = 18;
// Positions in the file are in units of this many design units.
constexpr double kPcsScale = 1.64;
// A move this long (in design units) or longer is a jump.
constexpr std::int64_t kPcsJumpLength = 127;

float pcsScaled(std::int32_t value)
{
    return static_cast<float>(static_cast<float>(value) * kPcsScale);
}

bool pcsIsLong(std::int32_t from, std::int32_t to)
{
    const std::int64_t distance = std::llabs(static_cast<std::int64_t>(from) - to);
    return static_cast<std::int64_t>(static_cast<double>(distance) * kPcsScale) >= kPcsJumpLength;
}

}  // namespace

CDesign* CPCSDesign::readExpStream(CDesignByteStream& stream, std::int32_t x, std::int32_t y)
{
    std::uint8_t skipped[kPcsSkippedAfterCount] = {};
    std::uint16_t colourCount = 0;
    if (!stream.readBytes(skipped, 2) || !stream.readUInt16(colourCount)) {
        return nullptr;
    }
    if (kPcsPaletteOffset + 4 * static_cast<std::uint64_t>(colourCount) > stream.getSize()) {
        stream.refuse(2, "a palette outside the file");
        return nullptr;
    }
    std::vector<SThreadColour> palette;
    palette.reserve(std::min<std::size_t>(colourCount, kMaxColourListSize));
    for (std::size_t entry = 0; entry < colourCount; ++entry) {
        std::array<std::uint8_t, 4> bytes{};
        if (!stream.readBytes(bytes.data(), bytes.size())) {
            return nullptr;
        }
        if (palette.size() < kMaxColourListSize) {
            palette.push_back({bytes[0], bytes[1], bytes[2]});
        }
    }
    CForeignDesignBuilder builder(*this, stream);
    if (!builder.start(palette.empty() ? kDefaultThreadColour : palette.front(), static_cast<float>(x),
                       static_cast<float>(y), kKindStitch)) {
        return nullptr;
    }
    std::uint16_t stitchCount = 0;
    if (!stream.readUInt16(stitchCount) || !stream.readBytes(skipped, kPcsSkippedAfterCount)) {
        return nullptr;
    }
    const auto records = static_cast<std::uint16_t>(stitchCount - 2);
    std::size_t paletteEntry = 0;
    std::int32_t oldX = 0;
    std::int32_t oldY = 0;
    std::size_t read = 0;
    for (; read < records && stream.isGood(); ++read) {
        std::array<std::uint8_t, kPcsRecordSize> record{};
        if (!stream.readBytes(record.data(), record.size())) {
            return nullptr;
        }
        const std::uint8_t flags = record[8];
        if ((flags & 0x01) != 0) {
            const SThreadColour colour =
                paletteEntry < palette.size() ? palette[paletteEntry] : builder.derivedColour();
            if (!builder.startEmptyLayer(colour)) {
                return nullptr;
            }
            ++paletteEntry;
            continue;
        }
        const std::int32_t newX = decodeCoordinate24(record[1], record[2], record[3]);
        const std::int32_t newY = decodeCoordinate24(record[5], record[6], record[7]);
        std::uint8_t kind = pcsIsLong(oldY, newY) || pcsIsLong(oldX, newX) ? kKindJump : kKindStitch;
        if ((flags & 0x04) != 0) {
            kind = kKindTrim;
        }
        if (!builder.append(pcsScaled(newX), pcsScaled(newY), kind)) {
            return nullptr;
        }
        oldX = newX;
        oldY = newY;
    }
    if (stitchCount >= 2 && read < records) {
        stream.refuse(stream.getReadPosition(),
                      "the data end after record " + std::to_string(read) + " of " + std::to_string(records));
        return nullptr;
    }
    builder.finish();
    return nullptr;
}

std::int32_t CPCSDesign::decodeCoordinate24(std::uint8_t b0, std::uint8_t b1, std::uint8_t b2)
{
    const std::int32_t value = b0 | (b1 << 8) | (b2 << 16);
    return (value & 0x800000) != 0 ? value - 0x1000000 : value;
}

}  // namespace UEPExp
