#include "TTANG1/CTension2Stepper3Point.h"

#include "TTANG1/TensionParameters.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

namespace TTANG1 {

namespace {

constexpr double kNearZero = 1e-13;

}  // namespace

void CTension2Stepper3Point::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<double>("CalibrationTensionLow", m_tensionLow));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<double>("CalibrationTensionHigh", m_tensionHigh));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<double>("CalibrationTensionHighest", m_tensionHighest));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<double>("CalibrationBreakPoint", m_breakPoint));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<double>("TensionHighFactorObsolete", m_factor));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<double>("NormSlopeHigh", m_normSlopeHigh));
}

void CTension2Stepper3Point::setTensions(double low, double high, double highest, double breakPoint, double factor,
                                         double normSlope)
{
    m_tensionLow = low;
    m_tensionHigh = high;
    m_tensionHighest = highest;
    m_breakPoint = breakPoint;
    m_factor = factor;
    m_normSlopeHigh = normSlope;
}

bool CTension2Stepper3Point::checkConfiguration()
{
    // Each pair is the divisor of one line's slope.
    if (m_tensionLow == m_tensionHigh || m_tensionHighest == m_breakPoint || m_tensionHighest == m_tensionHigh ||
        m_breakPoint == m_tensionLow) {
        TCSI::trace(TCSI::Channel::TTANG1, TCSI::kError, TCSI::kDefault,
                    std::string(kClassName) + ": the calibration tensions and the break point must differ");
        return false;
    }
    return true;
}

void CTension2Stepper3Point::deriveLines(double low, double high, double highest, bool noHighest, SLine& lower,
                                         SLine& upper) const
{
    const double tL = m_tensionLow;
    const double tH = m_tensionHigh;
    const double tX = m_tensionHighest;
    const double tB = m_breakPoint;
    if (tB >= tH) {
        lower.slope = (high - low) / (tH - tL);
        lower.intercept = low - lower.slope * tL;
        const double atBreak = lower.slope * tB + lower.intercept;
        upper.slope = noHighest ? m_factor * lower.slope : (highest - atBreak) / (tX - tB);
        upper.intercept = atBreak - upper.slope * tB;
    } else {
        upper.slope = (highest - high) / (tX - tH);
        upper.intercept = high - upper.slope * tH;
        const double atBreak = upper.slope * tB + upper.intercept;
        lower.slope = noHighest ? upper.slope / m_factor : (atBreak - low) / (tB - tL);
        lower.intercept = atBreak - lower.slope * tB;
    }
}

bool CTension2Stepper3Point::prepare()
{
    std::int32_t low = 0;
    std::int32_t high = 0;
    std::int32_t highest = 0;
    std::int32_t lowOffset = 0;
    std::int32_t highOffset = 0;
    std::int32_t highestOffset = 0;
    if (!readParameter(kParamLowerSteps, low) || !readParameter(kParamHigherSteps, high) ||
        !readParameter(kParamHighestSteps, highest) || !readParameter(kParamLowerStepsOffset, lowOffset) ||
        !readParameter(kParamHigherStepsOffset, highOffset) ||
        !readParameter(kParamHighestStepsOffset, highestOffset)) {
        return false;
    }
    // Without a highest point (0) the second line follows the factor, corrected or not.
    const bool noHighest = highest == 0;
    deriveLines(low, high, highest, noHighest, m_factoryLower, m_factoryUpper);
    deriveLines(static_cast<double>(low) + lowOffset, static_cast<double>(high) + highOffset,
                static_cast<double>(highest) + highestOffset, noHighest, m_serviceLower, m_serviceUpper);

    const double serviceSlope = m_serviceUpper.slope;
    if (!(m_normSlopeHigh > 0.0)) {
        m_normSlopeHigh = serviceSlope;
    }
    if (serviceSlope > m_normSlopeHigh) {
        std::ostringstream text;
        text << "TTA Slope (" << serviceSlope << ") from Calibration is higher than norm slope (" << m_normSlopeHigh
             << ")";
        TCSI::trace(TCSI::Channel::TTANG1, TCSI::kWarning, TCSI::kDefault, text.str());
        m_normSlopeHigh = serviceSlope;
    }
    return true;
}

double CTension2Stepper3Point::valueAt(const SLine& lower, const SLine& upper, double tension) const
{
    const SLine& line = tension <= m_breakPoint ? lower : upper;
    return line.slope * tension + line.intercept;
}

bool CTension2Stepper3Point::getSteps(double tension, std::int32_t& steps)
{
    return toSteps(valueAt(m_serviceLower, m_serviceUpper, tension), steps);
}

bool CTension2Stepper3Point::getFactorySteps(double tension, std::int32_t& steps)
{
    return toSteps(valueAt(m_factoryLower, m_factoryUpper, tension), steps);
}

bool CTension2Stepper3Point::getOffsetSteps(double tensionDifference, std::int32_t& steps)
{
    return toSteps(m_serviceUpper.slope * tensionDifference, steps);
}

bool CTension2Stepper3Point::getNormOffsetSteps(double tensionDifference, std::int32_t& steps)
{
    return toSteps(m_normSlopeHigh * tensionDifference, steps);
}

bool CTension2Stepper3Point::getTension(std::int32_t steps, double& tension)
{
    const double fromUpper = std::fabs(m_serviceUpper.slope) < kNearZero
                                 ? m_tensionHigh
                                 : (steps - m_serviceUpper.intercept) / m_serviceUpper.slope;
    const double fromLower = std::fabs(m_serviceLower.slope) < kNearZero
                                 ? m_tensionLow
                                 : (steps - m_serviceLower.intercept) / m_serviceLower.slope;
    tension = std::min(fromUpper, fromLower);
    return true;
}

}  // namespace TTANG1
