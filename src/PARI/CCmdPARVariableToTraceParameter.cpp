#include "PARI/CCmdPARVariableToTraceParameter.h"

#include "PARI/CParamInfo.h"
#include "PARI/CParameter.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/TraceTypes.h"

#include <vector>

namespace PARI {

CCmdPARVariableToTraceParameter::CCmdPARVariableToTraceParameter() : CCmdPARBase(EResolve::kSilent, EWriteName::kAsRead)
{
}

CCmdPARVariableToTraceParameter::~CCmdPARVariableToTraceParameter()
{
    stopSampling();
}

void CCmdPARVariableToTraceParameter::describe(SERI::ISerContext& context)
{
    describeParamName(context);
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Variable", m_variable));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Size", m_size));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("SampleTimeMs", m_sampleTimeMs));
}

void CCmdPARVariableToTraceParameter::forwardToChildren()
{
    stopSampling();
    m_variables = getVariables(true);
    if (m_variables == nullptr) {
        return;
    }
    if (m_sampleTimeMs <= 0) {
        m_variables->addCallback(this);
    } else {
        startTimerPeriodic(static_cast<std::uint32_t>(m_sampleTimeMs));
    }
}

void CCmdPARVariableToTraceParameter::doExecute()
{
    bool successful = false;
    if (!isResolved()) {
        traceText("Invalid ParamName: " + m_paramName, TCSI::kError);
    } else if (CParamInfo::getType(m_id) == kVarDoubleVector) {
        const std::vector<double> samples(m_samples.begin(), m_samples.end());
        const CVariantRef sampled(new CVariant(samples));
        const CVariantRef checked = admitValue(sampled.get());
        if (!checked.isNull()) {
            sendMsgPARParameterChanged(CParameterRef(new CParameter(static_cast<std::uint16_t>(m_id), checked.get())));
            successful = true;
        }
    } else {
        traceText("Not a VECT_DOUBLE Parameter: " + m_paramName, TCSI::kError);
    }
    if (m_size < 0) {
        m_samples.clear();
    }
    if (successful) {
        notifySuccessful();
    } else {
        notifyFailed();
    }
}

void CCmdPARVariableToTraceParameter::onVariableChanged(const std::string& name, double value)
{
    if (name == m_variable) {
        append(value);
    }
}

void CCmdPARVariableToTraceParameter::onTimer(const MSGI::CMsgTimer& /*message*/)
{
    double value = 0.0;
    if (m_variables != nullptr) {
        m_variables->getVariable(m_variable, value);
    }
    append(value);
}

void CCmdPARVariableToTraceParameter::append(double sample)
{
    m_samples.push_back(sample);
    if (m_size > 0 && m_samples.size() > static_cast<std::size_t>(m_size)) {
        m_samples.pop_front();
    }
}

void CCmdPARVariableToTraceParameter::stopSampling()
{
    if (m_variables != nullptr) {
        m_variables->removeCallback(this);
    }
    stopTimer();
}

}  // namespace PARI
