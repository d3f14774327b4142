// The setting cards of the mode deck and their side panel, and the two stitch-out screens that carry the same side panel: card 2's tree against its transcribed rows, the content sliding in and out on the kit clock, the states the side buttons show, the main-drive lock, and where the stitch-out screens' elements lie and what their keys do.
#include "EbyWinFixture.h"

#include "support/CStateRecorder.h"
#include "support/screen/ScreenCompare.h"

#include "UIM43/application/LookInspector.h"

#include "UICEby/CUICEbyCombinedDesign.h"
#include "UICEby/CUICEbyControl.h"
#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFFader.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFScrollablePanel.h"
#include "UIF/CUIFValueModel.h"

#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CParameter.h"
#include "SYMI/ISystemMGR.h"
#include "USSI/CMsgUSSSet.h"

#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace ebywintest::settingstest {
namespace {

using Lines = std::vector<std::string>;

// A system manager that knows a fixed set of component names.
class CNamesSystemMGR : public SYMI::ISystemMGR {
public:
    // The earlier instance is fetched in the initialiser list, before the body puts this object in
    // its place. The destructor hands that earlier one back, so nested managers must be destroyed
    // in the reverse order of their making.
    explicit CNamesSystemMGR(std::set<std::string> names)
        : m_names(std::move(names)), m_previous(SYMI::ISystemMGR::findInstance())
    {
        setInstance(this);
    }
    ~CNamesSystemMGR() override { setInstance(m_previous); }
    // A copy would put the earlier instance back a second time when it is destroyed.
    CNamesSystemMGR(const CNamesSystemMGR&) = delete;
    CNamesSystemMGR& operator=(const CNamesSystemMGR&) = delete;

    void registerSubSystem(SYMI::ISubSystemMGR* /*manager*/) override {}
    // The one query with a real answer: an exact match against the names given at construction.
    // The other overrides do nothing.
    bool isSubSystemRegistered(const std::string& name) override { return m_names.contains(name); }
    void resolveRelation(SYMI::ISubSystemMGR* /*usedManager*/) override {}
    void registerModeMaster(SYMI::IChangeRunModeCB* /*modeMaster*/) override {}
    void changeRunMode(std::int32_t /*runMode*/, std::int32_t /*subMode*/,
                       SYMI::IChangeRunModeCB* /*requester*/) override
    {
    }
    void terminate() override {}

private:
    std::set<std::string> m_names;
    // Not owned. It must outlive this object, because the destructor installs it again.
    SYMI::ISystemMGR* m_previous;
};

// Leading blanks stay, since the indentation carries the tree's depth in the comparison. A file
// that cannot be opened gives an empty list, so the comparison fails rather than the reading.
Lines transcribed(const char* file)
{
    std::ifstream in(file);
    Lines lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line[0] != '#') {
            lines.push_back(line);
        }
    }
    return lines;
}

// A setting card's lister lines without what lies in its content panel
// (48, 0, 432, 272): the frame, the content panel's own line and aspects.
Lines frameLines(const Lines& card)
{
    // Works on indentation: two blanks mark a child of the card, four or more something inside
    // that child. After the content panel's line, "    aspect ..." is kept, while "
    // CUIFCardDeck ..." and the deeper "      aspect ..." are dropped.
    Lines lines;
    bool inContent = false;
    for (const std::string& line : card) {
        if (inContent && line.rfind("    ", 0) == 0) {
            if (line.rfind("    aspect ", 0) == 0) {
                lines.push_back(line);
            }
            continue;
        }
        // Reached by the first line with less than four blanks, which also ends the content part.
        // The test runs anew for each such line, so a sibling after the content panel is kept
        // whole.
        inContent = line.rfind("  CUIFPanel (48,0,432,272)", 0) == 0;
        lines.push_back(line);
    }
    return lines;
}

// The side panel's positions from the top.
enum ESide : std::size_t { kTension = 0, kFoot, kHoop, kNeedle, kFeedDog, kBobbin, kSideCount };

