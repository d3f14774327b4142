// The embroidery-settings area: its nine-entry menu, the two value-dial pages and the thread-cutter page; the choice, calibration and switch pages are made in sources of their own.
#include "UIM43/setup/CSetupTreeBuild.h"

#include "UIM43/setup/CUIWinSetup.h"
#include "UIM43/setup/SetupTreeStyles.h"

#include "UICI/CUIGenericParamAdapter.h"
#include "UICI/CUIParamAdapter.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFValueButton.h"

namespace UIM43 {

using setuptree::styleOf;

namespace {

// The sub mode showing the embroidery-settings menu announces.
constexpr std::int32_t kSubModeSettingsEmbroidery = 163;

// Cards of the embroidery-settings area.
constexpr std::int32_t kEmbroideryCards = 10;
// Each number is the position at which buildEmbroiderySettingsArea attaches that page, so the
// constants and the attach calls have to change together. If two calls were swapped without
// renumbering, the menu entries would open each other's pages. The menu has to stay at 0, because
// the calibration source keeps its own constant of that value for the way back.
constexpr std::int32_t kEmbroideryMenu = 0;
constexpr std::int32_t kThreadTensionPage = 1;
constexpr std::int32_t kSpeedLimitPage = 2;
constexpr std::int32_t kThreadCutterPage = 3;
constexpr std::int32_t kFabricThicknessPage = 4;
constexpr std::int32_t kReferencePointPage = 5;
constexpr std::int32_t kAutomaticSecuringPage = 6;
constexpr std::int32_t kAutoCentrePage = 7;
constexpr std::int32_t kThreadWipePage = 8;
constexpr std::int32_t kMeasurementUnitPage = 9;

// Parameter ids the pages bind their controls to. The trim distance is bound four times, by its
// dial, its label and both step buttons, and these have to name the same id to stay in step.
constexpr std::int32_t kEbyThreadTension = 16;
constexpr std::int32_t kEbySpeedLimit = 308;
constexpr std::int32_t kAutoThreadCutter = 136;
constexpr std::int32_t kStopForManualCut = 510;
constexpr std::int32_t kMinTrimDistance = 778;
constexpr std::int32_t kLoadAutoCentre = 783;
constexpr std::int32_t kWipeActivated = 813;

constexpr const char* kTrimHelp = "w4744";

}  // namespace

// Puts the common head on a page: the root crumb, a crumb back to the area's menu and the page's
// own icon, left to right. The back crumb targets m_embroideryDeck, so the deck has to exist
// before a page with this head is built. An areaLook of null selects the usual hoop crumb.
void CSetupTreeBuild::embroideryHead(UIF::CUIFWidget* page, Look icon, Look areaLook)
{
    CTreeBuilder::attach(page, rootCrumb());
    CTreeBuilder::attach(
        page,
        crumbButton(
            47,
            areaLook != nullptr ? areaLook : styleOf("BUTTONPANELBREADCRUMBFOLLOW + ICONBREADCRUMBHOOPNORMAL / button"),
            m_embroideryDeck, kEmbroideryMenu));
    // The icon has to remain the last thing attached here, since buildSwitchPage finds it as the
    // page's last child right after this call.
    CTreeBuilder::attach(page, pageIcon(91, styleOf("styleNormalFrameFlat"), icon));
}

// Builds the area as one deck with the menu on card 0 and the nine setting pages behind it. The
// menu's entries and the pages' crumbs move between cards by selecting on this same deck.
UIF::CUIFPanel* CSetupTreeBuild::buildEmbroiderySettingsArea()
{
    auto* area = panel(0, 0, kWidth, kHeight, styleOf("styleNormalFrameFlat"), true);
    // No show action: the area keeps the page last shown.
    m_embroideryDeck = deck(0, 0, kWidth, kHeight, nullptr, styleOf("styleNormalFrameFlat"), kEmbroideryCards);
    // The deck is already stored in m_embroideryDeck at this point, and that order matters: the
    // builders from here on read the member as the target of their crumbs and entries, and the
    // reference-point page calls selector() on it while being built.
    CTreeBuilder::attach(m_embroideryDeck, buildEmbroiderySettingsMenu());

    // The same look embroideryHead falls back to, so the way back to the menu looks alike on the
    // dial pages and on the pages with the common head.
    const Look hoopCrumb = styleOf("BUTTONPANELBREADCRUMBFOLLOW + ICONBREADCRUMBHOOPNORMAL / button");
    // Card 1. The page description is filled by position, so its values have to keep the order of
    // the fields; several neighbours share a type, and a swap among them would still compile.
    CTreeBuilder::attach(m_embroideryDeck,
                         buildValueDialPage({kEbyThreadTension,
                                             hoopCrumb,
                                             m_embroideryDeck,
                                             styleOf("BUTTONPANELBREADCRUMBFOLLOW + ICONBREADCRUMBTHREADTENSIONNORMAL"),
                                             styleOf("ICON_12_006_01NORMAL"),
                                             {18, 50, 144, 206},
                                             {17, 18, 147, 46},
                                             {41, 14, 40, 18},
                                             0.0f,
                                             0.025f,
                                             -0.025f,
                                             0.025f}));
    // Card 2, from the same builder as the thread tension; the differences lie in the parameter,
    // the icon, the picture, one height (208 instead of 206) and the four closing numbers.
    CTreeBuilder::attach(m_embroideryDeck,
                         buildValueDialPage({kEbySpeedLimit,
                                             hoopCrumb,
                                             m_embroideryDeck,
                                             styleOf("BUTTONPANELBREADCRUMBFOLLOW + ICONBREADCRUMBSPEEDNORMAL"),
                                             styleOf("ICON_12_009_01NORMAL"),
                                             {18, 50, 144, 208},
                                             {17, 18, 147, 46},
                                             {41, 14, 40, 18},
                                             400.0f,
                                             1.0f,
                                             -10.0f,
                                             10.0f}));
    CTreeBuilder::attach(m_embroideryDeck, buildEmbroideryThreadCutterPage());
    CTreeBuilder::attach(m_embroideryDeck, buildFabricThicknessPage());
    CTreeBuilder::attach(m_embroideryDeck, buildReferencePointPage());
    CTreeBuilder::attach(m_embroideryDeck, buildAutomaticSecuringPage());
    // Card 7. The last argument is null, so neither the picture nor the page icon is given a help
    // key.
    CTreeBuilder::attach(m_embroideryDeck,
                         buildSwitchPage(styleOf("BUTTONPANELBREADCRUMBFOLLOW + ICONBREADCRUMBLEADINGJUMP"),
                                         styleOf("ICON_06_031_03"), kLoadAutoCentre, "w5523", nullptr));
    // Card 8. Here the picture and the page icon both get w5584, the key the menu's thread-wipe
    // entry carries too.
    CTreeBuilder::attach(m_embroideryDeck,
                         buildSwitchPage(styleOf("BUTTONPANELBREADCRUMBFOLLOW + ICONBREADCRUMBTHREAD-AWAY"),
                                         styleOf("ICON_06_031_04"), kWipeActivated, "w5619", "w5584"));
    // Card 9, the last of the ten that kEmbroideryCards announces; a further page needs that count
    // raised as well as a number of its own.
    CTreeBuilder::attach(m_embroideryDeck, buildMeasurementUnitPage());
    CTreeBuilder::attach(area, m_embroideryDeck);
    return area;
}

// Lays the nine entries out as a grid of three by three: columns at x 15, 165 and 315, which touch
// because an entry is 150 wide, and rows at y 50, 122 and 192. Four entries sit on the layout
// panel and five directly on the page.
UIF::CUIFPanel* CSetupTreeBuild::buildEmbroiderySettingsMenu()
{
    auto* page = panel(0, 0, kWidth, kHeight, styleOf("PANELMAINMENUSETUPNORMAL"), true);
    // Runs on each showing, so returning from a page announces the menu's sub mode again. This
    // matters after the reference-point page, which announces a calibration sub mode of its own.
    page->addShowAction(changeMode(kSetupRunMode, kSubModeSettingsEmbroidery));
    // Fixes the size and the deck, leaving place, look, help and card to each call. The card
    // number alone decides which page opens; the order of the calls does not.
    const auto entry = [this](std::int16_t x, std::int16_t y, Look look, const char* help, std::int32_t card) {
        return entryButton(x, y, 150, 66, look, help, m_embroideryDeck, card);
    };

    // The entries of the layout panel first, the last one in a holder.
    auto* layoutHolder = panel(0, 0, kWidth, kHeight, styleOf("applyCentredTextStyle"), true);
    // Holder and layout both start at 0, 0 and span the whole page, so entries on them use the
    // same coordinates as entries placed on the page itself.
    auto* layout = panel(0, 0, kWidth, kHeight, styleOf("PANELMAINMENUSETUPMATRIXALTERNATE17A"), true);
    CTreeBuilder::attach(
        layout, entry(315, 122, styleOf("BUTTONPANELMORESMALLNORMAL + ICON_06_031_04"), "w5584", kThreadWipePage));
    CTreeBuilder::attach(layout, entry(15, 192, styleOf("BUTTONPANELMORESMALLNORMAL + ICON_12_007_01NORMAL"), "w5296",
                                       kAutomaticSecuringPage));
    CTreeBuilder::attach(layout, entry(165, 192, styleOf("BUTTONPANELMORESMALLNORMAL + ICON_12_013_01NORMAL"), "w5060",
                                       kThreadCutterPage));
    // The holder carries the grid position, while the panel and the entry inside it stand at 0, 0.
    // To move this entry, move the holder.
    auto* entryHolder = panel(315, 192, 150, 66, styleOf("applyCentredTextStyle"), true);
    auto* entryPanel = panel(0, 0, 150, 66, styleOf("styleNormalFrameThin"), true);
    CTreeBuilder::attach(
        entryPanel, entry(0, 0, styleOf("BUTTONPANELMORESMALLNORMAL + ICON_12_078_01"), "w5621", kMeasurementUnitPage));
    CTreeBuilder::attach(entryHolder, entryPanel);
    CTreeBuilder::attach(layout, entryHolder);
    CTreeBuilder::attach(layoutHolder, layout);
    CTreeBuilder::attach(page, layoutHolder);

    // The menu does without embroideryHead, as a crumb leading to itself would be pointless; its
    // own icon takes the place at 47 where the other pages have that crumb.
    CTreeBuilder::attach(page, rootCrumb());
    CTreeBuilder::attach(page, pageIcon(47, styleOf("styleNormalSelectedFlat"),
                                        styleOf("BUTTONPANELBREADCRUMBFOLLOW + ICONBREADCRUMBHOOPNORMAL")));

    CTreeBuilder::attach(
        page, entry(15, 50, styleOf("BUTTONPANELMORESMALLNORMAL + ICON_12_006_01NORMAL"), "w4899", kThreadTensionPage));
    CTreeBuilder::attach(
        page, entry(165, 50, styleOf("BUTTONPANELMORESMALLNORMAL + ICON_12_009_01NORMAL"), "w5058", kSpeedLimitPage));
    CTreeBuilder::attach(page, entry(165, 122, styleOf("BUTTONPANELMORESMALLNORMAL + ICON_12_030_01NORMAL"), "w5059",
                                     kFabricThicknessPage));
    CTreeBuilder::attach(page, entry(15, 122, styleOf("BUTTONPANELMORESMALLNORMAL + ICON_12_031_01NORMAL"), "w4948",
                                     kReferencePointPage));
    CTreeBuilder::attach(
        page, entry(315, 50, styleOf("BUTTONPANELMORESMALLNORMAL + ICON_06_031_03"), "w5522", kAutoCentrePage));
    CTreeBuilder::attach(page, homeButtonHolder());
    return page;
}

// Three rows, each with a picture at the left and its control at the right: the automatic cutter
// at the top, the stop for a manual cut in the middle, the trim distance at the bottom. The rows
// are not attached in that order; their y values place them.
UIF::CUIFPanel* CSetupTreeBuild::buildEmbroideryThreadCutterPage()
{
    auto* page = panel(0, 0, kWidth, kHeight, styleOf("styleNormalFrameFlat"), true);
    auto* holder = panel(0, 0, kWidth, kHeight, styleOf("applyCentredTextStyle"), true);
    auto* content =
        panel(0, 0, kWidth, kHeight, styleOf("PANELMAINMENUSETUPNORMAL + PANELMAINMENUSETUPMATRIXALTERNATE18"), true);
    const Look switchLook = styleOf("BUTTONPANELSWITCHBACKGROUND + BUTTONPANELSWITCHSLIDER");
    CTreeBuilder::attach(content, switchButton(366, 122, 66, 62, kStopForManualCut, switchLook, "w4787"));
    CTreeBuilder::attach(content, panel(19, 121, 144, 64, styleOf("ICON_12_013_01NORMAL"), false));
    CTreeBuilder::attach(content, switchButton(366, 50, 66, 62, kAutoThreadCutter, switchLook, "w4713"));
    CTreeBuilder::attach(content, panel(19, 50, 144, 64, styleOf("ICON_12_012_01NORMAL"), false));
    CTreeBuilder::attach(content, panel(19, 191, 144, 64, styleOf("ICON_12_014_02NORMAL"), false));

    // The trim distance: a whole number beside the unit, the knobs on it
    // while shown.
    auto* dial = dialButton(320, 201, 56, 48, kMinTrimDistance,
                            styleOf("BUTTONIDIALOGREGULARNORMAL + BUTTONIDIALOGREGULARSELECTED + "
                                    "BUTTONIDIALOGSMALLPRESSED"),
                            0.0f, 1.0f);
    // The label has the dial's full size of 56 by 48 and lies on it at 0, 0. It reads the
    // parameter through an adapter of its own, with the format %d supplying the whole number.
    UIF::CUIFPanel* const label =
        CTreeBuilder::shape(modelPanel(0, 0, 56, 48, m_window.getGenericParamAdapter(kMinTrimDistance, "%d")),
                            styleOf("ICONTOGGLEBARMMNORMAL"), false, kTrimHelp);
    CTreeBuilder::attach(dial, label);
    CTreeBuilder::attach(content, dial);
    // The two step buttons flank the dial, minus ending at x 312 before it and plus starting at
    // 385 after it. They change the parameter by one per step, under the same id the dial and
    // label use.
    CTreeBuilder::attach(content, stepButton(260, 201, 52, 48, kMinTrimDistance, -1.0f,
                                             styleOf("BUTTONIDIALOGVALUEEDITTOGGLESMALLNORMALMINUS + "
                                                     "BUTTONIDIALOGVALUEEDITTOGGLESMALLDISABLEDMINUS + "
                                                     "BUTTONIDIALOGVALUEEDITTOGGLESMALLPRESSEDMINUS"),
                                             "w5488"));
    CTreeBuilder::attach(content, stepButton(385, 201, 52, 48, kMinTrimDistance, 1.0f,
                                             styleOf("BUTTONIDIALOGVALUEEDITTOGGLESMALLNORMALPLUS + "
                                                     "BUTTONIDIALOGVALUEEDITTOGGLESMALLDISABLEDPLUS + "
                                                     "BUTTONIDIALOGVALUEEDITTOGGLESMALLPRESSEDPLUS"),
                                             "w5489"));
    CTreeBuilder::attach(holder, content);
    CTreeBuilder::attach(page, holder);
    // This page makes its content before its head.
    embroideryHead(page, styleOf("BUTTONPANELBREADCRUMBFOLLOW + ICONBREADCRUMBTHREADCUTTERNORMAL"));
    CTreeBuilder::attach(page, homeButtonHolder());
    return page;
}

}  // namespace UIM43
