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
    // The link calls back on its own thread as soon as the channel is
    // registered, possibly before `registerChannel` returns: what the
    // callback reads is in place before.
    m_manager = manager;
    m_callback = callback;
    m_owner = &owner;
    IProtokollPort* port = manager->registerChannel(channelId, callback);
    if (port == nullptr) {
        m_manager = nullptr;
        m_callback = nullptr;
        m_owner = nullptr;
        return false;
    }
    m_port.store(port);
    owner.addStartObserver(*this);
    return true;
}

void CChannelRegistration::close()
{
    if (m_owner != nullptr) {
        m_owner->removeStartObserver(*this);
    }
    IProtokollPort* port = m_port.exchange(nullptr);
    if (m_manager != nullptr && port != nullptr) {
        m_manager->unregisterChannel(port);
        delete port;
    }
    m_manager = nullptr;
    m_callback = nullptr;
    m_owner = nullptr;
}

void CChannelRegistration::onBehaviorStarted(OMReactive& /*reactive*/)
{
    if (getPort() != nullptr && m_callback != nullptr) {
        m_callback->protokollReceived();
    }
}

void CChannelRegistration::noticeMoreWaiting()
{
    // The mark is clear: the callback posts a notice unless a message that
    // arrived meanwhile has posted one already.
    if (getPort() != nullptr && m_callback != nullptr) {
        m_callback->protokollReceived();
    }
}

}  // namespace SPDI
