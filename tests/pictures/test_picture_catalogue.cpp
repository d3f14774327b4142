// The picture catalogue's rules on a small catalogue of their own, and the painter's pictures: key colours exact, the
// states of one body told apart, a glyph where the recipe names a subject.
#include "CGlyphSource.h"
#include "CPictureCatalogue.h"
#include "CPicturePainter.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using resgen::CGlyphSource;
using resgen::CPictureCatalogue;
using resgen::CPicturePainter;
using resgen::EKey;
using resgen::SRecipe;

constexpr const char* kCatalogue = R"(# a small catalogue
colour light.normal.top #F0F0F0
glyph undo font undo
glyph needle vector needle
glyph plus font add
glyph one text "1"
family BUTTON button
family BUTTONPANEL button
family ICON icon
family PANEL panel
family PANELSTATUSBAR panel tone=status
state NORMAL normal anywhere
state PRESSED pressed anywhere
state _PRESSED pressed
state SEL selected
state SELECTION selected
subject UNDO undo
subject NEEDLE needle
subject PLUS plus
subject PLUSNEEDLE none
shape TOP top
picture ICON_06_001* subject=undo
picture ICON_06_001_02* key=black
picture ICON_06_001_02NORMAL label="one two"
picture "NAME WITH BLANKS" family=icon subject=needle
)";

struct SExpected {
    const char* name;
    const char* family;
    const char* state;
    const char* subject;
    EKey key;
    const char* label;
    const char* shape;
};

TEST(PictureCatalogue, rulesOnTheName_giveFamilyStateSubjectAndKey_rowsOverrideThem)
{
    CPictureCatalogue catalogue;
    std::string error;
    ASSERT_TRUE(catalogue.read(kCatalogue, error)) << error;
    const SExpected cases[] = {
        // The longest family prefix, the state from the ending, the subject from a word after the family's prefix.
        {"BUTTONSAAUNDONORMAL", "button", "normal", "undo", EKey::kWhite, "", ""},
        {"BUTTONSAAUNDO_PRESSED", "button", "pressed", "undo", EKey::kWhite, "", ""},
        {"BUTTONPATTERNSEL", "button", "selected", "", EKey::kWhite, "", ""},
        // A state word before the last word; the last word still tells the subject, another word the shape.
        {"BUTTONVALUEPRESSEDPLUS", "button", "pressed", "plus", EKey::kWhite, "", ""},
        {"BUTTONVALUENORMALTOP", "button", "normal", "", EKey::kWhite, "", "top"},
        // "SEL" is only an ending: a name holding it elsewhere keeps the normal state.
        {"ICONSELNEEDLE", "icon", "normal", "needle", EKey::kWhite, "", ""},
        // The longest word wins, and a word may stand for no subject at all.
        {"BUTTONPLUSNEEDLE", "button", "normal", "", EKey::kWhite, "", ""},
        // A surface's name tells no subject: the panel keeps none though its name holds a word.
        {"PANELSTATUSBARNEEDLE", "panel", "normal", "", EKey::kWhite, "", ""},
        // Rows: a prefix row, a longer prefix row over it, the whole name's row last.
        {"ICON_06_001_01NORMAL", "icon", "normal", "undo", EKey::kWhite, "", ""},
        {"ICON_06_001_02PRESSED", "icon", "pressed", "undo", EKey::kBlack, "", ""},
        {"ICON_06_001_02NORMAL", "icon", "normal", "undo", EKey::kBlack, "one two", ""},
        {"NAME WITH BLANKS", "icon", "normal", "needle", EKey::kWhite, "", ""},
    };
    for (const SExpected& c : cases) {
        const std::optional<SRecipe> recipe = catalogue.recipeFor(c.name, error);
        ASSERT_TRUE(recipe.has_value()) << c.name << ": " << error;
        EXPECT_EQ(recipe->family, c.family) << c.name;
        EXPECT_EQ(recipe->state, c.state) << c.name;
        EXPECT_EQ(recipe->subject, c.subject) << c.name;
        EXPECT_EQ(recipe->key, c.key) << c.name;
        EXPECT_EQ(recipe->label, c.label) << c.name;
        EXPECT_EQ(recipe->shape, c.shape) << c.name;
    }
}

