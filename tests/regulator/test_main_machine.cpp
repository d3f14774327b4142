// The regulator's main state machine behind its manager, against a scripted foot: recognition, polling, the published foot, sewing requests, run-mode entries and shut-down.
#include "FootLinkFixture.h"
#include "MainDriveStandIn.h"

#include "ASL/ASLEvents.h"
#include "ASL/CASL.h"
#include "ASL/CAutomaticStitchLengthMGR.h"
#include "ASL/CGetSensorData.h"
#include "ASL/CZrgVersions.h"
#include "ASLI/CMsgASLRange.h"
#include "ASLI/CMsgASLSew.h"
#include "ASLI/CMsgASLSewResult.h"
#include "IOPI/IUartDevice.h"
#include "MACI/CMsgMACLockSystemMode.h"
#include "MMU/CUntypedMemPool.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "SYMI/RunModes.h"
#include "UICI/CMsgUICMessageBoxShow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace regulatortest {

namespace {

// What the regulator tells the rest of the machine, one line per message.
class CRegulatorListener : public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedReceiver,
                           public ASLI::CMsgASLRange::CMsgASLRangeReceiver,
                           public ASLI::CMsgASLSewResult::CMsgASLSewResultReceiver,
                           public UICI::CMsgUICMessageBoxShow::CMsgUICMessageBoxShowReceiver,
                           public MACI::CMsgMACLockSystemMode::CMsgMACLockSystemModeReceiver {
public:
    CRegulatorListener()
    {
        // Asks for the messages of this one parameter; the id is checked again when a message
        // arrives.
        PARI::CMsgPARParameterChanged::CMsgPARParameterChangedReceiver::setListening(ASL::CASL::kFootInstalledId, true);
    }
    void onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message) override
    {
        const PARI::CParameterRef& parameter = message.getParameter();
        // A message without a parameter, with another parameter or with one that has no value
        // leaves no line. The checks stand before getBool because both pointers may be null.
        if (parameter && parameter->getId() == ASL::CASL::kFootInstalledId && parameter->getValue() != nullptr) {
            m_lines.add(std::string("248 ") + (parameter->getValue()->getBool() ? "true" : "false"));
        }
    }
    void onMsgASLRange(const ASLI::CMsgASLRange& message) override
    {
        std::array<char, 64> text{};
        // %g with its six digits prints the float nearest to 0.02, about 0.0199999996, as 0.02, so
        // the tests can compare plain text.
        std::snprintf(text.data(), text.size(), "range %u %u %g", message.getStitchLengthMin(),
                      message.getStitchLengthMax(), static_cast<double>(message.getStitchLengthResolution()));
        m_lines.add(text.data());
    }
    void onMsgASLSewResult(const ASLI::CMsgASLSewResult& message) override
    {
        // The id is the number that sendMsgASLSew returned to the requester, so a test can tell
        // which request is answered.
        m_lines.add("sewResult " + std::to_string(message.getResult()) + " " + std::to_string(message.getId()));
    }
    void onMsgUICMessageBoxShow(const UICI::CMsgUICMessageBoxShow& message) override
    {
        m_lines.add("box " + std::to_string(message.getBoxType()) + " " + message.getText());
    }
    void onMsgMACLockSystemMode(const MACI::CMsgMACLockSystemMode& message) override
    {
        m_lines.add(std::string("lock ") + (message.getLock() ? "1" : "0"));
    }

    // The five kinds of message go into one log, so their order among each other is checked too:
    // the sew result before the unlocking, for example.
    testsupport::CLineLog m_lines;
};

class CSewRequester : public ASLI::CMsgASLSew::CMsgASLSewSender {};

class MainMachineTest : public RegulatorFixture {
protected:
    void SetUp() override
    {
        RegulatorFixture::SetUp();
        // Set before the manager is made and cleared only after it has been destroyed, so the
        // regulator has a receiver for its exceptions during its whole life.
        EXMI::IExmMGR::setInstance(&m_exceptions);
        traceController().takeAssertionsOf("CSystemMGR");
        m_other = makeOwnerThread("UI", 12);
        m_listener = makeOn<CRegulatorListener>(m_other);
        m_drive = makeOn<CMainDriveStandIn>(m_other);
        // The foot is on the point before the manager is made, so the regulator's first request
        // already finds an answer.
        m_foot.attach(m_point);
        createManager();
    }

