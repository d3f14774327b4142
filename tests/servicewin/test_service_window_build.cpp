// The service window's frame across run modes and sub modes, its build while built, and the start menu: its tiles
// against the start menu's table, their taps, the entries of optional components and of the debug mode, and the
// requests it sends as it shows.
#include "ServiceWinFixture.h"

#include "PARI/CMsgPARParameterChanged.h"
#include "SYMI/RunModes.h"
#include "UICUtil/CUIModelSYMSubMode.h"
#include "UIM43/service/CServiceTreeBuild.h"
#include "UIF/CUIFValueModel.h"

#include <fstream>
#include <map>
#include <span>
#include <string>

namespace servicewintest {
namespace {

constexpr std::int32_t kWelcomeTextId = 259;

class ServiceWindowFrame : public ServiceWinFixture {
protected:
    void publishText(std::int32_t id, const std::string& text)
    {
        PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender().sendMsgPARParameterChanged(
            PARI::CParameterRef(new PARI::CParameter(id, new PARI::CVariant(text))));
        settle();
        pump();
    }
    // Puts the menu deck back on the start menu, as its screens' ESC buttons do.
    void backToStartMenu()
    {
        runOn(m_thread, [&] { window().menuDeck()->selector()->setValue(0.0f); });
        settle();
        pump();
    }
    std::size_t queued()
    {
        std::size_t count = 0;
        runOn(m_thread, [&] {
            PegMessage message;
            while (m_queue.pop(message)) {
                ++count;
            }
        });
        return count;
    }
};

TEST_F(ServiceWindowFrame, serviceIdle_buildsTheFrame_onTheStartMenu_whichAsksForIdleAndTheMonitor)
{
    enter(0);
    requests();
    enter(2, 1);
    ASSERT_TRUE(window().isOpen());
    // The start menu's show actions in their order.
    EXPECT_EQ(requests(), (Lines{"Mode 2,1", "90=1"}));

    const Lines frame = treeLines(window().root(), false);
    ASSERT_GE(frame.size(), 3u);
    EXPECT_EQ(frame[0],
              "CUIFPanel (0,0,480,272) look styleGreyBackground name - help - value 0 0x8000 id 0 style 0x0000");
    EXPECT_EQ(frame[1],
              "  CUIFCardDeck (0,0,480,272) look styleNormalFrameFlat name - help - value 0 0x8000 id 0 style "
              "0x0000 deck mode 0 cards 2");
    EXPECT_EQ(frame[2],
              "    CUIFCardDeck (0,0,480,272) look styleNormalFrameFlat name - help - value 0 0x8000 id 0 "
              "style 0x0000 deck mode 0 cards 13");
    const std::string pageDeck =
        "      CUIFCardDeck (0,0,480,272) look styleNormalFrameFlat name - help - value 0 "
        "0x8000 id 0 style 0x0000 deck mode 1 cards 80";
    EXPECT_NE(std::find(frame.begin(), frame.end(), pageDeck), frame.end());
    EXPECT_EQ(shown(window().mainDeck()), 0);
    EXPECT_EQ(shown(window().menuDeck()), 0);
    EXPECT_EQ(transcribedTrees().at("start menu"), treeLines(window().menuDeck()->card(0)->widget(), false));
}

TEST_F(ServiceWindowFrame, thePageDeck_carriesEachSubModeOnce_theInterfacePagesWhereTheTablesPutThem)
{
    enter(2, 1);
    UIF::CUIFCardDeck* const pages = window().pageDeck();
    ASSERT_EQ(pages->cardCount(), 80u);
    std::set<float> values;
    runOn(m_thread, [&] {
        for (std::size_t k = 0; k < pages->cardCount(); ++k) {
            values.insert(pages->card(k)->widget()->userValue());
        }
    });
    EXPECT_EQ(values.size(), 80u);
    // Sub modes 0 and 1 are the menus: no page serves them.
    EXPECT_FALSE(values.contains(0.0f));
    EXPECT_FALSE(values.contains(1.0f));
    const struct {
        std::size_t card;
        float subMode;
    } kKnown[] = {{0, 105}, {18, 41}, {19, 55}, {20, 53}, {30, 57}, {38, 115}, {68, 157}, {75, 154}, {79, 148}};
    for (const auto& one : kKnown) {
        EXPECT_EQ(pages->card(one.card)->widget()->userValue(), one.subMode) << one.card;
    }
}

// The page deck's cards as the window's description lists them, card by
// card: the sub mode each serves under the machine's name for it.
const char* const kPagesInCardOrder[] = {
    // Cards 0 to 18
    "MagneticEncoderAdjustment", "TestStartStopUnit", "TestSteppingMotorAllPinningPosition", "TestSteppingMotorFFY",
    "TestSteppingMotorNPX", "TestBastingSolenoid", "TestSteppingMotorTTA", "TestBobbinWinderMotor",
    "SensorMainCrankPosition", "CalibrationButtonhole", "AVAdjustTouchScreen", "AVAdjustDisplay", "AVDarkscreen",
    "AVBrightscreen", "SensorKeyboard", "SensorStartStopUnit", "SensorKnobs", "AVSpeaker", "SensorFootControl",
    // Cards 19 to 38
    "InterfaceEmbroidery", "InterfaceUSBHost", "SensorLowerBobbin", "SensorUpperThread", "SensorZRG",
    "TestThreadCutting", "CalibrateHookUnlockPosition", "CalibrationPresserFootPressure", "CalibrateStartStopUnit",
    "AdjustThreadTension", "SensorButtonHoleFoot", "InterfacePresserFoot", "TestSteppingMotorFFX",
    "TestSteppingMotorUFY", "TestSteppingMotorCNS", "TestSteppingMotorPFP", "UserSewing", "AdjustmentBalance",
    "ZRGFirmwareUpdate", "ResetTension",
    // Cards 39 to 42: reset, save and load, service check
    "ResetToFactoryVXK", "SaveUserSettings", "RestoreUserSettings", "InfoServiceCheck",
    // Cards 43 to 53: the sensor pages
    "SensorTTAPosition", "SensorCNSPosition", "SensorKneeLever", "SensorPFPOverlift", "SensorLowerSwivelPosition",
    "SensorBobbinWinderSwitch", "SensorPFPPosition", "SensorThreader", "SensorBobbinCaseCoverPosition",
    "SensorHookSwingPosition", "SensorUFYSwitch",
    // Cards 54 to 60: the embroidery module
    "SensorEbyXAxis", "SensorEbyYAxis", "TestEbyStepperMotors", "TestEbyStepperMotorX", "TestEbyStepperMotorY",
    "EbyAdjustBeltXTension", "EbyAdjustBeltYTension",
    // Cards 61 to 67: lights and display, actuators
    "TestKeyboardLights", "TestRGBDisplay", "AVSewingLight", "TestThreader", "TestHookSwing", "CalibrateTTA",
    "CalibrationPresserFootHeight",
    // Cards 68 to 79
    "EbyPositionTestX", "EbyPositionTestY", "SensorFeedDogPosition", "TestThreadClampMagnet", "InterfacePS2",
    "DifferenceWeightMeasurement", "CalibrateThreadTension", "HoopDetection", "AdjustHookNoise", "TestTieOn",
    "TestEbyStepperMotorsDurationRun", "CalibrateEbyReferencePoint"};

// The page table the window builds from holds the described cards in their
// order, and the built deck carries each card's sub mode as its user value.
TEST_F(ServiceWindowFrame, thePageTable_holdsTheDescribedCardsInOrder_andTheDeckIsBuiltFromIt)
{
    const std::span<const UIM43::CServiceTreeBuild::SPage> table = UIM43::CServiceTreeBuild::pages();
    ASSERT_EQ(table.size(), std::size(kPagesInCardOrder));
    for (std::size_t card = 0; card < table.size(); ++card) {
        EXPECT_EQ(std::string(SYMI::getSubModeName(table[card].subMode)), kPagesInCardOrder[card]) << card;
    }
    enter(2, 1);
    UIF::CUIFCardDeck* const pages = window().pageDeck();
    ASSERT_EQ(pages->cardCount(), std::size(kPagesInCardOrder));
    runOn(m_thread, [&] {
        for (std::size_t card = 0; card < pages->cardCount(); ++card) {
            EXPECT_EQ(pages->card(card)->widget()->userValue(),
                      static_cast<float>(SYMI::findSubModeId(kPagesInCardOrder[card])))
                << card;
        }
    });
}

// The pages that run a script as they show, and their scripts, which the
// shipped archive holds.
TEST_F(ServiceWindowFrame, thePagesThatRunAScriptAsTheyShow_nameScriptsOfTheShippedArchive)
{
    const struct {
        const char* subMode;
        const char* script;
    } kShowScripts[] = {
        {"MagneticEncoderAdjustment", "calibrateZero_HookPosition.xml"},
        {"CalibrationButtonhole", "CalibrateLMSSubmode.xml"},
        {"DifferenceWeightMeasurement", "DifferenceWeightMeasurementTest.xml"},
        {"CalibrateThreadTension", "CalibrateThreadTensionTest.xml"},
        {"TestTieOn", "TestTieOn.xml"},
    };
    std::size_t withScript = 0;
    for (const UIM43::CServiceTreeBuild::SPage& page : UIM43::CServiceTreeBuild::pages()) {
        withScript += page.script != nullptr ? 1 : 0;
    }
    EXPECT_EQ(withScript, std::size(kShowScripts));
    for (const auto& one : kShowScripts) {
        SCOPED_TRACE(one.subMode);
        const char* const script = UIM43::CServiceTreeBuild::showScript(SYMI::findSubModeId(one.subMode));
        ASSERT_NE(script, nullptr);
        EXPECT_EQ(std::string(script), std::string("servicescriptsstandard.zip|") + one.script);
        EXPECT_TRUE(std::ifstream(std::string(VXK_DATA_DIR) + "/servicescriptsstandard.zip/" + one.script).good());
    }
}

// Run-mode changes as the machine reports them, each leaving the main deck,
// the page deck and the requests the table gives.
struct SChange {
    std::int32_t runMode;
    std::int32_t subMode;
    bool open;
    int mainCard;
    int pageCard;
    Lines sent;
};

TEST_F(ServiceWindowFrame, subModeChanges_showTheMenusOrThePageOfTheSubMode_andOnlyTheMenusAskForIdle)
{
    const SChange kChanges[] = {
        // A page straight from another area's screen (the setup): the start
        // menu never shows, so nothing asks for idle.
        {2, 55, true, 1, 19, {}},
        {2, 57, true, 1, 30, {}},
        // A sub mode without a page: the empty page panel.
        {2, 7, true, 1, -1, {}},
        {2, 1, true, 0, -1, {"Mode 2,1", "90=1"}},
        {2, 53, true, 1, 20, {}},
        {2, 0, true, 0, -1, {"Mode 2,1", "90=1"}},
    };
    enter(3, 1);
    requests();
    for (const SChange& change : kChanges) {
        SCOPED_TRACE(std::to_string(change.runMode) + "," + std::to_string(change.subMode));
        enter(change.runMode, change.subMode);
        ASSERT_EQ(window().isOpen(), change.open);
        EXPECT_EQ(shown(window().mainDeck()), change.mainCard);
        if (change.pageCard >= 0) {
            EXPECT_EQ(shown(window().pageDeck()), change.pageCard);
        } else if (change.mainCard == 1) {
            EXPECT_EQ(shown(window().pageDeck()), -1);
        }
        EXPECT_EQ(requests(), change.sent);
    }
}

TEST_F(ServiceWindowFrame, productionTest_closesTheTree_andServiceAgainBuildsAFreshOneOnTheStartMenu)
{
    enter(2, 1);
    tap(18 + 72, 42 + 26);
    EXPECT_EQ(selected(window().menuDeck()), 5);
    // Leaving for the production test posts the redraw and forgets the tree.
    runOn(m_thread, [&] { window().close(); });
    EXPECT_EQ(queued(), 1u);
    // A second close finds nothing to take down.
    runOn(m_thread, [&] { window().close(); });
    EXPECT_EQ(queued(), 0u);
    EXPECT_FALSE(window().isOpen());
    enter(4, 0);
    EXPECT_FALSE(window().isOpen());
    EXPECT_EQ(m_app->service()->modelSubMode()->value(), 2.0f);
    requests();
    enter(2, 1);
    ASSERT_TRUE(window().isOpen());
    EXPECT_EQ(shown(window().menuDeck()), 0);
    EXPECT_EQ(requests(), (Lines{"Mode 2,1", "90=1"}));
}

TEST_F(ServiceWindowFrame, buildWhileBuilt_keepsTheRootAndTheMenuShown_andPostsNothing)
{
    enter(2, 1);
    tap(168 + 72, 42 + 26);
    ASSERT_EQ(shown(window().menuDeck()), 2);
    pump();
    requests();
    PegThing* const root = window().root();
    std::size_t posted = 1;
    runOn(m_thread, [&] {
        window().build(m_root.get());
        PegMessage message;
        posted = 0;
        while (m_queue.pop(message)) {
            ++posted;
        }
    });
    EXPECT_EQ(posted, 0u);
    EXPECT_EQ(window().root(), root);
    EXPECT_EQ(shown(window().menuDeck()), 2);
    EXPECT_EQ(requests(), Lines{});
}

// A tile of the start menu: where it stands, what its normal aspect shows
// and which menu card a tap on it shows (-1: the start menu stays).
struct STile {
    const char* rect;
    const char* label;
    const char* bitmap;
    int menu;
};

constexpr STile kTiles[] = {
    {"(18,42,144,53)", "\"1\"", "\"AS0-1\"", 5},
    {"(168,42,144,53)", "\"2\"", "\"AS0-2\"", 2},
    {"(318,42,144,53)", "\"3\"", "\"AS0-3\"", 8},
    {"(18,97,144,53)", "\"4\"", "\"SRC_SIGNALS\"", 3},
    {"(168,97,144,53)", "\"5\"", "\"AS0-4\"", 11},
    {"(318,97,144,53)", "\"6\"", "\"AS0-5\"", 4},
    {"(0,0,144,53)", "\"7\"", "\"AS0-6\"", 1},
    {"(0,0,144,53)", "\"8\"", "\"FOOTCONTROLWIRELESS\"", -1},
    {"(318,154,144,53)", "none", "none", -1},
    {"(18,209,144,53)", "none", "none", 7},
    {"(168,209,144,53)", "\"11 Check-Out\"", "none", -1},
};
// Where each tile is tapped on the screen, in the table's order.
constexpr int kTapAt[][2] = {{90, 68},  {240, 68},  {390, 68},  {90, 123}, {240, 123}, {390, 123},
                             {90, 180}, {240, 180}, {390, 180}, {90, 235}, {240, 235}};

TEST_F(ServiceWindowFrame, startMenuTiles_showTheirLabelsAndPictures_andOpenTheirMenus)
{
    components({"EBY", "WFC"});
    enter(2, 1);
    const Lines lines = treeLines(window().menuDeck()->card(0)->widget(), true);
    std::size_t from = 0;
    for (std::size_t k = 0; k < std::size(kTiles); ++k) {
        const STile& tile = kTiles[k];
        SCOPED_TRACE(tile.rect);
        // The tiles in the table's order, each followed by its normal aspect.
        const auto found =
            std::find_if(lines.begin() + static_cast<std::ptrdiff_t>(from), lines.end(), [&](const std::string& line) {
                return line.find("CUIFActionButton " + std::string(tile.rect)) != std::string::npos;
            });
        ASSERT_NE(found, lines.end());
        ASSERT_NE(found + 1, lines.end());
        const std::string& aspect = *(found + 1);
        EXPECT_NE(aspect.find("aspect 0 frame 4 fill 255,255,0"), std::string::npos) << aspect;
        EXPECT_NE(aspect.find("text1 " + std::string(tile.label)), std::string::npos) << aspect;
        if (std::string(tile.bitmap) != "none") {
            EXPECT_NE(aspect.find(tile.bitmap), std::string::npos) << aspect;
        } else {
            EXPECT_NE(aspect.find("bg none fg none"), std::string::npos) << aspect;
        }
        from = static_cast<std::size_t>(found - lines.begin()) + 1;

        tap(kTapAt[k][0], kTapAt[k][1]);
        EXPECT_EQ(shown(window().mainDeck()), 0);
        EXPECT_EQ(selected(window().menuDeck()), tile.menu < 0 ? 0 : tile.menu);
        backToStartMenu();
    }
}

TEST_F(ServiceWindowFrame, withoutTheOptionalComponents_theirPlacesShowPlaceholders_thatDoNothing)
{
    enter(2, 1);
    requests();
    const Lines lines = treeLines(window().menuDeck()->card(0)->widget(), false);
    const std::size_t decks = std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("CUIFCardDeck") != std::string::npos &&
               line.find("styleOptionalEntryDeck") != std::string::npos;
    });
    EXPECT_EQ(decks, 2u);
    for (const auto& at : {std::pair{90, 180}, std::pair{240, 180}}) {
        tap(at.first, at.second);
        EXPECT_EQ(shown(window().menuDeck()), 0);
    }
    EXPECT_EQ(requests(), Lines{});
    // The placeholders are card 0 of their decks.
    PegThing* const card = window().menuDeck()->card(0)->widget();
    int placeholders = 0;
    runOn(m_thread, [&] {
        for (PegThing* child = card->getFirstChild(); child != nullptr; child = child->getNext()) {
            if (auto* deck = dynamic_cast<UIF::CUIFCardDeck*>(child)) {
                placeholders += deck->currentCard() == deck->card(0) ? 1 : 0;
            }
        }
    });
    EXPECT_EQ(placeholders, 2);
}

