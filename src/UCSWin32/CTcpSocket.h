// One Linux TCP stream socket: listen, accept, receive an exact count through a read-ahead, send a whole buffer, shut down.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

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
    // Blocks until at least `length` bytes wait in the read-ahead; every
    // receive call takes all the bytes the connection has (up to the room
    // left), so one call usually brings several datagrams. False when the
    // peer closed the connection or the socket failed first.
    bool fillReadAhead(std::int32_t length);
    // Like `fillReadAhead` without blocking: takes what the connection has
    // at once; true when at least `length` bytes then wait in the read-ahead.
    bool fillReadAheadNow(std::int32_t length);
    // Blocks until the connection has bytes to read, or has ended or failed
    // (a later receive then tells which).
    void waitUntilReadable();
    // Moves the first `length` bytes of the read-ahead into `buffer`; false
    // (and nothing moved) when fewer are there. The read-ahead is used by one
    // thread at a time: the receiving helper while a receive is pending, the
    // channel's caller otherwise (the channel lock orders the two).
    bool takeReadAhead(std::uint8_t* buffer, std::int32_t length);
    // Blocks until all `length` bytes were taken; answers fewer when the
    // socket failed. Never raises SIGPIPE.
    std::int32_t sendAll(const std::uint8_t* buffer, std::int32_t length);
    // Sends what the connection takes at once without blocking; answers the
    // count taken (0 when none, also on failure: a blocking send then tells).
    std::int32_t sendNow(const std::uint8_t* buffer, std::int32_t length);
    void shutdown();
    // True when the peer closed its side or the connection broke; does not block.
    bool isPeerGone() const;

    // The local port the socket is bound to (0 when unknown).
    std::uint16_t getLocalPort() const;

private:
    explicit CTcpSocket(int descriptor);

    // Moves the waiting bytes to the front and makes room for `wanted`.
    void makeRoom(std::size_t wanted);
    // Receive calls until `wanted` bytes wait; `flags` as for `recv`. False
    // when a call took nothing (peer gone, failure, or nothing there yet).
    bool receiveUntil(std::size_t wanted, int flags);

    // The room one receive call may fill at least.
    static constexpr std::size_t kReadAheadRoom = 64 * 1024;

    int m_descriptor{-1};
    // Received bytes not yet taken: [m_readBegin, m_readEnd) of m_readAhead.
    std::vector<std::uint8_t> m_readAhead;
    std::size_t m_readBegin{0};
    std::size_t m_readEnd{0};
};

}  // namespace UCSWin32
