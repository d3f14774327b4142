/*
 * Publishes a condition item as fulfilled while a string parameter is readable and differs from a
 * fixed text, once at construction and again on each change message.
 */
#include "CCV/CTestConditionServer.h"

#include "CCV/ParameterValues.h"

namespace CCV {

CTestConditionServer::CTestConditionServer(std::int32_t parameterId, std::int32_t itemId, std::string comparison)
    : m_parameterId(parameterId), m_itemId(itemId), m_comparison(std::move(comparison))
{
    setListening(m_parameterId, true);
    publish();
}

CTestConditionServer::~CTestConditionServer()
{
    setListening(m_parameterId, false);
}

bool CTestConditionServer::isFulfilled() const
{
    std::string name;
    // The read comes first, so a missing name does not pass as a different one.
    return readStringParameter(m_parameterId, name) && name != m_comparison;
}

void CTestConditionServer::onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& /*message*/)
{
    publish();
}

void CTestConditionServer::publish()
{
    sendMsgCCVConditionItemStateChanged(m_itemId, isFulfilled(), false);
}

}  // namespace CCV
