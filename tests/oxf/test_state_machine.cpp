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
    // The order of the members matters: the machine owns the root state and the recorder, and each
    // state takes its parent in its constructor, so parents stand before their children.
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
        // Built anew on each call, since the addresses belong to this one machine. An unknown name
        // makes at() throw, so a misspelt table row fails the test instead of passing unseen.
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
    // States that hold both ends stay active: S11 to S2 leaves S alone. If one end contains the
    // other, the outer one is left and entered again, so S to S12 exits S11, S1 and S and then
    // enters down to S12, past the default S11. A target with children goes on to its default
    // leaf.
    const TransitionCase cases[] = {
        {"S11", "S12", {"Transition S11->S12", "Exit S11", "Enter S12"}},
        {"S11", "S2", {"Transition S11->S2", "Exit S11", "Exit S1", "Enter S2"}},
        {"S11", "S11", {"Transition S11->S11", "Exit S11", "Enter S11"}},
        {"S1", "S1", {"Transition S1->S1", "Exit S11", "Exit S1", "Enter S1", "Enter S11"}},
        {"S11", "T", {"Transition S11->T", "Exit S11", "Exit S1", "Exit S", "Enter T"}},
        {"S11", "S", {"Transition S11->S", "Exit S11", "Exit S1", "Exit S", "Enter S", "Enter S1", "Enter S11"}},
        {"S", "S12", {"Transition S->S12", "Exit S11", "Exit S1", "Exit S", "Enter S", "Enter S1", "Enter S12"}},
    };
    for (const TransitionCase& c : cases) {
        // A fresh machine for each row, so that it starts in S11 and carries no rule of an earlier
        // row.
        NestedMachine m;
        // The rule sits on the source, which need not be the active leaf. For S1 and S the event
        // is first offered to S11, which has no rule for it, and then climbs.
        m.byName(c.source).on(evGo, m.byName(c.target));
        ASSERT_TRUE(m.machine.startBehavior());
        EXPECT_EQ(m.rec.take(), (Lines{"Enter S", "Enter S1", "Enter S11"}));

        m.machine.gen(new OMEvent(evGo));
        settle();
        EXPECT_EQ(m.rec.take(), c.expected) << c.source << " -> " << c.target;
    }
}

// A state whose evGo leads to `target` with an action that notes itself.
class ActionTransitionState : public OMState {
public:
    // Takes a reference to the pointer, because the target may be a state that is built later, or
    // this state itself. The pointer is read when evGo arrives and must be set by then.
    ActionTransitionState(OMState& parent, const char* name, Recorder& recorder, OMState*& target)
        : OMState(parent, name), m_recorder(recorder), m_target(target)
    {
    }
    bool handle(const OMEvent& event) override
    {
        if (event.getId() != evGo) {
            return false;
        }
        // The action is handed over instead of being run here, so that it falls between the exits
        // and the entries.
        return transitionTo(*m_target, [this] { m_recorder.note("action"); });
    }

private:
    Recorder& m_recorder;
    OMState*& m_target;
};

TEST_F(StateMachineTest, transitionAction_runsAfterTheExitsAndBeforeTheEntries)
{
    struct Case {
        const char* target;
        Lines expected;
    };
    const Case cases[] = {
        {"S2", {"Transition S12->S2", "Exit S12", "Exit S1", "action", "Enter S2"}},
        {"S12", {"Transition S12->S12", "Exit S12", "action", "Enter S12"}},
        {"S", {"Transition S12->S", "Exit S12", "Exit S1", "Exit S", "action", "Enter S", "Enter S1", "Enter S11"}},
    };
    for (const Case& c : cases) {
        TestMachine machine;
        Recorder& rec = machine.recorder;
        OMState* target = nullptr;
        TestState s(machine.getRootState(), "S", rec);
        TestState s1(s, "S1", rec);
        ActionTransitionState s12(s1, "S12", rec, target);
        TestState s11(s1, "S11", rec);
        TestState s2(s, "S2", rec);
        machine.getRootState().setDefault(s);
        s.setDefault(s1);
        s1.setDefault(s11);
        // The default leaf is S11, so evBack first brings the machine into S12, the state under
        // test; the lines of that detour are thrown away before evGo is sent.
        s11.on(evBack, s12);
        // Can be filled just now, after all states exist, which is why the target is set last.
        const std::map<std::string, OMState*> states{{"S", &s}, {"S12", &s12}, {"S2", &s2}};
        target = states.at(c.target);
        machine.startBehavior();
        machine.gen(new OMEvent(evBack));
        settle();
        rec.take();
        machine.gen(new OMEvent(evGo));
        settle();
        EXPECT_EQ(rec.take(), c.expected) << c.target;
    }
}

