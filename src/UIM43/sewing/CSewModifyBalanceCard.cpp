/*
 * Builds the card for editing the balance: a panel at the right with a stitch preview above two
 * rows of controls, beside a view column. Each row has a minus key, a dial and a plus key on one
 * shared adapter, so a change by key, encoder or reset reaches the number in the dial by itself.
 * The encoders are bound to the dials only while these are shown. The preview chooses its view
 * from the screen's models, and the back button leads to the attribute card.
 */
#include "UIM43/sewing/CSewModifyBalanceCard.h"

#include "UIM43/sewing/CSewModifyScreen.h"
#include "UIM43/shared/CTreeBuilder.h"
#include "UIM43/sewing/CUIWinSewing.h"
#include "UIM43/msgbox/MsgBoxLooks.h"
#include "UIM43/sewing/SewingLookNames.h"
#include "UIM43/sewing/SewingLooks.h"
#include "UIM43/shared/SharedLooks.h"

#include "UICSew/CUICSewSmallModels.h"
#include "UICSew/CUICSewStitchSnapshotCombination.h"
#include "UICI/CUIParamAdapter.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFClickable.h"
#include "UIF/CUIFDerivedModels.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFValueButton.h"

namespace UIM43 {

namespace {

using EWhen = CTreeBuilder::EWhen;
using Look = CTreeBuilder::Look;

// Ids for m_screen.adapter(). The first two are edited here; the other two only help to choose the
// preview.
constexpr std::int32_t kBalanceXId = 12;
constexpr std::int32_t kBalanceYId = 13;
constexpr std::int32_t kModeIsCombinationId = 81;
constexpr std::int32_t kSidewayMotionId = 120;
// The selection type without a pattern to choose.
constexpr std::int32_t kNoSelection = 6;

// The right panel slides in from 140 pixels right in 400 ms and out by 340.
constexpr std::int32_t kPanelSlide = 140;
// Longer than the way in, so that the panel leaves fully: it is moved from x 222 to 562, beyond
// the 480 where its right edge rests.
constexpr std::int32_t kPanelExit = 340;
constexpr std::int32_t kPanelSlideMs = 400;
constexpr std::int32_t kContentSlide = 300;
constexpr std::int32_t kContentSlideMs = 500;
// The keys and both encoders use this one step.
constexpr float kBalanceStep = 0.01f;
constexpr const char* kValueHelp = "w4744";

UIF::CUIFPanel* panel(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height, Look look,
                      bool container)
{
    return CTreeBuilder::shape(new UIF::CUIFPanel(x, y, width, height), look, container);
}

}  // namespace

// The right panel holds the pattern column and, from x 48 on, the dialog. They are attached to it
// and not to the card, so that both slide as one piece while the view column stays out of the
// movement.
UIF::CUIFPanel* CSewModifyBalanceCard::build()
{
    auto* card = CSewModifyScreen::fullCard();
    auto* right = panel(222, 0, 258, 272, styleNormalFrameFlat, true);
    CTreeBuilder::fader(right, 0, kPanelSlide, 0, kPanelSlideMs);
    CTreeBuilder::registerExitFader(right, EWhen::kShow, m_screen.modifyDeck(),
                                    CTreeBuilder::exitFader(right, kPanelExit, 0, kPanelSlideMs));
    CTreeBuilder::attach(right, balanceDialog());
    CTreeBuilder::attach(right, m_screen.patternColumn(3, CSewModifyScreen::EDelete::kFirstFive));
    CTreeBuilder::attach(card, right);
    const CSewModifyScreen::SViewForm form{
        140,  96,    styleBUTTONIDIALOGSAAPRESSEDCHANGED, CSewModifyScreen::kOverviewCard,
        true, false, CSewModifyScreen::kStandardReadouts};
    m_screen.addViewColumn(card, form);
    return card;
}

// The header parts and the back button belong to the dialog itself, and the editor sits in a fixed
// panel of its own. Only the part inside that panel has the second slide, so the crumbs do not
// move with it.
UIF::CUIFPanel* CSewModifyBalanceCard::balanceDialog()
{
    auto* dialog = panel(48, 0, 210, 272, stylePANELIDIALOG_2, true);
    CTreeBuilder::attach(dialog, m_screen.followCrumb(46, 8, styleICONBREADCRUMBBALANCE));
    auto* content = panel(15, 45, 180, 210, styleNormalFrameFlat, true);
    CTreeBuilder::attach(content, balanceContent());
    CTreeBuilder::attach(dialog, content);
    CTreeBuilder::attach(dialog, m_screen.closeButton(166));
    CTreeBuilder::attach(dialog, m_screen.firstCrumb(11, 8));
    // Attached after the first crumb and placed over it, so it is the back button that takes the
    // click there.
    auto* back = CTreeBuilder::shape(
        new UIF::CUIFActionButton(10, 3, 40, 33, UICSew::CUICSewModelAttributesChanged::getInstance()), styleBACK,
        false);
    m_screen.selectModifyCard(back, CSewModifyScreen::kAttributeCard);
    CTreeBuilder::attach(dialog, back);
    return dialog;
}

UIF::CUIFCardDeck* CSewModifyBalanceCard::previewDeck()
{
    // Nothing while no pattern can be chosen, the balance frame otherwise.
    auto* deck = CTreeBuilder::shape(new UIF::CUIFCardDeck(4, 0, 168, 125, m_screen.selectionType()),
                                     styleNormalFrameFlat, true);
    // In this mode a card is found by its own value, and the last card serves when none fits.
    // Selection type 6 finds the blank card; a type such as 2 finds none and gets the balance
    // frame, which must therefore be attached last.
    CTreeBuilder::rangeDeck(deck, 2, UIF::CUIFCardDeck::kModeUserValueOrLast);
    CTreeBuilder::attachCard(deck, panel(0, 0, 168, 125, styleNormalFrameFlat, false), kNoSelection);

    auto* frame = CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, 168, 125), styleBALANCEBACKGROUND, true, "w5019");
    // The straight view only while sideways motion, combination mode and the
    // length-control feature add up to 0; the sideways view otherwise.
    auto* views = CTreeBuilder::shape(
        new UIF::CUIFCardDeck(0, 0, 168, 125,
                              new UIF::CUIFIncrementedValueModel(
                                  m_screen.adapter(kSidewayMotionId),
                                  new UIF::CUIFIncrementedValueModel(m_screen.adapter(kModeIsCombinationId),
                                                                     m_screen.lengthControlFeature()))),
        styleNormalFrameFlat, true);
    // The three values are added up: 0 + 0 + 0 picks the first view. With sideways motion and
    // combination mode both on, the sum of 2 lies past the second card, and the fallback to the
    // last card still gives the sideways view.
    CTreeBuilder::rangeDeck(views, 2, UIF::CUIFCardDeck::kModeUserValueOrLast);
    // The list order is the card order, with the straight view first. The two panels are alike in
    // size and model; the name set below is what tells them apart.
    for (const char* name : {"BalanceView", "BalanceViewSideWay"}) {
        auto* card = panel(0, 0, 168, 125, styleNormalFrameFlat, true);
        auto* view = CTreeBuilder::shape(new UIF::CUIFPanel(10, 9, 148, 106, m_screen.selectedPatternModel()),
                                         styleNormalFrameFlat, false);
        view->setName(name);
        CTreeBuilder::attach(card, view);
        CTreeBuilder::attach(views, card);
    }
    CTreeBuilder::attach(frame, views);
    CTreeBuilder::attach(deck, frame);
    return deck;
}

