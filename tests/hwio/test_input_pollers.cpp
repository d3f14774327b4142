// Input pollers and the stepper diagnostic: changes reported from periodic reads, dead band, life cycle, step times.
#include "support/CStateRecorder.h"
#include "support/MessageThreadsFixture.h"
#include "support/CStepWaiter.h"

#include "UHD/CAnalogInputPoller.h"
#include "UHD/CDigitalInputPoller.h"
#include "UHD/CIOPDiagnosticStepper.h"
#include "IOPI/CMsgIOPStepperTiming.h"
#include "IOPI/CStepperRampStrategySimpleRamp.h"
#include "IOPI/IAnalogInput.h"
#include "IOPI/IDigitalInput.h"
#include "MSGI/CMsgTimer.h"
#include "MSGI/CTimerCBMgr.h"
#include "SYMI/CConfirmationToken.h"
#include "SYMI/IManagerCB.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace hwiotest {
namespace {

using Lines = std::vector<std::string>;

// Answers the queued values one per read; the last one stays.
template <typename Base> class CScriptedInput : public Base {
public:
    std::int32_t getMaxRange() override { return 1023; }
    std::int32_t getMinRange() override { return 0; }
    bool isAvailable() override { return available; }
    bool open() override
    {
        ++opened;
        return true;
    }
    bool close() override
    {
        ++closed;
        return true;
    }
    // Appends behind what is left, so queue({1, 1, 0}) on a new input reads as 0, 1, 1, 0 and then
    // stays at 0.
    void queue(std::initializer_list<std::int32_t> values)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_values.insert(m_values.end(), values);
    }
    std::int32_t next()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++reads;
        // front() needs a non-empty queue. That holds because the queue starts with one value and
        // the last one is not popped.
        const std::int32_t value = m_values.front();
        if (m_values.size() > 1) {
            m_values.pop_front();
        }
        return value;
    }

    bool available{true};
    int opened{0};
    int closed{0};
    int reads{0};

private:
    // Guards the queue and the counting of reads, since a test queues values from its own thread
    // while a poller reads on another.
    std::mutex m_mutex;
    // The braces make one element of value 0, not an empty queue. This 0 is the start value that
    // the tests expect as the first report.
    std::deque<std::int32_t> m_values{0};
};

class CDigital : public CScriptedInput<IOPI::IDigitalInput> {
public:
    bool read(std::int32_t& value) override
    {
        value = next();
        return true;
    }
    // Accepts the callback without keeping it, so this input raises no interrupt and a change can
    // be found by reading alone.
    bool registerInterruptCB(IOPI::IInterruptCB* /*callback*/) override { return true; }
};

class CAnalog : public CScriptedInput<IOPI::IAnalogInput> {
public:
    bool read(std::int32_t& value, std::uint16_t filterCount) override
    {
        // Kept so that a test can check which filter count the poller passes on.
        lastFilterCount = filterCount;
        value = next();
        return true;
    }
    std::uint16_t lastFilterCount{0};
};

// Keeps the reported values in order, so a test can tell a suppressed repeat from a reported one.
class CReports : public UHDI::IInputPollerCB {
public:
    void inputValueChanged(std::int32_t value) override { values.push_back(value); }
    std::vector<std::int32_t> values;
};

// Ends its poller at the first change after the start value.
class CEndingReports : public UHDI::IInputPollerCB {
public:
    explicit CEndingReports(std::function<void()> end) : m_end(std::move(end)) {}
    void inputValueChanged(std::int32_t /*value*/) override
    {
        // The start value is report 1, so the first change is report 2. m_end then runs inside the
        // callback, while the poller is still handling its tick.
        if (++m_reports == 2) {
            m_end();
        }
    }

private:
    std::function<void()> m_end;
    int m_reports{0};
};

using testsupport::CStepWaiter;

