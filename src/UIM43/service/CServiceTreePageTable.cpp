// The page deck's table: one row per card, in card order, naming the sub mode the card serves, the builder that makes
// its page and the script the page runs each time it shows.
#include "UIM43/service/CServiceTreeBuild.h"
#include "UIM43/service/ServiceSubModes.h"

#include <array>

namespace UIM43 {

namespace {

using Build = CServiceTreeBuild;
using namespace servicemode;

// A page of its own: the builder takes nothing.
template <UIF::CUIFPanel* (Build::*Make)()> UIF::CUIFPanel* own(Build& builder, std::int32_t /*subMode*/)
{
    // The builder is a template argument, so each use becomes a plain function of the same
    // signature, whatever the builder itself takes. That lets builders of different shapes share
    // one column of the table. The sub mode is dropped, because such a builder serves a single
    // card.
    return (builder.*Make)();
}

// A page of a family: the builder finds the page's row by its sub mode.
template <UIF::CUIFPanel* (Build::*Make)(std::int32_t)> UIF::CUIFPanel* family(Build& builder, std::int32_t subMode)
{
    // One builder makes several cards, and the sub mode passed on is what tells them apart. With
    // buildTestRunPage, for example, the rows for kTestBastingSolenoid and kTestBobbinWinderMotor
    // differ in nothing but this value.
    return (builder.*Make)(subMode);
}

// A page of a pair: the builder takes which of the two it makes.
template <UIF::CUIFPanel* (Build::*Make)(bool), bool Second>
UIF::CUIFPanel* pair(Build& builder, std::int32_t /*subMode*/)
{
    // The choice is fixed in the table and not derived from the sub mode. What true means is up to
    // the builder: for buildAxisSensorPage it goes with kSensorEbyYAxis, for
    // buildCustomerSettingsPage with kSaveUserSettings. A flag swapped by mistake still compiles
    // and puts the wrong page of the pair on the card.
    return (builder.*Make)(Second);
}

// A script is named by its archive and the file in it, with a bar between them. Each of these five
// constants belongs to one row of the table; the other rows name no script.
constexpr const char* kEncoderScript = "servicescriptsstandard.zip|calibrateZero_HookPosition.xml";
constexpr const char* kButtonholeScript = "servicescriptsstandard.zip|CalibrateLMSSubmode.xml";
constexpr const char* kWeightMeasurementScript = "servicescriptsstandard.zip|DifferenceWeightMeasurementTest.xml";
constexpr const char* kTensionCalibrationScript = "servicescriptsstandard.zip|CalibrateThreadTensionTest.xml";
constexpr const char* kTieOnScript = "servicescriptsstandard.zip|TestTieOn.xml";

}  // namespace

// Gives a view of the table without copying it. Being a member, this function can name the class's
// builders whatever their access, while the helpers above merely call through the pointer they are
// given.
std::span<const CServiceTreeBuild::SPage> CServiceTreeBuild::pages()
{
    // The table is static because the returned span points into it and has to stay valid after the
    // return. Its size is fixed by kPageCards: one row too many does not compile, but one too few
    // does and leaves an empty row at the end, so a new page changes both. A row's position is its
    // card's index, so inserting or moving a row shifts the cards behind it, while the comments
    // between the rows are just headings.
    static constexpr std::array<SPage, kPageCards> kPages{{
        // Encoder, test runs, encoder check, buttonhole
        {kMagneticEncoderAdjustment, own<&Build::buildEncoderCalibrationPage>, kEncoderScript},
        {kTestStartStopUnit, own<&Build::buildStartStopUnitPage>},
        {kTestSteppingMotorAllPinningPosition, family<&Build::buildTestRunPage>},
        {kTestSteppingMotorFFY, family<&Build::buildTestRunPage>},
        {kTestSteppingMotorNPX, family<&Build::buildTestRunPage>},
        {kTestBastingSolenoid, family<&Build::buildTestRunPage>},
        {kTestSteppingMotorTTA, family<&Build::buildTestRunPage>},
        {kTestBobbinWinderMotor, family<&Build::buildTestRunPage>},
        {kSensorMainCrankPosition, own<&Build::buildEncoderCheckPage>},
        {kCalibrationButtonhole, own<&Build::buildButtonholeCalibrationPage>, kButtonholeScript},
        // Display and speaker, operator inputs
        {kAVAdjustTouchScreen, own<&Build::buildTouchCalibrationPage>},
        {kAVAdjustDisplay, own<&Build::buildBrightnessPage>},
        {kAVDarkscreen,
         [](Build& builder, std::int32_t) { return builder.buildScreenCheckPage("styleDisplayTestBlack"); }},
        {kAVBrightscreen,
         [](Build& builder, std::int32_t) { return builder.buildScreenCheckPage("styleDisplayTestWhite"); }},
        {kSensorKeyboard, own<&Build::buildButtonsPage>},
        {kSensorStartStopUnit, own<&Build::buildStartStopUnitSensorPage>},
        {kSensorKnobs, own<&Build::buildKnobsPage>},
        {kAVSpeaker, own<&Build::buildSpeakerPage>},
        {kSensorFootControl, own<&Build::buildFootControlPage>},
        // Interfaces, thread and regulator sensors, cutter
        {kInterfaceEmbroidery,
         [](Build& builder, std::int32_t) {
             // This builder takes two looks, which fits none of the three helpers, so the row uses
             // a lambda. It has to stay without captures to convert to a plain function pointer,
             // so the looks are written inside it and the builder comes in as an argument.
             return builder.buildInterfacePage("styleTitle7aEmbroideryInterface",
                                               "styleStartStopKey7aEmbroideryInterface");
         }},
        {kInterfaceUSBHost,
         [](Build& builder, std::int32_t) {
             // The same builder as for "7a"; the title and the look of the test button are what
             // make it the page "4j".
             return builder.buildInterfacePage("styleTitle4jUSBHostInterface", "styleStartStopKey4jUSBHostInterface");
         }},
        {kSensorLowerBobbin, own<&Build::buildLowerBobbinPage>},
        {kSensorUpperThread, own<&Build::buildUpperThreadPage>},
        {kSensorZRG, own<&Build::buildZrgSensorPage>},
        {kTestThreadCutting, own<&Build::buildThreadCutterPage>},
        // Calibrations, tension, optical foot, presser-foot interface
        {kCalibrateHookUnlockPosition, own<&Build::buildCalibrateCnsPage>},
        {kCalibrationPresserFootPressure, own<&Build::buildCalibratePressurePage>},
        {kCalibrateStartStopUnit, own<&Build::buildCalibrateStartStopPage>},
        {kAdjustThreadTension, own<&Build::buildAdjustThreadTensionPage>},
        {kSensorButtonHoleFoot, own<&Build::buildOpticalFootPage>},
        {kInterfacePresserFoot, own<&Build::buildPresserFootInterfacePage>},
        // Stepping motors, test sewing, balance, firmware, tension reset
        {kTestSteppingMotorFFX, family<&Build::buildSteppingMotorPage>},
        {kTestSteppingMotorUFY, family<&Build::buildSteppingMotorPage>},
        {kTestSteppingMotorCNS, family<&Build::buildSteppingMotorPage>},
        {kTestSteppingMotorPFP, family<&Build::buildSteppingMotorPage>},
        {kUserSewing, own<&Build::buildLoadingPage>},
        {kAdjustmentBalance, own<&Build::buildBalancePage>},
        {kZRGFirmwareUpdate, own<&Build::buildFirmwareUpdatePage>},
        {kResetTension, own<&Build::buildResetTensionsPage>},
        // Reset, save and load; service check
        {kResetToFactoryVXK, own<&Build::buildResetAllSettingsPage>},
        {kSaveUserSettings, pair<&Build::buildCustomerSettingsPage, true>},
        {kRestoreUserSettings, pair<&Build::buildCustomerSettingsPage, false>},
        {kInfoServiceCheck, own<&Build::buildServiceCheckPage>},
        // Sensor pages
        {kSensorTTAPosition, family<&Build::buildSignalPage>},
        {kSensorCNSPosition, family<&Build::buildSignalPage>},
        {kSensorKneeLever, family<&Build::buildSignalPage>},
        {kSensorPFPOverlift, family<&Build::buildSignalPage>},
        {kSensorLowerSwivelPosition, family<&Build::buildSignalPage>},
        {kSensorBobbinWinderSwitch, family<&Build::buildSignalPage>},
        {kSensorPFPPosition, family<&Build::buildSignalPage>},
        {kSensorThreader, family<&Build::buildSignalPage>},
        {kSensorBobbinCaseCoverPosition, family<&Build::buildSignalPage>},
        {kSensorHookSwingPosition, family<&Build::buildSignalPage>},
        {kSensorUFYSwitch, family<&Build::buildSignalPage>},
        // Embroidery module tests
        {kSensorEbyXAxis, pair<&Build::buildAxisSensorPage, false>},
        {kSensorEbyYAxis, pair<&Build::buildAxisSensorPage, true>},
        {kTestEbyStepperMotors, family<&Build::buildEmbroideryMotorPage>},
        {kTestEbyStepperMotorX, family<&Build::buildEmbroideryMotorPage>},
        {kTestEbyStepperMotorY, family<&Build::buildEmbroideryMotorPage>},
        {kEbyAdjustBeltXTension, pair<&Build::buildBeltTensionPage, false>},
        {kEbyAdjustBeltYTension, pair<&Build::buildBeltTensionPage, true>},
        // Key lights, colour test, sewing light; threader, hook swing,
        // tension actuator, foot height
        {kTestKeyboardLights, own<&Build::buildKeyboardLightsPage>},
        {kTestRGBDisplay, own<&Build::buildRgbTestPage>},
        {kAVSewingLight, own<&Build::buildSewingLightPage>},
        {kTestThreader, own<&Build::buildThreaderPage>},
        {kTestHookSwing, own<&Build::buildHookSwingPage>},
        {kCalibrateTTA, own<&Build::buildCalibrateTtaPage>},
        {kCalibrationPresserFootHeight, own<&Build::buildCalibrateFootHeightPage>},
        // Position tests, feed dog, clamping magnet, PS2
        {kEbyPositionTestX, pair<&Build::buildPositionTestPage, false>},
        {kEbyPositionTestY, pair<&Build::buildPositionTestPage, true>},
        {kSensorFeedDogPosition, own<&Build::buildFeedDogPage>},
        {kTestThreadClampMagnet, own<&Build::buildClampingMagnetPage>},
        {kInterfacePS2, own<&Build::buildPs2Page>},
        // Weight and tension measurement, hoop recognition, noise and
        // tie-on, duration run, reference point
        {kDifferenceWeightMeasurement, own<&Build::buildWeightMeasurementPage>, kWeightMeasurementScript},
        {kCalibrateThreadTension, own<&Build::buildTensionCalibrationPage>, kTensionCalibrationScript},
        {kHoopDetection, own<&Build::buildHoopRecognitionPage>},
        {kAdjustHookNoise, own<&Build::buildNoiseLevelPage>},
        {kTestTieOn, own<&Build::buildTieOnPage>, kTieOnScript},
        {kTestEbyStepperMotorsDurationRun, own<&Build::buildDurationRunPage>},
        {kCalibrateEbyReferencePoint, own<&Build::buildReferencePointPage>},
    }};
    return kPages;
}

// Finds a script by sub mode and not by card index, so callers need not know the order of the
// table. For example, kTestTieOn gives the TestTieOn.xml entry.
const char* CServiceTreeBuild::showScript(std::int32_t subMode)
{
    // A plain search from the front. If a sub mode stood in two rows, the first would win and the
    // script of the second would never be returned.
    for (const SPage& page : pages()) {
        if (page.subMode == subMode) {
            return page.script;
        }
    }
    // Reached when no row serves the sub mode, for instance with kSubModeIdle, which the menus
    // request but the table does not list. Callers have to allow for the null pointer.
    return nullptr;
}

}  // namespace UIM43
