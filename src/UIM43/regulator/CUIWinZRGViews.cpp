// The stitch-regulator window's slide-in views other than the needle view: thread tension with its offset page (view 1), the help pages of presser-foot pressure, feed dog and lower bobbin (views 2, 3 and 5), and the tutorial deck's full-screen help card.
#include "UIM43/regulator/CUIWinZRG.h"

#include "UIM43/shared/CTreeBuilder.h"
#include "UIM43/embroidery/EmbroideryLooks.h"
#include "UIM43/msgbox/MsgBoxLooks.h"
#include "UIM43/sewing/SewingLooks.h"
#include "UIM43/regulator/ZrgLooks.h"
#include "UIM43/regulator/ZrgTreeParts.h"

#include "UICI/CUIParamAdapter.h"
#include "UICI/IUIWinAdapter.h"
#include "UICUtil/CUIActionSendMsg.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFDerivedModels.h"
#include "UIF/CUIFFader.h"
#include "UIF/CUIFHTMLPanel.h"
#include "UIF/CUIFList.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFValueButton.h"

#include <array>

namespace UIM43 {

namespace {

using EWhen = CTreeBuilder::EWhen;
using zrgparts::SSlider;

// A view's content starts 48 pixels in, which leaves the strip at the left to the side bar and the
// view's tab.
constexpr std::int16_t kContentX = 48;
constexpr std::int16_t kContentWidth = 432;
// A view's content slides in from and out to 720 pixels right of its place.
constexpr std::int32_t kViewSlide = 720;
constexpr std::int32_t kTensionSlideMs = 400;
constexpr std::int32_t kHelpSlideMs = 500;
// The setup crumb of the offset page slides in from the left.
constexpr std::int32_t kCrumbSlide = -64;
constexpr std::int32_t kCrumbSlideMs = 500;
// Card 0 of the view deck. The tabs and the close buttons of views 1, 2, 3 and 5 all lead back to
// it.
constexpr std::int32_t kMainView = 0;

// The tension and its offset are edited on the two tension pages. The adjustment and the raw
// tension are just handed to the diagnostics panel, and the special thread type is set by the
// radio keys there.
constexpr std::int32_t kThreadTensionId = 14;
constexpr std::int32_t kThreadTensionOffsetId = 15;
constexpr std::int32_t kTensionAdjustmentId = 257;
constexpr std::int32_t kRawTensionId = 300;
constexpr std::int32_t kSpecialThreadTypeId = 574;

// The tension and its offset go in steps of 0.025; an encoder turn
// changes them by 32 steps.
constexpr float kTensionStep = 0.025f;
constexpr const char* kValueHelp = "w4744";
constexpr const char* kSaveSettings = "CMsgPARSaveParameterSettings";

// The help pages scroll 20 pixels a detent of encoder 1, 40 of encoder 2.
constexpr float kScrollStep1 = 20.0f;
constexpr float kScrollStep2 = 40.0f;

// The tension slider stands upright with a track 161 pixels tall; the offset slider below lies
// flat with a track 143 pixels wide.
constexpr SSlider kTensionSlider{
    {144, 51, 102, 202}, styleZrgSliderScaleThreadTension, {64, 21, 3, 161}, styleZrgTensionBarWhite,
    {69, 21, 3, 161},    styleNormalSelectedFlat,          {58, 86, 15, 15}, {44, 110, 43, 43},
    {30, 16, 66, 169}};
constexpr SSlider kOffsetSlider{{191, 111, 174, 79},       styleZrgSliderScaleNoValue, {15, 38, 143, 3},
                                styleWhiteFillThreeStates, {15, 43, 143, 3},           styleAlertTextFont5,
                                {80, 32, 15, 15},          {66, 18, 43, 43},           {22, 16, 130, 45}};

// The developer's raw values over the thread types.
constexpr zrgparts::SDiagnostics kDiagnostics{.panel = {10, 89, 146, 183},
                                              .panelLook = styleZrgDebugPanel,
                                              .positionWidth = 143,
                                              .positionLook = styleModelTextLeftTwoStates,
                                              .valueWidth = 144,
                                              .offsetLook = styleZrgSetupOffsetLabel,
                                              .adjustmentLook = styleZrgServiceOffsetLabel,
                                              .rawTensionLook = styleZrgTensionParameterLabel};

// One key of the thread-type group: its place inside the group's frame, its look, and the value it
// writes to the shared parameter.
struct SThreadKey {
    std::int16_t x;
    std::int16_t y;
    CTreeBuilder::Look look;
    float value;
};

// Two columns at x 9 and 71. Keys are 57 wide, so the left column ends at 66, and the last row
// ends at y 81 inside the 86-pixel frame. A further key fits at x 71, y 63 without enlarging the
// frame.
constexpr std::array<SThreadKey, 5> kThreadKeys = {{{9, 16, styleZrgThreadTypeNormal, 0.0f},
                                                    {71, 16, styleZrgThreadTypeMetallic, 1.0f},
                                                    {9, 40, styleZrgThreadTypeType2, 2.0f},
                                                    {71, 40, styleZrgThreadTypeType3, 3.0f},
                                                    {9, 63, styleZrgThreadTypeType4, 4.0f}}};

// Views 2, 3 and 5 differ in these.
struct SHelpView {
    // The number buildHelpPageView searches for. It must be unique in the table, because the
    // search runs to the end and a later duplicate would win.
    std::int32_t view;
    // View 2 holds its content in a frame panel.
    bool pageFrame;
    CTreeBuilder::Look contentLook;
    // Used twice, for the holder and for the HTML panel that fills it.
    CTreeBuilder::Look holderLook;
    const char* page;
    // Height of the tab, chosen per view so that it sits over the side-bar entry belonging to that
    // view.
    std::int16_t tabY;
    CTreeBuilder::Look tabLook;
    // View 2 adds its tab after the side bar, so it lies over the bar.
    bool tabOverBar;
};

constexpr std::array<SHelpView, 3> kHelpViews = {{
    {2, true, styleZrgViewPageFootPressureAlternate, styleNormalFrameFlat, "t303.htm", 90,
     styleZrgBackAlertButtonFramed, true},
    {3, false, styleZrgViewPageFeedDog, styleNormalFrameThin, "t155.htm", 184, styleZrgBackAlertButton, false},
    {5, false, styleZrgViewPageLowerBobbin, styleNormalFrameThin, "t156.htm", 228, styleZrgBackAlertButton, false},
}};

// The base of each view and of the help card: a flat panel of the full window size. It comes back
// unattached, so the caller passes it on.
UIF::CUIFPanel* fullCard()
{
    return CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, CUIWinZRG::kWidth, CUIWinZRG::kHeight), styleNormalFrameFlat,
                               true);
}