// Gives each test one owner thread on which pollers are made, initialized and destroyed, with a
// shared report list and token waiter.
class InputPollerTest : public testsupport::MessageThreadsFixture {
protected:
    void SetUp() override
    {
        MessageThreadsFixture::SetUp();
        m_thread = makeOwnerThread("POLL", 10);
    }
    // Each call makes a new token, but all of them report to m_waiter, so its failed count covers
    // every poller initialized through token() in a test.
    SYMI::CTokenRef token() { return SYMI::CTokenRef(new SYMI::CConfirmationToken(&m_waiter)); }
    template <typename Poller> void initialize(std::unique_ptr<Poller>& poller)
    {
        runOn(m_thread, [&] { poller->initialize(token()); });
    }
    template <typename Poller> void end(std::unique_ptr<Poller>& poller)
    {
        // settle() comes between the two calls so that work started by deinitialize() can finish
        // before the poller is destroyed on its own thread.
        poller->deinitialize();
        settle();
        destroyOn(m_thread, poller);
    }

    OMThread* m_thread{nullptr};
    CReports m_reports;
    CStepWaiter m_waiter;
};

TEST_F(InputPollerTest, digitalPoller_reportsTheStartValueAndEachChange)
{
    CDigital input;
    // Together with the initial 0 the reads give 0, 1, 1, 0. The repeated 1 must not be reported,
    // which leaves 0, 1, 0.
    input.queue({1, 1, 0});
    auto poller = makeOn<UHD::CDigitalInputPoller>(m_thread, 20U, &m_reports, &input, m_thread);
    initialize(poller);
    poller->start();
    settle();
    advance(60);
    EXPECT_EQ(m_reports.values, (std::vector<std::int32_t>{0, 1, 0}));
    // One read at the start plus three ticks in 60 ms at a period of 20 ms.
    EXPECT_EQ(input.reads, 4);
    poller->stop();
    settle();
    // Long enough for five more ticks, had the timer kept running.
    advance(100);
    EXPECT_EQ(input.reads, 4);
    EXPECT_EQ(input.opened, 1);
    // Checked before deinitialize(), so it is stop() that has to close the input.
    EXPECT_EQ(input.closed, 1);
    EXPECT_EQ(m_waiter.failed, 0);
    end(poller);
    EXPECT_TRUE(assertions().empty());
}

TEST_F(InputPollerTest, analogPoller_reportsOnlyValuesOutsideTheDeadBandAroundTheLastReport)
{
    CAnalog input;
    input.queue({50, 52, 53, 47, 54});
    // The period is 10 ms, the filter count 4 and the dead band 3.
    auto poller = makeOn<UHD::CAnalogInputPoller>(m_thread, 10U, std::uint16_t{4}, 3U, &m_reports, &input, m_thread);
    initialize(poller);
    poller->start();
    settle();
    advance(40);
    // Four ticks read 50, 52, 53 and 47. The last three differ from the reported 50 by at most 3
    // and are dropped. The step from 53 to 47 is 6, so comparing with the previous read instead
    // would have reported 47.
    EXPECT_EQ(m_reports.values, (std::vector<std::int32_t>{0, 50}));
    advance(10);
    // 54 is 4 away from the last report, just outside the band.
    EXPECT_EQ(m_reports.values, (std::vector<std::int32_t>{0, 50, 54}));
    EXPECT_EQ(input.lastFilterCount, 4);

    // A tick that was already queued when the poller was stopped reads nothing.
    input.queue({90});
    const int reads = input.reads;
    // Stopping and ticking in one call on the poller's thread lets no other message in between.
    runOn(m_thread, [&] {
        poller->stop();
        MSGI::CMsgTimer tick;
        poller->onTimer(tick);
    });
    // The read count is the telling check: 54 is still at the front of the queue, ahead of 90, so
    // a stray read would return 54 and leave the reports unchanged.
    EXPECT_EQ(input.reads, reads);
    EXPECT_EQ(m_reports.values.back(), 54);
    end(poller);
    EXPECT_TRUE(assertions().empty());
}

