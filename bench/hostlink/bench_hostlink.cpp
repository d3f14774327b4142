// Round trips of 1 KiB and 1 MiB messages through the host link on a loopback TCP port, beside a plain socket echo in 1893-byte writes: bytes per second, p50 and p99 round-trip time.
#include "CHostLinkClient.h"
#include "support/BenchFramework.h"

#include "SPDS/CSerialProtokollMGR.h"
#include "SPDI/IProtokollCB.h"
#include "SPDI/IProtokollPort.h"
#include "UCSWin32/CCommunicationChannelTcpIp.h"
#include "BTI/ITypedReader.h"
#include "BTI/ITypedWriter.h"
#include "IOPI/IIOPointMGR.h"
#include "IOPMgr/CIOPointMGR.h"
#include "OSSLinux/COSServiceMGR.h"
#include "oxf/OMThread.h"

#include <benchmark/benchmark.h>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <arpa/inet.h>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr std::uint8_t kEchoChannel = 4;
constexpr int kLimitMs = 30000;
// The largest datagram of an ordinary channel: the baseline writes in pieces of this size.
constexpr std::size_t kWriteSize = 1893;

// Round-trip times of one benchmark, in µs, reported as p50 and p99.
class CRoundTrips {
public:
    void add(std::chrono::steady_clock::duration took)
    {
        m_micros.push_back(std::chrono::duration<double, std::micro>(took).count());
    }

    void report(benchmark::State& state)
    {
        state.counters["p50_us"] = percentile(50.0);
        state.counters["p99_us"] = percentile(99.0);
    }

private:
    double percentile(double percent)
    {
        if (m_micros.empty()) {
            return 0.0;
        }
        const auto rank = static_cast<std::size_t>(static_cast<double>(m_micros.size() - 1) * percent / 100.0);
        std::nth_element(m_micros.begin(), m_micros.begin() + static_cast<std::ptrdiff_t>(rank), m_micros.end());
        return m_micros[rank];
    }

    std::vector<double> m_micros;
};

bool writeAll(int socket, const char* bytes, std::size_t length)
{
    while (length > 0) {
        const ssize_t count = ::send(socket, bytes, std::min(length, kWriteSize), MSG_NOSIGNAL);
        if (count <= 0) {
            return false;
        }
        bytes += count;
        length -= static_cast<std::size_t>(count);
    }
    return true;
}

bool readAll(int socket, char* bytes, std::size_t length)
{
    while (length > 0) {
        const ssize_t count = ::recv(socket, bytes, length, 0);
        if (count <= 0) {
            return false;
        }
        bytes += count;
        length -= static_cast<std::size_t>(count);
    }
    return true;
}

void setNoDelay(int socket)
{
    const int on = 1;
    ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
}

