/*
 * Decodes a ".dst" stream into the layers and points of this design by way of a
 * CForeignDesignBuilder. The header is read and dropped; after it every three-byte record moves
 * the running position and becomes a point or opens a new layer, until the end record finishes the
 * builder. Each other way out returns without that finish.
 */
#include "UEPExp/CDSTDesign.h"

#include "UEPExp/CDesignByteStream.h"
#include "UEPExp/CForeignDesignBuilder.h"

#include <array>

namespace UEPExp {

namespace {

constexpr std::size_t kDstHeaderBlocks = 64;
constexpr std::size_t kDstHeaderBlockSize = 8;

struct SDstBitMove {
    std::int8_t dx;
    std::int8_t dy;
};

// The move of each bit, of bytes 0, 1 and 2 of a record.
constexpr std::array<std::array<SDstBitMove, 8>, 3> kDstBitMoves = {{
    {{{1, 0}, {-1, 0}, {9, 0}, {-9, 0}, {0, -9}, {0, 9}, {0, -1}, {0, 1}}},
    {{{3, 0}, {-3, 0}, {27, 0}, {-27, 0}, {0, -27}, {0, 27}, {0, -3}, {0, 3}}},
    {{{0, 0}, {0, 0}, {81, 0}, {-81, 0}, {0, -81}, {0, 81}, {0, 0}, {0, 0}}},
}};

}  // namespace

CDesign* CDSTDesign::readExpStream(CDesignByteStream& stream, std::int32_t x, std::int32_t y)
{
    std::array<std::uint8_t, kDstHeaderBlockSize> block{};
    for (std::size_t read = 0; read < kDstHeaderBlocks && stream.isGood(); ++read) {
        if (!stream.readBytes(block.data(), block.size())) {
            return nullptr;
        }
    }
    CForeignDesignBuilder builder(*this, stream);
    if (!builder.start(kDefaultThreadColour, static_cast<float>(x), static_cast<float>(y), kKindJump)) {
        return nullptr;
    }
    std::array<std::uint8_t, 3> record{};
    while (stream.isGood()) {
        if (!stream.readBytes(record.data(), record.size())) {
            return nullptr;
        }
        std::int32_t dx = 0;
        std::int32_t dy = 0;
        // The moves of all set bits add up, and opposite bits cancel. The bytes 0x05, 0x04, 0x00
        // give dx = 1 + 9 + 27 = 37; the furthest reach is 121 along each axis.
        for (std::size_t byte = 0; byte < record.size(); ++byte) {
            for (std::size_t bit = 0; bit < 8; ++bit) {
                if ((record[byte] & (1U << bit)) != 0) {
                    dx += kDstBitMoves[byte][bit].dx;
                    dy += kDstBitMoves[byte][bit].dy;
                }
            }
        }
        const std::uint8_t flags = record[2];
        const bool control = (flags & 0xC0) == 0xC0;
        // Tested before the position moves. The bits 0x30 are the y moves -81 and +81, which
        // cancel each other, so the pair is free to mark the end: 00 00 F3 ends the design, while
        // 00 00 C3 opens a layer.
        if (control && record[0] == 0 && record[1] == 0 && (flags & 0x30) == 0x30) {
            builder.finish();
            return nullptr;
        }
        CForeignDesignBuilder::moveBy(x, dx);
        CForeignDesignBuilder::moveBy(y, dy);
        const auto px = static_cast<float>(x);
        const auto py = static_cast<float>(y);
        bool made = false;
        if (control) {
            made = builder.startLayer(builder.derivedColour(), px, py, kKindJump);
        } else {
            made = builder.append(px, py, (flags & 0x80) != 0 ? kKindJump : kKindStitch);
        }
        if (!made) {
            return nullptr;
        }
    }
    stream.refuse(stream.getReadPosition(), "the data end before the end record");
    return nullptr;
}

}  // namespace UEPExp
