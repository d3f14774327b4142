// The sewing window's status bar on the main sewing screen: the grid's cells, the tension icon by the tension's distance from its default, the stitch-plate label sets, the bobbin cell with and without the fill-level component, and each cell's tap opening its screen.
#include "SewWinFixture.h"
#include "SewWinWidgets.h"

#include "support/CNamesSystemMGR.h"

#include "UIM43/shared/CUIModelLowerBobbinFillLevel.h"
#include "UIM43/application/LookInspector.h"

#include "UICI/CUIParamAdapter.h"
#include "UICSew/CUICSewSmallModels.h"
#include "UICUtil/CUIModelFoot.h"

#include "PARI/CCurrentValueTable.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFGridPanel.h"
#include "UIF/CUIFValueModel.h"

#include <string>
#include <vector>

namespace sewwintest {
namespace {

// Two routes bring these parameters in: the tension, its offset, the feed dog and the foot
// pressure are handed to the window's parameter adapters as changes, while the needle name, the
// two stitch-plate parameters and the fill level are stored in the current value table.
constexpr std::int32_t kThreadTensionId = 14;
constexpr std::int32_t kStitchPlateNamesId = 211;
constexpr std::int32_t kStitchPlateNameId = 525;
constexpr std::int32_t kFillLevelId = 337;
constexpr std::int32_t kThreadTensionOffsetId = 15;
constexpr std::int32_t kFeedDogIsUpId = 55;
constexpr std::int32_t kPresserFootPressureId = 316;
constexpr std::int32_t kNeedleNameId = 534;

// A widget of another type, like a null one, gives null.
UIF::CUIFCardDeck* asDeck(UIF::CUIFWidget* widget)
{
    return dynamic_cast<UIF::CUIFCardDeck*>(widget);
}

class SewWinStatusBar : public SewWinFixture {
protected:
    // The value table is a singleton that outlives the test, so whatever a test stored would still
    // be there for the next one. It is emptied only after the base fixture has torn down.
    void TearDown() override
    {
        SewWinFixture::TearDown();
        PARI::CCurrentValueTable::getInstance().releaseAll();
    }
    void build()
    {
        m_window->build(m_presentation.get());
        // The screens the cells open are empty cards still.
        for (std::size_t card = 1; card < m_window->mainDeck()->cardCount(); ++card) {
            // Card 0 is the main sewing screen and has its own content. The others need something
            // painted, because a card that draws nothing is never shown and the tap tests read the
            // index of the shown card.
            paintCard(m_window->mainDeck()->card(card)->widget());
        }
        pump();
    }
    // The cells bound to parameters show only while their parameters have
    // values: the needle's name first, then the rest through the adapters.
    void buildWithParameters()
    {
        // Stored before build(), so that the name is already in the table when the cells are made.
        // The other four values arrive afterwards as changes through the adapters.
        PARI::CCurrentValueTable::getInstance().store(
            PARI::CParameterRef(new PARI::CParameter(kNeedleNameId, new PARI::CVariant("80"))));
        build();
        // 0.5 is the default, so the tension cell starts without its selected look.
        tension(0.5f);
        for (const std::int32_t id : {kThreadTensionOffsetId, kPresserFootPressureId}) {
            m_window->getParamAdapter(id)->parameterChanged(
                PARI::CParameterRef(new PARI::CParameter(id, new PARI::CVariant(0.0f))));
        }
        // This value is a bool, not a float, and so stays out of the loop above.
        m_window->getParamAdapter(kFeedDogIsUpId)
            ->parameterChanged(PARI::CParameterRef(new PARI::CParameter(kFeedDogIsUpId, new PARI::CVariant(true))));
        pump();
    }
    // The status bar: the main sewing screen's last child.
    UIF::CUIFWidget* bar() { return lastChildOf(cardAs(m_window->mainDeck(), 0, "the main sewing screen")); }
    // Walks from the bar through its first child to the grid and takes the grid's child at the
    // index, counted from the top: 0 tension, 1 presser foot, 2 pressure, 3 needle and stitch
    // plate, 4 feed dog, 5 bobbin. Another layer around the grid would break every test that uses
    // it.
    UIF::CUIFWidget* cell(int index) { return childAt(childAt(childAt(bar(), 0), 0), index); }
    UIF::CUIFCardDeck* tensionIcons() { return childAs<UIF::CUIFCardDeck>(cell(0), 0, "tensionIcons()"); }
    // Unlike the other cells used here, this one is itself a deck: card 0 is the plain bobbin,
    // card 1 the one with the fill level.
    UIF::CUIFCardDeck* bobbin() { return asDeck(cell(5)); }
    void tension(float value)
    {
        // The default is 0.5 in a range of 0 to 1. Only the current value is changed afterwards,
        // so tension(0.7f) arrives as 0.7 with the default still at 0.5, and the distance between
        // them is what the icon follows.
        auto* parameter = new PARI::CParameter(kThreadTensionId, new PARI::CVariant(0.5f), new PARI::CVariant(0.0f),
                                               new PARI::CVariant(1.0f));
        parameter->setFloat(value);
        m_window->getParamAdapter(kThreadTensionId)->parameterChanged(PARI::CParameterRef(parameter));
        pump();
    }
};

TEST_F(SewWinStatusBar, grid_stacksTheSixCellsFromY3_50Wide_44High)
{
    // Cells without a parameter value do not show, so the full grid needs all the values.
    buildWithParameters();
    UIF::CUIFWidget* const main = m_window->mainDeck()->card(0)->widget();
    UIF::CUIFWidget* const statusBar = bar();
    ASSERT_NE(statusBar, nullptr);
    const PegRect place = statusBar->getRect();
    EXPECT_EQ(place.left, main->getRect().left);
    EXPECT_EQ(place.width(), 54);
    EXPECT_EQ(place.height(), 272);
    ASSERT_NE(dynamic_cast<UIF::CUIFGridPanel*>(childAt(childAt(bar(), 0), 0)), nullptr);
    // Each top is 3 + 44 * i, so the last cell starts at 3 + 220 = 223 and ends at 267, inside the
    // bar's height of 272.
    const int tops[] = {3, 47, 91, 135, 179, 223};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const PegRect rect = cell(i)->getRect();
        EXPECT_EQ(rect.left, 3);
        EXPECT_EQ(rect.top, tops[i]);
        EXPECT_EQ(rect.width(), 50);
        EXPECT_EQ(rect.height(), 44);
    }
}

TEST_F(SewWinStatusBar, tensionIcon_followsTheDistanceFromTheDefault_overItsOwnRange)
{
    build();
    UIF::CUIFCardDeck* const icons = tensionIcons();
    ASSERT_NE(icons, nullptr);
    // The deck rule's maximum does not reach the percentage's own range.
    EXPECT_EQ(icons->selector()->minimum(), -100.0f);
    // The deck rule would write minimum + cards - 1 here. The selector has to keep its own limits,
    // or the percentage would no longer spread over the icons.
    EXPECT_EQ(icons->selector()->maximum(), 100.0f);
    struct SRow {
        float tension;  // default 0.5 in 0..1
        int card;
    };
    // The rows fit ten equal bands of 20 over -100 to 100. A tension of 0.75 is halfway from the
    // default to the maximum, +50, and (50 + 100) / 20 = 7.5 gives card 7; 0.25 is -50 and gives
    // 2.5, card 2. The very top, +100, stays on the last card, 9.
    const SRow rows[] = {
        {0.5f, 5}, {1.0f, 9}, {0.0f, 0}, {0.75f, 7}, {0.25f, 2}, {0.99f, 9}, {0.01f, 0}, {0.55f, 5},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.tension);
        tension(row.tension);
        EXPECT_EQ(shownCard(icons), row.card);
    }
    // The button shows its selected look while the tension is off its default.
    tension(0.5f);
    // The last row left the tension at 0.55, so this also checks that going back to the default
    // clears the selected look.
    EXPECT_FALSE(cell(0)->model()->isSelected());
    tension(0.7f);
    EXPECT_TRUE(cell(0)->model()->isSelected());
}

