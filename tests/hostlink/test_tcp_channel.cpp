// The TCP host channel against real loopback sockets: one host at a time, exact receives, losses and reopening.
#include "CHostLinkClient.h"
#include "HostLinkTestSupport.h"
#include "support/CStateRecorder.h"

#include "UCSWin32/CCommunicationChannelTcpIp.h"
#include "UCSWin32/CTcpSocket.h"
#include "IOPI/ICommunicationChannelCB.h"
#include "oxf/OMClock.h"
#include "os/CSettingsStore.h"
#include "oxf/OMReactive.h"
#include "oxf/OXF.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace hostlinktest {
namespace {

// Runs the TCP channel against real client sockets on the loopback address and checks what it
// reports, in which order and how often. The channel's helper threads add their reports to one
// list under a mutex, and the test thread blocks until the wanted entry is there before it takes
// the next step. The tests register the receiver before they open the channel, and after a lost
// host they open it again before the next one is served. This limit bounds a single wait, not a
// whole test.
constexpr int kLimitMs = 5000;

// Records the channel's reports (they come on its helper threads) and lets the test wait for them.
class CWaitingEvents : public IOPI::ICommunicationChannelCB {
public:
    // Reports are kept as text, with the byte count where there is one, so that a whole run can be
    // compared with a list such as "connected", "received 7".
    void connected() override { add("connected"); }
    void disconnected() override { add("disconnected"); }
    void received(std::int32_t length) override { add("received " + std::to_string(length)); }
    void sent(std::int32_t length) override { add("sent " + std::to_string(length)); }
    void transmissionError() override { add("error"); }

    // True once `call` was reported `times` times.
    bool waitFor(const std::string& call, int times = 1)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // The condition is tested before the first wait too, so a report that came earlier is not
        // missed. It counts over the whole list, which is never cleared: waiting for a second
        // connection needs 2 for the times, as 1 would be met by the first. When the limit passes,
        // the result is false.
        return m_changed.wait_for(lock, std::chrono::milliseconds(kLimitMs),
                                  [&] { return std::count(m_calls.begin(), m_calls.end(), call) >= times; });
    }

    std::vector<std::string> calls()
    {
        // The caller gets a copy made under the lock, so it can compare at leisure while helper
        // threads go on adding.
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_calls;
    }

private:
    void add(std::string call)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_calls.push_back(std::move(call));
        }
        // Notified after the lock is given back, so that the woken test thread does not at once
        // block on the mutex again.
        m_changed.notify_all();
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::string> m_calls;
};

class TcpChannelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The clock and the framework are set up and started before the channel is made, because
        // the channel brings helpers that run in the framework.
        OMClock::useReal();
        ASSERT_TRUE(OXF::initialize(10, 100, true));
        OXF::start(true);
        // A port the system hands out, so that parallel tests never race for one.
        m_channel = std::make_unique<UCSWin32::CCommunicationChannelTcpIp>("comHostViaTcpIpTest",
                                                                           UCSWin32::CListenSettings("127.0.0.1", 0));
        ASSERT_TRUE(m_channel->registerReceiverCB(&m_events));
        ASSERT_TRUE(m_channel->open());
        // The settings asked for port 0, so the real number is known only once the channel
        // listens.
        m_port = m_channel->getListeningPort();
        ASSERT_NE(m_port, 0);
    }

    void TearDown() override
    {
        // The channel goes first, while the framework still runs and m_events still exists, since
        // its helpers use both. A test that has already reset it loses nothing: resetting an empty
        // pointer does nothing.
        m_channel.reset();
        OXF::end();
        // Looked at last, so that assertions raised while the channel and the framework end are
        // counted as well.
        EXPECT_EQ(m_trace.assertions(), std::vector<std::string>{});
    }

    void connect(hostlink::CHostLinkClient& client)
    {
        std::string error;
        // A failed ASSERT leaves only this function, not the test that called it; the test goes on
        // and fails again at its next wait for "connected".
        ASSERT_TRUE(client.connect("127.0.0.1", m_port, kLimitMs, error)) << error;
    }

    // The next `size` raw bytes the client receives, or what came before the limit.
    static std::string receiveBytes(hostlink::CHostLinkClient& client, std::size_t size)
    {
        std::string bytes;
        // Datagrams are encoded again as they come, so that the result can be compared with the
        // bytes sent. The loop stops only between datagrams: a size that ends inside one gives
        // more bytes than asked for. A host that gets nothing within the limit ends it early, and
        // the short string then fails the caller's comparison.
        while (bytes.size() < size) {
            std::optional<hostlink::SDatagram> datagram = client.receiveDatagram(kLimitMs);
            if (!datagram) {
                break;
            }
            bytes += hostlink::encodeDatagram(*datagram);
        }
        return bytes;
    }

    CTraceRecorder m_trace;
    CWaitingEvents m_events;
    std::uint16_t m_port{0};
    // Declared last and so destroyed first, before the events and the trace, even when a test ends
    // without the teardown having emptied it.
    std::unique_ptr<UCSWin32::CCommunicationChannelTcpIp> m_channel;
};

