// The standard elements of the service test pages (title bar, answer buttons, test button, picture panel, status bar,
// result deck, on/off indicator, auto-start) and the interface pages "7a", "4j" and "4m".
#include "UIM43/service/CServiceTreeBuild.h"

#include "UIM43/service/CUIWinService.h"

#include "UICSrc/CUICSrcModelState.h"
#include "UICI/CUIParamAdapter.h"
#include "UICI/IUIAction.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFActionSelectValue.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFValueButton.h"

namespace UIM43 {

namespace {

constexpr std::int32_t kAVAdjustTouchScreen = 27;
constexpr std::int32_t kAVAdjustDisplay = 28;
constexpr std::int32_t kAVBrightscreen = 29;
constexpr std::int32_t kAVDarkscreen = 30;
constexpr std::int32_t kAVSpeaker = 32;
constexpr std::int32_t kUserSewing = 107;
constexpr std::int32_t kAdjustmentBalance = 108;
constexpr std::int32_t kResetTension = 115;
constexpr std::int32_t kAdjustThreadTension = 121;
constexpr std::int32_t kInterfaceUSBHost = 53;
constexpr std::int32_t kInterfaceEmbroidery = 55;
constexpr std::int32_t kInterfacePresserFoot = 57;
constexpr std::int32_t kPresserFootInstalledId = 248;
// Settings, service check, encoder and test-run pages.
constexpr std::int32_t kSaveUserSettings = 20;
constexpr std::int32_t kRestoreUserSettings = 21;
constexpr std::int32_t kInfoServiceCheck = 24;
constexpr std::int32_t kSensorMainCrankPosition = 51;
constexpr std::int32_t kTestSteppingMotorFFY = 76;
constexpr std::int32_t kTestSteppingMotorNPX = 77;
constexpr std::int32_t kTestSteppingMotorTTA = 80;
constexpr std::int32_t kTestSteppingMotorAllPinningPosition = 84;
constexpr std::int32_t kTestStartStopUnit = 96;
constexpr std::int32_t kTestBobbinWinderMotor = 98;
constexpr std::int32_t kTestBastingSolenoid = 99;
constexpr std::int32_t kMagneticEncoderAdjustment = 105;
constexpr std::int32_t kResetToFactoryVXK = 118;
constexpr std::int32_t kCalibrationButtonhole = 109;
constexpr std::int32_t kSensorKeyboard = 39;
constexpr std::int32_t kSensorStartStopUnit = 40;
constexpr std::int32_t kSensorKnobs = 38;
constexpr std::int32_t kSensorFootControl = 41;
constexpr std::int32_t kSensorLowerBobbin = 47;
constexpr std::int32_t kSensorUpperThread = 48;
constexpr std::int32_t kSensorZRG = 49;
constexpr std::int32_t kSensorButtonHoleFoot = 50;
constexpr std::int32_t kTestThreadCutting = 101;
constexpr std::int32_t kCalibrateHookUnlockPosition = 104;
constexpr std::int32_t kCalibrationPresserFootPressure = 112;
constexpr std::int32_t kCalibrateStartStopUnit = 95;
constexpr std::int32_t kTestSteppingMotorFFX = 78;
constexpr std::int32_t kTestSteppingMotorUFY = 79;
constexpr std::int32_t kTestSteppingMotorCNS = 81;
constexpr std::int32_t kTestSteppingMotorPFP = 82;
constexpr std::int32_t kZRGFirmwareUpdate = 119;
// The sensor pages of one family.
constexpr std::int32_t kSensorThreader = 42;
constexpr std::int32_t kSensorBobbinWinderSwitch = 45;
constexpr std::int32_t kSensorTTAPosition = 60;
constexpr std::int32_t kSensorCNSPosition = 61;
constexpr std::int32_t kSensorKneeLever = 62;
constexpr std::int32_t kSensorPFPOverlift = 63;
constexpr std::int32_t kSensorLowerSwivelPosition = 64;
constexpr std::int32_t kSensorPFPPosition = 66;
constexpr std::int32_t kSensorBobbinCaseCoverPosition = 68;
constexpr std::int32_t kSensorHookSwingPosition = 69;
constexpr std::int32_t kSensorUFYSwitch = 70;
// Embroidery module, lights and display, actuators.
constexpr std::int32_t kSensorEbyXAxis = 142;
constexpr std::int32_t kSensorEbyYAxis = 143;
constexpr std::int32_t kTestEbyStepperMotors = 144;
constexpr std::int32_t kTestEbyStepperMotorX = 145;
constexpr std::int32_t kTestEbyStepperMotorY = 146;
constexpr std::int32_t kEbyAdjustBeltXTension = 155;
constexpr std::int32_t kEbyAdjustBeltYTension = 156;
constexpr std::int32_t kAVSewingLight = 31;
constexpr std::int32_t kTestKeyboardLights = 33;
constexpr std::int32_t kTestRGBDisplay = 34;
constexpr std::int32_t kTestThreader = 102;
constexpr std::int32_t kTestHookSwing = 103;
constexpr std::int32_t kCalibrationPresserFootHeight = 113;
constexpr std::int32_t kCalibrateTTA = 124;
// Position tests, feed dog, clamping magnet, PS2, duration run, noise level,
// tie-on; measurements, hoop recognition, reference point.
constexpr std::int32_t kEbyPositionTestX = 157;
constexpr std::int32_t kEbyPositionTestY = 158;
constexpr std::int32_t kSensorFeedDogPosition = 46;
constexpr std::int32_t kTestThreadClampMagnet = 100;
constexpr std::int32_t kInterfacePS2 = 58;
constexpr std::int32_t kTestEbyStepperMotorsDurationRun = 147;
constexpr std::int32_t kAdjustHookNoise = 128;
constexpr std::int32_t kTestTieOn = 106;
constexpr std::int32_t kDifferenceWeightMeasurement = 127;
constexpr std::int32_t kCalibrateThreadTension = 126;
constexpr std::int32_t kHoopDetection = 154;
constexpr std::int32_t kCalibrateEbyReferencePoint = 148;

}  // namespace

UIF::CUIFPanel* CServiceTreeBuild::buildPage(std::int32_t subMode)
{
    switch (subMode) {
    case kInterfaceEmbroidery:
        return buildInterfacePage("styleTitle7aEmbroideryInterface", "styleStartStopKey7aEmbroideryInterface");
    case kInterfaceUSBHost:
        return buildInterfacePage("styleTitle4jUSBHostInterface", "styleStartStopKey4jUSBHostInterface");
    case kInterfacePresserFoot:
        return buildPresserFootInterfacePage();
    case kAVAdjustTouchScreen:
        return buildTouchCalibrationPage();
    case kAVAdjustDisplay:
        return buildBrightnessPage();
    case kAVDarkscreen:
        return buildScreenCheckPage("styleDisplayTestBlack");
    case kAVBrightscreen:
        return buildScreenCheckPage("styleDisplayTestWhite");
    case kAVSpeaker:
        return buildSpeakerPage();
    case kAdjustThreadTension:
        return buildAdjustThreadTensionPage();
    case kResetTension:
        return buildResetTensionsPage();
    case kUserSewing:
        return buildLoadingPage();
    case kAdjustmentBalance:
        return buildBalancePage();
    case kResetToFactoryVXK:
        return buildResetAllSettingsPage();
    case kSaveUserSettings:
        return buildCustomerSettingsPage(true);
    case kRestoreUserSettings:
        return buildCustomerSettingsPage(false);
    case kInfoServiceCheck:
        return buildServiceCheckPage();
    case kMagneticEncoderAdjustment:
        return buildEncoderCalibrationPage();
    case kSensorMainCrankPosition:
        return buildEncoderCheckPage();
    case kTestStartStopUnit:
        return buildStartStopUnitPage();
    case kTestSteppingMotorAllPinningPosition:
    case kTestSteppingMotorFFY:
    case kTestSteppingMotorNPX:
    case kTestBastingSolenoid:
    case kTestSteppingMotorTTA:
    case kTestBobbinWinderMotor:
        return buildTestRunPage(subMode);
    case kCalibrationButtonhole:
        return buildButtonholeCalibrationPage();
    case kSensorKeyboard:
        return buildButtonsPage();
    case kSensorStartStopUnit:
        return buildStartStopUnitSensorPage();
    case kSensorKnobs:
        return buildKnobsPage();
    case kSensorFootControl:
        return buildFootControlPage();
    case kSensorLowerBobbin:
        return buildLowerBobbinPage();
    case kSensorUpperThread:
        return buildUpperThreadPage();
    case kSensorZRG:
        return buildZrgSensorPage();
    case kSensorButtonHoleFoot:
        return buildOpticalFootPage();
    case kTestThreadCutting:
        return buildThreadCutterPage();
    case kCalibrateHookUnlockPosition:
        return buildCalibrateCnsPage();
    case kCalibrationPresserFootPressure:
        return buildCalibratePressurePage();
    case kCalibrateStartStopUnit:
        return buildCalibrateStartStopPage();
    case kTestSteppingMotorFFX:
    case kTestSteppingMotorUFY:
    case kTestSteppingMotorCNS:
    case kTestSteppingMotorPFP:
        return buildSteppingMotorPage(subMode);
    case kZRGFirmwareUpdate:
        return buildFirmwareUpdatePage();
    case kSensorTTAPosition:
    case kSensorCNSPosition:
    case kSensorKneeLever:
    case kSensorPFPOverlift:
    case kSensorLowerSwivelPosition:
    case kSensorBobbinWinderSwitch:
    case kSensorPFPPosition:
    case kSensorThreader:
    case kSensorBobbinCaseCoverPosition:
    case kSensorHookSwingPosition:
    case kSensorUFYSwitch:
        return buildSignalPage(subMode);
    case kSensorEbyXAxis:
        return buildAxisSensorPage(false);
    case kSensorEbyYAxis:
        return buildAxisSensorPage(true);
    case kTestEbyStepperMotors:
    case kTestEbyStepperMotorX:
    case kTestEbyStepperMotorY:
        return buildEmbroideryMotorPage(subMode);
    case kEbyAdjustBeltXTension:
        return buildBeltTensionPage(false);
    case kEbyAdjustBeltYTension:
        return buildBeltTensionPage(true);
    case kTestKeyboardLights:
        return buildKeyboardLightsPage();
    case kTestRGBDisplay:
        return buildRgbTestPage();
    case kAVSewingLight:
        return buildSewingLightPage();
    case kTestThreader:
        return buildThreaderPage();
    case kTestHookSwing:
        return buildHookSwingPage();
    case kCalibrateTTA:
        return buildCalibrateTtaPage();
    case kCalibrationPresserFootHeight:
        return buildCalibrateFootHeightPage();
    case kEbyPositionTestX:
        return buildPositionTestPage(false);
    case kEbyPositionTestY:
        return buildPositionTestPage(true);
    case kSensorFeedDogPosition:
        return buildFeedDogPage();
    case kTestThreadClampMagnet:
        return buildClampingMagnetPage();
    case kInterfacePS2:
        return buildPs2Page();
    case kTestEbyStepperMotorsDurationRun:
        return buildDurationRunPage();
    case kAdjustHookNoise:
        return buildNoiseLevelPage();
    case kTestTieOn:
        return buildTieOnPage();
    case kDifferenceWeightMeasurement:
        return buildWeightMeasurementPage();
    case kCalibrateThreadTension:
        return buildTensionCalibrationPage();
    case kHoopDetection:
        return buildHoopRecognitionPage();
    case kCalibrateEbyReferencePoint:
        return buildReferencePointPage();
    default:
        return emptyCard();
    }
}

UIF::CUIFPanel* CServiceTreeBuild::buildInterfacePage(const char* title, const char* testButtonLook)
{
    UIF::CUIFPanel* const page = flatPanel(0, 0, kWidth, kHeight, true);
    titleBar(page, title);
    answerOkButton(page);
    answerEscButton(page);
    testButton(page, testButtonLook);
    statusBar(page);
    return page;
}

UIF::CUIFPanel* CServiceTreeBuild::buildPresserFootInterfacePage()
{
    UIF::CUIFPanel* const page = flatPanel(0, 0, kWidth, kHeight, true);
    indicator(page, 18, 134, 441, 58, "styleIndicatorZRGPresserFootInterface", kPresserFootInstalledId);
    picturePanel(page, "styleTile4mPresserFootInterface");
    titleBar(page, "styleTitle4mPresserFootInterface");
    answerEscButton(page);
    answerOkButton(page);
    return page;
}

void CServiceTreeBuild::titleBar(UIF::CUIFWidget* page, const char* look)
{
    CTreeBuilder::attach(page, panel(15, 9, 450, 35, look));
}

UIF::CUIFActionButton* CServiceTreeBuild::answerOkButton(UIF::CUIFWidget* page)
{
    UIF::CUIFActionButton* const ok =
        button(nullptr, 335, 228, kKeyWidth, kKeyHeight, "styleKeyOKTestPage", m_window.getModelPTUserOKConfirmation());
    ok->addClickAction(m_window.getActionPTUserOKConfirmation());
    CTreeBuilder::attach(page, ok);
    return ok;
}

UIF::CUIFActionButton* CServiceTreeBuild::answerEscButton(UIF::CUIFWidget* page)
{
    UIF::CUIFActionButton* const esc = button(nullptr, 410, 228, kKeyWidth, kKeyHeight, "styleKeyEscTestPage",
                                              m_window.getModelPTUserCancelConfirmation());
    esc->addClickAction(m_window.getActionPTUserCancelConfirmation());
    CTreeBuilder::attach(page, esc);
    return esc;
}

UIF::CUIFActionButton* CServiceTreeBuild::okButton(UIF::CUIFWidget* page)
{
    UIF::CUIFActionButton* const ok = button(nullptr, 335, 228, kKeyWidth, kKeyHeight, "styleKeyOkCyan");
    ok->addClickAction(m_window.getActionPTUserOKConfirmation());
    CTreeBuilder::attach(page, ok);
    return ok;
}

UIF::CUIFActionButton* CServiceTreeBuild::pageEscButton(UIF::CUIFWidget* page)
{
    UIF::CUIFActionButton* const esc = button(nullptr, 410, 228, kKeyWidth, kKeyHeight, "styleKeyEscCyan");
    esc->addClickAction(m_window.getActionPTUserCancelConfirmation());
    CTreeBuilder::attach(page, esc);
    return esc;
}

void CServiceTreeBuild::testButton(UIF::CUIFWidget* page, const char* look)
{
    testButtonAt(page, 198, 48, look);
}

void CServiceTreeBuild::testButtonAt(UIF::CUIFWidget* page, std::int16_t x, std::int16_t y, const char* look)
{
    // Each press steps the start/stop model by one, round from 1 to 0.
    auto* test = styled(new UIF::CUIFValueButton(x, y, kTileWidth, kTileHeight, m_window.getModelStartStop()), look);
    test->setStep(1.0f);
    test->setWrapAround(true);
    CTreeBuilder::attach(page, test);
}

void CServiceTreeBuild::picturePanel(UIF::CUIFWidget* page, const char* look)
{
    CTreeBuilder::attach(page, panel(198, 48, kTileWidth, kTileHeight, look));
}

void CServiceTreeBuild::statusBar(UIF::CUIFWidget* page)
{
    CTreeBuilder::attach(
        page, styled(new UIF::CUIFPanel(0, 226, 327, 46, m_window.getModelScriptRunner()), "styleStatusBarScriptText"));
}

UIF::CUIFPanel* CServiceTreeBuild::axisTestPage(const char* title, const char* key, const char* caption)
{
    UIF::CUIFPanel* const page = flatPanel(0, 0, kWidth, kHeight, true);
    titleBar(page, title);
    testButton(page, key);
    CTreeBuilder::attach(page, panel(18, 131, 441, 58, caption));
    answerOkButton(page);
    answerEscButton(page);
    statusBar(page);
    return page;
}

UIF::CUIFCardDeck* CServiceTreeBuild::resultDeck(std::int16_t x, std::int16_t width, const char* look,
                                                 std::int32_t cards)
{
    // The test-state model answers the last response and ignores the range.
    auto* deck = styled(new UIF::CUIFCardDeck(x, 226, width, 46, m_window.getModelState()), look, true);
    CTreeBuilder::rangeDeck(deck, cards);
    return deck;
}

void CServiceTreeBuild::indicator(UIF::CUIFWidget* page, std::int16_t x, std::int16_t y, std::int16_t width,
                                  std::int16_t height, const char* look, std::int32_t parameterId)
{
    CTreeBuilder::attach(page,
                         styled(new UIF::CUIFPanel(x, y, width, height, m_window.parameterAdapter(parameterId)), look));
}

void CServiceTreeBuild::autoStart(UIF::CUIFWidget* page)
{
    page->addShowAction(new UIF::CUIFActionSelectValue(m_window.getModelStartStop(), 1.0f));
}

}  // namespace UIM43
