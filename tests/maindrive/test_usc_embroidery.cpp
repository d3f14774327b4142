// The embroidery upper-shaft controller: module checks before a run, the run and its stops, the soft stop and resume, sub-modes and the presser-foot kickback.
#include "UscRunModeFixture.h"

#include "support/CStateRecorder.h"
#include "USC/CUpperShaftControlEMC.h"
#include "USC/CUpperShaftControlMGR.h"
#include "USC/CUpperShaftControlZRG.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace {

using uscrunmode::scriptElement;
using uscrunmode::scriptOf;
using uscrunmode::Strings;
using EMC = USC::CUpperShaftControlEMC;
using State = USC::CEMCState;

// The lines logged each time the controller enters `stop`: the lamps first, then a slow move to
// the big window. Tests compare whole lists, so order and wording count. The move here has dir 0.
// The operator's stop of a soft-stopped shaft also goes to the big window, but with dir 1, so that
// move can't be matched with this list.
const Strings kPausedAtTheBigWindow{"led 3 off", "led 4 off", "led 5 on", "move 'USCT_BigWindow' dir 0 rot 0 speed 25"};

// Takes `first` by value, so the shared constant can be passed as either part without being
// changed. Calls nest when lines follow the pause, as in joined(joined({"mss Stop"}, pause), {"usc
// started ..."}).
Strings joined(Strings first, const Strings& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Counts whole lines that are equal, not lines that contain the text: "mss StopX" would not count
// as "mss Stop". The cast to an unsigned type lets the result be compared with 0u and 1u.
std::size_t countOf(const Strings& lines, const std::string& line)
{
    return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), line));
}

// The make... helpers build on each other: ready calls make, running calls ready, soft-stopped
// calls running. Each of these three ends by emptying both logs, so a test sees just the lines its
// own steps cause. Tests that build a controller more than once first reset the old one on its
// owner.
class USCEmbroideryController : public uscrunmode::USCRunModeFixture {
protected:
    void releaseController() override
    {
        // A test fills one of the two pointers, or neither if it fails early. Resetting an empty
        // unique_ptr does nothing, so no check is needed.
        m_emc.reset();
        m_manager.reset();
    }
    // Needs a made controller. Ask for the id after the step that commands the move: a result is
    // matched to a move by this id, and an id read earlier would belong to the move before.
    std::int32_t lastMove() override { return m_emc->getLastMoveId(); }

    // Made (it starts itself), with the client registered for starts and stops.
    void make()
    {
        runOn(m_owner, [&] {
            // The assignment builds the new controller before it destroys the one still held.
            // Loops therefore reset `m_emc` at the end of a pass, or two controllers would exist
            // at once and the old one's last lines would mix with the new one's first.
            m_emc = std::make_unique<EMC>(m_owner);
            m_emc->registerStartedCallback(m_client);
            m_emc->registerStoppedCallback(m_client);
        });
    }
    // After the sensor's first stop, standing in `stop`.
    void makeReady()
    {
        make();
        // A start is dropped until this first stop has arrived, so no test could run the shaft
        // without it.
        mss(0, 0);
        m_log.take();
        m_clientLog.take();
    }
    // The order is fixed: the controller asks for "EBY_ModuleReady" after "EBY_ModuleAttached" has
    // passed. Call this when the controller stands at the first check; afterwards it waits for its
    // start condition set.
    void passModuleChecks()
    {
        conditions("EBY_ModuleAttached", true);
        conditions("EBY_ModuleReady", true);
    }
    // ... then running at 50 percent (502 rpm).
    void makeRunning()
    {
        makeReady();
        mss(1, 50);
        passModuleChecks();
        // "USC_Default" is the start set in force when no test has chosen another. Its pass is
        // what commands the move, so `lastMove()` on the next line is the id of the run.
        conditions("USC_Default", true);
        // State 1 reports the shaft as started. The speed comes from the range 5 to 1000: 5 + 0.50
        // * 995 = 502.5, cut to 502.
        result(1, 0, lastMove());
        m_log.take();
        m_clientLog.take();
    }
    // ... then soft-stopped at "EMC_NeedleStopTop".
    void makeSoftStopped()
    {
        makeRunning();
        runOn(m_owner, [&] { m_emc->stop(true); });
        // State 0 with reason 5 is the end of a soft stop, in contrast to 0 with reason 0 for an
        // ordinary stop. Until it arrives the controller is still positioning and not yet in
        // `kSoftstop`.
        result(0, 5, lastMove());
        m_log.take();
        m_clientLog.take();
    }
    bool in(State::EId state)
    {
        bool inState = false;
        // The answer is written through a reference and read on the next line, so this relies on
        // `runOn` coming back after the work is done.
        runOn(m_owner, [&] { inState = m_emc->isInState(state); });
        return inState;
    }
    // Runs the work on the controller's owner, as every direct call to the controller in these
    // tests does. `m_emc` is dereferenced without a check, so a controller must have been made.
    void onController(const std::function<void(EMC&)>& work)
    {
        runOn(m_owner, [&] { work(*m_emc); });
    }

