// Framework threads: start at creation, names, bounded queues, kept events, hand-over between threads, the main loop.
#include "OxfTestMachine.h"
#include "support/OxfFixture.h"

#include "oxf/OMClock.h"
#include "oxf/OMOSFactory.h"
#include "oxf/OMThread.h"
#include "oxf/OXF.h"

#include <pthread.h>

#include <atomic>
#include <chrono>
#include <climits>
#include <future>
#include <memory>
#include <string>
#include <thread>

namespace {

using Lines = std::vector<std::string>;

class ThreadTest : public OxfFixture {};

TEST_F(ThreadTest, newThread_takesEventsAtOnce_onItsOwnNamedOsThread)
{
    OMThread thread("AVeryLongThreadNameIndeed", 12, 0, 10);
    TestMachine machine(&thread);
    TestState idle(machine.getRootState(), "Idle", machine.recorder);
    idle.act(evGo, [&](const OMEvent&) {
        char osName[32] = {};
        pthread_getname_np(pthread_self(), osName, sizeof osName);
        machine.recorder.note(osName);
        machine.recorder.note(OMThread::getCurrentThread() == &thread ? "current" : "not current");
        machine.recorder.note(OMOSFactory::instance()->getCurrentThreadId() == thread.getOsThreadId() ? "same id"
                                                                                                      : "other id");
    });
    machine.getRootState().setDefault(idle);
    machine.startBehavior();
    machine.recorder.take();

    machine.gen(new OMEvent(evGo));
    settle();

    EXPECT_EQ(machine.recorder.take(), (Lines{"AVeryLongThread", "current", "same id"}));
    EXPECT_EQ(thread.getName(), "AVeryLongThreadNameIndeed");
    EXPECT_EQ(thread.getPriority(), 12);
    EXPECT_EQ(OMThread::getCurrentThread(), nullptr) << "the test's own thread is no framework thread";
}

// Two threads, each with a machine in one state (the tests let the left one
// queue to the right one). Started by `start`, which drops the start's notes
// and returns with both loops asleep: a loop still awake takes what comes
// without a wake-up, which the tests of held wake-ups must not meet.
struct CTwoThreads {
    explicit CTwoThreads(OMThreadOptions leftOptions = {})
        : left("Left", 0, 0, 10, leftOptions),
          right("Right", 0, 0, 10),
          a(&left),
          b(&right),
          aIdle(a.getRootState(), "A", a.recorder),
          bIdle(b.getRootState(), "B", b.recorder)
    {
        a.getRootState().setDefault(aIdle);
        b.getRootState().setDefault(bIdle);
    }
    void start()
    {
        a.startBehavior();
        b.startBehavior();
        a.recorder.take();
        b.recorder.take();
        EXPECT_TRUE(OMClock::runUntilIdle());
    }

