// The safety-circuit clock: its two machines through the recorder on the manual clock, the messages that keep their last value, and the check commands.
#include "ShaftStandIns.h"
#include "support/CStateRecorder.h"
#include "support/MessageThreadsFixture.h"
#include "CMDI/CCmdExecuter.h"
#include "IOPI/IDigitalInput.h"
#include "IOPI/IDigitalOutput.h"
#include "IOPI/IIOPointMGR.h"
#include "IOPMgr/CIOPointMGR.h"
#include "USSI/CMsgUSSSet.h"
#include "USSI/CMsgUSSState.h"
#include "MSGI/CTimerCBMgr.h"
#include "USSOM2/CTriggerMonoFlop.h"
#include "USSOM2/CUpperShaftSecurity.h"
#include "oxf/OMClock.h"
#include "oxf/OMOSFactory.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

std::string at()
{
    return "@" + std::to_string(OMClock::nowMillis()) + " ";
}

// A clock output: a run of writes of 1 closed by a 0 is one line
// "@<ms> <name> pulse <ones>"; a 0 alone is "@<ms> <name>=0".
class CClockOutput : public IOPI::IDigitalOutput {
public:
    CClockOutput(CStateRecorder& recorder, std::string name) : m_recorder(recorder), m_name(std::move(name)) {}
    std::int32_t getMaxRange() override { return 1; }
    std::int32_t getMinRange() override { return 0; }
    bool write(std::uint32_t value) override
    {
        if (value != 0) {
            ++m_ones;
            return true;
        }
        m_recorder.note(at() + m_name + (m_ones > 0 ? " pulse " + std::to_string(m_ones) : "=0"));
        m_ones = 0;
        return true;
    }

private:
    CStateRecorder& m_recorder;
    std::string m_name;
    std::uint32_t m_ones{0};
};

// The announced states, "@<ms> true" or "@<ms> false". They come on
// another thread than the machine's lines, so they are kept apart.
class CStateListener : public USSI::CMsgUSSState::CMsgUSSStateReceiver {
public:
    void onMsgUSSState(const USSI::CMsgUSSState& message) override
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_seen.push_back(at() + (message.getActive() ? "true" : "false"));
    }
    Strings take()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        Strings taken;
        taken.swap(m_seen);
        return taken;
    }

private:
    std::mutex m_lock;
    Strings m_seen;
};

class SafetyClock : public testsupport::MessageThreadsFixture {
protected:
    static constexpr const char* kPoints[]{"diScActivationKey", "diScActivationFootControl", "diScActivationMainMotor",
                                           "doScMonoflopClock", "doScFlipflopClock"};

    void SetUp() override
    {
        MessageThreadsFixture::SetUp();
        if (IOPI::IIOPointMGR::getInstance() == nullptr) {
            IOPI::IIOPointMGR::setInstance(new IOPMgr::CIOPointMGR());
        }
        m_thread = makeOwnerThread("USS", 11);
        m_listenerThread = makeOwnerThread("LISTEN", 20);
        m_listener = makeOn<CStateListener>(m_listenerThread);
    }

    void TearDown() override
    {
        destroyOn(m_thread, m_security);
        destroyOn(m_listenerThread, m_listener);
        for (const char* name : kPoints) {
            IOPI::IIOPointMGR::getInstance()->unregisterIOPoint(name);
        }
        // The last values are process-wide: the next test starts from false.
        runOn(m_thread, [] {
            USSI::CMsgUSSSet::CMsgUSSSetSender().sendMsgUSSSet(false);
            USSI::CMsgUSSState::CMsgUSSStateSender().sendMsgUSSState(false);
        });
        MessageThreadsFixture::TearDown();
    }

