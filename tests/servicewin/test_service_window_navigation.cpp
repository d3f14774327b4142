// The links the service window's build makes once its tree is complete: every select-value action of the menus
// against a table written from the menus' map (the button's place and rect, the deck and the value it sets, after
// the button's other click actions), and walks through the map with the pages the machine reports between.
#include "ServiceWinFixture.h"

#include "UIM43/application/LookInspector.h"

#include <algorithm>

namespace servicewintest {
namespace {

// The decks the menus switch, as the select-action lister names them: the
// chain of cards they lie in, their rect and cards.
constexpr char kMenuDeck[] = "0 (0,0,480,272) cards 13";
constexpr char kEmbroideryDeck[] = "0.1 (0,0,480,272) cards 2";
constexpr char kInfoDeck[] = "0.5 (0,0,482,272) cards 10";
constexpr char kScriptDeck[] = "0.7 (0,0,480,272) cards 2";

// One select-value action: the button's place (the chain of deck cards it
// lies in) and rect, the deck and the value, and the button's click actions
// in all (the select action runs last).
struct SSelect {
    const char* where;
    const char* place;
    const char* rect;
    const char* deck;
    int value;
    int clicks;
};

// The select-value actions of the menus, row by row of the menus' map.
const SSelect kSelects[] = {
    {"start menu 1", "0.0", "18,42,144,53", kMenuDeck, 5, 1},
    {"start menu 2", "0.0", "168,42,144,53", kMenuDeck, 2, 1},
    {"start menu 3", "0.0", "318,42,144,53", kMenuDeck, 8, 1},
    {"start menu 4", "0.0", "18,97,144,53", kMenuDeck, 3, 1},
    {"start menu 5", "0.0", "168,97,144,53", kMenuDeck, 11, 1},
    {"start menu 6", "0.0", "318,97,144,53", kMenuDeck, 4, 1},
    {"start menu 7 (EBY card 1)", "0.0.1", "0,0,144,53", kMenuDeck, 1, 1},
    {"start menu Service Scripts", "0.0", "318,209,144,53", kMenuDeck, 6, 1},
    {"start menu plain yellow", "0.0", "18,209,144,53", kMenuDeck, 7, 1},
    {"7 Embroidery b", "0.1.0", "110,37,83,58", kEmbroideryDeck, 1, 1},
    {"7 Embroidery ESC", "0.1.0", "410,228,60,41", kMenuDeck, 0, 1},
    {"operating-time screen ESC", "0.1.1", "410,228,60,41", kEmbroideryDeck, 0, 1},
    {"2 Display ESC", "0.2.0", "410,228,60,41", kMenuDeck, 0, 1},
    {"4 Signals ESC", "0.3.0", "410,193,60,41", kMenuDeck, 0, 1},
    {"6 Adjustments page 1 ESC", "0.4.0", "410,193,60,41", kMenuDeck, 0, 1},
    {"6 Adjustments a (SWC card 1)", "0.4.0.1", "0,0,83,58", kMenuDeck, 12, 1},
    {"6 Adjustments page 2 ESC", "0.4.1", "410,193,60,41", kMenuDeck, 0, 1},
    {"1 Service Info a", "0.5.0", "18,37,83,58", kInfoDeck, 5, 1},
    {"1 Service Info b", "0.5.0", "108,37,83,58", kInfoDeck, 6, 1},
    {"1 Service Info c", "0.5.0", "198,37,83,58", kInfoDeck, 7, 1},
    {"1 Service Info d", "0.5.0", "288,37,83,58", kInfoDeck, 8, 1},
    {"1 Service Info g", "0.5.0", "108,99,83,58", kInfoDeck, 1, 1},
    {"1 Service Info h", "0.5.0", "198,99,83,58", kInfoDeck, 4, 1},
    {"1 Service Info i", "0.5.0", "290,100,83,58", kInfoDeck, 3, 1},
    {"1 Service Info j", "0.5.0", "378,99,83,58", kInfoDeck, 2, 1},
    {"1 Service Info e (ASL card 1)", "0.5.0.1", "0,0,83,58", kInfoDeck, 9, 1},
    {"1 Service Info ESC", "0.5.0", "410,228,60,41", kMenuDeck, 0, 1},
    {"info 1 ESC", "0.5.1.0", "410,228,60,41", kInfoDeck, 0, 1},
    {"info 2 ESC", "0.5.2", "410,228,60,41", kInfoDeck, 0, 1},
    {"info 3 ESC", "0.5.3", "410,228,60,41", kInfoDeck, 0, 1},
    {"info 4 ESC", "0.5.4", "410,228,60,41", kInfoDeck, 0, 1},
    {"info 5 ESC", "0.5.5", "410,228,60,41", kInfoDeck, 0, 1},
    {"info 6 ESC", "0.5.6", "410,228,60,41", kInfoDeck, 0, 1},
    {"info 7 ESC", "0.5.7", "410,228,60,41", kInfoDeck, 0, 1},
    {"info 8 ESC", "0.5.8", "410,228,60,41", kInfoDeck, 0, 1},
    {"info 9 ESC", "0.5.9", "410,228,60,41", kInfoDeck, 0, 1},
    {"service scripts ESC", "0.6", "410,228,60,41", kMenuDeck, 0, 1},
    {"second script list ESC", "0.7.0", "410,227,60,41", kMenuDeck, 0, 1},
    // The items select their script first.
    {"second script list item 1", "0.7.0", "0,2,468,51", kScriptDeck, 1, 2},
    {"second script list item 2", "0.7.0", "0,56,468,51", kScriptDeck, 1, 2},
    {"second script list item 3", "0.7.0", "0,109,468,51", kScriptDeck, 1, 2},
    {"second script list item 4", "0.7.0", "0,163,468,51", kScriptDeck, 1, 2},
    {"script screen ESC", "0.7.1", "410,227,60,41", kScriptDeck, 0, 1},
    {"3 Sensors ESC", "0.8", "410,228,60,41", kMenuDeck, 0, 1},
    {"3g Sensors ESC", "0.9", "410,228,60,41", kMenuDeck, 0, 1},
    {"3g Sensors ZOOM_OUT", "0.9", "154,107,83,52", kMenuDeck, 8, 1},
    {"Not Yet Implemented ESC", "0.10", "410,228,60,41", kMenuDeck, 0, 1},
    {"5 Motors ESC", "0.11", "410,228,60,41", kMenuDeck, 0, 1},
    {"6a Test Sewing ESC", "0.12", "410,228,60,41", kMenuDeck, 4, 1},
};

// The paging controls of the menus in the order they are bound: the deck or
// list they page, the controls' rects, whether each is the one its deck or
// list keeps (the one bound last for its direction).
const char* const kPagers[] = {
    // "4 Signals": its one-card paged area.
    "CUIFActionButton (161,193,60,41) in 0.3.0 click 1/1 pages previous deck 0.3.0 (0,0,480,190) cards 1 current",
    "CUIFActionButton (252,193,60,41) in 0.3.0 click 1/1 pages next deck 0.3.0 (0,0,480,190) cards 1 current",
    // "6 Adjustments": the first page's pair, then the second page's next
    // and previous, which the deck keeps.
    "CUIFActionButton (161,193,60,41) in 0.4.0 click 1/1 pages previous deck 0.4 (0,35,480,237) cards 2 earlier",
    "CUIFActionButton (252,193,60,41) in 0.4.0 click 1/1 pages next deck 0.4 (0,35,480,237) cards 2 earlier",
    "CUIFActionButton (161,193,60,41) in 0.4.1 click 1/1 pages previous deck 0.4 (0,35,480,237) cards 2 current",
    "CUIFActionButton (252,193,60,41) in 0.4.1 click 1/1 pages next deck 0.4 (0,35,480,237) cards 2 current",
    // The system log list.
    "CUIFActionButton (264,228,60,41) in 0.5.2 click 1/1 pages back list 0.5.2 (5,3,471,218) current",
    "CUIFActionButton (333,228,60,41) in 0.5.2 click 1/1 pages forward list 0.5.2 (5,3,471,218) current",
    // The version deck.
    "CUIFActionButton (162,228,60,41) in 0.5.6 click 1/1 pages previous deck 0.5.6 (0,0,480,227) cards 2 current",
    "CUIFActionButton (252,228,60,41) in 0.5.6 click 1/1 pages next deck 0.5.6 (0,0,480,227) cards 2 current",
    // The two script lists.
    "CUIFActionButton (255,228,60,41) in 0.6 click 1/1 pages back list 0.6 (5,2,470,221) current",
    "CUIFActionButton (327,228,60,41) in 0.6 click 1/1 pages forward list 0.6 (5,2,470,221) current",
    "CUIFActionButton (255,227,60,41) in 0.7.0 click 1/1 pages back list 0.7.0 (5,2,470,221) current",
    "CUIFActionButton (327,227,60,41) in 0.7.0 click 1/1 pages forward list 0.7.0 (5,2,470,221) current",
};

class ServiceWindowNavigation : public ServiceWinFixture {
protected:
    std::vector<std::int32_t> servedParameters() const override { return {kUpperThreadMonitorId}; }
    // The select actions the lister finds under the tree's root.
    Lines selectActions()
    {
        Lines lines;
        runOn(m_thread, [&] { lines = UIM43::describeSelectActions(window().root()); });
        return lines;
    }
};

TEST_F(ServiceWindowNavigation, theMenusSelectActions_areThoseOfTheMap_eachRunLastOnItsButton)
{
    components({"EBY", "WFC", "SWC", "ASL"});
    enter(2, 1);
    Lines expected;
    for (const SSelect& row : kSelects) {
        const char* kind = "CUIFActionButton";
        expected.push_back(std::string(kind) + " (" + row.rect + ") in " + row.place + " click " +
                           std::to_string(row.clicks) + "/" + std::to_string(row.clicks) + " select " +
                           std::to_string(row.value) + " deck " + row.deck);
    }
    ASSERT_EQ(expected.size(), 49u);
    // The menus' actions lie on the main deck's card 0; the pages' own on card 1.
    Lines menus;
    for (const std::string& line : selectActions()) {
        if (line.find(" in 0.") != std::string::npos || line.find(" in 0 ") != std::string::npos) {
            menus.push_back(line);
        }
    }
    std::sort(expected.begin(), expected.end());
    std::sort(menus.begin(), menus.end());
    EXPECT_EQ(menus, expected);
    // No action selects the menu deck's cards 9 and 10.
    for (const std::string& line : selectActions()) {
        EXPECT_EQ(line.find(std::string("select 9 deck ") + kMenuDeck), std::string::npos) << line;
        EXPECT_EQ(line.find(std::string("select 10 deck ") + kMenuDeck), std::string::npos) << line;
    }
}

TEST_F(ServiceWindowNavigation, theMenusPagingControls_areBoundToTheirDecksAndLists_theLastBoundKept)
{
    components({"EBY", "WFC", "SWC", "ASL"});
    enter(2, 1);
    Lines menus;
    runOn(m_thread, [&] {
        for (const std::string& line : UIM43::describePagingActions(window().root())) {
            if (line.find(" in 0.") != std::string::npos) {
                menus.push_back(line);
            }
        }
    });
    Lines expected(std::begin(kPagers), std::end(kPagers));
    std::sort(expected.begin(), expected.end());
    std::sort(menus.begin(), menus.end());
    EXPECT_EQ(menus, expected);
}

TEST_F(ServiceWindowNavigation, withoutTheOptionalComponents_theirButtonsStillCarryTheirActions)
{
    components({});
    enter(2, 1);
    const Lines lines = selectActions();
    for (const char* wanted : {"(0,0,144,53) in 0.0.1 click 1/1 select 1", "(0,0,83,58) in 0.4.0.1 click 1/1 select 12",
                               "(0,0,83,58) in 0.5.0.1 click 1/1 select 9"}) {
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [&](const std::string& line) { return line.find(wanted) != std::string::npos; }),
                  1)
            << wanted;
    }
}

