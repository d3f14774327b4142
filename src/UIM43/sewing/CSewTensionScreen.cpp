/*
 * Builds the widget tree of the thread tension screen in one pass: a status bar, a sliding content
 * panel with nested card decks, and a back button attached last. The outer deck picks between the
 * run mode forms and the debug form, the inner one between the service form and the user form. All
 * three forms are built up front and look up the same parameter ids through the window, so nothing
 * here copies values from one form to another. The offset keys and the offset dial also have the
 * settings saved, while the tension's own dial and keys get no such action.
 */
#include "UIM43/sewing/CSewTensionScreen.h"

#include "UIM43/sewing/CUIWinSewing.h"
#include "UIM43/msgbox/MsgBoxLooks.h"
#include "UIM43/service/ServiceStyles.h"
#include "UIM43/sewing/SewSettingParts.h"
#include "UIM43/sewing/SewingLookNames.h"
#include "UIM43/sewing/SewingLooks.h"
#include "UIM43/sewing/SewingSettingLooks.h"
#include "UIM43/shared/SharedLooks.h"
#include "UIM43/regulator/ZrgTreeParts.h"

#include "UICI/CUIParamAdapter.h"
#include "UICI/IUIWinAdapter.h"
#include "UICSrc/CUICSrcModelTTACalibration.h"
#include "UICUtil/CUIModelSYMRunMode.h"
#include "UICUtil/CUIActionExecuteCmd.h"
#include "UICUtil/CUIActionSendMsg.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFDerivedModels.h"
#include "UIF/CUIFList.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFValueButton.h"

#include <array>

namespace UIM43 {

namespace {

using EWhen = CTreeBuilder::EWhen;
using settingparts::kContentWidth;
using settingparts::kScreenHeight;

constexpr std::int32_t kSlideMs = 400;

constexpr std::int32_t kThreadTensionId = 14;
constexpr std::int32_t kThreadTensionOffsetId = 15;
constexpr std::int32_t kTensionAdjustmentId = 257;
constexpr std::int32_t kActuatorTensionId = 300;
// These two ids run against the order on the screen: the lower offset, 630, has the first row and
// the higher one, 629, the second. The rows below tie each id to its place, so the numbers must
// not be used as a row order.
constexpr std::int32_t kHigherStepsOffsetId = 629;
constexpr std::int32_t kLowerStepsOffsetId = 630;
constexpr std::int32_t kHighestStepsOffsetId = 632;
constexpr std::int32_t kExpertModeId = 695;

constexpr const char* kValueHelp = "w4744";
constexpr const char* kMinusHelp = "w5040";
constexpr const char* kPlusHelp = "w5039";

// The user form's vertical slider on the tension.
constexpr zrgparts::SSlider kTensionSlider{{144, 51, 102, 202},
                                           styleBUTTONIDIALOGSLIDERSCALETHREADTENSION,
                                           {64, 21, 3, 161},
                                           styleWhiteSelected,
                                           {69, 21, 3, 161},
                                           styleNormalSelectedFlat,
                                           {58, 86, 15, 15},
                                           {44, 110, 43, 43},
                                           {30, 16, 66, 169},
                                           styleBUTTONIDIALOGSLIDERDEFAULTVALUE,
                                           styleBUTTONIDIALOGSLIDERHANDLE};
// The diagnostics over the calibration drawing of the debug form.
constexpr zrgparts::SDiagnostics kDiagnostics{.panel = {170, 74, 111, 96},
                                              .panelLook = styleTextDebug,
                                              .positionWidth = 108,
                                              .positionLook = styleFrame1States02_3,
                                              .valueWidth = 108,
                                              .offsetLook = styleTextSetupOffset,
                                              .adjustmentLook = styleTextServiceOffset,
                                              .rawTensionLook = styleTextVxkttension};

// One step offset of the tension actuator.
struct SOffsetRow {
    // The parameter that the row's label shows and that both of its keys step.
    std::int32_t id;
    // Both tops are relative to the parent of the rows. The keys start 4 or 5 pixels above their
    // label, for example at 50 against 55 in the middle row.
    std::int16_t labelY;
    std::int16_t keysY;
};
// Where a row appears follows from these y values alone, not from the order in which offsetRows
// attaches the rows.
constexpr SOffsetRow kLowerRow{kLowerStepsOffsetId, 5, 1};
constexpr SOffsetRow kHigherRow{kHigherStepsOffsetId, 55, 50};
constexpr SOffsetRow kHighestRow{kHighestStepsOffsetId, 104, 99};

}  // namespace

// The main deck is used here for the content panel and the back button, and by closeButton() for
// each form, so it has to exist before the build. The returned screen is not put into the deck
// here; that is left to the caller.
UIF::CUIFPanel* CSewTensionScreen::build()
{
    UIF::CUIFCardDeck* const mainDeck = m_window.mainDeck();
    auto* screen = settingparts::fullCard();
    CTreeBuilder::attach(screen, m_window.statusBar(m_builder));

    auto* content = settingparts::contentPanel(mainDeck, stylePANELSTATUSBAR, kSlideMs, false);
    // The debug mode's form over every run mode's.
    auto* forms = CTreeBuilder::shape(
        new UIF::CUIFCardDeck(0, 0, kContentWidth, kScreenHeight,
                              new UIF::CUIFValueVisibleModel(UICI::IUIWinAdapter::createDebugVisibleModel())),
        styleNormalFrameFlat, true);
    // The order of the attach calls decides the card numbers: the run mode card goes in first and
    // is kRunModeForms (0), the debug form second and is kDebugForm (1). Swapped, the debug form
    // would show outside debug mode.
    CTreeBuilder::rangeDeck(forms, 2);
    auto* runModeCard =
        CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, kContentWidth, kScreenHeight), styleNormalFrameThin, true);
    // The service form in its run mode, the user form in every other.
    auto* runModes = CTreeBuilder::shape(new UIF::CUIFCardDeck(0, 0, kContentWidth, kScreenHeight, runModeModel()),
                                         styleNormalFrameFlat, true);
    // In this mode a card is found by its user value instead of its position, and the last card
    // serves the values that match none. Run mode 2 finds the service form although it is attached
    // first; run mode 1 finds nothing and falls to the user form. The user form must therefore
    // stay the last card.
    CTreeBuilder::rangeDeck(runModes, 2, UIF::CUIFCardDeck::kModeUserValueOrLast);
    CTreeBuilder::attachCard(runModes, serviceForm(), kServiceRunMode);
    CTreeBuilder::attach(runModes, userForm());
    CTreeBuilder::attach(runModeCard, runModes);
    CTreeBuilder::attach(forms, runModeCard);
    CTreeBuilder::attach(forms, debugForm());
    CTreeBuilder::attach(content, forms);
    CTreeBuilder::attach(screen, content);

    // Over the status bar's tension cell.
    CTreeBuilder::attach(screen, settingparts::returnButton(m_builder, mainDeck, 1, 3, 48, 40, styleBACK, false));
    return screen;
}