    void TearDown() override
    {
        // The manager ends first and on its own thread, while the listener, the drive and the
        // exception recorder it may still report to exist.
        runOn(m_thread, [this] {
            m_manager->doTerminate();
            m_manager.reset();
        });
        destroyOn(m_other, m_listener);
        destroyOn(m_other, m_drive);
        EXMI::IExmMGR::clearInstance();
        RegulatorFixture::TearDown();
    }

    // The machine is reached through the manager, so the reference must not be kept beyond the
    // manager's life.
    ASL::CASL& asl() { return *m_manager->getMainStateMachine(); }

    void createManager()
    {
        m_manager = std::make_unique<ASL::CAutomaticStitchLengthMGR>();
        m_manager->setThread(m_thread);
        runOn(m_thread, [this] {
            // The order matters: asl() needs the state machine that exists after
            // doCreateSubSystem, doResolveRelations gives it the point, and the recorder must be
            // watching before doInitialize starts it.
            m_manager->doCreateSubSystem();
            asl().doResolveRelations(m_point);
        });
        m_recorder.watch(asl());
        m_recorder.take();
        EXPECT_EQ(onThread([&](SYMI::CTokenRef token) { m_manager->doInitialize(std::move(token)); }),
                  "1 done, 0 failed");
        // An initialised machine waits in waitStart; the foot is asked nothing until a calibration
        // or a run-mode entry.
        EXPECT_EQ(m_recorder.take(), (Lines{"Enter waitStart"}));
    }
    // A new manager in place of the present one.
    void restart()
    {
        runOn(m_thread, [this] {
            m_manager->doTerminate();
            m_manager.reset();
        });
        createManager();
    }

    // Runs one step on the regulator's thread with a fresh token and returns the outcome as text.
    // One comparison then covers both counts: a token that nobody finishes gives "0 done, 0
    // failed" and does not match "1 done, 0 failed".
    template <typename Step> std::string onThread(Step step)
    {
        CTokenWaiter waiter;
        runOn(m_thread, [&] { step(waiter.make()); });
        settle();
        return std::to_string(waiter.done()) + " done, " + std::to_string(waiter.failed()) + " failed";
    }
    std::string enter(std::int32_t runMode, std::int32_t subMode)
    {
        return onThread([&](SYMI::CTokenRef token) { m_manager->doEnterRunMode(runMode, subMode, std::move(token)); });
    }
    void calibrate()
    {
        EXPECT_EQ(onThread([&](SYMI::CTokenRef token) { m_manager->doCalibrate(std::move(token)); }),
                  "1 done, 0 failed");
    }
    // The id that sending returns is dropped here; tests that compare an answer send the message
    // themselves.
    void sew(std::int32_t command)
    {
        runOn(m_other, [&] { m_requester.sendMsgASLSew(command); });
        settle();
    }
    void pass(std::uint32_t ms)
    {
        for (std::uint32_t done = 0; done < ms; done += 10) {
            advance(10);
        }
    }
    // Calibrates and lets the foot be found, initialised and read.
    void bringFootIntoService()
    {
        calibrate();
        // 60 ms cover the 50 ms pause before the numbers and end well before the first poll of the
        // running foot, which comes 200 ms later.
        pass(60);
        ASSERT_TRUE(asl().isIn(asl().getRootState()));
        // The parts are J for the first check, EBHJEZJKKKKYYYY for the initialisation and BEHCND
        // for the service information. A failed ASSERT leaves just this helper, and the calling
        // test goes on.
        ASSERT_EQ(m_foot.takeRequests(), "JEBHJEZJKKKKYYYYBEHCND");
        m_listener->m_lines.take();
    }

    CExceptionRecorder m_exceptions;
    CFootPoint m_point;
    // Declared before m_foot, which gets its address: the foot's notes and the machine's states
    // then stand in one list.
    CStateRecorder m_recorder;
    CScriptedFoot m_foot{&m_recorder};
    OMThread* m_other{nullptr};
    std::unique_ptr<CRegulatorListener> m_listener;
    std::unique_ptr<CMainDriveStandIn> m_drive;
    CSewRequester m_requester;
    std::unique_ptr<ASL::CAutomaticStitchLengthMGR> m_manager;
};

