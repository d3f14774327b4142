// One item of a requested condition set: follows its published state, announces its violation, relays the user's answer.
#pragma once

#include "CCVI/CMsgCCVConditionItemStateChanged.h"
#include "CCVI/CMsgCCVConditionItemUserCancelled.h"
#include "CCVI/CMsgCCVConditionItemUserConfirmed.h"
#include "CCVI/CMsgCCVConditionItemViolated.h"

#include <cstdint>

namespace CCV {

class CConditionSensorCB;
class CRunModeState;

// Bound to the thread that makes it (the manager's). The state-changed
// receiver is attached only while the sensor observes; the confirm and
// cancel receivers stay attached for the sensor's life.
class CConditionItemStateSensor
    : public CCVI::CMsgCCVConditionItemStateChanged::CMsgCCVConditionItemStateChangedReceiver,
      public CCVI::CMsgCCVConditionItemUserConfirmed::CMsgCCVConditionItemUserConfirmedReceiver,
      public CCVI::CMsgCCVConditionItemStateChanged::CMsgCCVConditionItemStateChangedSender,
      public CCVI::CMsgCCVConditionItemViolated::CMsgCCVConditionItemViolatedSender,
      public CCVI::CMsgCCVConditionItemUserCancelled::CMsgCCVConditionItemUserCancelledReceiver {
public:
    CConditionItemStateSensor(std::int32_t itemId, const CRunModeState& runMode);
    ~CConditionItemStateSensor() override;

    void setCallback(CConditionSensorCB* callback) { m_callback = callback; }
    // Raises the item's observation counter, asks anew for the user's
    // confirmation where the item needs it, and announces a violation.
    void startObserving();
    void stopObserving();
    // False while not observing; in run mode Sewing the feed-dog and
    // presser-foot items follow their monitor parameters.
    bool isRelevant() const;
    // Not relevant, or published as fulfilled (or never published).
    bool isFulfilled() const;

    std::int32_t getItemId() const { return m_itemId; }
    bool isObserving() const { return m_observing; }

    void onMsgCCVConditionItemStateChanged(const CCVI::CMsgCCVConditionItemStateChanged& message) override;
    void onMsgCCVConditionItemUserConfirmed(const CCVI::CMsgCCVConditionItemUserConfirmed& message) override;
    void onMsgCCVConditionItemUserCancelled(const CCVI::CMsgCCVConditionItemUserCancelled& message) override;

private:
    using StateReceiver = CCVI::CMsgCCVConditionItemStateChanged::CMsgCCVConditionItemStateChangedReceiver;

    const std::int32_t m_itemId;
    const CRunModeState& m_runMode;
    bool m_observing{false};
    CConditionSensorCB* m_callback{nullptr};
};

}  // namespace CCV
