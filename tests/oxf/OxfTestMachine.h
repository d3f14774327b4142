// Test helpers for the framework: a recorder, a scripted state, a reactive object and a counted event.
#pragma once

#include "oxf/OMEvent.h"
#include "oxf/OMReactive.h"
#include "oxf/OMState.h"
#include "support/CStateRecorder.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

// The shared state recorder; a test state adds "T:A@30" when A's own time-out
// is taken at 30 ms on the clock, and actions add free text.
using Recorder = CStateRecorder;

// A state driven by rules set up by the test.
class TestState : public OMState {
public:
    using Action = std::function<void(const OMEvent&)>;

    TestState(OMState& parent, const char* name, Recorder& recorder, OMStateKind kind = OMStateKind::Leaf);

    // Event `id` leads to `target` (only while `*guard` is true, when given).
    TestState& on(OMEventId id, OMState& target, const bool* guard = nullptr);
    // Event `id` runs `action` and is consumed.
    TestState& act(OMEventId id, Action action);
    // Entering schedules a state-bound time-out of `ms`; its expiry is recorded
    // and leads to `target` when given.
    TestState& timeoutOnEntry(std::uint32_t ms, OMState* target = nullptr);

    OMTimeoutHandle getTimeoutHandle() const { return m_timeout; }
    void cancelOwnTimeout() { cancelTimeout(m_timeout); }

    void enter() override;
    bool handle(const OMEvent& event) override;

private:
    struct Rule {
        OMEventId id;
        OMState* target;
        const bool* guard;
        Action action;
    };

    Recorder& m_recorder;
    std::vector<Rule> m_rules;
    std::uint32_t m_timeoutMs{0};
    bool m_timeoutOnEntry{false};
    OMState* m_timeoutTarget{nullptr};
    OMTimeoutHandle m_timeout{OMNoTimeout};
};

// Records its own states (only) in `recorder`.
class TestMachine : public OMReactive {
public:
    explicit TestMachine(OMThread* thread = nullptr) : OMReactive(thread) { recorder.watch(*this); }

    Recorder recorder;

protected:
    const char* getReactiveName() const override { return "TestMachine"; }
};

// An event that counts its living instances.
class CountedEvent : public OMEvent {
public:
    explicit CountedEvent(OMEventId id) : OMEvent(id) { ++s_alive; }
    ~CountedEvent() override { --s_alive; }

    static std::atomic<int> s_alive;
};

// Event ids of the tests.
enum : OMEventId {
    evGo = 1,
    evBack,
    evStep,
    evFinish,
    evOn,
    evOff,
    evDeeper,
    evCancel,
    evWait,
    evDelay,
    evParent,
    evUnknown,
    evEnd,
    evPing,
    evTrigger = OMFirstTriggeredOperationId + 1,
    evOtherTrigger,
};
