// The embroidery window's help pages: the feed-dog and bobbin pages of mode cards 4 and 5 in their content panels, and the tutorial card of the main deck (an hourglass for one tick, then "sewing.htm" with paging buttons through the pages its links led to); the knobs scroll a page while it is shown.
#include "UIM43/shared/CTreeBuilder.h"
#include "UIM43/embroidery/CUIWinEmbroidery.h"
#include "UIM43/embroidery/EbyTreeSteps.h"
#include "UIM43/embroidery/EmbroideryLooks.h"
#include "UIM43/msgbox/MsgBoxLooks.h"
#include "UIM43/sewing/SewingLooks.h"
#include "UIM43/shared/SharedLooks.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFActionSelectValue.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFHTMLPanel.h"
#include "UIF/CUIFPanel.h"

namespace UIM43 {

namespace {

// Knob 1 scrolls a help page by 20 pixels a step, knob 2 by 40.
constexpr float kHelpScrollStep1 = 20.0f;
constexpr float kHelpScrollStep2 = 40.0f;
constexpr float kWholeTurn = 0.0f;
// The tutorial deck steps from the hourglass to the page after one tick.
constexpr std::int32_t kHourglassTicks = 1;
// Releases the bitmaps of the content panel and everything below it.
constexpr std::int32_t kWithChildren = 1;

// Knob 1 and 2 on the page's scroll position while it is shown.
void scrollWithKnobs(CTreeBuilder& builder, UIF::CUIFHTMLPanel* page)
{
    builder.pushValue(page, CTreeBuilder::kEncoder1, page->scrollModel(), kWholeTurn, kHelpScrollStep1);
    builder.pushValue(page, CTreeBuilder::kEncoder2, page->scrollModel(), kWholeTurn, kHelpScrollStep2);
    builder.popOnHide(page, CTreeBuilder::kEncoder1);
    builder.popOnHide(page, CTreeBuilder::kEncoder2);
}

}  // namespace

void CUIWinEmbroidery::buildHelpPageContent(CTreeBuilder& builder, UIF::CUIFPanel* content, const char* page)
{
    content->addHideAction(UIF::CUIFWidget::CActionFreeResources::create(content, kWithChildren));

    auto* close = CTreeBuilder::shape(new UIF::CUIFActionButton(389, 3, 39, 39), ebyStyle429, false);
    EbyTree::clickOnRelease(close);
    builder.selectCard(close, CTreeBuilder::EWhen::kClick, m_modeDeck, 0);
    CTreeBuilder::attach(content, close);

    auto* frame = CTreeBuilder::shape(new UIF::CUIFPanel(13, 9, 358, 254), styleNormalFrameFlat, true);
    auto* html = CTreeBuilder::shape(new UIF::CUIFHTMLPanel(0, 0, 358, 254), styleNormalFrameFlat, false);
    html->loadPage(page, true);
    scrollWithKnobs(builder, html);
    CTreeBuilder::attach(frame, html);
    CTreeBuilder::attach(content, frame);
}

UIF::CUIFPanel* CUIWinEmbroidery::buildTutorialCard(CTreeBuilder& builder)
{
    auto* card = CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, kWidth, kHeight), styleNormalFrameThin, true);
    // Every showing: the hourglass first, the page one tick later.
    auto* deck = CTreeBuilder::shape(new UIF::CUIFCardDeck(0, 0, kWidth, kHeight), styleNormalFrameThin, true);
    CTreeBuilder::rangeDeck(deck, 2, UIF::CUIFCardDeck::kModeIndex, kHourglassTicks);
    UIF::CUIFValueModel* const selector = deck->selector();
    deck->addShowAction(new UIF::CUIFActionSelectValue(selector, selector->minimum()));
    CTreeBuilder::attach(deck, CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, kWidth, kHeight), ebyStyle438, false));

    auto* pageCard = CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, kWidth, kHeight), ebyStyle439, true);
    auto* frame = CTreeBuilder::shape(new UIF::CUIFPanel(11, 11, 407, 250), styleNormalFrameFlat, true);
    m_tutorialPage = CTreeBuilder::shape(new UIF::CUIFHTMLPanel(0, 0, 407, 250), styleNormalFrameFlat, false);
    m_tutorialPage->loadPage("sewing.htm", true);
    scrollWithKnobs(builder, m_tutorialPage);
    CTreeBuilder::attach(frame, m_tutorialPage);
    CTreeBuilder::attach(pageCard, frame);

    // The history controls are bound once the whole tree exists.
    m_tutorialBack = CTreeBuilder::shape(new UIF::CUIFActionButton(428, 216, 44, 44), ebyStyle013, false);
    m_tutorialBack->setPressMode(UIF::CUIFClickable::kModeRepeat);
    CTreeBuilder::attach(pageCard, m_tutorialBack);
    m_tutorialForward = CTreeBuilder::shape(new UIF::CUIFActionButton(428, 168, 44, 44), ebyStyle014, false);
    m_tutorialForward->setPressMode(UIF::CUIFClickable::kModeRepeat);
    CTreeBuilder::attach(pageCard, m_tutorialForward);

    // Ends the tutorial: the main deck's card 0 clears the controller's flag.
    auto* close = CTreeBuilder::shape(new UIF::CUIFActionButton(435, 5, 39, 39), ebyStyle015, false, "w0266");
    EbyTree::clickOnRelease(close);
    builder.selectCard(close, CTreeBuilder::EWhen::kClick, m_mainDeck, 0);
    CTreeBuilder::attach(pageCard, close);
    CTreeBuilder::attach(deck, pageCard);
    CTreeBuilder::attach(card, deck);
    return card;
}

void CUIWinEmbroidery::bindTutorialHistory()
{
    if (m_tutorialPage == nullptr) {
        return;
    }
    // The panel's history controls by their effect: the widget given as its
    // forward widget moves back to the older page, the one given as its
    // back widget forward to the newer page.
    m_tutorialPage->setHistoryForwardWidget(m_tutorialBack);
    m_tutorialPage->setHistoryBackWidget(m_tutorialForward);
}

}  // namespace UIM43
