/*
 * Builds the widget tree of the stitch advisor as three nested card decks. The start deck passes
 * from the hourglass to the advisor; in it the page deck follows the advisor's page model from the
 * fabric list to the recommendation card; in that card the detail deck switches between the
 * recommendation page and the help pages. build() is the entry, and it stores each deck in its
 * member before it creates the widgets whose clicks select a card of that deck, so the order of
 * the calls matters. Displayed values come from the advisor's models and parameter adapters, and
 * the buttons that leave the screen use mode actions.
 */
#include "UIM43/sewing/CSewAdvisorScreen.h"

#include "UIM43/sewing/CUIWinSewing.h"
#include "UIM43/msgbox/MsgBoxLooks.h"
#include "UIM43/sewing/SewingLookNames.h"
#include "UIM43/sewing/SewingLooks.h"
#include "UIM43/shared/SharedLooks.h"

#include "UICSew/CUICSewStitchAdvisor.h"
#include "UICI/CUIParamAdapter.h"
#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFHTMLPanel.h"
#include "UIF/CUIFList.h"
#include "UIF/CUIFPanel.h"

#include <array>

namespace UIM43 {

namespace {

// The screens, cards and decks of this size all start at (0, 0), so coordinates inside a card are
// also screen coordinates until a smaller panel comes between.
constexpr std::int16_t kWidth = 480;
constexpr std::int16_t kHeight = 272;
// Larger in magnitude than both sides of the 56 x 39 crumbs it is used on.
constexpr std::int32_t kCrumbSlide = -64;
constexpr std::int32_t kCrumbSlideMs = 500;
// The confirm button leaves for the sewing screens: system mode 0, sub-mode 0.

constexpr std::int32_t kCombinationNumberId = 43;
constexpr std::int32_t kFeedDogUpId = 55;
constexpr std::int32_t kReinforcementYarnId = 528;
constexpr std::int32_t kFleeceId = 529;
constexpr std::int32_t kThreadId = 530;
constexpr std::int32_t kPresserFootId = 531;
constexpr std::int32_t kNeedleId = 538;
// The help ids follow no fixed offset from the ids they explain: needle 538 goes with 539, thread
// 530 with 540, fleece 529 with 545. kRecommendations holds the pairing, so do not compute one
// from the other.
constexpr std::int32_t kNeedleHelpId = 539;
constexpr std::int32_t kThreadHelpId = 540;
constexpr std::int32_t kPresserFootHelpId = 541;
constexpr std::int32_t kPressureHelpId = 543;
constexpr std::int32_t kReinforcementYarnHelpId = 544;
constexpr std::int32_t kFleeceHelpId = 545;

// The fabric icon deck's cards, one per fabric in the advisor's order.
constexpr std::array<CTreeBuilder::Look, CSewAdvisorScreen::kFabricItems> kFabricIcons = {
    styleICONBREADCRUMBLIGHTWOVEN, styleICONBREADCRUMBMEDIUMWOVEN, styleICONBREADCRUMBHEAVYWOVEN,
    styleICONBREADCRUMBJEANS,      styleICONBREADCRUMBLIGHTKNIT,   styleICONBREADCRUMBMEDIUMKNIT,
    styleICONBREADCRUMBHEAVYKNIT,  styleICONBREADCRUMBFUR,         styleICONBREADCRUMBTOWELLING,
    styleICONBREADCRUMBPILE,       styleICONBREADCRUMBLEATHER,     styleICONBREADCRUMBLACE};

// A recommendation's icon and the "more" button over it, in the order the
// recommendation panel adds them.
struct SRecommendation {
    // Relative to the recommendation panel, which starts at (235, 53): the thread row's (6, 47) is
    // (241, 100) on the screen.
    std::int16_t x;
    std::int16_t y;
    CTreeBuilder::Look look;
    // Given to both the icon and the button over it.
    const char* help;
    // The parameter the icon displays, as opposed to pageId, whose adapter goes to the button.
    std::int32_t shownId;
    std::int32_t pageId;
    // Index in the detail deck, which must be the position of pageId in kHelpPages plus one:
    // kReinforcementYarnHelpId is at index 4, so its card is 5. The two are kept in step by hand.
    std::int32_t card;
};

// The tiles are 42 pixels square in two columns and do not overlap. The slot left free at (154, 0)
// is filled by the combination number's tile in recommendationPanel(), which has no "more" button.
constexpr SRecommendation kRecommendations[] = {
    {6, 0, styleBUTTONPANELADVISORRECOMMENDEDNEEDLE, "w4851", kNeedleId, kNeedleHelpId, 1},
    {6, 47, styleBUTTONPANELADVISORRECOMMENDEDTHREAD, "w4852", kThreadId, kThreadHelpId, 2},
    {154, 47, styleBUTTONPANELADVISORRECOMMENDEDPRESSERFOOT, "w4853", kPresserFootId, kPresserFootHelpId, 3},
    {6, 93, styleBUTTONPANELADVISORRECOMMENDEDCORDEDBUTTONHOLE, "w4850", kReinforcementYarnId, kReinforcementYarnHelpId,
     5},
    {154, 93, styleBUTTONPANELADVISORRECOMMENDEDSTABILIZER, "w4855", kFleeceId, kFleeceHelpId, 6},
};

// The help pages, cards 1 to 6 of the detail deck, and the parameter that
// names each one's page. No button opens card 4 (presser-foot pressure).
constexpr std::array<std::int32_t, CSewAdvisorScreen::kDetailCards - 1> kHelpPages = {
    kNeedleHelpId, kThreadHelpId, kPresserFootHelpId, kPressureHelpId, kReinforcementYarnHelpId, kFleeceHelpId};

// `container` is true for the panels that get children attached and false for leaves such as the
// hourglass.
UIF::CUIFPanel* fullPanel(CTreeBuilder::Look look, bool container)
{
    return CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, kWidth, kHeight), look, container);
}

}  // namespace