TEST_F(InputPollerTest, initialize_failsTheTokenForAnUnavailableInput_andAssertsBadSettings)
{
    CAnalog input;
    input.available = false;
    auto unavailable =
        makeOn<UHD::CAnalogInputPoller>(m_thread, 10U, std::uint16_t{1}, 0U, &m_reports, &input, m_thread);
    initialize(unavailable);
    // A missing input fails the token without an assertion, while the bad settings below must do
    // both.
    EXPECT_EQ(m_waiter.failed, 1);
    EXPECT_TRUE(assertions().empty());
    destroyOn(m_thread, unavailable);

    input.available = true;
    struct SCase {
        std::uint32_t rateMs;
        std::uint16_t filterCount;
    };
    // Each case spoils one setting: a filter count of 11, a filter count of 0, a period of 0. The
    // test above runs with 10 ms and a count of 4.
    for (const SCase c : {SCase{10, 11}, SCase{10, 0}, SCase{0, 1}}) {
        // Resets the count in place, so the expected 1 belongs to this case and tokens can go on
        // pointing at the same waiter.
        m_waiter = CStepWaiter{};
        auto poller =
            makeOn<UHD::CAnalogInputPoller>(m_thread, c.rateMs, c.filterCount, 0U, &m_reports, &input, m_thread);
        initialize(poller);
        EXPECT_EQ(m_waiter.failed, 1) << c.rateMs << " " << c.filterCount;
        EXPECT_EQ(assertions().size(), 1U) << c.rateMs << " " << c.filterCount;
        // Without this the second case would count two assertions instead of one.
        clearAssertions();
        destroyOn(m_thread, poller);
    }
}

TEST_F(InputPollerTest, sequenceOfAPollerThroughStartStopAndDeinitialize)
{
    CDigital input;
    auto poller = makeOn<UHD::CDigitalInputPoller>(m_thread, 20U, &m_reports, &input, m_thread);
    CStateRecorder states;
    // Watching has to begin before initialize(), or the first two lines would be missed.
    states.watch(*poller);
    initialize(poller);
    poller->start();
    settle();
    poller->stop();
    settle();
    poller->deinitialize();
    settle();
    // Idle and Running lie inside Working. A transition is recorded before its exits and entries,
    // and leaving Working exits the inner state first.
    EXPECT_EQ(states.take(),
              (Lines{"Enter Working", "Enter Idle", "Transition Idle->Running", "Exit Idle", "Enter Running",
                     "Transition Running->Idle", "Exit Running", "Enter Idle", "Transition Working->Deinitialized",
                     "Exit Idle", "Exit Working", "Enter Deinitialized"}));
    destroyOn(m_thread, poller);
    EXPECT_TRUE(assertions().empty());
}

