// The embroidery window's thread colour view (view 30) and its thread-number card (card 7 of the mode deck) over three thread charts of the test's own: the trees against the transcribed rows, number entry through the keypad and the match field, the chart steps that stop at the ends, the stop-layer type icons, the colour wheel page's show and hide actions and the pictures at named places.
#include "EbyDesignFixture.h"
#include "EbyKnobNotes.h"

#include "SandboxArchive.h"

#include "support/CTempFolder.h"
#include "support/TranscribedTrees.h"

#include "UICEby/CUIActionEbyEditDesign.h"
#include "UICEby/CUIActionEbyEscape.h"
#include "UICEby/CUIActionEbyStitchOut.h"
#include "UICEby/CUICEbyColorWheel.h"
#include "UICEby/CUICEbyCombinedDesignModels.h"
#include "UICEby/CUICEbyThreadBrand.h"
#include "UICUtil/CUIBitmapStreamFactory.h"
#include "UICUtil/CUIModelFileContainer.h"
#include "UICUtil/CUIModelText.h"
#include "UICUtil/CUIVFMActionDelegator.h"
#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFList.h"
#include "UIF/CUIFValueButton.h"

#include "FSAI/IAbstractFactory.h"
#include "FSAWin32/CFileAccessFactory.h"
#include "PLA/CZIPFileHandler.h"
#include "VFMI/CMsgVFMVirtualFunction.h"

#include <filesystem>
#include <map>
#include <optional>

namespace ebywintest::threadstest {
namespace {

using Lines = std::vector<std::string>;
using CThreadList = UICEby::CUICEbyThreadBrand::CThreadList;
using ebywintest::CKnobsApp;
using ebywintest::CNoteAction;
using ebywintest::CNoteKnobs;

constexpr float kThreadColours = 30.0f;
constexpr float kDesignActions = 31.0f;
constexpr std::size_t kThreadColoursCard = 25;
constexpr float kThreadNumberCard = 7.0f;

// The thread deck and its pages on the screen: the deck's left edge, the
// rows of the stop-layer list, the page buttons.
constexpr int kDeckX = 160;
constexpr int kFirstRowY = 44 + 7;
constexpr int kRowPitch = 47 + 2;
struct SPoint {
    int x;
    int y;
};
constexpr SPoint kToWheel{kDeckX + 79 + 50, 2 + 20};
constexpr SPoint kWheelClose{kDeckX + 233 + 20, 3 + 20};
constexpr SPoint kChartBack{kDeckX + 9 + 24, 3 + 19};
constexpr SPoint kByNumber{kDeckX + 231 + 19, 3 + 19};
constexpr SPoint kNextChart{kDeckX + 8 + 203 + 29, 41 + 1 + 20};
constexpr SPoint kPreviousChart{kDeckX + 8 + 1 + 29, 41 + 1 + 20};
constexpr SPoint kColumnThreads{430 + 2 + 24, 139 + 30};
// Card 7: the keypad's keys, the field and the match field.
constexpr int kKeypadX = 243 + 4;
constexpr int kKeypadY = 43;
constexpr SPoint kBackspace{kKeypadX + 119 + 28, kKeypadY + 1 + 25};
constexpr SPoint kField{kKeypadX + 4 + 56, kKeypadY + 7 + 20};
constexpr SPoint kMatch{12 + 109, 46 + 23};
// The keypad has slid down after 400 ms (8 ticks) and its fader let go.
constexpr int kKeypadSlideTicks = 10;

SPoint digitKey(char digit)
{
    struct SKey {
        char digit;
        int x;
        int y;
    };
    constexpr SKey kKeys[] = {{'1', 5, 49},   {'2', 62, 49}, {'3', 119, 49}, {'4', 5, 91},    {'5', 62, 91},
                              {'6', 119, 91}, {'7', 5, 133}, {'8', 62, 133}, {'9', 119, 133}, {'0', 62, 175}};
    for (const SKey& key : kKeys) {
        if (key.digit == digit) {
            return {kKeypadX + key.x + 28, kKeypadY + key.y + 20};
        }
    }
    return {0, 0};
}

// Three charts of the test's own, in archive order; "Alpha" has a thread 7
// and a thread 70, so that a typed 7 cannot be found by its first digit.
const std::pair<const char*, const char*> kCharts[] = {
    {"Alpha.tch", "70,Alpha,Moss,0,40,140,40\r\n7,Alpha,Cherry,0,200,20,30\r\n12,Alpha,Lagoon,0,20,60,200\r\n"},
    {"Beta.tch", "501,Beta,Sand,0,220,200,150\r\n502,Beta,Slate,0,90,90,110\r\n"},
    {"Gamma.tch", "9001,Gamma,Ivory,0,250,250,240\r\n"},
};

class EbyWinThreads : public EbyDesignFixture {
protected:
    void SetUp() override
    {
        // The program's data directory beside its executable, with the charts'
        // archive; the thread brand opens it when the area is made.
        const std::filesystem::path data = m_folder.path() + "/bin/AppData";
        std::filesystem::create_directories(data);
        for (const auto& [member, lines] : kCharts) {
            ASSERT_TRUE(hostlinkbb::putIntoArchive(data, UICEby::CUICEbyThreadBrand::kArchiveName, member, lines));
        }
        FSAI::IAbstractFactory::setInstance(
            new FSAWin32::CFileAccessFactory(m_folder.path() + "/bin/SimulatorVelmoraQ71"));
        m_zip = std::make_unique<PLA::CZIPFileHandler>();
        EbyDesignFixture::SetUp();
    }
    void TearDown() override
    {
        EbyDesignFixture::TearDown();
        m_zip.reset();
        FSAI::IAbstractFactory::destroyInstance();
    }

