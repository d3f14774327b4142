/*
 * Tests whether one session variable lies close enough to another, reading both from the context
 * at each evaluation, whichever of them changed.
 */
#include "CMDI/CCmdCompareVariableIsInRange.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

namespace CMDI {

void CCmdCompareVariableIsInRange::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("TimeoutMs", m_timeoutMs));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("NameA", m_nameA));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("NameB", m_nameB));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Delta", m_delta));
}

bool CCmdCompareVariableIsInRange::evaluate(CCmdSession::CVariableContext& variables,
                                            const std::string* /*changedName*/, double /*changedValue*/)
{
    double a = 0.0;
    double b = 0.0;
    if (!variables.getVariable(m_nameA, a) || !variables.getVariable(m_nameB, b)) {
        return false;
    }
    // With b = 10 and a delta of 2, a may be 8 to 12, while 12.5 fails. A negative delta leaves an
    // empty range, so the test is then never true.
    return b - m_delta <= a && a <= b + m_delta;
}

}  // namespace CMDI