// Creates no widgets, only keeps the references and fetches the advisor once. The window must
// already be able to supply its advisor here, since build() uses the pointer without a check.
CSewAdvisorScreen::CSewAdvisorScreen(CUIWinSewing& window, CTreeBuilder& builder)
    : m_window(window), m_builder(builder), m_advisor(window.stitchAdvisor())
{
}

UIF::IUIFActionCB* CSewAdvisorScreen::previousRunMode()
{
    UICUtil::CUIActionInvokeSYMModeFactory* const modes = m_window.getInvokeSYMModeFactory();
    return (modes != nullptr ? modes : &m_standInModes)->createActionChangeToPreviousRunMode();
}

// Has a fixed destination, unlike previousRunMode(), which goes back to wherever the user came
// from.
UIF::IUIFActionCB* CSewAdvisorScreen::sewingMode()
{
    UICUtil::CUIActionInvokeSYMModeFactory* const modes = m_window.getInvokeSYMModeFactory();
    return (modes != nullptr ? modes : &m_standInModes)
        ->createActionChangeSystemMode(SYMI::kRunModeSewing, SYMI::kSubModeDefault);
}

// Makes a new button on each call: one for the fabric card, one for the recommendation page and
// one for each help page. Its only action is the mode change, so closing does not apply the
// recommended settings.
UIF::CUIFActionButton* CSewAdvisorScreen::closeButton()
{
    auto* close = CTreeBuilder::shape(new UIF::CUIFActionButton(437, 2, 39, 39), styleBUTTONPANELCLOSE, false);
    close->addClickAction(previousRunMode());
    close->clearPressedFeedback();
    return close;
}