TEST(PictureCatalogue, aNameWithoutRecipe_isRefusedWithItsReason)
{
    CPictureCatalogue catalogue;
    std::string error;
    ASSERT_TRUE(catalogue.read(kCatalogue, error)) << error;
    struct SCase {
        const char* name;
        const char* reason;
    };
    const SCase cases[] = {
        {"SOMETHINGELSE", "no family rule or picture row covers"},
        // An icon whose name tells no subject would show nothing.
        {"ICONNOTHINGNORMAL", "shows no subject"},
    };
    for (const SCase& c : cases) {
        error.clear();
        EXPECT_FALSE(catalogue.recipeFor(c.name, error).has_value()) << c.name;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    }
}

TEST(PictureCatalogue, aFaultyLine_isRefusedWithItsLineNumber)
{
    struct SCase {
        const char* text;
        const char* fault;
    };
    const SCase cases[] = {
        {"colour a #12345\n", "line 1: colour"},
        {"# note\nglyph a picture x\n", "line 2: glyph kind"},
        {"family ICON icon colour=red\n", "line 1: unknown option colour"},
        {"family ICON icon key=grey\n", ""},
        {"picture X \"open\n", "line 1: a quote is not closed"},
        {"subject WORD nosuchglyph\n", "the subject nosuchglyph has no glyph"},
        {"state NORMAL normal everywhere\n", "line 1: state"},
        {"frame X y\n", "line 1: unknown line kind frame"},
    };
    for (const SCase& c : cases) {
        CPictureCatalogue catalogue;
        std::string error;
        const bool read = catalogue.read(c.text, error);
        if (std::string(c.fault).empty()) {
            // An option's value is checked when a recipe uses it.
            ASSERT_TRUE(read) << c.text << error;
            EXPECT_FALSE(catalogue.recipeFor("ICONX", error).has_value());
            EXPECT_NE(error.find("key white, black, red or none"), std::string::npos) << error;
            continue;
        }
        EXPECT_FALSE(read) << c.text;
        EXPECT_NE(error.find(c.fault), std::string::npos) << c.text << " gave: " << error;
    }
}

// A menu bar's keys: the subjects of its places, top first ("-" an empty place), the place marked as the screen's own
// and the place whose key carries a count; a place naming a subject without glyph, or a blank place, is refused.
TEST(PictureCatalogue, aMenuBarsPlaces_areReadInOrder_andAPlaceWithoutGlyphIsRefused)
{
    CPictureCatalogue catalogue;
    std::string error;
    ASSERT_TRUE(catalogue.read(
        std::string(kCatalogue) + "picture BAR family=menu-bar slots=undo,-,needle mark=3 count=1\n", error))
        << error;
    const std::optional<SRecipe> bar = catalogue.recipeFor("BAR", error);
    ASSERT_TRUE(bar.has_value()) << error;
    EXPECT_EQ(bar->family, "menu-bar");
    EXPECT_EQ(bar->slots, (std::vector<std::string>{"undo", "-", "needle"}));
    EXPECT_EQ(bar->mark, 3);
    EXPECT_EQ(bar->count, 1);

    struct SCase {
        const char* row;
        const char* fault;
    };
    const SCase cases[] = {
        {"picture BAR family=menu-bar slots=undo,redo\n", "the subject redo has no glyph"},
        {"picture BAR family=menu-bar slots=undo,,needle\n", "a place of its slots is blank"},
    };
    for (const SCase& c : cases) {
        CPictureCatalogue faulty;
        error.clear();
        EXPECT_FALSE(faulty.read(std::string(kCatalogue) + c.row, error)) << c.row;
        EXPECT_NE(error.find(c.fault), std::string::npos) << c.row << " gave: " << error;
    }
    CPictureCatalogue marked;
    ASSERT_TRUE(marked.read(std::string(kCatalogue) + "picture BAR family=menu-bar slots=undo mark=top\n", error));
    EXPECT_FALSE(marked.recipeFor("BAR", error).has_value());
    EXPECT_NE(error.find("mark between 0 and 9"), std::string::npos) << error;
}