    std::unique_ptr<EMC> m_emc;
    std::unique_ptr<USC::CUpperShaftControlMGR> m_manager;
};

TEST_F(USCEmbroideryController, startInInit_isDropped_theFirstStopActivates)
{
    make();
    EXPECT_EQ(m_log.take(), (Strings{"led 3 on", "led 4 off", "led 5 off", "mss ActivateUB"}));
    // The start is neither carried out nor kept for later: no line is logged now, and the stop
    // further down leads to `stop`, not to a run.
    mss(1, 50);
    EXPECT_EQ(m_log.take(), Strings{});
    EXPECT_TRUE(in(State::kInit));
    // A stop without zero is no request here: a line, no assertion.
    clearAssertions();
    mss(8, 0);
    EXPECT_TRUE(assertions().empty());
    mss(0, 0);
    EXPECT_EQ(m_log.take(), joined({"mss Stop"}, kPausedAtTheBigWindow));
    EXPECT_TRUE(in(State::kStop));
}

TEST_F(USCEmbroideryController, failedModuleCheck_answersStartThenStop_andTheShaftDoesNotRun)
{
    // `name` is the check that fails. `attached` tells whether the first check has to be passed
    // before it: the first case fails at once, the second passes "EBY_ModuleAttached" and fails at
    // "EBY_ModuleReady".
    struct Case {
        const char* name;
        bool attached;
    };
    const Case cases[] = {{"EBY_ModuleAttached", false}, {"EBY_ModuleReady", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makeReady();
        onController([](EMC& emc) { emc.setStartCondition("SWC_Custom"); });
        mss(1, 50);
        EXPECT_EQ(m_log.take(),
                  (Strings{"mss StartFC", "led 3 off", "led 4 off", "led 5 off", "check EBY_ModuleAttached"}));
        if (c.attached) {
            conditions("EBY_ModuleAttached", true);
            EXPECT_EQ(m_log.take(), (Strings{"check EBY_ModuleReady"}));
        }
        conditions(c.name, false);
        // Only `stop`'s positioning to the big window moves the shaft.
        EXPECT_EQ(m_log.take(), joined({"mss Stop", "ignore USC_Default"}, kPausedAtTheBigWindow));
        EXPECT_TRUE(in(State::kStop));
        // A failed start must leave the chosen start set in place, so that the next attempt checks
        // the same one.
        onController([](EMC& emc) { EXPECT_EQ(emc.getStartCondition(), "SWC_Custom"); });
        runOn(m_owner, [&] { m_emc.reset(); });
        m_log.take();
    }
}

TEST_F(USCEmbroideryController, passedChecks_runAtTheOperatorsSpeed_andStateIsSentOnlyWhileMoving)
{
    makeReady();
    mss(1, 50);
    passModuleChecks();
    m_log.take();
    conditions("USC_Default", true);
    EXPECT_EQ(m_log.take(), (Strings{"assert USC_Default", "move '' dir 1 rot 1 speed 502"}));
    // The started messages depend on this result, not on the command: the list before it holds the
    // move but no "usc started" line.
    result(1, 0, lastMove());
    EXPECT_EQ(m_log.take(), (Strings{"usc started on soft off"}));
    EXPECT_EQ(m_clientLog.take(), (Strings{"client started"}));
    EXPECT_TRUE(in(State::kRun));
    // A lower top speed commands the run again: half of 5..300.
    broadcast(308, 300);
    // 5 + 0.50 * 295 = 152.5, cut to 152. The operator's 50 percent is kept and applied to the new
    // range.
    EXPECT_EQ(m_log.take(), (Strings{"move '' dir 1 rot 1 speed 152"}));
}

TEST_F(USCEmbroideryController, speedChangeWhilePositioningAfterAnOperatorStop_restartsTheRun)
{
    makeRunning();
    mss(0, 0);
    EXPECT_EQ(m_log.take(), (Strings{"move 'USC_NeedleStopTop' dir 1 rot 1 speed 25"}));
    EXPECT_TRUE(in(State::kPosMSS));
    // The shaft is still turning towards its needle stop, so the new speed takes it straight back
    // to `run`. No check line is logged: neither the module checks nor the start set are asked
    // again.
    mss(3, 100);
    EXPECT_EQ(m_log.take(), (Strings{"move '' dir 1 rot 1 speed 1000"}));
    EXPECT_TRUE(in(State::kRun));
}

TEST_F(USCEmbroideryController, stopWhileRunning_goesToTheEmbroideryNeedleStopAtTheCommandedSpeed)
{
    makeRunning();
    // 5 + 0.80 * 995 = 801. The stop that follows takes over this speed, while the operator's stop
    // positions at 25.
    mss(3, 80);
    EXPECT_EQ(m_log.take(), (Strings{"move '' dir 1 rot 1 speed 801"}));
    onController([](EMC& emc) { emc.stop(false); });
    EXPECT_EQ(m_log.take(), (Strings{"move 'EMC_NeedleStopTop' dir 1 rot 1 speed 801"}));
    EXPECT_TRUE(in(State::kPosEMC));
    // The run's move is replaced; the positioning's stop ends the run.
    result(-1, 3, lastMove());
    result(0, 0, lastMove() + 1);
    EXPECT_EQ(m_log.take(),
              joined(joined({"mss Stop", "ignore USC_Default"}, kPausedAtTheBigWindow), {"usc started off soft off"}));
    EXPECT_EQ(m_clientLog.take(), (Strings{"client stopped soft off"}));
    EXPECT_TRUE(in(State::kStop));
}

TEST_F(USCEmbroideryController, softStop_isReported_andWithoutAResumeScriptTheShaftStaysSoftStopped)
{
    makeRunning();
    onController([](EMC& emc) { emc.stop(true); });
    EXPECT_EQ(m_log.take(), (Strings{"move 'EMC_NeedleStopTop' soft dir 1 rot 0 speed 25", "ignore USC_Default",
                                     "ignore USC_Default"}));
    EXPECT_TRUE(in(State::kPosSoft));
    result(0, 5, lastMove());
    EXPECT_EQ(m_log.take(), (Strings{"usc started off soft on"}));
    EXPECT_EQ(m_clientLog.take(), (Strings{"client stopped soft on"}));
    EXPECT_TRUE(in(State::kSoftstop));
    EXPECT_TRUE(USCI::CMsgUSCState::getLastSoftStop());
    // With no resume script there is nothing to run, and the call has no effect at all: not even
    // the lamps change, and the shaft stays where it was.
    onController([](EMC& emc) { emc.toResumeSoftStop(); });
    EXPECT_EQ(m_log.take(), Strings{});
    EXPECT_TRUE(in(State::kSoftstop));
}

TEST_F(USCEmbroideryController, resume_runsTheResumeScriptThenTheShaftRunsAgain)
{
    // The script sets one variable and ends without waiting, so a single resume call goes through
    // the script and on to the run. `members()` is static, so the entry does not belong to this
    // controller.
    uscrunmode::CActionScriptArchive::members()["_action_resumeusc.xml"] =
        scriptOf(scriptElement("CCmdSetVariable", "<Name>resumed</Name><Value>1</Value>"));
    makeSoftStopped();
    onController([](EMC& emc) { emc.toResumeSoftStop(); });
    // The lamps change twice, first for the resume and then for the run. The start set is asserted
    // again, but no module check is repeated, and the speed is still the 502 from before the soft
    // stop.
    EXPECT_EQ(m_log.take(), (Strings{"led 3 off", "led 5 off", "led 4 on", "led 3 off", "led 4 off", "led 5 off",
                                     "assert USC_Default", "move '' dir 1 rot 1 speed 502"}));
    EXPECT_TRUE(in(State::kRun));
    result(1, 0, lastMove());
    EXPECT_EQ(m_log.take(), (Strings{"usc started on soft off"}));
    EXPECT_EQ(m_clientLog.take(), (Strings{"client started"}));
}

TEST_F(USCEmbroideryController, stopsDuringTheResumeScript_waitForItsEndBeforeTheShaftMoves)
{
    struct Case {
        const char* name;
        bool soft;
        Strings afterScript;
        State::EId state;
    };
    const Case cases[] = {
        {"stop",
         false,
         {"move 'EMC_NeedleStopTop' dir 1 rot 0 speed 25", "move 'EMC_NeedleStopTop' dir 1 rot 0 speed 25"},
         State::kScriptStopped},
        {"soft stop", true, {"ignore USC_Default"}, State::kPosSoft},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The wait of 100 ms holds the controller in `kResumeScript`, long enough to send a stop
        // into it. A script that ends at once, as in the test before, would leave no such moment.
        uscrunmode::CActionScriptArchive::members()["_action_resumeusc.xml"] =
            scriptOf(scriptElement("CCmdWait", "<TimeoutMs>100</TimeoutMs>"));
        makeSoftStopped();
        onController([](EMC& emc) { emc.toResumeSoftStop(); });
        EXPECT_TRUE(in(State::kResumeScript));
        m_log.take();
        onController([&](EMC& emc) { emc.stop(c.soft); });
        // The stop is only noted by a change of state. No move may be commanded while the script
        // may still be acting.
        EXPECT_EQ(m_log.take(), Strings{});
        EXPECT_TRUE(in(c.soft ? State::kWaitScriptSoft : State::kWaitStopScript));
        advance(100);
        settle();
        EXPECT_EQ(m_log.take(), c.afterScript);
        EXPECT_TRUE(in(c.state));
        runOn(m_owner, [&] { m_emc.reset(); });
        // Scripts are kept in a static table and outlast the controller, so they are removed by
        // hand.
        uscrunmode::CActionScriptArchive::members().clear();
        m_log.take();
    }
}

TEST_F(USCEmbroideryController, softStopDuringTheChecks_isHeldUntilTheyPassOrAResume)
{
    makeReady();
    mss(1, 50);
    m_log.take();
    // The checks go on during this soft stop, but their result is held. The list below, taken
    // after the resume, has no move in it, so the stop itself did not position the shaft.
    onController([](EMC& emc) { emc.stop(true); });
    EXPECT_TRUE(in(State::kWaitCondSoft));
    // A resume returns to the checks, from the start.
    onController([](EMC& emc) { emc.toResumeSoftStop(); });
    EXPECT_EQ(m_log.take(), (Strings{"led 3 off", "led 5 off", "led 4 on", "check EBY_ModuleAttached"}));
    passModuleChecks();
    onController([](EMC& emc) { emc.stop(true); });
    m_log.take();
    // The passed start set ends in the same soft stop as a running shaft.
    conditions("USC_Default", true);
    EXPECT_EQ(m_log.take(), (Strings{"move 'EMC_NeedleStopTop' soft dir 1 rot 0 speed 25", "ignore USC_Default"}));
    EXPECT_TRUE(in(State::kPosSoft));
}

TEST_F(USCEmbroideryController, softStopResultNobodyWaitsFor_startsOverFromStop)
{
    makeRunning();
    // No soft stop was asked for, so `kSoftstop` would have nobody to resume from it. The
    // controller goes to `stop` instead, yet the client is still told that the stop was soft.
    result(0, 5, lastMove());
    EXPECT_EQ(m_log.take(), joined(joined({"mss Stop"}, kPausedAtTheBigWindow), {"usc started off soft on"}));
    EXPECT_EQ(m_clientLog.take(), (Strings{"client stopped soft on"}));
    EXPECT_TRUE(in(State::kStop));
}

TEST_F(USCEmbroideryController, stitchingStopped_isSentExactlyWhenTheStopsOfTheOperatorAreLeft)
{
    // `reach` brings the controller into the watched state, where the message must not have been
    // sent yet. `leave` then takes it to `stop`, and `sent` is how often the message must appear
    // on that way. The last case expects 0, as no operator stop took part.
    struct Case {
        const char* name;
        std::function<void()> reach;  // into the state watched
        std::function<void()> leave;  // out of `moving`
        std::size_t sent;
    };
    // The script clears the variable and then waits until it is 1, so it stays active until the
    // operator's stop sets it. Clearing it first keeps a value left from earlier from ending the
    // wait at once.
    const std::string waitsForStop = scriptOf(
        scriptElement("CCmdSetVariable", "<Name>v_mssStopped</Name><Value>0</Value>") +
        scriptElement("CCmdCheckVariable", "<TimeoutMs>-1</TimeoutMs><Name>v_mssStopped</Name><Value>1</Value>"));
    const Case cases[] = {
        {"operator stop while soft-stopped, then resume",
         [&] {
             makeSoftStopped();
             mss(0, 0);
             // Taking the log here also proves the two commands below: the loop's own look at the
             // log then covers just them.
             EXPECT_EQ(m_log.take(), (Strings{"move 'USCT_BigWindow' dir 1 rot 0 speed 25", "disable start on"}));
             // Further stops and starts are ignored there.
             mss(0, 0);
             mss(1, 50);
             EXPECT_TRUE(in(State::kResumeToMSSStop));
         },
         [&] { onController([](EMC& emc) { emc.toResumeSoftStop(); }); }, 1},
        {"operator stop in a sub-mode, then the sub-mode ends and a stop",
         [&] {
             makeSoftStopped();
             subMode(2);
             mss(0, 0);
             EXPECT_TRUE(in(State::kStoppedMSSInSubmode));
             subMode(0);
             EXPECT_TRUE(in(State::kResumeToMSSStop));
         },
         [&] { onController([](EMC& emc) { emc.stop(false); }); }, 1},
        {"operator stop while the start script runs",
         [&] {
             uscrunmode::CActionScriptArchive::members()["_action_startusc.xml"] = waitsForStop;
             makeReady();
             mss(1, 50);
             passModuleChecks();
             EXPECT_TRUE(in(State::kRunScript));
         },
         // The script sees "v_mssStopped" and ends: the controller leaves `moving`.
         [&] { mss(0, 0); }, 1},
        {"a client stop while soft-stopped",
         [&] {
             makeSoftStopped();
             // The same call ends the case with the operator's stop at once, but here it comes
             // first, so the shaft must still position. It is the result of that move that leaves
             // `moving`.
             onController([](EMC& emc) { emc.stop(false); });
             EXPECT_TRUE(in(State::kResumeToStop));
         },
         [&] { result(0, 0, lastMove()); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.reach();
        EXPECT_EQ(countOf(m_log.take(), "stitching stopped 3"), 0u);
        c.leave();
        // Kept in a variable because `take()` empties the log, and two counts and the failure text
        // need the same lines.
        const Strings lines = m_log.take();
        EXPECT_EQ(countOf(lines, "stitching stopped 3"), c.sent) << ::testing::PrintToString(lines);
        EXPECT_EQ(countOf(lines, "mss Stop"), 1u);
        EXPECT_TRUE(in(State::kStop));
        // The start ban of the operator's stop is lifted on the way out.
        EXPECT_FALSE(UMSI::CMsgUMSDisableStart::getLastDisableState());
        runOn(m_owner, [&] { m_emc.reset(); });
        uscrunmode::CActionScriptArchive::members().clear();
        m_log.take();
    }
}

TEST_F(USCEmbroideryController, kickback_endsWithTheFootLiftedOnlyWhenTheTurnEndedAtItsWindow)
{
    struct Case {
        std::int32_t state;
        std::int32_t reason;
        bool endCheck;
    };
    // Only state 0 with reason 0 means the turn ended at its window, so only then is
    // "EBY_KickbackEnd" checked. The same state with another reason, or state -1, goes straight to
    // `stop`.
    const Case cases[] = {{0, 0, true}, {0, 1, false}, {-1, 4, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.state) + " " + std::to_string(c.reason));
        makeReady();
        mss(6, 1);
        EXPECT_EQ(m_log.take(), (Strings{"check EBY_KickbackStart"}));
        conditions("EBY_KickbackStart", true);
        EXPECT_EQ(m_log.take(), (Strings{"check PresserFootLowered"}));
        conditions("PresserFootLowered", true);
        EXPECT_EQ(m_log.take(),
                  (Strings{"led 3 off", "led 4 off", "led 5 off", "move 'USC_NeedleStopTop' dir 1 rot 1 speed 25"}));
        // The kickback turn is no start of stitching: the client only.
        result(1, 0, lastMove());
        EXPECT_EQ(m_log.take(), Strings{});
        EXPECT_EQ(m_clientLog.take(), (Strings{"client started"}));
        result(c.state, c.reason, lastMove());
        Strings lines = m_log.take();
        EXPECT_EQ(countOf(lines, "check EBY_KickbackEnd"), c.endCheck ? 1u : 0u);
        if (c.endCheck) {
            EXPECT_TRUE(in(State::kKbPresserFootUp));
            // A failed end check leads to `stop` just as a passed one does; the next test passes
            // it and ends in the same state.
            conditions("EBY_KickbackEnd", false);
            // "mss Stop" comes after the end check, so the later count needs these new lines.
            // Without an end check the lines of the result already hold it.
            lines = m_log.take();
        }
        EXPECT_EQ(countOf(lines, "mss Stop"), 1u);
        EXPECT_TRUE(in(State::kStop));
        runOn(m_owner, [&] { m_emc.reset(); });
        m_log.take();
    }
}

TEST_F(USCEmbroideryController, kickback_presserFootNotLoweredIsCheckedAgainAfter700ms)
{
    for (const bool loweredLater : {false, true}) {
        SCOPED_TRACE(loweredLater);
        makeReady();
        // A set other than the default shows at the end of the pass whether the kickback, which
        // checks sets of its own, has put the chosen one back.
        onController([](EMC& emc) { emc.setStartCondition("SWC_Custom"); });
        CStateRecorder recorder;
        // Watched from `stop` on, before the kickback begins, so that the timeout is in the
        // recording.
        recorder.watch(*m_emc);
        recorder.ignoreDrops();
        mss(6, 1);
        conditions("EBY_KickbackStart", true);
        m_log.take();
        conditions("PresserFootLowered", false);
        EXPECT_EQ(m_log.take(), Strings{});
        // One millisecond short of the limit nothing may happen yet; the single millisecond below
        // completes the 700 and triggers the second check.
        advance(699);
        settle();
        EXPECT_TRUE(in(State::kKbPresserFootMove));
        advance(1);
        settle();
        EXPECT_EQ(m_log.take(), (Strings{"check PresserFootLowered"}));
        // There is one repeat: a second failure gives the kickback up and goes to `stop`, a pass
        // starts the turn.
        conditions("PresserFootLowered", loweredLater);
        const Strings lines = m_log.take();
        if (loweredLater) {
            EXPECT_EQ(lines.back(), "move 'USC_NeedleStopTop' dir 1 rot 1 speed 25");
            result(0, 0, lastMove());
            conditions("EBY_KickbackEnd", true);
        } else {
            EXPECT_EQ(lines, joined({"mss Stop"}, kPausedAtTheBigWindow));
        }
        EXPECT_TRUE(in(State::kStop));
        // Taken before the next start, so that the sequence holds the kickback alone.
        const Strings sequence = recorder.take();
        EXPECT_NE(std::find(sequence.begin(), sequence.end(), "Timeout state_presserfootmove@700"), sequence.end())
            << ::testing::PrintToString(sequence);

        // The next start checks the same start condition set as before the kickback.
        onController([](EMC& emc) { EXPECT_EQ(emc.getStartCondition(), "SWC_Custom"); });
        mss(1, 50);
        passModuleChecks();
        // The last line logged after the module checks names the set in use. With the chosen set
        // lost it would be "check USC_Default".
        EXPECT_EQ(m_log.take().back(), "check SWC_Custom");
        runOn(m_owner, [&] { m_emc.reset(); });
        m_log.take();
    }
}

TEST_F(USCEmbroideryController, topSpeed_isTheLeastOfItsThreeParameters_andWithoutThemALine)
{
    makeReady();
    std::uint32_t top = 0;
    onController([&](EMC& emc) { top = emc.getMaxSpeed(); });
    EXPECT_EQ(top, 1000u);
    // The third parameter stays as it was, so the least of 1000, 800 and 900 is expected. The
    // larger 900 comes last, which shows that the least value counts and not the latest.
    broadcast(352, 800);
    broadcast(308, 900);
    onController([&](EMC& emc) { top = emc.getMaxSpeed(); });
    EXPECT_EQ(top, 800u);
    // Empties the one table shared through `getInstance()`. The top speed must then be
    // `kUnlimited`, not 0, and a missing value must not raise an assertion.
    PARI::CCurrentValueTable::getInstance().releaseAll();
    clearAssertions();
    onController([&](EMC& emc) { top = emc.getMaxSpeed(); });
    EXPECT_EQ(top, USC::CUpperShaftControl::kUnlimited);
    EXPECT_TRUE(assertions().empty());
}

TEST_F(USCEmbroideryController, sequence_fromStartThroughTheChecksToTheRunAndBackToStop)
{
    makeReady();
    CStateRecorder recorder;
    // Recording starts in `stop`, so the way there from `kInit` is not part of the sequence.
    recorder.watch(*m_emc);
    recorder.ignoreDrops();
    mss(1, 50);
    passModuleChecks();
    conditions("USC_Default", true);
    result(1, 0, lastMove());
    mss(0, 0);
    result(0, 0, lastMove());
    // States are nested: `moving` holds `waitCondition`, which holds `checkPreConditions`, which
    // holds `moduleAttached`. Entering goes from the outside in, leaving from the inside out, and
    // the transition line comes before both. A transition names the states at its own level:
    // `checkPreConditions` is left for `checkStartConditions` while `moduleReady` is the innermost
    // state, which therefore exits first. The started result adds no line, as it changes no state.
    EXPECT_EQ(recorder.take(), (Strings{"Transition stop->moving",
                                        "Exit stop",
                                        "Enter moving",
                                        "Enter waitCondition",
                                        "Enter checkPreConditions",
                                        "Enter moduleAttached",
                                        "Transition moduleAttached->moduleReady",
                                        "Exit moduleAttached",
                                        "Enter moduleReady",
                                        "Transition checkPreConditions->checkStartConditions",
                                        "Exit moduleReady",
                                        "Exit checkPreConditions",
                                        "Enter checkStartConditions",
                                        "Transition waitCondition->run",
                                        "Exit checkStartConditions",
                                        "Exit waitCondition",
                                        "Enter run",
                                        "Transition run->posMSS",
                                        "Exit run",
                                        "Enter posMSS",
                                        "Transition moving->stop",
                                        "Exit posMSS",
                                        "Exit moving",
                                        "Enter stop"}));
}

TEST_F(USCEmbroideryController, manager_makesTheEmbroideryAndTheRegulatorControllersStarted)
{
    struct Case {
        std::uint32_t type;
        bool embroidery;
    };
    for (const Case& c : {Case{1, true}, Case{2, false}}) {
        SCOPED_TRACE(c.type);
        // Not owned by the test: the controller is given back through the manager, under the same
        // owner it was made for, and not deleted here.
        USCI::IUpperShaftControl* made = nullptr;
        runOn(m_owner, [&] {
            m_manager = std::make_unique<USC::CUpperShaftControlMGR>();
            made = m_manager->createUpperShaftControl(c.type, m_owner);
        });
        // Both casts are checked for each type, so a controller of the wrong class fails twice,
        // and a null pointer fails as well.
        EXPECT_EQ(dynamic_cast<EMC*>(made) != nullptr, c.embroidery);
        EXPECT_EQ(dynamic_cast<USC::CUpperShaftControlZRG*>(made) != nullptr, !c.embroidery);
        // The same lines as after building the embroidery controller directly: what the manager
        // returns has already started itself, for both types.
        EXPECT_EQ(m_log.take(), (Strings{"led 3 on", "led 4 off", "led 5 off", "mss ActivateUB"}));
        runOn(m_owner, [&] { EXPECT_TRUE(m_manager->releaseUpperShaftControl(m_owner)); });
        EXPECT_EQ(countOf(m_log.take(), "mss Deactivate"), 1u);
    }
}

}  // namespace
