/*
 * Answers questions about encoder size, window bounds and window length from the manager's window
 * map, with a fixed answer when there is no manager or no such window.
 */
#include "UMS/CWindowData.h"

#include "UMS/CWindowEncoderManager.h"

namespace UMS {

std::int32_t CWindowData::getEncoderSize()
{
    return m_manager != nullptr ? static_cast<std::int32_t>(m_manager->getEncoderSize()) : 0;
}

bool CWindowData::getWindow(const std::string& name, std::uint16_t& start, std::uint16_t& stop)
{
    if (m_manager == nullptr) {
        return false;
    }
    // Looks into the map itself, because findWindow would trace an unknown name as an Error line.
    // On failure start and stop stay untouched.
    const auto found = m_manager->getWindows().find(name);
    if (found == m_manager->getWindows().end()) {
        return false;
    }
    start = static_cast<std::uint16_t>(found->second->getStart());
    stop = static_cast<std::uint16_t>(found->second->getStop());
    return true;
}

std::int16_t CWindowData::getWindowLength(const std::string& name)
{
    if (m_manager == nullptr) {
        // Keeps an unknown window apart from one of length 0.
        return -1;
    }
    const auto found = m_manager->getWindows().find(name);
    return found != m_manager->getWindows().end() ? static_cast<std::int16_t>(found->second->getLength())
                                                  : std::int16_t{-1};
}

}  // namespace UMS
