// Every service page on the shipped data, one program start per menu: each page opened from its menu as a technician
// opens it (or by the machine's mode where no menu offers it on this machine), its test started where it has one,
// the readings it shows followed as the simulated hardware changes, its end within the page's time, and no script
// that fails to load in the whole walk.
#include "ServicePageWalk.h"
#include "support/FileBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace hostlinkbb {
namespace {

// Start menu entries.
constexpr STap kServiceInfoMenu = centreOf(18, 42, 144, 53);
constexpr STap kSensorsMenu = centreOf(318, 42, 144, 53);
constexpr STap kSignalsMenu = centreOf(18, 97, 144, 53);
constexpr STap kMotorsMenu = centreOf(168, 97, 144, 53);
constexpr STap kAdjustmentsMenu = centreOf(318, 97, 144, 53);

// "3 Sensors": the machine's picture with a button on each sensor.
constexpr STap kThreaderSwitch = centreOf(10, 94, 60, 48);
constexpr STap kBobbinWinderSwitch = centreOf(278, 35, 60, 48);
constexpr STap kKneeLeverSwitch = centreOf(205, 215, 60, 48);
// "4 Signals", its page below the title (the page deck at y 35).
constexpr STap kStartStopUnitSensor = centreOf(198, 35 + 2, 83, 58);
constexpr STap kFootControlSensor = centreOf(287, 35 + 2, 83, 58);
constexpr STap kUpperThreadSensor = centreOf(18, 35 + 64, 83, 58);

// "5 Motors": the machine's picture with a button on each motor.
constexpr STap kStitchWidthMotor = centreOf(12, 32, 83, 52);
constexpr STap kThreadTensionMotor = centreOf(190, 32, 83, 52);
constexpr STap kBobbinWinderMotor = centreOf(280, 89, 83, 52);
constexpr STap kAllMotorsPinning = centreOf(152, 112, 83, 52);
constexpr STap kStitchLengthMotor = centreOf(280, 146, 83, 52);
// "6 Adjustments", its two pages below the title (the page deck at y 35).
constexpr STap kClampingMagnet = centreOf(288, 35 + 2, 83, 58);
constexpr STap kThreadCutter = centreOf(378, 35 + 2, 83, 58);
constexpr STap kTieOn = centreOf(18, 35 + 126, 83, 58);
constexpr STap kCalibrateStartStopUnit = centreOf(108, 35 + 126, 83, 58);
constexpr STap kStartStopUnit = centreOf(198, 35 + 126, 83, 58);
constexpr STap kAdjustmentsNextPage = centreOf(252, 35 + 193, 60, 41);
constexpr STap kNoiseLevel = centreOf(376, 35 + 2, 83, 58);
constexpr STap kEncoderTile = centreOf(378, 35 + 126, 83, 58);
// "6o Calibrate Magnetic Position Encoder ": the first step's button.
constexpr STap kCalibrationPositionReached = centreOf(10 + 140, 170 + 10, 200, 30);
// "1 Service Info": "1g Save- Load Settings" and its two entries; the start
// key and the answer of the settings pages.
constexpr STap kSaveLoadSettings = centreOf(108, 99, 83, 58);
constexpr STap kSaveSettings = centreOf(18, 71, 441, 46);
constexpr STap kLoadSettings = centreOf(18, 130, 441, 46);
constexpr STap kSettingsStart = centreOf(15, 113, 450, 58);
constexpr STap kSettingsAnswer = centreOf(410, 228, 60, 41);
// The key the thread-cutter tests are answered with: the panel's reverse key.
constexpr int kThreadCutterKey = 1;

// A stepping motor's page: started and stopped with its key, each move read
// back by the motor's position sensor.
struct SMotorPage {
    const char* name;
    std::int32_t subMode;
    STap button;
    std::vector<const char*> readings;
};

// A switch's sensor page: started as it shows, its reading follows the
// panel item of the switch. A page no menu offers has no path: it is
// entered by its mode.
struct SSwitchPage {
    const char* name;
    std::int32_t subMode;
    const char* mode;
    std::vector<STap> path;
    const char* item;
    double initial;
    std::int32_t parameter;
};

class ServicePageTableProgram : public ServicePageWalk {
protected:
    // Starts the test with the page's key, waits for `readings` in order on
    // the status line, stops it with the key again: it passed.
    void runUntilStopped(const std::vector<const char*>& readings)
    {
        skipEvents();
        ASSERT_TRUE(tap(kPageTestKey));
        ASSERT_TRUE(awaitResponse(1));
        for (const char* reading : readings) {
            EXPECT_TRUE(awaitOutput(reading)) << reading;
        }
        ASSERT_TRUE(tap(kPageTestKey));
        EXPECT_TRUE(awaitResponse(3));
    }
    // Starts the test of a page whose part the machine does not have: it
    // fails at once and says why.
    void runAbsent(const char* reason)
    {
        skipEvents();
        ASSERT_TRUE(tap(kPageTestKey));
        ASSERT_TRUE(awaitResponse(1));
        EXPECT_TRUE(awaitOutput(reason));
        EXPECT_TRUE(awaitResponse(4));
    }
};

TEST_F(ServicePageTableProgram, motors_eachMotorMovesAndItsPositionSensorReadsEveryPositionBack)
{
    ASSERT_TRUE(startWalk());
    ASSERT_TRUE(openMenu({kMotorsMenu}));
    const SMotorPage motors[] = {
        {"5a Stitch width", 77, kStitchWidthMotor, {"Needle at 4.50 mm", "Needle at -4.50 mm", "Needle at 4.50 mm"}},
        {"5c Thread tension", 80, kThreadTensionMotor, {"Tension disc at step 600", "Tension disc at step 0"}},
        {"5g Stitch length", 76, kStitchLengthMotor, {"Feed stroke 3 mm", "Feed stroke -3 mm"}},
        {"5e All in pinning position",
         84,
         kAllMotorsPinning,
         {"Needle at 0 mm", "Feed stroke 0 mm", "Tension disc at step 0"}},
    };
    for (const SMotorPage& motor : motors) {
        SCOPED_TRACE(motor.name);
        ASSERT_TRUE(openFromMenus({motor.button}, motor.subMode));
        runUntilStopped(motor.readings);
        ASSERT_TRUE(leave(kPageOk));
    }

    // "5f": the bobbin winder turns only with a bobbin on its spindle and
    // its switch on; the status line follows the bobbin filling up.
    ASSERT_TRUE(openFromMenus({kBobbinWinderMotor}, 98));
    skipEvents();
    ASSERT_TRUE(tap(kPageTestKey));
    ASSERT_TRUE(awaitResponse(1));
    EXPECT_TRUE(awaitOutput("Put a bobbin on the winder's spindle"));
    ASSERT_TRUE(setItem("BobbinWinderFillLevel", 0.1));
    EXPECT_TRUE(awaitOutput("Switch the bobbin winder on"));
    ASSERT_TRUE(setItem("BobbinWinderSwitch", 1.0));
    EXPECT_TRUE(awaitOutput("Bobbin winder turning, bobbin 30 % full"));
    EXPECT_TRUE(awaitOutput("Bobbin winder turning, bobbin 50 % full"));
    ASSERT_TRUE(tap(kPageTestKey));
    EXPECT_TRUE(awaitResponse(3));
    ASSERT_TRUE(leave(kPageOk));
    // Without the motor turning (the switch off at once), a stop fails the test.
    ASSERT_TRUE(setItem("BobbinWinderSwitch", 0.0));
    ASSERT_TRUE(openFromMenus({kBobbinWinderMotor}, 98));
    skipEvents();
    ASSERT_TRUE(tap(kPageTestKey));
    ASSERT_TRUE(awaitOutput("Switch the bobbin winder on"));
    ASSERT_TRUE(tap(kPageTestKey));
    EXPECT_TRUE(awaitOutput("The bobbin winder was not seen turning"));
    EXPECT_TRUE(awaitResponse(4));
    ASSERT_TRUE(leave(kPageEsc));

    // The motors of parts this machine does not have: their pages say so.
    const struct {
        const char* name;
        std::int32_t subMode;
        const char* reason;
    } absent[] = {
        {"TestSteppingMotorFFX", 78, "This machine has no sideways motion motor"},
        {"TestSteppingMotorUFY", 79, "This machine has no dual feed motor"},
        {"TestSteppingMotorCNS", 81, "This machine has no console motor"},
        {"TestSteppingMotorPFP", 82, "This machine has no presser foot pressure motor"},
    };
    for (const auto& page : absent) {
        SCOPED_TRACE(page.name);
        ASSERT_TRUE(openByMode(page.name, page.subMode));
        runAbsent(page.reason);
        ASSERT_TRUE(leave(kPageEsc));
    }
    expectEveryScriptLoaded();
}

TEST_F(ServicePageTableProgram, magnets_pullAndReleaseAndTheirArmatureSensorsFollow)
{
    ASSERT_TRUE(startWalk());
    ASSERT_TRUE(openMenu({kAdjustmentsMenu}));
    ASSERT_TRUE(openFromMenus({kClampingMagnet}, 100));
    runUntilStopped({"Thread cut and clamping magnet: 1", "Thread cut and clamping magnet: 0"});
    ASSERT_TRUE(leave(kPageOk));
    // "4k": offered by "4 Signals" only on machines with the needle-bar
    // clutch; the page itself tests the basting solenoid all the same.
    ASSERT_TRUE(openByMode("TestBastingSolenoid", 99));
    runUntilStopped({"Basting solenoid: 1", "Basting solenoid: 0"});
    ASSERT_TRUE(leave(kPageOk));
    expectEveryScriptLoaded();
}

TEST_F(ServicePageTableProgram, switchSensors_theirReadingFollowsTheSwitch_andTheTestPassesOnceBothStatesWereSeen)
{
    ASSERT_TRUE(startWalk());
    constexpr std::int32_t kSrcValue = 175;
    const SSwitchPage switches[] = {
        {"3a Threader switch", 42, "SensorThreader", {kThreaderSwitch}, "ThreaderSwitch", 0.0, 184},
        {"3g Bobbin winder switch",
         45,
         "SensorBobbinWinderSwitch",
         {kBobbinWinderSwitch},
         "BobbinWinderSwitch",
         0.0,
         181},
        {"3h Knee lever switch", 62, "SensorKneeLever", {kKneeLeverSwitch}, "KneeLeverSwitch", 0.0, kSrcValue},
        {"4f Upper thread", 48, "SensorUpperThread", {kUpperThreadSensor}, "UpperThreadSensor", 1.0, 142},
        {"3e Lower swivel position", 64, "SensorLowerSwivelPosition", {}, "LowerSwivelSensor", 1.0, kSrcValue},
        {"3j Hook swing position", 69, "SensorHookSwingPosition", {}, "HookSwingSensor", 0.0, kSrcValue},
        {"3l Bobbin case cover position",
         68,
         "SensorBobbinCaseCoverPosition",
         {},
         "BobbinCaseCoverSensor",
         1.0,
         kSrcValue},
    };
    for (const SSwitchPage& page : switches) {
        SCOPED_TRACE(page.name);
        ASSERT_TRUE(toStartMenu());
        ASSERT_TRUE(listen(page.parameter));
        if (page.path.empty()) {
            ASSERT_TRUE(openByMode(page.mode, page.subMode));
        } else {
            ASSERT_TRUE(openMenu({page.path.front() == kUpperThreadSensor ? kSignalsMenu : kSensorsMenu}));
            skipEvents();
            ASSERT_TRUE(openFromMenus(page.path, page.subMode));
        }
        // Started as it shows: the reading is the switch's.
        ASSERT_TRUE(awaitResponse(1));
        const std::string now = page.initial != 0.0 ? "1" : "0";
        const std::string other = page.initial != 0.0 ? "0" : "1";
        EXPECT_TRUE(awaitOutput("Signal " + now));
        ASSERT_TRUE(setItem(page.item, 1.0 - page.initial));
        EXPECT_TRUE(awaitOutput("Signal " + other));
        EXPECT_TRUE(awaitValue(page.parameter, [&other](const std::string& shown) {
            return shown == other || shown == (other == "1" ? "true" : "false") || shown.rfind(other + ".", 0) == 0;
        })) << page.parameter;
        ASSERT_TRUE(setItem(page.item, page.initial));
        EXPECT_TRUE(awaitOutput("Signal " + now));
        // Answered: the test ends, and it passed, for both states were seen.
        ASSERT_TRUE(leave(kPageOk));
        EXPECT_TRUE(awaitResponse(3));
    }

    // A switch that never moved fails its test.
    ASSERT_TRUE(toStartMenu());
    ASSERT_TRUE(openMenu({kSensorsMenu}));
    skipEvents();
    ASSERT_TRUE(openFromMenus({kThreaderSwitch}, 42));
    ASSERT_TRUE(awaitOutput("Signal 0"));
    ASSERT_TRUE(leave(kPageEsc));
    EXPECT_TRUE(awaitOutput("The sensor was not seen switching on and off"));
    EXPECT_TRUE(awaitResponse(4));
    expectEveryScriptLoaded();
}

TEST_F(ServicePageTableProgram, operatorInputs_theSliderAndTheFootControlFollowThePanel)
{
    ASSERT_TRUE(startWalk());
    ASSERT_TRUE(openMenu({kSignalsMenu}));
    constexpr std::int32_t kSliderPosition = 156;
    constexpr std::int32_t kFootControlPosition = 141;
    ASSERT_TRUE(listen(kSliderPosition));
    ASSERT_TRUE(listen(kFootControlPosition));
    skipEvents();
    ASSERT_TRUE(openFromMenus({kStartStopUnitSensor}, 40));
    ASSERT_TRUE(awaitResponse(1));
    ASSERT_TRUE(setItem("StartStopUnitSensor", 0.2));
    EXPECT_TRUE(awaitOutput("Slider at 19 %"));
    EXPECT_TRUE(awaitValue(kSliderPosition, "19"));
    ASSERT_TRUE(setItem("StartStopUnitSensor", 0.7));
    EXPECT_TRUE(awaitOutput("Slider at 69 %"));
    EXPECT_TRUE(awaitValue(kSliderPosition, "69"));
    ASSERT_TRUE(leave(kPageOk));
    EXPECT_TRUE(awaitResponse(3));

    // The foot control: the travel the manual speed sensor makes of it.
    skipEvents();
    ASSERT_TRUE(openFromMenus({kFootControlSensor}, 41));
    ASSERT_TRUE(awaitResponse(1));
    EXPECT_TRUE(awaitOutput("Foot control at 0"));
    ASSERT_TRUE(setItem("FootControlSensor", 0.5));
    std::string pressed;
    EXPECT_TRUE(await([&pressed](const SServiceEvent& event) {
        if (event.kind != SServiceEvent::EKind::kOutput || event.text.rfind("Foot control at ", 0) != 0) {
            return false;
        }
        pressed = event.text.substr(16, event.text.find(' ', 16) - 16);
        return pressed != "0";
    }));
    EXPECT_TRUE(awaitValue(kFootControlPosition, pressed)) << pressed;
    ASSERT_TRUE(setItem("FootControlSensor", 0.0));
    EXPECT_TRUE(awaitOutput("Foot control at 0"));
    EXPECT_TRUE(awaitValue(kFootControlPosition, "0"));
    ASSERT_TRUE(leave(kPageOk));
    EXPECT_TRUE(awaitResponse(3));
    expectEveryScriptLoaded();
}

TEST_F(ServicePageTableProgram, threadCutterAndTieOn_stepWithTheThreadCuttersKey_andCutWithTheMagnet)
{
    ASSERT_TRUE(startWalk());
    constexpr std::int32_t kTextLine = 234;
    ASSERT_TRUE(listen(kTextLine));
    ASSERT_TRUE(openMenu({kAdjustmentsMenu}));
    // "6e": started as it shows, each press of the key one step.
    skipEvents();
    ASSERT_TRUE(openFromMenus({kThreadCutter}, 101));
    ASSERT_TRUE(awaitResponse(0));
    ASSERT_TRUE(pressKey(kThreadCutterKey, "Reverse key pressed for the thread cutter"));
    ASSERT_TRUE(awaitResponse(1));
    EXPECT_TRUE(awaitResponse(2));
    EXPECT_TRUE(awaitValue(kTextLine, "First cut done"));
    ASSERT_TRUE(pressKey(kThreadCutterKey, "Reverse key pressed for the thread cutter"));
    EXPECT_TRUE(awaitResponse(3));
    EXPECT_TRUE(awaitValue(kTextLine, "Second cut done"));
    ASSERT_TRUE(leave(kPageOk));
    // Left before its first press, it fails.
    skipEvents();
    ASSERT_TRUE(openFromMenus({kThreadCutter}, 101));
    ASSERT_TRUE(awaitResponse(0));
    ASSERT_TRUE(leave(kPageEsc));
    EXPECT_TRUE(awaitResponse(4));

    // "6k": the page runs its own script, three tie-on stitches of the
    // needle, then the cut.
    skipEvents();
    ASSERT_TRUE(openFromMenus({kTieOn}, 106));
    ASSERT_TRUE(awaitResponse(0));
    ASSERT_TRUE(pressKey(kThreadCutterKey, "Reverse key pressed for the thread cutter"));
    ASSERT_TRUE(awaitResponse(1));
    EXPECT_TRUE(awaitValue(kTextLine, "Tie-on stitch 3 of 3"));
    EXPECT_TRUE(awaitResponse(2));
    ASSERT_TRUE(pressKey(kThreadCutterKey, "Reverse key pressed for the thread cutter"));
    EXPECT_TRUE(awaitResponse(3));
    EXPECT_TRUE(awaitValue(kTextLine, "Tied on and cut"));
    ASSERT_TRUE(leave(kPageOk));
    expectEveryScriptLoaded();
}

// "6m Start/Stop Unit" and "6u Check Noise Level" ask for the start/stop unit ("Press Start And Move The SSU
// Button"), and their status line says the same: the panel's start/stop key starts the main motor, its speed follows
// the speed slider, and the next press stops it.
TEST_F(ServicePageTableProgram, mainMotorPages_theStartStopKeyRunsTheMotor_andItsSpeedFollowsTheSlider)
{
    ASSERT_TRUE(startWalk());
    constexpr std::int32_t kSpeed = 158;
    ASSERT_TRUE(listen(kSpeed));
    ASSERT_TRUE(openMenu({kAdjustmentsMenu}));
    // The panel's start/stop key under the speed slider, pressed and released with the pointer as a user clicks it
    // (the key holds the safety circuit's key sense while it is down).
    const auto startStop = [this](const std::string& taken) {
        const auto pointer = [this](int action) {
            return inject(*m_host, "CMsgPDCPointingStateChanged",
                          "<Action>" + std::to_string(action) +
                              " </Action><Button>1 </Button><PositionX>103 </PositionX><PositionY>507 </PositionY>");
        };
        const bool pressed = pointer(1);
        const bool seen = pressed && awaitOutput(taken);
        return pointer(0) && seen;
    };
    const auto speedFrom = [](int low, int high) {
        return [low, high](const std::string& shown) {
            const int rpm = std::stoi(shown);
            return low <= rpm && rpm <= high;
        };
    };
    for (const bool noise : {false, true}) {
        SCOPED_TRACE(noise ? "6u Check Noise Level" : "6m Start/Stop Unit");
        skipEvents();
        if (noise) {
            ASSERT_TRUE(openMenu({kAdjustmentsNextPage}));
        }
        ASSERT_TRUE(setItem("StartStopUnitSensor", 0.5));
        ASSERT_TRUE(openFromMenus({noise ? kNoiseLevel : kStartStopUnit}, noise ? 128 : 96));
        ASSERT_TRUE(awaitResponse(1));
        EXPECT_TRUE(awaitOutput("Press start/stop and move the speed slider"));
        // Half the slider's travel (511 counts): 100 + 0.9 x 511 = 560 rpm. The status line says the speed the shaft
        // turns at and the power as its box shows it, in watts with two decimals, one space before the unit.
        ASSERT_TRUE(startStop("The main motor runs"));
        EXPECT_TRUE(awaitValue(kSpeed, speedFrom(500, 620)));
        EXPECT_TRUE(awaitOutputMatching(R"(Main motor at [1-9]\d{2,} rpm, \d+\.\d{2} W)"));
        // The slider near its lower end (102 counts): 192 rpm.
        ASSERT_TRUE(setItem("StartStopUnitSensor", 0.1));
        EXPECT_TRUE(awaitValue(kSpeed, speedFrom(150, 240)));
        ASSERT_TRUE(startStop("rpm and stopped"));
        EXPECT_TRUE(awaitResponse(3));
        EXPECT_TRUE(awaitValue(kSpeed, "0"));
        ASSERT_TRUE(leave(kPageOk));
    }
    expectEveryScriptLoaded();
}

// "6o Calibrate Magnetic Position Encoder ": the page follows the shaft's
// encoder (the sensor value its count, the reading its angle); "Calibration
// position reached" takes the loop lift position, 27.5 degrees, where the
// shaft stands, and the reading then counts from there as the shaft turns on.
TEST_F(ServicePageTableProgram, encoderCalibration_followsTheShaft_andCountsTheReadingFromTheLoopLiftPosition)
{
    ASSERT_TRUE(startWalk());
    constexpr std::int32_t kStep = 175;
    constexpr std::int32_t kReading = 506;
    constexpr std::int32_t kSensorValue = 180;
    for (const std::int32_t id : {kStep, kReading, kSensorValue}) {
        ASSERT_TRUE(listen(id));
    }
    // The shaft turned by the main drive into a window, the foot control
    // held meanwhile as the safety circuit wants it; where it stops is the
    // encoder's count.
    const auto turnInto = [this](const char* window, int low, int high) {
        EXPECT_TRUE(setItem("FootControlSensor", 0.3));
        const auto move = [](const char* type, const std::string& into, int rotations, int speed) {
            return testsupport::element(type, "<WindowName>" + into +
                                                  "</WindowName><SoftStop>0</SoftStop><Direction>1</Direction>"
                                                  "<Rotations>" +
                                                  std::to_string(rotations) + "</Rotations><Speed>" +
                                                  std::to_string(speed) + "</Speed><TimeoutMs>5000</TimeoutMs>");
        };
        EXPECT_EQ(
            hostScript("turn.xml",
                       testsupport::element("CCmdUSSCheckState", "<TimeoutMs>500</TimeoutMs><Active>1</Active>") +
                           move("CCmdUMSStartMoveToWindow", "", 1, 100) + move("CCmdUMSMoveToWindow", window, 0, 50)),
            "onCmdExecuterSuccessful");
        EXPECT_TRUE(setItem("FootControlSensor", 0.0));
        int count = -1;
        EXPECT_TRUE(awaitValue(kSensorValue, [&](const std::string& shown) {
            count = std::stoi(shown);
            return low <= count && count <= high;
        })) << window;
        return count;
    };
    const auto reads = [this](int degrees) {
        return awaitValue(kReading, [degrees](const std::string& shown) { return std::stoi(shown) == degrees; });
    };
    ASSERT_TRUE(openFromMenus({kAdjustmentsMenu, kEncoderTile}, 105));
    EXPECT_TRUE(awaitOutput("Move the shaft to the loop lift position"));
    EXPECT_TRUE(awaitValue(kStep, [](const std::string& shown) { return std::stod(shown) == 0.0; }));

    // Not yet calibrated: the reading is the shaft's own angle.
    const int bottom = turnInto("USC_NeedleStopBottom", 68, 75);
    EXPECT_TRUE(reads(bottom * 5 / 2));

    ASSERT_TRUE(tap(kCalibrationPositionReached));
    EXPECT_TRUE(awaitValue(kStep, [](const std::string& shown) { return std::stod(shown) == 1.0; }));
    EXPECT_TRUE(awaitOutput("Loop lift position (27.5 degrees) at encoder count " + std::to_string(bottom)));
    EXPECT_TRUE(reads(27));

    // On to the needle's top: the reading counts on from 27.5 degrees.
    const int top = turnInto("USC_NeedleStopTop", 0, 143);
    EXPECT_TRUE(reads(((top - bottom + 144) % 144 * 25 + 275) % 3600 / 10));
    expectEveryScriptLoaded();
}

TEST_F(ServicePageTableProgram, startStopUnitCalibration_takesTheSlidersEnds_confirmedWithTheFootControl)
{
    ASSERT_TRUE(startWalk());
    ASSERT_TRUE(openMenu({kAdjustmentsMenu}));
    skipEvents();
    ASSERT_TRUE(openFromMenus({kCalibrateStartStopUnit}, 95));
    ASSERT_TRUE(awaitResponse(1));
    EXPECT_TRUE(awaitOutput("Slider to its lower end"));
    ASSERT_TRUE(listen(156));
    ASSERT_TRUE(setItem("StartStopUnitSensor", 0.05));
    ASSERT_TRUE(awaitValue(156, "4"));
    ASSERT_TRUE(setItem("FootControlSensor", 0.4));
    ASSERT_TRUE(awaitOutput("Foot control pressed"));
    ASSERT_TRUE(setItem("FootControlSensor", 0.0));
    EXPECT_TRUE(awaitOutput("Lower end at 4 %"));
    ASSERT_TRUE(setItem("StartStopUnitSensor", 0.85));
    ASSERT_TRUE(awaitValue(156, [](const std::string& shown) { return std::stoi(shown) > 80; }));
    ASSERT_TRUE(setItem("FootControlSensor", 0.4));
    ASSERT_TRUE(awaitOutput("Foot control pressed"));
    ASSERT_TRUE(setItem("FootControlSensor", 0.0));
    // 0.85 of the slider's travel reads 869 of 1023 counts, 84 %.
    EXPECT_TRUE(awaitOutput("Slider calibrated from 4 to 84 %"));
    EXPECT_TRUE(awaitResponse(3));
    ASSERT_TRUE(leave(kPageOk));
    expectEveryScriptLoaded();
}

// "1g Save Customer Settings" writes the user's settings onto the storage
// stick; three of them changed afterwards come back with "1g Load Customer
// Settings".
TEST_F(ServicePageTableProgram, customerSettings_savedChangedAndLoaded_theChangedSettingsComeBack)
{
    ASSERT_TRUE(startWalk());
    // Three settings of the user, each with two values it can take: the
    // one it does not have is set after the save.
    const struct {
        std::int32_t id;
        const char* name;
        std::int32_t one;
        std::int32_t other;
    } settings[] = {
        {75, "VXK_DISPLAY_BRIGHTNESS", 40, 50},
        {321, "VXK_SEWING_LIGHT_BRIGHTNESS", 40, 50},
        {308, "EBY_SPEED_LIMIT", 400, 500},
    };
    std::vector<std::string> saved;
    for (const auto& setting : settings) {
        ASSERT_TRUE(listen(setting.id));
        ASSERT_TRUE(awaitValue(setting.id, [](const std::string& shown) { return !shown.empty(); })) << setting.name;
        saved.push_back(valueOf(setting.id));
    }
    ASSERT_TRUE(openMenu({kServiceInfoMenu, kSaveLoadSettings}));
    skipEvents();
    ASSERT_TRUE(openFromMenus({kSaveSettings}, 20));
    ASSERT_TRUE(tap(kSettingsStart));
    ASSERT_TRUE(awaitResponse(3));
    const std::filesystem::path file = m_link.run().dataDirectory() / "PC_CARD" / "UserSettings.xml";
    const std::string written = testsupport::readFile(file);
    for (const auto& setting : settings) {
        EXPECT_NE(written.find(std::string("<ParamName>") + setting.name + "</ParamName>"), std::string::npos)
            << setting.name;
    }
    ASSERT_TRUE(leave(kSettingsAnswer));

    for (std::size_t k = 0; k < std::size(settings); ++k) {
        const std::int32_t changed = saved[k] == std::to_string(settings[k].one) ? settings[k].other : settings[k].one;
        ASSERT_TRUE(changeValue(settings[k].id, changed));
        ASSERT_TRUE(awaitValue(settings[k].id, std::to_string(changed))) << settings[k].name;
    }
    skipEvents();
    ASSERT_TRUE(openFromMenus({kLoadSettings}, 21));
    ASSERT_TRUE(tap(kSettingsStart));
    ASSERT_TRUE(awaitResponse(3));
    for (std::size_t k = 0; k < std::size(settings); ++k) {
        EXPECT_TRUE(awaitValue(settings[k].id, saved[k])) << settings[k].name;
    }
    ASSERT_TRUE(leave(kSettingsAnswer));
    expectEveryScriptLoaded();
}

// "1g Load Customer Settings" reads "UserSettings.xml" from the stick, which
// anyone can write: only its changes of the user's settings are restored;
// another command, a setting tucked into a composite or a service parameter
// does nothing, each refused with a line, and the load fails saying so.
TEST_F(ServicePageTableProgram, customerSettings_aHostileFile_restoresOnlyTheUsersSettings_andRunsNothingElse)
{
    ASSERT_TRUE(startWalk());
    constexpr std::int32_t kBrightness = 75;    // VXK_DISPLAY_BRIGHTNESS
    constexpr std::int32_t kSewingLight = 321;  // VXK_SEWING_LIGHT_BRIGHTNESS
    constexpr std::int32_t kSpeedLimit = 308;   // EBY_SPEED_LIMIT
    constexpr std::int32_t kLowerSteps = 427;   // SRC_TTA_LOWER_TENSION_STEPS, a service value
    for (const std::int32_t id : {kBrightness, kSewingLight, kSpeedLimit, kLowerSteps}) {
        ASSERT_TRUE(listen(id));
        ASSERT_TRUE(awaitValue(id, [](const std::string& shown) { return !shown.empty(); })) << id;
    }
    const std::string brightness = valueOf(kBrightness);
    const std::string speedLimit = valueOf(kSpeedLimit);
    const std::string lightBefore = valueOf(kSewingLight);
    const std::string stepsBefore = valueOf(kLowerSteps);
    const std::string lightOther = lightBefore == "40" ? "50" : "40";
    ASSERT_TRUE(changeValue(kBrightness, brightness == "40" ? 50 : 40));
    ASSERT_TRUE(changeValue(kSpeedLimit, speedLimit == "400" ? 500 : 400));
    ASSERT_TRUE(awaitValue(kBrightness, [&](const std::string& shown) { return shown != brightness; }));
    ASSERT_TRUE(awaitValue(kSpeedLimit, [&](const std::string& shown) { return shown != speedLimit; }));

    const auto change = [](const char* name, const std::string& value) {
        return testsupport::element("CCmdPARChangeParameter",
                                    std::string("<ParamName>") + name +
                                        "</ParamName><ParamValue v=\"VARIANT\"><VARIANT_TYPE>2</VARIANT_TYPE>"
                                        "<VARIANT_VALUE>" +
                                        value + "</VARIANT_VALUE></ParamValue>");
    };
    const std::filesystem::path card = m_link.run().dataDirectory() / "PC_CARD";
    {
        std::ofstream file(card / "UserSettings.xml", std::ios::binary | std::ios::trunc);
        file << "<root><CCmdComposite><Commands>" << change("VXK_DISPLAY_BRIGHTNESS", brightness)
             << testsupport::element("CCmdPARParametersToTextfile", "<Filename>PC_CARD\\listing.txt</Filename>")
             << testsupport::element("CCmdComposite",
                                     "<Commands>" + change("VXK_SEWING_LIGHT_BRIGHTNESS", lightOther) + "</Commands>")
             << change("SRC_TTA_LOWER_TENSION_STEPS", "10")
             << testsupport::element("CCmdMACChangeSystemMode", "<RunMode>Sewing</RunMode><SubMode>Default</SubMode>")
             << change("EBY_SPEED_LIMIT", speedLimit) << "</Commands></CCmdComposite></root>";
    }
    ASSERT_TRUE(openMenu({kServiceInfoMenu, kSaveLoadSettings}));
    skipEvents();
    ASSERT_TRUE(openFromMenus({kLoadSettings}, 21));
    ASSERT_TRUE(tap(kSettingsStart));
    ASSERT_TRUE(awaitResponse(1));
    EXPECT_TRUE(awaitOutput("UserSettings.xml: a CCmdPARParametersToTextfile is no change"));
    EXPECT_TRUE(awaitOutput("UserSettings.xml: a CCmdComposite is no change"));
    EXPECT_TRUE(awaitOutput("UserSettings.xml: SRC_TTA_LOWER_TENSION_STEPS is no user setting"));
    EXPECT_TRUE(awaitOutput("UserSettings.xml: a CCmdMACChangeSystemMode is no change"));
    EXPECT_TRUE(awaitOutputMatching("2 settings restored from .*UserSettings.xml, 4 entries refused or failed"));
    EXPECT_TRUE(awaitResponse(4));
    // The legal settings came back; nothing else ran.
    EXPECT_TRUE(awaitValue(kBrightness, brightness));
    EXPECT_TRUE(awaitValue(kSpeedLimit, speedLimit));
    EXPECT_EQ(valueOf(kSewingLight), lightBefore);
    EXPECT_EQ(valueOf(kLowerSteps), stepsBefore);
    EXPECT_FALSE(std::filesystem::exists(card / "listing.txt"));
    ASSERT_TRUE(leave(kSettingsAnswer));
    expectEveryScriptLoaded();
}

// The embroidery module's motor tests with the module attached: each move of
// the hoop is confirmed by the XY positioning's report of where its
// steppers stand, and the test passes; the duration run moves until its key
// stops it and ends in the centre.
TEST_F(ServicePageTableProgram, embroideryMotors_withTheModule_moveTheHoopToEachPositionAndBack)
{
    ASSERT_TRUE(startWalk());
    ASSERT_TRUE(subscribe(*m_host, "CMsgEXYMoveStateChanged"));
    ASSERT_TRUE(setItem("EmbroideryModule", 1.0));
    struct SStop {
        const char* said;
        double x;
        double y;
    };
    const struct {
        const char* page;
        std::int32_t subMode;
        std::vector<SStop> stops;
    } motors[] = {
        {"TestEbyStepperMotorX",
         145,
         {{"X motor at 20 mm", 20.0, 0.0}, {"X motor at -20 mm", -20.0, 0.0}, {"X motor at 0 mm", 0.0, 0.0}}},
        {"TestEbyStepperMotorY",
         146,
         {{"Y motor at 20 mm", 0.0, 20.0}, {"Y motor at -20 mm", 0.0, -20.0}, {"Y motor at 0 mm", 0.0, 0.0}}},
        {"TestEbyStepperMotors",
         144,
         {{"Hoop at 20 mm, 20 mm", 20.0, 20.0},
          {"Hoop at -20 mm, -20 mm", -20.0, -20.0},
          {"Hoop at 0 mm, 0 mm", 0.0, 0.0}}},
    };
    for (const auto& motor : motors) {
        SCOPED_TRACE(motor.page);
        ASSERT_TRUE(openByMode(motor.page, motor.subMode));
        ASSERT_TRUE(tap(kPageTestKey));
        ASSERT_TRUE(awaitResponse(1));
        // The positioning reports the hoop there, then the test says so.
        for (const SStop& stop : motor.stops) {
            EXPECT_TRUE(awaitHoopAt(stop.x, stop.y)) << stop.said;
            EXPECT_TRUE(awaitOutput(stop.said)) << stop.said;
        }
        EXPECT_TRUE(awaitResponse(3));
        ASSERT_TRUE(leave(kPageOk));
    }
    ASSERT_TRUE(openByMode("TestEbyStepperMotorsDurationRun", 147));
    ASSERT_TRUE(tap(kPageTestKey));
    ASSERT_TRUE(awaitResponse(1));
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(awaitHoopAt(20.0, 20.0)) << round;
        EXPECT_TRUE(awaitHoopAt(-20.0, -20.0)) << round;
    }
    ASSERT_TRUE(tap(kPageTestKey));
    EXPECT_TRUE(awaitHoopAt(0.0, 0.0));
    EXPECT_TRUE(awaitOutput("Hoop at 0 mm, 0 mm"));
    EXPECT_TRUE(awaitResponse(3));
    expectEveryScriptLoaded();
}

}  // namespace
}  // namespace hostlinkbb
