// The thread tension measurement pages "6r Difference Weight Measurement" and "6s CalibrateThread Tension" (their
// scripts run on show, their results on service parameters), "7k Hoop Recognition" (the hoop model's list) and the
// embroidery reference-point calibration with its arrow pad, whose confirm keeps and saves the offsets and whose
// cancel and close put back those of the pop-up's opening.
#include "UIM43/service/CServiceTreeBuild.h"
#include "UIM43/service/ServiceSubModes.h"

#include "UIM43/service/CUIWinService.h"
#include "UIM43/msgbox/MsgBoxLooks.h"
#include "UIM43/sewing/SewingLooks.h"
#include "UIM43/shared/SharedLooks.h"

#include "UICEby/CUICEbyModelHoop.h"
#include "UICI/CUIParamAdapter.h"
#include "UICI/IUIAction.h"
#include "UICSrc/CUICSrcModelState.h"
#include "UICSrc/CUICSrcModelTTACalibration.h"
#include "UICStp/CUICStpModelCalibrateReferencePoint.h"
#include "UICUtil/CUIActionAlterParameterFactory.h"
#include "UICUtil/CUIActionChangeParameter.h"
#include "UICUtil/CUIActionExecuteCmd.h"
#include "UICUtil/CUIActionParamApplyAndSave.h"
#include "UICUtil/CUIActionParamClearSettings.h"
#include "UICUtil/CUIActionSaveRestoreParams.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFDerivedModels.h"
#include "UIF/CUIFList.h"
#include "UIF/CUIFPanel.h"

#include <array>
#include <memory>

namespace UIM43 {

namespace {

// `SRC_TTA_LOWER_HIGHER_TENSION_STEPS_DONE`, the step counts, the weights
// and the result codes `SRC_VALUE` and `SRC_VALUE_LONG`.
constexpr std::int32_t kTensionStepsDoneId = 429;
constexpr std::int32_t kLowerStepsId = 427;
constexpr std::int32_t kHigherStepsId = 428;
constexpr std::int32_t kHighestStepsId = 631;
constexpr std::int32_t kWeightDifferenceId = 649;
constexpr std::int32_t kAverageTensionId = 671;
constexpr std::int32_t kLowerWeightId = 673;
constexpr std::int32_t kHigherWeightId = 674;
constexpr std::int32_t kHighestWeightId = 675;
constexpr std::int32_t kResultCodeId = 175;
constexpr std::int32_t kCalibrationCodeId = 506;
// `EBY_MODULE_CORRECTION_OFFSET_X` and `_Y`, moved in steps of 5.
constexpr std::int32_t kOffsetXId = 133;
constexpr std::int32_t kOffsetYId = 134;
constexpr float kOffsetStep = 5.0f;
constexpr std::int32_t kNoParameter = -1;

// The weight measurement's step lines: from x 14 up to the result deck at
// x 169.
struct SStepLine {
    std::int16_t y;
    const char* look;
    std::int32_t parameterId;
};
constexpr std::int16_t kStepLineWidth = 155;
constexpr std::array<SStepLine, 3> kStepLines{{
    {150, "styleStepsLowerTension", kLowerStepsId},
    {174, "styleStepsHigherTension", kHigherStepsId},
    {198, "styleStepsHighestTension", kHighestStepsId},
}};

// The weight measurement's result codes 0 to 4; 4: no tension gauge to read.
constexpr std::array<const char*, 5> kWeightResults{"styleResultWeightTooHigh", "styleResultDifferenceOk",
                                                    "styleResultWeightTooLow", "styleResultUserInterrupt",
                                                    "styleResultNoTensionGauge"};
// The bottom line of the weight measurement by the test state: the weight
// at rest and once passed, the script's status line while it runs and once
// it failed.
constexpr std::array<bool, 5> kWeightLineShowsStatus{false, true, true, false, true};
constexpr std::array<const char*, 4> kCalibrationResults{"styleStatusSuccessful", "styleStatusUserInterrupt",
                                                         "styleStatusControlTimeout",
                                                         "styleStatusCommunicationTimeout"};

// One arrow of the pad: its place, look and the two increments (the first
// on the Y offset, the second on X; none: -1).
struct SArrow {
    std::int16_t x;
    std::int16_t y;
    const char* look;
    std::int32_t firstId;
    float firstStep;
    std::int32_t secondId;
    float secondStep;
};

constexpr std::array<SArrow, 8> kArrows{{
    {13, 4, "styleSkinSetupIcon05", kOffsetYId, kOffsetStep, kOffsetXId, -kOffsetStep},
    {141, 4, "styleSkinSetupIcon06", kOffsetYId, kOffsetStep, kOffsetXId, kOffsetStep},
    {13, 68, "styleSkinSetupIcon04", kOffsetXId, -kOffsetStep, kNoParameter, 0.0f},
    {141, 68, "styleSkinSetupIcon03", kOffsetXId, kOffsetStep, kNoParameter, 0.0f},
    {13, 132, "styleSkinSetupIcon08", kOffsetYId, -kOffsetStep, kOffsetXId, -kOffsetStep},
    {141, 132, "styleSkinSetupIcon07", kOffsetYId, -kOffsetStep, kOffsetXId, kOffsetStep},
    {77, 132, "styleSkinSetupIcon02", kOffsetYId, -kOffsetStep, kNoParameter, 0.0f},
    {77, 4, "styleSkinSetupIcon01", kOffsetYId, kOffsetStep, kNoParameter, 0.0f},
}};

// The hoop pictures by hoop type (a null look: the framed card without a
// picture), and whether the card carries the hoop help text.
struct SHoopCard {
    std::int32_t type;
    const char* look;
    bool help;
};

constexpr std::array<SHoopCard, 8> kHoopCards{{
    {0, nullptr, false},
    {2, "stylePictureHoopMedorSelection", false},
    {4, "stylePictureHoopLargonSelected", false},
    {5, "stylePictureHoopMediumSelected", false},
    {9, "stylePictureHoopGrandorSelected", false},
    {10, "stylePictureHoopKolosSelected", true},
    {13, "stylePictureHoopSmallSelected", true},
    {15, "stylePictureHoopOvalSelected", true},
}};

// The offsets the pop-up stored when it opened go back unless the
// technician confirmed: cancel and close put them back at once, leaving the
// page without an answer puts them back as the pop-up hides.
struct SOffsetGuard {
    explicit SOffsetGuard(UIF::IUIFActionCB* restoreAction) : restore(restoreAction)
    {
        if (restore != nullptr) {
            restore->retain();
        }
    }
    ~SOffsetGuard()
    {
        if (restore != nullptr) {
            restore->release();
        }
    }
    SOffsetGuard(const SOffsetGuard&) = delete;
    SOffsetGuard& operator=(const SOffsetGuard&) = delete;

