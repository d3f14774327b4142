#include "PARI/CCmdPARCheckChangeParameter.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

namespace PARI {

CCmdPARCheckChangeParameter::CCmdPARCheckChangeParameter()
    : CCmdPARBase(EResolve::kReported, EWriteName::kKeyNameWithValue)
{
}

CCmdPARCheckChangeParameter::~CCmdPARCheckChangeParameter() = default;

void CCmdPARCheckChangeParameter::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("TimeoutMs", m_timeoutMs));
    describeParamName(context);
    describeVariant(context, "ParamValue", m_paramValue);
}

void CCmdPARCheckChangeParameter::doExecute()
{
    if (!isResolved()) {
        failWithName("Invalid ParamName: ");
        return;
    }
    if (m_receiver == nullptr) {
        m_receiver = std::make_unique<CParamReceiver>(this);
    }
    m_receiver->setServing(m_id, true);
    if (m_timeoutMs > 0) {
        startTimeout(m_timeoutMs);
    }
}

void CCmdPARCheckChangeParameter::onTimeout()
{
    stopServing();
    notifyFailed();
}

void CCmdPARCheckChangeParameter::onParameterRequest(const CParameterRef& parameter)
{
    if (!isRunning() || parameter.isNull()) {
        return;
    }
    if (CVariant::equals(parameter->getValue(kLayerTemp, true), m_paramValue.get())) {
        stopServing();
        notifySuccessful();
    }
}

void CCmdPARCheckChangeParameter::stopServing()
{
    if (m_receiver != nullptr && m_id >= 0) {
        m_receiver->setServing(m_id, false);
    }
}

}  // namespace PARI