    OMThread left;
    OMThread right;
    TestMachine a;
    TestMachine b;
    TestState aIdle;
    TestState bIdle;
};

// A loop with a wake-up of its own coming (the window thread's frame end).
class CDeferringThread : public OMThread {
public:
    // Started once complete: the loop calls the thread's virtual functions.
    CDeferringThread() : OMThread("Deferring", 0, 0, 10, OMThreadOptions{.deferStart = true}) { start(); }
    using OMThread::setDeferringWakes;
    using OMThread::takeDeferredQueued;
};

class evShownOnly : public OMEvent {
public:
    explicit evShownOnly(OMEventId id) : OMEvent(id) {}
    bool isDeferrable() const override { return true; }
};

// While the thread defers wake-ups, a deferrable event waits in the queue
// (the thread counts as idle) until another event wakes the loop, which then
// takes both in their order; without deferring it is taken at once.
TEST_F(ThreadTest, deferrableEvent_waitsForTheNextWakeUpWhileTheThreadDefers_inOrder)
{
    CDeferringThread thread;
    TestMachine machine(&thread);
    TestState idle(machine.getRootState(), "Idle", machine.recorder);
    idle.act(evGo, [&](const OMEvent&) { machine.recorder.note("shown"); });
    idle.act(evPing, [&](const OMEvent&) { machine.recorder.note("ping"); });
    machine.getRootState().setDefault(idle);
    machine.startBehavior();
    machine.recorder.take();
    // Asleep: a loop that is still awake takes what comes without a wake-up.
    settle();

    thread.setDeferringWakes(true);
    machine.gen(new evShownOnly(evGo));
    settle();
    EXPECT_TRUE(machine.recorder.take().empty()) << "not woken";
    EXPECT_EQ(thread.getQueuedCount(), 1u);
    machine.gen(new OMEvent(evPing));
    settle();
    EXPECT_EQ(machine.recorder.take(), (Lines{"shown", "ping"}));
    EXPECT_TRUE(thread.takeDeferredQueued());
    EXPECT_FALSE(thread.takeDeferredQueued());

    thread.setDeferringWakes(false);
    machine.gen(new evShownOnly(evGo));
    settle();
    EXPECT_EQ(machine.recorder.take(), (Lines{"shown"}));
}

// The events one handling queues to another thread wake it once the handling
// ended: it then takes them together. The sleep between the posts is no
// framework wait, so a thread woken by the first post would have taken it
// alone meanwhile.
TEST_F(ThreadTest, eventsQueuedByOneHandling_wakeTheirThreadWhenItEnds_whichTakesThemTogether)
{
    CTwoThreads two;
    TestMachine& a = two.a;
    TestMachine& b = two.b;
    two.aIdle.act(evGo, [&](const OMEvent&) {
        b.gen(new OMEvent(evPing));
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        b.gen(new OMEvent(evPing));
        b.gen(new OMEvent(evPing));
    });
    two.bIdle.act(evPing,
                  [&](const OMEvent&) { b.recorder.note("queued " + std::to_string(two.right.getQueuedCount())); });
    two.start();

    a.gen(new OMEvent(evGo));
    settle();

    EXPECT_EQ(b.recorder.take(), (Lines{"queued 2", "queued 1", "queued 0"}));
}

// A thread whose handlings block outside the framework (in socket calls)
// wakes the threads it queues to at once.
TEST_F(ThreadTest, threadWithBlockingHandlings_wakesTheThreadItQueuedToAtOnce)
{
    CTwoThreads two(OMThreadOptions{.blockingHandlings = true});
    TestMachine& a = two.a;
    TestMachine& b = two.b;
    std::promise<void> taken;
    std::future<void> tookIt = taken.get_future();
    two.aIdle.act(evGo, [&](const OMEvent&) {
        b.gen(new OMEvent(evPing));
        // Blocks outside the framework until the other thread took the event.
        const bool took = tookIt.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
        a.recorder.note(took ? "taken meanwhile" : "not taken");
    });
    two.bIdle.act(evPing, [&](const OMEvent&) { taken.set_value(); });
    two.start();

    a.gen(new OMEvent(evGo));
    settle();

    EXPECT_EQ(a.recorder.take(), (Lines{"taken meanwhile"}));
}

// A handling that waits (here for the thread it queued to) gives the held
// wake-ups out before it blocks; the sending thread's handling goes on after.
TEST_F(ThreadTest, handlingThatWaitsForTheThreadItQueuedTo_wakesItBeforeBlocking)
{
    // Outlives the threads: a handling still waiting on it must find it there.
    std::unique_ptr<OMOSEventFlag> answered(OMOSFactory::instance()->createOMOSEventFlag());
    CTwoThreads two;
    TestMachine& a = two.a;
    TestMachine& b = two.b;
    two.aIdle.act(evGo, [&](const OMEvent&) {
        b.gen(new OMEvent(evPing));
        a.recorder.note(answered->wait() ? "answered" : "no answer");
    });
    two.bIdle.act(evPing, [&](const OMEvent&) { answered->signal(); });
    two.start();

    a.gen(new OMEvent(evGo));
    const bool idle = OMClock::runUntilIdle();
    if (!idle) {
        answered->signal();  // lets the waiting handling end, so the threads can stop
    }

    EXPECT_TRUE(idle);
    EXPECT_EQ(a.recorder.take(), (Lines{"answered"}));
}

TEST_F(ThreadTest, stackSize_belowTheMinimumIsRoundedUp_zeroMeansTheDefault)
{
    OMThread small("Small", 0, 1000, 1);
    OMThread standard("Standard", 0, 0, 1);

    EXPECT_GE(small.getStackSize(), 1024u * 1024u);
    EXPECT_EQ(standard.getStackSize(), 0u);
}

TEST_F(ThreadTest, fullQueue_refusesThePost_andDestroysTheEventUnlessKept)
{
    OMThread thread("Full", 0, 0, 2, OMThreadOptions{true});
    TestMachine machine(&thread);
    TestState idle(machine.getRootState(), "Idle", machine.recorder);
    idle.act(evGo, [&](const OMEvent&) { machine.recorder.note("go"); });
    machine.getRootState().setDefault(idle);
    machine.startBehavior();
    const int aliveBefore = CountedEvent::s_alive;

    EXPECT_TRUE(machine.gen(new CountedEvent(evGo)));
    EXPECT_TRUE(machine.gen(new CountedEvent(evGo)));
    EXPECT_FALSE(machine.gen(new CountedEvent(evGo)));
    EXPECT_EQ(CountedEvent::s_alive, aliveBefore + 2) << "the refused event is destroyed";

    auto* kept = new CountedEvent(evGo);
    kept->setDeleteAfterConsume(false);
    EXPECT_FALSE(machine.gen(kept));
    EXPECT_EQ(CountedEvent::s_alive, aliveBefore + 3) << "a kept event stays with its owner";
    EXPECT_FALSE(thread.queue(kept)) << "a refused queue leaves the event with the caller";
    delete kept;

    EXPECT_EQ(thread.getQueueCapacity(), 2u);
    EXPECT_EQ(thread.getQueuedCount(), 2u);
    EXPECT_EQ(thread.getQueueLowWater(), 0u);

    thread.start();
    settle();
    EXPECT_EQ(machine.recorder.take(),
              (Lines{"Enter Idle", "Refuse OMEvent#1 queue-full", "Refuse OMEvent#1 queue-full", "go", "go"}));
    EXPECT_EQ(CountedEvent::s_alive, aliveBefore);
}

// A thread that is stopping refuses posts with room left in its queue: the
// refusal names the stopping, not a full queue.
TEST_F(ThreadTest, stoppingThread_refusesPosts_reportedAsStoppingNotAsFull)
{
    OMThread thread("Stopping", 0, 0, 8);
    TestMachine machine(&thread);
    TestState idle(machine.getRootState(), "Idle", machine.recorder);
    machine.getRootState().setDefault(idle);
    machine.startBehavior();
    settle();
    machine.recorder.take();

    thread.stop();
    EXPECT_TRUE(machine.isThreadStopping());
    EXPECT_FALSE(machine.gen(new OMEvent(evGo)));
    EXPECT_EQ(thread.getQueuedCount(), 0u);
    EXPECT_EQ(machine.recorder.take(), (Lines{"Refuse OMEvent#1 thread-stopping"}));
}

TEST_F(ThreadTest, keptEvent_survivesItsDispatch_andCanBePostedAgain)
{
    TestMachine machine;
    TestState idle(machine.getRootState(), "Idle", machine.recorder);
    idle.act(evGo, [&](const OMEvent&) { machine.recorder.note("go"); });
    machine.getRootState().setDefault(idle);
    machine.startBehavior();
    machine.recorder.take();
    const int aliveBefore = CountedEvent::s_alive;
    auto* kept = new CountedEvent(evGo);
    kept->setDeleteAfterConsume(false);

    machine.gen(kept);
    settle();
    EXPECT_EQ(CountedEvent::s_alive, aliveBefore + 1);
    machine.gen(kept);
    settle();

    EXPECT_EQ(machine.recorder.take(), (Lines{"go", "go"}));
    delete kept;
    EXPECT_EQ(CountedEvent::s_alive, aliveBefore);
}

TEST_F(ThreadTest, runUntilIdle_waitsForWorkHandedBetweenThreads)
{
    CTwoThreads two;
    TestMachine& a = two.a;
    TestMachine& b = two.b;
    int rounds = 0;
    two.aIdle.act(evPing, [&](const OMEvent&) {
        if (++rounds < 200) {
            b.gen(new OMEvent(evPing));
        }
    });
    two.bIdle.act(evPing, [&](const OMEvent&) { a.gen(new OMEvent(evPing)); });
    two.start();

    a.gen(new OMEvent(evPing));
    ASSERT_TRUE(OMClock::runUntilIdle());

    EXPECT_EQ(rounds, 200);
}

TEST_F(ThreadTest, rebinding_sendsLaterEventsToTheNewThread)
{
    OMThread first("First", 0, 0, 10);
    OMThread second("Second", 0, 0, 10);
    TestMachine machine(&first);
    TestState idle(machine.getRootState(), "Idle", machine.recorder);
    idle.act(evGo, [&](const OMEvent&) { machine.recorder.note(OMThread::getCurrentThread()->getName()); });
    machine.getRootState().setDefault(idle);
    machine.startBehavior();
    machine.recorder.take();

    machine.gen(new OMEvent(evGo));
    settle();
    machine.setThread(&second);
    machine.gen(new OMEvent(evGo));
    settle();

    EXPECT_EQ(machine.getThread(), &second);
    EXPECT_EQ(machine.recorder.take(), (Lines{"First", "Second"}));
}

TEST_F(ThreadTest, destroyedAfterRebinding_dropsItsEventsOnTheThreadItLeft)
{
    OMThread first("First", 0, 0, 10, OMThreadOptions{true});  // holds its queue until started
    OMThread second("Second", 0, 0, 10);
    CountedEvent::s_alive = 0;
    {
        TestMachine machine(&first);
        TestState idle(machine.getRootState(), "Idle", machine.recorder);
        idle.act(evGo, [&](const OMEvent&) { machine.recorder.note("handled"); });
        machine.getRootState().setDefault(idle);
        machine.startBehavior();

        ASSERT_TRUE(machine.gen(new CountedEvent(evGo)));
        machine.setThread(&second);
        EXPECT_EQ(first.getQueuedCount(), 1u);
    }
    EXPECT_EQ(first.getQueuedCount(), 0u);
    EXPECT_EQ(CountedEvent::s_alive.load(), 0);
    first.start();  // nothing left that points at the destroyed object
    settle();
}

// The loop takes the events queued behind the one it dispatches together
// with it: they still count as queued and still go with their object.
TEST_F(ThreadTest, eventsTakenTogetherWithTheOneBeingHandled_countAsQueued_andGoWithTheirObject)
{
    OMThread thread("Batch", 0, 0, 10, OMThreadOptions{true});
    CountedEvent::s_alive = 0;
    std::promise<void> entered;
    std::promise<void> leave;
    std::shared_future<void> mayLeave = leave.get_future().share();
    TestMachine blocker(&thread);
    TestState busy(blocker.getRootState(), "Busy", blocker.recorder);
    busy.act(evGo, [&, mayLeave](const OMEvent&) {
        entered.set_value();
        mayLeave.wait();
    });
    blocker.getRootState().setDefault(busy);
    blocker.startBehavior();
    std::atomic<int> handled{0};
    auto other = std::make_unique<TestMachine>(&thread);
    TestState idle(other->getRootState(), "Idle", other->recorder);
    idle.act(evGo, [&](const OMEvent&) { ++handled; });
    other->getRootState().setDefault(idle);
    other->startBehavior();

    ASSERT_TRUE(blocker.gen(new OMEvent(evGo)));
    ASSERT_TRUE(other->gen(new CountedEvent(evGo)));
    ASSERT_TRUE(other->gen(new CountedEvent(evGo)));
    thread.start();
    entered.get_future().wait();
    EXPECT_EQ(thread.getQueuedCount(), 2u);
    ASSERT_TRUE(other->gen(new CountedEvent(evGo)));
    EXPECT_EQ(thread.getQueuedCount(), 3u);

    other.reset();
    EXPECT_EQ(CountedEvent::s_alive.load(), 0) << "every event of the destroyed object is dropped";
    EXPECT_EQ(thread.getQueuedCount(), 0u);
    leave.set_value();
    settle();
    EXPECT_EQ(handled.load(), 0);
}

TEST_F(ThreadTest, stoppedFromInsideAHandler_dropsTheEventsTakenTogetherWithIt)
{
    OMThread thread("Stopper", 0, 0, 10, OMThreadOptions{true});
    CountedEvent::s_alive = 0;
    TestMachine stopper(&thread);
    TestState idle(stopper.getRootState(), "Idle", stopper.recorder);
    idle.act(evGo, [&](const OMEvent&) { thread.stop(); });
    idle.act(evStep, [&](const OMEvent&) { stopper.recorder.note("after the stop"); });
    stopper.getRootState().setDefault(idle);
    stopper.startBehavior();
    stopper.recorder.take();

    ASSERT_TRUE(stopper.gen(new OMEvent(evGo)));
    ASSERT_TRUE(stopper.gen(new CountedEvent(evStep)));
    ASSERT_TRUE(stopper.gen(new CountedEvent(evStep)));
    thread.start();
    settle();
    thread.stop();

    EXPECT_TRUE(stopper.recorder.take().empty()) << "the loop ends after the event being handled";
    EXPECT_EQ(CountedEvent::s_alive.load(), 0);
}

// A reactive object that owns its state, as the components do.
class OwningMachine : public TestMachine {
public:
    OwningMachine(OMThread* thread, Recorder& log)
        : TestMachine(thread), idle(getRootState(), "Idle", recorder), m_log(log)
    {
        getRootState().setDefault(idle);
    }
    ~OwningMachine() override { m_log.note("destroyed"); }

