// The stitch loop in the running program, started as a user starts it: the module attached and the "Small" hoop on
// from the data directory, a shipped motif chosen on the screen and stitched out, the feed dog lowered and the pedal
// pressed on the panel. A host only listens: at each rise of "EBY_STITCH_INDEX" (557) the CPU all the program's
// threads have used so far is read from /proc, until the first colour ends.
//
// The machine makes a stitch every 60 to 85 ms at embroidery speed, so the loop's whole work for a stitch (the
// queue, the hoop's move, the index, the status, the screens that follow) must stay well inside that. Printed: the
// CPU per stitch above the program's idle CPU (mean and p99), the time from stitch to stitch (mean, p99), the p99
// CPU as a share of the machine's fastest pace, the shaft's mean speed and turn (a stitch a turn) and the stitches
// measured.
#include "CHostLinkRun.h"
#include "HostLinkFormat.h"
#include "MachineScreen.h"
#include "SnapshotPicture.h"

#include <benchmark/benchmark.h>

#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr const char* kStartLine = "SYM/Info/Master> ********** Start ***********";
constexpr std::int32_t kStitchIndex = 557;
constexpr std::int32_t kCurrentSpeed = 158;  // VXK_CURRENT_SPEED, revolutions per minute
// The machine's fastest pace at embroidery speed.
constexpr double kPaceMs = 60.0;
// Panel places in the window's pixels: the embroidery key, the hoop card, the feed dog, the pedal.
constexpr int kEmbroideryKeyX = 860;
constexpr int kEmbroideryKeyY = 115;
constexpr int kHoopCardX = 1049;
constexpr int kHoopCardY = 650;
constexpr int kFeedDogX = 1050;
constexpr int kFeedDogY = 700;
constexpr int kPedalX = 150;
constexpr int kPedalY = 650;
// The heart, the second tile of the Motifs folder's second row (after its folders and the square): a fill of
// many short stitches in its first colour.
constexpr int kDesignTileX = 11 + 102 + 51;
constexpr int kDesignTileY = 48 + 102 + 51;
constexpr int kIdleMs = 5000;
constexpr int kStitchingLimitMs = 600000;

// The CPU every thread of `pid` has run so far, in nanoseconds.
double programCpuNs(pid_t pid)
{
    double total = 0.0;
    std::error_code error;
    for (const fs::directory_entry& task : fs::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        std::ifstream stat(task.path() / "schedstat");
        double runNs = 0.0;
        if (stat >> runNs) {
            total += runNs;
        }
    }
    return total;
}

// Sets the initial value of the panel item `itemId` in the data directory's network of the simulated machine.
bool setInitialValue(const fs::path& dataDirectory, const std::string& itemId, const std::string& value)
{
    const fs::path network = dataDirectory / "Emulator" / "SimulatedMachine1.xml";
    std::ifstream in(network, std::ios::binary);
    std::ostringstream read;
    read << in.rdbuf();
    std::string text = read.str();
    const std::string item = "<Value>" + itemId +
                             "</Value></Value></e><e><Key>InitialValue</Key><Value "
                             "v=\"Attribute\"><Type>Float</Type><Value>";
    const std::size_t at = text.find(item);
    if (at == std::string::npos) {
        return false;
    }
    const std::size_t begin = at + item.size();
    text.replace(begin, text.find('<', begin) - begin, value);
    std::ofstream(network, std::ios::binary) << text;
    return true;
}

double percentile(std::vector<double> values, double share)
{
    if (values.empty()) {
        return 0.0;
    }
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size()))) - 1;
    return values[std::min(at, values.size() - 1)];
}

double mean(const std::vector<double>& values)
{
    double sum = 0.0;
    for (const double value : values) {
        sum += value;
    }
    return values.empty() ? 0.0 : sum / static_cast<double>(values.size());
}