TEST_F(InputPollerTest, pollersOfOnePeriodShareTheirPacersTimer_andTakeItOverWhenThePacerStops)
{
    CDigital pacerInput;
    CDigital followerInput;
    CDigital otherInput;
    CReports followerReports;
    auto pacer = makeOn<UHD::CDigitalInputPoller>(m_thread, 20U, &m_reports, &pacerInput, m_thread);
    auto follower = makeOn<UHD::CDigitalInputPoller>(m_thread, 20U, &followerReports, &followerInput, m_thread);
    // Another period never follows, nor does a poller of another thread.
    auto other = makeOn<UHD::CDigitalInputPoller>(m_thread, 30U, &m_reports, &otherInput, m_thread);
    OMThread* const elsewhere = makeOwnerThread("POLL2", 10);
    CDigital elsewhereInput;
    auto stranger = makeOn<UHD::CDigitalInputPoller>(elsewhere, 20U, &m_reports, &elsewhereInput, elsewhere);
    // All three are pointed at the same pacer, but just the follower shares both its period and
    // its thread.
    for (auto* poller : {follower.get(), other.get(), stranger.get()}) {
        poller->pollWith(pacer.get());
    }
    runOn(elsewhere, [&] { stranger->initialize(token()); });
    CStateRecorder states;
    states.watch(*follower);
    for (auto* poller : {pacer.get(), follower.get(), other.get()}) {
        runOn(m_thread, [&] { poller->initialize(token()); });
    }
    // Taken after initialize() and before the first start, so the checks below count the timers
    // that polling adds and do not depend on others.
    const std::uint8_t timersBefore = MSGI::CTimerCBMgr::getInstance().getActiveCount();
    followerInput.queue({1});
    pacer->start();
    // The pacer must be running before the follower starts, so that there is a timer to share.
    settle();
    follower->start();
    other->start();
    settle();
    EXPECT_TRUE(follower->isPaced());
    EXPECT_FALSE(other->isPaced());
    // One timer for the pacer and one for the 30 ms poller; the follower adds none.
    EXPECT_EQ(MSGI::CTimerCBMgr::getInstance().getActiveCount(), timersBefore + 2);
    stranger->start();
    settle();
    EXPECT_FALSE(stranger->isPaced());
    // The poller on the other thread needs a third timer despite its equal period.
    EXPECT_EQ(MSGI::CTimerCBMgr::getInstance().getActiveCount(), timersBefore + 3);
    stranger->deinitialize();
    settle();
    destroyOn(elsewhere, stranger);
    advance(20);
    EXPECT_EQ(followerReports.values, (std::vector<std::int32_t>{0, 1}));
    // The read at its own start and one at the pacer's tick.
    EXPECT_EQ(followerInput.reads, 2);
    advance(40);
    EXPECT_EQ(followerInput.reads, 4);

    // The pacer stops: the follower polls on its own timer, every 20 ms.
    pacer->stop();
    settle();
    EXPECT_FALSE(follower->isPaced());
    advance(40);
    // Two more reads in 40 ms: the handover neither loses nor doubles a tick.
    EXPECT_EQ(followerInput.reads, 6);
    EXPECT_EQ(pacerInput.closed, 1);
    // Started again, the pacer runs alone: the follower keeps its own timer.
    pacer->start();
    settle();
    EXPECT_FALSE(follower->isPaced());
    // A fresh start is what makes the follower look for its pacer again.
    follower->stop();
    settle();
    follower->start();
    settle();
    EXPECT_TRUE(follower->isPaced());
    follower->stop();
    settle();
    advance(40);
    // The restart itself read once, from 6 to 7; the 40 ms after the stop add nothing.
    EXPECT_EQ(followerInput.reads, 7);
    // Just the two starts and stops of the follower appear. Taking over the timer happens within
    // Running and records no transition.
    EXPECT_EQ(states.take(),
              (Lines{"Enter Working", "Enter Idle", "Transition Idle->Running", "Exit Idle", "Enter Running",
                     "Transition Running->Idle", "Exit Running", "Enter Idle", "Transition Idle->Running", "Exit Idle",
                     "Enter Running", "Transition Running->Idle", "Exit Running", "Enter Idle"}));
    for (auto* poller : {pacer.get(), follower.get(), other.get()}) {
        poller->deinitialize();
    }
    settle();
    EXPECT_EQ(MSGI::CTimerCBMgr::getInstance().getActiveCount(), timersBefore);
    // The pacer goes last because the other pollers were given a plain pointer to it.
    destroyOn(m_thread, other);
    destroyOn(m_thread, follower);
    destroyOn(m_thread, pacer);
    EXPECT_EQ(m_waiter.failed, 0);
    EXPECT_TRUE(assertions().empty());
}

