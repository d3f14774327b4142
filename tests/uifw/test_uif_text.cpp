// Texts and fonts: the built-in fonts, fonts by index, the step to a smaller font, the word wrap, the text
// descriptor, the kit's font files, and text drawn with the generated fonts.
#include "UIF/CUIFTextPainter.h"
#include "UIF/IUIFFontProvider.h"
#include "UIF/IUIFTextProvider.h"

#include "kit/L32Screen.h"
#include "kit/PegFontFile.h"
#include "kit/PegThing.h"
#include "support/screen/ScreenCompare.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace UIF;
using Lines = std::vector<std::string>;

// The font of nearly all measurements here. Its height of 16 is what the expected wrap heights are
// multiples of.
const PegFont* font16()
{
    return &PegFont::builtin16();
}

int widthOf(const std::string& text)
{
    return font16()->getTextWidth(text);
}

TEST(UIFFonts, builtinFonts_areTheGeneratedBitmapFonts)
{
    ASSERT_NE(PegFont::builtin13().getSegments(), nullptr);
    ASSERT_NE(PegFont::builtin16().getSegments(), nullptr);
    EXPECT_EQ(PegFont::builtin13().getHeight(), 13);
    EXPECT_EQ(PegFont::builtin16().getHeight(), 16);
    EXPECT_GT(widthOf("W"), widthOf("i"));
    // A line feed starts a new measurement: the text is as wide as one of its lines, not as both
    // together.
    EXPECT_EQ(widthOf("ab\ncde"), widthOf("cde"));
}

TEST(UIFFonts, fontByIndexAndSmallerFont_withoutAProvider)
{
    // With no provider installed there are just two fonts behind the tested indexes: 0 and 2 give
    // the small one, 3 and 5 the large one.
    EXPECT_EQ(fontByIndex(5), font16());
    EXPECT_EQ(fontByIndex(3), font16());
    EXPECT_EQ(fontByIndex(0), &PegFont::builtin13());
    EXPECT_EQ(fontByIndex(2), &PegFont::builtin13());
    // Indexes 3 to 5 are one font, found first at 3.
    EXPECT_EQ(smallerFont(fontByIndex(4)), &PegFont::builtin13());
    // The smallest font has nothing below it and is returned itself, so stepping down never yields
    // null here.
    EXPECT_EQ(smallerFont(fontByIndex(0)), fontByIndex(0));
}

// Creating the object is enough to install it, and destroying it takes it out again. The test
// therefore uses a block to end the provider's life.
class CNineFonts : public IUIFFontProvider {
public:
    CNineFonts()
    {
        for (int i = 0; i < 9; ++i) {
            m_fonts.emplace_back(i + 1);
        }
    }
    const PegFont* fontByIndex(std::int32_t index) override
    {
        // An index outside 0 to 8 falls back to the last font, so callers always get a font.
        return index >= 0 && index < 9 ? &m_fonts[static_cast<std::size_t>(index)] : &m_fonts[8];
    }
    // Filled in the constructor and not resized afterwards, so the addresses handed out stay
    // valid. The tests compare fonts by address.
    std::vector<PegFont> m_fonts;
};

TEST(UIFFonts, installedProvider_servesTheIndexes_untilItGoes)
{
    {
        CNineFonts fonts;
        EXPECT_EQ(fontByIndex(7), &fonts.m_fonts[7]);
        EXPECT_EQ(smallerFont(&fonts.m_fonts[4]), &fonts.m_fonts[3]);
        // A font the provider does not know has no index to step down from. The result is its last
        // font, the same one it gives for an index out of range.
        EXPECT_EQ(smallerFont(font16()), &fonts.m_fonts[8]);
    }
    EXPECT_EQ(fontByIndex(5), font16());
}