// The value dial with its label: a press restores the default; while
// shown, both encoders change the value in steps of 0.025.
UIF::CUIFValueButton* tensionDial(CTreeBuilder& builder, std::int16_t x, std::int16_t y, UICI::CUIParamAdapter* adapter)
{
    auto* dial =
        CTreeBuilder::shape(new UIF::CUIFValueButton(x, y, 106, 48, adapter), styleZrgValueDialBoth, true, kValueHelp);
    dial->setMode(UIF::CUIFValueButton::kModeReset);
    // Zero travel with a step is the reverse of the width and length dials: the value moves by a
    // fixed 0.025 per encoder step whatever the parameter's range, the same amount as one key
    // press.
    builder.pushParameter(dial, CTreeBuilder::kEncoder1, adapter, 0.0f, kTensionStep);
    builder.popOnHide(dial, CTreeBuilder::kEncoder1);
    // Both encoders are pushed, so both need their own pop on hide. The two tension pages each
    // have such a dial, and a missing pop would leave an encoder on the page that was left.
    builder.pushParameter(dial, CTreeBuilder::kEncoder2, adapter, 0.0f, kTensionStep);
    builder.popOnHide(dial, CTreeBuilder::kEncoder2);
    CTreeBuilder::attach(dial, CTreeBuilder::shape(new UIF::CUIFPanel(50, 9, 40, 29, adapter), styleTextFont5TwoStates,
                                                   false, kValueHelp));
    return dial;
}

// Makes the button without a click action, because the target differs: the views go to the main
// view, the help card to card 0 of the tutorial deck. Each caller has to add the action and attach
// the button.
UIF::CUIFActionButton* closeButton(std::int16_t x, std::int16_t y, CTreeBuilder::Look look)
{
    auto* close = CTreeBuilder::shape(new UIF::CUIFActionButton(x, y, 39, 39), look, false);
    close->setStyle(0);
    return close;
}

}  // namespace

