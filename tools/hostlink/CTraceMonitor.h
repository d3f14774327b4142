// The host's trace monitor: commands to the machine's trace control and its trace records, through the monitor tunnel.
#pragma once

#include "CHostLinkClient.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hostlink {

// The monitor's channels travel inside channel 89: each channel-89 message
// carries one whole datagram of the monitor's own stream (the same 7-byte
// header), channel 81 for commands and answers, 80 for trace records.
constexpr std::uint8_t kTraceRecordChannel = 80;
constexpr std::uint8_t kTraceCommandChannel = 81;

// Monitor commands (the first long of a channel-81 message).
enum EMonitorCommand : std::uint32_t {
    kMonitorStatus = 0,
    kMonitorSetLevel = 3,
    kMonitorSetAllLevels = 4,
    kMonitorResetLevels = 5,
    kMonitorSendLog = 7,
};

struct STraceChannel {
    std::uint32_t id{0};
    std::string name;
    std::uint32_t level{0};
};

// One decoded trace record.
struct STraceRecord {
    std::uint32_t channelId{0};
    std::uint32_t level{0};
    std::uint32_t kind{0};
    std::uint32_t threadId{0};
    std::string text;  // the items converted and joined
};

// "FatalError", "Error", "Warning", "Info", otherwise "Off".
const char* levelName(std::uint32_t level);
// "Default", "In", ... "Hardware", otherwise "Undefined".
const char* kindName(std::uint32_t kind);

// Every whole record of `bytes` (a channel-80 message holds one record, or
// the raw bytes of the machine's log files, many); a cut-off record at the
// end is left out.
std::vector<STraceRecord> decodeTraceRecords(std::string_view bytes);
// The channels of a status answer of type 1 (version text, then id, name
// and level per channel); nothing when it is no such answer.
std::optional<std::vector<STraceChannel>> decodeChannelList(std::string_view answer, std::string* version = nullptr);

// "NAME/Level/Kind> text"; a channel `names` does not know shows its id.
std::string formatRecord(const STraceRecord& record, const std::map<std::uint32_t, std::string>& names);

class CTraceMonitor {
public:
    explicit CTraceMonitor(CHostLinkClient& host) : m_host(host) {}

    // A command of longs on channel 81.
    bool sendCommand(const std::vector<std::uint32_t>& values);
    // The next whole message of the monitor's stream (channel 80 or 81),
    // or nothing within `timeoutMs`. Other channels' messages are dropped.
    std::optional<SMessage> receive(int timeoutMs);

    // Asks for the status (again each second while no answer comes) and
    // answers the channel list; nothing when none came within `timeoutMs`.
    std::optional<std::vector<STraceChannel>> readChannels(int timeoutMs);

    // "NAME/Level/Kind> text", the channel named from the list read last.
    std::string format(const STraceRecord& record) const;

private:
    CHostLinkClient& m_host;
    std::map<std::uint8_t, std::string> m_partial;
    std::map<std::uint32_t, std::string> m_channelNames;
};

}  // namespace hostlink