TEST(UIFText, wrapText_cases)
{
    const int wordWidth = widthOf("Needle");
    struct Case {
        std::string text;
        int available;
        bool wrapped;
        Lines lines;
    };
    // The limits are built from measured widths, so the cases do not depend on the exact glyph
    // sizes. A text exactly as wide as the limit still fits. A space at a break disappears, while
    // "-" and "/" move to the start of the next line. A word with no place to break stays whole
    // and runs past the limit of 20.
    const Case cases[] = {
        {"Needle", wordWidth, false, {}},
        {"Needle\nup", 200, true, {"Needle", "up"}},
        {"Needle down", wordWidth + widthOf(" d"), true, {"Needle", "down"}},
        {"Needle-down", wordWidth + 2, true, {"Needle", "-down"}},
        {"Needle/Thread", wordWidth + 2, true, {"Needle", "/Thread"}},
        {"Embroiderymachine", 20, true, {"Embroiderymachine"}},
        {"Stitch width and length", widthOf("Stitch width") + 1, true, {"Stitch width", "and length"}},
        {"", 10, false, {}},
    };
    for (const Case& c : cases) {
        // The width goes in as the space available and comes back as the widest line, or as the
        // text's own width if nothing was wrapped. It must therefore be set again before each
        // call.
        std::int32_t width = c.available;
        std::int32_t height = 0;
        Lines lines;
        EXPECT_EQ(wrapText(c.text.c_str(), font16(), width, height, lines), c.wrapped) << c.text;
        EXPECT_EQ(lines, c.lines) << c.text;
        if (c.wrapped) {
            int widest = 0;
            for (const std::string& line : c.lines) {
                widest = std::max(widest, widthOf(line));
            }
            EXPECT_EQ(width, widest) << c.text;
            EXPECT_EQ(height, static_cast<int>(c.lines.size()) * 16) << c.text;
        } else {
            // An unwrapped text produces no lines: the caller draws the text itself, so an empty
            // list does not mean an empty text.
            EXPECT_EQ(width, widthOf(c.text)) << c.text;
            EXPECT_EQ(height, 16) << c.text;
        }
    }
}

// The word wrap as it is specified, step by step: it measures the whole rest and halves from its length on every
// line, so it takes time in the square of a long text; the library's wrap must give the same lines.
bool referenceWrap(const std::string& whole, int available, std::int32_t& width, std::int32_t& height, Lines& lines)
{
    const PegFont* font = font16();
    const auto measure = [font](std::string_view text) { return font->getTextWidth(text); };
    const auto backBreak = [](char c) { return c == ' ' || c == '-' || c == '/' || c == '\\'; };
    // Used when looking ahead for a break. Unlike the backward search it does not stop at a
    // backslash, but it does stop before "&#", where a character reference may begin.
    const auto forwardBreak = [](std::string_view rest, std::size_t i) {
        const char c = rest[i];
        return c == ' ' || c == '-' || c == '/' || (c == '&' && i + 1 < rest.size() && rest[i + 1] == '#');
    };
    // A text that fits is still split if it contains a line feed.
    if (measure(whole) <= available && whole.find('\n') == std::string::npos) {
        width = measure(whole);
        height = font->getHeight();
        return false;
    }
    int widest = 0;
    const auto emit = [&](std::string_view line) {
        lines.emplace_back(line);
        widest = std::max(widest, measure(line));
    };
    std::string_view rest = whole;
    while (!rest.empty()) {
        // A line feed is handled before the width: if the part before it fits, that part becomes a
        // line, possibly an empty one, and the feed is dropped. If it is too wide, the code below
        // cuts it first and the feed is met again later.
        if (const std::size_t feed = rest.find('\n'); feed != std::string_view::npos) {
            if (measure(rest.substr(0, feed)) <= available) {
                emit(rest.substr(0, feed));
                rest.remove_prefix(feed + 1);
                continue;
            }
        }
        if (rest.size() != whole.size() && measure(rest) <= available) {
            emit(rest);
            break;
        }
        // Halving finds the longest beginning that fits, which relies on a longer beginning never
        // being narrower. `mid` is rounded up so that `low` moves on: with low 4 and high 5 it is
        // 5, whereas rounding down would give 4 again and never end.
        std::size_t low = 0;
        std::size_t high = rest.size();
        while (low < high) {
            const std::size_t mid = (low + high + 1) / 2;
            if (measure(rest.substr(0, mid)) <= available) {
                low = mid;
            } else {
                high = mid - 1;
            }
        }
        std::size_t cut = 0;
        // Searches back from the first character that did not fit, so a break right at the edge
        // still counts. In "Needle down" with 8 characters fitting, i goes 8, 7, 6 and stops at
        // the space. Index 0 is not accepted, since a cut there would give an empty line and make
        // no progress. The bound by the last index keeps the access inside the text.
        for (std::size_t i = std::min(low, rest.size() - 1); low >= 1 && i >= 1; --i) {
            if (backBreak(rest[i])) {
                cut = i;
                break;
            }
        }
        // The first word alone is too wide, so the line runs past the limit up to the next break.
        // Starting at 1 or later again makes sure the rest gets shorter.
        if (cut == 0) {
            for (std::size_t i = std::max<std::size_t>(low, 1); i < rest.size(); ++i) {
                if (forwardBreak(rest, i)) {
                    cut = i;
                    break;
                }
            }
        }
        // No break is left anywhere, so the rest becomes one line however wide it is.
        if (cut == 0) {
            emit(rest);
            break;
        }
        emit(rest.substr(0, cut));
        // Only a space is swallowed. Other break characters begin the next line, as in "Needle"
        // and "-down".
        rest.remove_prefix(rest[cut] == ' ' ? cut + 1 : cut);
    }
    width = widest;
    height = static_cast<std::int32_t>(lines.size()) * font->getHeight();
    return true;
}