TEST_F(SewWinStatusBar, stitchPlateLabels_fiveOrMorePlatesTheLongSet_theCurrentPlatesLabel)
{
    using Names = PARI::CVariant::StringVector;
    struct SRow {
        const char* what;
        Names plates;
        const char* current;
        // The card of the outer deck: 0 for the short set of labels, 1 for the long one.
        int set;
        int label;  // -1: none
        const char* look;
    };
    // The expected label equals the current plate's position in the list: "Punch" is fourth of
    // five, so label 3 of the long set. A name that is not in the list still gets the set chosen
    // by the count, but no label.
    const SRow rows[] = {
        {"three plates", Names{"5.5", "0", "Cut"}, "0", 0, 1, "sewStyle212"},
        {"four plates, the last", Names{"5.5", "0", "Cut", "Extra"}, "Cut", 0, 2, "sewStyle213"},
        {"five plates", Names{"9", "5.5", "0", "Punch", "Cut"}, "9", 1, 0, "sewStyle214"},
        {"five plates, punch", Names{"9", "5.5", "0", "Punch", "Cut"}, "Punch", 1, 3, "sewStyle216"},
        {"a plate not in the list", Names{"9", "5.5", "0", "Punch", "Cut"}, "Other", 1, -1, nullptr},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.what);
        PARI::CCurrentValueTable& table = PARI::CCurrentValueTable::getInstance();
        // Each row starts from an empty table, filled before build(), so that no plate of the row
        // before can decide the label.
        table.releaseAll();
        table.store(PARI::CParameterRef(new PARI::CParameter(kStitchPlateNamesId, new PARI::CVariant(row.plates))));
        table.store(PARI::CParameterRef(new PARI::CParameter(kStitchPlateNameId, new PARI::CVariant(row.current))));
        build();
        UIF::CUIFCardDeck* const sets = asDeck(childAt(cell(3), 0));
        ASSERT_NE(sets, nullptr);
        EXPECT_EQ(shownCard(sets), row.set);
        auto* labels = asDeck(childAt(sets->card(static_cast<std::size_t>(row.set))->widget(), 0));
        ASSERT_NE(labels, nullptr);
        EXPECT_EQ(shownCard(labels), row.label);
        // The row without a label has neither a look nor a current card to ask for one.
        if (row.look != nullptr && labels->currentCard() != nullptr) {
            EXPECT_EQ(std::string(labels->currentCard()->widget()->lookName()), row.look);
        }
        // The same window is built again for the next row, so this tree has to be closed and the
        // pending work done first.
        m_window->close();
        pump();
    }
}

