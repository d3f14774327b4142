/*
 * Runs the hierarchical state machine of one reactive object. `gen` queues an event on the
 * object's thread, from where it reaches `handleEvent`; `takeTrigger` dispatches on the caller's
 * thread instead. Both go through `dispatchNow` under the recursive `m_lock`: the innermost active
 * states are asked first, a handler may call `performTransition`, and null transitions then run
 * until the states settle. `m_dispatchDepth` counts nested dispatches, so an end requested inside
 * an action is carried out by `finishEnd` after the outermost dispatch has returned.
 */
#include "oxf/OMReactive.h"

#include "oxf/OMThread.h"
#include "oxf/OXF.h"
#include "oxf/internal/OMFramework.h"
#include "oxf/internal/OMTimerManager.h"
#include "oxf/internal/OMTraceHook.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace {

// A chain of null transitions longer than this is taken for an endless loop.
constexpr int kMaxNullTransitions = 100;

// One constant event serves all null transitions and completions; it is never queued or released.
const OMEvent& nullEvent()
{
    static const OMEvent event(OMNullEventId);
    return event;
}

// True when `state` lies strictly below `ancestor`.
bool isBelow(const OMState& state, const OMState* ancestor)
{
    for (const OMState* above = state.getParent(); above != nullptr; above = above->getParent()) {
        if (above == ancestor) {
            return true;
        }
    }
    return false;
}

// The sub-state of `ancestor` on the way down to `state` (which lies strictly below it).
OMState& childTowards(const OMState& ancestor, OMState& state)
{
    OMState* child = &state;
    while (child->getParent() != &ancestor) {
        child = child->getParent();
    }
    return *child;
}

// A region is complete when it is itself a final state or its active direct sub-state is one. A
// region without an active sub-state is not complete.
bool allRegionsFinal(const OMState& andState)
{
    for (const OMState* region : andState.getChildren()) {
        const OMState* active = region->getKind() == OMStateKind::Final ? region : region->getActiveChild();
        if (active == nullptr || active->getKind() != OMStateKind::Final) {
            return false;
        }
    }
    return true;
}

}  // namespace

OMReactive::OMReactive(OMThread* thread)
    : m_thread(thread != nullptr ? thread : OMThread::getMainThread()), m_root(*this)
{
}

// An object ended by `delete` was already swept by `stopDispatching` while its derived parts still
// existed; one that lives on the stack or inside another object gets its sweep here.
OMReactive::~OMReactive()
{
    if (OMTimerManager* timers = OMFramework::getTimerManager()) {
        timers->cancelReactive(*this);
    }
    OMThread::cancelEventsEverywhere(this);
    OMThread::waitForDispatchEnd(this);
}

void OMReactive::stopDispatching()
{
    // Taking the lock waits for a dispatch under way; from then on posts are
    // refused and events still arriving (a post under way, a time-out firing)
    // are released unseen. The queued events are dropped and the thread is
    // waited for until it left `handleEvent`.
    {
        OMResourceGuard guard(m_lock);
        m_ended = true;
    }
    OMThread::cancelEventsEverywhere(this);
    OMThread::waitForDispatchEnd(this);
}

void* OMReactive::operator new(std::size_t size)
{
    return ::operator new(size);
}

// A destroying delete receives the object before its destructor has run, which lets `destroy` stop
// dispatches while the derived class is still whole.
void OMReactive::operator delete(OMReactive* object, std::destroying_delete_t)
{
    destroy(object);
}

void OMReactive::operator delete(void* block) noexcept
{
    ::operator delete(block);
}

void OMReactive::destroy(OMReactive* object)
{
    // Nothing reaches the part being destroyed.
    object->stopDispatching();
    // The block starts at the most derived object, which may lie before its `OMReactive` part. The
    // cast needs the live object's type, so it has to come before the destructor call.
    void* const storage = dynamic_cast<void*>(object);
    object->~OMReactive();
    ::operator delete(storage);
}

