/*
 * Turns a design into the bytes of eight embroidery formats. `walk` changes the absolute steps
 * into relative moves short enough for the format and passes them to a `CRecords` subclass, which
 * encodes them and remembers what the format needs between records. The write functions then build
 * the header, palette or thumbnails around those bytes. Where a header holds a count or offset
 * that depends on the stitches, the records go into a buffer of their own first, or the value is
 * filled in afterwards. The subclasses append to a vector they hold by reference, so it must
 * outlive them.
 */
#include "ForeignFileWriters.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <string>

namespace uep {

namespace {

// The records a format writes for the steps of a design, given as moves.
class CRecords {
public:
    // The interface has no closing call: where a format has an end record, the write function
    // calls the subclass's own `end()` after `walk` returns.
    virtual ~CRecords() = default;
    virtual void stitch(std::int32_t dx, std::int32_t dy) = 0;
    virtual void jump(std::int32_t dx, std::int32_t dy) = 0;
    virtual void trim() = 0;
    virtual void colourChange(std::size_t layer) = 0;
};

// Each step as moves of at most `stitchReach` (stitches) or `jumpReach`
// (jumps) per axis: a longer stitch becomes jumps and the stitch that
// lands, cut in equal parts.
void walk(const FileDesign& design, std::int32_t stitchReach, std::int32_t jumpReach, CRecords& records)
{
    // The position carries over from layer to layer, so the first move of a layer is measured from
    // the last step of the one before.
    std::int32_t x = 0;
    std::int32_t y = 0;
    for (std::size_t layer = 0; layer < design.size(); ++layer) {
        if (layer > 0) {
            records.colourChange(layer);
        }
        for (const SFileStep& step : design[layer].steps) {
            // A trim's x and y are not read, and the position stays where it was.
            if (step.kind == EFileStep::kTrim) {
                records.trim();
                continue;
            }
            const bool stitch = step.kind == EFileStep::kStitch;
            const std::int32_t reach = stitch ? stitchReach : jumpReach;
            const std::int32_t dx = step.x - x;
            const std::int32_t dy = step.y - y;
            const std::int32_t longest = std::max(std::abs(dx), std::abs(dy));
            // Rounds up, so no part exceeds the reach: a move of 300 with reach 121 gives (300 +
            // 120) / 121 = 3 parts of 100. The minimum of 1 keeps a step that does not move as one
            // record of (0, 0), and avoids a division by zero below.
            const std::int32_t parts = std::max(1, (longest + reach - 1) / reach);
            std::int32_t doneX = 0;
            std::int32_t doneY = 0;
            for (std::int32_t part = 1; part <= parts; ++part) {
                // Cuts are taken from the whole move and each record is the difference of two
                // cuts, so rounding does not add up and the last part lands exactly on the step. A
                // move of 200 in 3 parts goes to 66, 133 and 200, written as 66, 67 and 67.
                const std::int32_t toX = dx * part / parts;
                const std::int32_t toY = dy * part / parts;
                if (stitch && part == parts) {
                    records.stitch(toX - doneX, toY - doneY);
                } else {
                    records.jump(toX - doneX, toY - doneY);
                }
                doneX = toX;
                doneY = toY;
            }
            x = step.x;
            y = step.y;
        }
    }
}

// Keeps the low eight bits of each value, so negative moves come out in two's complement: -5 is
// written as 0xFB. Callers must keep values in range, as higher bits are dropped silently.
void put(FileBytes& out, std::initializer_list<std::int32_t> bytes)
{
    for (const std::int32_t byte : bytes) {
        out.push_back(static_cast<std::uint8_t>(byte & 0xFF));
    }
}

// Writes the characters without a length or a closing zero.
void putText(FileBytes& out, const std::string& text)
{
    out.insert(out.end(), text.begin(), text.end());
}

// ---- DST: three-byte records; x and y in balanced ternary, one bit per digit and sign.

// For the digits of weight 1, 3, 9, 27 and 81: the byte holding them and the
// bits of +x, -x, +y, -y.
struct SDstDigit {
    // Index into the three bytes of a record. The masks of the last byte leave bits 0x03 and 0xC0
    // free for the record's flags.
    std::size_t byte;
    std::uint8_t plusX;
    std::uint8_t minusX;
    std::uint8_t plusY;
    std::uint8_t minusY;
};
constexpr std::array<SDstDigit, 5> kDstDigits = {{
    {0, 0x01, 0x02, 0x80, 0x40},  // 1
    {1, 0x01, 0x02, 0x80, 0x40},  // 3
    {0, 0x04, 0x08, 0x20, 0x10},  // 9
    {1, 0x04, 0x08, 0x20, 0x10},  // 27
    {2, 0x04, 0x08, 0x20, 0x10},  // 81
}};
// The largest sum of the five digits: 1 + 3 + 9 + 27 + 81. A longer move would leave a rest that
// `record` drops.
constexpr std::int32_t kDstReach = 121;

class CDstRecords : public CRecords {
public:
    explicit CDstRecords(FileBytes& out) : m_out(out) {}

