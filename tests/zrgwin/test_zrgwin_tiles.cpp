// The stitch-regulator window's i-dialog function tiles in the entered screen area: which card each tile deck shows
// for the sub mode, the repeat remainder, the variant count, the combination mode and the sideways motion; the
// favourite registrations of the shown toggles; the tiles on the window's disabled model ignoring taps; the
// selection type disabling the tiles it governs; the mirror under the cutting-space width; the removal repeating
// while held.
#include "ZrgAppFixture.h"

#include "support/screen/WidgetAs.h"

#include "UIM43/regulator/CUISubAppZRG.h"
#include "UIM43/regulator/CUIWinZRG.h"

#include "UICI/IUIAction.h"
#include "UICSew/CUIActionSewRemovePattern.h"
#include "UICSew/CUICSewControl.h"
#include "UICUtil/CUIFavoriteFunction.h"
#include "UICUtil/CUIModelSYMSubMode.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFClickable.h"
#include "UIF/CUIFScrollablePanel.h"
#include "UIF/CUIFValueModel.h"

#include <algorithm>
#include <string>
#include <vector>

namespace zrgwintest {
namespace {

// Counts its runs.
class CProbe : public UICI::IUIAction {
public:
    void run(float /*context*/) override { ++runs; }
    int runs{0};
};

class ZrgTiles : public ZrgAppFixture {
protected:
    void SetUp() override
    {
        ZrgAppFixture::SetUp();
        // The settings the tiles show, each with a value and limits.
        for (const std::int32_t id : {12, 13, 22, 23, 25, 26, 128, 213, 338, 408, 520, 521}) {
            publish(longParameter(id, 0, 0, 9));
        }
        for (const std::int32_t id : {34, 37, 56, 102, 120, 292}) {
            publish(boolParameter(id, false));
        }
        publish(longParameter(562, 0, 0, 1));
        // The i-dialog, its body slid in.
        tap(44 + 139 + 23, 47 + 23);
        ASSERT_EQ(window()->rightDeck()->selector()->value(), window()->rightDeck()->selector()->minimum() + 1.0f);
        m_scroll = scrollArea();
        ASSERT_NE(m_scroll, nullptr);
    }

    UIF::CUIFScrollablePanel* scrollArea()
    {
        std::vector<UIF::CUIFWidget*> found;
        runOn(m_thread, [&] {
            collect(
                window()->rightDeck()->card(1)->widget(),
                [](UIF::CUIFWidget* widget) {
                    return dynamic_cast<UIF::CUIFScrollablePanel*>(widget) != nullptr && widget->width() == 227;
                },
                found);
        });
        return found.size() == 1 ? static_cast<UIF::CUIFScrollablePanel*>(found.front()) : nullptr;
    }
    // The tile at (x, y) of the scroll area, on the window thread.
    UIF::CUIFWidget* tileAt(int x, int y) const
    {
        UIF::CUIFWidget* at = nullptr;
        for (PegThing* child = m_scroll->getFirstChild(); child != nullptr; child = child->getNext()) {
            UIF::CUIFWidget* const widget = UIF::CUIFWidget::asWidget(child);
            if (widget != nullptr && widget->position().x == x && widget->position().y == y) {
                at = widget;
            }
        }
        return at;
    }
    UIF::CUIFWidget* tile(int x, int y)
    {
        UIF::CUIFWidget* at = nullptr;
        runOn(m_thread, [&] { at = tileAt(x, y); });
        return at;
    }
    UIF::CUIFCardDeck* tileDeck(int x, int y) { return dynamic_cast<UIF::CUIFCardDeck*>(tile(x, y)); }
    // The card `deck` shows (null: none); a card panel's child on top when
    // it has children.
    static UIF::CUIFWidget* onCard(UIF::CUIFCardDeck* deck)
    {
        if (deck == nullptr || deck->currentCard() == nullptr || deck->currentCard()->widget() == nullptr) {
            return nullptr;
        }
        UIF::CUIFWidget* const card = deck->currentCard()->widget();
        PegThing* top = card->getFirstChild();
        while (top != nullptr && top->getNext() != nullptr) {
            top = top->getNext();
        }
        UIF::CUIFWidget* const inside = UIF::CUIFWidget::asWidget(top);
        return inside != nullptr ? inside : card;
    }
    // What a deck shows through its inner decks.
    static UIF::CUIFWidget* shownWidget(UIF::CUIFCardDeck* deck)
    {
        UIF::CUIFWidget* widget = onCard(deck);
        while (auto* inner = dynamic_cast<UIF::CUIFCardDeck*>(widget)) {
            widget = onCard(inner);
        }
        return widget;
    }
    // What a tile deck shows, through its inner decks: "none", the shown
    // widget's look, and the parameter of its model where it is one.
    std::string showing(UIF::CUIFCardDeck* deck)
    {
        std::string line;
        runOn(m_thread, [&] {
            UIF::CUIFWidget* const widget = shownWidget(deck);
            if (widget == nullptr) {
                line = "none";
                return;
            }
            line = widget->lookName() != nullptr ? widget->lookName() : "-";
            for (const std::int32_t id : {12, 22, 23, 25, 26, 34, 56, 292, 408}) {
                if (widget->model() == window()->getParamAdapter(id)) {
                    line += " on " + std::to_string(id);
                }
            }
            if (widget->model() == window()->windowModel(UIM43::CUIWinZRG::kDisabled)) {
                line += " on disabled";
            }
        });
        return line;
    }
    // Where the scroll area's point (x, y) lies on the screen: the right-hand
    // deck at 232, the i-dialog's body at (9, 42).
    static int screenX(int x) { return 232 + 9 + x; }
    static int screenY(int y) { return 42 + y; }
    // The widgets registered for `favorite`.
    static std::vector<UIF::CUIFWidget*> favorites(std::int32_t favorite)
    {
        std::vector<UIF::CUIFWidget*> widgets;
        if (UICUtil::CUIFavoriteFunction* const instance = UICUtil::CUIFavoriteFunction::instance()) {
            for (const auto& [number, widget] : instance->registrations()) {
                if (number == favorite) {
                    widgets.push_back(widget);
                }
            }
        }
        return widgets;
    }