// Gives the run mode deck a model in either case, so the caller needs no null check. The window's
// own model is preferred, because only that one follows the run mode.
UIF::CUIFValueModel* CSewTensionScreen::runModeModel()
{
    if (UIF::CUIFValueModel* const model = m_window.getRunModeModel()) {
        return model;
    }
    // No sub-application (an area never entered): every run mode's form.
    return new UIF::CUIFDefaultValueModel;
}

// Called once for each of the three forms, since every form needs a close button of its own. The
// fixed position keeps it from jumping when the deck changes forms; the same goes for the
// breadcrumb below.
UIF::CUIFWidget* CSewTensionScreen::closeButton()
{
    return settingparts::closeButton(m_builder, m_window.mainDeck(), 389, 3, styleBUTTONPANELCLOSE);
}

UIF::CUIFPanel* CSewTensionScreen::breadcrumb()
{
    return CTreeBuilder::shape(new UIF::CUIFPanel(9, 3, 59, 39), styleICONBREADCRUMBTHREADTENSION, false);
}

// Both layouts share the parameter, looks and steps and differ only in position. In the row the
// parts stand side by side: minus at x 35, the dial from 89 to 195, plus at 197. In the loose
// layout the dial ends at y 49 + 48 = 97 and both keys stand under it at y 99.
void CSewTensionScreen::tensionEditor(UIF::CUIFWidget* parent, bool row)
{
    UICI::CUIParamAdapter* const tension = m_window.getParamAdapter(kThreadTensionId);
    // Touched, the dial sets the default again; it is enabled only away
    // from it. While it is shown both encoders set the tension.
    auto* dial = CTreeBuilder::shape(
        row ? new UIF::CUIFValueButton(89, 0, 106, 48, tension) : new UIF::CUIFValueButton(250, 49, 106, 48, tension),
        styleBUTTONIDIALOGVALUEEDITDIALNORMALBOTH, true, kValueHelp);
    dial->setMode(UIF::CUIFValueButton::kModeReset);
    // For each encoder the push needs its pop on hide. Every form has a dial of its own, so
    // without the pops a form that has gone from view would leave its binding on the encoders. The
    // step is the keys' step, so encoders and keys move the tension on the same grid.
    m_builder.pushParameter(dial, CTreeBuilder::kEncoder1, tension, 0.0f, kTensionStep);
    m_builder.popOnHide(dial, CTreeBuilder::kEncoder1);
    m_builder.pushParameter(dial, CTreeBuilder::kEncoder2, tension, 0.0f, kTensionStep);
    m_builder.popOnHide(dial, CTreeBuilder::kEncoder2);
    CTreeBuilder::attach(dial, CTreeBuilder::shape(new UIF::CUIFPanel(50, 9, 40, 29, tension), styleTextFont5TwoStates,
                                                   false, kValueHelp));
    CTreeBuilder::attach(parent, dial);

    // Only the sign of the step makes this key a minus and the next one a plus. With 0.025 a step,
    // forty steps change the tension by 1.0.
    auto* minus = zrgparts::stepKey(row ? 35 : 250, row ? 0 : 99, tension, -kTensionStep,
                                    styleBUTTONIDIALOGVALUEEDITTOGGLESMALLNORMALMINUS_DISABLEDMINUS);
    minus->setHelpPage(kMinusHelp);
    CTreeBuilder::attach(parent, minus);
    auto* plus = zrgparts::stepKey(row ? 197 : 304, row ? 0 : 99, tension, kTensionStep,
                                   styleBUTTONIDIALOGVALUEEDITTOGGLESMALLPRESSEDPLUS);
    plus->setHelpPage(kPlusHelp);
    CTreeBuilder::attach(parent, plus);
}

