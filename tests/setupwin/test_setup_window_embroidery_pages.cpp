// The embroidery-settings area's fabric-thickness, unit, switch and reference-point calibration pages: the choices and their selected looks, the switches, the help key of the thread wipe, the calibration's steps against the model (its deck, the arrows, reset, confirm, cancel and a mode left by other means), and the pages against their transcribed rows.
#include "SetupAreaFixture.h"

#include "UIM43/application/CUIActionContextHelp.h"

#include "EBYI/CMsgEBYHoopStatus.h"
#include "MACI/CMsgMACSystemModeChanged.h"
#include "UICEby/CModelSensorDetected.h"
#include "UICEby/CUICEbyModelHoop.h"
#include "UICStp/CUICStpModelCalibrateReferencePoint.h"
#include "UIF/CUIFContextHelpDialog.h"
#include "support/CStateRecorder.h"

namespace setupwintest {
namespace {

constexpr std::int32_t kFabricThickness = 104;
constexpr std::int32_t kScaleUnit = 833;
constexpr std::int32_t kAutoTieOn = 512;
constexpr std::int32_t kTieOnComplete = 667;
constexpr std::int32_t kAutoCentre = 783;
constexpr std::int32_t kWipe = 813;
constexpr std::int32_t kOffsetX = 133;
constexpr std::int32_t kOffsetY = 134;

constexpr std::int32_t kSetup = 3;
constexpr std::int32_t kSubModeIdle = 1;
constexpr std::int32_t kSubModeEmbroidery = 163;
constexpr std::int32_t kSubModeCalibrate = 148;

// The setup menu's embroidery button with both components.
constexpr int kEmbroideryButton[] = {6 + 161 + 72, 42 + 8 + 51};
// The embroidery menu's entries.
constexpr int kAutoCentreEntry[] = {390, 83};
constexpr int kCalibrationEntry[] = {90, 155};
constexpr int kFabricEntry[] = {240, 155};
constexpr int kWipeEntry[] = {390, 155};
constexpr int kSecuringEntry[] = {90, 225};
constexpr int kUnitEntry[] = {390, 225};
constexpr int kSecondCrumb[] = {75, 22};
constexpr int kPageIcon[] = {119, 22};
// The thickness choices at (174, 220, 266; 132), 44 x 44.
constexpr int kThicknessY = 154;
constexpr int kThin = 196;
constexpr int kMiddle = 242;
constexpr int kThick = 288;
// The unit toggles in the bar at (268, 126) of the screen.
constexpr int kUnitY = 150;
constexpr int kMillimetres = 292;
constexpr int kInches = 340;
// The calibration dialog: the close button, the pad's arrows (pad at
// (159, 28)), confirm, cancel, reset.
constexpr int kClose[] = {411, 22};
constexpr int kUp[] = {159 + 77 + 22, 28 + 4 + 22};
constexpr int kUpLeft[] = {159 + 13 + 22, 28 + 4 + 22};
constexpr int kDownRight[] = {159 + 141 + 22, 28 + 132 + 22};
constexpr int kConfirm[] = {377, 244};
constexpr int kCancel[] = {298, 244};
constexpr int kReset[] = {122, 173};

constexpr int kSelected = 2;

// Notes the calibration's value at every notice.
class CStepNotes : public UIF::CUIFModelCB {
public:
    CStepNotes(CStateRecorder& states, UIF::CUIFValueModel& model) : m_states(states), m_model(model) {}
    void modelChanged() override { m_states.note("value " + std::to_string(static_cast<int>(m_model.value()))); }

private:
    CStateRecorder& m_states;
    UIF::CUIFValueModel& m_model;
};

class SetupWindowEmbroideryPages : public SetupAreaFixture {
protected:
    void SetUp() override
    {
        SetupAreaFixture::SetUp();
        // 10 mm lies above the thickness's limits.
        define(kFabricThickness, EKind::kFloat, 7.5f, 2.0f, 8.0f);
        define(kScaleUnit, EKind::kBool, 0.0f, 0.0f, 1.0f);
        define(kAutoTieOn, EKind::kBool, 0.0f, 0.0f, 1.0f);
        define(kTieOnComplete, EKind::kBool, 0.0f, 0.0f, 1.0f);
        define(kAutoCentre, EKind::kBool, 0.0f, 0.0f, 1.0f);
        define(kWipe, EKind::kBool, 0.0f, 0.0f, 1.0f);
        define(kOffsetX, EKind::kLong, 0.0f, -500.0f, 500.0f);
        define(kOffsetY, EKind::kLong, 0.0f, -500.0f, 500.0f);
    }
    void TearDown() override
    {
        MACI::CMsgMACSystemModeChanged::resetCurrentSystemMode();
        SetupAreaFixture::TearDown();
    }
    // The machine in Setup with `subMode`, as the mode controller announces
    // it once a request was served.
    void announce(std::int32_t subMode)
    {
        m_modes.sendMsgMACSystemModeChanged(kSetup, subMode);
        settle();
        pump();
    }
    // The embroidery menu on screen, the machine in Setup (the area's
    // calibration follows this run mode).
    void openEmbroidery()
    {
        announce(kSubModeIdle);
        components({"EBY", "SWC"});
        openMenu();
        tap(kEmbroideryButton[0], kEmbroideryButton[1]);
        requests();
        changes();
    }
    void openPage(const int* entry)
    {
        openEmbroidery();
        tap(entry[0], entry[1]);
    }
    int embroideryCard() { return selected(window().embroideryDeck()); }
    UIF::CUIFCardDeck* calibrationDeck()
    {
        UIF::CUIFCardDeck* found = nullptr;
        runOn(m_thread, [&] {
            auto* page = UIF::CUIFWidget::asWidget(window().embroideryDeck()->card(5)->widget());
            found = dynamic_cast<UIF::CUIFCardDeck*>(page->getFirstChild());
        });
        return found;
    }
    UICStp::CUICStpModelCalibrateReferencePoint* calibration()
    {
        return m_app->setup()->window()->getModelCalibrateReferencePoint();
    }
    void hoopStatus(std::uint16_t hoopType)
    {
        m_hoops.sendMsgEBYHoopStatus(hoopType, 1, 0, 0);
        settle();
        pump();
    }
    // The hardware id the hoop model reports as detected.
    void detectedHoop(std::uint32_t hardwareId)
    {
        runOn(m_thread,
              [&] { UICEby::CUICEbyModelHoop::instance()->getModelDetectedHoop()->setDetectedHoop(hardwareId); });
        pump();
    }
    // The help page a context-help tap at (x, y) chooses.
    std::string helpAt(int x, int y)
    {
        runOn(m_thread, [&] {
            auto* action = new UIM43::CUIActionContextHelp();
            action->retain();
            EXPECT_TRUE(action->open());
            action->release();
        });
        pump();
        tap(x, y);
        std::string chosen = UIF::CUIFContextHelpDialog::chosenPage();
        // The page's close button.
        tap(456, 22);
        return chosen;
    }

