// The OS factory: event flags and delays on the manual clock, recursive locks, plain OS threads.
#include "OxfTestMachine.h"
#include "support/OxfFixture.h"

#include "oxf/OMClock.h"
#include "oxf/OMOSFactory.h"
#include "oxf/OMProtected.h"
#include "oxf/OMThread.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <memory>
#include <thread>

namespace {

using Lines = std::vector<std::string>;

class OSFactoryTest : public OxfFixture {
protected:
    // A machine on a thread of its own whose state waits on `flag` with `limitMs` when told to.
    struct Waiter {
        explicit Waiter(OMOSEventFlag& flag, int limitMs)
        {
            // The wait blocks the machine's own thread inside the handler, which leaves the test's
            // thread free to move the clock or signal the flag.
            idle.act(evWait, [this, &flag, limitMs](const OMEvent&) {
                const bool signalled = flag.wait(limitMs);
                machine.recorder.note(std::string(signalled ? "signalled@" : "timed out@") +
                                      std::to_string(OMClock::nowMillis()));
            });
            machine.getRootState().setDefault(idle);
            machine.startBehavior();
            // Throws away the lines of the start, so that a test sees just the result of the wait.
            machine.recorder.take();
        }

        // Declared before the machine that points to it, and so destroyed after it; the state goes
        // first, being the last member.
        OMThread thread{"Waiter", 0, 0, 10};
        TestMachine machine{&thread};
        TestState idle{machine.getRootState(), "Idle", machine.recorder};
    };
};

TEST_F(OSFactoryTest, eventFlagWaitWithLimit_endsWhenTheManualClockPassesIt)
{
    std::unique_ptr<OMOSEventFlag> flag(OMOSFactory::instance()->createOMOSEventFlag());
    Waiter waiter(*flag, 50);

    waiter.machine.gen(new OMEvent(evWait));
    // 40 of the 50 ms leave the wait running; the next 10 reach the limit exactly, and that
    // already counts as timed out.
    advance(40);
    EXPECT_EQ(waiter.machine.recorder.take(), Lines{}) << "still waiting";
    advance(10);

    EXPECT_EQ(waiter.machine.recorder.take(), (Lines{"timed out@50"}));
}

TEST_F(OSFactoryTest, eventFlagSignal_endsTheWaitAndIsTakenOnce)
{
    std::unique_ptr<OMOSEventFlag> flag(OMOSFactory::instance()->createOMOSEventFlag());
    Waiter waiter(*flag, 50);
    waiter.machine.gen(new OMEvent(evWait));
    advance(20);

    flag->signal();
    // The note is written on the waiter's thread, so the test lets that thread finish before it
    // reads the recorder.
    settle();

    EXPECT_EQ(waiter.machine.recorder.take(), (Lines{"signalled@20"}));
    // A limit of 0 polls: it answers at once and does not need the clock to move.
    EXPECT_FALSE(flag->wait(0)) << "auto-reset by the successful wait";
}

TEST_F(OSFactoryTest, eventFlag_keepsASignalUntilAWaitTakesIt_orAReset)
{
    std::unique_ptr<OMOSEventFlag> flag(OMOSFactory::instance()->createOMOSEventFlag());

    flag->signal();
    EXPECT_TRUE(flag->wait(0));
    EXPECT_FALSE(flag->wait(0));

    flag->signal();
    flag->reset();
    EXPECT_FALSE(flag->wait(0));

    flag->signal();
    // This wait has no limit and returns just because the signal is already there; without it the
    // test would hang.
    EXPECT_TRUE(flag->wait());
}

TEST_F(OSFactoryTest, delay_onTheThreadDrivingTheManualClock_returnsAtOnce)
{
    // Time stands still until this thread advances it: waiting would never end.
    OMOSFactory::instance()->delayCurrentThread(30);
    EXPECT_EQ(OMClock::nowMillis(), 0u);
}

TEST_F(OSFactoryTest, delay_endsWhenTheManualClockPassesIt)
{
    TestMachine machine;
    TestState idle(machine.getRootState(), "Idle", machine.recorder);
    idle.act(evDelay, [&](const OMEvent&) {
        OMOSFactory::instance()->delayCurrentThread(30);
        machine.recorder.note("delayed until " + std::to_string(OMClock::nowMillis()));
    });
    machine.getRootState().setDefault(idle);
    machine.startBehavior();
    machine.recorder.take();

    machine.gen(new OMEvent(evDelay));
    advance(20);
    EXPECT_EQ(machine.recorder.take(), Lines{});
    // The clock goes from 20 to 35, yet the note says 30: the delayed thread runs on at its due
    // time, not at the end of the advance.
    advance(15);

    EXPECT_EQ(machine.recorder.take(), (Lines{"delayed until 30"}));
}

TEST_F(OSFactoryTest, delaysInARow_eachEndsWithTheAdvanceThatPassesIt_withoutAnyWakeUpLost)
{
    // The advance wakes the waiter without the waiter's lock: a wake-up lost
    // in the gap would leave the thread busy and the advance reporting it.
    TestMachine machine;
    TestState idle(machine.getRootState(), "Idle", machine.recorder);
    // Atomic because the machine's thread counts and the test's thread reads.
    std::atomic<int> delays{0};
    idle.act(evDelay, [&](const OMEvent&) {
        OMOSFactory::instance()->delayCurrentThread(5);
        ++delays;
    });
    machine.getRootState().setDefault(idle);
    machine.startBehavior();
    machine.recorder.take();

    constexpr int kRounds = 300;
    for (int round = 0; round < kRounds; ++round) {
        // Each round is one delay that the advance ends exactly: round 2 starts at 10 ms and ends
        // at 15. After 300 rounds the clock stands at 1500.
        machine.gen(new OMEvent(evDelay));
        advance(5);
        ASSERT_EQ(delays, round + 1) << "round " << round;
    }
    EXPECT_EQ(OMClock::nowMillis(), 5u * kRounds);
}

TEST_F(OSFactoryTest, protectedResourceAndOsMutex_areRecursive)
{
    OMProtected resource;
    std::unique_ptr<OMOSMutex> mutex(OMOSFactory::instance()->createOMOSMutex());
    // A recursive lock lets its holder in again, so a second thread has to ask whether it is
    // taken. That thread also gives back what it got, as a lock belongs to the thread that took
    // it.
    auto tryFromOtherThread = [&] {
        bool taken = false;
        std::thread other([&] {
            taken = resource.tryLock();
            if (taken) {
                resource.unlock();
            }
        });
        other.join();
        return taken;
    };

    {
        OMResourceGuard outer(resource);
        OMResourceGuard inner(resource);
        // A third level on the same thread, given back at once; the two guards still hold the lock
        // when the other thread tries.
        EXPECT_TRUE(resource.tryLock());
        resource.unlock();
        EXPECT_FALSE(tryFromOtherThread());
    }
    // Succeeds if each level was released once; a level left over would still keep the other
    // thread out.
    EXPECT_TRUE(tryFromOtherThread());

    // There is nothing to compare here: a mutex that is not recursive would block on the second
    // lock, so getting past it is the check.
    mutex->lock();
    mutex->lock();
    mutex->unlock();
    mutex->unlock();
}

TEST_F(OSFactoryTest, osThread_runsItsFunctionOnce_andCanBeWaitedFor)
{
    // Declared before the thread, which works on it through a bare pointer, so that it outlives
    // the thread object.
    struct Work {
        std::unique_ptr<OMOSEventFlag> go{OMOSFactory::instance()->createOMOSEventFlag()};
        std::atomic<int> runs{0};
        std::atomic<OMOSThreadId> ranOn{0};
    } work;
    std::unique_ptr<OMOSThread> thread(OMOSFactory::instance()->createOMOSThread(
        [](void* argument) {
            // The lambda captures nothing; all it shares with the test comes in through the
            // argument.
            auto* w = static_cast<Work*>(argument);
            w->ranOn = OMOSFactory::instance()->getCurrentThreadId();
            w->go->wait();
            ++w->runs;
        },
        &work, "Once", 0));
    EXPECT_EQ(thread->getId(), 0u);

    thread->start();
    EXPECT_NE(thread->getId(), 0u);
    // The function is held back by the flag, so it cannot have ended yet. Without the flag this
    // check would race with the new thread.
    EXPECT_FALSE(thread->waitForEnd(0));
    work.go->signal();

    EXPECT_TRUE(thread->waitForEnd());
    EXPECT_EQ(work.runs, 1);
    EXPECT_EQ(work.ranOn.load(), thread->getId());
    // The priority can still be set and read back after the function has returned.
    thread->setPriority(3);
    EXPECT_EQ(thread->getPriority(), 3);
}

TEST_F(OSFactoryTest, currentThreadId_isTheLinuxThreadId)
{
    EXPECT_EQ(OMOSFactory::instance()->getCurrentThreadId(), static_cast<OMOSThreadId>(syscall(SYS_gettid)));
}

}  // namespace