TEST_F(MainMachineTest, AFootInItsBootloaderIsFoundInitialisedReadAndThenPolledEvery200Ms)
{
    // Calibration starts the whole chain, and no clock time is needed until the pause inside the
    // service information, so the list below ends with H.
    calibrate();
    EXPECT_EQ(m_point.getBaudRate(), 19200);
    // The transition from initializing to itself marks the change from the initialisation to the
    // service information; gettingInfo is left and entered again for it.
    EXPECT_EQ(m_recorder.take(), (Lines{"Transition waitStart->working",
                                        "Exit waitStart",
                                        "Enter working",
                                        "Enter checkAvailability",
                                        "Enter applicationIsNotStarted",
                                        "foot: J",
                                        "Transition checkAvailability->initializing",
                                        "Exit applicationIsNotStarted",
                                        "Exit checkAvailability",
                                        "Enter initializing",
                                        "Enter gettingInfo",
                                        "foot: E",
                                        "foot: B",
                                        "foot: H",
                                        "foot: J",
                                        "foot: E",
                                        "foot: Z",
                                        "foot: J",
                                        "foot: K",
                                        "foot: K",
                                        "foot: K",
                                        "foot: K",
                                        "foot: Y",
                                        "foot: Y",
                                        "foot: Y",
                                        "foot: Y",
                                        "Transition initializing->initializing",
                                        "Exit gettingInfo",
                                        "Exit initializing",
                                        "Enter initializing",
                                        "Enter gettingInfo",
                                        "foot: B",
                                        "foot: E",
                                        "foot: H"}));
    EXPECT_EQ(m_foot.takeRequests(), "JEBHJEZJKKKKYYYYBEH");
    EXPECT_EQ(m_listener->m_lines.take(), (Lines{"248 true", "range 0 0 0.02", "range 0 0 0.02"}));
    pass(50);
    EXPECT_EQ(m_foot.takeRequests(), "CND");
    EXPECT_EQ(m_recorder.take(),
              (Lines{"foot: C", "foot: N", "foot: D", "Transition initializing->applicationIsStarted",
                     "Exit gettingInfo", "Exit initializing", "Enter checkAvailability", "Enter applicationIsStarted",
                     "Enter applicationIsStarted_idle"}));
    // The 200 ms count from the entry into applicationIsStarted_idle: nothing at 190, one J at
    // 200.
    pass(190);
    EXPECT_EQ(m_foot.takeRequests(), "");
    pass(10);
    EXPECT_EQ(m_foot.takeRequests(), "J");
    pass(200);
    EXPECT_EQ(m_foot.takeRequests(), "J");
    const Lines poll{"Transition applicationIsStarted_idle->checkingAvailability",
                     "Exit applicationIsStarted_idle",
                     "Enter checkingAvailability",
                     "foot: J",
                     "Transition checkingAvailability->applicationIsStarted_idle",
                     "Exit checkingAvailability",
                     "Enter applicationIsStarted_idle"};
    // A poll of a running foot goes through checkingAvailability and back, so two polls give the
    // same seven lines twice.
    Lines twoPolls = poll;
    twoPolls.insert(twoPolls.end(), poll.begin(), poll.end());
    EXPECT_EQ(m_recorder.take(), twoPolls);
    EXPECT_EQ(asl().getVersions().getSerialNumber(), "0314317100");
    // Polls that find the same foot again publish nothing.
    EXPECT_EQ(m_listener->m_lines.take(), Lines{});
    EXPECT_EQ(aslLines(TCSI::kError, ""), 0U);
    EXPECT_EQ(traceController().getAssertionTexts(), Lines{});
}

TEST_F(MainMachineTest, ASilentFootIsPublishedAsMissingOnceAndPolledEverySecondWithThreeTries)
{
    m_foot.setSilent('J');
    calibrate();
    // Three polls fit into 2950 ms. With three tries each they make nine J.
    pass(2950);
    EXPECT_EQ(m_foot.takeRequests(), "JJJJJJJJJ");
    // Three polls have failed, but the missing foot is published for the first of them alone.
    EXPECT_EQ(m_listener->m_lines.take(), Lines{"248 false"});
    // No transition after the first entry: every poll and time-out is handled in applicationIsNotStarted.
    for (const std::string& line : m_recorder.take()) {
        // A line passes if it is no transition at all or if it is the one that starts the machine.
        EXPECT_TRUE(line.rfind("Transition", 0) != 0 || line == "Transition waitStart->working") << line;
    }
    // A time-out gives the point back.
    EXPECT_FALSE(m_point.isClaimed());
    EXPECT_EQ(aslLines(TCSI::kInfo, " ZrgFootIsNotAvailable "), 1U);
    EXPECT_EQ(traceController().getAssertionTexts(), Lines{});
}