    UIF::CUIFCardDeck* threadDeck() const { return window()->threadDeck(); }
    CThreadList* threads() const { return window()->getThreadBrand()->threadList(); }
    UICUtil::CUIModelFileContainer* charts() const { return window()->getThreadBrand()->chartContainer(); }
    int page()
    {
        int shownPage = -1;
        runOn(m_ui, [&] { shownPage = shownIndex(threadDeck()); });
        return shownPage;
    }
    void tapAt(SPoint point) { tap(point.x, point.y); }
    // The children of `widget`, on "UI".
    std::vector<UIF::CUIFWidget*> partsOf(UIF::CUIFWidget* widget)
    {
        std::vector<UIF::CUIFWidget*> found;
        runOn(m_ui, [&] { found = childWidgets(widget); });
        return found;
    }
    UIF::CUIFWidget* viewCard() { return cardOf(window()->viewDeck(), kThreadColoursCard); }
    // Card 7: the match deck and the number text.
    UIF::CUIFCardDeck* matchDeck() { return dynamic_cast<UIF::CUIFCardDeck*>(partsOf(modeCard(7)).at(0)); }
    std::string typed()
    {
        std::string text;
        runOn(m_ui, [&] { text = threads()->numberEntry()->text(); });
        return text;
    }
    // The number of the thread the match field shows; none when it is empty.
    std::optional<std::string> matched()
    {
        std::optional<std::string> number;
        UIF::CUIFCardDeck* const deck = matchDeck();
        runOn(m_ui, [&] {
            if (shownIndex(deck) != 1) {
                return;
            }
            const CThreadList* const list = threads();
            CThreadList::CThread* const thread = list->threadAt(static_cast<std::size_t>(list->selectedIndex()));
            number = thread != nullptr ? std::string(thread->getText2()) : std::string("?");
        });
        return number;
    }
    // A design of `layers`, its first stop layer selected.
    void addDesign(const std::vector<ebycombitest::SLayer>& layers)
    {
        onArea([&](UIM43::CUISubAppEmbroidery&) {
            ebycombitest::addLayers(*combined(), layers);
            combined()->selectDesign(combined()->getDesignCount() - 1);
            combined()->selectStopLayer(0);
            combined()->designChanged(true, 0);
        });
        pump();
    }
    static ebycombitest::SLayer layer(std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                                      const std::string& third = std::string())
    {
        ebycombitest::SLayer made;
        made.points = ebycombitest::lineOf(4);
        made.red = red;
        made.green = green;
        made.blue = blue;
        made.third = third;
        return made;
    }
    std::string layerColour(std::int32_t index)
    {
        std::string colour;
        runOn(m_ui, [&] {
            UEPI::IThreadData* const thread = combined()->getStopLayer(index)->getThreadData();
            colour = std::to_string(thread->getRed()) + "," + std::to_string(thread->getGreen()) + "," +
                     std::to_string(thread->getBlue()) + " " + thread->getText2();
        });
        return colour;
    }
    float valueOf(UIF::CUIFValueModel* model)
    {
        float value = 0.0f;
        runOn(m_ui, [&] { value = model->value(); });
        return value;
    }

