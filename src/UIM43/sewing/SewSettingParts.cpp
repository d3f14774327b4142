/*
 * Builds the widgets that setting screens have in common; callers get bare pointers and attach
 * them to their own trees. contentPanel shapes a panel and hands it to addContentSlides, which
 * ties its way in and its way out to the main deck. closeButton is returnButton with a fixed size
 * and a cleared style word. helpPage binds two encoders to one scroll model while it is shown. The
 * main deck has to exist before the panels and buttons are made, because their actions refer to
 * it.
 */
#include "UIM43/sewing/SewSettingParts.h"

#include "UIM43/msgbox/MsgBoxLooks.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFHTMLPanel.h"
#include "UIF/CUIFPanel.h"

namespace UIM43::settingparts {

namespace {

// Both encoders write to the same scroll model, so they differ only in step: three clicks move the
// page 60 pixels with the first and 120 with the second.
constexpr float kScrollStep1 = 20.0f;
constexpr float kScrollStep2 = 40.0f;

}  // namespace

UIF::CUIFPanel* fullCard()
{
    return CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, kScreenWidth, kScreenHeight), styleNormalFrameFlat, true);
}

void addContentSlides(UIF::CUIFPanel* panel, UIF::CUIFCardDeck* mainDeck, std::int32_t slideMs)
{
    CTreeBuilder::fader(panel, 0, kContentSlide, 0, slideMs);
    // The way out is registered at each show, with the distance of the way in, so the panel leaves
    // to the side it came from.
    CTreeBuilder::registerExitFader(panel, CTreeBuilder::EWhen::kShow, mainDeck,
                                    CTreeBuilder::exitFader(panel, kContentSlide, 0, slideMs));
}

UIF::CUIFPanel* contentPanel(UIF::CUIFCardDeck* mainDeck, CTreeBuilder::Look look, std::int32_t slideMs,
                             bool freeOnHide)
{
    auto* content = CTreeBuilder::shape(new UIF::CUIFPanel(kContentX, 0, kContentWidth, kScreenHeight), look, true);
    addContentSlides(content, mainDeck, slideMs);
    if (freeOnHide) {
        // Its pictures are loaded again when it is next drawn.
        content->addHideAction(UIF::CUIFWidget::CActionFreeResources::create(content, 1));
    }
    return content;
}

UIF::CUIFActionButton* returnButton(CTreeBuilder& builder, UIF::CUIFCardDeck* mainDeck, std::int16_t x, std::int16_t y,
                                    std::int16_t width, std::int16_t height, CTreeBuilder::Look look, bool plain)
{
    auto* button = CTreeBuilder::shape(new UIF::CUIFActionButton(x, y, width, height), look, false);
    if (plain) {
        // This has to follow shape(), which applies the look; the other way round the look could
        // set the style word again.
        button->setStyle(0);
    }
    builder.selectCard(button, CTreeBuilder::EWhen::kClick, mainDeck, kMainSewingScreen);
    return button;
}

UIF::CUIFActionButton* closeButton(CTreeBuilder& builder, UIF::CUIFCardDeck* mainDeck, std::int16_t x, std::int16_t y,
                                   CTreeBuilder::Look look)
{
    return returnButton(builder, mainDeck, x, y, 39, 39, look, true);
}

UIF::CUIFHTMLPanel* helpPage(CTreeBuilder& builder, const char* page)
{
    auto* html = CTreeBuilder::shape(new UIF::CUIFHTMLPanel(0, 0, 358, 254), styleNormalFrameFlat, false);
    builder.pushValue(html, CTreeBuilder::kEncoder1, html->scrollModel(), 0.0f, kScrollStep1);
    builder.pushValue(html, CTreeBuilder::kEncoder2, html->scrollModel(), 0.0f, kScrollStep2);
    // Each push needs its pop on the same encoder; without it the encoder would go on scrolling a
    // hidden page.
    builder.popOnHide(html, CTreeBuilder::kEncoder1);
    builder.popOnHide(html, CTreeBuilder::kEncoder2);
    html->loadPage(page, true);
    return html;
}

}  // namespace UIM43::settingparts