// The part of a picture the screens show, <width>x<height>+<x>+<y>: read into the recipe; a part without width or
// height, a negative or missing offset or stray letters are refused when a recipe uses it.
TEST(PictureCatalogue, theShownPart_isReadWhole_andAFaultyOneIsRefused)
{
    CPictureCatalogue catalogue;
    std::string error;
    ASSERT_TRUE(catalogue.read(std::string(kCatalogue) + "picture ICONPART subject=undo shown=22x30+26+0\n", error))
        << error;
    const std::optional<SRecipe> part = catalogue.recipeFor("ICONPART", error);
    ASSERT_TRUE(part.has_value()) << error;
    EXPECT_EQ(part->shown.width, 22);
    EXPECT_EQ(part->shown.height, 30);
    EXPECT_EQ(part->shown.x, 26);
    EXPECT_EQ(part->shown.y, 0);
    const std::optional<SRecipe> whole = catalogue.recipeFor("ICONUNDONORMAL", error);
    ASSERT_TRUE(whole.has_value()) << error;
    EXPECT_EQ(whole->shown.width, 0);

    for (const char* value : {"0x30+1+1", "22x0+1+1", "22x30", "22x30+1", "22x30+-1+0", "22x30+1+1mm", "x30+1+1",
                              "22 x30+1+1", "22x30+1+1+1"}) {
        CPictureCatalogue faulty;
        ASSERT_TRUE(
            faulty.read(std::string(kCatalogue) + "picture ICONPART subject=undo \"shown=" + value + "\"\n", error))
            << value << ": " << error;
        EXPECT_FALSE(faulty.recipeFor("ICONPART", error).has_value()) << value;
        EXPECT_NE(error.find("shown <width>x<height>+<x>+<y> expected"), std::string::npos) << value << ": " << error;
    }
}

// A matrix's tiles, parts as for the shown part separated by commas: each read in order; one faulty part refuses the
// whole list.
TEST(PictureCatalogue, aMatrixsTiles_areReadInOrder_andAFaultyListIsRefused)
{
    CPictureCatalogue catalogue;
    std::string error;
    ASSERT_TRUE(catalogue.read(std::string(kCatalogue) + "picture PANELGRID tiles=20x10+1+2,30x12+25+2\n", error))
        << error;
    const std::optional<SRecipe> grid = catalogue.recipeFor("PANELGRID", error);
    ASSERT_TRUE(grid.has_value()) << error;
    ASSERT_EQ(grid->tiles.size(), 2u);
    EXPECT_EQ(grid->tiles[0].width, 20);
    EXPECT_EQ(grid->tiles[0].height, 10);
    EXPECT_EQ(grid->tiles[0].x, 1);
    EXPECT_EQ(grid->tiles[0].y, 2);
    EXPECT_EQ(grid->tiles[1].width, 30);
    EXPECT_EQ(grid->tiles[1].x, 25);
    const std::optional<SRecipe> plain = catalogue.recipeFor("PANELPLAIN", error);
    ASSERT_TRUE(plain.has_value()) << error;
    EXPECT_TRUE(plain->tiles.empty());

    for (const char* value : {"", "20x10+1+2,", ",20x10+1+2", "20x10+1+2,,30x12+25+2", "20x10+1+2;30x12+25+2",
                              "20x10+1+2,0x12+25+2", "20x10+1+2 30x12+25+2"}) {
        CPictureCatalogue faulty;
        ASSERT_TRUE(faulty.read(std::string(kCatalogue) + "picture PANELGRID \"tiles=" + value + "\"\n", error))
            << value << ": " << error;
        EXPECT_FALSE(faulty.recipeFor("PANELGRID", error).has_value()) << value;
        EXPECT_NE(error.find("tiles <width>x<height>+<x>+<y>,... expected"), std::string::npos)
            << value << ": " << error;
    }
}