TEST_F(ServiceWindowNavigation, walks_intoMenusAndBack_aPageAndBackToItsMenuPage_andZoomOutOfTheSecondSensorCard)
{
    components({"EBY", "WFC", "SWC"});
    enter(2, 1);
    UIF::CUIFCardDeck* const menus = window().menuDeck();
    ASSERT_EQ(shown(menus), 0);
    // "3", ESC.
    tap(318 + 72, 42 + 26);
    EXPECT_EQ(shown(menus), 8);
    tap(410 + 30, 228 + 20);
    EXPECT_EQ(shown(menus), 0);
    requests();

    // "6", next page, "s": the machine is asked for the tension calibration.
    tap(318 + 72, 97 + 26);
    ASSERT_EQ(shown(menus), 4);
    UIF::CUIFCardDeck* pages = nullptr;
    runOn(m_thread, [&] {
        for (PegThing* child = menus->card(4)->widget()->getFirstChild(); child != nullptr; child = child->getNext()) {
            if (auto* deck = dynamic_cast<UIF::CUIFCardDeck*>(child)) {
                pages = deck;
            }
        }
    });
    ASSERT_NE(pages, nullptr);
    tap(252 + 30, 35 + 193 + 20);
    EXPECT_EQ(shown(pages), 1);
    requests();
    tap(198 + 41, 35 + 2 + 29);
    EXPECT_EQ(requests(), Lines{"Mode 2,126"});
    EXPECT_EQ(shown(window().mainDeck()), 0);
    // The machine reports the page's sub mode, then idle again.
    enter(2, 126);
    EXPECT_EQ(shown(window().mainDeck()), 1);
    enter(2, 1);
    EXPECT_EQ(shown(window().mainDeck()), 0);
    EXPECT_EQ(shown(menus), 4);
    EXPECT_EQ(shown(pages), 1);
    // Its ESC, the start menu.
    tap(410 + 30, 35 + 193 + 20);
    EXPECT_EQ(shown(menus), 0);

    // "3g Sensors" is opened by no button: set by the test, its zoom-out
    // leads to "3 Sensors".
    runOn(m_thread, [&] { menus->selector()->setValue(9.0f); });
    pump();
    ASSERT_EQ(shown(menus), 9);
    tap(154 + 41, 107 + 26);
    EXPECT_EQ(shown(menus), 8);
    // Card 10 only leads back.
    runOn(m_thread, [&] { menus->selector()->setValue(10.0f); });
    pump();
    ASSERT_EQ(shown(menus), 10);
    tap(410 + 30, 228 + 20);
    EXPECT_EQ(shown(menus), 0);
}

}  // namespace
}  // namespace servicewintest