void OMReactive::setThread(OMThread* thread)
{
    m_thread = thread != nullptr ? thread : OMThread::getMainThread();
}

// Answers false on a second call or after the end, and true even when an entry action has already
// requested the end.
bool OMReactive::startBehavior()
{
    bool finish = false;
    {
        OMResourceGuard guard(m_lock);
        if (m_started || m_ended) {
            return false;
        }
        m_started = true;
        // Keeps an `endBehavior` called by an entry action from ending the object in the middle of
        // the entry; it only sets the request, which is read below.
        ++m_dispatchDepth;
        m_transitionTaken = false;
        enterState(m_root);
        enterDefault(m_root, false);
        runNullTransitions();
        // The member list is emptied before the walk, so an observer that removes itself in its
        // callback does not change the list being walked.
        for (IOMStartObserver* observer : std::exchange(m_startObservers, {})) {
            observer->onBehaviorStarted(*this);
        }
        --m_dispatchDepth;
        finish = m_endRequested;
    }
    // Outside the guard's scope, because `finishEnd` may delete the object together with the lock
    // that the guard would still have to release.
    if (finish) {
        finishEnd();
    }
    return true;
}

void OMReactive::addStartObserver(IOMStartObserver& observer)
{
    OMResourceGuard guard(m_lock);
    if (!m_started &&
        std::find(m_startObservers.begin(), m_startObservers.end(), &observer) == m_startObservers.end()) {
        m_startObservers.push_back(&observer);
    }
}

void OMReactive::removeStartObserver(IOMStartObserver& observer)
{
    OMResourceGuard guard(m_lock);
    std::erase(m_startObservers, &observer);
}

// The event is handed over whatever the answer: a refused one is released here, and a queued one
// may be handled and destroyed before this call returns. Afterwards the caller may use only an
// event marked to be kept. A null event answers false.
bool OMReactive::gen(OMEvent* event)
{
    if (event == nullptr) {
        return false;
    }
    event->setDestination(this);
    // Read once, so that a `setThread` meanwhile cannot make the test, the post and the drop
    // reason refer to different threads.
    OMThread* const thread = m_thread.load();
    if (m_ended || thread == nullptr || !thread->queue(event)) {
        OMDropReason reason = OMDropReason::QueueFull;
        if (m_ended || thread == nullptr) {
            reason = OMDropReason::Ended;
        } else if (thread->isStopping()) {
            reason = OMDropReason::Stopping;
        }
        reportDropped(*event, reason);
        OMEvent::release(event);
        return false;
    }
    return true;
}

bool OMReactive::isThreadStopping() const
{
    const OMThread* const thread = m_thread.load();
    return thread != nullptr && thread->isStopping();
}

// Waits for a dispatch under way on another thread; called from an action, it nests through the
// recursive lock. Unlike `handleEvent` it does not release the event, which stays the caller's.
bool OMReactive::takeTrigger(OMEvent& event)
{
    bool consumed = false;
    bool finish = false;
    {
        OMResourceGuard guard(m_lock);
        if (!m_started || m_ended || m_endRequested) {
            reportDropped(event, m_started ? OMDropReason::Ended : OMDropReason::NotStarted);
            return false;
        }
        consumed = dispatchNow(event);
        if (!consumed) {
            reportDropped(event, OMDropReason::Unhandled);
        }
        // A nested trigger leaves the end to the outer dispatch: called from an action at depth 1,
        // it returns to depth 1, not 0, and the request stays set.
        finish = m_endRequested && m_dispatchDepth == 0;
    }
    if (finish) {
        finishEnd();
    }
    return consumed;
}

// Outside a dispatch this answers the null id, the same as during a null transition.
OMEventId OMReactive::getCurrentEventId() const
{
    return m_currentEvent != nullptr ? m_currentEvent->getId() : OMNullEventId;
}