// Adds time, touch and parameter helpers to the window fixture. The ones that change something end
// with pump(), so a test can read the outcome on its next line. A slide moves on with tick(), so
// it stands still until the test ticks.
class EbyWinSettings : public EbyWinFixture {
protected:
    void TearDown() override
    {
        // The base goes first so that the names manager is still installed while the fixture takes
        // its things down; only then does the earlier manager come back.
        EbyWinFixture::TearDown();
        m_system.reset();
    }
    // The components registered with the system manager while the tree is built.
    void registerComponents(std::set<std::string> names)
    {
        // Call it before build(), and once per test, since each manager remembers the one that was
        // installed when it was made.
        m_system = std::make_unique<CNamesSystemMGR>(std::move(names));
    }
    void tick(int count = 1)
    {
        // Each tick is pumped by itself, so what one tick sets off is handled before the next. A
        // tick stands for 50 ms of a slide, so tick(8) covers 400 ms.
        for (int i = 0; i < count; ++i) {
            runOn(m_ui, [&] { m_queue.timerTick(); });
            pump();
        }
    }
    void tap(int x, int y)
    {
        // Press and release are posted and pumped one at a time, so the release meets the state
        // the press has left. No timer tick runs between them, so a tap does not move a slide on.
        for (const std::uint16_t type : {PegMsg::kPointerDown, PegMsg::kPointerUp}) {
            PegMessage message(type);
            message.point = PegPoint{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
            message.data = type == PegMsg::kPointerDown ? 1 : 0;
            runOn(m_ui, [&] { m_queue.post(message); });
            pump();
        }
    }
    // Broadcasts a parameter as its owner would.
    void publish(PARI::CParameter* parameter)
    {
        // Callers pass a newly made parameter and do not use or delete it afterwards; the
        // reference made here takes it over.
        PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender().sendMsgPARParameterChanged(
            PARI::CParameterRef(parameter));
        settle();
        pump();
    }
    void publishRange(std::int32_t id, float standard, float low, float high, float value)
    {
        // The constructor takes default, low and high; the current value is set separately and may
        // differ from the default. A call with (131, 3, 0, 9, 9) gives a parameter at its upper
        // end whose default is still 3.
        auto* parameter = new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(standard),
                                               new PARI::CVariant(low), new PARI::CVariant(high));
        parameter->setValue(new PARI::CVariant(value));
        publish(parameter);
    }
    void setView(float number)
    {
        // Takes a view number, which is not the index of a card in the view deck: view 8 shows
        // card 1 and view 7 shows card 15.
        onArea([number](UIM43::CUISubAppEmbroidery& area) { area.controller()->setValue(number); });
        pump();
    }
    float mode()
    {
        float value = 0.0f;
        runOn(m_ui, [&] { value = window()->modeDeck()->selector()->value(); });
        return value;
    }
    void setMode(float value)
    {
        // Sets the selector directly, without a touch, and does not tick: a card opened this way
        // has its content still at the start of the slide.
        runOn(m_ui, [&] { window()->modeDeck()->selector()->setValue(value); });
        pump();
    }
    // The side panel's positions on mode card `card` (0: the view shown).
    std::vector<UIF::CUIFWidget*> sideOf(UIF::CUIFWidget* cardPanel)
    {
        // The argument is the card's own panel. The side frame is looked for by its place, not by
        // a child index, and its first child holds the six positions.
        std::vector<UIF::CUIFWidget*> found;
        runOn(m_ui, [&] {
            UIF::CUIFWidget* frame = nullptr;
            for (UIF::CUIFWidget* child : childWidgets(cardPanel)) {
                // The left edge comes from the card panel, so the match does not depend on where
                // the card lies horizontally.
                if (placeOf(child) == SPlace{cardPanel->getRect().left, 0, 54, 272}) {
                    frame = child;
                }
            }
            ASSERT_NE(frame, nullptr);
            found = childWidgets(childWidgets(frame).at(0));
        });
        // The assertion inside the lambda leaves only the lambda, so a missing frame ends up here
        // as an empty list. Callers check the size again before they index into it.
        EXPECT_EQ(found.size(), static_cast<std::size_t>(kSideCount));
        return found;
    }
    UIF::CUIFWidget* modeCard(std::size_t card) { return cardOf(window()->modeDeck(), card); }
    static UIF::CUIFCardDeck* deckIn(UIF::CUIFWidget* widget, std::size_t child = 0)
    {
        return testsupport::childAs<UIF::CUIFCardDeck>(widget, child, "a deck of the settings card");
    }
    ::testing::AssertionResult expectScreen(const std::string& name)
    {
        ::testing::AssertionResult result = ::testing::AssertionSuccess();
        // The comparison runs on "UI", where the widgets are handled, and the result leaves the
        // lambda through the captured variable.
        runOn(m_ui, [&] {
            result = testsupport::compareScreen(VXK_EBYWIN_REF_DIR, name, m_screen.getDisplayBuffer(),
                                                m_screen.getWidth(), m_screen.getHeight(), m_screen.getStride());
        });
        return result;
    }

