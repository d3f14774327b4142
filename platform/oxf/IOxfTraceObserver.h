// The framework's tracing hook: an optional observer told about every state change, time-out and lost event.
#pragma once

#include "oxf/OMEvent.h"

#include <cstdint>

class OMReactive;
class OMState;

// Why an event did not reach a state (`IOxfTraceObserver::onEventDropped`).
enum class OMDropReason : std::uint8_t {
    Unhandled,   // dispatched, but no state consumed it (dropped at the root)
    NotStarted,  // arrived before `startBehavior`; released unseen
    Ended,       // posted or arrived after `endBehavior`; refused or released unseen
    QueueFull,   // the thread's queue refused the post: it is full
    Stopping,    // the thread is stopping and refused the post
};

// One observer for the whole framework, set with `OXF::setTraceObserver`.
// The framework calls it on the thread that does the work, mostly with the
// reactive object's lock held: an observer only records (under a leaf lock of
// its own) and never calls back into the framework. The names are those the
// framework already has: `OMReactive::getReactiveName` and
// `OMState::getName`. The root state is not reported. Without an observer the
// framework pays one pointer test per report point.
class IOxfTraceObserver {
public:
    virtual ~IOxfTraceObserver() = default;

    // Reported before the state's entry action runs.
    virtual void onStateEntered(const OMReactive& reactive, const OMState& state) = 0;
    // Reported before the state's exit action runs.
    virtual void onStateExited(const OMReactive& reactive, const OMState& state) = 0;
    // Reported before the states are left (`transitionTo` from `source`).
    virtual void onTransition(const OMReactive& reactive, const OMState& source, const OMState& target) = 0;
    // A time-out of `delayMs` scheduled by `state` (null when scheduled without
    // a state) is taken: `stale` when it was cancelled after it had expired,
    // so it is ignored. Reported before it is dispatched.
    virtual void onTimeout(const OMReactive& reactive, const OMState* state, std::uint32_t delayMs, bool stale) = 0;
    // An event that no state took (see `OMDropReason`); reported before the event is released.
    virtual void onEventDropped(const OMReactive& reactive, const OMEvent& event, OMDropReason reason) = 0;
};
