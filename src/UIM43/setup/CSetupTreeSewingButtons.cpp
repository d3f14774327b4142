// The pages the programmable-buttons menu opens (presser-foot hover, thread cutter, quick reverse, pattern end, needle stop, securing), the foot control's back kick, and the securing-mode selector three of them share.
#include "UIM43/setup/CSetupTreeBuild.h"

#include "UIM43/setup/CUIWinSetup.h"
#include "UIM43/setup/SetupTreeStyles.h"

#include "UICI/CUIParamAdapter.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFDerivedModels.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFValueButton.h"

namespace UIM43 {

using setuptree::styleOf;

namespace {

// Cards of the sewing-settings area the crumbs open.
constexpr std::int32_t kSewingMenu = 0;
constexpr std::int32_t kProgrammableButtonsCard = 3;

// The picture of most pages, and of the pattern end and securing pages.
constexpr CSetupTreeBuild::SRect kPicture{18, 50, 144, 208};
// One pixel wider than kPicture on each side: it spans 17 to 163 across, against 18 to 162, with
// the same top and height.
constexpr CSetupTreeBuild::SRect kWidePicture{17, 50, 146, 208};

// Parameters.
constexpr std::int32_t kHoverOffset = 407;
// Takes the values 0 and 1 from the two choice buttons of the quick reverse page.
constexpr std::int32_t kHeadFrameButtonMode = 573;
// Despite the name this is no on/off value: the needle stop page offers 0, 1 and 2 for it.
constexpr std::int32_t kFootPositionNeedleDown = 432;
constexpr std::int32_t kThreadCutAfterSecuring = 297;
constexpr std::int32_t kFootRaiseAfterSecuring = 298;
// Written by the toggle bar of the back kick page and read by the card deck beside it, so one
// parameter both records the choice and decides what the right side shows.
constexpr std::int32_t kBackwardMode = 625;
constexpr std::int32_t kBackwardThreadCutter = 623;
constexpr std::int32_t kBackwardFootRaising = 624;

// The back kick's modes: the needle position, or the custom functions.
constexpr std::int32_t kNeedlePositionMode = 1;
// Both mode numbers serve twice, as the values of the toggle segments and as the keys of the cards
// in the mode deck. A segment whose value has no card under the same key would leave the right
// side without one.
constexpr std::int32_t kCustomMode = 2;

// An animation drawn without the kit's play/pause decoration.
constexpr const char* kNoPlayPause = "_noPlayPauseDecoration";

constexpr const char* kValueHelp = "w4744";
// The thread cutter table below spells the same key out for some of its own help fields, so
// changing this constant does not change those.
constexpr const char* kCountLookHelp = "w4732";

// One look string joins the pictures for the normal, disabled and pressed states with " + ". The
// minus buttons of the hover page and of the securing cards share it, and being constexpr it has
// to be resolvable at compile time.
constexpr CTreeBuilder::Look kMinusLook = styleOf(
    "BUTTONSETUPVALUEEDITTOGGLENORMALMINUS + BUTTONSETUPVALUEEDITTOGGLEDISABLEDMINUS + "
    "BUTTONSETUPVALUEEDITTOGGLEPRESSEDMINUS");
constexpr CTreeBuilder::Look kPlusLook = styleOf(
    "BUTTONSETUPVALUEEDITTOGGLENORMALPLUS + BUTTONSETUPVALUEEDITTOGGLEDISABLEDPLUS + "
    "BUTTONSETUPVALUEEDITTOGGLEPRESSEDPLUS");

// The securing members.
constexpr CSetupTreeBuild::SSecuring kThreadCutterSecuring{{174, 74, 284, 160},
                                                           58,
                                                           {0, 46, 92, 146, 192, 238},
                                                           398,
                                                           399,
                                                           400,
                                                           0,
                                                           1,
                                                           2,
                                                           styleOf("BUTTONSETUPNORMAL + ICON_12_015_01NORMAL"),
                                                           "w4947",
                                                           "w4732",
                                                           "w4733",
                                                           "w4732",
                                                           "w4732"};
// The columns start at 2 instead of 0, but the deck stands 2 pixels further left than the thread
// cutter's, so the first button lands at the same place across: 172 + 2 = 174 + 0. The mode values
// are 0, 5 and 4, not 0 to 2: they follow this parameter's own numbering and must not be copied
// from another table. The initialisers are positional, so their order has to follow the struct.
constexpr CSetupTreeBuild::SSecuring kPatternEndSecuring{{172, 72, 284, 82},
                                                         37,
                                                         {2, 48, 94, 148, 194, 240},
                                                         58,
                                                         296,
                                                         295,
                                                         0,
                                                         5,
                                                         4,
                                                         styleOf("BUTTONSETUPNORMAL + ICON_12_015_01NORMAL / thin"),
                                                         "w5206",
                                                         "w5107",
                                                         "w5108",
                                                         "w5107",
                                                         "w5108"};
// Same columns and row as the pattern end selector, with the deck 20 pixels lower: the buttons
// come out at 92 + 37 = 129 instead of 109.
constexpr CSetupTreeBuild::SSecuring kOnDemandSecuring{{172, 92, 284, 82},
                                                       37,
                                                       {2, 48, 94, 148, 194, 240},
                                                       578,
                                                       579,
                                                       580,
                                                       0,
                                                       1,
                                                       2,
                                                       styleOf("BUTTONSETUPNORMAL + ICON_12_015_01NORMAL / thin"),
                                                       "w5206",
                                                       "w5107",
                                                       "w5108",
                                                       "w5107",
                                                       "w5108"};
// The deck position is relative to the custom card, not to the page. That card's deck stands at
// 168, 51, so this one ends up at 172, 72, exactly where the pattern end selector stands. The
// greyed row in buildFootControlBackKickPage repeats this position, row and columns as literals,
// so a change here has to be made there too.
constexpr CSetupTreeBuild::SSecuring kBackKickSecuring{{4, 21, 284, 82},
                                                       37,
                                                       {2, 48, 94, 148, 194, 240},
                                                       620,
                                                       622,
                                                       621,
                                                       0,
                                                       2,
                                                       1,
                                                       styleOf("BUTTONSETUPNORMAL + ICON_12_015_01NORMAL / thin"),
                                                       "w5106",
                                                       "w5107",
                                                       "w4733",
                                                       "w5107",
                                                       "w5108"};

}  // namespace

// Builds a deck that follows the securing mode parameter, with one card for each of three modes.
// The buttons on the cards are bound to that same parameter, so a press changes the mode and the
// deck turns to the matching card; no extra wiring is needed. The four tables above supply the
// positions, parameters and mode values, which lets one routine serve pages whose numbering
// differs.
UIF::CUIFCardDeck* CSetupTreeBuild::securingModeSelector(const SSecuring& securing)
{
    const SRect& at = securing.deck;
    UIF::CUIFCardDeck* const selector =
        deck(at.x, at.y, at.width, at.height, parameter(securing.mode), styleOf("styleNormalFrameFlat"), 3, 1);
    // The six slots have fixed meanings on every card: 0 on/off, 1 on position, 2 in line, 3
    // minus, 4 count, 5 plus. The off card and the mode cards use the same slots, so nothing
    // shifts when the deck turns.
    const std::int16_t* const x = securing.columns;
    const std::int16_t y = securing.row;

    // Off: only the switch-on button acts; the others show their disabled
    // looks.
    auto* off = panel(0, 0, at.width, at.height, styleOf("styleNormalFrameFlat"), true);
    // Switching on always enters the on-position mode, whichever mode was active before switching
    // off.
    CTreeBuilder::attach(off, choiceButton(x[0], y, 44, 44, securing.mode, static_cast<float>(securing.onPosition),
                                           securing.switchOn, securing.helpOnOff));
    // The disabled looks are plain panels with no parameter behind them; they carry only a picture
    // and a help key.
    CTreeBuilder::attach(off, panel(x[1], y, 44, 44, styleOf("BUTTONSETUPDISABLED + ICON_12_016_01DISABLED"), false,
                                    securing.helpOnPositionLook));
    CTreeBuilder::attach(off, panel(x[2], y, 44, 44, styleOf("BUTTONSETUPDISABLED + ICON_12_017_01DISABLED"), false,
                                    securing.helpInLineLook));
    CTreeBuilder::attach(
        off, panel(x[3], y, 44, 44, styleOf("BUTTONSETUPVALUEEDITTOGGLEDISABLEDMINUS"), false, kCountLookHelp));
    // The count's place stays empty here, since neither count parameter applies while securing is
    // off.
    CTreeBuilder::attach(off, panel(x[4], y, 44, 44, styleOf("BUTTONSETUPDISABLED"), false, kCountLookHelp));
    CTreeBuilder::attach(
        off, panel(x[5], y, 44, 44, styleOf("BUTTONSETUPVALUEEDITTOGGLEDISABLEDPLUS"), false, kCountLookHelp));
    // Cards are keyed by the mode's value, not by their order, so gaps are fine: the pattern end
    // table uses 0, 4 and 5. The number of cards attached here matches the 3 passed to the deck,
    // as the 2 does for the two cards of the back kick deck.
    CTreeBuilder::attachCard(selector, off, securing.off);
    // Each mode keeps its own count parameter, so changing the count in one mode leaves the
    // other's count alone.
    CTreeBuilder::attachCard(selector, securingModeCard(securing, securing.inLineCount), securing.inLine);
    CTreeBuilder::attachCard(selector, securingModeCard(securing, securing.onPositionCount), securing.onPosition);
    return selector;
}

// Builds the live card for either switched-on mode. The two cards differ only in the count
// parameter, which the value button and both step buttons share, so a step shows up in the number
// between them. Both mode buttons appear on each card, so the user can go from one mode to the
// other without switching off first.
UIF::CUIFPanel* CSetupTreeBuild::securingModeCard(const SSecuring& securing, std::int32_t count)
{
    const std::int16_t* const x = securing.columns;
    const std::int16_t y = securing.row;
    // The card fills the deck from 0, 0, which makes the table's row and columns valid on it
    // unchanged.
    auto* card = panel(0, 0, securing.deck.width, securing.deck.height, styleOf("styleNormalFrameFlat"), true);
    // The count: its default back on a press, disabled while at it.
    auto* countButton =
        CTreeBuilder::shape(new UIF::CUIFValueButton(x[4], y, 44, 44, parameter(count)),
                            styleOf("BUTTONSETUPNORMAL + BUTTONSETUPSELECTED + BUTTONSETUPPRESSED"), false, kValueHelp);
    countButton->setMode(UIF::CUIFValueButton::kModeReset);
    CTreeBuilder::attach(card, countButton);
    CTreeBuilder::attach(card,
                         choiceButton(x[2], y, 44, 44, securing.mode, static_cast<float>(securing.inLine),
                                      styleOf("BUTTONSETUPNORMAL + ICON_12_017_01NORMAL"), securing.helpInLineButton));
    CTreeBuilder::attach(
        card, choiceButton(x[1], y, 44, 44, securing.mode, static_cast<float>(securing.onPosition),
                           styleOf("BUTTONSETUPNORMAL + ICON_12_016_01NORMAL"), securing.helpOnPositionButton));
    // Counterpart of the switch-on button: same slot and help key, but it sets the off value and
    // wears the pressed look. With the deck turning in between, the two act as a single on/off
    // toggle.
    CTreeBuilder::attach(card, choiceButton(x[0], y, 44, 44, securing.mode, static_cast<float>(securing.off),
                                            styleOf("BUTTONSETUPPRESSED + ICON_12_015_01PRESSED"), securing.helpOnOff));
    // The count moves in whole steps, down by 1 here and up by 1 with the plus button.
    CTreeBuilder::attach(card, stepButton(x[3], y, 44, 44, count, -1.0f, kMinusLook, "w4945"));
    CTreeBuilder::attach(card, stepButton(x[5], y, 44, 44, count, 1.0f, kPlusLook, "w4946"));
    return card;
}

// Common frame of the pages under the programmable-buttons menu: background, breadcrumb trail and
// picture. The result is unfinished; each caller adds its own controls and then the home button
// holder. The picture's help key is passed only by the needle stop page.
UIF::CUIFPanel* CSetupTreeBuild::buttonPage(Look crumbIcon, Look picture, const SRect& pictureRect,
                                            const char* pictureHelp)
{
    // The last argument is true for panels that receive children, such as pages, cards and
    // holders, and false for plain pictures. Keep to this when adding panels.
    auto* page =
        panel(0, 0, kWidth, kHeight, styleOf("PANELMAINMENUSETUPNORMAL + PANELMAINMENUSETUPMATRIXALTERNATE13"), true);
    CTreeBuilder::attach(page, rootCrumb());
    // The crumbs advance by 44 pixels: 47, 91, then 135 for the page's own icon. This one returns
    // to the sewing menu card and the next to the programmable-buttons card of the same deck.
    CTreeBuilder::attach(
        page, crumbButton(47, styleOf("BUTTONPANELBREADCRUMBFOLLOW + ICONBREADCRUMBSEWINGSETTINGSNORMAL / button"),
                          m_sewingDeck, kSewingMenu));
    CTreeBuilder::attach(
        page, crumbButton(91, styleOf("BUTTONPANELBREADCRUMBFOLLOW + ICONBREADCRUMBPROGRAMMABLEBUTTONSNORMAL / button"),
                          m_sewingDeck, kProgrammableButtonsCard));
    // The trail ends in an icon, not a button, because it stands for the page already open.
    CTreeBuilder::attach(page, pageIcon(135, styleOf("styleNormalFrameFlat"), crumbIcon));
    CTreeBuilder::attach(
        page, panel(pictureRect.x, pictureRect.y, pictureRect.width, pictureRect.height, picture, false, pictureHelp));
    return page;
}

// Minus button, dial and plus button all edit the same hover offset and stand edge to edge: 273 +
// 46 = 319 and 319 + 92 = 411. The step of 0.1 appears in both buttons, the dial and the text
// model, and the format shows one decimal. A finer step would need all of them changed, or the
// display would hide part of the value.
UIF::CUIFPanel* CSetupTreeBuild::buildPresserFootHoverPage()
{
    auto* page = buttonPage(styleOf("BUTTONPANELBREADCRUMBFOLLOW + ICONBREADCRUMBADJUSTABLEHOVERPOSITIONNORMAL"),
                            styleOf("PRESSERFOOTNORMAL"), kPicture);
    auto* animation = panel(185, 78, 85, 151, styleOf("ANIMATION_500"), false, "w4751");
    // The name works as a marker and not as a unique identifier; the needle stop page gives it to
    // three panels at once.
    animation->setName(kNoPlayPause);
    CTreeBuilder::attach(page, animation);
    CTreeBuilder::attach(page, stepButton(273, 131, 46, 46, kHoverOffset, -0.1f, kMinusLook, "w4751"));
    auto* dial = dialButton(319, 131, 92, 46, kHoverOffset,
                            styleOf("BUTTONSETUPVALUEEDITDIALNORMALBOTH + BUTTONSETUPVALUEEDITDIALSELECTEDBOTH + "
                                    "BUTTONSETUPVALUEEDITDIALDISABLEDBOTH + BUTTONSETUPVALUEEDITDIALPRESSEDBOTH"),
                            0.0f, 0.1f);
    // The offset on the 0.1 grid, in millimetres.
    UICI::CUIParamAdapter* const offset = parameter(kHoverOffset);
    // The parameter lookup can yield null, and the text model must not be built on that. The text
    // panel is still created, with a null model, so the dial keeps its layout.
    auto* text = offset != nullptr ? new UIF::CUIFNumericTextPresentationModel(offset, "%.1f mm", 0.1f) : nullptr;
    // The text is a child of the dial, so its position counts from the dial's corner: 319 + 45 =
    // 364 across and 131 + 9 = 140 down on the page.
    CTreeBuilder::attach(dial, CTreeBuilder::shape(modelPanel(45, 9, 35, 28, text), styleOf("styleTextFont5TwoStates"),
                                                   false, kValueHelp));
    CTreeBuilder::attach(page, dial);
    CTreeBuilder::attach(page, stepButton(411, 131, 46, 46, kHoverOffset, 0.1f, kPlusLook, "w4751"));
    CTreeBuilder::attach(page, homeButtonHolder());
    return page;
}

// The selector is the page's only setting. Its first two buttons come out at 174 and 174 + 46 =
// 220 across, and at 74 + 58 = 132 down, the same places the quick reverse page uses for its two
// buttons.
UIF::CUIFPanel* CSetupTreeBuild::buildThreadCutterButtonPage()
{
    auto* page = buttonPage(styleOf("BUTTONPANELBREADCRUMBFOLLOW + ICONBREADCRUMBTHREADCUTTERNORMAL"),
                            styleOf("THREADCUTTERNORMAL"), kPicture);
    CTreeBuilder::attach(page, securingModeSelector(kThreadCutterSecuring));
    CTreeBuilder::attach(page, homeButtonHolder());
    return page;
}

UIF::CUIFPanel* CSetupTreeBuild::buildQuickReverseButtonPage()
{
    auto* page = buttonPage(styleOf("BUTTONPANELBREADCRUMBFOLLOW + ICONBREADCRUMBQUICKREPEATNORMAL"),
                            styleOf("QUICKREVERSENORMAL"), kPicture);
    // Two choices on one parameter, so picking one replaces the other.
    CTreeBuilder::attach(page, choiceButton(174, 132, 44, 44, kHeadFrameButtonMode, 0.0f,
                                            styleOf("BUTTONSETUPNORMAL + ICON_06_022_01NORMAL"), "w4569"));
    CTreeBuilder::attach(page, choiceButton(220, 132, 44, 44, kHeadFrameButtonMode, 1.0f,
                                            styleOf("BUTTONSETUPNORMAL + ICON_06_015_01NORMAL"), "w4568"));
    CTreeBuilder::attach(page, homeButtonHolder());
    return page;
}

// Combines the securing selector with two switches for what follows securing. The switches hang on
// the page and not on the selector's cards, so they stay in view in every mode, including off.
UIF::CUIFPanel* CSetupTreeBuild::buildPatternEndButtonPage()
{
    auto* page = buttonPage(styleOf("BUTTONPANELBREADCRUMBFOLLOW + ICONBREADCRUMBPATTERNENDNORMAL"),
                            styleOf("PATTERNENDNORMAL"), kWidePicture);
    CTreeBuilder::attach(page, securingModeSelector(kPatternEndSecuring));
    // The selector ends at 72 + 82 = 154, so the switches start just below it at 155. Unlike
    // choice buttons, each has a parameter of its own, and the two can be on or off in any
    // combination.
    CTreeBuilder::attach(page, switchButton(174, 155, 44, 44, kThreadCutAfterSecuring,
                                            styleOf("BUTTONSETUPNORMAL + ICON_06_053_01NORMAL"), "w4943"));
    CTreeBuilder::attach(page, switchButton(220, 155, 44, 44, kFootRaiseAfterSecuring,
                                            styleOf("BUTTONSETUPNORMAL + ICON_12_050_01NORMAL"), "w4734"));
    CTreeBuilder::attach(page, homeButtonHolder());
    return page;
}

// Shows three needle stop choices side by side, each an animation above a button with the same
// help key. The three buttons share one parameter, with the values 0, 1 and 2 from left to right.
UIF::CUIFPanel* CSetupTreeBuild::buildNeedleStopButtonPage()
{
    auto* page = buttonPage(styleOf("BUTTONPANELBREADCRUMBFOLLOW + ICONBREADCRUMBNEEDLESTOPNORMAL"),
                            styleOf("NEEDLESTOPNORMAL"), kPicture, "w5056");
    // Fixes what the three animations have in common: top 57 and height 152, ending at 209, one
    // pixel above the buttons at 210. The lambda captures the page pointer and attaches the panel
    // itself, so callers have nothing to keep.
    const auto animation = [page](std::int16_t x, std::int16_t width, Look look, const char* help) {
        auto* made = panel(x, 57, width, 152, look, false, help);
        made->setName(kNoPlayPause);
        CTreeBuilder::attach(page, made);
    };
    // One look serves all three buttons; the animation above each tells them apart.
    const Look position = styleOf("BUTTONPANELFOOTPOSITIONNORMAL + BUTTONPANELFOOTPOSITIONPRESSED");
    animation(180, 86, styleOf("B2763"), "w4752");
    CTreeBuilder::attach(page, choiceButton(178, 210, 90, 44, kFootPositionNeedleDown, 0.0f, position, "w4752"));
    CTreeBuilder::attach(page, choiceButton(271, 210, 90, 44, kFootPositionNeedleDown, 1.0f, position, "w4750"));
    CTreeBuilder::attach(page, choiceButton(362, 210, 90, 44, kFootPositionNeedleDown, 2.0f, position, "w4753"));
    animation(273, 85, styleOf("B2764"), "w4750");
    animation(365, 85, styleOf("B2765"), "w4753");
    CTreeBuilder::attach(page, homeButtonHolder());
    return page;
}

// Does not use buttonPage, because the trail here is one step shorter and the picture holds
// controls. Two decks are nested: the outer one follows the back kick mode, and its custom card
// contains the securing selector, which follows its own parameter. Turning the outer deck
// therefore does not itself change the securing mode.
UIF::CUIFPanel* CSetupTreeBuild::buildFootControlBackKickPage()
{
    auto* page =
        panel(0, 0, kWidth, kHeight, styleOf("PANELMAINMENUSETUPNORMAL + PANELMAINMENUSETUPMATRIXALTERNATE13"), true);
    auto* root =
        CTreeBuilder::shape(new UIF::CUIFActionButton(3, 3, 56, 39),
                            styleOf("BUTTONPANELBREADCRUMBFIRST + ICONBREADCRUMBSETUPNORMAL / back kick"), false);
    // The root crumb is built by hand with a look of its own, so its jump to card 0 of the page
    // deck has to be wired here as well.
    m_builder.selectCard(root, CTreeBuilder::EWhen::kClick, m_pageDeck, 0);
    CTreeBuilder::attach(page, root);
    CTreeBuilder::attach(
        page, crumbButton(47, styleOf("BUTTONPANELBREADCRUMBFOLLOW + ICONBREADCRUMBSEWINGSETTINGSNORMAL / back kick"),
                          m_sewingDeck, kSewingMenu));
    // There is no crumb for the programmable-buttons menu, so the page's icon moves up to 91,
    // where the other pages have that crumb.
    CTreeBuilder::attach(page, pageIcon(91, styleOf("styleNormalFrameFlat"),
                                        styleOf("BUTTONPANELBREADCRUMBFOLLOW + ICONBREADCRUMBBACKKICKNORMAL")));

    // The mode's two-segment toggle bar stands in the picture; its segments
    // overlap by a pixel.
    auto* picture = panel(18, 51, 144, 204, styleOf("ICON_12_060_01NORMAL"), true);
    // Positions nest here: the bar sits at 25, 143 inside the picture, which is at 18, 51, giving
    // 43, 194 on the page.
    auto* toggleBar = panel(25, 143, 104, 49, styleOf("styleNormalFrameFlat"), true);
    CTreeBuilder::attach(
        toggleBar,
        choiceButton(0, 0, 49, 52, kBackwardMode, static_cast<float>(kNeedlePositionMode),
                     styleOf("BUTTONPANELTOGGLEBARLEFTNORMAL + ICONTOGGLEBARNEEDLEPOSITIONNORMAL"), "w5104"));
    CTreeBuilder::attach(toggleBar,
                         choiceButton(48, 0, 49, 52, kBackwardMode, static_cast<float>(kCustomMode),
                                      styleOf("BUTTONPANELTOGGLEBARRIGHTNORMAL + ICONTOGGLEBARCUSTOMNORMAL"), "w5105"));
    CTreeBuilder::attach(picture, toggleBar);
    CTreeBuilder::attach(page, picture);

    // The right side by the mode: the custom functions greyed, or live; no
    // card for any other mode.
    UIF::CUIFCardDeck* const modes =
        deck(168, 51, 292, 205, parameter(kBackwardMode), styleOf("styleNormalFrameFlat"), 2, 1);
    auto* greyed = panel(0, 0, 292, 205, styleOf("styleNormalFrameFlat"), true);
    // Repeats the geometry of kBackKickSecuring: the deck at 4, 21, the row at 37 and the columns
    // from 2 to 240. The greyed buttons thus lie exactly where the live ones appear when the mode
    // changes.
    auto* row = panel(4, 21, 284, 82, styleOf("styleNormalFrameFlat"), true);
    CTreeBuilder::attach(
        row, panel(48, 37, 44, 44, styleOf("BUTTONSETUPDISABLED + ICON_12_016_01DISABLED"), false, "w5107"));
    CTreeBuilder::attach(
        row, panel(94, 37, 44, 44, styleOf("BUTTONSETUPDISABLED + ICON_12_017_01DISABLED"), false, "w5108"));
    CTreeBuilder::attach(
        row, panel(148, 37, 44, 44, styleOf("BUTTONSETUPVALUEEDITTOGGLEDISABLEDMINUS"), false, kCountLookHelp));
    CTreeBuilder::attach(row, panel(194, 37, 44, 44, styleOf("BUTTONSETUPDISABLED"), false, kCountLookHelp));
    CTreeBuilder::attach(
        row, panel(240, 37, 44, 44, styleOf("BUTTONSETUPVALUEEDITTOGGLEDISABLEDPLUS"), false, kCountLookHelp));
    CTreeBuilder::attach(row,
                         panel(2, 37, 44, 44, styleOf("BUTTONSETUPDISABLED + ICON_12_015_01DISABLED"), false, "w5206"));
    CTreeBuilder::attach(greyed, row);
    // The greyed switches at 6, 104 and 52, 104 match the live thread cutter and foot switches on
    // the custom card.
    CTreeBuilder::attach(
        greyed, panel(6, 104, 44, 44, styleOf("BUTTONSETUPDISABLED + ICON_06_053_01DISABLED"), false, "w4943"));
    CTreeBuilder::attach(
        greyed, panel(52, 104, 44, 44, styleOf("BUTTONSETUPDISABLED + ICON_12_050_01DISABLED"), false, "w4734"));
    CTreeBuilder::attachCard(modes, greyed, kNeedlePositionMode);

    auto* custom = panel(0, 0, 292, 205, styleOf("styleNormalFrameFlat"), true);
    // Brings in its own three cards, so within the custom mode the securing row can still be off,
    // on position or in line.
    CTreeBuilder::attach(custom, securingModeSelector(kBackKickSecuring));
    // The foot switch sits in two nested panels of its own size, both without an offset, so it
    // still appears at 52, 104 on the card.
    auto* footHolder = panel(52, 104, 44, 44, styleOf("applyCentredTextStyle"), true);
    auto* footPanel = panel(0, 0, 44, 44, styleOf("styleNormalFrameThin"), true);
    CTreeBuilder::attach(footPanel, switchButton(0, 0, 44, 44, kBackwardFootRaising,
                                                 styleOf("BUTTONSETUPNORMAL + ICON_12_050_01NORMAL"), "w4734"));
    CTreeBuilder::attach(footHolder, footPanel);
    CTreeBuilder::attach(custom, footHolder);
    // At 168 + 6 = 174 across and 51 + 104 = 155 down on the page, this takes the same place as
    // the thread cut switch of the pattern end page, but writes the back kick's own parameter.
    CTreeBuilder::attach(custom, switchButton(6, 104, 44, 44, kBackwardThreadCutter,
                                              styleOf("BUTTONSETUPNORMAL + ICON_06_053_01NORMAL"), "w4943"));
    CTreeBuilder::attachCard(modes, custom, kCustomMode);
    CTreeBuilder::attach(page, modes);
    CTreeBuilder::attach(page, homeButtonHolder());
    return page;
}

// Like the thread cutter page, this has the selector as its only setting, but on the wider picture
// and with the table for securing on demand.
UIF::CUIFPanel* CSetupTreeBuild::buildSecuringButtonPage()
{
    auto* page = buttonPage(styleOf("BUTTONPANELBREADCRUMBFOLLOW + ICONBREADCRUMBAUTOMATICSECURINGNORMAL"),
                            styleOf("SECURINGNORMAL"), kWidePicture);
    CTreeBuilder::attach(page, securingModeSelector(kOnDemandSecuring));
    CTreeBuilder::attach(page, homeButtonHolder());
    return page;
}

}  // namespace UIM43
