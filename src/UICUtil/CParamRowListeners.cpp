#include "UICUtil/CParamRowListeners.h"

namespace UICUtil {

CParamRowListeners::~CParamRowListeners()
{
    for (CListener* listener : m_kept) {
        delete listener;
    }
}

CParamRowListeners::CListener* CParamRowListeners::acquire(std::int32_t id, IRow* row)
{
    CListener* listener = nullptr;
    if (m_kept.empty()) {
        listener = new CListener;
        ++m_made;
    } else {
        listener = m_kept.back();
        m_kept.pop_back();
    }
    listener->m_id = id;
    listener->m_row = row;
    listener->setListening(id, true);
    return listener;
}

void CParamRowListeners::giveBack(CListener* listener)
{
    if (listener == nullptr) {
        return;
    }
    listener->setListening(listener->m_id, false);
    listener->m_id = -1;
    listener->m_row = nullptr;
    m_kept.push_back(listener);
}

void CParamRowListeners::CListener::onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message)
{
    const PARI::CParameterRef& parameter = message.getParameter();
    if (m_row != nullptr && parameter && parameter->getId() == m_id) {
        m_row->onRowParameterChanged();
    }
}

}  // namespace UICUtil
