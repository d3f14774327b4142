// The thread-monitoring area: one page with the upper-thread monitor's switch, or, with the lower-thread monitor present, one with both, each switch saving the settings when released.
#include "UIM43/setup/CSetupTreeBuild.h"

#include "UIM43/setup/CUIWinSetup.h"
#include "UIM43/setup/SetupTreeStyles.h"

#include "UICI/CUIParamAdapter.h"
#include "UICUtil/CUIActionParamApplyAndSave.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFValueButton.h"

namespace UIM43 {

using setuptree::styleOf;

namespace {

constexpr std::int32_t kUpperThreadMonitor = 90;
constexpr std::int32_t kLowerThreadMonitor = 89;
// The component whose presence brings the lower-thread monitor.
constexpr const char* kLowerThreadComponent = "LTO";
constexpr const char* kUpperHelp = "w4789";
constexpr const char* kLowerHelp = "w4701";

}  // namespace

UIF::CUIFPanel* CSetupTreeBuild::buildThreadMonitoringArea()
{
    // No show action: the area announces no sub mode.
    auto* area = panel(0, 0, kWidth, kHeight, styleOf("styleNormalFrameFlat"), true);
    // The variant is chosen once, by the component registered at the build.
    m_monitoringDeck = componentDeck(0, 0, kWidth, kHeight, kLowerThreadComponent, styleOf("applyCentredTextStyle"));

    auto* upperOnly = monitoringPage(styleOf("PANELMAINMENUSETUPNORMAL + PANELMAINMENUSETUPMATRIXALTERNATE13 / thin"));
    CTreeBuilder::attach(upperOnly, panel(18, 51, 144, 207, styleOf("ICON_12_045_01NORMAL"), false));
    CTreeBuilder::attach(upperOnly, monitorSwitch(140, kUpperThreadMonitor, kUpperHelp));
    CTreeBuilder::attach(upperOnly, monitorIndicator(115, kUpperThreadMonitor, kUpperHelp));
    CTreeBuilder::attach(upperOnly, homeButtonHolder());
    CTreeBuilder::attach(m_monitoringDeck, upperOnly);

    auto* both = monitoringPage(styleOf("PANELMAINMENUSETUPNORMAL + PANELMAINMENUSETUPMATRIXALTERNATE02"));
    CTreeBuilder::attach(both, panel(18, 51, 145, 101, styleOf("ICON_12_045_01NORMAL / upper"), false));
    CTreeBuilder::attach(both, panel(18, 157, 145, 101, styleOf("ICON_12_046_01NORMAL"), false));
    CTreeBuilder::attach(both, monitorSwitch(85, kUpperThreadMonitor, kUpperHelp));
    CTreeBuilder::attach(both, monitorSwitch(191, kLowerThreadMonitor, kLowerHelp));
    CTreeBuilder::attach(both, monitorIndicator(58, kUpperThreadMonitor, kUpperHelp));
    CTreeBuilder::attach(both, monitorIndicator(165, kLowerThreadMonitor, kLowerHelp));
    CTreeBuilder::attach(both, homeButtonHolder());
    CTreeBuilder::attach(m_monitoringDeck, both);

    CTreeBuilder::attach(area, m_monitoringDeck);
    return area;
}

UIF::CUIFPanel* CSetupTreeBuild::monitoringPage(Look background)
{
    auto* page = panel(0, 0, kWidth, kHeight, background, true);
    CTreeBuilder::attach(page, rootCrumb());
    // The area crumb holds its icon without the container bit; it selects
    // the sewing-settings menu, which is not on screen, so the page stays.
    auto* areaCrumb =
        CTreeBuilder::shape(new UIF::CUIFActionButton(47, 3, 56, 39), styleOf("styleNormalFrameFlat"), false);
    m_builder.selectCard(areaCrumb, CTreeBuilder::EWhen::kClick, m_sewingDeck, 0);
    auto* icon = panel(0, 0, 56, 39, styleOf("BUTTONPANELBREADCRUMBFOLLOW + ICONBREADCRUMBMONITORINGNORMAL"), false);
    CTreeBuilder::fader(icon, 0, -64, 0, 500);
    CTreeBuilder::attach(areaCrumb, icon);
    CTreeBuilder::attach(page, areaCrumb);
    return page;
}

UIF::CUIFValueButton* CSetupTreeBuild::monitorSwitch(std::int16_t y, std::int32_t id, const char* help)
{
    UIF::CUIFValueButton* const made =
        switchButton(368, y, 66, 31, id, styleOf("BUTTONPANELSWITCHBACKGROUND + BUTTONPANELSWITCHSLIDER"), help);
    made->addReleaseAction(m_window.getActionParamApplyAndSave());
    return made;
}

UIF::CUIFPanel* CSetupTreeBuild::monitorIndicator(std::int16_t y, std::int32_t id, const char* help)
{
    return CTreeBuilder::shape(modelPanel(203, y, 80, 80, parameter(id)),
                               styleOf("ICON_12_047_01NORMAL + ICON_12_003_01NORMAL"), false, help);
}

}  // namespace UIM43
