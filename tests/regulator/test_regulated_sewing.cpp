// Regulated sewing runs against a scripted foot and a main drive stand-in: first stitches, the regulated phase, switch-off, securing stitches and every way a run ends.
#include "FootLinkFixture.h"
#include "MainDriveStandIn.h"

#include "ASL/CGetSensorData.h"
#include "ASL/CSewWithZrg.h"
#include "ASL/CStartMeasurement.h"
#include "ASL/CStopMeasurement.h"
#include "ASL/CZrgVersions.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "UMSI/CMsgUMSResult.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace regulatortest {

namespace {

// The lines that show the order of states, moves, parameter requests and foot requests.
Lines sequence(const Lines& lines)
{
    Lines kept;
    for (const std::string& line : lines) {
        // rfind with position 0 can match at the start of the line alone, so this is a prefix
        // test. Transition, Exit and Drop lines fall away, as do other notes.
        if (line.rfind("Enter ", 0) == 0 || line.rfind("move ", 0) == 0 || line.rfind("change ", 0) == 0 ||
            line.rfind("foot: ", 0) == 0) {
            kept.push_back(line);
        }
    }
    return kept;
}

class CParameterPublisher : public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender {};

class RegulatedSewingTest : public LinkFixture {
protected:
    void SetUp() override
    {
        LinkFixture::SetUp();
        configureRegulation(m_configuration);
        m_versions.setSensorResolutionX(0.02F);
        m_versions.setSensorResolutionY(0.02F);
        m_foot.setMode('a');
        m_foot.attach(m_point);
        m_other = makeOwnerThread("UMS", 12);
        m_drive = makeOn<CMainDriveStandIn>(m_other, &m_seq);
        m_runner = std::make_unique<ASL::CCommandRunner>(m_thread);
        // Two runners are needed side by side: m_runner carries the sewing run as a command of
        // m_client, while this one is handed to the run for the commands it issues itself.
        m_commandRunner = std::make_unique<ASL::CCommandRunner>(m_thread);
        m_start = std::make_unique<ASL::CStartMeasurement>(*m_reader, *m_writer);
        m_stop = std::make_unique<ASL::CStopMeasurement>(m_thread, *m_reader, *m_writer);
        m_sensor = makeOn<ASL::CGetSensorData>(m_thread, *m_reader, *m_writer);
        m_sew = makeOn<ASL::CSewWithZrg>(m_thread, m_thread, *m_reader, *m_writer);
        m_seq.watch(*m_sew);
        // Discards what was noted while the machine was being built and watched, so the check at
        // the end of SetUp sees the start alone.
        m_seq.take();
        runOn(m_thread, [&] {
            m_sensor->setStitchLengthLimits(&m_configuration);
            m_sensor->setVersions(&m_versions);
            m_sensor->setShotModeEnabled(false);
            m_sensor->setSwitchOffEnabled(true);
            m_sensor->setStitchLength(2000);
            m_sew->setCommandRunner(m_commandRunner.get());
            m_sew->setGetSensorData(m_sensor.get());
            m_sew->setStartMeasurement(m_start.get());
            m_sew->setStopMeasurement(m_stop.get());
            m_sew->setConfiguration(&m_configuration);
            m_runner->startBehavior();
            m_commandRunner->startBehavior();
            m_stop->startBehavior();
            // Started last, once its collaborators are set and the runners and StopMeasurement are
            // going.
            m_sew->startBehavior();
        });
        // These are also the states a finished run comes back to, so the tests take "Enter
        // zrgSewingIdle" as the last line as proof that a run is over.
        EXPECT_EQ(sequence(m_seq.take()), (Lines{"Enter working", "Enter sewingStartStitch", "Enter zrgSewingIdle"}));
    }

    void TearDown() override
    {
        // The run goes first because it was given raw pointers to the sensor data, both
        // measurements and the command runner, which are destroyed after it.
        destroyOn(m_thread, m_sew);
        destroyOn(m_thread, m_sensor);
        m_stop.reset();
        m_commandRunner.reset();
        destroyOn(m_other, m_drive);
        // The table is a single shared instance, so the needle stop value published in one test
        // must be released before the next one begins.
        PARI::CCurrentValueTable::getInstance().releaseAll();
        LinkFixture::TearDown();
    }