// A point whose line tells whether the foot is there: an absent foot is
// neither asked nor timed out, and is found the moment it comes, before any
// poll period has passed; one that goes is found missing at once.
TEST_F(MainMachineTest, TheFootLineMakesAComingFootFoundAtOnceAndAnAbsentOneNeverAsked)
{
    // The line is set before the calibration, so the regulator finds the foot absent from its
    // first look on.
    m_point.setPeer(IOPI::IUartDevice::Peer::Absent);
    calibrate();
    pass(3000);
    EXPECT_EQ(m_foot.takeRequests(), "");
    EXPECT_EQ(m_listener->m_lines.take(), Lines{"248 false"});
    EXPECT_FALSE(m_point.isClaimed());

    m_recorder.take();
    // No clock time passes between the change of the line and the requests: settle lets the
    // threads work but does not advance the clock.
    m_point.setPeer(IOPI::IUartDevice::Peer::Present);
    settle();
    EXPECT_EQ(m_foot.takeRequests(), "JEBHJEZJKKKKYYYYBEH");
    EXPECT_EQ(m_listener->m_lines.take(), (Lines{"248 true", "range 0 0 0.02"}));
    pass(60);
    EXPECT_EQ(m_foot.takeRequests(), "CND");
    EXPECT_EQ(m_recorder.take().back(), "Enter applicationIsStarted_idle");

    m_point.setPeer(IOPI::IUartDevice::Peer::Absent);
    settle();
    EXPECT_EQ(m_listener->m_lines.take(), Lines{"248 false"});
    EXPECT_EQ(m_recorder.take().back(), "Enter applicationIsNotStarted");
    // The change of the line itself still brings requests. They are thrown away here, so the empty
    // string below speaks for the time after it.
    m_foot.takeRequests();
    pass(3000);
    EXPECT_EQ(m_foot.takeRequests(), "");
    EXPECT_EQ(aslLines(TCSI::kError, ""), 0U);
    EXPECT_EQ(aslLines(TCSI::kInfo, "Uart Timeout"), 0U);
    EXPECT_EQ(traceController().getAssertionTexts(), Lines{});
}

