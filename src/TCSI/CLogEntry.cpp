#include "TCSI/CLogEntry.h"

#include <utility>

namespace TCSI {

CLogEntry::CLogEntry(std::string channelName, std::int32_t level, std::string text, std::string threadName,
                     std::int32_t kind)
    : m_channelName(std::move(channelName)),
      m_level(level),
      m_text(std::move(text)),
      m_threadName(std::move(threadName)),
      m_kind(kind)
{
}

std::string CLogEntry::toText() const
{
    return m_channelName + "/" + m_threadName + ">" + m_text;
}

}  // namespace TCSI
