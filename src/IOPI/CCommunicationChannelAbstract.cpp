/*
 * Guards the state of a byte channel and passes work between its user and the concrete device. A
 * user registers a callback, opens the channel and, once the device has reported the link up,
 * starts transfers; the device's reports clear the pending flags and go on to that callback.
 * Transfers and reports take the same lock, so the callback runs with it held.
 */
#include "IOPI/CCommunicationChannelAbstract.h"

#include "IOPI/ICommunicationChannelCB.h"
#include "TCSI/Assert.h"

namespace IOPI {

namespace {
constexpr const char* kCCommunicationChannelAbstractSource = "CCommunicationChannelAbstract";
}  // namespace

CCommunicationChannelAbstract::~CCommunicationChannelAbstract() = default;

bool CCommunicationChannelAbstract::close()
{
    OMResourceGuard guard(m_lock);
    if (!m_open) {
        return false;
    }
    // Cleared before doClose: a disconnect reported from inside it calls close again, which then
    // finds the channel closed and returns.
    m_open = false;
    doClose();
    return true;
}

bool CCommunicationChannelAbstract::open()
{
    OMResourceGuard guard(m_lock);
    if (m_callback != nullptr && !m_open) {
        // A failed doOpen leaves the flag false, so a later open tries again.
        m_open = doOpen();
    }
    return m_open;
}

bool CCommunicationChannelAbstract::isAvailable()
{
    return true;
}

bool CCommunicationChannelAbstract::receive(std::uint8_t* buffer, std::int32_t length)
{
    OMResourceGuard guard(m_lock);
    if (!VXK_CHECK(length == 0 || buffer != nullptr, kCCommunicationChannelAbstractSource, 112)) {
        return false;
    }
    if (!m_open || !m_connected || m_receivePending) {
        return false;
    }
    // Set before doReceive, because a device that completes inside that call reaches receiveDone,
    // which rejects a report with nothing pending. A length of 0 takes the same path: received(0)
    // has run by the time this returns true.
    m_receivePending = true;
    if (length != 0) {
        doReceive(buffer, length);
    } else {
        receiveDone(0);
    }
    return true;
}

bool CCommunicationChannelAbstract::registerReceiverCB(ICommunicationChannelCB* callback)
{
    OMResourceGuard guard(m_lock);
    if (!VXK_CHECK(callback != nullptr, kCCommunicationChannelAbstractSource, 141)) {
        return false;
    }
    if (m_callback != nullptr) {
        return false;
    }
    m_callback = callback;
    return true;
}

bool CCommunicationChannelAbstract::send(const std::uint8_t* buffer, std::int32_t length)
{
    OMResourceGuard guard(m_lock);
    if (!VXK_CHECK(length == 0 || buffer != nullptr, kCCommunicationChannelAbstractSource, 156)) {
        return false;
    }
    if (!m_open || !m_connected || m_sendPending) {
        return false;
    }
    // As in receive, the flag must be up before the device can report.
    m_sendPending = true;
    if (length != 0) {
        doSend(buffer, length);
    } else {
        sendDone(0);
    }
    return true;
}

bool CCommunicationChannelAbstract::configure(std::int32_t first, std::int32_t second)
{
    OMResourceGuard guard(m_lock);
    if (!m_open) {
        doConfigure(first, second);
    }
    return true;
}

bool CCommunicationChannelAbstract::unregisterReceiverCB(ICommunicationChannelCB* callback)
{
    OMResourceGuard guard(m_lock);
    if (!VXK_CHECK(callback != nullptr, kCCommunicationChannelAbstractSource, 187)) {
        return false;
    }
    if (m_callback != callback) {
        return false;
    }
    m_callback = nullptr;
    return true;
}

bool CCommunicationChannelAbstract::isOpen()
{
    OMResourceGuard guard(m_lock);
    return m_open;
}

bool CCommunicationChannelAbstract::isConnected()
{
    OMResourceGuard guard(m_lock);
    return m_connected;
}

bool CCommunicationChannelAbstract::doConfigure(std::int32_t /*first*/, std::int32_t /*second*/)
{
    return false;
}

void CCommunicationChannelAbstract::onConnected()
{
    OMResourceGuard guard(m_lock);
    if (!VXK_CHECK(m_callback != nullptr, kCCommunicationChannelAbstractSource, 215)) {
        return;
    }
    m_connected = true;
    m_callback->connected();
}

void CCommunicationChannelAbstract::onDisconnected()
{
    OMResourceGuard guard(m_lock);
    if (!VXK_CHECK(m_callback != nullptr, kCCommunicationChannelAbstractSource, 225)) {
        return;
    }
    // Transfers cut off here get no received or sent call; disconnected is their only notice. It
    // comes last, so the callback finds the channel closed with nothing pending and may open it
    // again.
    m_connected = false;
    m_receivePending = false;
    m_sendPending = false;
    close();
    m_callback->disconnected();
}

void CCommunicationChannelAbstract::receiveDone(std::int32_t length)
{
    OMResourceGuard guard(m_lock);
    if (!VXK_CHECK(m_callback != nullptr, kCCommunicationChannelAbstractSource, 238) ||
        !VXK_CHECK(m_receivePending, kCCommunicationChannelAbstractSource, 239)) {
        return;
    }
    // Cleared before the callback, so that received can start the next receive at once.
    m_receivePending = false;
    m_callback->received(length);
}

void CCommunicationChannelAbstract::sendDone(std::int32_t length)
{
    OMResourceGuard guard(m_lock);
    if (!VXK_CHECK(m_callback != nullptr, kCCommunicationChannelAbstractSource, 248) ||
        !VXK_CHECK(m_sendPending, kCCommunicationChannelAbstractSource, 249)) {
        return;
    }
    // Cleared first for the same reason: sent may call send again.
    m_sendPending = false;
    m_callback->sent(length);
}

}  // namespace IOPI