// Hosts that connect and close at once may come faster than the accepting
// thread gets the processor: while it waits, their connects must still be
// taken, not dropped (a dropped connect waits a second for its retry).
TEST(TcpSocket, connectsWaitingForTheirAcceptAreAllTaken_aBurstOf32)
{
    std::string error;
    // Nothing in this test accepts a connection, so the 32 connects can only complete in the
    // waiting queue of the listening socket.
    const std::shared_ptr<UCSWin32::CTcpSocket> listening = UCSWin32::CTcpSocket::listenOn("127.0.0.1", 0, error);
    ASSERT_NE(listening, nullptr) << error;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(listening->getLocalPort());
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::vector<int> hosts;
    for (int i = 0; i < 32; ++i) {
        // Without blocking, connect returns before the connection stands, so the 32 attempts start
        // as one burst. Its result is not looked at here; the outcome is asked for below.
        const int host = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        ASSERT_GE(host, 0);
        hosts.push_back(host);
        ::connect(host, reinterpret_cast<const sockaddr*>(&address), sizeof(address));
    }
    int connected = 0;
    // After one that did not connect in time, the rest are not waited for.
    int waitMs = kLimitMs;
    for (const int host : hosts) {
        pollfd entry{host, POLLOUT, 0};
        // A socket becomes writable when its connect has ended, whether well or badly, so poll
        // alone proves nothing; SO_ERROR tells the two apart, with 0 for success. The start value
        // of -1 keeps an unanswered query from looking like success.
        int failure = -1;
        socklen_t size = sizeof(failure);
        if (::poll(&entry, 1, waitMs) == 1 && ::getsockopt(host, SOL_SOCKET, SO_ERROR, &failure, &size) == 0 &&
            failure == 0) {
            ++connected;
        } else {
            // With a limit of zero, poll only looks: sockets that are already connected still
            // count, while a full queue costs one wait of five seconds instead of up to 32.
            waitMs = 0;
        }
        ::close(host);
    }
    EXPECT_EQ(connected, 32);
    listening->shutdown();
}

TEST_F(TcpChannelTest, aReceiveOfSevenBytesCompletesOnceWhenTheyComeInTwoPieces)
{
    hostlink::CHostLinkClient host;
    connect(host);
    ASSERT_TRUE(m_events.waitFor("connected"));
    EXPECT_EQ(m_channel->getState(), UCSWin32::CCommunicationChannelTcpIp::kConnected);

    // The channel writes into this buffer from a helper thread, so it has to stay in place until
    // the receive is reported or the channel is gone.
    std::uint8_t buffer[7]{};
    ASSERT_TRUE(m_channel->receive(buffer, 7));
    EXPECT_EQ(m_channel->getState(), UCSWin32::CCommunicationChannelTcpIp::kReceivePending);
    ASSERT_TRUE(host.sendRaw("abc"));
    ASSERT_TRUE(host.sendRaw("defg"));
    ASSERT_TRUE(m_events.waitFor("received 7"));

    EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), 7), "abcdefg");
    // Once the channel is gone no helper can add to the list, so a second report for the same
    // receive would be seen here. The list also shows that ending a connected channel does not
    // report "disconnected".
    m_channel.reset();
    EXPECT_EQ(m_events.calls(), (std::vector<std::string>{"connected", "received 7"}));
}