TEST_F(StateMachineTest, unconsumedEvent_goesToTheParent_andIsDroppedAtTheRoot)
{
    NestedMachine m;
    m.s.act(evParent, [&](const OMEvent&) { m.rec.note("S took evParent"); });
    m.machine.startBehavior();
    m.rec.take();

    m.machine.gen(new OMEvent(evParent));
    // No state has a rule for this id, so it climbs from S11 through S1 and S to the root. There
    // it is reported as dropped, under its number 12, and not as an error.
    m.machine.gen(new OMEvent(evUnknown));
    settle();

    EXPECT_EQ(m.rec.take(), (Lines{"S took evParent", "Drop OMEvent#12"}));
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
        {OMHistory::None, {"Transition Off->On", "Exit Off", "Enter On", "Enter Idle"}},
        {OMHistory::Shallow, {"Transition Off->On", "Exit Off", "Enter On", "Enter Busy", "Enter Slow"}},
        {OMHistory::Deep, {"Transition Off->On", "Exit Off", "Enter On", "Enter Busy", "Enter Fast"}},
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
        // History is set on On alone, while Busy has none. Shallow therefore brings back Busy but
        // starts it at its default Slow; Deep goes down to Fast, the leaf that was active at the
        // exit.
        on.setHistory(c.history);
        busy.setDefault(slow);
        idle.on(evStep, busy);
        slow.on(evDeeper, fast);
        // evOff is handled by On, though Fast is the active leaf: neither Fast nor Busy takes it,
        // so it climbs.
        on.on(evOff, off);
        off.on(evOn, on);

        machine.startBehavior();
        // Ends with On left while Busy and Fast were active, both of them different from the
        // defaults; otherwise the three kinds could not be told apart.
        for (OMEventId id : {evStep, evDeeper, evOff}) {
            machine.gen(new OMEvent(id));
        }
        settle();
        // The same for all three kinds, since nothing has been remembered at the first entry.
        EXPECT_EQ(rec.take(), (Lines{"Enter On", "Enter Idle", "Transition Idle->Busy", "Exit Idle", "Enter Busy",
                                     "Enter Slow", "Transition Slow->Fast", "Exit Slow", "Enter Fast",
                                     "Transition On->Off", "Exit Fast", "Exit Busy", "Exit On", "Enter Off"}));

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
    // The null rule looks at the guard when the state has been entered; evBack is the way out
    // while the guard is false.
    check.on(OMNullEventId, pass, &passes).on(evBack, ready);

    machine.startBehavior();
    // No settle() is needed: the null transition has already been taken when startBehavior()
    // returns.
    EXPECT_EQ(rec.take(), (Lines{"Enter Start", "Transition Start->Ready", "Exit Start", "Enter Ready"}));

    // A guarded null transition whose guard is false leaves the state where it is.
    machine.gen(new OMEvent(evGo));
    settle();
    EXPECT_EQ(rec.take(), (Lines{"Transition Ready->Check", "Exit Ready", "Enter Check"}));

    // Written after settle(), when the machine's thread is idle, as that thread reads this plain
    // bool through the guard. The machine then goes back to Ready and enters Check anew, so that
    // the null transition is tried again.
    passes = true;
    machine.gen(new OMEvent(evBack));
    machine.gen(new OMEvent(evGo));
    settle();
    EXPECT_EQ(rec.take(), (Lines{"Transition Check->Ready", "Exit Check", "Enter Ready", "Transition Ready->Check",
                                 "Exit Ready", "Enter Check", "Transition Check->Pass", "Exit Check", "Enter Pass"}));
}