// Shared by the service and the debug form. It is as wide as their drawing and starts 2 pixels
// under it: the drawing ends at y 43 + 172 = 215, the row begins at 217.
UIF::CUIFPanel* CSewTensionScreen::tensionRow()
{
    auto* row = CTreeBuilder::shape(new UIF::CUIFPanel(143, 217, 282, 48), styleNormalFrameThinLightGrey, true);
    tensionEditor(row, true);
    return row;
}

// Makes three labels and six keys in either case. The positions come from the row table, so
// `keysFirst` changes only the order of the parent's children; the debug form passes true, the
// service form false.
void CSewTensionScreen::offsetRows(UIF::CUIFWidget* parent, bool keysFirst)
{
    const auto label = [this](const SOffsetRow& row) {
        return CTreeBuilder::shape(new UIF::CUIFPanel(53, row.labelY, 20, 40, m_window.getParamAdapter(row.id)),
                                   styleText0, false);
    };
    // Each press and release moves the offset one step and has the settings
    // saved.
    const auto key = [this](const SOffsetRow& row, bool plus) {
        // The label fits between the two keys: minus starts at x 0, the label takes 53 to 73, and
        // plus starts at 74. A wider label would run into the plus key.
        auto* made = zrgparts::stepKey(plus ? 74 : 0, row.keysY, m_window.getParamAdapter(row.id), plus ? 1.0f : -1.0f,
                                       plus ? styleBUTTONIDIALOGVALUEEDITTOGGLESMALLPRESSEDPLUS
                                            : styleBUTTONIDIALOGVALUEEDITTOGGLESMALLNORMALMINUS_DISABLEDMINUS);
        made->setHelpPage(plus ? kPlusHelp : kMinusHelp);
        made->addReleaseAction(new UICUtil::CUIActionSendMsg(kSaveSettings, ""));
        return made;
    };
    if (keysFirst) {
        for (const SOffsetRow& row : {kLowerRow, kHigherRow, kHighestRow}) {
            CTreeBuilder::attach(parent, key(row, false));
            CTreeBuilder::attach(parent, key(row, true));
        }
        for (const SOffsetRow& row : {kLowerRow, kHigherRow, kHighestRow}) {
            CTreeBuilder::attach(parent, label(row));
        }
        return;
    }
    // This order is the reverse of the one above in two ways: the rows go from the highest to the
    // lowest, and each plus is attached before its minus.
    for (const SOffsetRow& row : {kHighestRow, kHigherRow, kLowerRow}) {
        CTreeBuilder::attach(parent, label(row));
    }
    for (const SOffsetRow& row : {kHighestRow, kHigherRow, kLowerRow}) {
        CTreeBuilder::attach(parent, key(row, true));
        CTreeBuilder::attach(parent, key(row, false));
    }
}

