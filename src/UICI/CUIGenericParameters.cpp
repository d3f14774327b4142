#include "UICI/CUIGenericParameters.h"

#include "UICI/CUIParamValues.h"

#include "PARI/CCurrentValueTable.h"
#include "PARI/CParamInfo.h"

namespace UICI {

CUIGenericParameters::CUIGenericParameters() = default;

CUIGenericParameters::~CUIGenericParameters()
{
    for (auto& [id, adapter] : m_adapters) {
        adapter->setOwner(nullptr);
    }
    m_adapters.clear();
}

CUIGenericParamAdapter* CUIGenericParameters::adapter(std::int32_t id, const std::string& format)
{
    const auto found = m_adapters.find(id);
    if (found != m_adapters.end()) {
        return found->second;
    }
    auto* made = new CUIGenericParamAdapter(id, format);
    made->setOwner(this);
    setListening(id, true);
    m_adapters.emplace(id, made);
    made->parameterChanged(PARI::getParameter(id));
    return made;
}

void CUIGenericParameters::onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message)
{
    const PARI::CParameterRef& parameter = message.getParameter();
    if (!parameter) {
        return;
    }
    const auto found = m_adapters.find(parameter->getId());
    if (found == m_adapters.end()) {
        return;
    }
    CUIGenericParamAdapter* const adapter = found->second;
    const PARI::CParameterRef before = adapter->parameter();
    if (before && CUIParamValues::isUnchanged(*before, *parameter)) {
        return;
    }
    adapter->parameterChanged(parameter);
}

void CUIGenericParameters::requestChange(std::int32_t id, float value)
{
    CUIParamValues::sendTyped(*this, id, value);
}

void CUIGenericParameters::forget(CUIGenericParamAdapter& adapter)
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
