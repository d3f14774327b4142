// The sensor menus, the motor menu and "6a Test Sewing" (the menu deck's cards 8 to 12): their rows against the
// transcribed tables, the pages their buttons request with and without the machine's optional components, the
// thread monitors' switches and their animated pictures.
#include "ServiceWinFixture.h"

#include "PARI/CMsgPARParameterChanged.h"
#include "UIF/CUIFValueButton.h"

#include <span>
#include <utility>

namespace servicewintest {
namespace {

constexpr int kSensorsCard = 8;
constexpr int kMotorsCard = 11;
constexpr int kTestSewingCard = 12;
constexpr int kLowerThreadMonitorId = 89;
// The upper thread's eye: the monitors' holder at (190, 90), the row at
// (0, 0) in it, the eye at (134, 7, 72, 46) in the row.
constexpr int kUpperEye[] = {190 + 134 + 36, 90 + 7 + 23};
constexpr int kLowerEye[] = {190 + 134 + 36, 90 + 70 + 7 + 23};

const std::set<std::string> kEveryComponent = {"EBY", "WFC", "SWC", "PFP", "LTO", "FFY", "FFX", "NPX", "TTA"};

// A button of a menu: where it is tapped, the sub mode it requests with
// every component and without any (-1: nothing).
struct SPageButton {
    const char* name;
    int x;
    int y;
    int withAll;
    int withNone;
};

class ServiceWindowSensors : public ServiceWinFixture {
protected:
    std::vector<std::int32_t> servedParameters() const override
    {
        return {kLowerThreadMonitorId, kUpperThreadMonitorId};
    }
    void openCard(int card)
    {
        enter(2, 1);
        runOn(m_thread, [&] { window().menuDeck()->selector()->setValue(static_cast<float>(card)); });
        pump();
        ASSERT_EQ(shown(window().menuDeck()), card);
        requests();
    }
    PegThing* card(int index) { return window().menuDeck()->card(static_cast<std::size_t>(index))->widget(); }
    // `count` of the kit's 50 ms ticks, each followed by a loop turn.
    void tick(int count)
    {
        for (int k = 0; k < count; ++k) {
            runOn(m_thread, [&] { m_queue.timerTick(); });
            pump();
        }
    }
    void publish(std::int32_t id, bool on)
    {
        PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender().sendMsgPARParameterChanged(
            PARI::CParameterRef(new PARI::CParameter(id, new PARI::CVariant(on))));
        settle();
        pump();
    }
    // The eye switch of the row whose top lies `rowY` below the holder's.
    UIF::CUIFValueButton* eye(int rowY)
    {
        UIF::CUIFValueButton* found = nullptr;
        runOn(m_thread, [&] {
            PegThing* const root = card(kTestSewingCard);
            std::vector<PegThing*> open{root};
            while (!open.empty()) {
                PegThing* const thing = open.back();
                open.pop_back();
                if (auto* button = dynamic_cast<UIF::CUIFValueButton*>(thing)) {
                    const PegRect rect = button->getRect();
                    if (rect.top == root->getRect().top + 90 + rowY + 7) {
                        found = button;
                    }
                }
                for (PegThing* child = thing->getFirstChild(); child != nullptr; child = child->getNext()) {
                    open.push_back(child);
                }
            }
        });
        return found;
    }
};

TEST_F(ServiceWindowSensors, everyCard_asTheTablesGiveIt)
{
    components(kEveryComponent);
    enter(2, 1);
    const std::map<std::string, Lines> trees = transcribedTrees();
    for (const int index : {8, 9, 10, 11, 12}) {
        SCOPED_TRACE("card " + std::to_string(index));
        EXPECT_EQ(trees.at("menu " + std::to_string(index)), treeLines(card(index), false));
    }
}

TEST_F(ServiceWindowSensors, sensorAndMotorButtons_requestTheirPages_thoseOfMissingComponentsAreEmptyHolders)
{
    const SPageButton kSensors[] = {
        {"h knee lever", 205 + 30, 215 + 24, 62, 62},
        {"e dual feed switch", 10 + 30, 25 + 24, 70, 70},
        // The presser foot's motor turns the position test into the overlift test.
        {"b presser foot", 10 + 30, 147 + 24, 63, 66},
        {"c lower bobbin", 10 + 30, 201 + 24, 47, -1},
        {"g bobbin winder", 278 + 30, 35 + 24, 45, 45},
        {"a threader", 10 + 30, 94 + 24, 42, 42},
        {"d feed dog", 80 + 30, 201 + 24, 46, -1},
    };
    const SPageButton kMotors[] = {
        {"a NPX", 12 + 41, 32 + 26, 77, -1},        {"b PFP", 101 + 41, 32 + 26, 82, -1},
        {"c TTA", 190 + 41, 32 + 26, 80, -1},       {"f winder", 280 + 41, 89 + 26, 98, 98},
        {"d dual feed", 280 + 41, 32 + 26, 79, -1}, {"e pinning", 152 + 41, 112 + 26, 84, 84},
        {"g FFY", 280 + 41, 146 + 26, 76, -1},      {"i FFX", 280 + 41, 204 + 26, 78, -1},
    };
    for (const bool all : {true, false}) {
        SCOPED_TRACE(all ? "every component" : "no component");
        components(all ? kEveryComponent : std::set<std::string>{});
        if (window().isOpen()) {
            runOn(m_thread, [&] { window().close(); });
            enter(4, 0);
        }
        for (const auto& [menu, buttons] : {std::pair{kSensorsCard, std::span<const SPageButton>(kSensors)},
                                            std::pair{kMotorsCard, std::span<const SPageButton>(kMotors)}}) {
            openCard(menu);
            for (const SPageButton& button : buttons) {
                SCOPED_TRACE(button.name);
                tap(button.x, button.y);
                const int subMode = all ? button.withAll : button.withNone;
                EXPECT_EQ(requests(), subMode < 0 ? Lines{} : Lines{"Mode 2," + std::to_string(subMode)});
                // The machine has not answered: the menu stays.
                EXPECT_EQ(shown(window().menuDeck()), menu);
            }
            // ESC: the start menu.
            tap(410 + 30, 228 + 20);
            EXPECT_EQ(shown(window().menuDeck()), 0);
            requests();
            runOn(m_thread, [&] { window().menuDeck()->selector()->setValue(0.0f); });
        }
        runOn(m_thread, [&] { window().close(); });
        enter(4, 0);
    }
}

TEST_F(ServiceWindowSensors, withoutTheirComponents_theOptionalPlacesShowEmptyHolders)
{
    components({});
    enter(2, 1);
    runOn(m_thread, [&] {
        int decks = 0;
        for (const int index : {kSensorsCard, kMotorsCard}) {
            for (PegThing* child = card(index)->getFirstChild(); child != nullptr; child = child->getNext()) {
                if (auto* deck = dynamic_cast<UIF::CUIFCardDeck*>(child)) {
                    ++decks;
                    EXPECT_EQ(deck->selector()->value(), 0.0f);
                    // Card 0 holds nothing but its frame; the presser
                    // foot's holds the position test's "b".
                    const PegPoint at = UIF::CUIFWidget::asWidget(deck)->position();
                    const bool presserFoot = index == kSensorsCard && at.x == 10 && at.y == 147;
                    EXPECT_EQ(deck->card(0)->widget()->getFirstChild() != nullptr, presserFoot) << at.x << "," << at.y;
                }
            }
        }
        // "b", "c", "d" of the sensors; six of the motors.
        EXPECT_EQ(decks, 3 + 6);
    });
}

TEST_F(ServiceWindowSensors, testSewing_tileRequestsUserSewing_escLeadsToTheAdjustments_withoutLtoOnlyTheUpperRow)
{
    components({"EBY", "WFC", "SWC"});
    enter(2, 1);
    // "6", then "a" of its first page (the pages lie 35 below the title).
    tap(318 + 72, 97 + 26);
    ASSERT_EQ(shown(window().menuDeck()), 4);
    tap(18 + 41, 35 + 2 + 29);
    ASSERT_EQ(shown(window().menuDeck()), kTestSewingCard);
    requests();
    tap(90 + 41, 90 + 29);
    EXPECT_EQ(requests(), Lines{"Mode 2,107"});
    EXPECT_EQ(shown(window().menuDeck()), kTestSewingCard);
    // Without "LTO" the lower row's place is an empty holder: its eye takes no tap.
    publish(kLowerThreadMonitorId, true);
    tap(kLowerEye[0], kLowerEye[1]);
    EXPECT_EQ(requests(), Lines{});
    tap(410 + 30, 228 + 20);
    EXPECT_EQ(shown(window().menuDeck()), 4);
}

TEST_F(ServiceWindowSensors, eyes_aTapSendsOneChange_theEyeOpensAndClosesWithTheParameter)
{
    components({"LTO"});
    publish(kUpperThreadMonitorId, true);
    publish(kLowerThreadMonitorId, false);
    openCard(kTestSewingCard);
    struct SEye {
        const char* name;
        std::int32_t id;
        const int* at;
        int rowY;
        bool first;
    };
    for (const SEye& row : {SEye{"upper", kUpperThreadMonitorId, kUpperEye, 0, true},
                            SEye{"lower", kLowerThreadMonitorId, kLowerEye, 70, false}}) {
        SCOPED_TRACE(row.name);
        UIF::CUIFValueButton* const switchButton = eye(row.rowY);
        ASSERT_NE(switchButton, nullptr);
        const auto open = [&] {
            bool selected = false;
            runOn(m_thread, [&] { selected = switchButton->isSelected(); });
            return selected;
        };
        EXPECT_EQ(open(), row.first);
        tap(row.at[0], row.at[1]);
        const std::string next = std::to_string(row.id) + "=" + (row.first ? "0" : "1");
        EXPECT_EQ(requests(), Lines{next});
        // The owner has not answered: the eye stays.
        EXPECT_EQ(open(), row.first);
        publish(row.id, !row.first);
        EXPECT_EQ(open(), !row.first);
        // Once more: back to the first value.
        tap(row.at[0], row.at[1]);
        EXPECT_EQ(requests(), Lines{std::to_string(row.id) + "=" + (row.first ? "1" : "0")});
        publish(row.id, row.first);
        EXPECT_EQ(open(), row.first);
    }
}

TEST_F(ServiceWindowSensors, monitorPictures_stepEveryTwentyTicksOnlyWhileTheCardShows)
{
    components({"LTO"});
    publish(kUpperThreadMonitorId, true);
    openCard(kTestSewingCard);
    UIF::CUIFValueButton* const upperEye = eye(0);
    ASSERT_NE(upperEye, nullptr);
    UIF::CUIFCardDeck* pictures = nullptr;
    runOn(m_thread, [&] {
        PegThing* const row = upperEye->getParent();
        for (PegThing* child = row->getFirstChild(); child != nullptr; child = child->getNext()) {
            if (auto* deck = dynamic_cast<UIF::CUIFCardDeck*>(child)) {
                pictures = deck;
            }
        }
    });
    ASSERT_NE(pictures, nullptr);
    EXPECT_EQ(shown(pictures), 0);
    tick(19);
    EXPECT_EQ(shown(pictures), 0);
    tick(1);
    EXPECT_EQ(shown(pictures), 1);
    tick(20);
    EXPECT_EQ(shown(pictures), 0);
    // Another card: the pictures rest.
    tap(410 + 30, 228 + 20);
    tick(20);
    EXPECT_EQ(selected(pictures), 0);
}

}  // namespace
}  // namespace servicewintest