// The foot's presence as the line tells it, state by state: absent from the
// start the regulator waits in applicationIsNotStarted without a poll or a
// time-out; the foot that comes is asked at once and goes the whole way of a
// found foot (the same steps as a foot found by the poll); the foot that
// goes while idle is checked at once and the regulator is back where an
// absent foot leaves it.
TEST_F(MainMachineTest, TheFootComingAndGoingOnTheLine_sequence)
{
    m_point.setPeer(IOPI::IUartDevice::Peer::Absent);
    calibrate();
    pass(3000);
    EXPECT_EQ(m_recorder.take(), (Lines{"Transition waitStart->working", "Exit waitStart", "Enter working",
                                        "Enter checkAvailability", "Enter applicationIsNotStarted"}));

    m_point.setPeer(IOPI::IUartDevice::Peer::Present);
    settle();
    pass(60);
    EXPECT_EQ(m_recorder.take(), (Lines{"foot: J",
                                        "Transition checkAvailability->initializing",
                                        "Exit applicationIsNotStarted",
                                        "Exit checkAvailability",
                                        "Enter initializing",
                                        "Enter gettingInfo",
                                        "foot: E",
                                        "foot: B",
                                        "foot: H",
                                        "foot: J",
                                        "foot: E",
                                        "foot: Z",
                                        "foot: J",
                                        "foot: K",
                                        "foot: K",
                                        "foot: K",
                                        "foot: K",
                                        "foot: Y",
                                        "foot: Y",
                                        "foot: Y",
                                        "foot: Y",
                                        "Transition initializing->initializing",
                                        "Exit gettingInfo",
                                        "Exit initializing",
                                        "Enter initializing",
                                        "Enter gettingInfo",
                                        "foot: B",
                                        "foot: E",
                                        "foot: H",
                                        "foot: C",
                                        "foot: N",
                                        "foot: D",
                                        "Transition initializing->applicationIsStarted",
                                        "Exit gettingInfo",
                                        "Exit initializing",
                                        "Enter checkAvailability",
                                        "Enter applicationIsStarted",
                                        "Enter applicationIsStarted_idle"}));

    m_point.setPeer(IOPI::IUartDevice::Peer::Absent);
    settle();
    pass(3000);
    // The poll the line's change brings ends at once as a time-out would;
    // the initialisation that follows finds no foot at its first request.
    const std::string checkTimeout = "applicationIsStarted_applicationIsStarted_DO_CHECK_AVAILABILITYHelperState";
    // The foot still notes J and E here, since the change of the line starts a check from
    // applicationIsStarted_idle; once the machine is in applicationIsNotStarted, nothing more is
    // asked.
    EXPECT_EQ(
        m_recorder.take(),
        (Lines{"Transition applicationIsStarted_idle->checkingAvailability", "Exit applicationIsStarted_idle",
               "Enter checkingAvailability", "foot: J", "Transition checkingAvailability->" + checkTimeout,
               "Exit checkingAvailability", "Enter " + checkTimeout, "Transition " + checkTimeout + "->initializing",
               "Exit " + checkTimeout, "Exit applicationIsStarted", "Exit checkAvailability", "Enter initializing",
               "Enter gettingInfo", "foot: E", "Transition initializing->checkAvailability", "Exit gettingInfo",
               "Exit initializing", "Enter checkAvailability", "Enter applicationIsNotStarted"}));
    // The log was not taken in between, so it covers the whole test: missing at the start, found
    // with its range, missing again.
    EXPECT_EQ(m_listener->m_lines.take(), (Lines{"248 false", "248 true", "range 0 0 0.02", "248 false"}));
    EXPECT_EQ(aslLines(TCSI::kInfo, "Uart Timeout"), 0U);
    EXPECT_EQ(traceController().getAssertionTexts(), Lines{});
}

// The line goes while the foot is read: the read ends at once, and the foot
// is published missing without a time-out.
TEST_F(MainMachineTest, AFootThatGoesDuringItsInitialisationIsMissingAtOnce)
{
    m_point.setPeer(IOPI::IUartDevice::Peer::Present);
    // The foot keeps the application's resolution to itself: the
    // initialisation waits for it.
    m_foot.setSilent('K');
    calibrate();
    m_listener->m_lines.take();
    // The clock is not moved from here on, so only the line can end the read that waits for K.
    m_point.setPeer(IOPI::IUartDevice::Peer::Absent);
    settle();
    EXPECT_EQ(m_listener->m_lines.take(), Lines{"248 false"});
    EXPECT_EQ(m_recorder.take().back(), "Enter applicationIsNotStarted");
    EXPECT_EQ(aslLines(TCSI::kError, ""), 0U);
    EXPECT_EQ(traceController().getAssertionTexts(), Lines{});
}

