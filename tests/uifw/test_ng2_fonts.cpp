// The screen fonts over font files of a private data directory: the font of every widget index, the Japanese
// extension of three of them, the fallbacks of files that do not load, and the reader's refusals.
#include "UICUtil/CNG2Fonts.h"

#include "BTI/TextHelpers.h"

#include "../storage/StorageFixture.h"

#include "FSAI/IAbstractFactory.h"
#include "FSAWin32/CFileAccessFactory.h"
#include "support/FileBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using UICUtil::CNG2FontSet;

// Builds font files byte by byte, writes them to a private data directory and checks which font a
// CNG2FontSet gives for an index. Each file has its own line height, so kindOf can name a font's
// source from the height of its first segment. The fixture writes the files and installs the file
// access before a test builds its font set, and takeTrace then hands over the messages from which
// load failures are counted. One test reads the built data files instead, and the last one goes
// through the process-wide provider rather than a set of its own.
struct SCodeRange {
    std::uint16_t first;
    std::uint16_t last;
};

// Low byte first. Bits above the sixteenth are dropped, so a 32-bit value takes two calls, low
// half first.
void putU16(std::string& out, unsigned value)
{
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}

// One segment of glyphs 3 pixels wide and `height` lines high, every pixel set; `dataLength` overrides the
// length written before the glyph data (the data itself is written whole).
std::string segment(SCodeRange range, std::uint8_t height, std::int64_t dataLength = -1)
{
    // Both ends of the range count: 65 to 70 gives 6 glyphs, 18 bits a line, and (18 + 7) / 8 = 3
    // bytes per line.
    const unsigned glyphs = range.last - range.first + 1u;
    const unsigned bytesPerLine = (glyphs * 3 + 7) / 8;
    std::string out;
    out += static_cast<char>(0);
    // This byte and the next add up to the height written after them, 7 + 2 = 9 for height 9, so
    // the height must be at least 2.
    out += static_cast<char>(height - 2);
    out += static_cast<char>(2);
    out += static_cast<char>(height);
    putU16(out, bytesPerLine);
    putU16(out, range.first);
    putU16(out, range.last);
    out += std::string(14, '\0');
    // One entry more than there are glyphs, so the last glyph has an end too: for 65 to 70 the
    // seven entries run 0, 3, ... 18.
    putU16(out, glyphs + 1);
    for (unsigned i = 0; i <= glyphs; ++i) {
        putU16(out, i * 3);
    }
    const std::uint32_t length = bytesPerLine * height;
    // A length of 0 is a value that can be written, so only a negative argument means the true
    // length.
    const auto written = static_cast<std::uint32_t>(dataLength >= 0 ? dataLength : length);
    putU16(out, written & 0xFFFF);
    // The length takes 32 bits: 100000 goes out as 0x86A0 and then 1.
    putU16(out, written >> 16);
    out += std::string(length, '\xFF');
    return out;
}

// The magic number 0x1234, stored low byte first, and 144 filler bytes ahead of the first segment.
std::string preamble()
{
    return std::string("\x34\x12", 2) + std::string(144, '\x55');
}

// The segments follow each other in the order of the ranges. The default range makes a single
// segment of 95 glyphs.
std::string fontFile(std::uint8_t height, const std::vector<SCodeRange>& ranges = {{32, 126}})
{
    std::string out = preamble();
    for (const SCodeRange& range : ranges) {
        out += segment(range, height);
    }
    return out;
}

// Each font file gets its own line height, which tells the fonts apart.
constexpr std::uint8_t kSmall = 20;
constexpr std::uint8_t kMedium = 21;
constexpr std::uint8_t kMediumBold = 22;
constexpr std::uint8_t kDefault = 23;
constexpr std::uint8_t kBold = 24;
constexpr std::uint8_t kJapanese = 25;
// kindOf returns these marks in place of a height, so they must stay clear of the file heights 20
// to 25.
constexpr std::uint8_t kBuiltin13 = 1;
constexpr std::uint8_t kBuiltin16 = 2;

