/*
 * Turns absolute three-byte positions into stop layers through a CForeignDesignBuilder. The data
 * are taken in file order: colour count, palette, record count, then records that are each a
 * colour change or a point. A point is scaled to design units and becomes a stitch, or a jump when
 * its flag or its distance from the previous point says so. Every failure returns before the
 * builder's finish call.
 */
#include "UEPExp/CPCSDesign.h"

#include "UEPExp/CDesignByteStream.h"
#include "UEPExp/CForeignDesignBuilder.h"

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

namespace UEPExp {

namespace {

constexpr std::uint64_t kPcsPaletteOffset = 4;
constexpr std::size_t kPcsRecordSize = 9;
constexpr std::size_t kPcsSkippedAfterCount = 18;
constexpr std::uint8_t kPcsColourChangeFlag = 0x01;
constexpr std::uint8_t kPcsJumpFlag = 0x04;
// A file unit is 0.6 design units: positions are stored times 5/3.
constexpr double kPcsScale = 5.0 / 3.0;
// A move this long (in design units) or longer is a jump.
constexpr std::int64_t kPcsJumpLength = 127;

float pcsScaled(std::int32_t value)
{
    return static_cast<float>(static_cast<double>(value) * kPcsScale);
}

// The scaled distance is cut to a whole number before the comparison: 76 file units give 126.67,
// so 126 and no jump, while 77 give 128.33, so 128 and a jump. The 64-bit difference cannot
// overflow.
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
    // Checked before anything is reserved for the palette; 10 colours need a stream of at least 44
    // bytes.
    if (kPcsPaletteOffset + 4 * static_cast<std::uint64_t>(colourCount) > stream.getSize()) {
        stream.refuse(2, "a palette outside the file");
        return nullptr;
    }
    std::vector<SThreadColour> palette;
    palette.reserve(colourCount);
    for (std::size_t entry = 0; entry < colourCount; ++entry) {
        std::array<std::uint8_t, 4> bytes{};
        if (!stream.readBytes(bytes.data(), bytes.size())) {
            return nullptr;
        }
        // The fourth byte of an entry is read only to reach the next one.
        palette.push_back({bytes[0], bytes[1], bytes[2]});
    }
    std::uint16_t recordCount = 0;
    if (!stream.readUInt16(recordCount) || !stream.readBytes(skipped, kPcsSkippedAfterCount)) {
        return nullptr;
    }
    // The first layer has no point until the first record: the file holds
    // no start point, and the origin is no place of the design.
    CForeignDesignBuilder builder(*this, stream);
    if (!builder.startEmpty(palette.empty() ? kDefaultThreadColour : palette.front())) {
        return nullptr;
    }
    bool havePrevious = false;
    std::int32_t oldX = 0;
    std::int32_t oldY = 0;
    std::size_t read = 0;
    for (; read < recordCount; ++read) {
        if (!stream.isGood()) {
            stream.refuse(stream.getReadPosition(),
                          "the data end after record " + std::to_string(read) + " of " + std::to_string(recordCount));
            return nullptr;
        }
        std::array<std::uint8_t, kPcsRecordSize> record{};
        if (!stream.readBytes(record.data(), record.size())) {
            return nullptr;
        }
        const std::uint8_t flags = record[8];
        if ((flags & kPcsColourChangeFlag) != 0) {
            // Byte 0 is the new thread's entry in the palette.
            const SThreadColour colour = record[0] < palette.size() ? palette[record[0]] : builder.derivedColour();
            // A new layer is opened only when recolouring returns false. The record's position
            // bytes are ignored, so the next length test still starts from the last point.
            if (!builder.recolourEmptyLayer(colour) && !builder.startEmptyLayer(colour)) {
                return nullptr;
            }
            continue;
        }
        const std::int32_t newX = decodeCoordinate24(record[1], record[2], record[3]);
        const std::int32_t newY = decodeCoordinate24(record[5], record[6], record[7]);
        // Each axis is tested by itself, and the first point has no length to test.
        const bool jump =
            (flags & kPcsJumpFlag) != 0 || (havePrevious && (pcsIsLong(oldY, newY) || pcsIsLong(oldX, newX)));
        if (!builder.append(pcsScaled(newX), pcsScaled(newY), jump ? kKindJump : kKindStitch)) {
            return nullptr;
        }
        havePrevious = true;
        oldX = newX;
        oldY = newY;
    }
    // A colour change as the last record opened a layer of nothing.
    builder.removeEmptyLastLayer();
    // The given position is used only when the records brought no point, and it is not scaled.
    if (!builder.hasPoint() && !builder.append(static_cast<float>(x), static_cast<float>(y), kKindJump)) {
        return nullptr;
    }
    builder.finish();
    return nullptr;
}
std::int32_t CPCSDesign::decodeCoordinate24(std::uint8_t b0, std::uint8_t b1, std::uint8_t b2)
{
    // Bit 23 is the sign: FF FF FF gives 16777215 - 16777216 = -1, and 00 00 80 gives -8388608.
    const std::int32_t value = b0 | (b1 << 8) | (b2 << 16);
    return (value & 0x800000) != 0 ? value - 0x1000000 : value;
}

}  // namespace UEPExp