// Outside a dispatch the end happens before this returns, so with `deleteObject` the object is
// then gone. From an action only the request is recorded. A later call without `deleteObject` does
// not withdraw a deletion already asked for.
void OMReactive::endBehavior(bool deleteObject)
{
    bool now = false;
    {
        OMResourceGuard guard(m_lock);
        m_endRequested = true;
        if (deleteObject) {
            m_deleteWhenEnded = true;
        }
        now = m_dispatchDepth == 0;
    }
    if (now) {
        finishEnd();
    }
}

// A refusal is reported and answered with `OMNoTimeout`, which `cancelTimeout` ignores, so a
// caller can keep and cancel the handle without testing it.
OMTimeoutHandle OMReactive::scheduleTimeout(std::uint32_t ms, OMState* state)
{
    OMTimerManager* const timers = OMFramework::getTimerManager();
    char text[200];
    if (timers == nullptr) {
        std::snprintf(text, sizeof text, "OXF: time-out of %u ms for '%s' refused: the framework is not initialised",
                      static_cast<unsigned>(ms), getReactiveName());
        OXF::reportError(text);
        return OMNoTimeout;
    }
    const OMTimeoutHandle handle = timers->schedule(*this, state, ms);
    if (handle == OMNoTimeout) {
        std::snprintf(text, sizeof text, "OXF: time-out table full (%zu pending): time-out of %u ms for '%s' refused",
                      timers->getPendingCount(), static_cast<unsigned>(ms), getReactiveName());
        OXF::reportError(text);
    }
    return handle;
}

void OMReactive::cancelTimeout(OMTimeoutHandle handle)
{
    if (handle == OMNoTimeout) {
        return;
    }
    if (OMTimerManager* timers = OMFramework::getTimerManager()) {
        timers->cancel(handle);
    }
}

void OMReactive::handleEvent(OMEvent* event)
{
    if (event == nullptr) {
        return;
    }
    bool finish = false;
    {
        OMResourceGuard guard(m_lock);
        const bool running = m_started && !m_ended && !m_endRequested;
        bool deliver = running;
        IOxfTraceObserver* const observer = OMTraceHook::get();
        if (event->isTimeout()) {
            // The table entry is settled even when the object takes no more events.
            const auto* timeout = dynamic_cast<const OMTimeout*>(event);
            OMTimerManager* const timers = OMFramework::getTimerManager();
            const bool wanted = timeout != nullptr && timers != nullptr && timers->takeFired(timeout->getHandle());
            deliver = deliver && wanted;
            if (observer != nullptr && running && timeout != nullptr) {
                observer->onTimeout(*this, timeout->getState(), timeout->getDelayMs(), !wanted);
            }
        }
        // A cancelled time-out on a running object takes neither branch: it is not a lost event,
        // and the observer has already been told that it is stale.
        if (deliver) {
            if (!dispatchNow(*event)) {
                reportDropped(*event, OMDropReason::Unhandled);
            }
        } else if (!running) {
            reportDropped(*event, m_started ? OMDropReason::Ended : OMDropReason::NotStarted);
        }
        // The request stays set after the end, so without the test of `m_ended` each late event
        // would run `finishEnd` again.
        finish = m_endRequested && !m_ended && m_dispatchDepth == 0;
    }
    // Released before the end is carried out, since `dispose` may hand the event back to an object
    // that `finishEnd` would delete.
    OMEvent::release(event);
    if (finish) {
        finishEnd();
    }
}

// The current event and the taken mark are saved and restored so that dispatches can nest. If the
// action for event 5 takes trigger 31000, `getCurrentEventId` answers 31000 inside it and 5 again
// afterwards.
bool OMReactive::dispatchNow(const OMEvent& event)
{
    const OMEvent* const previousEvent = m_currentEvent;
    const bool previousTaken = m_transitionTaken;
    m_currentEvent = &event;
    ++m_dispatchDepth;
    m_transitionTaken = false;
    bool consumed = dispatchTo(m_root, event);
    // A transition counts as consumption even when the handler answered false. The mark has to be
    // read here, because the null transitions below overwrite it.
    consumed = consumed || m_transitionTaken;
    runNullTransitions();
    --m_dispatchDepth;
    m_transitionTaken = previousTaken;
    m_currentEvent = previousEvent;
    return consumed;
}

