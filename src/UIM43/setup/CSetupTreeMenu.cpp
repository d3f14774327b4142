// The setup menu: one large button per settings area, laid out by the machine's components.
#include "UIM43/setup/CSetupTreeBuild.h"

#include "UIM43/setup/CUIWinSetup.h"
#include "UIM43/setup/SetupTreeStyles.h"

#include "UICUtil/CUIActionInvokeSYMMode.h"
#include "UICUtil/CUIModelIsSubSystemRegistered.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFPanel.h"

namespace UIM43 {

using setuptree::styleOf;

namespace {

// Every nested panel and deck of the menu body uses this one size at offset 0, so the buttons'
// coordinates mean the same at each level. The button grid has to fit in it: the last column ends
// at 311 + 145 = 456, the lower row at 114 + 102 = 216.
constexpr std::int16_t kBodyWidth = 468;
constexpr std::int16_t kBodyHeight = 224;

// The page deck's cards the menu buttons open.
constexpr std::int32_t kSewingSettings = 1;
// These numbers go unchanged to selectCard() on m_pageDeck, so they must follow the order of that
// deck's cards.
constexpr std::int32_t kEmbroiderySettings = 2;
constexpr std::int32_t kThreadMonitoring = 3;
constexpr std::int32_t kSound = 4;
constexpr std::int32_t kCustomization = 5;
constexpr std::int32_t kMachineSettings = 6;

constexpr CTreeBuilder::Look kSewingButton = styleOf("BUTTONPANELMORESMALLNORMAL + ICON_12_048_01NORMAL");
constexpr CTreeBuilder::Look kEmbroideryButton = styleOf("BUTTONPANELMORESMALLNORMAL + ICON_12_001_01NORMAL");
constexpr CTreeBuilder::Look kMonitoringButton = styleOf("BUTTONPANELMORESMALLNORMAL + ICON_12_003_01NORMAL");
constexpr CTreeBuilder::Look kSoundButton = styleOf("BUTTONPANELMORESMALLNORMAL + ICON_12_004_01NORMAL");
constexpr CTreeBuilder::Look kMachineButton = styleOf("BUTTONPANELMORESMALLNORMAL + ICON_12_005_01NORMAL");
constexpr CTreeBuilder::Look kCustomizationButton = styleOf("BUTTONPANELMORESMALLNORMAL + ICON_12_002_01NORMAL");
// The same picture names as above in another variant, used by the layout without the embroidery
// module.
constexpr CTreeBuilder::Look kCustomizationButtonThin =
    styleOf("BUTTONPANELMORESMALLNORMAL + ICON_12_002_01NORMAL / thin");

}  // namespace

// Builds all three button layouts and leaves the choice to two nested component decks: the outer
// one tests "EBY", the inner one "SWC". Without "EBY" the inner deck is not reached, so "SWC" does
// not matter there.
UIF::CUIFPanel* CSetupTreeBuild::buildSetupMenu()
{
    auto* page = panel(0, 0, kWidth, kHeight, styleOf("PANELMAINMENUSETUPNORMAL"), true);
    // The menu is its own crumb: a plain panel, no link, no fader.
    CTreeBuilder::attach(page,
                         panel(3, 3, 56, 39, styleOf("BUTTONPANELBREADCRUMBFIRST + ICONBREADCRUMBSETUPNORMAL"), false));
    CTreeBuilder::attach(page, homeButtonHolder());

    // The order of attaching decides the meaning of the cards: first the one for the component
    // missing, then the one for it present. Swapping the two attach calls would show the wrong
    // layout.
    UIF::CUIFCardDeck* const body =
        componentDeck(6, 42, kBodyWidth, kBodyHeight, "EBY", styleOf("applyCentredTextStyle"));
    // Either card, each time it is shown, keeps the machine in Setup::Idle.
    auto* withoutEmbroidery = panel(0, 0, kBodyWidth, kBodyHeight, styleOf("styleNormalFrameFlat"), true);
    withoutEmbroidery->addShowAction(changeMode(kSetupRunMode, kSubModeIdle));
    auto* holder = panel(0, 0, kBodyWidth, kBodyHeight, styleOf("applyCentredTextStyle"), true);
    CTreeBuilder::attach(holder, buttonPanelA());
    CTreeBuilder::attach(withoutEmbroidery, holder);
    CTreeBuilder::attach(body, withoutEmbroidery);

    auto* withEmbroidery = panel(0, 0, kBodyWidth, kBodyHeight, styleOf("styleNormalFrameThin"), true);
    withEmbroidery->addShowAction(changeMode(kSetupRunMode, kSubModeIdle));
    // With "EBY" present, a missing "SWC" gives panel B and a present one panel C.
    UIF::CUIFCardDeck* const bySewing =
        componentDeck(0, 0, kBodyWidth, kBodyHeight, "SWC", styleOf("applyCentredTextStyle"));
    CTreeBuilder::attach(bySewing, buttonPanelB());
    CTreeBuilder::attach(bySewing, buttonPanelC());
    CTreeBuilder::attach(withEmbroidery, bySewing);
    CTreeBuilder::attach(body, withEmbroidery);

    CTreeBuilder::attach(page, body);
    return page;
}

// Makes one button of the fixed size 145 x 102 and links its click to a card of m_pageDeck. That
// deck must exist before the menu is built, because the link is made here.
void CSetupTreeBuild::menuButton(UIF::CUIFWidget* panel, std::int16_t x, std::int16_t y, const char* help, Look look,
                                 std::int32_t card, UIF::CUIFPresentationModel* model)
{
    // A null model selects the constructor without one, so such a button depends on no component.
    auto* button =
        model != nullptr ? new UIF::CUIFActionButton(x, y, 145, 102, model) : new UIF::CUIFActionButton(x, y, 145, 102);
    CTreeBuilder::shape(button, look, false, help);
    button->clearPressedFeedback();
    m_builder.selectCard(button, CTreeBuilder::EWhen::kClick, m_pageDeck, card);
    CTreeBuilder::attach(panel, button);
}

// No embroidery module.
UIF::CUIFPanel* CSetupTreeBuild::buttonPanelA()
{
    // Five buttons on a grid with columns at 11, 161 and 311 and rows at 8 and 114, which leaves 5
    // pixels between columns and 4 between rows. The place at 311, 114 stays empty.
    auto* buttons = panel(0, 0, kBodyWidth, kBodyHeight, styleOf("PANELMAINMENUSETUPMATRIXALTERNATE06"), true);
    menuButton(buttons, 311, 8, "w4902", kMonitoringButton, kThreadMonitoring);
    menuButton(buttons, 161, 114, "w5066", kMachineButton, kMachineSettings);
    menuButton(buttons, 11, 114, "w4611", kSoundButton, kSound);
    menuButton(buttons, 161, 8, "w5061", kCustomizationButtonThin, kCustomization);
    menuButton(buttons, 11, 8, "w4608", kSewingButton, kSewingSettings);
    return buttons;
}

// The embroidery module without the sewing controller.
UIF::CUIFPanel* CSetupTreeBuild::buttonPanelB()
{
    // The same five places as in panel A, but the one at 11, 8 opens the embroidery settings, so
    // this layout has no way to the sewing settings.
    auto* buttons =
        panel(0, 0, kBodyWidth, kBodyHeight, styleOf("PANELMAINMENUSETUPMATRIXALTERNATE06 / foreground"), true);
    menuButton(buttons, 161, 114, "w5066", kMachineButton, kMachineSettings);
    menuButton(buttons, 11, 114, "w4611", kSoundButton, kSound);
    menuButton(buttons, 311, 8, "w4902", kMonitoringButton, kThreadMonitoring);
    menuButton(buttons, 161, 8, "w5061", kCustomizationButton, kCustomization);
    // The model asks for the same component as the outer deck; the other buttons here pass none.
    menuButton(buttons, 11, 8, "w4609", kEmbroideryButton, kEmbroiderySettings,
               new UICUtil::CUIModelIsSubSystemRegistered("EBY"));
    return buttons;
}

// Both components.
UIF::CUIFPanel* CSetupTreeBuild::buttonPanelC()
{
    // All six places are filled. Embroidery takes 161, 8, which moves customization to 311, 8 and
    // monitoring down to 11, 114, with sound and machine settings each one column further right. A
    // position changed in one panel therefore does not carry over to the others.
    auto* buttons = panel(0, 0, kBodyWidth, kBodyHeight, styleOf("PANELMAINMENUSETUPMATRIX"), true);
    menuButton(buttons, 311, 114, "w5066", kMachineButton, kMachineSettings);
    menuButton(buttons, 161, 114, "w4611", kSoundButton, kSound);
    menuButton(buttons, 11, 114, "w4902", kMonitoringButton, kThreadMonitoring);
    menuButton(buttons, 311, 8, "w5061", kCustomizationButton, kCustomization);
    menuButton(buttons, 161, 8, "w4609", kEmbroideryButton, kEmbroiderySettings,
               new UICUtil::CUIModelIsSubSystemRegistered("EBY"));
    menuButton(buttons, 11, 8, "w4608", kSewingButton, kSewingSettings);
    return buttons;
}

}  // namespace UIM43