    // The settings of the start, then the run handed to the job runner.
    void start(bool shotMode, bool securingStitches)
    {
        // Shot mode is set on the run and on the sensor data alike: the first chooses the opening
        // stitches, the second how telegrams are regulated. Both must be in place before the run
        // is queued.
        runOn(m_thread, [&] {
            m_sew->setShotModeEnabled(shotMode);
            m_sensor->setShotModeEnabled(shotMode);
            m_sew->setInsertSecuringStitches(securingStitches);
            m_runner->addToCmdList(m_sew.get(), &m_client);
        });
        settle();
    }
    // From the start to sewingActive in continuous mode.
    void startRegulating()
    {
        // Taking the lines of the start here means that a test's next take() begins with what it
        // does itself. A failed ASSERT leaves this helper but not the test that called it.
        start(false, false);
        ASSERT_TRUE(m_sew->isIn(m_sew->getRootState()));
        ASSERT_EQ(sequence(m_seq.take()).back(), "Enter sewingActive");
    }
    void telegram(std::int8_t dx)
    {
        // The telegram is the letter, the x count and a y count of zero. Built from single
        // characters, the string keeps its zero bytes, where a plain literal would end at the
        // first one.
        m_point.deviceSends(std::string{'s', static_cast<char>(dx), '\0'});
        settle();
    }
    // Still telegrams every 100 ms for `ms`.
    void stillFor(std::uint32_t ms)
    {
        // Each round sends its telegram first and then lets 100 ms pass in steps of 10, so a
        // duration that is no multiple of 100 is rounded up: 7900 gives 79 telegrams.
        for (std::uint32_t done = 0; done < ms; done += 100) {
            telegram(0);
            for (int step = 0; step < 10; ++step) {
                advance(10);
            }
            settle();
        }
    }
    void pass(std::uint32_t ms)
    {
        // Time passes without telegrams, which is what a silent foot needs for its timeouts to run
        // out.
        for (std::uint32_t done = 0; done < ms; done += 10) {
            advance(10);
        }
        settle();
    }
    void publishNeedleStopIsUp(bool up)
    {
        const PARI::CVariantRef value(new PARI::CVariant(up));
        // Sent from the drive's thread, so the value reaches the run as a message. settle() lets
        // it arrive before the test starts or stops anything that depends on it.
        runOn(m_other, [&] {
            m_publisher.sendMsgPARParameterChanged(
                PARI::CParameterRef(new PARI::CParameter(ASL::CSewWithZrg::kNeedleStopIsUpId, value.get())));
        });
        settle();
    }
    void onSew(const std::function<void(ASL::CSewWithZrg&)>& work)
    {
        runOn(m_thread, [&] { work(*m_sew); });
        settle();
    }