TEST(UIFText, wrapText_givesTheLinesOfTheSpecifiedSteps_forTextsOfAllKinds)
{
    // Our own generator: the same texts on every run.
    std::uint32_t seed = 12345;
    const auto next = [&seed](std::uint32_t bound) {
        // The unsigned arithmetic wraps by definition, so the sequence is the same on every
        // platform. The shift drops the lowest bits, which repeat quickly in a generator of this
        // kind.
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % bound;
    };
    // Rich in break characters and line feeds, so that most kinds of cut turn up. It has no digits
    // and no bytes above 127, so a complete character reference cannot arise and each byte is one
    // character. That is what allows the reference wrap to measure plain bytes.
    const std::string alphabet = "abcXYZ -/\\&#\n\x01";
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        const std::uint32_t length = next(60);
        for (std::uint32_t i = 0; i < length; ++i) {
            text += alphabet[next(static_cast<std::uint32_t>(alphabet.size()))];
        }
        // Runs from -10 to 109. Below zero nothing fits, not even an empty beginning, which
        // exercises the forward search and the lines that overflow.
        const int available = static_cast<int>(next(120)) - 10;
        std::int32_t width = available;
        std::int32_t height = 0;
        Lines lines;
        std::int32_t expectedWidth = available;
        std::int32_t expectedHeight = 0;
        Lines expected;
        const bool wrapped = wrapText(text.c_str(), font16(), width, height, lines);
        // The reference gets its own width, height and lines, because both functions overwrite
        // what they are given. The assertions stop at the first text that differs and print it.
        ASSERT_EQ(wrapped, referenceWrap(text, available, expectedWidth, expectedHeight, expected)) << text;
        ASSERT_EQ(lines, expected) << text << " within " << available;
        ASSERT_EQ(width, expectedWidth) << text;
        ASSERT_EQ(height, expectedHeight) << text;
    }
}