    void stitch(std::int32_t dx, std::int32_t dy) override { record(dx, dy, 0x03); }
    void jump(std::int32_t dx, std::int32_t dy) override { record(dx, dy, 0x83); }
    // No trim record: the machine cuts where a long jump follows stitches.
    void trim() override {}
    // Counted like a stitch or jump, because it goes through `record`; the closing bytes from
    // `end` are not.
    void colourChange(std::size_t /*layer*/) override { record(0, 0, 0xC3); }
    void end() { put(m_out, {0x00, 0x00, 0xF3}); }
    std::int32_t getRecordCount() const { return m_records; }

private:
    // Peels off the balanced-ternary digits from the lowest up and sets one bit for each that is
    // not zero. For dx = 5 and dy = 0 the digits are -1, -1 and +1 (-1 - 3 + 9), so a stitch is
    // written as 0x06, 0x02, 0x03.
    void record(std::int32_t dx, std::int32_t dy, std::uint8_t flags)
    {
        std::array<std::uint8_t, 3> bytes{0x00, 0x00, flags};
        std::int32_t restX = dx;
        std::int32_t restY = dy;
        for (const SDstDigit& digit : kDstDigits) {
            const std::int32_t digitX = balancedDigit(restX);
            const std::int32_t digitY = balancedDigit(restY);
            bytes[digit.byte] |= digitX > 0 ? digit.plusX : (digitX < 0 ? digit.minusX : 0);
            bytes[digit.byte] |= digitY > 0 ? digit.plusY : (digitY < 0 ? digit.minusY : 0);
            // Taking the digit off first makes the rest divisible by 3, so the division is exact
            // for negative values too: 5 goes to (5 + 1) / 3 = 2, then to (2 + 1) / 3 = 1.
            restX = (restX - digitX) / 3;
            restY = (restY - digitY) / 3;
        }
        m_out.insert(m_out.end(), bytes.begin(), bytes.end());
        ++m_records;
    }

    // The lowest balanced-ternary digit of `value`: -1, 0 or 1.
    static std::int32_t balancedDigit(std::int32_t value)
    {
        // `%` takes the sign of the dividend in C++, so adding 3 brings the remainder into 0 to 2:
        // -4 gives -1, then 2, which becomes the digit -1.
        const std::int32_t rest = ((value % 3) + 3) % 3;
        return rest == 2 ? -1 : rest;
    }

    FileBytes& m_out;
    std::int32_t m_records{0};
};

// Builds one header entry, with the number right-aligned in `digits` columns: "ST", 12 and 7 give
// "ST:     12" and a carriage return. The sign stands before the padding and is not counted in the
// width. A number wider than the field is written whole and makes the entry longer.
std::string dstField(const std::string& name, std::int64_t value, std::size_t digits, bool signedValue)
{
    std::string number = std::to_string(std::llabs(value));
    // The comparison comes first because the subtraction is unsigned and would wrap for a number
    // wider than the field.
    number.insert(0, digits > number.size() ? digits - number.size() : 0, ' ');
    return name + ":" + (signedValue ? std::string(value < 0 ? "-" : "+") : std::string()) + number + "\r";
}

// ---- EXP: two-byte records, escapes after 0x80.

constexpr std::int32_t kExpReach = 127;

// Reach 127 keeps a move's first byte from being 0x80, which would read as the start of an escape;
// the lowest value, -127, is 0x81.
class CExpRecords : public CRecords {
public:
    explicit CExpRecords(FileBytes& out) : m_out(out) {}