    UIF::IUIFActionCB* restore;
    bool open{false};
};

// One step of the guard: the pop-up opened, it was confirmed, it was
// cancelled (restore now) or it closes (restore while still open).
class COffsetGuardStep : public UICI::IUIAction {
public:
    enum class EStep : std::uint8_t { kOpened, kConfirmed, kCancelled, kClosing };

    COffsetGuardStep(std::shared_ptr<SOffsetGuard> guard, EStep step) : m_guard(std::move(guard)), m_step(step) {}

    void run(float /*context*/) override
    {
        switch (m_step) {
        case EStep::kOpened:
            m_guard->open = true;
            return;
        case EStep::kConfirmed:
            m_guard->open = false;
            return;
        case EStep::kCancelled:
        case EStep::kClosing:
            if (m_guard->open && m_guard->restore != nullptr) {
                m_guard->restore->execute(nullptr);
            }
            m_guard->open = false;
            return;
        }
    }

private:
    std::shared_ptr<SOffsetGuard> m_guard;
    EStep m_step;
};

void addClickWhenMade(UIF::CUIFWidget* widget, UIF::IUIFActionCB* action)
{
    if (action != nullptr) {
        widget->addClickAction(action);
    }
}

}  // namespace

UIF::CUIFPanel* CServiceTreeBuild::measurementPanel(const char* title, std::int16_t titleWidth)
{
    // The whole page shows only while parameter 429 has a value.
    auto* const grey = styled(new UIF::CUIFPanel(0, 0, kWidth, kHeight, m_window.parameterAdapter(kTensionStepsDoneId)),
                              "styleGreyBackground", true);
    CTreeBuilder::attach(grey, panel(15, 9, titleWidth, 35, title));
    markDoneAndSave(answerOkButton(grey), kTensionStepsDoneId);
    UIF::CUIFActionButton* const esc = answerEscButton(grey);
    addClickWhenMade(esc, m_window.getActionParamClearSettings());
    return grey;
}

UIF::CUIFPanel* CServiceTreeBuild::buildWeightMeasurementPage()
{
    UIF::CUIFPanel* const page = flatPanel(0, 0, kWidth, kHeight, true);
    page->addShowAction(new UICUtil::CUIActionExecuteCmd(showScript(servicemode::kDifferenceWeightMeasurement)));
    UIF::CUIFPanel* const grey = measurementPanel("styleTitle6rDifferenceWeightMeasurement", 454);
    UIF::CUIFCardDeck* const bottom =
        resultDeck(0, 327, "styleNormalTextFont5", static_cast<std::int32_t>(kWeightLineShowsStatus.size()));
    for (const bool status : kWeightLineShowsStatus) {
        CTreeBuilder::attach(
            bottom, status ? styled(new UIF::CUIFPanel(0, 0, 327, 46, m_window.getModelScriptRunner()),
                                    "styleStatusBarScriptText")
                           : parameterPanel(0, 0, 327, 46, "styleValueThreadTensionGrams", kWeightDifferenceId));
    }
    CTreeBuilder::attach(grey, bottom);
    // A step line's label and the value after it take the room up to the
    // result deck.
    for (const auto& [y, look, id] : kStepLines) {
        CTreeBuilder::attach(grey, parameterPanel(14, y, kStepLineWidth, 24, look, id));
    }
    // The card whose user value is the result code; none for other codes
    // (none while a measurement starts).
    auto* const result =
        CTreeBuilder::shape(new UIF::CUIFCardDeck(169, 52, 300, 170, m_window.parameterAdapter(kResultCodeId)),
                            applyCentredTextStyle, true);
    CTreeBuilder::rangeDeck(result, static_cast<std::int32_t>(kWeightResults.size()), 1);
    for (std::size_t k = 0; k < kWeightResults.size(); ++k) {
        CTreeBuilder::attachCard(result, panel(0, 0, 300, 170, kWeightResults[k]), static_cast<std::int32_t>(k));
    }
    CTreeBuilder::attach(grey, result);
    // Shows the test running; takes no touch of its own.
    CTreeBuilder::attach(grey, styled(new UIF::CUIFPanel(15, 49, kTileWidth, kTileHeight, m_window.getModelStartStop()),
                                      "styleTestStatePanel6rDifferenceWeight"));
    CTreeBuilder::attach(page, grey);
    return page;
}

UIF::CUIFPanel* CServiceTreeBuild::buildTensionCalibrationPage()
{
    UIF::CUIFPanel* const page = flatPanel(0, 0, kWidth, kHeight, true);
    page->addShowAction(new UICUtil::CUIActionExecuteCmd(showScript(servicemode::kCalibrateThreadTension)));
    UIF::CUIFPanel* const grey = measurementPanel("styleTitle6sCalibrateThreadTension", 450);
    CTreeBuilder::attach(grey, parameterPanel(14, 150, 100, 24, "styleCalibrateTensionLower", kLowerStepsId));
    CTreeBuilder::attach(grey, parameterPanel(14, 174, 100, 24, "styleCalibrateTensionHigher", kHigherStepsId));
    CTreeBuilder::attach(grey, parameterPanel(14, 198, 100, 24, "styleCalibrateTensionHighest", kHighestStepsId));
    // The calibration's curves, drawn by the plot model into this panel.
    CTreeBuilder::attach(grey,
                         CTreeBuilder::shape(new UIF::CUIFPanel(170, 46, 295, 177, m_window.getModelTTACalibration()),
                                             styleGreyPanel, false));
    CTreeBuilder::attach(grey, parameterPanel(15, 116, 109, 26, "styleValueBurnIn", kResultCodeId));
    CTreeBuilder::attach(grey, styled(new UIF::CUIFPanel(15, 49, kTileWidth, kTileHeight, m_window.getModelStartStop()),
                                      "styleTestStatePanel6sThreadTension"));
    // Card by the code from the lowest; beyond the last, the last. The deck
    // itself draws nothing: its model is the code, whose number would show
    // through the card's text.
    auto* const result =
        CTreeBuilder::shape(new UIF::CUIFCardDeck(0, 226, 327, 46, m_window.parameterAdapter(kCalibrationCodeId)),
                            styleNormalFrameFlat, true);
    CTreeBuilder::rangeDeck(result, static_cast<std::int32_t>(kCalibrationResults.size()) + 1);
    CTreeBuilder::attachCard(result, parameterPanel(0, 0, 327, 46, "styleStatusThreadTensionGr", kAverageTensionId), 0);
    for (std::size_t k = 0; k < kCalibrationResults.size(); ++k) {
        CTreeBuilder::attachCard(result, panel(0, 0, 327, 46, kCalibrationResults[k]),
                                 static_cast<std::int32_t>(k + 1));
    }
    CTreeBuilder::attach(grey, result);
    CTreeBuilder::attach(grey, parameterPanel(109, 150, 60, 24, "styleValueGramsUnit", kLowerWeightId));
    CTreeBuilder::attach(grey, parameterPanel(109, 174, 60, 24, "styleValueGramsUnit", kHigherWeightId));
    CTreeBuilder::attach(grey, parameterPanel(109, 198, 60, 24, "styleValueGramsUnit", kHighestWeightId));
    CTreeBuilder::attach(page, grey);
    return page;
}

UIF::CUIFPanel* CServiceTreeBuild::buildHoopRecognitionPage()
{
    UIF::CUIFPanel* const page = flatPanel(0, 0, kWidth, kHeight, true);
    CTreeBuilder::attach(page, panel(15, 5, 450, 35, "styleTitle7kHoopRecognition"));
    okButton(page);
    pageEscButton(page);
    statusBar(page);
    testButtonAt(page, 201, 43, "styleStartStopKey7kHoopRecognition");
    CTreeBuilder::attach(page, flatPanel(10, 90, 437, 112, false));

    // Card 0 lists the hoops, card 1 (while the first hoop index is
    // negative) is empty. Without a hoop model: no hoops, the empty card.
    UICEby::CUICEbyModelHoop* const hoop = m_window.getModelHoop();
    UIF::CUIFValueModel* selector = nullptr;
    if (hoop != nullptr) {
        selector = new UIF::CUIFSelectedValueModel(hoop, true);
    } else {
        auto* const none = new UIF::CUIFDefaultValueModel;
        none->setValue(1.0f);
        selector = none;
    }
    auto* const hoops =
        CTreeBuilder::shape(new UIF::CUIFCardDeck(8, 105, 465, 120, selector), styleNormalFrameFlat, true);
    CTreeBuilder::rangeDeck(hoops, 2);
    UIF::CUIFPanel* const listed = flatPanel(0, 0, 465, 120, true);
    UIF::CUIFValueModel* entries = hoop;
    if (entries == nullptr) {
        auto* const empty = new UIF::CUIFDefaultValueModel;
        empty->setMaximum(-1.0f);
        entries = empty;
    }
    // One copy of the first item per hoop; the list holds no order bit.
    auto* const list = CTreeBuilder::shape(new UIF::CUIFList(0, 0, 437, 120, entries), styleNormalFrameThin, false);
    list->removeStatus(PegThing::kStatusOrdered);
    list->setLeftMargin(1);
    list->setTopMargin(0);
    list->setHorizontalGap(1);
    list->setVerticalGap(1);
    list->setPageSize(1);
    list->setTemplateMode(true);
    list->addItem(styled(new UIF::CUIFActionButton(1, 0, 62, 100), "styleSkinHoopSelection", false, "w4979"));
    CTreeBuilder::attach(listed, list);
    CTreeBuilder::attach(listed, flatPanel(0, 0, 465, 120, false));
    CTreeBuilder::attach(hoops, listed);
    CTreeBuilder::attach(hoops, flatPanel(0, 0, 465, 120, false));
    CTreeBuilder::attach(page, hoops);
    return page;
}

UIF::CUIFPanel* CServiceTreeBuild::buildReferencePointPage()
{
    UIF::CUIFPanel* const page = flatPanel(0, 0, kWidth, kHeight, true);
    UIF::CUIFValueModel* step = m_window.getModelCalibrateReferencePoint();
    if (step == nullptr) {
        step = new UIF::CUIFDefaultValueModel;
    }
    auto* const calibration =
        CTreeBuilder::shape(new UIF::CUIFCardDeck(0, 0, kWidth, kHeight, step), styleNormalFrameFlat, true);
    CTreeBuilder::rangeDeck(calibration, 3);
    CTreeBuilder::attach(calibration, panel(0, 0, kWidth, kHeight, "stylePictureHourglass"));
    CTreeBuilder::attach(calibration, buildReferencePointPopup());
    CTreeBuilder::attach(calibration, panel(0, 0, kWidth, kHeight, "stylePictureHourglass"));
    CTreeBuilder::attach(page, calibration);
    return page;
}

UIF::CUIFPanel* CServiceTreeBuild::buildReferencePointPopup()
{
    UIF::CUIFPanel* const popup = panel(0, 0, kWidth, kHeight, "stylePicturePopupPanel", true);
    UICUtil::CUIActionSaveRestoreParams* const offsets = m_window.getActionSaveRestoreParams();
    auto guard = std::make_shared<SOffsetGuard>(offsets != nullptr ? offsets->createActionRestore() : nullptr);
    using EStep = COffsetGuardStep::EStep;

    // Close and cancel answer, then put the stored offsets back.
    UIF::CUIFActionButton* const close = button(nullptr, 392, 3, 39, 39, "styleSkinClose");
    close->clearPressedFeedback();
    close->addClickAction(m_window.getActionPTUserCancelConfirmation());
    close->addClickAction(new COffsetGuardStep(guard, EStep::kCancelled));
    CTreeBuilder::attach(popup, close);

    UIF::CUIFPanel* const pad = styled(new UIF::CUIFPanel(141, 28, 196, 180), "stylePictureIcon1205501", true, "w4949");
    UICUtil::CUIActionAlterParameterFactory* const increments = m_window.getActionAlterParameterFactory();
    for (const SArrow& arrow : kArrows) {
        UIF::CUIFActionButton* const key = button(nullptr, arrow.x, arrow.y, 44, 44, arrow.look);
        key->setPressMode(UIF::CUIFClickable::kModeRepeat);
        if (increments != nullptr) {
            key->addClickAction(increments->createActionIncrementParameter(arrow.firstId, arrow.firstStep,
                                                                           arrow.secondId, arrow.secondStep));
        }
        CTreeBuilder::attach(pad, key);
    }
    CTreeBuilder::attach(popup, pad);

    // Confirm answers, keeps the offsets and saves them.
    UIF::CUIFActionButton* const confirm =
        styled(new UIF::CUIFActionButton(336, 222, 82, 44), "styleSkinConfirmationBig", false, "w0315");
    confirm->addClickAction(m_window.getActionPTUserOKConfirmation());
    confirm->addClickAction(new COffsetGuardStep(guard, EStep::kConfirmed));
    addClickWhenMade(confirm, m_window.getActionParamApplyAndSave());
    CTreeBuilder::attach(popup, confirm);

    UIF::CUIFActionButton* const cancel =
        styled(new UIF::CUIFActionButton(257, 222, 82, 44), "styleSkinCancelationBig", false, "w0266");
    cancel->addClickAction(m_window.getActionPTUserCancelConfirmation());
    cancel->addClickAction(new COffsetGuardStep(guard, EStep::kCancelled));
    // The opening stores the offsets it may have to put back.
    if (offsets != nullptr) {
        cancel->addShowAction(offsets->createActionSave(kOffsetXId, kOffsetYId));
    }
    cancel->addShowAction(new COffsetGuardStep(guard, EStep::kOpened));
    CTreeBuilder::attach(popup, cancel);

    auto* const hoopPicture = CTreeBuilder::shape(new UIF::CUIFCardDeck(84, 42, 62, 100, m_window.getModelHoopType()),
                                                  applyCentredTextStyle, true);
    CTreeBuilder::rangeDeck(hoopPicture, static_cast<std::int32_t>(kHoopCards.size()), 1);
    for (const SHoopCard& card : kHoopCards) {
        UIF::CUIFPanel* const shown =
            card.look != nullptr
                ? styled(new UIF::CUIFPanel(0, 0, 62, 100), card.look, false, card.help ? "w4724" : nullptr)
                : CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, 62, 100), styleNormalFrameThin, false);
        CTreeBuilder::attachCard(hoopPicture, shown, card.type);
    }
    CTreeBuilder::attach(popup, hoopPicture);

    // Leaving without an answer puts the offsets back too.
    popup->addHideAction(new COffsetGuardStep(guard, EStep::kClosing));
    return popup;
}

}  // namespace UIM43
