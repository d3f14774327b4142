// The states of a condition set's evaluation: Idle and Asserted.
#pragma once

#include "oxf/OMEvent.h"
#include "oxf/OMOwnedState.h"

#include <cstdint>

class OMThread;

namespace CCV {

class CCheckConditionSet;

// The triggered operations of the evaluation.
enum ECheckConditionSetOperation : OMEventId {
    evCheckOnceId = OMFirstTriggeredOperationId,
    evAddRequesterId,
    evRemoveRequesterId,
};

// A triggered operation with the requester it concerns.
class CCheckConditionSetOperation : public OMEvent {
public:
    CCheckConditionSetOperation(OMEventId id, const OMThread* requester) : OMEvent(id), m_requester(requester) {}
    const char* getClassName() const override { return "CCheckConditionSetOperation"; }
    const OMThread* getRequester() const { return m_requester; }

private:
    const OMThread* m_requester;
};

// Nobody asserts the set: a one-time check starts the sensors for its
// verdict and stops them again; the first assert leads to Asserted.
class CCheckConditionSet_Idle : public OMOwnedState<CCheckConditionSet> {
public:
    CCheckConditionSet_Idle(CCheckConditionSet& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

// One or more requesters: the sensors observe; the last withdrawal leads
// back to Idle.
class CCheckConditionSet_Asserted : public OMOwnedState<CCheckConditionSet> {
public:
    CCheckConditionSet_Asserted(CCheckConditionSet& owner, OMState& parent);
    void exit() override;
    bool handle(const OMEvent& event) override;
};

}  // namespace CCV
