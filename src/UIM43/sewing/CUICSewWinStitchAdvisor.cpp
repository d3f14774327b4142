/*
 * Builds the stitch advisor's window around a model that holds the choices; the widgets bind to
 * its page, fabric and technique models and to its parameters. Three decks are nested: the outer
 * one shows an hourglass and then the pages, the next the fabric or the technique page, and the
 * innermost the overview or one of six help cards. Moving about means writing a number into a
 * deck's model, so the innermost deck is made before its cards and its selector is handed down to
 * them. The confirm button alone gets the action that applies the settings; the cancel and close
 * buttons here only get the close action.
 */
#include "UIM43/sewing/CUICSewWinStitchAdvisor.h"

#include "UIM43/popups/PopupLooks.h"

#include "UICSew/CUICSewStitchAdvisor.h"
#include "UICI/IMIEMapAction.h"
#include "UICUtil/CUIBackgroundImagePresentationModel.h"
#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFActionSelectValue.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFFader.h"
#include "UIF/CUIFHTMLPanel.h"
#include "UIF/CUIFList.h"
#include "UIF/CUIFPanel.h"

#include "kit/PegThing.h"

#include <array>
#include <memory>

namespace UIM43 {

namespace {

using namespace looks;

constexpr std::int32_t kFont = 5;
constexpr std::int32_t kKnob1 = 1;
constexpr std::int32_t kKnob2 = 2;
// The state numbers combine: held, 6, is selected and pressed together, 2 + 4.
constexpr std::uint32_t kStateNormal = 0;
constexpr std::uint32_t kStateSelected = 2;
constexpr std::uint32_t kStatePressed = 4;
constexpr std::uint32_t kStateHeld = 6;
// Placement modes for both axes: start is left or top, end is right or bottom. The number that
// goes with a mode in placed() shifts the picture or text from there.
constexpr std::int32_t kModeStart = 0;
constexpr std::int32_t kModeCentre = 1;
constexpr std::int32_t kModeEnd = 2;

constexpr std::int32_t kCombinationNumberId = 43;
constexpr std::int32_t kFeedDogUpId = 55;
constexpr std::int32_t kReinforcementYarnId = 528;
constexpr std::int32_t kFleeceId = 529;
constexpr std::int32_t kThreadId = 530;
constexpr std::int32_t kPresserFootId = 531;
constexpr std::int32_t kNeedleId = 538;

// The fabric kinds' breadcrumb icons, in the order of the advisor's fabrics.
constexpr std::array<const char*, 12> kFabricIcons = {
    "ICONBREADCRUMBLIGHTWOVENNORMAL", "ICONBREADCRUMBMEDIUMWOVENNORMAL", "ICONBREADCRUMBHEAVYWOVENNORMAL",
    "ICONBREADCRUMBJEANS NORMAL",     "ICONBREADCRUMBLIGHTKNITNORMAL",   "ICONBREADCRUMBMEDIUMKNITNORMAL",
    "ICONBREADCRUMBHEAVYKNITNORMAL",  "ICONBREADCRUMBFURNORMAL",         "ICONBREADCRUMBTOWELLINGNORMAL",
    "ICONBREADCRUMBPILENORMAL",       "ICONBREADCRUMBLEATHERNORMAL",     "ICONBREADCRUMBLACENORMAL"};

// A recommendation icon with its help button over it.
struct SRecommendationIcon {
    // The icon and the help button over it share this corner and the size 42 by 42.
    std::int16_t x;
    std::int16_t y;
    // Parameter of the icon panel. The button over it is bound to a different one, helpId.
    std::int32_t iconId;
    const char* foreground;
    std::int32_t helpId;
    // The name of a page, handed to setHelpPage; it is not drawn on the button.
    const char* helpText;
    // Card of the detail deck that the button opens. It must be the index of helpId in kHelpPages
    // plus one, because card 0 is the overview: 544 stands at index 4 there, hence card 5.
    std::int32_t card;
};

// The card numbers go 1, 2, 3, 5, 6, because parameter 543 holds card 4 in kHelpPages. Taking 543
// out there would move the cards of 544 and 545 down by one, and the last two rows would have to
// follow.
constexpr SRecommendationIcon kIcons[] = {
    {6, 0, kNeedleId, "BUTTONPANELADVISORRECOMMENDEDNEEDLE", 539, "w4851.htm", 1},
    {6, 47, kThreadId, "BUTTONPANELADVISORRECOMMENDEDTHREAD", 540, "w4852.htm", 2},
    {154, 47, kPresserFootId, "BUTTONPANELADVISORRECOMMENDEDPRESSERFOOT", 541, "w4853.htm", 3},
    {6, 93, kReinforcementYarnId, "BUTTONPANELADVISORRECOMMENDEDCORDEDBUTTONHOLE", 544, "w4850.htm", 5},
    {154, 93, kFleeceId, "BUTTONPANELADVISORRECOMMENDEDSTABILIZER", 545, "w4855.htm", 6},
};

// The help cards 1 to 6 and the parameter each shows.
constexpr std::int32_t kHelpPages[] = {539, 540, 541, 543, 544, 545};

// Lets a placement be written inside an expression, as set() works only on an object that already
// exists.
UIF::CUIFPlacement placed(std::int32_t horizontal, std::int16_t x, std::int32_t vertical, std::int16_t y)
{
    UIF::CUIFPlacement placement;
    placement.set(horizontal, x, vertical, y, false);
    return placement;
}

// The base of most looks here: one picture without a frame, centred unless the caller places it.
// As the aspect is returned, text or a foreground picture can be added around the call.
UIF::CUIFVisualAspect* picture(std::uint32_t state, const char* name, const UIF::CUIFPlacement& placement = centred())
{
    return withBackground(plain(state, kFrameNone), name, placement);
}

// Sets up only the secondary text of a frameless look. Ink and placement are left to the caller,
// since the presser foot uses white at the left and black at the right for two states of one
// panel.
UIF::CUIFVisualAspect* textLook(std::uint32_t state, const UIF::CUIFColor& ink, const UIF::CUIFPlacement& placement)
{
    UIF::CUIFVisualAspect* const aspect = plain(state, kFrameNone);
    aspect->secondaryText()->set(nullptr, placement, ink, UIF::fontByIndex(kFont));
    return aspect;
}

// Covers the whole 480 by 272 screen and has no look yet. Each caller adds its own, and the two
// pages also set the user value by which their deck finds them.
UIF::CUIFPanel* fullPanel()
{
    auto* panel = new UIF::CUIFPanel(0, 0, 480, 272);
    panel->addStatus(PegThing::kStatusOrdered);
    return panel;
}

// Gives place and looks only. The caller must add the click action, otherwise the button does
// nothing; all three callers add createCloseAction().
UIF::CUIFActionButton* closeButton()
{
    auto* close = new UIF::CUIFActionButton(437, 2, 39, 39);
    close->addVisualAspect(picture(kStateNormal, "BUTTONPANELCLOSENORMAL"));
    close->addVisualAspect(
        withForeground(withBackground(plain(kStatePressed, kFrameNone), "BACK", placed(kModeCentre, 0, kModeStart, 0)),
                       "I_SMALL_ALERT"));
    close->addVisualAspect(picture(kStateHeld, "BUTTONPANELCLOSEPRESSED"));
    close->clearPressedFeedback();
    return close;
}

// The first crumb: the advisor's icon on the first crumb's picture.
UIF::CUIFActionButton* firstCrumb(std::int16_t x, std::int16_t y)
{
    // No click action is set here. The fabric page leaves it so, being the page this crumb leads
    // to, while the overview and the help cards add one that selects page 0.
    auto* crumb = new UIF::CUIFActionButton(x, y, 56, 39);
    crumb->addVisualAspect(
        withForeground(picture(kStateNormal, "BUTTONPANELBREADCRUMBFIRST", placed(kModeStart, 0, kModeCentre, 0)),
                       "ICONBREADCRUMBADVISORNORMAL", placed(kModeStart, 8, kModeCentre, 0)));
    return crumb;
}

}  // namespace

void CUICSewWinStitchAdvisor::CFactory::createWindow(UICSew::CUICSewStitchAdvisor* model)
{
    // The open state is the program's: the adapter may go at once.
    CUICSewWinStitchAdvisor adapter(model);
    adapter.open();
}

// Makes the complete tree, hidden pages and help cards included. After that, moving about only
// changes the values of deck models, and nothing is built again.
UIF::CUIFWidget* CUICSewWinStitchAdvisor::createWindow()
{
    auto* root = new UIF::CUIFPanel(0, 0, 480, 272, UICUtil::CUIBackgroundImagePresentationModel::getInstance());
    root->addStatus(PegThing::kStatusOrdered);
    root->addVisualAspect(withText(picture(kStateNormal, "SWGBACKGROUND"), nullptr, kFont, black()));

    // The hourglass for one tick, then the pages.
    auto* waiting = new UIF::CUIFCardDeck(0, 0, 480, 272);
    waiting->addStatus(PegThing::kStatusOrdered);
    waiting->addVisualAspect(plain(kStateNormal, kFrameNone));
    // The deck was given no model, so it runs on its own selector. Setting that to 0 at each show
    // makes a window that is shown again start with the hourglass, not with the pages.
    waiting->addShowAction(new UIF::CUIFActionSelectValue(waiting->selector(), 0.0f));
    waiting->setAnimation(1);
    UIF::CUIFPanel* const hourglass = fullPanel();
    hourglass->addVisualAspect(withForeground(plain(kStateNormal, kFrameNone), "ICONHOURGLASS_NORMAL"));
    // Must be the first card added: the show action selects card 0, and the step after it leads to
    // card 1, the pages.
    waiting->addCard(hourglass);

    UIF::CUIFPanel* const pages = fullPanel();
    pages->addVisualAspect(picture(kStateNormal, "PANELMAINMENUSETUPNORMAL"));
    auto* pageDeck = new UIF::CUIFCardDeck(0, 0, 480, 272, model()->getPageModel());
    pageDeck->addStatus(PegThing::kStatusOrdered);
    // The pages are found by the user value they give themselves, 0 for the fabric and 1 for the
    // technique page. With this mode any other value of the page model shows the last card, so the
    // technique page has to be added second.
    pageDeck->setPagingMode(UIF::CUIFCardDeck::kModeUserValueOrLast);
    pageDeck->addVisualAspect(plain(kStateNormal, kFrameNone));
    pageDeck->addCard(createFabricPage());
    pageDeck->addCard(createTechniquePage());
    pages->add(pageDeck, false);
    waiting->addCard(pages);
    root->add(waiting, false);
    return root;
}

UIF::CUIFPanel* CUICSewWinStitchAdvisor::createFabricPage()
{
    UIF::CUIFPanel* const page = fullPanel();
    page->setUserValueFromInt(0);
    page->addVisualAspect(plain(kStateNormal, kFrameNone));

    // The list shares the fabric model with the icon decks in the crumbs, so what is selected here
    // also decides which icon they show.
    auto* list = new UIF::CUIFList(10, 45, 460, 215, model()->getFabricModel());
    list->setPageSize(12);
    list->setHelpPage("w4724.htm");
    list->addVisualAspect(plain(kStateNormal, kFrameThin));
    // Fills the grid row by row, three rows of four, which gives the 12 items of the page size.
    // The order must agree with kFabricIcons: the item at y 79, x 229 has index 1 * 4 + 2 = 6, and
    // entry 6 there is the heavy knit icon.
    for (const std::int16_t y : {8, 79, 150}) {
        for (const std::int16_t x : {1, 115, 229, 343}) {
            auto* item = new UIF::CUIFActionButton(x, y, 116, 65);
            item->addVisualAspect(withText(picture(kStateNormal, "BUTTONPANELADVISORNORMAL"), nullptr, kFont, black()));
            item->addVisualAspect(
                withText(picture(kStateSelected, "BUTTONPANELADVISORPRESSED", placed(kModeStart, 5, kModeCentre, 0)),
                         nullptr, kFont, black()));
            list->addItem(item);
        }
    }
    page->add(list, false);

    UIF::CUIFActionButton* const close = closeButton();
    close->addClickAction(createCloseAction());
    page->add(close, false);
    page->add(firstCrumb(3, 3), false);
    return page;
}

// Holds the detail deck, which has its own selector, so opening a help card leaves the page model
// alone.
UIF::CUIFPanel* CUICSewWinStitchAdvisor::createTechniquePage()
{
    UIF::CUIFPanel* const page = fullPanel();
    page->setUserValueFromInt(1);
    page->addVisualAspect(plain(kStateNormal, kFrameNone));
    page->addVisualAspect(withForeground(plain(kStateSelected, kFrameNone), "_RASTER"));

    auto* detail = new UIF::CUIFCardDeck(0, 0, 480, 272);
    detail->addStatus(PegThing::kStatusOrdered);
    detail->addVisualAspect(plain(kStateNormal, kFrameNone));
    UIF::CUIFValueModel* const selector = detail->selector();
    // The highest card number is the card count less one. kDetailCards has to count the overview
    // along with the help cards, so an entry added to kHelpPages needs it raised as well.
    selector->setMaximum(static_cast<float>(kDetailCards - 1));
    // Each show of the page starts at the overview. The first crumb of a help card goes to the
    // fabric page without touching this selector, so without the reset the old help card would be
    // there on return.
    detail->addShowAction(new UIF::CUIFActionSelectValue(selector, 0.0f));
    detail->addCard(createOverview(selector));
    // As the overview has taken card 0, card n shows kHelpPages[n - 1]: 539 becomes card 1 and 545
    // card 6.
    for (const std::int32_t id : kHelpPages) {
        detail->addCard(createHelpCard(selector, id));
    }
    page->add(detail, false);
    return page;
}

// Makes a new deck at each call, because every fabric crumb needs its own: one for the overview
// and one for each of the six help cards. They are bound to the fabric model and therefore agree
// without further work.
UIF::CUIFCardDeck* CUICSewWinStitchAdvisor::createFabricIcons()
{
    auto* icons = new UIF::CUIFCardDeck(2, 5, 40, 28, model()->getFabricModel());
    icons->addVisualAspect(plain(kStateNormal, kFrameNone));
    for (const char* icon : kFabricIcons) {
        auto* card = new UIF::CUIFPanel(0, 0, 40, 28);
        card->addVisualAspect(picture(kStateNormal, icon, placed(kModeStart, 8, kModeCentre, 0)));
        icons->addCard(card);
    }
    return icons;
}

// `detail` is only passed on to the recommendation panel, whose help buttons write to it; the
// crumb of this card writes to the page model instead.
UIF::CUIFPanel* CUICSewWinStitchAdvisor::createOverview(UIF::CUIFValueModel* detail)
{
    UIF::CUIFPanel* const card = fullPanel();
    card->addVisualAspect(plain(kStateNormal, kFrameNone));

    UIF::CUIFActionButton* const back = firstCrumb(3, 3);
    UIF::CUIFVisualAspect* const held = plain(kStateHeld, kFrameNone);
    held->fillColor() = UIF::CUIFColor(30, 144, 255, 0);
    held->frameColor() = UIF::CUIFColor(0, 255, 255, 0);
    back->addVisualAspect(held);
    back->addClickAction(new UIF::CUIFActionSelectValue(model()->getPageModel(), 0.0f));
    card->add(back, false);

    // Stands for the page now shown and so gets no click action. Its counterpart on the help cards
    // has one, which leads back to this card.
    auto* second = new UIF::CUIFActionButton(47, 3, 56, 39);
    second->addVisualAspect(plain(kStateNormal, kFrameNone));
    auto* follow = new UIF::CUIFPanel(0, 0, 56, 39);
    follow->addVisualAspect(picture(kStateNormal, "BUTTONPANELBREADCRUMBFOLLOW"));
    // Bound to the show, so the crumb is animated on each arrival at this card, also on the way
    // back from a help card.
    follow->addShowAction(new UIF::CUIFFader(follow, 0, -64, 0, 1, 500, nullptr, UIF::CUIFFader::kSnapshotAutomatic));
    follow->add(createFabricIcons(), false);
    second->add(follow, false);
    card->add(second, false);

    UIF::CUIFActionButton* const close = closeButton();
    close->addClickAction(createCloseAction());
    card->add(close, false);

    auto* list = new UIF::CUIFList(13, 50, 220, 210, model()->getTechniqueModel());
    list->setPageSize(9);
    list->addVisualAspect(plain(kStateNormal, kFrameThin));
    bool first = true;
    // Three rows of three buttons, as many as the page size of 9. A change to the grid has to
    // change both.
    for (const std::int16_t y : {3, 74, 145}) {
        for (const std::int16_t x : {3, 76, 149}) {
            auto* item = new UIF::CUIFActionButton(x, y, 72, 65);
            // The first button also has a thin frame in its normal look.
            item->addVisualAspect(
                withText(withBackground(plain(kStateNormal, first ? kFrameThin : kFrameNone),
                                        "BUTTONPANELADVISORJOBNORMAL", placed(kModeStart, 0, kModeCentre, 0)),
                         nullptr, kFont, black()));
            item->addVisualAspect(withText(
                picture(kStateSelected, "BUTTONPANELADVISORJOBSELECTED", placed(kModeStart, 0, kModeCentre, 0)),
                nullptr, kFont, black()));
            // A small deck over the button: card 0 is blank, card 1 has the confirmation picture.
            // This keeps the mark apart from the button's selected look, so either can change
            // alone.
            auto* mark = new UIF::CUIFCardDeck(49, 4, 24, 30);
            mark->addVisualAspect(plain(kStateNormal, kFrameNone));
            auto* empty = new UIF::CUIFPanel(0, 0, 24, 30);
            empty->addVisualAspect(plain(kStateNormal, kFrameNone));
            mark->addCard(empty);
            auto* confirmed = new UIF::CUIFPanel(0, 0, 24, 30);
            confirmed->addVisualAspect(
                picture(kStateNormal, "ICONBANDEROLERIGHTCONFIRM", placed(kModeEnd, 0, kModeCentre, 0)));
            mark->addCard(confirmed);
            item->add(mark, false);
            list->addItem(item);
            first = false;
        }
    }
    card->add(list, false);
    card->add(createRecommendations(detail), false);
    return card;
}

// Icons and their values are separate panels lined up by hand. The needle icon covers x 6 to 48
// and its text starts at 54, so moving a row of kIcons means moving its text panel too.
UIF::CUIFPanel* CUICSewWinStitchAdvisor::createRecommendations(UIF::CUIFValueModel* detail)
{
    UICSew::CUICSewStitchAdvisor* const advisor = model();
    UIF::CUIFValueModel* const stitch = advisor->getParamAdapter(kCombinationNumberId);
    auto* panel = new UIF::CUIFPanel(235, 53, 260, 208);
    panel->addVisualAspect(plain(kStateNormal, kFrameNone));

    auto* ok = new UIF::CUIFActionButton(150, 165, 82, 44, stitch);
    ok->setHelpPage("w0315.htm");
    // The button is first bound to the stitch number and then moved to the controller's model if
    // there is one. With null the first binding stays.
    if (advisor->controllerValueModel() != nullptr) {
        ok->setValueModel(advisor->controllerValueModel());
    }
    ok->addVisualAspect(picture(kStateNormal, "BUTTONPANELCONFIRMATIONBIGNORMAL"));
    // The same picture as in the normal state, so that selection alone does not change how the
    // button looks; the cancel button does the same.
    ok->addVisualAspect(picture(kStateSelected, "BUTTONPANELCONFIRMATIONBIGNORMAL"));
    ok->addVisualAspect(
        withForeground(picture(kStateHeld, "BUTTONPANELCONFIRMATIONBIGPRESSED"), "ICONHOURGLASS_NORMAL"));
    // Applied first: the window's end must not lose the settings.
    ok->addClickAction(advisor->createActionApplySettings());
    ok->addClickAction(createCloseAction());
    ok->clearPressedFeedback();
    panel->add(ok, false);

    auto* cancel = new UIF::CUIFActionButton(70, 165, 82, 44, stitch);
    cancel->setHelpPage("w0266.htm");
    cancel->addVisualAspect(picture(kStateNormal, "BUTTONPANELCANCELATIONBIGNORMAL"));
    cancel->addVisualAspect(picture(kStateSelected, "BUTTONPANELCANCELATIONBIGNORMAL"));
    cancel->addVisualAspect(picture(kStateHeld, "BUTTONPANELCANCELATIONBIGPRESSED"));
    // The only click action of this button: the settings are not applied before the window closes.
    cancel->addClickAction(createCloseAction());
    cancel->clearPressedFeedback();
    panel->add(cancel, false);

    auto* stitchIcon = new UIF::CUIFPanel(154, 0, 42, 42, stitch);
    stitchIcon->setHelpPage("w4936.htm");
    stitchIcon->addVisualAspect(
        withForeground(picture(kStateNormal, "BUTTONPANELEMBOSS"), "BUTTONPANELADVISORRECOMMENDEDSITCH"));
    panel->add(stitchIcon, false);
    auto* stitchNumber = new UIF::CUIFPanel(201, 8, 32, 25, stitch);
    stitchNumber->setHelpPage("w4936.htm");
    stitchNumber->addVisualAspect(textLook(kStateNormal, white(), placed(kModeStart, 0, kModeCentre, 0)));
    panel->add(stitchNumber, false);

    const UIF::CUIFPlacement left = placed(kModeStart, 0, kModeCentre, 0);
    auto* needle = new UIF::CUIFPanel(54, 9, 92, 25, advisor->getParamAdapter(kNeedleId));
    needle->addVisualAspect(textLook(kStateNormal, white(), left));
    panel->add(needle, false);
    auto* thread = new UIF::CUIFPanel(54, 55, 97, 25, advisor->getParamAdapter(kThreadId));
    thread->addVisualAspect(textLook(kStateNormal, white(), left));
    panel->add(thread, false);
    auto* foot = new UIF::CUIFPanel(201, 57, 33, 13, advisor->getParamAdapter(kPresserFootId));
    foot->addVisualAspect(textLook(kStateNormal, white(), left));
    UIF::CUIFVisualAspect* const footPressed = textLook(kStatePressed, black(), placed(kModeEnd, 0, kModeStart, 0));
    foot->addVisualAspect(withBackground(footPressed, "PRESSERFOOT"));
    panel->add(foot, false);
    auto* feedDog = new UIF::CUIFPanel(199, 71, 32, 21, advisor->getParamAdapter(kFeedDogUpId));
    // The picture belongs to the normal state and the selected state is bare, so the icon shows
    // only while the feed dog parameter does not put the panel in the selected state.
    feedDog->addVisualAspect(picture(kStateNormal, "ICONSTATUSBARFEEDDOGALTERNATE"));
    feedDog->addVisualAspect(plain(kStateSelected, kFrameNone));
    panel->add(feedDog, false);

    const UIF::CUIFPlacement corner = placed(kModeEnd, 0, kModeEnd, 0);
    // The icon is added first and the button after it, on the same square. The button's looks
    // paint just a small picture in the lower right corner, so the icon stays visible while the
    // whole square can be touched.
    for (const SRecommendationIcon& item : kIcons) {
        auto* icon = new UIF::CUIFPanel(item.x, item.y, 42, 42, advisor->getParamAdapter(item.iconId));
        icon->addVisualAspect(withForeground(picture(kStateNormal, "BUTTONPANELEMBOSS"), item.foreground));
        panel->add(icon, false);
        auto* help = new UIF::CUIFActionButton(item.x, item.y, 42, 42, advisor->getParamAdapter(item.helpId));
        help->setHelpPage(item.helpText);
        help->addVisualAspect(picture(kStateNormal, "BUTTONPANELMOREMININORMAL", corner));
        help->addVisualAspect(picture(kStateSelected, "BUTTONPANELMOREMINIPRESSED", corner));
        // The thread's button, for example, writes 2, and card 2 is the one built for parameter
        // 540.
        help->addClickAction(new UIF::CUIFActionSelectValue(detail, static_cast<float>(item.card)));
        panel->add(help, false);
    }
    return panel;
}

// The six help cards differ only in the parameter handed to the HTML panel.
UIF::CUIFPanel* CUICSewWinStitchAdvisor::createHelpCard(UIF::CUIFValueModel* detail, std::int32_t parameterId)
{
    UIF::CUIFPanel* const card = fullPanel();
    card->addVisualAspect(picture(kStateNormal, "PANELMAINMENUSETUPTUTORIAL"));

    // The crumbs are placed relative to this panel at x 3. The second one, at 44, lands on 47,
    // just where the overview has it, so the first two crumbs stay put when a help card opens.
    auto* crumbs = new UIF::CUIFPanel(3, 3, 145, 39);
    crumbs->addVisualAspect(plain(kStateNormal, kFrameNone));
    UIF::CUIFActionButton* const first = firstCrumb(0, 0);
    first->addClickAction(new UIF::CUIFActionSelectValue(model()->getPageModel(), 0.0f));
    crumbs->add(first, false);
    auto* fabric = new UIF::CUIFActionButton(44, 0, 56, 39);
    fabric->addVisualAspect(plain(kStateNormal, kFrameNone));
    auto* follow = new UIF::CUIFPanel(0, 0, 56, 39);
    follow->addVisualAspect(picture(kStateNormal, "BUTTONPANELBREADCRUMBFOLLOW"));
    follow->add(createFabricIcons(), false);
    fabric->add(follow, false);
    // Card 0 of the detail deck is the overview. The page model is left alone, so the technique
    // page stays on.
    fabric->addClickAction(new UIF::CUIFActionSelectValue(detail, 0.0f));
    crumbs->add(fabric, false);
    auto* more = new UIF::CUIFPanel(88, 0, 56, 39);
    more->addVisualAspect(withForeground(picture(kStateNormal, "BUTTONPANELBREADCRUMBFOLLOW"),
                                         "ICONBREADCRUMBMORENORMAL", placed(kModeStart, 10, kModeEnd, 2)));
    // The third crumb is the one that is new on this card, so it has the fader here and the fabric
    // crumb has none.
    more->addShowAction(new UIF::CUIFFader(more, 0, -64, 0, 1, 500, nullptr, UIF::CUIFFader::kSnapshotAutomatic));
    crumbs->add(more, false);
    card->add(crumbs, false);

    UIF::CUIFActionButton* const close = closeButton();
    // Closes the whole window and not just this help card; the way back to the overview is the
    // fabric crumb.
    close->addClickAction(createCloseAction());
    card->add(close, false);

    auto* frame = new UIF::CUIFPanel(11, 47, 407, 214);
    frame->addVisualAspect(plain(kStateNormal, kFrameNone));
    auto* html = new UIF::CUIFHTMLPanel(0, 0, 407, 214, model()->getParamAdapter(parameterId));
    html->addVisualAspect(withText(plain(kStateNormal, kFrameNone), "", kFont, black()));
    // While the page shows, both knobs scroll it.
    if (UICI::IMIEMapAction* const knobs = mieMapAction()) {
        // The knobs are bound at show and not at build, because all six help cards exist at once
        // and only the visible one may have them. Every push needs its pop, or a knob would go on
        // scrolling a hidden page. Where mieMapAction() gives null, the page is still built, just
        // without the knobs.
        UIF::CUIFValueModel* const scroll = html->scrollModel();
        for (const std::int32_t knob : {kKnob1, kKnob2}) {
            html->addShowAction(knobs->createActionPushValueAction(knob, scroll, kKnobDegreesPerRange, 1.0f));
            html->addHideAction(knobs->createActionPopAction(knob));
        }
    }
    frame->add(html, false);
    card->add(frame, false);
    return card;
}

}  // namespace UIM43
