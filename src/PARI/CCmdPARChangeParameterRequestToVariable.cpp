#include "PARI/CCmdPARChangeParameterRequestToVariable.h"

#include "PARI/CParamInfo.h"
#include "CMDI/CVariableContext.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/TraceTypes.h"

namespace PARI {

CCmdPARChangeParameterRequestToVariable::CCmdPARChangeParameterRequestToVariable()
    : CCmdPARBase(EResolve::kNone, EWriteName::kAsRead)
{
}

CCmdPARChangeParameterRequestToVariable::~CCmdPARChangeParameterRequestToVariable() = default;

void CCmdPARChangeParameterRequestToVariable::describe(SERI::ISerContext& context)
{
    describeParamName(context);
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Variable", m_variable));
}

void CCmdPARChangeParameterRequestToVariable::doExecute()
{
    const std::int32_t id = CParamInfo::getId(m_paramName);
    if (id < 0) {
        failWithName("Invalid ParamName: ");
        return;
    }
    const std::uint32_t type = CParamInfo::getType(id);
    if (type != kVarBool && type != kVarLong && type != kVarFloat) {
        traceText("Param: " + m_paramName + " is not numerical!", TCSI::kError);
        notifyFailed();
        return;
    }
    if (m_receiver != nullptr && id != m_id) {
        m_receiver.reset();
    }
    m_id = id;
    if (m_receiver == nullptr) {
        m_receiver = std::make_unique<CParamReceiver>(this);
        m_receiver->setServing(m_id, true);
    }
    notifySuccessful();
}

void CCmdPARChangeParameterRequestToVariable::onParameterRequest(const CParameterRef& parameter)
{
    if (parameter.isNull()) {
        return;
    }
    const CVariant* value = parameter->getValue(kLayerTemp, true);
    if (value == nullptr || !value->isScalar()) {
        return;
    }
    if (CMDI::CCmdSession::CVariableContext* variables = getVariables(true)) {
        variables->setVariable(m_variable, value->getDouble());
    }
}

}  // namespace PARI
