#include "CHostLinkClient.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace hostlink {

namespace {

using Clock = std::chrono::steady_clock;

}  // namespace

std::uint16_t CHostLinkClient::findFreePort()
{
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP);
    if (socket < 0) {
        return 0;
    }
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof(local);
    std::uint16_t port = 0;
    if (::bind(socket, reinterpret_cast<const sockaddr*>(&local), sizeof(local)) == 0 &&
        ::getsockname(socket, reinterpret_cast<sockaddr*>(&local), &size) == 0) {
        port = ntohs(local.sin_port);
    }
    ::close(socket);
    return port;
}

int CHostLinkClient::millisLeft(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

CHostLinkClient::~CHostLinkClient()
{
    close();
}

bool CHostLinkClient::connect(const std::string& address, std::uint16_t port, int timeoutMs, std::string& error)
{
    close();
    m_closedByPeer = false;
    m_inbox.clear();
    m_inboxStart = 0;
    m_partial.clear();
    m_held.clear();
    m_kept.clear();
    m_keptBytes = 0;
    m_droppedKept = 0;
    m_announced.clear();
    m_readySent = false;
    sockaddr_in remote{};
    remote.sin_family = AF_INET;
    remote.sin_port = htons(port);
    if (::inet_pton(AF_INET, address.c_str(), &remote.sin_addr) != 1) {
        error = "not an IPv4 address: '" + address + "'";
        return false;
    }
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, IPPROTO_TCP);
    if (socket < 0) {
        error = std::string("socket: ") + std::strerror(errno);
        return false;
    }
    int result = ::connect(socket, reinterpret_cast<const sockaddr*>(&remote), sizeof(remote));
    if (result != 0 && errno == EINPROGRESS) {
        pollfd waiting{socket, POLLOUT, 0};
        result = ::poll(&waiting, 1, timeoutMs);
        if (result == 1) {
            int socketError = 0;
            socklen_t size = sizeof(socketError);
            ::getsockopt(socket, SOL_SOCKET, SO_ERROR, &socketError, &size);
            errno = socketError;
            result = socketError == 0 ? 0 : -1;
        } else {
            errno = result == 0 ? ETIMEDOUT : errno;
            result = -1;
        }
    }
    if (result != 0) {
        error = "connect to " + address + ":" + std::to_string(port) + ": " + std::strerror(errno);
        ::close(socket);
        return false;
    }
    ::fcntl(socket, F_SETFL, ::fcntl(socket, F_GETFL) & ~O_NONBLOCK);
    const int on = 1;
    ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
    m_socket = socket;
    return true;
}

void CHostLinkClient::close()
{
    if (m_socket >= 0) {
        ::close(m_socket);
        m_socket = -1;
    }
}

bool CHostLinkClient::sendRaw(const std::string& bytes)
{
    if (m_socket < 0) {
        return false;
    }
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t count = ::send(m_socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (count > 0) {
            sent += static_cast<std::size_t>(count);
        } else if (count < 0 && errno == EINTR) {
            continue;
        } else {
            m_closedByPeer = true;
            return false;
        }
    }
    return true;
}

bool CHostLinkClient::sendRawReading(const std::string& bytes)
{
    if (m_socket < 0) {
        return false;
    }
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        pollfd ready{m_socket, POLLIN | POLLOUT, 0};
        if (::poll(&ready, 1, -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            m_closedByPeer = true;
            return false;
        }
        if ((ready.revents & POLLIN) != 0 && !fillInbox(0) && m_closedByPeer) {
            return false;
        }
        if ((ready.revents & (POLLOUT | POLLERR | POLLHUP)) == 0) {
            continue;
        }
        const ssize_t count = ::send(m_socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (count > 0) {
            sent += static_cast<std::size_t>(count);
        } else if (count < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) {
            continue;
        } else {
            m_closedByPeer = true;
            return false;
        }
    }
    return true;
}

bool CHostLinkClient::sendDatagram(const SDatagram& datagram)
{
    return sendRaw(encodeDatagram(datagram));
}

bool CHostLinkClient::sendMessage(std::uint8_t channel, const std::string& message)
{
    const std::size_t piece = (channel == kTunnelChannel ? kMaxTunnelDatagramSize : kMaxDatagramSize) - kHeaderSize;
    // One buffer for every message: its room is kept, so sending a large
    // message again does not take fresh memory each time.
    std::string& bytes = m_outbox;
    bytes.clear();
    bytes.reserve(message.size() + (message.size() / piece + 1) * kHeaderSize);
    std::size_t offset = 0;
    do {
        const std::size_t size = std::min(piece, message.size() - offset);
        const bool last = offset + size == message.size();
        bytes.append(encodeHeader(channel, 0, last, static_cast<std::uint32_t>(size)));
        bytes.append(message, offset, size);
        offset += size;
    } while (offset < message.size());
    return sendRaw(bytes);
}

std::optional<SDatagram> CHostLinkClient::receiveDatagram(int timeoutMs)
{
    if (!m_held.empty()) {
        SDatagram datagram = std::move(m_held.front());
        m_held.pop_front();
        return datagram;
    }
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        if (std::optional<SDatagram> datagram = takeDatagram()) {
            return datagram;
        }
        if (!fillInbox(millisLeft(deadline))) {
            return std::nullopt;
        }
    }
}

std::optional<SMessage> CHostLinkClient::receiveMessage(int timeoutMs)
{
    if (!m_kept.empty()) {
        return takeKept(m_kept.begin());
    }
    return readMessage(timeoutMs);
}

