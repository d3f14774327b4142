// The host link's TCP server channel "comHostViaTcpIp": one host at a time, blocking socket calls on two threads of its own.
#pragma once

#include "UCSWin32/CListenSettings.h"
#include "IOPI/CCommunicationChannelAbstract.h"
#include "TCSI/COutsideDoor.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class OMEvent;
class OMThread;

namespace UCSWin32 {

class CTcpSocket;

// Opening listens on the configured address and port and waits for one
// host; the listening, the receiving and the sending thread make the
// blocking calls, so the protocol's thread never blocks. The listening
// thread accepts every host as it arrives, so none waits in the backlog:
// while a host is connected, a second one is closed at once (one host at a
// time), except when the connected host has already left and the protocol
// has not noticed yet: then the new host waits as the next one and is taken
// as soon as the channel opens again. The listening socket stays open across
// hosts; a close of the protocol's own, and destruction, shut it down.
// Shutting a socket down wakes a blocked call; its late result is then
// ignored.
//
// The state and both sockets are guarded by the channel lock; the device
// operations are called with it held, the helpers take it after their
// blocking call. A request the connection can serve at once completes at
// once, without the helper: a receive whose bytes already wait (in the
// connection's read-ahead or in the socket), a send the connection takes
// whole without blocking. Only the rest goes to the helper, which may block.
class CCommunicationChannelTcpIp : public IOPI::CCommunicationChannelAbstract {
public:
    class CHelper;

    static constexpr const char* kChannelName = "comHostViaTcpIp";
    static constexpr std::int32_t kHelperQueueSize = 100;

    enum EState : std::int32_t {
        kClosed = 0,
        kListening = 1,
        kConnected = 2,
        kReceivePending = 3,
        kSendPending = 4,
        kReceiveAndSendPending = 5,
    };

    // Registers itself with the I/O point manager under `name` and starts
    // both helper threads. Port 0 lets the system choose (tests): the port
    // it hands out at the first open is kept for later opens and written
    // into the settings' port file, when they name one. Problems of the
    // settings are traced when the channel first opens.
    CCommunicationChannelTcpIp(std::string name, CListenSettings settings);
    // Shuts the sockets down without reporting, ends both helper threads and
    // unregisters the name.
    ~CCommunicationChannelTcpIp() override;

    const std::string& getAddress() const { return m_settings.getAddress(); }
    std::uint16_t getPort() const { return m_settings.getPort(); }
    std::int32_t getState();
    // The port the listening socket is bound to; 0 when not listening.
    std::uint16_t getListeningPort();

    // A close of the protocol's own also stops listening when the channel
    // was already closed because the host left.
    bool close() override;

protected:
    void doClose() override;
    bool doOpen() override;
    void doReceive(std::uint8_t* buffer, std::int32_t length) override;
    void doSend(const std::uint8_t* buffer, std::int32_t length) override;

private:
    friend class CHelper;

    // Reports of the helpers after their blocking call, each under the lock.
    // True while `listening` is still the channel's listening socket.
    bool hostAccepted(const std::shared_ptr<CTcpSocket>& listening, const std::shared_ptr<CTcpSocket>& connection);
    // True when the channel still listens on `listening`: the helper waits a
    // moment and accepts again.
    bool acceptFailed(const std::shared_ptr<CTcpSocket>& listening, const std::string& reason);
    // The listening helper's next accept on `listening`, queued under the
    // lock only while the socket is still the channel's: once the channel
    // let it go (closed, or being destroyed and stopping the helpers'
    // threads) nothing is queued.
    void acceptAgain(const std::shared_ptr<CTcpSocket>& listening);
    // `filled` is false when the receive ended early; otherwise the bytes
    // move from the connection's read-ahead into `buffer` when the receive
    // is still pending. True when it was and `connection` goes on.
    bool receiveFinished(const std::shared_ptr<CTcpSocket>& connection, bool filled, std::uint8_t* buffer,
                         std::int32_t length);
    // The receiving helper, after a receive: while `connection` lasts it
    // waits for the next bytes to come, and serves the receive that the
    // protocol hands to it meanwhile without an event. It returns to its
    // queue when bytes came before a request (the request then takes them
    // at once), when a request went out as an event, and when the
    // connection ends.
    void serveReceives(const std::shared_ptr<CTcpSocket>& connection);
    void sendFinished(const std::shared_ptr<CTcpSocket>& connection, bool complete, std::int32_t length);

    // Shuts down and lets go of both sockets (closed once no helper uses them).
    void dropSockets();
    void dropConnection();
    // Closes the channel for a host that left or broke the connection.
    void closeAfterHostLeft();
    void generateTo(CHelper& helper, OMEvent* event, std::int32_t line);

    std::string m_name;
    CListenSettings m_settings;
    bool m_settingsReported{false};
    // The port the system handed out for port 0 (0 before).
    std::uint16_t m_boundPort{0};
    std::shared_ptr<CTcpSocket> m_connection;
    std::shared_ptr<CTcpSocket> m_listening;
    // A host that connected after the connected one had left.
    std::shared_ptr<CTcpSocket> m_waitingHost;
    // Set while `closeAfterHostLeft` closes.
    bool m_hostLeft{false};
    std::int32_t m_state{kClosed};
    // The connection whose next bytes the receiving helper waits for (null
    // when it does not wait), and the receive handed to it meanwhile.
    const CTcpSocket* m_receiverWaitsOn{nullptr};
    bool m_receiveHandedToWaiter{false};
    std::uint8_t* m_waiterBuffer{nullptr};
    std::int32_t m_waiterLength{0};
    std::unique_ptr<OMThread> m_listenThread;
    std::unique_ptr<CHelper> m_listenHelper;
    std::unique_ptr<OMThread> m_acceptThread;
    std::unique_ptr<CHelper> m_acceptHelper;
    std::unique_ptr<OMThread> m_sendThread;
    std::unique_ptr<CHelper> m_sendHelper;
    bool m_registered{false};
    // Hosts turned away while one is served: one Warning line a second with their count.
    TCSI::COutsideDoor m_turnedAway;
};

}  // namespace UCSWin32
