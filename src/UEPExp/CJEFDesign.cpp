/*
 * Decodes a stitch file into this design in two steps. readExpStream checks the header's count and
 * offset against the stream size, collects the colour indices and seeks to the stitch data;
 * readStitches then turns byte pairs into points and stop layers through a builder. Positions are
 * kept as running integer sums of the signed bytes, so a point depends on the pairs before it.
 * Errors are left in the stream, not in the return values.
 */
#include "UEPExp/CJEFDesign.h"

#include "UEPExp/CDesignByteStream.h"
#include "UEPExp/CForeignDesignBuilder.h"

namespace UEPExp {

namespace {

constexpr std::uint64_t kJefColourListOffset = 116;
constexpr std::int8_t kJefEscape = -128;

SThreadColour jefLayerColour(const std::vector<std::int8_t>& indices, std::size_t layer,
                             const CForeignDesignBuilder& builder)
{
    SThreadColour colour;
    // The list may be shorter than the number of layers, so the layer number is tested before it
    // is used as an index.
    if (layer < indices.size() && findJefColour(indices[layer], colour)) {
        return colour;
    }
    return builder.derivedColour();
}

}  // namespace

CDesign* CJEFDesign::readExpStream(CDesignByteStream& stream, std::int32_t x, std::int32_t y)
{
    std::int32_t stitchOffset = 0;
    std::int32_t colourCount = 0;
    std::int32_t unused = 0;
    std::uint8_t skipped[20] = {};
    // The count lies after 4 + 20 bytes, which is the position 24 named in the refusals below.
    if (!stream.readInt32(stitchOffset) || !stream.readBytes(skipped, 20) || !stream.readInt32(colourCount) ||
        !stream.readInt32(unused)) {
        return nullptr;
    }
    if (colourCount < 0) {
        stream.refuse(24, "a colour count below 0");
        return nullptr;
    }
    // Four bytes per colour: 3 colours end at 116 + 12 = 128. In 64 bits the product cannot wrap,
    // so a huge count fails the size test before memory is reserved for it.
    const std::uint64_t colourEnd = kJefColourListOffset + 4 * static_cast<std::uint64_t>(colourCount);
    if (colourEnd > stream.getSize()) {
        stream.refuse(24, "a colour list outside the file");
        return nullptr;
    }
    if (stitchOffset < 0 || static_cast<std::uint64_t>(stitchOffset) > stream.getSize()) {
        stream.refuse(0, "a stitch-data offset outside the file");
        return nullptr;
    }
    // Every colour of the list is kept: the check above bounds it by the file.
    std::vector<std::int8_t> indices;
    const auto count = static_cast<std::size_t>(colourCount);
    indices.reserve(count);
    stream.seek(kJefColourListOffset);
    for (std::size_t entry = 0; entry < count; ++entry) {
        std::int32_t value = 0;
        if (!stream.readInt32(value)) {
            return nullptr;
        }
        // The remainder lies between -78 and 78 and so fits the signed byte: 80 becomes 1.
        indices.push_back(static_cast<std::int8_t>(value % 79));
    }
    if (!stream.seek(static_cast<std::uint64_t>(stitchOffset))) {
        return nullptr;
    }
    readStitches(stream, x, y, indices);
    return nullptr;
}

std::int32_t CJEFDesign::readStitches(CDesignByteStream& stream, std::int32_t x, std::int32_t y,
                                      const std::vector<std::int8_t>& indices)
{
    CForeignDesignBuilder builder(*this, stream);
    SThreadColour first = kDefaultThreadColour;
    if (!indices.empty()) {
        findJefColour(indices.front(), first);
    }
    if (!builder.start(first, static_cast<float>(x), static_cast<float>(y), kKindJump)) {
        return 0;
    }
    // `80 02` (or `80 04`) makes the coordinate pair after it a jump, and
    // only that pair: the landing stitch after a run of jumps and the last
    // stitch before the end are stitches.
    std::size_t layerCounter = 0;
    while (stream.isGood()) {
        std::int8_t dx = 0;
        std::int8_t dy = 0;
        if (!stream.readInt8(dx) || !stream.readInt8(dy)) {
            return 0;
        }
        std::uint8_t kind = kKindStitch;
        bool colourChange = false;
        if (dx == kJefEscape) {
            if (dy == 16) {
                builder.finish();
                return 0;
            }
            // An odd second byte changes the colour. The pair after the escape then holds the
            // move, and it replaces dx and dy. A second byte that matches no case leaves the pair
            // as an ordinary stitch with a move of -128 in x.
            colourChange = (dy & 1) != 0;
            if (colourChange || dy == 2 || dy == 4) {
                if (!stream.readInt8(dx) || !stream.readInt8(dy)) {
                    return 0;
                }
                kind = kKindJump;
            }
        }
        CForeignDesignBuilder::moveBy(x, dx);
        CForeignDesignBuilder::moveBy(y, dy);
        const auto px = static_cast<float>(x);
        const auto py = static_cast<float>(y);
        if (colourChange) {
            // Counted up first, because the opening layer has already used index 0. The colour is
            // worked out before startLayer runs, so a derived colour still follows from the layer
            // that is ending.
            ++layerCounter;
            if (!builder.startLayer(jefLayerColour(indices, layerCounter, builder), px, py, kKindJump)) {
                return 0;
            }
        } else if (!builder.append(px, py, kind)) {
            return 0;
        }
    }
    // A regular end returns from inside the loop, so control gets here just when the end record
    // was not met.
    stream.refuse(stream.getReadPosition(), "the data end before the end record");
    return 0;
}

}  // namespace UEPExp
