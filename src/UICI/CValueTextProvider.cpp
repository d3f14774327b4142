#include "UICI/CValueTextProvider.h"

#include "UICI/CUIGenericParamAdapter.h"

#include "OSSI/Assert.h"

namespace UICI {

CValueTextProvider::CValueTextProvider(CUIGenericParamAdapter* adapter) : m_adapter(adapter)
{
    VXK_CHECK(adapter != nullptr, "CValueTextProvider", 1);
}

const char* CValueTextProvider::text()
{
    if (m_reformat) {
        m_reformat = false;
        m_buffer = m_adapter != nullptr ? m_adapter->valueText() : std::string();
    }
    return m_buffer.c_str();
}

void CValueTextProvider::detach()
{
    m_adapter = nullptr;
    m_buffer.clear();
    m_reformat = false;
}

}  // namespace UICI