class CStitchOut {
public:
    bool open(benchmark::State& state)
    {
        blackbox::CProgramRun& run = m_link.run();
        run.writeTraceLevels("SYM=4 UICEby=4");
        if (!setInitialValue(run.dataDirectory(), "EmbroideryModule", "1.0") ||
            !setInitialValue(run.dataDirectory(), "EmbroideryHoopType", "2.0")) {
            state.SkipWithError("the simulated machine has no module or hoop item");
            return false;
        }
        if (!m_link.start() || !run.waitForLine(kStartLine)) {
            state.SkipWithError("the program did not start");
            return false;
        }
        m_host = m_link.connectHost();
        for (const std::uint8_t channel : {1, 2, 5, 6, 85}) {
            if (m_host == nullptr || !m_host->awaitChannel(channel, 30000)) {
                state.SkipWithError("no host link");
                return false;
            }
        }
        m_host->keepMessagesOf(1);
        m_host->keepMessagesOf(5);
        const std::optional<std::string> subscription = hostlink::encodeText(
            "<CMessageReceiver ID=\"1 \" VERSION=\"0 \"><Register>1 </Register><MessageName>\"CMsgEBYStitchingStopped\""
            "</MessageName></CMessageReceiver>");
        if (!subscription.has_value() || !m_host->sendMessage(5, *subscription) ||
            !m_host->sendMessage(1, hostlink::encodeLongs({1, kStitchIndex})) ||
            !m_host->sendMessage(1, hostlink::encodeLongs({1, kCurrentSpeed}))) {
            state.SkipWithError("the host was not heard");
            return false;
        }

        hostlinkbb::CMachineScreen screen(*m_host);
        const bool shown = tapWindow(kEmbroideryKeyX, kEmbroideryKeyY) && run.waitForLine("CUICEbyControl: mode 0") &&
                           screen.waitFor(VXK_PROGRAM_REF_DIR, "embroidery_window.png") && screen.tap(212, 22) &&
                           screen.waitFor(VXK_PROGRAM_REF_DIR, "embroidery_design_folders.png") &&
                           screen.tap(11 + 102 + 51, 48 + 51) &&
                           screen.waitFor(VXK_PROGRAM_REF_DIR, "embroidery_design_motifs.png") &&
                           screen.tap(kDesignTileX, kDesignTileY) && run.waitForLine("CUICEbyControl: mode 6") &&
                           screen.tap(455, 235) && run.waitForLine("CUICEbyControl: mode 7");
        if (!shown) {
            state.SkipWithError("the stitch-out did not show");
            return false;
        }
        // The hoop goes to the design's first stitch.
        drainFor(3000);
        return tapWindow(kHoopCardX, kHoopCardY);
    }

    // The program's CPU per millisecond while the stopped view stands.
    double idleCpuNsPerMs()
    {
        const double before = programCpuNs(m_link.run().pid());
        const Clock::time_point start = Clock::now();
        drainFor(kIdleMs);
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        return (programCpuNs(m_link.run().pid()) - before) / ms;
    }

    struct SSample {
        Clock::time_point at;
        double cpuNs{0.0};
    };
    // Lowers the feed dog, presses the pedal and samples at every stitch until the run stops.
    std::vector<SSample> stitch()
    {
        std::vector<SSample> samples;
        if (!tapWindow(kFeedDogX, kFeedDogY) || !tapWindow(kPedalX, kPedalY)) {
            return samples;
        }
        const Clock::time_point end = Clock::now() + std::chrono::milliseconds(kStitchingLimitMs);
        while (Clock::now() < end) {
            const std::optional<hostlink::SMessage> message = m_host->receiveMessage(200);
            if (!message.has_value()) {
                continue;
            }
            if (message->channel == 5 && message->payload.find("CMsgEBYStitchingStopped") != std::string::npos) {
                break;
            }
            std::int32_t id = 0;
            std::int32_t value = 0;
            if (message->channel == 1 && parameterValue(message->payload, id, value)) {
                if (id == kStitchIndex) {
                    samples.push_back({Clock::now(), programCpuNs(m_link.run().pid())});
                } else if (id == kCurrentSpeed && value > 0) {
                    m_speeds.push_back(value);
                }
            }
        }
        return samples;
    }