    void stitch(std::int32_t dx, std::int32_t dy) override
    {
        put(m_out, {dx, dy});
        m_stitched = true;
    }
    void jump(std::int32_t dx, std::int32_t dy) override { put(m_out, {0x80, 0x04, dx, dy}); }
    // A cut before the layer's first stitch cuts nothing and is not written.
    void trim() override
    {
        if (m_stitched) {
            put(m_out, {0x80, 0x80, 0x07, 0x00});
        }
    }
    void colourChange(std::size_t /*layer*/) override
    {
        put(m_out, {0x80, 0x01, 0x00, 0x00});
        // Starts the new layer without stitches, so that a trim at its beginning is left out.
        m_stitched = false;
    }

private:
    FileBytes& m_out;
    bool m_stitched{false};
};

// ---- JEF and SEW: two-byte records, escapes after 0x80.

constexpr std::int32_t kJefReach = 127;

// Counts points while it writes, because the JEF header states their number. A long stitch counts
// once for each part it was cut into, a colour change counts as one, and the end record is left
// out.
class CJefRecords : public CRecords {
public:
    explicit CJefRecords(FileBytes& out) : m_out(out) {}

    void stitch(std::int32_t dx, std::int32_t dy) override
    {
        put(m_out, {dx, dy});
        ++m_points;
    }
    void jump(std::int32_t dx, std::int32_t dy) override
    {
        put(m_out, {0x80, 0x02, dx, dy});
        ++m_points;
    }
    // No trim record: a long jump after stitches is cut.
    void trim() override {}
    void colourChange(std::size_t /*layer*/) override
    {
        put(m_out, {0x80, 0x01, 0x00, 0x00});
        ++m_points;
    }
    void end() { put(m_out, {0x80, 0x10}); }
    std::int32_t getPointCount() const { return m_points; }

private:
    FileBytes& m_out;
    std::int32_t m_points{0};
};

// Returns the finished records, end included, and sets `points` to their count. JEF and SEW share
// it, though SEW has no use for the count.
FileBytes jefStitches(const FileDesign& design, std::int32_t& points)
{
    FileBytes records;
    CJefRecords jef(records);
    walk(design, kJefReach, kJefReach, jef);
    jef.end();
    points = jef.getPointCount();
    return records;
}

// ---- PEC (and the PEC block of PES): values of seven bits, or of twelve with flags.

constexpr std::int32_t kPecReach = 2047;
// The flags lie above the four value bits in the first byte of a long value. With either flag that
// byte is at most 0xAF, so it cannot be mistaken for the 0xFE of a colour change or the 0xFF of
// the end.
constexpr std::uint8_t kPecJump = 0x10;
constexpr std::uint8_t kPecTrim = 0x20;

// Holds a trim back until the next record shows how to write it. Several trims in a row therefore
// become one cut.
class CPecRecords : public CRecords {
public:
    explicit CPecRecords(FileBytes& out) : m_out(out) {}

