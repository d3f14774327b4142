// The service area's buttonhole calibration page (the sensor's two sensitivities and the result of the calibration that runs from outside) and its three instruction pages (cleaning, oiling, packing position), whose text the two knobs scroll while it is shown.
#include "UIM43/setup/CSetupTreeBuild.h"

#include "UIM43/setup/CUIWinSetup.h"
#include "UIM43/setup/SetupTreeStyles.h"

#include "UICI/CUIParamAdapter.h"
#include "UICUtil/CUIActionParamApplyAndSave.h"

#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFHTMLPanel.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFValueModel.h"

namespace UIM43 {

using setuptree::styleOf;

namespace {

constexpr std::int32_t kSubModeCalibrationButtonhole = 109;
constexpr std::int32_t kSensitivityA = 268;
constexpr std::int32_t kSensitivityB = 269;
// The result deck's cards by the test state: not started, running, (not
// used), done, failed.
constexpr std::int32_t kResultCards = 5;

// Two knob revolutions scroll through the whole text.
constexpr float kScrollTravel = 720.0f;
constexpr float kScrollStep = 0.0f;

constexpr CTreeBuilder::Look kSetupCrumb = styleOf("BUTTONPANELBREADCRUMBFIRST + ICONBREADCRUMBSETUPNORMAL / button");
constexpr CTreeBuilder::Look kMachineCrumb =
    styleOf("BUTTONPANELBREADCRUMBFOLLOW + ICONBREADCRUMBMACHINESETTINGSNORMAL / button");
constexpr CTreeBuilder::Look kServiceCrumb =
    styleOf("BUTTONPANELBREADCRUMBFOLLOW + ICONBREADCRUMBSERVICENORMAL / button");

}  // namespace

// One member of the instruction family: the sub mode it asks for, its
// background, crumb icon and page.
struct CSetupTreeBuild::SInstruction {
    std::int32_t subMode;
    Look background;
    Look icon;
    const char* page;
};

namespace {

using SInstruction = CSetupTreeBuild::SInstruction;

constexpr SInstruction kCleaning{166, styleOf("PANELMAINMENUSETUPTUTORIAL"),
                                 styleOf("BUTTONPANELBREADCRUMBFOLLOW + ICONBREADCRUMBCLEANINGNORMAL"), "t154.htm"};
constexpr SInstruction kOiling{185, styleOf("PANELMAINMENUSETUPTUTORIAL / white frame"),
                               styleOf("BUTTONPANELBREADCRUMBFOLLOW + ICONBREADCRUMBOILNORMAL"), "t058.htm"};
constexpr SInstruction kPackingPosition{CSetupTreeBuild::kSubModeIdle, styleOf("PANELMAINMENUSETUPTUTORIAL"),
                                        styleOf("BUTTONPANELBREADCRUMBFOLLOW + ICONBREADCRUMBPACKINGPOSITIONNORMAL"),
                                        "t145.htm"};

}  // namespace

void CSetupTreeBuild::buildServicePages(UIF::CUIFCardDeck* serviceDeck)
{
    CTreeBuilder::attach(serviceDeck, buildButtonholeCalibrationPage());
    for (const SInstruction* member : {&kCleaning, &kOiling, &kPackingPosition}) {
        CTreeBuilder::attach(serviceDeck, buildInstructionPage(*member));
    }
}

UIF::CUIFPanel* CSetupTreeBuild::buildButtonholeCalibrationPage()
{
    // The calibration itself starts and stops from outside: the page only
    // puts the machine into its sub mode and shows what it reports.
    auto* page =
        panel(0, 0, kWidth, kHeight, styleOf("PANELMAINMENUSETUPNORMAL + PANELMAINMENUSETUPMATRIXALTERNATE07"), true);
    page->addShowAction(changeMode(kSetupRunMode, kSubModeCalibrationButtonhole));
    serviceTitleBar(page, kSetupCrumb, kMachineCrumb, kServiceCrumb,
                    styleOf("BUTTONPANELBREADCRUMBFOLLOW + ICONBREADCRUMBCALIBRATIONBUTTONHOLENORMAL"));
    CTreeBuilder::attach(page, panel(17, 50, 146, 208, styleOf("1. + ICON_12_018_01NORMAL"), false));
    CTreeBuilder::attach(page, panel(167, 50, 146, 208, styleOf("2. + ICON_12_019_01NORMAL"), false));
    auto* third = panel(317, 50, 146, 208, styleOf("3."), true);
    CTreeBuilder::attach(third, CTreeBuilder::shape(modelPanel(48, 78, 50, 22, parameter(kSensitivityA)),
                                                    styleOf("A =  + model text"), false));
    CTreeBuilder::attach(third, CTreeBuilder::shape(modelPanel(48, 104, 50, 22, parameter(kSensitivityB)),
                                                    styleOf("B =  + model text"), false));
    CTreeBuilder::attach(third, calibrationResultDeck());
    CTreeBuilder::attach(page, third);
    CTreeBuilder::attach(page, homeButtonHolder());
    return page;
}

UIF::CUIFCardDeck* CSetupTreeBuild::calibrationResultDeck()
{
    // The card of the test state: none below 0, the last one above 4.
    UIF::CUIFCardDeck* const result =
        deck(36, 27, 67, 34, m_window.getModelState(), styleOf("styleNormalTextFont5"), kResultCards);
    CTreeBuilder::attach(result, panel(0, 0, 67, 34, styleOf("styleNormalFrameFlat"), false));
    CTreeBuilder::attach(result, panel(0, 0, 67, 34, styleOf("ICON_07_017_01NORMAL / result"), false));
    CTreeBuilder::attach(result, panel(0, 0, 67, 34, styleOf("styleNormalFrameFlat"), false));
    // Done: the calibrated sensitivities are saved, once per showing.
    auto* done = panel(0, 0, 67, 34, styleOf("ok on green"), false);
    done->addShowAction(m_window.getActionParamApplyAndSave());
    CTreeBuilder::attach(result, done);
    CTreeBuilder::attach(result, panel(0, 0, 67, 34, styleOf("Failed! on red"), false));
    return result;
}

UIF::CUIFPanel* CSetupTreeBuild::buildInstructionPage(const SInstruction& member)
{
    auto* page = panel(0, 0, kWidth, kHeight, member.background, true);
    page->addShowAction(changeMode(kSetupRunMode, member.subMode));
    serviceTitleBar(page, kSetupCrumb, kMachineCrumb, kServiceCrumb, member.icon);
    auto* frame = panel(10, 45, 409, 217, styleOf("styleNormalFrameFlat"), true);
    // The page is read once, here; showing the page again keeps it.
    auto* text = CTreeBuilder::shape(new UIF::CUIFHTMLPanel(0, 0, 409, 217), styleOf("styleNormalFrameFlat"), false);
    text->loadPage(member.page, true);
    m_builder.pushValue(text, CTreeBuilder::kEncoder1, text->scrollModel(), kScrollTravel, kScrollStep);
    m_builder.pushValue(text, CTreeBuilder::kEncoder2, text->scrollModel(), kScrollTravel, kScrollStep);
    m_builder.popOnHide(text, CTreeBuilder::kEncoder1);
    m_builder.popOnHide(text, CTreeBuilder::kEncoder2);
    CTreeBuilder::attach(frame, text);
    CTreeBuilder::attach(page, frame);
    CTreeBuilder::attach(page, homeButtonHolder());
    return page;
}

}  // namespace UIM43