TEST_F(ServiceWindowFrame, serviceScripts_showsOnlyWithTheDebugKeyword_andOpensTheScriptList)
{
    enter(2, 1);
    tap(390, 235);
    EXPECT_EQ(shown(window().menuDeck()), 0);
    publishText(kWelcomeTextId, "KALMO");
    enter(0);
    enter(2, 1);
    tap(390, 235);
    EXPECT_EQ(shown(window().menuDeck()), 0);

    publishText(kWelcomeTextId, UICI::IUIWinAdapter::kDebugKeyword);
    enter(0);
    enter(2, 1);
    const Lines lines = treeLines(window().menuDeck()->card(0)->widget(), true);
    const auto key = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("CUIFActionButton (318,209,144,53)") != std::string::npos;
    });
    ASSERT_NE(key, lines.end());
    EXPECT_NE((key + 1)->find("text1 \"Service Scripts\""), std::string::npos) << *(key + 1);
    tap(390, 235);
    EXPECT_EQ(selected(window().menuDeck()), 6);
}

TEST_F(ServiceWindowFrame, windowStates_followTheRunModes_inTheirOrder)
{
    const auto state = [&] { return std::string(window().isOpen() ? "built" : "not built"); };
    Lines seen;
    for (const auto& [runMode, subMode] :
         {std::pair{2, 1}, std::pair{2, 55}, std::pair{4, 0}, std::pair{0, 0}, std::pair{2, 0}}) {
        enter(runMode, subMode);
        seen.push_back(std::to_string(runMode) + "," + std::to_string(subMode) + " " + state());
    }
    EXPECT_EQ(seen, (Lines{"2,1 built", "2,55 built", "4,0 not built", "0,0 not built", "2,0 built"}));
}

}  // namespace
}  // namespace servicewintest
