// The regulator's manager on its own thread: the machines it starts, the sub modes it hands to the mode machine and its shut-down.
#include "RegulatorFixture.h"

#include "ASL/CAslConfigurations.h"
#include "ASL/CAutomaticStitchLengthMGR.h"
#include "SYMI/RunModes.h"
#include "oxf/OMReactive.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace regulatortest {

namespace {

using Lines = std::vector<std::string>;

// Each test gets a manager whose subsystem is created but not yet initialized, so a test decides
// itself which later step to run. The recorder turns the machines' state changes into text lines,
// which the tests compare in full and in order.
class ManagerTest : public RegulatorFixture {
protected:
    void SetUp() override
    {
        RegulatorFixture::SetUp();
        // The manager's machines by name; the fixture's own objects are left out.
        m_recorder.setLabeller([](const OMReactive& reactive) -> std::string {
            // Names are compared whole, so a machine that is renamed or added drops out of the
            // expected traces until this list is changed as well. Two objects with the same name
            // can't be told apart in the trace.
            const std::string name = reactive.getReactiveName();
            const bool regulator = name == "CMode" || name == "CZRGReader" || name == "CZRGWriter" ||
                                   name == "CCommandRunner" || name == "CStopMeasurement" || name == "CInitZrgFoot" ||
                                   name == "CGetServiceInfo";
            return regulator ? name : std::string();
        });
        // The manager is built on the test's own thread, then bound to m_thread before
        // doCreateSubSystem runs there. From then on the tests call it only through runOn.
        m_manager = std::make_unique<ASL::CAutomaticStitchLengthMGR>();
        m_manager->setThread(m_thread);
        runOn(m_thread, [this] { m_manager->doCreateSubSystem(); });
    }

    void TearDown() override
    {
        // Terminating and destroying both happen on the manager's thread and before the fixture's
        // own tear-down, while that thread can still run the step.
        runOn(m_thread, [this] {
            m_manager->doTerminate();
            m_manager.reset();
        });
        RegulatorFixture::TearDown();
    }

    // Runs a step that takes a token on the manager's thread; answers the step's outcome.
    template <typename Step> std::string onThread(Step step)
    {
        // The waiter lives on this stack frame and the step is captured by reference, so runOn has
        // to finish the step before it returns. settle() then lets work the step has queued run
        // before the counts are read.
        CTokenWaiter waiter;
        runOn(m_thread, [&] { step(waiter.make()); });
        settle();
        // One string checks both counts at once: a token never answered gives "0 done, 0 failed",
        // and one answered twice gives "2 done, 0 failed".
        return std::to_string(waiter.done()) + " done, " + std::to_string(waiter.failed()) + " failed";
    }

