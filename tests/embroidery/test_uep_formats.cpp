// Design files of the foreign formats: their records, colours and headers, damaged and cut files, and one design written by other software's layouts in every format.
#include "ForeignFileWriters.h"
#include "UepDesignFixture.h"

#include "UEPExp/CCombinedDesign.h"
#include "UEPExp/CPCSDesign.h"
#include "UEPExp/CXXXDesign.h"
#include "UEPExp/ForeignColours.h"
#include "UEPExp/ForeignDesignReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace uep {
namespace {

using Bytes = std::vector<std::uint8_t>;
using UEPExp::EDesignFormat;
using UEPExp::SThreadColour;
using Colours = std::vector<SThreadColour>;

// A stitch after which the file cuts the thread.
constexpr std::uint8_t C = UEPExp::kKindStop;

// The colour of the first layer when the file names none; later layers without a colour go on from
// the layer before them through derived().
constexpr SThreadColour kDefault{255, 30, 150};

// The same rule as for ".exp" streams, modulo 255: from 255,30,150 it gives 60,120,230. The tests
// apply it to the colour the previous layer really has, whether that came from a table, a palette
// or this function.
SThreadColour derived(SThreadColour colour)
{
    return {static_cast<std::uint8_t>((colour.red + 60) % 255), static_cast<std::uint8_t>((colour.green + 90) % 255),
            static_cast<std::uint8_t>((colour.blue + 80) % 255)};
}

struct SCombinedDeleter {
    void operator()(UEPExp::CCombinedDesign* combined) const { delete combined; }
};

// There are two ways in. read() calls one format's reader directly, with the design held by
// m_group and the reason for a refusal in m_refusal. Tests of loading go through m_combined, which
// picks the format by the file name's ending, holds the design itself and reports a refusal in the
// trace.
class UepFormats : public UepDesignTest {
protected:
    void SetUp() override
    {
        UepDesignTest::SetUp();
        m_combined.reset(new UEPExp::CCombinedDesign());
    }
    void TearDown() override
    {
        // The combined design goes first, so designs it still holds are released while the base
        // fixture is still whole.
        m_combined.reset();
        UepDesignTest::TearDown();
    }

    // The design read from the file (held by the group), or null with `m_refusal` telling why.
    UEPExp::CDesign* read(EDesignFormat format, const Bytes& bytes)
    {
        // Cleared before each call, so the text printed by a failed assertion belongs to this file
        // and not to an earlier one.
        m_refusal.clear();
        UEPExp::CDesign* design = UEPExp::readForeignDesign(format, nullptr, bytes.data(), bytes.size(), m_refusal);
        if (design != nullptr) {
            // The group takes over the design, so tests may use the returned pointer without
            // deleting it.
            m_group->hold(*design);
        }
        return design;
    }

    // One colour per layer in order, including layers that hold no stitch, so the result can be
    // compared with a list that has one entry per layer.
    static Colours coloursOf(const UEPExp::CDesign* design)
    {
        Colours colours;
        for (const UEPExp::CStopLayer* layer = design->getFirstStopLayer(); layer != nullptr;
             layer = layer->getNext()) {
            colours.push_back({layer->getRed(), layer->getGreen(), layer->getBlue()});
        }
        return colours;
    }

