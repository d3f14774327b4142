#include "UHD/CIOPDiagnosticStepper.h"

#include <cstdint>
#include <utility>

namespace UHD {

CIOPDiagnosticStepper::CIOPDiagnosticStepper(std::string stepperName) : m_stepperName(std::move(stepperName))
{
}

bool CIOPDiagnosticStepper::prepareMove(std::int32_t steps, std::int32_t maxTimeUs)
{
    if (!m_strategy) {
        return false;
    }
    m_stepTimesUs.clear();
    m_repeatCount = 1;
    // The smallest step count has no positive counterpart.
    std::int32_t remaining = steps < 0 ? (steps == INT32_MIN ? INT32_MAX : -steps) : steps;
    std::int32_t timeUs = maxTimeUs;
    m_strategy->generate(remaining, timeUs, this);
    sendMsgIOPStepperTiming(m_stepperName, m_stepTimesUs);
    m_stepTimesUs.clear();
    return true;
}

void CIOPDiagnosticStepper::addStep(std::uint16_t stepTimeUs)
{
    for (std::int32_t i = 0; i < m_repeatCount; ++i) {
        m_stepTimesUs.push_back(stepTimeUs);
    }
}

}  // namespace UHD