// The rows start at y 125, right below the preview, and at 164. In each row the minus key ends at
// x 48, where the dial begins, and the dial ends at 132, where the plus key begins.
UIF::CUIFPanel* CSewModifyBalanceCard::balanceContent()
{
    auto* inner = panel(0, 0, 180, 210, styleNormalFrameFlat, true);
    CTreeBuilder::fader(inner, 0, kContentSlide, 0, kContentSlideMs);
    CTreeBuilder::attach(inner, previewDeck());

    const auto key = [this](std::int16_t x, std::int16_t y, std::int32_t id, float step, Look look) {
        auto* button = CTreeBuilder::shape(new UIF::CUIFValueButton(x, y, 42, 40, m_screen.adapter(id)), look, false);
        button->setStep(step);
        button->setPressMode(UIF::CUIFClickable::kModeRepeat);
        // Keeps a held key from running past a limit to the other end of the range.
        button->setWrapAround(false);
        return button;
    };
    CTreeBuilder::attach(inner, key(6, 125, kBalanceXId, -kBalanceStep, styleBUTTONIDIALOGVALUEEDITTOGGLENORMALMINUS));
    CTreeBuilder::attach(inner, key(6, 164, kBalanceYId, -kBalanceStep, styleBUTTONIDIALOGVALUEEDITTOGGLENORMALMINUS));
    CTreeBuilder::attach(inner, key(132, 125, kBalanceXId, kBalanceStep, styleBUTTONIDIALOGVALUEEDITTOGGLENORMALPLUS));
    CTreeBuilder::attach(inner, key(132, 164, kBalanceYId, kBalanceStep, styleBUTTONIDIALOGVALUEEDITTOGGLENORMALPLUS));

    // A click first sets the balance back to its reference, then tells the
    // combination's snapshots to drop their kept balanced segments.
    UICSew::CUICSewStitchSnapshotCombination* const combination = m_screen.window().getStitchSnapshotCombination();
    const auto dial = [this, combination](std::int16_t y, std::int32_t id, std::int32_t encoder, Look look) {
        UICI::CUIParamAdapter* const balance = m_screen.adapter(id);
        auto* button = CTreeBuilder::shape(new UIF::CUIFValueButton(48, y, 84, 40, balance), look, true, kValueHelp);
        // Without a combination the dial is built all the same and still resets the balance; it
        // only lacks the call to the snapshots.
        if (combination != nullptr) {
            button->addClickAction(combination->createActionKeepRecentBalancedSegments(false));
        }
        // Binding and release go together: if the release were missing, the encoder would go on
        // changing the balance after the card was left.
        m_screen.builder().pushParameter(button, encoder, balance, 0.0f, kBalanceStep);
        m_screen.builder().popOnHide(button, encoder);
        button->setMode(UIF::CUIFValueButton::kModeReset);
        CTreeBuilder::attach(button, CTreeBuilder::shape(new UIF::CUIFPanel(36, 6, 35, 29, balance),
                                                         styleTextFont5ThreeStates, false, kValueHelp));
        return button;
    };
    // The first encoder belongs to the upper row with balance X, the second to the lower row with
    // balance Y.
    CTreeBuilder::attach(inner,
                         dial(125, kBalanceXId, CTreeBuilder::kEncoder1, styleBUTTONIDIALOGVALUEEDITDIALSELECTEDTOP));
    CTreeBuilder::attach(
        inner, dial(164, kBalanceYId, CTreeBuilder::kEncoder2, styleBUTTONIDIALOGVALUEEDITDIALSELECTEDBOTTOM));
    return inner;
}

}  // namespace UIM43
