// Lettering designs: fonts read into glyphs, text laid out on a line or an arc with letter spacing, and fonts loaded into a combined design.
#include "UepDesignFixture.h"

#include "UEPExp/CCombinedDesign.h"
#include "UEPExp/CLetteringDesign.h"
#include "UEPI/CDesignTransformation.h"
#include "BTI/TextHelpers.h"
#include "PARI/CParameter.h"
#include "PARI/CReadParamSet.h"
#include "PARI/CVariant.h"
#include "SERI/CBinaryBufferReader.h"
#include "SERI/CByteStream2Obj.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace uep {
namespace {

using Bytes = std::vector<std::uint8_t>;

// One move of a font record, relative to the point before. A dx of -128 would be written as 0x80,
// the byte that also opens the colour change and closing records in fontOf, so glyphs must not use
// it.
struct SMove {
    std::int8_t dx;
    std::int8_t dy;
};
using Glyph = std::vector<SMove>;

// An ".exp" font: every glyph a stop layer of stitch moves. The glyphs after
// the first start with a colour change that does not move; the first glyph's
// start point is a stitch (its first record is one).
Bytes fontOf(std::initializer_list<Glyph> glyphs)
{
    Bytes bytes;
    bool first = true;
    for (const Glyph& glyph : glyphs) {
        if (!first) {
            bytes.insert(bytes.end(), {0x80, 0x01, 0x00, 0x00});
        }
        first = false;
        for (const SMove& move : glyph) {
            // The casts keep the bit pattern, so a move of -5 is written as 0xFB.
            bytes.push_back(static_cast<std::uint8_t>(move.dx));
            bytes.push_back(static_cast<std::uint8_t>(move.dy));
        }
    }
    bytes.insert(bytes.end(), {0x80, 0x10});
    return bytes;
}

struct SCombinedDeleter {
    void operator()(UEPExp::CCombinedDesign* combined) const { delete combined; }
};

// A glyph ends where its last move leads, and the next letter starts there. A ends at (10, 10), so
// a B behind it gets its stitches at (15, 15) and (20, 10). Most expected layouts below follow
// from these two shapes.
const Glyph kA = {{10, 0}, {0, 10}};
const Glyph kB = {{5, 5}, {5, -5}};
// 100 units wide and 20 high (counted inclusively) also behind a colour change.
const Glyph kZero = {{0, 0}, {99, 0}, {0, 19}};

// Gives each test a combined design into which fonts are loaded. The loaded designs live in it, so
// tests keep plain pointers and never delete them.
class UepLettering : public UepDesignTest {
protected:
    void SetUp() override
    {
        // The base comes first, as it provides the coordinate pool from which the points of the
        // fonts are taken. TearDown goes the other way round, so that the points are released
        // while that pool still exists.
        UepDesignTest::SetUp();
        m_combined.reset(new UEPExp::CCombinedDesign());
    }
    void TearDown() override
    {
        m_combined.reset();
        UepDesignTest::TearDown();
    }

    // Loads the bytes as a font whose glyphs belong, in order, to the given characters, passed as
    // parameter 145. Returns null when nothing was loaded. The property set ends with this call,
    // yet the design can still answer for its characters afterwards.
    UEPExp::CLetteringDesign* load(const std::string& characters, const Bytes& font)
    {
        PARI::CReadParamSet properties;
        properties.insertParameter(PARI::CParameterRef(new PARI::CParameter(145, new PARI::CVariant(characters))));
        return dynamic_cast<UEPExp::CLetteringDesign*>(
            m_combined->loadLetteringBytes(font.data(), font.size(), "Font.exp", &properties, 0));
    }

    // The points of the design's stop layer (none without one).
    static LayerPoints placed(const UEPExp::CLetteringDesign* lettering)
    {
        const std::vector<LayerPoints> layers = layersOf(lettering);
        EXPECT_LE(layers.size(), 1U);
        return layers.empty() ? LayerPoints{} : layers.front();
    }