    std::unique_ptr<UEPExp::CCombinedDesign, SCombinedDeleter> m_combined;
    std::string m_refusal;
};

// ---- files made by hand, laid out as the formats are

Bytes dstFile(const Bytes& records)
{
    // A 512-byte header of blanks, then the records.
    Bytes out(512 + records.size(), 0x20);
    // Record n thus lies at 512+3n, which is where offsets such as 515 in the refusal messages
    // come from.
    std::copy(records.begin(), records.end(), out.begin() + 512);
    return out;
}

// Stitch offset at 0, colour count at 24, colour values from 116, the stitches after them.
Bytes jefFile(const std::vector<std::int32_t>& colourValues, const Bytes& records)
{
    Bytes out;
    // One colour puts the stitches at 120 and two put them at 124. The offset has to grow with the
    // list, or the reader would take colour values for stitch records.
    putU32(out, static_cast<std::uint32_t>(116 + 4 * colourValues.size()));
    padTo(out, 24);
    putU32(out, static_cast<std::uint32_t>(colourValues.size()));
    padTo(out, 116);
    for (const std::int32_t value : colourValues) {
        // Negative values keep their bits through the cast, so a test can put -1 in the list.
        putU32(out, static_cast<std::uint32_t>(value));
    }
    out.insert(out.end(), records.begin(), records.end());
    return out;
}

Bytes sewFile(const std::vector<std::uint16_t>& colourValues, const Bytes& records)
{
    Bytes out;
    putU16(out, static_cast<std::uint32_t>(colourValues.size()));
    for (const std::uint16_t value : colourValues) {
        putU16(out, value);
    }
    // The stitches of this format start at a fixed place, however long the colour list is, so the
    // gap is filled up to 7544.
    padTo(out, 7544);
    out.insert(out.end(), records.begin(), records.end());
    return out;
}

// A PEC block: the colour count less one at 48, the indices after it, the
// header's last values 0x01E0 and 0x01B0 at 524, the stitches from 528.
Bytes pecBlock(std::uint8_t countByte, const Bytes& indices, const Bytes& records)
{
    Bytes out{'L', 'A', ':'};
    padTo(out, 48, 0x20);
    // The byte is passed in separately from the list, so a test can announce a count that the
    // indices do not match, such as 255 with no index at all.
    out.push_back(countByte);
    out.insert(out.end(), indices.begin(), indices.end());
    padTo(out, 512, 0x20);
    padTo(out, 524);
    putU16(out, 0x01E0);
    putU16(out, 0x01B0);
    out.insert(out.end(), records.begin(), records.end());
    return out;
}

// The mark takes 8 bytes, so the stitches start at 8+528=536, the offset that the refusals of this
// format name.
Bytes pecFile(std::uint8_t countByte, const Bytes& indices, const Bytes& records)
{
    Bytes out{'#', 'P', 'E', 'C', '0', '0', '0', '1'};
    const Bytes block = pecBlock(countByte, indices, records);
    out.insert(out.end(), block.begin(), block.end());
    return out;
}

// The block may lie anywhere after the 12 bytes of mark and offset; the tests use 20 and 100. Its
// stitches start 528 bytes after the block offset.
Bytes pesFile(std::uint32_t block, std::uint8_t countByte, const Bytes& indices, const Bytes& records)
{
    Bytes out{'#', 'P', 'E', 'S', '0', '0', '0', '1'};
    putU32(out, block);
    padTo(out, block);
    const Bytes pec = pecBlock(countByte, indices, records);
    out.insert(out.end(), pec.begin(), pec.end());
    return out;
}

// A PCS record: byte 0 (a colour change's palette entry), x and y as 24-bit values, the flags.
void pcsRecord(Bytes& out, std::uint8_t first, std::int32_t x, std::int32_t y, std::uint8_t flags)
{
    // Writes the low 24 bits, lowest byte first, in two's complement: -77 is FFFFB3 and goes out
    // as B3 FF FF.
    const auto put = [&out](std::int32_t value) {
        const auto bits = static_cast<std::uint32_t>(value) & 0xFFFFFFU;
        out.insert(out.end(), {static_cast<std::uint8_t>(bits & 0xFFU), static_cast<std::uint8_t>((bits >> 8) & 0xFFU),
                               static_cast<std::uint8_t>(bits >> 16)});
    };
    out.push_back(first);
    put(x);
    // This filler byte brings the record to 1+3+1+3+1=9 bytes, the size the tests divide by to get
    // the record count.
    out.push_back(0x00);
    put(y);
    out.push_back(flags);
}

// Without a palette the records start at 2+2+2+18=24, and each colour moves them on by 4. The
// record count is an argument of its own, so a test can announce more records than follow.
Bytes pcsFile(const Colours& palette, std::uint16_t recordCount, const Bytes& records)
{
    Bytes out{0x32, 0x03};
    putU16(out, static_cast<std::uint32_t>(palette.size()));
    for (const SThreadColour& colour : palette) {
        out.insert(out.end(), {colour.red, colour.green, colour.blue, 0x00});
    }
    putU16(out, recordCount);
    out.insert(out.end(), 18, 0x00);
    out.insert(out.end(), records.begin(), records.end());
    return out;
}

// The stitch area from 256 up to 6 after the value at 252; the palette after it.
Bytes xxxFile(const Colours& palette, const Bytes& records, std::uint32_t areaValue = 0)
{
    Bytes out;
    padTo(out, 39);
    putU16(out, static_cast<std::uint32_t>(palette.size()));
    padTo(out, 252);
    // With two bytes of records the value is 256+2-6=252, and 252+6=258 is where the area ends and
    // the palette begins. An areaValue of 0 means that the matching value is worked out here, so 0
    // itself cannot be tested through this argument.
    putU32(out, areaValue != 0 ? areaValue : static_cast<std::uint32_t>(256 + records.size() - 6));
    out.insert(out.end(), records.begin(), records.end());
    for (const SThreadColour& colour : palette) {
        out.insert(out.end(), {0x00, colour.red, colour.green, colour.blue});
    }
    return out;
}

// A PCS position (units of 0.6) in design units.
float pcs(std::int32_t units)
{
    // A unit is 5/3 of a design unit, so 3 units are 5. The division is done in double and rounded
    // once to float; the exact comparisons with the reader's points rest on the same result.
    return static_cast<float>(static_cast<double>(units) * 5.0 / 3.0);
}

struct SReadCase {
    const char* name;
    EDesignFormat format;
    Bytes file;
    std::vector<LayerPoints> layers;
};

// The formats share one picture of a design: a start point at (0,0) that stays a jump, then the
// points of the records. They differ in what counts as a jump, where a cut goes and whether a
// colour change adds a point, and the rows pin this down for each format.
TEST_F(UepFormats, read_recordsGiveLayersAndPoints)
{
    // Rows worth tracing. JEF 80 06 is no escape but a plain step of -128,6, so (1,0) leads to
    // (-127,6). PEC long values have 12 bits: 91 2C is 12C = 300 with the jump bit set, while 8F
    // FF is FFF = -1 without it. In the PEC row with 3F and 40 the file's y of -64 is negated, so
    // -5+64 gives 59. XXX 7D takes two 16-bit steps, low byte first: 2C 01 is 300 and F6 FF is
    // -10, from (9,0) to (309,-10).
    const std::vector<SReadCase> cases = {
        {"DST end record alone keeps the start point", EDesignFormat::kDst, dstFile({0x00, 0x00, 0xF3}), {{{0, 0, J}}}},
        {"DST 01 00 83 jumps by x + 1, the next record is a stitch",
         EDesignFormat::kDst,
         dstFile({0x01, 0x00, 0x83, 0x01, 0x00, 0x03, 0x00, 0x00, 0xF3}),
         {{{0, 0, J}, {1, 0, J}, {2, 0, S}}}},
        {"DST 00 00 C3 changes colour in place",
         EDesignFormat::kDst,
         dstFile({0x01, 0x00, 0x03, 0x00, 0x00, 0xC3, 0x01, 0x00, 0x03, 0x00, 0x00, 0xF3}),
         {{{0, 0, J}, {1, 0, S}}, {{1, 0, J}, {2, 0, S}}}},
        {"DST records after the end are not read",
         EDesignFormat::kDst,
         dstFile({0x00, 0x00, 0xF3, 0x01, 0x00, 0x03}),
         {{{0, 0, J}}}},
        {"JEF 80 02 makes only the next pair a jump; the landing and the last stitch stay stitches",
         EDesignFormat::kJef,
         jefFile({0}, {0x01, 0x01, 0x80, 0x02, 0x05, 0x00, 0x02, 0x00, 0x01, 0x00, 0x80, 0x10}),
         {{{0, 0, J}, {1, 1, S}, {6, 1, J}, {8, 1, S}, {9, 1, S}}}},
        {"JEF long stitch written as jumps and a stitch lands with a stitch",
         EDesignFormat::kJef,
         jefFile({0}, {0x80, 0x02, 0x7F, 0x00, 0x80, 0x04, 0x7F, 0x00, 0x0A, 0x00, 0x80, 0x10}),
         {{{0, 0, J}, {127, 0, J}, {254, 0, J}, {264, 0, S}}}},
        {"JEF one stitch is one stitch",
         EDesignFormat::kJef,
         jefFile({0}, {0x05, 0x05, 0x80, 0x10}),
         {{{0, 0, J}, {5, 5, S}}}},
        {"JEF colour change opens a layer with its point",
         EDesignFormat::kJef,
         jefFile({0, 1}, {0x01, 0x00, 0x80, 0x01, 0x02, 0x03, 0x01, 0x00, 0x01, 0x00, 0x80, 0x10}),
         {{{0, 0, J}, {1, 0, S}}, {{3, 3, J}, {4, 3, S}, {5, 3, S}}}},
        {"JEF colour change as the last record leaves its lone point",
         EDesignFormat::kJef,
         jefFile({0, 1}, {0x01, 0x00, 0x80, 0x01, 0x02, 0x00, 0x80, 0x10}),
         {{{0, 0, J}, {1, 0, S}}, {{3, 0, J}}}},
        {"JEF 80 81 (odd) is a colour change, 80 06 a move",
         EDesignFormat::kJef,
         jefFile({0, 1}, {0x80, 0x81, 0x01, 0x00, 0x80, 0x06, 0x01, 0x00, 0x80, 0x10}),
         {{{0, 0, J}}, {{1, 0, J}, {-127, 6, S}, {-126, 6, S}}}},
        {"SEW reads JEF records from 7544",
         EDesignFormat::kSew,
         sewFile({0}, {0x02, 0xFE, 0x80, 0x02, 0x03, 0x00, 0x01, 0x00, 0x80, 0x10}),
         {{{0, 0, J}, {2, -2, S}, {5, -2, J}, {6, -2, S}}}},
        // -300 is 0xED4 and y counts downwards: 200 is 0xF38 in the file.
        {"PEC first record, the jump to the design, is read",
         EDesignFormat::kPec,
         pecFile(0, {0}, {0x9E, 0xD4, 0x9F, 0x38, 0x05, 0x05, 0xFF, 0x00}),
         {{{0, 0, J}, {-300, 200, J}, {-295, 195, S}}}},
        {"PEC 91 2C is a +300 jump and the stitch after it a stitch",
         EDesignFormat::kPec,
         pecFile(0, {0}, {0x91, 0x2C, 0x00, 0x01, 0x00, 0x02, 0x00, 0xFF, 0x00}),
         {{{0, 0, J}, {300, 0, J}, {301, 0, S}, {303, 0, S}}}},
        {"PEC 8F FF is -1 without a jump; 3F and 40 are +63 and -64; y is negated",
         EDesignFormat::kPec,
         pecFile(0, {0}, {0x8F, 0xFF, 0x05, 0x3F, 0x40, 0xFF, 0x00}),
         {{{0, 0, J}, {-1, -5, S}, {62, 59, S}}}},
        {"PEC long dy with bit 4 is a jump",
         EDesignFormat::kPec,
         pecFile(0, {0}, {0x01, 0x9F, 0xFF, 0xFF, 0x00}),
         {{{0, 0, J}, {1, 1, J}}}},
        {"PEC bit 5 is a jump that cuts the thread after the last stitch",
         EDesignFormat::kPec,
         pecFile(0, {0}, {0x05, 0x00, 0x05, 0x00, 0xA0, 0x64, 0xA0, 0x00, 0x01, 0x00, 0xFF, 0x00}),
         {{{0, 0, J}, {5, 0, S}, {10, 0, C}, {110, 0, J}, {111, 0, S}}}},
        {"PEC colour change leaves the last stitch and opens a layer",
         EDesignFormat::kPec,
         pecFile(1, {0, 1}, {0x05, 0x05, 0xFE, 0xB0, 0x02, 0x01, 0x01, 0xFF, 0x00}),
         {{{0, 0, J}, {5, -5, S}}, {{5, -5, J}, {6, -6, S}}}},
        {"PEC empty design", EDesignFormat::kPec, pecFile(0, {0}, {0xFF, 0x00}), {{{0, 0, J}}}},
        {"PEC design whose first record is a short one",
         EDesignFormat::kPec,
         pecFile(0, {0}, {0x05, 0x00, 0xFF, 0x00}),
         {{{0, 0, J}, {5, 0, S}}}},
        {"PES reads the PEC block at its offset",
         EDesignFormat::kPes,
         pesFile(100, 0, {0}, {0x05, 0x05, 0xFF, 0x00}),
         {{{0, 0, J}, {5, -5, S}}}},
        {"XXX 7F 7F, a move and 00 00 end the stitches",
         EDesignFormat::kXxx,
         xxxFile({}, {0x01, 0x02, 0x03, 0x04, 0x7F, 0x7F, 0x14, 0x0A, 0x00, 0x00}),
         {{{0, 0, J}, {1, 2, S}, {4, 6, S}}}},
        {"XXX empty design", EDesignFormat::kXxx, xxxFile({}, {0x7F, 0x7F, 0x0A, 0x14, 0x00, 0x00}), {{{0, 0, J}}}},
        {"XXX 7F 03 00 00 cuts the thread after the last stitch",
         EDesignFormat::kXxx,
         xxxFile({}, {0x01, 0x01, 0x02, 0x02, 0x7F, 0x03, 0x00, 0x00, 0x7F, 0x01,
                      0x32, 0x00, 0x01, 0x00, 0x7F, 0x7F, 0x00, 0x00, 0x00, 0x00}),
         {{{0, 0, J}, {1, 1, S}, {3, 3, C}, {53, 3, J}, {54, 3, S}}}},
        {"XXX 7F 03 with a move cuts and jumps",
         EDesignFormat::kXxx,
         xxxFile({}, {0x01, 0x01, 0x7F, 0x03, 0x05, 0x00, 0x01, 0x00}),
         {{{0, 0, J}, {1, 1, C}, {6, 1, J}, {7, 1, S}}}},
        {"XXX skips 7F 17 and 7F 46, jumps 7F 01 05 FB and 7D, drops the closing layer",
         EDesignFormat::kXxx,
         xxxFile({}, {0x7F, 0x17, 0x7F, 0x46, 0x01, 0x02, 0x7F, 0x01, 0x05, 0xFB, 0x7F, 0x08,
                      0x01, 0x01, 0x02, 0x02, 0x7D, 0x2C, 0x01, 0xF6, 0xFF, 0x7F, 0x08}),
         {{{0, 0, J}, {1, 2, S}, {6, -3, J}}, {{6, -3, J}, {7, -2, J}, {9, 0, S}, {309, -10, J}}}},
        {"XXX the move after a colour change is a jump, past a skipped record",
         EDesignFormat::kXxx,
         xxxFile({}, {0x01, 0x01, 0x7F, 0x08, 0x7F, 0x17, 0x05, 0x00, 0x01, 0x00}),
         {{{0, 0, J}, {1, 1, S}}, {{1, 1, J}, {6, 1, J}, {7, 1, S}}}},
        {"XXX without a colour change keeps its one layer",
         EDesignFormat::kXxx,
         xxxFile({}, {0x01, 0x01}),
         {{{0, 0, J}, {1, 1, S}}}},
    };
    for (const SReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        const UEPExp::CDesign* design = read(c.format, c.file);
        ASSERT_NE(design, nullptr) << m_refusal;
        // The comparison includes the kind of each point, so a landing stitch wrongly read as a
        // jump fails even when all positions are right.
        EXPECT_EQ(layersOf(design), c.layers);
    }
}

// A DST step is the sum of the values of its set bits, so testing each bit alone covers the whole
// table. On one axis the values are 1, 3, 9, 27 and 81 with both signs, which limits a record to
// 121.
TEST_F(UepFormats, dst_eachBitAloneMovesByItsValue)
{
    struct SBit {
        std::size_t byte;
        std::uint8_t mask;
        float dx;
        float dy;
    };
    const std::vector<SBit> bits = {
        {0, 0x01, 1, 0},  {0, 0x02, -1, 0},  {0, 0x04, 9, 0},   {0, 0x08, -9, 0},  {0, 0x10, 0, -9},
        {0, 0x20, 0, 9},  {0, 0x40, 0, -1},  {0, 0x80, 0, 1},   {1, 0x01, 3, 0},   {1, 0x02, -3, 0},
        {1, 0x04, 27, 0}, {1, 0x08, -27, 0}, {1, 0x10, 0, -27}, {1, 0x20, 0, 27},  {1, 0x40, 0, -3},
        {1, 0x80, 0, 3},  {2, 0x04, 81, 0},  {2, 0x08, -81, 0}, {2, 0x10, 0, -81}, {2, 0x20, 0, 81},
    };
    for (const SBit& bit : bits) {
        // The mask is turned into an int because a uint8_t would be printed as a character.
        SCOPED_TRACE(testing::Message() << "byte " << bit.byte << " mask " << int{bit.mask});
        // 03 in the last byte is the plain stitch record; the tested bit is added to it with an
        // or, so the record stays a stitch for the bits of the third byte too.
        Bytes record{0x00, 0x00, 0x03};
        record[bit.byte] = static_cast<std::uint8_t>(record[bit.byte] | bit.mask);
        record.insert(record.end(), {0x00, 0x00, 0xF3});
        const UEPExp::CDesign* design = read(EDesignFormat::kDst, dstFile(record));
        ASSERT_NE(design, nullptr) << m_refusal;
        EXPECT_EQ(layersOf(design), (std::vector<LayerPoints>{{{0, 0, J}, {bit.dx, bit.dy, S}}}));
    }
}

// The colours are checked together with the layers, because in this format a colour change record
// names the palette entry of the layer it opens.
struct SPcsCase {
    const char* name;
    Colours palette;
    Bytes records;
    std::vector<LayerPoints> layers;
    Colours colours;
};

// Positions are absolute here, so there is no start point at the origin as in the other formats;
// the first record itself is the first point. The start point remains only for a file that gives
// no point at all.
TEST_F(UepFormats, pcs_recordsAreAbsoluteInUnitsOfSixTenths_withColoursByPaletteEntry)
{
    const Colours palette = {{0, 0, 0}, {200, 0, 0}, {250, 250, 250}};
    // Each entry is byte 0, x, y and the flags. The list holds plain ints so that the rows can
    // show negative positions.
    const auto records = [](std::initializer_list<std::array<std::int32_t, 4>> list) {
        Bytes out;
        for (const auto& [first, x, y, flags] : list) {
            pcsRecord(out, static_cast<std::uint8_t>(first), x, y, static_cast<std::uint8_t>(flags));
        }
        return out;
    };
    // A colour change gives no point, even with a position in it. While the design has no point
    // yet it colours the first layer, later it opens a new one: in the second row entry 1 gives
    // 200,0,0 and entry 2 gives 250,250,250. Jumps are also told by distance: from 76 to 153 is 77
    // units or 128.33 design units, so that record is a jump without flag 0x04, while 0 to 76 is
    // 126.67 and stays a stitch.
    const std::vector<SPcsCase> cases = {
        // 4,200 units of 0.6 are 7,000 design units from the origin: the first record is a stitch there.
        {"a design far from the origin: no point at the origin, every record a point",
         palette,
         records({{0, 4200, 3000, 0}, {0, 4203, 3000, 0}, {0, 4203, 3006, 0}}),
         {{{pcs(4200), pcs(3000), S}, {pcs(4203), pcs(3000), S}, {pcs(4203), pcs(3006), S}}},
         {{0, 0, 0}}},
        {"a colour change's byte 0 is its palette entry; the first one colours the first layer",
         palette,
         records({{1, 0, 0, 0x01}, {0, 3, 0, 0}, {0, 6, 0, 0}, {2, 6, 0, 0x01}, {0, 9, 0, 0}}),
         {{{pcs(3), 0, S}, {pcs(6), 0, S}}, {{pcs(9), 0, S}}},
         {{200, 0, 0}, {250, 250, 250}}},
        {"an entry past the palette takes the derived colour",
         palette,
         records({{0, 3, 0, 0}, {7, 6, 0, 0x01}, {0, 9, 0, 0}}),
         {{{pcs(3), 0, S}}, {{pcs(9), 0, S}}},
         {{0, 0, 0}, derived({0, 0, 0})}},
        {"flag 0x04 is a jump",
         palette,
         records({{0, 3, 0, 0}, {0, 10, 0, 0x04}, {0, 13, 0, 0}}),
         {{{pcs(3), 0, S}, {pcs(10), 0, J}, {pcs(13), 0, S}}},
         {{0, 0, 0}}},
        // 76 units are 126.67 design units, 77 are 128.33.
        {"a move of 127 design units or more is a jump",
         palette,
         records({{0, 0, 0, 0}, {0, 76, 0, 0}, {0, 153, 0, 0}, {0, 153, -77, 0}}),
         {{{0, 0, S}, {pcs(76), 0, S}, {pcs(153), 0, J}, {pcs(153), pcs(-77), J}}},
         {{0, 0, 0}}},
        {"a colour change as the last record adds no layer",
         palette,
         records({{0, 3, 0, 0}, {2, 3, 0, 0x01}}),
         {{{pcs(3), 0, S}}},
         {{0, 0, 0}}},
        {"no point at all: the start point stays", palette, records({{1, 0, 0, 0x01}}), {{{0, 0, J}}}, {{200, 0, 0}}},
        {"no palette", {}, records({{0, 3, 0, 0}}), {{{pcs(3), 0, S}}}, {kDefault}},
    };
    for (const SPcsCase& c : cases) {
        SCOPED_TRACE(c.name);
        const UEPExp::CDesign* design =
            read(EDesignFormat::kPcs, pcsFile(c.palette, static_cast<std::uint16_t>(c.records.size() / 9), c.records));
        ASSERT_NE(design, nullptr) << m_refusal;
        EXPECT_EQ(layersOf(design), c.layers);
        EXPECT_EQ(coloursOf(design), c.colours);
    }
}

// The lowest byte comes first and the top bit of the third gives the sign: 00 00 80 is -8,388,608
// and FF FF 7F, one bit pattern below it, is 8,388,607. The values at both ends are where a
// missing sign extension would show.
TEST_F(UepFormats, pcs_decodesCoordinatesAs24BitTwosComplement)
{
    struct SCase {
        std::uint8_t b0;
        std::uint8_t b1;
        std::uint8_t b2;
        std::int32_t value;
    };
    const std::vector<SCase> cases = {
        {0xFF, 0xFF, 0xFF, -1}, {0x00, 0x00, 0x80, -8'388'608}, {0xFF, 0xFF, 0x7F, 8'388'607},
        {0x01, 0x00, 0x00, 1},  {0x00, 0x01, 0x00, 256},        {0x00, 0x00, 0x01, 65'536},
    };
    UEPExp::CPCSDesign design(nullptr);
    for (const SCase& c : cases) {
        EXPECT_EQ(design.decodeCoordinate24(c.b0, c.b1, c.b2), c.value) << int{c.b0} << " " << int{c.b2};
    }
    // XXX steps are single signed bytes, so FB is 251-256=-5 and the sign changes between 7F and
    // 80.
    UEPExp::CXXXDesign xxx(nullptr);
    EXPECT_EQ(xxx.toSignedByte(0xFB), -5);
    EXPECT_EQ(xxx.toSignedByte(0x7F), 127);
    EXPECT_EQ(xxx.toSignedByte(0x80), -128);
}

struct SColourCase {
    const char* name;
    EDesignFormat format;
    Bytes file;
    Colours colours;
};

// Where a format has a table, list or palette, a layer takes its colour from there. An entry
// outside it, or a layer past the end of it, falls back to the colour derived from the layer
// before, or to the default for the first layer.
TEST_F(UepFormats, colours_comeFromTablesListsAndPalettesOrAreDerived)
{
    // A stitch, then one colour change per further layer, for JEF and SEW.
    const auto jefLayers = [](std::size_t count) {
        Bytes records{0x01, 0x00};
        for (std::size_t layer = 1; layer < count; ++layer) {
            // The change carries a step of 0,0 and is followed by a stitch, so every layer has
            // something sewn in it and the number of layers equals the count asked for.
            records.insert(records.end(), {0x80, 0x01, 0x00, 0x00, 0x01, 0x00});
        }
        records.insert(records.end(), {0x80, 0x10});
        return records;
    };
    const auto pecLayers = [](std::size_t count) {
        Bytes records{0x01, 0x00};
        for (std::size_t layer = 1; layer < count; ++layer) {
            // The colour change takes three bytes here, FE B0 and one more; the stitch 01 00
            // follows it.
            records.insert(records.end(), {0xFE, 0xB0, 0x02, 0x01, 0x00});
        }
        records.insert(records.end(), {0xFF, 0x00});
        return records;
    };
    // A list of 256 indices, all 5 but the second, which is 63, and the last, which is 0. The
    // design has three layers, so the colours expected are those of 5, 63 and 5.
    Bytes fullList(256, 0x05);
    fullList[1] = 63;
    fullList[255] = 0;
    // 300 colours: the last layer's index is 77 (the last of the table).
    std::vector<std::int32_t> manyValues(300, 10);
    manyValues.back() = 77;
    Colours manyColours(299, {255, 0, 0});
    manyColours.push_back({227, 196, 180});
    // Values outside the tables are where the formats part. In JEF 80 gives index 1, but 78 and -1
    // give no table colour. SEW uses the low byte of its value, so 300 gives 300-256=44. The count
    // byte 255 means no indices in a PEC file but 256 of them in a PES file. PEC 64 lies one past
    // the table, so its colour is derived from 216,204,198: 276, 294 and 278 modulo 255 are 21, 39
    // and 23.
    const std::vector<SColourCase> cases = {
        {"DST: default, then derived modulo 255",
         EDesignFormat::kDst,
         dstFile({0x01, 0x00, 0x03, 0x00, 0x00, 0xC3, 0x00, 0x00, 0xC3, 0x00, 0x00, 0xF3}),
         {kDefault, {60, 120, 230}, {120, 210, 55}}},
        {"JEF 0 and 77 from the table",
         EDesignFormat::kJef,
         jefFile({0, 77}, jefLayers(2)),
         {{192, 192, 192}, {227, 196, 180}}},
        {"JEF 80 and -1 give 1 and -1 (derived)",
         EDesignFormat::kJef,
         jefFile({80, -1}, jefLayers(2)),
         {{0, 0, 0}, {60, 90, 80}}},
        {"JEF 78 is outside the table; a layer past the list is derived",
         EDesignFormat::kJef,
         jefFile({78, 10}, jefLayers(3)),
         {kDefault, {255, 0, 0}, {60, 90, 80}}},
        {"JEF without colours", EDesignFormat::kJef, jefFile({}, jefLayers(2)), {kDefault, {60, 120, 230}}},
        {"JEF of 300 colours keeps them all", EDesignFormat::kJef, jefFile(manyValues, jefLayers(300)), manyColours},
        {"SEW 300 gives index 44",
         EDesignFormat::kSew,
         sewFile({300, 200}, jefLayers(2)),
         {{137, 152, 86}, {197, 242, 166}}},
        {"PEC 0 and 63 from the table",
         EDesignFormat::kPec,
         pecFile(1, {0, 63}, pecLayers(2)),
         {{216, 204, 198}, {254, 227, 197}}},
        {"PEC 64 is outside the table",
         EDesignFormat::kPec,
         pecFile(1, {0, 64}, pecLayers(2)),
         {{216, 204, 198}, {21, 39, 23}}},
        {"PEC count byte 255 gives no indices",
         EDesignFormat::kPec,
         pecFile(255, {}, pecLayers(2)),
         {kDefault, {60, 120, 230}}},
        {"PES count byte 255 gives 256 indices",
         EDesignFormat::kPes,
         pesFile(20, 255, fullList, pecLayers(3)),
         {{237, 23, 31}, {254, 227, 197}, {237, 23, 31}}},
        {"XXX palette, then derived past it",
         EDesignFormat::kXxx,
         xxxFile({{1, 2, 3}, {4, 5, 6}}, {0x01, 0x00, 0x7F, 0x08, 0x01, 0x00, 0x7F, 0x08, 0x01, 0x00, 0x02, 0x00}),
         {{1, 2, 3}, {4, 5, 6}, {64, 95, 86}}},
        {"XXX without a palette", EDesignFormat::kXxx, xxxFile({}, {0x01, 0x00}), {kDefault}},
    };
    for (const SColourCase& c : cases) {
        SCOPED_TRACE(c.name);
        const UEPExp::CDesign* design = read(c.format, c.file);
        ASSERT_NE(design, nullptr) << m_refusal;
        EXPECT_EQ(coloursOf(design), c.colours);
    }
}

// The expected error is searched for as a part of the trace, so an entry may stop after the
// offset, as the one for the cut JEF header does.
struct SRefusedCase {
    const char* name;
    const char* fileName;
    Bytes file;
    const char* error;
};

// Works on its own copy and overwrites four bytes in place, so the size and everything else stay
// as they were. The four bytes from `at` must lie inside the file; nothing checks this.
Bytes withU32At(Bytes file, std::size_t at, std::uint32_t value)
{
    Bytes word;
    putU32(word, value);
    std::copy(word.begin(), word.end(), file.begin() + static_cast<std::ptrdiff_t>(at));
    return file;
}

// A refused file must leave no trace of itself in the design: no design held, no point in use. One
// message names the file, the format, the offset and the reason.
TEST_F(UepFormats, load_damagedOrCutFilesAreRefusedWhole)
{
    const Bytes jefOk = jefFile({0}, {0x01, 0x00, 0x80, 0x10});
    // Without records the file ends exactly where its stitches would start, at 20+528=548. Taking
    // one byte away puts that start just outside, the smallest cut that can make the block offset
    // invalid.
    Bytes pesCutByOne = pesFile(20, 0, {0}, {});
    pesCutByOne.pop_back();
    Bytes pcsTwo;
    pcsRecord(pcsTwo, 0, 1, 1, 0x00);
    pcsRecord(pcsTwo, 0, 2, 1, 0x00);
    // What the offset means depends on the format. For a record cut short DST and PCS name the
    // start of that record, 512 and 24, while JEF, PEC and XXX name the place where the data end:
    // the JEF file has stitches from 120 and five bytes of them, hence 125. The PCS file with two
    // of three records ends at 24+2*9=42.
    const std::vector<SRefusedCase> cases = {
        {"DST without its end record", "a.dst", dstFile({0x01, 0x00, 0x03}),
         "a.dst not loaded, DST at offset 515: the data end before the end record"},
        {"DST cut inside a record", "a.dst", dstFile({0x01, 0x00}),
         "a.dst not loaded, DST at offset 512: the data end inside a record"},
        {"DST of only its header", "a.dst", dstFile({}),
         "a.dst not loaded, DST at offset 512: the data end before the end record"},
        {"JEF colour count -1", "a.jef", withU32At(jefOk, 24, 0xFFFFFFFF),
         "a.jef not loaded, JEF at offset 24: a colour count below 0"},
        {"JEF colour count 0x7FFFFFFF", "a.jef", withU32At(jefOk, 24, 0x7FFFFFFF),
         "a.jef not loaded, JEF at offset 24: a colour list outside the file"},
        {"JEF stitch offset past the end", "a.jef", withU32At(jefOk, 0, 10'000),
         "a.jef not loaded, JEF at offset 0: a stitch-data offset outside the file"},
        {"JEF stitch offset below 0", "a.jef", withU32At(jefOk, 0, 0x80000000),
         "a.jef not loaded, JEF at offset 0: a stitch-data offset outside the file"},
        {"JEF cut inside a colour change", "a.jef", jefFile({0}, {0x01, 0x00, 0x80, 0x01, 0x02}),
         "a.jef not loaded, JEF at offset 125: the data end inside a record"},
        {"JEF header cut", "a.jef", Bytes(100, 0x00), "a.jef not loaded, JEF at offset 24"},
        {"SEW shorter than its stitch offset", "a.sew", Bytes(7000, 0x00),
         "a.sew not loaded, SEW at offset 7544: a stitch-data offset outside the file"},
        {"SEW colour list past the end", "a.sew", Bytes{0xFF, 0xFF, 0x01},
         "a.sew not loaded, SEW at offset 0: a colour list outside the file"},
        {"PEC without its mark", "a.pec", Bytes(600, 0x00), "a.pec not loaded, PEC at offset 0: no #PEC mark"},
        {"PEC shorter than its stitch offset", "a.pec", Bytes{'#', 'P', 'E', 'C', 0x00},
         "a.pec not loaded, PEC at offset 536: a stitch-data offset outside the file"},
        {"PEC cut inside a long value", "a.pec", pecFile(0, {0}, {0x01, 0x91}),
         "a.pec not loaded, PEC at offset 538: the data end inside a record"},
        {"PEC without its end", "a.pec", pecFile(0, {0}, {0x01, 0x01}),
         "a.pec not loaded, PEC at offset 538: the data end before the end record"},
        {"PES without its mark", "a.pes", pecFile(0, {0}, {0xFF, 0x00}),
         "a.pes not loaded, PES at offset 0: no #PES mark"},
        {"PES block offset past the end", "a.pes", Bytes{'#', 'P', 'E', 'S', 0, 0, 0, 0, 0xFF, 0xFF, 0x7F},
         "a.pes not loaded, PES at offset 8: a PEC block offset outside the file"},
        {"PES stitches one byte past the end", "a.pes", pesCutByOne,
         "a.pes not loaded, PES at offset 8: a PEC block offset outside the file"},
        {"PCS palette past the end", "a.pcs", Bytes{0x32, 0x03, 0x10, 0x00, 0x01},
         "a.pcs not loaded, PCS at offset 2: a palette outside the file"},
        {"PCS with fewer records than announced", "a.pcs", pcsFile({}, 3, pcsTwo),
         "a.pcs not loaded, PCS at offset 42: the data end after record 2 of 3"},
        {"PCS cut inside a record", "a.pcs", pcsFile({}, 1, Bytes{0x00, 0x01}),
         "a.pcs not loaded, PCS at offset 24: the data end inside a record"},
        {"XXX stitch area 0x7FFFFFFF", "a.xxx", xxxFile({}, {0x01, 0x01}, 0x7FFFFFFF),
         "a.xxx not loaded, XXX at offset 252: a stitch area outside the file"},
        {"XXX stitch area 0xFFFFFFFF", "a.xxx", xxxFile({}, {0x01, 0x01}, 0xFFFFFFFF),
         "a.xxx not loaded, XXX at offset 252: a stitch area outside the file"},
        {"XXX palette past the end", "a.xxx", withU32At(xxxFile({}, {0x01, 0x01}), 39, 0x0000FFFF),
         "a.xxx not loaded, XXX at offset 39: a palette outside the file"},
        {"XXX header cut", "a.xxx", Bytes(200, 0x00), "a.xxx not loaded, XXX at offset 0: a header cut short"},
        {"XXX cut inside a long jump", "a.xxx", xxxFile({}, {0x01, 0x01, 0x7D, 0x01}),
         "a.xxx not loaded, XXX at offset 260: the data end inside a record"},
        {"XXX cut inside a trim", "a.xxx", xxxFile({}, {0x01, 0x01, 0x7F, 0x03}),
         "a.xxx not loaded, XXX at offset 260: the data end inside a record"},
    };
    for (const SRefusedCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The result of traceHas is not used; together with the clear that follows, the call
        // leaves an empty trace, so the message must come from this row's load.
        traceHas("");
        m_trace.clear();
        EXPECT_EQ(m_combined->loadDesignBytes(c.file.data(), c.file.size(), c.fileName, nullptr, 0), nullptr);
        EXPECT_EQ(m_combined->getFirstHeld(), nullptr);
        // Points are counted in the pool and not in a design, because after a refusal there is no
        // design left to ask; a point lost on the way out would show up here.
        EXPECT_EQ(m_pool->getUsedCount(), 0);
        EXPECT_TRUE(traceHas(std::string("UEPExp/Error/Default> CCombinedDesign: ") + c.error)) << m_trace;
    }
}

// ---- one design in every format

// Where each stitch of a layer lands, and whether the thread is cut after it.
struct SPenetration {
    float x;
    float y;
    bool cut;
};

// Takes the value as red, green, blue from the top: C80000 is 200,0,0.
SThreadColour rgbOf(std::uint32_t rgb)
{
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>((rgb >> 8) & 0xFF),
            static_cast<std::uint8_t>(rgb & 0xFF)};
}

// The colours a format's reader gives the design's layers.
Colours expectedColours(const SFileFormat& format, const FileDesign& design)
{
    Colours colours;
    const std::string name = format.name;
    for (const SFileLayer& layer : design) {
        // Starts with the colour a reader would derive and replaces it where the format names one.
        // DST and EXP have no branch below, so for them the three layers of the cross-format
        // design are 255,30,150, then 60,120,230, then 120,210,55.
        SThreadColour colour = colours.empty() ? kDefault : derived(colours.back());
        if (name == "JEF" || name == "SEW") {
            // The search writes the table colour into its second argument. The check fails if the
            // design uses an index outside the table, which would be a mistake in the test's
            // design and not in the reader.
            EXPECT_TRUE(UEPExp::findJefColour(layer.thread.jef, colour));
        } else if (name == "PEC" || name == "PES") {
            EXPECT_TRUE(UEPExp::findPecColour(layer.thread.pec, colour));
        } else if (name == "PCS" || name == "XXX") {
            colour = rgbOf(layer.thread.rgb);
        }
        colours.push_back(colour);
    }
    return colours;
}

// The design's stitches per layer, with the cuts its trims ask for.
std::vector<std::vector<SPenetration>> expectedPenetrations(const FileDesign& design)
{
    std::vector<std::vector<SPenetration>> layers;
    for (const SFileLayer& layer : design) {
        std::vector<SPenetration> stitches;
        for (const SFileStep& step : layer.steps) {
            if (step.kind == EFileStep::kStitch) {
                stitches.push_back({static_cast<float>(step.x), static_cast<float>(step.y), false});
            } else if (step.kind == EFileStep::kTrim && !stitches.empty()) {
                stitches.back().cut = true;
            }
        }
        layers.push_back(stitches);
    }
    return layers;
}

std::vector<std::vector<SPenetration>> penetrationsOf(const UEPExp::CDesign& design)
{
    std::vector<std::vector<SPenetration>> layers;
    for (const UEPExp::CStopLayer* layer = design.getFirstStopLayer(); layer != nullptr; layer = layer->getNext()) {
        std::vector<SPenetration> stitches;
        for (const UEPExp::CStitchCoord* point = layer->getFirstPoint(); point != nullptr; point = point->getNext()) {
            // Jumps and hidden points are left out, so formats that split a long way into
            // different numbers of jumps, or add points in between, still compare equal.
            if (point->isNeedlePointKind() && point->hasFlags(UEPI::IStitchCoord::kShownFlag)) {
                stitches.push_back({point->getX(), point->getY(), point->isStopKind()});
            }
        }
        layers.push_back(stitches);
    }
    return layers;
}

// Every penetration within `tolerance` of the design's; with `cutsToo` the
// thread is cut after each stitch the design cuts after: by the file's own
// trim record or, where a format has none, by the machine before a long jump.
void expectSamePenetrations(const std::vector<std::vector<SPenetration>>& read,
                            const std::vector<std::vector<SPenetration>>& expected, float tolerance, bool cutsToo)
{
    // The sizes are compared first because the loops index both lists in step. An ASSERT leaves
    // just this helper, so the calling test runs on after a mismatch.
    ASSERT_EQ(read.size(), expected.size());
    for (std::size_t layer = 0; layer < read.size(); ++layer) {
        ASSERT_EQ(read[layer].size(), expected[layer].size()) << "layer " << layer;
        for (std::size_t i = 0; i < read[layer].size(); ++i) {
            EXPECT_NEAR(read[layer][i].x, expected[layer][i].x, tolerance) << "layer " << layer << " stitch " << i;
            EXPECT_NEAR(read[layer][i].y, expected[layer][i].y, tolerance) << "layer " << layer << " stitch " << i;
            // Checked in one direction: a cut the design asks for must be there, but a cut that a
            // reader adds is accepted.
            if (cutsToo && expected[layer][i].cut) {
                EXPECT_TRUE(read[layer][i].cut) << "layer " << layer << " stitch " << i;
            }
        }
    }
}

// A PCS position is kept in units of 0.6 design units: within half of one.
float toleranceOf(const SFileFormat& format)
{
    // Half a unit is 5/6 of a design unit, and 0.01 is added for float rounding. The other formats
    // store whole design units, so for them the positions must match exactly.
    return std::string(format.name) == "PCS" ? 5.0F / 6.0F + 0.01F : 0.0F;
}

FileDesign crossFormatDesign()
{
    using K = EFileStep;
    // Adds `count` stitches after the point given but not that point itself: from x -1581 with a
    // step of 10 and a count of 3 come -1571, -1561 and -1551.
    const auto run = [](std::vector<SFileStep>& steps, std::int32_t x, std::int32_t y, std::int32_t dx, std::int32_t dy,
                        std::int32_t count) {
        for (std::int32_t i = 1; i <= count; ++i) {
            steps.push_back({K::kStitch, x + dx * i, y + dy * i});
        }
    };
    FileDesign design(3);
    // Each thread carries one colour per kind of format: an index for JEF and SEW, an index for
    // PEC and PES, and an RGB value for PCS and XXX. They need not be equal to each other, since
    // expectedColours picks the one that the format stores.
    design[0].thread = {10, 5, 0xC80000};
    design[1].thread = {2, 13, 0x00A040};
    design[2].thread = {12, 2, 0x1020F0};
    // A far start, moves at the edges of the records, a long stitch.
    std::vector<SFileStep>& first = design[0].steps;
    first.push_back({K::kJump, -2600, 1900});
    first.push_back({K::kStitch, -2600, 1900});
    // The step 63,-64 sits at the edge of PEC's short values, which run from -64 to 63. As y is
    // negated there, -64 becomes +64 and no longer fits, so one step mixes a short and a long
    // value.
    run(first, -2600, 1900, 63, -64, 2);
    // From (-2474,1772) the steps are 121,-121, then 121,0, then 127,-127, then 124,0, then
    // 400,-100. So the DST limit of 121 is met and passed, the signed byte is filled, and the last
    // step is too long for either and has to be split or written long, yet must still end in a
    // single stitch.
    first.push_back({K::kStitch, -2353, 1651});
    first.push_back({K::kStitch, -2232, 1651});
    first.push_back({K::kStitch, -2105, 1524});
    first.push_back({K::kStitch, -1981, 1524});
    first.push_back({K::kStitch, -1581, 1424});
    run(first, -1581, 1424, 10, 0, 3);
    // A trim has no position. It stands before a jump of almost 2,000 units, so formats without a
    // trim record can show the same cut through the length of the jump.
    first.push_back({K::kTrim});
    first.push_back({K::kJump, 400, -300});
    run(first, 400, -300, 0, 20, 4);
    // A jump without a trim inside the layer.
    first.push_back({K::kJump, 520, -220});
    run(first, 520, -220, 15, 15, 3);
    // A layer that starts with a trim-less jump from where the last ended.
    std::vector<SFileStep>& second = design[1].steps;
    second.push_back({K::kJump, 3000, -2800});
    run(second, 3000, -2800, -30, 40, 6);
    second.push_back({K::kTrim});
    second.push_back({K::kJump, 2000, -2000});
    run(second, 2000, -2000, 25, 0, 5);
    std::vector<SFileStep>& third = design[2].steps;
    third.push_back({K::kJump, -100, -150});
    run(third, -100, -150, 12, 12, 8);
    return design;
}

TEST_F(UepFormats, oneDesign_inEveryFormat_readsBackWithTheSamePenetrationsLayersAndColours)
{
    const FileDesign design = crossFormatDesign();
    const std::vector<std::vector<SPenetration>> expected = expectedPenetrations(design);
    // The same design goes through each writer and back through the loader, and the expected
    // stitches are worked out once, from the design and not from a file. A format that reads back
    // something else therefore stands out by itself.
    for (const SFileFormat& format : fileFormats()) {
        SCOPED_TRACE(format.name);
        const FileBytes file = format.write(design);
        const std::string name = std::string("Cross") + format.ending;
        UEPI::IDesign* loaded = m_combined->loadDesignBytes(file.data(), file.size(), name.c_str(), nullptr, 0);
        ASSERT_NE(loaded, nullptr) << m_trace;
        const UEPExp::CDesign* read = m_combined->getFirstHeld()->asDesign();
        ASSERT_NE(read, nullptr);
        expectSamePenetrations(penetrationsOf(*read), expected, toleranceOf(format), true);
        EXPECT_EQ(coloursOf(read), expectedColours(format, design));
        // Removed before the next format, so getFirstHeld gives the design just loaded, and the
        // pool count of 0 shows that removing it gave back every point.
        m_combined->removeDesign(loaded->getId());
        EXPECT_EQ(m_pool->getUsedCount(), 0);
    }
}

// Random designs of stitches, jumps and trims: what every reader makes of
// them, point for point where the format has the resolution.
FileDesign randomDesign(std::mt19937& random)
{
    std::uniform_int_distribution<std::size_t> layerCount(1, 4);
    std::uniform_int_distribution<std::int32_t> stepCount(1, 40);
    std::uniform_int_distribution<std::int32_t> move(-300, 300);
    std::uniform_int_distribution<std::int32_t> what(0, 9);
    // The range 0 to 63 lies inside both tables, whose last indices are 63 for PEC and 77 for JEF.
    std::uniform_int_distribution<std::int32_t> index(0, 63);
    std::uniform_int_distribution<std::uint32_t> rgb(0, 0xFFFFFF);
    FileDesign design(layerCount(random));
    // The position lives outside the loop over the layers, so a layer begins where the last one
    // ended, as in a real file.
    std::int32_t x = 0;
    std::int32_t y = 0;
    for (SFileLayer& layer : design) {
        layer.thread = {index(random), index(random), rgb(random)};
        const std::int32_t steps = stepCount(random);
        for (std::int32_t i = 0; i < steps; ++i) {
            const std::int32_t choice = what(random);
            // One step in ten is a trim and about one in ten a jump, the rest are stitches. A trim
            // does not move the position, so it is left before the two moves are drawn.
            if (choice == 0) {
                layer.steps.push_back({EFileStep::kTrim});
                continue;
            }
            x += move(random);
            y += move(random);
            // Files start with the jump to the design (an ".exp" reader takes
            // a stitch record first as a stitch at the origin too); every
            // layer sews: a layer without a stitch is no thread of the design.
            const bool first = &layer == &design.front() && layer.steps.empty();
            // A jump drawn for a layer's last step is made a stitch, so no layer ends in a drawn
            // jump.
            const bool last = i + 1 == steps;
            const bool jump = first || (choice == 1 && !last);
            layer.steps.push_back({jump ? EFileStep::kJump : EFileStep::kStitch, x, y});
        }
    }
    return design;
}

TEST_F(UepFormats, randomDesigns_inEveryFormat_readBackStitchForStitch)
{
    // The fixed seed gives the same twenty designs on each run with one standard library. The
    // standard fixes the sequence of mt19937 but not how the distributions use it, so another
    // library may draw other designs; no expected value here is tied to a certain one.
    std::mt19937 random(270);
    for (int round = 0; round < 20; ++round) {
        const FileDesign design = randomDesign(random);
        const std::vector<std::vector<SPenetration>> expected = expectedPenetrations(design);
        for (const SFileFormat& format : fileFormats()) {
            SCOPED_TRACE(testing::Message() << format.name << " round " << round);
            const FileBytes file = format.write(design);
            const std::string name = std::string("Random") + format.ending;
            UEPI::IDesign* loaded = m_combined->loadDesignBytes(file.data(), file.size(), name.c_str(), nullptr, 0);
            ASSERT_NE(loaded, nullptr) << m_trace;
            // Random trims need not stand before long jumps: only the positions count here.
            expectSamePenetrations(penetrationsOf(*m_combined->getFirstHeld()->asDesign()), expected,
                                   toleranceOf(format), false);
            EXPECT_EQ(coloursOf(m_combined->getFirstHeld()->asDesign()), expectedColours(format, design));
            m_combined->removeDesign(loaded->getId());
        }
    }
}

// Every length from 0 up to one byte less than the whole is tried. Two outcomes are allowed: a
// refusal that holds nothing, uses no point and names the format and an offset, or a load with all
// the stitches. A design that is merely shorter is the failure looked for.
TEST_F(UepFormats, load_filesCutAtEveryByteAreRefusedOrLoadWhole)
{
    std::mt19937 random(7);
    const FileDesign design = randomDesign(random);
    for (const SFileFormat& format : fileFormats()) {
        // A cut ".exp" keeps the records before the cut.
        if (std::string(format.name) == "EXP") {
            continue;
        }
        SCOPED_TRACE(format.name);
        const FileBytes file = format.write(design);
        const std::string name = std::string("R") + format.ending;
        for (std::size_t size = 0; size < file.size(); ++size) {
            m_trace.clear();
            takeTrace();
            // Passes the full buffer with a shorter size, so the loader must go by the size it is
            // given and not by what happens to follow in memory.
            UEPI::IDesign* loaded = m_combined->loadDesignBytes(file.data(), size, name.c_str(), nullptr, 0);
            if (loaded != nullptr) {
                // Only a cut that leaves every stitch loads: the same stitches.
                expectSamePenetrations(penetrationsOf(*m_combined->getFirstHeld()->asDesign()),
                                       expectedPenetrations(design), toleranceOf(format), false);
                m_combined->removeDesign(loaded->getId());
                ASSERT_EQ(m_pool->getUsedCount(), 0) << size;
                continue;
            }
            ASSERT_EQ(m_combined->getFirstHeld(), nullptr);
            ASSERT_EQ(m_pool->getUsedCount(), 0) << size;
            ASSERT_TRUE(
                traceHas(std::string("CCombinedDesign: ") + name + " not loaded, " + format.name + " at offset "))
                << size << m_trace;
        }
        // The whole file has to load, or the loop above could pass with a writer whose files are
        // refused at any length.
        UEPI::IDesign* whole = m_combined->loadDesignBytes(file.data(), file.size(), name.c_str(), nullptr, 0);
        ASSERT_NE(whole, nullptr);
        m_combined->removeDesign(whole->getId());
    }
}

TEST_F(UepFormats, load_aPoolOf1000FailsTheLoadAndFreesEveryPoint)
{
    // The pool is smaller than the 2*700 stitches, so the load runs out in the second layer, after
    // a full first layer has already taken points that must be given back.
    UEPExp::CStitchCoordPool small(1000);
    UEPExp::CStitchCoordPool::setInstance(&small);
    FileDesign design(2);
    std::int32_t x = 0;
    for (SFileLayer& layer : design) {
        layer.thread = {1, 1, 0x102030};
        for (int i = 0; i < 700; ++i) {
            // Braces are evaluated from left to right, so y uses x after it has gone up: the
            // stitches are (1,1), (2,2) and so on, with y back at 0 for x 7. All steps are small
            // enough for one record in each format.
            layer.steps.push_back({EFileStep::kStitch, ++x, x % 7});
        }
    }
    for (const SFileFormat& format : fileFormats()) {
        SCOPED_TRACE(format.name);
        const FileBytes file = format.write(design);
        const std::string name = std::string("Small") + format.ending;
        traceHas("");
        m_trace.clear();
        EXPECT_EQ(m_combined->loadDesignBytes(file.data(), file.size(), name.c_str(), nullptr, 0), nullptr);
        EXPECT_EQ(m_combined->getFirstHeld(), nullptr);
        EXPECT_EQ(small.getUsedCount(), 0);
        // What it would have needed: at least the 1,400 stitches of the file.
        EXPECT_GE(m_combined->getLastLoadStitchDemand(), 1400);
        EXPECT_TRUE(traceHas("CCombinedDesign: " + name + " not loaded, short of coordinates")) << m_trace;
    }
    // The small pool ends with this test, so the fixture's pool is put back first. No design holds
    // points of the small one by then, as each round has checked.
    UEPExp::CStitchCoordPool::setInstance(m_pool.get());
}

TEST_F(UepFormats, load_aLargeDstLoadsWholeOrIsRefusedWhole)
{
    FileDesign design(2);
    std::int32_t x = 0;
    for (SFileLayer& layer : design) {
        // x runs on through both layers, so no two stitches share a place and the layers join
        // without a gap.
        for (int i = 0; i < 295'000; ++i) {
            layer.steps.push_back({EFileStep::kStitch, ++x, 0});
        }
    }
    const FileBytes file = writeDstFile(design);
    // 590,000 stitches, the start point and the colour change's point.
    UEPI::IDesign* whole = m_combined->loadDesignBytes(file.data(), file.size(), "Large.dst", nullptr, 0);
    ASSERT_NE(whole, nullptr);
    // A demand of 0 after a load that worked; the value tells how many coordinates were wanted
    // just when they ran short.
    EXPECT_EQ(m_combined->getLastLoadStitchDemand(), 0);
    EXPECT_EQ(whole->getCoordinateCount(), 590'002);
    m_combined->removeDesign(whole->getId());
    // The design is removed and the count checked before the pool is swapped, so no point of the
    // large pool is still in use when the smaller one takes its place.
    EXPECT_EQ(m_pool->getUsedCount(), 0);

    // 500,000 holds the first layer of 295,000 but not the second, so the shortage comes late in
    // the file, and still nothing of the first layer may remain.
    UEPExp::CStitchCoordPool smaller(500'000);
    UEPExp::CStitchCoordPool::setInstance(&smaller);
    EXPECT_EQ(m_combined->loadDesignBytes(file.data(), file.size(), "Large.dst", nullptr, 0), nullptr);
    EXPECT_EQ(m_combined->getFirstHeld(), nullptr);
    EXPECT_EQ(smaller.getUsedCount(), 0);
    EXPECT_TRUE(traceHas("CCombinedDesign: Large.dst not loaded, short of coordinates")) << m_trace;
    UEPExp::CStitchCoordPool::setInstance(m_pool.get());
}

}  // namespace
}  // namespace uep
