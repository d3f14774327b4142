#include "UCSWin32/CTcpSocket.h"

#include <arpa/inet.h>
#include <cerrno>
#include <algorithm>
#include <cstring>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace UCSWin32 {

namespace {

// Hosts are accepted as soon as they arrive (a second one is turned away at
// once), so the backlog only has to bridge the moment between two accepts.
// That moment can be long on a busy machine while hosts that connect and
// close at once come quickly: a full backlog drops a host's connect, which
// then waits a second for its retry.
constexpr int kBacklog = 128;

std::string describeErrno(const char* what)
{
    return std::string(what) + ": " + std::strerror(errno);
}

}  // namespace

CTcpSocket::CTcpSocket(int descriptor) : m_descriptor(descriptor)
{
}

CTcpSocket::~CTcpSocket()
{
    if (m_descriptor >= 0) {
        ::close(m_descriptor);
    }
}

std::shared_ptr<CTcpSocket> CTcpSocket::listenOn(const std::string& address, std::uint16_t port, std::string& error)
{
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_port = htons(port);
    if (::inet_pton(AF_INET, address.c_str(), &local.sin_addr) != 1) {
        error = "not an IPv4 address: '" + address + "'";
        return nullptr;
    }
    const int descriptor = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP);
    if (descriptor < 0) {
        error = describeErrno("socket");
        return nullptr;
    }
    std::shared_ptr<CTcpSocket> socket(new CTcpSocket(descriptor));
    const int on = 1;
    if (::setsockopt(descriptor, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on)) != 0) {
        error = describeErrno("setsockopt SO_REUSEADDR");
        return nullptr;
    }
    if (::bind(descriptor, reinterpret_cast<const sockaddr*>(&local), sizeof(local)) != 0) {
        error = describeErrno("bind");
        return nullptr;
    }
    if (::listen(descriptor, kBacklog) != 0) {
        error = describeErrno("listen");
        return nullptr;
    }
    return socket;
}

std::shared_ptr<CTcpSocket> CTcpSocket::acceptConnection(std::string& error)
{
    for (;;) {
        const int descriptor = ::accept4(m_descriptor, nullptr, nullptr, SOCK_CLOEXEC);
        if (descriptor >= 0) {
            const int on = 1;
            ::setsockopt(descriptor, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
            return std::shared_ptr<CTcpSocket>(new CTcpSocket(descriptor));
        }
        if (errno != EINTR) {
            error = describeErrno("accept");
            return nullptr;
        }
    }
}

bool CTcpSocket::fillReadAhead(std::int32_t length)
{
    const auto wanted = static_cast<std::size_t>(length < 0 ? 0 : length);
    if (m_readEnd - m_readBegin >= wanted) {
        return true;
    }
    makeRoom(wanted);
    return receiveUntil(wanted, 0);
}

bool CTcpSocket::fillReadAheadNow(std::int32_t length)
{
    const auto wanted = static_cast<std::size_t>(length < 0 ? 0 : length);
    if (m_readEnd - m_readBegin >= wanted) {
        return true;
    }
    makeRoom(wanted);
    return receiveUntil(wanted, MSG_DONTWAIT);
}

void CTcpSocket::makeRoom(std::size_t wanted)
{
    // The bytes waiting move to the front, and the room grows to hold the request.
    if (m_readBegin != 0) {
        std::copy(m_readAhead.begin() + static_cast<std::ptrdiff_t>(m_readBegin),
                  m_readAhead.begin() + static_cast<std::ptrdiff_t>(m_readEnd), m_readAhead.begin());
        m_readEnd -= m_readBegin;
        m_readBegin = 0;
    }
    const std::size_t room = std::max(wanted, kReadAheadRoom);
    if (m_readAhead.size() < room) {
        m_readAhead.resize(room);
    }
}

bool CTcpSocket::receiveUntil(std::size_t wanted, int flags)
{
    while (m_readEnd < wanted) {
        const ssize_t count =
            ::recv(m_descriptor, m_readAhead.data() + m_readEnd, m_readAhead.size() - m_readEnd, flags);
        if (count > 0) {
            m_readEnd += static_cast<std::size_t>(count);
        } else if (count < 0 && errno == EINTR) {
            continue;
        } else {
            return false;
        }
    }
    return true;
}

void CTcpSocket::waitUntilReadable()
{
    pollfd entry{m_descriptor, POLLIN | POLLRDHUP, 0};
    while (::poll(&entry, 1, -1) < 0 && errno == EINTR) {
    }
}

bool CTcpSocket::takeReadAhead(std::uint8_t* buffer, std::int32_t length)
{
    const auto wanted = static_cast<std::size_t>(length < 0 ? 0 : length);
    if (m_readEnd - m_readBegin < wanted) {
        return false;
    }
    std::copy_n(m_readAhead.begin() + static_cast<std::ptrdiff_t>(m_readBegin), wanted, buffer);
    m_readBegin += wanted;
    if (m_readBegin == m_readEnd) {
        m_readBegin = 0;
        m_readEnd = 0;
    }
    return true;
}

std::int32_t CTcpSocket::sendAll(const std::uint8_t* buffer, std::int32_t length)
{
    std::int32_t sent = 0;
    while (sent < length) {
        const ssize_t count =
            ::send(m_descriptor, buffer + sent, static_cast<std::size_t>(length - sent), MSG_NOSIGNAL);
        if (count > 0) {
            sent += static_cast<std::int32_t>(count);
        } else if (count < 0 && errno == EINTR) {
            continue;
        } else {
            break;
        }
    }
    return sent;
}

std::int32_t CTcpSocket::sendNow(const std::uint8_t* buffer, std::int32_t length)
{
    std::int32_t sent = 0;
    while (sent < length) {
        const ssize_t count =
            ::send(m_descriptor, buffer + sent, static_cast<std::size_t>(length - sent), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (count > 0) {
            sent += static_cast<std::int32_t>(count);
        } else if (count < 0 && errno == EINTR) {
            continue;
        } else {
            break;
        }
    }
    return sent;
}

void CTcpSocket::shutdown()
{
    ::shutdown(m_descriptor, SHUT_RDWR);
}

bool CTcpSocket::isPeerGone() const
{
    pollfd entry{m_descriptor, POLLRDHUP, 0};
    if (::poll(&entry, 1, 0) < 0) {
        return false;
    }
    return (entry.revents & (POLLRDHUP | POLLHUP | POLLERR | POLLNVAL)) != 0;
}

std::uint16_t CTcpSocket::getLocalPort() const
{
    sockaddr_in local{};
    socklen_t size = sizeof(local);
    if (::getsockname(m_descriptor, reinterpret_cast<sockaddr*>(&local), &size) != 0) {
        return 0;
    }
    return ntohs(local.sin_port);
}

}  // namespace UCSWin32
