// The standard elements of the service test pages (title bar, answer buttons, test button, picture panel, status bar,
// result deck, on/off indicator, auto-start) and the interface pages "7a", "4j" and "4m".
#include "UIM43/service/CServiceTreeBuild.h"

#include "UIM43/service/CUIWinService.h"

#include "UICSrc/CUICSrcModelState.h"
#include "UICI/CUIParamAdapter.h"
#include "UICI/IUIAction.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFActionSelectValue.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFValueButton.h"

namespace UIM43 {

namespace {

constexpr std::int32_t kPresserFootInstalledId = 248;

}  // namespace

// Serves "7a" and "4j", which differ just in the two looks passed in. The test button starts and
// stops the test, and the status bar is bound to the script runner.
UIF::CUIFPanel* CServiceTreeBuild::buildInterfacePage(const char* title, const char* testButtonLook)
{
    UIF::CUIFPanel* const page = flatPanel(0, 0, kWidth, kHeight, true);
    titleBar(page, title);
    answerOkButton(page);
    answerEscButton(page);
    testButton(page, testButtonLook);
    statusBar(page);
    return page;
}

// Unlike the other interface pages this one has no test button and no status bar. It shows the
// state of parameter 248 in the indicator, with a picture where the test button would be.
UIF::CUIFPanel* CServiceTreeBuild::buildPresserFootInterfacePage()
{
    UIF::CUIFPanel* const page = flatPanel(0, 0, kWidth, kHeight, true);
    indicator(page, 18, 134, 441, 58, "styleIndicatorZRGPresserFootInterface", kPresserFootInstalledId);
    picturePanel(page, "styleTile4mPresserFootInterface");
    titleBar(page, "styleTitle4mPresserFootInterface");
    answerEscButton(page);
    answerOkButton(page);
    return page;
}

void CServiceTreeBuild::titleBar(UIF::CUIFWidget* page, const char* look)
{
    CTreeBuilder::attach(page, panel(15, 9, 450, 35, look));
}

// The key is bound to the window's OK confirmation model as well as to its OK action. okButton()
// has the same place and action but no model, so a page takes one of the two.
UIF::CUIFActionButton* CServiceTreeBuild::answerOkButton(UIF::CUIFWidget* page)
{
    UIF::CUIFActionButton* const ok =
        button(nullptr, 335, 228, kKeyWidth, kKeyHeight, "styleKeyOKTestPage", m_window.getModelPTUserOKConfirmation());
    ok->addClickAction(m_window.getActionPTUserOKConfirmation());
    CTreeBuilder::attach(page, ok);
    return ok;
}

UIF::CUIFActionButton* CServiceTreeBuild::answerEscButton(UIF::CUIFWidget* page)
{
    UIF::CUIFActionButton* const esc = button(nullptr, 410, 228, kKeyWidth, kKeyHeight, "styleKeyEscTestPage",
                                              m_window.getModelPTUserCancelConfirmation());
    esc->addClickAction(m_window.getActionPTUserCancelConfirmation());
    CTreeBuilder::attach(page, esc);
    return esc;
}

UIF::CUIFActionButton* CServiceTreeBuild::okButton(UIF::CUIFWidget* page)
{
    UIF::CUIFActionButton* const ok = button(nullptr, 335, 228, kKeyWidth, kKeyHeight, "styleKeyOkCyan");
    ok->addClickAction(m_window.getActionPTUserOKConfirmation());
    CTreeBuilder::attach(page, ok);
    return ok;
}

// Triggers the same cancel action as answerEscButton(), at the same place, but is not bound to the
// cancel confirmation model.
UIF::CUIFActionButton* CServiceTreeBuild::pageEscButton(UIF::CUIFWidget* page)
{
    UIF::CUIFActionButton* const esc = button(nullptr, 410, 228, kKeyWidth, kKeyHeight, "styleKeyEscCyan");
    esc->addClickAction(m_window.getActionPTUserCancelConfirmation());
    CTreeBuilder::attach(page, esc);
    return esc;
}

void CServiceTreeBuild::testButton(UIF::CUIFWidget* page, const char* look)
{
    testButtonAt(page, 198, 48, look);
}

void CServiceTreeBuild::testButtonAt(UIF::CUIFWidget* page, std::int16_t x, std::int16_t y, const char* look)
{
    // Each press steps the start/stop model by one, round from 1 to 0.
    auto* test = styled(new UIF::CUIFValueButton(x, y, kTileWidth, kTileHeight, m_window.getModelStartStop()), look);
    test->setStep(1.0f);
    test->setWrapAround(true);
    CTreeBuilder::attach(page, test);
}

// Uses the place of testButton(), 198, 48, so a page takes either the picture or the button there.
void CServiceTreeBuild::picturePanel(UIF::CUIFWidget* page, const char* look)
{
    CTreeBuilder::attach(page, panel(198, 48, kTileWidth, kTileHeight, look));
}

// Covers the band from y 226 to 272, which resultDeck() uses too. A page with both has to keep
// them apart by x and width.
void CServiceTreeBuild::statusBar(UIF::CUIFWidget* page)
{
    CTreeBuilder::attach(
        page, styled(new UIF::CUIFPanel(kStatusMargin, 226, kStatusWidth, 46, m_window.getModelScriptRunner()),
                     "styleStatusBarScriptText"));
}

UIF::CUIFPanel* CServiceTreeBuild::axisTestPage(const char* title, const char* key, const char* caption)
{
    UIF::CUIFPanel* const page = flatPanel(0, 0, kWidth, kHeight, true);
    titleBar(page, title);
    testButton(page, key);
    CTreeBuilder::attach(page, panel(18, 131, 441, 58, caption));
    answerOkButton(page);
    answerEscButton(page);
    statusBar(page);
    return page;
}

// The deck is returned unattached and empty: the caller attaches it to the page and adds as many
// cards as it announced, in the order of the responses they answer to.
UIF::CUIFCardDeck* CServiceTreeBuild::resultDeck(std::int16_t x, std::int16_t width, const char* look,
                                                 std::int32_t cards)
{
    // The test-state model answers the last response and ignores the range.
    auto* deck = styled(new UIF::CUIFCardDeck(x, 226, width, 46, m_window.getModelState()), look, true);
    CTreeBuilder::rangeDeck(deck, cards);
    return deck;
}

void CServiceTreeBuild::indicator(UIF::CUIFWidget* page, std::int16_t x, std::int16_t y, std::int16_t width,
                                  std::int16_t height, const char* look, std::int32_t parameterId)
{
    CTreeBuilder::attach(page,
                         styled(new UIF::CUIFPanel(x, y, width, height, m_window.parameterAdapter(parameterId)), look));
}

// Sets the same start/stop model that the test button steps, so the test is started whenever the
// page shows. With the model at 1, the next press of a test button wraps it to 0 and does not
// start it a second time.
void CServiceTreeBuild::autoStart(UIF::CUIFWidget* page)
{
    page->addShowAction(new UIF::CUIFActionSelectValue(m_window.getModelStartStop(), 1.0f));
}

}  // namespace UIM43
