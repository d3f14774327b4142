// One Linux TCP stream socket: listen, accept, receive an exact count, send a whole buffer, shut down.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace UCSWin32 {

// The descriptor is closed when the last holder lets go, never while a
// thread may still be blocked on it (a closed descriptor number could be
// reused by the next socket). To stop a blocked `accept`, `recv` or `send`,
// call `shutdown`: the call returns with an error and every later one fails.
class CTcpSocket {
public:
    ~CTcpSocket();

    CTcpSocket(const CTcpSocket&) = delete;
    CTcpSocket& operator=(const CTcpSocket&) = delete;

    // A socket listening on the IPv4 `address` (dotted text) and `port` (0:
    // the system chooses), with `SO_REUSEADDR`. Null on failure, with the
    // reason in `error`.
    static std::shared_ptr<CTcpSocket> listenOn(const std::string& address, std::uint16_t port, std::string& error);

    // Blocks until a host connects; the connection has `TCP_NODELAY` set.
    // Null on failure (also after `shutdown`), with the reason in `error`.
    std::shared_ptr<CTcpSocket> acceptConnection(std::string& error);
    // Blocks until `length` bytes arrived; answers fewer when the peer
    // closed the connection or the socket failed.
    std::int32_t receiveAll(std::uint8_t* buffer, std::int32_t length);
    // Blocks until all `length` bytes were taken; answers fewer when the
    // socket failed. Never raises SIGPIPE.
    std::int32_t sendAll(const std::uint8_t* buffer, std::int32_t length);
    void shutdown();
    // True when the peer closed its side or the connection broke; does not block.
    bool isPeerGone() const;

    // The local port the socket is bound to (0 when unknown).
    std::uint16_t getLocalPort() const;

private:
    explicit CTcpSocket(int descriptor);

    int m_descriptor{-1};
};

}  // namespace UCSWin32
