#include "TTANG1/CTension2StepperLinearBend.h"

#include "TTANG1/TensionParameters.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <cmath>
#include <string>

namespace TTANG1 {

namespace {

constexpr double kNearZero = 1e-13;

// The current parameter of `id` with its TEMP and USER layers cleared, so
// that its default shows; null when there is none or the default is null.
PARI::CParameterRef copyAtDefault(std::int32_t id)
{
    const PARI::CParameterRef current = PARI::getParameter(id);
    if (current.isNull()) {
        return {};
    }
    PARI::CParameterRef copy(current.get()->clone());
    copy.get()->clearLayer(PARI::kLayerTemp);
    copy.get()->clearLayer(PARI::kLayerUser);
    if (!PARI::isParameterValueSet(copy) || !copy.get()->hasNumericValue()) {
        return {};
    }
    return copy;
}

}  // namespace

void CTension2StepperLinearBend::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<double>("CalibrationTensionLow", m_tensionLow));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<double>("CalibrationTensionHigh", m_tensionHigh));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<double>("TensionTurningPoint", m_turningPoint));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<double>("TensionHighFactor", m_factor));
}

void CTension2StepperLinearBend::setTensions(double low, double high, double turningPoint, double factor)
{
    m_tensionLow = low;
    m_tensionHigh = high;
    m_turningPoint = turningPoint;
    m_factor = factor;
}

bool CTension2StepperLinearBend::checkConfiguration()
{
    if (m_tensionLow == m_tensionHigh) {
        TCSI::trace(TCSI::Channel::TTANG1, TCSI::kError, TCSI::kDefault,
                    std::string(kClassName) + ": the calibration tensions must differ");
        return false;
    }
    return true;
}

bool CTension2StepperLinearBend::prepare()
{
    bool done = false;
    double low = 0.0;
    double high = 0.0;
    if (!readParameter(kParamLowerHigherDone, done) || !readParameter(kParamLowerSteps, low) ||
        !readParameter(kParamHigherSteps, high)) {
        return false;
    }
    m_lowSteps = low;
    m_highSteps = high;
    return true;
}

void CTension2StepperLinearBend::fallBackToDefaults()
{
    bool done = false;
    if (!readParameter(kParamLowerHigherDone, done)) {
        return;
    }
    if (done) {
        PARI::CParameterRef reset(new PARI::CParameter(static_cast<std::uint16_t>(kParamLowerHigherDone),
                                                       new PARI::CVariant(false), new PARI::CVariant(false),
                                                       new PARI::CVariant(true)));
        sendMsgPARChangeParameter(reset);
    }
    const PARI::CParameterRef low = copyAtDefault(kParamLowerSteps);
    if (!low.isNull()) {
        m_lowSteps = low.get()->getValue()->getDouble();
        if (done) {
            sendMsgPARChangeParameter(low);
        }
    }
    const PARI::CParameterRef high = copyAtDefault(kParamHigherSteps);
    if (!high.isNull()) {
        m_highSteps = high.get()->getValue()->getDouble();
        if (done) {
            sendMsgPARChangeParameter(high);
        }
    }
    if (done) {
        sendMsgPARSaveParameterSettings();
    }
}

bool CTension2StepperLinearBend::ensureSlope()
{
    if (!prepare() || std::fabs(m_highSteps - m_lowSteps) < kNearZero) {
        fallBackToDefaults();
    }
    if (std::fabs(m_tensionHigh - m_tensionLow) >= kNearZero) {
        const double span = m_highSteps - m_lowSteps;
        if (m_tensionHigh > m_turningPoint) {
            m_slope = span / ((m_tensionHigh - m_turningPoint) * m_factor + (m_turningPoint - m_tensionLow));
        } else if (m_turningPoint < m_tensionLow) {
            m_slope = span / ((m_tensionHigh - m_tensionLow) * m_factor);
        } else {
            m_slope = span / (m_tensionHigh - m_tensionLow);
        }
    }
    return std::isfinite(m_slope) && m_slope > 0.0;
}

bool CTension2StepperLinearBend::getSteps(double tension, std::int32_t& steps)
{
    if (!ensureSlope()) {
        return false;
    }
    const double lowIntercept = m_lowSteps - m_tensionLow * m_slope;
    const double atTurn = m_turningPoint * m_slope + lowIntercept;
    const double highIntercept = atTurn - m_factor * m_slope * m_turningPoint;
    const double value =
        tension > m_turningPoint ? m_factor * m_slope * tension + highIntercept : m_slope * tension + lowIntercept;
    return toSteps(value, steps);
}

bool CTension2StepperLinearBend::getOffsetSteps(double tensionDifference, std::int32_t& steps)
{
    if (!ensureSlope()) {
        return false;
    }
    return toSteps(m_factor * m_slope * tensionDifference, steps);
}

bool CTension2StepperLinearBend::getTension(std::int32_t steps, double& tension)
{
    if (!ensureSlope()) {
        return false;
    }
    const double lowIntercept = m_lowSteps - m_tensionLow * m_slope;
    const double atTurn = m_turningPoint * m_slope + lowIntercept;
    const double highIntercept = atTurn - m_factor * m_slope * m_turningPoint;
    const double value =
        steps > atTurn ? (steps - highIntercept) / (m_factor * m_slope) : (steps - lowIntercept) / m_slope;
    if (!std::isfinite(value)) {
        return false;
    }
    tension = value;
    return true;
}

}  // namespace TTANG1
