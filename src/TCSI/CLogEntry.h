// One decoded record of the trace log.
#pragma once

#include <cstdint>
#include <string>

namespace TCSI {

class CLogEntry {
public:
    CLogEntry() = default;
    CLogEntry(std::string channelName, std::int32_t level, std::string text, std::string threadName, std::int32_t kind);

    const std::string& getChannelName() const { return m_channelName; }
    std::int32_t getLevel() const { return m_level; }
    // The record's items converted and joined.
    const std::string& getText() const { return m_text; }
    const std::string& getThreadName() const { return m_threadName; }
    std::int32_t getKind() const { return m_kind; }

    // Channel name, "/", thread name, ">" and the text.
    std::string toText() const;

private:
    std::string m_channelName;
    std::int32_t m_level{0};
    std::string m_text;
    std::string m_threadName;
    std::int32_t m_kind{0};
};

}  // namespace TCSI
