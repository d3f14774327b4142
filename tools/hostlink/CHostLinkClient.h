// A host's connection to the machine's host link: send datagrams and messages, receive and reassemble what comes back.
#pragma once

#include "HostLinkFormat.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace hostlink {

// Blocking, single-threaded, for tests, benchmarks and developers. Waits are
// bounded by the caller's limit in milliseconds of real time.
class CHostLinkClient {
public:
    // What the kept channels may hold at most while nobody reads them: the
    // oldest kept messages go first (counted by `getDroppedKeptCount`).
    static constexpr std::size_t kMaxKeptMessages = 1000;
    static constexpr std::size_t kMaxKeptBytes = std::size_t{16} << 20;

    CHostLinkClient() = default;
    ~CHostLinkClient();

    CHostLinkClient(const CHostLinkClient&) = delete;
    CHostLinkClient& operator=(const CHostLinkClient&) = delete;

    // A TCP port on 127.0.0.1 that was free a moment ago (0 when none was
    // found), for a machine the caller is about to start.
    static std::uint16_t findFreePort();
    // The milliseconds left until `deadline`, 0 once it passed: the limit
    // for the next wait of a caller that waits in several steps.
    static int millisLeft(std::chrono::steady_clock::time_point deadline);

    // Connects to the IPv4 `address` and `port` within `timeoutMs`; false
    // with the reason in `error`.
    bool connect(const std::string& address, std::uint16_t port, int timeoutMs, std::string& error);
    void close();
    // The machine closed the connection (or it failed) while we read or wrote.
    bool isClosedByPeer() const { return m_closedByPeer; }

    // Each answers false when the connection failed.
    bool sendRaw(const std::string& bytes);
    // Like `sendRaw`, but reads what the machine sends meanwhile (kept for
    // the next receives), as a host does that sends a large burst: the
    // machine stops reading while its answers wait to be sent, so a host that
    // only wrote would wait for ever once both directions are full.
    bool sendRawReading(const std::string& bytes);
    bool sendDatagram(const SDatagram& datagram);
    // Cut as the machine cuts its messages.
    bool sendMessage(std::uint8_t channel, const std::string& message);

    // The next whole datagram, or nothing when none came within `timeoutMs`
    // or the connection closed.
    std::optional<SDatagram> receiveDatagram(int timeoutMs);
    // The next complete message of any channel, put together from its
    // datagrams, or nothing (as `receiveDatagram`). Datagrams of other
    // channels that arrive meanwhile are kept for their own messages. The
    // messages kept while another channel was awaited come first, oldest
    // first.
    std::optional<SMessage> receiveMessage(int timeoutMs);
    // The next complete message on `channel`; complete messages of other
    // channels that arrive meanwhile are dropped, except those of channels
    // given to `keepMessagesOf`, which wait for the next receive of their
    // channel or of any.
    std::optional<std::string> receiveMessageOn(std::uint8_t channel, int timeoutMs);
    // From now on messages of `channel` are not dropped while another
    // channel is awaited (a host listening to events while it works).
    void keepMessagesOf(std::uint8_t channel) { m_keptChannels.insert(channel); }
    // Lowers (or raises) the bounds of what is kept (by default the
    // constants above); the oldest messages beyond them go at once.
    void setKeptLimits(std::size_t messages, std::size_t bytes);
    // The kept messages dropped since the connection was made, the oldest
    // first, because the caller did not read them before the bounds were reached.
    std::size_t getDroppedKeptCount() const { return m_droppedKept; }
    // Waits until the machine has announced `channel` open; the control
    // channel 0 always is. The machine opens its service channels while it
    // starts, a little after it answers on channel 0, and drops (with an
    // Error line) what comes on a channel that is not open yet. The first
    // wait says "host ready" (control command 3), so the machine lists its
    // open channels; every announcement seen is remembered. What arrives
    // meanwhile is kept for the next receive. False when the announcement
    // did not come within `timeoutMs` or the connection closed.
    bool awaitChannel(std::uint8_t channel, int timeoutMs);
    // Whether an announcement of `channel` open (and none of it closed since) was seen.
    bool isChannelAnnounced(std::uint8_t channel) const { return m_announced.count(channel) != 0; }

    // True when the machine closes the connection within `timeoutMs`; what
    // it sends meanwhile is read and dropped.
    bool waitForClose(int timeoutMs);

private:
    // Reads what is there into the inbox, waiting at most `timeoutMs` for
    // the first byte. False on time-out or a closed connection.
    bool fillInbox(int timeoutMs);
    // A whole datagram from the front of the inbox, if one is there.
    std::optional<SDatagram> takeDatagram();
    // Remembers an announcement of a channel opened or closed.
    void noteAnnouncement(const SDatagram& datagram);
    // The next message put together from what the machine sends (the kept
    // ones aside).
    std::optional<SMessage> readMessage(int timeoutMs);
    // Keeps `message` and drops the oldest kept ones beyond the bounds.
    void keep(SMessage message);
    void dropKeptBeyondLimits();
    SMessage takeKept(std::deque<SMessage>::iterator kept);

    int m_socket{-1};
    bool m_closedByPeer{false};
    // Received bytes; those before `m_inboxStart` are taken already.
    std::string m_inbox;
    std::size_t m_inboxStart{0};
    std::map<std::uint8_t, std::string> m_partial;
    // Datagrams read while waiting for an announcement, for the next receive.
    std::deque<SDatagram> m_held;
    std::set<std::uint8_t> m_announced;
    // Messages of the kept channels that arrived while another was awaited, in arrival order.
    std::set<std::uint8_t> m_keptChannels;
    std::deque<SMessage> m_kept;
    std::size_t m_keptBytes{0};
    std::size_t m_maxKeptMessages{kMaxKeptMessages};
    std::size_t m_maxKeptBytes{kMaxKeptBytes};
    std::size_t m_droppedKept{0};
    bool m_readySent{false};
    // The datagrams of the message being sent.
    std::string m_outbox;
};

}  // namespace hostlink
