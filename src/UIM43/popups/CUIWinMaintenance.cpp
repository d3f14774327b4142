/*
 * Builds a window that shows one of three maintenance reminders: oiling, service or thread cutter
 * cleaning. The outer deck is driven by the maintenance model, whose value is matched with the
 * user value stored on each card. The cleaning card holds a second deck with its own model, which
 * leads from a guide page to the cleaning instructions. Those instructions sit in a third deck,
 * driven by whether a subsystem is registered. The free functions supply the cards, crumbs and
 * buttons, and the member functions add what needs the model or the close action.
 */
#include "UIM43/popups/CUIWinMaintenance.h"

#include "UIM43/popups/CUIPopupLooks.h"

#include "UICUtil/CUIModelIsSubSystemRegistered.h"
#include "UICUtil/CUIModelMaintenance.h"
#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFActionSelectValue.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFDerivedModels.h"
#include "UIF/CUIFFader.h"
#include "UIF/CUIFPanel.h"
#include "UIF/IUIFBitmapStreamFactory.h"

#include <array>

namespace UIM43 {

namespace {

using UIF::CUIFColor;
using Looks = CUIPopupLooks;

constexpr std::int32_t kTextFont = 5;
constexpr std::int16_t kCloseSize = 39;
constexpr std::int32_t kStateSelected = 2;
constexpr std::int32_t kStatePressed = 4;
constexpr std::int32_t kStateHeld = 6;
// Position of the instructions in the cleaning card's inner deck; the guide added before them is
// 0.
constexpr std::int32_t kStepCleaning = 1;

struct SPlace {
    std::int16_t x, y, width, height;
};
// Placements fit a screen of 480 by 272. The help page ends at x 13 + 403 = 416, just short of the
// OK and cancel column at 422.
constexpr SPlace kPage{13, 48, 403, 210};
constexpr SPlace kCardClose{437, 3, 39, 39};
constexpr SPlace kStepClose{440, 3, 39, 39};
constexpr SPlace kCrumb{3, 3, 56, 39};
constexpr SPlace kOk{422, 221, 56, 40};
constexpr SPlace kCancel{422, 177, 56, 40};
constexpr SPlace kGuideFrame{13, 10, 410, 210};
constexpr SPlace kContinue{336, 222, 82, 44};
constexpr SPlace kGuideCancel{257, 222, 82, 44};
constexpr SPlace kGuideDeck{13, 48, 410, 210};
// Smaller than the crumb width of 56, so each crumb of the trail overlaps the one before it by 12
// pixels.
constexpr std::int16_t kCrumbPitch = 44;
// The trail of the cleaning step: Setup, machine settings, service, cleaning, thread cutter.
constexpr std::array<const char*, 4> kTrailIcons{"ICONBREADCRUMBMACHINESETTINGSNORMAL", "ICONBREADCRUMBSERVICENORMAL",
                                                 "ICONBREADCRUMBCLEANINGNORMAL", "ICONBREADCRUMBTHREADCUTTERNORMAL"};
// The last crumb slides in from the left each time the step is shown.
constexpr std::int32_t kFadeOffsetX = -64;
constexpr std::int32_t kFadeCurve = 1;
constexpr std::int32_t kFadeMs = 500;

UIF::CUIFPresentationModel* backgroundModel()
{
    // A missing bitmap factory yields null, and the root panel is then built without a
    // presentation model.
    UIF::IUIFBitmapStreamFactory* const factory = UIF::bitmapStreamFactory();
    return factory != nullptr ? factory->backgroundImageModel() : nullptr;
}

// A full-size panel with one aspect, for state 0. createCleaningGuide later changes that aspect in
// place, so it has to be there when this returns.
UIF::CUIFPanel* cardPanel(const char* background)
{
    auto* card = new UIF::CUIFPanel(0, 0, CUIWinMaintenance::kWidth, CUIWinMaintenance::kHeight);
    UIF::CUIFVisualAspect* const look = Looks::aspect(0, CUIFColor(false), Looks::kFrameNone);
    Looks::setBackground(look, background, Looks::centred(), Looks::white());
    card->addVisualAspect(look);
    return card;
}

// A breadcrumb panel: its background at `backgroundMode` and the icon at the left edge + `iconOffset`.
UIF::CUIFPanel* crumb(std::int16_t x, std::int16_t y, const char* background, std::int32_t backgroundMode,
                      const char* icon, std::int16_t iconOffset)
{
    // The position varies but the size is always that of kCrumb, which the trail's pitch and the
    // sliding crumb's holder rely on.
    auto* panel = new UIF::CUIFPanel(x, y, kCrumb.width, kCrumb.height);
    UIF::CUIFVisualAspect* const look = Looks::aspect(0, CUIFColor(false), Looks::kFrameNone);
    Looks::setBackground(look, background, Looks::placed(backgroundMode, 0, Looks::kCentre, 0), Looks::white());
    Looks::setForeground(look, icon, Looks::placed(Looks::kEdge, iconOffset, Looks::kCentre, 0), Looks::white());
    panel->addVisualAspect(look);
    return panel;
}

// The oiling and service cards' breadcrumb button, which does nothing.
UIF::CUIFActionButton* crumbButton(const char* icon)
{
    auto* button = new UIF::CUIFActionButton(kCrumb.x, kCrumb.y, kCrumb.width, kCrumb.height);
    UIF::CUIFVisualAspect* const normal = Looks::aspect(0, CUIFColor(false), Looks::kFrameNone);
    Looks::setBackground(normal, "BUTTONPANELBREADCRUMBFIRST", Looks::placed(Looks::kEdge, 0, Looks::kCentre, 0),
                         Looks::white());
    Looks::setForeground(normal, icon, Looks::centred(), Looks::white());
    button->addVisualAspect(normal);
    UIF::CUIFVisualAspect* const selected = Looks::aspect(kStateSelected, CUIFColor(false), Looks::kFrameNone);
    Looks::setBackground(selected, "BUTTONPANELBREADCRUMBFIRST", Looks::placed(Looks::kEdge, 0, Looks::kCentre, 0),
                         Looks::white());
    Looks::setForeground(selected, "ICONBREADCRUMBSETUPNORMAL", Looks::placed(Looks::kEdge, 4, Looks::kCentre, 0),
                         Looks::white());
    button->addVisualAspect(selected);
    return button;
}

// A keyboard-panel button: thin frame and `normal` at rest, no frame and `pressed` when selected or held.
UIF::CUIFActionButton* keyButton(const SPlace& place, const char* normal, const char* pressed)
{
    auto* button = new UIF::CUIFActionButton(place.x, place.y, place.width, place.height);
    UIF::CUIFVisualAspect* const rest = Looks::aspect(0, CUIFColor(false), Looks::kFrameThin, Looks::black());
    Looks::setBackground(rest, normal, Looks::centred(), Looks::black());
    button->addVisualAspect(rest);
    // Selected and held share one look, so the button appears pressed in either state.
    for (const std::uint32_t state : {kStateSelected, kStateHeld}) {
        UIF::CUIFVisualAspect* const down = Looks::aspect(state, CUIFColor(false), Looks::kFrameNone);
        Looks::setBackground(down, pressed, Looks::centred(), Looks::black());
        button->addVisualAspect(down);
    }
    return button;
}

// A big confirmation-panel button: `normal` at rest (and selected when `selectedIsNormal`), `pressed` held.
UIF::CUIFActionButton* bigButton(const SPlace& place, const char* normal, const char* pressed, bool selectedIsNormal)
{
    auto* button = new UIF::CUIFActionButton(place.x, place.y, place.width, place.height);
    // Pairs each state with its picture. Continue passes true and gets normal, normal, pressed for
    // states 0, 2 and 6; the guide's cancel passes false and gets normal, pressed, pressed.
    const std::array<std::pair<std::uint32_t, const char*>, 3> looks{
        {{0, normal}, {kStateSelected, selectedIsNormal ? normal : pressed}, {kStateHeld, pressed}}};
    for (const auto& [state, picture] : looks) {
        UIF::CUIFVisualAspect* const look = Looks::aspect(state, CUIFColor(false), Looks::kFrameNone);
        Looks::setBackground(look, picture, Looks::centred(), Looks::white());
        button->addVisualAspect(look);
    }
    return button;
}

}  // namespace

CUIWinMaintenance::CUIWinMaintenance(UICUtil::CUIModelMaintenance* model) : IUIWinMaintenance(model)
{
}

UIF::CUIFWidget* CUIWinMaintenance::createWindow()
{
    auto* root = new UIF::CUIFPanel(0, 0, kWidth, kHeight, backgroundModel());
    UIF::CUIFVisualAspect* const rootLook = Looks::aspect(0, CUIFColor(false), Looks::kFrameNone);
    Looks::setModelText(rootLook, Looks::centred(), Looks::black(), kTextFont);
    root->addVisualAspect(rootLook);
    // The deck follows the reminder: no card for 0.
    auto* deck = new UIF::CUIFCardDeck(0, 0, kWidth, kHeight, model());
    deck->addVisualAspect(Looks::aspect(0, CUIFColor(false), Looks::kFrameNone));
    // Cards are chosen by their stored user value and not by position. Their order here is
    // therefore free, but a new card must set a reminder value of its own or the deck cannot find
    // it.
    deck->setPagingMode(UIF::CUIFCardDeck::kModeUserValue);
    deck->addCard(createOilingCard());
    deck->addCard(createServiceCard());
    deck->addCard(createCleaningCard());
    root->add(deck, false);
    return root;
}

// Shared by all the cards, with the position passed in because the step pages place it 3 pixels
// further right than the oiling and service cards. The size comes from kCloseSize, so the width
// and height in those placements have no effect here.
UIF::CUIFActionButton* CUIWinMaintenance::createCloseButton(std::int16_t x, std::int16_t y)
{
    auto* button = new UIF::CUIFActionButton(x, y, kCloseSize, kCloseSize);
    UIF::CUIFVisualAspect* const normal = Looks::aspect(0, CUIFColor(false), Looks::kFrameNone);
    Looks::setBackground(normal, "BUTTONPANELCLOSENORMAL", Looks::centred(), Looks::white());
    button->addVisualAspect(normal);
    UIF::CUIFVisualAspect* const pressed = Looks::aspect(kStatePressed, CUIFColor(false), Looks::kFrameNone);
    Looks::setBackground(pressed, "BACK", Looks::placed(Looks::kCentre, 0, Looks::kEdge, 0, true), Looks::white());
    Looks::setForeground(pressed, "I_SMALL_ALERT", Looks::centred(), Looks::white());
    button->addVisualAspect(pressed);
    UIF::CUIFVisualAspect* const held = Looks::aspect(kStateHeld, CUIFColor(false), Looks::kFrameNone);
    Looks::setBackground(held, "BUTTONPANELCLOSEPRESSED", Looks::centred(), Looks::white());
    button->addVisualAspect(held);
    // Closes without confirming anything, whichever card the button is on.
    button->addClickAction(closeAction());
    return button;
}

// The one card that can confirm the maintenance: OK runs the model's confirm action and then
// closes, while cancel and the close button just close.
UIF::CUIFPanel* CUIWinMaintenance::createOilingCard()
{
    UIF::CUIFPanel* const card = cardPanel("PANELMAINMENUSETUPTUTORIAL");
    // This number is what the outer deck compares with the model's value to show the card.
    card->setUserValueFromInt(UICUtil::CUIModelMaintenance::kReminderOiling);
    card->add(Looks::helpPage(kPage.x, kPage.y, kPage.width, kPage.height, "t058.htm"), false);
    card->add(createCloseButton(kCardClose.x, kCardClose.y), false);
    card->add(crumbButton("ICONBREADCRUMBOILNORMAL"), false);
    UIF::CUIFActionButton* const ok =
        keyButton(kOk, "BUTTONPANELKEYBOARDCONFIRMATIONNORMAL02", "BUTTONPANELKEYBOARDCONFIRMATIONPRESSED02");
    // The counter's reset first, then the window goes at once.
    if (model() != nullptr && model()->getActionConfirmMaintenance() != nullptr) {
        // Without a model or an action, OK still closes the window but resets nothing.
        ok->addClickAction(model()->getActionConfirmMaintenance());
    }
    ok->addClickAction(closeAction());
    card->add(ok, false);
    UIF::CUIFActionButton* const cancel =
        keyButton(kCancel, "BUTTONPANELKEYBOARDCANCELATIONNORMAL02", "BUTTONPANELKEYBOARDCANCELATIONPRESSED02");
    // Leaves the counter alone, since the confirm action is bound to OK and not to this button.
    cancel->addClickAction(closeAction());
    card->add(cancel, false);
    return card;
}

// For reading only: a help page, a close button and a crumb without an action. There is no OK, so
// the reminder cannot be confirmed from here.
UIF::CUIFPanel* CUIWinMaintenance::createServiceCard()
{
    UIF::CUIFPanel* const card = cardPanel("PANELMAINMENUSETUPTUTORIAL");
    card->setUserValueFromInt(UICUtil::CUIModelMaintenance::kReminderService);
    card->add(Looks::helpPage(kPage.x, kPage.y, kPage.width, kPage.height, "m23.htm"), false);
    card->add(createCloseButton(kCardClose.x, kCardClose.y), false);
    card->add(crumbButton("ICONBREADCRUMBSERVICENORMAL"), false);
    return card;
}

// A reminder in two steps. The outer deck sees a single card; the inner deck fills it and switches
// between the guide and the instructions without touching the maintenance model.
UIF::CUIFPanel* CUIWinMaintenance::createCleaningCard()
{
    UIF::CUIFPanel* const card = cardPanel("PANELMAINMENUSETUPTUTORIAL");
    card->setUserValueFromInt(UICUtil::CUIModelMaintenance::kReminderThreadCutterCleaning);
    // Two steps need a range of one, for instance 0 to 1. The model is separate from the
    // reminder's, so moving on to the instructions does not turn the outer deck.
    auto* steps = new UIF::CUIFDefaultValueModel();
    steps->setMaximum(steps->minimum() + 1.0f);
    // No paging mode is set here, unlike on the outer deck, and the step cards carry no user
    // value: the order of the addCard calls gives their numbers.
    auto* deck = new UIF::CUIFCardDeck(0, 0, kWidth, kHeight, steps);
    deck->addVisualAspect(Looks::aspect(0, CUIFColor(false), Looks::kFrameNone));

    UIF::CUIFPanel* const guide = cardPanel("PANELPOPUPKEYBOARD");
    // helpPage makes a panel without a frame, so this one around it supplies the black line. It
    // ends at y 10 + 210 = 220, just above the buttons at 222.
    auto* frame = new UIF::CUIFPanel(kGuideFrame.x, kGuideFrame.y, kGuideFrame.width, kGuideFrame.height);
    frame->addVisualAspect(Looks::aspect(0, CUIFColor(false), Looks::kFrameDrawn, Looks::black()));
    // Positions are relative to the parent, so 0, 0 with the frame's own size fills the frame.
    frame->add(Looks::helpPage(0, 0, kGuideFrame.width, kGuideFrame.height, "m99.htm"), false);
    guide->add(frame, false);
    UIF::CUIFActionButton* const next =
        bigButton(kContinue, "BUTTONPANELCONFIRMATIONBIGNORMAL", "BUTTONPANELCONFIRMATIONBIGPRESSED", true);
    // Continue writes 1 to the step model, which brings up the second card.
    next->addClickAction(new UIF::CUIFActionSelectValue(steps, static_cast<float>(kStepCleaning)));
    guide->add(next, false);
    UIF::CUIFActionButton* const cancel =
        bigButton(kGuideCancel, "BUTTONPANELCANCELATIONBIGNORMAL", "BUTTONPANELCANCELATIONBIGPRESSED", false);
    cancel->addClickAction(closeAction());
    guide->add(cancel, false);
    guide->add(createCloseButton(kStepClose.x, kStepClose.y), false);
    // The guide must be added first: kStepCleaning counts on the instructions being second.
    deck->addCard(guide);
    deck->addCard(createCleaningGuide());
    card->add(deck, false);
    return card;
}

// Builds the instructions page: a trail of five crumbs along the top and, below it, a deck that
// picks the guide for the machine's equipment. The close button is the one way out that this page
// offers.
UIF::CUIFPanel* CUIWinMaintenance::createCleaningGuide()
{
    UIF::CUIFPanel* const step = cardPanel("PANELMAINMENUSETUPTUTORIAL");
    // cardPanel sets no frame colour, so it is added afterwards on the aspect in use. The check
    // covers a panel that has no current aspect.
    if (UIF::CUIFVisualAspect* const look = step->currentVisualAspect()) {
        look->frameColor() = Looks::black();
    }
    step->add(createCloseButton(kStepClose.x, kStepClose.y), false);
    step->add(crumb(kCrumb.x, kCrumb.y, "BUTTONPANELBREADCRUMBFIRST", Looks::kEdge, "ICONBREADCRUMBSETUPNORMAL", 8),
              false);
    for (std::size_t i = 0; i < kTrailIcons.size(); ++i) {
        // The first crumb is already placed at x 3, hence i + 1: the four icons land at 47, 91,
        // 135 and 179.
        const auto x = static_cast<std::int16_t>(kCrumb.x + kCrumbPitch * static_cast<std::int16_t>(i + 1));
        // True for the first three icons, which stay still; the fourth falls through to the
        // animated case.
        if (i + 1 < kTrailIcons.size()) {
            step->add(crumb(x, kCrumb.y, "BUTTONPANELBREADCRUMBFOLLOW", Looks::kCentre, kTrailIcons[i], 8), false);
            continue;
        }
        // The last crumb moves inside a holder of its own.
        auto* holder = new UIF::CUIFPanel(x, kCrumb.y, kCrumb.width, kCrumb.height);
        // The holder stays in the trail's last place and draws nothing itself, so the fader can
        // move the crumb without moving its slot.
        holder->addVisualAspect(Looks::aspect(0, CUIFColor(false), Looks::kFrameNone));
        // At 0, 0 because the holder already carries the position in the trail.
        UIF::CUIFPanel* const last = crumb(0, 0, "BUTTONPANELBREADCRUMBFOLLOW", Looks::kCentre, kTrailIcons[i], 8);
        // The crumb starts 64 pixels to the left. That is more than its width of 56, so it spans
        // -64 to -8 and lies wholly outside the holder at first, then reaches its place in 500 ms.
        last->addShowAction(new UIF::CUIFFader(last, 0, kFadeOffsetX, 0, kFadeCurve, kFadeMs, nullptr,
                                               UIF::CUIFFader::kSnapshotAutomatic));
        holder->add(last, false);
        step->add(holder, false);
    }
    // The deck needs a value model, so the presence check is wrapped in an adapter that turns its
    // answer into a card number.
    auto* presence = new UICUtil::CUIModelIsSubSystemRegistered("FFY");
    auto* guides = new UIF::CUIFCardDeck(kGuideDeck.x, kGuideDeck.y, kGuideDeck.width, kGuideDeck.height,
                                         new UIF::CUIFPresentationToValueModel(presence));
    // A thin frame; the selector's value is not shown.
    guides->addVisualAspect(Looks::aspect(0, CUIFColor(false), Looks::kFrameThin, Looks::black()));
    // One card for each answer of the presence check, so that the deck has a page to show for 0 as
    // well as for 1.
    for (int card = 0; card < 2; ++card) {
        auto* page = new UIF::CUIFPanel(0, 0, kGuideDeck.width, kGuideDeck.height);
        page->addVisualAspect(Looks::aspect(0, CUIFColor(false), Looks::kFrameNone));
        // Uses the size of kPage, 403 wide, which leaves 7 pixels of the deck's 410 free on the
        // right.
        page->add(Looks::helpPage(0, 0, kPage.width, kPage.height, "t154.htm"), false);
        guides->addCard(page);
    }
    step->add(guides, false);
    return step;
}

}  // namespace UIM43
