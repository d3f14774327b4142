// The machine-setting screens and the cutting-length screen at work: the cutting length's texts, gauge and late encoder bindings, the presser feet and machine function 17, the needle reminder's save, the help pages' scrolling, the tension's encoders and offsets, and the thread tension screen's picture.
#include "SettingAppFixture.h"

#include "support/CStateRecorder.h"
#include "support/screen/WidgetAs.h"

#include "UICUtil/CUIModelFoot.h"
#include "VFM/CKeyCodeMap.h"
#include "VFM/CKeyCodeMapEntry.h"
#include "VFMI/CMsgVFMVirtualFunction.h"

#include "UIF/CUIFBarGraph.h"
#include "UIF/CUIFHTMLPanel.h"
#include "UIF/CUIFList.h"
#include "UIF/CUIFPanel.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace sewsettingtest {
namespace {

class SettingScreens : public SettingAppFixture {
protected:
    void SetUp() override
    {
        m_recorder.setLabeller([](const OMReactive& /*reactive*/) { return std::string(); });
        SettingAppFixture::SetUp();
    }
    // The lines of the machine that begin with `prefix`.
    Lines machineLines(const std::string& prefix)
    {
        Lines found;
        for (const std::string& line : machine()) {
            if (line.rfind(prefix, 0) == 0) {
                found.push_back(line);
            }
        }
        return found;
    }
    std::string bindingsLine() { return "encoders " + std::to_string(bindings(1)) + " " + std::to_string(bindings(2)); }
    // Opens `card` from the main sewing screen and turns the ticks until it
    // shows (the right-hand deck slides out first).
    void showNow(int card)
    {
        choose(mainDeck(), card);
        for (int tick = 0; tick < 12 && shownOn(mainDeck()) != card; ++tick) {
            ticks(1);
        }
        ASSERT_EQ(shownOn(mainDeck()), card);
    }

    CStateRecorder m_recorder;
};

// Children of the cutting-length screen's content area, in add order.
constexpr int kUpperLabel = 1;
constexpr int kLowerLabel = 2;
constexpr int kAnimation = 3;
constexpr int kDial = 4;

TEST_F(SettingScreens, cuttingLength_showsItsLabelsInHalves_theUpperAndTheDialReducedByTwo_theGaugeOverTwoTo33)
{
    open(14);
    UIF::CUIFWidget* const area = childAt(childAt(screen(14), 1), 0);
    UIF::CUIFWidget* const dialText = childAt(childAt(area, kDial), 0);
    auto* animation = dynamic_cast<UIF::CUIFCardDeck*>(childAt(area, kAnimation));
    ASSERT_NE(animation, nullptr);
    auto* gauge = dynamic_cast<UIF::CUIFBarGraph*>(childAt(animation->card(1)->widget(), 0));
    ASSERT_NE(gauge, nullptr);
    struct SRow {
        float length;
        const char* upper;
        const char* lower;
        const char* dial;
        float gauge;
    };
    const SRow rows[] = {
        {12.0f, "10.0 mm", "12.0 mm", "10.0", 10.0f},
        {12.3f, "10.5 mm", "12.5 mm", "10.5", 10.3f},
        {33.0f, "31.0 mm", "33.0 mm", "31.0", 31.0f},
        {2.0f, "0.0 mm", "2.0 mm", "0.0", 0.0f},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.length);
        publish(floatParameter(167, 12.0f, row.length, 2.0f, 33.0f));
        EXPECT_EQ(textOf(childAt(area, kUpperLabel)), row.upper);
        EXPECT_EQ(textOf(childAt(area, kLowerLabel)), row.lower);
        EXPECT_EQ(textOf(dialText), row.dial);
        // The gauge's range is fixed at 0 to 31: full at 33, empty at 2.
        EXPECT_NEAR(valueOf(static_cast<UIF::CUIFValueModel*>(gauge->model())), row.gauge, 1e-4);
    }
}