    TestState idle;

private:
    Recorder& m_log;
};

TEST_F(ThreadTest, deletedByAThreadItWoke_isDestroyedOnlyAfterItsDispatchEnded)
{
    OMThread thread("Owner", 0, 0, 10);
    Recorder log;
    log.setLabeller([](const OMReactive&) { return std::string(); });  // the test's own notes only
    std::promise<void> woken;
    std::promise<void> leave;
    std::shared_future<void> mayLeave = leave.get_future().share();
    auto* machine = new OwningMachine(&thread, log);
    // The waiter is woken from inside the dispatch, which goes on afterwards
    // (here: until the test lets it), touching the object and its state.
    machine->idle.act(evGo, [&, mayLeave](const OMEvent&) {
        woken.set_value();
        mayLeave.wait();
        machine->recorder.note("still inside");
        log.note("dispatch ended");
    });
    machine->startBehavior();
    ASSERT_TRUE(machine->gen(new OMEvent(evGo)));
    woken.get_future().wait();

    std::thread deleter([machine] { delete machine; });
    leave.set_value();
    deleter.join();

    EXPECT_EQ(log.take(), (Lines{"dispatch ended", "destroyed"}));
}

// A thread whose wake-up another thread's handling still holds is destroyed
// only once that handling gave it out: giving it out touches the thread's
// queue. Without the wait the deletion would end while the handling goes on.
TEST_F(ThreadTest, threadDeletedWhileAHandlingHoldsItsWakeUp_isDestroyedOnceTheWakeUpWasGivenOut)
{
    OMThread left("Left", 0, 0, 10);
    auto right = std::make_unique<OMThread>("Right", 0, 0, 10);
    Recorder log;
    log.setLabeller([](const OMReactive&) { return std::string(); });  // the test's own notes only
    TestMachine a(&left);
    TestState aIdle(a.getRootState(), "A", a.recorder);
    auto* b = new OwningMachine(right.get(), log);
    b->startBehavior();
    std::promise<void> queued;
    std::promise<void> leave;
    std::shared_future<void> mayLeave = leave.get_future().share();
    aIdle.act(evGo, [&, mayLeave](const OMEvent&) {
        b->gen(new OMEvent(evPing));
        queued.set_value();
        mayLeave.wait();
        log.note("handling ended");
    });
    a.getRootState().setDefault(aIdle);
    a.startBehavior();
    // The other loop asleep, so that the handling holds its wake-up.
    settle();
    ASSERT_TRUE(a.gen(new OMEvent(evGo)));
    queued.get_future().wait();
    delete b;
    log.take();

    std::thread deleter([&] {
        right.reset();
        log.note("thread destroyed");
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    leave.set_value();
    deleter.join();
    settle();

    EXPECT_EQ(log.take(), (Lines{"handling ended", "thread destroyed"}));
}

// A stop from another thread ends the loop after the event being handled,
// with events of its hand left: the wake-up that handling held for the
// thread it queued to is still given out, or that thread would sleep with
// its event queued and count as busy for ever.
TEST_F(ThreadTest, threadStoppedInsideAHand_stillWakesTheThreadItsHandlingQueuedTo)
{
    CTwoThreads two(OMThreadOptions{.deferStart = true});
    TestMachine& a = two.a;
    TestMachine& b = two.b;
    std::promise<void> entered;
    std::promise<void> leave;
    std::shared_future<void> mayLeave = leave.get_future().share();
    // Queues at its end: the wake-up is held for a moment only when the loop ends.
    two.aIdle.act(evGo, [&, mayLeave](const OMEvent&) {
        entered.set_value();
        mayLeave.wait();
        b.gen(new OMEvent(evPing));
    });
    two.bIdle.act(evPing, [&](const OMEvent&) { b.recorder.note("ping"); });
    two.start();
    // Taken together with the first, so the hand is not used up when the loop ends.
    ASSERT_TRUE(a.gen(new OMEvent(evGo)));
    ASSERT_TRUE(a.gen(new OMEvent(evStep)));
    two.left.start();
    entered.get_future().wait();

    std::thread stopper([&] { two.left.stop(); });
    std::this_thread::sleep_for(std::chrono::milliseconds(20));  // the stop is under way
    leave.set_value();
    stopper.join();

    EXPECT_TRUE(OMClock::runUntilIdle(2000)) << "the other thread was left busy";
    EXPECT_EQ(b.recorder.take(), (Lines{"ping"}));
}

TEST_F(ThreadTest, deletedOnItsOwnThreadInsideItsDispatch_isDestroyedThere)
{
    OMThread thread("Owner", 0, 0, 10);
    Recorder log;
    log.setLabeller([](const OMReactive&) { return std::string(); });  // the test's own notes only
    auto* machine = new OwningMachine(&thread, log);
    machine->idle.act(evGo, [&](const OMEvent&) { machine->endBehavior(true); });
    machine->startBehavior();
    ASSERT_TRUE(machine->gen(new OMEvent(evGo)));
    settle();

    EXPECT_EQ(log.take(), (Lines{"destroyed"}));
}

TEST(OxfMainLoop, runsOnTheCallingThreadUntilEnd)
{
    OMClock::useManual();
    ASSERT_TRUE(OXF::initialize());
    std::atomic<OMOSThreadId> loopThread{0};
    std::thread caller([&] {
        loopThread = OMOSFactory::instance()->getCurrentThreadId();
        OXF::start(false);
    });
    {
        TestMachine machine;
        TestState idle(machine.getRootState(), "Idle", machine.recorder);
        std::unique_ptr<OMOSEventFlag> handled(OMOSFactory::instance()->createOMOSEventFlag());
        std::atomic<OMOSThreadId> handledOn{0};
        idle.act(evGo, [&](const OMEvent&) {
            handledOn = OMOSFactory::instance()->getCurrentThreadId();
            handled->signal();
        });
        machine.getRootState().setDefault(idle);
        machine.startBehavior();

        // The event waits in the main thread's queue until the loop runs.
        machine.gen(new OMEvent(evGo));
        handled->wait();
        ASSERT_TRUE(OMClock::runUntilIdle());

        EXPECT_EQ(handledOn.load(), loopThread.load());
        EXPECT_EQ(OMThread::getMainThread()->getOsThreadId(), loopThread.load());
    }
    OXF::end();
    caller.join();
    OMClock::useReal();
}

}  // namespace

namespace {

// The first step of a program's end: a thread's time-out that comes every
// tick stops coming, the main thread and the plain thread refuse posts, and
// a thread whose handlings block outside the framework still takes events
// (its owner ends the blocked call, then stops it).
TEST_F(ThreadTest, stopThreads_endsEveryLoopButTheBlockingOnes_andRefusesTheirPosts)
{
    OMThread plain("Plain", 0, 0, 10);
    OMThread blocking("Blocking", 0, 0, 10, OMThreadOptions{.blockingHandlings = true});
    TestMachine polling(&plain);
    const auto expiries = [&polling] {
        Lines seen;
        for (const std::string& line : polling.recorder.take()) {
            if (line.rfind("T:", 0) == 0) {
                seen.push_back(line);
            }
        }
        return seen;
    };
    TestState poll(polling.getRootState(), "Poll", polling.recorder);
    poll.timeoutOnEntry(10, &poll);
    polling.getRootState().setDefault(poll);
    TestMachine onMain;
    TestState mainIdle(onMain.getRootState(), "Idle", onMain.recorder);
    onMain.getRootState().setDefault(mainIdle);
    TestMachine onBlocking(&blocking);
    TestState blockingIdle(onBlocking.getRootState(), "Idle", onBlocking.recorder);
    blockingIdle.act(evGo, [&](const OMEvent&) { onBlocking.recorder.note("go"); });
    onBlocking.getRootState().setDefault(blockingIdle);
    ASSERT_TRUE(polling.startBehavior() && onMain.startBehavior() && onBlocking.startBehavior());
    advance(20);
    EXPECT_EQ(expiries(), (Lines{"T:Poll@10", "T:Poll@20"}));
    onBlocking.recorder.take();

    OXF::stopThreads();
    advance(50);

    EXPECT_TRUE(expiries().empty());
    EXPECT_FALSE(polling.gen(new OMEvent(evGo)));
    EXPECT_FALSE(onMain.gen(new OMEvent(evGo)));
    EXPECT_TRUE(onBlocking.gen(new OMEvent(evGo)));
    settle();
    EXPECT_EQ(onBlocking.recorder.take(), (Lines{"go"}));
    EXPECT_TRUE(errors().empty()) << errors().front();
}

}  // namespace