// The baseline: a plain loopback socket whose server reads each message
// whole (its length comes first, 4 bytes) and writes it back, both sides in
// writes of 1893 bytes.
class CSocketEcho {
public:
    CSocketEcho()
    {
        const int listening = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof(address);
        if (listening < 0 || ::bind(listening, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
            ::listen(listening, 1) != 0 ||
            ::getsockname(listening, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
            return;
        }
        m_server = std::thread([listening] {
            const int connection = ::accept(listening, nullptr, nullptr);
            ::close(listening);
            if (connection < 0) {
                return;
            }
            setNoDelay(connection);
            std::vector<char> message;
            for (;;) {
                std::uint32_t length = 0;
                if (!readAll(connection, reinterpret_cast<char*>(&length), sizeof length)) {
                    break;
                }
                message.resize(length);
                if (!readAll(connection, message.data(), length) || !writeAll(connection, message.data(), length)) {
                    break;
                }
            }
            ::close(connection);
        });
        m_client = ::socket(AF_INET, SOCK_STREAM, 0);
        m_ready = m_client >= 0 && ::connect(m_client, reinterpret_cast<sockaddr*>(&address), size) == 0;
        if (m_ready) {
            setNoDelay(m_client);
        }
    }

    ~CSocketEcho()
    {
        if (m_client >= 0) {
            ::shutdown(m_client, SHUT_RDWR);
            ::close(m_client);
        }
        if (m_server.joinable()) {
            m_server.join();
        }
    }

    CSocketEcho(const CSocketEcho&) = delete;
    CSocketEcho& operator=(const CSocketEcho&) = delete;

    bool isReady() const { return m_ready; }

    bool roundTrip(const std::string& message, std::string& echo)
    {
        const auto length = static_cast<std::uint32_t>(message.size());
        echo.resize(message.size());
        return ::send(m_client, &length, sizeof length, MSG_NOSIGNAL) == sizeof length &&
               writeAll(m_client, message.data(), message.size()) && readAll(m_client, echo.data(), echo.size());
    }

private:
    std::thread m_server;
    int m_client{-1};
    bool m_ready{false};
};

// Sends every message of its channel straight back, on the protocol's thread.
class CEcho : public SPDI::IProtokollCB {
public:
    void setPort(SPDI::IProtokollPort* port) { m_port = port; }

    void protokollConnectionFailed() override {}
    void protokollSent() override {}
    void protokollReceived() override
    {
        MMU::CRcPtr<BTI::ITypedReader> message;
        m_port->receive(message);
        if (message.isNull()) {
            return;
        }
        MMU::CRcPtr<BTI::ITypedWriter> writer;
        m_port->createWriter(writer);
        for (;;) {
            const std::int32_t count = message->readRaw(m_chunk.data(), static_cast<std::int32_t>(m_chunk.size()));
            writer->writeRaw(m_chunk.data(), count);
            if (count < static_cast<std::int32_t>(m_chunk.size())) {
                break;
            }
        }
    }

private:
    SPDI::IProtokollPort* m_port{nullptr};
    std::vector<char> m_chunk = std::vector<char>(64 * 1024);
};

// The machine's side (TCP channel, protocol manager, echo client) and a connected host.
class CLoopbackLink {
public:
    CLoopbackLink()
    {
        benchsupport::startFramework();
        m_services = std::make_unique<OSSLinux::COSServiceMGR>();
        IOPI::IIOPointMGR::setInstance(new IOPMgr::CIOPointMGR());
        m_thread = std::make_unique<OMThread>("SPD", 12, 0, 1000);
        const std::uint16_t port = hostlink::CHostLinkClient::findFreePort();
        m_channel = std::make_unique<UCSWin32::CCommunicationChannelTcpIp>(
            "comHostViaTcpIp", UCSWin32::CListenSettings("127.0.0.1", port));
        m_manager = std::make_unique<SPDS::CSerialProtokollMGR>();
        m_manager->setThread(m_thread.get());
        m_manager->doCreateSubSystem();
        m_echoPort = m_manager->registerChannel(kEchoChannel, &m_echo);
        m_echo.setPort(m_echoPort);
        std::string error;
        m_ready = m_echoPort != nullptr && m_host.connect("127.0.0.1", port, kLimitMs, error);
        if (!m_ready) {
            std::fprintf(stderr, "bench_hostlink: no loopback link: %s\n", error.c_str());
        }
    }

    bool isReady() const { return m_ready; }
    hostlink::CHostLinkClient& host() { return m_host; }

private:
    std::unique_ptr<OSSLinux::COSServiceMGR> m_services;
    std::unique_ptr<OMThread> m_thread;
    std::unique_ptr<UCSWin32::CCommunicationChannelTcpIp> m_channel;
    std::unique_ptr<SPDS::CSerialProtokollMGR> m_manager;
    CEcho m_echo;
    SPDI::IProtokollPort* m_echoPort{nullptr};
    hostlink::CHostLinkClient m_host;
    bool m_ready{false};
};

CLoopbackLink& link()
{
    // Lives until the process ends: the framework's threads keep running under it.
    static CLoopbackLink* const instance = new CLoopbackLink();
    return *instance;
}

void BM_RoundTrip(benchmark::State& state)
{
    CLoopbackLink& loopback = link();
    if (!loopback.isReady()) {
        state.SkipWithError("no loopback link");
        return;
    }
    const std::string message(static_cast<std::size_t>(state.range(0)), 'm');
    CRoundTrips times;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        loopback.host().sendMessage(kEchoChannel, message);
        const std::optional<std::string> echo = loopback.host().receiveMessageOn(kEchoChannel, kLimitMs);
        times.add(std::chrono::steady_clock::now() - start);
        if (!echo || echo->size() != message.size()) {
            state.SkipWithError("echo missing or cut");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * state.range(0));
    times.report(state);
    // items/s: round trips (messages each way) per second; bytes/s: message bytes per second each way.
    state.SetLabel("round trips");
}

BENCHMARK(BM_RoundTrip)->Arg(1024)->Arg(1024 * 1024)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_Baseline_SocketEcho(benchmark::State& state)
{
    static CSocketEcho echoServer;
    if (!echoServer.isReady()) {
        state.SkipWithError("no loopback socket");
        return;
    }
    const std::string message(static_cast<std::size_t>(state.range(0)), 'm');
    std::string echo;
    CRoundTrips times;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const bool done = echoServer.roundTrip(message, echo);
        times.add(std::chrono::steady_clock::now() - start);
        if (!done) {
            state.SkipWithError("echo missing or cut");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * state.range(0));
    times.report(state);
    state.SetLabel("round trips");
}

BENCHMARK(BM_Baseline_SocketEcho)->Arg(1024)->Arg(1024 * 1024)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
