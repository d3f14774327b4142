/*
 * Builds one card of the main deck as a widget tree. build() joins the status bar and the dialog,
 * contentArea() fills the dialog with pictures, labels and the dial, and placementAnimation()
 * supplies the deck that ends on the gauge. Labels, dial, gauge and both encoders work on the same
 * length parameter, so the readings follow one value, shown either as it is or less 2 mm. The
 * buttons take the decks they act on while the tree is built, so the window must have those decks
 * beforehand.
 */
#include "UIM43/sewing/CSewCuttingLengthScreen.h"

#include "UIM43/shared/CUISewModelAttributesChangedModernStyle.h"
#include "UIM43/sewing/CUIWinSewing.h"
#include "UIM43/msgbox/MsgBoxLooks.h"
#include "UIM43/sewing/SewSettingParts.h"
#include "UIM43/sewing/SewingLookNames.h"
#include "UIM43/sewing/SewingLooks.h"
#include "UIM43/sewing/SewingSettingLooks.h"

#include "UICI/CUIParamAdapter.h"
#include "UICSew/CUICSewSmallModels.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFActionSelectValue.h"
#include "UIF/CUIFBarGraph.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFDerivedModels.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFValueButton.h"

namespace UIM43 {

namespace {

using EWhen = CTreeBuilder::EWhen;

constexpr std::int32_t kSlideMs = 400;
constexpr const char* kValueHelp = "w4744";
// One decimal is enough for steps of 0.5: a length of 20.5 prints as "20.5 mm". The dial's text
// has the same precision without the unit.
constexpr const char* kLabelFormat = "%.1f mm";
constexpr const char* kDialFormat = "%.1f";

}  // namespace

// Returns the finished card but does not put it into the main deck; that is left to the caller.
UIF::CUIFPanel* CSewCuttingLengthScreen::build()
{
    UIF::CUIFCardDeck* const mainDeck = m_window.mainDeck();
    auto* screen = settingparts::fullCard();
    CTreeBuilder::attach(screen, m_window.statusBar(m_builder));

    auto* dialog = settingparts::contentPanel(mainDeck, stylePANELIDIALOGBIG, kSlideMs, false);
    CTreeBuilder::attach(dialog, contentArea());
    CTreeBuilder::attach(
        dialog,
        CTreeBuilder::shape(new UIF::CUIFPanel(53, 3, 56, 39, CUISewModelAttributesChangedModernStyle::getInstance()),
                            styleICONBREADCRUMBIDIALOGCHANGED, false));
    CTreeBuilder::attach(dialog, m_window.breadcrumbFirstDeck(9));
    CTreeBuilder::attach(
        dialog, settingparts::returnButton(m_builder, mainDeck, 59, 5, 46, 35, styleNormalSelectedFlat, false));
    // Close also puts the main sewing screen's right-hand deck on its first
    // card.
    auto* close = settingparts::closeButton(m_builder, mainDeck, 389, 3, styleBUTTONPANELCLOSE);
    // Added to the click action that the button already has, so one click does both. The selector
    // is a value model, hence the float 0.0 for the first card. The back button below gets no such
    // action and leaves the right-hand deck as it is.
    close->addClickAction(new UIF::CUIFActionSelectValue(m_window.rightDeck()->selector(), 0.0f));
    CTreeBuilder::attach(dialog, close);
    auto* back = CTreeBuilder::shape(
        new UIF::CUIFActionButton(16, 6, 40, 33, UICSew::CUICSewModelAttributesChanged::getInstance()), styleBACK,
        false);
    m_builder.selectCard(back, EWhen::kClick, mainDeck, settingparts::kMainSewingScreen);
    CTreeBuilder::attach(dialog, back);
    auto* follow = CTreeBuilder::shape(new UIF::CUIFPanel(97, 3, 56, 39), styleNormalFrameFlat, true);
    CTreeBuilder::attach(
        follow, CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, 56, 39), styleBUTTONPANELBREADCRUMBFOLLOW, false));
    CTreeBuilder::attach(dialog, follow);
    CTreeBuilder::attach(screen, dialog);
    return screen;
}