TEST_F(TcpChannelTest, bytesThatCameAheadServeTheNextReceivesAtOnceAndInOrder)
{
    hostlink::CHostLinkClient host;
    connect(host);
    ASSERT_TRUE(m_events.waitFor("connected"));
    std::uint8_t first[3]{};
    ASSERT_TRUE(m_channel->receive(first, 3));
    // Ten bytes for a receive of three leave "defghij" with the channel. The next receive takes
    // "defg" from that; the one after it finds "hij" and needs two more, which "kl" supplies.
    ASSERT_TRUE(host.sendRaw("abcdefghij"));
    ASSERT_TRUE(m_events.waitFor("received 3"));

    // Already there: reported before the request returns, no receive left pending.
    std::uint8_t second[4]{};
    ASSERT_TRUE(m_channel->receive(second, 4));
    EXPECT_EQ(m_events.calls().back(), "received 4");
    EXPECT_EQ(m_channel->getState(), UCSWin32::CCommunicationChannelTcpIp::kConnected);

    // Partly there: the rest is waited for.
    std::uint8_t third[5]{};
    ASSERT_TRUE(m_channel->receive(third, 5));
    EXPECT_EQ(m_channel->getState(), UCSWin32::CCommunicationChannelTcpIp::kReceivePending);
    ASSERT_TRUE(host.sendRaw("kl"));
    ASSERT_TRUE(m_events.waitFor("received 5"));

    EXPECT_EQ(std::string(reinterpret_cast<char*>(first), 3), "abc");
    EXPECT_EQ(std::string(reinterpret_cast<char*>(second), 4), "defg");
    EXPECT_EQ(std::string(reinterpret_cast<char*>(third), 5), "hijkl");
}

TEST_F(TcpChannelTest, receivesAskedBeforeAndAfterTheirBytesCameEachCompleteOnceWithTheirOwnBytes)
{
    hostlink::CHostLinkClient host;
    connect(host);
    ASSERT_TRUE(m_events.waitFor("connected"));
    std::uint8_t first[3]{};
    ASSERT_TRUE(m_channel->receive(first, 3));
    ASSERT_TRUE(host.sendRaw("abc"));
    ASSERT_TRUE(m_events.waitFor("received 3"));

    // Asked for while the connection has nothing: served when the bytes come.
    std::uint8_t second[4]{};
    ASSERT_TRUE(m_channel->receive(second, 4));
    ASSERT_TRUE(host.sendRaw("defg"));
    ASSERT_TRUE(m_events.waitFor("received 4"));

    // The bytes come first and wait in the connection until asked for.
    ASSERT_TRUE(host.sendRaw("hi"));
    // Gives the two bytes time to arrive before they are asked for. Should they take longer, the
    // receive simply waits for them and the checks still hold.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::uint8_t third[2]{};
    ASSERT_TRUE(m_channel->receive(third, 2));
    ASSERT_TRUE(m_events.waitFor("received 2"));

    // A host that leaves while a receive waits is reported once.
    std::uint8_t fourth[5]{};
    ASSERT_TRUE(m_channel->receive(fourth, 5));
    host.close();
    ASSERT_TRUE(m_events.waitFor("disconnected"));

    EXPECT_EQ(std::string(reinterpret_cast<char*>(first), 3), "abc");
    EXPECT_EQ(std::string(reinterpret_cast<char*>(second), 4), "defg");
    EXPECT_EQ(std::string(reinterpret_cast<char*>(third), 2), "hi");
    // The receive that the departing host cut short has no entry of its own: neither a "received"
    // nor an "error" stands beside the one "disconnected".
    EXPECT_EQ(m_events.calls(),
              (std::vector<std::string>{"connected", "received 3", "received 4", "received 2", "disconnected"}));
}

