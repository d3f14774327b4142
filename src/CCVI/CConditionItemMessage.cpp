#include "CCVI/CConditionItemMessage.h"

#include "CCVI/ConditionItems.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

namespace CCVI {

void CConditionItemMessage::describe(SERI::ISerContext& context)
{
    // Writing leaves the message untouched: a sent message is written (the
    // monitor, the host link) on other threads while its receivers read it.
    const std::string shown = isValidConditionItem(m_itemId) ? getConditionItemName(m_itemId) : m_itemName;
    std::string name = shown;
    context.streamSimpleAttribute(SERI::CSimpleAttribute("ConditionItemName", name));
    if (name != shown) {
        setItemName(name);
    }
}

void CConditionItemMessage::setItemId(std::int32_t id)
{
    m_itemId = id;
    m_typedSend = true;
}

void CConditionItemMessage::setItemName(const std::string& name)
{
    m_itemName = name;
    m_itemId = getConditionItemId(name);
}

bool CConditionItemMessage::checkItemForDelivery(const char* source, std::int32_t line) const
{
    if (isValidConditionItem(m_itemId)) {
        return true;
    }
    if (m_typedSend) {
        VXK_CHECK(false, source, line);
    } else if (m_itemName.empty()) {
        TCSI::trace(TCSI::Channel::CCV, TCSI::kError, TCSI::kDefault,
                    std::string(getClassName()) + " without an item name not delivered");
    } else {
        TCSI::trace(TCSI::Channel::CCV, TCSI::kError, TCSI::kDefault,
                    std::string(getClassName()) + " with unknown item '" + m_itemName + "' not delivered");
    }
    return false;
}

}  // namespace CCVI
