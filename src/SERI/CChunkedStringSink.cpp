#include "SERI/CChunkedStringSink.h"

#include "SERI/IStringBufferCB.h"

namespace SERI {

void CChunkedStringSink::appendWithNotification(const char* bytes, std::size_t length)
{
    if (length == 0) {
        return;
    }
    m_target->append(bytes, length);
    if (m_callback != nullptr && m_target->size() >= m_threshold && !m_inCallback) {
        m_inCallback = true;
        m_callback->flush();
        m_inCallback = false;
    }
}

}  // namespace SERI