TEST_F(StateMachineTest, endlessNullTransitions_areReportedAndStopped)
{
    TestMachine machine;
    Recorder& rec = machine.recorder;
    TestState ping(machine.getRootState(), "Ping", rec);
    TestState pong(machine.getRootState(), "Pong", rec);
    TestState other(machine.getRootState(), "Other", rec);
    machine.getRootState().setDefault(ping);
    // Neither null rule has a guard, so the two states would hand over to each other for ever.
    ping.on(OMNullEventId, pong).on(evGo, other);
    pong.on(OMNullEventId, ping).on(evGo, other);

    // Starting still succeeds: the endless chain is cut off and reported, and the machine stays in
    // one of the two states.
    EXPECT_TRUE(machine.startBehavior());

    ASSERT_EQ(errors().size(), 1u);
    EXPECT_NE(errors()[0].find("null transitions of 'TestMachine' did not settle"), std::string::npos) << errors()[0];
    // The machine still takes events.
    rec.take();
    // Both states have a rule for evGo, so the test need not know in which of them the chain was
    // stopped.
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
    // Has no guard and yet is not taken when Job is entered: for a state with children the null
    // transition waits until a final state is reached, here Done.
    job.on(OMNullEventId, finished);

    machine.startBehavior();
    machine.gen(new OMEvent(evStep));
    settle();

    // Done is entered before Job is left, and the exits then run from the inside out.
    EXPECT_EQ(rec.take(), (Lines{"Enter Job", "Enter Step", "Transition Step->Done", "Exit Step", "Enter Done",
                                 "Transition Job->Finished", "Exit Done", "Exit Job", "Enter Finished"}));
}

// ROOT { Work (And) { R1 { A1, A2, AF }, R2 { B1, B2, BF } }, Done }
struct AndMachine {
    TestMachine machine;
    Recorder& rec{machine.recorder};
    // The children of an And state are its regions, active together. They are entered in the order
    // of their declaration, R1 before R2, and left in reverse, which the expected lines depend on.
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
        // evStep and evFinish have rules in both regions, evBack in the first alone. From the
        // start, one evStep followed by one evFinish takes both regions to their final states.
        a1.on(evStep, a2);
        a2.on(evBack, a1).on(evFinish, aFinal);
        b1.on(evStep, b2);
        b2.on(evFinish, bFinal);
        // The completion of Work: it is taken once both regions are final.
        work.on(OMNullEventId, done);
        // Started here, so the five entry lines are already in the recorder when a test gets the
        // machine.
        machine.startBehavior();
    }
};

TEST_F(StateMachineTest, andState_offersEachEventToEveryRegion)
{
    AndMachine m;
    EXPECT_EQ(m.rec.take(), (Lines{"Enter Work", "Enter R1", "Enter A1", "Enter R2", "Enter B1"}));

    m.machine.gen(new OMEvent(evStep));
    settle();
    // The first region finishes its whole transition before the second is offered the event.
    EXPECT_EQ(m.rec.take(),
              (Lines{"Transition A1->A2", "Exit A1", "Enter A2", "Transition B1->B2", "Exit B1", "Enter B2"}));

    // Only one region knows the event.
    m.machine.gen(new OMEvent(evBack));
    settle();
    EXPECT_EQ(m.rec.take(), (Lines{"Transition A2->A1", "Exit A2", "Enter A1"}));
    EXPECT_TRUE(m.b2.isActive());
}