TEST_F(TcpChannelTest, aSendLargerThanTheConnectionTakesAtOnceIsFinishedByTheHelperAndReportedOnceWhole)
{
    hostlink::CHostLinkClient host;
    connect(host);
    ASSERT_TRUE(m_events.waitFor("connected"));
    const std::string datagram = hostlink::encodeDatagram(hostlink::SDatagram{4, 0, true, std::string(1886, 'q')});
    std::string bytes;
    // Built of whole datagrams so that receiveBytes can stop exactly at the end. One has 1893
    // bytes, so the loop ends after 4432 of them with 8389776 bytes, just above the 8 MiB asked
    // for.
    while (bytes.size() < 8 * 1024 * 1024) {
        bytes += datagram;
    }

    // The host reads nothing yet: the socket buffers cannot take it all.
    ASSERT_TRUE(
        m_channel->send(reinterpret_cast<const std::uint8_t*>(bytes.data()), static_cast<std::int32_t>(bytes.size())));
    EXPECT_EQ(m_channel->getState(), UCSWin32::CCommunicationChannelTcpIp::kSendPending);
    // Reading has to come before the wait for "sent": the rest of the send can go out only as the
    // host makes room, so waiting first would run into the limit.
    EXPECT_EQ(receiveBytes(host, bytes.size()), bytes);
    ASSERT_TRUE(m_events.waitFor("sent " + std::to_string(bytes.size())));
    EXPECT_EQ(m_events.calls(), (std::vector<std::string>{"connected", "sent " + std::to_string(bytes.size())}));
}

TEST_F(TcpChannelTest, whatTheMachineSendsReachesTheHostAndIsReportedSent)
{
    hostlink::CHostLinkClient host;
    connect(host);
    ASSERT_TRUE(m_events.waitFor("connected"));
    const std::string datagram = hostlink::encodeDatagram(hostlink::SDatagram{0, 0, true, std::string(1886, 'z')});

    ASSERT_TRUE(m_channel->send(reinterpret_cast<const std::uint8_t*>(datagram.data()),
                                static_cast<std::int32_t>(datagram.size())));
    // The 1886 bytes of payload travel with 7 bytes around them, and the report counts what went
    // over the connection, 1886 + 7 = 1893.
    ASSERT_TRUE(m_events.waitFor("sent 1893"));
    EXPECT_EQ(receiveBytes(host, datagram.size()), datagram);
}

TEST_F(TcpChannelTest, aHostThatLeavesIsReportedOnceAndTheNextHostIsServedOnTheSamePort)
{
    // Declared outside the inner block, because the receive into it is still pending when the
    // first host goes out of scope there.
    std::uint8_t buffer[7]{};
    {
        hostlink::CHostLinkClient first;
        connect(first);
        ASSERT_TRUE(m_events.waitFor("connected"));
        ASSERT_TRUE(m_channel->receive(buffer, 7));
    }
    ASSERT_TRUE(m_events.waitFor("disconnected"));
    EXPECT_EQ(m_channel->getState(), UCSWin32::CCommunicationChannelTcpIp::kClosed);
    // By the time the loss is reported the channel is already closed, so it can be opened again
    // straight after the wait, without asking for a close.
    EXPECT_FALSE(m_channel->isOpen());

    ASSERT_TRUE(m_channel->open());
    hostlink::CHostLinkClient second;
    connect(second);
    // The entry of the first host is still in the list, so the wait is for the second one.
    ASSERT_TRUE(m_events.waitFor("connected", 2));
    ASSERT_TRUE(m_channel->receive(buffer, 7));
    ASSERT_TRUE(second.sendRaw("1234567"));
    ASSERT_TRUE(m_events.waitFor("received 7"));
    m_channel.reset();
    EXPECT_EQ(m_events.calls(), (std::vector<std::string>{"connected", "disconnected", "connected", "received 7"}));
}

