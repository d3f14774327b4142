/*
 * Turns the bytes of a font file into a chain of segments and looks characters up in it. The
 * reader checks lengths before it copies and checks each finished segment before linking it, so
 * `findGlyph` and `isSet` can index the arrays without checks of their own. The caller owns the
 * head, and each segment holds the next.
 */
#include "kit/PegFontFile.h"

namespace {

constexpr std::size_t kPreambleSize = 2 + 144;
constexpr std::size_t kSegmentHeaderSize = 26;

std::uint16_t readU16(const std::uint8_t* p)
{
    // Low byte first, whatever the machine's own order: 0x34 0x12 reads as 0x1234.
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

std::uint32_t readU32(const std::uint8_t* p)
{
    return readU16(p) | (static_cast<std::uint32_t>(readU16(p + 2)) << 16);
}

// A segment whose every glyph lies inside its scan lines.
bool isConsistent(const PegFontSegment& s)
{
    // Glyph i needs offsets i and i + 1, so there must be one more offset than glyphs: characters
    // 32 to 34 are three glyphs and need four. The order test comes first because a negative
    // difference would turn huge in the cast.
    if (s.last < s.first || s.offsets.size() < static_cast<std::size_t>(s.last - s.first) + 2 || s.height == 0 ||
        s.data.size() < static_cast<std::size_t>(s.bytesPerLine) * s.height) {
        return false;
    }
    const std::size_t glyphs = static_cast<std::size_t>(s.last - s.first) + 1;
    for (std::size_t i = 0; i < glyphs; ++i) {
        // Offsets may repeat, which gives a glyph of width 0, but never fall or pass the end of
        // the line: 3 bytes per line allow offsets up to 24.
        if (s.offsets[i + 1] < s.offsets[i] || s.offsets[i + 1] > static_cast<std::size_t>(s.bytesPerLine) * 8) {
            return false;
        }
    }
    return true;
}

}  // namespace

const PegFontSegment* PegFontSegment::findGlyph(unsigned code, int& offset, int& width) const
{
    // The first segment that holds the code wins when ranges overlap. On null, `offset` and
    // `width` stay as the caller set them.
    for (const PegFontSegment* s = this; s != nullptr; s = s->next.get()) {
        if (code >= s->first && code <= s->last) {
            const std::size_t i = code - s->first;
            offset = s->offsets[i];
            width = s->offsets[i + 1] - s->offsets[i];
            return s;
        }
    }
    return nullptr;
}

std::unique_ptr<PegFontSegment> pegReadFontFile(const std::uint8_t* bytes, std::size_t size)
{
    if (bytes == nullptr || size < kPreambleSize || bytes[0] != 0x34 || bytes[1] != 0x12) {
        return nullptr;
    }
    std::unique_ptr<PegFontSegment> head;
    PegFontSegment* last = nullptr;
    std::size_t pos = kPreambleSize;
    // `pos` never passes `size`, so the unsigned difference cannot wrap; each step below checks
    // what is left before it moves on.
    while (size - pos >= kSegmentHeaderSize) {
        const std::uint8_t* h = bytes + pos;
        auto segment = std::make_unique<PegFontSegment>();
        segment->type = h[0];
        segment->ascent = h[1];
        segment->descent = h[2];
        segment->height = h[3];
        segment->bytesPerLine = readU16(h + 4);
        segment->first = readU16(h + 6);
        segment->last = readU16(h + 8);
        const std::size_t count = readU16(h + 24);
        pos += kSegmentHeaderSize;
        if ((size - pos) / 2 < count) {
            break;
        }
        segment->offsets.resize(count);
        for (std::size_t i = 0; i < count; ++i) {
            segment->offsets[i] = readU16(bytes + pos + i * 2);
        }
        pos += count * 2;
        if (size - pos < 4) {
            break;
        }
        const std::uint32_t length = readU32(bytes + pos);
        pos += 4;
        if (length == 0 || size - pos < length) {
            break;
        }
        segment->data.assign(bytes + pos, bytes + pos + length);
        pos += length;
        // Leaving here drops this segment alone; those already linked are still returned.
        if (!isConsistent(*segment)) {
            break;
        }
        // Taken before the move, which leaves `segment` null.
        PegFontSegment* added = segment.get();
        if (last == nullptr) {
            head = std::move(segment);
        } else {
            last->next = std::move(segment);
        }
        last = added;
    }
    return head;
}