    // PEC counts y downwards.
    void stitch(std::int32_t dx, std::int32_t dy) override
    {
        settleTrim();
        value(dx, 0, false);
        value(-dy, 0, false);
    }
    void jump(std::int32_t dx, std::int32_t dy) override
    {
        // The flag goes on both values of the jump, and the pending trim is used up here, so the
        // next jump is a plain one.
        const std::uint8_t flag = m_trimPending ? kPecTrim : kPecJump;
        m_trimPending = false;
        value(dx, flag, true);
        value(-dy, flag, true);
    }
    // The cut goes with the jump that follows.
    void trim() override { m_trimPending = true; }
    void colourChange(std::size_t layer) override
    {
        settleTrim();
        // The last byte alternates between 2 and 1, starting with 2 for layer 1.
        put(m_out, {0xFE, 0xB0, layer % 2 == 1 ? 0x02 : 0x01});
    }
    void end()
    {
        settleTrim();
        put(m_out, {0xFF, 0x00});
    }

private:
    // A cut that no jump follows is a jump in place.
    void settleTrim()
    {
        if (m_trimPending) {
            // `jump` sees the pending trim, writes the trim flag with a zero move (0xA0, 0x00
            // twice) and clears the state.
            jump(0, 0);
        }
    }
    // Writes one axis. The short form is one byte with the top bit clear; the long form is two
    // bytes with the top bit set and a 12-bit two's complement value. Thus -5 becomes 0x7B, 100
    // becomes 0x80, 0x64, and -100 becomes 0x8F, 0x9C. Jumps ask for the long form even for small
    // moves, since the short one has no room for a flag.
    void value(std::int32_t v, std::uint8_t flag, bool longForm)
    {
        if (!longForm && v >= -64 && v <= 63) {
            m_out.push_back(static_cast<std::uint8_t>(v & 0x7F));
            return;
        }
        const auto bits = static_cast<std::uint32_t>(v) & 0xFFFU;
        m_out.push_back(static_cast<std::uint8_t>(0x80U | flag | (bits >> 8)));
        m_out.push_back(static_cast<std::uint8_t>(bits & 0xFFU));
    }

    FileBytes& m_out;
    bool m_trimPending{false};
};

// The PEC block: label, colour list, the header of the stitch block (its
// last values 0x01E0 and 0x01B0 at 524), the stitches from 528, then the
// thumbnails of the design and of each colour.
FileBytes pecBlock(const FileDesign& design)
{
    FileBytes block;
    putText(block, "LA:TestDesign      \r");
    padTo(block, 48, 0x20);
    // Stored as one less than the number of layers, at offset 48. The list after it has 463 bytes
    // before the stitch header at 512; `padTo` does not shorten, so a longer list would move
    // everything behind it.
    block.push_back(static_cast<std::uint8_t>(design.size() - 1));
    for (const SFileLayer& layer : design) {
        block.push_back(static_cast<std::uint8_t>(layer.thread.pec));
    }
    padTo(block, 512, 0x20);
    FileBytes stitches;
    CPecRecords pec(stitches);
    walk(design, kPecReach, kPecReach, pec);
    pec.end();
    // Counted from offset 512, where the stitch header starts: its 16 bytes plus the stitches.
    // With 1000 bytes of stitches it is 1016, written as 0xF8, 0x03, 0x00. Being relative to the
    // block, it holds for PEC and PES alike.
    const auto thumbnails = static_cast<std::uint32_t>(528 - 512 + stitches.size());
    put(block, {0x00, 0x00});
    put(block, {static_cast<std::int32_t>(thumbnails & 0xFF), static_cast<std::int32_t>((thumbnails >> 8) & 0xFF),
                static_cast<std::int32_t>(thumbnails >> 16)});
    put(block, {0x31, 0xFF, 0xF0});
    putU16(block, 600);
    putU16(block, 400);
    putU16(block, 0x01E0);
    putU16(block, 0x01B0);
    block.insert(block.end(), stitches.begin(), stitches.end());
    // Blank thumbnails of 228 bytes, one for the design and one for each layer.
    block.resize(block.size() + 228 * (design.size() + 1), 0x00);
    return block;
}

// ---- PCS: nine-byte records of absolute 24-bit positions in units of 0.6 design units.

constexpr std::int32_t kPcsReach = 120;
constexpr std::uint8_t kPcsColourChange = 0x01;
constexpr std::uint8_t kPcsJump = 0x04;

// Adds the relative moves from `walk` up again, as this format stores absolute positions.
// `entries` must hold the colour of every layer in `design`, since `at` throws for a missing one.
// Both are kept by reference and must outlive the object.
class CPcsRecords : public CRecords {
public:
    CPcsRecords(FileBytes& out, const std::map<std::uint32_t, std::uint8_t>& entries, const FileDesign& design)
        : m_out(out), m_entries(entries), m_design(design)
    {
    }

