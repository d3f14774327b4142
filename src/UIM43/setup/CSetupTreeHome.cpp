// The busy card shown while user settings are restored, and the home screen: the mode selection, the cards that change the machine's mode, and the tutorial.
#include "UIM43/setup/CSetupTreeBuild.h"

#include "UIM43/setup/CUIWinSetup.h"
#include "UIM43/setup/SetupTreeStyles.h"

#include "UICUtil/CUIActionInvokeSYMMode.h"
#include "SYMI/RunModes.h"
#include "UICUtil/CUIModelCurrentRunMode.h"
#include "UICUtil/CUIModelIsSubSystemRegistered.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFActionSelectValue.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFHTMLPanel.h"
#include "UIF/CUIFPanel.h"

namespace UIM43 {

using setuptree::styleOf;

namespace {

// Home deck cards.
constexpr std::int32_t kModeSelection = 0;
// The numbers are positions in the home deck, fixed by the order in which buildHomeScreen attaches
// the cards. Moving or inserting an attach call there means renumbering here, or a button opens a
// different card.
constexpr std::int32_t kSewingChange = 1;
constexpr std::int32_t kEmbroideryChange = 2;
constexpr std::int32_t kSetupChange = 3;
constexpr std::int32_t kSewingAdvisorChange = 4;
constexpr std::int32_t kEmbroideryAdvisorChange = 5;
// Position 6 belongs to the tutorial page, which is selected through kTutorialCard, so the list
// jumps from 5 to 7.
constexpr std::int32_t kMachineLockChange = 7;

// The run modes and sub modes the mode-change cards ask for.
constexpr std::int32_t kSewing = 0;
constexpr std::int32_t kEmbroidery = 1;
constexpr std::int32_t kDefault = 0;
constexpr std::int32_t kAdvisor = SYMI::kSubModeAdvisor;
// Passed as the sub mode together with kSetupRunMode: locking is asked for as a variant of the
// setup mode, not as a run mode of its own.
constexpr std::int32_t kMachineLocked = 181;

// A mode-change card asks 10 ms (one kit tick) after it is shown, once.
constexpr std::int32_t kChangeDelayMs = 10;

// Selection by user value, else the last card.
constexpr std::int32_t kByUserValueOrLast = 2;
// Cards of the current-run-mode decks: after Sewing, Embroidery, stitch regulator.
constexpr std::int32_t kRunModeCards = 3;
// These two are user values given to attachCard and compared with the current run mode, not
// positions in the home deck.
constexpr std::int32_t kAfterEmbroidery = 1;
constexpr std::int32_t kAfterRegulator = 2;

// The tutorial's page and the knobs' steps on its scroll position.
constexpr const char* kTutorialHtml = "sewing.htm";
constexpr float kKnob1Step = 20.0f;
// Knob 2 covers the page twice as fast: five of its steps scroll 200, for which knob 1 needs ten.
constexpr float kKnob2Step = 40.0f;

constexpr CTreeBuilder::Look kRaster = styleOf("_RASTER");
constexpr CTreeBuilder::Look kSewingLook = styleOf("BUTTON_HOME_MODESELECTION-PRESSED + B2840");
constexpr CTreeBuilder::Look kEmbroideryLook = styleOf("BUTTON_HOME_MODESELECTION-PRESSED + B2841");

}  // namespace

// The card is two pictures in a frame, with no button, timer or show action, so it cannot leave
// the screen by itself; whoever shows it must also replace it.
UIF::CUIFPanel* CSetupTreeBuild::buildRestoreBusyCard()
{
    auto* card = panel(0, 0, kWidth, kHeight, styleOf("styleNormalFrameFlat"), true);
    CTreeBuilder::attach(card, panel(273, 102, 72, 68, styleOf("ANIMATION_100"), false));
    CTreeBuilder::attach(card, panel(174, 117, 102, 39, styleOf("ICON_12_057_01PRESSED"), false));
    return card;
}

// Builds the home deck and all of its cards. m_pageDeck has to exist before this is called,
// because the mode selection page binds an action to its selector.
UIF::CUIFPanel* CSetupTreeBuild::buildHomeScreen()
{
    auto* screen = panel(0, 0, kWidth, kHeight, kRaster, true);
    // Stored in the member before any card is built: the mode buttons, the bottom menu and the
    // tutorial's close button all bind their clicks to m_homeDeck while they are being made.
    m_homeDeck = deck(0, 0, kWidth, kHeight, nullptr, styleOf("styleNormalFrameFlat"), kHomeCards);
    // Opens on the mode selection each time it is shown.
    m_homeDeck->addShowAction(new UIF::CUIFActionSelectValue(m_homeDeck->selector(), 0.0f));
    // From here the order of the calls is the numbering of the cards: this one is card 0, the
    // sewing change card 1, and so on to the machine lock as card 7.
    CTreeBuilder::attach(m_homeDeck, buildModeSelectionPage());
    CTreeBuilder::attach(m_homeDeck, modeChangeCard(kSewing, kDefault));
    CTreeBuilder::attach(m_homeDeck, modeChangeCard(kEmbroidery, kDefault));
    CTreeBuilder::attach(m_homeDeck, modeChangeCard(kSetupRunMode, kDefault));
    CTreeBuilder::attach(m_homeDeck, modeChangeCard(kSewing, kAdvisor));
    CTreeBuilder::attach(m_homeDeck, modeChangeCard(kEmbroidery, kAdvisor));
    // Seventh in the order, hence card 6. It is the one card after the first that is a page to
    // stay on rather than a request for a mode.
    CTreeBuilder::attach(m_homeDeck, buildTutorialPage());
    CTreeBuilder::attach(m_homeDeck, modeChangeCard(kSetupRunMode, kMachineLocked));
    CTreeBuilder::attach(screen, m_homeDeck);
    return screen;
}

// Showing this page also resets the setup pages, so its show action reaches outside the home deck,
// to m_pageDeck.
UIF::CUIFPanel* CSetupTreeBuild::buildModeSelectionPage()
{
    auto* page = panel(0, 0, kWidth, kHeight, kRaster, true);
    // The setup pages start at the menu whenever the home screen is shown.
    page->addShowAction(new UIF::CUIFActionSelectValue(m_pageDeck->selector(), 0.0f));
    auto* holder = panel(0, 0, kWidth, kHeight, styleOf("applyCentredTextStyle"), true);
    auto* background = panel(0, 0, kWidth, kHeight, styleOf("BACKGROUND_HOME-NORMAL + _RASTER"), true);
    CTreeBuilder::attach(background, buildModeButtonDeck());
    CTreeBuilder::attach(background, buildBottomMenu());
    CTreeBuilder::attach(holder, background);
    CTreeBuilder::attach(page, holder);
    return page;
}

// The button does not change the mode itself. It turns the home deck to `card`, and that card asks
// for the mode when it is shown: a tap on sewing selects card 1, which 10 ms later requests run
// mode 0 with sub mode 0. The model on `component` ties the button to that component being
// registered. Both x and y are relative to the parent, and the size is fixed at 153 by 153.
UIF::CUIFActionButton* CSetupTreeBuild::modeButton(std::int16_t x, std::int16_t y, const char* component,
                                                   const char* help, Look look, std::int32_t card)
{
    auto* button = CTreeBuilder::shape(
        new UIF::CUIFActionButton(x, y, 153, 153, new UICUtil::CUIModelIsSubSystemRegistered(component)), look, false,
        help);
    button->clearPressedFeedback();
    m_builder.selectCard(button, CTreeBuilder::EWhen::kClick, m_homeDeck, card);
    return button;
}

// Two nested decks pick the layout from the registered components. The outer one asks for SWC, and
// its second card holds an inner one asking for EBY. Without SWC the embroidery button stands
// alone at x 160; with SWC but no EBY the sewing button stands alone at 159; with both, sewing
// sits at 89 and embroidery at 238. In each deck the card for the absent component is attached
// first.
UIF::CUIFCardDeck* CSetupTreeBuild::buildModeButtonDeck()
{
    const Look centred = styleOf("applyCentredTextStyle");
    const Look thin = styleOf("styleNormalFrameThin");
    UIF::CUIFCardDeck* const bySewing = componentDeck(0, 0, kWidth, kHeight, "SWC", centred);

    auto* embroideryOnly = panel(0, 0, kWidth, kHeight, thin, true);
    // The outer deck looks at SWC alone, so this card also serves a machine with neither
    // component; the button's own model on EBY then tells the two cases apart.
    CTreeBuilder::attach(embroideryOnly, modeButton(160, 11, "EBY", "w0100", kEmbroideryLook, kEmbroideryChange));
    CTreeBuilder::attach(bySewing, embroideryOnly);

    auto* withSewing = panel(0, 0, kWidth, kHeight, thin, true);
    UIF::CUIFCardDeck* const byEmbroidery = componentDeck(0, 0, kWidth, kHeight, "EBY", centred);
    auto* sewingOnly = panel(0, 0, kWidth, kHeight, thin, true);
    CTreeBuilder::attach(sewingOnly, modeButton(159, 11, "SWC", "w4925", kSewingLook, kSewingChange));
    CTreeBuilder::attach(byEmbroidery, sewingOnly);
    auto* both = panel(0, 0, kWidth, kHeight, thin, true);
    // The sewing side is a deck here, not a plain button, because its component depends on the
    // last run mode. It spans x 89 to 242 and the embroidery button begins at 238, so the two
    // frames overlap by 4 pixels.
    CTreeBuilder::attach(both, buildSewingButtonDeck());
    CTreeBuilder::attach(both, modeButton(238, 11, "EBY", "w0100", kEmbroideryLook, kEmbroideryChange));
    CTreeBuilder::attach(byEmbroidery, both);
    CTreeBuilder::attach(withSewing, byEmbroidery);
    CTreeBuilder::attach(bySewing, withSewing);
    return bySewing;
}

// Returns a deck of three sewing buttons, one for each known value of the current run mode. A run
// mode without a card of its own falls to the last card, value 2, and so gets the button that
// follows ASL.
UIF::CUIFCardDeck* CSetupTreeBuild::buildSewingButtonDeck()
{
    // After the stitch regulator the sewing button follows its component.
    UIF::CUIFCardDeck* const byRunMode = deck(89, 11, 153, 153, m_window.getModelCurrentRunMode(),
                                              styleOf("applyCentredTextStyle"), kRunModeCards, kByUserValueOrLast);
    for (std::int32_t value = 0; value < kRunModeCards; ++value) {
        auto* card = panel(0, 0, 153, 153, styleOf("styleNormalFrameThin"), true);
        const char* const component = value == kAfterRegulator ? "ASL" : "SWC";
        // The position is 0, 0 because the deck already stands at 89, 11. Whatever the component,
        // the tap leads to the same card, kSewingChange.
        CTreeBuilder::attach(card, modeButton(0, 0, component, "w4925", kSewingLook, kSewingChange));
        // The value must be given explicitly: this deck selects by user value, not by position as
        // the home deck does.
        CTreeBuilder::attachCard(byRunMode, card, value);
    }
    return byRunMode;
}

// Four places of 95 by 60, 110 apart at x 20, 130, 240 and 350, which leaves gaps of 15. The third
// is a deck of the same size, so the advisor can change without moving its neighbours. m_homeDeck
// must be set before the call.
UIF::CUIFPanel* CSetupTreeBuild::buildBottomMenu()
{
    auto* menu = panel(0, 172, kWidth, 100, styleOf("PANEL_HOMESCREEN_MENU-NORMAL"), true);

    // The advisor of the run mode the machine came from: embroidery after
    // Embroidery, sewing otherwise.
    UIF::CUIFCardDeck* const advisors = deck(240, 20, 95, 60, m_window.getModelCurrentRunMode(),
                                             styleOf("applyCentredTextStyle"), kRunModeCards, kByUserValueOrLast);
    for (std::int32_t value = 0; value < kRunModeCards; ++value) {
        auto* card = panel(0, 0, 95, 60, styleOf("styleNormalFrameThin"), true);
        // Value 1 alone leads to the embroidery advisor. Values 0 and 2 lead to the sewing one,
        // and so does an unknown run mode, since it falls to the last card.
        const bool embroidery = value == kAfterEmbroidery;
        const Look look = embroidery ? styleOf(
                                           "BUTTON_PANEL_HOME_MENU-NORMAL + ICON_HOMESCREEN_ICON_15_007_01-NORMAL + "
                                           "ICON_HOMESCREEN_ICON_15_007_01-DISABLED")
                                     : styleOf("BUTTON_PANEL_HOME_MENU-NORMAL + ICON_HOMESCREEN_ICON_15_007_01-NORMAL");
        auto* advisor = CTreeBuilder::shape(new UIF::CUIFActionButton(0, 0, 95, 60), look, false, "w0206");
        m_builder.selectCard(advisor, CTreeBuilder::EWhen::kClick, m_homeDeck,
                             embroidery ? kEmbroideryAdvisorChange : kSewingAdvisorChange);
        CTreeBuilder::attach(card, advisor);
        CTreeBuilder::attachCard(advisors, card, value);
    }
    CTreeBuilder::attach(menu, advisors);

    auto* setup = CTreeBuilder::shape(new UIF::CUIFActionButton(20, 20, 95, 60),
                                      styleOf("BUTTON_PANEL_HOME_MENU-NORMAL + ICON_HOMESCREEN_ICON_15_003_01-NORMAL"),
                                      false, "w0208");
    // Opens card 3, which asks for kSetupRunMode with the default sub mode.
    m_builder.selectCard(setup, CTreeBuilder::EWhen::kClick, m_homeDeck, kSetupChange);
    CTreeBuilder::attach(menu, setup);

    auto* lock = CTreeBuilder::shape(new UIF::CUIFActionButton(350, 20, 95, 60),
                                     styleOf("BUTTON_PANEL_HOME_MENU-NORMAL + ICON_HOMESCREEN_ICON_15_002_01-NORMAL"),
                                     false, "w4920");
    m_builder.selectCard(lock, CTreeBuilder::EWhen::kClick, m_homeDeck, kMachineLockChange);
    CTreeBuilder::attach(menu, lock);

    // The tutorial opens on the press already, and again on the release.
    auto* tutorial = CTreeBuilder::shape(
        new UIF::CUIFActionButton(130, 20, 95, 60),
        styleOf("BUTTON_PANEL_HOME_MENU-NORMAL + ICON_HOMESCREEN_ICON_15_004_01-NORMAL"), false, "w0207");
    // Both actions write the same card number, so the release repeats the selection and does not
    // toggle it. The cast is needed because selectors hold floats; small card numbers are exact in
    // a float.
    tutorial->addPressAction(new UIF::CUIFActionSelectValue(m_homeDeck->selector(), static_cast<float>(kTutorialCard)));
    tutorial->addReleaseAction(
        new UIF::CUIFActionSelectValue(m_homeDeck->selector(), static_cast<float>(kTutorialCard)));
    CTreeBuilder::attach(menu, tutorial);
    return menu;
}

// Builds a card that requests a mode by being shown. Nothing here turns the deck back afterwards:
// the home deck's own show action selects card 0 the next time the home screen appears, which
// keeps an old request from being shown and run again.
UIF::CUIFPanel* CSetupTreeBuild::modeChangeCard(std::int32_t runMode, std::int32_t subMode)
{
    // The hourglass while the machine changes its mode.
    auto* card = panel(0, 0, kWidth, kHeight, styleOf("ICONHOURGLASS_NORMAL"), false);
    // changeMode may return null; the card then gets no timer and is the hourglass alone.
    if (UIF::IUIFActionCB* const change = changeMode(runMode, subMode)) {
        // setTimedAction hands back the action that starts the timer. The show starts it, and the
        // change runs from the timer, not inside the show itself.
        card->addShowAction(card->setTimedAction(kChangeDelayMs, 0, change));
    }
    return card;
}

// The tutorial proper is card 1 of an inner deck whose card 0 is the hourglass. The deck moves on
// by itself after the tick, so the order of the two attach calls below matters.
UIF::CUIFPanel* CSetupTreeBuild::buildTutorialPage()
{
    auto* page = panel(0, 0, kWidth, kHeight, styleOf("styleNormalFrameFlat"), true);
    auto* inner = panel(0, 0, kWidth, kHeight, styleOf("styleNormalFrameThin"), true);
    // The hourglass for one tick each time the tutorial is shown.
    UIF::CUIFCardDeck* const tutorial = deck(0, 0, kWidth, kHeight, nullptr, styleOf("styleNormalFrameThin"), 2, 0, 1);
    // Puts the deck back on the hourglass for each new showing; otherwise it would still stand on
    // card 1, where the previous showing left it.
    tutorial->addShowAction(new UIF::CUIFActionSelectValue(tutorial->selector(), 0.0f));
    CTreeBuilder::attach(tutorial, panel(0, 0, kWidth, kHeight, styleOf("ICONHOURGLASS_NORMAL / thin"), false));
    CTreeBuilder::attach(tutorial, buildTutorialPanel());
    CTreeBuilder::attach(inner, tutorial);
    CTreeBuilder::attach(page, inner);
    return page;
}

// Builds the HTML page, its two paging buttons and the close button, and keeps the page and the
// paging buttons in members. No paging action is bound in this method.
UIF::CUIFPanel* CSetupTreeBuild::buildTutorialPanel()
{
    auto* tutorial = panel(0, 0, kWidth, kHeight, styleOf("PANELMAINMENUSETUPTUTORIAL"), true);
    auto* frame = panel(11, 11, 407, 250, styleOf("styleNormalFrameFlat"), true);
    m_tutorialPage =
        CTreeBuilder::shape(new UIF::CUIFHTMLPanel(0, 0, 407, 250), styleOf("styleNormalFrameFlat"), false);
    m_tutorialPage->loadPage(kTutorialHtml, true);
    // The knobs scroll the page while it is shown.
    m_builder.pushValue(m_tutorialPage, CTreeBuilder::kEncoder1, m_tutorialPage->scrollModel(), 0.0f, kKnob1Step);
    m_builder.pushValue(m_tutorialPage, CTreeBuilder::kEncoder2, m_tutorialPage->scrollModel(), 0.0f, kKnob2Step);
    m_builder.popOnHide(m_tutorialPage, CTreeBuilder::kEncoder1);
    m_builder.popOnHide(m_tutorialPage, CTreeBuilder::kEncoder2);
    CTreeBuilder::attach(frame, m_tutorialPage);
    CTreeBuilder::attach(tutorial, frame);

    // "Lower" means the place on the screen: y 216 against 168 for the other, with 4 pixels
    // between them. It carries the PREV picture and is kept as m_tutorialBack.
    auto* lower = CTreeBuilder::shape(new UIF::CUIFActionButton(428, 216, 44, 44),
                                      styleOf("BUTTONPAGINGTUTORIALPREVNORMAL"), false);
    lower->setPressMode(UIF::CUIFClickable::kModeRepeat);
    m_tutorialBack = lower;
    CTreeBuilder::attach(tutorial, lower);
    auto* upper = CTreeBuilder::shape(new UIF::CUIFActionButton(428, 168, 44, 44),
                                      styleOf("BUTTONPAGINGTUTORIALNEXTNORMAL"), false);
    upper->setPressMode(UIF::CUIFClickable::kModeRepeat);
    m_tutorialForward = upper;
    CTreeBuilder::attach(tutorial, upper);

    auto* close = CTreeBuilder::shape(new UIF::CUIFActionButton(434, 3, 43, 43), styleOf("BUTTONPANELCLOSENORMAL"),
                                      false, "w0266");
    // A style word of 0 also clears the click on press: it closes on release.
    close->setStyle(0);
    // Going back to card 0 shows the mode selection page again, so that page's show action also
    // puts the setup pages on their menu.
    m_builder.selectCard(close, CTreeBuilder::EWhen::kClick, m_homeDeck, kModeSelection);
    CTreeBuilder::attach(tutorial, close);
    return tutorial;
}

}  // namespace UIM43
