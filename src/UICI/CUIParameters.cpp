#include "UICI/CUIParameters.h"

#include "UICI/CUIParamValues.h"

#include "PARI/CCurrentValueTable.h"
#include "PARI/CParamInfo.h"

#include <vector>

namespace UICI {

CUIParameters::CUIParameters() = default;

CUIParameters::~CUIParameters()
{
    // An adapter nobody took (count 0) belongs to nobody once the set goes: it goes too.
    std::vector<CUIParamAdapter*> unheld;
    for (auto& [id, adapter] : m_adapters) {
        adapter->setOwner(nullptr);
        if (adapter->referenceCount() == 0) {
            unheld.push_back(adapter);
        }
    }
    m_adapters.clear();
    for (CUIParamAdapter* adapter : unheld) {
        adapter->retain();
        adapter->release();
    }
}

PARI::CParameterRef CUIParameters::currentParameter(std::int32_t id)
{
    return PARI::getParameter(id);
}

CUIParamAdapter* CUIParameters::adapter(std::int32_t id)
{
    const auto found = m_adapters.find(id);
    if (found != m_adapters.end()) {
        return found->second;
    }
    auto* made = new CUIParamAdapter(id);
    made->setOwner(this);
    setListening(id, true);
    m_adapters.emplace(id, made);
    made->parameterChanged(currentParameter(id));
    return made;
}

void CUIParameters::onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message)
{
    const PARI::CParameterRef& parameter = message.getParameter();
    if (!parameter) {
        return;
    }
    const auto found = m_adapters.find(parameter->getId());
    if (found == m_adapters.end()) {
        return;
    }
    CUIParamAdapter* const adapter = found->second;
    const PARI::CParameterRef before = adapter->parameter();
    if (before && CUIParamValues::isUnchanged(*before, *parameter)) {
        return;
    }
    adapter->parameterChanged(parameter);
}

void CUIParameters::requestChange(std::int32_t id, float value)
{
    CUIParamValues::sendTyped(*this, id, value);
}

void CUIParameters::forget(CUIParamAdapter& adapter)
{
    const auto found = m_adapters.find(adapter.parameterId());
    if (found == m_adapters.end() || found->second != &adapter) {
        return;
    }
    m_adapters.erase(found);
    // An id outside the table was refused (with its Error line) when the adapter was made.
    if (adapter.parameterId() >= 0 && adapter.parameterId() <= PARI::kParamIdMax) {
        setListening(adapter.parameterId(), false);
    }
}

}  // namespace UICI