// Fills the space under the three rows, with the caption at y 144 and the keys at 173. The parent
// must be the panel that also holds the rows, as these positions are relative to it.
void CSewTensionScreen::allOffsetsRow(UIF::CUIFWidget* parent)
{
    // A click changes nothing (step 0); the release runs the script. Both
    // are disabled while the lower offset stands at its minimum.
    UICI::CUIParamAdapter* const lower = m_window.getParamAdapter(kLowerStepsOffsetId);
    auto* lowerAll =
        zrgparts::stepKey(0, 173, lower, 0.0f, styleBUTTONIDIALOGVALUEEDITTOGGLESMALLNORMALMINUS_DISABLEDMINUS);
    lowerAll->setHelpPage(kMinusHelp);
    lowerAll->addReleaseAction(new UICUtil::CUIActionExecuteCmd(kLowerAllScript));
    CTreeBuilder::attach(parent, lowerAll);
    auto* raiseAll = zrgparts::stepKey(74, 173, lower, 0.0f, styleBUTTONIDIALOGVALUEEDITTOGGLESMALLPRESSEDPLUS);
    raiseAll->setHelpPage(kPlusHelp);
    raiseAll->addReleaseAction(new UICUtil::CUIActionExecuteCmd(kRaiseAllScript));
    CTreeBuilder::attach(parent, raiseAll);
    CTreeBuilder::attach(parent,
                         CTreeBuilder::shape(new UIF::CUIFPanel(2, 144, 122, 30), styleTextDecIncAllOffsets, false));
}

UIF::CUIFPanel* CSewTensionScreen::calibrationDrawing()
{
    // Each drawing has its own model.
    return CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, 282, 172, new UICSrc::CUICSrcModelTTACalibration),
                               styleGreyPanel, false);
}

// Two decks follow the expert mode parameter, so the calibration drawing and the single offset
// rows come and go together. The tension row and the keys for all offsets lie outside both decks
// and stay in place in either mode.
UIF::CUIFPanel* CSewTensionScreen::serviceForm()
{
    auto* form = CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, kContentWidth, kScreenHeight), stylePANELSTATUSBAR, true);
    CTreeBuilder::attach(form, closeButton());
    CTreeBuilder::attach(form, breadcrumb());

    // The calibration in expert mode, an empty grey area otherwise.
    UICI::CUIParamAdapter* const expert = m_window.getParamAdapter(kExpertModeId);
    auto* drawings = CTreeBuilder::shape(new UIF::CUIFCardDeck(143, 43, 282, 172, expert), applyCentredTextStyle, true);
    // Card 0 is the empty panel and card 1 the drawing, so the empty one has to be attached first.
    // The deck of offset rows below keeps the same order.
    CTreeBuilder::rangeDeck(drawings, 2);
    CTreeBuilder::attach(drawings, CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, 282, 172), styleGreyPanel, false));
    CTreeBuilder::attach(drawings, calibrationDrawing());
    CTreeBuilder::attach(form, drawings);
    CTreeBuilder::attach(form, tensionRow());

    auto* offsets = CTreeBuilder::shape(new UIF::CUIFPanel(14, 43, 127, 222), styleNormalFrameThinLightGrey, true);
    // The step offsets in expert mode only.
    auto* rows = CTreeBuilder::shape(new UIF::CUIFCardDeck(0, 0, 127, 147, expert), styleNormalTextFont5, true);
    CTreeBuilder::rangeDeck(rows, 2);
    CTreeBuilder::attach(rows, CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, 127, 147), styleNormalFrameFlat, false));
    auto* shown = CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, 127, 147), styleNormalFrameFlat, true);
    offsetRows(shown, false);
    CTreeBuilder::attach(rows, shown);
    CTreeBuilder::attach(offsets, rows);
    // Attached to the outer panel and not to the expert card, so the scripts can be started while
    // the single rows are hidden.
    allOffsetsRow(offsets);
    CTreeBuilder::attach(form, offsets);
    return form;
}

