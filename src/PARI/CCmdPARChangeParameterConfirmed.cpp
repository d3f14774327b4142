#include "PARI/CCmdPARChangeParameterConfirmed.h"

#include "PARI/CParameter.h"
#include "PARI/ParameterCommandValues.h"

namespace PARI {

CCmdPARChangeParameterConfirmed::CCmdPARChangeParameterConfirmed()
    : CCmdPARWaitingBase(EResolve::kReported, EWriteName::kIdName)
{
}

void CCmdPARChangeParameterConfirmed::describe(SERI::ISerContext& context)
{
    describeTimeout(context);
    describeParamName(context);
    describeVariant(context, "ParamValue", m_paramValue);
}

void CCmdPARChangeParameterConfirmed::doExecute()
{
    if (!isResolved()) {
        failWithName("Invalid ParamName: ");
        return;
    }
    // The owner takes the value as the door made it (of the id's type), and
    // that is what its broadcast confirms.
    m_expected = admitValue(m_paramValue.get());
    if (m_expected.isNull() && !m_paramValue.isNull()) {
        notifyFailed();
        return;
    }
    CVariant* value = m_expected.isNull() ? nullptr : m_expected->clone();
    listen();
    if (!sendMsgPARChangeParameter(CParameterRef(new CParameter(static_cast<std::uint16_t>(m_id), value)))) {
        stopListening();
        failWithName("No Receiver for ParamName: ");
        return;
    }
    testOrWait();
}

bool CCmdPARChangeParameterConfirmed::holdsFor(const CParameterRef& parameter)
{
    return matchesExpected(parameter, m_expected.get());
}

}  // namespace PARI