TEST_F(TcpChannelTest, aSecondHostIsClosedAtOnceWhileTheFirstIsServed)
{
    hostlink::CHostLinkClient first;
    connect(first);
    ASSERT_TRUE(m_events.waitFor("connected"));
    hostlink::CHostLinkClient second;
    connect(second);
    // The connect of the second host succeeds, as the port goes on listening; the refusal shows
    // only in the close that follows.
    EXPECT_TRUE(second.waitForClose(kLimitMs)) << "one host at a time";

    const std::string datagram = hostlink::encodeDatagram(hostlink::SDatagram{0, 0, true, "only for the first"});
    ASSERT_TRUE(m_channel->send(reinterpret_cast<const std::uint8_t*>(datagram.data()),
                                static_cast<std::int32_t>(datagram.size())));
    EXPECT_EQ(receiveBytes(first, datagram.size()), datagram);
    const std::vector<std::string> calls = m_events.calls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "connected"), 1);
    EXPECT_TRUE(m_trace.hasLineContaining("a second host was turned away"));
}

// A host that keeps connecting while another is served gets not one byte,
// and the console hears of the refusals once a second with their count.
TEST_F(TcpChannelTest, hostsTurnedAwayWhileOneIsServedGetNothing_andShareOneWarningLineASecond)
{
    constexpr int kTries = 30;
    hostlink::CHostLinkClient first;
    connect(first);
    ASSERT_TRUE(m_events.waitFor("connected"));
    std::uint8_t buffer[7]{};
    // This receive stays pending through all the refusals. If the bytes of a refused host were
    // read, it would complete with "1234567" instead of "abcdefg".
    ASSERT_TRUE(m_channel->receive(buffer, 7));

    const auto began = std::chrono::steady_clock::now();
    for (int i = 0; i < kTries; ++i) {
        hostlink::CHostLinkClient other;
        connect(other);
        ASSERT_TRUE(other.sendRaw("1234567"));
        EXPECT_FALSE(other.receiveDatagram(kLimitMs).has_value());
        // An empty result above could also mean that the limit ran out; a connection closed by the
        // other side rules that out.
        EXPECT_TRUE(other.isClosedByPeer()) << "turned away at once";
    }
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - began);

    ASSERT_TRUE(first.sendRaw("abcdefg"));
    ASSERT_TRUE(m_events.waitFor("received 7"));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(buffer), 7), "abcdefg") << "only the first host is read";
    const std::vector<std::string> lines = m_trace.lines();
    const auto warnings = std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("a second host was turned away") != std::string::npos;
    });
    EXPECT_GE(warnings, 1);
    // The cast cuts off the fraction, so the one is added for the second that has begun: a loop of
    // 2.7 seconds gives 2 and allows three lines, at about 0, 1 and 2 seconds.
    EXPECT_LE(warnings, seconds.count() + 1);
}

TEST_F(TcpChannelTest, aHostThatConnectsBeforeTheLeavingOneIsNoticed_isTakenWhenTheChannelOpensAgain)
{
    hostlink::CHostLinkClient first;
    connect(first);
    ASSERT_TRUE(m_events.waitFor("connected"));
    std::uint8_t buffer[7]{};
    ASSERT_TRUE(m_channel->receive(buffer, 7));

    first.close();
    // Connects right behind the close, with no wait for "disconnected", so the channel may still
    // count the first host as served. The newcomer must then be kept waiting instead of being
    // refused as a second host.
    hostlink::CHostLinkClient next;
    connect(next);
    ASSERT_TRUE(m_events.waitFor("disconnected"));
    ASSERT_TRUE(m_channel->open());
    ASSERT_TRUE(m_events.waitFor("connected", 2));

    const std::string datagram = hostlink::encodeDatagram(hostlink::SDatagram{0, 0, true, "for the next"});
    ASSERT_TRUE(m_channel->send(reinterpret_cast<const std::uint8_t*>(datagram.data()),
                                static_cast<std::int32_t>(datagram.size())));
    // That the bytes arrive here proves that the second "connected" belongs to this host and that
    // its early connection was kept.
    EXPECT_EQ(receiveBytes(next, datagram.size()), datagram);
    EXPECT_FALSE(m_trace.hasLineContaining("turned away"));
}