// A pacer that stops with two followers: the first takes over with a timer
// of its own, the second polls at its ticks; one timer still serves both.
TEST_F(InputPollerTest, aPacerThatStops_handsBothFollowersOver_toOneTimer)
{
    CDigital pacerInput;
    CDigital firstInput;
    CDigital secondInput;
    auto pacer = makeOn<UHD::CDigitalInputPoller>(m_thread, 20U, &m_reports, &pacerInput, m_thread);
    auto first = makeOn<UHD::CDigitalInputPoller>(m_thread, 20U, &m_reports, &firstInput, m_thread);
    auto second = makeOn<UHD::CDigitalInputPoller>(m_thread, 20U, &m_reports, &secondInput, m_thread);
    for (auto* poller : {first.get(), second.get()}) {
        poller->pollWith(pacer.get());
    }
    CStateRecorder states;
    // The second follower goes through both handovers, so its states are the ones to record.
    states.watch(*second);
    for (auto* poller : {pacer.get(), first.get(), second.get()}) {
        runOn(m_thread, [&] { poller->initialize(token()); });
    }
    MSGI::CTimerCBMgr& timers = MSGI::CTimerCBMgr::getInstance();
    const std::uint8_t timersBefore = timers.getActiveCount();
    pacer->start();
    settle();
    first->start();
    second->start();
    settle();
    // Three pollers are running on the pacer's single timer.
    EXPECT_EQ(timers.getActiveCount(), timersBefore + 1);

    pacer->stop();
    settle();
    EXPECT_FALSE(first->isPaced());
    // Now paced by the first follower. The count below stays the same because the old timer ends
    // as the new one begins.
    EXPECT_TRUE(second->isPaced());
    EXPECT_EQ(timers.getActiveCount(), timersBefore + 1);
    advance(40);
    // One read at the start and two ticks in 40 ms, all of them after the handover.
    EXPECT_EQ(firstInput.reads, 3);
    EXPECT_EQ(secondInput.reads, 3);
    // The new pacer stops in turn: the second polls on its own.
    first->stop();
    settle();
    EXPECT_FALSE(second->isPaced());
    advance(20);
    EXPECT_EQ(firstInput.reads, 3);
    // The 20 ms tick now comes from the second poller's own timer, while the stopped first one
    // stays at 3.
    EXPECT_EQ(secondInput.reads, 4);
    EXPECT_EQ(timers.getActiveCount(), timersBefore + 1);
    for (auto* poller : {pacer.get(), first.get(), second.get()}) {
        poller->deinitialize();
    }
    settle();
    EXPECT_EQ(timers.getActiveCount(), timersBefore);
    // This poller was not stopped before deinitialize(), so it leaves Working straight from
    // Running. Neither handover shows up in the list.
    EXPECT_EQ(states.take(),
              (Lines{"Enter Working", "Enter Idle", "Transition Idle->Running", "Exit Idle", "Enter Running",
                     "Transition Working->Deinitialized", "Exit Running", "Exit Working", "Enter Deinitialized"}));
    destroyOn(m_thread, second);
    destroyOn(m_thread, first);
    destroyOn(m_thread, pacer);
    EXPECT_EQ(m_waiter.failed, 0);
    EXPECT_TRUE(assertions().empty());
}

