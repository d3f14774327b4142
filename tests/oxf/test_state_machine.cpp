// Hierarchical states: transitions, history, null transitions, completion, And states, triggered operations, ending.
#include "OxfTestMachine.h"
#include "support/OxfFixture.h"

#include "oxf/OMOSFactory.h"
#include "oxf/OMThread.h"
#include "oxf/internal/OMFramework.h"
#include "oxf/internal/OMTimerManager.h"

#include <map>
#include <thread>

namespace {

using Lines = std::vector<std::string>;

class StateMachineTest : public OxfFixture {};

// ROOT { S { S1 { S11, S12 }, S2 }, T }
struct NestedMachine {
    TestMachine machine;
    Recorder& rec{machine.recorder};
    TestState s{machine.getRootState(), "S", rec};
    TestState s1{s, "S1", rec};
    TestState s11{s1, "S11", rec};
    TestState s12{s1, "S12", rec};
    TestState s2{s, "S2", rec};
    TestState t{machine.getRootState(), "T", rec};

    NestedMachine()
    {
        machine.getRootState().setDefault(s);
        s.setDefault(s1);
        s1.setDefault(s11);
    }

    TestState& byName(const std::string& name)
    {
        const std::map<std::string, TestState*> states{{"S", &s},     {"S1", &s1}, {"S11", &s11},
                                                       {"S12", &s12}, {"S2", &s2}, {"T", &t}};
        return *states.at(name);
    }
};

struct TransitionCase {
    const char* source;
    const char* target;
    Lines expected;
};

TEST_F(StateMachineTest, transition_leavesAndEntersUpToTheLeastCommonAncestor)
{
    const TransitionCase cases[] = {
        {"S11", "S12", {"-S11", "+S12"}},
        {"S11", "S2", {"-S11", "-S1", "+S2"}},
        {"S11", "S11", {"-S11", "+S11"}},
        {"S1", "S1", {"-S11", "-S1", "+S1", "+S11"}},
        {"S11", "T", {"-S11", "-S1", "-S", "+T"}},
        {"S11", "S", {"-S11", "-S1", "-S", "+S", "+S1", "+S11"}},
        {"S", "S12", {"-S11", "-S1", "-S", "+S", "+S1", "+S12"}},
    };
    for (const TransitionCase& c : cases) {
        NestedMachine m;
        m.byName(c.source).on(evGo, m.byName(c.target));
        ASSERT_TRUE(m.machine.startBehavior());
        EXPECT_EQ(m.rec.take(), (Lines{"+S", "+S1", "+S11"}));

        m.machine.gen(new OMEvent(evGo));
        settle();
        EXPECT_EQ(m.rec.take(), c.expected) << c.source << " -> " << c.target;
    }
}

TEST_F(StateMachineTest, unconsumedEvent_goesToTheParent_andIsDroppedAtTheRoot)
{
    NestedMachine m;
    m.s.act(evParent, [&](const OMEvent&) { m.rec.add("S took evParent"); });
    m.machine.startBehavior();
    m.rec.take();

    m.machine.gen(new OMEvent(evParent));
    m.machine.gen(new OMEvent(evUnknown));
    settle();

    EXPECT_EQ(m.rec.take(), (Lines{"S took evParent"}));
    EXPECT_TRUE(m.s11.isActive());
    EXPECT_TRUE(errors().empty());
}

// ROOT { Off, On (history) { Idle, Busy { Slow, Fast } } }
struct HistoryCase {
    OMHistory history;
    Lines reentry;
};

TEST_F(StateMachineTest, reentry_followsTheHistoryKind)
{
    const HistoryCase cases[] = {
        {OMHistory::None, {"-Off", "+On", "+Idle"}},
        {OMHistory::Shallow, {"-Off", "+On", "+Busy", "+Slow"}},
        {OMHistory::Deep, {"-Off", "+On", "+Busy", "+Fast"}},
    };
    for (const HistoryCase& c : cases) {
        TestMachine machine;
        Recorder& rec = machine.recorder;
        TestState off(machine.getRootState(), "Off", rec);
        TestState on(machine.getRootState(), "On", rec, OMStateKind::Or);
        TestState idle(on, "Idle", rec);
        TestState busy(on, "Busy", rec, OMStateKind::Or);
        TestState slow(busy, "Slow", rec);
        TestState fast(busy, "Fast", rec);
        machine.getRootState().setDefault(on);
        on.setDefault(idle);
        on.setHistory(c.history);
        busy.setDefault(slow);
        idle.on(evStep, busy);
        slow.on(evDeeper, fast);
        on.on(evOff, off);
        off.on(evOn, on);

        machine.startBehavior();
        for (OMEventId id : {evStep, evDeeper, evOff}) {
            machine.gen(new OMEvent(id));
        }
        settle();
        EXPECT_EQ(rec.take(), (Lines{"+On", "+Idle", "-Idle", "+Busy", "+Slow", "-Slow", "+Fast", "-Fast", "-Busy",
                                     "-On", "+Off"}));

        machine.gen(new OMEvent(evOn));
        settle();
        EXPECT_EQ(rec.take(), c.reentry) << "history kind " << static_cast<int>(c.history);
    }
}

TEST_F(StateMachineTest, nullTransition_isTakenRightAfterEntry)
{
    TestMachine machine;
    Recorder& rec = machine.recorder;
    TestState start(machine.getRootState(), "Start", rec);
    TestState ready(machine.getRootState(), "Ready", rec);
    TestState check(machine.getRootState(), "Check", rec);
    TestState pass(machine.getRootState(), "Pass", rec);
    bool passes = false;
    machine.getRootState().setDefault(start);
    start.on(OMNullEventId, ready);
    ready.on(evGo, check);
    check.on(OMNullEventId, pass, &passes).on(evBack, ready);

    machine.startBehavior();
    EXPECT_EQ(rec.take(), (Lines{"+Start", "-Start", "+Ready"}));

    // A guarded null transition whose guard is false leaves the state where it is.
    machine.gen(new OMEvent(evGo));
    settle();
    EXPECT_EQ(rec.take(), (Lines{"-Ready", "+Check"}));

    passes = true;
    machine.gen(new OMEvent(evBack));
    machine.gen(new OMEvent(evGo));
    settle();
    EXPECT_EQ(rec.take(), (Lines{"-Check", "+Ready", "-Ready", "+Check", "-Check", "+Pass"}));
}

TEST_F(StateMachineTest, endlessNullTransitions_areReportedAndStopped)
{
    TestMachine machine;
    Recorder& rec = machine.recorder;
    TestState ping(machine.getRootState(), "Ping", rec);
    TestState pong(machine.getRootState(), "Pong", rec);
    TestState other(machine.getRootState(), "Other", rec);
    machine.getRootState().setDefault(ping);
    ping.on(OMNullEventId, pong).on(evGo, other);
    pong.on(OMNullEventId, ping).on(evGo, other);

    EXPECT_TRUE(machine.startBehavior());

    ASSERT_EQ(errors().size(), 1u);
    EXPECT_NE(errors()[0].find("null transitions of 'TestMachine' did not settle"), std::string::npos) << errors()[0];
    // The machine still takes events.
    rec.take();
    machine.gen(new OMEvent(evGo));
    settle();
    EXPECT_TRUE(other.isActive());
}

TEST_F(StateMachineTest, enteringAFinalState_completesItsOrState)
{
    TestMachine machine;
    Recorder& rec = machine.recorder;
    TestState job(machine.getRootState(), "Job", rec, OMStateKind::Or);
    TestState step(job, "Step", rec);
    TestState done(job, "Done", rec, OMStateKind::Final);
    TestState finished(machine.getRootState(), "Finished", rec);
    machine.getRootState().setDefault(job);
    job.setDefault(step);
    step.on(evStep, done);
    job.on(OMNullEventId, finished);

    machine.startBehavior();
    machine.gen(new OMEvent(evStep));
    settle();

    EXPECT_EQ(rec.take(), (Lines{"+Job", "+Step", "-Step", "+Done", "-Done", "-Job", "+Finished"}));
}

// ROOT { Work (And) { R1 { A1, A2, AF }, R2 { B1, B2, BF } }, Done }
struct AndMachine {
    TestMachine machine;
    Recorder& rec{machine.recorder};
    TestState work{machine.getRootState(), "Work", rec, OMStateKind::And};
    TestState r1{work, "R1", rec, OMStateKind::Or};
    TestState a1{r1, "A1", rec};
    TestState a2{r1, "A2", rec};
    TestState aFinal{r1, "AF", rec, OMStateKind::Final};
    TestState r2{work, "R2", rec, OMStateKind::Or};
    TestState b1{r2, "B1", rec};
    TestState b2{r2, "B2", rec};
    TestState bFinal{r2, "BF", rec, OMStateKind::Final};
    TestState done{machine.getRootState(), "Done", rec};