// Lies in the first range of the Japanese file, 0x3000 to 0x30FF, and in none of the other files
// written here.
constexpr unsigned kHiraganaA = 0x3042;

class Ng2Fonts : public storagetest::CStorageTest {
protected:
    void SetUp() override
    {
        CStorageTest::SetUp();
        m_data = m_folder.path() + "/bin/AppData";
        storagetest::makeFolder(m_data);
        write("ui_font_small.bin", fontFile(kSmall));
        write("ui_font_medium.bin", fontFile(kMedium));
        write("ui_font_medium_bold.bin", fontFile(kMediumBold));
        write("ui_font_default.bin", fontFile(kDefault, {{32, 126}, {160, 383}}));
        write("ui_font_bold.bin", fontFile(kBold));
        write("ui_font_default_japanese.bin", fontFile(kJapanese, {{0x3000, 0x30FF}, {0x4E00, 0x4E10}}));
        // The program path lies in bin, beside AppData, which is how the bare file names lead to
        // m_data.
        FSAI::IAbstractFactory::setInstance(
            new FSAWin32::CFileAccessFactory(m_folder.path() + "/bin/SimulatorVelmoraQ71"));
    }
    void TearDown() override
    {
        FSAI::IAbstractFactory::destroyInstance();
        CStorageTest::TearDown();
    }

    void write(const std::string& name, const std::string& bytes)
    {
        // Replaces a file of the same name; tests use this to spoil a font and to reuse cut.bin.
        storagetest::writeFile(m_data + "/" + name, bytes);
    }
    // The std:: is needed, since a plain remove would name this member again.
    void remove(const std::string& name) { std::remove((m_data + "/" + name).c_str()); }

    // The height of the font's own first segment, or the marks of the built-in fonts.
    static int kindOf(const PegFont* font)
    {
        // The built-in fonts have segments of their own, so they must be recognised by address
        // before any height is looked at.
        if (font == &PegFont::builtin13()) {
            return kBuiltin13;
        }
        if (font == &PegFont::builtin16()) {
            return kBuiltin16;
        }
        // -1 equals none of the marks, so a font without segments fails the comparison instead of
        // crashing the test.
        return font->getSegments() != nullptr ? font->getSegments()->height : -1;
    }
    // Tells which segment of the chain holds the character. Equal addresses from two fonts mean
    // that they share the segment; offset and width are not used.
    static const PegFontSegment* glyphSegment(const PegFont* font, unsigned code)
    {
        int offset = 0;
        int width = 0;
        return font->getSegments() != nullptr ? font->getSegments()->findGlyph(code, offset, width) : nullptr;
    }
    static bool hasGlyph(const PegFont* font, unsigned code) { return glyphSegment(font, code) != nullptr; }
    static std::size_t count(const std::string& text, const std::string& part)
    {
        std::size_t n = 0;
        for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
            ++n;
        }
        return n;
    }

    std::string m_data;
};