TEST_F(StateMachineTest, andState_completesWhenEveryRegionIsFinal)
{
    AndMachine m;
    // Brings the regions to A2 and B2, where evFinish has its rules; the lines so far are then
    // thrown away.
    m.machine.gen(new OMEvent(evStep));
    settle();
    m.rec.take();

    m.machine.gen(new OMEvent(evFinish));
    settle();

    // R1 is final first, but Work stays until BF has been entered as well. The exits run from the
    // second region back to the first, with Work last.
    EXPECT_EQ(m.rec.take(),
              (Lines{"Transition A2->AF", "Exit A2", "Enter AF", "Transition B2->BF", "Exit B2", "Enter BF",
                     "Transition Work->Done", "Exit BF", "Exit R2", "Exit AF", "Exit R1", "Exit Work", "Enter Done"}));
}

TEST_F(StateMachineTest, andState_withOneRegionFinal_doesNotComplete)
{
    AndMachine m;
    // Gives A1 a direct way to its final state. B1 has no rule for evFinish, so the second region
    // stays where it is. The rule is added before any event is posted, while nothing goes through
    // the rules.
    m.a1.on(evFinish, m.aFinal);
    m.machine.gen(new OMEvent(evFinish));
    settle();

    // Nothing was taken from the recorder before, so the lines of the start come first.
    EXPECT_EQ(m.rec.take(), (Lines{"Enter Work", "Enter R1", "Enter A1", "Enter R2", "Enter B1", "Transition A1->AF",
                                   "Exit A1", "Enter AF"}));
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
        // The lock is tried from a second thread, as the question is whether others are kept out
        // while the handler runs. If it does get the lock, the same thread gives it back.
        std::thread other([&] {
            lockHeldMeanwhile = !machine.getLock().tryLock();
            if (!lockHeldMeanwhile) {
                machine.getLock().unlock();
            }
        });
        other.join();
    });
    machine.startBehavior();

    // Can live on the stack: the operation is done when takeTrigger() returns, so the event does
    // not have to outlast the call.
    OMEvent trigger(evTrigger);
    EXPECT_TRUE(machine.takeTrigger(trigger));
    // No settle() before these checks, since the call itself ran the handler. That is also why the
    // plain variables need no lock.
    EXPECT_EQ(handledOn, OMOSFactory::instance()->getCurrentThreadId());
    EXPECT_TRUE(lockHeldMeanwhile);

    OMEvent unknown(evOtherTrigger);
    // An operation that no state takes answers false, and afterwards no current event is left
    // behind.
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
        rec.note(std::to_string(machine.getCurrentEventId()));
        // Compares addresses: the handler must be given the very event the machine calls current,
        // not a copy.
        rec.note(machine.getCurrentEvent() == &event ? "same" : "other");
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
    // Keeps a reference to the flag, which the destructor sets; the flag must therefore outlive
    // the machine.
    DeletedMachine(OMThread& thread, bool& deleted) : TestMachine(&thread), m_deleted(deleted) {}
    ~DeletedMachine() override { m_deleted = true; }

private:
    bool& m_deleted;
};