    // The safety object on recording points, started in inaktiv; the lines of
    // the start are taken. `withMotorSignal` false leaves the motor's input out.
    void start(bool withMotorSignal = true)
    {
        IOPI::IIOPointMGR& points = *IOPI::IIOPointMGR::getInstance();
        points.registerIOPoint("diScActivationKey", &m_key);
        points.registerIOPoint("diScActivationFootControl", &m_foot);
        if (withMotorSignal) {
            points.registerIOPoint("diScActivationMainMotor", &m_motor);
        }
        points.registerIOPoint("doScMonoflopClock", &m_mono);
        points.registerIOPoint("doScFlipflopClock", &m_flip);
        m_security = makeOn<USSOM2::CUpperShaftSecurity>(m_thread, m_thread);
        runOn(m_thread, [this] {
            m_security->createParts();
            m_security->start(SYMI::CTokenRef());
        });
        m_recorder.watch(*m_security, "USS");
        m_recorder.watch(*m_security->getTrigger(), "MF");
        m_recorder.ignoreTimeouts();
        m_recorder.ignoreDrops();
        m_recorder.take();
        m_listener->take();
    }

    // The announced states since the last call.
    Strings states() { return m_listener->take(); }
    // Still in activate `activeMs` on, the clock stopped `stopMs` after that with `announced` told since the last
    // call of `states`.
    void expectTheClockStops(std::uint32_t activeMs, std::uint32_t stopMs, const Strings& announced)
    {
        advance(activeMs);
        EXPECT_TRUE(m_security->isInState(USSOM2::CUpperShaftSecurityState::kActivate));
        advance(stopMs);
        EXPECT_TRUE(m_security->isInState(USSOM2::CUpperShaftSecurityState::kInaktiv));
        EXPECT_FALSE(m_security->getTrigger()->isRunning());
        EXPECT_EQ(states(), announced);
    }

    void request(bool activate)
    {
        runOn(m_listenerThread, [&] { m_set.sendMsgUSSSet(activate); });
    }

    CStateRecorder m_recorder;
    OMThread* m_thread{nullptr};
    OMThread* m_listenerThread{nullptr};
    maindrivetest::CTestInput m_key{0, 1};
    maindrivetest::CTestInput m_foot{0, 1};
    maindrivetest::CTestInput m_motor{1, 1};
    CClockOutput m_mono{m_recorder, "mono"};
    CClockOutput m_flip{m_recorder, "flip"};
    std::unique_ptr<CStateListener> m_listener;
    std::unique_ptr<USSOM2::CUpperShaftSecurity> m_security;
    USSI::CMsgUSSSet::CMsgUSSSetSender m_set;
};

// Only the lines of the safety object.
Strings securityLines(const Strings& lines)
{
    Strings kept;
    for (const std::string& line : lines) {
        if (line.rfind("USS: ", 0) == 0) {
            kept.push_back(line);
        }
    }
    return kept;
}

// The message timer of the clock runs on the program's tick: its first
// period ends 10 or 20 ms after it starts, whichever tick it starts in. The
// pulses are compared from the first one on as a spacing.
Strings withoutClockPulses(const Strings& lines, std::vector<std::uint64_t>& pulseTimes)
{
    Strings kept;
    bool clockRuns = false;
    for (const std::string& line : lines) {
        if (clockRuns && line.find(" mono pulse 10") != std::string::npos) {
            pulseTimes.push_back(std::stoull(line.substr(1)));
            continue;
        }
        kept.push_back(line);
        clockRuns = clockRuns || line == "MF: Enter triggerMF";
    }
    return kept;
}

