// The actuator test and calibration pages of the service page deck: "6i Test Threader" (the readings of the machine's
// threader test), "6k Test Hook Swing" (the instruction only), "6h Calibrate TTA" (OK saves, ESC drops the TEMP layer)
// and "6h Calibrate Presser Foot Height" (OK marks the calibration done and saves).
#include "UIM43/service/CServiceTreeBuild.h"

#include "UIM43/service/CUIWinService.h"

#include "UICI/CUIParamAdapter.h"
#include "UICUtil/CUIActionParamApplyAndSave.h"
#include "UICUtil/CUIActionParamClearSettings.h"
#include "UICUtil/CUIModelObservables.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFPanel.h"

namespace UIM43 {

namespace {

// `VXK_FEATURE_STRING_VALUE`, `SRC_PPRINT_POSITION`, `VXK_THREAD_TENSION`.
constexpr std::int32_t kThreaderResultId = 234;
constexpr std::int32_t kThreaderPositionId = 151;
constexpr std::int32_t kThreaderTensionId = 300;
constexpr const char* kPresserFootObservable = "PFP-Pos";
// `SRC_TTA_DEVICE_UNIT_RANGE_MAX`/`_MIN` and `SRC_CALIBRATION_PFP_DONE`.
constexpr std::int32_t kTensionRangeMaxId = 376;
constexpr std::int32_t kTensionRangeMinId = 375;
constexpr std::int32_t kFootCalibrationDoneId = 281;

}  // namespace

UIF::CUIFPanel* CServiceTreeBuild::buildThreaderPage()
{
    UIF::CUIFPanel* const page = flatPanel(0, 0, kWidth, kHeight, true);
    titleAndPicture(page, "styleTitle6iTestThreader", "styleTile6iTestThreader");
    answerOkButton(page);
    answerEscButton(page);
    CTreeBuilder::attach(page, parameterPanel(18, 113, 441, 58, "styleTestParameterField", kThreaderResultId));
    CTreeBuilder::attach(page, parameterPanel(18, 179, 144, 35, "styleValuePositionThreader", kThreaderPositionId));
    CTreeBuilder::attach(page,
                         parameterPanel(170, 179, 192, 35, "styleValueThreadTensionThreader", kThreaderTensionId));
    // The field's own list of the one observable, refreshed while it shows.
    CTreeBuilder::attach(
        page, styled(new UIF::CUIFPanel(18, 220, 144, 35, new UICUtil::CUIModelObservables(kPresserFootObservable)),
                     "styleTestPositionField"));
    return page;
}

UIF::CUIFPanel* CServiceTreeBuild::buildHookSwingPage()
{
    UIF::CUIFPanel* const page = flatPanel(0, 0, kWidth, kHeight, true);
    titleAndPicture(page, "styleTitle6kTestHookSwing", "styleTile6kTestHookSwing");
    okButton(page);
    pageEscButton(page);
    CTreeBuilder::attach(page, panel(18, 124, 441, 58, "stylePromptOpenBobbinCaseCover"));
    return page;
}

UIF::CUIFPanel* CServiceTreeBuild::buildCalibrateTtaPage()
{
    UIF::CUIFPanel* const page = flatPanel(0, 0, kWidth, kHeight, true);
    testButton(page, "styleStartStopKey6hCalibrateTTA");
    // ESC drops what the calibration left in the TEMP layer, even after a
    // pass; OK keeps and saves it.
    UIF::CUIFActionButton* const esc = answerEscButton(page);
    if (UIF::IUIFActionCB* const clear = m_window.getActionParamClearSettings()) {
        esc->addClickAction(clear);
    }
    UIF::CUIFActionButton* const ok = answerOkButton(page);
    if (UIF::IUIFActionCB* const save = m_window.getActionParamApplyAndSave()) {
        ok->addClickAction(save);
    }
    titleBar(page, "styleTitle6hCalibrateTTA");
    statusBar(page);
    CTreeBuilder::attach(page, parameterPanel(102, 120, 278, 35, "styleValueUpperBound", kTensionRangeMaxId));
    CTreeBuilder::attach(page, parameterPanel(102, 160, 278, 35, "styleValueLowerBound", kTensionRangeMinId));
    return page;
}

UIF::CUIFPanel* CServiceTreeBuild::buildCalibrateFootHeightPage()
{
    UIF::CUIFPanel* const page = flatPanel(0, 0, kWidth, kHeight, true);
    titleBar(page, "styleTitle6hCalibratePresserFootHeight");
    markDoneAndSave(answerOkButton(page), kFootCalibrationDoneId);
    answerEscButton(page);
    testButton(page, "styleStartStopKey6hCalibratePresserFoot");
    statusBar(page);
    CTreeBuilder::attach(page, panel(20, 117, 441, 58, "stylePromptAttachStandardFoot"));
    return page;
}

}  // namespace UIM43
