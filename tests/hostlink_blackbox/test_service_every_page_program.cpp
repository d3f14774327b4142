// Every one of the service window's 80 pages on the shipped data: each page entered, its test started where it has
// one (as the page shows, or with its key), the test's end awaited (by itself, stopped with the key again, or
// answered), each end the response its page gives on this machine, and no script that fails to load in the whole
// walk; the status line of each page whose test ended on it keeps its text off the screen's edge.
// What the tests measure as the simulated hardware changes is followed page by page in
// test_service_page_table_program.cpp.
#include "ServicePageWalk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace hostlinkbb {
namespace {

// How a page's test starts.
enum class EStart {
    kNone,    // the page has no test of the service screen
    kOnShow,  // the page starts it as it shows
    kKey,     // the page's key starts it
};

// How a started test ends.
enum class EEnd {
    kItself,    // it ends on its own
    kStopped,   // the key again stops it
    kAnswered,  // the page's answer stops it
    kLeft,      // the page answers only once it ended: leaving it stops it
};

struct SPage {
    const char* name;
    std::int32_t subMode;
    EStart start;
    EEnd end;
    // The response the test ends with: 3 passed, 4 failed.
    std::int32_t response;
    // The answer that ends a test answered.
    STap answer;
};

// Every page's key lies at (198, 48), "6o ZRG Firmware Update"'s at
// (198, 69), "7d" and "7k"'s at (201, 43), each 83 x 58, and nothing lies
// over them above y 90 (the settings pages' start bar spans the page at
// y 113): one touch serves them all.
constexpr STap kAnyTestKey{240, 80};
constexpr STap kSettingsStart = centreOf(15, 113, 450, 58);
constexpr STap kNoAnswer{0, 0};
constexpr std::int32_t kSensorZrg = 49;
// The status line (0, 226, 327, 46) left of the OK key: its black text keeps at least the margin the pages' other
// texts keep from the screen's left edge (8 pixels, "Position:" on "6e Test Thread Cutter").
constexpr int kStatusTop = 226;
constexpr int kStatusRight = 327;
constexpr int kStatusMargin = 8;
constexpr std::int32_t kPassed = 3;
constexpr std::int32_t kFailed = 4;

constexpr EStart kNone = EStart::kNone;
constexpr EStart kOnShow = EStart::kOnShow;
constexpr EStart kKey = EStart::kKey;
constexpr EEnd kItself = EEnd::kItself;
constexpr EEnd kStopped = EEnd::kStopped;
constexpr EEnd kAnswered = EEnd::kAnswered;
constexpr EEnd kLeft = EEnd::kLeft;

// The pages in the order of the page deck, with what their tests do on this
// machine as shipped: no embroidery module, the stitch regulator's foot
// attached only for its sensor page, which no fabric moves under, no bobbin
// on the winder, no foot control or slider moved, the storage stick
// in.
const std::vector<SPage>& pages()
{
    static const std::vector<SPage> kPages = {
        {"MagneticEncoderAdjustment", 105, kNone, kItself, 0, kNoAnswer},
        // The main motor never ran: the foot control was not pressed.
        {"TestStartStopUnit", 96, kOnShow, kAnswered, kFailed, kPageEsc},
        {"TestSteppingMotorAllPinningPosition", 84, kKey, kStopped, kPassed, kNoAnswer},
        {"TestSteppingMotorFFY", 76, kKey, kStopped, kPassed, kNoAnswer},
        {"TestSteppingMotorNPX", 77, kKey, kStopped, kPassed, kNoAnswer},
        {"TestBastingSolenoid", 99, kKey, kStopped, kPassed, kNoAnswer},
        {"TestSteppingMotorTTA", 80, kKey, kStopped, kPassed, kNoAnswer},
        // No bobbin on the winder: it never turned.
        {"TestBobbinWinderMotor", 98, kKey, kStopped, kFailed, kNoAnswer},
        {"SensorMainCrankPosition", 51, kNone, kItself, 0, kNoAnswer},
        {"CalibrationButtonhole", 109, kNone, kItself, 0, kNoAnswer},
        {"AVAdjustTouchScreen", 27, kNone, kItself, 0, kNoAnswer},
        {"AVAdjustDisplay", 28, kNone, kItself, 0, kNoAnswer},
        {"AVDarkscreen", 30, kNone, kItself, 0, kNoAnswer},
        {"AVBrightscreen", 29, kNone, kItself, 0, kNoAnswer},
        {"SensorKeyboard", 39, kNone, kItself, 0, kNoAnswer},
        // The slider and the foot control never moved.
        {"SensorStartStopUnit", 40, kOnShow, kAnswered, kFailed, kPageOk},
        {"SensorKnobs", 38, kNone, kItself, 0, kNoAnswer},
        {"AVSpeaker", 32, kNone, kItself, 0, kNoAnswer},
        {"SensorFootControl", 41, kOnShow, kAnswered, kFailed, kPageOk},
        {"InterfaceEmbroidery", 55, kKey, kItself, kFailed, kNoAnswer},
        {"InterfaceUSBHost", 53, kKey, kItself, kPassed, kNoAnswer},
        {"SensorLowerBobbin", 47, kOnShow, kItself, kFailed, kNoAnswer},
        // The upper thread detector never switched.
        {"SensorUpperThread", 48, kOnShow, kAnswered, kFailed, kPageOk},
        // No fabric moved under the foot.
        {"SensorZRG", 49, kKey, kAnswered, kFailed, kPageOk},
        // The reverse key, the thread cutter's answer, was never pressed.
        {"TestThreadCutting", 101, kOnShow, kAnswered, kFailed, kPageEsc},
        {"CalibrateHookUnlockPosition", 104, kKey, kItself, kFailed, kNoAnswer},
        {"CalibrationPresserFootPressure", 112, kKey, kItself, kFailed, kNoAnswer},
        // The slider's ends were never confirmed.
        {"CalibrateStartStopUnit", 95, kOnShow, kLeft, kFailed, kNoAnswer},
        // No thread tension gauge: the disc reaches its steps, the pull there is not measured.
        {"AdjustThreadTension", 121, kKey, kItself, kFailed, kNoAnswer},
        {"SensorButtonHoleFoot", 50, kNone, kItself, 0, kNoAnswer},
        {"InterfacePresserFoot", 57, kNone, kItself, 0, kNoAnswer},
        {"TestSteppingMotorFFX", 78, kKey, kItself, kFailed, kNoAnswer},
        {"TestSteppingMotorUFY", 79, kKey, kItself, kFailed, kNoAnswer},
        {"TestSteppingMotorCNS", 81, kKey, kItself, kFailed, kNoAnswer},
        {"TestSteppingMotorPFP", 82, kKey, kItself, kFailed, kNoAnswer},
        {"UserSewing", 107, kNone, kItself, 0, kNoAnswer},
        {"AdjustmentBalance", 108, kNone, kItself, 0, kNoAnswer},
        {"ZRGFirmwareUpdate", 119, kKey, kItself, kFailed, kNoAnswer},
        {"ResetTension", 115, kNone, kItself, 0, kNoAnswer},
        {"ResetToFactoryVXK", 118, kNone, kItself, 0, kNoAnswer},
        {"SaveUserSettings", 20, kKey, kItself, kPassed, kNoAnswer},
        // What the save before wrote.
        {"RestoreUserSettings", 21, kKey, kItself, kPassed, kNoAnswer},
        {"InfoServiceCheck", 24, kNone, kItself, 0, kNoAnswer},
        // The switches and detectors never switched.
        {"SensorTTAPosition", 60, kOnShow, kAnswered, kFailed, kPageOk},
        {"SensorCNSPosition", 61, kKey, kItself, kFailed, kNoAnswer},
        {"SensorKneeLever", 62, kOnShow, kAnswered, kFailed, kPageOk},
        {"SensorPFPOverlift", 63, kOnShow, kItself, kFailed, kNoAnswer},
        {"SensorLowerSwivelPosition", 64, kOnShow, kAnswered, kFailed, kPageOk},
        {"SensorBobbinWinderSwitch", 45, kOnShow, kAnswered, kFailed, kPageOk},
        {"SensorPFPPosition", 66, kNone, kItself, 0, kNoAnswer},
        {"SensorThreader", 42, kOnShow, kAnswered, kFailed, kPageOk},
        {"SensorBobbinCaseCoverPosition", 68, kOnShow, kAnswered, kFailed, kPageOk},
        {"SensorHookSwingPosition", 69, kOnShow, kAnswered, kFailed, kPageOk},
        {"SensorUFYSwitch", 70, kNone, kItself, 0, kNoAnswer},
        // No embroidery module.
        {"SensorEbyXAxis", 142, kKey, kItself, kFailed, kNoAnswer},
        {"SensorEbyYAxis", 143, kKey, kItself, kFailed, kNoAnswer},
        {"TestEbyStepperMotors", 144, kKey, kItself, kFailed, kNoAnswer},
        {"TestEbyStepperMotorX", 145, kKey, kItself, kFailed, kNoAnswer},
        {"TestEbyStepperMotorY", 146, kKey, kItself, kFailed, kNoAnswer},
        {"EbyAdjustBeltXTension", 155, kKey, kItself, kFailed, kNoAnswer},
        {"EbyAdjustBeltYTension", 156, kKey, kItself, kFailed, kNoAnswer},
        {"TestKeyboardLights", 33, kNone, kItself, 0, kNoAnswer},
        {"TestRGBDisplay", 34, kNone, kItself, 0, kNoAnswer},
        {"AVSewingLight", 31, kNone, kItself, 0, kNoAnswer},
        {"TestThreader", 102, kNone, kItself, 0, kNoAnswer},
        {"TestHookSwing", 103, kNone, kItself, 0, kNoAnswer},
        {"CalibrateTTA", 124, kKey, kItself, kPassed, kNoAnswer},
        {"CalibrationPresserFootHeight", 113, kKey, kItself, kFailed, kNoAnswer},
        {"EbyPositionTestX", 157, kKey, kItself, kFailed, kNoAnswer},
        {"EbyPositionTestY", 158, kKey, kItself, kFailed, kNoAnswer},
        {"SensorFeedDogPosition", 46, kNone, kItself, 0, kNoAnswer},
        {"TestThreadClampMagnet", 100, kKey, kStopped, kPassed, kNoAnswer},
        {"InterfacePS2", 58, kKey, kItself, kFailed, kNoAnswer},
        // No thread tension gauge.
        {"DifferenceWeightMeasurement", 127, kOnShow, kItself, kFailed, kNoAnswer},
        {"CalibrateThreadTension", 126, kOnShow, kItself, kFailed, kNoAnswer},
        {"HoopDetection", 154, kKey, kItself, kFailed, kNoAnswer},
        {"AdjustHookNoise", 128, kOnShow, kAnswered, kFailed, kPageEsc},
        {"TestTieOn", 106, kNone, kItself, 0, kNoAnswer},
        {"TestEbyStepperMotorsDurationRun", 147, kKey, kItself, kFailed, kNoAnswer},
        {"CalibrateEbyReferencePoint", 148, kNone, kItself, 0, kNoAnswer},
    };
    return kPages;
}

constexpr std::size_t kSlices = 4;

class ServiceEveryPageProgram : public ServicePageWalk, public ::testing::WithParamInterface<std::size_t> {
protected:
    // Enters `page`, runs its test as the page runs it, and comes back to
    // the menus.
    void walk(const SPage& page)
    {
        SCOPED_TRACE(page.name);
        if (page.subMode == kSensorZrg) {
            // Without the stitch regulator's foot the regulator covers the
            // page with its request for the foot; attached while the machine
            // sews, the foot takes it into the regulator's run mode.
            ASSERT_EQ(changeMode("Sewing", "Default"), "onCmdExecuterSuccessful");
            ASSERT_TRUE(awaitSubMode(0));
            ASSERT_TRUE(setItem("ZrgFootSensor", 1.0));
            ASSERT_TRUE(await([](const SServiceEvent& event) {
                return event.kind == SServiceEvent::EKind::kSubMode && event.text == "6";
            }));
        }
        ASSERT_TRUE(openByMode(page.name, page.subMode));
        if (page.start == kNone) {
            ASSERT_EQ(changeMode("Service", "Idle"), "onCmdExecuterSuccessful");
            ASSERT_TRUE(awaitSubMode(1));
            return;
        }
        if (page.start == kKey) {
            ASSERT_TRUE(tap(page.subMode == 20 || page.subMode == 21 ? kSettingsStart : kAnyTestKey));
        }
        ASSERT_TRUE(awaitResponse(1));
        if (page.end == kAnswered) {
            ASSERT_TRUE(leave(page.answer));
            EXPECT_TRUE(awaitEnd(page.response));
            return;
        }
        if (page.end == kLeft) {
            ASSERT_EQ(changeMode("Service", "Idle"), "onCmdExecuterSuccessful");
            EXPECT_TRUE(awaitEnd(page.response));
            return;
        }
        if (page.end == kStopped) {
            ASSERT_TRUE(tap(kAnyTestKey));
        }
        EXPECT_TRUE(awaitEnd(page.response));
        expectStatusLineInsideItsMargins();
        ASSERT_EQ(changeMode("Service", "Idle"), "onCmdExecuterSuccessful");
        ASSERT_TRUE(awaitSubMode(1));
    }

private:
    // The ended test's status line, once the screen came to rest: its text's
    // first column inside the margin (a page that shows its end elsewhere
    // leaves the line empty).
    void expectStatusLineInsideItsMargins()
    {
        const std::optional<hostlink::SSnapshot> shot = restingScreen();
        ASSERT_TRUE(shot.has_value());
        int first = kStatusRight;
        for (int y = kStatusTop; y < CMachineScreen::kHeight; ++y) {
            for (int x = 0; x < kStatusRight; ++x) {
                if (CMachineScreen::pixel(*shot, x, y) == 0x000000u) {
                    first = std::min(first, x);
                }
            }
        }
        EXPECT_GE(first, kStatusMargin);
    }

    // The test's end: `response`, and not the other one before it.
    bool awaitEnd(std::int32_t response)
    {
        std::int32_t came = -1;
        const bool ended = await([&came](const SServiceEvent& event) {
            if (event.kind == SServiceEvent::EKind::kResponse && (event.number == 3 || event.number == 4)) {
                came = event.number;
                return true;
            }
            return false;
        });
        EXPECT_EQ(came, response);
        return ended && came == response;
    }
};

TEST_P(ServiceEveryPageProgram, eachPageEntered_itsTestEndsWithItsResponse_andEveryScriptLoads)
{
    ASSERT_EQ(pages().size(), 80u);
    ASSERT_TRUE(startWalk());
    const std::size_t slice = (pages().size() + kSlices - 1) / kSlices;
    for (std::size_t k = GetParam() * slice; k < std::min(pages().size(), (GetParam() + 1) * slice); ++k) {
        walk(pages()[k]);
        if (HasFatalFailure()) {
            return;
        }
    }
    expectEveryScriptLoaded();
}

INSTANTIATE_TEST_SUITE_P(Deck, ServiceEveryPageProgram, ::testing::Range<std::size_t>(0, kSlices));

}  // namespace
}  // namespace hostlinkbb
