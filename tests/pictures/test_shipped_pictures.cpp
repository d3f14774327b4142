// The shipped pictures, read from the archives the build laid out for the default data directory: every picture is
// drawn (none has the look of a placeholder), the states of a body are told apart, the looks' key colours are those
// the catalogue draws with, and the texts the looks write on a picture read on it.
#include "CPictureCatalogue.h"
#include "ShippedPicturesFixture.h"

#include "UICSew/CStitchOutline.h"
#include "UICSew/StitchPictures.h"
#include "UICUtil/CUIBitmapStreamFactory.h"
#include "UIF/CUIFBitmapStream.h"
#include "UIF/IUIFBitmapProvider.h"
#include "UIM43/embroidery/EmbroideryLooks.h"
#include "UIM43/shared/LookRecords.h"
#include "UIM43/msgbox/MsgBoxLooks.h"
#include "UIM43/setup/SetupStyles.h"
#include "UIM43/regulator/ZrgLooks.h"
#include "support/MessageThreadsFixture.h"
#include "support/CTempFolder.h"

#include "FSAI/IAbstractFactory.h"
#include "FSAWin32/CFileAccessFactory.h"
#include "PLA/CZIPFileHandler.h"
#include "kit/PegBitmap.h"
#include "support/FileBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using resgen::CPictureCatalogue;
using resgen::EKey;
using resgen::SRecipe;
using shippedpictures::allLooks;
using shippedpictures::listedPictures;
using shippedpictures::shippedCatalogue;
using SListed = shippedpictures::SListedPicture;