// The fonts that ship, the kit's built-in ones and the data directory's screen fonts, hold every character that a
// text can name by a byte (Windows-1252, the euro sign among them) and the Cyrillic letters of the keyboard.
TEST(ShippedFonts, holdEveryWindows1252CharacterAndTheCyrillicLetters)
{
    std::vector<unsigned> codes;
    for (unsigned byte = 0x20; byte <= 0xFF; ++byte) {
        // 0x7F is a control character and the other five bytes have no character in Windows-1252,
        // which leaves 224 - 6 = 218 codes to look up.
        const bool unassigned =
            byte == 0x7F || byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D;
        if (!unassigned) {
            // Fonts are searched by Unicode character, not by byte: the euro sign is byte 0x80 but
            // character 0x20AC.
            codes.push_back(BTI::windows1252Character(static_cast<unsigned char>(byte)));
        }
    }
    // 0x401 to 0x451, 81 more codes.
    for (unsigned code = 1025; code <= 1105; ++code) {
        codes.push_back(code);
    }
    // Owns the chains read from files while the list below holds plain pointers into them, so it
    // must live as long as that list. Its growth moves the owners, not the segments.
    std::vector<std::unique_ptr<PegFontSegment>> read;
    std::vector<std::pair<std::string, const PegFontSegment*>> fonts{
        {"built-in 13", PegFont::builtin13().getSegments()}, {"built-in 16", PegFont::builtin16().getSegments()}};
    for (const char* name : {"ui_font_small.bin", "ui_font_medium.bin", "ui_font_medium_bold.bin",
                             "ui_font_default.bin", "ui_font_bold.bin"}) {
        const std::string file = testsupport::readFile(std::string(VXK_BUILT_DATA_DIR) + "/" + name);
        const std::vector<std::uint8_t> bytes(file.begin(), file.end());
        read.push_back(pegReadFontFile(bytes.data(), bytes.size()));
        fonts.emplace_back(name, read.back().get());
    }
    for (const auto& [name, segments] : fonts) {
        // Ends the test before the search below would go through a null pointer.
        ASSERT_NE(segments, nullptr) << name;
        for (const unsigned code : codes) {
            int offset = 0;
            int width = 0;
            EXPECT_NE(segments->findGlyph(code, offset, width), nullptr) << name << " " << code;
        }
    }
}

TEST_F(Ng2Fonts, everyIndexGetsItsFont_indexZeroAlwaysTheBuiltIn13PixelFont)
{
    const CNG2FontSet fonts;
    // Several indices share a font: 2, 5 and 9 the default one, 6 to 8 the bold one. The
    // out-of-range indices -1 and 1000 get the default font as well.
    const struct {
        std::int32_t index;
        int kind;
    } cases[] = {{0, kBuiltin13}, {1, kSmall}, {2, kDefault}, {3, kMedium},  {4, kMediumBold}, {5, kDefault},
                 {6, kBold},      {7, kBold},  {8, kBold},    {9, kDefault}, {-1, kDefault},   {1000, kDefault}};
    for (const auto& c : cases) {
        EXPECT_EQ(kindOf(fonts.fontByIndex(c.index)), c.kind) << "index " << c.index;
    }
    // Messages appear only for files that fail, and here they all load.
    EXPECT_EQ(count(takeTrace(), "fontfile"), 0u);
}

TEST_F(Ng2Fonts, japaneseSegmentsExtendSmallDefaultAndBoldOnly_behindTheirOwn)
{
    const CNG2FontSet fonts;
    const struct {
        std::int32_t index;
        bool extended;
    } cases[] = {{1, true}, {3, false}, {4, false}, {5, true}, {8, true}};
    for (const auto& c : cases) {
        const PegFont* font = fonts.fontByIndex(c.index);
        EXPECT_EQ(hasGlyph(font, kHiraganaA), c.extended) << "index " << c.index;
        // 0x4E10 is the last code of the Japanese file's second segment and 0x4E11 the first
        // beyond it, so this pair checks that the whole chain was appended and that its end is
        // inclusive.
        EXPECT_EQ(hasGlyph(font, 0x4E10), c.extended) << "index " << c.index;
        EXPECT_FALSE(hasGlyph(font, 0x4E11)) << "index " << c.index;
        EXPECT_TRUE(hasGlyph(font, 'A')) << "index " << c.index;
        // The font's own segments stay first: its line height is its own.
        EXPECT_NE(kindOf(font), kJapanese) << "index " << c.index;
    }
    // 383 ends the default font's own second segment, which shows that the extension comes in
    // addition to the full chain and does not replace its tail.
    EXPECT_TRUE(hasGlyph(fonts.fontByIndex(5), 383));
    // One copy of the extension serves the three fonts.
    const PegFontSegment* shared = glyphSegment(fonts.fontByIndex(5), kHiraganaA);
    EXPECT_EQ(glyphSegment(fonts.fontByIndex(1), kHiraganaA), shared);
    EXPECT_EQ(glyphSegment(fonts.fontByIndex(8), kHiraganaA), shared);
    // The second Japanese segment is shared just like the first.
    EXPECT_EQ(glyphSegment(fonts.fontByIndex(8), 0x4E10), glyphSegment(fonts.fontByIndex(1), 0x4E10));
}