    MACI::CMsgMACSystemModeChanged::CMsgMACSystemModeChangedSender m_modes;
    EBYI::CMsgEBYHoopStatus::CMsgEBYHoopStatusSender m_hoops;
};

TEST_F(SetupWindowEmbroideryPages, theThicknessChoices_selectTheReportedValue_andAChoiceBeyondTheLimitsIsDisabled)
{
    openPage(kFabricEntry);
    ASSERT_EQ(embroideryCard(), 4);
    // 7.5, the default: only its button is selected; 10 lies beyond 8.
    EXPECT_EQ(stateAt(kThin, kThicknessY), 0);
    EXPECT_EQ(stateAt(kMiddle, kThicknessY), kSelected);
    EXPECT_EQ(stateAt(kThick, kThicknessY) & 1, 1);
    // Set by a host to a value no button offers: none is selected.
    publish(kFabricThickness, 5.0f);
    for (const int x : {kThin, kMiddle, kThick}) {
        EXPECT_EQ(stateAt(x, kThicknessY) & kSelected, 0) << x;
    }
    tap(kMiddle, kThicknessY);
    EXPECT_EQ(changes(), (Lines{"104=7.5"}));
    EXPECT_EQ(stateAt(kMiddle, kThicknessY), kSelected);
    EXPECT_EQ(stateAt(kThin, kThicknessY), 0);
    tap(kThin, kThicknessY);
    EXPECT_EQ(changes(), (Lines{"104=4"}));
    EXPECT_EQ(stateAt(kThin, kThicknessY), kSelected);
    EXPECT_EQ(stateAt(kMiddle, kThicknessY), 0);
    // The disabled choice sends nothing.
    tap(kThick, kThicknessY);
    EXPECT_EQ(changes(), Lines{});
    // The button acts on press.
    press(kMiddle, kThicknessY);
    EXPECT_EQ(changes(), (Lines{"104=7.5"}));
    release(kMiddle, kThicknessY);
}

TEST_F(SetupWindowEmbroideryPages, theUnitToggles_writeTheirUnit_andOnlyTheChosenOneLooksSelected)
{
    openPage(kUnitEntry);
    ASSERT_EQ(embroideryCard(), 9);
    EXPECT_EQ(stateAt(kMillimetres, kUnitY), kSelected);
    EXPECT_EQ(stateAt(kInches, kUnitY), 0);
    tap(kInches, kUnitY);
    EXPECT_EQ(changes(), (Lines{"833=1"}));
    EXPECT_EQ(stateAt(kMillimetres, kUnitY), 0);
    EXPECT_EQ(stateAt(kInches, kUnitY), kSelected);
    tap(kMillimetres, kUnitY);
    EXPECT_EQ(changes(), (Lines{"833=0"}));
    EXPECT_EQ(stateAt(kMillimetres, kUnitY), kSelected);
}

TEST_F(SetupWindowEmbroideryPages, eachSwitch_togglesItsOwnParameter_onPress)
{
    const struct {
        const int* entry;
        int card;
        int x;
        int y;
        std::int32_t id;
    } switches[] = {
        {kSecuringEntry, 6, 399, 101, kAutoTieOn},
        {kSecuringEntry, 6, 399, 207, kTieOnComplete},
        {kAutoCentreEntry, 7, 399, 151, kAutoCentre},
        {kWipeEntry, 8, 399, 151, kWipe},
    };
    for (const auto& item : switches) {
        openPage(item.entry);
        ASSERT_EQ(embroideryCard(), item.card);
        const std::string id = std::to_string(item.id);
        press(item.x, item.y);
        EXPECT_EQ(changes(), (Lines{id + "=1"})) << id;
        release(item.x, item.y);
        EXPECT_EQ(stateAt(item.x, item.y), kSelected) << id;
        tap(item.x, item.y);
        EXPECT_EQ(changes(), (Lines{id + "=0"})) << id;
        EXPECT_EQ(stateAt(item.x, item.y), 0) << id;
        enter(0, 0);
    }
    // The two switches of automatic securing do not follow each other.
    openPage(kSecuringEntry);
    tap(399, 101);
    EXPECT_EQ(changes(), (Lines{"512=1"}));
    EXPECT_EQ(stateAt(399, 207), 0);
    tap(399, 207);
    EXPECT_EQ(changes(), (Lines{"667=1"}));
    EXPECT_EQ(stateAt(399, 101), kSelected);
}

TEST_F(SetupWindowEmbroideryPages, theThreadWipesPictureAndIcon_openTheHelpPageOfItsMenuEntry)
{
    openEmbroidery();
    EXPECT_EQ(helpAt(kWipeEntry[0], kWipeEntry[1]), "w5584");
    tap(kWipeEntry[0], kWipeEntry[1]);
    ASSERT_EQ(embroideryCard(), 8);
    // The page icon at rest after its slide.
    ticks(12);
    EXPECT_EQ(helpAt(85, 155), "w5584");
    EXPECT_EQ(helpAt(kPageIcon[0], kPageIcon[1]), "w5584");
    EXPECT_EQ(helpAt(399, 151), "w5619");
    // The centring page's picture has none of its own: the default page.
    tap(kSecondCrumb[0], kSecondCrumb[1]);
    tap(kAutoCentreEntry[0], kAutoCentreEntry[1]);
    ticks(12);
    EXPECT_EQ(helpAt(85, 155), "w4724.htm");
}

TEST_F(SetupWindowEmbroideryPages, theCalibration_followsTheModel_andCancelRestoresTheOffsetsOfTheDialogsShowing)
{
    CStateRecorder states;
    openEmbroidery();
    UICStp::CUICStpModelCalibrateReferencePoint* const model = calibration();
    ASSERT_NE(model, nullptr);
    UIF::CUIFCardDeck* const steps = calibrationDeck();
    ASSERT_NE(steps, nullptr);
    CStepNotes notes(states, *model);
    runOn(m_thread, [&] { model->addObserver(&notes); });
    states.watch(*model);
    // The machines of the application's start before the watch.
    states.take();
    publish(kOffsetX, 20.0f);
    publish(kOffsetY, -10.0f);
    changes();
    // What the page shows and sends at each point, into the same sequence.
    const auto shows = [&] {
        states.note("shows " + std::to_string(shown(steps)) + " of area card " + std::to_string(embroideryCard()));
        for (const std::string& line : requests()) {
            states.note(line);
        }
        for (const std::string& line : changes()) {
            states.note(line);
        }
    };

    tap(kCalibrationEntry[0], kCalibrationEntry[1]);
    shows();
    announce(kSubModeCalibrate);
    shows();
    hoopStatus(9);
    shows();
    tap(kUp[0], kUp[1]);
    tap(kDownRight[0], kDownRight[1]);
    shows();
    tap(kCancel[0], kCancel[1]);
    shows();
    announce(kSubModeEmbroidery);
    shows();
    tap(kCalibrationEntry[0], kCalibrationEntry[1]);
    shows();
    runOn(m_thread, [&] { model->removeObserver(&notes); });
    EXPECT_EQ(states.take(), (Lines{
                                 // Opened: one request, the hourglass.
                                 "shows 0 of area card 5",
                                 "Mode 3,148",
                                 "Transition WaitOnMode->InMode",
                                 "Exit WaitOnMode",
                                 "Enter InMode",
                                 "Enter DetectHoop",
                                 "shows 0 of area card 5",
                                 // The hoop reported: moved to its centre, the dialog.
                                 "Transition DetectHoop->MoveToHoopCentre",
                                 "Exit DetectHoop",
                                 "Enter MoveToHoopCentre",
                                 "value 1",
                                 "shows 1 of area card 5",
                                 "shows 1 of area card 5",
                                 "134=-5",
                                 "134=-10",
                                 "133=25",
                                 // Cancel: the offsets of the dialog's showing, the menu.
                                 "shows 1 of area card 0",
                                 "Mode 3,163",
                                 "133=20",
                                 "134=-10",
                                 // The menu's sub mode ends the calibration.
                                 "Transition InMode->ExitMode",
                                 "Exit MoveToHoopCentre",
                                 "Exit InMode",
                                 "Enter ExitMode",
                                 "value 2",
                                 "Transition ExitMode->WaitOnMode",
                                 "Exit ExitMode",
                                 "Enter WaitOnMode",
                                 "value 0",
                                 "shows 0 of area card 0",
                                 // Opened again: the hourglass first.
                                 "shows 0 of area card 5",
                                 "Mode 3,148",
                             }));
    EXPECT_TRUE(assertions().empty());
}

TEST_F(SetupWindowEmbroideryPages, theArrows_stepTheOffsetsByFive_repeatWhileHeld_andResetKeepsTheDialog)
{
    openPage(kCalibrationEntry);
    announce(kSubModeCalibrate);
    hoopStatus(9);
    UIF::CUIFCardDeck* const steps = calibrationDeck();
    ASSERT_EQ(shown(steps), 1);
    requests();
    changes();

    tap(kUpLeft[0], kUpLeft[1]);
    EXPECT_EQ(changes(), (Lines{"134=5", "133=-5"}));
    // Held: each repeat adds 5 again.
    press(kUp[0], kUp[1]);
    ticks(20);
    release(kUp[0], kUp[1]);
    const Lines held = changes();
    ASSERT_GE(held.size(), 3u);
    int last = 5;
    for (const std::string& line : held) {
        ASSERT_EQ(line.substr(0, 4), "134=") << line;
        const int now = std::stoi(line.substr(4));
        EXPECT_EQ(now - last, 5) << line;
        last = now;
    }
    // Reset: 134 first, then 133; the dialog stays.
    tap(kReset[0], kReset[1]);
    EXPECT_EQ(changes(), (Lines{"134=0", "133=0"}));
    EXPECT_EQ(shown(steps), 1);
    EXPECT_EQ(embroideryCard(), 5);
    EXPECT_EQ(requests(), Lines{});
}

TEST_F(SetupWindowEmbroideryPages, confirmSaves_andKeepsTheOffsets_closeRestoresThem_aModeLeftElsewhereShowsTheMenu)
{
    openPage(kCalibrationEntry);
    announce(kSubModeCalibrate);
    hoopStatus(9);
    UIF::CUIFCardDeck* const steps = calibrationDeck();
    ASSERT_EQ(shown(steps), 1);
    requests();

    // Confirm: the settings saved, the new offset kept, the menu.
    tap(kUp[0], kUp[1]);
    changes();
    tap(kConfirm[0], kConfirm[1]);
    EXPECT_EQ(requests(), (Lines{"Save", "Mode 3,163"}));
    EXPECT_EQ(changes(), Lines{});
    EXPECT_EQ(value(kOffsetY), 5.0f);
    EXPECT_EQ(embroideryCard(), 0);
    announce(kSubModeEmbroidery);

    // The close button restores as cancel does, acting on release.
    tap(kCalibrationEntry[0], kCalibrationEntry[1]);
    announce(kSubModeCalibrate);
    hoopStatus(9);
    ASSERT_EQ(shown(steps), 1);
    tap(kUp[0], kUp[1]);
    changes();
    requests();
    press(kClose[0], kClose[1]);
    EXPECT_EQ(changes(), Lines{});
    release(kClose[0], kClose[1]);
    EXPECT_EQ(changes(), (Lines{"133=0", "134=5"}));
    EXPECT_EQ(embroideryCard(), 0);
    announce(kSubModeEmbroidery);

    // The sub mode left by a host while the dialog shows: the leaving card
    // takes the area back to its menu.
    tap(kCalibrationEntry[0], kCalibrationEntry[1]);
    announce(kSubModeCalibrate);
    hoopStatus(9);
    ASSERT_EQ(shown(steps), 1);
    requests();
    announce(kSubModeEmbroidery);
    EXPECT_EQ(embroideryCard(), 0);
    EXPECT_EQ(shown(steps), 0);
    // The menu showing asks for its sub mode once more.
    EXPECT_EQ(requests(), (Lines{"Mode 3,163"}));
}

TEST_F(SetupWindowEmbroideryPages, theHoopPicture_isTheCardOfTheDetectedHardwareId_orNone)
{
    openPage(kCalibrationEntry);
    announce(kSubModeCalibrate);
    hoopStatus(9);
    UIF::CUIFCardDeck* const steps = calibrationDeck();
    ASSERT_NE(steps, nullptr);
    UIF::CUIFCardDeck* hoops = nullptr;
    runOn(m_thread, [&] {
        // The dialog's fifth child: the picture deck.
        auto* dialog = UIF::CUIFWidget::asWidget(steps->card(1)->widget());
        PegThing* child = dialog->getFirstChild();
        for (int skip = 0; skip < 4 && child != nullptr; ++skip) {
            child = child->getNext();
        }
        hoops = dynamic_cast<UIF::CUIFCardDeck*>(child);
    });
    ASSERT_NE(hoops, nullptr);
    // No hoop (0) selects the empty frame, which draws nothing: the deck
    // then shows no card, as for a hardware id no card carries.
    const struct {
        std::uint32_t hardwareId;
        int card;
    } cases[] = {{9, 4}, {2, 1}, {15, 7}, {3, -1}, {10, 5}, {1, -1}, {13, 6}, {0, -1}};
    for (const auto& c : cases) {
        detectedHoop(c.hardwareId);
        EXPECT_EQ(shown(hoops), c.card) << c.hardwareId;
    }
}

TEST_F(SetupWindowEmbroideryPages, theListerWritesTheChoiceCalibrationAndSwitchPages_rowByRowAsTheTablesGiveThem)
{
    components({"EBY", "SWC"});
    enter(3, 1);
    const std::map<std::string, Lines> trees = transcribed(VXK_SETUPWIN_EMBROIDERY_TREE_FILE);
    const struct {
        const char* name;
        int card;
    } pages[] = {{"fabric thickness", 4},   {"reference point calibration", 5},
                 {"automatic securing", 6}, {"design auto centre", 7},
                 {"thread wipe", 8},        {"measurement unit", 9}};
    for (const auto& page : pages) {
        UIF::CUIFCardDeck* const deck = window().embroideryDeck();
        if (!trees.contains(page.name)) {
            ADD_FAILURE() << "no transcribed tree " << page.name;
            continue;
        }
        EXPECT_EQ(pageLines(deck->card(static_cast<std::size_t>(page.card))->widget()), trees.at(page.name))
            << page.name;
    }
}

}  // namespace
}  // namespace setupwintest