double luminance(std::uint32_t rgb)
{
    auto linear = [&](int shift) {
        const double c = ((rgb >> shift) & 0xFF) / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(16) + 0.7152 * linear(8) + 0.0722 * linear(0);
}

// The contrast ratio of two luminances, 1 to 21.
double contrast(double a, double b)
{
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The catalogue's rules against the look records, without pictures.
TEST(ShippedCatalogue, everyListedPictureAndEveryPictureALookNames_hasARecipe)
{
    const CPictureCatalogue catalogue = shippedCatalogue();
    std::set<std::string> listed;
    for (const SListed& picture : listedPictures()) {
        std::string error;
        EXPECT_TRUE(catalogue.recipeFor(picture.name, error).has_value()) << error;
        listed.insert(picture.name);
    }
    for (const UIM43::SLook* look : allLooks()) {
        for (const UIM43::SLookClause& clause : look->clauses) {
            for (const UIM43::SLookBitmap* bitmap : {&clause.background, &clause.foreground}) {
                if (bitmap->kind == UIM43::SLookBitmap::EKind::kNamed) {
                    EXPECT_EQ(listed.count(bitmap->name), 1u) << look->name << " names " << bitmap->name;
                }
            }
        }
    }
}

TEST(ShippedCatalogue, theKeyColourOfEveryLook_isTheOneItsPictureIsDrawnWith)
{
    const CPictureCatalogue catalogue = shippedCatalogue();
    for (const UIM43::SLook* look : allLooks()) {
        for (const UIM43::SLookClause& clause : look->clauses) {
            for (const UIM43::SLookBitmap* bitmap : {&clause.background, &clause.foreground}) {
                if (bitmap->kind != UIM43::SLookBitmap::EKind::kNamed) {
                    continue;
                }
                std::string error;
                const std::optional<SRecipe> recipe = catalogue.recipeFor(bitmap->name, error);
                ASSERT_TRUE(recipe.has_value()) << error;
                // A picture drawn without a key covers its rectangle and suits any look; a look without a key
                // shows every pixel.
                if (recipe->key == EKey::kNone || bitmap->key.kind == UIM43::SLookKey::EKind::kNone) {
                    continue;
                }
                const bool lookWhite =
                    bitmap->key.kind == UIM43::SLookKey::EKind::kWhite ||
                    (bitmap->key.rgb.red == 255 && bitmap->key.rgb.green == 255 && bitmap->key.rgb.blue == 255);
                const bool lookBlack = bitmap->key.kind == UIM43::SLookKey::EKind::kColour &&
                                       bitmap->key.rgb.red == 0 && bitmap->key.rgb.green == 0 &&
                                       bitmap->key.rgb.blue == 0;
                EXPECT_TRUE(recipe->key == EKey::kWhite ? lookWhite : lookBlack)
                    << look->name << " shows " << bitmap->name << " with another key colour than it is drawn with";
            }
        }
    }
}

TEST(ShippedCatalogue, aPictureCarriesLettersOnlyWhereNoLookWritesOverIt)
{
    const CPictureCatalogue catalogue = shippedCatalogue();
    for (const UIM43::SLook* look : allLooks()) {
        for (const UIM43::SLookClause& clause : look->clauses) {
            const bool written = (clause.primary.kind != UIM43::SLookText::EKind::kNone && clause.primary.inked) ||
                                 (clause.secondary.kind != UIM43::SLookText::EKind::kNone && clause.secondary.inked);
            if (!written) {
                continue;
            }
            for (const UIM43::SLookBitmap* bitmap : {&clause.background, &clause.foreground}) {
                if (bitmap->kind != UIM43::SLookBitmap::EKind::kNamed) {
                    continue;
                }
                std::string error;
                const std::optional<SRecipe> recipe = catalogue.recipeFor(bitmap->name, error);
                ASSERT_TRUE(recipe.has_value()) << error;
                EXPECT_TRUE(recipe->label.empty())
                    << look->name << " writes over " << bitmap->name << ", which carries \"" << recipe->label << "\"";
            }
        }
    }
}

// A placeholder is a flat fill, neither white nor black (the key colours), framed in the fill's colour at half
// brightness, with its name written inside.
bool looksLikeAPlaceholder(const std::vector<std::uint32_t>& pixels, int width, int height)
{
    if (width < 3 || height < 3) {
        return false;
    }
    const std::uint32_t frame = pixels[0];
    for (int x = 0; x < width; ++x) {
        if (pixels[static_cast<std::size_t>(x)] != frame ||
            pixels[static_cast<std::size_t>(height - 1) * width + x] != frame) {
            return false;
        }
    }
    for (int y = 0; y < height; ++y) {
        if (pixels[static_cast<std::size_t>(y) * width] != frame ||
            pixels[static_cast<std::size_t>(y) * width + width - 1] != frame) {
            return false;
        }
    }
    std::map<std::uint32_t, std::size_t> counts;
    for (int y = 1; y < height - 1; ++y) {
        for (int x = 1; x < width - 1; ++x) {
            ++counts[pixels[static_cast<std::size_t>(y) * width + x]];
        }
    }
    const auto most = std::max_element(counts.begin(), counts.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    const std::uint32_t fill = most->first;
    return fill != 0xFFFFFF && fill != 0x000000 && ((fill >> 1) & 0x7F7F7F) == frame;
}

TEST_F(ShippedPictures, everyPicture_isDrawn_noneHasThePlaceholdersLook)
{
    const std::vector<SListed> pictures = listedPictures();
    ASSERT_FALSE(pictures.empty());
    for (const SListed& listed : pictures) {
        int width = 0;
        int height = 0;
        const std::vector<std::uint32_t> pixels = pixelsOf(listed.name, width, height);
        ASSERT_FALSE(pixels.empty()) << listed.name;
        EXPECT_EQ(width, listed.width) << listed.name;
        EXPECT_EQ(height, listed.height) << listed.name;
        EXPECT_FALSE(looksLikeAPlaceholder(pixels, width, height)) << listed.name;
        // Something is drawn: more than one colour.
        const std::set<std::uint32_t> colours(pixels.begin(), pixels.end());
        EXPECT_GT(colours.size(), 1u) << listed.name;
    }
}

// The big pictures of the embroidery screens lie under the whole screen left of the menu bar (its 50 pixels at the
// right edge): their looks place each at the screen's left edge and, as well, 50 pixels in from its right edge, which
// is one place only for a picture as wide as that part of the screen. The design selection and the design deletion
// (`ebyStyle038`, `styleEbyHomeFolderBigLeft`, `styleEbyHomeFolderBig`) and the stitch-out's alternate screen
// (`styleEbyHomeStitchOutAlternate02Left` and `styleEbyHomeStitchOutAlternate02`) show them so: 430 x 272, and none
// of their pixels is the key colour white, so nothing under them shows through.
TEST_F(ShippedPictures, theBigScreenPictures_coverTheScreenLeftOfTheMenuBar)
{
    for (const char* name :
         {"PANELMAINMENUHOMEEMBROIDERYFOLDERBIG", "PANELMAINMENUHOMEEMBROIDERYSTITCHOUTALTERNATE02"}) {
        SCOPED_TRACE(name);
        int width = 0;
        int height = 0;
        const std::vector<std::uint32_t> pixels = pixelsOf(name, width, height);
        ASSERT_FALSE(pixels.empty());
        EXPECT_EQ(width, 430);
        EXPECT_EQ(height, 272);
        EXPECT_EQ(std::count(pixels.begin(), pixels.end(), 0xFFFFFFU), 0);
    }
}

// The design edit view's canvas card (430 pixels wide, left of the menu bar) lies on its picture 52 pixels in from
// its left edge, right of the side panel (`ebyStyle248`, `styleEbyHomeEditSmall`); the outline and bounding-box
// checks place it so on the whole screen. It covers the card from there to the menu bar, 378 x 272, with no pixel of
// the key colour white: no icon stands beside the hoop.
TEST_F(ShippedPictures, theEditCanvasPicture_coversTheScreenBetweenTheSidePanelAndTheMenuBar)
{
    int width = 0;
    int height = 0;
    const std::vector<std::uint32_t> pixels = pixelsOf("PANELMAINMENUHOMEEMBROIDERYEDITSMALL", width, height);
    ASSERT_FALSE(pixels.empty());
    EXPECT_EQ(width, 430 - 52);
    EXPECT_EQ(height, 272);
    EXPECT_EQ(std::count(pixels.begin(), pixels.end(), 0xFFFFFFU), 0);
}

TEST_F(ShippedPictures, theStatesOfABody_differAtAGlance)
{
    // Bodies of one base name and size in their normal and another state.
    const char* endings[] = {"PRESSED", "SELECTED", "DISABLED"};
    std::map<std::string, SListed> byName;
    for (const SListed& listed : listedPictures()) {
        byName[listed.name] = listed;
    }
    std::size_t pairs = 0;
    for (const auto& [name, listed] : byName) {
        if (name.rfind("BUTTON", 0) != 0 || name.size() < 7 || name.compare(name.size() - 6, 6, "NORMAL") != 0) {
            continue;
        }
        const std::string base = name.substr(0, name.size() - 6);
        int width = 0;
        int height = 0;
        const std::vector<std::uint32_t> normal = pixelsOf(name, width, height);
        for (const char* ending : endings) {
            const auto other = byName.find(base + ending);
            if (other == byName.end() || other->second.width != listed.width || other->second.height != listed.height) {
                continue;
            }
            int otherWidth = 0;
            int otherHeight = 0;
            const std::vector<std::uint32_t> state = pixelsOf(other->first, otherWidth, otherHeight);
            ASSERT_EQ(state.size(), normal.size()) << other->first;
            // The share of pixels that differ clearly.
            std::size_t differing = 0;
            for (std::size_t i = 0; i < normal.size(); ++i) {
                int change = 0;
                for (const int shift : {16, 8, 0}) {
                    change += std::abs(static_cast<int>((normal[i] >> shift) & 0xFF) -
                                       static_cast<int>((state[i] >> shift) & 0xFF));
                }
                differing += change > 45 ? 1 : 0;
            }
            EXPECT_GT(differing * 4, normal.size()) << name << " and " << other->first << " look alike";
            ++pairs;
        }
    }
    EXPECT_GT(pairs, 50u);
}

TEST_F(ShippedPictures, theTextsTheLooksWriteOnAPicture_standOutFromIt)
{
    const CPictureCatalogue catalogue = shippedCatalogue();
    std::map<std::string, double> brightness;
    for (const UIM43::SLook* look : allLooks()) {
        for (const UIM43::SLookClause& clause : look->clauses) {
            if (clause.background.kind != UIM43::SLookBitmap::EKind::kNamed) {
                continue;
            }
            for (const UIM43::SLookText* text : {&clause.primary, &clause.secondary}) {
                if (text->kind == UIM43::SLookText::EKind::kNone || !text->inked) {
                    continue;
                }
                const std::string name = clause.background.name;
                if (brightness.count(name) == 0) {
                    int width = 0;
                    int height = 0;
                    const std::vector<std::uint32_t> pixels = pixelsOf(name, width, height);
                    ASSERT_FALSE(pixels.empty()) << name;
                    std::string error;
                    const std::optional<SRecipe> recipe = catalogue.recipeFor(name, error);
                    ASSERT_TRUE(recipe.has_value()) << error;
                    // The mean brightness of what the picture shows; where it is open, the surface it lies on.
                    const double surface = luminance(catalogue.colour("surface"));
                    double sum = 0;
                    std::size_t shown = 0;
                    for (const std::uint32_t pixel : pixels) {
                        const bool open = (recipe->key == EKey::kWhite && pixel == 0xFFFFFF) ||
                                          (recipe->key == EKey::kBlack && pixel == 0x000000);
                        sum += open ? surface : luminance(pixel);
                        ++shown;
                    }
                    brightness[name] = shown == 0 ? 1.0 : sum / static_cast<double>(shown);
                }
                const double ink = luminance((static_cast<std::uint32_t>(text->ink.red) << 16) |
                                             (static_cast<std::uint32_t>(text->ink.green) << 8) | text->ink.blue);
                const double ground = brightness[name];
                const double ratio = contrast(ink, ground);
                EXPECT_GE(ratio, 3.0) << look->name << " writes in (" << int{text->ink.red} << ", "
                                      << int{text->ink.green} << ", " << int{text->ink.blue} << ") on " << name;
            }
        }
    }
    EXPECT_FALSE(brightness.empty());
}

// The marks the side panels and status bars draw over their slate (the foot and hoop icons, the warning that the foot
// in use is not the recommended one) stand out from it: the mark's own ink, its most frequent drawn colour, against
// the slate the status bar's body is shaded with.
TEST_F(ShippedPictures, theMarksOnTheDarkSidePanels_standOutFromTheirSlate)
{
    const CPictureCatalogue catalogue = shippedCatalogue();
    const double slate = luminance(catalogue.colour("status.normal.bottom"));
    ASSERT_LT(slate, 0.1) << "the side panels are dark";
    for (const char* name : {"ICONBANDEROLERIGHTALERT", "ICONSTATUSBARPRESSERFOOTNORMAL", "ICONSTATUSBARHOOPNORMAL"}) {
        int width = 0;
        int height = 0;
        const std::vector<std::uint32_t> pixels = pixelsOf(name, width, height);
        ASSERT_FALSE(pixels.empty()) << name;
        std::string error;
        const std::optional<SRecipe> recipe = catalogue.recipeFor(name, error);
        ASSERT_TRUE(recipe.has_value()) << error;
        std::map<std::uint32_t, std::size_t> counts;
        for (const std::uint32_t pixel : pixels) {
            const bool open = (recipe->key == EKey::kWhite && pixel == 0xFFFFFF) ||
                              (recipe->key == EKey::kBlack && pixel == 0x000000);
            if (!open) {
                ++counts[pixel];
            }
        }
        ASSERT_FALSE(counts.empty()) << name << " draws nothing";
        const auto ink = std::max_element(counts.begin(), counts.end(),
                                          [](const auto& a, const auto& b) { return a.second < b.second; });
        EXPECT_GE(contrast(luminance(ink->first), slate), 3.0) << name << " draws in 0x" << std::hex << ink->first;
    }
}

// The corner marks where the screens show them, each in the part of its cell or item that can be seen (the widget
// that holds the picture, cut off where its item ends): the stitch plate's alert in the needle cells of the sewing
// status bar and of the regulator's side bar (a 24 x 30 panel at 32, 0 of the 54-wide cell, the picture at the
// panel's right edge), the foot's alert on the embroidery side panel's foot and feed-dog keys (54 x 44, the picture's
// right edge 2 pixels inside), and a service step's alert on its card (68 x 44, the picture 5 pixels left of its
// left edge); the confirmation on the current foot of the presser-foot screen (the mark deck of 38 x 49 at 65, 0 of
// the 99-wide item, the picture at the deck's right edge), on the chosen technique of the advisor (a 24 x 30 deck at
// 49, 4 of the 72-wide item, the picture at the deck's right edge), on the saved pattern of the memory screen
// (centred in a 24 x 30 panel at 58, 2 of the 82-wide item) and on the chosen wallpaper (a 24 x 30 deck at 119, 6 of
// the 142-wide item, the picture at the deck's right edge). The whole mark lies in that part, and its glyph reads on
// its band.
TEST_F(ShippedPictures, theCornerMarks_lieWholeInThePartOfTheirCellsThatIsSeen_andTheirGlyphsReadOnTheirBands)
{
    enum class EPlace { kRight, kLeft, kCentre };
    struct SCase {
        const char* picture;
        const char* where;
        // The part that is seen, in the cell's or item's pixels.
        int seenX;
        int seenY;
        int seenWidth;
        int seenHeight;
        // The picture's place: its right edge, its left edge or its middle at `x` across, its top (or middle) at `y`.
        EPlace place;
        int x;
        int y;
    };
    const SCase cases[] = {
        {"ICONBANDEROLERIGHTALERT", "needle cell", 32, 0, 22, 30, EPlace::kRight, 56, 0},
        {"ICONBANDEROLERIGHTALERT", "embroidery foot key", 0, 0, 54, 44, EPlace::kRight, 52, 0},
        {"ICONBANDEROLERIGHTALERT", "service step card", 0, 0, 68, 44, EPlace::kLeft, -5, 2},
        {"ICONBANDEROLERIGHTCONFIRM", "presser-foot screen item", 65, 0, 34, 49, EPlace::kRight, 103, 0},
        {"ICONBANDEROLERIGHTCONFIRM", "advisor technique", 49, 4, 23, 30, EPlace::kRight, 73, 4},
        {"ICONBANDEROLERIGHTCONFIRM", "memory screen item", 58, 2, 24, 30, EPlace::kCentre, 70, 17},
        {"ICONBANDEROLERIGHTCONFIRM", "wallpaper item", 119, 6, 23, 30, EPlace::kRight, 143, 6},
    };
    const CPictureCatalogue catalogue = shippedCatalogue();
    for (const SCase& c : cases) {
        int width = 0;
        int height = 0;
        const std::vector<std::uint32_t> pixels = pixelsOf(c.picture, width, height);
        ASSERT_FALSE(pixels.empty()) << c.picture;
        std::string error;
        const std::optional<SRecipe> recipe = catalogue.recipeFor(c.picture, error);
        ASSERT_TRUE(recipe.has_value()) << error;
        const int left = c.place == EPlace::kRight ? c.x - width : (c.place == EPlace::kLeft ? c.x : c.x - width / 2);
        const int top = c.place == EPlace::kCentre ? c.y - height / 2 : c.y;
        std::size_t outside = 0;
        std::map<std::uint32_t, std::size_t> counts;
        int drawnLeft = width;
        int drawnRight = -1;
        int drawnTop = height;
        int drawnBottom = -1;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const std::uint32_t pixel = pixels[static_cast<std::size_t>(y * width + x)];
                const bool open = (recipe->key == EKey::kWhite && pixel == 0xFFFFFF) ||
                                  (recipe->key == EKey::kBlack && pixel == 0x000000);
                if (open) {
                    continue;
                }
                const int cellX = left + x;
                const int cellY = top + y;
                const bool seen = cellX >= c.seenX && cellX < c.seenX + c.seenWidth && cellY >= c.seenY &&
                                  cellY < c.seenY + c.seenHeight;
                outside += seen ? 0 : 1;
                ++counts[pixel];
                drawnLeft = std::min(drawnLeft, x);
                drawnRight = std::max(drawnRight, x);
                drawnTop = std::min(drawnTop, y);
                drawnBottom = std::max(drawnBottom, y);
            }
        }
        EXPECT_EQ(outside, 0u) << c.picture << " in the " << c.where << ": drawn pixels out of sight";
        ASSERT_FALSE(counts.empty()) << c.picture << " draws nothing";
        // Big enough to see at a glance: 12 pixels across and down at least.
        EXPECT_GE(drawnRight - drawnLeft + 1, 12) << c.picture;
        EXPECT_GE(drawnBottom - drawnTop + 1, 12) << c.picture;
        // The band: the most frequent drawn colour; the glyph: the pixels that stand out from it.
        const auto band = std::max_element(counts.begin(), counts.end(),
                                           [](const auto& a, const auto& b) { return a.second < b.second; });
        std::size_t glyph = 0;
        for (const auto& [colour, count] : counts) {
            glyph += contrast(luminance(colour), luminance(band->first)) >= 3.0 ? count : 0;
        }
        EXPECT_GE(glyph, 12u) << c.picture << ": no glyph reads on the band 0x" << std::hex << band->first;
    }
}

}  // namespace