TEST_F(SettingScreens, cuttingLength_theEncodersChangeTheLengthOnlyOnceTheGaugeShows_fiveTicksAfterTheScreen)
{
    publish(floatParameter(167, 12.0f, 12.0f, 2.0f, 33.0f));
    const std::string base = bindingsLine();
    showNow(14);
    auto* animation = dynamic_cast<UIF::CUIFCardDeck*>(childAt(childAt(childAt(screen(14), 1), 0), kAnimation));
    ASSERT_NE(animation, nullptr);
    machine();
    // Each tick: the animation's card, the encoders' bindings, and whether
    // a turn of encoder 1 asked for another length.
    for (int tick = 0; tick <= 6; ++tick) {
        turn(1, 1);
        const Lines asked = machineLines("167=");
        m_recorder.note("tick " + std::to_string(tick) + " card " + std::to_string(shownOn(animation)) + " " +
                        bindingsLine() + (asked.empty() ? " -" : " " + asked.front()));
        publish(floatParameter(167, 12.0f, 12.0f, 2.0f, 33.0f));
        machine();
        ticks(1);
    }
    // The sewing screen's middle panel lets both encoders go while another
    // screen is shown: until tick 5 nothing is mapped, then the length.
    const std::string none = "encoders 0 0";
    const std::string mapped = "encoders 1 1";
    // A detent is 32 steps of 0.5 (travel 0).
    const Lines expected{"tick 0 card 0 " + none + " -",          "tick 1 card 0 " + none + " -",
                         "tick 2 card 0 " + none + " -",          "tick 3 card 0 " + none + " -",
                         "tick 4 card 0 " + none + " -",          "tick 5 card 1 " + mapped + " 167=28.00",
                         "tick 6 card 1 " + mapped + " 167=28.00"};
    EXPECT_EQ(m_recorder.take(), expected);

    // Leaving pops both; showing again starts the animation anew.
    open(0);
    EXPECT_EQ(bindingsLine(), base);
    showNow(14);
    EXPECT_EQ(shownOn(animation), 0);
}

TEST_F(SettingScreens, cuttingLength_closeAlsoResetsTheRightHandDeck_backAndTheCrumbOnlyReturn)
{
    struct SRow {
        const char* way;
        int x;
        int y;
        int rightCard;
    };
    const SRow rows[] = {{"close", 456, 22, 0}, {"BACK", 84, 22, 1}, {"crumb", 110, 22, 1}};
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.way);
        choose(window()->rightDeck(), 1);
        ticks(kSlideTicks);
        open(14);
        tapAt(row.x, row.y);
        EXPECT_EQ(shownOn(mainDeck()), 0);
        EXPECT_EQ(shownOn(window()->rightDeck()), row.rightCard);
    }
}

// The foot list's feet and the current one, as the machine publishes them.
class SettingFeet : public SettingScreens {
protected:
    void SetUp() override
    {
        // Machine function 17 on a key of its own.
        VFM::CKeyCodeMap::Entries entries;
        entries.push_back(std::make_unique<VFM::CKeyCodeMapEntry>(17, std::vector<std::uint16_t>{0}, true, 0,
                                                                  std::vector<std::uint16_t>{}));
        VFM::CKeyCodeMap::destroyInstance();
        ASSERT_NE(VFM::CKeyCodeMap::createInstance(std::move(entries)), nullptr);
        SettingScreens::SetUp();
        publish(parameter(368, new CVariant(CVariant::StringVector{}),
                          new CVariant(CVariant::StringVector{"1C", "2A", "3", "4"})));
        publish(parameter(350, new CVariant(""), new CVariant("2A")));
        publish(boolParameter(369, true));
        machine();
    }
    // Window thread: foot panel, page deck, foot page, holder deck, grid
    // card, grid frame, scrollable panel, list.
    UIF::CUIFList* gridOnWindowThread()
    {
        auto* pages = testsupport::childAs<UIF::CUIFCardDeck>(childAt(screen(8), 1), 0, "the foot page deck");
        auto* holder = testsupport::childAs<UIF::CUIFCardDeck>(testsupport::cardAs(pages, 0, "the foot page"), 0,
                                                               "the holder deck");
        return testsupport::childAs<UIF::CUIFList>(
            childAt(childAt(testsupport::cardAs(holder, 0, "the grid card"), 2), 0), 0, "the grid's list");
    }
    UIF::CUIFList* grid()
    {
        UIF::CUIFList* found = nullptr;
        runOn(m_thread, [&] { found = gridOnWindowThread(); });
        return found;
    }
    // Per item of the grid: its foot's mark (the card its mark deck shows).
    std::string marks()
    {
        std::string line;
        runOn(m_thread, [&] {
            UIF::CUIFList* const list = gridOnWindowThread();
            for (std::size_t i = 0; i < list->itemCount(); ++i) {
                UIF::CUIFWidget* const item = list->itemWidget(i);
                auto* deck = item != nullptr ? dynamic_cast<UIF::CUIFCardDeck*>(childAt(item, 0)) : nullptr;
                line += deck != nullptr ? std::to_string(sewwintest::shownCard(deck)) : "?";
            }
        });
        return line;
    }
    PegPoint centreOfItem(std::size_t index)
    {
        PegPoint point{};
        runOn(m_thread, [&] {
            const PegRect& rect = gridOnWindowThread()->itemWidget(index)->getRect();
            point = PegPoint{static_cast<std::int16_t>((rect.left + rect.right) / 2),
                             static_cast<std::int16_t>((rect.top + rect.bottom) / 2)};
        });
        return point;
    }
};