std::optional<SMessage> CHostLinkClient::readMessage(int timeoutMs)
{
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        std::optional<SDatagram> datagram = receiveDatagram(millisLeft(deadline));
        if (!datagram) {
            return std::nullopt;
        }
        std::string& partial = m_partial[datagram->channel];
        partial.append(datagram->payload);
        if (datagram->last) {
            SMessage message{datagram->channel, std::move(partial)};
            m_partial.erase(datagram->channel);
            return message;
        }
    }
}

std::optional<std::string> CHostLinkClient::receiveMessageOn(std::uint8_t channel, int timeoutMs)
{
    const auto waiting =
        std::find_if(m_kept.begin(), m_kept.end(), [channel](const SMessage& kept) { return kept.channel == channel; });
    if (waiting != m_kept.end()) {
        return takeKept(waiting).payload;
    }
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        std::optional<SMessage> message = readMessage(millisLeft(deadline));
        if (!message) {
            return std::nullopt;
        }
        if (message->channel == channel) {
            return std::move(message->payload);
        }
        if (m_keptChannels.count(message->channel) != 0) {
            keep(std::move(*message));
        }
    }
}

void CHostLinkClient::setKeptLimits(std::size_t messages, std::size_t bytes)
{
    m_maxKeptMessages = messages;
    m_maxKeptBytes = bytes;
    dropKeptBeyondLimits();
}

void CHostLinkClient::keep(SMessage message)
{
    m_keptBytes += message.payload.size();
    m_kept.push_back(std::move(message));
    dropKeptBeyondLimits();
}

void CHostLinkClient::dropKeptBeyondLimits()
{
    while (!m_kept.empty() && (m_kept.size() > m_maxKeptMessages || m_keptBytes > m_maxKeptBytes)) {
        takeKept(m_kept.begin());
        ++m_droppedKept;
    }
}

SMessage CHostLinkClient::takeKept(std::deque<SMessage>::iterator kept)
{
    SMessage message = std::move(*kept);
    m_keptBytes -= message.payload.size();
    m_kept.erase(kept);
    return message;
}

bool CHostLinkClient::awaitChannel(std::uint8_t channel, int timeoutMs)
{
    if (channel == kControlChannel || isChannelAnnounced(channel)) {
        return true;
    }
    if (!m_readySent) {
        if (!sendMessage(kControlChannel, encodeLong(kCommandHostReady))) {
            return false;
        }
        m_readySent = true;
    }
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!isChannelAnnounced(channel)) {
        std::optional<SDatagram> datagram = takeDatagram();
        if (!datagram) {
            if (!fillInbox(millisLeft(deadline))) {
                return false;
            }
            continue;
        }
        m_held.push_back(std::move(*datagram));
    }
    return true;
}

bool CHostLinkClient::waitForClose(int timeoutMs)
{
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!m_closedByPeer) {
        const int left = millisLeft(deadline);
        if (left == 0) {
            return false;
        }
        fillInbox(left);
        m_inbox.clear();
        m_inboxStart = 0;
    }
    return true;
}

bool CHostLinkClient::fillInbox(int timeoutMs)
{
    if (m_socket < 0 || m_closedByPeer) {
        return false;
    }
    pollfd waiting{m_socket, POLLIN, 0};
    int ready = 0;
    do {
        ready = ::poll(&waiting, 1, timeoutMs);
    } while (ready < 0 && errno == EINTR);
    if (ready <= 0) {
        return false;
    }
    char buffer[65536];
    const ssize_t count = ::recv(m_socket, buffer, sizeof(buffer), 0);
    if (count < 0 && errno == EINTR) {
        return true;
    }
    if (count <= 0) {
        m_closedByPeer = true;
        return false;
    }
    m_inbox.append(buffer, static_cast<std::size_t>(count));
    return true;
}

std::optional<SDatagram> CHostLinkClient::takeDatagram()
{
    // The taken bytes go from the front once they are the larger part, not
    // after every datagram.
    if (m_inboxStart > m_inbox.size() / 2) {
        m_inbox.erase(0, m_inboxStart);
        m_inboxStart = 0;
    }
    const std::size_t available = m_inbox.size() - m_inboxStart;
    if (available < kHeaderSize) {
        return std::nullopt;
    }
    const std::uint32_t length = readLittleEndian32(m_inbox, m_inboxStart + 3);
    if (available - kHeaderSize < length) {
        return std::nullopt;
    }
    SDatagram datagram;
    datagram.channel = static_cast<std::uint8_t>(m_inbox[m_inboxStart]);
    datagram.flag = static_cast<std::uint8_t>(m_inbox[m_inboxStart + 1]);
    datagram.last = m_inbox[m_inboxStart + 2] != 0;
    datagram.payload = m_inbox.substr(m_inboxStart + kHeaderSize, length);
    m_inboxStart += kHeaderSize + length;
    noteAnnouncement(datagram);
    return datagram;
}

void CHostLinkClient::noteAnnouncement(const SDatagram& datagram)
{
    // "1 id" opened, "2 id": two longs in one message of the control channel.
    if (datagram.channel != kControlChannel || !datagram.last || datagram.payload.size() != 8) {
        return;
    }
    const std::uint32_t command = readLittleEndian32(datagram.payload, 0);
    const std::uint32_t id = readLittleEndian32(datagram.payload, 4);
    if (id > 0xFF) {
        return;
    }
    if (command == kCommandOpened) {
        m_announced.insert(static_cast<std::uint8_t>(id));
    } else if (command == kCommandClosed) {
        m_announced.erase(static_cast<std::uint8_t>(id));
    }
}

}  // namespace hostlink
