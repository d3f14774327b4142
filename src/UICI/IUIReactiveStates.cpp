/*
 * Implements the life-cycle chart of IUIReactive as one handler per state. A state takes the
 * events it knows, moves the chart and calls the owner's step, hook or action; the rest goes to
 * OMState::handle, through which the enclosing states get their turn. The states add no data of
 * their own and reach the owner through getReactive. Initialising and deinitialising each pass
 * through a waiting state that is left when the confirmation event arrives.
 */
#include "UICI/IUIReactiveStates.h"

#include "UICI/CUIConfirmationToken.h"
#include "UICI/IUIReactive.h"
#include "UICI/UICIEvents.h"

namespace UICI {

namespace {

IUIReactive& ownerOf(const OMState& state)
{
    // The cast is unchecked, so it is valid only for states that belong to an IUIReactive.
    return static_cast<IUIReactive&>(state.getReactive());
}

// The event's token with a reference for the callee.
CUIConfirmationToken* tokenFor(const OMEvent& event)
{
    // This cast needs an event derived from evUICITokenEvent, so the helper is used only for
    // initialize and deinitialize events.
    CUIConfirmationToken* const token = static_cast<const evUICITokenEvent&>(event).token();
    if (token != nullptr) {
        token->addRef();
    }
    return token;
}

}  // namespace

IUIReactive_UIReactive::IUIReactive_UIReactive(OMState& parent, const char* name) : OMState(parent, name)
{
}

bool IUIReactive_UIReactive::handle(const OMEvent& event)
{
    if (ownerOf(*this).handleInAnyState(event)) {
        return true;
    }
    return OMState::handle(event);
}

IUIReactive_uninitialized::IUIReactive_uninitialized(OMState& parent) : OMState(parent, "uninitialized")
{
}

bool IUIReactive_uninitialized::handle(const OMEvent& event)
{
    IUIReactive& owner = ownerOf(*this);
    switch (event.getId()) {
    case evUICIInitializeId:
        // The chart enters initializing first, so that the confirmation following the step finds
        // the state that takes it.
        transitionTo(owner.m_initializing);
        owner.initializeStep(tokenFor(event));
        return true;
    case evUICITerminateId:
        owner.onTerminateWhileUninitialized();
        return true;
    default:
        return OMState::handle(event);
    }
}

IUIReactive_initializing::IUIReactive_initializing(OMState& parent) : OMState(parent, "initializing")
{
}

bool IUIReactive_initializing::handle(const OMEvent& event)
{
    IUIReactive& owner = ownerOf(*this);
    switch (event.getId()) {
    case evUICIConfirmDoneId:
        return transitionTo(owner.m_ready);
    // A failed initialisation goes back to uninitialized, from where initialize can be tried
    // again.
    case evUICIConfirmFailedId:
        return transitionTo(owner.m_uninitialized);
    default:
        return OMState::handle(event);
    }
}

IUIReactive_ready::IUIReactive_ready(OMState& parent) : OMState(parent, "ready")
{
}

bool IUIReactive_ready::handle(const OMEvent& event)
{
    IUIReactive& owner = ownerOf(*this);
    switch (event.getId()) {
    // The initialized and started states leave this event to their parent, so a deinitialize works
    // both before and after the start.
    case evUICIDeInitializeId:
        transitionTo(owner.m_uninitializing);
        owner.deinitializeStep(tokenFor(event));
        return true;
    default:
        if (owner.handleWhileReady(event)) {
            return true;
        }
        return OMState::handle(event);
    }
}

IUIReactive_initialized::IUIReactive_initialized(OMState& parent) : OMState(parent, "initialized")
{
}

bool IUIReactive_initialized::handle(const OMEvent& event)
{
    IUIReactive& owner = ownerOf(*this);
    switch (event.getId()) {
    case evUICIStartId:
        transitionTo(owner.m_started);
        owner.startThings();
        return true;
    default:
        return OMState::handle(event);
    }
}

IUIReactive_started::IUIReactive_started(OMState& parent) : OMState(parent, "started")
{
}

bool IUIReactive_started::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evUICIStartId:
        // A refused repeat goes on to the outer states instead of counting as handled.
        if (ownerOf(*this).startAgain()) {
            return true;
        }
        return OMState::handle(event);
    default:
        return OMState::handle(event);
    }
}

IUIReactive_uninitializing::IUIReactive_uninitializing(OMState& parent) : OMState(parent, "uninitializing")
{
}

bool IUIReactive_uninitializing::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evUICIConfirmDoneId:
        return transitionTo(ownerOf(*this).m_uninitialized);
    default:
        return OMState::handle(event);
    }
}

}  // namespace UICI
