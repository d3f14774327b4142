// The full-screen selection's cards and the memory screens: which picks return to the sewing screen and which keep the screen open, the personal memory's file menu and source switch, the combination bar's steps, the stick card, the save slots' self-closing done buttons on the kit clock, and the memory screens' leaving as a sequence of the controller's escape and the main deck's change.
#include "SelectionFixture.h"
#include "CMemoryNodeFactory.h"

#include "UICSew/CUICSewControl.h"
#include "UICSew/CUICSewUSBStickDevice.h"
#include "UEPExp/CUepExpMGR.h"
#include "UEPI/IUepMGR.h"
#include "UICSew/CUICSewWin.h"
#include "UICUtil/CUIStorageDeviceCatalog.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFList.h"
#include "UIF/CUIFValueModel.h"

#include <algorithm>
#include <string>
#include <vector>

namespace sewwintest {
namespace {

using Stick = UICSew::CUICSewUSBStickDevice;

class SewWinMemory : public SewWinSelection {
protected:
    UIF::CUIFValueModel* browse() { return m_window->windowModel(UIM43::CUIWinSewing::kPersonalMemoryBrowse); }
    // Shows main-deck card `card` and lets it slide in.
    void showScreen(int card)
    {
        setValue(main()->selector(), static_cast<float>(card));
        tick(25);
        ASSERT_EQ(shownCard(main()), card);
    }
    // The category, browse model and selection type the content decks follow.
    void choose(float category, float browsing, float type)
    {
        setValue(m_window->modelStitchCategory(), category);
        setValue(browse(), browsing);
        setValue(m_window->modelPatternSelectionType(), type);
        tick(12);
    }
    // The single-pattern card's machine card and its breadcrumb deck.
    UIF::CUIFWidget* singleMachineCard() { return m_window->singleSourceDeck()->card(0)->widget(); }
    UIF::CUIFCardDeck* sourceSlot()
    {
        UIF::CUIFCardDeck* const crumbs = asDeck(childAt(singleMachineCard(), 1));
        return asDeck(childAt(crumbs->card(0)->widget(), 5));
    }
};

// The stick button (278, 4) of the file menu shows the stick card, its back
// button (14, 5) the machine card again (a window without a controller has
// no stick: the cards switch all the same).
TEST_F(SewWinMemory, singleCard_stickButtonShowsTheStickCard_backShowsTheMachineCard)
{
    build();
    showScreen(1);
    EXPECT_EQ(m_window->getUSBStickDevice(), nullptr);
    choose(6, 1, 1);
    tap(223 + 55 + 27, 4 + 18);
    tick(5);
    EXPECT_EQ(shownCard(m_window->singleSourceDeck()), 1);
    tap(14 + 20, 4 + 18);
    tick(5);
    EXPECT_EQ(shownCard(m_window->singleSourceDeck()), 0);
}

struct SPick {
    const char* what;
    float category;
    float browsing;
    float type;
    int x;
    int y;
    int screenAfter;
};

// The single card's content deck stands at (18, 43): a pattern picked from
// a list returns to the sewing screen, a folder stays; the keypad's confirm
// key returns too.
TEST_F(SewWinMemory, singleCard_patternPicksReturnToTheSewingScreen_folderPicksStay)
{
    build();
    const SPick picks[] = {
        {"memory pattern", 6, 1, 1, 18 + 2 + 2 + 38, 43 + 4 + 3 + 32, 0},
        {"memory folder", 6, 1, 3, 18 + 6 + 2 + 38, 43 + 7 + 30, 1},
        {"pattern", 1, 0, 1, 18 + 7 + 27, 43 + 7 + 32, 0},
        {"folder", 2, 0, 3, 18 + 8 + 38, 43 + 7 + 30, 1},
        {"alphabet character", 3, 0, 4, 18 + 7 + 27, 43 + 7 + 32, 0},
        {"keypad confirm", 1, 0, 5, 18 + 118 + 116 + 26, 43 + 174 + 20, 0},
    };
    for (const SPick& pick : picks) {
        SCOPED_TRACE(pick.what);
        showScreen(1);
        choose(pick.category, pick.browsing, pick.type);
        tap(pick.x, pick.y);
        tick(25);
        EXPECT_EQ(shownCard(main()), pick.screenAfter);
    }
}

// The combination card's content deck stands at (18, 98): every pick adds
// to the combination and keeps the screen.
TEST_F(SewWinMemory, combinationCard_everyPickKeepsTheScreenOpen)
{
    build();
    combinationMode(true);
    const SPick picks[] = {
        {"memory pattern", 6, 1, 1, 18 + 5 + 38, 98 + 5 + 32, 1},
        {"memory folder", 6, 1, 3, 18 + 5 + 3 + 38, 98 + 7 + 30, 1},
        {"pattern", 1, 0, 1, 18 + 7 + 27, 98 + 7 + 32, 1},
        {"folder", 2, 0, 3, 18 + 8 + 38, 98 + 7 + 30, 1},
        {"alphabet character", 3, 0, 4, 18 + 7 + 27, 98 + 7 + 32, 1},
        {"keypad confirm", 1, 0, 5, 18 + 58 + 289 + 28, 98 + 127 + 20, 1},
    };
    showScreen(1);
    for (const SPick& pick : picks) {
        SCOPED_TRACE(pick.what);
        choose(pick.category, pick.browsing, pick.type);
        tap(pick.x, pick.y);
        tick(25);
        EXPECT_EQ(shownCard(main()), pick.screenAfter);
    }
}

// Tab 6 of the single card (432, 225, 48, 36) always shows the file menu;
// the source switch is offered only with the memory's contents.
TEST_F(SewWinMemory, singleCard_tabSixLandsOnTheFileMenu_theSourceSwitchOnlyWithTheContents)
{
    build();
    showScreen(1);
    for (const float browsing : {1.0f, 0.0f, 1.0f}) {
        SCOPED_TRACE(browsing);
        choose(6, browsing, 1);
        // The slot's empty card draws nothing: the deck shows none.
        EXPECT_EQ(shownCard(sourceSlot()), browsing > 0.0f ? 1 : -1);
        tap(432 + 24, 225 + 18);
        tick(5);
        EXPECT_EQ(m_window->modelStitchCategory()->value(), 6.0f);
        EXPECT_EQ(browse()->value(), 0.0f);
        EXPECT_EQ(shownCard(sourceSlot()), -1);
        // Where the stick button stood, a touch does nothing.
        tap(223 + 55 + 27, 4 + 18);
        tick(5);
        EXPECT_EQ(shownCard(m_window->singleSourceDeck()), 0);
    }
    // The file-menu crumb (13, 3, 41, 36) leads there too, from the contents.
    choose(6, 1, 1);
    tap(13 + 20, 3 + 18);
    tick(5);
    EXPECT_EQ(browse()->value(), 0.0f);
}

// The combination bar (12, 43): previous (12, 0) and next (297, 0) step
// the selected pattern and stop at either end.
TEST_F(SewWinMemory, combinationBar_previousAndNextStopAtTheEnds)
{
    build();
    combinationMode(true);
    showScreen(1);
    auto* const position = dynamic_cast<UIF::CUIFDefaultValueModel*>(m_window->modelPatternPosition());
    ASSERT_NE(position, nullptr);
    position->setMaximum(2.0f);
    setValue(position, 0.0f);
    const int previousX = 12 + 12 + 28;
    const int nextX = 12 + 297 + 28;
    const int y = 43 + 25;
    struct SStep {
        int x;
        float after;
    };
    const SStep steps[] = {{previousX, 0}, {nextX, 1},     {nextX, 2},    {nextX, 2},
                           {previousX, 1}, {previousX, 0}, {previousX, 0}};
    for (const SStep& step : steps) {
        tap(step.x, y);
        EXPECT_EQ(position->value(), step.after) << step.x;
    }
}

struct SSaveScreen {
    const char* what;
    int card;
    int slotX;  // a point of the save slot on the screen
    int slotY;
};
// The personal save slot (5, 5, 82, 64) in the scrollable panel of the list
// frame (17, 45); the combination save slot (9, 8, 201, 64) in the list of
// the list frame (13, 42).
const SSaveScreen kSaveScreens[] = {{"personal", 3, 17 + 5 + 20, 45 + 5 + 20},
                                    {"combination", 5, 13 + 9 + 100, 42 + 8 + 32}};

// Left alone, the saved card's done button closes the screen 6 kit ticks
// after the card shows; the card hidden earlier stops its timer.
TEST_F(SewWinMemory, saveSlots_doneClosesSixTicksAfterTheSavedCard_hiddenEarlierItDoesNot)
{
    build();
    UIF::CUIFValueModel* const state = m_window->modelSaveState();
    for (const SSaveScreen& screen : kSaveScreens) {
        SCOPED_TRACE(screen.what);
        combinationMode(screen.card == 5);
        setValue(m_window->modelPatternSelectionType(), 1.0f);
        setValue(state, 0.0f);
        showScreen(screen.card);
        UIF::CUIFWidget* const panel = main()->card(static_cast<std::size_t>(screen.card))->widget();
        // Saved, then ready again after 5 ticks: nothing more happens.
        setValue(state, 2.0f);
        tick(5);
        setValue(state, 0.0f);
        tick(20);
        EXPECT_EQ(shownCard(main()), screen.card);
        EXPECT_EQ(panel->getRect().left, 0);
        // Saved and left alone: the slide-out starts with the sixth tick.
        setValue(state, 2.0f);
        tick(5);
        EXPECT_EQ(panel->getRect().left, 0);
        tick(2);
        EXPECT_GT(panel->getRect().left, 0);
        tick(12);
        EXPECT_EQ(shownCard(main()), 0);
        tick(10);
    }
}

// Cancel (263, 219) leaves while the done button's timer runs: the timer
// stops with the hidden card and does not fire on the next screen.
TEST_F(SewWinMemory, saveSlots_cancelStopsTheDoneTimer_itNeverFiresOnALaterScreen)
{
    build();
    UIF::CUIFValueModel* const state = m_window->modelSaveState();
    for (const SSaveScreen& screen : kSaveScreens) {
        SCOPED_TRACE(screen.what);
        combinationMode(screen.card == 5);
        setValue(m_window->modelPatternSelectionType(), 1.0f);
        setValue(state, 0.0f);
        showScreen(screen.card);
        setValue(state, 2.0f);
        tick(2);
        tap(263 + 41, 219 + 22);
        tick(25);
        ASSERT_EQ(shownCard(main()), 0);
        showScreen(1);
        tick(20);
        EXPECT_EQ(shownCard(main()), 1);
        showScreen(0);
    }
}

// The stored entries of the personal save screen start at the second
// place: the save slot keeps the first one also in an empty folder.
TEST_F(SewWinMemory, personalSave_theSlotTakesTheFirstPlace_entriesFollowFromTheSecond)
{
    build();
    setValue(m_window->modelPatternSelectionType(), 1.0f);
    showScreen(3);
    UIF::CUIFWidget* const machine = m_window->saveSourceDeck()->card(0)->widget();
    UIF::CUIFCardDeck* const content = asDeck(childAt(machine, 0));
    ASSERT_EQ(shownCard(content), 0);
    // List frame > scrollable panel > list, then the slot.
    UIF::CUIFWidget* const scroller = childAt(childAt(content->currentCard()->widget(), 0), 0);
    auto* const list = dynamic_cast<UIF::CUIFList*>(childAt(scroller, 0));
    ASSERT_NE(list, nullptr);
    UIF::CUIFWidget* const slot = childAt(scroller, 1);
    ASSERT_NE(asDeck(slot), nullptr);
    // The plain stand-in lists two entries.
    ASSERT_EQ(list->itemCount(), 2u);
    const PegRect& listRect = list->getRect();
    EXPECT_EQ(slot->getRect().left - listRect.left, 5);
    EXPECT_EQ(list->itemWidget(0)->getRect().left - listRect.left, 85);
    EXPECT_EQ(list->itemWidget(1)->getRect().left - listRect.left, 165);
    EXPECT_EQ(list->itemWidget(0)->getRect().top - listRect.top, 5);
}

// The stick needs the controller's window-only catalog: the application
// built (not started), with the embroidery design manager its converter uses.
class SewWinMemoryStick : public SewWinMemory {
protected:
    void SetUp() override
    {
        UEPI::IUepMGR::setInstance(new UEPExp::CUepExpMGR);
        SewWinMemory::SetUp();
        ASSERT_TRUE(m_app->isReady());
    }
    void TearDown() override
    {
        m_window->close();
        pump();
        m_app->terminate();
        SewWinMemory::TearDown();
        UEPI::IUepMGR::destroyInstance();
    }
};

// The stick card (shown as the stick button of the file menu shows it) puts
// the stick into its loading mode and keeps the return to the sewing screen;
// its back (14, 5) and machine (223, 4) buttons show the machine card again.
// The button itself is the no-controller window's test: over a built
// controller, which is not started, the category does not change.
TEST_F(SewWinMemoryStick, singleCard_stickCardLoadsFromTheStick_backAndMachineReturnToTheMachineCard)
{
    build();
    showScreen(1);
    Stick* const stick = m_window->getUSBStickDevice();
    ASSERT_NE(stick, nullptr);
    EXPECT_EQ(stick->mode(), Stick::EMode::kNone);
    for (const int returnX : {14 + 20, 223 + 27}) {
        SCOPED_TRACE(returnX);
        setValue(m_window->singleSourceDeck()->selector(), 1.0f);
        tick(5);
        EXPECT_EQ(shownCard(m_window->singleSourceDeck()), 1);
        EXPECT_EQ(stick->mode(), Stick::EMode::kLoading);
        ASSERT_NE(stick->followUp(), nullptr);
        tap(returnX, 4 + 18);
        tick(5);
        EXPECT_EQ(shownCard(m_window->singleSourceDeck()), 0);
    }
    // A file loaded from the stick shows the sewing screen.
    setValue(m_window->singleSourceDeck()->selector(), 1.0f);
    tick(5);
    stick->runFollowUp();
    tick(25);
    EXPECT_EQ(shownCard(main()), 0);
    EXPECT_EQ(stick->followUp(), nullptr);
}

TEST_F(SewWinMemoryStick, stickSave_theStickCardSavesThroughTheStick_itsConfirmKeepsTheScreen)
{
    build();
    showScreen(3);
    tap(223 + 55 + 27, 4 + 18);
    tick(5);
    ASSERT_EQ(shownCard(m_window->saveSourceDeck()), 1);
    EXPECT_EQ(m_window->getUSBStickDevice()->mode(), Stick::EMode::kSaving);
    UIF::CUIFWidget* const card = m_window->saveSourceDeck()->card(1)->widget();
    auto* const confirm = dynamic_cast<UIF::CUIFActionButton*>(childAt(card, 10));
    ASSERT_NE(confirm, nullptr);
    EXPECT_STREQ(confirm->helpPage(), "w0315");
    ASSERT_EQ(confirm->clickActions().size(), 1u);
    EXPECT_NE(dynamic_cast<Stick::CAction*>(confirm->clickActions().front()), nullptr);
    const PegRect r = confirm->getRect();
    tap((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    tick(5);
    EXPECT_EQ(shownCard(m_window->saveSourceDeck()), 1);
}

// Over the sewing screens' controller (built, not started: its events show
// as refused, in their place in the sequence).
class SewWinMemoryControl : public SewWinSelectionControl {
protected:
    // Lines without the events' ids.
    std::vector<std::string> taken(CStateRecorder& recorder)
    {
        std::vector<std::string> lines = recorder.take();
        for (std::string& line : lines) {
            const std::size_t hash = line.find('#');
            if (hash != std::string::npos) {
                line.erase(hash, line.find(' ', hash) - hash);
            }
        }
        return lines;
    }
};

// Every way out of the memory screens tells the controller first, then asks
// the main deck for the sewing screen; showing a screen begins its state.
TEST_F(SewWinMemoryControl, memoryScreens_leaveWithTheEscapeEventThenMainDeckCardZero)
{
    UICSew::CUICSewControl* const control = m_window->getSewControl();
    ASSERT_NE(control, nullptr);
    CStateRecorder recorder;
    recorder.watch(*control, "sew");
    build();
    setValue(m_window->modelPatternSelectionType(), 1.0f);
    CSelectorNotes notes(recorder, main()->selector());
    main()->selector()->addObserver(&notes);
    const std::string escape = "sew: Refuse evUICSewEscape ended";
    struct SWay {
        const char* what;
        int card;
        std::string begins;
        int x;
        int y;
    };
    const std::string beginDelete = "sew: Refuse evUICSewBeginDelete ended";
    const std::string beginSave = "sew: Refuse evUICSewBeginSave ended";
    const std::string loadMode = "sew: Refuse evUICSewModeLoadNewCombination ended";
    const SWay ways[] = {
        {"delete: back button", 2, beginDelete, 19 + 20, 2 + 17},
        {"delete: back column", 2, beginDelete, 430 + 24, 140},
        {"delete: minimise", 2, beginDelete, 5, 113 + 22},
        {"save: cancel", 3, beginSave, 263 + 41, 219 + 22},
        {"save: back column", 3, beginSave, 430 + 24, 140},
        {"save: back button", 3, beginSave, 12 + 20, 5 + 17},
        {"open: back column", 4, loadMode, 430 + 24, 140},
        {"open: breadcrumb back", 4, loadMode, 19 + 20, 3 + 17},
        {"open: minimise", 4, loadMode, 1 + 9, 111 + 25},
        {"combination save: cancel", 5, beginSave, 263 + 41, 219 + 22},
        {"combination save: breadcrumb back", 5, beginSave, 17 + 20, 2 + 17},
        {"combination delete: back column", 6, beginDelete, 430 + 24, 140},
        {"combination delete: minimise", 6, beginDelete, 1 + 9, 111 + 25},
    };
    for (const SWay& way : ways) {
        SCOPED_TRACE(way.what);
        setValue(main()->selector(), static_cast<float>(way.card));
        tick(25);
        ASSERT_EQ(shownCard(main()), way.card);
        const std::vector<std::string> shown = taken(recorder);
        EXPECT_EQ(std::count(shown.begin(), shown.end(), way.begins), 1);
        EXPECT_EQ(std::count(shown.begin(), shown.end(), escape), 0);
        tap(way.x, way.y);
        tick(25);
        EXPECT_EQ(shownCard(main()), 0);
        EXPECT_EQ(taken(recorder), (std::vector<std::string>{escape, "main deck selects 0"}));
    }
    main()->selector()->removeObserver(&notes);
}

}  // namespace
}  // namespace sewwintest
