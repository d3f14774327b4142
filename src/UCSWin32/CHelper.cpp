#include "UCSWin32/CHelper.h"

#include "UCSWin32/CTcpSocket.h"
#include "UCSWin32/evUCSWin32Accept.h"
#include "UCSWin32/evUCSWin32Receive.h"
#include "UCSWin32/evUCSWin32Send.h"
#include "oxf/OMOSFactory.h"

#include <memory>
#include <string>
#include <vector>

namespace UCSWin32 {

namespace {
// After a failed accept on a socket that still listens (no descriptors
// left, a host that gave up during the handshake), the next try waits this long.
constexpr std::uint32_t kAcceptRetryMs = 100;
}  // namespace

CCommunicationChannelTcpIp::CHelper::CHelper(CCommunicationChannelTcpIp& channel, OMThread* thread)
    : OMReactive(thread), m_channel(channel), m_running(*this, getRootState())
{
    getRootState().setDefault(m_running);
}

CCommunicationChannelTcpIp::CHelper::~CHelper() = default;

void CCommunicationChannelTcpIp::CHelper::acceptHost(const evUCSWin32Accept& event)
{
    std::shared_ptr<CTcpSocket> listening = event.takeSocket();
    if (listening == nullptr) {
        return;
    }
    if (std::shared_ptr<CTcpSocket> waiting = event.takeWaitingHost()) {
        m_channel.hostAccepted(listening, waiting);
        return;
    }
    std::string error;
    std::shared_ptr<CTcpSocket> connection = listening->acceptConnection(error);
    if (connection != nullptr) {
        // The listening helper serves the socket for as long as it is the
        // channel's, so that no host ever waits in the backlog.
        if (m_channel.hostAccepted(listening, connection)) {
            m_channel.acceptAgain(listening);
        }
        return;
    }
    if (m_channel.acceptFailed(listening, error)) {
        OMOSFactory::instance()->delayCurrentThread(kAcceptRetryMs);
        // The channel may have let the socket go meanwhile.
        m_channel.acceptAgain(listening);
    }
}

void CCommunicationChannelTcpIp::CHelper::receiveFromHost(const evUCSWin32Receive& event)
{
    std::shared_ptr<CTcpSocket> connection = event.takeSocket();
    if (connection == nullptr) {
        return;
    }
    const bool filled = connection->fillReadAhead(event.getLength());
    if (m_channel.receiveFinished(connection, filled, event.getBuffer(), event.getLength())) {
        m_channel.serveReceives(connection);
    }
}

void CCommunicationChannelTcpIp::CHelper::sendToHost(const evUCSWin32Send& event)
{
    std::shared_ptr<CTcpSocket> connection = event.takeSocket();
    if (connection == nullptr) {
        return;
    }
    const std::vector<std::uint8_t>& bytes = event.getBytes();
    const auto length = static_cast<std::int32_t>(bytes.size());
    const std::int32_t sent = connection->sendAll(bytes.data(), length);
    m_channel.sendFinished(connection, sent == length, event.getRequestLength());
}

}  // namespace UCSWin32