TEST_F(SettingFeet, touchingAnotherFoot_makesItCurrentAndMovesTheMark_touchingTheCurrentResetsItsRecognition)
{
    open(8);
    ASSERT_NE(grid(), nullptr);
    EXPECT_EQ(marks(), "1211");
    const PegPoint third = centreOfItem(2);
    tapAt(third.x, third.y);
    EXPECT_EQ(machineLines("350="), Lines{"350=3"});
    EXPECT_EQ(marks(), "1121");
    const PegPoint current = centreOfItem(2);
    tapAt(current.x, current.y);
    EXPECT_EQ(machineLines("3"), Lines{"369=0"});
}

TEST_F(SettingFeet, function17_resetsTheRecognitionOnlyWhileTheFootPanelIsShown)
{
    VFMI::CMsgVFMVirtualFunction::CMsgVFMVirtualFunctionSender keys;
    struct SRow {
        int card;
        bool resets;
    };
    const SRow rows[] = {{0, false}, {8, true}, {0, false}, {7, false}, {8, true}};
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.card);
        open(row.card);
        publish(boolParameter(369, true));
        machine();
        keys.sendMsgVFMVirtualFunction(17);
        settle();
        pump();
        EXPECT_EQ(machineLines("369="), row.resets ? Lines{"369=0"} : Lines{});
    }
}

TEST_F(SettingFeet, theScreenOpensOnTheFootPageEvenWhenLeftOnTheSearchPage_theFilterWrapsFrom1To0)
{
    open(8);
    auto* pages = dynamic_cast<UIF::CUIFCardDeck*>(childAt(childAt(screen(8), 1), 0));
    // The search button at (342, 3) of the page deck at (56, 0).
    tapAt(417, 22);
    EXPECT_EQ(shownOn(pages), 1);
    open(0);
    open(8);
    EXPECT_EQ(shownOn(pages), 0);
    UIF::CUIFValueModel* const filter = UICUtil::CUIModelFoot::getInstance()->filterSwitch();
    // The filter button at (208, 0, 82, 44) of the grid card.
    const float expected[] = {1.0f, 0.0f, 1.0f};
    for (const float value : expected) {
        tapAt(56 + 208 + 41, 22);
        EXPECT_EQ(valueOf(filter), value);
    }
}

TEST_F(SettingScreens, needleReminder_leftAnyWay_savesTheSettingsOnce_andTheScreenReopensOnTheCardShownLast)
{
    struct SRow {
        const char* way;
        int x;
        int y;
        int next;
    };
    // The reminder button (349, 50) of the selection card, which lies at
    // (59, 0) on the screen; the breadcrumb back (0, 8, 51, 29) of the
    // reminder card.
    const SRow rows[] = {
        {"breadcrumb back", 84, 22, 12}, {"close", 456, 22, 0}, {"back", 25, 157, 0}, {"tension cell", 28, 25, 7}};
    auto* cards = dynamic_cast<UIF::CUIFCardDeck*>(childAt(childAt(screen(12), 1), 0));
    ASSERT_NE(cards, nullptr);
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.way);
        open(12);
        if (shownOn(cards) != 1) {
            tapAt(438, 82);
        }
        ASSERT_EQ(shownOn(cards), 1);
        EXPECT_EQ(machine(), Lines{});
        tapAt(row.x, row.y);
        EXPECT_EQ(shownOn(mainDeck()), row.next);
        EXPECT_EQ(machine(), Lines{"save"});
        open(0);
    }
    // Left on the reminder card, it opens there again.
    open(12);
    tapAt(438, 82);
    open(0);
    machine();
    open(12);
    EXPECT_EQ(shownOn(cards), 1);
    EXPECT_EQ(machine(), Lines{});
}

