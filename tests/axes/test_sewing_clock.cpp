// The stitch clock splits each turn of the shaft's window into the relative and the absolute phase; the sewing worker owns the clock and the distributor and forwards to them.
#include "AxesFixture.h"
#include "FakeMotionHost.h"

#include "support/CStateRecorder.h"

#include "SWC/CSwcClockGenerator.h"
#include "SWC/CSwcConfiguration.h"
#include "SWC/CSwcSewingWorker.h"
#include "SWC/ISwcCoordDistributor.h"

#include "UMSI/CMsgUMSPositionWindowReached.h"

#include "TCSI/ModuleChannels.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace axestest {
namespace {

using motiontest::CFakeMotionHost;

// Notes the calls the clock makes of the distributor.
class CNotingDistributor : public SWC::ISwcCoordDistributor {
public:
    // The command overrides do nothing and the getters hand back empty pointers. Only the tie-up,
    // the two phase notifications and the stitch update leave notes, so every line in notes stands
    // for one call of those four.
    void processMoveCommand(const USPI::RcUspDualLayeredCommandPtr& /*command*/) override {}
    void processSewingCommand(const USPI::RcUspDualLayeredCommandPtr& /*command*/) override {}
    std::int32_t processCommand(const USPI::RcUspDualLayeredCommandPtr& /*command*/) override { return 0; }
    void applyTieUpStitches() override { notes.push_back("tie-up"); }
    bool checkCommandRange(const USPI::RcUspDualLayeredCommandPtr& /*command*/, bool /*correct*/) override
    {
        return true;
    }
    bool checkNeedleBarRange(double& /*position*/, bool /*correct*/, bool& /*corrected*/) override { return true; }
    USPI::RcUspDualLayeredCommandPtr getFirstCommand() override { return {}; }
    USPI::RcUspDualLayeredCommandPtr getSecondCommand() override { return {}; }
    USPI::RcUspDualLayeredCommandPtr getPreviousCommand() override { return {}; }
    USPI::RcUspDualLayeredCommandPtr getThirdCommand() override { return {}; }
    USPI::RcUspDualLayeredCommandPtr getPendingCommand() override { return {}; }
    // Answers with the flag last given to setInRelativeCoordsWindow, so the clock reads back its
    // own setting; the flag starts false, outside the window.
    bool isRelativeCoordsWindowActive() override { return inWindow; }
    void doResetStitchParameters() override {}
    void distributeAbsoluteCoords(const USPI::RcUspDualLayeredCommandPtr& /*command*/) override {}
    void distributeRelativeCoords(const USPI::RcUspDualLayeredCommandPtr& /*command*/) override {}
    void toNotifyEnterAbsoluteCoordsWindow() override { notes.push_back("absolute phase"); }
    void toNotifyEnterRelativeCoordsWindow() override { notes.push_back("relative phase"); }
    std::int32_t updateCurrentStitch(std::int32_t stitch) override
    {
        notes.push_back("update " + std::to_string(stitch));
        return 0;
    }
    void doApplyStitchCountParameterIfSet() override {}
    void setInRelativeCoordsWindow(bool inside) override { inWindow = inside; }
    void setFirstCommand(const USPI::RcUspDualLayeredCommandPtr& /*command*/) override {}
    void setSecondCommand(const USPI::RcUspDualLayeredCommandPtr& /*command*/) override {}
    void setPreviousCommand(const USPI::RcUspDualLayeredCommandPtr& /*command*/) override {}

    // Has no lock. The tests read it between calls that have finished, or from work on the script
    // thread itself.
    std::vector<std::string> notes;
    bool inWindow{false};
};

class SewingClock : public AxesFixture {
protected:
    void SetUp() override
    {
        AxesFixture::SetUp();
        m_host.configuration = &m_configuration;
        // The host receives its configuration before the clock is built, so the clock cannot meet
        // a host without one, not even in its constructor.
        m_clock = makeOn<SWC::CSwcClockGenerator>(m_scriptThread, &m_host, &m_distributor, m_scriptThread);
        // Registration is a step apart from construction and comes before each test body, because
        // the window messages sent there are what drive the clock.
        run([](SWC::CSwcClockGenerator& clock) { clock.registerPositionWindow(); });
    }
    void TearDown() override
    {
        // The clock goes first, on the thread that made it, while the base fixture is still set
        // up.
        destroyOn(m_scriptThread, m_clock);
        AxesFixture::TearDown();
    }
    void run(std::function<void(SWC::CSwcClockGenerator&)> work)
    {
        // The work is captured by reference, which relies on onScriptThread returning only after
        // the work has run.
        onScriptThread([this, &work] { work(*m_clock); });
    }
    // One window message of the shaft.
    void window(bool inWindow, std::int32_t direction = 1)
    {
        // The message leaves from the listener thread, not from the thread that owns the clock.
        // Hence settle follows, so that a test looks only after the clock has handled it.
        runOn(m_listenerThread, [inWindow, direction] {
            UMSI::CMsgUMSPositionWindowReached::CMsgUMSPositionWindowReachedSender sender;
            sender.sendMsgUMSPositionWindowReached("NPX_Enable", inWindow, direction, -1);
        });
        settle();
    }
    Lines notes()
    {
        // Draining both sources lets each expectation see only what happened since the last call.
        // The distributor's lines come first and the host's after them, so the result does not
        // show how the two were interleaved: in "tie-up", "absolute active" the second line is the
        // host's.
        Lines lines = m_distributor.notes;
        m_distributor.notes.clear();
        for (const std::string& line : m_host.take()) {
            lines.push_back(line);
        }
        return lines;
    }