    // The shaft's speeds reported while it turned.
    const std::vector<double>& speeds() const { return m_speeds; }

    void close()
    {
        m_host.reset();
        if (m_link.run().isRunning()) {
            m_link.run().sendSignal(SIGTERM);
            m_link.run().waitForExit(std::chrono::milliseconds(60000));
        }
    }

private:
    bool tapWindow(int x, int y)
    {
        const bool answered =
            m_host->sendMessage(hostlink::kSnapshotChannel, hostlink::encodeTapRequest(x, y)) &&
            m_host->receiveMessageOn(hostlink::kSnapshotChannel, hostlinkbb::kReplyLimitMs).has_value();
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        return answered;
    }
    void drainFor(int ms)
    {
        const Clock::time_point end = Clock::now() + std::chrono::milliseconds(ms);
        while (Clock::now() < end) {
            m_host->receiveMessage(50);
        }
    }
    static bool parameterValue(const std::string& payload, std::int32_t& id, std::int32_t& value)
    {
        const std::optional<std::vector<std::string>> texts = hostlink::decodeTexts(payload);
        return texts.has_value() && texts->size() == 1 &&
               std::sscanf(texts->front().c_str(), "4 %d %d", &id, &value) == 2;
    }

    hostlinkbb::CHostLinkRun m_link;
    std::unique_ptr<hostlink::CHostLinkClient> m_host;
    std::vector<double> m_speeds;
};

void BM_StitchLoopInTheProgram(benchmark::State& state)
{
    for (auto _ : state) {
        CStitchOut stitchOut;
        if (!stitchOut.open(state)) {
            stitchOut.close();
            return;
        }
        const double idleNsPerMs = stitchOut.idleCpuNsPerMs();
        const std::vector<CStitchOut::SSample> samples = stitchOut.stitch();
        stitchOut.close();
        if (samples.size() < 3) {
            state.SkipWithError("the pedal stitched nothing");
            return;
        }
        // The first stitch carries the start of the run; the measure begins after it.
        std::vector<double> cpuMs;
        std::vector<double> intervalMs;
        for (std::size_t i = 2; i < samples.size(); ++i) {
            const double ms = std::chrono::duration<double, std::milli>(samples[i].at - samples[i - 1].at).count();
            intervalMs.push_back(ms);
            cpuMs.push_back((samples[i].cpuNs - samples[i - 1].cpuNs - idleNsPerMs * ms) / 1e6);
        }
        state.counters["stitches"] = static_cast<double>(intervalMs.size());
        state.counters["cpu_per_stitch_above_idle_ms"] = mean(cpuMs);
        state.counters["cpu_per_stitch_above_idle_p99_ms"] = percentile(cpuMs, 0.99);
        state.counters["p99_cpu_share_of_60ms_pace_percent"] = percentile(cpuMs, 0.99) / kPaceMs * 100.0;
        state.counters["stitch_to_stitch_ms"] = mean(intervalMs);
        state.counters["stitch_to_stitch_p99_ms"] = percentile(intervalMs, 0.99);
        state.counters["idle_cpu_percent_of_a_core"] = idleNsPerMs / 1e6 * 100.0;
        // One stitch a turn of the shaft: its turn at the speeds it reported, beside the time from stitch to stitch.
        state.counters["shaft_rpm_mean"] = mean(stitchOut.speeds());
        state.counters["shaft_turn_ms"] = mean(stitchOut.speeds()) > 0.0 ? 60000.0 / mean(stitchOut.speeds()) : 0.0;
    }
}

BENCHMARK(BM_StitchLoopInTheProgram)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