TEST_F(TcpChannelTest, aReceiveThatEndsAfterTheChannelWasClosedIsIgnored)
{
    hostlink::CHostLinkClient host;
    connect(host);
    ASSERT_TRUE(m_events.waitFor("connected"));
    std::uint8_t buffer[7]{};
    ASSERT_TRUE(m_channel->receive(buffer, 7));

    // Closing ends the pending receive as well. That end comes from a connection the channel has
    // already given up, so it must add neither a "received" nor an "error" to the list below.
    EXPECT_TRUE(m_channel->close());
    EXPECT_TRUE(host.waitForClose(kLimitMs)) << "the host sees the connection closed";
    m_channel.reset();
    EXPECT_EQ(m_events.calls(), (std::vector<std::string>{"connected", "disconnected"}));
}

TEST_F(TcpChannelTest, aPortInUseLeavesTheChannelClosedWithAnErrorLine)
{
    // Frees the port, so that the plain socket below can bind to the same number; m_port still
    // holds it.
    m_channel.reset();
    const int blocker = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(m_port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(blocker, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ASSERT_EQ(::listen(blocker, 1), 0);

    UCSWin32::CCommunicationChannelTcpIp channel("comHostViaTcpIpBlocked",
                                                 UCSWin32::CListenSettings("127.0.0.1", m_port));
    CWaitingEvents events;
    ASSERT_TRUE(channel.registerReceiverCB(&events));
    // A failed open shows in three ways: the false result, the closed state, and a trace line with
    // the address and port that were refused.
    EXPECT_FALSE(channel.open());
    EXPECT_EQ(channel.getState(), UCSWin32::CCommunicationChannelTcpIp::kClosed);
    EXPECT_TRUE(m_trace.hasLineContaining("Host link cannot listen on 127.0.0.1:" + std::to_string(m_port)));
    ::close(blocker);
}

TEST_F(TcpChannelTest, unusableSettingsAreReportedWhenTheChannelFirstOpens)
{
    m_channel.reset();
    // A writable array, not a pointer to a literal, because mkdtemp puts the name it chose in
    // place of the six X characters.
    char folder[] = "/tmp/vxk-tcp-settings-XXXXXX";
    ASSERT_NE(::mkdtemp(folder), nullptr);
    {
        os::CSettingsStore store(std::string(folder) + "/registry");
        store.writeString(UCSWin32::CListenSettings::kKey, "ListenAddress", "everywhere");
        store.writeDword(UCSWin32::CListenSettings::kKey, "Port", m_port);
        // Reading the settings traces nothing; what was wrong with them is kept and comes out when
        // the channel opens.
        UCSWin32::CCommunicationChannelTcpIp channel("comHostViaTcpIpSettings", UCSWin32::CListenSettings::read(store));
        EXPECT_FALSE(m_trace.hasLineContaining("Setting ListenAddress")) << "nothing traced before the first open";
        CWaitingEvents events;
        ASSERT_TRUE(channel.registerReceiverCB(&events));
        ASSERT_TRUE(channel.open());
        EXPECT_TRUE(m_trace.hasLineContaining("Setting ListenAddress is not an IPv4 address"));
        EXPECT_EQ(channel.getAddress(), "127.0.0.1");
        EXPECT_EQ(channel.getListeningPort(), m_port);
    }
    // The store and the channel are gone by the end of the block above, so nothing of theirs uses
    // the folder when it is removed.
    std::filesystem::remove_all(folder);
}

// The test harness's way to a port: the system hands one out, the channel
// names it in the port file and keeps it when the protocol opens it again,
// so the harness's hosts always find the link where the file says.
TEST_F(TcpChannelTest, aHandedOutPortIsNamedInThePortFileAndKeptWhenTheChannelOpensAgain)
{
    m_channel.reset();
    char folder[] = "/tmp/vxk-tcp-portfile-XXXXXX";
    ASSERT_NE(::mkdtemp(folder), nullptr);
    const std::string portFile = std::string(folder) + "/port";
    {
        UCSWin32::CListenSettings settings("127.0.0.1", 40000);
        // Puts a port handed out by the system in place of the 40000 given above, and names the
        // file that will tell which one it is.
        settings.listenOnAnyPort(portFile);
        // Made before the channel, so that it outlives the channel's helper
        // threads, which report to it up to the channel's end.
        CWaitingEvents events;
        UCSWin32::CCommunicationChannelTcpIp channel("comHostViaTcpIpPortFile", settings);
        ASSERT_TRUE(channel.registerReceiverCB(&events));
        ASSERT_TRUE(channel.open());
        const std::uint16_t port = channel.getListeningPort();
        ASSERT_NE(port, 0);
        std::ifstream file(portFile);
        std::string text;
        // Read straight after open, without a wait: the file has to be complete by the time open
        // returns, since a reader elsewhere has no other sign to go by.
        ASSERT_TRUE(std::getline(file, text));
        EXPECT_EQ(text, std::to_string(port));
        EXPECT_FALSE(std::filesystem::exists(portFile + ".part"));

        ASSERT_TRUE(channel.close());
        // A closed channel names no port, yet the next open uses the old number again, so the
        // channel remembers it apart from what it reports here.
        EXPECT_EQ(channel.getListeningPort(), 0);
        ASSERT_TRUE(channel.open());
        EXPECT_EQ(channel.getListeningPort(), port);
        hostlink::CHostLinkClient host;
        std::string error;
        EXPECT_TRUE(host.connect("127.0.0.1", port, kLimitMs, error)) << error;
        EXPECT_TRUE(events.waitFor("connected"));
    }
    std::filesystem::remove_all(folder);
}

// The helpers' life as the framework sees it: each enters its one state when
// the channel is made and takes every accept, receive and send of a
// connection there, so no event is dropped; the channel's end leaves them
// without another line.
TEST(TcpChannelHelpers, eachHelperRunsFromItsStart_andTakesEveryEventOfAConnection)
{
    // Done by hand instead of through the fixture, whose setup already makes a channel: the
    // recorder has to be there before the helpers are made, or their first entries would be
    // missed.
    OMClock::useReal();
    ASSERT_TRUE(OXF::initialize(10, 100, true));
    OXF::start(true);
    {
        CStateRecorder recorder;
        // Only objects named "CHelper" get a label; the others get an empty one, and the expected
        // list has no lines for them.
        recorder.setLabeller([](const OMReactive& reactive) {
            return std::string(reactive.getReactiveName()) == "CHelper" ? std::string("helper") : std::string();
        });
        CTraceRecorder trace;
        CWaitingEvents events;
        const std::uint16_t port = hostlink::CHostLinkClient::findFreePort();
        ASSERT_NE(port, 0);
        auto channel = std::make_unique<UCSWin32::CCommunicationChannelTcpIp>(
            "comHostViaTcpIpSequence", UCSWin32::CListenSettings("127.0.0.1", port));
        ASSERT_TRUE(channel->registerReceiverCB(&events));
        ASSERT_TRUE(channel->open());

        hostlink::CHostLinkClient host;
        std::string error;
        ASSERT_TRUE(host.connect("127.0.0.1", port, kLimitMs, error)) << error;
        ASSERT_TRUE(events.waitFor("connected"));
        std::uint8_t buffer[3]{};
        ASSERT_TRUE(channel->receive(buffer, 3));
        ASSERT_TRUE(host.sendRaw("abc"));
        ASSERT_TRUE(events.waitFor("received 3"));
        const std::uint8_t bytes[2]{'o', 'k'};
        ASSERT_TRUE(channel->send(bytes, 2));
        ASSERT_TRUE(events.waitFor("sent 2"));
        // Ended before the recorder is read, so that a line written while the helpers stop would
        // show up in the comparison.
        channel.reset();

        // The listening, the accepting-and-receiving and the sending helper.
        EXPECT_EQ(recorder.take(), (std::vector<std::string>{"helper: Enter running", "helper: Enter running",
                                                             "helper: Enter running"}));
        EXPECT_EQ(trace.assertions(), std::vector<std::string>{});
    }
    // The block above has ended, so the channel, the recorder and the trace are gone before the
    // framework stops.
    OXF::end();
}

}  // namespace
}  // namespace hostlinktest
