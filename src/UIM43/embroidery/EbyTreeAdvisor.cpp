// The embroidery window's advisor area (sub mode 205): the technique grid, the fabric list of the chosen technique and the recommendation pages (an overview of needle, threads, foot, stabilisers and aids with an icon each where recommended, and one help page per recommendation), with the breadcrumbs back to the earlier steps and the close buttons that return to the previous run mode.
#include "UIM43/shared/CTreeBuilder.h"
#include "UIM43/embroidery/CUISubAppEmbroidery.h"
#include "UIM43/embroidery/CUIWinEmbroidery.h"
#include "UIM43/embroidery/EbyTreeSteps.h"
#include "UIM43/embroidery/EmbroideryLooks.h"
#include "UIM43/msgbox/MsgBoxLooks.h"
#include "UIM43/sewing/SewingLooks.h"
#include "UIM43/shared/SharedLooks.h"

#include "SYMI/RunModes.h"
#include "UICEby/CUICEbyProxyGenericValue.h"
#include "UICEby/CUICEbyStitchAdvisorAction.h"
#include "UICEby/CUICEbyStitchAdvisorBreadCrumbProxy.h"
#include "UICEby/CUICEbyStitchAdvisorControl.h"
#include "UICEby/CUICEbyStitchAdvisorGenericList.h"
#include "UICI/CUIParamAdapter.h"
#include "UICUtil/CUIActionInvokeSYMModeFactory.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFActionSelectValue.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFDerivedModels.h"
#include "UIF/CUIFHTMLPanel.h"
#include "UIF/CUIFList.h"
#include "UIF/CUIFPanel.h"

#include <array>