// A follower whose report ends its polling at once leaves its pacer's list
// in the middle of a tick: the followers behind it are polled at that tick
// all the same.
TEST_F(InputPollerTest, aFollowerThatEndsAtItsOwnReport_leavesTheOtherFollowersPolledAtThatTick)
{
    CDigital pacerInput;
    CDigital leavingInput;
    CDigital stayingInput;
    // The report object must exist before the poller that takes it, so the lambda holds this
    // pointer by reference and it is filled in once the poller is made.
    UHD::CDigitalInputPoller* leaving = nullptr;
    CEndingReports leavingReports([&] { leaving->deinitializeNow(); });
    CReports stayingReports;
    auto pacer = makeOn<UHD::CDigitalInputPoller>(m_thread, 20U, &m_reports, &pacerInput, m_thread);
    auto leaver = makeOn<UHD::CDigitalInputPoller>(m_thread, 20U, &leavingReports, &leavingInput, m_thread);
    auto stayer = makeOn<UHD::CDigitalInputPoller>(m_thread, 20U, &stayingReports, &stayingInput, m_thread);
    leaving = leaver.get();
    for (auto* poller : {leaver.get(), stayer.get()}) {
        poller->pollWith(pacer.get());
    }
    for (auto* poller : {pacer.get(), leaver.get(), stayer.get()}) {
        runOn(m_thread, [&] { poller->initialize(token()); });
    }
    // The start reports 0, and the first tick reads 1 and makes the second report, which ends the
    // poller.
    leavingInput.queue({1});
    pacer->start();
    settle();
    // The leaving follower starts first so that it stands ahead of the staying one; in the other
    // order the staying one would be polled before the list changes.
    leaver->start();
    stayer->start();
    settle();
    ASSERT_TRUE(leaver->isPaced());
    ASSERT_TRUE(stayer->isPaced());

    advance(20);
    EXPECT_TRUE(leaver->isDeinitialized());
    EXPECT_FALSE(leaver->isPaced());
    // One read at the start and one at this tick. Skipping the next follower when the list shrinks
    // would leave it at 1.
    EXPECT_EQ(stayingInput.reads, 2) << "polled at the tick the other follower left";
    advance(20);
    EXPECT_EQ(stayingInput.reads, 3);
    EXPECT_EQ(leavingInput.reads, 2);
    // The leaving poller is left out, as its own report has already deinitialized it.
    for (auto* poller : {pacer.get(), stayer.get()}) {
        poller->deinitialize();
    }
    settle();
    destroyOn(m_thread, stayer);
    destroyOn(m_thread, leaver);
    destroyOn(m_thread, pacer);
    EXPECT_EQ(m_waiter.failed, 0);
    EXPECT_TRUE(assertions().empty());
}

// Collects the published timings; names[i] and times[i] come from the same message.
class CTimingReceiver : public MSGI::IMsgReceiver {
public:
    CTimingReceiver() : IMsgReceiver(&IOPI::CMsgIOPStepperTiming::getClassChannel()) {}
    void receive(const MSGI::IMessage& message) override
    {
        // The cast relies on the channel given to the base class, which is that of this message
        // type.
        const auto& timing = static_cast<const IOPI::CMsgIOPStepperTiming&>(message);
        names.push_back(timing.getStepperName());
        times.push_back(timing.getSteppingTimesUs());
    }
    std::vector<std::string> names;
    std::vector<std::vector<std::int32_t>> times;
};

TEST_F(InputPollerTest, diagnosticStepper_publishesTheStepTimesOfEachPreparedMove)
{
    auto receiver = makeOn<CTimingReceiver>(m_thread);
    UHD::CIOPDiagnosticStepper diagnostic("smTest");
    // Without a motion strategy the move is refused and no message may go out.
    EXPECT_FALSE(diagnostic.prepareMove(10, 100000));
    settle();
    EXPECT_TRUE(receiver->names.empty());

    // Repeated blocks count every repetition; a move of no steps sends an empty list.
    class CRepeating : public IOPI::CStepperRampStrategySimpleRamp {
    public:
        // Emits one block of three repeats holding a step of 700 µs for each step asked for, and
        // counts steps down to 0.
        void generate(std::int32_t& steps, std::int32_t& /*timeUs*/, IStepperRampCB* sink) override
        {
            sink->beginBlock(3);
            for (; steps > 0 && sink != nullptr; --steps) {
                sink->addStep(700);
            }
            sink->endBlock();
        }
    };
    diagnostic.setMotionStrategy(MMU::makeRc<CRepeating>());
    // The loop above adds nothing for a negative count, so the strategy must be given 2 here. Two
    // steps in a block of three give six times of 700.
    EXPECT_TRUE(diagnostic.prepareMove(-2, 100000));
    EXPECT_TRUE(diagnostic.prepareMove(0, 100000));
    settle();
    ASSERT_EQ(receiver->names, (std::vector<std::string>{"smTest", "smTest"}));
    EXPECT_EQ(receiver->times[0], (std::vector<std::int32_t>(6, 700)));
    // A move of no steps is still published, under the same name, so there are two messages and
    // the second is empty.
    EXPECT_TRUE(receiver->times[1].empty());
    destroyOn(m_thread, receiver);
}

}  // namespace
}  // namespace hwiotest