bool OMReactive::dispatchTo(OMState& state, const OMEvent& event)
{
    bool consumed = false;
    if (state.m_kind == OMStateKind::And) {
        // Every region gets the event, unless one of them leaves the And state.
        for (OMState* region : state.m_children) {
            if (!state.m_active) {
                break;
            }
            if (region->m_active) {
                // The call stands left of `||` on purpose: the other way round, a region that
                // consumed the event would keep it from the regions after it.
                consumed = dispatchTo(*region, event) || consumed;
            }
        }
    } else if (state.m_activeChild != nullptr) {
        consumed = dispatchTo(*state.m_activeChild, event);
    }
    // The state itself may have been left while a sub-state handled the event, so its activity is
    // tested again.
    if (!consumed && state.m_active) {
        consumed = state.handle(event);
    }
    return consumed;
}

// Leaves the source side innermost first, runs the action between exit and entry, then enters the
// target side outermost first. From A1 in A to B1 in B, both under the root: exit A1, exit A,
// action, enter B, enter B1. A refused transition does not run the action or set the taken mark.
void OMReactive::performTransition(OMState& source, OMState& target, void (*action)(void*), void* callable)
{
    char text[200];
    if (&source.m_reactive != this || &target.m_reactive != this) {
        std::snprintf(text, sizeof text, "OXF: transition '%s' -> '%s' crosses objects; ignored", source.m_name,
                      target.m_name);
        OXF::reportError(text);
        return;
    }
    if (!source.m_active) {
        std::snprintf(text, sizeof text, "OXF: transition from inactive state '%s' of '%s' ignored", source.m_name,
                      getReactiveName());
        OXF::reportError(text);
        return;
    }
    if (IOxfTraceObserver* observer = OMTraceHook::get()) {
        observer->onTransition(*this, source, target);
    }
    OMState* lca = leastCommonAncestor(source, target);
    if (lca == nullptr) {
        lca = &m_root;
    }
    if (&source == lca) {
        // Only the root is its own least common ancestor: leave everything below it.
        if (lca->m_kind == OMStateKind::And) {
            for (OMState* region : lca->m_children) {
                exitActive(*region);
            }
        } else if (lca->m_activeChild != nullptr) {
            exitActive(*lca->m_activeChild);
        }
    } else {
        exitActive(childTowards(*lca, source));
    }
    if (action != nullptr) {
        action(callable);
    }
    // True only for a transition to the root, which has nothing above it: the root is not left, so
    // its defaults are entered without its entry action running again.
    if (&target == lca) {
        enterDefault(*lca, false);
    } else {
        enterTowards(childTowards(*lca, target), target);
    }
    m_transitionTaken = true;
}

// With A1 and A2 inside A, A1 to A2 gives A, while A1 to A gives A's parent, so A is left and
// entered anew. Null comes back when either state is the root; the caller then uses the root.
OMState* OMReactive::leastCommonAncestor(OMState& source, OMState& target)
{
    // Strictly above both: a transition to the state itself, to one of its
    // ancestors or to one of its sub-states leaves and re-enters it.
    OMState* lca = source.m_parent;
    if (&source != &target) {
        while (lca != nullptr && !isBelow(target, lca)) {
            lca = lca->m_parent;
        }
    }
    // Regions of an And state are never left on their own.
    while (lca != nullptr && lca->m_kind == OMStateKind::And) {
        lca = lca->m_parent;
    }
    return lca;
}

