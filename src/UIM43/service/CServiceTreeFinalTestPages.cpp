// The last test pages of the service page deck: the embroidery position tests "7m" and "7l", "3d Feed Dog Drop" (its
// indicator green while the feed dog is down), "6d Thread Cut- & Clamping magnet", "4e PS2 Interface", "7n Duration
// Run Embroidery Motors" (left at any time), "6u Check Noise Level" (started on show) and "6k Test Tie On" (its
// script run on show, the thread cutter's step lines).
#include "UIM43/service/CServiceTreeBuild.h"
#include "UIM43/service/ServiceSubModes.h"

#include "UIM43/service/CUIWinService.h"

#include "UICI/CUIParamAdapter.h"
#include "UICUtil/CUIActionExecuteCmd.h"
#include "UICUtil/CUIModelObservables.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFValueButton.h"

namespace UIM43 {

namespace {

// `VXK_FEED_DOG_IS_UP`, `SRC_VALUE`, `SRC_MAIN_MOTOR_POWER`,
// `VXK_CURRENT_SPEED`, `SRC_PPRINT_POSITION`, `VXK_THREAD_TENSION`,
// `VXK_FEATURE_STRING_VALUE`.
constexpr std::int32_t kFeedDogUpId = 55;
constexpr std::int32_t kInterfaceValueId = 175;
constexpr std::int32_t kNoiseMotorPowerId = 152;
constexpr std::int32_t kNoiseSpeedId = 158;
constexpr std::int32_t kTieOnPositionId = 151;
constexpr std::int32_t kTieOnTensionId = 300;
constexpr std::int32_t kTieOnInstructionId = 234;
constexpr const char* kTensionActuatorObservable = "TTA-Pos";

}  // namespace

UIF::CUIFPanel* CServiceTreeBuild::buildPositionTestPage(bool yAxis)
{
    return axisTestPage(yAxis ? "styleTitle7lPositionTestY" : "styleTitle7mPositionTestX",
                        yAxis ? "styleStartStopKey7lPositionTestY" : "styleStartStopKey7mPositionTestX",
                        yAxis ? "styleCaptionPositionTestY" : "styleCaptionPositionTestX");
}

UIF::CUIFPanel* CServiceTreeBuild::buildFeedDogPage()
{
    UIF::CUIFPanel* const page = flatPanel(0, 0, kWidth, kHeight, true);
    titleBar(page, "styleTitle3dFeedDogDrop");
    answerOkButton(page);
    answerEscButton(page);
    picturePanel(page, "styleTile3dFeedDogDrop");
    // Green "ON" while the feed dog is down (55 false), "OFF" while it is up.
    indicator(page, 21, 122, 441, 58, "styleIndicatorFeedDogDrop", kFeedDogUpId);
    return page;
}

UIF::CUIFPanel* CServiceTreeBuild::buildClampingMagnetPage()
{
    UIF::CUIFPanel* const page = flatPanel(0, 0, kWidth, kHeight, true);
    testButton(page, "styleValueKey6dThreadCut");
    CTreeBuilder::attach(page, panel(18, 131, 441, 58, "styleCaptionToggleThreadCutClampingMagnet"));
    titleBar(page, "styleTitle6dThreadCutClampingMagnet");
    answerOkButton(page);
    answerEscButton(page);
    statusBar(page);
    return page;
}

UIF::CUIFPanel* CServiceTreeBuild::buildPs2Page()
{
    UIF::CUIFPanel* const page = flatPanel(0, 0, kWidth, kHeight, true);
    titleBar(page, "styleTitle4ePS2Interface");
    answerOkButton(page);
    answerEscButton(page);
    testButton(page, "styleStartStopKey4ePS2Interface");
    // The prompt lies where the other pages have their status bar.
    CTreeBuilder::attach(page, panel(0, 226, 327, 46, "stylePromptPlugMultiTesterAdapter"));
    CTreeBuilder::attach(page, parameterPanel(18, 131, 441, 58, "styleValueMultiInterface", kInterfaceValueId));
    return page;
}

UIF::CUIFPanel* CServiceTreeBuild::buildDurationRunPage()
{
    UIF::CUIFPanel* const page = flatPanel(0, 0, kWidth, kHeight, true);
    titleBar(page, "styleTitle7nDurationRunEmbroideryMotors");
    // OK and ESC stay: the endurance run can be left while it runs.
    okButton(page);
    pageEscButton(page);
    CTreeBuilder::attach(
        page, styled(new UIF::CUIFPanel(18, 130, 443, 58, m_window.getModelScriptRunner()), "styleTestInfoField"));
    testButton(page, "styleStartStopKey7eTestEmbroideryMotors");
    return page;
}

UIF::CUIFPanel* CServiceTreeBuild::buildNoiseLevelPage()
{
    UIF::CUIFPanel* const page = flatPanel(0, 0, kWidth, kHeight, true);
    // The test starts at every showing, running or not.
    autoStart(page);
    CTreeBuilder::attach(page, panel(15, 5, 450, 35, "styleTitle6uCheckNoiseLevel"));
    UIF::CUIFActionButton* const esc = button(nullptr, 420, 230, kKeyWidth, kKeyHeight, "styleKeyEscCyan");
    esc->addClickAction(m_window.getActionPTUserCancelConfirmation());
    CTreeBuilder::attach(page, esc);
    CTreeBuilder::attach(page, panel(25, 120, 435, 40, "stylePromptMoveSSUButtonStop"));
    CTreeBuilder::attach(page, parameterPanel(50, 170, 100, 50, "styleValueWattNoiseLevel", kNoiseMotorPowerId));
    CTreeBuilder::attach(page, parameterPanel(218, 170, 100, 50, "styleValueSpmNoiseLevel", kNoiseSpeedId));
    answerButtonAt(page, 350, 230, true);
    CTreeBuilder::attach(page, panel(201, 43, kTileWidth, kTileHeight, "styleTile6uNoiseLevel"));
    CTreeBuilder::attach(page, styled(new UIF::CUIFPanel(10, 235, 300, 30, m_window.getModelScriptRunner()),
                                      "styleStatusBarScriptText"));
    return page;
}

UIF::CUIFPanel* CServiceTreeBuild::buildTieOnPage()
{
    UIF::CUIFPanel* const page = flatPanel(0, 0, kWidth, kHeight, true);
    // The tie-on script runs at every showing and steps the lines below.
    page->addShowAction(new UICUtil::CUIActionExecuteCmd(showScript(servicemode::kTestTieOn)));
    titleAndPicture(page, "styleTitle6kTestTieOn", "styleTile6kTieOn");
    CTreeBuilder::attach(page, parameterPanel(5, 173, 140, 35, "styleValuePositionTest", kTieOnPositionId));
    CTreeBuilder::attach(page, parameterPanel(149, 173, 179, 35, "styleValueThreadTensionTest", kTieOnTensionId));
    CTreeBuilder::attach(page, cutterInstructions());
    CTreeBuilder::attach(page, parameterPanel(18, 109, 441, 58, "styleTestParameterField", kTieOnInstructionId));
    // The field's own list of the one observable, refreshed while it shows.
    CTreeBuilder::attach(page, styled(new UIF::CUIFPanel(332, 173, 144, 35,
                                                         new UICUtil::CUIModelObservables(kTensionActuatorObservable)),
                                      "styleTestPositionField"));
    return page;
}

}  // namespace UIM43