// The painter over the shipped catalogue, glyphs and fonts.
class PicturePainter : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::FILE* file = std::fopen(VXK_PICTURE_CATALOGUE, "rb");
        ASSERT_NE(file, nullptr);
        std::string text;
        char buffer[4096];
        std::size_t got = 0;
        while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
            text.append(buffer, got);
        }
        std::fclose(file);
        std::string error;
        ASSERT_TRUE(m_catalogue.read(text, error)) << error;
        ASSERT_TRUE(m_glyphs.open({VXK_ICON_FONT, VXK_ICON_NAMES, VXK_VECTOR_ICONS, VXK_LETTER_FONT, ""}, error))
            << error;
    }

    std::vector<std::uint32_t> paint(const SRecipe& recipe, int width, int height)
    {
        CPicturePainter painter(m_catalogue, m_glyphs);
        std::vector<std::uint32_t> pixels;
        std::string error;
        EXPECT_TRUE(painter.paint(recipe, width, height, pixels, error)) << recipe.name << ": " << error;
        return pixels;
    }

    static SRecipe recipe(const char* family, const char* state, const char* subject, EKey key)
    {
        SRecipe r;
        r.name = std::string(family) + "." + state;
        r.family = family;
        r.state = state;
        r.subject = subject;
        r.key = key;
        return r;
    }

    CPictureCatalogue m_catalogue;
    CGlyphSource m_glyphs;
};

TEST_F(PicturePainter, keyColours_onlyWhereNothingIsDrawn_neverInsideTheBody)
{
    for (const EKey key : {EKey::kWhite, EKey::kBlack, EKey::kNone}) {
        const std::vector<std::uint32_t> pixels = paint(recipe("button", "normal", "undo", key), 40, 30);
        ASSERT_EQ(pixels.size(), 40u * 30u);
        const std::uint32_t keyColour = key == EKey::kBlack ? 0x000000 : 0xFFFFFF;
        // A rounded body leaves its corner open and covers its middle and the middle of each side.
        EXPECT_EQ(pixels[0] == keyColour, key != EKey::kNone);
        for (const int at : {15 * 40 + 20, 15 * 40 + 1, 1 * 40 + 20, 28 * 40 + 20, 15 * 40 + 38}) {
            EXPECT_NE(pixels[static_cast<std::size_t>(at)], 0xFFFFFFu);
            EXPECT_NE(pixels[static_cast<std::size_t>(at)], 0x000000u);
        }
        // Without a key, no pixel is taken for one.
        if (key == EKey::kNone) {
            for (const std::uint32_t pixel : pixels) {
                EXPECT_NE(pixel, 0xFFFFFFu);
                EXPECT_NE(pixel, 0x000000u);
            }
        }
    }
}

// A matrix: a body under each tile and the key colour everywhere else, between the tiles too; a tile that leaves the
// picture is a fault of the catalogue, not a picture.
TEST_F(PicturePainter, aMatrix_drawsABodyOnEachTile_andLeavesTheRestOut)
{
    SRecipe matrix = recipe("panel", "normal", "", EKey::kBlack);
    matrix.tone = "card";
    matrix.tiles = {{2, 3, 30, 20}, {40, 3, 30, 20}};
    const std::vector<std::uint32_t> pixels = paint(matrix, 80, 40);
    ASSERT_EQ(pixels.size(), 80u * 40u);
    const auto at = [&](int x, int y) { return pixels[static_cast<std::size_t>(y * 80 + x)]; };
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{17, 13}, {55, 13}, {3, 13}, {69, 13}, {17, 4}}) {
        EXPECT_NE(at(x, y), 0x000000u) << x << "," << y;
    }
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{0, 0}, {36, 13}, {17, 30}, {79, 39}, {75, 13}}) {
        EXPECT_EQ(at(x, y), 0x000000u) << x << "," << y;
    }

    matrix.tiles.push_back({60, 30, 30, 20});
    CPicturePainter painter(m_catalogue, m_glyphs);
    std::vector<std::uint32_t> refused;
    std::string error;
    EXPECT_FALSE(painter.paint(matrix, 80, 40, refused, error));
    EXPECT_NE(error.find("a tile leaves the picture"), std::string::npos) << error;
}

TEST_F(PicturePainter, anIconLeavesItsGroundOpen_andItsGlyphDrawn)
{
    const std::vector<std::uint32_t> pixels = paint(recipe("icon", "normal", "needle", EKey::kWhite), 32, 32);
    std::size_t open = 0;
    for (const std::uint32_t pixel : pixels) {
        open += pixel == 0xFFFFFF ? 1 : 0;
    }
    // A needle is slender: most of the square is open, and some of it is ink.
    EXPECT_GT(open, pixels.size() / 2);
    EXPECT_LT(open, pixels.size());
}