// Enters the path down to `target`. At an And state on the way, the regions that do not hold the
// target are entered by default, in order, so that none stays inactive.
void OMReactive::enterTowards(OMState& state, OMState& target)
{
    enterState(state);
    if (&state == &target) {
        enterDefault(state, false);
        return;
    }
    OMState& next = childTowards(state, target);
    if (state.m_kind == OMStateKind::And) {
        for (OMState* region : state.m_children) {
            if (region == &next) {
                enterTowards(*region, target);
            } else {
                enterState(*region);
                enterDefault(*region, false);
            }
        }
    } else {
        enterTowards(next, target);
    }
}

void OMReactive::enterState(OMState& state)
{
    state.m_active = true;
    state.m_newlyEntered = true;
    // Several regions of an And state are active at once, so they are tracked by their own
    // `m_active`; `m_activeChild` can name only one.
    if (state.m_parent != nullptr && state.m_parent->m_kind != OMStateKind::And) {
        state.m_parent->m_activeChild = &state;
    }
    if (IOxfTraceObserver* observer = OMTraceHook::get(); observer != nullptr && state.m_parent != nullptr) {
        observer->onStateEntered(*this, state);
    }
    state.enter();
}

// `deep` carries deep history downwards. If A has deep history and was last in B, and B in C, A
// picks B and B picks C even without history of its own; with shallow history on A, B would enter
// its default.
void OMReactive::enterDefault(OMState& state, bool deep)
{
    if (state.m_kind == OMStateKind::And) {
        for (OMState* region : state.m_children) {
            enterState(*region);
            enterDefault(*region, deep);
        }
        return;
    }
    if (state.m_kind != OMStateKind::Or || state.m_children.empty()) {
        return;
    }
    OMState* child = state.m_default;
    if ((deep || state.m_history != OMHistory::None) && state.m_lastActiveChild != nullptr) {
        child = state.m_lastActiveChild;
    }
    if (child == nullptr) {
        char text[200];
        std::snprintf(text, sizeof text, "OXF: state '%s' of '%s' has no default sub-state; entering '%s'",
                      state.m_name, getReactiveName(), state.m_children.front()->m_name);
        OXF::reportError(text);
        child = state.m_children.front();
    }
    enterState(*child);
    enterDefault(*child, deep || state.m_history == OMHistory::Deep);
}

// Sub-states are left before their parent, and regions in the reverse of their entry order.
void OMReactive::exitActive(OMState& state)
{
    if (!state.m_active) {
        return;
    }
    if (state.m_kind == OMStateKind::And) {
        for (auto region = state.m_children.rbegin(); region != state.m_children.rend(); ++region) {
            exitActive(**region);
        }
    } else if (state.m_activeChild != nullptr) {
        exitActive(*state.m_activeChild);
    }
    if (IOxfTraceObserver* observer = OMTraceHook::get(); observer != nullptr && state.m_parent != nullptr) {
        observer->onStateExited(*this, state);
    }
    state.exit();
    // Cleared after the exit action, which still sees its state active. Time-outs are cancelled
    // later still, so one that the exit action schedules for this state goes too.
    state.m_active = false;
    state.m_newlyEntered = false;
    if (OMTimerManager* timers = OMFramework::getTimerManager()) {
        timers->cancelState(state);
    }
    OMState* const parent = state.m_parent;
    if (parent != nullptr && parent->m_kind != OMStateKind::And) {
        // History returns to the last sub-state, but not to a completed (final) one.
        parent->m_lastActiveChild = state.m_kind == OMStateKind::Final ? nullptr : &state;
        parent->m_activeChild = nullptr;
    }
}