// Makes the sliding part of a view. The view deck must already exist, since the exit slide is
// registered with it. The panel is returned unattached and empty.
UIF::CUIFPanel* CUIWinZRG::viewContentPanel(CTreeBuilder::Look look, std::int32_t slideMs, bool freeOnHide)
{
    auto* content = CTreeBuilder::shape(new UIF::CUIFPanel(kContentX, 0, kContentWidth, kHeight), look, true);
    CTreeBuilder::fader(content, 0, kViewSlide, 0, slideMs);
    CTreeBuilder::registerExitFader(content, EWhen::kShow, m_viewDeck,
                                    CTreeBuilder::exitFader(content, kViewSlide, 0, slideMs));
    // The help views ask for this; the tension view does not and keeps its pictures while hidden.
    if (freeOnHide) {
        // Its pictures are loaded again when it is next drawn.
        content->addHideAction(UIF::CUIFWidget::CActionFreeResources::create(content, 1));
    }
    return content;
}

// Card 0 of the inner deck is the tension page and card 1 the offset page. The deck member has to
// be set before either page is built, because their buttons take it as the target of their clicks.
UIF::CUIFPanel* CUIWinZRG::buildThreadTensionView(CTreeBuilder& builder)
{
    auto* card = fullCard();
    auto* content = viewContentPanel(styleZrgViewPageThreadTension, kTensionSlideMs, false);
    // Every showing opens the tension page.
    m_tensionPages =
        CTreeBuilder::shape(new UIF::CUIFCardDeck(0, 0, kContentWidth, kHeight), styleNormalFrameFlat, true);
    CTreeBuilder::rangeDeck(m_tensionPages, 2);
    // The deck selects its own first card when shown. Without this, closing the view from the
    // offset page would bring that page up again at the next opening.
    builder.selectCard(m_tensionPages, EWhen::kShow, m_tensionPages, 0);
    CTreeBuilder::attach(m_tensionPages, buildTensionPage(builder));
    CTreeBuilder::attach(m_tensionPages, buildOffsetPage(builder));
    CTreeBuilder::attach(content, m_tensionPages);
    CTreeBuilder::attach(card, content);
    auto* tab = CTreeBuilder::shape(new UIF::CUIFActionButton(1, 3, 48, 40), styleZrgBackAlertButtonFramed, false);
    builder.selectCard(tab, EWhen::kClick, m_viewDeck, kMainView);
    CTreeBuilder::attach(card, tab);
    // The side bar is added after the tab, so it lies over the tab here, as in views 3 and 5.
    CTreeBuilder::attach(card, buildSideBar(builder, m_viewDeck));
    return card;
}