TEST_F(PicturePainter, theStatesOfOneBody_differAtAGlance)
{
    // The body's middle, away from the glyph: the fill of each state.
    auto fillOf = [&](const char* state) {
        const std::vector<std::uint32_t> pixels = paint(recipe("button", state, "", EKey::kWhite), 48, 48);
        return pixels[static_cast<std::size_t>(24 * 48 + 6)];
    };
    auto distance = [](std::uint32_t a, std::uint32_t b) {
        double sum = 0;
        for (const int shift : {16, 8, 0}) {
            const double d = static_cast<double>((a >> shift) & 0xFF) - static_cast<double>((b >> shift) & 0xFF);
            sum += d * d;
        }
        return std::sqrt(sum);
    };
    const char* states[] = {"normal", "pressed", "selected", "disabled"};
    for (const char* first : states) {
        for (const char* second : states) {
            if (std::string(first) < second) {
                EXPECT_GT(distance(fillOf(first), fillOf(second)), 20.0) << first << " and " << second;
            }
        }
    }
}

TEST_F(PicturePainter, aSubjectIsDrawn_soThatTwoSubjectsGiveTwoPictures)
{
    const std::vector<std::uint32_t> undo = paint(recipe("button", "normal", "undo", EKey::kWhite), 40, 40);
    const std::vector<std::uint32_t> redo = paint(recipe("button", "normal", "redo", EKey::kWhite), 40, 40);
    const std::vector<std::uint32_t> plain = paint(recipe("button", "normal", "", EKey::kWhite), 40, 40);
    EXPECT_NE(undo, redo);
    EXPECT_NE(undo, plain);
    // Every glyph the catalogue names renders.
    for (const auto& [subject, glyph] : m_catalogue.glyphs()) {
        std::string error;
        const resgen::SMask mask = m_glyphs.render(glyph, 24, error);
        EXPECT_GT(mask.width, 0) << subject << ": " << error;
        EXPECT_LE(mask.width, 24) << subject;
        float ink = 0;
        for (const float cover : mask.coverage) {
            ink += cover;
        }
        EXPECT_GT(ink, 4.0f) << subject;
    }
}

// A menu bar of a screen 272 high: each place's key drawn where the bar's button lies (60 high from 3, 72, 139 and
// 207), the bar open between them and at an empty place, the marked key in another body than the others, and the key
// that carries a count keeps the band the count is written in free of its glyph.
TEST_F(PicturePainter, aMenuBar_drawsItsKeysAtTheButtonsPlaces_marksOne_andLeavesTheCountsBandFree)
{
    SRecipe bar = recipe("menu-bar", "normal", "", EKey::kWhite);
    bar.slots = {"home", "-", "spool", "stitch-out"};
    bar.mark = 4;
    const int width = 50;
    const auto at = [width](const std::vector<std::uint32_t>& pixels, int x, int y) {
        return pixels[static_cast<std::size_t>(y * width + x)];
    };
    const std::vector<std::uint32_t> plain = paint(bar, width, 272);
    ASSERT_EQ(plain.size(), 50u * 272u);
    // The middle of every drawn key is drawn; between the keys and at the empty place the bar shows through.
    for (const int y : {33, 169, 237}) {
        EXPECT_NE(at(plain, 6, y), 0xFFFFFFu) << y;
    }
    for (const int y : {67, 102, 135, 203}) {
        EXPECT_EQ(at(plain, 25, y), 0xFFFFFFu) << y;
    }
    // Beside the glyphs, at the same height in each key: the unmarked keys alike, the marked key otherwise.
    EXPECT_EQ(at(plain, 6, 33), at(plain, 6, 169));
    EXPECT_NE(at(plain, 6, 169), at(plain, 6, 237));

    // The counted key (the third): the rows of the count's band (the key's upper third, from 148 to 165) are one
    // colour across the key, where the key without a count draws its glyph.
    const auto bandIsEmpty = [&](const std::vector<std::uint32_t>& pixels) {
        for (int y = 150; y <= 163; ++y) {
            for (int x = 12; x <= 38; ++x) {
                if (at(pixels, x, y) != at(pixels, 12, y)) {
                    return false;
                }
            }
        }
        return true;
    };
    EXPECT_FALSE(bandIsEmpty(plain));
    bar.count = 3;
    EXPECT_TRUE(bandIsEmpty(paint(bar, width, 272)));
}