void OMReactive::runNullTransitions()
{
    const OMEvent* const previousEvent = m_currentEvent;
    m_currentEvent = &nullEvent();
    int taken = 0;
    for (;;) {
        // Searched from the root each time, because a transition taken in the previous step may
        // have changed which states are active.
        OMState* const state = findNewlyEntered(m_root);
        if (state == nullptr) {
            break;
        }
        // Cleared before the offer: a transition from the state to itself marks it again, and
        // clearing afterwards would lose that mark.
        state->m_newlyEntered = false;
        if (offerNull(*state) && ++taken >= kMaxNullTransitions) {
            char text[200];
            std::snprintf(text, sizeof text,
                          "OXF: null transitions of '%s' did not settle after %d steps "
                          "(last from state '%s'); stopped",
                          getReactiveName(), kMaxNullTransitions, state->m_name);
            OXF::reportError(text);
            // Marks left over would make the next dispatch resume the same loop.
            while (OMState* pending = findNewlyEntered(m_root)) {
                pending->m_newlyEntered = false;
            }
            break;
        }
    }
    m_currentEvent = previousEvent;
}

OMState* OMReactive::findNewlyEntered(OMState& state)
{
    if (!state.m_active) {
        return nullptr;
    }
    if (state.m_newlyEntered) {
        if (state.m_kind == OMStateKind::Leaf || state.m_kind == OMStateKind::Final) {
            return &state;
        }
        // Composite states take no null transitions of their own.
        state.m_newlyEntered = false;
    }
    if (state.m_kind == OMStateKind::And) {
        for (OMState* region : state.m_children) {
            if (OMState* found = findNewlyEntered(*region)) {
                return found;
            }
        }
        return nullptr;
    }
    return state.m_activeChild != nullptr ? findNewlyEntered(*state.m_activeChild) : nullptr;
}

// The answer rests on `m_transitionTaken`, not on the result of `handle`, so a reaction without a
// transition does not count towards the limit.
bool OMReactive::offerNull(OMState& state)
{
    m_transitionTaken = false;
    const OMEvent& event = nullEvent();
    if (state.m_kind != OMStateKind::Final) {
        state.handle(event);
        return m_transitionTaken;
    }
    // Completion: the parent of a final state, then an And state whose regions are all final.
    OMState* const parent = state.m_parent;
    if (parent == nullptr || !parent->m_active) {
        return false;
    }
    parent->handle(event);
    if (m_transitionTaken) {
        return true;
    }
    OMState* const andState = parent->m_parent;
    // With regions R1 and R2, reaching the final state of R1 is offered to R1 alone; the And state
    // is asked once R2 has reached its final state as well.
    if (andState != nullptr && andState->m_kind == OMStateKind::And && andState->m_active &&
        allRegionsFinal(*andState)) {
        andState->handle(event);
    }
    return m_transitionTaken;
}

// May run again after the end, for example for a later `endBehavior(true)`; then the states are
// not left again and `onBehaviorEnded` is not repeated, but the deletion still happens.
void OMReactive::finishEnd()
{
    bool deleteIt = false;
    bool endedNow = false;
    {
        OMResourceGuard guard(m_lock);
        if (!m_ended) {
            // Set before the states are left, so `gen` refuses events that exit actions post to
            // this object.
            m_ended = true;
            endedNow = true;
            if (m_started) {
                // An `endBehavior` called by an exit action then only records its wish; a deletion
                // asked for there is picked up below.
                ++m_dispatchDepth;
                exitActive(m_root);
                --m_dispatchDepth;
            }
            if (OMTimerManager* timers = OMFramework::getTimerManager()) {
                timers->cancelReactive(*this);
            }
        }
        // Taken and cleared under the lock, so that only one call carries out the deletion.
        deleteIt = m_deleteWhenEnded;
        m_deleteWhenEnded = false;
    }
    OMThread::cancelEventsEverywhere(this);
    if (endedNow) {
        onBehaviorEnded();
    }
    // The last step, since no member may be used after it; the callers of `finishEnd` return only
    // local values.
    if (deleteIt) {
        delete this;
    }
}

// Has to come before the event is released, because the observer reads it. `gen` does not take the
// object's lock for this call.
void OMReactive::reportDropped(const OMEvent& event, OMDropReason reason) const
{
    if (IOxfTraceObserver* observer = OMTraceHook::get()) {
        observer->onEventDropped(*this, event, reason);
    }
}