TEST_F(MainMachineTest, CalibrationIsRequestedOnceUntil126Or127StopsTheRegulator)
{
    m_foot.setSilent('J');
    calibrate();
    pass(300);
    // A run-mode entry can start the regulator as well. The calibration is already requested, so
    // there is no second way out of waitStart and no additional poll.
    EXPECT_EQ(enter(SYMI::kRunModeSewing, 0), "1 done, 0 failed");
    Lines lines = m_recorder.take();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Transition waitStart->working"), 1);
    EXPECT_EQ(m_foot.takeRequests(), "JJJ");

    for (std::int32_t stop : {ASL::CAutomaticStitchLengthMGR::kSubModeCalibrateThreadTension,
                              ASL::CAutomaticStitchLengthMGR::kSubModeDifferenceWeightMeasurement}) {
        SCOPED_TRACE(stop);
        // Taken anew in each pass, because the point keeps counting over both stops.
        const int closes = m_point.m_closes;
        EXPECT_EQ(enter(SYMI::kRunModeSewing, stop), "1 done, 0 failed");
        EXPECT_EQ(m_recorder.take(), (Lines{"Transition working->waitStart", "Exit applicationIsNotStarted",
                                            "Exit checkAvailability", "Exit working", "Enter waitStart"}));
        EXPECT_FALSE(m_point.hasCallback());
        EXPECT_EQ(m_point.m_closes, closes + 1);
        // With the request cleared, the next run-mode entry can start the regulator again.
        EXPECT_FALSE(asl().isCalibrationRequested());
        // Long enough for polls of a missing foot, which come every second.
        pass(2000);
        EXPECT_EQ(m_foot.takeRequests(), "");
        // The next entry of another sub mode brings it up and polls again.
        EXPECT_EQ(enter(SYMI::kRunModeSewing, 0), "1 done, 0 failed");
        EXPECT_TRUE(m_point.hasCallback());
        EXPECT_EQ(m_foot.takeRequests(), "J");
        // Lets the three tries of the new poll run out, so the next stop starts from
        // applicationIsNotStarted with no request pending.
        pass(300);
        m_foot.takeRequests();
        m_recorder.take();
    }
    EXPECT_EQ(traceController().getAssertionTexts(), Lines{});
}

TEST_F(MainMachineTest, ProductionTestOnlyStopsThePolling)
{
    m_foot.setSilent('J');
    EXPECT_EQ(enter(SYMI::kRunModeService, ASL::CAutomaticStitchLengthMGR::kSubModeFreeHand), "1 done, 0 failed");
    pass(300);
    m_foot.takeRequests();
    EXPECT_EQ(onThread([&](SYMI::CTokenRef token) { m_manager->enterProductionTest(3, std::move(token)); }),
              "1 done, 0 failed");
    // More than two poll periods. Unlike the sub modes 126 and 127, the production test leaves the
    // calibration request standing; the run mode and the service flag stay as well.
    pass(2500);
    EXPECT_EQ(m_foot.takeRequests(), "");
    EXPECT_EQ(asl().getRunMode(), SYMI::kRunModeService);
    EXPECT_TRUE(asl().getServiceFlag());
    EXPECT_TRUE(asl().isCalibrationRequested());
}

TEST_F(MainMachineTest, RunModeEntriesSetTheFlagsBySubMode)
{
    // The rows run one after another on the same machine, so a row that keeps a flag shows what
    // the row before left. Sewing with 126 has the service and regulated flags true because of the
    // service row with 6 before it, and sewing with 127 takes over the flags of the row with 49.
    struct Case {
        std::int32_t runMode;
        std::int32_t subMode;
        bool autoUpdate;
        bool service;
        bool regulatedSewing;
    };
    // 120 sets the update flag; 5, 6, 49, 126 and 127 keep it; every other sub mode clears it.
    for (const Case& c :
         {Case{SYMI::kRunModeSewing, 120, true, false, false},
          Case{SYMI::kRunModeStitchRegulator, 5, true, false, false},
          Case{SYMI::kRunModeStitchRegulator, 6, true, false, true}, Case{SYMI::kRunModeService, 6, true, true, true},
          Case{SYMI::kRunModeSewing, 126, true, true, true}, Case{SYMI::kRunModeService, 49, true, true, false},
          Case{SYMI::kRunModeSewing, 127, true, true, false}, Case{SYMI::kRunModeSewing, 0, false, false, false},
          Case{SYMI::kRunModeSewing, 120, true, false, false},
          Case{SYMI::kRunModeEmbroidery, 3, false, false, false}}) {
        SCOPED_TRACE(std::to_string(c.runMode) + "/" + std::to_string(c.subMode));
        EXPECT_EQ(enter(c.runMode, c.subMode), "1 done, 0 failed");
        EXPECT_EQ(asl().getAutoUpdateFlag(), c.autoUpdate);
        EXPECT_EQ(asl().getServiceFlag(), c.service);
        EXPECT_EQ(asl().getRegulatedSewingFlag(), c.regulatedSewing);
        // The mode machine follows its sub modes; leave them before the next entry.
        EXPECT_EQ(onThread([&](SYMI::CTokenRef token) { m_manager->prepareModeChange(std::move(token)); }),
                  "1 done, 0 failed");
    }
    EXPECT_EQ(traceController().getAssertionTexts(), Lines{});
}