    void stitch(std::int32_t dx, std::int32_t dy) override { record(dx, dy, 0x00, 0x00); }
    void jump(std::int32_t dx, std::int32_t dy) override { record(dx, dy, 0x00, kPcsJump); }
    void trim() override {}
    void colourChange(std::size_t layer) override
    {
        // Repeats the current position; the first byte carries the palette entry, which is zero in
        // stitches and jumps.
        record(0, 0, m_entries.at(m_design[layer].thread.rgb), kPcsColourChange);
    }
    std::uint32_t getRecordCount() const { return m_count; }

private:
    void record(std::int32_t dx, std::int32_t dy, std::uint8_t first, std::uint8_t flags)
    {
        // The sum stays in design units and is rounded only when written, so rounding errors do
        // not build up along the design.
        m_x += dx;
        m_y += dy;
        m_out.push_back(first);
        coordinate(m_x);
        m_out.push_back(0x00);
        coordinate(m_y);
        m_out.push_back(flags);
        ++m_count;
    }
    // Design units to file units (three fifths), to the nearest.
    void coordinate(std::int32_t designUnits)
    {
        const std::int64_t scaled = designUnits * 3;
        // Adding 2 before dividing by 5 rounds to the nearest, and the negative side is mirrored
        // because integer division cuts towards zero. For 4 the steps are 12, 14 / 5 = 2; for -4
        // the result is -2, stored as 0xFE, 0xFF, 0xFF.
        const std::int64_t units = scaled >= 0 ? (scaled + 2) / 5 : -((-scaled + 2) / 5);
        const auto bits = static_cast<std::uint32_t>(units) & 0xFFFFFFU;
        put(m_out, {static_cast<std::int32_t>(bits & 0xFF), static_cast<std::int32_t>((bits >> 8) & 0xFF),
                    static_cast<std::int32_t>(bits >> 16)});
    }

    FileBytes& m_out;
    const std::map<std::uint32_t, std::uint8_t>& m_entries;
    const FileDesign& m_design;
    std::int32_t m_x{0};
    std::int32_t m_y{0};
    std::uint32_t m_count{0};
};

// ---- XXX: two-byte records, escapes after 0x7F, long jumps after 0x7D.

constexpr std::int32_t kXxxReach = 124;
// Fits the signed 16-bit values of the long jump. The short reach of 124 keeps a move's first byte
// below 0x7D, so it is not taken for an escape.
constexpr std::int32_t kXxxLongReach = 32767;

// After a colour change the next pair of bytes is read as its move. `m_afterChange` remembers that
// this pair is still owed: a small jump fills it, and before any other record `landAfterChange`
// writes a zero move.
class CXxxRecords : public CRecords {
public:
    explicit CXxxRecords(FileBytes& out) : m_out(out) {}

    void stitch(std::int32_t dx, std::int32_t dy) override
    {
        landAfterChange();
        put(m_out, {dx, dy});
    }
    void jump(std::int32_t dx, std::int32_t dy) override
    {
        // Both axes must fit, because the record has one form for the pair: (10, 300) is written
        // as a long jump.
        const bool small = std::abs(dx) <= kXxxReach && std::abs(dy) <= kXxxReach;
        if (m_afterChange && small) {
            // The record after a colour change is its move.
            m_afterChange = false;
            put(m_out, {dx, dy});
            return;
        }
        landAfterChange();
        if (small) {
            put(m_out, {0x7F, 0x01, dx, dy});
        } else {
            // Low byte first, then the high byte; `put` masks both. A dx of -300 becomes 0xD4,
            // 0xFE.
            put(m_out, {0x7D, dx, dx >> 8, dy, dy >> 8});
        }
    }
    void trim() override
    {
        landAfterChange();
        put(m_out, {0x7F, 0x03, 0x00, 0x00});
    }
    void colourChange(std::size_t /*layer*/) override
    {
        landAfterChange();
        put(m_out, {0x7F, 0x08});
        m_afterChange = true;
    }
    // The end: a small move and a zero record follow it.
    void end()
    {
        landAfterChange();
        put(m_out, {0x7F, 0x7F, 0x0A, 0x14, 0x00, 0x00});
    }

private:
    void landAfterChange()
    {
        if (m_afterChange) {
            m_afterChange = false;
            put(m_out, {0x00, 0x00});
        }
    }