// Call it once per object, as each run overwrites the three deck members. Cards count in the order
// they are attached, so the attach calls also fix which card is 0 and which is 1.
UIF::CUIFPanel* CSewAdvisorScreen::build()
{
    auto* screen = fullPanel(styleNormalFrameThin, true);
    // Every showing: the hourglass for one tick, then the advisor.
    m_startDeck = CTreeBuilder::shape(new UIF::CUIFCardDeck(0, 0, kWidth, kHeight), styleNormalFrameFlat, true);
    CTreeBuilder::rangeDeck(m_startDeck, 2, UIF::CUIFCardDeck::kModeIndex, 1);
    m_builder.selectCard(m_startDeck, CTreeBuilder::EWhen::kShow, m_startDeck, 0);
    CTreeBuilder::attach(m_startDeck, fullPanel(styleICONHOURGLASS_, false));

    auto* advisorPanel = fullPanel(stylePANELMAINMENUSETUP, true);
    // Page 0 shows the fabrics, every other page (no card has its user
    // value) the recommendation card, the last.
    m_pageDeck = CTreeBuilder::shape(new UIF::CUIFCardDeck(0, 0, kWidth, kHeight, m_advisor->getPageModel()),
                                     styleNormalFrameFlat, true);
    // The recommendation card has to stay the last one attached. For page 3, say, no card matches
    // and the deck falls back to its last card; another card added behind it would be shown
    // instead.
    CTreeBuilder::rangeDeck(m_pageDeck, 2, UIF::CUIFCardDeck::kModeUserValueOrLast);
    CTreeBuilder::attach(m_pageDeck, fabricSelection());
    CTreeBuilder::attach(m_pageDeck, recommendationCard());
    CTreeBuilder::attach(advisorPanel, m_pageDeck);
    CTreeBuilder::attach(m_startDeck, advisorPanel);
    CTreeBuilder::attach(screen, m_startDeck);
    return screen;
}

// The items get no click action here. The choice travels through the list's fabric model, which
// the icon deck in fabricCrumb() follows as well.
UIF::CUIFPanel* CSewAdvisorScreen::fabricSelection()
{
    auto* card = fullPanel(styleNormalFrameFlat, true);
    auto* list = CTreeBuilder::shape(new UIF::CUIFList(10, 45, 460, 215, m_advisor->getFabricModel()),
                                     styleNormalFrameThin, true, "w4724");
    // As large as the number of items, so all twelve fit on one page.
    list->setPageSize(kFabricItems);
    // Rows of four; the second item has a look of its own.
    std::int32_t item = 0;
    // The y loop has to be the outer one, because the item index runs along the rows: y 79 with x
    // 115 is item 1 * 4 + 1 = 5, the medium knit of kFabricIcons. The last row ends at 150 + 65 =
    // 215, exactly the height of the list.
    for (const std::int16_t y : {8, 79, 150}) {
        for (const std::int16_t x : {1, 115, 229, 343}) {
            list->addItem(CTreeBuilder::shape(new UIF::CUIFActionButton(x, y, 116, 65),
                                              item == 1 ? styleBUTTONPANELADVISOR : styleBUTTONPANELADVISOR_2, false));
            ++item;
        }
    }
    CTreeBuilder::attach(card, list);
    CTreeBuilder::attach(card, closeButton());
    // A plain panel, not a button: this is the first page, with nothing before it to return to.
    CTreeBuilder::attach(card,
                         CTreeBuilder::shape(new UIF::CUIFPanel(3, 3, 56, 39), styleBUTTONPANELBREADCRUMBFIRST, false));
    return card;
}

UIF::CUIFPanel* CSewAdvisorScreen::recommendationCard()
{
    auto* card = fullPanel(style_RASTER, true);
    // Back to the recommendation page whenever the card is shown.
    m_detailDeck = CTreeBuilder::shape(new UIF::CUIFCardDeck(0, 0, kWidth, kHeight), styleNormalFrameFlat, true);
    // One recommendation page plus the six entries of kHelpPages. Raising kDetailCards without
    // adding an id still compiles, but leaves a zero id at the end of that array.
    CTreeBuilder::rangeDeck(m_detailDeck, kDetailCards);
    m_builder.selectCard(m_detailDeck, CTreeBuilder::EWhen::kShow, m_detailDeck, 0);
    CTreeBuilder::attach(m_detailDeck, recommendationPage());
    // Entry `page` becomes card page + 1, because the recommendation page has already taken card
    // 0. The `card` numbers in kRecommendations rely on this.
    for (std::size_t page = 0; page < kHelpPages.size(); ++page) {
        // The needle's page adds its breadcrumb row last, the others first.
        CTreeBuilder::attach(m_detailDeck, helpPage(kHelpPages[page], page != 0));
    }
    CTreeBuilder::attach(card, m_detailDeck);
    return card;
}