// The stitch selection's category bar: each of its six tabs drawn where its button lies (from 2, 45, 91, 135, 182
// and 225), the chosen category's tab in another body than the others.
TEST_F(PicturePainter, aTabBar_drawsItsSixTabsAtTheButtonsPlaces_andMarksTheChosenOne)
{
    SRecipe bar = recipe("tab-bar", "normal", "", EKey::kWhite);
    bar.slots = {"undo", "undo", "undo", "undo", "undo", "undo"};
    bar.mark = 4;
    const int width = 48;
    const std::vector<std::uint32_t> pixels = paint(bar, width, 272);
    ASSERT_EQ(pixels.size(), 48u * 272u);
    const auto at = [&](int x, int y) { return pixels[static_cast<std::size_t>(y * width + x)]; };
    // Beside the glyph, near each tab's top: drawn, the unmarked tabs alike and the marked one (the fourth) not.
    const int nearTops[] = {8, 51, 97, 141, 188, 231};
    for (const int y : nearTops) {
        EXPECT_NE(at(6, y), 0xFFFFFFu) << y;
    }
    for (const int y : {8, 51, 97, 188, 231}) {
        EXPECT_EQ(at(6, y), at(6, 8)) << y;
    }
    EXPECT_NE(at(6, 141), at(6, 8));
    // Below the last tab the bar shows through.
    EXPECT_EQ(at(24, 271), 0xFFFFFFu);
}

// A crumb shows where the user is: the stitch selection's category crumb (a picture, no key) shows what its
// category's tab on the category bar shows, and the setup's sewing crumb what the setup menu's sewing key shows;
// the practical stitches' crumb drawn as the settings gear would read as a settings key that does nothing.
TEST_F(PicturePainter, eachCrumb_showsTheSubjectOfTheKeyThatLedThere)
{
    std::string error;
    const std::optional<SRecipe> tabs = m_catalogue.recipeFor("PANELMAINMENUHOMESEWINGPRACTICALNORMAL", error);
    ASSERT_TRUE(tabs.has_value()) << error;
    ASSERT_EQ(tabs->slots.size(), 6u);
    const std::optional<SRecipe> sewingKey = m_catalogue.recipeFor("ICON_12_048_01NORMAL", error);
    ASSERT_TRUE(sewingKey.has_value()) << error;
    struct SCase {
        const char* crumb;
        std::string subject;
    };
    const SCase cases[] = {
        {"ICONBREADCRUMBSEWINGSETTINGSNORMAL", tabs->slots[0]},
        {"ICONBREADCRUMBDECORATIVESTITCHESNORMAL", tabs->slots[1]},
        {"ICONBREADCRUMBALPHABETSNORMAL", tabs->slots[2]},
        {"ICONBREADCRUMBBUTTONHOLENORMAL", tabs->slots[3]},
        {"ICONBREADCRUMBQUILTINGSTITCHESNORMAL", tabs->slots[4]},
        {"ICONBREADCRUMBPERSONALPROGRAMNORMAL", tabs->slots[5]},
        {"ICONBREADCRUMBSEWINGSETTINGSNORMAL", sewingKey->subject},
    };
    for (const SCase& c : cases) {
        const std::optional<SRecipe> crumb = m_catalogue.recipeFor(c.crumb, error);
        ASSERT_TRUE(crumb.has_value()) << error;
        EXPECT_EQ(crumb->subject, c.subject) << c.crumb;
    }
}

