// The buttonhole calibration page "6c Adjustments" and the operator input test pages of the service page deck:
// "4b Buttons" (one field per machine key, lit while the key is held), "4c Start-Stop Unit" (the speed slider),
// "4a Signals" (a bar for each knob) and "4d Foot Control" (travel and kick-back).
#include "UIM43/service/CServiceTreeBuild.h"
#include "UIM43/service/ServiceSubModes.h"

#include "UIM43/service/CUIWinService.h"
#include "UIM43/msgbox/MsgBoxLooks.h"

#include "UICI/CUIParamAdapter.h"
#include "UICSrc/CUICSrcModelFootControlKickBack.h"
#include "UICSrc/CUICSrcModelFootControlPosition.h"
#include "UICSrc/CUICSrcModelState.h"
#include "UICUtil/CUIActionChangeParameter.h"
#include "UICUtil/CUIActionExecuteCmd.h"
#include "UICUtil/CUIActionParamApplyAndSave.h"
#include "UICUtil/CUIActionParamClearSettings.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFActionSelectValue.h"
#include "UIF/CUIFBarGraph.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFValueModel.h"

#include <array>

namespace UIM43 {

namespace {

// The script that prepares the length sensor's calibration.
// `VXK_LMS_SIGNAL_A`/`_B`, `SRC_CALIBRATION_LMS_SENSITIVITY_A`/`_B` and
// `SRC_CALIBRATION_LMS_DONE`.
constexpr std::int32_t kLengthSignalAId = 189;
constexpr std::int32_t kLengthSignalBId = 190;
constexpr std::int32_t kSensitivityAId = 268;
constexpr std::int32_t kSensitivityBId = 269;
constexpr std::int32_t kLengthCalibrationDoneId = 264;
// `VXK_SSU_SLIDER_POS`.
constexpr std::int32_t kSliderPositionId = 156;
// A knob's bar runs from empty to full in this much turning.
constexpr float kKnobBarDegrees = 160.0f;
constexpr std::int16_t kKeyFieldWidth = 53;
constexpr std::int16_t kKeyFieldHeight = 41;
constexpr std::int16_t kResultCardWidth = 327;
constexpr std::int16_t kResultCardHeight = 46;

// One key field of "4b Buttons": the machine function, the field's look,
// its place on the key panel, and whether it lies on a frame of its own.
struct SKeyField {
    std::int32_t function;
    const char* look;
    std::int16_t x;
    std::int16_t y;
    bool held;
};

constexpr std::array<SKeyField, 8> kKeyFields{{
    {47, "styleKeyStateSRC3C7", 110, 125, true},
    {6, "styleIndicatorSrc3C1", 350, 125, true},
    {7, "styleIndicatorSrc3C2", 413, 125, true},
    {30, "styleIndicatorSrc3C3", 41, 125, false},
    {13, "styleIndicatorSrc3C6", 352, 2, false},
    {35, "styleIndicatorSrc3C9", 274, 82, false},
    {2, "styleIndicatorSrc3C10", 232, 125, true},
    {44, "styleIndicatorPresserFootBig", 314, 42, true},
}};

// The result lines of the buttonhole calibration, by test response.
constexpr std::array<const char*, 5> kCalibrationResults{nullptr, "styleStatusRunning", "styleStatusStepping",
                                                         "styleStatusCalibrationSuccessful",
                                                         "styleStatusCalibrationFailed"};

void addClickIfAny(UIF::CUIFWidget* widget, UIF::IUIFActionCB* action)
{
    if (action != nullptr) {
        widget->addClickAction(action);
    }
}

}  // namespace

UIF::CUIFPanel* CServiceTreeBuild::buildButtonholeCalibrationPage()
{
    UIF::CUIFPanel* const page = flatPanel(0, 0, kWidth, kHeight, true);
    page->addShowAction(new UICUtil::CUIActionExecuteCmd(showScript(servicemode::kCalibrationButtonhole)));
    CTreeBuilder::attach(page, panel(15, 9, 450, 31, "styleTitle6cAdjustments"));

    UIF::CUIFPanel* const caption = panel(18, 82, 441, 58, "styleCaptionButtonholeCalibration", true);
    CTreeBuilder::attach(caption, panel(0, 0, kTileWidth, kTileHeight, "styleCaptionA"));
    CTreeBuilder::attach(caption, panel(360, 0, kTileWidth, kTileHeight, "styleCaptionB"));
    CTreeBuilder::attach(page, caption);

    // OK is taken at any time, also before a result: it marks the
    // calibration done and saves whatever the sensor holds.
    UIF::CUIFActionButton* const ok = okButton(page);
    ok->addClickAction(new UICUtil::CUIActionChangeParameter(kLengthCalibrationDoneId, 1.0f));
    addClickIfAny(ok, m_window.getActionParamApplyAndSave());
    UIF::CUIFActionButton* const esc = answerEscButton(page);
    addClickIfAny(esc, m_window.getActionParamClearSettings());

    const auto channel = [&](std::int16_t x, const char* look, std::int32_t sensitivityId, std::int16_t lampX,
                             std::int32_t signalId) {
        UIF::CUIFPanel* const equals = panel(x, 151, kTileWidth, kTileHeight, look, true);
        CTreeBuilder::attach(equals, styled(new UIF::CUIFPanel(41, 0, 42, 58, m_window.parameterAdapter(sensitivityId)),
                                            "styleStatusSensitivityValue"));
        CTreeBuilder::attach(page, equals);
        CTreeBuilder::attach(page, styled(new UIF::CUIFPanel(lampX, 151, 23, 58, m_window.parameterAdapter(signalId)),
                                          "styleAdjustIndicator"));
    };
    channel(99, "styleCaptionAEquals", kSensitivityAId, 77, kLengthSignalAId);
    channel(296, "styleCaptionBEquals", kSensitivityBId, 378, kLengthSignalBId);

    CTreeBuilder::attach(page,
                         styled(new UIF::CUIFPanel(198, 151, kTileWidth, kTileHeight, m_window.getModelStartStop()),
                                "styleTile6cStartStopButton"));

    UIF::CUIFCardDeck* const result = resultDeck(0, kResultCardWidth, "styleNormalTextFont5", 5);
    for (const char* look : kCalibrationResults) {
        CTreeBuilder::attach(result, look != nullptr ? panel(0, 0, kResultCardWidth, kResultCardHeight, look)
                                                     : flatPanel(0, 0, kResultCardWidth, kResultCardHeight, false));
    }
    CTreeBuilder::attach(page, result);
    return page;
}

UIF::CUIFPanel* CServiceTreeBuild::buildButtonsPage()
{
    UIF::CUIFPanel* const page = flatPanel(0, 0, kWidth, kHeight, true);
    titleBar(page, "styleTitle4bButtons");

    UIF::CUIFPanel* const keys = flatPanel(0, 45, kWidth, 178, true);
    CTreeBuilder::attach(keys, panel(198, 2, kTileWidth, kTileHeight, "styleTileSrc3CEmblem"));
    for (const SKeyField& key : kKeyFields) {
        // Each field follows the key the key-code map gives its function.
        const std::int16_t x = key.held ? 0 : key.x;
        const std::int16_t y = key.held ? 0 : key.y;
        auto* const field =
            styled(new UIF::CUIFPanel(x, y, kKeyFieldWidth, kKeyFieldHeight, m_window.getModelKeyState(key.function)),
                   key.look);
        if (key.held) {
            auto* const frame = CTreeBuilder::shape(new UIF::CUIFPanel(key.x, key.y, kKeyFieldWidth, kKeyFieldHeight),
                                                    styleNormalFrameThin, true);
            CTreeBuilder::attach(frame, field);
            CTreeBuilder::attach(keys, frame);
        } else {
            CTreeBuilder::attach(keys, field);
        }
    }
    CTreeBuilder::attach(page, keys);

    okButton(page);
    pageEscButton(page);
    return page;
}

UIF::CUIFPanel* CServiceTreeBuild::buildStartStopUnitSensorPage()
{
    UIF::CUIFPanel* const page = flatPanel(0, 0, kWidth, kHeight, true);
    autoStart(page);
    titleAndPicture(page, "styleTitle4cStartStopUnit", "styleTile4cStartStopUnit");
    CTreeBuilder::attach(page,
                         styled(new UIF::CUIFBarGraph(18, 128, 441, 58, m_window.parameterAdapter(kSliderPositionId)),
                                "styleSignalBarWithValue"));
    okButton(page);
    pageEscButton(page);
    return page;
}

UIF::CUIFPanel* CServiceTreeBuild::buildKnobsPage()
{
    UIF::CUIFPanel* const page = flatPanel(0, 0, kWidth, kHeight, true);
    titleAndPicture(page, "styleTitle4aSignals", "styleTile4aSignals");

    // Each showing empties the bar and binds the knob to it; hiding gives
    // the knob back to its binding before.
    const auto knobBar = [&](std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height,
                             std::int32_t encoder) {
        auto* const bar = styled(new UIF::CUIFBarGraph(x, y, width, height), "styleSignalBarCyan");
        // The bar's own value model, 0 to 1.
        auto* const values = static_cast<UIF::CUIFValueModel*>(bar->model());
        bar->addShowAction(new UIF::CUIFActionSelectValue(values, 0.0f));
        m_builder.pushValue(bar, encoder, values, kKnobBarDegrees, 0.0f);
        m_builder.popOnHide(bar, encoder);
        CTreeBuilder::attach(page, bar);
    };
    knobBar(72, 108, 38, 160, CTreeBuilder::kEncoder2);
    CTreeBuilder::attach(page, panel(68, 71, 48, 37, "stylePictureKnobStitchLength"));
    knobBar(128, 108, 216, 29, CTreeBuilder::kEncoder1);
    CTreeBuilder::attach(page, panel(348, 100, 48, 41, "stylePictureKnobStitchWidth"));

    okButton(page);
    pageEscButton(page);
    return page;
}

UIF::CUIFPanel* CServiceTreeBuild::buildFootControlPage()
{
    UIF::CUIFPanel* const page = flatPanel(0, 0, kWidth, kHeight, true);
    autoStart(page);
    titleAndPicture(page, "styleTitle4dFootControl", "styleTile4dFootControl");
    CTreeBuilder::attach(page, styled(new UIF::CUIFBarGraph(18, 117, 441, 58, m_window.getModelFootControlPosition()),
                                      "styleSignalBarWithValue"));
    CTreeBuilder::attach(
        page, styled(new UIF::CUIFPanel(198, 184, kTileWidth, kTileHeight, m_window.getModelFootControlKickBack()),
                     "styleTile4dFootControlValue"));
    okButton(page);
    pageEscButton(page);
    return page;
}

}  // namespace UIM43
