// The pattern i-dialog of the main sewing screen: card 1 of the right-hand deck with its outer deck, the page deck of eight pages with their bodies, the frame the pages share, and the openers the middle panel's buttons use.
#include "UIM43/sewing/CUIWinSewing.h"

#include "UIM43/sewing/CSewIDialogFunctionPage.h"
#include "UIM43/sewing/CSewIDialogKeypads.h"
#include "UIM43/sewing/CSewIDialogParts.h"
#include "UIM43/sewing/CSewIDialogValuePages.h"
#include "UIM43/shared/CTreeBuilder.h"
#include "UIM43/shared/CUISewModelAttributesChangedModernStyle.h"
#include "UIM43/msgbox/MsgBoxLooks.h"
#include "UIM43/sewing/SewingLookNames.h"
#include "UIM43/sewing/SewingLooks.h"

#include "UICSew/CUICSewSmallModels.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFActionSelectValue.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFValueModel.h"

#include <string_view>

namespace UIM43 {

// One page of the frame: its panel's look, breadcrumb icon (whether it
// slides in), the places that vary and the order in which the elements are
// added: m changed mark, f breadcrumb-first deck, B body, h home, b back,
// c close, H breadcrumb holder.
struct CUIWinSewing::SIDialogPage {
    CTreeBuilder::Look look;
    CTreeBuilder::Look icon;
    bool iconSlides;
    // framePage turns each letter into one attach call, so the string fixes the order of the
    // page's children. A letter left out leaves its element off the page, and a letter the switch
    // does not know is skipped without notice.
    std::string_view order;
    CUIWinSewing::SPlace home;
    CUIWinSewing::SPlace back;
    CTreeBuilder::Look backLook;
    CUIWinSewing::SPlace close;
};

namespace {

constexpr std::int16_t kCardWidth = 244;
constexpr std::int16_t kCardHeight = 272;
constexpr std::int32_t kOuterCards = 2;
// Page 0 is the function page; pages 1 to 7 come from the seven rows of kFramedPages. A further
// row needs a larger count here and a matching entry in the bodies array of patternIDialog.
constexpr std::int32_t kPages = 8;
// The card slides in from 350 pixels right and out again.
constexpr std::int32_t kSlide = 350;
constexpr std::int32_t kSlideMs = 400;
// A page's breadcrumb icon slides in from 64 pixels left.
constexpr std::int32_t kIconSlide = -64;
constexpr std::int32_t kIconSlideMs = 500;
// The page that sets the balance page flag while shown, and the one that
// returns the i-dialog to page 0 when it is left.
constexpr std::int32_t kBalancePageIndex = CSewIDialogParts::kBalancePage;
// patternIDialog compares both numbers with its running page index, so the order of the rows in
// kFramedPages must agree with them.
constexpr std::int32_t kWholeCombinationPageIndex = CSewIDialogParts::kWholeCombinationPage;

using SPlace = CUIWinSewing::SPlace;
using SPage = CUIWinSewing::SIDialogPage;

// Row i is page i + 1 and is paired with bodies[i] in patternIDialog, so the two lists must be
// reordered together. The function page has no row because functionPage builds it by hand.
const SPage kFramedPages[] = {
    {stylePANELIDIALOG_2,
     styleBUTTONPANELBREADCRUMBFOLLOW_ICONBREADCRUMBBALANCE,
     true,
     "mfBhbcH",
     {54, 5, 36, 35},
     {8, 5, 40, 33},
     styleBACK,
     {202, 3, 40, 39}},
    {stylePANELIDIALOG_2,
     styleICONBREADCRUMBDARNINGLENGTH,
     false,
     "mfBhbcH",
     {53, 5, 49, 35},
     {9, 6, 46, 33},
     styleBACK,
     {202, 3, 39, 39}},
    {stylePANELIDIALOG_2,
     styleICONBREADCRUMBBUTTONHOLESLITADJUSTMENT,
     true,
     "mfBhbcH",
     {46, 2, 38, 36},
     {10, 1, 40, 33},
     styleBACK,
     {202, 3, 39, 39}},
    {stylePANELIDIALOGNORMAL,
     styleICONBREADCRUMBPATTERNEXTEND,
     true,
     "mfHBhbc",
     {46, 2, 38, 35},
     {9, 1, 40, 33},
     styleBACK,
     {202, 3, 39, 39}},
    {stylePANELIDIALOGNORMAL,
     styleICONBREADCRUMBCOMBINATIONSUBDIVIDER,
     true,
     "mfHBhbc",
     {46, 2, 38, 35},
     {8, 1, 40, 33},
     styleBACK,
     {202, 3, 39, 39}},
    {stylePANELIDIALOGNORMAL,
     styleICONBREADCRUMBSELECTALLNORMAL,
     true,
     "mfHhbcB",
     {47, 2, 36, 36},
     {6, 1, 38, 36},
     styleNormalFrameFlat,
     {202, 3, 39, 39}},
    {stylePANELIDIALOGNORMAL,
     styleICONBREADCRUMBPATTERNREPEAT,
     true,
     "cBmfHhb",
     {46, 2, 38, 35},
     {9, 1, 40, 33},
     styleBACK,
     {202, 3, 44, 40}},
};

UIF::CUIFPanel* panel(const SPlace& place, CTreeBuilder::Look look, bool container)
{
    return CTreeBuilder::shape(new UIF::CUIFPanel(place.x, place.y, place.width, place.height), look, container);
}

}  // namespace

UIF::CUIFPresentationModel* CUIWinSewing::getAttributesChangedModel()
{
    return UICSew::CUICSewModelAttributesChanged::getInstance();
}

// Makes a click on the widget bring up card 1 of the right-hand deck. With resetPage the page
// model is first set to its minimum, so the i-dialog opens on its first page; without it the page
// model is left alone and the last value stands.
void CUIWinSewing::iDialogOpener(CTreeBuilder& builder, UIF::CUIFWidget* widget, bool resetPage)
{
    if (resetPage) {
        UIF::CUIFDefaultValueModel* const page = m_models[kIDialogPage];
        widget->addClickAction(new UIF::CUIFActionSelectValue(page, page->minimum()));
        widget->addClickAction(new UIF::CUIFActionSelectValue(m_models[kIDialogOpen], 1.0f));
    }
    builder.selectCard(widget, CTreeBuilder::EWhen::kClick, m_rightDeck, 1);
}

// Builds a button whose click selects card 0 of the right-hand deck. It does not touch the open
// flag itself: the card's hide action in patternIDialog clears that. A null model picks the
// constructor without a model. The caller has to attach the button.
UIF::CUIFActionButton* CUIWinSewing::iDialogCloser(CTreeBuilder& builder, const SPlace& place, CTreeBuilder::Look look,
                                                   UIF::CUIFPresentationModel* model)
{
    auto* button = model != nullptr ? new UIF::CUIFActionButton(place.x, place.y, place.width, place.height, model)
                                    : new UIF::CUIFActionButton(place.x, place.y, place.width, place.height);
    CTreeBuilder::shape(button, look, false);
    builder.selectCard(button, CTreeBuilder::EWhen::kClick, m_rightDeck, 0);
    return button;
}

// Builds the tree from the outside in: card, outer deck, pages card, page deck, pages. It also
// sets m_iDialogPages, which the home buttons made in framePage use, so the page deck has to exist
// before the loop over the rows.
UIF::CUIFPanel* CUIWinSewing::patternIDialog(CTreeBuilder& builder)
{
    const SPlace whole{0, 0, kCardWidth, kCardHeight};
    auto* card = CTreeBuilder::shape(new UIF::CUIFPanel(3, 0, kCardWidth, kCardHeight), styleNormalFrameFlat, true);
    UIF::CUIFDefaultValueModel* const open = m_models[kIDialogOpen];
    // Tying the open flag to the card's own show and hide keeps it right whichever button or
    // action changes the right-hand deck.
    card->addShowAction(new UIF::CUIFActionSelectValue(open, 1.0f));
    card->addHideAction(new UIF::CUIFActionSelectValue(open, 0.0f));
    CTreeBuilder::fader(card, 0, kSlide, 0, kSlideMs);
    CTreeBuilder::registerExitFader(card, CTreeBuilder::EWhen::kShow, m_rightDeck,
                                    CTreeBuilder::exitFader(card, kSlide, 0, kSlideMs));

    auto* outer = CTreeBuilder::shape(new UIF::CUIFCardDeck(0, 0, kCardWidth, kCardHeight), styleNormalFrameFlat, true);
    CTreeBuilder::rangeDeck(outer, kOuterCards);
    // On each show the outer deck goes back to card 0, so a pattern number card left open does not
    // greet the user the next time.
    builder.selectCard(outer, CTreeBuilder::EWhen::kShow, outer, 0);

    auto* pagesCard = panel(whole, styleNormalFrameFlat, true);
    // The deck follows the kIDialogPage model, which is how iDialogOpener can choose the page
    // without knowing the deck.
    m_iDialogPages = CTreeBuilder::shape(new UIF::CUIFCardDeck(0, 0, kCardWidth, kCardHeight, m_models[kIDialogPage]),
                                         styleNormalFrameFlat, true);
    CTreeBuilder::rangeDeck(m_iDialogPages, kPages);
    // The three builders live only until this method returns, so no widget or action they make may
    // keep a reference to them.
    CSewIDialogParts parts(*this, builder);
    CSewIDialogValuePages values(parts);
    CSewIDialogKeypads keypads(parts);
    // The function page goes in first because the home buttons select it as card 0.
    CTreeBuilder::attach(m_iDialogPages, functionPage(builder, CSewIDialogFunctionPage(parts).body()));
    UIF::CUIFWidget* const bodies[] = {
        values.balanceBody(),    values.darningLengthBody(),     values.slitBody(),          values.patternExtendBody(),
        values.subdividerBody(), keypads.wholeCombinationBody(), keypads.patternRepeatBody()};
    std::int32_t index = 1;
    for (const SPage& page : kFramedPages) {
        auto* pagePanel = panel(whole, page.look, true);
        UIF::CUIFWidget* const body = bodies[index - 1];
        if (index == kWholeCombinationPageIndex) {
            // While shown, every pattern of the combination counts as
            // selected; leaving it returns the i-dialog to page 0.
            UIF::CUIFValueModel* const all = parts.allPatternsSelected();
            pagePanel->addShowAction(new UIF::CUIFActionSelectValue(all, 1.0f));
            pagePanel->addHideAction(new UIF::CUIFActionSelectValue(all, 0.0f));
            UIF::CUIFDefaultValueModel* const pageModel = m_models[kIDialogPage];
            pagePanel->addHideAction(new UIF::CUIFActionSelectValue(pageModel, pageModel->minimum()));
            // This page has one more level than the others: its frame sits in a deck of one card,
            // which selects that card whenever it is shown. The show and hide actions stay on the
            // page panel outside it.
            auto* frames =
                CTreeBuilder::shape(new UIF::CUIFCardDeck(0, 0, kCardWidth, kCardHeight), styleNormalFrameFlat, true);
            CTreeBuilder::rangeDeck(frames, 1);
            builder.selectCard(frames, CTreeBuilder::EWhen::kShow, frames, 0);
            auto* frame = panel(whole, styleNormalFrameFlat, true);
            framePage(builder, frame, page, body);
            CTreeBuilder::attach(frames, frame);
            CTreeBuilder::attach(pagePanel, frames);
        } else {
            if (index == kBalancePageIndex) {
                // Two constants share this name. The one from CUIWinSewing picks the model out of
                // m_models, while kBalancePageIndex, taken from CSewIDialogParts, is the page's
                // place in the deck.
                UIF::CUIFDefaultValueModel* const balance = m_models[CUIWinSewing::kBalancePage];
                pagePanel->addShowAction(new UIF::CUIFActionSelectValue(balance, 1.0f));
                pagePanel->addHideAction(new UIF::CUIFActionSelectValue(balance, 0.0f));
            }
            framePage(builder, pagePanel, page, body);
        }
        CTreeBuilder::attach(m_iDialogPages, pagePanel);
        ++index;
    }
    CTreeBuilder::attach(pagesCard, m_iDialogPages);
    CTreeBuilder::attach(outer, pagesCard);
    CTreeBuilder::attach(outer, keypads.patternNumberCard(outer));

    CTreeBuilder::attach(card, outer);
    return card;
}

// Page 0 does not go through framePage, as it has no home button and no breadcrumb holder. Both of
// its buttons close the i-dialog: the close button at the right and the flat one at the left over
// the breadcrumb area.
UIF::CUIFPanel* CUIWinSewing::functionPage(CTreeBuilder& builder, UIF::CUIFWidget* body)
{
    auto* page = panel({0, 0, kCardWidth, kCardHeight}, stylePANELIDIALOGNORMAL, true);
    CTreeBuilder::attach(page, breadcrumbFirstDeck());
    CTreeBuilder::attach(page, body);
    auto* close = iDialogCloser(builder, {202, 3, 39, 39}, styleBUTTONPANELCLOSE, nullptr);
    close->setStyle(0);
    CTreeBuilder::attach(page, close);
    CTreeBuilder::attach(page, changedMark());
    CTreeBuilder::attach(page, iDialogCloser(builder, {8, 6, 44, 33}, styleNormalSelectedFlat, nullptr));
    return page;
}

// Makes a new panel on every call, since each page needs a child of its own; the shared model
// instance lets the marks change together.
UIF::CUIFPanel* CUIWinSewing::changedMark()
{
    return CTreeBuilder::shape(
        new UIF::CUIFPanel(49, 3, 56, 39, CUISewModelAttributesChangedModernStyle::getInstance()),
        styleICONBREADCRUMBIDIALOGCHANGED, false);
}

void CUIWinSewing::framePage(CTreeBuilder& builder, UIF::CUIFPanel* page, const SPage& row, UIF::CUIFWidget* body)
{
    for (const char element : row.order) {
        switch (element) {
        case 'm':
            CTreeBuilder::attach(page, changedMark());
            break;
        case 'f':
            CTreeBuilder::attach(page, breadcrumbFirstDeck());
            break;
        case 'B':
            CTreeBuilder::attach(page, body);
            break;
        case 'h': {
            auto* home =
                CTreeBuilder::shape(new UIF::CUIFActionButton(row.home.x, row.home.y, row.home.width, row.home.height),
                                    styleNormalSelectedFlat, false);
            // Home only turns the page deck to the function page; the i-dialog stays open.
            builder.selectCard(home, CTreeBuilder::EWhen::kClick, m_iDialogPages, 0);
            CTreeBuilder::attach(page, home);
            break;
        }
        case 'b':
            // Back does not return to page 0. It is a closer like the close button, but bound to
            // the attributes-changed model.
            CTreeBuilder::attach(page, iDialogCloser(builder, row.back, row.backLook, getAttributesChangedModel()));
            break;
        case 'c': {
            auto* close = iDialogCloser(builder, row.close, styleBUTTONPANELCLOSE, nullptr);
            close->setStyle(0);
            CTreeBuilder::attach(page, close);
            break;
        }
        case 'H': {
            auto* holder = panel({93, 3, 56, 39}, styleNormalFrameFlat, true);
            auto* icon = panel({0, 0, 56, 39}, row.icon, false);
            if (row.iconSlides) {
                // The icon's place is relative to the holder: starting at x -64 and 56 wide, it
                // ends at -8, wholly left of the holder, and then slides to 0.
                CTreeBuilder::fader(icon, 0, kIconSlide, 0, kIconSlideMs);
            }
            CTreeBuilder::attach(holder, icon);
            CTreeBuilder::attach(page, holder);
            break;
        }
        default:
            break;
        }
    }
}

}  // namespace UIM43
