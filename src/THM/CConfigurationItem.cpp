/*
 * Carries one owner's thread settings from the configuration file to the thread. `describe`
 * streams the raw values, `applyLimits` then replaces sizes outside the limits, and
 * `getMappedPriority` translates the priority anew on each call, so the stored one stays as
 * configured.
 */
#include "THM/CConfigurationItem.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "THMI/IThreadMGR.h"

#include <string>

namespace THM {

CConfigurationItem::CConfigurationItem(std::uint32_t priority, std::uint32_t stackSize, std::uint32_t eventQueueSize,
                                       bool fromFile)
    : m_eventQueueSize(eventQueueSize), m_fromFile(fromFile), m_priority(priority), m_stackSize(stackSize)
{
}

std::int32_t CConfigurationItem::getMappedPriority() const
{
    return THMI::IThreadMGR::mapPriority(m_priority);
}

// Both maxima are themselves allowed: a queue size of 65535 stays, 65536 becomes 100. A stack size
// of 0 is valid and stands for the default. The priority is not checked here.
void CConfigurationItem::applyLimits(const std::string& ownerName, std::vector<std::string>& problems)
{
    if (m_eventQueueSize == 0 || m_eventQueueSize > kMaxEventQueueSize) {
        problems.push_back("EventQueueSize " + std::to_string(m_eventQueueSize) + " of '" + ownerName +
                           "' is out of range (1 to " + std::to_string(kMaxEventQueueSize) + "), " +
                           std::to_string(kDefaultEventQueueSize) + " used");
        m_eventQueueSize = kDefaultEventQueueSize;
    }
    if (m_stackSize > kMaxStackSize) {
        problems.push_back("StackSize " + std::to_string(m_stackSize) + " of '" + ownerName +
                           "' is out of range (0 to " + std::to_string(kMaxStackSize) + "), the default used");
        m_stackSize = 0;
    }
}

void CConfigurationItem::describe(SERI::ISerContext& context)
{
    // Sharing working threads is not supported: the value is read and dropped.
    m_shareable = false;
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Priority", m_priority, false));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Shareable", m_shareable, false));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("StackSize", m_stackSize, false));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("EventQueueSize", m_eventQueueSize, false));
    // Streaming may have put the file's value into the member; clearing it again keeps
    // `isShareable` false, so that no two owners end up on one thread.
    m_shareable = false;
}

}  // namespace THM