TEST(UIFText, simpleTextProviderAndDescriptor)
{
    char buffer[] = "abc";
    // With true the provider keeps its own copy. With false it reads the caller's buffer each
    // time, so that buffer must live as long as the provider. Changing the first letter below
    // tells the two apart.
    auto* copied = new CUIFSimpleTextProvider(buffer, true);
    auto* referred = new CUIFSimpleTextProvider(buffer, false);
    auto* empty = new CUIFSimpleTextProvider("", true);
    buffer[0] = 'x';
    EXPECT_STREQ(copied->text(), "abc");
    EXPECT_STREQ(referred->text(), "xbc");
    EXPECT_EQ(empty->text(), nullptr);

    auto* descriptor = new CUIFTextDescriptor();
    descriptor->retain();
    EXPECT_EQ(descriptor->font(), fontByIndex(5));
    descriptor->set(copied, CUIFPlacement(), CUIFColor(1, 2, 3, 0), fontByIndex(0));
    // Setting the provider it already holds must not harm it. The descriptor has the only count,
    // so releasing before retaining would destroy the provider, and the count must still be 1
    // afterwards.
    descriptor->setTextProvider(copied);
    EXPECT_EQ(copied->referenceCount(), 1);
    descriptor->setTextProvider(referred);
    EXPECT_EQ(referred->referenceCount(), 1);  // `copied` went with its last holder
    // Takes `referred` with it, since the descriptor held its only count.
    descriptor->release();
    // Nothing ever held this one. A count must be taken first, as it is the release back to zero
    // that destroys it.
    empty->retain();
    empty->release();
}

class CFixedNumber : public IUIFNumericValueProvider {
public:
    float value() override { return 2.0f; }
};

// The pixels of `screen` that are not white.
int inked(const L32Screen& screen)
{
    int count = 0;
    for (int y = 0; y < screen.getHeight(); ++y) {
        for (int x = 0; x < screen.getWidth(); ++x) {
            // The mask leaves out the top byte, so only the colour decides whether a pixel is
            // white.
            count += (screen.getPixel(x, y) & 0xFFFFFFu) != 0xFFFFFFu ? 1 : 0;
        }
    }
    return count;
}

TEST(UIFText, painter_theModelsText_thenTheDescriptorsOwn_thenTheNumber_anEmptyOwnTextShowsNothing)
{
    L32Screen screen(PegRect(0, 0, 59, 19));
    // The screen is a local object but is registered globally, so the pointer is cleared at the
    // end of the test, before the screen goes.
    PegThing::setScreen(&screen);
    const PegRect rect(0, 0, 59, 19);
    auto* number = new CFixedNumber();
    // The test keeps a count on the number and the descriptor, so both survive the repeated draws
    // whatever the painter does with its counts.
    number->retain();
    auto* descriptor = new CUIFTextDescriptor();
    descriptor->retain();
    PegBrush white;
    white.fillColor = pegRgb(255, 255, 255);
    // Line and fill have the same white, so an outline cannot count as ink.
    white.lineColor = white.fillColor;
    white.flags = PegBrush::kFill;
    white.width = 1;
    // Repaints the area white before each draw, so the count covers this draw alone and leftovers
    // from the previous one do not add to it.
    const auto drawn = [&](IUIFTextProvider* model) {
        screen.beginDraw();
        screen.rectangle(rect, white);
        CUIFTextPainter::draw(descriptor, model, number, rect);
        screen.endDraw();
        return inked(screen);
    };
    descriptor->set(nullptr, CUIFPlacement(), CUIFColor(0, 0, 0, 0), font16());
    EXPECT_GT(drawn(nullptr), 0);  // the number
    // Once the descriptor has a provider of its own, the number is no longer a fallback, even if
    // that provider shows nothing.
    descriptor->setTextProvider(new CUIFSimpleTextProvider("", true));
    EXPECT_EQ(drawn(nullptr), 0);
    auto* own = new CUIFSimpleTextProvider("1 / 2", false);
    descriptor->setTextProvider(own);
    const int ownInk = drawn(nullptr);
    EXPECT_GT(ownInk, 0);
    auto* model = new CUIFSimpleTextProvider("1", false);
    model->retain();
    // The text passed to the painter wins over the descriptor's: "1" leaves less ink than "1 / 2".
    // If the descriptor's own text were drawn, the two counts would be equal.
    EXPECT_LT(drawn(model), ownInk);
    model->release();
    descriptor->release();
    number->release();
    PegThing::setScreen(nullptr);
}

