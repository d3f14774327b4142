// Every picture a screen shows fits the widget that shows it: placed as its look places it, in the size the picture
// list draws it, none of its drawn pixels (those not of the key colour the look leaves out) lies outside the widget, so
// nothing of it is clipped and it spills onto no neighbour. The
// widgets are the windows' trees as their listers write them (each listing checked against its window by the window's
// own tests); a listing that writes the resolved aspects names each picture and its placement, one that names only the
// look is resolved through the look records.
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
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using shippedpictures::lookNamed;
using shippedpictures::pictureSizes;
using SSize = shippedpictures::SPictureSize;

// A picture a widget shows in one of its states, and where it goes (a listing that names the pictures alone: only
// its size is checked).
struct SShown {
    std::string name;
    std::optional<UIF::CUIFPlacement> placement;
    std::optional<std::uint32_t> key;  // the colour left out (0xRRGGBB); none: every pixel is drawn
    bool keyKnown{true};               // false: white and black alike may be the one left out
    // The background before it in the same aspect, placed with the cut flag: it leaves the picture only the rest.
    std::optional<std::pair<std::string, UIF::CUIFPlacement>> after{};
};

// One widget of a listing: its rectangle on the screen and the pictures of its aspects.
struct SWidget {
    std::string where;  // listing file and line
    std::string kind;
    std::string look;
    PegRect rect;
    std::vector<SShown> pictures;
    bool aspectsListed{false};
};

// A placement as the listings write it: "C0/M0", "L7/T0", "R0/B2", "C-3/T12 cut".
std::optional<UIF::CUIFPlacement> placementOf(const std::string& text)
{
    static const std::regex kForm(R"(^([LCR])(-?\d+)/([TMB])(-?\d+)( cut)?$)");
    std::smatch match;
    if (!std::regex_match(text, match, kForm)) {
        return std::nullopt;
    }
    UIF::CUIFPlacement placement;
    placement.set(static_cast<std::int32_t>(std::string("LCR").find(match[1].str()[0])),
                  static_cast<std::int16_t>(std::stoi(match[2])),
                  static_cast<std::int32_t>(std::string("TMB").find(match[3].str()[0])),
                  static_cast<std::int16_t>(std::stoi(match[4])), match[5].matched);
    return placement;
}