    FileBytes& m_out;
    bool m_afterChange{false};
};

}  // namespace

// Low byte first; bits above the sixteenth are dropped.
void putU16(FileBytes& out, std::uint32_t value)
{
    out.push_back(static_cast<std::uint8_t>(value & 0xFFU));
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFFU));
}

void putU32(FileBytes& out, std::uint32_t value)
{
    putU16(out, value & 0xFFFFU);
    putU16(out, value >> 16);
}

// Grows the vector to `size` and does nothing if it is already that long, so header fields written
// before it are kept. The write functions use it to reach fixed offsets.
void padTo(FileBytes& out, std::size_t size, std::uint8_t filler)
{
    if (out.size() < size) {
        out.resize(size, filler);
    }
}

FileBytes writeDstFile(const FileDesign& design)
{
    // Written first, because the ST entry of the header needs the record count.
    FileBytes records;
    CDstRecords dst(records);
    walk(design, kDstReach, kDstReach, dst);
    dst.end();
    FileBytes out;
    putText(out, "LA:TestDesign       \r");
    putText(out, dstField("ST", dst.getRecordCount(), 7, false));
    // The number of colour changes, one less than the number of layers.
    putText(out, dstField("CO", static_cast<std::int64_t>(design.size()) - 1, 3, false));
    for (const char* name : {"+X", "-X", "+Y", "-Y"}) {
        putText(out, dstField(name, 0, 5, false));
    }
    for (const char* name : {"AX", "AY", "MX", "MY"}) {
        putText(out, dstField(name, 0, 5, true));
    }
    putText(out, "PD:******\r");
    out.push_back(0x1A);
    // The header takes 512 bytes, and the records start right behind it.
    padTo(out, 512, 0x20);
    out.insert(out.end(), records.begin(), records.end());
    return out;
}

FileBytes writeExpFile(const FileDesign& design)
{
    FileBytes out;
    CExpRecords exp(out);
    walk(design, kExpReach, kExpReach, exp);
    return out;
}

FileBytes writeJefFile(const FileDesign& design)
{
    std::int32_t points = 0;
    const FileBytes stitches = jefStitches(design, points);
    const auto colours = static_cast<std::uint32_t>(design.size());
    FileBytes out;
    // Offset of the stitches: the header, a colour and a thread type per layer.
    putU32(out, 116 + 8 * colours);
    putU32(out, 0x14);
    putText(out, "20240517093000");
    // The text ends at 22; two zero bytes bring the colour count to offset 24.
    padTo(out, 24);
    putU32(out, colours);
    putU32(out, static_cast<std::uint32_t>(points));
    putU32(out, 0);
    // The design's extent, then four hoop extents this design does not use.
    for (std::int32_t value : {100, 100, 100, 100}) {
        putU32(out, static_cast<std::uint32_t>(value));
    }
    // The fields so far end at 52, so sixteen values of four bytes fill the four unused extents
    // exactly up to 116.
    while (out.size() < 116) {
        putU32(out, 0xFFFFFFFFU);
    }
    for (const SFileLayer& layer : design) {
        putU32(out, static_cast<std::uint32_t>(layer.thread.jef));
    }
    for (std::size_t layer = 0; layer < design.size(); ++layer) {
        putU32(out, 0x0D);
    }
    out.insert(out.end(), stitches.begin(), stitches.end());
    return out;
}

FileBytes writeSewFile(const FileDesign& design)
{
    std::int32_t points = 0;
    const FileBytes stitches = jefStitches(design, points);
    FileBytes out;
    putU16(out, static_cast<std::uint32_t>(design.size()));
    for (const SFileLayer& layer : design) {
        putU16(out, static_cast<std::uint32_t>(layer.thread.jef));
    }
    // The stitches start at the fixed offset 7544, whatever the number of layers.
    padTo(out, 7544);
    out.insert(out.end(), stitches.begin(), stitches.end());
    return out;
}

FileBytes writePecFile(const FileDesign& design)
{
    FileBytes out;
    putText(out, "#PEC0001");
    const FileBytes block = pecBlock(design);
    out.insert(out.end(), block.begin(), block.end());
    return out;
}

