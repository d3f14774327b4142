#include "UEPExp/CXXXDesign.h"

#include "UEPExp/CDesignByteStream.h"
#include "UEPExp/CForeignDesignBuilder.h"

#include <array>
#include <vector>

namespace UEPExp {

namespace {

constexpr std::uint64_t kXxxColourCountAt = 39;
constexpr std::uint64_t kXxxAreaEndAt = 252;
constexpr std::uint64_t kXxxStitchesAt = 256;
constexpr std::uint8_t kXxxEscape = 0x7F;
constexpr std::uint8_t kXxxJump = 0x01;
constexpr std::uint8_t kXxxTrim = 0x03;
// `7F 7F`, a move and `00 00` end the stitch data.
constexpr std::uint8_t kXxxEnd = 0x7F;

bool xxxIsSkipped(std::uint8_t b1)
{
    return b1 == 0 || b1 == 2 || (b1 >= 4 && b1 <= 7) || b1 == 0x17 || b1 == 0x46;
}

}  // namespace

CDesign* CXXXDesign::readExpStream(CDesignByteStream& stream, std::int32_t x, std::int32_t y)
{
    std::uint16_t colourCount = 0;
    std::uint32_t areaValue = 0;
    if (stream.getSize() < kXxxStitchesAt) {
        stream.refuse(0, "a header cut short");
        return nullptr;
    }
    if (!stream.seek(kXxxColourCountAt) || !stream.readUInt16(colourCount) || !stream.seek(kXxxAreaEndAt) ||
        !stream.readUInt32(areaValue)) {
        return nullptr;
    }
    const std::uint64_t areaEnd = static_cast<std::uint64_t>(areaValue) + 6;
    if (areaEnd > stream.getSize()) {
        stream.refuse(kXxxAreaEndAt, "a stitch area outside the file");
        return nullptr;
    }
    if (areaEnd + 4 * static_cast<std::uint64_t>(colourCount) > stream.getSize()) {
        stream.refuse(kXxxColourCountAt, "a palette outside the file");
        return nullptr;
    }
    std::vector<SThreadColour> palette;
    palette.reserve(colourCount);
    stream.seek(areaEnd);
    for (std::size_t entry = 0; entry < colourCount; ++entry) {
        std::array<std::uint8_t, 4> bytes{};
        if (!stream.readBytes(bytes.data(), bytes.size())) {
            return nullptr;
        }
        palette.push_back({bytes[1], bytes[2], bytes[3]});
    }
    if (!stream.seek(kXxxStitchesAt)) {
        return nullptr;
    }
    CForeignDesignBuilder builder(*this, stream);
    if (!builder.start(palette.empty() ? kDefaultThreadColour : palette.front(), static_cast<float>(x),
                       static_cast<float>(y), kKindJump)) {
        return nullptr;
    }
    bool nextIsJump = false;
    std::size_t colourCounter = 0;
    while (stream.isGood() && stream.getReadPosition() < areaEnd) {
        std::uint8_t b0 = 0;
        std::uint8_t b1 = 0;
        if (!stream.readUInt8(b0) || !stream.readUInt8(b1)) {
            return nullptr;
        }
        // The move after a colour change is a jump; a record that makes no point leaves that to the next.
        std::uint8_t kind = nextIsJump ? kKindJump : kKindStitch;
        std::int32_t dx = 0;
        std::int32_t dy = 0;
        bool colourChange = false;
        if (b0 == 0x7D || b0 == 0x7E) {
            std::uint8_t b2 = 0;
            std::int16_t longDy = 0;
            if (!stream.readUInt8(b2) || !stream.readInt16(longDy)) {
                return nullptr;
            }
            dx = static_cast<std::int16_t>(b1 | (b2 << 8));
            dy = longDy;
            kind = kKindJump;
        } else if (b0 == kXxxEscape && b1 == kXxxEnd) {
            break;
        } else if (b0 == kXxxEscape && (b1 == kXxxJump || b1 == kXxxTrim)) {
            std::int8_t moveX = 0;
            std::int8_t moveY = 0;
            if (!stream.readInt8(moveX) || !stream.readInt8(moveY)) {
                return nullptr;
            }
            if (b1 == kXxxTrim) {
                // The thread is cut after the last stitch; a move with it is a jump.
                builder.cutThreadAtLastStitch();
                if (moveX == 0 && moveY == 0) {
                    continue;
                }
            }
            dx = moveX;
            dy = moveY;
            kind = kKindJump;
        } else if (b0 == kXxxEscape && xxxIsSkipped(b1)) {
            continue;
        } else if (b0 == kXxxEscape) {
            colourChange = true;
        } else {
            dx = toSignedByte(b0);
            dy = toSignedByte(b1);
        }
        nextIsJump = colourChange;
        CForeignDesignBuilder::moveBy(x, dx);
        CForeignDesignBuilder::moveBy(y, dy);
        const auto px = static_cast<float>(x);
        const auto py = static_cast<float>(y);
        if (colourChange) {
            ++colourCounter;
            const SThreadColour colour =
                colourCounter < palette.size() ? palette[colourCounter] : builder.derivedColour();
            if (!builder.startLayer(colour, px, py, kKindJump)) {
                return nullptr;
            }
        } else if (!builder.append(px, py, kind)) {
            return nullptr;
        }
    }
    // A colour change right before the end opened a layer of nothing but its first point.
    builder.removeBareLastLayer();
    builder.finish();
    return nullptr;
}

std::int32_t CXXXDesign::toSignedByte(std::uint8_t value)
{
    return static_cast<std::int8_t>(value);
}

}  // namespace UEPExp
