// Publishes the thread-tension curve as two parameters (service and factory steps) after its calibration parameters changed.
#pragma once

#include "MSGI/CMsgTimer.h"
#include "PARI/CMsgPARParameterChanged.h"

#include <cstdint>

namespace TTANG1 {

class CDeviceUnitRange;
class ITension2StepperPosition;

// A burst of changes within 500 ms gives one trace: 41 positions of tension
// 0.0 to 10.0 (curve units) in steps of 0.25, each limited to the step
// range, into 628 (service) and 627 (factory).
class CTraceTension : public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedReceiver,
                      public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender,
                      public MSGI::CMsgTimer::CMsgTimerReceiver {
public:
    static constexpr std::uint32_t kDelayMs = 500;
    static constexpr int kPointCount = 41;

    // Neither is owned; the curve may be null (nothing to trace then).
    CTraceTension(ITension2StepperPosition* curve, CDeviceUnitRange& range);

    void onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message) override;
    void onTimer(const MSGI::CMsgTimer& message) override;

    // Prepares the curve and sends both lists.
    void publish();

private:
    ITension2StepperPosition* m_curve{nullptr};
    CDeviceUnitRange& m_range;
    bool m_timerPending{false};
};

}  // namespace TTANG1
