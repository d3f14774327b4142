#include "UCSWin32/CCommunicationChannelTcpIp.h"

#include "UCSWin32/CHelper.h"
#include "UCSWin32/CTcpSocket.h"
#include "UCSWin32/evUCSWin32Accept.h"
#include "UCSWin32/evUCSWin32Receive.h"
#include "UCSWin32/evUCSWin32Send.h"
#include "IOPI/IIOPointMGR.h"
#include "TCSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "oxf/OMThread.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <utility>

namespace UCSWin32 {

namespace {

constexpr const char* kCCommunicationChannelTcpIpSource = "CCommunicationChannelTcpIp";
// Kept as data only (the OS threads run at normal scheduling).
constexpr int kHelperPriority = 12;
// The helpers block in socket calls inside their handlings.
constexpr OMThreadOptions kHelperOptions{.blockingHandlings = true};

void traceCommunicationChannelTcpIp(std::int32_t level, const std::string& text)
{
    TCSI::trace(TCSI::Channel::UCSWin32, level, TCSI::kDefault, text);
}

// Writes `port` as decimal text into `path`, whole or not at all: a reader
// that finds the file finds the whole number.
bool writePortFile(const std::string& path, std::uint16_t port)
{
    const std::string part = path + ".part";
    {
        std::ofstream file(part, std::ios::trunc);
        if (!(file << port << '\n') || !file.flush()) {
            std::remove(part.c_str());
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(part, path, error);
    if (error) {
        std::remove(part.c_str());
        return false;
    }
    return true;
}

}  // namespace

CCommunicationChannelTcpIp::CCommunicationChannelTcpIp(std::string name, CListenSettings settings)
    : m_name(std::move(name)),
      m_settings(std::move(settings)),
      m_turnedAway(TCSI::Channel::UCSWin32, "Host link connection", TCSI::kWarning)
{
    IOPI::IIOPointMGR* points = IOPI::IIOPointMGR::getInstance();
    if (VXK_CHECK(points != nullptr, kCCommunicationChannelTcpIpSource, 61)) {
        points->registerIOPoint(m_name, this);
        m_registered = true;
    }
    m_listenThread = std::make_unique<OMThread>("TcpIpListen", kHelperPriority, 0, kHelperQueueSize, kHelperOptions);
    m_listenHelper = std::make_unique<CHelper>(*this, m_listenThread.get());
    VXK_CHECK(m_listenHelper->startBehavior(), kCCommunicationChannelTcpIpSource, 64);
    m_acceptThread = std::make_unique<OMThread>("TcpIpReceive", kHelperPriority, 0, kHelperQueueSize, kHelperOptions);
    m_acceptHelper = std::make_unique<CHelper>(*this, m_acceptThread.get());
    VXK_CHECK(m_acceptHelper->startBehavior(), kCCommunicationChannelTcpIpSource, 67);
    m_sendThread = std::make_unique<OMThread>("TcpIpSend", kHelperPriority, 0, kHelperQueueSize, kHelperOptions);
    m_sendHelper = std::make_unique<CHelper>(*this, m_sendThread.get());
    VXK_CHECK(m_sendHelper->startBehavior(), kCCommunicationChannelTcpIpSource, 70);
}

CCommunicationChannelTcpIp::~CCommunicationChannelTcpIp()
{
    {
        OMResourceGuard guard(getLock());
        dropSockets();
        m_state = kClosed;
    }
    // The helpers' blocked calls have returned with an error; stopping the
    // threads drops what is still queued for them.
    m_listenThread->stop();
    m_acceptThread->stop();
    m_sendThread->stop();
    m_listenHelper.reset();
    m_acceptHelper.reset();
    m_sendHelper.reset();
    m_listenThread.reset();
    m_acceptThread.reset();
    m_sendThread.reset();
    if (m_registered) {
        if (IOPI::IIOPointMGR* points = IOPI::IIOPointMGR::getInstance()) {
            points->unregisterIOPoint(m_name);
        }
    }
}

std::int32_t CCommunicationChannelTcpIp::getState()
{
    OMResourceGuard guard(getLock());
    return m_state;
}

std::uint16_t CCommunicationChannelTcpIp::getListeningPort()
{
    OMResourceGuard guard(getLock());
    return m_listening != nullptr ? m_listening->getLocalPort() : 0;
}

bool CCommunicationChannelTcpIp::close()
{
    OMResourceGuard guard(getLock());
    const bool closed = CCommunicationChannelAbstract::close();
    if (!m_hostLeft && m_state == kClosed) {
        dropSockets();
    }
    return closed;
}

void CCommunicationChannelTcpIp::doClose()
{
    switch (m_state) {
    case kListening:
        dropSockets();
        m_state = kClosed;
        break;
    case kConnected:
    case kReceivePending:
    case kSendPending:
    case kReceiveAndSendPending:
        // When the host left, the listening socket stays: the protocol opens
        // again at once and a host that reconnects meanwhile is kept rather
        // than refused. A close of the protocol's own stops listening.
        if (m_hostLeft) {
            dropConnection();
        } else {
            dropSockets();
        }
        m_state = kClosed;
        onDisconnected();
        break;
    default:
        break;
    }
}

bool CCommunicationChannelTcpIp::doOpen()
{
    if (m_state != kClosed) {
        return false;
    }
    if (!m_settingsReported) {
        m_settingsReported = true;
        for (const std::string& problem : m_settings.getProblems()) {
            traceCommunicationChannelTcpIp(TCSI::kError, problem);
        }
    }
    if (m_listening != nullptr) {
        m_state = kListening;
        if (m_waitingHost != nullptr) {
            // Taken over on the receiving thread, which is idle while no host is connected.
            generateTo(*m_acceptHelper, new evUCSWin32Accept(m_listening, std::move(m_waitingHost)), 131);
            m_waitingHost.reset();
        }
        return true;
    }
    const std::string& address = m_settings.getAddress();
    // A port the system handed out stays the link's for the program's life.
    const std::uint16_t port = m_boundPort != 0 ? m_boundPort : m_settings.getPort();
    std::string error;
    std::shared_ptr<CTcpSocket> listening = CTcpSocket::listenOn(address, port, error);
    if (listening == nullptr) {
        traceCommunicationChannelTcpIp(
            TCSI::kError, "Host link cannot listen on " + address + ":" + std::to_string(port) + ": " + error);
        return false;
    }
    m_listening = listening;
    m_state = kListening;
    traceCommunicationChannelTcpIp(
        TCSI::kInfo, "Host link listening on " + address + ":" + std::to_string(listening->getLocalPort()));
    if (m_boundPort == 0 && m_settings.getPort() == 0) {
        m_boundPort = listening->getLocalPort();
        const std::string& portFile = m_settings.getPortFile();
        if (!portFile.empty() && !writePortFile(portFile, m_boundPort)) {
            traceCommunicationChannelTcpIp(TCSI::kError, "Host link cannot write its port into " + portFile);
        }
    }
    generateTo(*m_listenHelper, new evUCSWin32Accept(std::move(listening)), 138);
    return true;
}

void CCommunicationChannelTcpIp::doReceive(std::uint8_t* buffer, std::int32_t length)
{
    if (!VXK_CHECK(m_state == kConnected || m_state == kSendPending, kCCommunicationChannelTcpIpSource, 144)) {
        return;
    }
    // Bytes that already wait, in the read-ahead or in the connection, are
    // taken at once; the helper only waits for bytes still to come. (No
    // receive is pending here, so the read-ahead is this thread's.)
    // While the helper waits for the connection's bytes, the socket had
    // none a moment ago: asking it again would only cost a call.
    const bool helperWaits = m_connection != nullptr && m_receiverWaitsOn == m_connection.get();
    if (m_connection != nullptr && (helperWaits || m_connection->fillReadAheadNow(length)) &&
        m_connection->takeReadAhead(buffer, length)) {
        receiveDone(length);
        return;
    }
    m_state = m_state == kConnected ? kReceivePending : kReceiveAndSendPending;
    if (helperWaits) {
        // The helper already waits for this connection's bytes and serves
        // the receive when they come.
        m_receiveHandedToWaiter = true;
        m_waiterBuffer = buffer;
        m_waiterLength = length;
        return;
    }
    generateTo(*m_acceptHelper, new evUCSWin32Receive(m_connection, buffer, length), 148);
}

void CCommunicationChannelTcpIp::doSend(const std::uint8_t* buffer, std::int32_t length)
{
    if (!VXK_CHECK(m_state == kConnected || m_state == kReceivePending, kCCommunicationChannelTcpIpSource, 153)) {
        return;
    }
    const std::int32_t sent = m_connection != nullptr ? m_connection->sendNow(buffer, length) : 0;
    if (sent == length) {
        sendDone(length);
        return;
    }
    m_state = m_state == kConnected ? kSendPending : kReceiveAndSendPending;
    generateTo(*m_sendHelper, new evUCSWin32Send(m_connection, buffer + sent, length - sent, length), 157);
}

bool CCommunicationChannelTcpIp::hostAccepted(const std::shared_ptr<CTcpSocket>& listening,
                                              const std::shared_ptr<CTcpSocket>& connection)
{
    OMResourceGuard guard(getLock());
    if (listening != m_listening) {
        // Closed while the helper waited: nobody expects this host.
        connection->shutdown();
        return false;
    }
    if (m_state == kListening) {
        m_connection = connection;
        m_state = kConnected;
        traceCommunicationChannelTcpIp(TCSI::kInfo, "Host link: a host connected");
        onConnected();
        return true;
    }
    const bool previousLeft = m_connection == nullptr || m_connection->isPeerGone();
    // A host kept while the machine had not yet noticed the last one leave
    // may have left as well (a run of quick connections): the newest host
    // takes its place, so the host that stays is served at once.
    if (previousLeft && m_waitingHost != nullptr && m_waitingHost->isPeerGone()) {
        m_waitingHost->shutdown();
        m_waitingHost.reset();
    }
    if (previousLeft && m_waitingHost == nullptr) {
        m_waitingHost = connection;
        return true;
    }
    connection->shutdown();
    m_turnedAway.refuse("a second host was turned away (one host at a time)");
    return true;
}

bool CCommunicationChannelTcpIp::acceptFailed(const std::shared_ptr<CTcpSocket>& listening, const std::string& reason)
{
    OMResourceGuard guard(getLock());
    if (m_state != kListening || listening != m_listening) {
        return false;
    }
    traceCommunicationChannelTcpIp(TCSI::kWarning, "Host link could not accept a host: " + reason);
    return true;
}

void CCommunicationChannelTcpIp::acceptAgain(const std::shared_ptr<CTcpSocket>& listening)
{
    OMResourceGuard guard(getLock());
    if (listening == m_listening) {
        generateTo(*m_listenHelper, new evUCSWin32Accept(listening), 236);
    }
}

bool CCommunicationChannelTcpIp::receiveFinished(const std::shared_ptr<CTcpSocket>& connection, bool filled,
                                                 std::uint8_t* buffer, std::int32_t length)
{
    OMResourceGuard guard(getLock());
    const bool pending =
        connection == m_connection && (m_state == kReceivePending || m_state == kReceiveAndSendPending);
    if (!pending) {
        return false;
    }
    if (filled && connection->takeReadAhead(buffer, length)) {
        m_state = m_state == kReceivePending ? kConnected : kSendPending;
        receiveDone(length);
        return true;
    }
    traceCommunicationChannelTcpIp(TCSI::kInfo, "Host link: the host left");
    closeAfterHostLeft();
    return false;
}

void CCommunicationChannelTcpIp::serveReceives(const std::shared_ptr<CTcpSocket>& connection)
{
    for (;;) {
        {
            OMResourceGuard guard(getLock());
            // A receive pending here went out as an event, which serves it.
            if (connection != m_connection || (m_state != kConnected && m_state != kSendPending)) {
                return;
            }
            m_receiverWaitsOn = connection.get();
            m_receiveHandedToWaiter = false;
        }
        connection->waitUntilReadable();
        std::uint8_t* buffer = nullptr;
        std::int32_t length = 0;
        {
            OMResourceGuard guard(getLock());
            m_receiverWaitsOn = nullptr;
            const bool handed = m_receiveHandedToWaiter;
            m_receiveHandedToWaiter = false;
            const bool pending =
                connection == m_connection && (m_state == kReceivePending || m_state == kReceiveAndSendPending);
            if (!handed || !pending) {
                return;
            }
            buffer = m_waiterBuffer;
            length = m_waiterLength;
        }
        const bool filled = connection->fillReadAhead(length);
        if (!receiveFinished(connection, filled, buffer, length)) {
            return;
        }
    }
}

void CCommunicationChannelTcpIp::sendFinished(const std::shared_ptr<CTcpSocket>& connection, bool complete,
                                              std::int32_t length)
{
    OMResourceGuard guard(getLock());
    const bool pending = connection == m_connection && (m_state == kSendPending || m_state == kReceiveAndSendPending);
    if (!pending) {
        return;
    }
    if (complete) {
        m_state = m_state == kSendPending ? kConnected : kReceivePending;
        sendDone(length);
    } else {
        traceCommunicationChannelTcpIp(TCSI::kInfo, "Host link: sending to the host failed");
        closeAfterHostLeft();
    }
}

void CCommunicationChannelTcpIp::closeAfterHostLeft()
{
    m_hostLeft = true;
    close();
    m_hostLeft = false;
}

void CCommunicationChannelTcpIp::dropConnection()
{
    if (m_connection != nullptr) {
        m_connection->shutdown();
        m_connection.reset();
    }
}

void CCommunicationChannelTcpIp::dropSockets()
{
    dropConnection();
    if (m_waitingHost != nullptr) {
        m_waitingHost->shutdown();
        m_waitingHost.reset();
    }
    if (m_listening != nullptr) {
        m_listening->shutdown();
        m_listening.reset();
    }
}

void CCommunicationChannelTcpIp::generateTo(CHelper& helper, OMEvent* event, std::int32_t line)
{
    VXK_CHECK(helper.gen(event), kCCommunicationChannelTcpIpSource, line);
}

}  // namespace UCSWin32
