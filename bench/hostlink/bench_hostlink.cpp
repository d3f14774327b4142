// Round trips of 1 KiB and 1 MiB messages through the host link on a loopback TCP port, beside a plain socket echo in 1893-byte writes: bytes per second, p50 and p99 round-trip time.
#include "CLoopbackLink.h"

#include <benchmark/benchmark.h>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <arpa/inet.h>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

// The largest datagram of an ordinary channel: the baseline writes in pieces of this size.
constexpr std::size_t kWriteSize = 1893;

// Round-trip times of one benchmark, in µs, reported as p50 and p99.
class CRoundTrips {
public:
    void add(double micros) { m_micros.push_back(micros); }

    // Call it once the loop is over: picking a percentile reorders the samples.
    void report(benchmark::State& state)
    {
        state.counters["p50_us"] = percentile(50.0);
        state.counters["p99_us"] = percentile(99.0);
    }

private:
    double percentile(double percent)
    {
        // Also keeps size() - 1 below from wrapping round when nothing was recorded, as after a
        // skipped run.
        if (m_micros.empty()) {
            return 0.0;
        }
        // The rank is rounded down. With 200 samples, p50 gives 199 * 50 / 100 = 99.5, so index
        // 99, and p99 gives 197.01, so index 197. A single sample serves as both.
        const auto rank = static_cast<std::size_t>(static_cast<double>(m_micros.size() - 1) * percent / 100.0);
        // Puts only the wanted rank in its sorted place, which is cheaper than a full sort. The
        // second call works on the order left by the first, which does not change its result.
        std::nth_element(m_micros.begin(), m_micros.begin() + static_cast<std::ptrdiff_t>(rank), m_micros.end());
        return m_micros[rank];
    }

    std::vector<double> m_micros;
};

bool writeAll(int socket, const char* bytes, std::size_t length)
{
    while (length > 0) {
        // send() may take less than offered, so the loop advances by what was really taken. 1 MiB
        // needs at least 554 calls, 553 full ones and a last one of 1747 bytes. MSG_NOSIGNAL turns
        // a closed peer into an error return instead of a signal that would end the process.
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
        // Zero means the peer has closed its side. The server's loop ends this way when the client
        // shuts down.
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
    // Needed on both ends: the 4-byte length is a write of its own, and otherwise the data after
    // it could be held back until that small segment is acknowledged.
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
        // The port stays 0, so bind() picks a free one; getsockname() then writes it back into
        // `address`, which the client connects to.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof(address);
        if (listening < 0 || ::bind(listening, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
            ::listen(listening, 1) != 0 ||
            ::getsockname(listening, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
            return;
        }
        // The socket is listening already, so the client's connect below succeeds even if this
        // thread has not reached accept() yet. The descriptor is captured by value because the
        // constructor's local is gone while the thread runs on.
        m_server = std::thread([listening] {
            const int connection = ::accept(listening, nullptr, nullptr);
            ::close(listening);
            if (connection < 0) {
                return;
            }
            setNoDelay(connection);
            std::vector<char> message;
            for (;;) {
                // Sent as raw memory in host byte order, which is enough with both ends in one
                // process.
                std::uint32_t length = 0;
                if (!readAll(connection, reinterpret_cast<char*>(&length), sizeof length)) {
                    break;
                }
                message.resize(length);
                // Reading the whole message before answering lets the client write all of it
                // before it reads. Echoing piece by piece could leave both sides blocked on full
                // socket buffers with 1 MiB messages.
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

    // The client side has to close first: that ends the server's blocking read and with it the
    // loop, so the join can return. The join itself is required, as destroying a joinable thread
    // ends the program.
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
        // Sized in advance because readAll() fills exactly this many bytes; a string reused across
        // calls keeps its memory.
        echo.resize(message.size());
        // The chain stops at the first failing step, so nothing is read back unless the whole
        // message went out.
        return ::send(m_client, &length, sizeof length, MSG_NOSIGNAL) == sizeof length &&
               writeAll(m_client, message.data(), message.size()) && readAll(m_client, echo.data(), echo.size());
    }

private:
    std::thread m_server;
    int m_client{-1};
    bool m_ready{false};
};

void BM_RoundTrip(benchmark::State& state)
{
    CRoundTrips times;
    // The callback runs on this thread, inside runRoundTrips(), so the samples need no lock.
    benchhostlink::CLoopbackLink::instance().runRoundTrips(state, [&times](double micros) { times.add(micros); });
    times.report(state);
}

// Same sizes, unit and clock as the baseline, so the rows can be compared one to one.
BENCHMARK(BM_RoundTrip)->Arg(1024)->Arg(1024 * 1024)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_Baseline_SocketEcho(benchmark::State& state)
{
    // One connection serves both sizes and every repeated run, and connecting stays outside the
    // timed loop.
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
        // Sampled before the result is checked, in the same order as the link's benchmark, so both
        // sets of percentiles cover the same span.
        times.add(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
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
