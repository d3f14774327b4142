// A state of a reactive object's hierarchical state machine.
#pragma once

#include "oxf/OMEvent.h"
#include "oxf/OMTimeout.h"

#include <cstdint>
#include <type_traits>
#include <vector>

class OMReactive;

enum class OMStateKind : std::uint8_t {
    Leaf,   // no sub-states
    Or,     // exactly one active sub-state; has a default sub-state (a Leaf
            // given sub-states becomes an Or state)
    And,    // every sub-state (each an Or region) is active at once
    Final,  // a final leaf: entering it completes its parent
};

enum class OMHistory : std::uint8_t {
    None,     // default entry always goes to the default sub-state
    Shallow,  // default entry returns to the last active sub-state (not to a final one)
    Deep,     // default entry restores the whole last active sub-configuration
};

// States are objects owned by their reactive object (usually one member per
// state). A state class overrides only `enter`, `exit` and `handle`;
// `handle` answers true when it consumed the event. An event a state does not
// consume goes to its parent; an event nobody consumes is dropped at the root.
//
// Null transitions: after every transition the framework offers the null
// event (id `OMNullEventId`) to each newly entered leaf; a leaf with a null
// transition takes it in `handle`. When a Final state is entered, the null
// event is offered to its parent (an Or state, or, when every region of an And
// state is final, to the And state): that is the completion event.
class OMState {
public:
    // The root state of a reactive object.
    explicit OMState(OMReactive& reactive, const char* name = "ROOT");
    // A sub-state of `parent`.
    OMState(OMState& parent, const char* name, OMStateKind kind = OMStateKind::Leaf);
    virtual ~OMState();

    OMState(const OMState&) = delete;
    OMState& operator=(const OMState&) = delete;

    virtual void enter() {}
    virtual void exit() {}
    virtual bool handle(const OMEvent& event);

    const char* getName() const { return m_name; }
    OMState* getParent() const { return m_parent; }
    OMReactive& getReactive() const { return m_reactive; }
    OMStateKind getKind() const { return m_kind; }
    bool isActive() const { return m_active; }

    // Or states: the default sub-state (required before the state is entered)
    // and the history kind.
    void setDefault(OMState& child);
    void setHistory(OMHistory history) { m_history = history; }
    // And states and Or states: the sub-states in declaration order.
    const std::vector<OMState*>& getChildren() const { return m_children; }
    OMState* getActiveChild() const { return m_activeChild; }
    // The sub-state that was active when this state was last left (or that
    // was left last inside it); null before any was left. For transitions
    // that return by history only where the chart says so.
    OMState* getLastActiveChild() const { return m_lastActiveChild; }

protected:
    // From `handle` only: leave the active configuration up to the least
    // common ancestor of this state and `target`, enter down to `target` and
    // make its default entry. Transitions are external: a target equal to this
    // state, one of its ancestors or one of its sub-states leaves and re-enters
    // this state (a target ancestor is re-entered as well). The regions of an
    // And state are never left alone: a transition between them leaves and
    // re-enters the And state. Answers true so that `handle` can return it.
    bool transitionTo(OMState& target);
    // The same with the transition's own action, run after the source
    // configuration was left and before the target is entered (exit actions,
    // then `action`, then entry actions).
    template <typename Action> bool transitionTo(OMState& target, Action&& action)
    {
        using Callable = std::remove_reference_t<Action>;
        transitionWithAction(
            target, [](void* callable) { (*static_cast<Callable*>(callable))(); },
            const_cast<void*>(static_cast<const void*>(&action)));
        return true;
    }

    // Schedules a time-out of `ms` for this state; it is cancelled
    // automatically when the state is left. Answers 0 when the time-out table is full.
    OMTimeoutHandle scheduleTimeout(std::uint32_t ms);
    // Cancels a time-out; harmless for 0 or a handle that already fired.
    void cancelTimeout(OMTimeoutHandle& handle);
    // True when `event` is the time-out `handle`.
    static bool isTimeout(const OMEvent& event, OMTimeoutHandle handle);

private:
    friend class OMReactive;

    void transitionWithAction(OMState& target, void (*action)(void*), void* callable);

    OMReactive& m_reactive;
    OMState* m_parent;
    const char* m_name;
    OMStateKind m_kind;
    OMHistory m_history{OMHistory::None};
    bool m_active{false};
    bool m_newlyEntered{false};  // entered by the last transition; null transitions pending
    OMState* m_default{nullptr};
    OMState* m_activeChild{nullptr};
    OMState* m_lastActiveChild{nullptr};
    std::vector<OMState*> m_children;
};
