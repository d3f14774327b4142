/*
 * Stores the instance count of one id at the moment of execution; the variable does not follow
 * later changes.
 */
#include "PARI/CCmdPARParameterInstancesToVariable.h"

#include "PARI/CParameter.h"
#include "CMDI/CVariableContext.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

namespace PARI {

CCmdPARParameterInstancesToVariable::CCmdPARParameterInstancesToVariable()
    : CCmdPARBase(EResolve::kLayered, EWriteName::kAsRead)
{
}

void CCmdPARParameterInstancesToVariable::describe(SERI::ISerContext& context)
{
    describeParamName(context);
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Variable", m_variable));
}

void CCmdPARParameterInstancesToVariable::doExecute()
{
    if (!isResolved()) {
        failWithName("Invalid ParamName: ");
        return;
    }
    // Objects are counted, not values: three live parameters of the id give 3, whatever they hold.
    // The count may be 0, which still succeeds.
    getVariables(true)->setVariable(m_variable, CParameter::getInstanceCount(m_id));
    notifySuccessful();
}

}  // namespace PARI
