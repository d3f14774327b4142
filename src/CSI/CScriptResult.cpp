#include "CSI/CScriptResult.h"

#include "SERI/CComplexMap.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

namespace CSI {

void CCommandScriptInterpreter::CVariable::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<double>("VariableValue", m_value));
}

void CCommandScriptInterpreter::CResult::setSuccessful(bool successful)
{
    m_successful = successful ? "onCmdExecuterSuccessful" : "onCmdExecuterFailed";
}

void CCommandScriptInterpreter::CResult::addVariable(const std::string& name, double value)
{
    m_variables[name] = std::make_unique<CVariable>(value);
}

void CCommandScriptInterpreter::CResult::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::string>("Successful", m_successful));
    context.streamCollection(SERI::CComplexMap<decltype(m_variables)>("Variable", m_variables, this));
}

}  // namespace CSI