    // Declared before the foot, which is given its address, so that it is destroyed after it.
    CStateRecorder m_seq;
    CScriptedFoot m_foot{&m_seq};
    OMThread* m_other{nullptr};
    ASL::CZrgVersions m_versions;
    CRecordingClient m_client;
    CParameterPublisher m_publisher;
    std::unique_ptr<CMainDriveStandIn> m_drive;
    std::unique_ptr<ASL::CCommandRunner> m_commandRunner;
    std::unique_ptr<ASL::CStartMeasurement> m_start;
    std::unique_ptr<ASL::CStopMeasurement> m_stop;
    std::unique_ptr<ASL::CGetSensorData> m_sensor;
    std::unique_ptr<ASL::CSewWithZrg> m_sew;
};

// Shot mode with four securing stitches, then a fabric that stands still until the switch-off.
TEST_F(RegulatedSewingTest, AShotModeRunSewsItsSecuringStitchesRegulatesAndSwitchesOffAtTheTop)
{
    // The needle is to stop down; the switch-off brings it up all the same.
    publishNeedleStopIsUp(false);
    start(true, true);
    // The first stitch is ordered on the way into sewingStartStitches and so stands before that
    // entry; the other three follow inside the state. The measurement starts after all four are
    // done.
    EXPECT_EQ(
        sequence(m_seq.take()),
        (Lines{"move ASL_OneShot 1 1 400", "Enter sewingStartStitches", "move ASL_OneShot 1 1 400",
               "move ASL_OneShot 1 1 400", "move ASL_OneShot 1 1 400", "change 292 false", "Enter DONEHelperState",
               "Enter zrgSewing", "Enter startingMeasurement", "foot: 1", "Enter sewingActive"}));
    EXPECT_TRUE(m_sensor->isRegulationEnabled());
    // A still telegram (switch-off enabled) makes the run passive; the timer runs from there.
    telegram(0);
    EXPECT_EQ(sequence(m_seq.take()), Lines{"Enter sewingPassive"});
    // The two stretches bracket the switch-off time: after 7900 ms of stillness nothing has
    // happened, and by 8100 ms the run has stopped. A changed switch-off time in the configuration
    // needs both numbers adapted.
    stillFor(7900);
    EXPECT_EQ(sequence(m_seq.take()), Lines{});
    stillFor(200);
    // The needle is up before StopMeasurement has ended: the stop waits for it.
    EXPECT_EQ(sequence(m_seq.take()),
              (Lines{"move USC_NeedleStopTop 1 0 100", "Enter stopping", "Enter DO_STOP_ZRGSEWINGHelperState",
                     "Enter zrgStoppingSewing", "Enter waitingForStopMeasurementExecution", "change 292 false",
                     "foot: J", "Enter disablingSecurityCircuit", "move USCT_BigWindow 0 0 100",
                     "Enter STOPPEDHelperState", "Enter sewingStartStitch", "Enter zrgSewingIdle"}));
    EXPECT_EQ(aslLines(TCSI::kInfo, "switchOffTime"), 1U);
    EXPECT_EQ(aslLines(TCSI::kInfo, "stoppedSewingWithZrg CommandDone"), 1U);
    // A switch-off is a regular end for the client, not a failure.
    EXPECT_EQ(m_client.m_lines.take(), Lines{"commandDone"});
    EXPECT_FALSE(m_sensor->isRegulationEnabled());
    EXPECT_EQ(traceController().getAssertionTexts(), Lines{});
}

// What is sewn before StartMeasurement, by mode and securing-stitch request.
TEST_F(RegulatedSewingTest, TheStartSewsSingleStitchesOnlyInShotMode)
{
    struct Case {
        bool shotMode;
        bool securing;
        Lines moves;
        std::uint32_t remaining;
    };
    const std::string stitch = "move ASL_OneShot 1 1 400";
    // Shot mode with securing sews four stitches and uses up the count; without it, one opening
    // stitch is sewn. Continuous mode sews no single stitch: it turns the drive at 100 and keeps
    // all four securing stitches pending.
    for (const Case& c : {Case{true, true, {stitch, stitch, stitch, stitch, "change 292 false"}, 0},
                          Case{true, false, {stitch, "change 292 false"}, 0},
                          // The count survives into the regulated phase.
                          Case{false, true, {"move - 1 0 100"}, 4}}) {
        SCOPED_TRACE(std::to_string(c.shotMode) + " " + std::to_string(c.securing));
        start(c.shotMode, c.securing);
        Lines moves;
        for (const std::string& line : sequence(m_seq.take())) {
            // States and foot requests are left out here because the number of states differs with
            // the number of stitches; the foot's share is checked on its own below.
            if (line.rfind("move ", 0) == 0 || line.rfind("change ", 0) == 0) {
                moves.push_back(line);
            }
        }
        EXPECT_EQ(moves, c.moves);
        EXPECT_EQ(m_foot.takeRequests(), "1");
        EXPECT_EQ(m_sew->getRemainingSecuringStitches(), c.remaining);
        EXPECT_TRUE(m_sensor->isRegulationEnabled());
        // Ended by a stop; the next case starts afresh.
        onSew([](ASL::CSewWithZrg& sew) { sew.stopSewing(); });
        EXPECT_EQ(m_client.m_lines.take(), Lines{"commandDone"});
        // The stop adds its own moves and a J request to the foot. Both records are emptied, or
        // the next case would find them among its own.
        m_seq.take();
        m_foot.takeRequests();
    }
}

TEST_F(RegulatedSewingTest, SecuringStitchesRequestedWhileSewingStopTheRunBetweenTwoNeedlePositions)
{
    publishNeedleStopIsUp(false);
    startRegulating();
    // The fabric moves 1 mm per telegram over the fabric: 750 rpm at 2 mm stitches.
    runOn(m_thread, [&] { m_sensor->positionReached(1); });
    // 50 counts of 0.02 mm are 1 mm. Averaged over a filter of four telegrams, three of them still
    // empty, that is 0.25 mm per telegram, and at 2 mm stitches 1 mm per telegram stands for 3000
    // rpm, hence 750.
    telegram(50);
    // Compared without the filter: the speed is the sole line, so the run stays in sewingActive.
    EXPECT_EQ(m_seq.take(), Lines{"move - 1 0 750"});
    // Before a start this call is merely a setting; during the regulated phase it also acts as a
    // stop request.
    onSew([](ASL::CSewWithZrg& sew) { sew.setInsertSecuringStitches(true); });
    const std::string stitch = "move ASL_OneShot 1 1 400";
    // The needle is brought to its stop position twice, before the four stitches and again in
    // positioningNeedle after them. The foot's J falls between the first and second stitch,
    // because StopMeasurement runs alongside the sewing instead of waiting for it.
    EXPECT_EQ(sequence(m_seq.take()),
              (Lines{"move USC_NeedleStopBottom 1 1 100", "Enter stopping", "Enter DO_STOP_ZRGSEWINGHelperState",
                     "Enter zrgStoppingSewing", stitch, "Enter sewingSecuringStitches", "foot: J", stitch, stitch,
                     stitch, "Enter positioningNeedle", "move USC_NeedleStopBottom 1 1 100",
                     "Enter waitingForStopMeasurementExecution", "change 292 false", "Enter disablingSecurityCircuit",
                     "move USCT_BigWindow 0 0 100", "Enter STOPPEDHelperState", "Enter sewingStartStitch",
                     "Enter zrgSewingIdle"}));
    EXPECT_EQ(m_client.m_lines.take(), Lines{"commandDone"});
}

// Where the needle stops: the parameter, unless the stop asks for the top.
TEST_F(RegulatedSewingTest, TheNeedleStopsWhereTheParameterSaysUnlessTheStopAsksForTheTop)
{
    struct Case {
        bool needleUp;
        bool stopNeedleUp;
        const char* move;
    };
    for (const Case& c :
         {Case{false, false, "move USC_NeedleStopBottom 1 1 100"}, Case{false, true, "move USC_NeedleStopTop 1 1 100"},
          Case{true, false, "move USC_NeedleStopTop 1 1 100"}}) {
        SCOPED_TRACE(std::to_string(c.needleUp) + " " + std::to_string(c.stopNeedleUp));
        publishNeedleStopIsUp(c.needleUp);
        startRegulating();
        onSew([&](ASL::CSewWithZrg& sew) { c.stopNeedleUp ? sew.stopSewingNeedleUp() : sew.stopSewing(); });
        const Lines lines = sequence(m_seq.take());
        ASSERT_FALSE(lines.empty());
        // startRegulating() has already taken the lines of the start, so the first line left is
        // the needle move that the stop itself orders.
        EXPECT_EQ(lines.front(), c.move);
        EXPECT_EQ(lines.back(), "Enter zrgSewingIdle");
        EXPECT_EQ(m_client.m_lines.take(), Lines{"commandDone"});
    }
}

TEST_F(RegulatedSewingTest, AStopMeasurementThatEndedBeforeTheNeedleStoppedLetsTheStopGoOnAtOnce)
{
    startRegulating();
    // The needle move is still recorded but gets no result, which holds the run in stopping while
    // StopMeasurement goes through.
    m_drive->setAnswering(false);
    onSew([](ASL::CSewWithZrg& sew) { sew.stopSewing(); });
    EXPECT_EQ(sequence(m_seq.take()), (Lines{"move USC_NeedleStopBottom 1 1 100", "Enter stopping", "foot: J"}));
    // The outcome is there although the needle's move is unanswered. The run must keep it until
    // the needle has stopped, since the end of StopMeasurement will not be reported a second time.
    EXPECT_EQ(m_sew->getOutcome(), 1U);
    // Switched back on before the late answer, because that answer sets off the USCT_BigWindow
    // move, which needs a result as well.
    m_drive->setAnswering(true);
    m_drive->answerLast(0, 5);
    settle();
    // waitingForStopMeasurementExecution is entered and left without another J: the outcome kept
    // from before is enough to move on.
    EXPECT_EQ(sequence(m_seq.take()),
              (Lines{"Enter DO_STOP_ZRGSEWINGHelperState", "Enter zrgStoppingSewing",
                     "Enter waitingForStopMeasurementExecution", "change 292 false", "Enter disablingSecurityCircuit",
                     "move USCT_BigWindow 0 0 100", "Enter STOPPEDHelperState", "Enter sewingStartStitch",
                     "Enter zrgSewingIdle"}));
    EXPECT_EQ(m_client.m_lines.take(), Lines{"commandDone"});
}

TEST_F(RegulatedSewingTest, ABlockedMainDriveGetsNoFurtherNeedlePositionOrSecuringStitch)
{
    publishNeedleStopIsUp(false);
    startRegulating();
    // Set after the start, so it hits the needle positioning that the stop orders, not the move
    // that began the run.
    m_drive->blockNext(4);
    onSew([](ASL::CSewWithZrg& sew) { sew.setInsertSecuringStitches(true); });
    // Four securing stitches were asked for, yet none is sewn and positioningNeedle is skipped.
    // The measurement is still stopped and USCT_BigWindow still ordered, so the run takes the rest
    // of its normal way to idle.
    EXPECT_EQ(sequence(m_seq.take()),
              (Lines{"move USC_NeedleStopBottom 1 1 100", "Enter stopping",
                     "Enter zrgSewing_zrgSewing_zrgSewing_zrgSewing_DO_STOP_ZRGSEWINGHelperState",
                     "Enter zrgStoppingSewing", "Enter waitingForStopMeasurementExecution", "change 292 false",
                     "foot: J", "Enter disablingSecurityCircuit", "move USCT_BigWindow 0 0 100",
                     "Enter STOPPEDHelperState", "Enter sewingStartStitch", "Enter zrgSewingIdle"}));
    // The flag outlasts the run: it is still set when the machine is back in idle.
    EXPECT_TRUE(m_sew->isMainDriveBlocked());
    EXPECT_EQ(m_client.m_lines.take(), Lines{"commandDone"});
}

// A refused start: the measurement that may already run is stopped all the same.
TEST_F(RegulatedSewingTest, AStartTheMainDriveRefusesStopsTheMeasurementAndEndsTheRun)
{
    // Set before the start this time, so the very first move of the run is the one refused.
    m_drive->blockNext(4);
    start(false, false);
    // The request to start measuring had already gone out when the refusal took effect, so J has
    // to follow it.
    EXPECT_EQ(m_foot.takeRequests(), "1J");
    const Lines lines = sequence(m_seq.take());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Enter zrgSewing_zrgSewing_DO_STOP_ZRGSEWINGHelperState"),
              lines.end());
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "Enter zrgSewingIdle");
    // Exactly one such move shows that the stop phase was passed through once, although both the
    // refusal and the stopped measurement lead towards the end.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "move USCT_BigWindow 0 0 100"), 1);
    EXPECT_TRUE(m_sew->isMainDriveBlocked());
    EXPECT_FALSE(m_sensor->isRegulationEnabled());
    EXPECT_EQ(m_client.m_lines.take(), Lines{"commandDone"});
}

