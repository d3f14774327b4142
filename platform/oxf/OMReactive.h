// A reactive object: a hierarchical state machine that takes its events on one framework thread.
#pragma once

#include "oxf/IOxfTraceObserver.h"
#include "oxf/OMEvent.h"
#include "oxf/OMProtected.h"
#include "oxf/OMState.h"
#include "oxf/OMTimeout.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

class OMThread;
class OMReactive;

// Told once when the behaviour of an object it watches has started: on the
// thread that started it, after the initial transitions, with the object's
// lock held (so that removing the observer waits for the call). Events posted
// from the call are taken as usual.
class IOMStartObserver {
public:
    virtual void onBehaviorStarted(OMReactive& reactive) = 0;

protected:
    ~IOMStartObserver() = default;
};

// A derived class makes its states (children of `getRootState()`, the root
// is an Or state), sets the root's default sub-state and calls
// `startBehavior`. Events are queued with `gen` and taken one at a time on
// the bound thread, in the order of posting. Dispatch runs under the object's
// lock (`getLock`), which triggered operations take as well. The states must
// live as long as the object takes events; the framework does not touch them
// while the object is destroyed.
//
// Deleting the object (from any thread) first drops its queued events and
// waits until its thread has left its `handleEvent`, before any destructor
// runs: a thread woken from inside the dispatch may delete the object at
// once. An object that is not made with new (a member, a local) gets the same
// wait only in this class's destructor, after the derived part is gone: its
// owner stops its thread or lets its dispatch end first.
class OMReactive {
public:
    // Binds to `thread`; null binds to the framework's main thread.
    explicit OMReactive(OMThread* thread = nullptr);
    virtual ~OMReactive();

    OMReactive(const OMReactive&) = delete;
    OMReactive& operator=(const OMReactive&) = delete;

    // `delete` of a reactive object (through any base): waits for the
    // dispatch as described above, then destroys and frees the object. The
    // object comes from the global heap, as the delete frees it; the plain
    // delete is only for a constructor that throws.
    static void* operator new(std::size_t size);
    void operator delete(OMReactive* object, std::destroying_delete_t);
    static void operator delete(void* block) noexcept;
    // What that `delete` does, for a derived class whose own destroying
    // delete settles which base's delete applies.
    static void destroy(OMReactive* object);

    OMThread* getThread() const { return m_thread; }
    // Rebinds to another thread; events already queued on the old thread are
    // still taken there.
    void setThread(OMThread* thread);

    // Takes the default transition of the root on the calling thread, then the
    // null transitions. False when the behaviour was started before.
    bool startBehavior();
    bool isBehaviorStarted() const { return m_started; }
    // Watches the start (see `IOMStartObserver`); an observer added after the
    // start is not called. Each observer is removed before it goes.
    void addStartObserver(IOMStartObserver& observer);
    void removeStartObserver(IOMStartObserver& observer);

    // Queues `event` for this object on its thread. The framework owns the
    // event: it is destroyed after it was handled, or at once when the post is
    // refused (full queue, ended behaviour), unless it is marked to keep.
    // Answers false when refused.
    bool gen(OMEvent* event);

    // A triggered operation: the event (id `OMFirstTriggeredOperationId` and
    // up) is dispatched at once on the calling thread under the object's lock.
    // Answers whether a state consumed it. The caller keeps the event.
    bool takeTrigger(OMEvent& event);

    // The event being dispatched (null outside a dispatch; the null event
    // while null transitions and completions are offered).
    const OMEvent* getCurrentEvent() const { return m_currentEvent; }
    // `OMNullEventId` outside a dispatch.
    OMEventId getCurrentEventId() const;

    // Ends the behaviour after the current event: the active states are left,
    // pending time-outs cancelled and later events discarded. With
    // `deleteObject` the framework then deletes this object (it must have been
    // created with new).
    void endBehavior(bool deleteObject = false);
    // Ends the behaviour at once from any thread: waits for a dispatch under
    // way, drops the queued events and refuses later ones. The object stays
    // until its owner deletes it.
    void stopDispatching();
    bool isBehaviorEnded() const { return m_ended; }
    // Its thread is stopping and takes no more events (false without a thread).
    bool isThreadStopping() const;

    // True when `state` is in the active configuration.
    bool isIn(const OMState& state) const { return state.isActive(); }

    OMState& getRootState() { return m_root; }
    const OMState& getRootState() const { return m_root; }
    OMProtected& getLock() { return m_lock; }

    // Time-outs for this object, optionally bound to a state (cancelled when
    // that state is left). The time-out comes back as an `OMTimeout` event on
    // this object's thread. Answers `OMNoTimeout` when the table is full.
    OMTimeoutHandle scheduleTimeout(std::uint32_t ms, OMState* state = nullptr);
    void cancelTimeout(OMTimeoutHandle handle);

    // Called by the framework thread: dispatches one event taken from the
    // queue and then releases it. Events that arrive before `startBehavior`
    // or after `endBehavior`, and stale time-outs, are released unseen.
    void handleEvent(OMEvent* event);

    // Name used by framework error lines and the trace observer (explicit,
    // never a compiler type name).
    virtual const char* getReactiveName() const { return "OMReactive"; }

protected:
    // Called once when the behaviour has really ended: on the thread that
    // ended it, after the exit actions of the last active states ran and the
    // object's time-outs and queued events are gone, without the object's
    // lock held. With `endBehavior(true)` the object is deleted right after.
    virtual void onBehaviorEnded() {}

private:
    friend class OMState;

    // Dispatches `event` as the current event, then the null transitions.
    bool dispatchNow(const OMEvent& event);
    bool dispatchTo(OMState& state, const OMEvent& event);
    // `action` (with `callable`), when given, runs between the exits and the entries.
    void performTransition(OMState& source, OMState& target, void (*action)(void*) = nullptr, void* callable = nullptr);
    OMState* leastCommonAncestor(OMState& source, OMState& target);
    void enterTowards(OMState& state, OMState& target);
    void enterState(OMState& state);
    void enterDefault(OMState& state, bool deep);
    void exitActive(OMState& state);
    void runNullTransitions();
    OMState* findNewlyEntered(OMState& state);
    bool offerNull(OMState& state);
    // Completes `endBehavior` once no event is being dispatched.
    void finishEnd();
    // Tells the trace observer, if one is set, that `event` reached no state.
    void reportDropped(const OMEvent& event, OMDropReason reason) const;

    // Read by every thread that posts to the object.
    std::atomic<OMThread*> m_thread;
    std::atomic<bool> m_started{false};
    std::atomic<bool> m_ended{false};
    // Keeps what the dispatching thread writes for every event (the lock, the
    // current event) off the cache line the posting threads read.
    [[maybe_unused]] char m_postersLineEnd[64]{};
    OMProtected m_lock;
    OMState m_root;
    const OMEvent* m_currentEvent{nullptr};
    bool m_endRequested{false};
    bool m_deleteWhenEnded{false};
    bool m_transitionTaken{false};
    std::vector<IOMStartObserver*> m_startObservers;
    int m_dispatchDepth{0};
};