    static std::int32_t glyphCount(const UEPExp::CLetteringDesign* lettering)
    {
        std::int32_t count = 0;
        // Glyphs are chained like stop layers but kept apart from the design's own layers: a font
        // without text has glyphs and no stop layer.
        for (const UEPExp::CStopLayer* glyph = lettering->getFirstGlyph(); glyph != nullptr; glyph = glyph->getNext()) {
            ++count;
        }
        return count;
    }

    static std::vector<std::int32_t> codesOf(const char* text)
    {
        std::vector<std::int32_t> codes;
        BTI::textToCharacterCodes(text, codes);
        return codes;
    }

    std::unique_ptr<UEPExp::CCombinedDesign, SCombinedDeleter> m_combined;
};

// The glyph of "1" is measured from its own start height to its end height. A difference of more
// than 30 in either direction makes the font vertical: 30 does not, 31 does. What happens in
// between is ignored, as the first case rises 10 and comes back.
TEST_F(UepLettering, font_theGlyphOfOneDecidesWhetherTheFontWritesDownwards)
{
    struct SCase {
        const char* name;
        Glyph one;
        bool vertical;
    };
    const std::vector<SCase> cases = {
        {"ends at its start height", {{10, 0}, {0, 10}, {0, -10}}, false},
        {"ends 30 lower", {{10, 0}, {0, -30}}, false},
        {"ends 31 lower", {{10, 0}, {0, -31}}, true},
        {"ends 31 higher", {{10, 0}, {0, 31}}, true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        const UEPExp::CLetteringDesign* lettering = load("A1", fontOf({kA, c.one}));
        ASSERT_NE(lettering, nullptr);
        EXPECT_EQ(lettering->isVerticalFont(), c.vertical);
    }
    // Without a glyph of code 49 the font is horizontal.
    const UEPExp::CLetteringDesign* plain = load("A", fontOf({{{0, -50}}}));
    ASSERT_NE(plain, nullptr);
    EXPECT_FALSE(plain->isVerticalFont());
}

TEST_F(UepLettering, font_withoutASpaceGlyph_theGlyphOfZeroGivesOne)
{
    struct SCase {
        const char* name;
        const char* characters;
        Bytes font;
        std::vector<std::int32_t> characterList;
        // The points the text "C" (no glyph of its own) places.
        LayerPoints placed;
    };
    // The zero is 100 wide and 20 high. Across, the space is 0.6 × 100 = 60 to the right. Down, it
    // is 0.7 × 20 = 14, hence y -14; the font is vertical there because its "1" drops by 40. A
    // made space moves by a jump, while the font's own space keeps its stitch.
    const std::vector<SCase> cases = {
        {"horizontal: 0.6 of the width to the right",
         "0",
         fontOf({kZero}),
         {32, '0'},
         {{0, 0, J}, {0, 0, J}, {60, 0, J}}},
        {"vertical: 0.7 of the height downwards",
         "01",
         fontOf({kZero, {{0, -40}}}),
         {32, '0', '1'},
         {{0, 0, J}, {0, 0, J}, {0, -14, J}}},
        {"a font with its own space keeps it",
         " 0",
         fontOf({{{7, 0}}, kZero}),
         {32, '0'},
         {{0, 0, J}, {0, 0, J}, {7, 0, S}}},
        {"neither space nor zero: nothing is placed", "A", fontOf({kA}), {'A'}, {}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        UEPExp::CLetteringDesign* lettering = load(c.characters, c.font);
        ASSERT_NE(lettering, nullptr);
        // A space that was made stands at the front of the list as code 32 and has a real glyph,
        // so list and glyph chain keep the same length.
        EXPECT_EQ(lettering->getCharacterList(), c.characterList);
        EXPECT_EQ(glyphCount(lettering), static_cast<std::int32_t>(c.characterList.size()));
        lettering->setText("C");
        EXPECT_EQ(placed(lettering), c.placed);
        // The text is stored as given even when nothing could be placed for it.
        EXPECT_STREQ(lettering->getText(), "C");
    }
}

TEST_F(UepLettering, findGlyph_byThePlaceOfTheCodeInTheCharacterList)
{
    // "A" is listed twice, and the first place counts, so its index is 0. The code's place in the
    // list is also the glyph's place in the chain, so both must be kept in the same order.
    UEPExp::CLetteringDesign* lettering = load("ABA", fontOf({kA, kB}));
    ASSERT_NE(lettering, nullptr);
    EXPECT_EQ(lettering->findGlyphIndex('A'), 0);
    EXPECT_EQ(lettering->findGlyphIndex('B'), 1);
    EXPECT_EQ(lettering->findGlyphIndex('Z'), -1);
    EXPECT_EQ(lettering->findGlyph('A'), lettering->getFirstGlyph());
    EXPECT_EQ(lettering->findGlyph('B'), lettering->getFirstGlyph()->getNext());
    EXPECT_EQ(lettering->findGlyph('Z'), nullptr);
    // A third entry without a glyph of its own.
    lettering->setCharacterList("ABC");
    EXPECT_EQ(lettering->findGlyph('C'), nullptr);
    lettering->setCharacterList("");
    EXPECT_EQ(lettering->findGlyphIndex('A'), -1);
}

TEST_F(UepLettering, setText_walksTheGlyphsOnALine_withSpacingBetweenLetters)
{
    struct SCase {
        const char* name;
        const char* text;
        std::int32_t spacing;
        LayerPoints placed;
    };
    // A layout opens with two jumps at the anchor. The points of the first letter therefore start
    // at index 2.
    const LayerPoints anchor = {{0, 0, J}, {0, 0, J}};
    const auto with = [&anchor](LayerPoints points) {
        LayerPoints all = anchor;
        all.insert(all.end(), points.begin(), points.end());
        return all;
    };
    // With spacing 10 the second letter starts at x 20 instead of 10, so B's stitches move from 15
    // and 20 to 25 and 30. The first letter does not move. A character that has neither glyph nor
    // space leaves no gap.
    const std::vector<SCase> cases = {
        {"two letters", "AB", 0, with({{10, 0, S}, {10, 10, S}, {15, 15, S}, {20, 10, S}})},
        {"spacing 10: the second letter 10 further right", "AB", 10,
         with({{10, 0, S}, {10, 10, S}, {25, 15, S}, {30, 10, S}})},
        {"a reference is one character", "&#65;", 0, with({{10, 0, S}, {10, 10, S}})},
        {"a character without glyph and without space is left out", "AxB", 0,
         with({{10, 0, S}, {10, 10, S}, {15, 15, S}, {20, 10, S}})},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Loaded anew for each case, because setText drops the glyphs its text does not use: after
        // "&#65;" the B would be gone for the next case.
        UEPExp::CLetteringDesign* lettering = load("AB", fontOf({kA, kB}));
        ASSERT_NE(lettering, nullptr);
        // Set before the text, so that the first layout already uses it.
        lettering->setSpacing(c.spacing);
        EXPECT_EQ(lettering->getSpacing(), c.spacing);
        lettering->setText(c.text);
        EXPECT_EQ(placed(lettering), c.placed);
        // The reference is resolved for the layout only; the text that is read back still contains
        // "&#65;".
        EXPECT_STREQ(lettering->getText(), c.text);
    }
}

TEST_F(UepLettering, setText_theStoredTextChangesNothing_aNewTextStartsAtTheAnchor)
{
    UEPExp::CLetteringDesign* lettering = load("AB", fontOf({kA, kB}));
    ASSERT_NE(lettering, nullptr);
    lettering->setText("AB");
    UEPExp::CStitchCoord* last = lettering->getFirstStopLayer()->findLastPoint();
    last->setKind(UEPExp::kKindStop);  // a mark a new layout would not keep
    lettering->setText("AB");
    EXPECT_EQ(lettering->getFirstStopLayer()->findLastPoint()->getKind(), UEPExp::kKindStop);

    // A moved anchor carries the next text.
    lettering->getFirstStopLayer()->getFirstPoint()->setPosition(100.5F, -20.0F);
    lettering->setText("BA");
    EXPECT_EQ(placed(lettering),
              (LayerPoints{{100, -20, J}, {100, -20, J}, {105, -15, S}, {110, -20, S}, {120, -20, S}, {120, -10, S}}));
}

TEST_F(UepLettering, dropUnusedGlyphs_keepsTheTextsGlyphsAndTheSpace)
{
    UEPExp::CLetteringDesign* lettering = load("ABCD0", fontOf({kA, kB, {{1, 1}, {1, 1}}, {{2, 2}, {2, 2}}, kZero}));
    ASSERT_NE(lettering, nullptr);
    // Five characters were given; the sixth glyph is the space made from the zero.
    EXPECT_EQ(glyphCount(lettering), 6);
    lettering->setText("AB");
    // The zero is dropped too, although the space was made from it. The space has a glyph of its
    // own and stays, whether the text uses it or not.
    EXPECT_EQ(lettering->getCharacterList(), (std::vector<std::int32_t>{32, 'A', 'B'}));
    EXPECT_EQ(glyphCount(lettering), 3);
    EXPECT_NE(lettering->findGlyph('A'), nullptr);
    EXPECT_NE(lettering->findGlyph('B'), nullptr);
    // C and D went: both become spaces.
    lettering->setText("CD");
    EXPECT_EQ(placed(lettering), (LayerPoints{{0, 0, J}, {0, 0, J}, {60, 0, J}, {120, 0, J}}));
    EXPECT_EQ(lettering->getCharacterList(), (std::vector<std::int32_t>{32}));
}

TEST_F(UepLettering, setText_aReferenceBeyondTheCodeRangeStaysLiteral)
{
    // The four glyphs have the widths 4, 3, 2 and 1, so the end position shows which characters
    // were placed: 1 + 2 + 33 + 4 = 40.
    UEPExp::CLetteringDesign* lettering = load(";9#&", fontOf({{{4, 0}}, {{3, 0}}, {{2, 0}}, {{1, 0}}}));
    ASSERT_NE(lettering, nullptr);
    lettering->setText("&#99999999999;");
    const LayerPoints points = placed(lettering);
    // The anchor, then &, #, eleven 9s and ; each one stitch.
    ASSERT_EQ(points.size(), 2U + 14U);
    EXPECT_EQ(points.back(), (SPoint{1 + 2 + 11 * 3 + 4, 0, S}));
}

TEST_F(UepLettering, setArc_radiusFromTheCurvature_theSignDecidesTheSideTheArcOpensTo)
{
    // The sign has no influence on the radius. Both sizes fit 8750 × (1 - |curvature|): for 0.96
    // that is 8750 × 0.04 = 350, for 0 it is 8750.
    EXPECT_DOUBLE_EQ(UEPExp::CLetteringDesign::arcRadius(0.96), 350.0);
    EXPECT_DOUBLE_EQ(UEPExp::CLetteringDesign::arcRadius(-0.96), 350.0);
    EXPECT_DOUBLE_EQ(UEPExp::CLetteringDesign::arcRadius(0.0), 8750.0);

    // Five arches standing on the base line: on an arc the middle one stands
    // higher than the outer ones (opening downwards) or lower (upwards).
    const Glyph arch = {{0, 40}, {20, 0}, {0, -40}, {20, 0}};
    struct SCase {
        double curvature;
        // The middle arch's top against the outer arches' tops: 1 higher, -1 lower, 0 level.
        int middle;
    };
    for (const SCase& c : {SCase{0.96, 1}, SCase{-0.96, -1}, SCase{0.0, 0}}) {
        SCOPED_TRACE(c.curvature);
        UEPExp::CLetteringDesign* lettering = load("n", fontOf({arch}));
        ASSERT_NE(lettering, nullptr);
        lettering->setText("nnnnn");
        // Bends the text that is already there. With curvature 0 the mode is still 1, but the
        // arches stay exactly level.
        lettering->setArc(1, c.curvature);
        EXPECT_EQ(lettering->getLayoutMode(), 1);
        EXPECT_EQ(lettering->getCurvature(), c.curvature);
        const LayerPoints points = placed(lettering);
        ASSERT_EQ(points.size(), 2U + 5U * 4U);
        // The top of arch i: the middle of its two upper corners.
        const auto top = [&points](std::size_t i) { return (points[2 + 4 * i].y + points[3 + 4 * i].y) / 2.0F; };
        if (c.middle == 0) {
            EXPECT_EQ(top(2), top(0));
            EXPECT_EQ(top(2), top(4));
        } else {
            // Multiplying by the expected sign lets one comparison serve both directions: the
            // middle arch has to be more than 5 units higher or lower than the outer ones.
            EXPECT_GT((top(2) - top(0)) * static_cast<float>(c.middle), 5.0F);
            EXPECT_GT((top(2) - top(4)) * static_cast<float>(c.middle), 5.0F);
        }
    }
}

TEST_F(UepLettering, setArc_zeroLaysOutALineAgain_anEmptyTextPlacesNothing)
{
    UEPExp::CLetteringDesign* lettering = load("AB", fontOf({kA, kB}));
    ASSERT_NE(lettering, nullptr);
    lettering->setArc(1, 0.5);
    EXPECT_EQ(lettering->getFirstStopLayer(), nullptr);
    lettering->setText("AB");
    const LayerPoints line = placed(lettering);
    // The arc was set before there was a text, and the layout setText then made is not the one
    // setArc makes. Calling it again with the same values is not skipped: it lays out the existing
    // text once more.
    lettering->setArc(1, 0.5);
    EXPECT_NE(placed(lettering), line);
    // Curvature 0 with mode 0 goes back to a line with as many points as before.
    lettering->setArc(0, 0.0);
    EXPECT_EQ(placed(lettering).size(), line.size());
    EXPECT_EQ(lettering->getLayoutMode(), 0);
    // Another mode is stored as it is while the curvature is 0.
    lettering->setArc(7, 0.0);
    EXPECT_EQ(lettering->getLayoutMode(), 7);
}

// The points relative to the first one.
LayerPoints relative(LayerPoints points)
{
    // front on an empty vector is undefined, so an empty layout is returned at once.
    if (points.empty()) {
        return points;
    }
    // A copy, not a reference: the loop also changes the first point, and the others would then be
    // measured from (0, 0).
    const SPoint origin = points.front();
    for (SPoint& point : points) {
        // Rounded so that small floating-point differences between two layouts of the same shape
        // do not count.
        point.x = std::round(point.x - origin.x);
        point.y = std::round(point.y - origin.y);
    }
    return points;
}

TEST_F(UepLettering, setSpacing_theSameValueChangesNothing_otherwiseTheLayoutOfTheModeIsRepeated)
{
    // Line: the same as a spacing set before the text.
    UEPExp::CLetteringDesign* line = load("AB", fontOf({kA, kB}));
    ASSERT_NE(line, nullptr);
    line->setText("AB");
    line->getFirstStopLayer()->findLastPoint()->setKind(UEPExp::kKindStop);
    // 0 is the spacing the layout already has. The kind set on the last point survives, which it
    // would not if the text were laid out again.
    line->setSpacing(0);
    EXPECT_EQ(line->getFirstStopLayer()->findLastPoint()->getKind(), UEPExp::kKindStop);
    line->setSpacing(10);
    EXPECT_EQ(placed(line), (LayerPoints{{0, 0, J}, {0, 0, J}, {10, 0, S}, {10, 10, S}, {25, 15, S}, {30, 10, S}}));

    // Arc: the arc again with the stored curvature (the same shape as the
    // arc of a text laid out with that spacing).
    const Glyph arch = {{0, 40}, {20, 0}, {0, -40}, {20, 0}};
    UEPExp::CLetteringDesign* arc = load("n", fontOf({arch}));
    UEPExp::CLetteringDesign* reference = load("n", fontOf({arch}));
    ASSERT_NE(arc, nullptr);
    ASSERT_NE(reference, nullptr);
    arc->setText("nnn");
    arc->setArc(1, -0.5);
    // One design gets its spacing last, the other first, and both must end in the same shape. So
    // setSpacing has to repeat the arc with the curvature -0.5 and not fall back to a line. Only
    // relative positions are compared, since the two may start at different places.
    arc->setSpacing(6);
    reference->setSpacing(6);
    reference->setText("nnn");
    reference->setArc(1, -0.5);
    EXPECT_EQ(arc->getLayoutMode(), 1);
    EXPECT_EQ(relative(placed(arc)), relative(placed(reference)));

    // Another layout mode only stores the spacing.
    UEPExp::CLetteringDesign* other = load("AB", fontOf({kA, kB}));
    ASSERT_NE(other, nullptr);
    other->setText("AB");
    // Curvature 0 stores mode 3 as it is. For such a mode setSpacing has no layout to repeat and
    // leaves the points alone.
    other->setArc(3, 0.0);
    const LayerPoints before = placed(other);
    other->setSpacing(25);
    EXPECT_EQ(other->getSpacing(), 25);
    EXPECT_EQ(placed(other), before);
}

TEST_F(UepLettering, transform_isRememberedSoThatANewTextStaysWhereTheOldOneWas)
{
    struct SCase {
        const char* name;
        UEPI::CDesignTransformation transformation;
        // Where the anchor and the first stitch of "A" end up.
        SPoint anchor;
        SPoint stitch;
    };
    UEPI::CDesignTransformation moved;
    moved.translate(100.0, 50.0);
    UEPI::CDesignTransformation turned;
    // The order matters: the turn takes the stitch from (10, 0) to (0, 10), and the shift then
    // gives (30, 10) with the anchor at (30, 0). Shifting first would turn the anchor away to (0,
    // 30).
    turned.rotate(90.0, 0.0, 0.0);
    turned.translate(30.0, 0.0);
    UEPI::CDesignTransformation scaled;
    scaled.scale(1.5, 1.5);
    const std::vector<SCase> cases = {
        {"moved", moved, {100, 50, J}, {110, 50, S}},
        {"scaled", scaled, {0, 0, J}, {15, 0, S}},
        {"turned a quarter and moved", turned, {30, 0, J}, {30, 10, S}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        UEPExp::CLetteringDesign* lettering = load("AB", fontOf({kA, kB}));
        ASSERT_NE(lettering, nullptr);
        lettering->setText("BA");
        lettering->transform(c.transformation);
        // Two new texts in a row, so that anything applied twice would show: with the scale of 1.5
        // the stitch has to stay at 15 and not reach 22.5. "A" comes last because it drops the
        // glyph of B.
        for (const char* text : {"AB", "A"}) {
            SCOPED_TRACE(text);
            lettering->setText(text);
            const LayerPoints absolute = placed(lettering);
            ASSERT_GE(absolute.size(), 3U);
            EXPECT_NEAR(absolute[0].x, c.anchor.x, 0.01F);
            EXPECT_NEAR(absolute[0].y, c.anchor.y, 0.01F);
            // Index 2 is the first stitch, behind the two jumps at the anchor.
            EXPECT_NEAR(absolute[2].x, c.stitch.x, 0.01F);
            EXPECT_NEAR(absolute[2].y, c.stitch.y, 0.01F);
            // The scale is counted once, not again at every layout.
            EXPECT_EQ(lettering->getScaleX(), c.transformation.sx);
        }
    }
}

TEST_F(UepLettering, clear_theFirstGlyphKeepsTheThreadTheUserChose)
{
    UEPExp::CLetteringDesign* lettering = load("AB", fontOf({kA, kB}));
    ASSERT_NE(lettering, nullptr);
    lettering->setText("A");
    // The layer takes the first glyph's thread.
    EXPECT_STREQ(lettering->getFirstStopLayer()->getText1(), lettering->getFirstGlyph()->getText1());
    // The thread is changed on the laid-out layer, not on the glyph. clear removes that layer, and
    // new layers take their thread from the first glyph, so the choice has to be carried over to
    // the glyph to reach the next text.
    lettering->getFirstStopLayer()->setRed(200);
    lettering->getFirstStopLayer()->setText1("Chosen");
    lettering->getFirstStopLayer()->setText2("1234");
    lettering->clear();
    EXPECT_EQ(lettering->getFirstStopLayer(), nullptr);
    lettering->setText("AB");
    ASSERT_NE(lettering->getFirstStopLayer(), nullptr);
    EXPECT_EQ(lettering->getFirstStopLayer()->getRed(), 200);
    EXPECT_STREQ(lettering->getFirstStopLayer()->getText1(), "Chosen");
    EXPECT_STREQ(lettering->getFirstStopLayer()->getText2(), "1234");
}

TEST_F(UepLettering, load_charactersFromTheProperties_theDefaultSet_orAnErrorWithoutProperties)
{
    const Bytes font = fontOf({kA, kB});
    // Properties without parameter 145: the 158 default characters, the euro sign as one reference.
    const std::string defaults = UEPExp::CCombinedDesign::defaultFontCharacters();
    // The count is of bytes, not of codes: 151 single characters plus the seven of "&#8364;" make
    // 158, which are read as 152 codes.
    EXPECT_EQ(defaults.size(), 158U);
    std::vector<std::int32_t> expected;
    for (char c = 'A'; c <= 'Z'; ++c) {
        expected.push_back(c);
    }
    for (char c = 'a'; c <= 'z'; ++c) {
        expected.push_back(c);
    }
    for (const char c : std::string("1234567890,./?!@#$%&*()-'\";:")) {
        expected.push_back(c);
    }
    const auto range = [&expected](int from, int to) {
        for (int code = from; code <= to; ++code) {
            // The characters are read as signed bytes, so codes above 127 enter the list as
            // negative numbers: 0xA1 becomes -95. The euro sign comes from a reference and keeps
            // its positive 8364.
            expected.push_back(static_cast<std::int8_t>(code));
        }
    };
    range(0xA1, 0xA1);
    range(0xBF, 0xBF);
    range(0xC0, 0xD6);
    range(0xD8, 0xDF);
    range(0xE0, 0xF6);
    range(0xF8, 0xFE);
    expected.push_back('+');
    expected.push_back('=');
    range(0xA3, 0xA3);
    range(0xA5, 0xA5);
    range(0xFF, 0xFF);
    expected.push_back(8364);
    range(0xA2, 0xA2);
    expected.push_back('\\');
    expected.push_back('_');

    PARI::CReadParamSet none;
    auto* byDefault = dynamic_cast<UEPExp::CLetteringDesign*>(
        m_combined->loadLetteringBytes(font.data(), font.size(), "Font.exp", &none, 0));
    ASSERT_NE(byDefault, nullptr);
    EXPECT_EQ(byDefault->getCharacterList(), expected);
    // The default set begins with A and B, so the font's two glyphs belong to them and the
    // remaining characters have none.
    EXPECT_EQ(byDefault->findGlyph('B'), byDefault->getFirstGlyph()->getNext());
    EXPECT_FALSE(traceHas("EBY_FONT_FILE_SUPPORTED_CHARACTERS"));

    // A value that is no text counts as absent.
    PARI::CReadParamSet numeric;
    numeric.insertParameter(PARI::CParameterRef(new PARI::CParameter(145, new PARI::CVariant(std::int32_t{5}))));
    auto* notAText = dynamic_cast<UEPExp::CLetteringDesign*>(
        m_combined->loadLetteringBytes(font.data(), font.size(), "Font.exp", &numeric, 0));
    ASSERT_NE(notAText, nullptr);
    EXPECT_EQ(notAText->getCharacterList(), expected);

    // No properties at all: the Error line, and a font that places nothing.
    auto* without = dynamic_cast<UEPExp::CLetteringDesign*>(
        m_combined->loadLetteringBytes(font.data(), font.size(), "Font.exp", nullptr, 0));
    ASSERT_NE(without, nullptr);
    EXPECT_TRUE(
        traceHas("CCombinedDesign::loadAndAddLetteringDesign: property EBY_FONT_FILE_SUPPORTED_CHARACTERS "
                 "is not available!"));
    EXPECT_TRUE(without->getCharacterList().empty());
    without->setText("AB");
    EXPECT_EQ(without->getFirstStopLayer(), nullptr);
    EXPECT_EQ(without->getCoordinateCount(), 0);
    EXPECT_EQ(m_combined->getDesignCount(), 3);
}

TEST_F(UepLettering, load_aFontShortOfCoordinatesAddsNothingAndKeepsNoPoint)
{
    UEPExp::CStitchCoordPool small(1000);
    // Must be in place before the font is loaded, since the 1200 stitches of the second glyph are
    // to exceed its limit of 1000.
    UEPExp::CStitchCoordPool::setInstance(&small);
    const Glyph long1200(1200, {1, 0});
    // An ASSERT that failed here would leave the function with the instance still pointing at the
    // local pool. The checks are therefore EXPECTs, and the last line always puts the regular pool
    // back.
    EXPECT_EQ(load("AB", fontOf({kA, long1200})), nullptr);
    EXPECT_TRUE(traceHas("CCombinedDesign: Font.exp not loaded as a font, short of coordinates")) << m_trace;
    EXPECT_EQ(m_combined->getDesignCount(), 0);
    // The points already read, those of the complete first glyph among them, are returned as well.
    EXPECT_EQ(small.getUsedCount(), 0);
    UEPExp::CStitchCoordPool::setInstance(m_pool.get());
}

TEST_F(UepLettering, load_aFontCutInsideItsLastRecordKeepsEveryGlyph)
{
    Bytes cut = fontOf({kA, kB});
    // The odd byte comes after the closing record, so both glyphs are complete. Loading warns
    // about it and keeps the font, whereas a lack of coordinates rejects it.
    cut.push_back(0x05);  // half a record
    UEPExp::CLetteringDesign* lettering = load("AB", cut);
    ASSERT_NE(lettering, nullptr) << m_trace;
    EXPECT_EQ(glyphCount(lettering), 2);
    EXPECT_TRUE(traceHas("UEPExp/Warning/Default> CDesign: Font.exp ends inside a record")) << m_trace;
}

TEST_F(UepLettering, lettering_isTheDesignsLetteringData_andAPlainDesignHasNone)
{
    UEPExp::CLetteringDesign* lettering = load("AB", fontOf({kA, kB}));
    ASSERT_NE(lettering, nullptr);
    UEPI::IDesign* design = lettering;
    // The cast turns the design into the interface pointer the call returns, so that both sides
    // have the same type. The design is its own lettering data, which is why a text set through
    // the interface can be read back from it.
    ASSERT_EQ(design->getLetteringData(), static_cast<UEPI::ILetteringData*>(lettering));
    design->getLetteringData()->setText("BA");
    EXPECT_STREQ(lettering->getText(), "BA");
    EXPECT_EQ(makeDesign({{{0, 0, S}}})->getLetteringData(), nullptr);
}

TEST_F(UepLettering, serialisableRead_takesEveryLayerOfTheStreamAsGlyphs)
{
    struct SCase {
        const char* name;
        Bytes bytes;
        // The first point of each glyph.
        LayerPoints glyphStarts;
        std::int32_t state;
    };
    // The first glyph starts at (0, 0) and moves 5 to the right, which is where the second one
    // starts. In the cut stream the single last byte is ignored, and the state is still good.
    const std::vector<SCase> cases{
        // A colour change followed by a stop starts a further design: its layer is a glyph too.
        {"two designs",
         {0x05, 0x00, 0x80, 0x01, 0x00, 0x00, 0x80, 0x80, 0x07, 0x00, 0x03, 0x00},
         {{0, 0, S}, {5, 0, S}},
         SERI::kStateGood},
        {"a cut record is left out", {0x05, 0x00, 0x03}, {{0, 0, S}}, SERI::kStateGood},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        SERI::CBinaryBufferReader bytes(c.bytes.data(), static_cast<std::int32_t>(c.bytes.size()));
        SERI::CByteStream2Obj in(bytes);
        auto* lettering = new UEPExp::CLetteringDesign(nullptr);
        // The group takes the design over, so the test does not delete it.
        m_group->hold(*lettering);
        lettering->setCharacterList("AB");
        static_cast<SERI::ISerializable*>(lettering)->read(in);
        EXPECT_EQ(in.getState(), c.state);
        // The stream holds two designs, but no further design is linked behind this one: the
        // layers of both ended up in its glyph chain. There is no stop layer, because no text has
        // been set.
        EXPECT_EQ(lettering->getNext(), nullptr);
        EXPECT_EQ(lettering->getFirstStopLayer(), nullptr);
        LayerPoints starts;
        for (const UEPExp::CStopLayer* glyph = lettering->getFirstGlyph(); glyph != nullptr; glyph = glyph->getNext()) {
            starts.push_back(pointsOf(glyph).front());
        }
        EXPECT_EQ(starts, c.glyphStarts);
    }
}

}  // namespace
}  // namespace uep