// The form for each run mode without a card of its own, and therefore the one without step
// offsets, scripts or calibration drawing.
UIF::CUIFPanel* CSewTensionScreen::userForm()
{
    auto* form = CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, kContentWidth, kScreenHeight), stylePANELSTATUSBAR, true);
    UICI::CUIParamAdapter* const offset = m_window.getParamAdapter(kThreadTensionOffsetId);

    // The offset dial while an offset is set; touched, it sets the default
    // again and goes, and its hiding has the settings saved.
    auto* offsetDeck =
        CTreeBuilder::shape(new UIF::CUIFCardDeck(23, 49, 106, 48, new UIF::CUIFSelectedValueModel(offset, false)),
                            styleNormalFrameFlat, true);
    // The model turns the state of the offset into a card number: the blank panel is card 0, the
    // panel with the dial card 1.
    CTreeBuilder::rangeDeck(offsetDeck, 2);
    CTreeBuilder::attach(offsetDeck,
                         CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, 106, 48), styleNormalFrameFlat, false));
    auto* dialCard = CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, 106, 48), styleNormalFrameFlat, true);
    auto* dial = CTreeBuilder::shape(new UIF::CUIFValueButton(0, 0, 106, 48, offset),
                                     styleBUTTONIDIALOGVALUEEDITDIALNORMALNOICON, true, kValueHelp);
    dial->setMode(UIF::CUIFValueButton::kModeReset);
    // Saving hangs on the hiding, not on the touch. The touch resets the offset, the deck then
    // turns to its blank card, and this hides the dial, so the message goes out after the default
    // is set.
    dial->addHideAction(new UICUtil::CUIActionSendMsg(kSaveSettings, ""));
    CTreeBuilder::attach(dial, CTreeBuilder::shape(new UIF::CUIFPanel(44, 9, 35, 28, offset), styleTextFont5TwoStates,
                                                   false, kValueHelp));
    CTreeBuilder::attach(dialCard, dial);
    CTreeBuilder::attach(offsetDeck, dialCard);
    CTreeBuilder::attach(form, offsetDeck);

    CTreeBuilder::attach(form, closeButton());
    UICI::CUIParamAdapter* const tension = m_window.getParamAdapter(kThreadTensionId);
    // Slider, dial and keys meet only in the tension parameter; none of them knows the others, and
    // each shows what another has set through it.
    CTreeBuilder::attach(form, zrgparts::slider(kTensionSlider, tension, tension));
    tensionEditor(form, false);
    CTreeBuilder::attach(form, breadcrumb());
    return form;
}

// Unlike the service form it has no deck on the expert mode parameter: drawing and offset rows are
// there whatever that parameter holds.
UIF::CUIFPanel* CSewTensionScreen::debugForm()
{
    auto* form = CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, kContentWidth, kScreenHeight), stylePANELSTATUSBAR, true);
    CTreeBuilder::attach(form, closeButton());
    CTreeBuilder::attach(form, breadcrumb());
    // Made here and not by calibrationDrawing(), because this panel has a child, the diagnostics,
    // and so gets true as the last argument, like the other panels with children.
    auto* drawing = CTreeBuilder::shape(new UIF::CUIFPanel(143, 43, 282, 172, new UICSrc::CUICSrcModelTTACalibration),
                                        styleGreyPanel, true);
    // The three adapters are matched by position: offset, adjustment, actuator tension. They have
    // the same type, so a swap would compile and put a value in the wrong place.
    CTreeBuilder::attach(drawing,
                         zrgparts::tensionDiagnostics(kDiagnostics, {m_window.getParamAdapter(kThreadTensionOffsetId),
                                                                     m_window.getParamAdapter(kTensionAdjustmentId),
                                                                     m_window.getParamAdapter(kActuatorTensionId)}));
    CTreeBuilder::attach(form, drawing);
    CTreeBuilder::attach(form, tensionRow());
    auto* offsets = CTreeBuilder::shape(new UIF::CUIFPanel(14, 43, 127, 220), styleNormalFrameThinLightGrey, true);
    offsetRows(offsets, true);
    allOffsetsRow(offsets);
    CTreeBuilder::attach(form, offsets);
    return form;
}

}  // namespace UIM43
