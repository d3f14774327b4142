#include "PARI/CCmdPARTraceParameter.h"

#include "PARI/CCurrentValueTable.h"
#include "PARI/CParamInfo.h"
#include "PARI/ParameterCommandValues.h"
#include "CMDI/CCmdSession.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/TraceTypes.h"

#include <algorithm>
#include <cmath>

namespace PARI {

namespace {

// A long's factor is bounded, so that the product stays within 64 bits.
constexpr double kFactorBound = 2147483647.0;

std::int32_t levelOf(const std::string& level)
{
    if (level == "Warning") {
        return TCSI::kWarning;
    }
    if (level == "Error") {
        return TCSI::kError;
    }
    return TCSI::kInfo;
}

}  // namespace

void CCmdPARTraceParameter::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Level", m_level));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Text1", m_text1));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("ParamName1", m_paramName1));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Factor1", m_factor1));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Text2", m_text2));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("ParamName2", m_paramName2));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Factor2", m_factor2));
}

void CCmdPARTraceParameter::doExecute()
{
    const std::string message = makeMessage();
    traceText(message, levelOf(m_level));
    const CMDI::CCmdSession* session = getSession();
    sendMsgCMDOutput(session != nullptr ? static_cast<std::int32_t>(session->getSessionId()) : 0, message);
    notifySuccessful();
}

std::string CCmdPARTraceParameter::makeMessage() const
{
    const std::string value1 = makeValueText(m_paramName1, m_factor1);
    const std::string value2 = makeValueText(m_paramName2, m_factor2);
    std::string message;
    if (!value1.empty()) {
        message = m_text1 + " " + value1;
    }
    if (!value2.empty()) {
        message += " " + m_text2 + " " + value2;
    } else if (!m_text2.empty()) {
        message += " " + m_text2;
    }
    return message;
}

std::string CCmdPARTraceParameter::makeValueText(const std::string& name, float factor) const
{
    if (name == kParamUndefName) {
        return {};
    }
    const std::int16_t id = CParamInfo::getId(name);
    if (id < 0) {
        traceText("Invalid Parameter: " + name, TCSI::kError);
        return {};
    }
    const CParameterRef parameter = getParameter(id);
    if (!isParameterValueSet(parameter)) {
        return {};
    }
    const CVariant& value = *parameter->getValue(kLayerTemp, true);
    if (value.isBool()) {
        return value.getBool() ? "true" : "false";
    }
    if (value.isLong()) {
        // The factor acts as a whole number (1.5 as 1, 0.5 as 0).
        const double whole =
            std::isnan(factor) ? 0.0 : std::clamp(std::trunc(double{factor}), -kFactorBound, kFactorBound);
        return formatLong(std::int64_t{value.getLong()} * static_cast<std::int64_t>(whole));
    }
    if (value.isFloat()) {
        return formatFixed(value.getFloat() * factor, 2);
    }
    return value.toString();
}

}  // namespace PARI
