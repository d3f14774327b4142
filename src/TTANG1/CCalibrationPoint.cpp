/*
 * Streams one calibration point and resolves its two parameter names when asked. The step getters
 * share one path: name to id, id to parameter, parameter value to integer. A failure at one of
 * these stages ends as 0, so a caller cannot tell a missing value from a real 0.
 */
#include "TTANG1/CCalibrationPoint.h"

#include "PARI/CCurrentValueTable.h"
#include "PARI/CParamInfo.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/Assert.h"

namespace TTANG1 {

namespace {

constexpr const char* kCCalibrationPointSource = "CCalibrationPoint";

// A null pointer or a value that is neither long nor float gives 0, so the getters can pass on a
// parameter's answer unchecked.
std::int32_t toInteger(const PARI::CVariant* value)
{
    return value != nullptr && (value->isLong() || value->isFloat()) ? value->getLong() : 0;
}

}  // namespace

void CCalibrationPoint::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<double>("Point", m_point));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::string>("ParamSteps", m_paramSteps));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::string>("ParamGram", m_paramGram));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<double>("StepsAbsTollerance", m_stepsAbsTollerance));
}

std::int32_t CCalibrationPoint::getParamStepsId() const
{
    return lookUp(m_paramSteps);
}

std::int32_t CCalibrationPoint::getParamGramId() const
{
    return lookUp(m_paramGram);
}

std::int32_t CCalibrationPoint::getDefaultSteps() const
{
    const std::int32_t id = getParamStepsId();
    // `lookUp` has already reported the unknown name; this keeps the negative id away from
    // `getParameter`.
    if (id < 0) {
        return 0;
    }
    const PARI::CParameterRef parameter = PARI::getParameter(id);
    // Asks for the default layer rather than the effective value, and so does not test `isNull` on
    // the parameter as the limit getters do.
    return parameter ? toInteger(parameter->getValue(PARI::kLayerDefault, false)) : 0;
}

std::int32_t CCalibrationPoint::getStepsMin() const
{
    const std::int32_t id = getParamStepsId();
    if (id < 0) {
        return 0;
    }
    const PARI::CParameterRef parameter = PARI::getParameter(id);
    return parameter && !parameter->isNull() ? toInteger(parameter->getMin()) : 0;
}

std::int32_t CCalibrationPoint::getStepsMax() const
{
    const std::int32_t id = getParamStepsId();
    if (id < 0) {
        return 0;
    }
    const PARI::CParameterRef parameter = PARI::getParameter(id);
    return parameter && !parameter->isNull() ? toInteger(parameter->getMax()) : 0;
}

// Returns the negative id after the check has reported it, which is why the getters test the id
// again.
std::int32_t CCalibrationPoint::lookUp(const std::string& name)
{
    const std::int32_t id = PARI::CParamInfo::getId(name);
    VXK_CHECK(id >= 0, kCCalibrationPointSource, 1);
    return id;
}

}  // namespace TTANG1