// The setup pages write their labels and values straight on the page's matrix (no picture or fill of their own
// under the text), in white and in black alike: every matrix reads under each of those inks. A matrix that lays out
// a menu's tiles shows the page between them; what the pages write on its tiles is checked with the menus' tiles.
TEST_F(ShippedPictures, theSetupPagesMatrices_carryEveryInkTheSetupPagesWriteOnThem)
{
    std::set<std::uint32_t> inks;
    for (const UIM43::SLook& look : UIM43::setupLooks()) {
        for (const UIM43::SLookClause& clause : look.clauses) {
            if (clause.background.kind != UIM43::SLookBitmap::EKind::kNone || clause.fill.present) {
                continue;
            }
            for (const UIM43::SLookText* text : {&clause.primary, &clause.secondary}) {
                if (text->kind != UIM43::SLookText::EKind::kNone && text->inked) {
                    inks.insert((static_cast<std::uint32_t>(text->ink.red) << 16) |
                                (static_cast<std::uint32_t>(text->ink.green) << 8) | text->ink.blue);
                }
            }
        }
    }
    ASSERT_EQ(inks.count(0xFFFFFF), 1u) << "the setup pages write white texts";
    ASSERT_EQ(inks.count(0x000000), 1u) << "the setup pages write black texts";

    const CPictureCatalogue catalogue = shippedCatalogue();
    std::size_t matrices = 0;
    for (const SListed& listed : listedPictures()) {
        if (listed.name.rfind("PANELMAINMENUSETUPMATRIX", 0) != 0) {
            continue;
        }
        int width = 0;
        int height = 0;
        const std::vector<std::uint32_t> pixels = pixelsOf(listed.name, width, height);
        ASSERT_FALSE(pixels.empty()) << listed.name;
        std::string error;
        const std::optional<SRecipe> recipe = catalogue.recipeFor(listed.name, error);
        ASSERT_TRUE(recipe.has_value()) << error;
        if (!recipe->tiles.empty()) {
            continue;
        }
        // The mean brightness of what the matrix shows (its open key pixels show the page below).
        double sum = 0;
        std::size_t shown = 0;
        for (const std::uint32_t pixel : pixels) {
            const bool open = (recipe->key == EKey::kWhite && pixel == 0xFFFFFF) ||
                              (recipe->key == EKey::kBlack && pixel == 0x000000);
            if (!open) {
                sum += luminance(pixel);
                ++shown;
            }
        }
        ASSERT_GT(shown, 0u) << listed.name;
        const double ground = sum / static_cast<double>(shown);
        for (const std::uint32_t ink : inks) {
            const double written = luminance(ink);
            const double ratio = contrast(written, ground);
            EXPECT_GE(ratio, 3.0) << listed.name << " under the ink 0x" << std::hex << ink;
        }
        ++matrices;
    }
    EXPECT_GE(matrices, 10u);
}

