#include "CTraceMonitor.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdio>

namespace hostlink {

namespace {

using Clock = std::chrono::steady_clock;

// A little-endian cursor that fails instead of reading past the end.
class CCursor {
public:
    explicit CCursor(std::string_view bytes) : m_bytes(bytes) {}
    bool good() const { return m_good; }
    bool atEnd() const { return m_offset >= m_bytes.size(); }
    std::uint64_t take(std::size_t size)
    {
        if (!m_good || m_bytes.size() - m_offset < size) {
            m_good = false;
            return 0;
        }
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < size; ++i) {
            value |= static_cast<std::uint64_t>(static_cast<std::uint8_t>(m_bytes[m_offset + i])) << (8 * i);
        }
        m_offset += size;
        return value;
    }
    std::string takeText()
    {
        const std::size_t length = static_cast<std::size_t>(take(2));
        if (!m_good || m_bytes.size() - m_offset < length) {
            m_good = false;
            return {};
        }
        std::string text(m_bytes.substr(m_offset, length));
        m_offset += length;
        return text;
    }
    void skip(std::size_t size)
    {
        if (!m_good || m_bytes.size() - m_offset < size) {
            m_good = false;
            return;
        }
        m_offset += size;
    }

private:
    std::string_view m_bytes;
    std::size_t m_offset{0};
    bool m_good{true};
};

// "%.3f", or "%g" for values whose fixed form would be very long.
std::string number(double value)
{
    char text[64];
    if (!std::isfinite(value) || std::fabs(value) >= 1e40) {
        std::snprintf(text, sizeof(text), "%g", value);
    } else {
        std::snprintf(text, sizeof(text), "%.3f", value);
    }
    return text;
}

// The items of one record up to its end tag; false when it is cut off.
bool readItems(CCursor& cursor, std::string& text)
{
    for (;;) {
        const auto tag = static_cast<std::uint8_t>(cursor.take(1));
        if (!cursor.good()) {
            return false;
        }
        switch (tag) {
        case 0:
            text += cursor.take(2) != 0 ? "true" : "false";
            break;
        case 1: {
            // A byte array (two marks, a length) or a raw block (a length).
            const auto first = cursor.take(4);
            const std::size_t length =
                first == 0xAAAAFFFFULL ? static_cast<std::size_t>(cursor.take(4)) : static_cast<std::size_t>(first);
            cursor.skip(length);
            // Appended piece by piece: "[" + std::string inlines into a
            // copy that GCC 12 wrongly takes for an overlapping one.
            text += '[';
            text += std::to_string(length);
            text += " bytes]";
            break;
        }
        case 2:
        case 3:
            text += static_cast<char>(cursor.take(1));
            break;
        case 4:
            text += cursor.takeText();
            break;
        case 5:
            text += number(std::bit_cast<double>(cursor.take(8)));
            break;
        case 6:
            text += number(std::bit_cast<float>(static_cast<std::uint32_t>(cursor.take(4))));
            break;
        case 7:
            text += std::to_string(static_cast<std::int32_t>(cursor.take(4)));
            break;
        case 8:
            text += std::to_string(static_cast<std::int16_t>(cursor.take(2)));
            break;
        case 9:
            text += std::to_string(static_cast<std::uint32_t>(cursor.take(4)));
            break;
        case 10:
            text += std::to_string(static_cast<std::uint16_t>(cursor.take(2)));
            break;
        case 11:
            return true;
        default:
            // Unknown: its size is unknown, so the record cannot go on.
            return false;
        }
        if (!cursor.good()) {
            return false;
        }
    }
}

}  // namespace

const char* levelName(std::uint32_t level)
{
    static const char* const kNames[] = {"Off", "FatalError", "Error", "Warning", "Info"};
    return level < 5 ? kNames[level] : "Off";
}

const char* kindName(std::uint32_t kind)
{
    switch (kind) {
    case 1:
        return "Default";
    case 2:
        return "In";
    case 4:
        return "Out";
    case 8:
        return "Processing";
    case 16:
        return "Master";
    case 32:
        return "Slave";
    case 64:
        return "Manual";
    case 128:
        return "Hardware";
    default:
        return "Undefined";
    }
}