TEST_F(SafetyClock, aKeyStartsTheClock_andWithTheMotorSignalTheStateIsAnnounced_sequence)
{
    start();
    m_key.m_value = 1;
    advance(120);
    std::vector<std::uint64_t> pulses;
    EXPECT_EQ(withoutClockPulses(m_recorder.take(), pulses),
              (Strings{"@20 mono pulse 10", "MF: Transition idle->waitFFStart1", "MF: Exit idle",
                       "MF: Enter waitFFStart1", "USS: Transition inaktiv->waitCTL", "USS: Exit inaktiv",
                       "USS: Enter waitCTL", "@30 flip pulse 10", "MF: Transition waitFFStart1->waitFFStart2",
                       "MF: Exit waitFFStart1", "MF: Enter waitFFStart2", "MF: Transition waitFFStart2->triggerMF",
                       "MF: Exit waitFFStart2", "MF: Enter triggerMF", "USS: Transition waitCTL->triggerState",
                       "USS: Exit waitCTL", "USS: Enter triggerState", "USS: Enter activate"}));
    EXPECT_EQ(states(), (Strings{"@100 true"}));
    // The first pulse as the clock starts, then one every 20 ms.
    ASSERT_GE(pulses.size(), 5u);
    EXPECT_EQ(pulses[0], 40u);
    EXPECT_LE(pulses[1] - pulses[0], 20u);
    for (std::size_t index = 2; index < pulses.size(); ++index) {
        EXPECT_EQ(pulses[index] - pulses[index - 1], 20u) << index;
    }
    EXPECT_TRUE(USSI::CMsgUSSState::lastActive());
}

// The three inputs are polled every 20 ms on one timer, so the idle thread
// wakes once a period: the foot control's (the first started) paces the key
// and the motor's signal, which the other tests sense.
TEST_F(SafetyClock, theThreeInputsShareOneTimer_andEachIsSensed)
{
    const unsigned before = MSGI::CTimerCBMgr::getInstance().getActiveCount();
    start();
    EXPECT_EQ(MSGI::CTimerCBMgr::getInstance().getActiveCount(), before + 1u);
    m_foot.m_value = 1;
    advance(120);
    EXPECT_EQ(states(), (Strings{"@100 true"}));
}

TEST_F(SafetyClock, withoutTheMotorSignalTheClockStopsAndNoStateIsSent_sequence)
{
    m_motor.m_value = 0;
    start();
    m_key.m_value = 1;
    advance(100);
    const Strings lines = m_recorder.take();
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(Strings(lines.end() - 6, lines.end()),
              (Strings{"MF: Transition triggerMF->idle", "MF: Exit triggerMF", "MF: Enter idle",
                       "USS: Transition waitCTL->inaktiv", "USS: Exit waitCTL", "USS: Enter inaktiv"}))
        << testing::PrintToString(lines);
    advance(100);
    EXPECT_EQ(m_recorder.take(), (Strings{}));
    EXPECT_TRUE(states().empty());
    EXPECT_FALSE(USSI::CMsgUSSState::lastActive());
}

TEST_F(SafetyClock, aKeyEveryOneAndAHalfSecondsKeepsTheClock_twoSecondsWithoutOneStopIt)
{
    start();
    const auto press = [this] {
        m_key.m_value = 1;
        advance(40);
        m_key.m_value = 0;
        advance(40);
    };
    press();
    for (int key = 0; key < 3; ++key) {
        advance(1420);
        press();
    }
    EXPECT_TRUE(m_security->isInState(USSOM2::CUpperShaftSecurityState::kActivate));
    EXPECT_EQ(securityLines(m_recorder.take()),
              (Strings{"USS: Transition inaktiv->waitCTL", "USS: Exit inaktiv", "USS: Enter waitCTL",
                       "USS: Transition waitCTL->triggerState", "USS: Exit waitCTL", "USS: Enter triggerState",
                       "USS: Enter activate", "USS: Transition activate->activate", "USS: Exit activate",
                       "USS: Enter activate", "USS: Transition activate->activate", "USS: Exit activate",
                       "USS: Enter activate", "USS: Transition activate->activate", "USS: Exit activate",
                       "USS: Enter activate"}));
    EXPECT_EQ(states(), (Strings{"@100 true"}));
    // The last key was sensed at 4520 ms.
    advance(1930);
    EXPECT_TRUE(m_security->isInState(USSOM2::CUpperShaftSecurityState::kActivate));
    advance(10);
    EXPECT_EQ(securityLines(m_recorder.take()), (Strings{"USS: Transition activate->inaktiv", "USS: Exit activate",
                                                         "USS: Exit triggerState", "USS: Enter inaktiv"}));
    EXPECT_EQ(states(), (Strings{"@6520 false"}));
    EXPECT_FALSE(m_security->getTrigger()->isRunning());
}