// Pictures that widgets of their own write on (so that no look of the picture names the ink): the help pages write
// their black text and blue links on their page; the thread chart's name lies white on the chart page, a stepper's
// position on its window; each reads
// under its inks. The thread name's field is open in its middle: the colour list's rows and the stitch-out view's
// thread row write the thread's texts in white or in black over the thread's own colour, as it is dark or bright.
TEST_F(ShippedPictures, thePicturesOtherWidgetsWriteOn_readUnderEachInkTheyWriteThere)
{
    struct SCase {
        const char* picture;
        std::vector<std::uint32_t> inks;
    };
    const SCase cases[] = {
        {"PANELSTATUSBARALTERNATE02", {0x000000}},
        // Help pages in black with links in blue: the tutorial and advisor screens, the feed-dog help's picture
        // under its page. The keyboard's pop-up: its white page number, the black texts of the cleaning guide and
        // of the violated conditions.
        {"PANELMAINMENUSETUPTUTORIAL", {0x000000, 0x0000FF}},
        {"ANIMATION_200", {0x000000, 0x0000FF}},
        {"PANELPOPUPKEYBOARD", {0x000000, 0xFFFFFF}},
        // The thread chart's name, written white between the chart steps.
        {"PANELMAINMENUHOMEEMBROIDERYCOLORALTERNATE", {0xFFFFFF}},
        // The steppers of the sewing screen's middle panel (the patterns of a combination, the segments of a
        // pattern) write their position ("2/3") white between their two keys, on their window's background.
        {"BUTTONSAAACTIONWINDOWBACKGROUND", {0xFFFFFF}},
    };
    int fieldWidth = 0;
    int fieldHeight = 0;
    const std::vector<std::uint32_t> field = pixelsOf("COLORSELECTORNAMEMEDIUM", fieldWidth, fieldHeight);
    ASSERT_FALSE(field.empty());
    for (int y = 5; y < fieldHeight - 5; ++y) {
        for (int x = 5; x < fieldWidth - 5; ++x) {
            ASSERT_EQ(field[static_cast<std::size_t>(y * fieldWidth + x)], 0xFFFFFFu) << x << ", " << y;
        }
    }
    for (const SCase& c : cases) {
        int width = 0;
        int height = 0;
        const std::vector<std::uint32_t> pixels = pixelsOf(c.picture, width, height);
        ASSERT_FALSE(pixels.empty()) << c.picture;
        double sum = 0;
        for (const std::uint32_t pixel : pixels) {
            sum += luminance(pixel);
        }
        const double ground = sum / static_cast<double>(pixels.size());
        for (const std::uint32_t ink : c.inks) {
            const double written = luminance(ink);
            const double ratio = contrast(written, ground);
            EXPECT_GE(ratio, 3.0) << c.picture << " under the ink 0x" << std::hex << ink;
        }
    }
}

