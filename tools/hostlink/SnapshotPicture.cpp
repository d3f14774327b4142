#include "SnapshotPicture.h"

#include "HostLinkFormat.h"

#include <zlib.h>

#include <vector>

namespace hostlink {

namespace {

constexpr std::size_t kSnapshotHeaderSize = 10;

std::uint32_t readLE(const std::string& bytes, std::size_t at, int count)
{
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) {
        value = (value << 8) | static_cast<std::uint8_t>(bytes[at + static_cast<std::size_t>(i)]);
    }
    return value;
}

void putBE(std::string& out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<char>((value >> shift) & 0xFF));
    }
}

void putChunk(std::string& out, const char* type, const std::string& data)
{
    putBE(out, static_cast<std::uint32_t>(data.size()));
    const std::string body = std::string(type, 4) + data;
    out += body;
    putBE(out, static_cast<std::uint32_t>(
                   crc32(0L, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()))));
}

}  // namespace

std::string encodeSnapshotRequest()
{
    return encodeLongs({0});
}

std::string encodeTapRequest(std::int32_t x, std::int32_t y)
{
    return encodeLongs({1, 1, x, y});
}

std::optional<SSnapshot> decodeSnapshot(const std::string& reply, std::string& error)
{
    if (reply.size() < kSnapshotHeaderSize) {
        error = "reply shorter than the 10-byte header";
        return std::nullopt;
    }
    SSnapshot snapshot;
    snapshot.flags = static_cast<std::uint8_t>(reply[0]);
    snapshot.bitsPerPixel = static_cast<std::uint8_t>(reply[1]);
    snapshot.width = static_cast<std::uint16_t>(readLE(reply, 2, 2));
    snapshot.height = static_cast<std::uint16_t>(readLE(reply, 4, 2));
    snapshot.transparentColor = readLE(reply, 6, 4);
    if (snapshot.bitsPerPixel != 32) {
        error = "only 32-bit pictures are supported";
        return std::nullopt;
    }
    const std::size_t expected = static_cast<std::size_t>(snapshot.width) * snapshot.height * 4;
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) {
        error = "inflate cannot start";
        return std::nullopt;
    }
    // One byte more than expected, so that too much data shows.
    snapshot.pixels.assign(expected + 1, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(reply.data() + kSnapshotHeaderSize));
    stream.avail_in = static_cast<uInt>(reply.size() - kSnapshotHeaderSize);
    stream.next_out = reinterpret_cast<Bytef*>(snapshot.pixels.data());
    stream.avail_out = static_cast<uInt>(snapshot.pixels.size());
    const int result = inflate(&stream, Z_FINISH);
    const std::size_t produced = snapshot.pixels.size() - stream.avail_out;
    inflateEnd(&stream);
    if (result != Z_STREAM_END || produced != expected) {
        error = "the zlib stream does not hold exactly width x height x 4 bytes";
        return std::nullopt;
    }
    snapshot.pixels.resize(expected);
    return snapshot;
}

std::string encodePng(const SSnapshot& snapshot)
{
    std::string raw;
    raw.reserve(static_cast<std::size_t>(snapshot.height) * (snapshot.width * 3 + 1));
    for (std::size_t y = 0; y < snapshot.height; ++y) {
        raw.push_back('\0');
        for (std::size_t x = 0; x < snapshot.width; ++x) {
            const std::size_t at = (y * snapshot.width + x) * 4;
            raw.push_back(snapshot.pixels[at + 2]);
            raw.push_back(snapshot.pixels[at + 1]);
            raw.push_back(snapshot.pixels[at]);
        }
    }
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<Bytef> packed(packedSize);
    compress2(packed.data(), &packedSize, reinterpret_cast<const Bytef*>(raw.data()), static_cast<uLong>(raw.size()),
              Z_DEFAULT_COMPRESSION);
    std::string png("\x89PNG\r\n\x1A\n", 8);
    std::string header;
    putBE(header, snapshot.width);
    putBE(header, snapshot.height);
    header += std::string("\x08\x02\x00\x00\x00", 5);
    putChunk(png, "IHDR", header);
    putChunk(png, "IDAT", std::string(reinterpret_cast<const char*>(packed.data()), packedSize));
    putChunk(png, "IEND", std::string());
    return png;
}

}  // namespace hostlink