// The tension value has a slider, a dial and two keys that all work on one adapter, so a change
// through one shows in the others without extra code. The offset is shown here but edited on the
// other page.
UIF::CUIFPanel* CUIWinZRG::buildTensionPage(CTreeBuilder& builder)
{
    UICI::CUIParamAdapter* const tension = getParamAdapter(kThreadTensionId);
    UICI::CUIParamAdapter* const offset = getParamAdapter(kThreadTensionOffsetId);
    auto* page =
        CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, kContentWidth, kHeight), styleZrgViewPageThreadTension, true);

    // The offset key while an offset is set; an empty place otherwise.
    auto* offsetDeck =
        CTreeBuilder::shape(new UIF::CUIFCardDeck(23, 49, 106, 48, new UIF::CUIFSelectedValueModel(offset, false)),
                            styleNormalFrameFlat, true);
    // The order of attaching gives the card numbers: the empty panel is 0 and the key is 1.
    // Swapped, the key would show just when no offset is set.
    CTreeBuilder::rangeDeck(offsetDeck, 2);
    CTreeBuilder::attach(offsetDeck,
                         CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, 106, 48), styleNormalFrameFlat, false));
    auto* offsetCard = CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, 106, 48), styleNormalFrameFlat, true);
    auto* offsetKey =
        CTreeBuilder::shape(new UIF::CUIFActionButton(0, 0, 106, 48, offset), styleZrgValueDialSetupOverride, true);
    // Opens card 1 of the tension deck, the offset page. The view itself stays open, so there is
    // no view slide.
    builder.selectCard(offsetKey, EWhen::kClick, m_tensionPages, 1);
    CTreeBuilder::attach(offsetKey, CTreeBuilder::shape(new UIF::CUIFPanel(50, 9, 40, 29, offset),
                                                        styleTextFont5TwoStates, false, kValueHelp));
    CTreeBuilder::attach(offsetCard, offsetKey);
    CTreeBuilder::attach(offsetDeck, offsetCard);
    CTreeBuilder::attach(page, offsetDeck);

    auto* close = closeButton(389, 3, styleZrgCloseAlertButton);
    builder.selectCard(close, EWhen::kClick, m_viewDeck, kMainView);
    CTreeBuilder::attach(page, close);
    CTreeBuilder::attach(page, zrgparts::slider(kTensionSlider, tension, tension));
    CTreeBuilder::attach(page, tensionDial(builder, 250, 49, tension));
    CTreeBuilder::attach(page, zrgparts::stepKey(250, 99, tension, -kTensionStep, styleZrgStepMinusButton));
    CTreeBuilder::attach(page, zrgparts::stepKey(304, 99, tension, kTensionStep, styleZrgStepPlusButton));
    // Attached in every case; whether it is seen is left to the diagnostics panel itself, not
    // tested on this page.
    CTreeBuilder::attach(page, buildTensionDebugPanel());
    CTreeBuilder::attach(page,
                         CTreeBuilder::shape(new UIF::CUIFPanel(9, 3, 59, 39), styleZrgBreadcrumbThreadTension, false));
    return page;
}

// Gets the panel with the raw values from the shared helper, then adds the thread-type keys as its
// child, so they appear and vanish with it.
UIF::CUIFPanel* CUIWinZRG::buildTensionDebugPanel()
{
    // The developer's raw values and the special threads, in the debug mode
    // only.
    auto* debug = zrgparts::tensionDiagnostics(
        kDiagnostics, {getParamAdapter(kThreadTensionOffsetId), getParamAdapter(kTensionAdjustmentId),
                       getParamAdapter(kRawTensionId)});

    // A radio group: each key sets its thread type and, released, has the
    // settings saved.
    auto* threads = CTreeBuilder::shape(new UIF::CUIFPanel(5, 94, 136, 86), styleZrgSpecialThreadTypeFrame, true);
    UICI::CUIParamAdapter* const threadType = getParamAdapter(kSpecialThreadTypeId);
    // The keys exclude each other because they share one parameter that holds a single value.
    // Pressing the fourth key writes 3, and the key that stood for the old value no longer
    // matches.
    for (const SThreadKey& key : kThreadKeys) {
        auto* made =
            CTreeBuilder::shape(new UIF::CUIFValueButton(key.x, key.y, 57, 18, threadType), key.look, false, "t098");
        // Fixed mode makes a press write the key's own value. Step 0 and no wrap-around keep
        // repeated presses from moving on to another value.
        made->setMode(UIF::CUIFValueButton::kModeFixed);
        made->setWrapAround(false);
        made->setStep(0.0f);
        made->setFixedValue(key.value);
        made->addReleaseAction(new UICUtil::CUIActionSendMsg(kSaveSettings, ""));
        CTreeBuilder::attach(threads, made);
    }
    CTreeBuilder::attach(debug, threads);
    return debug;
}

