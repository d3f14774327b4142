// The stitch-regulator window's needle view (view 4): the available needles and stitch plates as picture buttons following the machine's parameters, and the page of needle type and size, whose leaving has the settings stored.
#include "UIM43/regulator/CUIWinZRG.h"

#include "UIM43/shared/CTreeBuilder.h"
#include "UIM43/msgbox/MsgBoxLooks.h"
#include "UIM43/shared/NeedlePageParts.h"
#include "UIM43/shared/SharedLooks.h"
#include "UIM43/regulator/ZrgLooks.h"

#include "UICUtil/CUIActionSendMsg.h"
#include "UICUtil/CUIModelIsPunchToolActive.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFPanel.h"

namespace UIM43 {

namespace {

using EWhen = CTreeBuilder::EWhen;

constexpr std::int16_t kPageWidth = 421;
constexpr std::int32_t kSlideMs = 400;
constexpr std::int32_t kMainView = 0;

constexpr needleparts::SLooks kLooks{.needle = styleZrgNeedleChoiceButton,
                                     .plate = styleZrgStitchPlateChoiceButton,
                                     .type = styleZrgNeedleReminderButton,
                                     .size = styleZrgNeedleSizeButton,
                                     .typeAndSizeArea = nullptr};

// One card of the first item's marker deck: the banderole (`marker`) while
// no punch tool is fitted, else `punch`.
UIF::CUIFPanel* markerCard(CTreeBuilder::Look marker, CTreeBuilder::Look punch)
{
    auto* card = CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, 30, 30), styleNormalFrameThin, true);
    auto* punchDeck =
        CTreeBuilder::shape(new UIF::CUIFCardDeck(0, 0, 30, 30, UICUtil::CUIModelIsPunchToolActive::getInstance()),
                            applyCentredTextStyle, true);
    CTreeBuilder::rangeDeck(punchDeck, 2);
    CTreeBuilder::attach(punchDeck, CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, 30, 30), marker, false));
    CTreeBuilder::attach(punchDeck, CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, 30, 30), punch, false));
    CTreeBuilder::attach(card, punchDeck);
    return card;
}

// The marker deck: the list gives it the selected state of the element the
// item shows (card 1 with the confirmation mark while selected).
UIF::CUIFCardDeck* markerDeck(std::int16_t x)
{
    auto* deck = CTreeBuilder::shape(new UIF::CUIFCardDeck(x, 2, 30, 30), styleNormalFrameThin, true);
    CTreeBuilder::rangeDeck(deck, 2);
    CTreeBuilder::attach(deck, markerCard(styleZrgPlateMarker, nullptr));
    CTreeBuilder::attach(deck, markerCard(styleZrgPlateMarkerConfirmed, styleNormalFrameThin));
    return deck;
}

}  // namespace

UIF::CUIFPanel* CUIWinZRG::buildNeedleView(CTreeBuilder& builder)
{
    auto* card = CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, kWidth, kHeight), styleNormalFrameFlat, true);
    auto* content = viewContentPanel(styleZrgViewPageNeedle, kSlideMs, false);
    // Every showing opens the needle and plate page.
    m_needlePages = CTreeBuilder::shape(new UIF::CUIFCardDeck(6, 0, 426, kHeight), styleNormalFrameFlat, true);
    builder.selectCard(m_needlePages, EWhen::kShow, m_needlePages, 0);
    CTreeBuilder::rangeDeck(m_needlePages, 2);
    CTreeBuilder::attach(m_needlePages, buildNeedlePage(builder));
    CTreeBuilder::attach(m_needlePages, buildNeedleTypePage(builder));
    CTreeBuilder::attach(content, m_needlePages);
    CTreeBuilder::attach(card, content);
    // The tab over the side bar's needle entry, added before the bar.
    auto* tab = CTreeBuilder::shape(new UIF::CUIFActionButton(1, 134, 48, 47), styleZrgBackAlertButtonHeld, false);
    tab->setStyle(0);
    builder.selectCard(tab, EWhen::kClick, m_viewDeck, kMainView);
    CTreeBuilder::attach(card, tab);
    CTreeBuilder::attach(card, buildSideBar(builder, m_viewDeck));
    return card;
}

UIF::CUIFPanel* CUIWinZRG::buildNeedlePage(CTreeBuilder& builder)
{
    auto* page = CTreeBuilder::shape(new UIF::CUIFPanel(5, 0, kPageWidth, kHeight), styleZrgNeedleMatrixPage, true);
    CTreeBuilder::attach(page, CTreeBuilder::shape(new UIF::CUIFPanel(-2, 3, 56, 39), styleZrgBreadcrumbNeedle, false));
    CTreeBuilder::attach(page, needleparts::needleAndPlateFrame(kLooks, &markerDeck));

    auto* close = CTreeBuilder::shape(new UIF::CUIFActionButton(378, 3, 39, 39), styleZrgCloseButtonFramed, false);
    close->setStyle(0);
    builder.selectCard(close, EWhen::kClick, m_viewDeck, kMainView);
    CTreeBuilder::attach(page, close);
    auto* typeButton =
        CTreeBuilder::shape(new UIF::CUIFActionButton(349, 50, 61, 64), styleZrgNeedlePageSwitchButton, false, "W5035");
    builder.selectCard(typeButton, EWhen::kClick, m_needlePages, 1);
    CTreeBuilder::attach(page, typeButton);
    return page;
}

UIF::CUIFPanel* CUIWinZRG::buildNeedleTypePage(CTreeBuilder& builder)
{
    auto* page =
        CTreeBuilder::shape(new UIF::CUIFPanel(5, 0, kPageWidth, kHeight), styleZrgNeedleMatrixPageAlternate, true);
    // However the page is left, the owners store the needle type and size.
    page->addHideAction(new UICUtil::CUIActionSendMsg("CMsgPARSaveParameterSettings", ""));
    CTreeBuilder::attach(page, CTreeBuilder::shape(new UIF::CUIFPanel(-2, 3, 56, 39), styleZrgBreadcrumbNeedle, false));
    auto* crumbHolder = CTreeBuilder::shape(new UIF::CUIFPanel(42, 3, 56, 39), nullptr, true);
    CTreeBuilder::attach(
        crumbHolder, CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, 56, 39), styleZrgBreadcrumbNeedleReminder, false));
    CTreeBuilder::attach(page, crumbHolder);
    auto* back = CTreeBuilder::shape(new UIF::CUIFActionButton(0, 8, 51, 29), styleNormalFrameThin, false);
    builder.selectCard(back, EWhen::kClick, m_needlePages, 0);
    CTreeBuilder::attach(page, back);
    auto* close = CTreeBuilder::shape(new UIF::CUIFActionButton(378, 3, 39, 39), styleZrgCloseButtonFramed, false);
    close->setStyle(0);
    builder.selectCard(close, EWhen::kClick, m_viewDeck, kMainView);
    CTreeBuilder::attach(page, close);

    CTreeBuilder::attach(page, needleparts::typeAndSizeFrame(kLooks, true));
    return page;
}

}  // namespace UIM43