namespace UIM43 {

namespace {

using EbyTree::click;
using UICEby::CUICEbyStitchAdvisorControl;
using Look = CTreeBuilder::Look;

// Cards of m_advisorDeck by position: 0 the technique grid, 1 the fabric list, 2 the
// recommendations. The crumbs select 0 and 1 as plain numbers, so the attach order in
// buildAdvisorArea must keep to this.
constexpr std::int32_t kAdvisorPages = 3;
// The overview plus the eleven entries of kHelpPages; a new topic needs this count, ETopic and
// kHelpPages changed together.
constexpr std::int32_t kTopicCards = 12;
// The crumbs' icons slide in from 64 pixels to the left in half a second.
constexpr std::int32_t kCrumbSlide = -64;
constexpr std::int32_t kCrumbSlideMs = 500;
constexpr std::int32_t kSlideIn = 0;
// The knobs scroll an advisor page through its whole height in two turns.
constexpr float kPageTravel = 720.0f;
constexpr float kNoStep = 0.0f;

// The recommendations shown, by parameter id.
constexpr std::int32_t kNeedle = 538;
// The id of a help text can't be computed from its recommendation: the distance is 1 here, 10 for
// the thread (530 and 540) and 7 for the adhesive (787 and 794). Each pair is therefore listed in
// full.
constexpr std::int32_t kNeedleHelp = 539;
constexpr std::int32_t kThread = 530;
constexpr std::int32_t kThreadHelp = 540;
constexpr std::int32_t kFoot = 531;
constexpr std::int32_t kFootHelp = 541;
constexpr std::int32_t kLowerThread = 789;
constexpr std::int32_t kLowerThreadHelp = 790;
constexpr std::int32_t kFleeceTop = 798;
constexpr std::int32_t kFleeceTopHelp = 799;
constexpr std::int32_t kFleeceBottom = 797;
constexpr std::int32_t kFleeceBottomHelp = 800;
constexpr std::int32_t kAdhesive = 787;
constexpr std::int32_t kAdhesiveHelp = 794;
constexpr std::int32_t kStarch = 788;
constexpr std::int32_t kStarchHelp = 795;
constexpr std::int32_t kHoopClamp = 785;
constexpr std::int32_t kHoopClampHelp = 792;
constexpr std::int32_t kCouching = 811;
constexpr std::int32_t kCouchingHelp = 812;
constexpr std::int32_t kBasting = 786;
constexpr std::int32_t kBastingHelp = 793;

// The help pages of the topic deck, by card.
enum ETopic : std::int32_t {
    // Card 0 has no entry in kHelpPages. It is the page that the topic deck opens with and that a
    // help page's last crumb returns to.
    kOverview = 0,
    kNeedlePage,
    kThreadPage,
    kFootPage,
    kLowerThreadPage,
    kFleeceTopPage,
    kFleeceBottomPage,
    kAdhesivePage,
    kStarchPage,
    kHoopClampPage,
    kCouchingPage,
    kBastingPage
};

// One technique icon; `userValue` is the key under which its card is attached, and `help` stays
// null where the icon has no help id.
struct SIcon {
    std::int32_t userValue;
    Look look;
    const char* help;
};

// The technique icons, by card; the deck shows the chosen technique's.
constexpr std::array<SIcon, 12> kTechniqueIcons{{{4, ebyStyle025, nullptr},
                                                 {3, ebyStyle026, nullptr},
                                                 {9, ebyStyle027, nullptr},
                                                 {2, ebyStyle028, "w5528"},
                                                 {5, ebyStyle030, nullptr},
                                                 {7, ebyStyle031, nullptr},
                                                 {6, ebyStyle032, nullptr},
                                                 {8, ebyStyle033, nullptr},
                                                 {12, ebyStyle034, nullptr},
                                                 {10, ebyStyle035, nullptr},
                                                 {11, ebyStyle036, nullptr},
                                                 {1, ebyStyle037, nullptr}}};

// The same fabric in two looks, one for the crumb on the overview and one for the crumb on a help
// page. Some entries use one look for both, as the third does with ebyStyle126.
struct SFabricIcon {
    Look overview;
    Look helpPage;
};

// The fabric icons, card N for icon number N + 1 (11 an empty frame).
constexpr std::array<SFabricIcon, 13> kFabricIcons{{{ebyStyle124, ebyStyle137},
                                                    {ebyStyle125, ebyStyle138},
                                                    {ebyStyle126, ebyStyle126},
                                                    {ebyStyle127, ebyStyle140},
                                                    {ebyStyle128, ebyStyle128},
                                                    {ebyStyle129, ebyStyle129},
                                                    {ebyStyle130, ebyStyle141},
                                                    {ebyStyle131, ebyStyle142},
                                                    {ebyStyle132, ebyStyle143},
                                                    {ebyStyle133, ebyStyle144},
                                                    {styleNormalFrameFlat, styleNormalFrameFlat},
                                                    {ebyStyle134, ebyStyle134},
                                                    {ebyStyle135, ebyStyle135}}};

// The needle picture: the first word of the needle text found, in this order.
struct SNeedleLevel {
    // Tested against the text of the recommended needle (kNeedle), so it has to match that text
    // and not a needle number.
    const char* word;
    Look picture;
};

// The order decides: a text that matches both "pen" and "Cut" gets the "pen" picture, because the
// first level is tested first.
constexpr std::array<SNeedleLevel, 4> kNeedleWords{
    {{"pen", ebyStyle170}, {"stump", ebyStyle281}, {"Cut", ebyStyle366}, {"Punch", ebyStyle411}}};

// An icon shown only while recommended: by a text, or by the value 1.
struct SOptionalIcon {
    // Position of the icon's deck within the overview's cells panel, not within the window.
    std::int16_t x;
    std::int16_t y;
    // Parameter id that decides whether the icon is seen. `helpModel` below is a different
    // parameter, the one bound to the button over the icon.
    std::int32_t shownBy;
    // True wraps the parameter in a CUIFStringVisibleModel; false lets the parameter's own value
    // choose the card, 0 the empty one and 1 the icon.
    bool byText;
    Look icon;
    Look button;
    const char* help;
    std::int32_t helpModel;
    // Card of the topic deck that the button opens, an ETopic value. It is given for each icon, so
    // the icons may stand in another order than the pages: basting sits above couching but has the
    // later page.
    std::int32_t page;
};

// A text beside an icon, bound straight to the recommendation's parameter. It has no deck of its
// own, unlike the icon next to it.
struct SLabel {
    std::int16_t x;
    std::int16_t y;
    std::int16_t width;
    Look look;
    std::int32_t model;
};

// Look of the whole page and the parameter whose text its HTML panel shows.
struct SHelpPage {
    Look look;
    std::int32_t helpModel;
};

// Cards 1 to 11 of the topic deck.
constexpr std::array<SHelpPage, 11> kHelpPages{{{ebyStyle434, kNeedleHelp},
                                                {ebyStyle434, kThreadHelp},
                                                {ebyStyle434, kFootHelp},
                                                {ebyStyle434, kLowerThreadHelp},
                                                {ebyStyle436, kFleeceTopHelp},
                                                {ebyStyle436, kFleeceBottomHelp},
                                                {ebyStyle436, kAdhesiveHelp},
                                                {ebyStyle436, kStarchHelp},
                                                {ebyStyle436, kHoopClampHelp},
                                                {ebyStyle436, kCouchingHelp},
                                                {ebyStyle436, kBastingHelp}}};

// In this file `container` is true for the panels that get children attached and false for those
// that only draw a look.
UIF::CUIFPanel* panel(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height, Look look,
                      bool container = false, const char* help = nullptr)
{
    return CTreeBuilder::shape(new UIF::CUIFPanel(x, y, width, height), look, container, help);
}

UIF::CUIFPanel* fullPage(Look look)
{
    return panel(0, 0, CUIWinEmbroidery::kWidth, CUIWinEmbroidery::kHeight, look, true);
}

// A deck of two cards shown by `selector` (0 the first, 1 the second).
UIF::CUIFCardDeck* twoCardDeck(std::int16_t x, std::int16_t y, UIF::CUIFValueModel* selector)
{
    // The caller attaches exactly two cards, and their order gives the meaning: first the one for
    // 0 (nothing to show or no match), then the one for 1.
    auto* deck = CTreeBuilder::shape(new UIF::CUIFCardDeck(x, y, 42, 42, selector), applyCentredTextStyle, true);
    CTreeBuilder::rangeDeck(deck, 2);
    return deck;
}

// The advisor's models; plain ones when the screens offer no advisor.
UIF::CUIFValueModel* pageModel(CUICEbyStitchAdvisorControl* advisor)
{
    return advisor != nullptr ? advisor->getModelPage() : nullptr;
}

UIF::CUIFValueModel* techniqueCrumb(CUICEbyStitchAdvisorControl* advisor)
{
    return advisor != nullptr ? advisor->getTechnicList()->getBreadCrumbProxy() : nullptr;
}

UIF::CUIFValueModel* fabricCrumb(CUICEbyStitchAdvisorControl* advisor)
{
    return advisor != nullptr ? advisor->getFabricList()->getBreadCrumbProxy() : nullptr;
}

// The chosen entry's recommendation for parameter `id`.
UIF::CUIFValueModel* recommendation(CUICEbyStitchAdvisorControl* advisor, std::int32_t id)
{
    // The adapter belongs to the chosen entry, so it is asked for by id and not by position;
    // without an advisor the widgets get a null model.
    return advisor != nullptr ? advisor->getChosenEntry()->getParamAdapter(id) : nullptr;
}

}  // namespace

// Null when the sub app has no mode factory; the close and cancel buttons hand the result on to
// click() as it is.
UIF::IUIFActionCB* CUIWinEmbroidery::previousRunModeAction() const
{
    UICUtil::CUIActionInvokeSYMModeFactory* const modes = subApp()->modeActionFactory();
    return modes != nullptr ? modes->createActionChangeToPreviousRunMode() : nullptr;
}

// Builds the three cards in the order of kAdvisorPages. m_advisorDeck has to be set before the
// pages are built, because the crumbs on the fabric, overview and help pages take it as the target
// of their selectCard calls.
UIF::CUIFPanel* CUIWinEmbroidery::buildAdvisorArea(CTreeBuilder& builder)
{
    CUICEbyStitchAdvisorControl* const advisor = getStitchAdvisorControl();
    auto* area = fullPage(styleNormalFrameThin);
    area->setUserValueFromInt(kAdvisorSubMode);
    // The advisor's own page model is the selector, so the advisor and the crumbs move the same
    // deck: the advisor can turn the page once something is chosen, and a crumb turns it back.
    m_advisorDeck = CTreeBuilder::shape(new UIF::CUIFCardDeck(0, 0, kWidth, kHeight, pageModel(advisor)),
                                        applyCentredTextStyle, true);
    CTreeBuilder::rangeDeck(m_advisorDeck, kAdvisorPages);

    // The techniques.
    auto* techniques = fullPage(ebyStyle428);
    auto* gridFrame = panel(10, 53, 450, 210, styleNormalFrameThin, true);
    // The grid takes its entries from the advisor's technique list; without an advisor it is built
    // with a null source, so that the rest of the tree stays the same.
    auto* grid =
        CTreeBuilder::shape(new UIF::CUIFList(0, 0, 450, 191, advisor != nullptr ? advisor->getTechnicList() : nullptr),
                            styleNormalFrameThin, true);
    // Twelve tiles fit the frame: six of 70 pixels with gaps of 1 take 5 + 420 + 5 = 430 of the
    // 450 pixels in width, and two rows take 5 + 140 + 5 = 150 of the 191 in height. A third row
    // would need 225.
    constexpr std::int32_t kTechniquesPerPage = 12;
    grid->setLeftMargin(5);
    grid->setTopMargin(5);
    grid->setHorizontalGap(1);
    grid->setVerticalGap(5);
    // With template mode on, the one button added below is the pattern for the list's entries,
    // which is why no button is added per technique.
    grid->setTemplateMode(true);
    grid->setPageSize(kTechniquesPerPage);
    grid->addItem(CTreeBuilder::shape(new UIF::CUIFActionButton(0, 0, 70, 70), ebyStyle001, false));
    CTreeBuilder::attach(gridFrame, grid);
    CTreeBuilder::attach(techniques, gridFrame);
    CTreeBuilder::attach(techniques, advisorCloseButton());
    CTreeBuilder::attach(techniques, panel(3, 3, 56, 39, ebyStyle430));
    // The technique and fabric cards both get the sub mode as their user value, so that value
    // can't tell them apart. Their position in the deck does.
    CTreeBuilder::attachCard(m_advisorDeck, techniques, kAdvisorSubMode);

    // The fabrics of the chosen technique.
    auto* fabrics = fullPage(ebyStyle428);
    auto* list =
        CTreeBuilder::shape(new UIF::CUIFList(7, 43, 466, 222, advisor != nullptr ? advisor->getFabricList() : nullptr),
                            styleNormalFrame7, true);
    list->setLeftMargin(10);
    list->setTopMargin(10);
    // The negative gap lets the tiles overlap by 3 pixels so that four fit in a row: 10 + 4 * 116
    // - 3 * 3 = 465 of 466 pixels. With a gap of 0 the row would need 474.
    list->setHorizontalGap(-3);
    list->setVerticalGap(4);
    list->setTemplateMode(true);
    list->setPageSize(1);
    list->addItem(CTreeBuilder::shape(new UIF::CUIFActionButton(0, 0, 116, 65), ebyStyle435, false));
    CTreeBuilder::attach(fabrics, list);
    CTreeBuilder::attach(fabrics, advisorCloseButton());
    auto* first = CTreeBuilder::shape(new UIF::CUIFActionButton(3, 3, 56, 39), ebyStyle432, false);
    builder.selectCard(first, CTreeBuilder::EWhen::kClick, m_advisorDeck, 0);
    CTreeBuilder::attach(fabrics, first);
    // Shows the technique whose fabrics are listed. It gets no click action, as its step is the
    // page already open. It is a container because the icon is attached inside it.
    auto* technique = CTreeBuilder::shape(new UIF::CUIFActionButton(47, 3, 56, 39), ebyStyle433, true);
    auto* sliding = panel(10, 5, 40, 29, styleNormalFrameFlat, true);
    // Only the last crumb of a page's path slides in, here the technique and on the overview the
    // fabric. The icon starts 64 pixels to the left of its place at 10, which is outside the
    // button.
    CTreeBuilder::fader(sliding, kSlideIn, kCrumbSlide, 0, kCrumbSlideMs);
    CTreeBuilder::attach(sliding, buildTechniqueIcons());
    CTreeBuilder::attach(technique, sliding);
    CTreeBuilder::attach(fabrics, technique);
    CTreeBuilder::attachCard(m_advisorDeck, fabrics, kAdvisorSubMode);

    // The recommendations.
    auto* recommendations = fullPage(ebyStyle427);
    CTreeBuilder::attach(recommendations, buildAdvisorTopics(builder));
    // Has to be attached third to become page 2.
    CTreeBuilder::attach(m_advisorDeck, recommendations);

    CTreeBuilder::attach(area, m_advisorDeck);
    return area;
}

// Builds a new deck on each call, since each crumb needs its own widgets. All these decks follow
// the same crumb proxy, so they agree on the chosen technique without being told of a change.
UIF::CUIFCardDeck* CUIWinEmbroidery::buildTechniqueIcons()
{
    auto* deck = CTreeBuilder::shape(new UIF::CUIFCardDeck(0, 0, 40, 29, techniqueCrumb(getStitchAdvisorControl())),
                                     styleNormalFrameFlat, true);
    // The cards are picked by user value and not by position: a crumb value of 9 shows
    // ebyStyle027, although that is the third entry. Entries may be reordered freely as long as
    // each keeps its value.
    CTreeBuilder::rangeDeck(deck, static_cast<std::int32_t>(kTechniqueIcons.size()), UIF::CUIFCardDeck::kModeUserValue);
    for (const SIcon& icon : kTechniqueIcons) {
        CTreeBuilder::attachCard(deck, panel(0, 0, 40, 29, icon.look, false, icon.help), icon.userValue);
    }
    return deck;
}

// As with the techniques, the deck follows a crumb proxy, here the fabric list's. `overview` only
// chooses which of the two looks is drawn; the card numbers are the same for both.
UIF::CUIFCardDeck* CUIWinEmbroidery::buildFabricIcons(bool overview)
{
    auto* deck = CTreeBuilder::shape(new UIF::CUIFCardDeck(0, 0, 40, 29, fabricCrumb(getStitchAdvisorControl())),
                                     styleNormalFrameFlat, true);
    CTreeBuilder::rangeDeck(deck, static_cast<std::int32_t>(kFabricIcons.size()), UIF::CUIFCardDeck::kModeUserValue);
    // The number comes from the place in the table: the first entry gets 1 and the last 13. An
    // entry inserted in the middle would shift the icons of all fabrics after it, so the empty
    // frame at 11 has to stay.
    std::int32_t number = 1;
    for (const SFabricIcon& icon : kFabricIcons) {
        CTreeBuilder::attachCard(deck, panel(0, 0, 40, 29, overview ? icon.overview : icon.helpPage), number++);
    }
    return deck;
}

// Sets m_advisorTopics before it builds any page, because the icon buttons of the overview and the
// back crumbs of the help pages select cards in it.
UIF::CUIFCardDeck* CUIWinEmbroidery::buildAdvisorTopics(CTreeBuilder& builder)
{
    // Built without a selector from outside: which help page is open is known only to this deck,
    // not to the advisor's page model.
    m_advisorTopics = CTreeBuilder::shape(new UIF::CUIFCardDeck(0, 0, kWidth, kHeight), styleNormalFrameFlat, true);
    CTreeBuilder::rangeDeck(m_advisorTopics, kTopicCards);
    // The overview first, whatever page was open before.
    UIF::CUIFValueModel* const selector = m_advisorTopics->selector();
    // Runs each time the deck is shown. Without it, someone who left from a help page and then
    // chose another fabric would come back to that help page instead of the new overview.
    m_advisorTopics->addShowAction(new UIF::CUIFActionSelectValue(selector, selector->minimum()));
    CTreeBuilder::attach(m_advisorTopics, buildAdvisorOverview(builder));
    // Attaching in ascending order after the overview makes each page's position equal to its
    // ETopic value, which the selectCard calls rely on.
    for (std::int32_t card = kNeedlePage; card < kTopicCards; ++card) {
        CTreeBuilder::attach(m_advisorTopics, buildAdvisorHelpPage(builder, card));
    }
    return m_advisorTopics;
}

// Lays the cells out in three columns, at x 1, 180 and 370, with a row every 45 pixels. The first
// two columns have texts beside their icons, 50 pixels in from the column; the items shown by a
// value have an icon only.
UIF::CUIFPanel* CUIWinEmbroidery::buildAdvisorOverview(CTreeBuilder& builder)
{
    CUICEbyStitchAdvisorControl* const advisor = getStitchAdvisorControl();
    // Captures the advisor by value; the lambdas below use it to turn a parameter id into its
    // model.
    auto advice = [advisor](std::int32_t id) { return recommendation(advisor, id); };
    auto* overview = fullPage(styleNormalFrameThin);
    overview->setUserValueFromInt(kAdvisorSubMode);
    auto* cells = panel(15, 50, 430, 210, styleNormalFrameFlat, true);

    // An icon with the button over it that opens its help page.
    auto iconCell = [&](Look icon, Look button, const char* help, std::int32_t helpModel, std::int32_t page,
                        std::int16_t iconWidth) {
        // Placed at 0, 0 because the deck or holder around it already has the position.
        auto* cell = panel(0, 0, 42, 42, styleNormalFrameThin, true);
        // The picture goes in first and the button over it, both with the same help id. The button
        // is bound to the help text's parameter and not to the recommendation itself.
        CTreeBuilder::attach(cell, panel(0, 0, iconWidth, 42, icon, false, help));
        auto* open =
            CTreeBuilder::shape(new UIF::CUIFActionButton(0, 0, 42, 42, advice(helpModel)), button, false, help);
        builder.selectCard(open, CTreeBuilder::EWhen::kClick, m_advisorTopics, page);
        CTreeBuilder::attach(cell, open);
        return cell;
    };

    // The needle picture: each level tests one word of the needle text; a
    // match shows its picture, else the next level tests the next word, the
    // last one falling back to the recommended needle.
    constexpr std::int16_t kPenIconWidth = 40;
    // The lambda gets itself as `self`, since a lambda has no name to call itself by. The return
    // type must be written out: the call to self comes before the first return, where it could not
    // be deduced yet.
    auto needleLevel = [&](auto& self, std::size_t level) -> UIF::CUIFCardDeck* {
        const SNeedleLevel& word = kNeedleWords[level];
        // Only the outermost deck is placed in the cells panel, at x 1 like the other icons of its
        // column. The deeper ones sit in a holder and start at 0.
        auto* deck =
            twoCardDeck(level == 0 ? 1 : 0, 0, new UIF::CUIFStringCompareVisibleModel(advice(kNeedle), word.word));
        // Card 0, for no match. It holds the whole next level, so the decks are nested four deep.
        // For a text that matches only "Cut", levels 0 and 1 show their card 0 and level 2 shows
        // card 1 with ebyStyle366.
        if (level + 1 < kNeedleWords.size()) {
            auto* holder = panel(0, 0, 42, 42, styleNormalFrameThin, true);
            CTreeBuilder::attach(holder, self(self, level + 1));
            CTreeBuilder::attach(deck, holder);
        } else {
            // Last level: no word matched, so this generic needle picture is card 0. It opens the
            // same help page as the others.
            CTreeBuilder::attach(deck, iconCell(ebyStyle409, ebyStyle410, "w4851", kNeedleHelp, kNeedlePage, 42));
        }
        // Card 1, for a match. It has to be attached after card 0, or matching and non-matching
        // texts would swap their pictures.
        CTreeBuilder::attach(deck, iconCell(word.picture, ebyStyle410, "w4851", kNeedleHelp, kNeedlePage,
                                            level == 0 ? kPenIconWidth : 42));
        return deck;
    };
    CTreeBuilder::attach(cells, needleLevel(needleLevel, 0));

    // Shown by a text, or by the value 1.
    auto optionalCell = [&](const SOptionalIcon& at) {
        // For the thread the text parameter goes through the string model; for the starch (byText
        // false) the parameter selects directly, so 0 shows the empty panel and 1 the icon.
        UIF::CUIFValueModel* const shownBy =
            at.byText ? static_cast<UIF::CUIFValueModel*>(new UIF::CUIFStringVisibleModel(advice(at.shownBy)))
                      : advice(at.shownBy);
        auto* deck = twoCardDeck(at.x, at.y, shownBy);
        // Card 0 is an empty panel of the same size, so an item that isn't recommended leaves its
        // place blank and the others don't move.
        CTreeBuilder::attach(deck, panel(0, 0, 42, 42, styleNormalFrameThin));
        CTreeBuilder::attach(deck, iconCell(at.icon, at.button, at.help, at.helpModel, at.page, 42));
        CTreeBuilder::attach(cells, deck);
    };
    auto label = [&](const SLabel& at) {
        CTreeBuilder::attach(
            cells, CTreeBuilder::shape(new UIF::CUIFPanel(at.x, at.y, at.width, 44, advice(at.model)), at.look, false));
    };

    label({50, 0, 120, ebyStyle043, kNeedle});
    optionalCell({1, 45, kThread, true, ebyStyle171, ebyStyle410, "w4852", kThreadHelp, kThreadPage});
    label({50, 45, 120, ebyStyle043, kThread});
    // The presser foot is always recommended.
    CTreeBuilder::attach(cells, panel(1, 90, 42, 42, ebyStyle047, false, "w4853"));
    // Icon and button stand directly in the cells panel, with no deck to hide them. The x of 1 and
    // the size of 42 match the decks above and below.
    auto* foot =
        CTreeBuilder::shape(new UIF::CUIFActionButton(1, 90, 42, 42, advice(kFootHelp)), ebyStyle410, false, "w4853");
    builder.selectCard(foot, CTreeBuilder::EWhen::kClick, m_advisorTopics, kFootPage);
    CTreeBuilder::attach(cells, foot);
    label({50, 90, 120, ebyStyle049, kFoot});
    optionalCell({1, 135, kLowerThread, true, ebyStyle175, ebyStyle176, "w5541", kLowerThreadHelp, kLowerThreadPage});
    label({50, 135, 120, ebyStyle043, kLowerThread});
    optionalCell({180, 0, kFleeceTop, true, ebyStyle180, ebyStyle176, "w5542", kFleeceTopHelp, kFleeceTopPage});
    label({230, 0, 114, ebyStyle043, kFleeceTop});
    optionalCell(
        {180, 45, kFleeceBottom, true, ebyStyle181, ebyStyle176, "w5543", kFleeceBottomHelp, kFleeceBottomPage});
    label({230, 45, 114, ebyStyle043, kFleeceBottom});
    optionalCell({180, 90, kAdhesive, false, ebyStyle186, ebyStyle176, "w5544", kAdhesiveHelp, kAdhesivePage});
    optionalCell({180, 135, kStarch, false, ebyStyle188, ebyStyle176, "w5545", kStarchHelp, kStarchPage});
    optionalCell({370, 0, kHoopClamp, false, ebyStyle118, ebyStyle176, "w5546", kHoopClampHelp, kHoopClampPage});
    optionalCell({370, 45, kBasting, false, ebyStyle120, ebyStyle121, "w5547", kBastingHelp, kBastingPage});
    optionalCell({370, 90, kCouching, false, ebyStyle122, ebyStyle121, "w5548", kCouchingHelp, kCouchingPage});

    // Takes the recommendation and returns to embroidery; or leaves it.
    auto* confirm = CTreeBuilder::shape(new UIF::CUIFActionButton(260, 170, 80, 40), ebyStyle016, false, "w0315");
    // One click gets two actions: applying the recommendation is added first, then the change to
    // embroidery below. Keep this order, so that the recommendation is applied before the advisor
    // is left.
    click(confirm, advisor != nullptr ? advisor->getActionApply() : nullptr);
    UICUtil::CUIActionInvokeSYMModeFactory* const modes = subApp()->modeActionFactory();
    if (modes != nullptr) {
        // Goes to embroidery by name, whereas cancel and close go to the previous run mode,
        // whichever that was.
        click(confirm, modes->createActionChangeSystemMode(SYMI::kRunModeEmbroidery, SYMI::kSubModeDefault));
    }
    confirm->clearPressedFeedback();
    CTreeBuilder::attach(cells, confirm);
    auto* cancel = CTreeBuilder::shape(new UIF::CUIFActionButton(350, 170, 80, 40), ebyStyle017, false, "w0266");
    // Leaves without the apply action, so nothing from this page is taken over.
    click(cancel, previousRunModeAction());
    CTreeBuilder::attach(cells, cancel);
    CTreeBuilder::attach(overview, cells);

    auto* close = advisorCloseButton();
    CTreeBuilder::attach(overview, close);
    addAdvisorCrumbs(builder, overview, true);
    return overview;
}

// Adds the path at the top left, with crumbs at x 3, 47 and 91. They are 56 wide but only 44
// apart, so each overlaps the one before by 12 pixels and has to be attached after it. Both decks
// must exist already.
void CUIWinEmbroidery::addAdvisorCrumbs(CTreeBuilder& builder, UIF::CUIFPanel* page, bool overview)
{
    auto* first = CTreeBuilder::shape(new UIF::CUIFActionButton(3, 3, 56, 39), ebyStyle432, false);
    builder.selectCard(first, CTreeBuilder::EWhen::kClick, m_advisorDeck, 0);
    CTreeBuilder::attach(page, first);

    auto* second =
        CTreeBuilder::shape(new UIF::CUIFActionButton(47, 3, 56, 39), overview ? ebyStyle002 : ebyStyle433, true);
    // Leads to the fabric list from either kind of page, whichever icon it shows.
    builder.selectCard(second, CTreeBuilder::EWhen::kClick, m_advisorDeck, 1);
    auto* secondIcon = panel(10, 5, 40, 29, styleNormalFrameFlat, true);
    // The overview's second crumb shows the technique, a help page's the fabric.
    CTreeBuilder::attach(secondIcon, overview ? buildTechniqueIcons() : buildFabricIcons(false));
    CTreeBuilder::attach(second, secondIcon);
    CTreeBuilder::attach(page, second);

    if (overview) {
        // The chosen fabric; no action.
        auto* third = CTreeBuilder::shape(new UIF::CUIFActionButton(91, 3, 56, 39), ebyStyle433, true);
        auto* sliding = panel(10, 5, 40, 29, styleNormalFrameFlat, true);
        CTreeBuilder::fader(sliding, kSlideIn, kCrumbSlide, 0, kCrumbSlideMs);
        CTreeBuilder::attach(sliding, buildFabricIcons(true));
        CTreeBuilder::attach(third, sliding);
        CTreeBuilder::attach(page, third);
        return;
    }
    auto* back = CTreeBuilder::shape(new UIF::CUIFActionButton(91, 3, 56, 39), ebyStyle003, false);
    // Selects in the topic deck and not in the advisor deck: the advisor stays on its
    // recommendation page and only the help page gives way to the overview.
    builder.selectCard(back, CTreeBuilder::EWhen::kClick, m_advisorTopics, kOverview);
    CTreeBuilder::attach(page, back);
}

UIF::CUIFPanel* CUIWinEmbroidery::buildAdvisorHelpPage(CTreeBuilder& builder, std::int32_t card)
{
    // `card` must be 1 to 11, as card 0 is the overview and has no entry: the needle page, card 1,
    // reads entry 0, and the basting page, card 11, reads entry 10.
    const SHelpPage& at = kHelpPages[static_cast<std::size_t>(card - 1)];
    auto* page = fullPage(at.look);
    // The adhesive page has a holder without a border around the text. The text itself stands in
    // the same place on every help page: 16, 51 directly, or 6 + 10, 41 + 10 through the larger
    // holder.
    const bool adhesive = card == kAdhesivePage;
    auto* holder = adhesive ? panel(16, 51, 448, 205, styleNormalFrameFlat, true)
                            : panel(6, 41, 468, 225, styleNormalFrameFlat, true);
    UIF::CUIFValueModel* const help = recommendation(getStitchAdvisorControl(), at.helpModel);
    auto* html = CTreeBuilder::shape(
        adhesive ? new UIF::CUIFHTMLPanel(0, 0, 448, 205, help) : new UIF::CUIFHTMLPanel(10, 10, 448, 205, help),
        styleNormalFrameFlat, false);
    // Both knobs are bound to the same scroll model, so either one moves the text.
    builder.pushValue(html, CTreeBuilder::kEncoder1, html->scrollModel(), kPageTravel, kNoStep);
    builder.pushValue(html, CTreeBuilder::kEncoder2, html->scrollModel(), kPageTravel, kNoStep);
    // Each push above has its pop here, one per knob. Without them the knobs would stay bound to
    // this page's text after another page has taken its place.
    builder.popOnHide(html, CTreeBuilder::kEncoder1);
    builder.popOnHide(html, CTreeBuilder::kEncoder2);
    CTreeBuilder::attach(holder, html);
    CTreeBuilder::attach(page, holder);

    auto* close = advisorCloseButton();
    // The thread page adds its close button last.
    const bool closeLast = card == kThreadPage;
    if (!closeLast) {
        CTreeBuilder::attach(page, close);
    }
    addAdvisorCrumbs(builder, page, false);
    if (closeLast) {
        CTreeBuilder::attach(page, close);
    }
    return page;
}

UIF::CUIFActionButton* CUIWinEmbroidery::advisorCloseButton() const
{
    // Back to the mode the advisor was entered from; no pressed look.
    auto* close = CTreeBuilder::shape(new UIF::CUIFActionButton(437, 3, 39, 39), ebyStyle429, false);
    click(close, previousRunModeAction());
    close->clearPressedFeedback();
    return close;
}

}  // namespace UIM43