// The offset page has the same set of controls as the tension page, bound to the offset adapter.
// Its hide action covers close, back and a change of view alike, so the buttons need no saving
// action of their own.
UIF::CUIFPanel* CUIWinZRG::buildOffsetPage(CTreeBuilder& builder)
{
    UICI::CUIParamAdapter* const offset = getParamAdapter(kThreadTensionOffsetId);
    auto* page =
        CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, kContentWidth, kHeight), styleZrgViewPageThreadTension, true);
    // However the page is left, the owners store the settings.
    page->addHideAction(new UICUtil::CUIActionSendMsg(kSaveSettings, ""));
    auto* close = closeButton(389, 3, styleZrgCloseAlertButton);
    // Close leaves the whole view for the main view, while the back button further down returns to
    // the tension page.
    builder.selectCard(close, EWhen::kClick, m_viewDeck, kMainView);
    CTreeBuilder::attach(page, close);
    CTreeBuilder::attach(page,
                         CTreeBuilder::shape(new UIF::CUIFPanel(9, 3, 59, 39), styleZrgBreadcrumbThreadTension, false));
    // The holder marks the crumb's final place and the crumb slides inside it. The slide of 64
    // pixels exceeds the crumb's width of 59, so it starts wholly outside the holder.
    auto* crumbHolder = CTreeBuilder::shape(new UIF::CUIFPanel(53, 3, 59, 39), styleNormalFrameFlat, true);
    auto* setupCrumb = CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, 59, 39), styleZrgBreadcrumbSetup, false, "w0116");
    CTreeBuilder::fader(setupCrumb, 0, kCrumbSlide, 0, kCrumbSlideMs);
    CTreeBuilder::attach(crumbHolder, setupCrumb);
    CTreeBuilder::attach(page, crumbHolder);
    // Lies over the left end of the thread-tension crumb (x 8 to 49, the crumb starting at 9). It
    // is attached after the crumb, so it stays on top.
    auto* back = CTreeBuilder::shape(new UIF::CUIFActionButton(8, 1, 41, 37), styleNormalSelectedFlat, false);
    builder.selectCard(back, EWhen::kClick, m_tensionPages, 0);
    CTreeBuilder::attach(page, back);
    CTreeBuilder::attach(page, tensionDial(builder, 76, 102, offset));
    CTreeBuilder::attach(page, zrgparts::stepKey(76, 152, offset, -kTensionStep, styleZrgStepMinusButton));
    CTreeBuilder::attach(page, zrgparts::stepKey(130, 152, offset, kTensionStep, styleZrgStepPlusButton));
    CTreeBuilder::attach(page, zrgparts::slider(kOffsetSlider, offset, offset));
    return page;
}

// Builds view 2, 3 or 5 from its table row: a scrolling HTML page in a sliding content panel, with
// close button, tab and side bar.
UIF::CUIFPanel* CUIWinZRG::buildHelpPageView(CTreeBuilder& builder, std::int32_t view)
{
    // Starting from the first row means an unknown number gives view 2 rather than a null pointer.
    const SHelpView* found = &kHelpViews[0];
    for (const SHelpView& each : kHelpViews) {
        if (each.view == view) {
            found = &each;
        }
    }
    const SHelpView& at = *found;
    auto* card = fullCard();
    UIF::CUIFPanel* frame = nullptr;
    // Just view 2 has this extra layer; the pointer stays null for the others and is tested again
    // when the parts are joined.
    if (at.pageFrame) {
        frame = CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, kWidth, kHeight), styleNormalFrameThin, true);
    }
    auto* content = viewContentPanel(at.contentLook, kHelpSlideMs, true);
    auto* close = closeButton(389, 3, styleZrgCloseAlertButton);
    builder.selectCard(close, EWhen::kClick, m_viewDeck, kMainView);
    CTreeBuilder::attach(content, close);
    // The holder ends at x 371, short of the close button at 389, so the text does not run under
    // the button.
    auto* holder = CTreeBuilder::shape(new UIF::CUIFPanel(13, 9, 358, 254), at.holderLook, true);
    auto* page = CTreeBuilder::shape(new UIF::CUIFHTMLPanel(0, 0, 358, 254), at.holderLook, false);
    // The page is loaded while the view is built, not at each showing.
    page->loadPage(at.page, true);
    // Both encoders scroll the same model at different speeds: three detents move the text 60
    // pixels on encoder 1 and 120 on encoder 2.
    builder.pushValue(page, CTreeBuilder::kEncoder1, page->scrollModel(), 0.0f, kScrollStep1);
    builder.pushValue(page, CTreeBuilder::kEncoder2, page->scrollModel(), 0.0f, kScrollStep2);
    // Hands both encoders back when the page is hidden; otherwise they would go on scrolling text
    // that is no longer shown.
    builder.popOnHide(page, CTreeBuilder::kEncoder1);
    builder.popOnHide(page, CTreeBuilder::kEncoder2);
    CTreeBuilder::attach(holder, page);
    CTreeBuilder::attach(content, holder);
    if (frame != nullptr) {
        CTreeBuilder::attach(frame, content);
        CTreeBuilder::attach(card, frame);
    } else {
        CTreeBuilder::attach(card, content);
    }
    // The tab over the side-bar entry that opened the view.
    auto* tab = CTreeBuilder::shape(new UIF::CUIFActionButton(1, at.tabY, 48, 42), at.tabLook, false);
    builder.selectCard(tab, EWhen::kClick, m_viewDeck, kMainView);
    // Later children lie on top, so the moment of attaching decides whether tab or side bar is in
    // front. The two tests are opposites, so the tab is attached exactly once.
    if (!at.tabOverBar) {
        CTreeBuilder::attach(card, tab);
    }
    CTreeBuilder::attach(card, buildSideBar(builder, m_viewDeck));
    if (at.tabOverBar) {
        CTreeBuilder::attach(card, tab);
    }
    return card;
}

