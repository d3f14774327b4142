#include "SPDI/CChannelRegistration.h"

#include "SPDI/IProtokollPort.h"
#include "SPDI/ISerialProtokollMGR.h"

namespace SPDI {

CChannelRegistration::~CChannelRegistration()
{
    close();
}

bool CChannelRegistration::open(ISerialProtokollMGR* manager, std::uint8_t channelId, IProtokollCB* callback)
{
    close();
    if (manager == nullptr) {
        return false;
    }
    m_port = manager->registerChannel(channelId, callback);
    if (m_port != nullptr) {
        m_manager = manager;
    }
    return m_port != nullptr;
}

void CChannelRegistration::close()
{
    if (m_manager != nullptr && m_port != nullptr) {
        m_manager->unregisterChannel(m_port);
        delete m_port;
    }
    m_port = nullptr;
    m_manager = nullptr;
}

}  // namespace SPDI
