// The setup window's menus against the pictures their looks name: every picture a look places on an entry stays
// inside the entry, and the icon of every entry stands on a tile, its own background picture or a tile of the matrix
// the entry lies over. The widgets are the setup window's trees as the lister writes them (tests/setupwin), the
// pictures' sizes those of the picture list and the matrices' tiles those of the picture catalogue.
#include "CPictureCatalogue.h"
#include "ShippedPicturesFixture.h"

#include "UIF/CUIFPlacement.h"
#include "UIM43/embroidery/EmbroideryLooks.h"
#include "UIM43/msgbox/MsgBoxLooks.h"
#include "UIM43/regulator/ZrgLooks.h"
#include "UIM43/setup/SetupStyles.h"
#include "UIM43/shared/LookRecords.h"
#include "kit/PegTypes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace {

using resgen::CPictureCatalogue;
using resgen::SRecipe;
using shippedpictures::lookNamed;
using shippedpictures::pictureSizes;
using shippedpictures::shippedCatalogue;
using SSize = shippedpictures::SPictureSize;

const CPictureCatalogue& catalogue()
{
    static const CPictureCatalogue kCatalogue = shippedCatalogue();
    return kCatalogue;
}

// One widget of a lister's tree, its rectangle on the screen.
struct SWidget {
    std::string tree;
    std::string kind;
    PegRect rect;
    std::string look;
    std::size_t parent{std::string::npos};  // index of the widget holding it in its tree
};

std::vector<SWidget> setupWidgets()
{
    std::vector<SWidget> widgets;
    const std::regex row(R"(^( *)(\w+) \((-?\d+),(-?\d+),(\d+),(\d+)\) look (\S+))");
    for (const char* file : {"sewing_tree.txt", "embroidery_tree.txt", "info_tree.txt", "machine_tree.txt",
                             "reset_tree.txt", "service_tree.txt", "sound_tree.txt"}) {
        std::ifstream in(std::string(VXK_SETUP_TREE_DIR) + "/" + file);
        EXPECT_TRUE(in.is_open()) << file;
        std::string tree;
        std::vector<std::size_t> open;  // the widget at each depth
        std::string line;
        while (std::getline(in, line)) {
            if (line.rfind("tree ", 0) == 0) {
                tree = line.substr(5);
                open.clear();
                continue;
            }
            std::smatch match;
            if (!std::regex_search(line, match, row)) {
                continue;
            }
            const std::size_t depth = match[1].length() / 2;
            open.resize(std::min(open.size(), depth));
            int left = std::stoi(match[3]);
            int top = std::stoi(match[4]);
            if (!open.empty()) {
                left += widgets[open.back()].rect.left;
                top += widgets[open.back()].rect.top;
            }
            SWidget widget{tree, match[2],
                           PegRect(left, top, left + std::stoi(match[5]) - 1, top + std::stoi(match[6]) - 1), match[7],
                           open.empty() ? std::string::npos : open.back()};
            open.push_back(widgets.size());
            widgets.push_back(std::move(widget));
        }
    }
    return widgets;
}

bool inside(const PegRect& inner, const PegRect& outer)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

std::string text(const PegRect& rect)
{
    return "(" + std::to_string(rect.left) + "," + std::to_string(rect.top) + ")-(" + std::to_string(rect.right) + "," +
           std::to_string(rect.bottom) + ")";
}

// Where a look's picture lies on a widget; nothing for a picture the list lacks or a picture of the model.
std::optional<PegRect> placed(const UIM43::SLookBitmap& bitmap, const PegRect& widget)
{
    static const std::map<std::string, SSize> kSizes = pictureSizes();
    if (bitmap.kind != UIM43::SLookBitmap::EKind::kNamed) {
        return std::nullopt;
    }
    const auto size = kSizes.find(bitmap.name);
    if (size == kSizes.end()) {
        return std::nullopt;
    }
    return UIM43::lookPlacement(bitmap.place).place(widget, size->second.width, size->second.height);
}

std::optional<SRecipe> recipeOf(const char* name)
{
    std::string error;
    return catalogue().recipeFor(name, error);
}

// A tile of a matrix on the screen, and the tone its body is drawn in.
struct STile {
    PegRect rect;
    std::string tone;
};

// Whether the widget at `holder` holds the one at `index`, directly or through others.
bool holds(const std::vector<SWidget>& widgets, std::size_t holder, std::size_t index)
{
    for (std::size_t up = widgets[index].parent; up != std::string::npos; up = widgets[up].parent) {
        if (up == holder) {
            return true;
        }
    }
    return false;
}

