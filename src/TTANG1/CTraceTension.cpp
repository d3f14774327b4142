/*
 * Samples the tension curve and broadcasts it as two lists after a calibration parameter changes.
 * A change starts a one-shot timer, and its expiry calls publish, so several changes share one
 * trace.
 */
#include "TTANG1/CTraceTension.h"

#include "TTANG1/CDeviceUnitRange.h"
#include "TTANG1/ITension2StepperPosition.h"
#include "TTANG1/TensionParameters.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"

#include <vector>

namespace TTANG1 {

namespace {

// The two trace parameters are not listed here, so publishing does not set off another trace.
constexpr std::int32_t kListenedIds[] = {kParamRangeMin,          kParamRangeMax,        kParamHigherSteps,
                                         kParamHigherStepsOffset, kParamHighestSteps,    kParamHighestStepsOffset,
                                         kParamLowerSteps,        kParamLowerStepsOffset};

void sendList(PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender& sender, std::int32_t id,
              const std::vector<double>& values)
{
    // The id is narrowed to 16 bits, so it must not exceed 65535.
    PARI::CParameterRef parameter(new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(values)));
    sender.sendMsgPARParameterChanged(parameter);
}

}  // namespace

CTraceTension::CTraceTension(ITension2StepperPosition* curve, CDeviceUnitRange& range) : m_curve(curve), m_range(range)
{
    for (const std::int32_t id : kListenedIds) {
        setListening(id, true);
    }
}

void CTraceTension::onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& /*message*/)
{
    // A pending timer is not restarted: the delay runs from the first change. Changes at 0, 100
    // and 450 ms share the trace at 500 ms; one at 600 ms starts another.
    if (!m_timerPending) {
        // A timer that cannot start (every slot in use) leaves this burst untraced.
        m_timerPending = startTimerOnce(kDelayMs);
    }
}

void CTraceTension::onTimer(const MSGI::CMsgTimer& /*message*/)
{
    // Cleared before publishing, so that a later change can start a new timer.
    m_timerPending = false;
    publish();
}

void CTraceTension::publish()
{
    if (m_curve == nullptr) {
        return;
    }
    m_curve->prepare();
    std::vector<double> service;
    std::vector<double> factory;
    service.reserve(kPointCount);
    factory.reserve(kPointCount);
    for (int index = 0; index < kPointCount; ++index) {
        const double tension = 0.25 * index;
        std::int32_t steps = 0;
        // A failed conversion counts as 0 instead of being skipped, which keeps entry i at tension
        // 0.25 * i: entry 10 is 2.5, entry 40 is 10.0.
        if (!m_curve->getSteps(tension, steps)) {
            steps = 0;
        }
        m_range.clamp(steps);
        service.push_back(steps);
        std::int32_t factorySteps = 0;
        if (!m_curve->getFactorySteps(tension, factorySteps)) {
            factorySteps = 0;
        }
        m_range.clamp(factorySteps);
        factory.push_back(factorySteps);
    }
    sendList(*this, kParamTraceService, service);
    sendList(*this, kParamTraceFactory, factory);
}

}  // namespace TTANG1