// The inputs tell only their changes: a key held down past the time-out
// counts as sensed again, so a start that comes only after a hold of two
// seconds (the start/stop key's) finds the clock running. Without a start
// the clock stops at most two seconds after the release.
TEST_F(SafetyClock, aKeyHeldDown_keepsTheClock_atMostTwoSecondsAfterItsReleaseItStops)
{
    start();
    m_key.m_value = 1;
    advance(5000);
    EXPECT_TRUE(m_security->isInState(USSOM2::CUpperShaftSecurityState::kActivate));
    EXPECT_TRUE(m_security->getTrigger()->isRunning());
    EXPECT_EQ(states(), (Strings{"@100 true"}));
    EXPECT_TRUE(USSI::CMsgUSSState::lastActive());
    // Released at 5000 ms: the two seconds running since 4100 ms end without a key.
    m_key.m_value = 0;
    expectTheClockStops(1000, 200, Strings{"@6100 false"});
}

// The foot control held counts once: two seconds after it was sensed the clock stops, pressed or not.
TEST_F(SafetyClock, theFootControlHeldDown_isSensedOnce_theClockStopsTwoSecondsLater)
{
    start();
    m_foot.m_value = 1;
    expectTheClockStops(2000, 200, Strings{"@100 true", "@2100 false"});
}

TEST_F(SafetyClock, theDrivesRequestHoldsTheClock_itsReleaseStopsItHalfASecondLater_unlessAKeyOrARequestComes)
{
    start();
    m_key.m_value = 1;
    advance(100);
    request(true);
    advance(5000);
    EXPECT_TRUE(m_security->isInState(USSOM2::CUpperShaftSecurityState::kHold));

    // Back to activate by a key, back to hold by a new request.
    m_key.m_value = 0;
    advance(20);
    request(false);
    advance(400);
    m_key.m_value = 1;
    advance(20);
    EXPECT_TRUE(m_security->isInState(USSOM2::CUpperShaftSecurityState::kActivate));
    request(true);
    request(false);
    advance(400);
    request(true);
    EXPECT_TRUE(m_security->isInState(USSOM2::CUpperShaftSecurityState::kHold));
    m_recorder.take();
    states();

    request(false);
    const std::uint64_t released = OMClock::nowMillis();
    advance(490);
    EXPECT_TRUE(m_security->isInState(USSOM2::CUpperShaftSecurityState::kWaitRetrigger));
    advance(10);
    EXPECT_EQ(securityLines(m_recorder.take()),
              (Strings{"USS: Transition hold->waitRetrigger", "USS: Exit hold", "USS: Enter waitRetrigger",
                       "USS: Transition waitRetrigger->inaktiv", "USS: Exit waitRetrigger", "USS: Exit triggerState",
                       "USS: Enter inaktiv"}));
    EXPECT_EQ(states(), (Strings{"@" + std::to_string(released + 500) + " false"}));
}

TEST_F(SafetyClock, theMotorSignalDroppingStopsTheClockAtOnce)
{
    start();
    m_key.m_value = 1;
    advance(100);
    request(true);
    m_recorder.take();
    states();
    m_motor.m_value = 0;
    advance(20);
    EXPECT_EQ(securityLines(m_recorder.take()), (Strings{"USS: Transition triggerState->inaktiv", "USS: Exit hold",
                                                         "USS: Exit triggerState", "USS: Enter inaktiv"}));
    EXPECT_EQ(states(), (Strings{"@120 false"}));
    EXPECT_FALSE(m_security->getTrigger()->isRunning());
}

class CSetCounter : public USSI::CMsgUSSSet::CMsgUSSSetReceiver {
public:
    void onMsgUSSSet(const USSI::CMsgUSSSet& message) override { m_seen.push_back(message.getActivate()); }
    std::vector<bool> m_seen;
};

