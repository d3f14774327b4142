// The states of the length-measurement sensor link: inactive, waiting for a pattern that allows the sensor's presser foot, active.
#pragma once

#include "oxf/OMEvent.h"
#include "oxf/OMOwnedState.h"

#include <cstdint>

namespace SWC {

class CSwcLMSSensorCB;

enum ELMSSensorCBOperation : OMEventId {
    toLMSSensorValueChanged_CSwcLMSSensorCB_Event = OMFirstTriggeredOperationId,
    toSwcLmsSensorOff_CSwcLMSSensorCB_Event,
    toSwcLmsSensorOn_CSwcLMSSensorCB_Event,
};
static_assert(toSwcLmsSensorOn_CSwcLMSSensorCB_Event == 31002);

// The event of a triggered operation, named after it; a count and whether it
// goes out as change request travel with the value change.
class CSwcLMSSensorCBTrigger final : public OMEvent {
public:
    CSwcLMSSensorCBTrigger(OMEventId id, const char* name, std::int32_t counts = 0, bool asChangeRequest = false)
        : OMEvent(id), m_name(name), m_counts(counts), m_asChangeRequest(asChangeRequest)
    {
    }
    const char* getClassName() const override { return m_name; }
    std::int32_t getCounts() const { return m_counts; }
    bool isChangeRequest() const { return m_asChangeRequest; }

private:
    const char* m_name;
    std::int32_t m_counts;
    bool m_asChangeRequest;
};

using CSwcLMSSensorCB_State = OMOwnedState<CSwcLMSSensorCB>;

class CSwcLMSSensorCB_inactive : public CSwcLMSSensorCB_State {
public:
    CSwcLMSSensorCB_inactive(CSwcLMSSensorCB& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

class CSwcLMSSensorCB_waitForLmsPresserFootNotification : public CSwcLMSSensorCB_State {
public:
    CSwcLMSSensorCB_waitForLmsPresserFootNotification(CSwcLMSSensorCB& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

class CSwcLMSSensorCB_active : public CSwcLMSSensorCB_State {
public:
    CSwcLMSSensorCB_active(CSwcLMSSensorCB& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

}  // namespace SWC