TEST_F(StateMachineTest, endBehavior_leavesTheStates_dropsLaterEvents_andDeletesOnRequest)
{
    bool deleted = false;
    // The test has a recorder of its own, because the one inside the machine is gone by the time
    // the lines are read.
    Recorder rec;
    // Both events are queued before the machine takes the first.
    OMThread thread("Ending", 0, 0, 10, OMThreadOptions{true});
    auto* machine = new DeletedMachine(thread, deleted);
    // The states live with the machine's owner; the machine never touches them after it ended.
    TestState running(machine->getRootState(), "Running", rec);
    running.act(evEnd, [&](const OMEvent&) {
        // Asks for the deletion from within a handler of the same machine. It has to wait until
        // the handler has returned, which the next line checks by looking at the flag.
        machine->endBehavior(true);
        rec.note(deleted ? "deleted early" : "still there");
    });
    running.act(evGo, [&](const OMEvent&) { rec.note("late event taken"); });
    // A time-out far from due, still pending when the machine ends. The count of 0 at the end
    // shows that it does not survive the exit from Running.
    running.timeoutOnEntry(1000);
    machine->getRootState().setDefault(running);
    machine->startBehavior();

    // Compared with the value before, so that events still alive from elsewhere do not disturb the
    // check.
    const int aliveBefore = CountedEvent::s_alive;
    machine->gen(new OMEvent(evEnd));
    machine->gen(new CountedEvent(evGo));
    // Started after both events are queued, so evGo is certain to stand behind evEnd and to meet a
    // machine that has ended.
    thread.start();
    settle();

    // The exit follows the handler's note: the states are left after the handler has returned.
    // "late event taken" is missing because evGo reached no state.
    EXPECT_EQ(rec.take(), (Lines{"Enter Running", "still there", "Exit Running"}));
    EXPECT_TRUE(deleted);
    // The dropped event was freed as well, although no state ever saw it.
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
    // A refused event is freed too, so the caller must not delete it after gen() has answered
    // false.
    EXPECT_FALSE(machine.gen(new CountedEvent(evGo)));
    EXPECT_EQ(CountedEvent::s_alive, aliveBefore);
    // The end is final: the same machine cannot be started a second time.
    EXPECT_FALSE(machine.startBehavior());
}

}  // namespace

namespace {

// The tracing hook names every event that reaches no state, and why.
TEST_F(StateMachineTest, traceHook_reportsEventsThatReachNoState)
{
    // The thread stays still until start(), so the first event keeps its place in the queue and
    // the second finds no room.
    OMThread thread("Traced", 10, 0, 1, OMThreadOptions{true});
    TestMachine machine(&thread);
    TestState idle(machine.getRootState(), "Idle", machine.recorder);
    machine.getRootState().setDefault(idle);

    machine.gen(new OMEvent(evGo));                  // waits in the queue of one
    EXPECT_FALSE(machine.gen(new OMEvent(evBack)));  // the queue is full
    thread.start();
    // Has to come before startBehavior(): evGo must reach the machine while it is not started, or
    // it would be dropped for lack of a rule instead of being refused.
    settle();  // evGo arrives before the start
    machine.startBehavior();
    OMEvent unknownTrigger(evOtherTrigger);
    EXPECT_FALSE(machine.takeTrigger(unknownTrigger));  // no state takes it
    machine.endBehavior();
    EXPECT_FALSE(machine.gen(new OMEvent(evGo)));  // after the end

    // The second event is reported first: it is refused while being posted, whereas evGo is
    // refused when the thread takes it from the queue.
    EXPECT_EQ(machine.recorder.take(),
              (Lines{"Refuse OMEvent#2 queue-full", "Refuse OMEvent#1 not-started", "Enter Idle",
                     "Drop OMEvent#" + std::to_string(evOtherTrigger), "Exit Idle", "Refuse OMEvent#1 ended"}));
}

// Two recorders see the same reports; one that watches with a label prefixes it.
TEST_F(StateMachineTest, stateRecorder_watchesOneObjectUnderItsLabel)
{
    TestMachine first;
    TestMachine second;
    TestState a(first.getRootState(), "A", first.recorder);
    TestState b(second.getRootState(), "B", second.recorder);
    first.getRootState().setDefault(a);
    second.getRootState().setDefault(b);
    // Watches both machines beside their own recorders and takes nothing away from them. The
    // labels are what tells the lines of the two apart.
    CStateRecorder both;
    both.watch(first, "first");
    both.watch(second, "second");

    first.startBehavior();
    second.startBehavior();

    EXPECT_EQ(first.recorder.take(), (Lines{"Enter A"}));
    EXPECT_EQ(second.recorder.take(), (Lines{"Enter B"}));
    // The lines stand in the order in which the machines were started.
    EXPECT_EQ(both.take(), (Lines{"first: Enter A", "second: Enter B"}));
}

}  // namespace
