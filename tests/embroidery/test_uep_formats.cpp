// Design files of the foreign formats: their records, colours and headers, damaged and cut files, and round trips through writers of the test's own.
#include "ForeignFileWriters.h"
#include "UepDesignFixture.h"

#include "UEPExp/CCombinedDesign.h"
#include "UEPExp/CPCSDesign.h"
#include "UEPExp/CXXXDesign.h"
#include "UEPExp/ForeignColours.h"
#include "UEPExp/ForeignDesignReader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace uep {
namespace {

using Bytes = std::vector<std::uint8_t>;
using UEPExp::EDesignFormat;
using UEPExp::kKindTrim;
using UEPExp::SThreadColour;
using Colours = std::vector<SThreadColour>;

constexpr SThreadColour kDefault{255, 30, 150};

SThreadColour derived(SThreadColour colour)
{
    return {static_cast<std::uint8_t>((colour.red + 60) % 255), static_cast<std::uint8_t>((colour.green + 90) % 255),
            static_cast<std::uint8_t>((colour.blue + 80) % 255)};
}

struct SCombinedDeleter {
    void operator()(UEPExp::CCombinedDesign* combined) const { delete combined; }
};

class UepFormats : public UepDesignTest {
protected:
    void SetUp() override
    {
        UepDesignTest::SetUp();
        m_combined.reset(new UEPExp::CCombinedDesign());
    }
    void TearDown() override
    {
        m_combined.reset();
        UepDesignTest::TearDown();
    }

