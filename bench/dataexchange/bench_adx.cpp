// A 1 MiB file stored by a host ("StoreFile") and loaded back ("LoadFile")
// through the running program's data exchange, beside 1 MiB messages echoed
// through a loopback host link in this process: bytes per second each way,
// and the ratio of the two figures of this run.
#include "AdxFormat.h"
#include "CHostLinkRun.h"
#include "CLoopbackLink.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

namespace {

constexpr int kReplyMs = 30000;
constexpr std::int64_t kFileSize = 1024 * 1024;
const std::string kPath = "PC_CARD/bench.bin";
const std::string kStatusTrue = "Status { Result \"true\" Message 0 }";

// Bytes per second each way of the last run of each benchmark.
double g_linkBytesPerSecond = 0.0;
double g_adxBytesPerSecond = 0.0;

std::string request(const std::string& name, const std::string& arguments)
{
    return hostlink::frameAdx(hostlink::adxRecord(name, arguments));
}

// The program with a host connected to its data exchange, started once.
class CRunningMachine {
public:
    // Made on first use; `stop` ends the program and removes its sandbox.
    static CRunningMachine& instance()
    {
        if (!s_machine) {
            s_machine.reset(new CRunningMachine());
        }
        return *s_machine;
    }
    static void stop() { s_machine.reset(); }

    bool isReady() const { return m_host != nullptr && m_ready; }

    // The reply to `message`; notifications met meanwhile are acknowledged.
    std::optional<std::string> ask(const std::string& message)
    {
        if (!m_host->sendMessage(hostlink::kDataExchangeChannel, message)) {
            return std::nullopt;
        }
        while (std::optional<std::string> reply = m_host->receiveMessageOn(hostlink::kDataExchangeChannel, kReplyMs)) {
            const std::optional<hostlink::SAdxMessage> described = hostlink::describeAdx(*reply);
            if (described && hostlink::isAdxNotification(described->name)) {
                m_host->sendMessage(hostlink::kDataExchangeChannel, hostlink::adxAcknowledge());
                continue;
            }
            return reply;
        }
        return std::nullopt;
    }

    std::string askTree(const std::string& message)
    {
        const std::optional<std::string> reply = ask(message);
        const std::optional<hostlink::SAdxMessage> described = reply ? hostlink::describeAdx(*reply) : std::nullopt;
        return described ? described->tree : "(no reply)";
    }

private:
    CRunningMachine()
    {
        if (!m_link.start()) {
            std::fprintf(stderr, "bench_adx: the program does not start\n");
            return;
        }
        m_host = m_link.connectHost();
        if (m_host == nullptr || !m_host->awaitChannel(hostlink::kDataExchangeChannel, kReplyMs)) {
            std::fprintf(stderr, "bench_adx: no data exchange channel\n");
            return;
        }
        // The service answers once the start notification was acknowledged:
        // probe until it does.
        for (int attempt = 0; attempt < 10 && !m_ready; ++attempt) {
            m_ready = askTree(request("GetMachineMode", "")).rfind("MachineMode", 0) == 0;
        }
        if (!m_ready) {
            std::fprintf(stderr, "bench_adx: the data exchange answers no probe\n");
        }
    }

    static inline std::unique_ptr<CRunningMachine> s_machine;

    hostlinkbb::CHostLinkRun m_link;
    std::unique_ptr<hostlink::CHostLinkClient> m_host;
    bool m_ready{false};
};

void BM_HostLinkEcho(benchmark::State& state)
{
    const auto start = std::chrono::steady_clock::now();
    benchhostlink::CLoopbackLink::instance().runRoundTrips(state);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    g_linkBytesPerSecond = static_cast<double>(state.iterations() * state.range(0)) / seconds;
}

BENCHMARK(BM_HostLinkEcho)->Arg(kFileSize)->Unit(benchmark::kMillisecond)->UseRealTime();

// One iteration stores the file and loads it back (its bytes go each way
// once, as in a round trip of the echo); deleting it is not timed.
void BM_AdxStoreAndLoad(benchmark::State& state)
{
    CRunningMachine& machine = CRunningMachine::instance();
    if (!machine.isReady()) {
        state.SkipWithError("no running program");
        return;
    }
    std::string bytes(static_cast<std::size_t>(state.range(0)), '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<char>(i * 7);
    }
    const std::string store =
        hostlink::frameAdx(hostlink::adxRecord("StoreFile", hostlink::adxRecord("Path", kPath)) + bytes);
    const std::string load = request("LoadFile", hostlink::adxRecord("Path", kPath));
    const std::string remove = request("DeleteFile", hostlink::adxRecord("Path", kPath));
    machine.ask(remove);
    double seconds = 0.0;
    double storeSeconds = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const std::string stored = machine.askTree(store);
        const auto storedAt = std::chrono::steady_clock::now();
        const std::optional<std::string> loaded = machine.ask(load);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        storeSeconds += std::chrono::duration<double>(storedAt - start).count();
        if (stored != kStatusTrue || !loaded || loaded->size() < bytes.size() ||
            loaded->compare(loaded->size() - bytes.size(), bytes.size(), bytes) != 0) {
            state.SkipWithError(("store or load failed: " + stored).c_str());
            return;
        }
        state.PauseTiming();
        machine.ask(remove);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * state.range(0));
    state.SetLabel("files stored and loaded");
    // The share of the time the store took (the rest is the load).
    state.counters["store_share"] = seconds > 0.0 ? storeSeconds / seconds : 0.0;
    g_adxBytesPerSecond = seconds > 0.0 ? static_cast<double>(state.iterations() * state.range(0)) / seconds : 0.0;
}

BENCHMARK(BM_AdxStoreAndLoad)->Arg(kFileSize)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    CRunningMachine::stop();
    benchmark::Shutdown();
    if (g_linkBytesPerSecond > 0.0 && g_adxBytesPerSecond > 0.0) {
        std::printf("data exchange / host link, bytes per second each way: %.2f (%.1f MiB/s against %.1f MiB/s)\n",
                    g_adxBytesPerSecond / g_linkBytesPerSecond, g_adxBytesPerSecond / (1024.0 * 1024.0),
                    g_linkBytesPerSecond / (1024.0 * 1024.0));
    }
    // The framework's threads still run under the loopback link: leave
    // without the static destructors, which would tear their state down
    // beneath them.
    std::fflush(stdout);
    std::_Exit(0);
}
