// The sewing-settings area: its menu, the two value-dial pages, the programmable-buttons menu and the pages it opens, and the elements every settings page's head and controls are made of.
#include "UIM43/setup/CSetupTreeBuild.h"

#include "UIM43/setup/CUIWinSetup.h"
#include "UIM43/setup/SetupTreeStyles.h"

#include "UICI/CUIParamAdapter.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFActionSelectValue.h"
#include "UIF/CUIFBarGraph.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFClickable.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFValueButton.h"

namespace UIM43 {

using setuptree::styleOf;

namespace {

// The sub mode showing the sewing-settings area announces.
constexpr std::int32_t kSubModeSettingsSewing = 162;

// Cards of the sewing-settings area.
constexpr std::int32_t kSewingCards = 11;
// These numbers are positions in the deck and follow the order of the attach() calls in
// buildSewingSettingsArea(). The eleventh card, number 10, has no constant because no button here
// selects it.
constexpr std::int32_t kSewingMenu = 0;
constexpr std::int32_t kThreadTensionCard = 1;
constexpr std::int32_t kSpeedLimitCard = 2;
constexpr std::int32_t kProgrammableButtonsCard = 3;
constexpr std::int32_t kPresserFootCard = 4;
constexpr std::int32_t kThreadCutterCard = 5;
constexpr std::int32_t kQuickReverseCard = 6;
constexpr std::int32_t kPatternEndCard = 7;
constexpr std::int32_t kNeedleStopCard = 8;
// Opened from the sewing menu itself, although its page is attached after those of the
// programmable buttons.
constexpr std::int32_t kBackKickCard = 9;

// The setup menu, card 0 of the page deck.
constexpr std::int32_t kSetupMenu = 0;

// Parameters of the menu and the two dials.
constexpr std::int32_t kTieUpStitches = 403;
// Ids of the parameters behind the two dial pages; the page built for an id binds all of its
// controls to it.
constexpr std::int32_t kSewThreadTension = 15;
constexpr std::int32_t kSewSpeedLimit = 307;

// The slider's marker widgets: the handle follows the value, the mark the
// default.
constexpr std::uint16_t kHandleId = 1;
// Both ids appear twice in valueSlider(), in setMarker() on a track and in the constructor of the
// panel it moves. The two have to agree, or the track does not find its marker.
constexpr std::uint16_t kDefaultMarkId = 2;

// Every page icon slides in 64 pixels from the left in half a second.
constexpr std::int32_t kIconSlide = -64;
// In milliseconds.
constexpr std::int32_t kIconSlideMs = 500;

// Help key shared by the dial and the value text lying on it, so both explain the same thing.
constexpr const char* kValueHelp = "w4744";

}  // namespace

// The one way by which the builders reach a parameter. The result is null when the window has no
// sub application, so the tree can be built without one and callers must accept null.
UICI::CUIParamAdapter* CSetupTreeBuild::parameter(std::int32_t id) const
{
    // The test comes first so that parameterAdapter() is called only when a sub application
    // exists.
    return m_window.subApp() != nullptr ? m_window.parameterAdapter(id) : nullptr;
}

// Makes a panel that shows a model's value, or an empty one of the same size if there is no model,
// so the layout does not depend on whether parameters are available.
UIF::CUIFPanel* CSetupTreeBuild::modelPanel(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height,
                                            UIF::CUIFPresentationModel* model)
{
    return model != nullptr ? new UIF::CUIFPanel(x, y, width, height, model) : new UIF::CUIFPanel(x, y, width, height);
}

// The first crumb of a page head, leading to the setup menu. It takes m_pageDeck as its target, so
// that deck must be set before any page is built.
UIF::CUIFActionButton* CSetupTreeBuild::rootCrumb()
{
    auto* crumb =
        CTreeBuilder::shape(new UIF::CUIFActionButton(3, 3, 56, 39),
                            styleOf("BUTTONPANELBREADCRUMBFIRST + ICONBREADCRUMBSETUPNORMAL / button"), false);
    m_builder.selectCard(crumb, CTreeBuilder::EWhen::kClick, m_pageDeck, kSetupMenu);
    return crumb;
}

// A further crumb of the head. Height, top and width are fixed; callers give the place, 47 for the
// second and 91 for the third, 44 pixels apart from the first at 3.
UIF::CUIFActionButton* CSetupTreeBuild::crumbButton(std::int16_t x, Look look, UIF::CUIFCardDeck* deck,
                                                    std::int32_t card)
{
    auto* crumb = CTreeBuilder::shape(new UIF::CUIFActionButton(x, 3, 56, 39), look, false);
    m_builder.selectCard(crumb, CTreeBuilder::EWhen::kClick, deck, card);
    return crumb;
}

// The last element of a page head, which names the current page. The icon moves inside a holder
// that stays in place, so the slide does not disturb its neighbours.
UIF::CUIFPanel* CSetupTreeBuild::pageIcon(std::int16_t x, Look holderLook, Look iconLook)
{
    auto* holder = panel(x, 3, 56, 39, holderLook, true);
    auto* icon = panel(0, 0, 56, 39, iconLook, false);
    // The slide begins at -64, and with a width of 56 the icon's right edge is then at -8, fully
    // outside the holder.
    CTreeBuilder::fader(icon, 0, kIconSlide, 0, kIconSlideMs);
    CTreeBuilder::attach(holder, icon);
    return holder;
}

// A menu button that opens a card on a click. The deck pointer is taken as it is now, so the deck
// has to be created before the pages that lead to it.
UIF::CUIFActionButton* CSetupTreeBuild::entryButton(std::int16_t x, std::int16_t y, std::int16_t width,
                                                    std::int16_t height, Look look, const char* help,
                                                    UIF::CUIFCardDeck* deck, std::int32_t card)
{
    auto* entry = CTreeBuilder::shape(new UIF::CUIFActionButton(x, y, width, height), look, false, help);
    entry->clearPressedFeedback();
    m_builder.selectCard(entry, CTreeBuilder::EWhen::kClick, deck, card);
    return entry;
}

// A key that changes a parameter by a fixed amount per press; the sign of the step makes it a
// minus or a plus key. On the thread tension page the two get -0.025 and 0.025.
UIF::CUIFValueButton* CSetupTreeBuild::stepButton(std::int16_t x, std::int16_t y, std::int16_t width,
                                                  std::int16_t height, std::int32_t id, float step, Look look,
                                                  const char* help)
{
    auto* key = CTreeBuilder::shape(new UIF::CUIFValueButton(x, y, width, height, parameter(id)), look, false, help);
    key->setStep(step);
    // Holding the key repeats the step, so a long way through the range needs no series of taps.
    key->setPressMode(UIF::CUIFClickable::kModeRepeat);
    // At the end of the range the value stays there; a held minus key must not jump from the
    // smallest value to the largest.
    key->setWrapAround(false);
    return key;
}

// A button that writes one given value, whatever the parameter held before. Several of them on the
// same id form a choice between values.
UIF::CUIFValueButton* CSetupTreeBuild::choiceButton(std::int16_t x, std::int16_t y, std::int16_t width,
                                                    std::int16_t height, std::int32_t id, float value, Look look,
                                                    const char* help)
{
    auto* choice = CTreeBuilder::shape(new UIF::CUIFValueButton(x, y, width, height, parameter(id)), look, false, help);
    // Fixed mode makes the press use the value set next; without it the button would go on working
    // in its default mode.
    choice->setMode(UIF::CUIFValueButton::kModeFixed);
    choice->setFixedValue(value);
    return choice;
}

// Sets neither mode nor step and so relies on the value button's defaults for switching the
// parameter over.
UIF::CUIFValueButton* CSetupTreeBuild::switchButton(std::int16_t x, std::int16_t y, std::int16_t width,
                                                    std::int16_t height, std::int32_t id, Look look, const char* help)
{
    return CTreeBuilder::shape(new UIF::CUIFValueButton(x, y, width, height, parameter(id)), look, false, help);
}

// Binds both knobs to the same parameter. The one-knob overload makes the dial and binds the first
// knob, and only the second is added here, so a change to the dial's look or mode belongs in the
// overload.
UIF::CUIFValueButton* CSetupTreeBuild::dialButton(std::int16_t x, std::int16_t y, std::int16_t width,
                                                  std::int16_t height, std::int32_t id, Look look, float angle,
                                                  float step)
{
    // Bind 1, unbind 1, bind 2, unbind 2: each knob's push while shown, its
    // pop once hidden.
    UIF::CUIFValueButton* const dial = dialButton(x, y, width, height, id, look, angle, step, CTreeBuilder::kEncoder1);
    // Gets the same angle and step as the first knob, so it makes no difference which of the two
    // is turned.
    m_builder.pushParameter(dial, CTreeBuilder::kEncoder2, parameter(id), angle, step);
    m_builder.popOnHide(dial, CTreeBuilder::kEncoder2);
    return dial;
}

// Makes the dial for a single knob: the button shows its state, while the knob changes the
// parameter as long as the dial is shown.
UIF::CUIFValueButton* CSetupTreeBuild::dialButton(std::int16_t x, std::int16_t y, std::int16_t width,
                                                  std::int16_t height, std::int32_t id, Look look, float angle,
                                                  float step, std::int32_t knob)
{
    auto* dial =
        CTreeBuilder::shape(new UIF::CUIFValueButton(x, y, width, height, parameter(id)), look, true, kValueHelp);
    // A press on the dial works in reset mode; stepping is left to the knob and to the minus and
    // plus keys.
    dial->setMode(UIF::CUIFValueButton::kModeReset);
    m_builder.pushParameter(dial, knob, parameter(id), angle, step);
    // Every push needs its pop on the same widget and knob. Without it the knob would go on
    // changing this parameter after the page is hidden.
    m_builder.popOnHide(dial, knob);
    return dial;
}

// Builds a slider from three bar graphs on one parameter and two small panels as markers. All
// three graphs follow the same value, so a change by touch, knob or key shows here without further
// wiring.
UIF::CUIFPanel* CSetupTreeBuild::valueSlider(std::int16_t x, std::int16_t y, std::int32_t id, const SRect& strip)
{
    // The value track moves the handle, the default track the default mark;
    // the strip over them takes the touch.
    auto* slider = panel(x, y, 182, 85, styleOf("BUTTONIDIALOGSLIDERSETUP01"), true);
    // The track runs from 18 to 162 within the 182 pixel wide panel; the default track below has
    // the same left edge and width, so handle and mark can be compared directly.
    auto* value = CTreeBuilder::shape(new UIF::CUIFBarGraph(18, 40, 144, 3, parameter(id)),
                                      styleOf("styleWhiteSelectedThreeStates"), false);
    value->setMarker(kHandleId);
    CTreeBuilder::attach(slider, value);
    auto* reference = CTreeBuilder::shape(new UIF::CUIFBarGraph(18, 45, 144, 3, parameter(id)),
                                          styleOf("stylePressedTextFont5"), false);
    // Makes this track follow the parameter's reference value instead of the current one, so its
    // mark does not move with the handle.
    reference->setShowReferenceValue(true);
    reference->setMarker(kDefaultMarkId);
    CTreeBuilder::attach(slider, reference);
    // The place given here is only a start, as the track moves the panel with the matching id. The
    // mark is attached before the handle, so the handle lies over it where both meet.
    CTreeBuilder::attach(slider, CTreeBuilder::shape(new UIF::CUIFPanel(76, 32, 18, 17, kDefaultMarkId),
                                                     styleOf("BUTTONIDIALOGSLIDERDEFAULTVALUE"), false));
    CTreeBuilder::attach(slider, CTreeBuilder::shape(new UIF::CUIFPanel(103, 24, 36, 34, kHandleId),
                                                     styleOf("BUTTONIDIALOGSLIDERHANDLE"), false));
    // Attached last so that it lies over tracks and markers. Its rectangle is relative to the
    // slider and comes from the page: 17 to 164 for the thread tension, 22 to 152 for the speed
    // limit.
    auto* touch = CTreeBuilder::shape(new UIF::CUIFBarGraph(strip.x, strip.y, strip.width, strip.height, parameter(id)),
                                      styleOf("styleNormalSelectedFlat"), false);
    touch->setMode(true);
    touch->setOwnDrawing(true);
    CTreeBuilder::attach(slider, touch);
    return slider;
}

// Builds a complete page around one parameter: slider, dial with its value text, and minus and
// plus keys are all bound to the same id and stay in step through it. Everything that differs
// between the pages comes from the SValueDial, which is only read during the call.
UIF::CUIFPanel* CSetupTreeBuild::buildValueDialPage(const SValueDial& dial)
{
    const std::int32_t id = dial.parameter;
    auto* page =
        panel(0, 0, kWidth, kHeight, styleOf("PANELMAINMENUSETUPNORMAL + PANELMAINMENUSETUPMATRIXALTERNATE13"), true);
    CTreeBuilder::attach(page, rootCrumb());
    // Card 0 of the given deck is taken as the area's menu, which any area using this page must
    // respect.
    CTreeBuilder::attach(page, crumbButton(47, dial.areaCrumb, dial.areaDeck, 0));
    CTreeBuilder::attach(page, pageIcon(91, styleOf("styleNormalFrameFlat"), dial.crumbIcon));
    const SRect& picture = dial.pictureRect;
    CTreeBuilder::attach(page, panel(picture.x, picture.y, picture.width, picture.height, dial.picture, false));

    CTreeBuilder::attach(page, valueSlider(271, 112, id, dial.strip));

    // The dial is 92 wide with the two keys of 46 directly below it: 173 + 46 = 219 is the start
    // of the plus key, and 108 + 46 = 154 the top of both.
    auto* dialButtonMade =
        dialButton(173, 108, 92, 46, id,
                   styleOf("BUTTONSETUPVALUEEDITDIALNORMALBOTH + BUTTONSETUPVALUEEDITDIALSELECTEDBOTH + "
                           "BUTTONSETUPVALUEEDITDIALDISABLEDBOTH + BUTTONSETUPVALUEEDITDIALPRESSEDBOTH"),
                   dial.knobAngle, dial.knobStep);
    const SRect& label = dial.label;
    // The text is a child of the dial, so its rectangle counts from the dial's corner: 44, 9 lands
    // at 217, 117 on the page.
    CTreeBuilder::attach(dialButtonMade,
                         CTreeBuilder::shape(modelPanel(label.x, label.y, label.width, label.height, parameter(id)),
                                             styleOf("styleTextFont5TwoStates"), false, kValueHelp));
    CTreeBuilder::attach(page, dialButtonMade);
    // The direction comes only from the sign in dial.minusStep; a positive number there would turn
    // this into a second plus key.
    CTreeBuilder::attach(
        page, stepButton(173, 154, 46, 46, id, dial.minusStep,
                         styleOf("BUTTONSETUPVALUEEDITTOGGLENORMALMINUS + BUTTONSETUPVALUEEDITTOGGLEDISABLEDMINUS + "
                                 "BUTTONSETUPVALUEEDITTOGGLEPRESSEDMINUS")));
    CTreeBuilder::attach(
        page, stepButton(219, 154, 46, 46, id, dial.plusStep,
                         styleOf("BUTTONSETUPVALUEEDITTOGGLENORMALPLUS + BUTTONSETUPVALUEEDITTOGGLEDISABLEDPLUS + "
                                 "BUTTONSETUPVALUEEDITTOGGLEPRESSEDPLUS")));
    CTreeBuilder::attach(page, homeButtonHolder());
    return page;
}

// Creates the area and its eleven cards. m_sewingDeck is assigned before the first page is built,
// since menu entries and crumbs take it as their target, and m_pageDeck must be set before that
// for the first crumb.
UIF::CUIFPanel* CSetupTreeBuild::buildSewingSettingsArea()
{
    auto* area = panel(0, 0, kWidth, kHeight, styleOf("styleNormalFrameFlat"), true);
    // Set on the area and not on the menu page, so the sub mode is requested on entering the area.
    area->addShowAction(changeMode(kSetupRunMode, kSubModeSettingsSewing));
    // Shown, the deck goes back to its menu.
    m_sewingDeck = deck(0, 0, kWidth, kHeight, nullptr, styleOf("styleNormalFrameFlat"), kSewingCards);
    // The area thus always opens on its menu, unlike the service area, which keeps its last card.
    // The action takes the selector at once, so the deck has to exist here.
    m_sewingDeck->addShowAction(new UIF::CUIFActionSelectValue(m_sewingDeck->selector(), 0.0f));
    CTreeBuilder::attach(m_sewingDeck, buildSewingSettingsMenu());

    const Look sewingCrumb = styleOf("BUTTONPANELBREADCRUMBFOLLOW + ICONBREADCRUMBSEWINGSETTINGSNORMAL / button");
    // The initializer is positional. The last four numbers are the knob's angle and step and the
    // steps of the two keys; here knob and keys both move the tension by 0.025.
    CTreeBuilder::attach(m_sewingDeck,
                         buildValueDialPage({kSewThreadTension,
                                             sewingCrumb,
                                             m_sewingDeck,
                                             styleOf("BUTTONPANELBREADCRUMBFOLLOW + ICONBREADCRUMBTHREADTENSIONNORMAL"),
                                             styleOf("ICON_12_006_01NORMAL"),
                                             {27, 48, 138, 198},
                                             {17, 18, 147, 46},
                                             {44, 9, 35, 28},
                                             0.0f,
                                             0.025f,
                                             -0.025f,
                                             0.025f}));
    // For the speed limit the knob moves in steps of 1 and the keys in steps of 10, so the knob is
    // for fine setting and the keys for longer ways.
    CTreeBuilder::attach(m_sewingDeck,
                         buildValueDialPage({kSewSpeedLimit,
                                             sewingCrumb,
                                             m_sewingDeck,
                                             styleOf("BUTTONPANELBREADCRUMBFOLLOW + ICONBREADCRUMBSPEEDNORMAL"),
                                             styleOf("ICON_12_009_01NORMAL"),
                                             {27, 48, 138, 198},
                                             {22, 16, 130, 45},
                                             {44, 9, 35, 28},
                                             400.0f,
                                             1.0f,
                                             -10.0f,
                                             10.0f}));
    // Card 3, followed by the pages for cards 4 to 9 in the order of their constants.
    CTreeBuilder::attach(m_sewingDeck, buildProgrammableButtonsMenu());
    CTreeBuilder::attach(m_sewingDeck, buildPresserFootHoverPage());
    CTreeBuilder::attach(m_sewingDeck, buildThreadCutterButtonPage());
    CTreeBuilder::attach(m_sewingDeck, buildQuickReverseButtonPage());
    CTreeBuilder::attach(m_sewingDeck, buildPatternEndButtonPage());
    CTreeBuilder::attach(m_sewingDeck, buildNeedleStopButtonPage());
    CTreeBuilder::attach(m_sewingDeck, buildFootControlBackKickPage());
    // Built but opened by no button of the window.
    CTreeBuilder::attach(m_sewingDeck, buildSecuringButtonPage());
    // The area is returned without a parent; the caller has to attach it.
    CTreeBuilder::attach(area, m_sewingDeck);
    return area;
}

// Four of the five fields open a card of the sewing deck; the fifth, the tie-up stitches, is
// switched on the spot and needs no page.
UIF::CUIFPanel* CSetupTreeBuild::buildSewingSettingsMenu()
{
    auto* page = panel(0, 0, kWidth, kHeight, styleOf("PANELMAINMENUSETUPNORMAL"), true);
    CTreeBuilder::attach(page, rootCrumb());
    CTreeBuilder::attach(page, pageIcon(47, styleOf("styleNormalSelectedFlat"),
                                        styleOf("BUTTONPANELBREADCRUMBFOLLOW + ICONBREADCRUMBSEWINGSETTINGSNORMAL")));

    auto* holder = panel(6, 42, 468, 224, styleOf("styleNormalTextFont5"), true);
    auto* entries = panel(0, 0, 468, 224, styleOf("PANELMAINMENUSETUPMATRIXALTERNATE14"), true);
    // The places are irregular by a pixel or two; they stand as given.
    CTreeBuilder::attach(entries, entryButton(11, 8, 220, 66,
                                              styleOf("BUTTONPANELMORESMALLNORMAL + ICON_12_006_01NORMAL / "
                                                      "sewing"),
                                              "w4899", m_sewingDeck, kThreadTensionCard));
    CTreeBuilder::attach(
        entries, entryButton(236, 8, 220, 66, styleOf("BUTTONPANELMORESMALLNORMAL + ICON_12_009_01NORMAL"), "w4898",
                             m_sewingDeck, kSpeedLimitCard));
    // A panel instead of a button, so a touch on its picture opens nothing and only the switch on
    // it reacts.
    auto* tieUp = panel(12, 80, 220, 66, styleOf("ICON_12_007_01NORMAL"), true, "w4731");
    // Placed within the panel: 142 from its left edge, and with a width of 63 it ends at 205 of
    // 220. The help key sits on the panel, so the switch gets none.
    CTreeBuilder::attach(tieUp,
                         switchButton(142, 4, 63, 66, kTieUpStitches,
                                      styleOf("BUTTONPANELSWITCHBACKGROUND + BUTTONPANELSWITCHSLIDER"), nullptr));
    CTreeBuilder::attach(entries, tieUp);
    CTreeBuilder::attach(
        entries, entryButton(236, 79, 220, 66, styleOf("BUTTONPANELMORESMALLNORMAL + ICON_12_008_01NORMAL"), "w5052",
                             m_sewingDeck, kProgrammableButtonsCard));
    // Goes straight to card 9, without passing through the programmable-buttons menu.
    CTreeBuilder::attach(
        entries, entryButton(10, 149, 220, 66, styleOf("BUTTONPANELMORESMALLNORMAL + ICON_12_060_01NORMAL"), "w5103",
                             m_sewingDeck, kBackKickCard));
    CTreeBuilder::attach(holder, entries);
    CTreeBuilder::attach(page, holder);
    CTreeBuilder::attach(page, homeButtonHolder());
    return page;
}

// Five buttons lead to the pages of the programmable buttons. Four stand in nested panels, the
// quick reverse button on the page itself, and all of them select cards of m_sewingDeck.
UIF::CUIFPanel* CSetupTreeBuild::buildProgrammableButtonsMenu()
{
    auto* page = panel(0, 0, kWidth, kHeight, styleOf("PANELMAINMENUSETUPNORMAL"), true);
    // These nested panels each cover the whole page. They are therefore attached before the
    // crumbs, the quick reverse button and the home button, which would otherwise lie beneath
    // them.
    auto* outer = panel(0, 0, kWidth, kHeight, styleOf("applyCentredTextStyle"), true);
    auto* middle = panel(0, 0, kWidth, kHeight, styleOf("styleNormalFrameThin"), true);
    auto* inner = panel(0, 0, kWidth, kHeight, styleOf("styleNormalFrameThin"), true);
    auto* buttons = panel(0, 0, kWidth, kHeight, styleOf("PANELMAINMENUSETUPMATRIXALTERNATE19"), true);
    CTreeBuilder::attach(buttons, entryButton(356, 122, 106, 66, styleOf("NEEDLESTOPNORMAL / button"), "w5056",
                                              m_sewingDeck, kNeedleStopCard));
    CTreeBuilder::attach(buttons, entryButton(18, 51, 106, 66, styleOf("PRESSERFOOTNORMAL / button"), "w4751",
                                              m_sewingDeck, kPresserFootCard));
    // The holder carries the place on the page, so the panel and the button inside it both start
    // at 0, 0. Moving the button means changing the holder only.
    auto* patternEndHolder = panel(356, 51, 106, 66, styleOf("applyCentredTextStyle"), true);
    auto* patternEndPanel = panel(0, 0, 106, 66, styleOf("styleNormalFrameThin"), true);
    CTreeBuilder::attach(patternEndPanel, entryButton(0, 0, 106, 66, styleOf("PATTERNENDNORMAL / button"), "w5055",
                                                      m_sewingDeck, kPatternEndCard));
    CTreeBuilder::attach(patternEndHolder, patternEndPanel);
    CTreeBuilder::attach(buttons, patternEndHolder);
    CTreeBuilder::attach(buttons, entryButton(18, 122, 106, 66, styleOf("THREADCUTTERNORMAL / button"), "w5053",
                                              m_sewingDeck, kThreadCutterCard));
    CTreeBuilder::attach(inner, buttons);
    CTreeBuilder::attach(middle, inner);
    CTreeBuilder::attach(outer, middle);
    CTreeBuilder::attach(page, outer);

    CTreeBuilder::attach(page, rootCrumb());
    // Leads one level up, to the sewing menu on card 0 of the same deck; the first crumb leaves
    // the area for the setup menu.
    CTreeBuilder::attach(page, crumbButton(47,
                                           styleOf("BUTTONPANELBREADCRUMBFOLLOW + ICONBREADCRUMBSEWINGSETTINGSNORMAL / "
                                                   "button"),
                                           m_sewingDeck, kSewingMenu));
    CTreeBuilder::attach(page,
                         pageIcon(91, styleOf("styleNormalFrameFlat"),
                                  styleOf("BUTTONPANELBREADCRUMBFOLLOW + ICONBREADCRUMBPROGRAMMABLEBUTTONSNORMAL")));
    // Continues the left column of the nested panels in steps of 71 pixels: 51, 122, 193. Both
    // parents begin at 0, 0, so the coordinates can be compared directly.
    CTreeBuilder::attach(page, entryButton(18, 193, 106, 66, styleOf("QUICKREVERSENORMAL / button"), "w5054",
                                           m_sewingDeck, kQuickReverseCard));
    CTreeBuilder::attach(page, homeButtonHolder());
    return page;
}

}  // namespace UIM43
