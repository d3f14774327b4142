#include "UICI/CUIGenericParamTextProvider.h"

#include "UICI/CUIGenericParamAdapter.h"

#include "OSSI/Assert.h"

namespace UICI {

CUIGenericParamTextProvider::CUIGenericParamTextProvider(CUIGenericParamAdapter* adapter) : m_adapter(adapter)
{
    VXK_CHECK(adapter != nullptr, "CUIGenericParamTextProvider", 1);
}

const char* CUIGenericParamTextProvider::text()
{
    if (m_reformat) {
        m_reformat = false;
        m_buffer = m_adapter != nullptr ? m_adapter->formattedText() : std::string();
    }
    return m_buffer.c_str();
}

void CUIGenericParamTextProvider::detach()
{
    m_adapter = nullptr;
    m_buffer.clear();
    m_reformat = false;
}

}  // namespace UICI