TEST_F(SettingScreens, helpPages_bothEncodersScrollWithinThePage_theSecondTwiceAsFar_andArePoppedOnHide)
{
    struct SRow {
        int card;
        const char* page;
    };
    const SRow rows[] = {{9, "t303.htm"}, {10, "t155.htm"}, {13, "t156.htm"}};
    const std::string base = bindingsLine();
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.page);
        open(row.card);
        // Page frame, then the page: the panel's last child.
        UIF::CUIFWidget* panel = nullptr;
        runOn(m_thread, [&] {
            UIF::CUIFWidget* const frame = screen(row.card);
            panel = row.card == 9 ? childAt(childAt(childAt(frame, 0), 0), 0) : childAt(frame, 1);
        });
        auto* page = dynamic_cast<UIF::CUIFHTMLPanel*>(childAt(lastChildOf(panel), 0));
        ASSERT_NE(page, nullptr);
        UIF::CUIFValueModel* scroll = nullptr;
        runOn(m_thread, [&] { scroll = page->scrollModel(); });
        const float end = valueOf(scroll) + 0.0f;
        float range = 0.0f;
        runOn(m_thread, [&] { range = scroll->maximum(); });
        EXPECT_EQ(end, 0.0f);
        m_recorder.note("shown " + bindingsLine());
        turn(1, 1);
        m_recorder.note("encoder 1 at " + std::to_string(static_cast<int>(valueOf(scroll))));
        runOn(m_thread, [&] { scroll->setValue(0.0f); });
        turn(2, 1);
        m_recorder.note("encoder 2 at " + std::to_string(static_cast<int>(valueOf(scroll))));
        turn(1, 100);
        m_recorder.note("far on at " + std::to_string(static_cast<int>(valueOf(scroll))));
        turn(2, -100);
        m_recorder.note("far back at " + std::to_string(static_cast<int>(valueOf(scroll))));
        open(0);
        m_recorder.note("hidden " + bindingsLine());
        // A detent is 32 steps: 640 and 1280 pixels, within the page's range.
        const int last = static_cast<int>(range);
        // The sewing screen's middle panel lets both go while the page is
        // shown: only the page's own mappings are there.
        const std::string pushed = "encoders 1 1";
        EXPECT_EQ(m_recorder.take(), (Lines{"shown " + pushed, "encoder 1 at " + std::to_string(std::min(640, last)),
                                            "encoder 2 at " + std::to_string(std::min(1280, last)),
                                            "far on at " + std::to_string(last), "far back at 0", "hidden " + base}));
    }
}

TEST_F(SettingScreens, tension_bothEncodersSetItInStepsOf0025_theOffsetDialResetsTheOffsetAndSavesAsItGoes)
{
    publish(floatParameter(14, 0.5f, 0.1f, 0.0f, 2.0f));
    open(7);
    machine();
    turn(1, 1);
    turn(2, -2);
    const Lines asked = machineLines("14=");
    // One detent is 32 steps of 0.025.
    EXPECT_EQ(asked, (Lines{"14=0.90", "14=0.00"}));

    // The offset dial shows while an offset is set; a touch resets it, the
    // dial goes and the settings are saved.
    auto* offsetDeck = dynamic_cast<UIF::CUIFCardDeck*>(
        childAt(dynamic_cast<UIF::CUIFCardDeck*>(
                    childAt(dynamic_cast<UIF::CUIFCardDeck*>(childAt(childAt(screen(7), 1), 0))->card(0)->widget(), 0))
                    ->card(1)
                    ->widget(),
                0));
    ASSERT_NE(offsetDeck, nullptr);
    // Its empty card draws nothing, so the deck counts as showing none.
    EXPECT_NE(shownOn(offsetDeck), 1);
    publish(floatParameter(15, 0.0f, 0.2f, -1.0f, 1.0f));
    EXPECT_EQ(shownOn(offsetDeck), 1);
    machine();
    // The dial (0, 0, 106, 48) of the deck at (23, 49) of the form.
    tapAt(48 + 23 + 53, 49 + 24);
    EXPECT_EQ(machine(), (Lines{"15=0.00", "save"}));
    EXPECT_NE(shownOn(offsetDeck), 1);
}

TEST_F(SettingScreens, tension_inDebugMode_showsTheDebugForm_whoseOffsetKeysStepAndSaveOnEachRelease)
{
    publish(longParameter(630, 0, -10, 10));
    open(7);
    auto* forms = dynamic_cast<UIF::CUIFCardDeck*>(childAt(childAt(screen(7), 1), 0));
    ASSERT_NE(forms, nullptr);
    EXPECT_EQ(shownOn(forms), 0);
    // The debug mode's keyword as the welcome text, while the screen shows.
    publish(parameter(259, new CVariant(""), new CVariant("VORNA")));
    ASSERT_EQ(shownOn(forms), 1);
    machine();
    // The lower row's minus and plus (0, 1) and (74, 1) of the offset panel
    // at (14, 43) of the form.
    tapAt(48 + 14 + 26, 43 + 1 + 24);
    tapAt(48 + 14 + 74 + 26, 43 + 1 + 24);
    EXPECT_EQ(machine(), (Lines{"630=-1", "save", "630=0", "save"}));
    publish(parameter(259, new CVariant(""), new CVariant("")));
    EXPECT_EQ(shownOn(forms), 0);
}

TEST_F(SettingScreens, tensionScreen_looksAsItsRowsSay)
{
    publish(floatParameter(14, 0.5f, 0.35f, 0.0f, 1.0f));
    open(7);
    EXPECT_TRUE(expectScreen("tension_screen.png"));
}
}  // namespace
}  // namespace sewsettingtest