TEST_F(SewWinStatusBar, bobbin_plainWithoutTheFillLevelComponent_blinkingWhileLowWithIt)
{
    {
        build();
        EXPECT_EQ(shownCard(bobbin()), 0);
        m_window->close();
        pump();
    }
    // Stands before the second build and lives to the end of the test, so the bobbin cell is built
    // with the component present.
    testsupport::CNamesSystemMGR system({"LTO"});
    build();
    ASSERT_EQ(shownCard(bobbin()), 1);
    UIF::CUIFCardDeck* const level = asDeck(childAt(bobbin()->card(1)->widget(), 0));
    ASSERT_NE(level, nullptr);
    UIM43::CUIModelLowerBobbinFillLevel* const fill = UIM43::CUIModelLowerBobbinFillLevel::getInstance();
    // The fill level in percent: above 18 full enough (0), then 1 to 3.
    const auto setLevel = [this, fill](float percent) {
        // The message below carries no value, so the level must be in the table before the model
        // is told of a change.
        PARI::CCurrentValueTable::getInstance().store(
            PARI::CParameterRef(new PARI::CParameter(kFillLevelId, new PARI::CVariant(percent))));
        fill->onMsgPARParameterChanged(PARI::CMsgPARParameterChanged());
        pump();
    };
    setLevel(60.0f);
    EXPECT_EQ(shownCard(level), 0);
    // All three lie at or below 18. The model's value may be 1, 2 or 3, but the deck shows the
    // same blinking card for each.
    for (const float percent : {15.0f, 10.0f, 5.0f}) {
        SCOPED_TRACE(percent);
        setLevel(percent);
        EXPECT_GE(fill->value(), 1.0f);
        ASSERT_EQ(shownCard(level), 1);
        auto* blink = asDeck(childAt(level->card(1)->widget(), 0));
        ASSERT_NE(blink, nullptr);
        // Each showing starts on the first picture; the pictures alternate
        // every 15 ticks of 50 ms.
        EXPECT_EQ(shownCard(blink), 0);
        // 14 ticks are 700 ms, one short of the change at 750 ms; the next tick brings it.
        tick(14);
        EXPECT_EQ(shownCard(blink), 0);
        tick(1);
        EXPECT_EQ(shownCard(blink), 1);
        tick(15);
        EXPECT_EQ(shownCard(blink), 0);
        // Moves to about the middle of a picture's 15 ticks, so the tap does not fall on a change.
        tick(7);
        // The blinking picture opens nothing.
        tap(28, 245);
        // Longer than the 8 ticks the right-hand deck needs to slide out, so a screen that was
        // going to open would be showing by now.
        tick(10);
        EXPECT_EQ(shownCard(m_window->mainDeck()), 0);
        // Hides the blinking card, so that the next level shows it anew, from its first picture.
        setLevel(60.0f);
        EXPECT_EQ(shownCard(level), 0);
    }
}