// The widgets hand the painter one rectangle as the area and as the place
// for the rest: a text placed with the cut flag draws as it does uncut, and
// the rest starts at the text's last column.
TEST(UIFText, painter_cutText_drawsAsUncut_andLeavesTheRestBesideIt_evenInTheAreasOwnRectangle)
{
    L32Screen screen(PegRect(0, 0, 199, 19));
    PegThing::setScreen(&screen);
    const std::string text = "Setup Offset Value";
    // Makes sure the text takes up a good part of the 200 columns, so the new left edge checked
    // below is far from 0.
    ASSERT_GT(widthOf(text), 100);
    auto* descriptor = new CUIFTextDescriptor();
    descriptor->retain();
    PegBrush white;
    white.fillColor = pegRgb(255, 255, 255);
    white.lineColor = white.fillColor;
    white.flags = PegBrush::kFill;
    white.width = 1;
    const auto drawn = [&](bool cut, PegRect& rect) {
        CUIFPlacement placement;
        placement.set(0, 0, 1, 0, cut);
        // Each call hands over a fresh provider. The descriptor holds its only count and lets the
        // previous one go.
        descriptor->set(new CUIFSimpleTextProvider(text.c_str(), false), placement, CUIFColor(0, 0, 0, 0), font16());
        screen.beginDraw();
        screen.rectangle(PegRect(0, 0, 199, 19), white);
        // The same rectangle is both the area to draw in and the place for the rest. The painter
        // must be done with the area before it writes the rest, or the text would be placed by the
        // changed edges. `rect` is a reference so that the caller sees the result.
        CUIFTextPainter::draw(descriptor, nullptr, nullptr, rect, &rect);
        screen.endDraw();
        std::vector<PegColor> pixels;
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 200; ++x) {
                pixels.push_back(screen.getPixel(x, y) & 0xFFFFFFu);
            }
        }
        return pixels;
    };
    PegRect uncutRect(0, 0, 199, 19);
    const std::vector<PegColor> uncut = drawn(false, uncutRect);
    PegRect cutRect(0, 0, 199, 19);
    // Compared inside EXPECT_TRUE so that a failure does not print 4000 pixels twice.
    EXPECT_TRUE(drawn(true, cutRect) == uncut);
    // The text starts at column 0, so its last column is its width minus one: a width of 110 would
    // give 109. The right edge stays where it was, and without the cut flag the rectangle is not
    // touched.
    EXPECT_EQ(cutRect.left, widthOf(text) - 1);
    EXPECT_EQ(cutRect.right, 199);
    EXPECT_EQ(uncutRect.left, 0);
    descriptor->release();
    PegThing::setScreen(nullptr);
}

// The pixels of `screen`, without the alpha byte.
std::vector<PegColor> pixelsOf(const L32Screen& screen)
{
    std::vector<PegColor> pixels;
    for (int y = 0; y < screen.getHeight(); ++y) {
        for (int x = 0; x < screen.getWidth(); ++x) {
            pixels.push_back(screen.getPixel(x, y) & 0xFFFFFFu);
        }
    }
    return pixels;
}

