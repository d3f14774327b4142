// The screen picture of channel 85: the snapshot reply turned into a PNG file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace hostlink {

constexpr std::uint8_t kSnapshotChannel = 85;

struct SSnapshot {
    std::uint8_t flags{0};
    std::uint8_t bitsPerPixel{0};
    std::uint16_t width{0};
    std::uint16_t height{0};
    std::uint32_t transparentColor{0};
    // Width x height pixels of 4 bytes: blue, green, red, unused.
    std::string pixels;
};

// The request for a picture (command 0) and for a tap at (x, y) (command 1, pointer 1).
std::string encodeSnapshotRequest();
std::string encodeTapRequest(std::int32_t x, std::int32_t y);
// A snapshot reply: the 10-byte header and one zlib stream of exactly the
// header's pixels at 32 bits; nothing (with the reason) for anything else.
std::optional<SSnapshot> decodeSnapshot(const std::string& reply, std::string& error);
// The PNG file (8-bit RGB) of the picture.
std::string encodePng(const SSnapshot& snapshot);

}  // namespace hostlink