// The status bars down the left side of the sewing, the embroidery and the regulator screens write the tension's and
// the pressure's values, the foot's name and the stitch plate's width in grey (and the current ones in yellow) straight
// on the bar's body: each of those texts reads on the body's brightest row at 4.5:1 at least.
TEST_F(ShippedPictures, theTextsTheStatusBarsWriteOnTheirBody_readOnItsBrightestRow)
{
    int width = 0;
    int height = 0;
    const std::vector<std::uint32_t> bar = pixelsOf("PANELSTATUSBARBACKGROUND", width, height);
    ASSERT_FALSE(bar.empty());
    ASSERT_GT(width, 2);
    ASSERT_GT(height, 2);
    // Inside the bar's frame.
    double brightest = 0;
    for (int y = 1; y < height - 1; ++y) {
        double sum = 0;
        for (int x = 1; x < width - 1; ++x) {
            sum += luminance(bar[static_cast<std::size_t>(y * width + x)]);
        }
        brightest = std::max(brightest, sum / (width - 2));
    }

    // The looks of each bar's cells: the sewing bar's by name, the others' by their names' beginnings.
    struct SBar {
        const char* screen;
        std::vector<std::string> looks;
    };
    std::vector<SBar> bars = {
        {"sewing",
         {"styleFrame1States026", "styleICONSTATUSBARPRESSERFOOT", "styleICONSTATUSBARPRESSERFOOT_2",
          "styleICONSTATUSBARPRESSERFOOTPRESSURE", "styleFrame1States02_2", "styleText9Mm", "styleText5P5Mm",
          "styleText5P5Mm_2", "styleText0Mm", "styleTextPunch", "styleTextCut", "styleICONSTATUSBARFEEDDOG",
          "styleICONSTATUSBARBOBBIN"}},
        {"embroidery", {}},
        {"regulator", {}},
    };
    for (const UIM43::SLookAlias& alias : UIM43::embroideryLookNames()) {
        if (std::string_view(alias.name).starts_with("styleEbyStatusBar")) {
            bars[1].looks.emplace_back(alias.name);
        }
    }
    for (const UIM43::SLook& look : UIM43::zrgLooks()) {
        const std::string_view name(look.name);
        // The plate alert's mark has no text of its own to write (its model gives none).
        if ((name.starts_with("styleZrgSideBar") || name.starts_with("styleZrgPlateLabel")) &&
            name != "styleZrgSideBarAlertBanderole") {
            bars[2].looks.emplace_back(look.name);
        }
    }
    for (const SBar& statusBar : bars) {
        std::size_t texts = 0;
        std::size_t greys = 0;
        for (const std::string& name : statusBar.looks) {
            const UIM43::SLook* const look = UIM43::findLook(name);
            ASSERT_NE(look, nullptr) << name;
            for (const UIM43::SLookClause& clause : look->clauses) {
                // A text on a picture of its own is the picture's matter; these lie on the bar.
                if (clause.background.kind == UIM43::SLookBitmap::EKind::kNamed || clause.fill.present) {
                    continue;
                }
                for (const UIM43::SLookText* text : {&clause.primary, &clause.secondary}) {
                    if (text->kind == UIM43::SLookText::EKind::kNone || !text->inked) {
                        continue;
                    }
                    const std::uint32_t ink = (static_cast<std::uint32_t>(text->ink.red) << 16) |
                                              (static_cast<std::uint32_t>(text->ink.green) << 8) | text->ink.blue;
                    const double ratio = contrast(luminance(ink), brightest);
                    EXPECT_GE(ratio, 4.5) << statusBar.screen << ": " << name << " writes in 0x" << std::hex << ink
                                          << std::dec << " at " << ratio << ":1";
                    ++texts;
                    greys += ink == 0x808080 ? 1 : 0;
                }
            }
        }
        EXPECT_GT(texts, 3u) << statusBar.screen;
        EXPECT_GT(greys, 0u) << statusBar.screen << " writes in grey 128";
    }
}

