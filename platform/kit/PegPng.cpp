/*
 * Turns kit pixels into PNG bytes and the bytes of picture files back into kit pixels. Writing
 * builds the whole PNG in memory with zlib; the file writer then stores it under a temporary name
 * and renames it. Reading runs the other way: the file's bytes are first checked for their header,
 * sides and claimed sizes, and only bytes that pass reach stb_image. No state is kept between
 * calls, and failure shows as an empty vector, false or an empty optional.
 */
#include "kit/PegPng.h"

#include <stb/stb_image.h>
#include <zlib.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>

namespace {

// Most significant byte first, the order PNG uses for its numbers: 280 (0x00000118) goes out as 00
// 00 01 18.
void putU32(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    out.push_back(static_cast<std::uint8_t>(value >> 24));
    out.push_back(static_cast<std::uint8_t>(value >> 16));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
    out.push_back(static_cast<std::uint8_t>(value));
}

// The length counts the data alone, while the CRC covers type and data, so `start` is taken after
// the length is written. `type` must point to at least four characters.
void putChunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data)
{
    putU32(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    const uLong crc = crc32(0L, out.data() + start, static_cast<uInt>(out.size() - start));
    putU32(out, static_cast<std::uint32_t>(crc));
}

std::uint32_t readU32(const std::uint8_t* p)
{
    // The bytes are widened before the shift: a plain byte would become a signed int, and 0x80 or
    // more shifted by 24 does not fit one.
    return (static_cast<std::uint32_t>(p[0]) << 24) | (static_cast<std::uint32_t>(p[1]) << 16) |
           (static_cast<std::uint32_t>(p[2]) << 8) | p[3];
}

std::uint32_t readLittleU32(const std::uint8_t* p)
{
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

constexpr std::uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::size_t kChunkFrame = 12;  // length, type and CRC around a chunk's data

bool isPng(const std::uint8_t* bytes, std::size_t size)
{
    return size >= sizeof kPngSignature && std::memcmp(bytes, kPngSignature, sizeof kPngSignature) == 0;
}

bool isBmp(const std::uint8_t* bytes, std::size_t size)
{
    return size >= 2 && bytes[0] == 'B' && bytes[1] == 'M';
}

// Every chunk up to "IEND" lies inside the data, and image data comes before it: a length the data does not
// hold would have the decoder ask for that much memory.
bool pngChunksFit(const std::uint8_t* bytes, std::size_t size)
{
    // The caller has matched the signature, so `size` is at least 8 and `size - pos` cannot wrap
    // below zero.
    std::size_t pos = sizeof kPngSignature;
    bool imageData = false;
    while (size - pos >= kChunkFrame) {
        const std::uint32_t length = readU32(bytes + pos);
        // The length is compared with what is left instead of being added to `pos`, so a huge
        // claim cannot overflow. With 100 bytes left, a chunk may hold up to 88. Passing this test
        // also keeps `pos` within `size` for the next round.
        if (length > size - pos - kChunkFrame) {
            return false;
        }
        const std::uint8_t* type = bytes + pos + 4;
        // The walk stops here, so bytes after the end chunk are not looked at. An end chunk with
        // no image data before it counts as a failure.
        if (std::memcmp(type, "IEND", 4) == 0) {
            return imageData;
        }
        imageData = imageData || std::memcmp(type, "IDAT", 4) == 0;
        pos += kChunkFrame + length;
    }
    return false;
}

// An uncompressed BMP holds all its rows after its pixel offset.
bool bmpRowsFit(const std::uint8_t* bytes, std::size_t size)
{
    // The last field read, the compression, fills bytes 30 to 33.
    constexpr std::size_t kInfoEnd = 34;
    if (size < kInfoEnd) {
        return false;
    }
    const std::uint32_t offset = readLittleU32(bytes + 10);
    const auto width = static_cast<std::int32_t>(readLittleU32(bytes + 18));
    const auto height = static_cast<std::int32_t>(readLittleU32(bytes + 22));
    const std::uint32_t bitsPerPixel =
        static_cast<std::uint32_t>(bytes[28]) | (static_cast<std::uint32_t>(bytes[29]) << 8);
    const std::uint32_t compression = readLittleU32(bytes + 30);
    constexpr std::uint32_t kUncompressed = 0;
    constexpr std::uint32_t kBitFields = 3;
    // The size of compressed rows does not follow from the picture's sides, so those files are
    // left for the decoder to judge.
    if (compression != kUncompressed && compression != kBitFields) {
        return true;
    }
    // Rows are padded to whole 4-byte words: 3 pixels of 24 bits are 72 bits, (72 + 31) / 32 gives
    // 3 words, so 12 bytes. A negative side is negated in 64 bits because the lowest 32-bit value
    // has no positive counterpart there.
    const std::uint64_t rowBytes =
        (static_cast<std::uint64_t>(width < 0 ? -static_cast<std::int64_t>(width) : width) * bitsPerPixel + 31) / 32 *
        4;
    const std::uint64_t rows = static_cast<std::uint64_t>(height < 0 ? -static_cast<std::int64_t>(height) : height);
    // The offset is tested first; otherwise `size - offset` could wrap to a huge number and let
    // short data through.
    return offset <= size && rowBytes * rows <= size - offset;
}

}  // namespace

std::vector<std::uint8_t> pegEncodePng(const PegColor* pixels, int width, int height, int stride)
{
    std::vector<std::uint8_t> raw;
    // Each row takes one filter byte and three bytes per pixel: 280 x 120 pixels need 120 * 841 =
    // 100920 bytes.
    raw.reserve(static_cast<std::size_t>(height) * (static_cast<std::size_t>(width) * 3 + 1));
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);  // no filter
        // Rows are found by `stride`, so the source may be wider than the picture; pixels beyond
        // `width` are skipped.
        const PegColor* row = pixels + static_cast<std::size_t>(y) * stride;
        for (int x = 0; x < width; ++x) {
            raw.push_back(static_cast<std::uint8_t>(row[x] >> 16));
            raw.push_back(static_cast<std::uint8_t>(row[x] >> 8));
            raw.push_back(static_cast<std::uint8_t>(row[x]));
        }
    }
    // `packedSize` goes in as the room available, here the worst case, and comes back as the bytes
    // used, which is why the buffer is cut afterwards.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), Z_DEFAULT_COMPRESSION) !=
        Z_OK) {
        return {};
    }
    packed.resize(packedSize);

    std::vector<std::uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    putU32(header, static_cast<std::uint32_t>(width));
    putU32(header, static_cast<std::uint32_t>(height));
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, no filter, no interlace
    putChunk(out, "IHDR", header);
    putChunk(out, "IDAT", packed);
    putChunk(out, "IEND", {});
    return out;
}