// The tiles of the matrices the widget at `index` lies over (the widgets drawn before it in its tree that hold it;
// with `heldOnly` only those that hold it in the tree, not a card of another layout of the same place).
std::vector<STile> matrixTiles(const std::vector<SWidget>& widgets, std::size_t index, bool heldOnly = false)
{
    std::vector<STile> tiles;
    for (std::size_t under = 0; under < index; ++under) {
        const SWidget& holder = widgets[under];
        if (holder.tree != widgets[index].tree || !inside(widgets[index].rect, holder.rect) ||
            (heldOnly && !holds(widgets, under, index))) {
            continue;
        }
        const UIM43::SLook* look = lookNamed(holder.look);
        if (look == nullptr) {
            continue;
        }
        for (const UIM43::SLookClause& clause : look->clauses) {
            for (const UIM43::SLookBitmap* bitmap : {&clause.background, &clause.foreground}) {
                const std::optional<PegRect> at = placed(*bitmap, holder.rect);
                const std::optional<SRecipe> recipe = at ? recipeOf(bitmap->name) : std::nullopt;
                if (!recipe) {
                    continue;
                }
                for (const SRecipe::SPart& tile : recipe->tiles) {
                    tiles.push_back({PegRect(at->left + tile.x, at->top + tile.y, at->left + tile.x + tile.width - 1,
                                             at->top + tile.y + tile.height - 1),
                                     recipe->tone});
                }
            }
        }
    }
    return tiles;
}

// A picture that is drawn as a body a glyph may stand on (a button, a panel, an illustration's card), not a mark.
bool isBody(const SRecipe& recipe)
{
    return recipe.family != "marker" && recipe.family != "icon" && recipe.family != "crumb-icon";
}

// A menu's entry: a button whose look leads on with the mark (or tile) of the setup's menus.
bool isEntry(const SWidget& widget, const UIM43::SLook& look)
{
    if (widget.kind != "CUIFActionButton") {
        return false;
    }
    for (const UIM43::SLookClause& clause : look.clauses) {
        if (clause.background.kind == UIM43::SLookBitmap::EKind::kNamed &&
            std::string_view(clause.background.name).rfind("BUTTONPANELMORE", 0) == 0) {
            return true;
        }
    }
    return false;
}

TEST(MenuTiles, everyPictureOfASetupMenuEntry_staysInsideTheEntry)
{
    const std::vector<SWidget> widgets = setupWidgets();
    int entries = 0;
    for (const SWidget& widget : widgets) {
        const UIM43::SLook* look = lookNamed(widget.look);
        if (look == nullptr || !isEntry(widget, *look)) {
            continue;
        }
        ++entries;
        for (const UIM43::SLookClause& clause : look->clauses) {
            for (const UIM43::SLookBitmap* bitmap : {&clause.background, &clause.foreground}) {
                const std::optional<PegRect> at = placed(*bitmap, widget.rect);
                if (at) {
                    EXPECT_TRUE(inside(*at, widget.rect))
                        << widget.tree << ": " << widget.look << " (state " << clause.state << ") lays " << bitmap->name
                        << " at " << text(*at) << " on its entry " << text(widget.rect);
                }
            }
        }
    }
    EXPECT_GT(entries, 0);
}

TEST(MenuTiles, theIconOfEverySetupEntry_standsOnATile)
{
    const std::vector<SWidget> widgets = setupWidgets();
    int entries = 0;
    for (std::size_t index = 0; index < widgets.size(); ++index) {
        const SWidget& widget = widgets[index];
        const UIM43::SLook* look = lookNamed(widget.look);
        if (look == nullptr || !isEntry(widget, *look)) {
            continue;
        }
        for (const UIM43::SLookClause& clause : look->clauses) {
            const std::optional<PegRect> body = placed(clause.background, widget.rect);
            const std::optional<PegRect> icon = placed(clause.foreground, widget.rect);
            if (clause.state != 0 || !body || !icon) {
                continue;
            }
            ++entries;
            const std::optional<SRecipe> recipe = recipeOf(clause.background.name);
            ASSERT_TRUE(recipe.has_value()) << clause.background.name;
            std::vector<PegRect> tiles;
            for (const STile& tile : matrixTiles(widgets, index)) {
                tiles.push_back(tile.rect);
            }
            if (isBody(*recipe)) {
                tiles.push_back(*body);
            }
            // The tile is the entry's own: it lies inside the entry's button.
            bool onATile = false;
            for (const PegRect& tile : tiles) {
                onATile = onATile || (inside(*icon, tile) && inside(tile, widget.rect));
            }
            EXPECT_TRUE(onATile) << widget.tree << ": the icon " << clause.foreground.name << " at " << text(*icon)
                                 << " of " << widget.look << " " << text(widget.rect) << " stands on no tile";
        }
    }
    EXPECT_GT(entries, 0);
}

