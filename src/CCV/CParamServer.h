// Publishes a condition item from a bool parameter: fulfilled when the parameter has the expected value.
#pragma once

#include "CCV/CConditionServer.h"
#include "CCVI/CMsgCCVConditionItemViolated.h"
#include "MSGI/CMsgTimer.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CMsgPARParameterChanged.h"

#include <cstdint>

namespace CCV {

// A fulfilment is published at once; a violation only after the parameter
// stayed wrong for the delay (0, or no message timer free: at once). A violation announcement of the
// item asks the parameter's owner, when it has one, for the expected value.
class CParamServer : public CConditionServer,
                     public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedReceiver,
                     public MSGI::CMsgTimer::CMsgTimerReceiver,
                     public CCVI::CMsgCCVConditionItemViolated::CMsgCCVConditionItemViolatedReceiver,
                     public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterSender {
public:
    CParamServer(std::int32_t parameterId, bool expected, std::int32_t itemId, std::uint32_t delayMs);
    ~CParamServer() override;

    void onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message) override;
    void onTimer(const MSGI::CMsgTimer& message) override;
    void onMsgCCVConditionItemViolated(const CCVI::CMsgCCVConditionItemViolated& message) override;

    bool isFulfilled() const;

private:
    const std::int32_t m_parameterId;
    const bool m_expected;
    const std::int32_t m_itemId;
    const std::uint32_t m_delayMs;
    bool m_timerPending{false};
};

}  // namespace CCV