// A widget text is read character by character: "&#" with one to ten decimal digits and ";" is the one character
// of that code, a byte above 127 the Windows-1252 character of that byte; anything else stays its bytes. Measuring
// and drawing through the widget painter equal those of the kit given the characters themselves.
TEST(UIFText, painter_readsCharacterReferencesAndWindows1252Bytes_asTheCharactersTheyName)
{
    struct SCase {
        std::string text;
        std::u32string characters;
    };
    // The left side holds the bytes and the right side the expected characters, with decimal codes
    // appearing in hexadecimal: 1040 is 0x410. Leading zeros count toward the limit of ten digits
    // but do not change the code, so 0000001046 is still 0x416.
    const SCase cases[] = {
        {"&#1040;", U"\u0410"},  // Cyrillic capital A
        {"&#1041;", U"\u0411"},  // Cyrillic capital Be
        {"x&#1078;y", U"x\u0436y"},
        {"&#0000001046;", U"\u0416"},  // ten digits
        {"\x80", U"\u20AC"},           // the euro sign
        {"$&#8364;\xA3", U"$\u20AC\u00A3"},
        {"\x99\xC4", U"\u2122\u00C4"},
        {"&#12", U"&#12"},  // no ";": its bytes
        {"&#;", U"&#;"},
        {"&#1a;", U"&#1a;"},
        {"&#12345678901;", U"&#12345678901;"},  // eleven digits
    };
    const PegFont& font = *font16();
    L32Screen screen(PegRect(0, 0, 159, 19));
    PegThing::setScreen(&screen);
    PegBrush white;
    white.fillColor = pegRgb(255, 255, 255);
    white.lineColor = white.fillColor;
    white.flags = PegBrush::kFill;
    white.width = 1;
    const PegRect rect(0, 0, 159, 19);
    auto* descriptor = new CUIFTextDescriptor();
    descriptor->retain();
    // Goes the way a widget's text goes, through the descriptor and the painter. drawnByKit()
    // skips both and gives the screen the finished characters, so equal pixels show that the
    // painter decoded the bytes correctly.
    const auto painted = [&](const std::string& text) {
        descriptor->set(new CUIFSimpleTextProvider(text.c_str(), false), CUIFPlacement(), CUIFColor(0, 0, 0, 0), &font);
        screen.beginDraw();
        screen.rectangle(rect, white);
        CUIFTextPainter::draw(descriptor, nullptr, nullptr, rect);
        screen.endDraw();
        return pixelsOf(screen);
    };
    const auto drawnByKit = [&](const std::u32string& characters, const PegPoint at) {
        screen.beginDraw();
        screen.rectangle(rect, white);
        screen.text(at, std::u32string_view(characters), font, pegRgb(0, 0, 0));
        screen.endDraw();
        return pixelsOf(screen);
    };
    for (const SCase& c : cases) {
        const int width = font.getTextWidth(std::u32string_view(c.characters));
        EXPECT_EQ(textWidth(font, c.text), width) << c.text;
        EXPECT_EQ(textCharacters(c.text), c.characters) << c.text;
        // The painter centres the text in the rectangle.
        const PegRect placed = CUIFPlacement().place(rect, width, font.getHeight());
        const std::vector<PegColor> pixels = painted(c.text);
        EXPECT_TRUE(pixels == drawnByKit(c.characters, PegPoint{placed.left, placed.top})) << c.text;
        // Two blank pictures would also be equal, so this makes sure something was drawn. The
        // screen holds the direct drawing by now, which the line above compared with the
        // painter's.
        EXPECT_GT(inked(screen), 0) << c.text;
    }
    // One glyph each: the reference is as wide as the letter, far narrower than its seven bytes.
    EXPECT_GT(textWidth(font, "&#1041;"), 0);
    // Widths add up without a gap, so two references are exactly twice as wide as one.
    EXPECT_EQ(textWidth(font, "&#1041;&#1041;"), 2 * textWidth(font, "&#1041;"));
    EXPECT_LT(textWidth(font, "&#1041;"), widthOf("&#1041;") / 3);
    EXPECT_GT(textWidth(font, "\x80"), 0);
    // The Cyrillic capital Be is no Latin B.
    EXPECT_FALSE(painted("&#1041;") == painted("B"));
    descriptor->release();
    PegThing::setScreen(nullptr);
}