FileBytes writePesFile(const FileDesign& design)
{
    // A PES section of its own before the PEC block, whose place it names.
    constexpr std::uint32_t kPecAt = 47;
    FileBytes out;
    putText(out, "#PES0001");
    putU32(out, kPecAt);
    putU16(out, 1);
    putU16(out, 1);
    putText(out, "CEmbOne");
    // The fields above take 23 bytes; zeros fill the rest up to the offset stored at 8.
    padTo(out, kPecAt);
    const FileBytes block = pecBlock(design);
    out.insert(out.end(), block.begin(), block.end());
    return out;
}

FileBytes writePcsFile(const FileDesign& design)
{
    // Sixteen palette entries; the threads stand from the last entry down,
    // so that a layer's entry is not its number.
    constexpr std::size_t kEntries = 16;
    std::array<std::uint32_t, kEntries> palette{};
    std::map<std::uint32_t, std::uint8_t> entries;
    for (const SFileLayer& layer : design) {
        // Layers of the same colour share an entry. The first colour gets 15, the next new one 14,
        // so at most 16 different colours fit. Entries left over stay zero.
        if (entries.count(layer.thread.rgb) == 0) {
            const auto entry = static_cast<std::uint8_t>(kEntries - 1 - entries.size());
            entries[layer.thread.rgb] = entry;
            palette[entry] = layer.thread.rgb;
        }
    }
    FileBytes records;
    CPcsRecords pcs(records, entries, design);
    // The first record chooses the first thread.
    pcs.colourChange(0);
    // The jump reach is the largest positive 24-bit value, so ordinary jumps stay in one record,
    // while stitches are cut at 120.
    walk(design, kPcsReach, 0x7FFFFF, pcs);
    FileBytes out{0x32, 0x03};
    putU16(out, kEntries);
    for (const std::uint32_t rgb : palette) {
        put(out, {static_cast<std::int32_t>(rgb >> 16), static_cast<std::int32_t>((rgb >> 8) & 0xFF),
                  static_cast<std::int32_t>(rgb & 0xFF), 0x00});
    }
    // Includes the opening colour record and, for cut stitches, the jumps before the landing.
    putU16(out, pcs.getRecordCount());
    out.resize(out.size() + 18, 0x00);
    out.insert(out.end(), records.begin(), records.end());
    return out;
}

FileBytes writeXxxFile(const FileDesign& design)
{
    FileBytes out;
    padTo(out, 39);
    putU16(out, static_cast<std::uint32_t>(design.size()));
    padTo(out, 256);
    CXxxRecords xxx(out);
    walk(design, kXxxReach, kXxxLongReach, xxx);
    xxx.end();
    // The stitch area ends, and the palette begins, 6 after the value at 252.
    const auto areaEnd = static_cast<std::uint32_t>(out.size());
    FileBytes value;
    putU32(value, areaEnd - 6);
    // Overwrites zeros of the padded header, so the length does not change.
    std::copy(value.begin(), value.end(), out.begin() + 252);
    for (const SFileLayer& layer : design) {
        put(out, {0x00, static_cast<std::int32_t>(layer.thread.rgb >> 16),
                  static_cast<std::int32_t>((layer.thread.rgb >> 8) & 0xFF),
                  static_cast<std::int32_t>(layer.thread.rgb & 0xFF)});
    }
    return out;
}

const std::vector<SFileFormat>& fileFormats()
{
    // Built on the first call and kept until the program ends, so the reference stays valid. Each
    // reach is the constant its writer passes to `walk` for stitches; change both together.
    static const std::vector<SFileFormat> formats = {
        {"DST", ".dst", &writeDstFile, kDstReach}, {"EXP", ".exp", &writeExpFile, kExpReach},
        {"JEF", ".jef", &writeJefFile, kJefReach}, {"SEW", ".sew", &writeSewFile, kJefReach},
        {"PEC", ".pec", &writePecFile, kPecReach}, {"PES", ".pes", &writePesFile, kPecReach},
        {"PCS", ".pcs", &writePcsFile, kPcsReach}, {"XXX", ".xxx", &writeXxxFile, kXxxReach},
    };
    return formats;
}

}  // namespace uep