// A main-drive result in the first stitches, by State and Reason.
TEST_F(RegulatedSewingTest, MainDriveResultsOfItsOwnMovesAloneCount)
{
    struct Case {
        std::int32_t state;
        std::int32_t reason;
        const char* next;
        Lines client;
        std::size_t errorLines;
    };
    // A null next means the run goes on waiting for its stitch. State 0 with Reason 5 is the
    // regular end, and -1 with 5 moves the run on just the same. 7/0 and -1/9 are unknown: they
    // are logged and otherwise ignored. -1 with 2 goes straight to idle, with no stop phase. The
    // error lines are counted over all the cases so far, which is why the count stays at 2 after
    // -1/9.
    for (const Case& c :
         {Case{1, 0, nullptr, {}, 0}, Case{-1, 0, nullptr, {}, 0}, Case{-1, 3, nullptr, {}, 0},
          Case{-1, 5, "change 292 false", {}, 0}, Case{7, 0, nullptr, {}, 1}, Case{-1, 9, nullptr, {}, 2},
          Case{-1, 2, "Enter zrgSewingIdle", {"commandDone"}, 2}, Case{0, 5, "change 292 false", {}, 2}}) {
        SCOPED_TRACE(std::to_string(c.state) + " " + std::to_string(c.reason));
        // Keeps the opening stitch unanswered, so that the result of the case is the first one the
        // run gets for it.
        m_drive->setAnswering(false);
        start(true, false);
        m_seq.take();
        // A result of a move that is not its own changes nothing.
        runOn(m_other, [&] { m_drive->sendMsgUMSResult(123456, c.state, 0, c.reason); });
        settle();
        // The number 123456 belongs to no move of the run. Even results that would end the stitch
        // must have no effect under it.
        EXPECT_EQ(sequence(m_seq.take()), Lines{});
        m_drive->answerLast(c.state, c.reason);
        settle();
        const Lines lines = sequence(m_seq.take());
        if (c.next == nullptr) {
            EXPECT_EQ(lines, Lines{});
        } else {
            ASSERT_FALSE(lines.empty());
            EXPECT_EQ(lines.front(), c.next);
        }
        EXPECT_EQ(m_client.m_lines.take(), c.client);
        EXPECT_EQ(aslLines(TCSI::kError, "CSewWithZrg: main-drive result with State"), c.errorLines);
        // Back to idle for the next case.
        m_drive->setAnswering(true);
        onSew([](ASL::CSewWithZrg& sew) { sew.stopSewing(); });
        m_drive->answerLast(0, 5);
        settle();
        m_client.m_lines.take();
        m_seq.take();
        ASSERT_TRUE(m_sew->isIn(m_sew->getRootState()));
    }
    EXPECT_EQ(traceController().getAssertionTexts(), Lines{});
}

