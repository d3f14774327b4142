#include "TCS/LogRecordDecoder.h"

#include "TCSI/CTraceChannelRegistry.h"
#include "THMI/IThreadMGR.h"
#include "BTI/ITypedWriter.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

namespace TCS {

namespace {

constexpr std::uint16_t kByteArrayMark1 = 0xFFFF;
constexpr std::uint16_t kByteArrayMark2 = 0xAAAA;

// A little-endian cursor over the bytes; a read past the end fails it.
class CCursor {
public:
    explicit CCursor(std::string_view bytes) : m_bytes(bytes) {}

    bool isGood() const { return m_good; }
    std::size_t position() const { return m_position; }
    void moveTo(std::size_t position) { m_position = position <= m_bytes.size() ? position : m_bytes.size(); }
    bool atEnd() const { return m_position >= m_bytes.size(); }
    std::size_t remaining() const { return m_bytes.size() - m_position; }

    std::uint64_t take(std::size_t size)
    {
        if (!m_good || m_bytes.size() - m_position < size) {
            m_good = false;
            return 0;
        }
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < size; ++i) {
            value |= static_cast<std::uint64_t>(static_cast<std::uint8_t>(m_bytes[m_position + i])) << (8 * i);
        }
        m_position += size;
        return value;
    }
    std::string_view takeBytes(std::size_t size)
    {
        if (!m_good || m_bytes.size() - m_position < size) {
            m_good = false;
            return {};
        }
        std::string_view part = m_bytes.substr(m_position, size);
        m_position += size;
        return part;
    }
    std::uint16_t peek16() const
    {
        if (m_bytes.size() - m_position < 2) {
            return 0;
        }
        return static_cast<std::uint16_t>(static_cast<std::uint8_t>(m_bytes[m_position]) |
                                          (static_cast<std::uint8_t>(m_bytes[m_position + 1]) << 8));
    }

private:
    std::string_view m_bytes;
    std::size_t m_position{0};
    bool m_good{true};
};

std::string formatDouble(double value)
{
    // "%.3f" of a value beyond about 1e40 is longer than a line item should be.
    char text[64];
    if (!std::isfinite(value) || std::fabs(value) >= 1e40) {
        std::snprintf(text, sizeof(text), "%.3e", value);
    } else {
        std::snprintf(text, sizeof(text), "%.3f", value);
    }
    return text;
}

std::string formatFloat(float value)
{
    constexpr float kLargest = std::numeric_limits<float>::max();
    if (!(value >= -kLargest && value <= kLargest)) {
        return " --NAN-- ";
    }
    return formatDouble(static_cast<double>(value));
}

// Reads the items of one record into `text`; true when the record ended with its end tag.
bool readItems(CCursor& cursor, std::string& text)
{
    for (;;) {
        const auto tag = static_cast<std::uint8_t>(cursor.take(1));
        if (!cursor.isGood()) {
            return false;
        }
        char buffer[32];
        switch (tag) {
        case BTI::kTagBool:
            text += cursor.take(2) != 0 ? "true" : "false";
            break;
        case BTI::kTagByteArray:
            if (cursor.peek16() == kByteArrayMark1) {
                cursor.take(2);
                if (cursor.take(2) != kByteArrayMark2) {
                    return false;
                }
            }
            // A raw block of a trace record has no marks: its count follows the tag.
            cursor.takeBytes(static_cast<std::size_t>(cursor.take(4)));
            text += "[Smoked CByteArray...]";
            break;
        case BTI::kTagChar:
        case BTI::kTagUChar:
            text += static_cast<char>(cursor.take(1));
            break;
        case BTI::kTagText: {
            const auto length = static_cast<std::size_t>(cursor.take(2));
            if (cursor.isGood() && cursor.remaining() < length) {
                // A text cut off keeps what was written of it.
                text += cursor.takeBytes(cursor.remaining());
                cursor.takeBytes(1);
                return false;
            }
            const std::string_view item = cursor.takeBytes(length);
            if (!cursor.isGood()) {
                return false;
            }
            const std::size_t marker = item.find(kLogSyncMarker);
            if (item.size() > kLogSyncMarker.size() && marker != std::string_view::npos) {
                // The record was cut off; the marker begins the synchronisation
                // record of the next start, whose end tag follows the marker.
                const std::size_t markerEnd = marker + kLogSyncMarker.size();
                text += item.substr(0, markerEnd);
                cursor.moveTo(cursor.position() - item.size() + markerEnd + 1);
                return true;
            }
            text += item;
            break;
        }
        case BTI::kTagDouble:
            text += formatDouble(std::bit_cast<double>(cursor.take(8)));
            break;
        case BTI::kTagFloat:
            text += formatFloat(std::bit_cast<float>(static_cast<std::uint32_t>(cursor.take(4))));
            break;
        case BTI::kTagLong:
            std::snprintf(buffer, sizeof(buffer), "%d", static_cast<int>(static_cast<std::int32_t>(cursor.take(4))));
            text += buffer;
            break;
        case BTI::kTagShort:
            std::snprintf(buffer, sizeof(buffer), "%d", static_cast<int>(static_cast<std::int16_t>(cursor.take(2))));
            text += buffer;
            break;
        case BTI::kTagULong:
            std::snprintf(buffer, sizeof(buffer), "%d", static_cast<int>(static_cast<std::uint32_t>(cursor.take(4))));
            text += buffer;
            break;
        case BTI::kTagUShort:
            std::snprintf(buffer, sizeof(buffer), "%d", static_cast<int>(cursor.take(2)));
            text += buffer;
            break;
        case BTI::kTagEndOfRecord:
            return true;
        default:
            break;
        }
        if (!cursor.isGood()) {
            return false;
        }
    }
}

constexpr std::size_t kHeaderSize = 10;
// The time item of a record ("12.345 ") is far shorter than this.
constexpr std::size_t kMaxTimeItemText = 64;
constexpr std::uint8_t kSyncLevel = 4;
constexpr std::uint8_t kSyncKind = 8;

struct SSyncRecord {
    std::size_t start{0};
    std::size_t end{0};
};

std::uint8_t byteAt(std::string_view bytes, std::size_t position)
{
    return static_cast<std::uint8_t>(bytes[position]);
}

// Whether a synchronisation record's header (level 4, kind 8) starts at `position`.
bool isSyncHeaderAt(std::string_view bytes, std::size_t position)
{
    return bytes.size() - position >= kHeaderSize && byteAt(bytes, position + 4) == kSyncLevel &&
           byteAt(bytes, position + 5) == kSyncKind;
}

// Where the synchronisation record whose marker text starts at `marker`
// begins: its header, then a time item (when a controller stamped it), then
// the marker item. Npos when the bytes before the marker are not such a record.
std::size_t findSyncStart(std::string_view bytes, std::size_t marker)
{
    constexpr std::size_t kItemHead = 3;  // tag and 16-bit length
    if (marker < kItemHead + kHeaderSize || byteAt(bytes, marker - 3) != BTI::kTagText ||
        byteAt(bytes, marker - 2) != kLogSyncMarker.size() || byteAt(bytes, marker - 1) != 0) {
        return std::string_view::npos;
    }
    const std::size_t markerItem = marker - kItemHead;
    for (std::size_t length = 0; length <= kMaxTimeItemText; ++length) {
        if (markerItem < length + kItemHead + kHeaderSize) {
            break;
        }
        const std::size_t timeItem = markerItem - length - kItemHead;
        if (byteAt(bytes, timeItem) == BTI::kTagText && byteAt(bytes, timeItem + 1) == (length & 0xFFU) &&
            byteAt(bytes, timeItem + 2) == (length >> 8) && isSyncHeaderAt(bytes, timeItem - kHeaderSize)) {
            return timeItem - kHeaderSize;
        }
    }
    return isSyncHeaderAt(bytes, markerItem - kHeaderSize) ? markerItem - kHeaderSize : std::string_view::npos;
}

// The synchronisation records in `bytes`, in order. The last one may be cut off.
std::vector<SSyncRecord> findSyncRecords(std::string_view bytes)
{
    std::vector<SSyncRecord> records;
    for (std::size_t marker = bytes.find(kLogSyncMarker); marker != std::string_view::npos;
         marker = bytes.find(kLogSyncMarker, marker + 1)) {
        const std::size_t start = findSyncStart(bytes, marker);
        if (start != std::string_view::npos && (records.empty() || records.back().end <= start)) {
            records.push_back({start, std::min(bytes.size(), marker + kLogSyncMarker.size() + 1)});
        }
    }
    return records;
}

}  // namespace

