#include "UICEby/CUICEbyControlStates.h"

#include "UICEby/CUICEbyControl.h"
#include "UICEby/UICEbyEvents.h"

#include "UICI/CUIConfirmationToken.h"

namespace UICEby {

namespace {

// The event's token with a reference for the callee.
UICI::CUIConfirmationToken* tokenFor(const OMEvent& event)
{
    UICI::CUIConfirmationToken* const token = static_cast<const UICI::evUICITokenEvent&>(event).token();
    if (token != nullptr) {
        token->addRef();
    }
    return token;
}

}  // namespace

CUICEbyControl_EbyControl::CUICEbyControl_EbyControl(CUICEbyControl& owner, OMState& parent)
    : OMState(parent, "EbyControl"), m_owner(owner)
{
}

bool CUICEbyControl_EbyControl::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evUICEbyTerminateId:
        m_owner.onTerminateEvent();
        return true;
    case evUICEbyDesignChangedId:
        m_owner.onDesignChangedEvent();
        return true;
    default:
        return OMState::handle(event);
    }
}

CUICEbyControl_uninitialized::CUICEbyControl_uninitialized(CUICEbyControl& owner, OMState& parent)
    : OMState(parent, "uninitialized"), m_owner(owner)
{
}

bool CUICEbyControl_uninitialized::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evUICEbyInitializeId: {
        UICI::CUIConfirmationToken* const token = tokenFor(event);
        return transitionTo(m_owner.getStateInitialized(), [this, token] { m_owner.initializeStep(token); });
    }
    default:
        return OMState::handle(event);
    }
}

CUICEbyControl_initialized::CUICEbyControl_initialized(CUICEbyControl& owner, OMState& parent)
    : OMState(parent, "initialized"), m_owner(owner)
{
}

bool CUICEbyControl_initialized::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evUICEbyDeInitializeId: {
        UICI::CUIConfirmationToken* const token = tokenFor(event);
        return transitionTo(m_owner.getStateUninitialized(), [this, token] { m_owner.deinitializeStep(token); });
    }
    default:
        return OMState::handle(event);
    }
}

CUICEbyControl_waitingForStart::CUICEbyControl_waitingForStart(CUICEbyControl& owner, OMState& parent)
    : OMState(parent, "waitingForStart"), m_owner(owner)
{
}

bool CUICEbyControl_waitingForStart::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evUICEbyStartId:
        return transitionTo(m_owner.getStateEBYActivated(), [this] { m_owner.startThings(); });
    default:
        return OMState::handle(event);
    }
}

CUICEbyControl_EBYActivated::CUICEbyControl_EBYActivated(CUICEbyControl& owner, OMState& parent)
    : OMState(parent, "EBYActivated"), m_owner(owner)
{
}

bool CUICEbyControl_EBYActivated::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evUICEbyModeId:
        m_owner.setValue(static_cast<float>(static_cast<const evUICEbyMode&>(event).getMode()));
        return true;
    case evUICEbyStitchingStatusId:
        if (!m_owner.isActive(CUICEbyControl::ERegion::readyToStitch)) {
            return OMState::handle(event);
        }
        m_owner.onStitchingStatus(static_cast<const evUICEbyStitchingStatus&>(event));
        return true;
    default:
        return OMState::handle(event);
    }
}

}  // namespace UICEby