// Icons of the shipped catalogue the screens write values over: the status bars and side panels write the tension's
// value over the top left corner of its 40 x 40 dial (up to 22 pixels across and 13 down), and the stitch plate's
// width in a row over the top of the 24 x 44 needle (16 rows down). Each leaves that part to the ground; drawn as a
// plain icon it would reach into it.
TEST_F(PicturePainter, theIconsValuesAreWrittenOver_leaveTheValuesPartToTheGround_aPlainIconDoesNot)
{
    struct SCase {
        const char* name;
        int width;
        int height;
        int valueWidth;
        int valueHeight;
    };
    const SCase cases[] = {
        {"ICONSTATUSBARTHREADTENSIONALTERNATE05", 40, 40, 23, 14},
        {"IconStatusBarIconsNeedleSmallAlternate_80", 24, 44, 24, 16},
        {"IconStatusBarIconsNeedleSmallAlternate_130", 24, 44, 24, 16},
    };
    for (const SCase& c : cases) {
        std::string error;
        const std::optional<SRecipe> shipped = m_catalogue.recipeFor(c.name, error);
        ASSERT_TRUE(shipped.has_value()) << error;
        const auto valuesPartIsGround = [&c](const std::vector<std::uint32_t>& pixels) {
            for (int y = 0; y < c.valueHeight; ++y) {
                for (int x = 0; x < c.valueWidth; ++x) {
                    if (pixels[static_cast<std::size_t>(y * c.width + x)] != pixels[0]) {
                        return false;
                    }
                }
            }
            return true;
        };
        const std::vector<std::uint32_t> icon = paint(*shipped, c.width, c.height);
        ASSERT_EQ(icon.size(), static_cast<std::size_t>(c.width * c.height)) << c.name;
        EXPECT_TRUE(valuesPartIsGround(icon)) << c.name;
        // The icon itself is drawn, in the part below the values.
        EXPECT_NE(std::count(icon.begin() + c.valueHeight * c.width, icon.end(), icon[0]),
                  static_cast<std::ptrdiff_t>(icon.size()) - c.valueHeight * c.width)
            << c.name;
        SRecipe plain = *shipped;
        plain.shape.clear();
        EXPECT_FALSE(valuesPartIsGround(paint(plain, c.width, c.height))) << c.name;
    }
}

// The time and size fields write their value from 20 pixels in, right of the icon at the plate's left end: the icon
// stands in those first columns, nearly as high as the plate, and nothing light lies under the value; the plain plate
// puts a small subject in its corner instead.
TEST_F(PicturePainter, aFieldsPlate_drawsItsIconHighAtTheLeftEnd_andLeavesTheValuesPartPlain)
{
    constexpr int kWidth = 82;
    constexpr int kHeight = 18;
    constexpr int kValueLeft = 20;
    const auto light = [](std::uint32_t pixel) {
        return ((pixel >> 16) & 0xFF) > 0x80 && ((pixel >> 8) & 0xFF) > 0x80 && (pixel & 0xFF) > 0x80;
    };
    // The rows and the rightmost column of light pixels, inside the plate's edge (its corners may be the key).
    const auto lightExtent = [&light](const std::vector<std::uint32_t>& pixels, int& rows, int& right) {
        int top = kHeight;
        int bottom = -1;
        right = -1;
        for (int y = 2; y < kHeight - 2; ++y) {
            for (int x = 2; x < kWidth - 2; ++x) {
                if (light(pixels[static_cast<std::size_t>(y * kWidth + x)])) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                    right = std::max(right, x);
                }
            }
        }
        rows = bottom < top ? 0 : bottom - top + 1;
    };
    for (const char* name : {"ICONINFOTIME", "ICONINFOSIZE", "ICONINFOTIMECOLOR"}) {
        std::string error;
        const std::optional<SRecipe> shipped = m_catalogue.recipeFor(name, error);
        ASSERT_TRUE(shipped.has_value()) << error;
        const std::vector<std::uint32_t> field = paint(*shipped, kWidth, kHeight);
        ASSERT_EQ(field.size(), static_cast<std::size_t>(kWidth * kHeight)) << name;
        int rows = 0;
        int right = 0;
        lightExtent(field, rows, right);
        EXPECT_GE(rows, kHeight / 2) << name;
        EXPECT_GE(right, 0) << name;
        EXPECT_LT(right, kValueLeft) << name;
        SRecipe plain = *shipped;
        plain.shape.clear();
        lightExtent(paint(plain, kWidth, kHeight), rows, right);
        EXPECT_LT(rows, kHeight / 2) << name;
    }
}

