/*
 * Tests a parameter's number against a target with an operator given as text. `doExecute` turns
 * away an unresolved name and hands over to the inherited `testOrWait`, and `holdsFor` supplies
 * the condition for one state of the parameter. The condition changes no member, so it can be
 * evaluated again for each new state.
 */
#include "PARI/CCmdPARCompareParameter.h"

#include "PARI/ParameterCommandValues.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/TraceTypes.h"

namespace PARI {

CCmdPARCompareParameter::CCmdPARCompareParameter() : CCmdPARWaitingBase(EResolve::kReported, EWriteName::kKeyName)
{
}

void CCmdPARCompareParameter::describe(SERI::ISerContext& context)
{
    describeTimeout(context);
    describeParamName(context);
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Comparison", m_comparison));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("TargetValue", m_targetValue));
}

void CCmdPARCompareParameter::doExecute()
{
    if (!isResolved()) {
        failWithName("Invalid ParamName: ");
        return;
    }
    testOrWait();
}

bool CCmdPARCompareParameter::holdsFor(const CParameterRef& parameter)
{
    // Returns before `value` is dereferenced below.
    if (!hasNumberValue(parameter)) {
        return m_comparison == "!=";
    }
    const CVariant* value = parameter->getValue(kLayerTemp, true);
    // A bool true with ">" and a target of 0.5 holds, since 1.0 > 0.5.
    const float x = value->isBool() ? (value->getBool() ? 1.0F : 0.0F) : value->getFloat();
    if (m_comparison == "<") {
        return x < m_targetValue;
    }
    if (m_comparison == "<=") {
        return x <= m_targetValue;
    }
    if (m_comparison == "==") {
        // Exact equality without a tolerance: 0.5 matches 0.5 but not 0.5001.
        return x == m_targetValue;
    }
    if (m_comparison == ">") {
        return x > m_targetValue;
    }
    if (m_comparison == ">=") {
        return x >= m_targetValue;
    }
    if (m_comparison == "!=") {
        return x != m_targetValue;
    }
    // Operators match as whole text, so "=" ends here and counts as not fulfilled.
    traceText("Invalid Comparison: " + m_comparison, TCSI::kError);
    return false;
}

}  // namespace PARI