// The button itself stays in place and the follow panel inside it carries the picture, so only the
// picture slides. The click is left to the caller; helpPage() adds one.
UIF::CUIFActionButton* CSewAdvisorScreen::fabricCrumb(std::int16_t x, std::int16_t y, bool slides)
{
    auto* crumb = CTreeBuilder::shape(new UIF::CUIFActionButton(x, y, 56, 39), styleNormalSelectedFlat, true);
    auto* follow = CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, 56, 39), styleBUTTONPANELBREADCRUMBFOLLOW_2, true);
    if (slides) {
        CTreeBuilder::fader(follow, 0, kCrumbSlide, 0, kCrumbSlideMs);
    }
    // The chosen fabric's icon; the fabric list's own range stands.
    auto* icons = CTreeBuilder::shape(new UIF::CUIFCardDeck(2, 5, 40, 28, m_advisor->getFabricModel()),
                                      styleNormalFrameFlat, true);
    CTreeBuilder::rangeDeck(icons, kFabricItems);
    // The card index is the fabric index: the fourth list item, index 3, shows the jeans icon.
    // Reordering kFabricIcons would show the wrong fabric without any error.
    for (const CTreeBuilder::Look look : kFabricIcons) {
        CTreeBuilder::attach(icons, CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, 40, 28), look, false));
    }
    CTreeBuilder::attach(follow, icons);
    CTreeBuilder::attach(crumb, follow);
    return crumb;
}

// Needs m_pageDeck and m_detailDeck to be set, because the advisor crumb and the "more" buttons
// select cards in them.
UIF::CUIFPanel* CSewAdvisorScreen::recommendationPage()
{
    auto* page = fullPanel(styleNormalFrameFlat, true);
    CTreeBuilder::attach(page, recommendationPanel());
    auto* advisorCrumb =
        CTreeBuilder::shape(new UIF::CUIFActionButton(3, 3, 56, 39), styleICONBREADCRUMBADVISOR, false);
    // Leads back to the fabric selection, card 0 of the page deck.
    m_builder.selectCard(advisorCrumb, CTreeBuilder::EWhen::kClick, m_pageDeck, 0);
    CTreeBuilder::attach(page, advisorCrumb);
    // Starts at 47 while the advisor crumb reaches to 3 + 56 = 59, so the two overlap by 12 pixels
    // and this one, attached later, lies in front.
    CTreeBuilder::attach(page, fabricCrumb(47, 3, true));
    CTreeBuilder::attach(page, closeButton());

    auto* list = CTreeBuilder::shape(new UIF::CUIFList(13, 50, 220, 210, m_advisor->getTechniqueModel()),
                                     styleNormalFrameThin, true);
    // Three rows of three, so the list needs just one page.
    list->setPageSize(kTechniqueItems);
    // Rows of three; each item's banderole deck shows the confirm mark while
    // its technique is the chosen one (the list gives it that selector).
    bool first = true;
    for (const std::int16_t y : {3, 74, 145}) {
        for (const std::int16_t x : {3, 76, 149}) {
            auto* item = CTreeBuilder::shape(
                new UIF::CUIFActionButton(x, y, 72, 65),
                first ? styleBUTTONPANELADVISORJOB : styleBUTTONPANELADVISORJOB_BUTTONPANELADVISORJOB, true);
            auto* banderole = CTreeBuilder::shape(new UIF::CUIFCardDeck(49, 4, 24, 30), styleNormalFrameFlat, true);
            CTreeBuilder::rangeDeck(banderole, 2);
            // The blank card has to come first: it is the one shown while the technique is not
            // chosen. With the two swapped, the mark would appear on the other techniques instead.
            CTreeBuilder::attach(banderole,
                                 CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, 24, 30), styleNormalFrameFlat, false));
            CTreeBuilder::attach(banderole, CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, 24, 30),
                                                                styleICONBANDEROLERIGHTCONFIRM, false));
            CTreeBuilder::attach(item, banderole);
            list->addItem(item);
            first = false;
        }
    }
    CTreeBuilder::attach(page, list);
    return page;
}