bool pegWritePngFile(const std::string& path, const PegColor* pixels, int width, int height, int stride)
{
    const std::vector<std::uint8_t> bytes = pegEncodePng(pixels, width, height, stride);
    if (bytes.empty()) {
        return false;
    }
    const std::string temporary = path + ".tmp";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    // Buffered data may fail to reach the disk only at the flush or the close, so all three
    // results count. Each call stands left of the `&&`, so the file is closed even after a failed
    // write.
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    written = std::fflush(file) == 0 && written;
    written = std::fclose(file) == 0 && written;
    // The target is first touched by the rename, after a complete write and close: a failure
    // before that leaves an earlier file at `path` as it was.
    if (!written || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

PegPictureFault pegCheckPicture(const std::uint8_t* bytes, std::size_t size, const PegPictureLimits& limits, int& width,
                                int& height)
{
    width = 0;
    height = 0;
    // The decoder takes the length as an int, so a larger size would not survive the cast below.
    if (bytes == nullptr || size == 0 || size > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        return PegPictureFault::kUnreadable;
    }
    int channels = 0;
    if (stbi_info_from_memory(bytes, static_cast<int>(size), &width, &height, &channels) == 0 || width <= 0 ||
        height <= 0) {
        return PegPictureFault::kUnreadable;
    }
    // Kit bitmaps have 16-bit sides, and no picture of the screens comes near `kMaxPicturePixels`.
    if (width > limits.maxWidth || height > limits.maxHeight || width > 0xFFFF || height > 0xFFFF ||
        static_cast<std::size_t>(width) * static_cast<std::size_t>(height) > kMaxPicturePixels) {
        // 4096 x 4096 just passes the default limits. When a caller allows longer sides the
        // product still counts: 8192 x 4096 is refused. `width` and `height` keep the values read,
        // so the caller can report them.
        return PegPictureFault::kTooLarge;
    }
    if (isPng(bytes, size)) {
        return pngChunksFit(bytes, size) ? PegPictureFault::kNone : PegPictureFault::kTruncated;
    }
    if (isBmp(bytes, size)) {
        return bmpRowsFit(bytes, size) ? PegPictureFault::kNone : PegPictureFault::kTruncated;
    }
    // Other formats whose header the decoder could read pass on their sides alone; damage in their
    // data shows only when decoding.
    return PegPictureFault::kNone;
}

std::optional<PegPicture> pegDecodePicture(const std::uint8_t* bytes, std::size_t size, const PegPictureLimits& limits)
{
    int width = 0;
    int height = 0;
    if (pegCheckPicture(bytes, size, limits, width, height) != PegPictureFault::kNone) {
        return std::nullopt;
    }
    int channels = 0;
    // Four channels are asked for whatever the file holds, so the loop below can step by 4 bytes;
    // a file without alpha gets 255.
    stbi_uc* data = stbi_load_from_memory(bytes, static_cast<int>(size), &width, &height, &channels, 4);
    if (data == nullptr) {
        return std::nullopt;
    }
    PegPicture picture;
    picture.width = width;
    picture.height = height;
    picture.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
        const stbi_uc* p = data + i * 4;
        // Alpha goes into the top byte, the one `pegEncodePng` drops.
        picture.pixels[i] = (static_cast<PegColor>(p[3]) << 24) | pegRgb(p[0], p[1], p[2]);
    }
    stbi_image_free(data);
    return picture;
}

std::optional<PegPicture> pegReadPictureFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    // The extra parentheses around the first iterator keep this from being read as a function
    // declaration. An empty file gives size 0, which the check refuses.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return pegDecodePicture(bytes.data(), bytes.size());
}