std::vector<SWidget> listedWidgets(const std::filesystem::path& file)
{
    static const std::regex kRow(R"(^( *)(CUIF\w+) \((-?\d+),(-?\d+),(\d+),(\d+)\) look (\S+))");
    static const std::regex kAspect(R"(^ *aspect \d+ )");
    static const std::regex kPicture(
        R"re((bg|fg) "([^"]*)" ([LCR]-?\d+/[TMB]-?\d+(?: cut)?) key (none|(\d+),(\d+),(\d+)))re");
    std::vector<SWidget> widgets;
    std::vector<std::pair<std::size_t, PegRect>> open;  // indentation and rectangle of the widgets holding the next
    std::ifstream in(file);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        std::smatch match;
        if (std::regex_search(line, match, kRow)) {
            const std::size_t indent = match[1].length();
            while (!open.empty() && open.back().first >= indent) {
                open.pop_back();
            }
            int left = std::stoi(match[3]);
            int top = std::stoi(match[4]);
            if (!open.empty()) {
                left += open.back().second.left;
                top += open.back().second.top;
            }
            SWidget widget;
            widget.where =
                file.parent_path().filename().string() + "/" + file.filename().string() + ":" + std::to_string(number);
            widget.kind = match[2];
            widget.look = match[7];
            widget.rect = PegRect(left, top, left + std::stoi(match[5]) - 1, top + std::stoi(match[6]) - 1);
            const std::size_t named = line.find(" | bitmap ");
            if (named != std::string::npos) {
                std::istringstream names(line.substr(named + 10));
                std::string name;
                while (names >> name) {
                    widget.pictures.push_back({name, std::nullopt, std::nullopt, false});
                }
                widget.aspectsListed = true;
            }
            open.emplace_back(indent, widget.rect);
            widgets.push_back(std::move(widget));
            continue;
        }
        if (!std::regex_search(line, kAspect)) {
            // A heading ("tree ...", a card's name) starts the next tree.
            if (!line.empty() && line[0] != ' ' && line[0] != '#') {
                open.clear();
            }
            continue;
        }
        if (widgets.empty()) {
            continue;
        }
        SWidget& widget = widgets.back();
        widget.aspectsListed = true;
        std::optional<std::pair<std::string, UIF::CUIFPlacement>> cutBackground;
        for (auto picture = std::sregex_iterator(line.begin(), line.end(), kPicture); picture != std::sregex_iterator();
             ++picture) {
            const std::optional<UIF::CUIFPlacement> placement = placementOf((*picture)[3]);
            if (!placement) {
                continue;
            }
            std::optional<std::uint32_t> key;
            if ((*picture)[4] != "none") {
                key = (static_cast<std::uint32_t>(std::stoi((*picture)[5])) << 16) |
                      (static_cast<std::uint32_t>(std::stoi((*picture)[6])) << 8) |
                      static_cast<std::uint32_t>(std::stoi((*picture)[7]));
            }
            widget.pictures.push_back({(*picture)[2], *placement, key, true, cutBackground});
            if ((*picture)[1] == "bg" && placement->cuts()) {
                cutBackground = std::make_pair((*picture)[2].str(), *placement);
            }
        }
    }
    // A listing without aspects names the look: its records give the pictures.
    for (SWidget& widget : widgets) {
        const UIM43::SLook* look = widget.aspectsListed ? nullptr : lookNamed(widget.look);
        if (look == nullptr) {
            continue;
        }
        for (const UIM43::SLookClause& clause : look->clauses) {
            std::optional<std::pair<std::string, UIF::CUIFPlacement>> cutBackground;
            for (const UIM43::SLookBitmap* bitmap : {&clause.background, &clause.foreground}) {
                if (bitmap->kind != UIM43::SLookBitmap::EKind::kNamed) {
                    continue;
                }
                std::optional<std::uint32_t> key;
                if (bitmap->key.kind != UIM43::SLookKey::EKind::kNone) {
                    key = (static_cast<std::uint32_t>(bitmap->key.rgb.red) << 16) |
                          (static_cast<std::uint32_t>(bitmap->key.rgb.green) << 8) | bitmap->key.rgb.blue;
                }
                const UIF::CUIFPlacement placement = UIM43::lookPlacement(bitmap->place);
                widget.pictures.push_back({bitmap->name, placement, key, true, cutBackground});
                if (bitmap == &clause.background && placement.cuts()) {
                    cutBackground = std::make_pair(std::string(bitmap->name), placement);
                }
            }
        }
    }
    return widgets;
}

std::vector<SWidget> allListedWidgets()
{
    std::vector<SWidget> widgets;
    std::vector<std::filesystem::path> files;
    for (const char* folder : {"setupwin", "servicewin", "sewwin", "uiebywin", "zrgwin", "msgbox", "sewmodify"}) {
        for (const auto& entry : std::filesystem::directory_iterator(std::string(VXK_TEST_SOURCE_DIR) + "/" + folder)) {
            if (entry.path().extension() == ".txt") {
                files.push_back(entry.path());
            }
        }
    }
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::vector<SWidget> listed = listedWidgets(file);
        widgets.insert(widgets.end(), std::make_move_iterator(listed.begin()), std::make_move_iterator(listed.end()));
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
    return std::to_string(rect.right - rect.left + 1) + " x " + std::to_string(rect.bottom - rect.top + 1) + " at " +
           std::to_string(rect.left) + "," + std::to_string(rect.top);
}

// Where a picture of `size` lies on `widget`: as its placement puts it in what the cut background before it leaves;
// a picture named without a placement is centred, so that only its size counts.
PegRect placedOn(const PegRect& widget, const SShown& shown, const std::map<std::string, SSize>& sizes)
{
    const SSize size = sizes.at(shown.name);
    if (!shown.placement) {
        const int left = widget.left + ((widget.right - widget.left + 1) - size.width) / 2;
        const int top = widget.top + ((widget.bottom - widget.top + 1) - size.height) / 2;
        return PegRect(left, top, left + size.width - 1, top + size.height - 1);
    }
    PegRect remaining = widget;
    if (shown.after) {
        const auto background = sizes.find(shown.after->first);
        if (background != sizes.end()) {
            remaining = shown.after->second.pictureRest(widget, background->second.width, background->second.height);
        }
    }
    return shown.placement->place(remaining, size.width, size.height);
}

// The pixels of a picture that lie outside the widget and are drawn (not the colour the look leaves out).
int drawnPixelsOutside(const std::vector<std::uint32_t>& pixels, int width, const PegRect& at, const PegRect& widget,
                       const SShown& shown)
{
    int outside = 0;
    for (std::size_t index = 0; index < pixels.size(); ++index) {
        const int x = at.left + static_cast<int>(index % width);
        const int y = at.top + static_cast<int>(index / width);
        if (x >= widget.left && x <= widget.right && y >= widget.top && y <= widget.bottom) {
            continue;
        }
        const std::uint32_t pixel = pixels[index];
        const bool leftOut = shown.keyKnown ? (shown.key && pixel == *shown.key) : (pixel == 0xFFFFFF || pixel == 0);
        outside += leftOut ? 0 : 1;
    }
    return outside;
}

// The pictures the check still finds that wait to be redrawn or judged, one name a line.
std::set<std::string> pendingPictures()
{
    std::ifstream in(std::string(VXK_TEST_SOURCE_DIR) + "/pictures/picture_fit_pending.txt");
    std::set<std::string> names;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line[0] != '#') {
            names.insert(line);
        }
    }
    return names;
}