UIF::CUIFPanel* CSewAdvisorScreen::recommendationPanel()
{
    // Reaches 15 pixels beyond the screen's right edge; the kit clips it.
    auto* panel = CTreeBuilder::shape(new UIF::CUIFPanel(235, 53, 260, 208), styleNormalFrameFlat, true);
    UICI::CUIParamAdapter* const stitch = m_advisor->getParamAdapter(kCombinationNumberId);

    // Applies first, then leaves for the sewing screens.
    auto* confirm = CTreeBuilder::shape(new UIF::CUIFActionButton(150, 165, 82, 44, stitch),
                                        styleBUTTONPANELCONFIRMATIONBIG, false, "w0315");
    confirm->addClickAction(m_advisor->createActionApplySettings());
    confirm->setValueModel(m_window.modelPatternSelectionType());
    confirm->addClickAction(sewingMode());
    confirm->clearPressedFeedback();
    CTreeBuilder::attach(panel, confirm);

    auto* cancel = CTreeBuilder::shape(new UIF::CUIFActionButton(70, 165, 82, 44, stitch),
                                       styleBUTTONPANELCANCELATIONBIG, false, "w0266");
    // The mode change is the only action, so the recommended settings are not applied.
    cancel->addClickAction(previousRunMode());
    cancel->clearPressedFeedback();
    CTreeBuilder::attach(panel, cancel);

    // Despite its name it also makes the icon tiles: the look decides how the parameter is drawn.
    // A null `help` means that the panel gets no help key.
    const auto text = [this](std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height, std::int32_t id,
                             CTreeBuilder::Look look, const char* help) {
        return CTreeBuilder::shape(new UIF::CUIFPanel(x, y, width, height, m_advisor->getParamAdapter(id)), look, false,
                                   help);
    };
    CTreeBuilder::attach(panel, text(54, 9, 92, 25, kNeedleId, styleWhiteTextFont5Plain, nullptr));
    CTreeBuilder::attach(panel, text(54, 55, 97, 25, kThreadId, styleWhiteTextFont5Plain, nullptr));
    CTreeBuilder::attach(panel, text(201, 57, 33, 13, kPresserFootId, stylePRESSERFOOT, nullptr));
    CTreeBuilder::attach(panel, text(199, 71, 32, 21, kFeedDogUpId, styleICONSTATUSBARFEEDDOGALTERNATE, nullptr));
    // The combination number is shown twice, as this embossed tile and as the text beside it, and
    // both carry the same help key.
    CTreeBuilder::attach(panel, text(154, 0, 42, 42, kCombinationNumberId, styleBUTTONPANELEMBOSS, "w4936"));
    CTreeBuilder::attach(panel, text(201, 8, 32, 25, kCombinationNumberId, styleWhiteTextFont5Plain, "w4936"));

    // Each "more" button lies in front of the icon it covers.
    for (const SRecommendation& row : kRecommendations) {
        CTreeBuilder::attach(panel, text(row.x, row.y, 42, 42, row.shownId, row.look, row.help));
        auto* more =
            CTreeBuilder::shape(new UIF::CUIFActionButton(row.x, row.y, 42, 42, m_advisor->getParamAdapter(row.pageId)),
                                styleBUTTONPANELMOREMINI, false, row.help);
        // Traced for the thread row: the icon shows parameter 530, the button over it holds the
        // adapter of 540, and a click selects card 2, the page made from kHelpPages[1], which is
        // 540 again.
        m_builder.selectCard(more, CTreeBuilder::EWhen::kClick, m_detailDeck, row.card);
        CTreeBuilder::attach(panel, more);
    }
    return panel;
}

