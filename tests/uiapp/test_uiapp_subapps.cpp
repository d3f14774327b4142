// The screen areas: what they write on entry, their windows across run modes, and the windows' required sub-application.
#include "UiAppFixture.h"

#include "UIM43/embroidery/CUISubAppEmbroidery.h"
#include "UIM43/service/CUISubAppService.h"
#include "UIM43/setup/CUISubAppSetup.h"
#include "UIM43/sewing/CUISubAppSewing.h"
#include "UIM43/regulator/CUISubAppZRG.h"
#include "UIM43/embroidery/CUIWinEmbroidery.h"
#include "UIM43/service/CUIWinService.h"
#include "UIM43/setup/CUIWinSetup.h"
#include "UIM43/sewing/CUIWinSewing.h"
#include "UIM43/regulator/CUIWinZRG.h"

#include "UICEby/CUICEbyCombinedDesign.h"

#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"

#include <algorithm>
#include <functional>
#include <memory>

namespace uiapptest {
namespace {

class UiAppSubApps : public UiAppFixture {};

// The limit is published and settled before the area is entered, so this checks that sewing takes
// up a value sent earlier, not one that arrives while it is showing.
TEST_F(UiAppSubApps, sewingEntry_takesTheHistoryLimit_andWritesItsSnapshotSettingsAndPatternFamily)
{
    PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender().sendMsgPARParameterChanged(PARI::CParameterRef(
        new PARI::CParameter(UIM43::CUISubAppSewing::kMaxHistoryStitchesId, new PARI::CVariant(std::int32_t{500}))));
    settle();
    enter(0);
    const UIM43::CUISubAppSewing& sewing = *m_app->sewing();
    EXPECT_EQ(sewing.stitchHistoryLimit(), 500);
    EXPECT_EQ(sewing.patternFamily(), UICSew::CUICSewApp::kFamilySewing);
    const UICSew::SStitchSnapshotSettings& snapshots = sewing.stitchSnapshotSettings();
    EXPECT_TRUE(snapshots.enabled);
    EXPECT_EQ(snapshots.combinationWidth, 140);
    EXPECT_EQ(snapshots.combinationHeight, 30);
    EXPECT_EQ(snapshots.patternWidth, 80);
    EXPECT_EQ(snapshots.patternHeight, 60);
    EXPECT_EQ(snapshots.background.value(), UIF::CUIFColor(250, 250, 250, 0).value());
    EXPECT_EQ(snapshots.marker.value(), UIF::CUIFColor(255, 0, 0, 0).value());
    EXPECT_TRUE(sewing.window()->isOpen());
}

TEST_F(UiAppSubApps, stitchRegulatorEntry_widensTheCombinationSnapshot_andSelectsItsPatternFamily)
{
    // Regulator snapshots are wider and flatter than the sewing ones, 410 x 20 against 140 x 30,
    // while the pattern width stays at 80. No history limit is published in this test, unlike the
    // sewing one with its 500.
    enter(6, 6);
    const UIM43::CUISubAppZRG& regulator = *m_app->stitchRegulator();
    EXPECT_EQ(regulator.patternFamily(), UICSew::CUICSewApp::kFamilyStitchRegulator);
    EXPECT_EQ(regulator.stitchSnapshotSettings().combinationWidth, 410);
    EXPECT_EQ(regulator.stitchSnapshotSettings().combinationHeight, 20);
    EXPECT_EQ(regulator.stitchSnapshotSettings().patternWidth, 80);
    // Without the parameter the history keeps no limit.
    EXPECT_EQ(regulator.stitchHistoryLimit(), 0);
    EXPECT_TRUE(regulator.window()->isOpen());
    // The reference is read again after the switch: the area object has to outlive its turn as the
    // current one, with only its window closed.
    enter(0);
    EXPECT_FALSE(regulator.window()->isOpen());
    EXPECT_TRUE(m_app->sewing()->window()->isOpen());
}

TEST_F(UiAppSubApps, embroideryEntry_writesItsSettings_andBuildsItsWindowWhenItsRunModeStarts)
{
    const UIM43::CUISubAppEmbroidery& embroidery = *m_app->embroidery();
    // Read before the entry to have something to compare with: the same getter gives
    // kCatalogNodeIndexId at the end, which shows that the entry replaced the default.
    EXPECT_EQ(embroidery.folderTextParameter(), UICEby::CUICEbyApp::kDefaultFolderTextParameter);
    // Goes through enterRunMode() and start() separately instead of enter(), because the window
    // must still be closed after the first and open only after the second.
    m_app->enterRunMode(1, 0, token());
    settle();
    EXPECT_FALSE(embroidery.window()->isOpen());
    m_app->start();
    settle();
    EXPECT_TRUE(embroidery.window()->isOpen());
    EXPECT_TRUE(embroidery.embroiderySettings().firstFlag);
    EXPECT_TRUE(embroidery.embroiderySettings().secondFlag);
    EXPECT_EQ(embroidery.embroiderySettings().previewWidth, 80);
    EXPECT_EQ(embroidery.embroiderySettings().previewHeight, 80);
    // These four values are read through static functions of the design class, so they belong to
    // the process and not to this app.
    EXPECT_TRUE(UICEby::CUICEbyCombinedDesign::isExtendedView());
    EXPECT_TRUE(UICEby::CUICEbyCombinedDesign::isChooseHoopBySize());
    EXPECT_EQ(UICEby::CUICEbyCombinedDesign::getDefaultPreviewWidth(), 80);
    EXPECT_EQ(UICEby::CUICEbyCombinedDesign::getDefaultPreviewHeight(), 80);
    EXPECT_EQ(embroidery.folderTextParameter(), UIM43::CUISubAppEmbroidery::kCatalogNodeIndexId);
    // Setup home, setup, sewing; stitch-out, the two hoop positions, check centre, position design, check
    // outline; advisor; and in the embroidery run mode the controller's select-value key.
    EXPECT_EQ(embroidery.machineFunctions()->mappingCount(), 11U);
    // Puts the static design settings back; otherwise later tests in the same process would start
    // with the 80 x 80 preview and both flags set. The checks above are EXPECTs, which carry on
    // after a failure, so the reset is still reached.
    UICEby::CUICEbyCombinedDesign::resetSettings();
}

TEST_F(UiAppSubApps, serviceArea_showsItsWindowInServiceOnly_andSwitchingToTheProductionTestClosesIt)
{
    const UIM43::CUIWinService& window = *m_app->service()->window();
    enter(2, 1);
    EXPECT_TRUE(window.isOpen());
    // Mode 4 keeps the same area current and yet closes the window, so the run mode decides about
    // the window and not the change of area. Going back to mode 2 has to open the same window
    // object again.
    enter(4, 0);
    EXPECT_EQ(m_app->currentSubApp(), m_app->service());
    EXPECT_FALSE(window.isOpen());
    enter(2, 1);
    EXPECT_TRUE(window.isOpen());
}

TEST_F(UiAppSubApps, setupArea_buildsNoWindowForTheTouchCalibration)
{
    // The area becomes current here as well; just its window stays away. Mode 3 then opens it,
    // which shows that the closed window belongs to mode 5 and not to the area.
    enter(5, 0);
    EXPECT_EQ(m_app->currentSubApp(), m_app->setup());
    EXPECT_FALSE(m_app->setup()->window()->isOpen());
    enter(3, 1);
    EXPECT_TRUE(m_app->setup()->window()->isOpen());
}

TEST_F(UiAppSubApps, sewingEntryKeepsTheListsControls_andSetsTheScaleMaximum_embroideryEntryLetsTheControlsGo)
{
    // Reads the global flags afresh on each call, so the same check serves before and after the
    // change of area.
    const auto keepsControls = [] {
        return (UIF::CUIFList::globalOptionFlags() & UIF::CUIFList::kOptionKeepControls) != 0;
    };
    // Needs a process in which no scale maximum has been set yet: the value is static, and without
    // this check a leftover 1.0 would make the later comparison pass by itself.
    EXPECT_FALSE(UICI::CUIParamAdapter::scaleXMaximum().has_value());
    enter(0);
    EXPECT_TRUE(keepsControls());
    EXPECT_EQ(UICI::CUIParamAdapter::scaleXMaximum(), std::optional<float>(1.0f));
    enter(1);
    EXPECT_FALSE(keepsControls());
}

// One window class with the source name and line its assertion must report, and the call that
// builds it without a sub-application.
struct SNullWindow {
    const char* source;
    std::int32_t line;
    std::function<void()> make;
};

TEST_F(UiAppSubApps, windowWithoutItsSubApp_asserts)
{
    // The numbers must match the lines the assertions report, so an entry here has to follow when
    // the assertion in its window source moves.
    const SNullWindow windows[] = {
        {"CUIWinSewing", 148, [] { UIM43::CUIWinSewing window(nullptr); }},
        {"CUIWinZRG", 145, [] { UIM43::CUIWinZRG window(nullptr); }},
        {"CUIWinEmbroidery", 157, [] { UIM43::CUIWinEmbroidery window(nullptr); }},
        {"CUIWinSetup", 127, [] { UIM43::CUIWinSetup window(nullptr); }},
        {"CUIWinService", 127, [] { UIM43::CUIWinService window(nullptr); }},
    };
    for (const SNullWindow& one : windows) {
        // Cleared for each case, so that the count below belongs to this window alone.
        clearAssertions();
        // The window is a local of the lambda, so it is built and destroyed on the window thread.
        runOn(m_thread, one.make);
        // Kept in a local so that begin() and end() come from the same list. Other assertions in
        // it are tolerated; the expected one must occur exactly once.
        const auto seen = assertions();
        EXPECT_EQ(
            std::count(seen.begin(), seen.end(), testsupport::CTestTraceController::SAssertion{one.source, one.line}),
            1)
            << one.source;
    }
    clearAssertions();
}

}  // namespace
}  // namespace uiapptest