class PictureFit : public ShippedPictures {};

TEST_F(PictureFit, everyPictureAScreenShows_liesWithinTheWidgetThatShowsIt)
{
    const std::map<std::string, SSize> sizes = pictureSizes();
    const std::vector<SWidget> widgets = allListedWidgets();
    struct SPixels {
        std::vector<std::uint32_t> pixels;
        int width{0};
        int height{0};
    };
    std::map<std::string, SPixels> read;
    std::map<std::string, std::set<std::string>> misfits;  // picture, the widgets it overflows
    int checked = 0;
    for (const SWidget& widget : widgets) {
        for (const SShown& shown : widget.pictures) {
            if (sizes.count(shown.name) == 0) {
                continue;
            }
            ++checked;
            const PegRect at = placedOn(widget.rect, shown, sizes);
            if (inside(at, widget.rect)) {
                continue;
            }
            const SSize size = sizes.at(shown.name);
            const bool larger = size.width > widget.rect.right - widget.rect.left + 1 ||
                                size.height > widget.rect.bottom - widget.rect.top + 1;
            auto picture = read.find(shown.name);
            if (picture == read.end()) {
                SPixels pixels;
                pixels.pixels = pixelsOf(shown.name, pixels.width, pixels.height);
                picture = read.emplace(shown.name, std::move(pixels)).first;
            }
            ASSERT_FALSE(picture->second.pixels.empty()) << shown.name << " is not in the built archives";
            const int outside =
                drawnPixelsOutside(picture->second.pixels, picture->second.width, at, widget.rect, shown);
            if (larger || outside > 0) {
                misfits[shown.name].insert(widget.where + " " + widget.kind + " " + text(widget.rect) + " look " +
                                           widget.look + ": the picture lies " + text(at) + ", " +
                                           std::to_string(outside) + " drawn pixels outside");
            }
        }
    }
    const std::set<std::string> pending = pendingPictures();
    for (const std::string& name : pending) {
        EXPECT_TRUE(misfits.count(name) != 0) << name << " fits every widget that shows it now: take it off the list";
    }
    for (const auto& [name, where] : misfits) {
        if (pending.count(name) != 0) {
            continue;
        }
        std::string list;
        for (const std::string& one : where) {
            list += "\n  " + one;
        }
        ADD_FAILURE() << name << " (" << sizes.at(name).width << " x " << sizes.at(name).height
                      << ") does not fit the widget that shows it:" << list;
    }
    // The listings of every window were read and their pictures placed.
    EXPECT_GT(checked, 5000);
}

