// The calibration pages of the service page deck ("6o Calibrate CNS", "6h Calibrate Presser Foot Pressure", "6l
// Calibrate Start-Stop Unit"), the four stepping-motor test pages of one form, and "6o ZRG Firmware Update" with its
// progress line by the test response.
#include "UIM43/service/CServiceTreeBuild.h"
#include "UIM43/service/ServiceSubModes.h"

#include "UIM43/service/CUIWinService.h"

#include "UICI/CUIParamAdapter.h"
#include "UICUtil/CUIActionChangeParameter.h"
#include "UICUtil/CUIActionParamApplyAndSave.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFPanel.h"

#include <array>

namespace UIM43 {

namespace {

// `SRC_CALIBRATION_PFP_DONE`, `SRC_CALIBRATION_SSU_DONE` and
// `VXK_PFP_SPRING_RATE`.
constexpr std::int32_t kPressureCalibrationDoneId = 281;
constexpr std::int32_t kStartStopCalibrationDoneId = 270;
constexpr std::int32_t kSpringRateId = 331;

// One stepping-motor page: its sub mode, title, label and test key looks.
struct SMotorPage {
    std::int32_t subMode;
    const char* title;
    const char* label;
    const char* testKey;
};

constexpr std::array<SMotorPage, 4> kMotorPages{{
    {servicemode::kTestSteppingMotorFFX, "styleTitle5iSidewaysMotionMotor", "styleCaptionSidewaysMotionMotor",
     "styleStartStopKey5iSidewaysMotionMotor"},
    {servicemode::kTestSteppingMotorUFY, "styleTitle5dDualFeed", "styleCaptionDualFeedMotor",
     "styleStartStopKey5dDualFeed"},
    {servicemode::kTestSteppingMotorCNS, "styleTitle5hCNS", "styleCaptionConsoleMotor", "styleStartStopKey5hCNS"},
    {servicemode::kTestSteppingMotorPFP, "styleTitle5bPFP", "styleCaptionPresserFootPressureMotor",
     "styleStartStopKey5bPFP"},
}};

// The progress lines of the firmware update, by test response (none: empty),
// and the three instruction lines.
constexpr std::int16_t kUpdateLineWidth = 398;
constexpr std::int16_t kUpdateLineHeight = 46;
// The failed card's first line, "Update failed!"; the reason fills the rest.
constexpr std::int16_t kUpdateFailedHeight = 20;
constexpr std::array<const char*, 5> kUpdateLines{nullptr, "styleStatusUpdating", "styleStatusUpdateStepping",
                                                  "styleStatusUpdatedSuccessfully", "styleStatusUpdateFailed"};
struct SUpdateInstruction {
    std::int16_t y;
    const char* look;
};
constexpr std::array<SUpdateInstruction, 3> kUpdateInstructions{{
    {5, "styleInstructionAttachZrgPresserFoot"},
    {28, "styleInstructionPlugUsbStick"},
    {51, "styleInstructionPressButtonToUpdate"},
}};

}  // namespace

void CServiceTreeBuild::markDoneAndSave(UIF::CUIFActionButton* ok, std::int32_t doneParameterId)
{
    ok->addClickAction(new UICUtil::CUIActionChangeParameter(doneParameterId, 1.0f));
    if (UIF::IUIFActionCB* const save = m_window.getActionParamApplyAndSave()) {
        ok->addClickAction(save);
    }
}

UIF::CUIFPanel* CServiceTreeBuild::buildCalibrateCnsPage()
{
    UIF::CUIFPanel* const page = flatPanel(0, 0, kWidth, kHeight, true);
    titleBar(page, "styleTitle6oCalibrateCNS");
    // No calibration-done mark: OK only answers.
    answerOkButton(page);
    answerEscButton(page);
    statusBar(page);
    testButton(page, "styleStartStopKey6oCalibrateCNS");
    return page;
}

UIF::CUIFPanel* CServiceTreeBuild::buildCalibratePressurePage()
{
    UIF::CUIFPanel* const page = flatPanel(0, 0, kWidth, kHeight, true);
    titleBar(page, "styleTitle6hCalibratePresserFootPressure");
    markDoneAndSave(answerOkButton(page), kPressureCalibrationDoneId);
    answerEscButton(page);
    testButton(page, "styleStartStopKey6hCalibratePresserFoot");
    statusBar(page);
    UIF::CUIFPanel* const gauge = panel(20, 117, 441, 58, "stylePromptAttachSpecialGauge");
    gauge->setUserValueFromInt(1);
    CTreeBuilder::attach(page, gauge);
    CTreeBuilder::attach(page, parameterPanel(20, 184, 276, 29, "styleValueSpringRate", kSpringRateId));
    return page;
}

UIF::CUIFPanel* CServiceTreeBuild::buildCalibrateStartStopPage()
{
    UIF::CUIFPanel* const page = flatPanel(0, 0, kWidth, kHeight, true);
    // The calibration starts each time the page shows.
    autoStart(page);
    titleBar(page, "styleTitle6lCalibrateStartStopUnit");
    markDoneAndSave(answerOkButton(page), kStartStopCalibrationDoneId);
    answerEscButton(page);
    picturePanel(page, "styleTile6lCalibrateStartStop");
    // The script runner's text, larger than on the status bars.
    CTreeBuilder::attach(
        page, styled(new UIF::CUIFPanel(14, 127, 453, 66, m_window.getModelScriptRunner()), "styleTestInfoField"));
    return page;
}

UIF::CUIFPanel* CServiceTreeBuild::buildSteppingMotorPage(std::int32_t subMode)
{
    const SMotorPage* motor = nullptr;
    for (const SMotorPage& one : kMotorPages) {
        if (one.subMode == subMode) {
            motor = &one;
        }
    }
    if (motor == nullptr) {
        return emptyCard();
    }
    UIF::CUIFPanel* const page = flatPanel(0, 0, kWidth, kHeight, true);
    CTreeBuilder::attach(page, panel(21, 129, 441, 58, motor->label));
    testButton(page, motor->testKey);
    answerEscButton(page);
    answerOkButton(page);
    titleBar(page, motor->title);
    statusBar(page);
    return page;
}

UIF::CUIFPanel* CServiceTreeBuild::buildFirmwareUpdatePage()
{
    UIF::CUIFPanel* const page = flatPanel(0, 0, kWidth, kHeight, true);
    // ESC only: a finished update is left, never accepted.
    answerEscButton(page);
    UIF::CUIFCardDeck* const progress =
        resultDeck(0, kUpdateLineWidth, "styleNormalTextFont5", static_cast<std::int32_t>(kUpdateLines.size()));
    for (const char* look : kUpdateLines) {
        if (look == kUpdateLines.back()) {
            // The failure and, under it, why: the line the update said last.
            UIF::CUIFPanel* const failed = flatPanel(0, 0, kUpdateLineWidth, kUpdateLineHeight, true);
            CTreeBuilder::attach(failed, panel(0, 0, kUpdateLineWidth, kUpdateFailedHeight, look));
            // The reason wraps inside the margin the status line keeps.
            CTreeBuilder::attach(
                failed,
                styled(new UIF::CUIFPanel(kStatusMargin, kUpdateFailedHeight, kUpdateLineWidth - 2 * kStatusMargin,
                                          kUpdateLineHeight - kUpdateFailedHeight, m_window.getModelScriptRunner()),
                       "styleNormalTextFont5"));
            CTreeBuilder::attach(progress, failed);
            continue;
        }
        CTreeBuilder::attach(progress, look != nullptr ? panel(0, 0, kUpdateLineWidth, kUpdateLineHeight, look)
                                                       : flatPanel(0, 0, kUpdateLineWidth, kUpdateLineHeight, false));
    }
    CTreeBuilder::attach(page, progress);
    testButtonAt(page, 198, 69, "styleStartStopKey6oZRGFirmwareUpdate");
    UIF::CUIFPanel* const instructions = panel(8, 141, 465, 74, "stylePaleYellowBox", true);
    for (const SUpdateInstruction& line : kUpdateInstructions) {
        CTreeBuilder::attach(instructions, panel(6, line.y, 452, 20, line.look));
    }
    CTreeBuilder::attach(page, instructions);
    titleBar(page, "styleTitle6oZRGFirmwareUpdate");
    return page;
}

}  // namespace UIM43
