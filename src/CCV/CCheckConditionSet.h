// The evaluation of one requested condition set: its sensors, its requesters and its verdicts.
#pragma once

#include "CCV/CCheckConditionSetStates.h"
#include "CCV/CConditionSensorCB.h"
#include "CCVI/CMsgCCVConditionSetResult.h"
#include "CCVI/CMsgCCVConditionSetUserCancelled.h"
#include "oxf/OMReactive.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class OMThread;

namespace CCV {

class CConditionItemStateSensor;
class CConditionSetDescriptorList;
class CRunModeState;

// Two states: Idle (no requester; the sensors run only during a one-time
// check) and Asserted (one or more requesters; the sensors observe). The
// message handler calls the three operations on the manager's thread; each
// is a triggered operation of the machine. A requester is a thread: every
// assert and withdrawal sent through senders of one thread counts as one.
class CCheckConditionSet : public OMReactive,
                           public CCVI::CMsgCCVConditionSetResult::CMsgCCVConditionSetResultSender,
                           public CConditionSensorCB,
                           public CCVI::CMsgCCVConditionSetUserCancelled::CMsgCCVConditionSetUserCancelledSender {
public:
    using Requester = const OMThread*;

    CCheckConditionSet(std::string name, const CConditionSetDescriptorList* configuration, const CRunModeState& runMode,
                       OMThread* thread);
    ~CCheckConditionSet() override;

    const char* getReactiveName() const override { return "CCheckConditionSet"; }

    // One sensor per configured item; a set that is not configured gets an
    // Error line and none.
    void createSensors();
    // The triggered operations.
    void checkOnce();
    void addRequester(Requester requester);
    void removeRequester(Requester requester);

    const std::string& getConditionName() const { return m_name; }
    bool isConfigured() const { return m_configured; }
    bool hasRequester() const { return !m_requesters.empty(); }
    std::size_t getRequesterCount() const { return m_requesters.size(); }
    // Every sensor holds (a set without sensors holds).
    bool holds() const;

    void onUserCancelled() override;
    void onItemFulfilled() override;
    void onItemViolated() override;

    // Actions of the states.
    void startSensors();
    void stopSensors();
    void sendResult();
    void clearCancelReported() { m_cancelReported = false; }
    // True when the requester was new.
    bool enterRequester(Requester requester);
    // True when the list is empty afterwards.
    bool leaveRequester(Requester requester);
    OMState& getIdleState() { return m_idle; }
    OMState& getAssertedState() { return m_asserted; }

private:
    std::string m_name;
    const CConditionSetDescriptorList* m_configuration;
    const CRunModeState& m_runMode;
    std::vector<Requester> m_requesters;
    bool m_cancelReported{false};
    bool m_configured{false};
    std::vector<std::unique_ptr<CConditionItemStateSensor>> m_sensors;
    CCheckConditionSet_Idle m_idle;
    CCheckConditionSet_Asserted m_asserted;
};

}  // namespace CCV