// The pattern buttons show their pattern's own stitches: the pictures of patterns of differing stitches, from each
// list of the stitch library and from the shipped sewing files, are drawn and differ from one another.
TEST_F(ShippedPictures, thePatternPicturesOfDifferingStitches_differ)
{
    const char* const patterns[] = {"Practical1",  "Practical2", "Practical3", "Practical4",    "Buttonhole1",
                                    "Decorative1", "Quilt1",     "Quilt2",     "SewAlphabets1", "SewAlphabets2",
                                    "Straight",    "Zigzag",     "Wave",       "Buttonhole"};
    std::map<std::vector<std::uint32_t>, std::string> seen;
    for (const char* pattern : patterns) {
        const std::string name = std::string("stitches_") + pattern;
        int width = 0;
        int height = 0;
        const std::vector<std::uint32_t> pixels = pixelsOf(name, width, height);
        ASSERT_FALSE(pixels.empty()) << name;
        const auto [at, added] = seen.emplace(pixels, name);
        EXPECT_TRUE(added) << name << " looks as " << at->second;
    }
}

// The sewing advisor's fabrics and techniques, as its shipped configuration names their pictures, each show a picture
// of their own with their name on it: in each language no two are alike, and the German one differs from the English
// one (its words). The twelve fabric icons of its breadcrumb differ from one another as well.
TEST_F(ShippedPictures, theAdvisorsFabricsAndTechniques_eachShowTheirOwnPictureAndName_inEnglishAndGerman)
{
    const std::string configuration =
        testsupport::readFile(std::filesystem::path(VXK_BUILT_DATA_DIR) / "SewStitchAdvisor1.xml");
    std::vector<std::string> names;
    for (std::size_t at = configuration.find("<Image>"); at != std::string::npos;
         at = configuration.find("<Image>", at + 1)) {
        const std::size_t begin = at + std::string_view("<Image>").size();
        const std::string name = configuration.substr(begin, configuration.find("</Image>", begin) - begin);
        if (std::find(names.begin(), names.end(), name) == names.end()) {
            names.push_back(name);
        }
    }
    // Three fabrics, and the seam, buttonhole and hem.
    ASSERT_EQ(names.size(), 6u) << configuration.substr(0, 200);
    std::map<std::string, std::vector<std::uint32_t>> english;
    for (const char* language : {"English", "German"}) {
        setLanguage(language);
        std::map<std::vector<std::uint32_t>, std::string> seen;
        for (const std::string& name : names) {
            int width = 0;
            int height = 0;
            const std::vector<std::uint32_t> pixels = pixelsOf(name, width, height);
            ASSERT_FALSE(pixels.empty()) << name << " in " << language;
            const auto [at, added] = seen.emplace(pixels, name);
            EXPECT_TRUE(added) << name << " looks as " << at->second << " in " << language;
            if (std::string(language) == "English") {
                english[name] = pixels;
            } else {
                EXPECT_NE(pixels, english[name]) << name << " has no German words";
            }
        }
    }

    setLanguage("English");
    std::map<std::vector<std::uint32_t>, std::string> crumbs;
    for (const char* fabric : {"LIGHTWOVEN", "MEDIUMWOVEN", "HEAVYWOVEN", "JEANS ", "LIGHTKNIT", "MEDIUMKNIT",
                               "HEAVYKNIT", "FUR", "TOWELLING", "PILE", "LEATHER", "LACE"}) {
        const std::string name = std::string("ICONBREADCRUMB") + fabric + "NORMAL";
        int width = 0;
        int height = 0;
        const std::vector<std::uint32_t> pixels = pixelsOf(name, width, height);
        ASSERT_FALSE(pixels.empty()) << name;
        const auto [at, added] = crumbs.emplace(pixels, name);
        EXPECT_TRUE(added) << name << " looks as " << at->second;
    }
}