// The check itself: a picture one pixel wider than its widget, or pushed over its edge by its placement's offset, is
// found; one that fills the widget exactly is not; what lies outside counts only where it is drawn.
TEST(PictureFitCheck, aPictureOverItsWidgetsEdge_isFoundWhereItIsDrawn)
{
    struct SCase {
        const char* placement;
        int width;
        int height;
        bool fits;
    };
    const PegRect widget(10, 20, 10 + 56 - 1, 20 + 39 - 1);
    for (const SCase& one : {SCase{"C0/M0", 56, 39, true}, SCase{"C0/M0", 57, 39, false}, SCase{"C0/M0", 56, 40, false},
                             SCase{"L11/M0", 45, 39, true}, SCase{"L11/M0", 46, 39, false},
                             SCase{"R0/B0", 40, 30, true}, SCase{"C-10/T0", 40, 30, false}}) {
        const std::optional<UIF::CUIFPlacement> placement = placementOf(one.placement);
        ASSERT_TRUE(placement.has_value()) << one.placement;
        const SShown shown{"picture", placement, 0xFFFFFFu, true};
        const PegRect at = placedOn(widget, shown, {{"picture", SSize{one.width, one.height}}});
        EXPECT_EQ(inside(at, widget), one.fits) << one.placement << " " << one.width << " x " << one.height;
        // A drawn picture counts every pixel outside; one whose part outside is the key colour counts none.
        const std::vector<std::uint32_t> drawn(static_cast<std::size_t>(one.width) * one.height, 0x336699u);
        const std::vector<std::uint32_t> keyed(drawn.size(), 0xFFFFFFu);
        EXPECT_EQ(drawnPixelsOutside(drawn, one.width, at, widget, shown) == 0, one.fits) << one.placement;
        EXPECT_EQ(drawnPixelsOutside(keyed, one.width, at, widget, shown), 0) << one.placement;
    }
    // A foreground after a background placed with the cut flag goes into what the background leaves.
    const SShown background{"back", placementOf("L0/M0 cut"), 0xFFFFFFu, true};
    const SShown icon{"icon", placementOf("L0/M0"), 0xFFFFFFu, true, std::make_pair("back", *placementOf("L0/M0 cut"))};
    const std::map<std::string, SSize> two{{"back", SSize{40, 39}}, {"icon", SSize{20, 20}}};
    EXPECT_TRUE(inside(placedOn(widget, background, two), widget));
    EXPECT_EQ(placedOn(widget, icon, two).left, widget.left + 39);
    EXPECT_FALSE(inside(placedOn(widget, icon, two), widget));
    // One after a centred background (which has no edge to cut from) is centred on the widget as well.
    const SShown centred{"icon", placementOf("C0/M0"), 0xFFFFFFu, true,
                         std::make_pair("back", *placementOf("C0/M0 cut"))};
    EXPECT_EQ(placedOn(widget, centred, {{"back", SSize{56, 39}}, {"icon", SSize{20, 20}}}),
              PegRect(widget.left + 18, widget.top + 9, widget.left + 37, widget.top + 28));
}

}  // namespace
