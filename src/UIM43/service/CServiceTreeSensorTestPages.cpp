// The sensor test pages of the service page deck: "3c Lower Bobbin" and "4f Upper Thread" (started on show),
// "4g ZRG Sensor" (started and stepped by its key, with the stitch regulator's readings), "4l Optical Foot Sensor"
// (the diagram of the foot recognition's nine states) and "6e Test Thread Cutter" (started on show, stopped on hide).
#include "UIM43/service/CServiceTreeBuild.h"

#include "UIM43/service/CUIWinService.h"
#include "UIM43/msgbox/MsgBoxLooks.h"
#include "UIM43/sewing/SewingLooks.h"

#include "UICI/CUIParamAdapter.h"
#include "UICSrc/CUIActionSrcCommand.h"
#include "UICSrc/CUICSrcModelState.h"
#include "UICSrc/CUICSrcModelZRGDirection.h"
#include "UICUtil/CUIModelObservables.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFValueButton.h"

#include <array>
#include <vector>

namespace UIM43 {

namespace {

// `SRC_LOWER_THREAD_SIGNAL_A`/`_B`/`_C`, `SRC_VALUE` and
// `SRC_UPPER_THREAD_DETECTED`.
constexpr std::int32_t kLowerThreadSignalAId = 143;
constexpr std::int32_t kLowerThreadSignalBId = 144;
constexpr std::int32_t kLowerThreadSignalCId = 80;
constexpr std::int32_t kSensorValueId = 175;
constexpr std::int32_t kUpperThreadDetectedId = 142;
// `ZRG_X_POSITION`, `ZRG_Y_POSITION`, `ZRG_SURFACE`.
constexpr std::int32_t kZrgXId = 245;
constexpr std::int32_t kZrgYId = 246;
constexpr std::int32_t kZrgSurfaceId = 239;
// `VXK_PRESSER_FOOT_OPTIC_RECOGNIZED`.
constexpr std::int32_t kFootRecognizedId = 355;
// `SRC_PPRINT_POSITION`, `VXK_THREAD_TENSION`, `VXK_FEATURE_STRING_VALUE`.
constexpr std::int32_t kPositionId = 151;
constexpr std::int32_t kThreadTensionId = 300;
constexpr std::int32_t kFeatureTextId = 234;
constexpr const char* kCutterObservable = "CNS-Pos";
constexpr std::int16_t kResultCardWidth = 327;
constexpr std::int16_t kLineHeight = 46;
constexpr std::int16_t kDiagramWidth = 210;
constexpr std::int16_t kDiagramHeight = 163;
constexpr std::int16_t kAnswerY = 2;

// The result lines of "4g ZRG Sensor", by test response (none: empty).
constexpr std::array<const char*, 5> kZrgResults{nullptr, "styleInstructionMoveFabric", "styleInstructionMoveFabric",
                                                 "styleStatusTestSuccessful", "styleStatusTestFailed"};

struct SRect {
    std::int16_t x;
    std::int16_t y;
    std::int16_t width;
    std::int16_t height;
};

// One state of the optical foot recognition as the diagram draws it: its
// yellow bars and blocks, and whether the pink and the cyan field are lit.
struct SFootState {
    std::int32_t value;
    std::vector<SRect> bars;
    std::vector<SRect> blocks;
    bool pinkLit;
    bool cyanLit;
};

const std::vector<SFootState>& footStates()
{
    static const std::vector<SFootState> kStates{
        {1, {{45, 58, 6, 46}}, {{9, 5, 75, 58}}, false, true},
        {2, {{159, 58, 6, 46}}, {{123, 100, 75, 58}}, true, false},
        {3, {{75, 127, 62, 5}}, {{123, 100, 75, 58}}, false, true},
        {4, {{78, 32, 62, 5}}, {{9, 5, 75, 58}}, true, false},
        {5, {{158, 56, 6, 51}, {44, 57, 6, 50}}, {{123, 100, 75, 58}, {9, 5, 75, 58}}, true, true},
        {6, {{71, 127, 62, 5}, {78, 30, 62, 5}}, {{123, 100, 75, 58}, {9, 5, 75, 58}}, true, true},
        {7, {}, {}, false, false},
        {8, {{29, 58, 6, 53}}, {{12, 5, 38, 58}}, false, true},
        {9, {{57, 60, 6, 53}}, {{42, 5, 38, 58}}, false, true},
    };
    return kStates;
}

// The instruction lines of "6e Test Thread Cutter", by test response, and
// the answer buttons each line holds.
struct SCutterLine {
    const char* look;
    bool esc;
    bool ok;
};

constexpr std::array<SCutterLine, 5> kCutterLines{{
    {"styleInstructionPressThreadCutter", true, false},
    {"styleInstructionRunningPressAgain", false, false},
    {"styleInstructionPressThreadCutterNextStep", false, false},
    {"styleStatusTestDone", true, true},
    {"styleStatusTestFailedFont8", true, false},
}};

}  // namespace

UIF::CUIFActionButton* CServiceTreeBuild::answerButtonAt(UIF::CUIFWidget* parent, std::int16_t x, std::int16_t y,
                                                         bool ok)
{
    UIF::CUIFActionButton* const made =
        ok ? button(nullptr, x, y, kKeyWidth, kKeyHeight, "styleKeyOKTestPage", m_window.getModelPTUserOKConfirmation())
           : button(nullptr, x, y, kKeyWidth, kKeyHeight, "styleKeyEscTestPage",
                    m_window.getModelPTUserCancelConfirmation());
    made->addClickAction(ok ? m_window.getActionPTUserOKConfirmation() : m_window.getActionPTUserCancelConfirmation());
    CTreeBuilder::attach(parent, made);
    return made;
}

UIF::CUIFPanel* CServiceTreeBuild::buildLowerBobbinPage()
{
    UIF::CUIFPanel* const page = flatPanel(0, 0, kWidth, kHeight, true);
    autoStart(page);
    titleAndPicture(page, "styleTitle3cLowerBobbin", "styleTile3cLowerBobbin");
    okButton(page);
    pageEscButton(page);
    indicator(page, 18, 112, 176, 46, "styleIndicatorSignalA", kLowerThreadSignalAId);
    indicator(page, 18, 164, 176, 46, "styleIndicatorSignalB", kLowerThreadSignalBId);
    indicator(page, 215, 112, 176, 46, "styleIndicatorSignalC", kLowerThreadSignalCId);
    CTreeBuilder::attach(
        page, styled(new UIF::CUIFPanel(215, 164, 176, 46, m_window.parameterAdapter(kSensorValueId)), "styleValueBQ"));
    // A test that ends by itself says on the status line how and why.
    statusBar(page);
    return page;
}

UIF::CUIFPanel* CServiceTreeBuild::buildUpperThreadPage()
{
    UIF::CUIFPanel* const page = flatPanel(0, 0, kWidth, kHeight, true);
    autoStart(page);
    titleAndPicture(page, "styleTitle4fUpperThread", "styleTile4fUpperThread");
    okButton(page);
    pageEscButton(page);
    indicator(page, 18, 128, 441, 58, "styleIndicatorUpperThreadDetection", kUpperThreadDetectedId);
    return page;
}

UIF::CUIFPanel* CServiceTreeBuild::buildZrgSensorPage()
{
    UIF::CUIFPanel* const page = flatPanel(0, 0, kWidth, kHeight, true);
    titleBar(page, "styleTitle4gZRGSensor");
    okButton(page);
    pageEscButton(page);

    // The first press starts the test, each press while it runs asks for
    // the next step; the key cannot stop it.
    auto* const startStep =
        styled(new UIF::CUIFValueButton(198, 48, kTileWidth, kTileHeight, m_window.getModelStartStep()),
               "styleStartStepKey4gZRGSensor");
    startStep->setStep(1.0f);
    startStep->setWrapAround(true);
    CTreeBuilder::attach(page, startStep);

    const auto value = [&](std::int16_t x, std::int16_t y, const char* look, std::int32_t parameterId) {
        CTreeBuilder::attach(page,
                             styled(new UIF::CUIFPanel(x, y, 90, 53, m_window.parameterAdapter(parameterId)), look));
    };
    value(78, 112, "styleSensorValueXPos", kZrgXId);
    value(179, 112, "styleSensorValueYPos", kZrgYId);
    value(78, 167, "styleSensorValueSurface", kZrgSurfaceId);
    CTreeBuilder::attach(
        page, styled(new UIF::CUIFPanel(276, 112, 191, 112, m_window.getModelZRGDirection(0)), "styleValueDirection"));
    // Added after "Surface", it covers that field whole.
    CTreeBuilder::attach(page, panel(71, 166, 105, 58, "styleGreyBackground"));

    UIF::CUIFCardDeck* const result = resultDeck(0, kResultCardWidth, "styleNormalTextFont5", 5);
    for (const char* look : kZrgResults) {
        CTreeBuilder::attach(result, look != nullptr ? panel(0, 0, kResultCardWidth, kLineHeight, look)
                                                     : flatPanel(0, 0, kResultCardWidth, kLineHeight, false));
    }
    CTreeBuilder::attach(page, result);
    return page;
}

UIF::CUIFPanel* CServiceTreeBuild::buildOpticalFootPage()
{
    UIF::CUIFPanel* const page = flatPanel(0, 0, kWidth, kHeight, true);
    CTreeBuilder::attach(page, panel(12, 12, 450, 35, "styleTitle4lOpticalFootSensor"));
    answerEscButton(page);
    okButton(page);

    // The card whose user value equals the recognised state; none outside
    // 1 to 9 (the adapter keeps its own range).
    auto* const diagram = CTreeBuilder::shape(
        new UIF::CUIFCardDeck(128, 57, kDiagramWidth, kDiagramHeight, m_window.parameterAdapter(kFootRecognizedId)),
        styleGreyPanel, true);
    CTreeBuilder::rangeDeck(diagram, static_cast<std::int32_t>(footStates().size()), 1);
    for (const SFootState& state : footStates()) {
        UIF::CUIFPanel* const card = flatPanel(0, 0, kDiagramWidth, kDiagramHeight, true);
        for (const SRect& bar : state.bars) {
            CTreeBuilder::attach(card, panel(bar.x, bar.y, bar.width, bar.height, "styleSwatchYellowBar"));
        }
        for (const SRect& block : state.blocks) {
            CTreeBuilder::attach(card, panel(block.x, block.y, block.width, block.height, "styleSwatchYellowBlock"));
        }
        CTreeBuilder::attach(card, panel(128, 9, 68, 52, state.pinkLit ? "styleSwatchPinkLight" : "styleSwatchPink"));
        CTreeBuilder::attach(card, panel(15, 103, 68, 52, state.cyanLit ? "styleSwatchCyanLight" : "styleSwatchCyan"));
        CTreeBuilder::attach(card, panel(21, 14, 20, 41, "styleSwatchOrange"));
        CTreeBuilder::attach(card, panel(51, 14, 20, 41, "styleSwatchMidGreen"));
        CTreeBuilder::attach(card, panel(152, 109, 20, 41, "styleSwatchCrimson"));
        CTreeBuilder::attachCard(diagram, card, state.value);
    }
    CTreeBuilder::attach(page, diagram);
    return page;
}

UIF::CUIFCardDeck* CServiceTreeBuild::cutterInstructions()
{
    auto* const instructions = CTreeBuilder::shape(
        new UIF::CUIFCardDeck(0, 226, kWidth, kLineHeight, m_window.getModelState()), styleNormalFrameFlat, true);
    CTreeBuilder::rangeDeck(instructions, static_cast<std::int32_t>(kCutterLines.size()));
    for (const SCutterLine& line : kCutterLines) {
        UIF::CUIFPanel* const card = panel(0, 0, kWidth, kLineHeight, line.look, line.esc || line.ok);
        if (line.esc) {
            answerButtonAt(card, 410, kAnswerY, false);
        }
        if (line.ok) {
            answerButtonAt(card, 335, kAnswerY, true);
        }
        CTreeBuilder::attach(instructions, card);
    }
    return instructions;
}

UIF::CUIFPanel* CServiceTreeBuild::buildThreadCutterPage()
{
    UIF::CUIFPanel* const page = flatPanel(0, 0, kWidth, kHeight, true);
    // Each showing starts the test, each hiding stops it, whatever its state.
    autoStart(page);
    page->addHideAction(m_window.createActionSrcCommand(UICSrc::CUICSrcModelState::kCommandStop));
    titleAndPicture(page, "styleTitle6eTestThreadCutter", "styleTile6eThreadCutter");
    CTreeBuilder::attach(page, styled(new UIF::CUIFPanel(5, 173, 140, 35, m_window.parameterAdapter(kPositionId)),
                                      "styleValuePositionTest"));
    CTreeBuilder::attach(page,
                         styled(new UIF::CUIFPanel(149, 173, 179, 35, m_window.parameterAdapter(kThreadTensionId)),
                                "styleValueThreadTensionTest"));

    CTreeBuilder::attach(page, cutterInstructions());

    CTreeBuilder::attach(page, styled(new UIF::CUIFPanel(18, 109, 441, 58, m_window.parameterAdapter(kFeatureTextId)),
                                      "styleTestParameterField"));
    // The field's own list of the one observable, refreshed while it shows.
    CTreeBuilder::attach(
        page, styled(new UIF::CUIFPanel(332, 173, 144, 35, new UICUtil::CUIModelObservables(kCutterObservable)),
                     "styleTestPositionField"));
    return page;
}

}  // namespace UIM43