    std::unique_ptr<ASL::CAutomaticStitchLengthMGR> m_manager;
    CStateRecorder m_recorder;
};

TEST_F(ManagerTest, WithoutAStoredConfigurationTheReadStepSucceedsWithTheDefaults)
{
    bool read = false;
    runOn(m_thread, [&] { read = m_manager->doReadConfiguration(); });
    EXPECT_TRUE(read);
    // The missing configuration is reported as an error exactly once, although the step itself
    // returns true.
    EXPECT_EQ(aslLines(TCSI::kError, "Configuration ASL_CAslConfigurations not loaded, the defaults stay"), 1U);
    // ASSERT rather than EXPECT, because the next line dereferences the pointer.
    ASSERT_NE(m_manager->getConfiguration(), nullptr);
    EXPECT_EQ(m_manager->getConfiguration()->getOnStreamErrorRetryCounterMax(), 2);
}

// The steps build on each other: each expected trace assumes the state the previous step left, so
// they can't be reordered freely.
TEST_F(ManagerTest, SubModesReachTheModeMachineAndTheShutDownInRegulatedSewingEndsEveryMachine)
{
    EXPECT_EQ(onThread([&](SYMI::CTokenRef token) { m_manager->doInitialize(std::move(token)); }), "1 done, 0 failed");
    // take() also empties the recorder, so each later check sees only new lines. CCommandRunner
    // enters working and idle twice because two machines carry that name. Outer states are entered
    // before inner ones.
    EXPECT_EQ(
        m_recorder.take(),
        (Lines{"CMode: Enter modeChanging", "CCommandRunner: Enter working", "CCommandRunner: Enter idle",
               "CCommandRunner: Enter working", "CCommandRunner: Enter idle", "CZRGReader: Enter Reader",
               "CZRGReader: Enter idle", "CZRGWriter: Enter Writer", "CZRGWriter: Enter idle",
               "CStopMeasurement: Enter working", "CInitZrgFoot: Enter working", "CInitZrgFoot: Enter initZrgFootIdle",
               "CInitZrgFoot: Enter idle", "CGetServiceInfo: Enter working", "CGetServiceInfo: Enter versionsIdle",
               "CGetServiceInfo: Enter idle"}));

    // Each sub mode of the regulator, entered from a mode change; any other sub mode leaves the mode machine alone.
    struct Case {
        std::int32_t subMode;
        const char* mode;
    };
    for (const Case& c : {Case{ASL::CAutomaticStitchLengthMGR::kSubModeZrgSewing, "stitchRegulatorMode"},
                          Case{ASL::CAutomaticStitchLengthMGR::kSubModeFreeHand, "stitchRegulatorMode"},
                          Case{ASL::CAutomaticStitchLengthMGR::kSubModeSensorTest, "testZrgSensorMode"}}) {
        SCOPED_TRACE(c.subMode);
        EXPECT_EQ(onThread([&](SYMI::CTokenRef token) {
                      m_manager->doEnterRunMode(SYMI::kRunModeStitchRegulator, c.subMode, std::move(token));
                  }),
                  "1 done, 0 failed");
        // A std::string is needed here, since a literal and a const char* can't be joined with +.
        const std::string mode = c.mode;
        EXPECT_EQ(m_recorder.take(), (Lines{"CMode: Transition modeChanging->" + mode, "CMode: Exit modeChanging",
                                            "CMode: Enter " + mode}));
        // Going back to modeChanging gives the next case the same starting state. For the sensor
        // test the lines read "Transition testZrgSensorMode->modeChanging", then the exit and the
        // enter.
        EXPECT_EQ(onThread([&](SYMI::CTokenRef token) { m_manager->prepareModeChange(std::move(token)); }),
                  "1 done, 0 failed");
        EXPECT_EQ(m_recorder.take(), (Lines{"CMode: Transition " + mode + "->modeChanging", "CMode: Exit " + mode,
                                            "CMode: Enter modeChanging"}));
    }
    // The token is still answered although no machine moves, so the mode machine stays in
    // modeChanging for the entry below.
    EXPECT_EQ(
        onThread([&](SYMI::CTokenRef token) { m_manager->doEnterRunMode(SYMI::kRunModeSewing, 0, std::move(token)); }),
        "1 done, 0 failed");
    EXPECT_EQ(m_recorder.take(), Lines{});

    // In regulated sewing the shut-down ends the main machine's collaborators as well.
    EXPECT_EQ(onThread([&](SYMI::CTokenRef token) {
                  m_manager->doEnterRunMode(SYMI::kRunModeStitchRegulator,
                                            ASL::CAutomaticStitchLengthMGR::kSubModeZrgSewing, std::move(token));
              }),
              "1 done, 0 failed");
    // Discards the lines of entering stitchRegulatorMode, so the next check starts with the
    // shut-down.
    m_recorder.take();

    // Every recorded machine must end in terminationPrepared, leaving inner states before outer
    // ones. CCommandRunner's four lines come twice, once for each of its two machines.
    EXPECT_EQ(onThread([&](SYMI::CTokenRef token) { m_manager->prepareTermination(std::move(token)); }),
              "1 done, 0 failed");
    // The mode machine's events were queued before those the main machine sends its collaborators.
    EXPECT_EQ(
        m_recorder.take(),
        (Lines{"CMode: Transition stitchRegulatorMode->modeChanging", "CMode: Exit stitchRegulatorMode",
               "CMode: Enter modeChanging",
               // The mode machine's own mode change finds it changing already.
               "CMode: Drop evASLDoPrepareModeChange#8219", "CMode: Transition modeChanging->terminationPrepared",
               "CMode: Exit modeChanging", "CMode: Enter terminationPrepared",
               "CStopMeasurement: Transition working->terminationPrepared", "CStopMeasurement: Exit working",
               "CStopMeasurement: Enter terminationPrepared",
               "CGetServiceInfo: Transition working->terminationPrepared", "CGetServiceInfo: Exit idle",
               "CGetServiceInfo: Exit versionsIdle", "CGetServiceInfo: Exit working",
               "CGetServiceInfo: Enter terminationPrepared", "CInitZrgFoot: Transition working->terminationPrepared",
               "CInitZrgFoot: Exit idle", "CInitZrgFoot: Exit initZrgFootIdle", "CInitZrgFoot: Exit working",
               "CInitZrgFoot: Enter terminationPrepared", "CZRGWriter: Transition Writer->terminationPrepared",
               "CZRGWriter: Exit idle", "CZRGWriter: Exit Writer", "CZRGWriter: Enter terminationPrepared",
               "CZRGReader: Transition Reader->terminationPrepared", "CZRGReader: Exit idle", "CZRGReader: Exit Reader",
               "CZRGReader: Enter terminationPrepared", "CCommandRunner: Transition working->terminationPrepared",
               "CCommandRunner: Exit idle", "CCommandRunner: Exit working", "CCommandRunner: Enter terminationPrepared",
               "CCommandRunner: Transition working->terminationPrepared", "CCommandRunner: Exit idle",
               "CCommandRunner: Exit working", "CCommandRunner: Enter terminationPrepared"}));
    // Checked last so that it covers the whole run, including the dropped event, which must not
    // raise an assertion.
    EXPECT_EQ(traceController().getAssertionTexts(), Lines{});
}

}  // namespace

}  // namespace regulatortest
