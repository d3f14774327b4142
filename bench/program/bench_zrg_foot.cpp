// The stitch-regulator foot attached and removed by a host in the running program, headless: the time from the
// host's change of the foot's line to the foot published (248) and to the run mode that follows it, beside the
// time a parameter notice takes to come back through the same link in the same run; and the foot's time-out lines.
//
//     bench_zrg_foot [cycles, default 10]
//
// Figures are printed, never asserted. Built from a Release tree they are the machine's.
#include "CHostLinkRun.h"
#include "HostLinkFormat.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kLimitMs = 30000;
constexpr std::int32_t kFootInstalledId = 248;
constexpr std::int32_t kBaselineId = 81;

// What a host hears: parameter notices (channel 1) and mode announcements (channel 5).
class CHost {
public:
    explicit CHost(std::unique_ptr<hostlink::CHostLinkClient> client) : m_client(std::move(client)) {}

    bool listen()
    {
        const std::optional<std::string> request = hostlink::encodeText(
            "<CMessageReceiver ID=\"1 \" VERSION=\"0 \"><Register>1 "
            "</Register><MessageName>\"CMsgMACSystemModeChanged\"</MessageName></"
            "CMessageReceiver>");
        return request && m_client->sendMessage(5, *request) &&
               m_client->sendMessage(1, hostlink::encodeLongs({1, kFootInstalledId})) &&
               m_client->sendMessage(1, hostlink::encodeLongs({1, kBaselineId}));
    }
    bool attach(bool attached)
    {
        const std::optional<std::string> text = hostlink::encodeText(
            std::string("<CMessageSender ID=\"1 \" VERSION=\"0 \"><Message TYPE=\"CMsgPFEChangeItemValue\">"
                        "<itemId>\"ZrgFootSensor\"</itemId><value>") +
            (attached ? "1 " : "0 ") + "</value></Message></CMessageSender>");
        return text && m_client->sendMessage(6, *text);
    }
    // Asks for parameter 81 afresh: its notice comes back.
    bool askBaseline()
    {
        return m_client->sendMessage(1, hostlink::encodeLongs({2, kBaselineId})) &&
               m_client->sendMessage(1, hostlink::encodeLongs({1, kBaselineId}));
    }
    // Milliseconds from `start` until a notice or announcement containing
    // each of `texts` is heard; -1 for one not heard within the limit.
    std::vector<double> await(const std::vector<std::string>& texts, Clock::time_point start)
    {
        std::vector<double> times(texts.size(), -1.0);
        const Clock::time_point end = start + std::chrono::milliseconds(kLimitMs);
        while (std::count(times.begin(), times.end(), -1.0) > 0 && Clock::now() < end) {
            const std::optional<hostlink::SMessage> message = m_client->receiveMessage(50);
            if (!message) {
                continue;
            }
            const double now = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            for (std::size_t i = 0; i < texts.size(); ++i) {
                if (times[i] < 0.0 && heard(*message, texts[i])) {
                    times[i] = now;
                }
            }
        }
        return times;
    }
    // Everything until the link was quiet for `ms`.
    void drain(int ms)
    {
        while (m_client->receiveMessage(ms)) {
        }
    }

private:
    static bool heard(const hostlink::SMessage& message, const std::string& text)
    {
        if (message.channel == 1) {
            for (const std::string& notice :
                 hostlink::decodeTexts(message.payload).value_or(std::vector<std::string>{})) {
                if (notice.find(text) != std::string::npos) {
                    return true;
                }
            }
            return false;
        }
        return message.channel == 5 && message.payload.find(text) != std::string::npos;
    }

    std::unique_ptr<hostlink::CHostLinkClient> m_client;
};

struct SFigures {
    std::vector<double> values;
    void add(double value) { values.push_back(value); }
    void print(const char* name)
    {
        std::vector<double> sorted = values;
        std::sort(sorted.begin(), sorted.end());
        if (sorted.empty()) {
            return;
        }
        // -1: not heard within the limit.
        std::printf("  %-34s median %8.2f ms   min %8.2f   max %8.2f   (%zu)\n", name, sorted[sorted.size() / 2],
                    sorted.front(), sorted.back(), sorted.size());
    }
};

std::size_t countLines(hostlinkbb::CHostLinkRun& link, const std::string& part)
{
    const std::vector<std::string> lines = link.run().lines();
    return static_cast<std::size_t>(std::count_if(
        lines.begin(), lines.end(), [&](const std::string& line) { return line.find(part) != std::string::npos; }));
}

}  // namespace

int main(int argc, char** argv)
{
    const int cycles = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    hostlinkbb::CHostLinkRun link;
    if (!link.start()) {
        std::fprintf(stderr, "bench_zrg_foot: the program does not start\n");
        return 1;
    }
    std::unique_ptr<hostlink::CHostLinkClient> client = link.connectHost();
    if (client == nullptr || !hostlinkbb::CHostLinkRun::waitForChannel(*client, 1) ||
        !hostlinkbb::CHostLinkRun::waitForChannel(*client, 5) ||
        !hostlinkbb::CHostLinkRun::waitForChannel(*client, 6)) {
        std::fprintf(stderr, "bench_zrg_foot: no host link\n");
        return 1;
    }
    CHost host(std::move(client));
    if (!host.listen()) {
        std::fprintf(stderr, "bench_zrg_foot: the host's requests do not go out\n");
        return 1;
    }
    // The start settles: its own mode change and the first notices.
    host.drain(2000);
    const std::size_t timeoutsBefore = countLines(link, "Uart Timeout");

    SFigures baseline;
    SFigures attachPublished;
    SFigures attachMode;
    SFigures removePublished;
    SFigures removeMode;
    for (int cycle = 0; cycle < cycles; ++cycle) {
        Clock::time_point start = Clock::now();
        host.askBaseline();
        baseline.add(host.await({"4 81 "}, start)[0]);
        host.drain(200);

        start = Clock::now();
        host.attach(true);
        std::vector<double> times = host.await({"4 248 1", "<RunMode>6 "}, start);
        attachPublished.add(times[0]);
        attachMode.add(times[1]);
        host.drain(1500);

        start = Clock::now();
        host.attach(false);
        times = host.await({"4 248 0", "<RunMode>0 "}, start);
        removePublished.add(times[0]);
        removeMode.add(times[1]);
        host.drain(1500);
    }
    std::printf("bench_zrg_foot: %d attach and removal cycles, headless\n", cycles);
    baseline.print("baseline: a parameter notice asked");
    attachPublished.print("attached: 248 true");
    attachMode.print("attached: regulator mode announced");
    removePublished.print("removed: 248 false");
    removeMode.print("removed: sewing announced");
    std::printf("  \"Uart Timeout\" lines: %zu at the start, %zu over the cycles\n", timeoutsBefore,
                countLines(link, "Uart Timeout") - timeoutsBefore);
    return 0;
}
