#include "SPDI/CChannelRegistration.h"

#include "SPDI/IProtokollCB.h"
#include "SPDI/IProtokollPort.h"
#include "SPDI/ISerialProtokollMGR.h"

namespace SPDI {

CChannelRegistration::~CChannelRegistration()
{
    close();
}

bool CChannelRegistration::open(ISerialProtokollMGR* manager, std::uint8_t channelId, IProtokollCB* callback,
                                OMReactive& owner)
{
    close();
    if (manager == nullptr) {
        return false;
    }
    m_port = manager->registerChannel(channelId, callback);
    if (m_port == nullptr) {
        return false;
    }
    m_manager = manager;
    m_callback = callback;
    m_owner = &owner;
    owner.addStartObserver(*this);
    return true;
}

void CChannelRegistration::close()
{
    if (m_owner != nullptr) {
        m_owner->removeStartObserver(*this);
    }
    if (m_manager != nullptr && m_port != nullptr) {
        m_manager->unregisterChannel(m_port);
        delete m_port;
    }
    m_port = nullptr;
    m_manager = nullptr;
    m_callback = nullptr;
    m_owner = nullptr;
}

void CChannelRegistration::onBehaviorStarted(OMReactive& /*reactive*/)
{
    if (m_port != nullptr && m_callback != nullptr) {
        m_callback->protokollReceived();
    }
}

void CChannelRegistration::noticeMoreWaiting()
{
    // The mark is clear: the callback posts a notice unless a message that
    // arrived meanwhile has posted one already.
    if (m_port != nullptr && m_callback != nullptr) {
        m_callback->protokollReceived();
    }
}

}  // namespace SPDI
