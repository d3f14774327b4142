// The machine-settings group: its deck of seven cards (the language, information and calculator pages in files of their own), the menu of six buttons opening them, and the display-and-light page with the display brightness on knob 1 and, while the sewing light is on, the light's brightness on knob 2.
#include "UIM43/setup/CSetupTreeBuild.h"

#include "UIM43/setup/CUIWinSetup.h"
#include "UIM43/setup/SetupTreeStyles.h"

#include "UICI/CUIParamAdapter.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFValueButton.h"

namespace UIM43 {

using setuptree::styleOf;

namespace {

// Cards of the machine-settings deck.
constexpr std::int32_t kMachineSettingsCards = 7;
// The numbers from here to kCalculatorCard are indexes into the `cards` array of
// buildMachineSettingsGroup and must follow its order.
constexpr std::int32_t kMachineSettingsMenu = 0;
constexpr std::int32_t kLanguageCard = 1;
constexpr std::int32_t kDisplayAndLightCard = 2;
constexpr std::int32_t kMachineInfoCard = 3;
constexpr std::int32_t kServiceCard = 4;
constexpr std::int32_t kResetCard = 5;
constexpr std::int32_t kCalculatorCard = 6;

// These three are parameter numbers. Every control that shows or changes a value is given the same
// number, and that is what keeps the controls in step.
constexpr std::int32_t kDisplayBrightness = 75;
constexpr std::int32_t kSewingLightBrightness = 321;
constexpr std::int32_t kSewingLightIsOn = 322;

// The menu's buttons: 145 x 102 on a grid of 150 by 106.
constexpr std::int16_t kMenuButtonWidth = 145;
constexpr std::int16_t kMenuButtonHeight = 102;
// Columns 0, 1 and 2 start at 11, 161 and 311, leaving 5 pixels between buttons; the last one ends
// at 456, inside the matrix of 468.
constexpr std::int16_t menuX(std::int32_t column)
{
    return static_cast<std::int16_t>(11 + 150 * column);
}
// Rows 0 and 1 start at 8 and 114. The second ends at 216, inside the matrix of 224, so there is
// no room for a third.
constexpr std::int16_t menuY(std::int32_t row)
{
    return static_cast<std::int16_t>(8 + 106 * row);
}

// Both dials: the knob moves the value by 1 per step of the mapping.
constexpr float kKnobAngle = 0.0f;
constexpr float kKnobStep = 1.0f;
// The buttons go five times as far as one knob step. A tap on minus takes 50 to 45.
constexpr float kMinusStep = -5.0f;
constexpr float kPlusStep = 5.0f;

// Shared by both sliders, so a change moves the strip in the light's slider and the display's
// alike.
constexpr CSetupTreeBuild::SRect kStrip{17, 18, 147, 46};

constexpr CTreeBuilder::Look kMachineSettingsCrumb =
    styleOf("BUTTONPANELBREADCRUMBFOLLOW + ICONBREADCRUMBMACHINESETTINGSNORMAL / button");
// Shared by both minus buttons. The plus buttons spell out their looks separately, because the
// display's one uses a different variant.
constexpr CTreeBuilder::Look kMinusLook = styleOf(
    "BUTTONSETUPVALUEEDITTOGGLENORMALMINUS + BUTTONSETUPVALUEEDITTOGGLEDISABLEDMINUS + "
    "BUTTONSETUPVALUEEDITTOGGLEPRESSEDMINUS");

}  // namespace

// The home button wrapped in a deck with a single card and no selecting model, so that card is
// what it shows. Each call builds a new set of widgets, so every page gets its own.
UIF::CUIFCardDeck* CSetupTreeBuild::homeButtonDeck()
{
    UIF::CUIFCardDeck* const holder = deck(437, 3, 39, 39, nullptr, styleOf("applyCentredTextStyle"), 1);
    auto* card = panel(0, 0, 39, 39, styleOf("styleNormalFrameThin"), true);
    auto* home =
        CTreeBuilder::shape(new UIF::CUIFActionButton(0, 0, 39, 39),
                            styleOf("BUTTONPANELCLOSENORMAL + BACK + I_SMALL_ALERT + BUTTONPANELCLOSEPRESSED"), false);
    // Asks the machine for the home sub mode and turns no deck directly.
    home->addClickAction(changeMode(kSetupRunMode, kSubModeHome));
    home->clearPressedFeedback();
    CTreeBuilder::attach(card, home);
    CTreeBuilder::attach(holder, card);
    return holder;
}

// A breadcrumb at the fixed place 47, 3 whose icon is a child panel, so that the fader can act on
// the icon and leave the button alone. Inside this method `deck` is the parameter and hides the
// builder method of that name, so no new deck can be made here with a plain deck(...) call.
UIF::CUIFActionButton* CSetupTreeBuild::crumbIconButton(Look icon, UIF::CUIFCardDeck* deck, std::int32_t card)
{
    // The button holds its icon without the container bit.
    auto* crumb = CTreeBuilder::shape(new UIF::CUIFActionButton(47, 3, 56, 39), styleOf("styleNormalFrameFlat"), false);
    m_builder.selectCard(crumb, CTreeBuilder::EWhen::kClick, deck, card);
    // Placed at 0, 0 and as large as the button, so the icon covers it fully.
    auto* iconPanel = panel(0, 0, 56, 39, icon, false);
    CTreeBuilder::fader(iconPanel, 0, -64, 0, 500);
    CTreeBuilder::attach(crumb, iconPanel);
    return crumb;
}

// Builds the deck and its seven cards, among them the machine information group, which brings a
// deck of its own.
UIF::CUIFPanel* CSetupTreeBuild::buildMachineSettingsGroup()
{
    // No show action on the deck: the group opens on the card it showed last.
    auto* group = panel(0, 0, kWidth, kHeight, styleOf("styleNormalFrameFlat"), true);
    // Must be assigned before the array below is filled: the pages bind their breadcrumbs and menu
    // buttons to this deck while they are built, including those of the nested information group.
    m_machineSettingsDeck =
        deck(0, 0, kWidth, kHeight, nullptr, styleOf("styleNormalFrameFlat"), kMachineSettingsCards);
    // The list is evaluated from left to right and read across the rows: menu, language, display
    // and light, information, service, reset, calculator, matching cards 0 to 6.
    UIF::CUIFPanel* const cards[] = {
        buildMachineSettingsMenu(), buildLanguageSelectionPage(), buildDisplayAndLightPage(),
        buildMachineInfoGroup(),    buildServiceArea(),           buildResetArea(),
        buildCalculatorPage(),
    };
    for (UIF::CUIFPanel* const card : cards) {
        CTreeBuilder::attach(m_machineSettingsDeck, card);
    }
    CTreeBuilder::attach(group, m_machineSettingsDeck);
    return group;
}

// The page behind card 0. Its six buttons turn m_machineSettingsDeck, so that deck must be set
// first.
UIF::CUIFPanel* CSetupTreeBuild::buildMachineSettingsMenu()
{
    auto* page = panel(0, 0, kWidth, kHeight, styleOf("PANELMAINMENUSETUPNORMAL"), true);
    // Runs each time the menu is shown, not just on the first visit: coming back from another card
    // asks for the idle sub mode again.
    page->addShowAction(changeMode(kSetupRunMode, kSubModeIdle));
    CTreeBuilder::attach(page, rootCrumb());
    // Points at the card it stands on, so a tap on it selects the menu that is already showing.
    CTreeBuilder::attach(page,
                         crumbIconButton(styleOf("BUTTONPANELBREADCRUMBFOLLOW + ICONBREADCRUMBMACHINESETTINGSNORMAL"),
                                         m_machineSettingsDeck, kMachineSettingsMenu));

    // The area begins at y 42, directly under the breadcrumbs (3 + 39), and holds one card without
    // a selecting model.
    UIF::CUIFCardDeck* const area = deck(6, 42, 468, 224, nullptr, styleOf("applyCentredTextStyle"), 1);
    auto* frame = panel(0, 0, 468, 224, styleOf("styleNormalFrameThin"), true);
    auto* matrix = panel(0, 0, 468, 224, styleOf("PANELMAINMENUSETUPMATRIX"), true);

    // Takes the row first and the column second, the reverse of the x, y order used elsewhere: (0,
    // 1) is the middle button of the upper row, at 161, 8.
    const auto menuButton = [&](std::int32_t row, std::int32_t column, const char* help, Look look, std::int32_t card) {
        return entryButton(menuX(column), menuY(row), kMenuButtonWidth, kMenuButtonHeight, look, help,
                           m_machineSettingsDeck, card);
    };
    // The order of the attach calls is not the order on the screen. The upper row reads language,
    // display and light, information; the lower one reset, service, calculator.
    CTreeBuilder::attach(matrix, menuButton(0, 1, "w4607", styleOf("BUTTONPANELMORESMALLNORMAL + ICON_12_028_01NORMAL"),
                                            kDisplayAndLightCard));
    // The calculator's button opens its page at once, on the press; it lies
    // in a one-card deck of its own.
    UIF::CUIFCardDeck* const calculatorHolder =
        deck(menuX(2), menuY(1), kMenuButtonWidth, kMenuButtonHeight, nullptr, styleOf("applyCentredTextStyle"), 1);
    // The card and the button inside are at 0, 0, because the surrounding deck already stands on
    // the grid place of row 1, column 2.
    auto* calculatorCard = panel(0, 0, kMenuButtonWidth, kMenuButtonHeight, styleOf("styleNormalFrameThin"), true);
    auto* calculator =
        CTreeBuilder::shape(new UIF::CUIFActionButton(0, 0, kMenuButtonWidth, kMenuButtonHeight),
                            styleOf("BUTTONPANELMORESMALLNORMAL + ICON_15_005_01NORMAL"), false, "w5227");
    // Wired with selectCard directly, where the other five go through entryButton, which is why it
    // opens on the press.
    m_builder.selectCard(calculator, CTreeBuilder::EWhen::kClick, m_machineSettingsDeck, kCalculatorCard);
    CTreeBuilder::attach(calculatorCard, calculator);
    CTreeBuilder::attach(calculatorHolder, calculatorCard);
    CTreeBuilder::attach(matrix, calculatorHolder);
    CTreeBuilder::attach(
        matrix, menuButton(0, 0, "w5067", styleOf("BUTTONPANELMORESMALLNORMAL + ICON_12_021_01NORMAL"), kLanguageCard));
    CTreeBuilder::attach(matrix, menuButton(0, 2, "w4612", styleOf("BUTTONPANELMORESMALLNORMAL + ICON_12_011_01NORMAL"),
                                            kMachineInfoCard));
    CTreeBuilder::attach(
        matrix, menuButton(1, 0, "w4614", styleOf("BUTTONPANELMORESMALLNORMAL + ICON_12_023_01NORMAL"), kResetCard));
    CTreeBuilder::attach(
        matrix, menuButton(1, 1, "w5068", styleOf("BUTTONPANELMORESMALLNORMAL + ICON_12_020_01NORMAL"), kServiceCard));
    CTreeBuilder::attach(frame, matrix);
    CTreeBuilder::attach(area, frame);
    CTreeBuilder::attach(page, area);
    CTreeBuilder::attach(page, homeButtonDeck());
    return page;
}

// The two groups place their widgets relative to `content`, which begins 42 below the top of the
// page: the light's icon at y 118 appears at 160.
UIF::CUIFPanel* CSetupTreeBuild::buildDisplayAndLightPage()
{
    auto* page = panel(0, 0, kWidth, kHeight, styleOf("PANELMAINMENUSETUPNORMAL"), true);
    CTreeBuilder::attach(page, rootCrumb());
    CTreeBuilder::attach(page, crumbButton(47, kMachineSettingsCrumb, m_machineSettingsDeck, kMachineSettingsMenu));
    CTreeBuilder::attach(page, pageIcon(91, styleOf("styleNormalFrameFlat"),
                                        styleOf("BUTTONPANELBREADCRUMBFOLLOW + ICONBREADCRUMBSEWINGLIGHTNORMAL")));
    auto* holder = panel(0, 42, kWidth, 230, styleOf("styleNormalFrameThin"), true);
    auto* centred = panel(0, 0, kWidth, 230, styleOf("applyCentredTextStyle"), true);
    auto* content = panel(0, 0, kWidth, 230, styleOf("PANELMAINMENUSETUPMATRIXALTERNATE02"), true);
    // The light's group is attached first although it fills the lower half of the page; the
    // positions decide the layout, not the order.
    sewingLightGroup(content);
    displayBrightnessGroup(content);
    CTreeBuilder::attach(centred, content);
    CTreeBuilder::attach(holder, centred);
    CTreeBuilder::attach(page, holder);
    CTreeBuilder::attach(page, homeButtonHolder());
    return page;
}

// The switch and the deck work on the same parameter. The switch changes kSewingLightIsOn and the
// deck follows it: 0 shows the disabled pictures, 1 the working controls. No action is needed to
// connect the two, but both must keep the same number.
void CSetupTreeBuild::sewingLightGroup(UIF::CUIFPanel* content)
{
    CTreeBuilder::attach(content, panel(27, 118, 67, 97, styleOf("ICON_12_028_01NORMAL"), false));
    CTreeBuilder::attach(
        content, switchButton(85, 140, 70, 50, kSewingLightIsOn,
                              styleOf("BUTTONPANELSWITCHBACKGROUND + BUTTONPANELSWITCHSLIDER / light"), "w4683"));

    // Card 0 while the light is off: the lower dial's pictures only; card 1
    // while it is on: the dial working, on knob 2 while it is shown.
    UIF::CUIFCardDeck* const light =
        deck(166, 116, 296, 102, parameter(kSewingLightIsOn), styleOf("styleNormalFrameFlat"), 2);
    // Made of plain panels with the disabled pictures, nearly in the places of the real controls.
    // With no dial on this card, knob 2 is not bound to the brightness while the light is off.
    auto* off = panel(0, 0, 296, 102, styleOf("styleNormalFrameFlat"), true);
    CTreeBuilder::attach(off, panel(7, 5, 92, 46, styleOf("BUTTONSETUPVALUEEDITDIALDISABLEDBOTTOM"), false, "w4744"));
    CTreeBuilder::attach(off, panel(7, 52, 44, 44, styleOf("BUTTONSETUPVALUEEDITTOGGLEDISABLEDMINUS"), false, "w4684"));
    CTreeBuilder::attach(off, panel(53, 52, 44, 44, styleOf("BUTTONSETUPVALUEEDITTOGGLEDISABLEDPLUS"), false, "w4685"));
    CTreeBuilder::attach(off, panel(103, 9, 183, 85, styleOf("BUTTONIDIALOGSLIDERSETUP01"), false));
    CTreeBuilder::attach(light, off);

    auto* on = panel(0, 0, 296, 102, styleOf("styleNormalFrameFlat"), true);
    // The dial is built inside the `on` card, so its hold on knob 2 comes and goes with that card.
    // The display's dial takes knob 1, so both can be turned on the same page without a conflict.
    UIF::CUIFValueButton* const dial =
        dialButton(6, 5, 92, 46, kSewingLightBrightness,
                   styleOf("BUTTONSETUPVALUEEDITDIALNORMALBOTTOM + BUTTONSETUPVALUEEDITDIALSELECTEDBOTTOM + "
                           "BUTTONSETUPVALUEEDITDIALDISABLEDBOTTOM + BUTTONSETUPVALUEEDITDIALPRESSEDBOTTOM"),
                   kKnobAngle, kKnobStep, CTreeBuilder::kEncoder2);
    // A child of the dial, so 45, 8 counts from the dial's corner. It reads the parameter itself
    // and therefore also follows the buttons and the slider.
    CTreeBuilder::attach(dial, CTreeBuilder::shape(modelPanel(45, 8, 35, 29, parameter(kSewingLightBrightness)),
                                                   styleOf("styleTextFont5TwoStates"), false, "w4744"));
    CTreeBuilder::attach(on, dial);
    CTreeBuilder::attach(on, stepButton(7, 52, 44, 44, kSewingLightBrightness, kMinusStep, kMinusLook, "w4684"));
    CTreeBuilder::attach(
        on, stepButton(53, 52, 44, 44, kSewingLightBrightness, kPlusStep,
                       styleOf("BUTTONSETUPVALUEEDITTOGGLENORMALPLUS + BUTTONSETUPVALUEEDITTOGGLEDISABLEDPLUS + "
                               "BUTTONSETUPVALUEEDITTOGGLEPRESSEDPLUS"),
                       "w4685"));
    // Fourth view of the same parameter, next to the dial, its number and the two step buttons.
    CTreeBuilder::attach(on, valueSlider(103, 8, kSewingLightBrightness, kStrip));
    // Has to follow `off`: the second card attached is the one shown for the value 1.
    CTreeBuilder::attach(light, on);
    CTreeBuilder::attach(content, light);
}

// The same set of controls as for the light, but put straight on the content without a deck, as
// there is no switch to turn the display's brightness off. The dial and step buttons end at x 265
// and 264, and the slider starts at 270.
void CSetupTreeBuild::displayBrightnessGroup(UIF::CUIFPanel* content)
{
    CTreeBuilder::attach(content, panel(17, 8, 145, 102, styleOf("ICON_12_033_01NORMAL"), false));
    CTreeBuilder::attach(content, valueSlider(270, 16, kDisplayBrightness, kStrip));
    // On knob 1, with the same angle and step as the light's dial, so both knobs feel alike: one
    // step changes the value by 1.
    UIF::CUIFValueButton* const dial =
        dialButton(173, 13, 92, 46, kDisplayBrightness,
                   styleOf("BUTTONSETUPVALUEEDITDIALNORMALTOP + BUTTONSETUPVALUEEDITDIALSELECTEDTOP + "
                           "BUTTONSETUPVALUEEDITDIALDISABLEDTOP + BUTTONSETUPVALUEEDITDIALPRESSEDTOP"),
                   kKnobAngle, kKnobStep, CTreeBuilder::kEncoder1);
    CTreeBuilder::attach(dial, CTreeBuilder::shape(modelPanel(45, 8, 35, 29, parameter(kDisplayBrightness)),
                                                   styleOf("styleTextFont5TwoStates"), false, "w4744"));
    CTreeBuilder::attach(content, dial);
    // Minus and plus are 44 wide and 46 apart, directly under the dial, which ends at y 59.
    CTreeBuilder::attach(content, stepButton(174, 60, 44, 44, kDisplayBrightness, kMinusStep, kMinusLook, "w4763"));
    CTreeBuilder::attach(
        content, stepButton(220, 60, 44, 44, kDisplayBrightness, kPlusStep,
                            styleOf("BUTTONSETUPVALUEEDITTOGGLENORMALPLUS + BUTTONSETUPVALUEEDITTOGGLEDISABLEDPLUS + "
                                    "BUTTONSETUPVALUEEDITTOGGLEPRESSEDPLUS / told"),
                            "w4764"));
}

}  // namespace UIM43