// Builds the full-screen help with its text and paging buttons. The tutorial deck must be set
// before the call, as the close button aims at it. The HTML panel is kept in a member, so it can
// be reached after building.
UIF::CUIFPanel* CUIWinZRG::buildHelpCard(CTreeBuilder& builder)
{
    auto* card = fullCard();
    // Every showing: the hourglass for one tick, then the help panel.
    auto* hourglass = CTreeBuilder::shape(new UIF::CUIFCardDeck(0, 0, kWidth, kHeight), styleNormalFrameFlat, true);
    // The deck goes back to the hourglass by itself at each showing, since after the tick it is
    // left on the help panel.
    builder.selectCard(hourglass, EWhen::kShow, hourglass, 0);
    // Two cards, moving on after one tick. The hourglass has to be attached first and the help
    // panel second, or their order on screen is reversed.
    CTreeBuilder::rangeDeck(hourglass, 2, UIF::CUIFCardDeck::kModeIndex, 1);
    CTreeBuilder::attach(hourglass,
                         CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, kWidth, kHeight), styleZrgHelpHourglass, false));

    auto* panel = CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, kWidth, kHeight), styleZrgHelpLightPanel, true);
    auto* holder = CTreeBuilder::shape(new UIF::CUIFPanel(12, 12, 404, 248), styleNormalFrameFlat, true);
    m_helpPage = CTreeBuilder::shape(new UIF::CUIFHTMLPanel(0, 0, 404, 248), styleNormalFrameFlat, false);
    m_helpPage->setName("_box");
    // The start page; later pages are reached through links and the history buttons.
    m_helpPage->loadPage("sewing.htm", true);
    builder.pushValue(m_helpPage, CTreeBuilder::kEncoder1, m_helpPage->scrollModel(), 0.0f, kScrollStep1);
    builder.pushValue(m_helpPage, CTreeBuilder::kEncoder2, m_helpPage->scrollModel(), 0.0f, kScrollStep2);
    builder.popOnHide(m_helpPage, CTreeBuilder::kEncoder1);
    builder.popOnHide(m_helpPage, CTreeBuilder::kEncoder2);
    CTreeBuilder::attach(holder, m_helpPage);
    CTreeBuilder::attach(panel, holder);

    // Neither paging button gets a click action of its own. They work because they are handed to
    // the HTML panel as its history widgets below, so they must be created before those calls.
    auto* back = CTreeBuilder::shape(new UIF::CUIFActionButton(429, 218, 42, 40), styleZrgHelpPagePrevious, false);
    back->setPressMode(UIF::CUIFClickable::kModeRepeat);
    CTreeBuilder::attach(panel, back);
    auto* forward = CTreeBuilder::shape(new UIF::CUIFActionButton(429, 168, 42, 40), styleZrgHelpPageNext, false);
    forward->setPressMode(UIF::CUIFClickable::kModeRepeat);
    CTreeBuilder::attach(panel, forward);
    // The panel's history controls: the widget given as its back widget
    // moves forward through the history, the forward widget back.
    m_helpPage->setHistoryBackWidget(forward);
    m_helpPage->setHistoryForwardWidget(back);
    auto* close = closeButton(437, 2, styleZrgHelpClose);
    close->setHelpPage("w0266");
    // Ends the tutorial.
    builder.selectCard(close, EWhen::kClick, m_tutorialDeck, 0);
    CTreeBuilder::attach(panel, close);
    // Attached last, as card 1, once its children are in place.
    CTreeBuilder::attach(hourglass, panel);
    CTreeBuilder::attach(card, hourglass);
    return card;
}

}  // namespace UIM43