// The positions of the characters, and a wrap that measures characters and never cuts a reference.
TEST(UIFText, textCharacters_startsOfTheCharacters_andWrapKeepsReferencesWhole)
{
    std::vector<std::size_t> starts;
    EXPECT_EQ(textCharacters("a&#1040;\x80&#1", &starts), U"a\u0410\u20AC&#1");
    // The positions count bytes: the reference covers bytes 1 to 7, so the next character starts
    // at 8. The incomplete "&#1" gives three characters at 9, 10 and 11. The last entry, 12, is
    // the length of the text, so there is one entry more than there are characters, and each
    // character's end can be read from the next entry.
    EXPECT_EQ(starts, (std::vector<std::size_t>{0, 1, 8, 9, 10, 11, 12}));

    const std::string be = "&#1041;";
    const std::string word = be + be + be;
    const int wordWidth = textWidth(*font16(), word);
    struct SCase {
        std::string text;
        int available;
        Lines lines;
    };
    // In the second case the first line ends before the hyphen. The rest is then wider than the
    // limit by the hyphen, so it is cut before its last reference. In the last case one pixel is
    // missing for three letters, so the six letters make three lines of two.
    const SCase cases[] = {
        {word + " " + be, wordWidth + 1, {word, be}},
        {word + "-" + word, wordWidth + 1, {word, "-" + be + be, be}},
        {word + "\n" + be, 200, {word, be}},
        // A line may end before a reference, never inside one.
        {word + word, wordWidth, {word, word}},
        {word + word, wordWidth - 1, {be + be, be + be, be + be}},
    };
    for (const SCase& c : cases) {
        std::int32_t width = c.available;
        std::int32_t height = 0;
        Lines lines;
        EXPECT_TRUE(wrapText(c.text.c_str(), font16(), width, height, lines)) << c.text;
        EXPECT_EQ(lines, c.lines) << c.text;
        int widest = 0;
        for (const std::string& line : c.lines) {
            // Measured with textWidth(), which decodes the references. widthOf() would count each
            // of their bytes as a glyph.
            widest = std::max(widest, textWidth(*font16(), line));
        }
        EXPECT_EQ(width, widest) << c.text;
    }
    // It fits on one line as the characters measure, not as the bytes would.
    std::int32_t width = wordWidth;
    std::int32_t height = 0;
    Lines lines;
    EXPECT_FALSE(wrapText(word.c_str(), font16(), width, height, lines));
    EXPECT_EQ(width, wordWidth);
}

// Builds a file of 146 header bytes, zero apart from the two leading mark bytes, followed directly
// by the segments.
std::vector<std::uint8_t> fontFile(const std::vector<std::uint8_t>& segments)
{
    std::vector<std::uint8_t> bytes{0x34, 0x12};
    // Room made first here and below: GCC 12 at -O3 misreads the growth of a
    // vector made from a list as an access out of bounds (-Warray-bounds).
    bytes.reserve(146 + segments.size());
    bytes.resize(146, 0);
    bytes.insert(bytes.end(), segments.begin(), segments.end());
    return bytes;
}

// One segment of the characters 'A' and 'B', 2 and 3 pixels wide, 2 lines.
std::vector<std::uint8_t> segmentAB(std::uint32_t dataLength = 2, std::uint16_t lastOffset = 5)
{
    // The first and last character are stored as 16-bit numbers, low byte first. Both parameters
    // are cut to one byte when written, so they only carry values up to 255.
    std::vector<std::uint8_t> s{0, 1, 1, 2, 1, 0, 'A', 0, 'B', 0};
    s.reserve(38);
    s.resize(24, 0);
    // The last three 16-bit numbers are the column offsets 0, 2 and 5. A glyph's width is the
    // distance to the next offset: A covers 0 to 2, and B covers 2 to 5, which makes 3 pixels.
    s.insert(s.end(), {3, 0, 0, 0, 2, 0, static_cast<std::uint8_t>(lastOffset), 0});
    s.insert(s.end(), {static_cast<std::uint8_t>(dataLength), 0, 0, 0});
    // One byte per line with the leftmost pixel in the highest bit: 0xE0 sets columns 0 to 2 of
    // the first line, and 0x38 sets columns 2 to 4 of the second.
    s.insert(s.end(), {0xE0, 0x38});
    return s;
}