// How a failing StopMeasurement ends the run.
TEST_F(RegulatedSewingTest, AStopMeasurementThatFailsEndsTheRunWithItsOutcome)
{
    struct Case {
        bool silent;
        const char* client;
        const char* line;
    };
    for (const Case& c :
         {Case{false, "commandFailed", "ZRG-Command execution command CSewWithZrg failed."},
          Case{true, "commandTimeout", "ZRG-Command execution command CSewWithZrg failed: Command Timeout."}}) {
        SCOPED_TRACE(c.client);
        startRegulating();
        // Drops the request of the start, leaving the J attempts alone for the count below.
        m_foot.takeRequests();
        // Each case sets just one of the two: a silent foot lets the request time out, a refusing
        // one answers it negatively.
        m_foot.setSilent('J', c.silent);
        m_foot.setRefused('J', !c.silent);
        onSew([](ASL::CSewWithZrg& sew) { sew.stopSewing(); });
        pass(1500);
        // A first attempt and two repeats; 1500 ms are enough for all three to time out.
        EXPECT_EQ(m_foot.takeRequests(), "JJJ");
        const Lines lines = sequence(m_seq.take());
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back(), "Enter zrgSewingIdle");
        // The client hears how StopMeasurement ended: a refusal becomes commandFailed, silence
        // becomes commandTimeout.
        EXPECT_EQ(m_client.m_lines.take(), Lines{c.client});
        // The log is not emptied between the cases. The two texts part after "failed", one with a
        // full stop and one with a colon, so neither search finds the other's line and both counts
        // are 1.
        EXPECT_EQ(aslLines(TCSI::kError, c.line), 1U);
        m_foot.setSilent('J', false);
        m_foot.setRefused('J', false);
    }
}

