// The sewing application: the members its build registers, in their order, the presence model through the life
// cycle, and the default thumbnail size taken from the first screen.
#include "SewControlFixture.h"

#include "UICSew/CUICSewApp.h"
#include "UICSew/CUICSewFeatureModels.h"
#include "UICSew/CUICSewModelFootList.h"
#include "UICSew/CUICSewStitchAdvisor.h"
#include "UICSew/CUIActionSewAddPatternToPersonalProgram.h"
#include "UICSew/CUIActionSewClearStitchSettings.h"
#include "UICSew/CUIActionSewEscape.h"
#include "UICSew/CUIActionSewModeDeleteCombination.h"
#include "UICSew/CUIActionSewModeLoadNewCombination.h"
#include "UICSew/CUIActionSewModeOverwriteCombination.h"
#include "UICSew/CUIActionSewRemoveAllPatterns.h"
#include "UICSew/CUIActionSewRemovePattern.h"
#include "UICSew/CUIActionSewRemovePatternFromPersonalProgram.h"
#include "UICSew/CUIActionSewResetStitchSettings.h"
#include "UICSew/CUIActionSewRewindToStart.h"
#include "UICSew/CUIActionSewSaveStitchSettings.h"
#include "UICSew/CUIActionSewShowStitchAdvisor.h"

#include "UICI/CUIThingContainer.h"
#include "UICUtil/CUIActionParamApplyAndSave.h"
#include "UICUtil/CUIActionParamRevertAndSave.h"
#include "UICUtil/CUIActionSaveRestoreParams.h"
#include "UICUtil/CUIModelSYMRunMode.h"
#include "UICUtil/CUIModelValue.h"

#include "kit/PegPresentationManager.h"

#include <gtest/gtest.h>

#include <memory>

namespace sewctltest {
namespace {

// Holds the application under test next to the fixture's folders. It is made, read and destroyed
// on the UI thread, and a test that never calls make leaves m_app null.
class SewApp : public SewControlFixture {
protected:
    void TearDown() override
    {
        // The application goes before the base is torn down, while the UI thread it must end on
        // can still run tasks.
        if (m_app != nullptr) {
            runOn(m_ui, [this] {
                m_app->terminate();
                m_app.reset();
            });
        }
        SewControlFixture::TearDown();
    }

    void make()
    {
        runOn(m_ui, [this] {
            m_app = std::make_unique<UICSew::CUICSewApp>();
            EXPECT_TRUE(m_app->isReady());
            // As the screen areas do after the sewing build: the things take
            // their references, which their end gives back.
            EXPECT_TRUE(m_app->container().isReady());
        });
    }

    float presence()
    {
        // -1 lies outside the model's range of 0 to 1, so a read that did not happen cannot pass
        // for either expected value.
        float value = -1.0f;
        runOn(m_ui, [&] { value = m_app->presenceModel()->value(); });
        return value;
    }