    // The design read from the file (held by the group), or null with `m_refusal` telling why.
    UEPExp::CDesign* read(EDesignFormat format, const Bytes& bytes)
    {
        m_refusal.clear();
        UEPExp::CDesign* design = UEPExp::readForeignDesign(format, nullptr, bytes.data(), bytes.size(), m_refusal);
        if (design != nullptr) {
            m_group->hold(design);
        }
        return design;
    }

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

Bytes dstFile(const Bytes& records)
{
    Bytes out(512, 0x20);
    out.insert(out.end(), records.begin(), records.end());
    return out;
}

Bytes jefFile(const std::vector<std::int32_t>& colourValues, const Bytes& records)
{
    Bytes out;
    putU32(out, static_cast<std::uint32_t>(116 + 4 * colourValues.size()));
    padTo(out, 24);
    putU32(out, static_cast<std::uint32_t>(colourValues.size()));
    padTo(out, 116);
    for (const std::int32_t value : colourValues) {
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
    padTo(out, 7544);
    out.insert(out.end(), records.begin(), records.end());
    return out;
}

Bytes pecFile(std::uint8_t countByte, const Bytes& indices, const Bytes& records)
{
    Bytes out{'#', 'P', 'E', 'C'};
    padTo(out, 56);
    out.push_back(countByte);
    out.insert(out.end(), indices.begin(), indices.end());
    padTo(out, 540);
    out.insert(out.end(), records.begin(), records.end());
    return out;
}

Bytes pesFile(std::uint32_t block, std::uint8_t countByte, const Bytes& indices, const Bytes& records)
{
    Bytes out{'#', 'P', 'E', 'S', '0', '0', '0', '1'};
    out.insert(out.end(), {static_cast<std::uint8_t>(block & 0xFFU), static_cast<std::uint8_t>((block >> 8) & 0xFFU),
                           static_cast<std::uint8_t>(block >> 16)});
    padTo(out, block + 48);
    out.push_back(countByte);
    out.insert(out.end(), indices.begin(), indices.end());
    padTo(out, block + 532);
    out.insert(out.end(), records.begin(), records.end());
    return out;
}

// A PCS record at (x, y) with its flags, the coordinates as 24-bit values.
void pcsRecord(Bytes& out, std::int32_t x, std::int32_t y, std::uint8_t flags)
{
    const auto put = [&out](std::int32_t value) {
        const auto bits = static_cast<std::uint32_t>(value) & 0xFFFFFFU;
        out.insert(out.end(), {static_cast<std::uint8_t>(bits & 0xFFU), static_cast<std::uint8_t>((bits >> 8) & 0xFFU),
                               static_cast<std::uint8_t>(bits >> 16)});
    };
    out.push_back(0x00);
    put(x);
    out.push_back(0x00);
    put(y);
    out.push_back(flags);
}

Bytes pcsFile(const Colours& palette, std::uint16_t stitchCount, const Bytes& records)
{
    Bytes out{0x32, 0x03};
    putU16(out, static_cast<std::uint32_t>(palette.size()));
    for (const SThreadColour& colour : palette) {
        out.insert(out.end(), {colour.red, colour.green, colour.blue, 0x00});
    }
    putU16(out, stitchCount);
    out.insert(out.end(), 18, 0x00);
    out.insert(out.end(), records.begin(), records.end());
    return out;
}

Bytes xxxFile(const Colours& palette, const Bytes& records, std::uint32_t areaValue = 0)
{
    Bytes out;
    padTo(out, 39);
    putU16(out, static_cast<std::uint32_t>(palette.size()));
    padTo(out, 252);
    putU32(out, areaValue != 0 ? areaValue : static_cast<std::uint32_t>(256 + records.size() - 6));
    out.insert(out.end(), records.begin(), records.end());
    for (const SThreadColour& colour : palette) {
        out.insert(out.end(), {0x00, colour.red, colour.green, colour.blue});
    }
    return out;
}

float pcs(std::int32_t units)
{
    return static_cast<float>(static_cast<float>(units) * 1.64);
}

constexpr std::uint8_t T = kKindTrim;

struct SReadCase {
    const char* name;
    EDesignFormat format;
    Bytes file;
    std::vector<LayerPoints> layers;
};

TEST_F(UepFormats, read_recordsGiveLayersAndPoints)
{
    const std::vector<SReadCase> cases = {
        {"DST end record alone keeps the start point", EDesignFormat::kDst, dstFile({0x00, 0x00, 0xF3}), {{{0, 0, J}}}},
        {"DST 01 00 83 jumps by x + 1",
         EDesignFormat::kDst,
         dstFile({0x01, 0x00, 0x83, 0x00, 0x00, 0xF3}),
         {{{0, 0, J}, {1, 0, J}}}},
        {"DST 00 00 C3 changes colour in place",
         EDesignFormat::kDst,
         dstFile({0x01, 0x00, 0x03, 0x00, 0x00, 0xC3, 0x01, 0x00, 0x03, 0x00, 0x00, 0xF3}),
         {{{0, 0, J}, {1, 0, S}}, {{1, 0, J}, {2, 0, S}}}},
        {"DST records after the end are not read",
         EDesignFormat::kDst,
         dstFile({0x00, 0x00, 0xF3, 0x01, 0x00, 0x03}),
         {{{0, 0, J}}}},
        {"JEF 80 02 and the record after it are jumps; the end makes the last stitch a jump",
         EDesignFormat::kJef,
         jefFile({0}, {0x01, 0x01, 0x80, 0x02, 0x05, 0x00, 0x02, 0x00, 0x01, 0x00, 0x01, 0x00, 0x80, 0x10}),
         {{{0, 0, J}, {1, 1, S}, {6, 1, J}, {8, 1, J}, {9, 1, S}, {10, 1, J}}}},
        {"JEF colour change opens a layer with its point",
         EDesignFormat::kJef,
         jefFile({0, 1}, {0x01, 0x00, 0x80, 0x01, 0x02, 0x03, 0x01, 0x00, 0x01, 0x00, 0x80, 0x10}),
         {{{0, 0, J}, {1, 0, S}}, {{3, 3, J}, {4, 3, S}, {5, 3, J}}}},
        {"JEF colour change as the last record leaves its lone point",
         EDesignFormat::kJef,
         jefFile({0, 1}, {0x01, 0x00, 0x80, 0x01, 0x02, 0x00, 0x80, 0x10}),
         {{{0, 0, J}, {1, 0, S}}, {{3, 0, J}}}},
        {"JEF 80 81 (odd) is a colour change, 80 06 a move",
         EDesignFormat::kJef,
         jefFile({0, 1}, {0x80, 0x81, 0x01, 0x00, 0x80, 0x06, 0x01, 0x00, 0x80, 0x10}),
         {{{0, 0, J}}, {{1, 0, J}, {-127, 6, S}, {-126, 6, J}}}},
        {"SEW reads JEF records from 7544",
         EDesignFormat::kSew,
         sewFile({0}, {0x02, 0xFE, 0x03, 0x00, 0x80, 0x10}),
         {{{0, 0, J}, {2, -2, S}, {5, -2, J}}}},
        {"PEC 91 2C is a +300 jump and the stitch after it a jump too",
         EDesignFormat::kPec,
         pecFile(0, {0}, {0x91, 0x2C, 0x00, 0x01, 0x00, 0x02, 0x00, 0xFF, 0x00}),
         {{{0, 0, J}, {300, 0, J}, {301, 0, J}, {303, 0, S}}}},
        {"PEC 8F FF is -1 without a jump; 3F and 40 are +63 and -64; y is negated",
         EDesignFormat::kPec,
         pecFile(0, {0}, {0x8F, 0xFF, 0x05, 0x3F, 0x40, 0xFF, 0x00}),
         {{{0, 0, J}, {-1, -5, S}, {62, 59, S}}}},
        {"PEC long dy with bit 4 is a jump",
         EDesignFormat::kPec,
         pecFile(0, {0}, {0x01, 0x9F, 0xFF, 0xFF, 0x00}),
         {{{0, 0, J}, {1, 1, J}}}},
        {"PEC colour change makes the last point a jump and opens a layer",
         EDesignFormat::kPec,
         pecFile(1, {0, 1}, {0x05, 0x05, 0xFE, 0xB0, 0x02, 0x01, 0x01, 0xFF, 0x00}),
         {{{0, 0, J}, {5, -5, J}}, {{5, -5, J}, {6, -6, S}}}},
        {"PES reads the PEC block at its offset",
         EDesignFormat::kPes,
         pesFile(100, 0, {0}, {0x05, 0x05, 0xFF, 0x00}),
         {{{0, 0, J}, {5, -5, S}}}},
        {"XXX skips 7F 17 and 7F 46, jumps 7F 01 05 FB and 7D, drops the closing layer",
         EDesignFormat::kXxx,
         xxxFile({}, {0x7F, 0x17, 0x7F, 0x46, 0x01, 0x02, 0x7F, 0x01, 0x05, 0xFB, 0x7F, 0x08,
                      0x01, 0x01, 0x02, 0x02, 0x7D, 0x2C, 0x01, 0xF6, 0xFF, 0x7F, 0x08}),
         {{{0, 0, J}, {1, 2, S}, {6, -3, J}}, {{6, -3, J}, {7, -2, J}, {9, 0, S}, {309, -10, J}}}},
        {"XXX without a colour change keeps its one layer",
         EDesignFormat::kXxx,
         xxxFile({}, {0x01, 0x01}),
         {{{0, 0, J}, {1, 1, S}}}},
        {"XXX keeps a last layer with stitches",
         EDesignFormat::kXxx,
         xxxFile({}, {0x01, 0x01, 0x7F, 0x08, 0x01, 0x01}),
         {{{0, 0, J}, {1, 1, S}}, {{1, 1, J}, {2, 2, J}}}},
    };
    for (const SReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        const UEPExp::CDesign* design = read(c.format, c.file);
        ASSERT_NE(design, nullptr) << m_refusal;
        EXPECT_EQ(layersOf(design), c.layers);
    }
}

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
        SCOPED_TRACE(testing::Message() << "byte " << bit.byte << " mask " << int{bit.mask});
        Bytes record{0x00, 0x00, 0x03};
        record[bit.byte] = static_cast<std::uint8_t>(record[bit.byte] | bit.mask);
        record.insert(record.end(), {0x00, 0x00, 0xF3});
        const UEPExp::CDesign* design = read(EDesignFormat::kDst, dstFile(record));
        ASSERT_NE(design, nullptr) << m_refusal;
        EXPECT_EQ(layersOf(design), (std::vector<LayerPoints>{{{0, 0, J}, {bit.dx, bit.dy, S}}}));
    }
}

TEST_F(UepFormats, pcs_recordsAreAbsoluteScaledAndChangeColoursFromThePalette)
{
    const Colours palette = {{10, 20, 30}, {40, 50, 60}};
    Bytes records;
    pcsRecord(records, 5, 0, 0x00);    // 8.2: a stitch
    pcsRecord(records, 83, 0, 0x00);   // 78 away, 127.92: a jump
    pcsRecord(records, 84, -1, 0x04);  // bit 2: a trim
    pcsRecord(records, 0, 0, 0x01);    // the first change repeats entry 0
    pcsRecord(records, 85, -1, 0x00);
    pcsRecord(records, 0, 0, 0x01);
    pcsRecord(records, 86, -1, 0x00);
    pcsRecord(records, 0, 0, 0x01);    // past the palette: derived
    pcsRecord(records, 86, 77, 0x00);  // 78 away in y: a jump
    const UEPExp::CDesign* design = read(EDesignFormat::kPcs, pcsFile(palette, 11, records));
    ASSERT_NE(design, nullptr) << m_refusal;
    EXPECT_EQ(layersOf(design),
              (std::vector<LayerPoints>{{{0, 0, S}, {pcs(5), 0, S}, {pcs(83), 0, J}, {pcs(84), pcs(-1), T}},
                                        {{pcs(85), pcs(-1), S}},
                                        {{pcs(86), pcs(-1), S}},
                                        {{pcs(86), pcs(77), J}}}));
    EXPECT_EQ(coloursOf(design), (Colours{palette[0], palette[0], palette[1], derived(palette[1])}));
}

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

TEST_F(UepFormats, colours_comeFromTablesListsAndPalettesOrAreDerived)
{
    // A stitch, then one colour change per further layer, for JEF and SEW.
    const auto jefLayers = [](std::size_t count) {
        Bytes records{0x01, 0x00};
        for (std::size_t layer = 1; layer < count; ++layer) {
            records.insert(records.end(), {0x80, 0x01, 0x00, 0x00, 0x01, 0x00});
        }
        records.insert(records.end(), {0x80, 0x10});
        return records;
    };
    const auto pecLayers = [](std::size_t count) {
        Bytes records{0x01, 0x00};
        for (std::size_t layer = 1; layer < count; ++layer) {
            records.insert(records.end(), {0xFE, 0xB0, 0x02, 0x01, 0x00});
        }
        records.insert(records.end(), {0xFF, 0x00});
        return records;
    };
    Bytes fullList(256, 0x05);
    fullList[1] = 63;
    fullList[255] = 0;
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
         xxxFile({{1, 2, 3}, {4, 5, 6}}, {0x01, 0x00, 0x7F, 0x08, 0x01, 0x00, 0x7F, 0x08, 0x01, 0x00, 0x7F, 0x08}),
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

struct SRefusedCase {
    const char* name;
    const char* fileName;
    Bytes file;
    const char* error;
};

Bytes withU32At(Bytes file, std::size_t at, std::uint32_t value)
{
    Bytes word;
    putU32(word, value);
    std::copy(word.begin(), word.end(), file.begin() + static_cast<std::ptrdiff_t>(at));
    return file;
}

TEST_F(UepFormats, load_damagedOrCutFilesAreRefusedWhole)
{
    const Bytes jefOk = jefFile({0}, {0x01, 0x00, 0x80, 0x10});
    Bytes pesCutByOne = pesFile(20, 0, {0}, {});
    pesCutByOne.pop_back();
    Bytes pcsTwo;
    pcsRecord(pcsTwo, 1, 1, 0x00);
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
         "a.pec not loaded, PEC at offset 540: a stitch-data offset outside the file"},
        {"PEC cut inside a long value", "a.pec", pecFile(0, {0}, {0x01, 0x91}),
         "a.pec not loaded, PEC at offset 542: the data end inside a record"},
        {"PEC without its end", "a.pec", pecFile(0, {0}, {0x01, 0x01}),
         "a.pec not loaded, PEC at offset 542: the data end before the end record"},
        {"PES without its mark", "a.pes", pecFile(0, {0}, {0xFF, 0x00}),
         "a.pes not loaded, PES at offset 0: no #PES mark"},
        {"PES block offset past the end", "a.pes", Bytes{'#', 'P', 'E', 'S', 0, 0, 0, 0, 0xFF, 0xFF, 0x7F},
         "a.pes not loaded, PES at offset 8: a PEC block offset outside the file"},
        {"PES stitches one byte past the end", "a.pes", pesCutByOne,
         "a.pes not loaded, PES at offset 8: a PEC block offset outside the file"},
        {"PCS palette past the end", "a.pcs", Bytes{0x32, 0x03, 0x10, 0x00, 0x01},
         "a.pcs not loaded, PCS at offset 2: a palette outside the file"},
        {"PCS with fewer records than announced", "a.pcs", pcsFile({}, 4, pcsTwo),
         "a.pcs not loaded, PCS at offset 33: the data end after record 1 of 2"},
        {"PCS cut inside a record", "a.pcs", pcsFile({}, 0, Bytes{0x00, 0x01}),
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
    };
    for (const SRefusedCase& c : cases) {
        SCOPED_TRACE(c.name);
        traceHas("");
        m_trace.clear();
        EXPECT_EQ(m_combined->loadDesignBytes(c.file.data(), c.file.size(), c.fileName, nullptr, 0), nullptr);
        EXPECT_EQ(m_combined->getFirstHeld(), nullptr);
        EXPECT_EQ(m_pool->getUsedCount(), 0);
        EXPECT_TRUE(traceHas(std::string("UEPExp/Error/Default> CCombinedDesign: ") + c.error)) << m_trace;
    }
}

// A plan of 1 to 4 layers of 1 to 40 moves within `maxMove`; colours by `colourOf` (layer number, generator).
FilePlan randomPlan(std::mt19937& random, std::int32_t maxMove,
                    const std::function<std::int32_t(std::size_t, std::mt19937&)>& colourOf)
{
    std::uniform_int_distribution<std::size_t> layerCount(1, 4);
    std::uniform_int_distribution<std::size_t> moveCount(1, 40);
    std::uniform_int_distribution<std::int32_t> move(-maxMove, maxMove);
    FilePlan plan(layerCount(random));
    for (std::size_t layer = 0; layer < plan.size(); ++layer) {
        plan[layer].colour = colourOf(layer, random);
        plan[layer].moves.resize(moveCount(random));
        for (auto& [dx, dy] : plan[layer].moves) {
            dx = move(random);
            dy = move(random);
        }
    }
    return plan;
}

// How a format's reader shapes the plan's points.
struct SFormat {
    const char* name;
    EDesignFormat format;
    const char* fileName;
    FileBytes (*write)(const FilePlan&);
    std::int32_t maxMove;
    bool relativeChangePoint;  // a colour change makes a jump point in place
    bool lastBeforeChangeJumps;
    bool firstAfterChangeJumps;
    bool lastOfFileJumps;
    bool flipY;
    bool scaled;
};

const std::vector<SFormat>& allFormats()
{
    static const std::vector<SFormat> formats = {
        {"DST", EDesignFormat::kDst, "R.dst", &writeDstFile, kDstMaxMove, true, false, false, false, false, false},
        {"JEF", EDesignFormat::kJef, "R.jef", &writeJefFile, kJefMaxMove, true, false, false, true, false, false},
        {"SEW", EDesignFormat::kSew, "R.sew", &writeSewFile, kJefMaxMove, true, false, false, true, false, false},
        {"PEC", EDesignFormat::kPec, "R.pec", &writePecFile, kPecMaxMove, true, true, false, false, true, false},
        {"PES", EDesignFormat::kPes, "R.pes", &writePesFile, kPecMaxMove, true, true, false, false, true, false},
        {"PCS", EDesignFormat::kPcs, "R.pcs", &writePcsFile, kPcsMaxMove, false, false, false, false, false, true},
        {"XXX", EDesignFormat::kXxx, "R.xxx", &writeXxxFile, kXxxMaxMove, true, false, true, false, false, false},
    };
    return formats;
}

std::vector<LayerPoints> expectedPoints(const SFormat& format, const FilePlan& plan)
{
    const auto at = [&format](std::int32_t x, std::int32_t y, std::uint8_t kind) {
        if (format.scaled) {
            return SPoint{pcs(x), pcs(y), kind};
        }
        return SPoint{static_cast<float>(x), format.flipY ? -static_cast<float>(y) : static_cast<float>(y), kind};
    };
    std::vector<LayerPoints> layers;
    std::int32_t x = 0;
    std::int32_t y = 0;
    for (std::size_t index = 0; index < plan.size(); ++index) {
        LayerPoints points;
        if (index == 0) {
            points.push_back(SPoint{0, 0, format.scaled ? S : J});
        } else {
            if (format.lastBeforeChangeJumps) {
                layers.back().back().kind = J;
            }
            if (format.relativeChangePoint) {
                points.push_back(at(x, y, J));
            }
        }
        for (std::size_t move = 0; move < plan[index].moves.size(); ++move) {
            x += plan[index].moves[move].first;
            y += plan[index].moves[move].second;
            const bool jump = format.firstAfterChangeJumps && index > 0 && move == 0;
            points.push_back(at(x, y, jump ? J : S));
        }
        layers.push_back(points);
    }
    if (format.lastOfFileJumps) {
        layers.back().back().kind = J;
    }
    return layers;
}

Colours expectedColours(const SFormat& format, const FilePlan& plan)
{
    Colours colours;
    const auto rgb = [](std::int32_t colour) {
        return SThreadColour{static_cast<std::uint8_t>(colour & 0xFF), static_cast<std::uint8_t>((colour >> 8) & 0xFF),
                             static_cast<std::uint8_t>((colour >> 16) & 0xFF)};
    };
    for (std::size_t index = 0; index < plan.size(); ++index) {
        SThreadColour colour;
        switch (format.format) {
        case EDesignFormat::kDst:
            colour = index == 0 ? kDefault : derived(colours.back());
            break;
        case EDesignFormat::kJef:
        case EDesignFormat::kSew:
            EXPECT_TRUE(UEPExp::findJefColour(plan[index].colour, colour));
            break;
        case EDesignFormat::kPec:
        case EDesignFormat::kPes:
            EXPECT_TRUE(UEPExp::findPecColour(plan[index].colour, colour));
            break;
        case EDesignFormat::kPcs:
            colour = rgb(plan[index == 0 ? 0 : index - 1].colour);
            break;
        default:
            colour = rgb(plan[index].colour);
            break;
        }
        colours.push_back(colour);
    }
    return colours;
}

std::int32_t colourFor(EDesignFormat format, std::mt19937& random)
{
    switch (format) {
    case EDesignFormat::kJef:
    case EDesignFormat::kSew:
        return std::uniform_int_distribution<std::int32_t>(0, 77)(random);
    case EDesignFormat::kPec:
    case EDesignFormat::kPes:
        return std::uniform_int_distribution<std::int32_t>(0, 63)(random);
    default:
        return std::uniform_int_distribution<std::int32_t>(0, 0xFFFFFF)(random);
    }
}

TEST_F(UepFormats, roundTrip_randomPlansReadBackPointForPoint)
{
    std::mt19937 random(160);
    for (const SFormat& format : allFormats()) {
        for (int round = 0; round < 25; ++round) {
            SCOPED_TRACE(testing::Message() << format.name << " round " << round);
            const FilePlan plan = randomPlan(random, format.maxMove, [&format](std::size_t, std::mt19937& generator) {
                return colourFor(format.format, generator);
            });
            const UEPExp::CDesign* design = read(format.format, format.write(plan));
            ASSERT_NE(design, nullptr) << m_refusal;
            EXPECT_EQ(layersOf(design), expectedPoints(format, plan));
            EXPECT_EQ(coloursOf(design), expectedColours(format, plan));
        }
    }
}

TEST_F(UepFormats, load_filesCutAtEveryByteAreRefusedOrLoadWhole)
{
    std::mt19937 random(7);
    for (const SFormat& format : allFormats()) {
        SCOPED_TRACE(format.name);
        const FilePlan plan = randomPlan(random, format.maxMove, [&format](std::size_t, std::mt19937& generator) {
            return colourFor(format.format, generator);
        });
        const FileBytes file = format.write(plan);
        for (std::size_t size = 0; size < file.size(); ++size) {
            m_trace.clear();
            takeTrace();
            ASSERT_EQ(m_combined->loadDesignBytes(file.data(), size, format.fileName, nullptr, 0), nullptr) << size;
            ASSERT_EQ(m_combined->getFirstHeld(), nullptr);
            ASSERT_EQ(m_pool->getUsedCount(), 0) << size;
            ASSERT_TRUE(traceHas(std::string("CCombinedDesign: ") + format.fileName + " not loaded, " + format.name +
                                 " at offset "))
                << size << m_trace;
        }
        UEPI::IDesign* whole = m_combined->loadDesignBytes(file.data(), file.size(), format.fileName, nullptr, 0);
        ASSERT_NE(whole, nullptr);
        m_combined->removeDesign(whole->getId());
    }
}

TEST_F(UepFormats, load_aPoolOf1000FailsTheLoadAndFreesEveryPoint)
{
    UEPExp::CStitchCoordPool small(1000);
    UEPExp::CStitchCoordPool::setInstance(&small);
    for (const SFormat& format : allFormats()) {
        SCOPED_TRACE(format.name);
        FilePlan plan(2);
        for (SFileLayer& layer : plan) {
            layer.colour = 1;
            layer.moves.assign(700, {1, 1});
        }
        const FileBytes file = format.write(plan);
        traceHas("");
        m_trace.clear();
        EXPECT_EQ(m_combined->loadDesignBytes(file.data(), file.size(), format.fileName, nullptr, 0), nullptr);
        EXPECT_EQ(m_combined->getFirstHeld(), nullptr);
        EXPECT_EQ(small.getUsedCount(), 0);
        // What it would have needed: at least the 1,400 stitches of the file.
        EXPECT_GE(m_combined->getLastLoadStitchDemand(), 1400);
        EXPECT_TRUE(traceHas(std::string("CCombinedDesign: ") + format.fileName + " not loaded, short of coordinates"))
            << m_trace;
    }
    UEPExp::CStitchCoordPool::setInstance(m_pool.get());
}

TEST_F(UepFormats, load_aLargeDstLoadsWholeOrIsRefusedWhole)
{
    FilePlan plan(2);
    for (SFileLayer& layer : plan) {
        layer.moves.assign(295'000, {1, 0});
    }
    const FileBytes file = writeDstFile(plan);
    // 590,000 stitches, the start point and the colour change's point.
    UEPI::IDesign* whole = m_combined->loadDesignBytes(file.data(), file.size(), "Large.dst", nullptr, 0);
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(m_combined->getLastLoadStitchDemand(), 0);
    EXPECT_EQ(whole->getCoordinateCount(), 590'002);
    m_combined->removeDesign(whole->getId());
    EXPECT_EQ(m_pool->getUsedCount(), 0);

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