    // Stays empty in tests that do not call registerComponents().
    std::unique_ptr<CNamesSystemMGR> m_system;
};

TEST_F(EbyWinSettings, settingCard2_matchesItsTranscribedRows)
{
    build();
    Lines listed;
    runOn(m_ui, [&] { listed = frameLines(UIM43::describeTree(modeCard(2))); });
    EXPECT_EQ(listed, transcribed(VXK_EBYWIN_CARD2_FILE));
    // Every setting card has the frame; card 3's marker clicks on release.
    runOn(m_ui, [&] {
        for (std::size_t card = 1; card <= 6; ++card) {
            const std::vector<UIF::CUIFWidget*> children = childWidgets(modeCard(card));
            ASSERT_EQ(children.size(), 3U) << card;
            EXPECT_EQ(placeOf(children[1]), (SPlace{48, 0, 432, 272})) << card;
        }
        // Indexed by card - 1. Sorted by y the markers belong to cards 2, 6, 1, 3, 4 and 5, which
        // is the order of the side panel: card 2's marker at y 3 lies at the tension button, card
        // 1's at y 90 at the hoop button.
        const SPlace markers[] = {{1, 90, 48, 42},  {1, 3, 48, 40},   {1, 134, 48, 47},
                                  {1, 184, 48, 42}, {1, 228, 48, 42}, {1, 46, 48, 42}};
        for (std::size_t card = 1; card <= 6; ++card) {
            window()->modeDeck()->selector()->setValue(0.0f);
            EXPECT_EQ(placeOf(childWidgets(modeCard(card)).at(2)), markers[card - 1]) << card;
        }
    });
}

TEST_F(EbyWinSettings, aSettingCard_slidesItsContentIn_andOutBeforeTheNextCardShows)
{
    build();
    CStateRecorder recorder;
    // With an empty label for reactives, the list compared at the end holds just the lines that
    // note() writes.
    recorder.setLabeller([](const OMReactive& /*reactive*/) { return std::string(); });
    UIF::CUIFWidget* content = nullptr;
    runOn(m_ui, [&] { content = childWidgets(modeCard(2)).at(1); });
    auto note = [&] {
        runOn(m_ui, [&] {
            const int card = shownIndex(window()->modeDeck());
            std::string line = "mode card " + std::to_string(card);
            // The position is added only for card 2, because `content` belongs to that card.
            if (card == 2) {
                line += " x " + std::to_string(content->getRect().left);
            }
            recorder.note(line);
        });
    };
    // In: from 720 pixels right of its place (48) to its place in 8 steps.
    setMode(2.0f);
    note();
    // After tick n the content is still 720 * 2^(-1.25 n) pixels from its place, cut to whole
    // pixels: 302.7 after the first tick gives x 350, 127.3 after the second gives 175, and 0.7
    // after the eighth gives 48.
    for (int i = 0; i < 8; ++i) {
        tick();
        note();
    }
    // Out: the card stays while its content slides out, then card 0 shows.
    setMode(0.0f);
    note();
    // One tick more than the slide takes. The way out is the same curve from the other end: 48 +
    // 720 - 302.7 gives 465 after the first tick, and the eighth reaches 767. The deck changes to
    // card 0 on the ninth.
    for (int i = 0; i < 9; ++i) {
        tick();
        note();
    }
    // The exponential ease-out of 400 ms: 8 steps of 50 ms each way.
    const Lines expected{"mode card 2 x 768", "mode card 2 x 350", "mode card 2 x 175", "mode card 2 x 101",
                         "mode card 2 x 70",  "mode card 2 x 57",  "mode card 2 x 51",  "mode card 2 x 49",
                         "mode card 2 x 48",  "mode card 2 x 48",  "mode card 2 x 465", "mode card 2 x 640",
                         "mode card 2 x 714", "mode card 2 x 745", "mode card 2 x 758", "mode card 2 x 764",
                         "mode card 2 x 766", "mode card 2 x 767", "mode card 0"};
    EXPECT_EQ(recorder.take(), expected);
}