TEST_F(RegulatedSewingTest, AFailingStartMeasurementCancelsTheRunWhichStopsThroughTheStopPhase)
{
    publishNeedleStopIsUp(false);
    m_foot.setSilent('1');
    start(false, false);
    pass(1500);
    // Three unanswered attempts to start, then a single J, which the foot does answer.
    EXPECT_EQ(m_foot.takeRequests(), "111J");
    // sewingActive is never reached. The cancelled state orders the needle position itself, and
    // the run then joins the usual stop phase, where J is sent just after the switch-off of
    // parameter 292.
    EXPECT_EQ(sequence(m_seq.take()),
              (Lines{"move - 1 0 100", "Enter sewingStartStitch_DONEHelperState", "Enter zrgSewing",
                     "Enter startingMeasurement", "foot: 1", "foot: 1", "foot: 1", "Enter ZRGSewingCancelled",
                     "move USC_NeedleStopBottom 1 1 100", "Enter zrgStoppingSewing",
                     "Enter waitingForStopMeasurementExecution", "change 292 false", "foot: J",
                     "Enter disablingSecurityCircuit", "move USCT_BigWindow 0 0 100", "Enter STOPPEDHelperState",
                     "Enter sewingStartStitch", "Enter zrgSewingIdle"}));
    // The failed start is not passed on: StopMeasurement succeeded, and its outcome is what the
    // client gets.
    EXPECT_EQ(m_client.m_lines.take(), Lines{"commandDone"});
}

