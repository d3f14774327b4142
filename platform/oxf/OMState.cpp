/*
 * Links states into a tree as they are constructed, parents before their sub-states, and passes a
 * state's transitions and time-outs on to its reactive object, with the state itself as source or
 * owner.
 */
#include "oxf/OMState.h"

#include "oxf/OMReactive.h"
#include "oxf/OXF.h"

#include <cstdio>

OMState::OMState(OMReactive& reactive, const char* name)
    : m_reactive(reactive), m_parent(nullptr), m_name(name), m_kind(OMStateKind::Or)
{
}

OMState::OMState(OMState& parent, const char* name, OMStateKind kind)
    : m_reactive(parent.m_reactive), m_parent(&parent), m_name(name), m_kind(kind)
{
    if (parent.m_kind == OMStateKind::Leaf) {
        // A state that is given sub-states is a composite.
        parent.m_kind = OMStateKind::Or;
    } else if (parent.m_kind == OMStateKind::Final) {
        char text[160];
        std::snprintf(text, sizeof text, "OXF: final state '%s' cannot have the sub-state '%s'", parent.m_name, name);
        OXF::reportError(text);
    }
    // Construction order becomes the order of `getChildren`; the vector holds plain pointers and
    // owns nothing.
    parent.m_children.push_back(this);
}

OMState::~OMState() = default;

bool OMState::handle(const OMEvent& /*event*/)
{
    return false;
}

void OMState::setDefault(OMState& child)
{
    // Only a direct sub-state is accepted: a grandchild is reported and the earlier default stays.
    if (child.m_parent != this) {
        char text[160];
        std::snprintf(text, sizeof text, "OXF: '%s' is no sub-state of '%s'; default not set", child.m_name, m_name);
        OXF::reportError(text);
        return;
    }
    m_default = &child;
}

bool OMState::transitionTo(OMState& target)
{
    m_reactive.performTransition(*this, target);
    return true;
}

// `callable` may point to a temporary of the `transitionTo` template, so it is only good until
// this call returns.
void OMState::transitionWithAction(OMState& target, void (*action)(void*), void* callable)
{
    m_reactive.performTransition(*this, target, action, callable);
}

OMTimeoutHandle OMState::scheduleTimeout(std::uint32_t ms)
{
    return m_reactive.scheduleTimeout(ms, this);
}

void OMState::cancelTimeout(OMTimeoutHandle& handle)
{
    m_reactive.cancelTimeout(handle);
    // Clearing the caller's variable makes `isTimeout` answer false for it from now on.
    handle = OMNoTimeout;
}

bool OMState::isTimeout(const OMEvent& event, OMTimeoutHandle handle)
{
    // A cleared handle matches no event, whatever handle that event carries.
    if (handle == OMNoTimeout || !event.isTimeout()) {
        return false;
    }
    const auto* timeout = dynamic_cast<const OMTimeout*>(&event);
    return timeout != nullptr && timeout->getHandle() == handle;
}