TEST_F(Ng2Fonts, aFontThatDoesNotLoadGivesTheBuiltIn16PixelFont_tracedOnce)
{
    // The two ways to fail: the bold file is missing, the medium one is there with the bytes of
    // the magic number swapped.
    remove("ui_font_bold.bin");
    write("ui_font_medium.bin", "\x12\x34 not a font");
    const CNG2FontSet fonts;
    for (const std::int32_t index : {3, 6, 7, 8}) {
        EXPECT_EQ(kindOf(fonts.fontByIndex(index)), kBuiltin16) << "index " << index;
    }
    EXPECT_EQ(kindOf(fonts.fontByIndex(1)), kSmall);
    const std::string trace = takeTrace();
    // Three indices use the bold font, yet its file is reported once.
    EXPECT_EQ(count(trace, "Failed to load fontfile:ui_font_bold.bin"), 1u) << trace;
    EXPECT_EQ(count(trace, "Failed to load fontfile:ui_font_medium.bin"), 1u) << trace;
    // Comes from the medium file alone; a missing file has no magic number to complain about.
    EXPECT_EQ(count(trace, "Fontfile does not contain valid magic number"), 1u) << trace;
    // The total matches the two files above, so no other file was reported.
    EXPECT_EQ(count(trace, "Failed to load fontfile:"), 2u) << trace;
}

TEST_F(Ng2Fonts, withoutTheJapaneseFileTheOtherFontsStayAsTheyAre)
{
    remove("ui_font_default_japanese.bin");
    const CNG2FontSet fonts;
    for (const std::int32_t index : {1, 5, 8}) {
        // A missing extension is no reason for a fallback: the fonts keep their own glyphs and
        // only lack the Japanese ones.
        EXPECT_FALSE(hasGlyph(fonts.fontByIndex(index), kHiraganaA)) << "index " << index;
        EXPECT_TRUE(hasGlyph(fonts.fontByIndex(index), 'A')) << "index " << index;
    }
    EXPECT_EQ(count(takeTrace(), "Failed to load fontfile:ui_font_default_japanese.bin"), 1u);
}

TEST_F(Ng2Fonts, theReaderKeepsWhatWasCompleteAndRefusesTheRest)
{
    // 71 bytes: 24 of header, 2 for the entry count, 14 of entries, 4 for the length and 27 of
    // glyph data.
    const std::string good = segment({65, 70}, 9);
    // Reading stops at the first segment that is not complete, and what came before it is kept.
    // After a data length of 0 even the good segment that follows is not read. The cut after 20
    // bytes falls inside the 24-byte header, and the last case lacks just one byte of its only
    // segment, which leaves no font at all.
    const struct {
        const char* what;
        std::string bytes;
        int segments;  // -1: no font
        // Set for files too short to hold the number too. The bare preamble has the right number
        // but no segment, so it fails without this message.
        bool badMagic;
    } cases[] = {
        {"only the preamble", preamble(), -1, false},
        {"wrong magic number", std::string("\x12\x34", 2) + std::string(144, '\0') + good, -1, true},
        {"shorter than the magic number", std::string("\x34", 1), -1, true},
        {"empty", "", -1, true},
        {"one segment", preamble() + good, 1, false},
        {"two segments", preamble() + good + segment({97, 99}, 9), 2, false},
        {"data length 0 ends the file", preamble() + good + segment({97, 99}, 9, 0) + good, 1, false},
        {"data length beyond the file", preamble() + good + segment({97, 99}, 9, 100000), 1, false},
        {"header cut short", preamble() + good + segment({97, 99}, 9).substr(0, 20), 1, false},
        {"first segment cut short", preamble() + good.substr(0, good.size() - 1), -1, false},
    };
    for (const auto& c : cases) {
        write("cut.bin", c.bytes);
        const std::unique_ptr<PegFontSegment> chain = UICUtil::loadFontFile("cut.bin");
        int segments = 0;
        // Each segment owns the next one; the walk only borrows them.
        for (const PegFontSegment* s = chain.get(); s != nullptr; s = s->next.get()) {
            ++segments;
        }
        // The loop counts 0 for a null chain, which is turned into the table's -1 here.
        EXPECT_EQ(chain == nullptr ? -1 : segments, c.segments) << c.what;
        // Taking the trace empties it, so a message from one case is not counted in the next.
        const std::string trace = takeTrace();
        EXPECT_EQ(count(trace, "Failed to load fontfile:cut.bin"), c.segments < 0 ? 1u : 0u) << c.what;
        EXPECT_EQ(count(trace, "valid magic number"), c.badMagic ? 1u : 0u) << c.what;
    }
    EXPECT_EQ(UICUtil::loadFontFile("missing.bin"), nullptr);
    EXPECT_EQ(count(takeTrace(), "Failed to load fontfile:missing.bin"), 1u);
}

