// The embroidery window's design search by number (view 1), the feed-dog and bobbin help pages of mode cards 4 and 5 and the tutorial card of the main deck: their trees against the transcribed rows, the number typed and emptied on every visit, the backspace held, the breadcrumbs and source buttons of the search, the knobs on the help pages and the tutorial's hourglass and history.
#include "EbyCardsFixture.h"
#include "EbyKnobNotes.h"

#include "support/CStateRecorder.h"
#include "support/TranscribedTrees.h"

#include "UICEby/CUICEbyControl.h"
#include "UICUtil/CMIEMapAction.h"
#include "UICUtil/CUIManualIncrementEncoderItems.h"
#include "UICUtil/CUIModelText.h"
#include "UICUtil/CUIStorageDeviceCatalog.h"
#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFHTMLPanel.h"

#include <map>
#include <memory>

namespace ebywintest::helpcardstest {
namespace {

using Lines = std::vector<std::string>;
using UICUtil::CUIManualIncrementEncoder;

constexpr float kViewByNumber = 1.0f;
constexpr float kFeedDogCard = 4.0f;
constexpr float kBobbinCard = 5.0f;
// Where the keys of view card 7 lie on the screen: the keypad at (242, 43).
constexpr int kKeypadX = 229 + 13;
constexpr int kKeypadY = 42 + 1;
// The keypad slides in over 400 ms.
constexpr int kKeypadTicks = 10;
// A help card's close button, the bobbin button of its side panel.
constexpr int kCloseX = 48 + 389 + 19;
constexpr int kCloseY = 3 + 19;
constexpr int kBobbinX = 24;
constexpr int kBobbinY = 230 + 22;

class EbyWinHelpCards : public EbyCardsFixture {
protected:
    void showView(float number)
    {
        onArea([number](UIM43::CUISubAppEmbroidery& area) { area.controller()->setValue(number); });
        pump();
    }
    std::string numberText()
    {
        std::string text;
        runOn(m_ui, [&] { text = window()->getModelControlText()->text(); });
        return text;
    }
    // A tap on the keypad key at (x, y) of the keypad.
    void tapKey(int x, int y) { tap(kKeypadX + x + 20, kKeypadY + y + 20); }
    void typeDigit(char digit)
    {
        struct SKey {
            char digit;
            int x;
            int y;
        };
        constexpr SKey keys[] = {{'1', 0, 48},   {'2', 58, 48}, {'3', 116, 48}, {'4', 0, 90},    {'5', 58, 90},
                                 {'6', 116, 90}, {'7', 0, 132}, {'8', 58, 132}, {'9', 116, 132}, {'0', 58, 174}};
        for (const SKey& key : keys) {
            if (key.digit == digit) {
                tapKey(key.x, key.y);
            }
        }
    }
    // The children of view card 7, in adding order.
    std::vector<UIF::CUIFWidget*> searchParts()
    {
        std::vector<UIF::CUIFWidget*> parts;
        runOn(m_ui, [&] { parts = childWidgets(cardOf(window()->viewDeck(), 7)); });
        return parts;
    }
    bool visible(UIF::CUIFWidget* widget)
    {
        bool shown = false;
        runOn(m_ui, [&] { shown = widget->isVisible(); });
        return shown;
    }
    // The HTML panel of help card 4 or 5.
    UIF::CUIFHTMLPanel* helpPage(std::size_t card)
    {
        UIF::CUIFHTMLPanel* page = nullptr;
        UIF::CUIFWidget* const content = contentOf(card);
        runOn(m_ui, [&] { page = dynamic_cast<UIF::CUIFHTMLPanel*>(childWidgets(childWidgets(content).at(1)).at(0)); });
        return page;
    }
};

TEST_F(EbyWinHelpCards, trees_ofTheSearchByNumber_helpCards4And5_andTheTutorialCard_matchTheirRows)
{
    build();
    const std::map<std::string, Lines> trees = testsupport::transcribedTrees(VXK_EBYWIN_HELPCARDS_FILE);
    struct SRow {
        const char* tree;
        std::function<UIF::CUIFWidget*()> root;
    };
    const SRow rows[] = {
        {"view 7", [&] { return cardOf(window()->viewDeck(), 7); }},
        {"mode card 4", [&] { return contentOf(4); }},
        {"mode card 5", [&] { return contentOf(5); }},
        {"tutorial card", [&] { return cardOf(window()->mainDeck(), 1); }},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.tree);
        UIF::CUIFWidget* const root = row.root();
        ASSERT_NE(root, nullptr);
        Lines listed;
        runOn(m_ui, [&] { listed = widgetLines(root); });
        const auto found = trees.find(row.tree);
        ASSERT_NE(found, trees.end());
        EXPECT_EQ(listed, found->second);
    }
    // The content panels: the frame's fader and exit registration on show,
    // then their bitmaps freed on hide, with everything below them.
    for (const std::size_t card : {4U, 5U}) {
        UIF::CUIFWidget* const content = contentOf(card);
        runOn(m_ui, [&] {
            EXPECT_EQ(content->showActions().size(), 2U) << card;
            ASSERT_EQ(content->hideActions().size(), 1U) << card;
            auto* free = dynamic_cast<UIF::CUIFWidget::CActionFreeResources*>(content->hideActions()[0]);
            ASSERT_NE(free, nullptr);
            EXPECT_EQ(free->widget(), content);
            EXPECT_EQ(free->level(), 1);
        });
    }
    // The pages, each the first entry of its history.
    const std::pair<UIF::CUIFHTMLPanel*, const char*> pages[] = {
        {helpPage(4), "t155.htm"}, {helpPage(5), "t156.htm"}, {window()->tutorialPage(), "sewing.htm"}};
    for (const auto& [page, name] : pages) {
        ASSERT_NE(page, nullptr) << name;
        runOn(m_ui, [&] { EXPECT_EQ(page->history(), Lines{name}); });
    }
}

TEST_F(EbyWinHelpCards, searchByNumber_theKeysTypeTheNumber_andEveryVisitStartsWithAnEmptyField)
{
    build();
    showView(kViewByNumber);
    tick(kKeypadTicks);
    typeDigit('1');
    typeDigit('2');
    EXPECT_EQ(numberText(), "12");
    // A touch on the field empties it.
    tapKey(30, 10);
    EXPECT_EQ(numberText(), "");

    // Typed, left and shown again: empty (the field empties on hide and on show).
    typeDigit('7');
    EXPECT_EQ(numberText(), "7");
    showView(0.0f);
    EXPECT_EQ(numberText(), "");
    runOn(m_ui, [&] { window()->getModelControlText()->setText("45"); });
    showView(kViewByNumber);
    EXPECT_EQ(numberText(), "");
    EXPECT_TRUE(assertions().empty());
}

TEST_F(EbyWinHelpCards, searchByNumber_holdingBackspace_deletesOneCharacterAtATime_untilTheTextIsEmpty)
{
    build();
    showView(kViewByNumber);
    tick(kKeypadTicks);
    for (const char digit : {'1', '2', '3'}) {
        typeDigit(digit);
    }
    ASSERT_EQ(numberText(), "123");
    CStateRecorder notes;
    std::string last = numberText();
    press(kKeypadX + 116 + 28, kKeypadY + 25);
    for (int count = 0; count <= 30; ++count) {
        if (count > 0) {
            tick();
        }
        const std::string now = numberText();
        if (now != last) {
            notes.note("tick " + std::to_string(count) + " \"" + now + "\"");
            last = now;
        }
    }
    release(kKeypadX + 116 + 28, kKeypadY + 25);
    // The press deletes one; the first repeat comes after 9 ticks, then every 7.
    EXPECT_EQ(notes.take(), (Lines{"tick 0 \"12\"", "tick 9 \"1\"", "tick 16 \"\""}));
}

TEST_F(EbyWinHelpCards, searchByNumber_theFolderCrumbAndParentButtonShowBelowTheRoot_theSourcesOnlyOpenTheirDevice)
{
    build();
    onArea([](UIM43::CUISubAppEmbroidery& area) {
        area.controller()->setValue(kViewByNumber);
        area.storageDeviceCatalog()->acquireDevice(CUIWinEmbroidery::kUserDesignsDevice, {}, true);
    });
    pump();
    const std::vector<UIF::CUIFWidget*> parts = searchParts();
    // Menu bar, search, keypad, tiles, three crumb positions, sources, home, parent folder.
    ASSERT_EQ(parts.size(), 10U);
    UIF::CUIFWidget* folderCrumb = nullptr;
    runOn(m_ui, [&] { folderCrumb = childWidgets(parts[6]).at(0); });
    UIF::CUIFWidget* const parentButton = parts[9];
    EXPECT_FALSE(visible(folderCrumb));
    EXPECT_FALSE(visible(parentButton));
    onArea([](UIM43::CUISubAppEmbroidery& area) {
        UICUtil::CUIStorageDeviceCatalog& catalog = *area.storageDeviceCatalog();
        catalog.openFolder(catalog.getNodeAt(catalog.indexOfName("motifs")));
    });
    pump();
    EXPECT_TRUE(visible(folderCrumb));
    EXPECT_TRUE(visible(parentButton));

    // One action each: open the device (no free-space bar to change here).
    std::vector<UIF::CUIFWidget*> sources;
    runOn(m_ui, [&] { sources = childWidgets(parts[7]); });
    ASSERT_EQ(sources.size(), 2U);
    for (UIF::CUIFWidget* source : sources) {
        runOn(m_ui, [&] { EXPECT_EQ(source->clickActions().size(), 1U); });
    }
    runOn(m_ui, [&] { sources[1]->runClickActions(); });
    settle();
    pump();
    onArea([](UIM43::CUISubAppEmbroidery& area) {
        EXPECT_STREQ(area.storageDeviceCatalog()->getDeviceName(), CUIWinEmbroidery::kCardDevice);
    });
    EXPECT_TRUE(assertions().empty());
}

// The window's knobs over two real mappers: what each knob drives while
// the help cards come and go.
class EbyWinHelpKnobs : public EbyWinHelpCards {
protected:
    void SetUp() override
    {
        EbyWinHelpCards::SetUp();
        runOn(m_ui, [&] {
            m_map = std::make_unique<CUIManualIncrementEncoder::CMIEMapAction>();
            for (std::int16_t code : {std::int16_t{1}, std::int16_t{2}}) {
                m_encoders.push_back(std::make_unique<CUIManualIncrementEncoder>(code));
                m_map->addEncoder(m_encoders.back().get());
                // What the knob did before any help card: a value of its own.
                m_before.push_back(new UIF::CUIFDefaultValueModel);
                m_before.back()->retain();
                m_encoders.back()->pushItem(
                    std::make_unique<CUIManualIncrementEncoder::CActionIncrementValue>(m_before.back(), 0.0f, 1.0f));
            }
        });
        m_app = std::make_unique<CKnobsApp>(*m_map);
    }
    void TearDown() override
    {
        runOn(m_ui, [&] {
            if (m_area != nullptr) {
                window()->close();
            }
        });
        pump();
        m_app.reset();
        runOn(m_ui, [&] {
            m_map.reset();
            m_encoders.clear();
            for (UIF::CUIFDefaultValueModel* model : m_before) {
                model->release();
            }
        });
        EbyWinHelpCards::TearDown();
    }
    CUIManualIncrementEncoder& encoder(int knob) { return *m_encoders.at(static_cast<std::size_t>(knob - 1)); }
    // What the knob drives: "before", the page of card 4 or 5, or its depth.
    std::string drives(int knob)
    {
        std::string line;
        runOn(m_ui, [&] {
            CUIManualIncrementEncoder& mapper = encoder(knob);
            if (mapper.stackSize() == 1) {
                line = "before";
                return;
            }
            // Which page a small turn scrolls.
            for (std::size_t card : {4U, 5U}) {
                UIF::CUIFValueModel* const scroll = pageOnUi(card)->scrollModel();
                scroll->setMaximum(1000.0f);
                scroll->setValue(0.0f);
            }
            auto* const top = mapper.topItem();
            ASSERT_NE(top, nullptr);
            top->increment(25.0f);
            for (std::size_t card : {4U, 5U}) {
                UIF::CUIFValueModel* const scroll = pageOnUi(card)->scrollModel();
                if (scroll->value() != 0.0f) {
                    line = "page " + std::to_string(card) + " by " + std::to_string(static_cast<int>(scroll->value()));
                    scroll->setValue(0.0f);
                }
            }
            line += " depth " + std::to_string(mapper.stackSize());
        });
        return line;
    }
    UIF::CUIFHTMLPanel* pageOnUi(std::size_t card)
    {
        PegThing* const content = contentOfOnUi(card);
        return dynamic_cast<UIF::CUIFHTMLPanel*>(childWidgets(childWidgets(content).at(1)).at(0));
    }
    PegThing* contentOfOnUi(std::size_t card)
    {
        for (PegThing* child = modeCard(card)->getFirstChild(); child != nullptr; child = child->getNext()) {
            const PegRect& rect = child->getRect();
            if (rect.right - rect.left + 1 == 432) {
                return child;
            }
        }
        return nullptr;
    }
    void note(CStateRecorder& notes, const std::string& step)
    {
        notes.note(step + ": knob 1 " + drives(1) + ", knob 2 " + drives(2));
    }