TEST_F(MainMachineTest, SewRequestsAreAnsweredOnlyWhereTheyEnd)
{
    bringFootIntoService();
    // A stop outside running and zrgSewingRequested changes nothing and is not answered.
    sew(0);
    EXPECT_EQ(m_listener->m_lines.take(), Lines{});
    // Commands the regulator does not know are an Error line; nothing happens.
    sew(4);
    sew(-7);
    EXPECT_EQ(aslLines(TCSI::kError, "ZRG: CMsgASLSew with unknown Command 4 ignored"), 1U);
    EXPECT_EQ(aslLines(TCSI::kError, "ZRG: CMsgASLSew with unknown Command -7 ignored"), 1U);
    EXPECT_EQ(m_listener->m_lines.take(), Lines{});
    // A start with switch-off locks the system mode and runs without target while the measurement runs.
    std::uint32_t id = 0;
    // Command 2 is a start with switch-off, 1 a start without it and 0 a stop. The id is kept to
    // recognise the answer.
    runOn(m_other, [&] { id = m_requester.sendMsgASLSew(2); });
    settle();
    EXPECT_EQ(m_listener->m_lines.take(), Lines{"lock 1"});
    EXPECT_EQ(aslLines(TCSI::kInfo, "enableZrgSwitchOff "), 1U);
    EXPECT_TRUE(asl().getSensorData().isSwitchOffEnabled());
    EXPECT_EQ(m_drive->m_lines.take(), Lines{"move - 1 0 100"});
    EXPECT_EQ(m_foot.takeRequests(), "1");
    // A still fabric: after the switch-off time the needle goes up and the run ends, answered with its id.
    for (int telegram = 0; telegram < 81; ++telegram) {
        // The length 3 is given because the text holds zero bytes and would otherwise end after
        // the s.
        m_point.deviceSends(std::string("s\0\0", 3));
        // 81 telegrams 100 ms apart make 8.1 s, long enough for the switch-off time to run out.
        pass(100);
    }
    // The answer comes first, and the system mode is unlocked after it.
    EXPECT_EQ(m_listener->m_lines.take(), (Lines{"sewResult 1 " + std::to_string(id), "lock 0"}));
    EXPECT_EQ(m_drive->m_lines.take(),
              (Lines{"move USC_NeedleStopTop 1 0 100", "change 292 false", "move USCT_BigWindow 0 0 100"}));
    // A start without switch-off runs until it is stopped.
    runOn(m_other, [&] { id = m_requester.sendMsgASLSew(1); });
    settle();
    EXPECT_FALSE(asl().getSensorData().isSwitchOffEnabled());
    EXPECT_EQ(m_listener->m_lines.take(), Lines{"lock 1"});
    // The same 81 telegrams that ended the run before must leave this one running, since
    // switch-off is not enabled.
    for (int telegram = 0; telegram < 81; ++telegram) {
        m_point.deviceSends(std::string("s\0\0", 3));
        pass(100);
    }
    EXPECT_EQ(m_listener->m_lines.take(), Lines{});
    // A stopped run is answered with the id of the stop, not with that of the start, so id is
    // overwritten here.
    runOn(m_other, [&] { id = m_requester.sendMsgASLSew(0); });
    settle();
    EXPECT_EQ(m_listener->m_lines.take(), (Lines{"sewResult 1 " + std::to_string(id), "lock 0"}));
    EXPECT_EQ(asl().isFootAvailable(), true);
    EXPECT_EQ(traceController().getAssertionTexts(), Lines{});
}

TEST_F(MainMachineTest, ASewRequestWithoutAFootIsAnsweredAtOnceWithTheCheckFootBox)
{
    m_foot.setSilent('J');
    calibrate();
    pass(300);
    m_listener->m_lines.take();
    std::uint32_t id = 0;
    runOn(m_other, [&] { id = m_requester.sendMsgASLSew(1); });
    settle();
    // The text is read from the configuration, so the test does not depend on its wording. The
    // result number is the same 1 as for a run that was stopped; the box is what tells the two
    // apart.
    const std::string box = "box 1 " + asl().getConfiguration().getMsgCheckZrgFoot();
    // There is no lock line: the system mode is not locked for a run that cannot begin.
    EXPECT_EQ(m_listener->m_lines.take(), (Lines{"sewResult 1 " + std::to_string(id), box}));
    EXPECT_EQ(aslLines(TCSI::kError, "Display Message CheckFoot"), 1U);
}

