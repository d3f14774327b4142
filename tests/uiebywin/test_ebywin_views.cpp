// View card 0, the design selection, on the screen over the scripted devices: where its parts lie, the breadcrumbs at the device root and in folders one and two levels deep, the source buttons, and the menu bar's instances.
#include "EbyWinFixture.h"

#include "support/screen/ScreenCompare.h"

#include "UICEby/CUICEbyControl.h"
#include "UICUtil/CUIStorageDeviceCatalog.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFClickable.h"
#include "UIF/CUIFPanel.h"

#include <algorithm>
#include <string>
#include <vector>

namespace ebywintest {
namespace {

// A widget's place on the screen as (x, y, w, h).
// View card 0's parts, in the order the builder adds them.
enum EPart : std::size_t {
    kThirdCrumb = 0,
    kSecondCrumb,
    kFirstCrumb,
    kTiles,
    kSources,
    kSearch,
    kMenuBar,
    kHome,
    kFreeSpace,
    kFourthCrumb,
    kParentFolder,
    kReopen,
    kPartCount
};

class EbyWinViews : public EbyWinFixture {
protected:
    // The tree built, the controller at view number 0 and the machine's
    // designs open at their root.
    void showDesignSelection()
    {
        build();
        onArea([](UIM43::CUISubAppEmbroidery& area) {
            area.controller()->setValue(0.0f);
            area.storageDeviceCatalog()->acquireDevice(CUIWinEmbroidery::kUserDesignsDevice, {}, true);
        });
        pump();
    }
    void enter(const std::string& name)
    {
        onArea([&](UIM43::CUISubAppEmbroidery& area) {
            UICUtil::CUIStorageDeviceCatalog& catalog = *area.storageDeviceCatalog();
            const std::int32_t index = catalog.indexOfName(name);
            ASSERT_GE(index, 0) << name;
            catalog.openFolder(catalog.getNodeAt(index));
        });
        pump();
    }
    // The parts of the shown view card, read on "UI".
    std::vector<UIF::CUIFWidget*> parts()
    {
        std::vector<UIF::CUIFWidget*> found;
        runOn(m_ui, [&] {
            UIF::CUIFWidget* const card = shown(window()->viewDeck());
            ASSERT_NE(card, nullptr);
            found = childWidgets(card);
        });
        EXPECT_EQ(found.size(), static_cast<std::size_t>(kPartCount));
        return found;
    }
    // Whether the part's own models let it show, and the card its deck shows.
    bool showsItself(UIF::CUIFWidget* part)
    {
        bool visible = false;
        runOn(m_ui, [&] { visible = part->isVisible(); });
        return visible;
    }
    UIF::CUIFWidget* deckShows(UIF::CUIFWidget* part)
    {
        UIF::CUIFWidget* card = nullptr;
        runOn(m_ui, [&] {
            auto* deck = dynamic_cast<UIF::CUIFCardDeck*>(part);
            ASSERT_NE(deck, nullptr);
            card = shown(deck);
        });
        return card;
    }
    static UIF::CUIFCardDeck* deckOf(UIF::CUIFWidget* widget) { return dynamic_cast<UIF::CUIFCardDeck*>(widget); }
    ::testing::AssertionResult expectScreen(const std::string& name)
    {
        ::testing::AssertionResult result = ::testing::AssertionSuccess();
        runOn(m_ui, [&] {
            result = testsupport::compareScreen(VXK_EBYWIN_REF_DIR, name, m_screen.getDisplayBuffer(),
                                                m_screen.getWidth(), m_screen.getHeight(), m_screen.getStride());
        });
        return result;
    }
};

TEST_F(EbyWinViews, designSelection_liesAtItsPlacesOnTheScreen)
{
    showDesignSelection();
    EXPECT_EQ(shown(window()->viewDeck()), cardOf(window()->viewDeck(), 0));
    const std::vector<UIF::CUIFWidget*> part = parts();
    ASSERT_EQ(part.size(), static_cast<std::size_t>(kPartCount));
    struct SCase {
        EPart part;
        SPlace place;
        const char* help;
    };
    const SCase cases[] = {
        {kFirstCrumb, {3, 3, 56, 39}, nullptr}, {kSecondCrumb, {47, 3, 56, 39}, nullptr},
        {kSources, {185, 4, 110, 37}, nullptr}, {kFreeSpace, {297, 7, 93, 31}, "w4950"},
        {kSearch, {391, 3, 39, 39}, "w0119"},   {kMenuBar, {430, 0, 50, 272}, nullptr},
        {kHome, {5, 0, 51, 43}, "w0266"},       {kTiles, {6, 42, 423, 223}, nullptr},
        {kReopen, {49, 0, 51, 43}, nullptr},
    };
    runOn(m_ui, [&] {
        for (const SCase& test : cases) {
            SCOPED_TRACE(test.part);
            EXPECT_EQ(placeOf(part[test.part]), test.place);
            if (test.help != nullptr) {
                EXPECT_STREQ(part[test.part]->helpPage(), test.help);
            }
        }
        // The source buttons side by side, the menu bar's four buttons from
        // the top, the free-space bar filling its frame.
        std::vector<SPlace> sources;
        for (UIF::CUIFWidget* button : childWidgets(part[kSources])) {
            sources.push_back(placeOf(button));
        }
        EXPECT_EQ(sources, (std::vector<SPlace>{{185, 4, 55, 37}, {240, 4, 55, 37}}));
        std::vector<int> tops;
        for (UIF::CUIFWidget* button : childWidgets(part[kMenuBar])) {
            EXPECT_EQ(placeOf(button).x, 432);
            tops.push_back(placeOf(button).y);
        }
        std::sort(tops.begin(), tops.end());
        EXPECT_EQ(tops, (std::vector<int>{3, 72, 139, 207}));
        EXPECT_EQ(placeOf(childWidgets(part[kFreeSpace]).at(0)), (SPlace{297, 7, 93, 31}));
    });
    // The search is shown in a folder that holds designs.
    EXPECT_TRUE(showsItself(part[kSearch]));
    // The picture (the kit's built-in fonts, no resource pictures): frames,
    // the design tiles of the root and the free-space bar at 12.5 percent.
    EXPECT_TRUE(expectScreen("view0_root.png"));
}

TEST_F(EbyWinViews, breadcrumbs_followTheFolder_atTheRootInACategoryAndTwoLevelsDeep)
{
    showDesignSelection();
    std::vector<UIF::CUIFWidget*> part = parts();
    ASSERT_EQ(part.size(), static_cast<std::size_t>(kPartCount));
    UIF::CUIFCardDeck* const fourth = deckOf(part[kFourthCrumb]);
    ASSERT_NE(fourth, nullptr);

    // At the root: no parent, so neither the third crumb nor the parent-folder button.
    EXPECT_FALSE(showsItself(part[kThirdCrumb]));
    EXPECT_FALSE(showsItself(part[kParentFolder]));
    // The fourth position's cards for depth 0 and 1 are empty: it shows nothing.
    EXPECT_EQ(deckShows(part[kFourthCrumb]), nullptr);

    // One level down, in a category folder whatever its case: its crumb.
    enter("motifs");
    EXPECT_TRUE(showsItself(part[kThirdCrumb]));
    EXPECT_TRUE(showsItself(part[kParentFolder]));
    UIF::CUIFWidget* categories = nullptr;
    runOn(m_ui, [&] { categories = childWidgets(part[kThirdCrumb]).at(0); });
    ASSERT_NE(deckOf(categories), nullptr);
    EXPECT_EQ(deckShows(categories), cardOf(deckOf(categories), 0));
    EXPECT_EQ(deckShows(part[kFourthCrumb]), nullptr);

    // Two levels down: the more-folders crumb; the category stays.
    enter("Flowers");
    EXPECT_EQ(deckShows(part[kFourthCrumb]), cardOf(fourth, 2));
    EXPECT_EQ(deckShows(categories), cardOf(deckOf(categories), 0));
    EXPECT_TRUE(expectScreen("view0_two_levels_deep.png"));
    runOn(m_ui, [&] {
        EXPECT_EQ(placeOf(part[kThirdCrumb]), (SPlace{91, 3, 56, 39}));
        EXPECT_EQ(placeOf(part[kFourthCrumb]), (SPlace{135, 3, 56, 39}));
        EXPECT_EQ(placeOf(part[kParentFolder]), (SPlace{94, 3, 93, 38}));
    });

    // Back up through the parent-folder button, then into a folder that is no category.
    auto up = [&] {
        runOn(m_ui, [&] {
            auto* button = dynamic_cast<UIF::CUIFClickable*>(part[kParentFolder]);
            ASSERT_NE(button, nullptr);
            button->click(0);
        });
        settle();
        pump();
    };
    up();
    EXPECT_EQ(deckShows(part[kFourthCrumb]), nullptr);
    up();
    EXPECT_FALSE(showsItself(part[kThirdCrumb]));
    enter("Borders");
    EXPECT_EQ(deckShows(categories), cardOf(deckOf(categories), 4));
}

TEST_F(EbyWinViews, sourceButtons_openTheirDevice_andTheReopenDeckFollowsIt)
{
    showDesignSelection();
    std::vector<UIF::CUIFWidget*> part = parts();
    ASSERT_EQ(part.size(), static_cast<std::size_t>(kPartCount));
    UIF::CUIFCardDeck* const reopen = deckOf(part[kReopen]);
    ASSERT_NE(reopen, nullptr);
    EXPECT_EQ(deckShows(part[kReopen]), cardOf(reopen, 1)) << "the machine's designs are open";

    std::vector<UIF::CUIFWidget*> sources;
    runOn(m_ui, [&] { sources = childWidgets(part[kSources]); });
    ASSERT_EQ(sources.size(), 2U);
    runOn(m_ui, [&] { sources[1]->runClickActions(); });
    settle();
    pump();
    onArea([](UIM43::CUISubAppEmbroidery& area) {
        EXPECT_STREQ(area.storageDeviceCatalog()->getDeviceName(), CUIWinEmbroidery::kCardDevice);
    });
    EXPECT_EQ(deckShows(part[kReopen]), cardOf(reopen, 0));
    runOn(m_ui, [&] { sources[0]->runClickActions(); });
    settle();
    pump();
    onArea([](UIM43::CUISubAppEmbroidery& area) {
        EXPECT_STREQ(area.storageDeviceCatalog()->getDeviceName(), CUIWinEmbroidery::kUserDesignsDevice);
    });
    EXPECT_EQ(deckShows(part[kReopen]), cardOf(reopen, 1));
    EXPECT_TRUE(assertions().empty());
}

TEST_F(EbyWinViews, menuBar_threadColourButton_showsItsViewCardWithoutAStateChange)
{
    showDesignSelection();
    std::vector<UIF::CUIFWidget*> part = parts();
    ASSERT_EQ(part.size(), static_cast<std::size_t>(kPartCount));
    runOn(m_ui, [&] {
        for (UIF::CUIFWidget* button : childWidgets(part[kMenuBar])) {
            if (std::string(button->helpPage()) == "w0402") {
                button->runClickActions();
            }
        }
    });
    settle();
    pump();
    EXPECT_EQ(m_area->controller()->getMode(), 30);
    EXPECT_NE(shown(window()->viewDeck()), cardOf(window()->viewDeck(), 0));
}

TEST_F(EbyWinViews, menuBarInstances_holdTheirButtonsInOrder_andTheIndicatorAtItsPlace)
{
    build();
    using E = CUIWinEmbroidery::EMenuBar;
    struct SCase {
        E which;
        const char* look;
        std::vector<std::pair<int, std::string>> buttons;  // top, help
        SPlace indicator;                                  // within its holder: the third button, or the bar
        const char* indicatorLook;
    };
    const std::vector<SCase> cases{
        {E::kA,
         "ebyStyle073",
         {{72, "w0134"}, {139, "w0402"}, {207, "w0182"}, {3, "w4971"}},
         {8, 9, 30, 18},
         "ebyStyle209"},
        {E::kB, "ebyStyle076", {}, {10, 148, 30, 18}, "ebyStyle165"},
        {E::kC, "ebyStyle076", {}, {10, 148, 30, 18}, "ebyStyle209"},
        {E::kD,
         "ebyStyle073",
         {{72, "w0134"}, {139, "w0402"}, {207, "w0182"}, {3, "w4971"}},
         {24, 25, 37, 20},
         "ebyStyle209"},
        {E::kE, "ebyStyle089", {}, {10, 148, 30, 18}, "ebyStyle209"},
        {E::kF,
         "ebyStyle095",
         {{3, "w4971"}, {72, "w0134"}, {139, "w0402"}, {207, "w4861"}},
         {8, 9, 30, 18},
         "ebyStyle209"},
        {E::kG, "ebyStyle095", {{3, "w4971"}, {72, "w0134"}, {139, "w0402"}}, {8, 9, 30, 18}, "ebyStyle209"},
    };
    runOn(m_ui, [&] {
        for (const SCase& test : cases) {
            SCOPED_TRACE(static_cast<int>(test.which));
            UIF::CUIFPanel* const bar = window()->buildMenuBar(test.which);
            EXPECT_EQ(placeOf(bar), (SPlace{430, 0, 50, 272}));
            EXPECT_STREQ(bar->lookName(), test.look);
            if (test.which == E::kG) {
                EXPECT_STREQ(bar->helpPage(), "w0361");
            }
            std::vector<std::pair<int, std::string>> buttons;
            UIF::CUIFWidget* indicator = nullptr;
            for (UIF::CUIFWidget* child : childWidgets(bar)) {
                if (dynamic_cast<UIF::CUIFActionButton*>(child) == nullptr) {
                    indicator = child;
                    continue;
                }
                EXPECT_EQ(placeOf(child).x, 2);
                EXPECT_EQ(placeOf(child).w, 48);
                EXPECT_EQ(placeOf(child).h, 60);
                buttons.emplace_back(placeOf(child).y, child->helpPage());
                if (placeOf(child).y == 139) {
                    const std::vector<UIF::CUIFWidget*> inside = childWidgets(child);
                    ASSERT_EQ(inside.size(), 1U);
                    indicator = inside.front();
                }
            }
            EXPECT_EQ(buttons, test.buttons);
            ASSERT_NE(indicator, nullptr);
            EXPECT_EQ(placeOf(indicator), test.indicator);
            EXPECT_STREQ(indicator->lookName(), test.indicatorLook);
            // It shows the stop-layer mode that the thread colour view drives.
            EXPECT_EQ(indicator->model(), window()->stopLayerModeModel());
            delete bar;
        }
    });
}

}  // namespace
}  // namespace ebywintest