    SWC::CSwcConfiguration m_configuration;
    CFakeMotionHost m_host;
    CNotingDistributor m_distributor;
    // Declared last, so it is destroyed before the host and the distributor whose addresses it was
    // given.
    std::unique_ptr<SWC::CSwcClockGenerator> m_clock;
};

TEST_F(SewingClock, sequence_eachPassOfTheWindowProcessesOnePhase_otherDirectionsOnlyChangeTheScenario)
{
    CStateRecorder recorder;
    // Watching begins before the start, otherwise the entries into the initial states would be
    // missing from the record.
    recorder.watch(*m_clock);
    run([](SWC::CSwcClockGenerator& clock) { EXPECT_TRUE(clock.startBehavior()); });
    EXPECT_EQ(recorder.take(), (Lines{"Enter working", "Enter absoluteCoordsActive"}));
    EXPECT_EQ(notes(), (Lines{"tie-up", "absolute active"}));
    EXPECT_TRUE(m_host.pin2);

    // One full forward turn: entering the window runs the relative phase, leaving it runs the
    // absolute phase and returns the machine to the state it began in.
    window(true);
    window(false);
    EXPECT_EQ(recorder.take(),
              (Lines{"Transition absoluteCoordsActive->relativeCoordsActive", "Exit absoluteCoordsActive",
                     "Enter relativeCoordsActive", "Transition relativeCoordsActive->absoluteCoordsActive",
                     "Exit relativeCoordsActive", "Enter absoluteCoordsActive"}));
    EXPECT_EQ(notes(), (Lines{"relative phase", "absolute phase", "absolute active"}));

    // Backwards: the scenario follows the window, no phase is processed.
    window(true, -1);
    EXPECT_TRUE(m_distributor.inWindow);
    EXPECT_TRUE(m_clock->isRelativeWindowActive());
    window(false, -1);
    EXPECT_FALSE(m_distributor.inWindow);
    EXPECT_EQ(recorder.take(), Lines{});
    EXPECT_EQ(notes(), Lines{});

    // A second exit while absolute and a second entry while relative do nothing.
    window(false);
    window(true);
    window(true);
    // Three messages give one transition. The two repeated ones leave no trace, not even a Drop
    // line like the one an exit leaves while the clock waits for the length value.
    EXPECT_EQ(recorder.take(), (Lines{"Transition absoluteCoordsActive->relativeCoordsActive",
                                      "Exit absoluteCoordsActive", "Enter relativeCoordsActive"}));
    EXPECT_EQ(notes(), (Lines{"relative phase"}));
}

TEST_F(SewingClock, sequence_waitingForTheLengthValue_holdsTheRelativePhaseUntilTheValueOrThe30msTimeOut)
{
    CStateRecorder recorder;
    recorder.watch(*m_clock);
    run([](SWC::CSwcClockGenerator& clock) {
        clock.startBehavior();
        // With this set, an entry into the window leads to the waiting state first instead of
        // straight to relativeCoordsActive.
        clock.setMyWaitForLMS(true);
    });
    recorder.take();
    notes();

    // The value releases the waiting entry; an exit while waiting is ignored.
    window(true);
    window(false);
    // Neither message has produced a note: the entry only started the wait, and the exit was
    // dropped, as the record below shows.
    EXPECT_EQ(notes(), Lines{});
    // The value is queued: the phase runs after the caller's handling, never
    // inside it (the length sensor's callback reports it under its lock).
    run([this](SWC::CSwcClockGenerator& clock) {
        // The value is reported twice but the phase runs once. The second report is not saved for
        // later either, since the next entry into the window waits again.
        clock.toValueFromLMSReceived();
        clock.toValueFromLMSReceived();
        // Checked inside the same piece of work, before the queue can go on; a phase run directly
        // by the call would already show here.
        EXPECT_EQ(m_distributor.notes, std::vector<std::string>{});
    });
    settle();
    EXPECT_EQ(notes(), (Lines{"relative phase"}));
    EXPECT_EQ(recorder.take(),
              (Lines{"Transition absoluteCoordsActive->EnterRelativeCoordsWindowAndWaitingForLmsValue",
                     "Exit absoluteCoordsActive", "Enter EnterRelativeCoordsWindowAndWaitingForLmsValue",
                     "Drop toEnterAbsoluteCoordsWindowInPositiveDirection_CSwcClockGenerator_Event#31001",
                     "Transition EnterRelativeCoordsWindowAndWaitingForLmsValue->relativeCoordsActive",
                     "Exit EnterRelativeCoordsWindowAndWaitingForLmsValue", "Enter relativeCoordsActive"}));
    // The absolute phase waits for the next exit.
    window(false);
    EXPECT_EQ(notes(), (Lines{"absolute phase", "absolute active"}));
    recorder.take();

    // Without the value the time-out processes the phase after 30 ms.
    beginTrace();
    window(true);
    // After 20 ms the 30 ms time-out is still pending; the second step brings the total to 40 ms
    // and passes it.
    advance(20);
    EXPECT_EQ(notes(), Lines{});
    advance(20);
    EXPECT_EQ(notes(), (Lines{"relative phase"}));
    EXPECT_NE(takeTrace().find("Waiting for LMS-Value failed --> CSwcClockGenerator  State: "
                               "EnterRelativeCoordsWindowAndWaitingForLmsValue"),
              std::string::npos);
    EXPECT_EQ(recorder.take(),
              (Lines{"Transition absoluteCoordsActive->EnterRelativeCoordsWindowAndWaitingForLmsValue",
                     "Exit absoluteCoordsActive", "Enter EnterRelativeCoordsWindowAndWaitingForLmsValue",
                     "Timeout EnterRelativeCoordsWindowAndWaitingForLmsValue@30",
                     "Transition EnterRelativeCoordsWindowAndWaitingForLmsValue->relativeCoordsActive",
                     "Exit EnterRelativeCoordsWindowAndWaitingForLmsValue", "Enter relativeCoordsActive"}));

    // A value before the window is kept: the next entry processes at once.
    window(false);
    // Arriving in the absolute phase, the value moves the machine to LmsValueReceivedAndWaiting,
    // and the next entry leaves from there without a wait.
    run([](SWC::CSwcClockGenerator& clock) { clock.toValueFromLMSReceived(); });
    settle();
    notes();
    recorder.take();
    window(true);
    EXPECT_EQ(notes(), (Lines{"relative phase"}));
    EXPECT_EQ(recorder.take(), (Lines{"Transition LmsValueReceivedAndWaiting->relativeCoordsActive",
                                      "Exit LmsValueReceivedAndWaiting", "Enter relativeCoordsActive"}));
}

TEST_F(SewingClock, sequence_leavingSilent_entersTheWindowsStateWithoutAPhase)
{
    CStateRecorder recorder;
    recorder.watch(*m_clock);
    run([](SWC::CSwcClockGenerator& clock) {
        clock.startBehavior();
        // The clock is not silent yet, so this request is dropped and the state stays as it was.
        clock.toExitSilentMode();
    });
    EXPECT_EQ(recorder.take(), (Lines{"Enter working", "Enter absoluteCoordsActive",
                                      "Drop toExitSilentMode_CSwcClockGenerator_Event#31005"}));
    notes();

    run([](SWC::CSwcClockGenerator& clock) {
        clock.toEnterSilentMode();
        clock.toEnterSilentMode();
    });
    EXPECT_EQ(recorder.take(), (Lines{"Transition working->silent", "Exit absoluteCoordsActive", "Exit working",
                                      "Enter silent", "Drop toEnterSilentMode_CSwcClockGenerator_Event#31004"}));
    // The host is told 0 when silence begins and 1 when it ends; the second, dropped request adds
    // no further line.
    EXPECT_EQ(notes(), (Lines{"tie-up observation 0"}));

    // The shaft passes into the window while silent: nothing is processed.
    window(true);
    EXPECT_EQ(notes(), Lines{});
    recorder.take();
    // The state entered depends on where the shaft stands now, not on where it stood when silence
    // began: it was outside then and is inside here.
    run([](SWC::CSwcClockGenerator& clock) { clock.toExitSilentMode(); });
    EXPECT_EQ(recorder.take(), (Lines{"Transition silent->relativeCoordsActive", "Exit silent", "Enter working",
                                      "Enter relativeCoordsActive"}));
    // The machine arrives in the relative state, but "relative phase" is absent: the missed phase
    // is not made up. The stitch is updated with -1 and the tie-up applied instead.
    EXPECT_EQ(notes(), (Lines{"update -1", "tie-up", "tie-up observation 1"}));
    // The next exit is handled as usual, so leaving silence inside the window costs no later
    // phase.
    window(false);
    EXPECT_EQ(notes(), (Lines{"absolute phase", "absolute active"}));
}

}  // namespace
}  // namespace axestest
