// The pattern i-dialog on the right-hand deck: closing from every page slides it out before the first card shows and clears the open flag, the openers that keep or reset the page, page 6 returning the dialog to page 0, and the outer deck back on its first card at every showing.
#include "SewWinFixture.h"

#include "SewWinWidgets.h"

#include "support/CStateRecorder.h"
#include "support/TranscribedTrees.h"

#include "UIM43/shared/CTreeBuilder.h"
#include "UIM43/application/LookInspector.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFActionSelectValue.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFGridPanel.h"
#include "UIF/CUIFScrollablePanel.h"
#include "UIF/CUIFValueModel.h"

#include <string>
#include <vector>

namespace sewwintest {
namespace {

using UIM43::CUIWinSewing;

// The rows of one widget in the i-dialog's transcription: the
// `occurrence`-th widget line at `depth` and the rows below it, brought to
// depth 0.
std::vector<std::string> block(const std::vector<std::string>& rows, std::size_t depth, int occurrence)
{
    const std::string indent(depth * 2, ' ');
    std::vector<std::string> found;
    int seen = -1;
    for (const std::string& row : rows) {
        const bool atDepth =
            row.compare(0, indent.size(), indent) == 0 && row.size() > indent.size() && row[indent.size()] != ' ';
        if (atDepth && row.compare(indent.size(), 6, "aspect") != 0) {
            ++seen;
        }
        const bool within = row.compare(0, indent.size(), indent) == 0;
        if (seen > occurrence || (!found.empty() && !within)) {
            break;
        }
        if (seen == occurrence) {
            found.push_back(row.substr(indent.size()));
        }
    }
    return found;
}

class SewWinIDialog : public SewWinFixture {
protected:
    void SetUp() override
    {
        m_recorder.setLabeller([](const OMReactive& /*reactive*/) { return std::string(); });
        SewWinFixture::SetUp();
        m_window->build(m_presentation.get());
        // Two buttons of the middle panel's kinds: one opener keeps the
        // page, the other resets it.
        UIM43::CTreeBuilder builder;
        m_keeping = new UIF::CUIFActionButton(60, 60, 40, 40);
        m_resetting = new UIF::CUIFActionButton(60, 120, 40, 40);
        m_window->iDialogOpener(builder, m_keeping, false);
        m_window->iDialogOpener(builder, m_resetting, true);
        builder.makeSelectActions();
        pump();
        m_recorder.take();
    }
    void TearDown() override
    {
        delete m_keeping;
        delete m_resetting;
        SewWinFixture::TearDown();
    }
    void tap(const PegRect& rect)
    {
        for (const std::uint16_t type : {PegMsg::kPointerDown, PegMsg::kPointerUp}) {
            PegMessage message(type);
            message.point = PegPoint{static_cast<std::int16_t>((rect.left + rect.right) / 2),
                                     static_cast<std::int16_t>((rect.top + rect.bottom) / 2)};
            message.data = type == PegMsg::kPointerDown ? 1 : 0;
            m_queue.post(message);
            pump();
        }
    }
    // Opens the i-dialog by one of the openers and lets the shown card
    // slide out and the i-dialog slide in.
    void open(bool reset)
    {
        (reset ? m_resetting : m_keeping)->click(1);
        pump();
        tick(20);
    }
    UIF::CUIFCardDeck* right() { return m_window->rightDeck(); }
    UIF::CUIFCardDeck* pages() { return m_window->iDialogPageDeck(); }
    UIF::CUIFCardDeck* outer()
    {
        return childAs<UIF::CUIFCardDeck>(cardAs(right(), 1, "card 1 of right()"), 0, "outer()");
    }
    float openFlag() { return m_window->windowModel(CUIWinSewing::kIDialogOpen)->value(); }
    void selectPage(int page)
    {
        pages()->selector()->setValue(pages()->selector()->minimum() + static_cast<float>(page));
        pump();
    }
    // The panel that holds the shown page's frame pieces: the page panel,
    // or on page 6 the card of its frame deck.
    UIF::CUIFWidget* framed()
    {
        UIF::CUIFWidget* const page = pages()->currentCard()->widget();
        auto* frames = dynamic_cast<UIF::CUIFCardDeck*>(childAt(page, 0));
        return shownCard(pages()) == 6 && frames != nullptr ? frames->card(0)->widget() : page;
    }
    std::string state()
    {
        return "right card " + std::to_string(shownCard(right())) + " open " +
               std::to_string(static_cast<int>(openFlag()));
    }