TEST_F(SewWinStatusBar, eachCellsTap_opensItsScreen_afterTheRightHandDeckSlidOut)
{
    struct SRow {
        const char* cell;
        int x;
        int y;
        int screen;
    };
    // The cells' centres: x 3..53, y from 3 in steps of 44.
    const SRow rows[] = {
        {"thread tension", 28, 25, 7}, {"presser foot (the real foot)", 28, 69, 8},
        {"pressure", 28, 113, 9},      {"needle", 28, 157, 12},
        {"feed dog", 28, 201, 10},     {"bobbin", 28, 245, 13},
    };
    // A cell without its value would not be there to take the tap.
    buildWithParameters();
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.cell);
        tap(row.x, row.y);
        // The right-hand deck slides out for 8 ticks first.
        EXPECT_EQ(shownCard(m_window->mainDeck()), 0);
        // The 8 ticks of the slide and one more for the change of card.
        tick(9);
        EXPECT_EQ(shownCard(m_window->mainDeck()), row.screen);
        // Its panel slides out first (500 ms at most).
        m_window->mainDeck()->selector()->setValue(0.0f);
        pump();
        // 500 ms are 10 ticks; two more leave room for the main screen to return. The next row's
        // tap needs it, hence the assertion.
        tick(12);
        ASSERT_EQ(shownCard(m_window->mainDeck()), 0);
    }

    // The real-foot button inside the presser-foot button opens the same
    // screen on its own.
    auto* realFoot = dynamic_cast<UIF::CUIFActionButton*>(childAt(childAt(childAt(cell(1), 0), 0), 0));
    ASSERT_NE(realFoot, nullptr);
    // Clicked directly, not by a touch, so that only this button's own actions can open the
    // screen.
    realFoot->click(1);
    pump();
    tick(9);
    EXPECT_EQ(shownCard(m_window->mainDeck()), 8);
}

TEST_F(SewWinStatusBar, needleCell_whileNoPatternMayBeChosen_isDisabledAndOpensNothing)
{
    buildWithParameters();
    m_window->modelPatternSelectionType()->setEnabled(false);
    pump();
    tap(28, 157);
    tick(10);
    EXPECT_EQ(shownCard(m_window->mainDeck()), 0);
    // The same tap at the same place now opens the screen, which shows that the disabled model,
    // not a missed cell, stopped the first one.
    m_window->modelPatternSelectionType()->setEnabled(true);
    pump();
    tap(28, 157);
    tick(10);
    EXPECT_EQ(shownCard(m_window->mainDeck()), 12);
}

TEST_F(SewWinStatusBar, stitchRegulatorLooks_underTheSewingWindowsNames_showTheirRecordsTexts)
{
    struct SRow {
        const char* name;
        const char* record;
        std::vector<std::string> inks;  // the model text's colour per state, in state order
    };
    const SRow rows[] = {
        {"styleFrame1States026",
         "styleZrgSideBarThreadTensionButton",
         {"ink 128,128,128,0 font 5", "ink 255,255,0,0 font 5", "ink 150,150,150,0 font 5"}},
        {"styleFrame1States0", "styleZrgSideBarTensionIconDeck", {"ink 128,128,128,0 font 5"}},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.name);
        const std::vector<std::string> lines = UIM43::describeLook(row.name);
        // One heading line, then one line per state: three inks make four lines. The assertion
        // also keeps the indexing below within the list.
        ASSERT_EQ(lines.size(), row.inks.size() + 1);
        EXPECT_EQ(lines[0], std::string("look ") + row.name + " = " + row.record);
        std::vector<std::string> record = UIM43::describeLook(row.record);
        // The heading names the look that was asked for and so differs between the two; everything
        // after it must be equal.
        record.erase(record.begin());
        EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.end()), record);
        for (std::size_t i = 0; i < row.inks.size(); ++i) {
            EXPECT_NE(lines[i + 1].find(" frame 1 "), std::string::npos) << lines[i + 1];
            EXPECT_NE(lines[i + 1].find(row.inks[i]), std::string::npos) << lines[i + 1];
        }
    }
}

}  // namespace
}  // namespace sewwintest