TEST(KitFontFile, readsSegments_refusesWhatDoesNotHold)
{
    const auto good = fontFile(segmentAB());
    auto chain = pegReadFontFile(good.data(), good.size());
    ASSERT_NE(chain, nullptr);
    int offset = 0;
    int width = 0;
    ASSERT_NE(chain->findGlyph('B', offset, width), nullptr);
    EXPECT_EQ(offset, 2);
    EXPECT_EQ(width, 3);
    // Columns count across the whole segment, not within a glyph. Column 2 is the first of B, and
    // the first line ends with it.
    EXPECT_TRUE(chain->isSet(2, 0));
    EXPECT_FALSE(chain->isSet(3, 0));

    std::vector<std::uint8_t> twoSegments = segmentAB();
    // The segment's remaining bytes are still in the file, but the reader stops at it and does not
    // link it, so the chain has one member.
    const auto second = segmentAB(0);  // data length 0 ends the file
    twoSegments.insert(twoSegments.end(), second.begin(), second.end());
    const auto twice = fontFile(twoSegments);
    chain = pegReadFontFile(twice.data(), twice.size());
    ASSERT_NE(chain, nullptr);
    EXPECT_EQ(chain->next, nullptr);

    auto badMagic = good;
    badMagic[0] = 0x12;
    // In turn: no segment at all, a wrong first byte, a data length of 200 with 2 bytes present, a
    // last offset of 40 with only one byte per line, and a file one byte short. Each must give
    // null and not a partly read font.
    const std::vector<std::vector<std::uint8_t>> bad = {fontFile({}), badMagic, fontFile(segmentAB(200)),
                                                        fontFile(segmentAB(2, 40)),
                                                        std::vector<std::uint8_t>(good.begin(), good.end() - 1)};
    for (const auto& bytes : bad) {
        EXPECT_EQ(pegReadFontFile(bytes.data(), bytes.size()), nullptr) << bytes.size();
    }
}

TEST(UIFText, generatedFonts_drawTheirText_matchReference)
{
    L32Screen screen(PegRect(0, 0, 159, 59));
    screen.invalidate(screen.getRect());
    screen.beginDraw();
    PegBrush white;
    white.fillColor = 0xFFFFFF;
    white.flags = PegBrush::kFill;
    white.width = 0;
    screen.rectangle(screen.getRect(), white);
    screen.text(PegPoint{2, 2}, "Stitch width 3.5 mm", PegFont::builtin13(), 0x000000);
    std::int32_t width = 100;
    std::int32_t height = 0;
    Lines lines;
    // The lines are filled only if the text really wraps. If it fitted within 100 pixels, the loop
    // below would draw nothing.
    wrapText("Needle position, left", &PegFont::builtin16(), width, height, lines);
    // Starts below the first text, which is 13 high and begins at 2. The wrapped lines follow at
    // 18, 34 and so on.
    int y = 18;
    for (const std::string& line : lines) {
        screen.text(PegPoint{2, static_cast<std::int16_t>(y)}, line, PegFont::builtin16(), 0x0000C0);
        y += PegFont::builtin16().getHeight();
    }
    screen.endDraw();
    // The stride is passed along with the size so that the comparison can find each row of the
    // buffer without assuming that rows follow each other without padding.
    EXPECT_TRUE(testsupport::compareScreen(VXK_UIF_REF_DIR, "text_fonts.png", screen.getDisplayBuffer(),
                                           screen.getWidth(), screen.getHeight(), screen.getStride()));
}

}  // namespace