// Each case brings the machine into one of its working states, then shuts it down.
class MainMachineTerminationTest : public MainMachineTest, public ::testing::WithParamInterface<const char*> {
protected:
    // A name that fits no branch leaves the machine in waitStart with an empty record, which the
    // ASSERT_NE in the test then reports.
    void reach(const std::string& state)
    {
        if (state == "applicationIsNotStarted") {
            m_foot.setSilent('J');
            calibrate();
            pass(300);
        } else if (state == "initializing") {
            // H unanswered and a clock that stands still keep the machine in initializing.
            m_foot.setSilent('H');
            calibrate();
        } else if (state == "applicationIsStarted_idle") {
            bringFootIntoService();
        } else if (state == "checkingAvailability") {
            bringFootIntoService();
            // The foot falls silent only after it is in service, because the way there needs its
            // answer to J. The last step of the 200 ms starts the poll, and its time-out is then
            // still ahead.
            m_foot.setSilent('J');
            pass(200);
        } else if (state == "zrgSewingRequested") {
            bringFootIntoService();
            m_foot.setSilent('J');
            pass(200);
            // The request comes in while the check is unanswered, so it has to wait in
            // zrgSewingRequested.
            sew(1);
        } else if (state == "regulated sewing mode") {
            bringFootIntoService();
            EXPECT_EQ(enter(SYMI::kRunModeStitchRegulator, 6), "1 done, 0 failed");
        }
    }
};

TEST_P(MainMachineTerminationTest, EndsInTerminationPreparedWithTheUartClosed)
{
    // Copied into a std::string, so that the comparisons below compare text; == on two const char
    // pointers would compare addresses.
    const std::string state = GetParam();
    reach(state);
    Lines lines = m_recorder.take();
    // "regulated sewing mode" stands for a run-mode entry and not for a state, so there is no
    // Enter line to compare it with.
    if (state != "regulated sewing mode") {
        // Searching backwards gives the state entered last, whatever notes of the foot follow it.
        const auto entered = std::find_if(lines.rbegin(), lines.rend(),
                                          [](const std::string& line) { return line.rfind("Enter ", 0) == 0; });
        ASSERT_NE(entered, lines.rend());
        // initializing is entered on the way to its default gettingInfo.
        EXPECT_EQ(*entered, "Enter " + (state == "initializing" ? std::string("gettingInfo") : state));
    }
    const int closes = m_point.m_closes;
    EXPECT_EQ(onThread([&](SYMI::CTokenRef token) { m_manager->prepareTermination(std::move(token)); }),
              "1 done, 0 failed");
    lines = m_recorder.take();
    ASSERT_FALSE(lines.empty());
    // One transition leads out of working whatever the inner state was, so the first and the last
    // line are the same for the six cases.
    EXPECT_EQ(lines.front(), "Transition working->terminationPrepared");
    EXPECT_EQ(lines.back(), "Enter terminationPrepared");
    // A request that is still unanswered must not hold the point: it is closed exactly once and
    // released.
    EXPECT_EQ(m_point.m_closes, closes + 1);
    EXPECT_FALSE(m_point.isClaimed());
    // The collaborators were prepared too, and the flag cleared, only in regulated sewing.
    EXPECT_FALSE(asl().getRegulatedSewingFlag());
    EXPECT_EQ(traceController().getAssertionTexts(), Lines{});
    // Every machine of the regulator gets its event at once: their pool holds
    // them all without running low (a shut-down is no memory warning).
    const MMU::CUntypedMemPool& pool = ASL::evASLDoPrepareTerminate::getClassPool();
    // minFree is the lowest number of free events so far, so it also shows a shortage that is
    // already over.
    EXPECT_GT(pool.getStatistics().minFree, pool.getLowMark());
}

// The names must match the strings compared in reach exactly.
INSTANTIATE_TEST_SUITE_P(EveryWorkingState, MainMachineTerminationTest,
                         ::testing::Values("applicationIsNotStarted", "initializing", "applicationIsStarted_idle",
                                           "checkingAvailability", "zrgSewingRequested", "regulated sewing mode"));

}  // namespace

}  // namespace regulatortest