TEST_F(Ng2Fonts, withoutFileAccessNothingLoadsAndNothingIsTraced)
{
    FSAI::IAbstractFactory::destroyInstance();
    EXPECT_EQ(UICUtil::loadFontFile("ui_font_small.bin"), nullptr);
    const CNG2FontSet fonts;
    // Index 0 needs no file, so it is the same font with or without file access.
    EXPECT_EQ(kindOf(fonts.fontByIndex(0)), kBuiltin13);
    EXPECT_EQ(kindOf(fonts.fontByIndex(1)), kBuiltin16);
    EXPECT_EQ(count(takeTrace(), "fontfile"), 0u);
    // Puts the file access back, so that TearDown finds it installed as after the other tests.
    FSAI::IAbstractFactory::setInstance(new FSAWin32::CFileAccessFactory(m_folder.path() + "/bin/SimulatorVelmoraQ71"));
}

// The only test of this program that asks the installed provider: the process-wide set loads on its first font
// once the file access is installed; a font asked for before that is a built-in one and fixes nothing. It starts
// from the program's start, without the set an earlier run of it in this process loaded.
TEST_F(Ng2Fonts, theInstalledProviderLoadsOnceAndAnswersTheToolkit)
{
    UICUtil::CNG2Fonts::forgetLoadedFontSet();
    {
        UICUtil::CNG2Fonts provider;
        FSAI::IAbstractFactory::destroyInstance();
        // Without file access the answer is a stand-by font that is not remembered: the same index
        // gives the small font further down.
        EXPECT_EQ(kindOf(UIF::fontByIndex(1)), kBuiltin16);
        EXPECT_EQ(kindOf(UIF::fontByIndex(7)), kBuiltin16);
        FSAI::IAbstractFactory::setInstance(
            new FSAWin32::CFileAccessFactory(m_folder.path() + "/bin/SimulatorVelmoraQ71"));
        EXPECT_EQ(UIF::fontByIndex(0), &PegFont::builtin13());
        EXPECT_EQ(kindOf(UIF::fontByIndex(1)), kSmall);
        const PegFont* bold = UIF::fontByIndex(7);
        EXPECT_EQ(kindOf(bold), kBold);
        remove("ui_font_bold.bin");
        // The bold file is gone by now, so the same pointer can only come from the set already in
        // memory.
        EXPECT_EQ(UIF::fontByIndex(8), bold);
    }
    // The first provider has ended, but the loaded set outlives it: bold is still found though its
    // file was removed.
    UICUtil::CNG2Fonts again;
    EXPECT_EQ(kindOf(UIF::fontByIndex(6)), kBold);
    EXPECT_EQ(count(takeTrace(), "fontfile"), 0u);
}

}  // namespace