void decodeLogRecords(std::string_view bytes, const SLogNames& names, std::vector<TCSI::CLogEntry>& entries)
{
    // A record that reaches into the synchronisation record of a later start
    // was cut off by that start, wherever the cut fell (a number, a text, the
    // header): it is read only up to that record.
    const std::vector<SSyncRecord> syncRecords = findSyncRecords(bytes);
    auto nextSync = syncRecords.begin();
    std::size_t position = 0;
    while (position < bytes.size()) {
        while (nextSync != syncRecords.end() && nextSync->start < position) {
            ++nextSync;
        }
        const bool cutBySync = nextSync != syncRecords.end() && nextSync->start > position;
        if (cutBySync && nextSync->start - position < kHeaderSize) {
            // Not even a header before the next start: nothing to show.
            position = nextSync->start;
            continue;
        }
        CCursor cursor(cutBySync ? bytes.substr(0, nextSync->start) : bytes);
        cursor.moveTo(position);
        const auto channelId = static_cast<std::uint32_t>(cursor.take(4));
        const auto level = static_cast<std::int32_t>(cursor.take(1));
        const auto kind = static_cast<std::int32_t>(cursor.take(1));
        const auto threadId = static_cast<std::uint32_t>(cursor.take(4));
        if (!cursor.isGood()) {
            return;
        }
        std::string text;
        const bool ended = readItems(cursor, text);
        if (!ended && cutBySync) {
            // As with a text that swallowed the next start: the record ends
            // with the marker, and decoding goes on behind the synchronisation record.
            text += kLogSyncMarker;
            position = nextSync->end;
        } else if (!ended && (!cursor.isGood() || cursor.atEnd())) {
            position = bytes.size();
        } else {
            position = std::max(cursor.position(), position + 1);
        }
        entries.emplace_back(names.channelName(channelId), level, std::move(text), names.threadName(threadId), kind);
    }
}

SLogNames systemLogNames()
{
    SLogNames names;
    names.channelName = [](std::uint32_t id) {
        return std::string(TCSI::CTraceChannelRegistry::getTraceChannelName(id));
    };
    names.threadName = [](std::uint32_t id) {
        THMI::IThreadMGR* threads = THMI::IThreadMGR::findInstance();
        std::string name = threads != nullptr ? threads->getThreadName(id) : std::string();
        return name.empty() ? std::string("???") : name;
    };
    return names;
}

}  // namespace TCS
