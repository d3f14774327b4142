#include "THM/CConfigurationItem.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "THMI/IThreadMGR.h"

namespace THM {

CConfigurationItem::CConfigurationItem(std::uint32_t priority, std::uint32_t stackSize,
                                       std::uint32_t eventQueueSize, bool fromFile)
    : m_eventQueueSize(eventQueueSize), m_fromFile(fromFile), m_priority(priority), m_stackSize(stackSize)
{
}

std::int32_t CConfigurationItem::getMappedPriority() const
{
    return THMI::IThreadMGR::mapPriority(m_priority);
}

void CConfigurationItem::describe(SERI::ISerContext& context)
{
    // Sharing working threads is not supported: the value is read and dropped.
    m_shareable = false;
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Priority", m_priority, false));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Shareable", m_shareable, false));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("StackSize", m_stackSize, false));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("EventQueueSize", m_eventQueueSize, false));
    m_shareable = false;
}

}  // namespace THM