UIF::CUIFPanel* CSewCuttingLengthScreen::contentArea()
{
    UICI::CUIParamAdapter* const length = m_window.getParamAdapter(kCuttingLengthId);
    auto* area = CTreeBuilder::shape(new UIF::CUIFPanel(38, 44, 375, 220), styleNormalFrameFlat, true);
    CTreeBuilder::attach(
        area, CTreeBuilder::shape(new UIF::CUIFPanel(184, 46, 129, 119), styleICONBUTTONHOLEDIMENSIONS, false));
    // The lengths in halves of a millimetre, the upper one reduced.
    CTreeBuilder::attach(
        area, CTreeBuilder::shape(new UIF::CUIFPanel(219, 54, 57, 16,
                                                     new UIF::CUIFNumericTextPresentationModel(
                                                         new UIF::CUIFIncrementedValueModel(length, kReduction),
                                                         kLabelFormat, kLengthStep)),
                                  styleFrame2States0, false));
    // Unreduced: for a length of 20.0 this label reads "20.0 mm", while the upper label and the
    // dial read 18.0, because the negative kReduction is added.
    CTreeBuilder::attach(area, CTreeBuilder::shape(new UIF::CUIFPanel(219, 141, 57, 16,
                                                                      new UIF::CUIFNumericTextPresentationModel(
                                                                          length, kLabelFormat, kLengthStep)),
                                                   styleFrame2States0_3, false));
    CTreeBuilder::attach(area, placementAnimation());
    // Touched, the dial sets the default length again; it is enabled only
    // away from it.
    auto* dial = CTreeBuilder::shape(new UIF::CUIFValueButton(317, 44, 52, 123, length),
                                     styleBUTTONIDIALOGVALUEEDITDIALNORMALVERTBOTH, true, kValueHelp);
    // The mode decides what a touch does. The reset acts on the length itself, although the text
    // laid on the dial shows the reduced length; both carry the same help key.
    dial->setMode(UIF::CUIFValueButton::kModeReset);
    CTreeBuilder::attach(
        dial, CTreeBuilder::shape(new UIF::CUIFPanel(5, 66, 42, 29,
                                                     new UIF::CUIFNumericTextPresentationModel(
                                                         new UIF::CUIFIncrementedValueModel(length, kReduction),
                                                         kDialFormat, kLengthStep)),
                                  styleTextFont5TwoStates, false, kValueHelp));
    CTreeBuilder::attach(area, dial);
    return area;
}

// Both cards show the same picture at the same place, so the step to the second is seen only as
// the gauge appearing over it.
UIF::CUIFCardDeck* CSewCuttingLengthScreen::placementAnimation()
{
    UICI::CUIParamAdapter* const length = m_window.getParamAdapter(kCuttingLengthId);
    // Restarts on every showing and stops on the gauge.
    auto* deck = CTreeBuilder::shape(new UIF::CUIFCardDeck(6, 23, 160, 160), styleNormalFrameFlat, true);
    // Two cards, 0 and 1. The gauge card has to be attached second, since index 1 is where the
    // deck comes to rest.
    CTreeBuilder::rangeDeck(deck, 2, UIF::CUIFCardDeck::kModeIndex, kAnimationTicks);
    m_builder.selectCard(deck, EWhen::kShow, deck, 0);
    CTreeBuilder::attach(deck,
                         CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, 160, 160), styleICONBUTTONHOLEPLACE, false));
    // The encoders change the length only once the gauge shows.
    auto* gaugeCard = CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, 160, 160), styleICONBUTTONHOLEPLACE, true);
    // Each push needs its popOnHide for the same card and encoder; without it the encoder would go
    // on changing the length after the gauge has gone.
    m_builder.pushParameter(gaugeCard, CTreeBuilder::kEncoder1, length, 0.0f, kLengthStep);
    m_builder.popOnHide(gaugeCard, CTreeBuilder::kEncoder1);
    m_builder.pushParameter(gaugeCard, CTreeBuilder::kEncoder2, length, 0.0f, kLengthStep);
    m_builder.popOnHide(gaugeCard, CTreeBuilder::kEncoder2);
    // Lies in front of the card's picture and draws the reduced length: a length of 20.0 reaches
    // 18 of 31, and the upper end of the range belongs to a length of 33.0.
    auto* gauge = CTreeBuilder::shape(
        new UIF::CUIFBarGraph(0, 0, 160, 160, new UIF::CUIFIncrementedValueModel(length, kReduction)),
        styleFrame8States02, false);
    gauge->setRange(0.0f, kGaugeMaximum);
    CTreeBuilder::attach(gaugeCard, gauge);
    CTreeBuilder::attach(deck, gaugeCard);
    return deck;
}

}  // namespace UIM43