    std::unique_ptr<UICSew::CUICSewApp> m_app;
};

// Pins down the container's order by comparing addresses: thingAt(0) must be the very object
// controller() returns, and thingAt(29) the presence model. A member added to the build or moved
// within it has to be entered at the same place in this list.
TEST_F(SewApp, build_registersTheMembersInTheirOrder_controllerFirst_andThePresenceModelReadsZero)
{
    make();
    runOn(m_ui, [this] {
        UICSew::CUICSewApp& app = *m_app;
        const UICI::IUIThing* const expected[] = {
            app.controller(),
            app.addToPersonalAction(),
            app.removeFromPersonalAction(),
            app.overwriteModeAction(),
            app.loadModeAction(),
            app.deleteModeAction(),
            app.escapeAction(),
            app.removePatternAction(),
            app.removeAllPatternsAction(),
            app.applyAndSaveAction(),
            app.revertAndSaveAction(),
            app.presserFootWarningModel(),
            app.machineFunctions(),
            app.subModeModel(),
            app.runModeModel(),
            app.previousRunModeModel(),
            app.modeActionFactory(),
            app.stitchWidthModel(),
            app.stitchLengthModel(),
            app.saveRestoreParamsAction(),
            app.lengthControlFeatureModel(),
            app.manualSegmentFeatureModel(),
            app.rewindToStartAction(),
            app.saveStitchSettingsAction(),
            app.resetStitchSettingsAction(),
            app.clearStitchSettingsAction(),
            app.stitchAdvisor(),
            app.showAdvisorAction(),
            app.footListModel(),
            app.presenceModel(),
        };
        // Thirty things: the error handler is made below, but not registered.
        ASSERT_EQ(std::size(expected), 30u);
        // Asserted rather than expected, because the loop below indexes the container up to this
        // count and must not run past a shorter one.
        ASSERT_EQ(app.container().thingCount(), std::size(expected));
        for (std::size_t index = 0; index < std::size(expected); ++index) {
            // Checked apart from the comparison, since a null accessor and a null thing would
            // otherwise count as equal.
            EXPECT_NE(expected[index], nullptr) << index;
            EXPECT_EQ(app.container().thingAt(index), expected[index]) << index;
        }
        // A second build makes nothing new.
        EXPECT_TRUE(app.isReady());
        EXPECT_EQ(app.container().thingCount(), std::size(expected));
        EXPECT_EQ(app.presenceModel()->minimum(), 0.0f);
        EXPECT_EQ(app.presenceModel()->maximum(), 1.0f);
        EXPECT_STREQ(app.getName(), "UISubAppSewing");
        // The error handler is made, but not as a thing of the container.
        EXPECT_NE(app.errorHandler(), nullptr);
    });
    EXPECT_EQ(presence(), 0.0f);
}

// make() comes first, so the handler already belongs to m_app when the second application is
// built. The second one reports null, and building it must not take the first one's handler away.
// It is also terminated inside the same UI task, before its destructor runs.
TEST_F(SewApp, errorHandler_onlyTheFirstApplicationOfTheProcessMakesOne)
{
    make();
    runOn(m_ui, [this] {
        UICSew::CUICSewApp second;
        EXPECT_TRUE(second.isReady());
        EXPECT_TRUE(second.container().isReady());
        EXPECT_EQ(second.errorHandler(), nullptr);
        EXPECT_NE(m_app->errorHandler(), nullptr);
        second.terminate();
    });
}

// The steps run in sequence on one application, so each row starts from the state the row before
// it left. For example, "run mode while left" begins at 1 from the preceding leave and must fall
// to 0 although onEnter was not called again.
TEST_F(SewApp, presence_isOneWhileLeftOrInitialising_andZeroWhileEnteredOrAfterARunModeChange)
{
    make();
    struct Step {
        const char* what;
        std::function<void(UICSew::CUICSewApp&)> call;
        float presence;
    };
    const Step steps[] = {
        {"initialise", [](UICSew::CUICSewApp& app) { app.initializeStep(nullptr); }, 1.0f},
        {"run mode", [](UICSew::CUICSewApp& app) { app.onRunModeChanged(0, 0); }, 0.0f},
        {"leave", [](UICSew::CUICSewApp& app) { app.onLeave(); }, 1.0f},
        {"enter", [](UICSew::CUICSewApp& app) { app.onEnter(); }, 0.0f},
        {"leave", [](UICSew::CUICSewApp& app) { app.onLeave(); }, 1.0f},
        {"run mode while left", [](UICSew::CUICSewApp& app) { app.onRunModeChanged(1, 0); }, 0.0f},
        {"de-initialise", [](UICSew::CUICSewApp& app) { app.deinitializeStep(nullptr); }, 1.0f},
    };
    // Call and read are separate UI tasks, so the value compared is the one that stands after the
    // call has returned.
    for (const Step& step : steps) {
        runOn(m_ui, [&] { step.call(*m_app); });
        EXPECT_EQ(presence(), step.presence) << step.what;
    }
    runOn(m_ui, [this] {
        // Left by the last onRunModeChanged(1, 0): the first argument is the new mode and the
        // second the previous one. De-initialising changes neither.
        EXPECT_EQ(m_app->runModeModel()->value(), 1.0f);
        EXPECT_EQ(m_app->previousRunModeModel()->value(), 0.0f);
    });
}

// Runs initializeStep under two screens of different size and expects the sizes of the first to
// stay. They are read through the class, not through the instance.
TEST_F(SewApp, defaultThumbnailSize_isTakenFromTheFirstScreenOnly)
{
    make();
    // Kept to be put back at the end, because both managers below are locals and must not remain
    // installed after the test.
    PegPresentationManager* const previous = PegThing::presentation();
    {
        // The rectangle's corners are inclusive, so 0 to 1023 is 1024 wide and 0 to 599 is 600
        // high. 1024 * 3 / 4 gives 768, and 600 / 9 = 66.67 gives 66.
        PegPresentationManager first(PegRect(0, 0, 1023, 599));
        PegThing::setPresentation(&first);
        runOn(m_ui, [this] { m_app->initializeStep(nullptr); });
    }
    // Three quarters of 1024 and a ninth of 600, rounded toward zero.
    EXPECT_EQ(UICSew::CUICSewApp::defaultThumbnailWidth(), 768);
    EXPECT_EQ(UICSew::CUICSewApp::defaultThumbnailHeight(), 66);
    {
        // An 800 by 480 screen would give 600 and 53, so a recalculation would show in both
        // values.
        PegPresentationManager second(PegRect(0, 0, 799, 479));
        PegThing::setPresentation(&second);
        runOn(m_ui, [this] { m_app->initializeStep(nullptr); });
    }
    PegThing::setPresentation(previous);
    EXPECT_EQ(UICSew::CUICSewApp::defaultThumbnailWidth(), 768);
    EXPECT_EQ(UICSew::CUICSewApp::defaultThumbnailHeight(), 66);
}

// Uses no fixture, since the colours are static members and can be read without an application.
TEST(SewAppColours, stitchPictures_defaultToDarkGreyLinesAndALightGreyForbiddenRange)
{
    EXPECT_EQ(UICSew::CUICSewApp::stitchLineColor.value(), UIF::CUIFColor(50, 50, 50, 0).value());
    EXPECT_EQ(UICSew::CUICSewApp::forbiddenRangeColor.value(), UIF::CUIFColor(180, 180, 180, 0).value());
}

}  // namespace
}  // namespace sewctltest