    testsupport::CTempFolder m_folder;
    std::unique_ptr<PLA::CZIPFileHandler> m_zip;
};

TEST_F(EbyWinThreads, viewCard25AndModeCard7_matchTheirTranscribedRows_andView30ShowsTheCard)
{
    build();
    const std::map<std::string, Lines> trees = testsupport::transcribedTrees(VXK_EBYWIN_THREADS_FILE);
    const std::pair<const char*, std::function<UIF::CUIFWidget*()>> rows[] = {
        {"view 25", [this] { return viewCard(); }}, {"mode card 7", [this] { return modeCard(7); }}};
    for (const auto& [tree, widget] : rows) {
        SCOPED_TRACE(tree);
        Lines listed;
        runOn(m_ui, [&] { listed = widgetLines(widget()); });
        const auto found = trees.find(tree);
        ASSERT_NE(found, trees.end());
        EXPECT_EQ(listed, found->second);
    }
    setView(kThreadColours);
    runOn(m_ui, [&] {
        EXPECT_EQ(shown(window()->viewDeck()), viewCard());
        EXPECT_EQ(shownIndex(threadDeck()), 0);
        // The deck's place on the screen: right of the canvas, 270 wide.
        const PegRect& place = threadDeck()->getRect();
        EXPECT_EQ(place.left, kDeckX);
        EXPECT_EQ(place.right - place.left + 1, 270);
    });
    EXPECT_TRUE(assertions().empty());
}

TEST_F(EbyWinThreads, rightColumns_runTheirActionsInOrder_andChartPageButtonsOpenTheirCards)
{
    build();
    runOn(m_ui, [&] {
        for (UIF::CUIFWidget* card : {viewCard(), modeCard(7)}) {
            const std::vector<UIF::CUIFWidget*> parts = childWidgets(card);
            UIF::CUIFWidget* const column = card == viewCard() ? parts.at(2) : parts.at(4);
            const std::vector<UIF::CUIFWidget*> keys = childWidgets(column);
            ASSERT_EQ(keys.size(), 4U);
            // The stitch-out first, then the escape; the edit key edits.
            EXPECT_EQ(keys[1]->clickActions(), (std::vector<UIF::IUIFActionCB*>{window()->getActionEbyStitchOut(),
                                                                                window()->getActionEbyEscape()}));
            EXPECT_EQ(keys[3]->clickActions(), (std::vector<UIF::IUIFActionCB*>{window()->getActionEbyEditDesign()}));
            // The indicator shows the combined design's stop-layer mode.
            EXPECT_EQ(childWidgets(keys[0]).at(0)->model(), combined()->getModelStopLayerMode());
        }
    });
    setView(kThreadColours);
    // "w4971" sets view 31 at once.
    tap(456, 33);
    EXPECT_EQ(m_area->controller()->value(), kDesignActions);
    setView(kThreadColours);
    // The chart page: back to the list, the number key opens card 7.
    runOn(m_ui, [&] { threadDeck()->selector()->setValue(1.0f); });
    pump();
    tapAt(kChartBack);
    EXPECT_EQ(page(), 0);
    runOn(m_ui, [&] { threadDeck()->selector()->setValue(1.0f); });
    pump();
    tapAt(kByNumber);
    tick(12);
    EXPECT_EQ(mode(), kThreadNumberCard);
    runOn(m_ui, [&] { EXPECT_EQ(shown(window()->modeDeck()), modeCard(7)); });
    // "w0402" on card 7 turns the thread deck beneath it to the list.
    tapAt(kColumnThreads);
    EXPECT_EQ(page(), 0);
    EXPECT_EQ(mode(), kThreadNumberCard);
    // Touching "w0134" edits beneath the card; the card stays in front.
    tap(456, 72 + 30);
    EXPECT_EQ(mode(), kThreadNumberCard);
}

// Keys typed on card 7, one row after the other, and what follows each: the
// number text and the thread in the match field (none: empty).
struct SEntryStep {
    const char* keys;  // digits, 'b' backspace, 'f' a touch on the field
    const char* text;
    std::optional<std::string> match;
};

TEST_F(EbyWinThreads, numberEntry_findsTheThreadOfTheTypedNumber_andAnEmptyTextKeepsTheLastLookup)
{
    build();
    // A thread written "007" stands before the thread 7: a typed "007" is the
    // number 7, not that text.
    runOn(m_ui, [&] {
        ASSERT_EQ(threads()->threadCount(), 3U);
        auto* const first = threads()->threadAt(0);
        ASSERT_NE(first, nullptr);
        first->setText2("007");
    });
    showMode(kThreadNumberCard);
    tick(kKeypadSlideTicks);
    EXPECT_EQ(typed(), "");
    EXPECT_EQ(matched(), std::nullopt);

    const SEntryStep steps[] = {
        {"007", "007", "7"},
        // Backspace of digits that leave a number looks that number up.
        {"b", "00", std::nullopt},
        {"7", "007", "7"},
        {"f", "", "7"},
        {"12", "12", "12"},
        // Deleting the last digit leaves the last lookup.
        {"b", "1", std::nullopt},
        {"2", "12", "12"},
        {"bb", "", std::nullopt},
        {"12b", "1", std::nullopt},
        {"b", "", std::nullopt},
        {"7b", "", "7"},
        // On an empty text backspace changes nothing.
        {"b", "", "7"},
        // An unknown number empties the match field.
        {"99", "99", std::nullopt},
        {"0", "990", std::nullopt},
    };
    for (const SEntryStep& step : steps) {
        SCOPED_TRACE(std::string("keys ") + step.keys);
        for (const char* key = step.keys; *key != '\0'; ++key) {
            tapAt(*key == 'b' ? kBackspace : *key == 'f' ? kField : digitKey(*key));
        }
        EXPECT_EQ(typed(), step.text);
        EXPECT_EQ(matched(), step.match);
    }
    // A tap on the empty match field does nothing.
    tapAt(kMatch);
    EXPECT_EQ(mode(), kThreadNumberCard);
    EXPECT_EQ(typed(), "990");

    // Backspace held: one character on the press, one after 9 ticks, then
    // one every 7.
    tapAt(kField);
    for (const char digit : std::string("7012")) {
        tapAt(digitKey(digit));
    }
    press(kBackspace.x, kBackspace.y);
    EXPECT_EQ(typed(), "701");
    tick(8);
    EXPECT_EQ(typed(), "701");
    tick(1);
    EXPECT_EQ(typed(), "70");
    tick(6);
    EXPECT_EQ(typed(), "70");
    tick(1);
    EXPECT_EQ(typed(), "7");
    release(kBackspace.x, kBackspace.y);
    tick(10);
    EXPECT_EQ(typed(), "7");
    EXPECT_EQ(matched(), "7");
    EXPECT_TRUE(assertions().empty());
}

TEST_F(EbyWinThreads, touchingTheMatch_givesItsColourToTheStopLayerAndCloses_reopeningShowsItWithAnEmptyField)
{
    useShippedHoop();
    addDesign({layer(10, 10, 10), layer(240, 240, 240)});
    build();
    onArea([&](UIM43::CUISubAppEmbroidery&) { combined()->selectStopLayer(1); });
    pump();
    showMode(kThreadNumberCard);
    tick(kKeypadSlideTicks);
    tapAt(digitKey('1'));
    tapAt(digitKey('2'));
    EXPECT_EQ(matched(), "12");
    tapAt(kMatch);
    tick(12);
    EXPECT_EQ(mode(), 0.0f);
    EXPECT_EQ(layerColour(1), "20,60,200 12");
    EXPECT_EQ(layerColour(0), "10,10,10 ");
    EXPECT_EQ(typed(), "");

    // Reopened: an empty field, the thread chosen before in the match field;
    // touching it gives the colour again and closes the card.
    onArea([&](UIM43::CUISubAppEmbroidery&) { combined()->selectStopLayer(0); });
    runOn(m_ui, [&] { threads()->setValue(2.0f); });
    showMode(kThreadNumberCard);
    tick(kKeypadSlideTicks);
    EXPECT_EQ(typed(), "");
    EXPECT_EQ(matched(), "12");
    tapAt(kMatch);
    tick(12);
    EXPECT_EQ(mode(), 0.0f);
    EXPECT_EQ(layerColour(0), "20,60,200 12");
    // Left by the breadcrumb buttons too, the text emptied on the way.
    for (const SPoint crumb : {SPoint{6 + 24, 7 + 15}, SPoint{50 + 24, 7 + 15}}) {
        showMode(kThreadNumberCard);
        tick(kKeypadSlideTicks);
        tapAt(digitKey('5'));
        EXPECT_EQ(typed(), "5");
        tapAt(crumb);
        tick(12);
        EXPECT_EQ(mode(), 0.0f);
        EXPECT_EQ(typed(), "");
    }
}

TEST_F(EbyWinThreads, chartSteps_stopAtTheFirstAndTheLastChart_andRepeatWhileHeld)
{
    build();
    setView(kThreadColours);
    runOn(m_ui, [&] { threadDeck()->selector()->setValue(1.0f); });
    pump();
    UIF::CUIFWidget* const chooser = partsOf(cardOf(threadDeck(), 1)).at(1);
    const std::vector<UIF::CUIFWidget*> keys = partsOf(chooser);
    ASSERT_EQ(keys.size(), 3U);
    UIF::CUIFWidget* const next = keys[0];
    UIF::CUIFWidget* const previous = keys[2];
    struct SState {
        float chart;
        bool previousEnabled;
        bool nextEnabled;
        std::string name;
    };
    auto state = [&] {
        SState now{};
        runOn(m_ui, [&] {
            now = SState{charts()->value(), previous->isEnabled(), next->isEnabled(), charts()->getSelectedName()};
        });
        return now;
    };
    auto expectState = [&](float chart, bool previousEnabled, bool nextEnabled, const char* name) {
        const SState now = state();
        EXPECT_EQ(now.chart, chart);
        EXPECT_EQ(now.previousEnabled, previousEnabled);
        EXPECT_EQ(now.nextEnabled, nextEnabled);
        EXPECT_EQ(now.name, name);
    };
    expectState(0.0f, false, true, "Alpha.tch");
    tapAt(kPreviousChart);
    expectState(0.0f, false, true, "Alpha.tch");
    tapAt(kNextChart);
    expectState(1.0f, true, true, "Beta.tch");
    runOn(m_ui, [&] { EXPECT_EQ(threads()->threadCount(), 2U); });
    tapAt(kNextChart);
    expectState(2.0f, true, false, "Gamma.tch");
    tapAt(kNextChart);
    expectState(2.0f, true, false, "Gamma.tch");
    // Held: one step on the press, the next after 9 ticks.
    press(kPreviousChart.x, kPreviousChart.y);
    expectState(1.0f, true, true, "Beta.tch");
    tick(8);
    expectState(1.0f, true, true, "Beta.tch");
    tick(1);
    expectState(0.0f, false, true, "Alpha.tch");
    release(kPreviousChart.x, kPreviousChart.y);
    // A new chart has no current thread.
    runOn(m_ui, [&] { EXPECT_EQ(threads()->selectedIndex(), -1); });
}

TEST_F(EbyWinThreads, stopLayerOfType22_hasNoIconInTheStepper_butItsListRowShowsOne)
{
    useShippedHoop();
    addDesign({layer(200, 0, 0), layer(0, 0, 200, "<couch"), layer(0, 200, 0, "<punch")});
    build();
    setView(kThreadColours);
    UIF::CUIFWidget* const stepperDeck = partsOf(partsOf(viewCard()).at(3)).at(0);
    UIF::CUIFCardDeck* icons = nullptr;
    runOn(m_ui, [&] {
        icons = testsupport::widgetAs<UIF::CUIFCardDeck>(
            childWidgets(cardOf(testsupport::widgetAs<UIF::CUIFCardDeck>(stepperDeck, "the stepper deck"), 0)).at(1),
            "the stepper's icons");
    });
    ASSERT_NE(icons, nullptr);
    // The icon each row's deck shows (user value of the shown card; -1 none).
    auto rowIcons = [&] {
        std::vector<float> shownTypes;
        runOn(m_ui, [&] {
            UIF::CUIFWidget* const list =
                childWidgets(childWidgets(childWidgets(cardOf(threadDeck(), 0)).at(0)).at(0)).at(0);
            for (UIF::CUIFWidget* row : childWidgets(list)) {
                auto* deck = dynamic_cast<UIF::CUIFCardDeck*>(childWidgets(row).at(2));
                const UIF::CUIFWidget* const icon = shown(deck);
                shownTypes.push_back(icon != nullptr ? icon->userValue() : -1.0f);
            }
        });
        return shownTypes;
    };
    EXPECT_EQ(rowIcons(), (std::vector<float>{0.0f, 22.0f, 21.0f}));
    auto stepperIcon = [&] {
        float type = -1.0f;
        runOn(m_ui, [&] {
            const UIF::CUIFWidget* const icon = shown(icons);
            type = icon != nullptr ? icon->userValue() : -1.0f;
        });
        return type;
    };
    EXPECT_EQ(stepperIcon(), 0.0f);
    // The stepper steps to the couching layer: no icon; on to the punch layer.
    tap(8 + 97 + 25, 221 + 1 + 21);
    EXPECT_EQ(stepperIcon(), -1.0f);
    tap(8 + 97 + 25, 221 + 1 + 21);
    EXPECT_EQ(stepperIcon(), 21.0f);
    // At the last layer the step does not wrap.
    tap(8 + 97 + 25, 221 + 1 + 21);
    EXPECT_EQ(stepperIcon(), 21.0f);
    runOn(m_ui, [&] { EXPECT_EQ(combined()->getSelectedStopLayerIndex(), 2); });

    // A row's chart key selects that row's layer and opens the chart page.
    tap(kDeckX + 10 + 4 + 205 + 18, kFirstRowY + 5 + 18);
    runOn(m_ui, [&] { EXPECT_EQ(combined()->getSelectedStopLayerIndex(), 0); });
    EXPECT_EQ(page(), 1);
}

TEST_F(EbyWinThreads, colourWheelPage_bindsFunction17AndTheDesignStepper_leavingTheViewAppliesAndReturnsToTheList)
{
    useShippedHoop();
    addDesign({layer(200, 0, 0), layer(0, 0, 200)});
    build();
    UICUtil::CUIVFMActionDelegator* keys = nullptr;
    UICEby::CUICEbyColorWheel* wheel = nullptr;
    runOn(m_ui, [&] {
        keys = window()->getActionDelegator();
        wheel = window()->getColorWheel();
    });
    ASSERT_NE(keys, nullptr);
    ASSERT_NE(wheel, nullptr);
    auto depth17 = [&] {
        std::size_t depth = 0;
        runOn(m_ui, [&] { depth = keys->stackDepth(17); });
        return depth;
    };
    const std::size_t before = depth17();
    UIF::CUIFValueModel* const stopLayerMode = window()->stopLayerModeModel();

    setView(kThreadColours);
    EXPECT_EQ(valueOf(stopLayerMode), 1.0f);
    tapAt(kToWheel);
    EXPECT_EQ(page(), 2);
    EXPECT_EQ(valueOf(stopLayerMode), 0.0f);
    EXPECT_EQ(valueOf(window()->threadStepperModel()), 1.0f);
    EXPECT_EQ(depth17(), before + 1);
    runOn(m_ui, [&] { EXPECT_NE(wheel->pendingCommand(), nullptr); });

    // Function 17 turns the wheel back; the layers take the nearest threads
    // of the chart.
    runOn(m_ui, [&] { wheel->setValue(120.0f); });
    EXPECT_NE(layerColour(0), "200,0,0 ");
    VFMI::CMsgVFMVirtualFunction::CMsgVFMVirtualFunctionSender().sendMsgVFMVirtualFunction(17);
    settle();
    pump();
    EXPECT_EQ(valueOf(wheel), 0.0f);
    EXPECT_EQ(layerColour(0), "200,20,30 7");
    EXPECT_EQ(layerColour(1), "20,60,200 12");

    // Left with the wheel turned by a third: the turn is applied as one step
    // (red to the blue thread, blue to the green one), the key let go, the
    // stop layers stepped again.
    runOn(m_ui, [&] { wheel->setValue(120.0f); });
    setView(kDesignActions);
    EXPECT_EQ(depth17(), before);
    EXPECT_EQ(valueOf(stopLayerMode), 1.0f);
    EXPECT_EQ(valueOf(window()->threadStepperModel()), 0.0f);
    runOn(m_ui, [&] {
        EXPECT_EQ(wheel->pendingCommand(), nullptr);
        EXPECT_EQ(combined()->getModelUndoCounter()->value(), 1.0f);
    });
    EXPECT_EQ(layerColour(0), "20,60,200 12");
    EXPECT_EQ(layerColour(1), "40,140,40 70");
    // Shown again: the list.
    setView(kThreadColours);
    EXPECT_EQ(page(), 0);

    // The page's own buttons close it as well.
    for (const SPoint close : {kWheelClose, kToWheel}) {
        tapAt(kToWheel);
        EXPECT_EQ(page(), 2);
        tapAt(close);
        EXPECT_EQ(page(), 0);
        EXPECT_EQ(depth17(), before);
    }
    EXPECT_TRUE(assertions().empty());
}

// Notes each value a model takes.
class CValueNotes : public UIF::CUIFModelCB {
public:
    CValueNotes(CStateRecorder& notes, UIF::CUIFValueModel* model, std::string name)
        : m_notes(notes), m_model(model), m_name(std::move(name))
    {
        m_model->addObserver(this);
    }
    ~CValueNotes() override { m_model->removeObserver(this); }
    CValueNotes(const CValueNotes&) = delete;
    CValueNotes& operator=(const CValueNotes&) = delete;
    void modelChanged() override { m_notes.note(m_name + " " + std::to_string(static_cast<int>(m_model->value()))); }

private:
    CStateRecorder& m_notes;
    UIF::CUIFValueModel* m_model;
    std::string m_name;
};

// The knob mappings noted with the name of the model a value push maps and
// its step in hundredths.
class CWheelKnobs : public CNoteKnobs {
public:
    CWheelKnobs(CStateRecorder& notes, std::map<UIF::CUIFValueModel*, std::string> names)
        : CNoteKnobs(notes), m_notes(notes), m_names(std::move(names))
    {
    }
    UICI::IUIAction* createActionPushValueAction(std::int32_t encoder, UIF::CUIFValueModel* model, float degrees,
                                                 float step) override
    {
        const auto named = m_names.find(model);
        return new CNoteAction(m_notes, "push knob " + std::to_string(encoder) + " " +
                                            (named != m_names.end() ? named->second : std::string("?")) + " " +
                                            std::to_string(static_cast<int>(degrees)) + " " +
                                            std::to_string(static_cast<int>(step * 100.0f + 0.5f)));
    }

private:
    CStateRecorder& m_notes;
    std::map<UIF::CUIFValueModel*, std::string> m_names;
};

TEST_F(EbyWinThreads, colourWheelPage_showAndHideRunInTheirOrder_andTheWheelsKnobsGoWithIt)
{
    useShippedHoop();
    addDesign({layer(200, 0, 0)});
    CStateRecorder notes;
    notes.setLabeller([](const OMReactive& /*reactive*/) { return std::string(); });
    UICEby::CUICEbyColorWheel* wheel = nullptr;
    UIF::CUIFValueModel* offset = nullptr;
    runOn(m_ui, [&] {
        wheel = window()->getColorWheel();
        offset = wheel->getModelBrightness();
    });
    CWheelKnobs knobs(notes, {{wheel, "wheel"}, {offset, "offset"}});
    auto app = std::make_unique<CKnobsApp>(knobs);
    build();
    UICUtil::CUIVFMActionDelegator* const keys = window()->getActionDelegator();
    std::vector<std::unique_ptr<CValueNotes>> watched;
    runOn(m_ui, [&] {
        watched.push_back(std::make_unique<CValueNotes>(notes, window()->stopLayerModeModel(), "stop-layer mode"));
        watched.push_back(std::make_unique<CValueNotes>(notes, window()->threadStepperModel(), "stepper"));
        watched.push_back(std::make_unique<CValueNotes>(notes, wheel, "wheel"));
    });
    auto noteKeys = [&] {
        runOn(m_ui, [&] {
            notes.note("function 17 depth " + std::to_string(keys->stackDepth(17)));
            notes.note(std::string("edit ") + (wheel->pendingCommand() != nullptr ? "open" : "none"));
        });
    };
    setView(kThreadColours);
    notes.take();

    // Opened: the page's show actions, then the wheel's own.
    tapAt(kToWheel);
    noteKeys();
    EXPECT_EQ(notes.take(), (Lines{"stop-layer mode 0", "stepper 1", "wheel 0", "push knob 1 wheel 0 100",
                                   "push knob 2 offset 0 1", "function 17 depth 1", "edit open"}));
    // Closed by its button: the kit hides the children first, so the wheel
    // lets its knobs go before the page's hide actions run (apply last).
    tapAt(kWheelClose);
    noteKeys();
    EXPECT_EQ(notes.take(), (Lines{"pop knob 1", "pop knob 2", "stop-layer mode 1", "stepper 0", "function 17 depth 0",
                                   "edit none"}));
    EXPECT_EQ(page(), 0);
    runOn(m_ui, [&] {
        watched.clear();
        // The noting knobs go with this test: so does the tree.
        window()->close();
    });
    pump();
}

// The views over the shipped pictures: the program's resource factory over
// the built graphics archive beside the test's charts.
class EbyWinThreadScreens : public EbyWinThreads {
protected:
    void SetUp() override
    {
        EbyWinThreads::SetUp();
        std::filesystem::create_symlink(std::filesystem::path(VXK_BUILT_DATA_DIR) / "ui_graphics.zip",
                                        m_folder.path() + "/bin/AppData/ui_graphics.zip");
        m_pictures = makeOn<UICUtil::CUIBitmapStreamFactory>(m_ui);
    }
    void TearDown() override
    {
        // The widgets let their pictures go before the factory goes.
        runOn(m_ui, [this] { window()->close(); });
        pump();
        destroyOn(m_ui, m_pictures);
        EbyWinThreads::TearDown();
    }

    std::unique_ptr<UICUtil::CUIBitmapStreamFactory> m_pictures;
};

TEST_F(EbyWinThreadScreens, theListBesideTheCanvas_theKeypadWithTwelve_andTheListAfterTheWheel)
{
    useShippedHoop();
    addDesign({layer(200, 30, 30), layer(30, 30, 200)});
    build();
    setView(kThreadColours);
    tick(12);
    EXPECT_TRUE(expectScreen("view30_list.png"));

    showMode(kThreadNumberCard);
    tick(kKeypadSlideTicks);
    tapAt(digitKey('1'));
    tapAt(digitKey('2'));
    tick(2);
    EXPECT_TRUE(expectScreen("modecard7_twelve.png"));
    showMode(0.0f);

    tapAt(kToWheel);
    tick(2);
    setView(kDesignActions);
    setView(kThreadColours);
    tick(12);
    // The list again; closing the wheel gave the layers the chart's nearest
    // threads (Cherry, Lagoon).
    EXPECT_TRUE(expectScreen("view30_after_wheel.png"));
}

}  // namespace
}  // namespace ebywintest::threadstest
