// The triggered operations of the manual speed sensor and its parts: events built on the caller's stack and taken at once.
#pragma once

#include "oxf/OMEvent.h"

namespace MSSOM2 {

// The sensor's triggered operations; 31003 is not used.
enum ESensorEventId : OMEventId {
    toMSSButtonPressId = OMFirstTriggeredOperationId,
    toMSSButtonReleaseId = OMFirstTriggeredOperationId + 1,
    toMSSKickbackButtonId = OMFirstTriggeredOperationId + 2,
    toMSSKickbackButtonReleaseId = OMFirstTriggeredOperationId + 4,
    toMSSResultAbortId,
    toMSSResultStartId,
    toMSSResultStopId,
    toMSSResultStopNozeroId,
    toMSSSliderChangeId,
    toMSSStartId,
    toMSSStartStopWithBackKickId,
    toMSSStopId,
    toMSS_FC_ConnectId,
    toMSS_FC_DisconnectId,
    toMSS_FC_ForwardId,
    toMSS_FC_InactiveId,
    toMSS_FC_KickbackId,
    toMSS_FC_UndefinedId,
    toTimeOutId,
};
static_assert(toTimeOutId == OMFirstTriggeredOperationId + 19);

// The foot-control observer's and the button observers' operations: a press,
// a release and the safety clock coming on.
enum EGateEventId : OMEventId {
    toGatePressId = OMFirstTriggeredOperationId,
    toGateReleaseId,
    toGateUSSActiveId,
};

// The needle-stop toggle's operations.
enum EToggleEventId : OMEventId {
    toToggleButtonPressedId = OMFirstTriggeredOperationId,
    toToggleButtonReleasedId,
    toToggleStopPositionId,
};

// One triggered operation, named for the trace; `name` is a literal.
class CMSSTrigger final : public OMEvent {
public:
    CMSSTrigger(OMEventId id, const char* name) : OMEvent(id), m_name(name) {}
    const char* getClassName() const override { return m_name; }

private:
    const char* m_name;
};

// The name of a sensor operation ("toMSSStart"), "CMSSTrigger" for another id.
const char* sensorEventName(OMEventId id);

}  // namespace MSSOM2