    CStateRecorder m_recorder;
    UIF::CUIFActionButton* m_keeping{nullptr};
    UIF::CUIFActionButton* m_resetting{nullptr};
};

TEST_F(SewWinIDialog, closingFromAnyPage_showsTheFirstCardOnlyAfterTheSlideOut_andClearsTheOpenFlag)
{
    struct SRow {
        int page;
        const char* button;
        int index;  // among the page panel's children, in add order
    };
    const SRow rows[] = {
        {0, "exit", 4}, {0, "close", 2}, {1, "back", 4}, {1, "close", 5}, {2, "back", 4}, {2, "close", 5},
        {3, "back", 4}, {3, "close", 5}, {4, "back", 5}, {4, "close", 6}, {5, "back", 5}, {5, "close", 6},
        {6, "back", 4}, {6, "close", 5}, {7, "back", 6}, {7, "close", 0},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(std::to_string(row.page) + " " + row.button);
        open(false);
        selectPage(row.page);
        ASSERT_EQ(shownCard(right()), 1);
        ASSERT_EQ(shownCard(pages()), row.page);
        EXPECT_EQ(openFlag(), 1.0f);
        UIF::CUIFWidget* const card = right()->card(1)->widget();
        EXPECT_EQ(card->getRect().left, 232 + 3);
        auto* button = dynamic_cast<UIF::CUIFActionButton*>(childAt(framed(), row.index));
        ASSERT_NE(button, nullptr);

        m_recorder.note(state());
        tap(button->getRect());
        m_recorder.note(state());
        for (int i = 0; i < 9; ++i) {
            tick();
            m_recorder.note(state());
        }
        std::vector<std::string> expected(10, "right card 1 open 1");
        expected.push_back("right card 0 open 0");
        EXPECT_EQ(m_recorder.take(), expected);
    }
}

TEST_F(SewWinIDialog, openers_theKeepingOneShowsTheLastPage_theResettingOnePageZero_page6AlwaysReturnsToZero)
{
    struct SRow {
        int closedOn;
        bool reset;
        int shows;
    };
    const SRow rows[] = {
        {3, false, 3}, {3, true, 0}, {6, false, 0}, {6, true, 0}, {7, false, 7}, {0, false, 0},
    };
    // Where each page's close button is among its children.
    const int closes[] = {2, 5, 5, 5, 6, 6, 5, 0};
    for (const SRow& row : rows) {
        SCOPED_TRACE(std::to_string(row.closedOn) + (row.reset ? " resetting" : " keeping"));
        open(false);
        selectPage(row.closedOn);
        ASSERT_EQ(shownCard(pages()), row.closedOn);
        UIF::CUIFWidget* const close = childAt(framed(), closes[row.closedOn]);
        ASSERT_NE(dynamic_cast<UIF::CUIFActionButton*>(close), nullptr);
        tap(close->getRect());
        tick(10);
        ASSERT_EQ(shownCard(right()), 0);
        open(row.reset);
        EXPECT_EQ(shownCard(right()), 1);
        EXPECT_EQ(openFlag(), 1.0f);
        EXPECT_EQ(shownCard(pages()), row.shows);
        right()->selector()->setValue(0.0f);
        pump();
        tick(10);
    }
}

TEST_F(SewWinIDialog, outerDeck_showsThePagesAgainAtEveryShowing_homeButtonsSelectPageZero)
{
    open(false);
    UIF::CUIFCardDeck* const deck = outer();
    ASSERT_NE(deck, nullptr);
    deck->selector()->setValue(deck->selector()->minimum() + 1.0f);
    pump();
    EXPECT_EQ(shownCard(outer()), 1);
    right()->selector()->setValue(0.0f);
    pump();
    tick(10);
    open(false);
    EXPECT_EQ(shownCard(outer()), 0);

    // The home button of each framed page, found by its place in the page.
    const int homes[] = {3, 3, 3, 4, 4, 3, 5};
    for (int page = 1; page <= 7; ++page) {
        SCOPED_TRACE(page);
        selectPage(page);
        auto* home = dynamic_cast<UIF::CUIFActionButton*>(childAt(framed(), homes[page - 1]));
        ASSERT_NE(home, nullptr);
        tap(home->getRect());
        EXPECT_EQ(shownCard(pages()), 0);
        EXPECT_EQ(shownCard(right()), 1);
    }
}

// Each page of the page deck and the pattern-number keypad card list the
// rows transcribed for them; the function grid's cells lie in the grid's own
// scrollable panel and list theirs.
TEST_F(SewWinIDialog, eachPage_andTheGridsCells_matchTheirTranscribedRows)
{
    const std::vector<std::string> rows = testsupport::transcribedRows(VXK_SEWWIN_IDIALOG_FILE);
    // card > outer deck > pages card > page deck > pages: depth 4; the
    // outer deck's second card: depth 2, its second row at that depth.
    for (int page = 0; page < 8; ++page) {
        SCOPED_TRACE(page);
        EXPECT_EQ(UIM43::describeTree(pages()->card(static_cast<std::size_t>(page))->widget()), block(rows, 4, page));
    }
    EXPECT_EQ(UIM43::describeTree(outer()->card(1)->widget()), block(rows, 2, 1));
    UIF::CUIFWidget* const scrollArea = childAt(childAt(childAt(childAt(pages()->card(0)->widget(), 1), 0), 0), 0);
    auto* grid = dynamic_cast<UIF::CUIFGridPanel*>(childAt(scrollArea, 0));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(UIM43::describeTree(grid->scrollHost()), testsupport::transcribedRows(VXK_SEWWIN_IDIALOG_GRID_FILE));
}

}  // namespace
}  // namespace sewwintest