// The feed-dog help's page, 358 x 254, lies under the page's text, which fills its upper part: the feed dog stands
// whole in a band below the text and nothing dark lies under the text; drawn as a plain panel, the feed dog would lie
// in the middle, under the text.
TEST_F(PicturePainter, theFeedDogHelpsPage_drawsTheFeedDogInABandBelowTheText)
{
    constexpr int kWidth = 358;
    constexpr int kHeight = 254;
    // The text's lines reach down to 150 at the most (the German page's).
    constexpr int kTextBottom = 150;
    std::string error;
    const std::optional<SRecipe> shipped = m_catalogue.recipeFor("ANIMATION_200", error);
    ASSERT_TRUE(shipped.has_value()) << error;
    // Pixels darker than `grey` (the light page is above 215 everywhere; the glyph's ink below 140, and a faint glyph
    // below 210).
    const auto darkIn = [](const std::vector<std::uint32_t>& pixels, int fromRow, int toRow, int grey) {
        int dark = 0;
        for (int y = fromRow; y < toRow; ++y) {
            for (int x = 2; x < kWidth - 2; ++x) {
                const std::uint32_t pixel = pixels[static_cast<std::size_t>(y * kWidth + x)];
                const int shown = static_cast<int>(((pixel >> 16) & 0xFF) + ((pixel >> 8) & 0xFF) + (pixel & 0xFF)) / 3;
                dark += shown < grey ? 1 : 0;
            }
        }
        return dark;
    };
    const std::vector<std::uint32_t> page = paint(*shipped, kWidth, kHeight);
    ASSERT_EQ(page.size(), static_cast<std::size_t>(kWidth * kHeight));
    EXPECT_EQ(darkIn(page, 2, kTextBottom, 210), 0);
    EXPECT_GT(darkIn(page, kTextBottom, kHeight - 2, 140), 500);
    SRecipe plain = *shipped;
    plain.shape.clear();
    EXPECT_GT(darkIn(paint(plain, kWidth, kHeight), 2, kTextBottom, 210), 100);
}

}  // namespace

// A drawing is drawn whole in its own colours and stretched over the picture: what it leaves open is the key
// colour, a colour it draws stays that colour, and a drawing whose file is missing stops the painter with its
// name.
TEST(PictureDrawing, aDrawingKeepsItsColoursStretchedOverThePicture_itsOpenPartIsTheKey_aMissingFileIsNamed)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("vxk-drawings-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // A 10 x 10 box, its left half red, its right half open.
    std::ofstream(folder / "half.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" viewBox="0 0 10 10">)"
        << R"(<rect x="0" y="0" width="5" height="10" fill="#C01020"/></svg>)";
    CPictureCatalogue catalogue;
    std::string error;
    ASSERT_TRUE(
        catalogue.read("family SCENE drawing\npicture SCENEHALF shape=half\npicture SCENELOST shape=lost\n", error))
        << error;
    CGlyphSource glyphs;
    const CGlyphSource::SFiles files{VXK_ICON_FONT, VXK_ICON_NAMES, VXK_VECTOR_ICONS, VXK_LETTER_FONT, folder.string()};
    ASSERT_TRUE(glyphs.open(files, error)) << error;
    CPicturePainter painter(catalogue, glyphs);

    const std::optional<SRecipe> half = catalogue.recipeFor("SCENEHALF", error);
    ASSERT_TRUE(half.has_value()) << error;
    std::vector<std::uint32_t> pixels;
    // Drawn 40 x 20: the red half is 20 pixels wide, the rest left open.
    ASSERT_TRUE(painter.paint(*half, 40, 20, pixels, error)) << error;
    ASSERT_EQ(pixels.size(), 40u * 20u);
    for (const int x : {0, 10, 18}) {
        EXPECT_EQ(pixels[static_cast<std::size_t>(10 * 40 + x)], 0xC01020u) << x;
    }
    for (const int x : {22, 30, 39}) {
        EXPECT_EQ(pixels[static_cast<std::size_t>(10 * 40 + x)], 0xFFFFFFu) << x;
    }

    const std::optional<SRecipe> lost = catalogue.recipeFor("SCENELOST", error);
    ASSERT_TRUE(lost.has_value()) << error;
    EXPECT_FALSE(painter.paint(*lost, 40, 20, pixels, error));
    EXPECT_NE(error.find("lost.svg"), std::string::npos) << error;
    std::filesystem::remove_all(folder);
}