TEST_F(SafetyClock, aRequestIsSentOnlyWhenItChangesTheLastValue)
{
    auto counter = makeOn<CSetCounter>(m_listenerThread);
    request(false);
    request(true);
    request(true);
    request(false);
    EXPECT_EQ(counter->m_seen, (std::vector<bool>{true, false}));
    destroyOn(m_listenerThread, counter);
}

// A watched thread that stops taking its events misses its deadline: the
// clock stops and the drive is told the clock no longer runs.
TEST_F(SafetyClock, aBlockedWatchedThreadStopsTheClock)
{
    OMThread* blocked = makeOwnerThread("BLOCKED", 12);
    start();
    m_key.m_value = 1;
    advance(100);
    request(true);
    m_recorder.take();
    states();
    OMOSEventFlag& hold = makeFlag();
    postTo(blocked, [&hold] { hold.wait(); });
    testing::internal::CaptureStdout();
    advance(2 * USSOM2::CTriggerMonoFlop::kWatchdogDeadlineMs);
    // The late expiry of its watcher is seen once the thread runs again.
    hold.signal();
    settle();
    advance(200);
    const std::string output = testing::internal::GetCapturedStdout();
    EXPECT_NE(output.find("The thread 'BLOCKED' has missed his deadline"), std::string::npos) << output;
    const Strings lines = securityLines(m_recorder.take());
    EXPECT_EQ(lines, (Strings{"USS: Transition triggerState->inaktiv", "USS: Exit hold", "USS: Exit triggerState",
                              "USS: Enter inaktiv"}));
    const Strings announced = states();
    ASSERT_EQ(announced.size(), 1u) << testing::PrintToString(announced);
    EXPECT_NE(announced[0].find(" false"), std::string::npos);
    EXPECT_FALSE(m_security->getTrigger()->isRunning());
}

// The watched threads run at the computer's normal scheduling: a ready
// thread of a busy computer can wait a few tenths of a second for a
// processor. A thread held up that long has not missed its deadline, and
// the clock runs on.
TEST_F(SafetyClock, aWatchedThreadHeldUpForTenthsOfASecond_keepsTheClockRunning)
{
    OMThread* slow = makeOwnerThread("SLOW", 12);
    start();
    m_key.m_value = 1;
    advance(100);
    request(true);
    m_recorder.take();
    states();
    OMOSEventFlag& hold = makeFlag();
    postTo(slow, [&hold] { hold.wait(); });
    testing::internal::CaptureStdout();
    advance(400);
    hold.signal();
    settle();
    advance(200);
    const std::string output = testing::internal::GetCapturedStdout();
    EXPECT_EQ(output.find("has missed his deadline"), std::string::npos) << output;
    EXPECT_TRUE(securityLines(m_recorder.take()).empty());
    EXPECT_TRUE(states().empty());
    EXPECT_TRUE(m_security->getTrigger()->isRunning());
}

TEST_F(SafetyClock, aFatalErrorEndsTheClockForGood)
{
    start();
    m_key.m_value = 1;
    advance(100);
    m_recorder.take();
    states();
    testing::internal::CaptureStdout();
    runOn(m_thread, [this] { m_security->onFatalError(); });
    const std::string output = testing::internal::GetCapturedStdout();
    EXPECT_NE(output.find("USS/Error/Default> SW Failure - No Retrigger possible"), std::string::npos) << output;
    EXPECT_EQ(securityLines(m_recorder.take()),
              (Strings{"USS: Transition triggerState->threadFailed", "USS: Exit activate", "USS: Exit triggerState",
                       "USS: Enter threadFailed"}));
    EXPECT_EQ(states(), (Strings{"@100 false"}));
    m_key.m_value = 0;
    advance(40);
    m_key.m_value = 1;
    advance(200);
    EXPECT_TRUE(m_security->isInState(USSOM2::CUpperShaftSecurityState::kThreadFailed));
    EXPECT_FALSE(m_security->getTrigger()->isRunning());
}

}  // namespace
