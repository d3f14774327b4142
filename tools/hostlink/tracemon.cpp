// vxk-tracemon: watch the running machine's trace: connect, raise channel levels, print trace records as text.
#include "CHostLinkClient.h"
#include "CTraceMonitor.h"
#include "HostLinkFormat.h"

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr const char* kUsage =
    "usage: vxk-tracemon [options]\n"
    "Connects to the machine's host link as its trace monitor (channels 80 and 81\n"
    "through the monitor tunnel, channel 89), sets the asked trace levels and\n"
    "prints every trace record as a line \"CHANNEL/Level/Kind> text\".\n"
    "Levels: 0 off, 1 FatalError, 2 Error, 3 Warning, 4 Info. The machine puts\n"
    "every level back to its default when the monitor goes.\n"
    "\n"
    "options:\n"
    "  --address A       IPv4 address of the machine (default 127.0.0.1)\n"
    "  --port P          TCP port (default 58099)\n"
    "  --level NAME=L    trace channel NAME (such as SYM) at level L; repeatable\n"
    "  --all L           every channel at level L (before the --level ones)\n"
    "  --reset           every channel back to its default level, then end\n"
    "  --channels        print the trace channels with their levels, then end\n"
    "  --log             print the machine's trace log (its files) first\n"
    "  --watch MS        end once nothing came for MS milliseconds (default: run until\n"
    "                    the machine closes the connection)\n"
    "exit status: 0 done, 1 usage error, 2 no connection or no answer, 3 the machine closed the connection\n";

// A monitor that left moments ago may hold the machine's monitor channels
// for up to 10 s, until its last message is given up.
constexpr int kAnswerLimitMs = 15000;

struct SOptions {
    std::string address{"127.0.0.1"};
    std::uint16_t port{58099};
    std::vector<std::pair<std::string, std::uint32_t>> levels;
    int allLevel{-1};
    bool reset{false};
    bool channels{false};
    bool log{false};
    int watchMs{-1};
};

bool parseNumber(const std::string& text, long long low, long long high, long long& value)
{
    char* end = nullptr;
    value = std::strtoll(text.c_str(), &end, 10);
    return !text.empty() && *end == '\0' && value >= low && value <= high;
}

bool parse(int argc, char** argv, SOptions& options)
{
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        long long value = 0;
        if (arg == "--address" && hasValue) {
            options.address = argv[++i];
        } else if (arg == "--port" && hasValue && parseNumber(argv[++i], 1, 65535, value)) {
            options.port = static_cast<std::uint16_t>(value);
        } else if (arg == "--level" && hasValue) {
            const std::string setting = argv[++i];
            const std::size_t equals = setting.rfind('=');
            if (equals == std::string::npos || equals == 0 || !parseNumber(setting.substr(equals + 1), 0, 4, value)) {
                return false;
            }
            options.levels.emplace_back(setting.substr(0, equals), static_cast<std::uint32_t>(value));
        } else if (arg == "--all" && hasValue && parseNumber(argv[++i], 0, 4, value)) {
            options.allLevel = static_cast<int>(value);
        } else if (arg == "--reset") {
            options.reset = true;
        } else if (arg == "--channels") {
            options.channels = true;
        } else if (arg == "--log") {
            options.log = true;
        } else if (arg == "--watch" && hasValue && parseNumber(argv[++i], 1, 86'400'000, value)) {
            options.watchMs = static_cast<int>(value);
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    SOptions options;
    if (!parse(argc, argv, options)) {
        std::cerr << kUsage;
        return 1;
    }
    hostlink::CHostLinkClient host;
    std::string error;
    if (!host.connect(options.address, options.port, kAnswerLimitMs, error)) {
        std::cerr << "vxk-tracemon: no connection: " << error << "\n";
        return 2;
    }
    hostlink::CTraceMonitor monitor(host);
    const auto channels = monitor.readChannels(kAnswerLimitMs);
    if (!channels) {
        std::cerr << "vxk-tracemon: the machine's trace control does not answer\n";
        return host.isClosedByPeer() ? 3 : 2;
    }
    if (options.channels) {
        for (const hostlink::STraceChannel& channel : *channels) {
            std::cout << channel.name << " " << channel.level << " (" << hostlink::levelName(channel.level) << ")\n";
        }
        return 0;
    }
    if (options.reset) {
        return monitor.sendCommand({hostlink::kMonitorResetLevels}) ? 0 : 3;
    }
    if (options.allLevel >= 0) {
        monitor.sendCommand({hostlink::kMonitorSetAllLevels, static_cast<std::uint32_t>(options.allLevel)});
    }
    for (const auto& [name, level] : options.levels) {
        bool known = false;
        for (const hostlink::STraceChannel& channel : *channels) {
            if (channel.name == name) {
                monitor.sendCommand({hostlink::kMonitorSetLevel, channel.id, level});
                known = true;
            }
        }
        if (!known) {
            std::cerr << "vxk-tracemon: no trace channel " << name << " (--channels lists them)\n";
        }
    }
    if (options.log) {
        monitor.sendCommand({hostlink::kMonitorSendLog});
    }
    for (;;) {
        const std::optional<hostlink::SMessage> message =
            monitor.receive(options.watchMs > 0 ? options.watchMs : 60'000);
        if (!message) {
            if (host.isClosedByPeer()) {
                std::cerr << "vxk-tracemon: the machine closed the connection\n";
                return 3;
            }
            if (options.watchMs > 0) {
                return 0;
            }
            continue;
        }
        if (message->channel != hostlink::kTraceRecordChannel) {
            continue;
        }
        for (const hostlink::STraceRecord& record : hostlink::decodeTraceRecords(message->payload)) {
            std::cout << monitor.format(record) << "\n" << std::flush;
        }
    }
}