// The foot goes during a run the main drive will not start (its safety clock
// is off: State -1, Reason 5): the needle positioning is refused as well, yet
// the run ends and reports, so that the machine does not stay locked in it.
TEST_F(RegulatedSewingTest, WithTheFootGoneAndEveryMoveRefusedTheRunStillEnds)
{
    publishNeedleStopIsUp(false);
    // Reason 5 is the one that lets a run move on even with State -1, so the refused moves do not
    // hold up the sequence.
    m_drive->refuseEvery(5);
    m_foot.setSilent('1');
    m_foot.setSilent('J');
    start(false, false);
    // Twice the time of the test before, since both the start and the stop now use up their three
    // attempts.
    pass(3000);
    EXPECT_EQ(m_foot.takeRequests(), "111JJJ");
    // The same path as with an answering drive; the three J requests are the only difference.
    EXPECT_EQ(sequence(m_seq.take()), (Lines{"move - 1 0 100",
                                             "Enter sewingStartStitch_DONEHelperState",
                                             "Enter zrgSewing",
                                             "Enter startingMeasurement",
                                             "foot: 1",
                                             "foot: 1",
                                             "foot: 1",
                                             "Enter ZRGSewingCancelled",
                                             "move USC_NeedleStopBottom 1 1 100",
                                             "Enter zrgStoppingSewing",
                                             "Enter waitingForStopMeasurementExecution",
                                             "change 292 false",
                                             "foot: J",
                                             "foot: J",
                                             "foot: J",
                                             "Enter disablingSecurityCircuit",
                                             "move USCT_BigWindow 0 0 100",
                                             "Enter STOPPEDHelperState",
                                             "Enter sewingStartStitch",
                                             "Enter zrgSewingIdle"}));
    // StopMeasurement timed out here, unlike in the test before, and so the client hears a timeout
    // instead of commandDone.
    EXPECT_EQ(m_client.m_lines.take(), Lines{"commandTimeout"});
    m_drive->refuseEvery(0);
    m_foot.setSilent('1', false);
    m_foot.setSilent('J', false);
}

TEST_F(RegulatedSewingTest, ATerminationRequestEndsTheMachineWhichThenIgnoresEverything)
{
    startRegulating();
    CTokenWaiter waiter;
    // The token must be released before the waiter, a local of this test, goes out of scope; the
    // count below confirms it.
    onSew([&](ASL::CSewWithZrg& sew) { sew.prepareTermination(waiter.make()); });
    // Termination skips the stop phase: no needle move is ordered and no J goes to the foot,
    // although the run was in its regulated phase.
    EXPECT_EQ(sequence(m_seq.take()), Lines{"Enter terminationPrepared"});
    EXPECT_EQ(waiter.done(), 1);
    onSew([](ASL::CSewWithZrg& sew) { sew.stopSewing(); });
    // The same call starts the stop phase in a running machine; after termination it leaves no
    // trace.
    EXPECT_EQ(sequence(m_seq.take()), Lines{});
}

}  // namespace

}  // namespace regulatortest
