#include "TCS/LogRecordDecoder.h"

#include "TCSI/CTraceChannelRegistry.h"
#include "THMI/IThreadMGR.h"
#include "BTI/ITypedWriter.h"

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
            const std::string_view item = cursor.takeBytes(static_cast<std::size_t>(cursor.take(2)));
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

}  // namespace

void decodeLogRecords(std::string_view bytes, const SLogNames& names, std::vector<TCSI::CLogEntry>& entries)
{
    CCursor cursor(bytes);
    while (cursor.isGood() && !cursor.atEnd()) {
        const auto channelId = static_cast<std::uint32_t>(cursor.take(4));
        const auto level = static_cast<std::int32_t>(cursor.take(1));
        const auto kind = static_cast<std::int32_t>(cursor.take(1));
        const auto threadId = static_cast<std::uint32_t>(cursor.take(4));
        if (!cursor.isGood()) {
            return;
        }
        std::string text;
        readItems(cursor, text);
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