TEST_F(EbyWinSettings, sidePanel_showsTheTensionDeviationPlateSetFeedDogAndBobbin)
{
    build();
    // The positions are taken from card 2 but checked while mode 0 is set, so they must follow
    // their parameters on a card that is not in front.
    const std::vector<UIF::CUIFWidget*> side = sideOf(modeCard(2));
    ASSERT_EQ(side.size(), static_cast<std::size_t>(kSideCount));
    setMode(0.0f);

    // Tension at default 3.0 in 0.0 .. 9.0, offset at its default.
    struct STension {
        float value;
        int card;
        bool selected;
    };
    // 3.025 is the telling row: the change is too small to leave card 5, yet the button is
    // selected because the value is no longer the default.
    const STension tensions[] = {{3.0f, 5, false}, {3.025f, 5, true}, {9.0f, 9, true}, {0.0f, 0, true}};
    // The offset is published before any tension value, since the button needs both parameters.
    publishRange(16, 0.0f, -1.0f, 1.0f, 0.0f);
    for (const STension& test : tensions) {
        SCOPED_TRACE(test.value);
        publishRange(131, 3.0f, 0.0f, 9.0f, test.value);
        runOn(m_ui, [&] {
            EXPECT_EQ(shownIndex(deckIn(side[kTension])), test.card);
            EXPECT_EQ(side[kTension]->model()->isSelected(), test.selected);
        });
    }

    // The plate set by the largest stitch width: 2, 3 or 5 icons.
    struct SWidth {
        // `outer` is the card of the needle position's deck and `inner` the card of the deck
        // nested in it; -1 means that the outer card holds the icons directly.
        float width;
        int outer;
        int inner;
    };
    // The last two rows enclose a limit: 7.0 still gives three icons, 7.5 gives five.
    const SWidth widths[] = {{1.0f, 0, -1}, {7.0f, 1, 0}, {7.5f, 1, 1}};
    for (const SWidth& test : widths) {
        SCOPED_TRACE(test.width);
        publishRange(764, 5.5f, 0.0f, 9.0f, test.width);
        runOn(m_ui, [&] {
            UIF::CUIFCardDeck* const plates = deckIn(side[kNeedle]);
            ASSERT_NE(plates, nullptr);
            EXPECT_EQ(shownIndex(plates), test.outer);
            if (test.inner >= 0) {
                // Two decks lie one inside the other here: the wider plates' deck is the first
                // child of the outer card, and the icon deck that is counted is the first child of
                // its current card.
                UIF::CUIFCardDeck* const wider = deckIn(plates->currentCard()->widget());
                EXPECT_EQ(shownIndex(wider), test.inner);
                EXPECT_EQ(deckIn(wider->currentCard()->widget())->cardCount(), test.inner == 0 ? 3U : 5U);
            } else {
                EXPECT_EQ(deckIn(plates->currentCard()->widget())->cardCount(), 2U);
            }
        });
    }

    // No feed-dog or bobbin-monitor component: an empty place and the plain bobbin.
    runOn(m_ui, [&] {
        // These two positions are decks themselves, whereas the tension and needle positions hold
        // their deck as a child.
        auto* feedDog = dynamic_cast<UIF::CUIFCardDeck*>(side[kFeedDog]);
        auto* bobbin = dynamic_cast<UIF::CUIFCardDeck*>(side[kBobbin]);
        ASSERT_NE(feedDog, nullptr);
        ASSERT_NE(bobbin, nullptr);
        // The empty card draws nothing: no feed-dog button anywhere.
        EXPECT_NE(shownIndex(feedDog), 1);
        EXPECT_TRUE(childWidgets(feedDog->card(0)->widget()).empty());
        // The place keeps its size although nothing is drawn in it.
        EXPECT_EQ(placeOf(feedDog), (SPlace{0, 183, 54, 44}));
        EXPECT_EQ(shownIndex(bobbin), 0);
        EXPECT_STREQ(childWidgets(bobbin->currentCard()->widget()).at(0)->helpPage(), "w5047");
    });
}

