// The embroidery-settings area's reference-point calibration page: a deck over the calibration's step (hourglass, the adjustment dialog while the hoop is at its centre, hourglass back to the menu), the dialog's arrow pad on the two correction offsets, its confirm, cancel and reset, and the picture of the hoop the module reported.
#include "UIM43/setup/CSetupTreeBuild.h"

#include "UIM43/setup/CUIWinSetup.h"
#include "UIM43/setup/SetupTreeStyles.h"

#include "UICEby/CModelSensorDetected.h"
#include "UICEby/CUICEbyModelHoop.h"
#include "UICStp/CUICStpModelCalibrateReferencePoint.h"
#include "UICUtil/CUIActionAlterParameterFactory.h"
#include "UICUtil/CUIActionParamApplyAndSave.h"
#include "UICUtil/CUIActionSaveRestoreParams.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFActionSelectValue.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFClickable.h"
#include "UIF/CUIFPanel.h"

namespace UIM43 {

using setuptree::styleOf;

namespace {

// The sub mode the page announces: the calibration runs while it holds.
constexpr std::int32_t kSubModeCalibrate = UICStp::CUICStpModelCalibrateReferencePoint::kCalibrationSubMode;
// The module's correction offsets.
constexpr std::int32_t kOffsetX = 133;
constexpr std::int32_t kOffsetY = 134;
constexpr std::int32_t kNoParameter = -1;
constexpr float kJog = 5.0f;
constexpr std::int32_t kCalibrationCards = 3;
constexpr std::int32_t kHoopCards = 8;
// The menu of the area, card 0 of its deck.
constexpr std::int32_t kEmbroideryMenu = 0;

// One arrow of the pad: its place, its look and the one or two offsets it
// moves.
struct SArrow {
    std::int16_t x;
    std::int16_t y;
    CTreeBuilder::Look look;
    std::int32_t firstId;
    float firstStep;
    std::int32_t secondId;
    float secondStep;
};

constexpr SArrow kArrows[] = {
    {13, 4, styleOf("BUTTONSETUPNORMAL + ICON_06_054_05NORMAL + BUTTONSETUPPRESSED + ICON_06_054_05ALTERNATE"),
     kOffsetY, kJog, kOffsetX, -kJog},
    {141, 4, styleOf("BUTTONSETUPNORMAL + ICON_06_054_06NORMAL + BUTTONSETUPPRESSED + ICON_06_054_06ALTERNATE"),
     kOffsetY, kJog, kOffsetX, kJog},
    {13, 68, styleOf("BUTTONSETUPNORMAL + ICON_06_054_04NORMAL + BUTTONSETUPPRESSED + ICON_06_054_04ALTERNATE"),
     kOffsetX, -kJog, kNoParameter, 0.0f},
    {141, 68, styleOf("BUTTONSETUPNORMAL + ICON_06_054_03NORMAL + BUTTONSETUPPRESSED + ICON_06_054_03ALTERNATE"),
     kOffsetX, kJog, kNoParameter, 0.0f},
    {13, 132, styleOf("BUTTONSETUPNORMAL + ICON_06_054_08NORMAL + BUTTONSETUPPRESSED + ICON_06_054_08ALTERNATE"),
     kOffsetY, -kJog, kOffsetX, -kJog},
    {141, 132, styleOf("BUTTONSETUPNORMAL + ICON_06_054_07NORMAL + BUTTONSETUPPRESSED + ICON_06_054_07ALTERNATE"),
     kOffsetY, -kJog, kOffsetX, kJog},
    {77, 132, styleOf("BUTTONSETUPNORMAL + ICON_06_054_02NORMAL + BUTTONSETUPPRESSED + ICON_06_054_02ALTERNATE"),
     kOffsetY, -kJog, kNoParameter, 0.0f},
    {77, 4, styleOf("BUTTONSETUPNORMAL + ICON_06_054_01NORMAL + BUTTONSETUPPRESSED + ICON_06_054_01ALTERNATE"),
     kOffsetY, kJog, kNoParameter, 0.0f},
};

// One card of the hoop picture deck: the hardware id it shows, its look and
// help key.
struct SHoopPicture {
    std::int32_t hardwareId;
    CTreeBuilder::Look look;
    const char* help;
};

constexpr SHoopPicture kHoopPictures[] = {
    {0, styleOf("styleNormalFrameThin"), nullptr},
    {2, styleOf("BUTTONPANELHOOPSELECTIONMEDORSELECTION"), nullptr},
    {4, styleOf("BUTTONPANELHOOPSELECTIONLARGONSELECTED"), nullptr},
    {5, styleOf("BUTTONPANELHOOPSELECTIONMEDIUMSELECTED"), nullptr},
    {9, styleOf("BUTTONPANELHOOPSELECTIONGRANDORSELECTED"), nullptr},
    {10, styleOf("BUTTONPANELHOOPSELECTIONKOLOSSELECTED"), "w4724"},
    {13, styleOf("BUTTONPANELHOOPSELECTIONSMALLSELECTED"), "w4724"},
    {15, styleOf("BUTTONPANELHOOPSELECTIONOVALSELECTED"), "w4724"},
};

}  // namespace

UIF::CUIFPanel* CSetupTreeBuild::buildReferencePointPage()
{
    // No head: the whole page follows the calibration.
    auto* page = panel(0, 0, kWidth, kHeight, styleOf("styleNormalFrameFlat"), true);
    page->addShowAction(changeMode(kSetupRunMode, kSubModeCalibrate));
    UIF::CUIFValueModel* const calibration =
        m_window.subApp() != nullptr ? m_window.getModelCalibrateReferencePoint() : nullptr;
    auto* steps = deck(0, 0, kWidth, kHeight, calibration, styleOf("styleNormalFrameFlat"), kCalibrationCards);
    CTreeBuilder::attach(steps, panel(0, 0, kWidth, kHeight, styleOf("ICONHOURGLASS_NORMAL"), false));
    CTreeBuilder::attach(steps, buildCalibrationDialog());
    // Leaving: the calibration ended, the area shows its menu.
    auto* leaving = panel(0, 0, kWidth, kHeight, styleOf("ICONHOURGLASS_NORMAL"), false);
    leaving->addShowAction(new UIF::CUIFActionSelectValue(m_embroideryDeck->selector(), 0.0f));
    CTreeBuilder::attach(steps, leaving);
    CTreeBuilder::attach(page, steps);
    return page;
}

UIF::CUIFPanel* CSetupTreeBuild::buildCalibrationDialog()
{
    auto* dialog = panel(0, 0, kWidth, kHeight, styleOf("PANELPOPUPANIMATION"), true);
    UICUtil::CUIActionSaveRestoreParams* const saved =
        m_window.subApp() != nullptr ? m_window.getActionSaveRestoreParams() : nullptr;
    UICUtil::CUIActionAlterParameterFactory* const alter =
        m_window.subApp() != nullptr ? m_window.getActionAlterParameterFactory() : nullptr;

    // Close and cancel send the offsets of the dialog's showing back first,
    // then the links show the menu.
    auto* close =
        CTreeBuilder::shape(new UIF::CUIFActionButton(392, 3, 39, 39),
                            styleOf("BUTTONPANELCLOSENORMAL + BACK + I_SMALL_ALERT + BUTTONPANELCLOSEPRESSED"), false);
    if (saved != nullptr) {
        close->addClickAction(saved->createActionRestore());
    }
    close->clearPressedFeedback();
    m_builder.selectCard(close, CTreeBuilder::EWhen::kClick, m_embroideryDeck, kEmbroideryMenu);
    CTreeBuilder::attach(dialog, close);

    auto* pad = panel(159, 28, 196, 180, styleOf("ICON_12_055_01NORMAL"), true, "w4949");
    for (const SArrow& arrow : kArrows) {
        auto* made = CTreeBuilder::shape(new UIF::CUIFActionButton(arrow.x, arrow.y, 44, 44), arrow.look, false);
        if (alter != nullptr) {
            made->addClickAction(alter->createActionIncrementParameter(arrow.firstId, arrow.firstStep, arrow.secondId,
                                                                       arrow.secondStep));
        }
        made->setPressMode(UIF::CUIFClickable::kModeRepeat);
        CTreeBuilder::attach(pad, made);
    }
    CTreeBuilder::attach(dialog, pad);

    auto* confirm = CTreeBuilder::shape(new UIF::CUIFActionButton(336, 222, 82, 44),
                                        styleOf("BUTTONPANELCONFIRMATIONBIGNORMAL + BUTTONPANELCONFIRMATIONBIGPRESSED"),
                                        false, "w0315");
    confirm->addClickAction(m_window.getActionParamApplyAndSave());
    m_builder.selectCard(confirm, CTreeBuilder::EWhen::kClick, m_embroideryDeck, kEmbroideryMenu);
    CTreeBuilder::attach(dialog, confirm);

    auto* cancel = CTreeBuilder::shape(new UIF::CUIFActionButton(257, 222, 82, 44),
                                       styleOf("BUTTONPANELCANCELATIONBIGNORMAL + BUTTONPANELCANCELATIONBIGPRESSED"),
                                       false, "w0266");
    if (saved != nullptr) {
        cancel->addClickAction(saved->createActionRestore());
        // Shown with the dialog: the offsets of that moment.
        cancel->addShowAction(saved->createActionSave(kOffsetX, kOffsetY));
    }
    m_builder.selectCard(cancel, CTreeBuilder::EWhen::kClick, m_embroideryDeck, kEmbroideryMenu);
    CTreeBuilder::attach(dialog, cancel);

    CTreeBuilder::attach(dialog, buildHoopPictureDeck());

    auto* resetHolder = panel(100, 151, 44, 44, styleOf("applyCentredTextStyle"), true);
    auto* resetFrame = panel(0, 0, 44, 44, styleOf("styleNormalFrameThin"), true);
    auto* reset =
        CTreeBuilder::shape(new UIF::CUIFActionButton(0, 0, 44, 44),
                            styleOf("BUTTONSETUPNORMAL + ICON_10_004_01NORMAL + BUTTONSETUPPRESSED"), false, "w5492");
    if (alter != nullptr) {
        reset->addClickAction(alter->createActionChangeParameter(kOffsetY, 0.0f));
        reset->addClickAction(alter->createActionChangeParameter(kOffsetX, 0.0f));
    }
    CTreeBuilder::attach(resetFrame, reset);
    CTreeBuilder::attach(resetHolder, resetFrame);
    CTreeBuilder::attach(dialog, resetHolder);
    return dialog;
}

UIF::CUIFCardDeck* CSetupTreeBuild::buildHoopPictureDeck()
{
    UICEby::CUICEbyModelHoop* const hoop = m_window.subApp() != nullptr ? m_window.getModelHoop() : nullptr;
    UIF::CUIFValueModel* const detected = hoop != nullptr ? hoop->getModelDetectedHoop() : nullptr;
    // By user value: a hardware id no card carries shows none.
    auto* pictures = deck(92, 38, 62, 100, detected, styleOf("applyCentredTextStyle"), kHoopCards, 1);
    for (const SHoopPicture& picture : kHoopPictures) {
        CTreeBuilder::attachCard(pictures, panel(0, 0, 62, 100, picture.look, false, picture.help), picture.hardwareId);
    }
    return pictures;
}

}  // namespace UIM43
