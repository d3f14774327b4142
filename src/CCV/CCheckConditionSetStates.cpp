#include "CCV/CCheckConditionSetStates.h"

#include "CCV/CCheckConditionSet.h"

namespace CCV {

namespace {

const OMThread* requesterOf(const OMEvent& event)
{
    return static_cast<const CCheckConditionSetOperation&>(event).getRequester();
}

}  // namespace

CCheckConditionSet_Idle::CCheckConditionSet_Idle(CCheckConditionSet& owner, OMState& parent)
    : OMOwnedState(owner, parent, "Idle")
{
}

bool CCheckConditionSet_Idle::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evCheckOnceId:
        m_owner.clearCancelReported();
        m_owner.startSensors();
        m_owner.sendResult();
        m_owner.stopSensors();
        return true;
    case evAddRequesterId:
        m_owner.clearCancelReported();
        m_owner.enterRequester(requesterOf(event));
        m_owner.startSensors();
        m_owner.sendResult();
        return transitionTo(m_owner.getAssertedState());
    case evRemoveRequesterId:
        return true;
    default:
        return OMState::handle(event);
    }
}

CCheckConditionSet_Asserted::CCheckConditionSet_Asserted(CCheckConditionSet& owner, OMState& parent)
    : OMOwnedState(owner, parent, "Asserted")
{
}

void CCheckConditionSet_Asserted::exit()
{
    m_owner.stopSensors();
}

bool CCheckConditionSet_Asserted::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evCheckOnceId:
        m_owner.clearCancelReported();
        m_owner.sendResult();
        return true;
    case evAddRequesterId:
        m_owner.clearCancelReported();
        m_owner.enterRequester(requesterOf(event));
        // The only requester asserting again starts the sensors again.
        if (m_owner.getRequesterCount() == 1) {
            m_owner.startSensors();
        }
        m_owner.sendResult();
        return true;
    case evRemoveRequesterId:
        if (m_owner.leaveRequester(requesterOf(event))) {
            return transitionTo(m_owner.getIdleState());
        }
        return true;
    default:
        return OMState::handle(event);
    }
}

}  // namespace CCV