    AndMachine()
    {
        machine.getRootState().setDefault(work);
        r1.setDefault(a1);
        r2.setDefault(b1);
        a1.on(evStep, a2);
        a2.on(evBack, a1).on(evFinish, aFinal);
        b1.on(evStep, b2);
        b2.on(evFinish, bFinal);
        work.on(OMNullEventId, done);
        machine.startBehavior();
    }
};

TEST_F(StateMachineTest, andState_offersEachEventToEveryRegion)
{
    AndMachine m;
    EXPECT_EQ(m.rec.take(), (Lines{"+Work", "+R1", "+A1", "+R2", "+B1"}));

    m.machine.gen(new OMEvent(evStep));
    settle();
    EXPECT_EQ(m.rec.take(), (Lines{"-A1", "+A2", "-B1", "+B2"}));

    // Only one region knows the event.
    m.machine.gen(new OMEvent(evBack));
    settle();
    EXPECT_EQ(m.rec.take(), (Lines{"-A2", "+A1"}));
    EXPECT_TRUE(m.b2.isActive());
}

TEST_F(StateMachineTest, andState_completesWhenEveryRegionIsFinal)
{
    AndMachine m;
    m.machine.gen(new OMEvent(evStep));
    settle();
    m.rec.take();

    m.machine.gen(new OMEvent(evFinish));
    settle();

    EXPECT_EQ(m.rec.take(), (Lines{"-A2", "+AF", "-B2", "+BF", "-BF", "-R2", "-AF", "-R1", "-Work", "+Done"}));
}

TEST_F(StateMachineTest, andState_withOneRegionFinal_doesNotComplete)
{
    AndMachine m;
    m.a1.on(evFinish, m.aFinal);
    m.machine.gen(new OMEvent(evFinish));
    settle();

    EXPECT_EQ(m.rec.take(), (Lines{"+Work", "+R1", "+A1", "+R2", "+B1", "-A1", "+AF"}));
    EXPECT_TRUE(m.work.isActive());
}

TEST_F(StateMachineTest, triggeredOperation_isHandledOnTheCallersThreadBeforeItReturns)
{
    TestMachine machine;
    Recorder& rec = machine.recorder;
    TestState idle(machine.getRootState(), "Idle", rec);
    machine.getRootState().setDefault(idle);
    OMOSThreadId handledOn = 0;
    bool lockHeldMeanwhile = false;
    idle.act(evTrigger, [&](const OMEvent& event) {
        handledOn = OMOSFactory::instance()->getCurrentThreadId();
        EXPECT_EQ(machine.getCurrentEvent(), &event);
        std::thread other([&] {
            lockHeldMeanwhile = !machine.getLock().tryLock();
            if (!lockHeldMeanwhile) {
                machine.getLock().unlock();
            }
        });
        other.join();
    });
    machine.startBehavior();

    OMEvent trigger(evTrigger);
    EXPECT_TRUE(machine.takeTrigger(trigger));
    EXPECT_EQ(handledOn, OMOSFactory::instance()->getCurrentThreadId());
    EXPECT_TRUE(lockHeldMeanwhile);

    OMEvent unknown(evOtherTrigger);
    EXPECT_FALSE(machine.takeTrigger(unknown));
    EXPECT_EQ(machine.getCurrentEvent(), nullptr);
}

TEST_F(StateMachineTest, currentEvent_isTheEventBeingDispatched)
{
    TestMachine machine;
    Recorder& rec = machine.recorder;
    TestState idle(machine.getRootState(), "Idle", rec);
    machine.getRootState().setDefault(idle);
    idle.act(evGo, [&](const OMEvent& event) {
        rec.add(std::to_string(machine.getCurrentEventId()));
        rec.add(machine.getCurrentEvent() == &event ? "same" : "other");
    });
    machine.startBehavior();
    rec.take();

    machine.gen(new OMEvent(evGo));
    settle();

    EXPECT_EQ(rec.take(), (Lines{std::to_string(evGo), "same"}));
    EXPECT_EQ(machine.getCurrentEvent(), nullptr);
}

class DeletedMachine : public TestMachine {
public:
    DeletedMachine(OMThread& thread, bool& deleted) : TestMachine(&thread), m_deleted(deleted) {}
    ~DeletedMachine() override { m_deleted = true; }

private:
    bool& m_deleted;
};

TEST_F(StateMachineTest, endBehavior_leavesTheStates_dropsLaterEvents_andDeletesOnRequest)
{
    bool deleted = false;
    Recorder rec;
    // Both events are queued before the machine takes the first.
    OMThread thread("Ending", 0, 0, 10, OMThreadOptions{true});
    auto* machine = new DeletedMachine(thread, deleted);
    // The states live with the machine's owner; the machine never touches them after it ended.
    TestState running(machine->getRootState(), "Running", rec);
    running.act(evEnd, [&](const OMEvent&) {
        machine->endBehavior(true);
        rec.add(deleted ? "deleted early" : "still there");
    });
    running.act(evGo, [&](const OMEvent&) { rec.add("late event taken"); });
    running.timeoutOnEntry(1000);
    machine->getRootState().setDefault(running);
    machine->startBehavior();

    const int aliveBefore = CountedEvent::s_alive;
    machine->gen(new OMEvent(evEnd));
    machine->gen(new CountedEvent(evGo));
    thread.start();
    settle();

    EXPECT_EQ(rec.take(), (Lines{"+Running", "still there", "-Running"}));
    EXPECT_TRUE(deleted);
    EXPECT_EQ(CountedEvent::s_alive, aliveBefore);
    EXPECT_EQ(OMFramework::getTimerManager()->getPendingCount(), 0u);
}

TEST_F(StateMachineTest, endedBehavior_refusesNewEvents)
{
    TestMachine machine;
    TestState idle(machine.getRootState(), "Idle", machine.recorder);
    machine.getRootState().setDefault(idle);
    machine.startBehavior();

    machine.endBehavior();

    EXPECT_TRUE(machine.isBehaviorEnded());
    EXPECT_FALSE(idle.isActive());
    const int aliveBefore = CountedEvent::s_alive;
    EXPECT_FALSE(machine.gen(new CountedEvent(evGo)));
    EXPECT_EQ(CountedEvent::s_alive, aliveBefore);
    EXPECT_FALSE(machine.startBehavior());
}

}  // namespace