// `crumbsFirst` decides two orders: that of the two crumbs within the row, and that of row, close
// button and frame on the page. Only the first affects what covers what, since row, button and
// frame do not overlap.
UIF::CUIFPanel* CSewAdvisorScreen::helpPage(std::int32_t parameterId, bool crumbsFirst)
{
    auto* page = fullPanel(stylePANELMAINMENUSETUPTUTORIAL, true);

    auto* frame = CTreeBuilder::shape(new UIF::CUIFPanel(11, 47, 407, 214), styleNormalFrameFlat, true);
    // The page the recommendation's parameter names; while shown, both
    // encoders scroll it.
    auto* view = CTreeBuilder::shape(new UIF::CUIFHTMLPanel(0, 0, 407, 214, m_advisor->getParamAdapter(parameterId)),
                                     styleNormalFrameFlat, false);
    // Both encoders drive this one model, so either can continue where the other stopped.
    UIF::CUIFValueModel* const scroll = view->scrollModel();
    m_builder.pushValue(view, CTreeBuilder::kEncoder1, scroll, kScrollTravel, 0.0f);
    m_builder.pushValue(view, CTreeBuilder::kEncoder2, scroll, kScrollTravel, 0.0f);
    // Each pushValue() needs its popOnHide() on the same view and encoder; without it the encoder
    // would stay bound to a page that is no longer shown.
    m_builder.popOnHide(view, CTreeBuilder::kEncoder1);
    m_builder.popOnHide(view, CTreeBuilder::kEncoder2);
    CTreeBuilder::attach(frame, view);

    auto* row = CTreeBuilder::shape(new UIF::CUIFPanel(3, 3, 145, 39), styleNormalFrameFlat, true);
    CTreeBuilder::attach(
        row, CTreeBuilder::shape(new UIF::CUIFActionButton(0, 0, 56, 39), styleICONBREADCRUMBADVISOR, false));
    // The row starts at (3, 3), so (44, 0) is (47, 3) on the screen, the very spot the crumb has
    // on the recommendation page. It therefore does not slide here and seems to stand still as the
    // page changes; the new "more" crumb slides instead.
    UIF::CUIFActionButton* const fabric = fabricCrumb(44, 0, false);
    m_builder.selectCard(fabric, CTreeBuilder::EWhen::kClick, m_detailDeck, 0);
    auto* more = CTreeBuilder::shape(new UIF::CUIFActionButton(88, 0, 56, 39), styleNormalSelectedFlat, true);
    auto* moreIcon = CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, 56, 39), styleICONBREADCRUMBMORE, false);
    CTreeBuilder::fader(moreIcon, 0, kCrumbSlide, 0, kCrumbSlideMs);
    CTreeBuilder::attach(more, moreIcon);
    // The crumb added later lies in front where the two overlap.
    CTreeBuilder::attach(row, crumbsFirst ? more : fabric);
    // The fabric crumb covers x 44 to 100 and the "more" crumb starts at 88, so 12 pixels are
    // shared. The needle's page, with `crumbsFirst` false, has the "more" crumb in front; the
    // other pages have the fabric crumb there.
    CTreeBuilder::attach(row, crumbsFirst ? fabric : more);

    if (crumbsFirst) {
        CTreeBuilder::attach(page, row);
        CTreeBuilder::attach(page, closeButton());
        CTreeBuilder::attach(page, frame);
    } else {
        CTreeBuilder::attach(page, frame);
        CTreeBuilder::attach(page, closeButton());
        CTreeBuilder::attach(page, row);
    }
    return page;
}

}  // namespace UIM43