    UIF::CUIFScrollablePanel* m_scroll{nullptr};
};

TEST_F(ZrgTiles, securingTile_followsTheSubModeAndShotMode_andItsShownToggleIsFavouriteTen)
{
    UIF::CUIFCardDeck* const securing = tileDeck(62, 7);
    ASSERT_NE(securing, nullptr);
    struct SRow {
        std::int32_t subMode;
        bool shotMode;
        const char* shown;
    };
    const std::vector<SRow> rows = {
        {6, false, "styleZrgSmallButtonIcon015Disabled"},
        {6, true, "styleZrgSmallButtonIcon015 on 292"},
        {5, true, "styleZrgSmallButtonIcon015 on 56"},
        {5, false, "styleZrgSmallButtonIcon015 on 56"},
        {3, false, "none"},
        {0, true, "none"},
        {7, true, "none"},
        {6, true, "styleZrgSmallButtonIcon015 on 292"},
    };
    for (const SRow& row : rows) {
        const std::string what = "sub mode " + std::to_string(row.subMode) + (row.shotMode ? " shot" : "");
        publish(boolParameter(102, row.shotMode));
        runOn(m_thread, [&] { m_area->subModeModel()->setSubMode(row.subMode); });
        ticks(1);
        EXPECT_EQ(showing(securing), row.shown) << what;
        // Only a shown toggle is the favourite; the picture is none.
        std::vector<UIF::CUIFWidget*> expected;
        runOn(m_thread, [&] {
            UIF::CUIFWidget* const widget = shownWidget(securing);
            if (dynamic_cast<UIF::CUIFClickable*>(widget) != nullptr) {
                expected.push_back(widget);
            }
        });
        EXPECT_EQ(favorites(10), expected) << what;
    }
}

TEST_F(ZrgTiles, repeatTile_cornerShowsTheCountWithoutRemainder_elseTheRemainder_andTheCombinationsCount)
{
    UIF::CUIFCardDeck* const repeat = tileDeck(115, 7);
    ASSERT_NE(repeat, nullptr);
    publish(longParameter(23, 4, 0, 9));
    // The corner deck inside the single pattern's button.
    UIF::CUIFCardDeck* corner = nullptr;
    runOn(m_thread, [&] { corner = testsupport::childAs<UIF::CUIFCardDeck>(onCard(repeat), 0, "the corner deck"); });
    ASSERT_NE(corner, nullptr);
    struct SRow {
        std::int32_t remainder;
        const char* shown;
    };
    for (const SRow& row : std::vector<SRow>{{0, "styleZrgCrossMark on 23"},
                                             {3, "styleZrgSmallValueMark on 26"},
                                             {7, "styleZrgSmallValueMark on 26"},
                                             {0, "styleZrgCrossMark on 23"}}) {
        publish(longParameter(26, row.remainder, 0, 9));
        EXPECT_EQ(showing(corner), row.shown) << row.remainder;
        EXPECT_EQ(showing(repeat), "styleZrgSmallButtonIcon006 on 23") << row.remainder;
    }
    // A combination: its count while every pattern is selected.
    publish(boolParameter(81, true));
    EXPECT_EQ(showing(repeat), "styleZrgSmallButtonIcon006Plain on disabled");
    runOn(m_thread, [&] { window()->modelAllPatternsSelected()->setValue(1.0f); });
    EXPECT_EQ(showing(repeat), "styleZrgSmallButtonIcon006Cross on 22");
    // Back to a single pattern, the selection of all is cleared.
    publish(boolParameter(81, false));
    EXPECT_EQ(showing(repeat), "styleZrgSmallButtonIcon006 on 23");
    publish(boolParameter(81, true));
    EXPECT_EQ(showing(repeat), "styleZrgSmallButtonIcon006Plain on disabled");
}

TEST_F(ZrgTiles, variantTile_showsTwoIconsForUpperLimitOne_threeFromTwo_andTheIndexsIcon)
{
    auto* const variant = tile(168, 7);
    ASSERT_NE(variant, nullptr);
    UIF::CUIFCardDeck* faces = nullptr;
    runOn(m_thread, [&] { faces = dynamic_cast<UIF::CUIFCardDeck*>(variant->getFirstChild()); });
    ASSERT_NE(faces, nullptr);
    struct SRow {
        std::int32_t index;
        std::int32_t upperLimit;
        const char* shown;
    };
    for (const SRow& row : std::vector<SRow>{{0, 1, "styleZrgIconCard001First"},
                                             {1, 1, "styleZrgIconCard001Second"},
                                             {0, 2, "styleZrgIconCard050First"},
                                             {2, 2, "styleZrgIconCard050Third"},
                                             {1, 5, "styleZrgIconCard050Second"},
                                             {0, 5, "styleZrgIconCard050First"}}) {
        publish(longParameter(562, row.index, 0, row.upperLimit));
        EXPECT_EQ(showing(faces), row.shown) << row.index << " of " << row.upperLimit;
    }
}

TEST_F(ZrgTiles, theTilesOnTheDisabledModel_ignoreTaps_whileTheCombinationTilesOwnButtonTakesThem)
{
    struct SRow {
        const char* what;
        int x;
        int y;
        bool combination;
        bool sideways;
        const char* look;
        int runs;
    };
    // The last row shows only the top of its tile (the rest lies below the
    // clip): it is tapped there.
    const std::vector<SRow> rows = {
        {"repeat, combination not all selected", 115, 7, true, false, "styleZrgSmallButtonIcon006Plain", 0},
        {"combination tile, single pattern", 168, 107, false, false, "styleZrgSmallButtonIcon009", 0},
        {"orientation, single pattern", 115, 107, false, false, "styleZrgSmallButtonIcon011NoPressedIcon", 0},
        {"upper balance, sideways motion", 168, 157, false, true, "styleZrgSmallButtonIcon058Plain", 0},
        {"combination tile, combination", 168, 107, true, false, "styleZrgSmallButtonIcon009", 1},
    };
    for (const SRow& row : rows) {
        publish(boolParameter(81, row.combination));
        publish(boolParameter(120, row.sideways));
        UIF::CUIFWidget* button = nullptr;
        runOn(m_thread, [&] { button = shownWidget(dynamic_cast<UIF::CUIFCardDeck*>(tileAt(row.x, row.y))); });
        ASSERT_NE(dynamic_cast<UIF::CUIFClickable*>(button), nullptr) << row.what;
        auto* probe = new CProbe;
        bool pressed = false;
        runOn(m_thread, [&] {
            EXPECT_STREQ(button->lookName(), row.look) << row.what;
            EXPECT_EQ(button->isEnabled(), row.runs > 0) << row.what;
            button->addClickAction(probe);
        });
        const PegPoint at{static_cast<std::int16_t>(screenX(row.x + 26)),
                          static_cast<std::int16_t>(row.y == 157 ? screenY(row.y + 2) : screenY(row.y + 24))};
        PegMessage down(PegMsg::kPointerDown);
        down.point = at;
        down.data = 1;
        m_queue.post(down);
        pump();
        runOn(m_thread, [&] {
            auto* const clickable = dynamic_cast<UIF::CUIFClickable*>(button);
            ASSERT_NE(clickable, nullptr);
            pressed = clickable->isBeingPressed();
        });
        PegMessage up(PegMsg::kPointerUp);
        up.point = at;
        m_queue.post(up);
        pump();
        settle();
        EXPECT_EQ(pressed, row.runs > 0) << row.what;
        EXPECT_EQ(probe->runs, row.runs) << row.what;
    }
    EXPECT_EQ(machine(), Lines{});
}

TEST_F(ZrgTiles, aDisabledSelectionType_disablesTheTilesItGoverns_notTheBalances)
{
    publish(boolParameter(81, false));
    publish(boolParameter(120, false));
    // The buttons by their tiles: a deck's shown button, else the tile.
    const auto button = [this](int x, int y) {
        UIF::CUIFWidget* found = nullptr;
        runOn(m_thread, [&] {
            UIF::CUIFWidget* const at = tileAt(x, y);
            auto* deck = dynamic_cast<UIF::CUIFCardDeck*>(at);
            found = deck != nullptr ? shownWidget(deck) : at;
        });
        return found;
    };
    struct SRow {
        const char* what;
        int x;
        int y;
        bool governed;
    };
    const std::vector<SRow> rows = {
        {"repeat", 115, 7, true},          {"mirror horizontal", 115, 57, true}, {"variant", 168, 7, true},
        {"mirror vertical", 62, 57, true}, {"elongation", 168, 57, true},        {"skip stitches", 115, 157, true},
        {"remove", 62, 107, true},         {"balance", 62, 157, false},          {"upper balance", 168, 157, false},
    };
    UIF::CUIFValueModel* const type = window()->modelPatternSelectionType();
    for (const bool off : {false, true}) {
        runOn(m_thread,
              [&] { type->setValue(off ? static_cast<float>(UICSew::CUICSewControl::kTypeDisabled) : 1.0f); });
        ticks(1);
        ASSERT_EQ(type->isEnabled(), !off);
        for (const SRow& row : rows) {
            UIF::CUIFWidget* const widget = button(row.x, row.y);
            ASSERT_NE(widget, nullptr) << row.what;
            bool enabled = false;
            runOn(m_thread, [&] { enabled = widget->isEnabled(); });
            EXPECT_EQ(enabled, !(off && row.governed)) << row.what << (off ? " off" : " on");
        }
    }
}

TEST_F(ZrgTiles, theCuttingSpaceWidth_liesOverTheMirrorWithTheLengthControlFeature_andTakesItsTouches)
{
    const int x = screenX(115 + 26);
    const int y = screenY(57 + 24);
    tap(x, y);
    EXPECT_EQ(machine(), Lines{"34=1"});
    // The feature: the pattern has a length-control mode.
    publish(longParameter(82, 1, 0, 7));
    EXPECT_EQ(showing(tileDeck(115, 57)), "styleZrgSmallButtonIcon044Text");
    tap(x, y);
    EXPECT_EQ(machine(), Lines{});
}

TEST_F(ZrgTiles, theRemoveTile_runsTheAreasRemovalOnEachClick_andRepeatsItWhileHeld)
{
    UIF::CUIFWidget* const remove = tile(62, 107);
    ASSERT_NE(remove, nullptr);
    auto* probe = new CProbe;
    runOn(m_thread, [&] {
        const std::vector<UIF::IUIFActionCB*>& actions = remove->clickActions();
        ASSERT_EQ(actions.size(), 1U);
        EXPECT_EQ(actions.front(), m_area->removePatternAction());
        remove->addClickAction(probe);
    });
    // The press, then a repetition after 9 ticks and every 7 after.
    const PegPoint at{static_cast<std::int16_t>(screenX(62 + 26)), static_cast<std::int16_t>(screenY(107 + 24))};
    PegMessage down(PegMsg::kPointerDown);
    down.point = at;
    down.data = 1;
    m_queue.post(down);
    pump();
    for (int i = 0; i < 9 + 7 * 2; ++i) {
        m_queue.timerTick();
        pump();
    }
    PegMessage up(PegMsg::kPointerUp);
    up.point = at;
    m_queue.post(up);
    pump();
    settle();
    EXPECT_EQ(probe->runs, 4);
}

}  // namespace
}  // namespace zrgwintest
