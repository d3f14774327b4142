/*
 * Checks the mark, loads the thread indices, then seeks to the stitch data and decodes relative
 * moves of one or two bytes per axis. The moves are summed into a running position, and each
 * resulting point goes to a CForeignDesignBuilder with y negated. Two special byte pairs start the
 * next layer or end the design, and only the end pair leads to the builder's finish call. The
 * indices must be loaded before the stitches, since layers take their colours from them by number.
 */
#include "UEPExp/CPECDesign.h"

#include "UEPExp/CDesignByteStream.h"
#include "UEPExp/CForeignDesignBuilder.h"

#include <cstring>
#include <string>

namespace UEPExp {

namespace {

// The PEC block follows the file's eight-byte mark and version.
constexpr std::uint64_t kPecBlockOffset = 8;
constexpr std::uint64_t kPecColourCountOffset = kPecBlockOffset + CPECDesign::kColourCountInBlock;
constexpr std::uint64_t kPecStitchOffset = kPecBlockOffset + CPECDesign::kStitchesInBlock;
constexpr std::uint8_t kPecJumpBit = 0x10;
constexpr std::uint8_t kPecTrimBit = 0x20;

// A layer past the end of the index list, or one whose index finds no colour, takes the builder's
// derived colour.
SThreadColour pecLayerColour(const std::vector<std::int8_t>& indices, std::size_t layer,
                             const CForeignDesignBuilder& builder)
{
    SThreadColour colour;
    if (layer < indices.size() && findPecColour(static_cast<std::uint8_t>(indices[layer]), colour)) {
        return colour;
    }
    return builder.derivedColour();
}

// The value of a long form (bit 7 of `first` set): 12 bits, two's complement.
// Bit 4 marks the move a jump, bit 5 a jump after a thread cut.
std::int32_t pecLongValue(std::uint8_t first, std::uint8_t second, bool& jump, bool& trim)
{
    // 8F FF gives 4095 - 4096 = -1; 90 05 gives 5 and marks a jump. The flags are never cleared
    // here, so a mark found on dx survives the decoding of dy.
    std::int32_t value = ((first & 0x0F) << 8) | second;
    if ((value & 0x800) != 0) {
        value -= 4096;
    }
    jump = jump || (first & (kPecJumpBit | kPecTrimBit)) != 0;
    trim = trim || (first & kPecTrimBit) != 0;
    return value;
}

// Callers pass values below 128, so the range is -64 to 63: 63 stays 63, 64 becomes -64 and 127
// becomes -1.
std::int32_t pecShortValue(std::uint8_t value)
{
    return value < 64 ? value : value - 128;
}

}  // namespace

CDesign* CPECDesign::readExpStream(CDesignByteStream& stream, std::int32_t x, std::int32_t y)
{
    if (!readMark(stream, "#PEC")) {
        return nullptr;
    }
    if (kPecStitchOffset > stream.getSize()) {
        stream.refuse(kPecStitchOffset, "a stitch-data offset outside the file");
        return nullptr;
    }
    std::uint8_t count = 0;
    std::vector<std::int8_t> indices;
    // The count byte is one less than the number of indices, so 0 reads one index.
    if (!stream.seek(kPecColourCountOffset) || !stream.readUInt8(count) ||
        !readIndices(stream, static_cast<std::uint8_t>(count + 1), indices) || !stream.seek(kPecStitchOffset)) {
        return nullptr;
    }
    readStitches(stream, x, y, indices);
    return nullptr;
}

std::int32_t CPECDesign::readStitches(CDesignByteStream& stream, std::int32_t x, std::int32_t y,
                                      const std::vector<std::int8_t>& indices)
{
    CForeignDesignBuilder builder(*this, stream);
    SThreadColour first = kDefaultThreadColour;
    if (!indices.empty()) {
        findPecColour(static_cast<std::uint8_t>(indices.front()), first);
    }
    if (!builder.start(first, static_cast<float>(x), static_cast<float>(y), kKindJump)) {
        return 0;
    }
    // A jump or trim flag marks its own record only: the record after it is a
    // stitch again, and a colour change leaves the last stitch as it is.
    std::size_t layerCounter = 0;
    while (stream.isGood()) {
        std::uint8_t b0 = 0;
        std::uint8_t b1 = 0;
        if (!stream.readUInt8(b0) || !stream.readUInt8(b1)) {
            return 0;
        }
        // This pair and the next are tested before the move is decoded: FF and FE have bit 7 set
        // and would otherwise pass as a long form.
        if (b0 == 0xFF && b1 == 0x00) {
            builder.finish();
            return 0;
        }
        if (b0 == 0xFE && b1 == 0xB0) {
            std::uint8_t ignored = 0;
            if (!stream.readUInt8(ignored)) {
                return 0;
            }
            // Layer 0 used the first index, so the counter is raised before the lookup. The new
            // layer begins at the position reached so far.
            ++layerCounter;
            if (!builder.startLayer(pecLayerColour(indices, layerCounter, builder), static_cast<float>(x),
                                    -static_cast<float>(y), kKindJump)) {
                return 0;
            }
            continue;
        }
        bool jump = false;
        bool trim = false;
        std::int32_t dx = 0;
        std::int32_t dy = 0;
        std::uint8_t dyFirst = b1;
        if ((b0 & 0x80) != 0) {
            // b1 is dx's second byte; dy starts with the next one.
            dx = pecLongValue(b0, b1, jump, trim);
            if (!stream.readUInt8(dyFirst)) {
                return 0;
            }
        } else {
            dx = pecShortValue(b0);
        }
        if ((dyFirst & 0x80) != 0) {
            std::uint8_t second = 0;
            if (!stream.readUInt8(second)) {
                return 0;
            }
            dy = pecLongValue(dyFirst, second, jump, trim);
        } else {
            dy = pecShortValue(dyFirst);
        }
        // The cut comes before the append, while the last stitch is still the one before this
        // jump.
        if (trim) {
            builder.cutThreadAtLastStitch();
        }
        CForeignDesignBuilder::moveBy(x, dx);
        CForeignDesignBuilder::moveBy(y, dy);
        if (!builder.append(static_cast<float>(x), -static_cast<float>(y), jump ? kKindJump : kKindStitch)) {
            return 0;
        }
    }
    stream.refuse(stream.getReadPosition(), "the data end before the end record");
    return 0;
}

bool CPECDesign::readMark(CDesignByteStream& stream, const char* mark)
{
    std::uint8_t bytes[4] = {};
    // Four bytes are compared without a terminator, so the mark needs at least four characters.
    if (stream.getSize() < sizeof bytes || !stream.readBytes(bytes, sizeof bytes) ||
        std::memcmp(bytes, mark, sizeof bytes) != 0) {
        stream.refuse(0, std::string("no ") + mark + " mark");
        return false;
    }
    return true;
}

bool CPECDesign::readIndices(CDesignByteStream& stream, std::size_t count, std::vector<std::int8_t>& indices)
{
    indices.clear();
    indices.reserve(count);
    for (std::size_t entry = 0; entry < count; ++entry) {
        std::uint8_t value = 0;
        if (!stream.readUInt8(value)) {
            return false;
        }
        // Stored signed and cast back for the lookup: 200 is kept as -56 and looked up as 200.
        indices.push_back(static_cast<std::int8_t>(value));
    }
    return true;
}

}  // namespace UEPExp