TEST_F(EbyWinSettings, bobbinMonitor_aWarningBlinksBetweenItsTwoImagesEvery15Ticks)
{
    // Must come before build(). With these names both positions show card 1, where the test
    // without them finds the plain bobbin and no feed-dog button.
    registerComponents({"LTO", "FFY"});
    build();
    setView(8.0f);
    const std::vector<UIF::CUIFWidget*> side = sideOf(cardOf(window()->viewDeck(), 1));
    ASSERT_EQ(side.size(), static_cast<std::size_t>(kSideCount));
    runOn(m_ui, [&] {
        EXPECT_EQ(shownIndex(dynamic_cast<UIF::CUIFCardDeck*>(side[kFeedDog])), 1);
        EXPECT_EQ(shownIndex(dynamic_cast<UIF::CUIFCardDeck*>(side[kBobbin])), 1);
    });
    UIF::CUIFCardDeck* level = nullptr;
    runOn(m_ui, [&] {
        level = deckIn(testsupport::shownCardAs(
            testsupport::widgetAs<UIF::CUIFCardDeck>(side[kBobbin], "the bobbin deck"), "the bobbin's card"));
        ASSERT_NE(level, nullptr);
        // Card 0 until a fill level is published.
        EXPECT_EQ(shownIndex(level), 0);
    });
    // 10 percent: warning grade 2 shows the last card, whose deck blinks.
    publish(new PARI::CParameter(static_cast<std::uint16_t>(UIM43::CUIModelLowerBobbinFillLevel::kFillLevelId),
                                 new PARI::CVariant(10.0f)));
    UIF::CUIFCardDeck* blink = nullptr;
    runOn(m_ui, [&] {
        ASSERT_EQ(shownIndex(level), 1);
        blink = deckIn(testsupport::shownCardAs(level, "the fill level's card"));
        ASSERT_NE(blink, nullptr);
    });
    std::vector<int> cards;
    // Each sample is taken before its tick, so cards[i] is the state after i ticks: 0 to 14 show
    // the first image, 15 to 29 the second, and sample 30 is there to see the first one return.
    for (int i = 0; i < 31; ++i) {
        runOn(m_ui, [&] { cards.push_back(shownIndex(blink)); });
        tick();
    }
    EXPECT_EQ(std::count(cards.begin(), cards.begin() + 15, 0), 15);
    EXPECT_EQ(std::count(cards.begin() + 15, cards.begin() + 30, 1), 15);
    EXPECT_EQ(cards[30], 0);
    // The second image lies 4 pixels to the right of the deck's own left edge.
    runOn(m_ui, [&] { EXPECT_EQ(placeOf(blink->card(1)->widget()).x, placeOf(blink).x + 4); });
}

TEST_F(EbyWinSettings, whileTheMainDriveRuns_theHoopButtonIsLocked_theTensionButtonOpensItsCard)
{
    build();
    // The tension button reacts once its parameters are known.
    publishRange(16, 0.0f, -1.0f, 1.0f, 0.0f);
    publishRange(131, 3.0f, 0.0f, 9.0f, 3.0f);
    // The stopped stitch-out leaves the whole side panel free.
    setView(7.0f);
    USSI::CMsgUSSSet::CMsgUSSSetSender().sendMsgUSSSet(true);
    settle();
    pump();
    // Hoop and needle locked, tension not.
    tap(27, 110);
    // An unchanged mode is the sign of the lock, as a free hoop button would open card 1.
    EXPECT_EQ(mode(), 0.0f);
    tap(27, 150);
    EXPECT_EQ(mode(), 0.0f);
    tap(27, 20);
    EXPECT_EQ(mode(), 2.0f);
    // The marker of card 2 still returns to card 0, once the content slid out.
    tick(9);
    // This point lies inside card 2's marker at (1, 3), which is 48 by 40.
    tap(25, 20);
    tick(9);
    EXPECT_EQ(mode(), 0.0f);
    USSI::CMsgUSSSet::CMsgUSSSetSender().sendMsgUSSSet(false);
    settle();
    pump();
    // The same touch as the first one, now with the drive stopped: card 1 opens, so it was the
    // running drive that held it back before.
    tap(27, 110);
    EXPECT_EQ(mode(), 1.0f);
}

TEST_F(EbyWinSettings, stitchOutRunning_liesAtItsPlaces)
{
    build();
    // The toggles show once their parameters are known.
    for (const std::int32_t id : {410, 483, 135}) {
        publish(new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(false)));
    }
    setView(8.0f);
    UIF::CUIFWidget* const card = cardOf(window()->viewDeck(), 1);
    runOn(m_ui, [&] {
        EXPECT_EQ(shown(window()->viewDeck()), card);
        const std::vector<UIF::CUIFWidget*> children = childWidgets(card);
        ASSERT_EQ(children.size(), 12U);
        // `part` is an index into the card's children. A null `help` means that the help page is
        // not checked, not that the widget has none.
        struct SCase {
            std::size_t part;
            SPlace place;
            const char* help;
        };
        const SCase cases[] = {
            {0, {64, 46, 362, 170}, nullptr},  {1, {326, 49, 95, 36}, "w4657"},   {2, {430, 0, 50, 272}, nullptr},
            {3, {314, 217, 56, 48}, "w4780"},  {5, {145, 220, 161, 20}, nullptr}, {6, {145, 241, 161, 20}, nullptr},
            {7, {62, 221, 82, 18}, nullptr},   {8, {62, 242, 82, 18}, nullptr},   {9, {0, 0, 54, 272}, nullptr},
            {11, {372, 217, 56, 48}, "w0142"},
        };
        for (const SCase& test : cases) {
            SCOPED_TRACE(test.part);
            EXPECT_EQ(placeOf(children[test.part]), test.place);
            if (test.help != nullptr) {
                EXPECT_STREQ(children[test.part]->helpPage(), test.help);
            }
        }
        // Compared for equality, so a further style bit would fail as well.
        EXPECT_EQ(children[0]->getStyle(), CUIWinEmbroidery::kDesignViewOptions);
    });
    EXPECT_TRUE(expectScreen("view8_running.png"));
}