// The eight arrows round the hoop's correction pad (and the fill-hoop directions) point the way their key moves the
// hoop: "ICON_06_054_01" up (the top row's middle), "_02" down, "_03" right, "_04" left and "_05" to "_08" up-left,
// up-right, down-right and down-left. An arrow's head holds more of its ink than its shaft, so the middle of its ink
// lies off the middle of its box towards the tip.
TEST_F(ShippedPictures, theArrowsOfTheCorrectionPad_pointTheWayTheirKeyMoves)
{
    struct SArrow {
        const char* name;
        int across;  // -1 left, 0 neither, 1 right
        int down;    // -1 up, 0 neither, 1 down
    };
    for (const SArrow& arrow : {SArrow{"01", 0, -1}, SArrow{"02", 0, 1}, SArrow{"03", 1, 0}, SArrow{"04", -1, 0},
                                SArrow{"05", -1, -1}, SArrow{"06", 1, -1}, SArrow{"07", 1, 1}, SArrow{"08", -1, 1}}) {
        for (const char* state : {"NORMAL", "ALTERNATE"}) {
            const std::string name = std::string("ICON_06_054_") + arrow.name + state;
            int width = 0;
            int height = 0;
            const std::vector<std::uint32_t> pixels = pixelsOf(name, width, height);
            ASSERT_FALSE(pixels.empty()) << name;
            // The ink: every pixel clearly off the white the look leaves out.
            double sumX = 0;
            double sumY = 0;
            double count = 0;
            int left = width;
            int top = height;
            int right = -1;
            int bottom = -1;
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) {
                    const std::uint32_t pixel = pixels[static_cast<std::size_t>(y) * width + x];
                    const int light = static_cast<int>(((pixel >> 16) & 0xFF) + ((pixel >> 8) & 0xFF) + (pixel & 0xFF));
                    if (light > 3 * 200) {
                        continue;
                    }
                    sumX += x;
                    sumY += y;
                    count += 1;
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
            ASSERT_GT(count, 20) << name << " has no arrow";
            const double offX = sumX / count - (left + right) / 2.0;
            const double offY = sumY / count - (top + bottom) / 2.0;
            auto way = [](double off) { return off > 0.75 ? 1 : (off < -0.75 ? -1 : 0); };
            EXPECT_EQ(way(offX), arrow.across) << name << " ink off its middle by " << offX << ", " << offY;
            EXPECT_EQ(way(offY), arrow.down) << name << " ink off its middle by " << offX << ", " << offY;
        }
    }
}

// The pop-up that waits for the presser foot shows the foot with an arrow the way the user has to move the lever:
// "ICON_07_023_02" (the foot to lower) down, "ICON_07_023_03" (the foot to raise) up; the lever over them,
// "ICON_07_023_01", is the same amber. The arrow's head holds more of its ink than its shaft.
TEST_F(ShippedPictures, thePresserFootPictures_pointTheWayTheLeverMoves)
{
    struct SFoot {
        const char* name;
        int down;  // -1 up, 1 down, 0 no arrow (the lever)
    };
    for (const SFoot& foot : {SFoot{"ICON_07_023_02", 1}, SFoot{"ICON_07_023_03", -1}, SFoot{"ICON_07_023_01", 0}}) {
        int width = 0;
        int height = 0;
        const std::vector<std::uint32_t> pixels = pixelsOf(foot.name, width, height);
        ASSERT_FALSE(pixels.empty()) << foot.name;
        // The amber ink: red high, green in the middle, blue low.
        double sumY = 0;
        double count = 0;
        int top = height;
        int bottom = -1;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const std::uint32_t pixel = pixels[static_cast<std::size_t>(y) * width + x];
                const int red = static_cast<int>((pixel >> 16) & 0xFF);
                const int green = static_cast<int>((pixel >> 8) & 0xFF);
                const int blue = static_cast<int>(pixel & 0xFF);
                if (red < 200 || green < 140 || green > 215 || blue > 90) {
                    continue;
                }
                sumY += y;
                count += 1;
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
        ASSERT_GT(count, 40) << foot.name << " shows no amber arrow or lever";
        if (foot.down != 0) {
            const double offY = sumY / count - (top + bottom) / 2.0;
            EXPECT_EQ(offY > 0.75 ? 1 : (offY < -0.75 ? -1 : 0), foot.down) << foot.name << " ink off by " << offY;
            EXPECT_GT(bottom - top, height / 3) << foot.name << " arrow too short to read";
        }
    }
}