// The places of the matrices that lay out tiles on the widgets that hold the one at `index`.
std::vector<PegRect> tiledMatrices(const std::vector<SWidget>& widgets, std::size_t index)
{
    std::vector<PegRect> matrices;
    for (std::size_t under = 0; under < index; ++under) {
        const SWidget& holder = widgets[under];
        const UIM43::SLook* look = lookNamed(holder.look);
        if (!holds(widgets, under, index) || look == nullptr) {
            continue;
        }
        for (const UIM43::SLookClause& clause : look->clauses) {
            for (const UIM43::SLookBitmap* bitmap : {&clause.background, &clause.foreground}) {
                const std::optional<PegRect> at = placed(*bitmap, holder.rect);
                const std::optional<SRecipe> recipe = at ? recipeOf(bitmap->name) : std::nullopt;
                if (recipe && !recipe->tiles.empty()) {
                    matrices.push_back(*at);
                }
            }
        }
    }
    return matrices;
}

// Every key of a tile's size laid on a matrix of tiles (inside the matrix, at least half as large as a tile) stands on
// a tile: its middle lies on one, as on the reset menu with both components, whose six keys lie on the six tiles of the matrix the
// sewing settings' menu shares.
TEST(MenuTiles, everyKeyOnAMatrixOfTiles_standsOnATile)
{
    const std::vector<SWidget> widgets = setupWidgets();
    const auto area = [](const PegRect& rect) { return (rect.right - rect.left + 1) * (rect.bottom - rect.top + 1); };
    int keys = 0;
    for (std::size_t index = 0; index < widgets.size(); ++index) {
        const SWidget& widget = widgets[index];
        if (widget.kind != "CUIFActionButton" && widget.kind != "CUIFValueButton") {
            continue;
        }
        bool onAMatrix = false;
        for (const PegRect& matrix : tiledMatrices(widgets, index)) {
            onAMatrix = onAMatrix || inside(widget.rect, matrix);
        }
        const std::vector<STile> tiles = matrixTiles(widgets, index, true);
        bool tileSized = false;
        for (const STile& tile : tiles) {
            tileSized = tileSized || 2 * area(widget.rect) >= area(tile.rect);
        }
        if (!onAMatrix || !tileSized) {
            continue;
        }
        ++keys;
        const int middleX = (widget.rect.left + widget.rect.right) / 2;
        const int middleY = (widget.rect.top + widget.rect.bottom) / 2;
        bool onATile = false;
        for (const STile& tile : tiles) {
            onATile = onATile || (middleX >= tile.rect.left && middleX <= tile.rect.right && middleY >= tile.rect.top &&
                                  middleY <= tile.rect.bottom);
        }
        EXPECT_TRUE(onATile) << widget.tree << ": the key " << widget.look << " " << text(widget.rect)
                             << " stands on no tile of its matrix";
    }
    EXPECT_GT(keys, 6);
}

double luminance(resgen::Rgb rgb)
{
    auto linear = [&](int shift) {
        const double c = ((rgb >> shift) & 0xFF) / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(16) + 0.7152 * linear(8) + 0.0722 * linear(0);
}

// A text a setup page writes with no picture or fill of its own under it, over a tile of the page's matrix: it reads
// on the tile (a contrast of 3 or more against the tile's body, top and bottom).
TEST(MenuTiles, theTextsWrittenOverAMatrixsTile_readOnIt)
{
    const std::vector<SWidget> widgets = setupWidgets();
    int texts = 0;
    for (std::size_t index = 0; index < widgets.size(); ++index) {
        const SWidget& widget = widgets[index];
        const UIM43::SLook* look = lookNamed(widget.look);
        if (look == nullptr) {
            continue;
        }
        for (const UIM43::SLookClause& clause : look->clauses) {
            if (clause.background.kind != UIM43::SLookBitmap::EKind::kNone || clause.fill.present) {
                continue;
            }
            for (const UIM43::SLookText* text : {&clause.primary, &clause.secondary}) {
                if (text->kind == UIM43::SLookText::EKind::kNone || !text->inked) {
                    continue;
                }
                const double ink = luminance((static_cast<resgen::Rgb>(text->ink.red) << 16) |
                                             (static_cast<resgen::Rgb>(text->ink.green) << 8) | text->ink.blue);
                for (const STile& tile : matrixTiles(widgets, index)) {
                    if (!inside(widget.rect, tile.rect)) {
                        continue;
                    }
                    ++texts;
                    for (const char* end : {".normal.top", ".normal.bottom"}) {
                        const double ground = luminance(catalogue().colour(tile.tone + end));
                        const double ratio = (std::max(ink, ground) + 0.05) / (std::min(ink, ground) + 0.05);
                        EXPECT_GE(ratio, 3.0) << widget.tree << ": " << widget.look << " writes in ("
                                              << int{text->ink.red} << ", " << int{text->ink.green} << ", "
                                              << int{text->ink.blue} << ") on a tile of tone " << tile.tone;
                    }
                }
            }
        }
    }
    // The buttonhole calibration's steps and values.
    EXPECT_GT(texts, 0);
}

}  // namespace