TEST_F(EbyWinSettings, stitchOutStopped_scrollsItsToolsAndStepsNoFurtherThanItsStopLayers)
{
    build();
    setView(7.0f);
    UIF::CUIFWidget* const card = cardOf(window()->viewDeck(), 15);
    std::vector<UIF::CUIFWidget*> children;
    runOn(m_ui, [&] {
        EXPECT_EQ(shown(window()->viewDeck()), card);
        children = childWidgets(card);
    });
    // Checked outside the lambda so that a wrong count ends the test before children[4] is used.
    ASSERT_EQ(children.size(), 10U);
    EXPECT_TRUE(expectScreen("view7_stopped.png"));

    // Without stop layers neither step key moves the selection.
    UIF::CUIFValueModel* selector = nullptr;
    onArea([&](UIM43::CUISubAppEmbroidery& area) {
        selector = area.controller()->getCombinedDesign()->getModelStopLayerSelector();
    });
    tap(88, 240);
    tap(333, 240);
    // -1 stands for no stop layer selected.
    runOn(m_ui, [&] { EXPECT_EQ(selector->value(), -1.0f); });

    // The endless-fill key lies below the frame until the column is dragged up.
    UIF::CUIFWidget* endless = nullptr;
    runOn(m_ui, [&] {
        UIF::CUIFWidget* const column = childWidgets(children[4]).at(0);
        endless = childWidgets(column).back();
        EXPECT_STREQ(endless->helpPage(), "w5515");
        // 265 is the lower edge of the frame, 43 + 222, the same bounds as in the last check.
        EXPECT_GT(placeOf(endless).y, 265);
    });
    auto pointer = [&](std::uint16_t type, int y) {
        PegMessage message(type);
        message.point = PegPoint{390, static_cast<std::int16_t>(y)};
        message.data = type == PegMsg::kPointerUp ? 0 : 1;
        // A move carries its step up or down.
        message.rect.right = 0;
        // The step must agree with the loop below, which moves the pointer up by 10 pixels at a
        // time.
        message.rect.bottom = type == PegMsg::kPointerMove ? -10 : 0;
        runOn(m_ui, [&] { m_queue.post(message); });
        pump();
    };
    pointer(PegMsg::kPointerDown, 250);
    // From the press at 250 to 60 this makes 19 moves, 190 pixels in all, each followed by a tick
    // so that the column's timers run during the drag.
    for (int y = 240; y >= 60; y -= 10) {
        pointer(PegMsg::kPointerMove, y);
        tick();
    }
    pointer(PegMsg::kPointerUp, 60);
    // Until the column comes to rest.
    tick(100);
    runOn(m_ui, [&] {
        // With its height of 48 the key must now lie wholly inside the frame, from 43 to 265.
        EXPECT_GE(placeOf(endless).y, 43);
        EXPECT_LE(placeOf(endless).y + 48, 43 + 222);
    });
}

TEST_F(EbyWinSettings, theSkipKey_sendsTheSkipEventToTheController)
{
    CStateRecorder recorder;
    build();
    setView(7.0f);
    // Throws away what building and the view change recorded, so that only the touch is counted.
    recorder.take();
    // The skip key at (3, 104) of the column at (359, 43).
    tap(390, 170);
    settle();
    const Lines lines = recorder.take();
    // Exactly one: press and release together must not send the event twice.
    EXPECT_EQ(
        std::count_if(lines.begin(), lines.end(),
                      [](const std::string& line) { return line.find("evUICEbySkipStitches") != std::string::npos; }),
        1)
        << ::testing::PrintToString(lines);
}

}  // namespace
}  // namespace ebywintest::settingstest