    std::unique_ptr<CUIManualIncrementEncoder::CMIEMapAction> m_map;
    std::vector<std::unique_ptr<CUIManualIncrementEncoder>> m_encoders;
    std::vector<UIF::CUIFDefaultValueModel*> m_before;
    std::unique_ptr<CKnobsApp> m_app;
};

TEST_F(EbyWinHelpKnobs, helpCards_pushTheirPageOnBothKnobsWhileShown_andGiveTheKnobsBackWhenLeft)
{
    build();
    CStateRecorder notes;
    note(notes, "built");
    showMode(kFeedDogCard);
    note(notes, "card 4");
    // A turn of knob 1 scrolls the page; closing gives both knobs back.
    runOn(m_ui, [&] {
        UIF::CUIFValueModel* const scroll = pageOnUi(4)->scrollModel();
        scroll->setMaximum(1000.0f);
        encoder(1).applyIncrements(1);
        EXPECT_GT(scroll->value(), 0.0f);
        scroll->setValue(0.0f);
    });
    tap(kCloseX, kCloseY);
    tick(12);
    EXPECT_EQ(mode(), 0.0f);
    note(notes, "closed");
    // Card 4, then card 5 through the bobbin button of its side panel.
    showMode(kFeedDogCard);
    tap(kBobbinX, kBobbinY);
    // Card 4's content slides out, then card 5's in.
    tick(24);
    EXPECT_EQ(mode(), kBobbinCard);
    note(notes, "card 5");
    tap(kCloseX, kCloseY);
    tick(12);
    note(notes, "closed");
    EXPECT_EQ(notes.take(), (Lines{"built: knob 1 before, knob 2 before",
                                   "card 4: knob 1 page 4 by 20 depth 2, knob 2 page 4 by 40 depth 2",
                                   "closed: knob 1 before, knob 2 before",
                                   "card 5: knob 1 page 5 by 20 depth 2, knob 2 page 5 by 40 depth 2",
                                   "closed: knob 1 before, knob 2 before"}));
    // The knobs' own values were never touched by the pages.
    runOn(m_ui, [&] {
        for (UIF::CUIFDefaultValueModel* model : m_before) {
            EXPECT_EQ(model->value(), 0.0f);
        }
    });
}

// The tutorial card over the controller's tutorial flag.
class EbyWinTutorial : public EbyWinHelpCards {
protected:
    void setTutorial(bool on)
    {
        onArea([on](UIM43::CUISubAppEmbroidery& area) { area.controller()->setTutorialActive(on); });
        pump();
    }
    // "hourglass", "page" or "none": what the tutorial deck shows.
    std::string showing()
    {
        std::string line = "none";
        runOn(m_ui, [&] {
            if (shown(window()->mainDeck()) != cardOf(window()->mainDeck(), 1)) {
                line = "work area";
                return;
            }
            auto* deck = dynamic_cast<UIF::CUIFCardDeck*>(childWidgets(cardOf(window()->mainDeck(), 1)).at(0));
            const int index = shownIndex(deck);
            line = index == 0 ? "hourglass" : (index == 1 ? "page" : "none");
        });
        return line;
    }
    std::string pageName()
    {
        std::string name;
        runOn(m_ui, [&] { name = window()->tutorialPage()->pageName(); });
        return name;
    }
    // Follows a link of the page: the linked page is loaded with recording.
    void followLink(const char* page)
    {
        runOn(m_ui, [&] { window()->tutorialPage()->loadPage(page, true); });
        pump();
    }
    void tapBack() { tap(428 + 22, 216 + 22); }
    void tapForward() { tap(428 + 22, 168 + 22); }
    // With the tutorial shown: the paging keys over links followed, then
    // the close key.
    void pageThroughAndClose()
    {
        tick();
        // Only the first page: neither key changes it.
        tapBack();
        EXPECT_EQ(pageName(), "sewing.htm");
        tapForward();
        EXPECT_EQ(pageName(), "sewing.htm");

        followLink("t155.htm");
        EXPECT_EQ(pageName(), "t155.htm");
        tapBack();
        EXPECT_EQ(pageName(), "sewing.htm");
        tapForward();
        EXPECT_EQ(pageName(), "t155.htm");

        // Back, then another link: the page that was ahead is gone.
        tapBack();
        followLink("t156.htm");
        tapForward();
        EXPECT_EQ(pageName(), "t156.htm");
        runOn(m_ui, [&] { EXPECT_EQ(window()->tutorialPage()->history(), (Lines{"sewing.htm", "t156.htm"})); });
        tapBack();
        EXPECT_EQ(pageName(), "sewing.htm");

        // The close key ends the tutorial: the work area again, the flag cleared.
        tap(435 + 19, 5 + 19);
        EXPECT_EQ(showing(), "work area");
        onArea([](UIM43::CUISubAppEmbroidery& area) { EXPECT_FALSE(area.controller()->isTutorialActive()); });
    }
};

TEST_F(EbyWinTutorial, showingTheCard_showsTheHourglassFirst_andThePageOneTickLater_everyTime)
{
    build();
    CStateRecorder notes;
    auto record = [&](const std::string& step) { notes.note(step + ": " + showing()); };
    record("built");
    setTutorial(true);
    record("shown");
    tick();
    record("tick 1");
    tick();
    record("tick 2");
    // Left while showing the page, shown again: the hourglass again.
    setTutorial(false);
    record("left");
    setTutorial(true);
    record("shown again");
    tick();
    record("tick 1");
    EXPECT_EQ(notes.take(), (Lines{"built: work area", "shown: hourglass", "tick 1: page", "tick 2: page",
                                   "left: work area", "shown again: hourglass", "tick 1: page"}));
}

// The tutorial paged through its linked pages and closed, in the window's
// first tree (built whole) and in a later one, which builds the card when
// the flag first shows it: the same keys, bound by then.
TEST_F(EbyWinTutorial, pagingKeys_moveThroughTheLinkedPages_andANewLinkDropsThePageAhead)
{
    for (const bool laterTree : {false, true}) {
        SCOPED_TRACE(laterTree ? "later tree" : "first tree");
        build();
        if (laterTree) {
            runOn(m_ui, [&] { EXPECT_FALSE(window()->mainDeck()->card(1)->isMade()); });
        }
        setTutorial(true);
        pageThroughAndClose();
        if (laterTree) {
            runOn(m_ui, [&] { EXPECT_TRUE(window()->mainDeck()->card(1)->isMade()); });
        }
        runOn(m_ui, [&] { window()->close(); });
        pump();
    }
}

}  // namespace
}  // namespace ebywintest::helpcardstest