std::vector<STraceRecord> decodeTraceRecords(std::string_view bytes)
{
    std::vector<STraceRecord> records;
    CCursor cursor(bytes);
    while (cursor.good() && !cursor.atEnd()) {
        STraceRecord record;
        record.channelId = static_cast<std::uint32_t>(cursor.take(4));
        record.level = static_cast<std::uint32_t>(cursor.take(1));
        record.kind = static_cast<std::uint32_t>(cursor.take(1));
        record.threadId = static_cast<std::uint32_t>(cursor.take(4));
        if (!cursor.good() || !readItems(cursor, record.text)) {
            break;
        }
        records.push_back(std::move(record));
    }
    return records;
}

std::optional<std::vector<STraceChannel>> decodeChannelList(std::string_view answer, std::string* version)
{
    CCursor cursor(answer);
    if (cursor.take(4) != 1) {
        return std::nullopt;
    }
    std::string text = cursor.takeText();
    std::vector<STraceChannel> channels;
    while (cursor.good() && !cursor.atEnd()) {
        STraceChannel channel;
        channel.id = static_cast<std::uint32_t>(cursor.take(4));
        channel.name = cursor.takeText();
        channel.level = static_cast<std::uint32_t>(cursor.take(4));
        if (cursor.good()) {
            channels.push_back(std::move(channel));
        }
    }
    if (!cursor.good()) {
        return std::nullopt;
    }
    if (version != nullptr) {
        *version = std::move(text);
    }
    return channels;
}

bool CTraceMonitor::sendCommand(const std::vector<std::uint32_t>& values)
{
    std::string payload;
    for (std::uint32_t value : values) {
        payload += encodeLong(static_cast<std::int32_t>(value));
    }
    for (const SDatagram& inner : cutMessage(kTraceCommandChannel, payload)) {
        if (!m_host.sendMessage(kTunnelChannel, encodeDatagram(inner))) {
            return false;
        }
    }
    return true;
}

std::optional<SMessage> CTraceMonitor::receive(int timeoutMs)
{
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        std::optional<std::string> outer =
            m_host.receiveMessageOn(kTunnelChannel, CHostLinkClient::millisLeft(deadline));
        if (!outer) {
            return std::nullopt;
        }
        if (outer->size() < kHeaderSize) {
            continue;
        }
        const auto channel = static_cast<std::uint8_t>((*outer)[0]);
        const bool last = (*outer)[2] != 0;
        const std::uint32_t length = readLittleEndian32(*outer, 3);
        if (outer->size() - kHeaderSize < length) {
            continue;
        }
        std::string& partial = m_partial[channel];
        partial.append(*outer, kHeaderSize, length);
        if (last) {
            SMessage message{channel, std::move(partial)};
            m_partial.erase(channel);
            return message;
        }
    }
}

std::optional<std::vector<STraceChannel>> CTraceMonitor::readChannels(int timeoutMs)
{
    // A machine still starting has not opened the monitor's channels yet and
    // drops the command: it is asked again every second.
    constexpr int kAskAgainMs = 1000;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (CHostLinkClient::millisLeft(deadline) > 0) {
        if (!sendCommand({kMonitorStatus})) {
            return std::nullopt;
        }
        const Clock::time_point again = std::min(deadline, Clock::now() + std::chrono::milliseconds(kAskAgainMs));
        while (std::optional<SMessage> message = receive(CHostLinkClient::millisLeft(again))) {
            if (message->channel != kTraceCommandChannel) {
                continue;
            }
            if (auto channels = decodeChannelList(message->payload)) {
                m_channelNames.clear();
                for (const STraceChannel& channel : *channels) {
                    m_channelNames.emplace(channel.id, channel.name);
                }
                return channels;
            }
        }
        if (m_host.isClosedByPeer()) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

std::string formatRecord(const STraceRecord& record, const std::map<std::uint32_t, std::string>& names)
{
    const auto found = names.find(record.channelId);
    const std::string name = found != names.end() ? found->second : std::to_string(record.channelId);
    return name + "/" + levelName(record.level) + "/" + kindName(record.kind) + "> " + record.text;
}

std::string CTraceMonitor::format(const STraceRecord& record) const
{
    return formatRecord(record, m_channelNames);
}

}  // namespace hostlink