// The backgrounds the screens lay their tiles, lists and texts on are an even ground: shaded from top to bottom only,
// so that no line or mark of their own runs between the tiles or under a text. A page background keeps that ground
// left of its page and in the column right of it.
TEST_F(ShippedPictures, theScreenBackgrounds_areShadedFromTopToBottomOnly)
{
    const CPictureCatalogue catalogue = shippedCatalogue();
    std::size_t checked = 0;
    for (const SListed& listed : listedPictures()) {
        std::string error;
        const std::optional<SRecipe> recipe = catalogue.recipeFor(listed.name, error);
        if (!recipe.has_value() || recipe->family != "background" || !recipe->subject.empty() ||
            !recipe->label.empty()) {
            continue;
        }
        int width = 0;
        int height = 0;
        const std::vector<std::uint32_t> pixels = pixelsOf(listed.name, width, height);
        ASSERT_FALSE(pixels.empty()) << listed.name;
        const bool page = recipe->shape == "page";
        int uneven = 0;
        for (int y = 0; y < height; ++y) {
            const std::uint32_t ground = pixels[static_cast<std::size_t>(y) * width];
            for (int x = 0; x < width; ++x) {
                if (page && x >= 6 && x < width - 53) {
                    continue;
                }
                uneven += pixels[static_cast<std::size_t>(y) * width + x] != ground ? 1 : 0;
            }
        }
        EXPECT_EQ(uneven, 0) << listed.name << " has marks of its own on its ground";
        ++checked;
    }
    EXPECT_GE(checked, 10u);
}

// The three entries of the machine information (software, dealer, log) show their icons alike in size: each glyph
// stands at least nine tenths as high as the tallest of them.
TEST_F(ShippedPictures, theMachineInformationsEntryIcons_standAlikeInSize)
{
    std::map<std::string, int> heights;
    for (const char* name : {"ICON_12_027_01NORMAL", "ICON_12_034_01NORMAL", "ICON_12_035_01NORMAL"}) {
        int width = 0;
        int height = 0;
        const std::vector<std::uint32_t> pixels = pixelsOf(name, width, height);
        ASSERT_FALSE(pixels.empty()) << name;
        const std::uint32_t ground = pixels.front();
        int top = height;
        int bottom = -1;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (pixels[static_cast<std::size_t>(y) * width + x] != ground) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        }
        ASSERT_GE(bottom, top) << name << " shows no glyph";
        heights[name] = bottom - top + 1;
    }
    const int tallest = std::max_element(heights.begin(), heights.end(), [](const auto& a, const auto& b) {
                            return a.second < b.second;
                        })->second;
    for (const auto& [name, height] : heights) {
        EXPECT_GE(height * 10, tallest * 9) << name << " stands " << height << " pixels high, the tallest " << tallest;
    }
}

// A letter read from a stick (its pattern file's text, as the stick's list draws the picture of a sewing file) is
// drawn exactly as the build drew the same letter among the shipped alphabets: upright, once, below its number.
TEST_F(ShippedPictures, aLetterReadFromAStick_looksAsTheShippedLetter)
{
    std::size_t letters = 0;
    for (const auto& entry : std::filesystem::directory_iterator(VXK_BUILT_DATA_DIR)) {
        const std::string stem = entry.path().stem().string();
        if (stem.rfind("SewAlphabets", 0) != 0 || entry.path().extension() != ".xml") {
            continue;
        }
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (!UICSew::CStitchOutline::isLetter(text)) {
            continue;
        }
        SCOPED_TRACE(stem);
        ++letters;
        int width = 0;
        int height = 0;
        const std::vector<std::uint32_t> shipped = pixelsOf("stitches_" + stem, width, height);
        ASSERT_FALSE(shipped.empty());
        const PARI::CParameterRef picture = UICSew::stitchPictureOfPoints(text);
        ASSERT_FALSE(picture.isNull());
        const PARI::CVariant* const value = picture->getValue(PARI::kLayerDefault, false);
        ASSERT_TRUE(value != nullptr && value->isByteArray());
        const BTI::CByteArray& bytes = value->getByteArray();
        const std::unique_ptr<PegOwnedBitmap> drawn =
            UIF::CUIFBitmapStream::decode(bytes.getData(), bytes.getSize(), false, 0);
        ASSERT_NE(drawn, nullptr);
        const PegBitmap& bitmap = drawn->bitmap();
        ASSERT_EQ(bitmap.width, width);
        ASSERT_EQ(bitmap.height, height);
        std::vector<std::uint32_t> pixels(bitmap.pixels, bitmap.pixels + static_cast<std::size_t>(width) * height);
        for (std::uint32_t& pixel : pixels) {
            pixel &= 0xFFFFFF;
        }
        EXPECT_EQ(pixels, shipped);
    }
    EXPECT_GE(letters, 70u);
}
