/*
 * Carries a new value for one item from a sender to the receivers entered under that item's id.
 * The sender fills a message and passes it to send; deliver then picks the receivers from a keyed
 * list shared by the whole class, and accept calls their handler.
 */
#include "PFEI/CMsgPFEChangeItemValue.h"

#include "PFEI/CItemReceiverLists.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(PFEI::CMsgPFEChangeItemValue, "CMsgPFEChangeItemValue", 1000);

namespace PFEI {

std::uint32_t CMsgPFEChangeItemValue::CMsgPFEChangeItemValueSender::sendMsgPFEChangeItemValue(const std::string& itemId,
                                                                                              double value)
{
    auto* message = new CMsgPFEChangeItemValue();
    message->m_itemId = itemId;
    message->m_value = value;
    return send(message);
}

CMsgPFEChangeItemValue::CMsgPFEChangeItemValueReceiver::~CMsgPFEChangeItemValueReceiver()
{
    // The lists hold plain pointers, so the receiver has to leave them before its memory goes
    // away.
    getKeyedReceivers().removeEverywhere(this);
}

void CMsgPFEChangeItemValue::enterReceiver(const std::string& itemId, CMsgPFEChangeItemValueReceiver* receiver,
                                           bool add)
{
    getKeyedReceivers().enter(itemId, receiver, add);
}

bool CMsgPFEChangeItemValue::isEntered(const std::string& itemId, const CMsgPFEChangeItemValueReceiver* receiver)
{
    return getKeyedReceivers().contains(itemId, receiver);
}

void CMsgPFEChangeItemValue::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::string>("itemId", m_itemId));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<double>("value", m_value));
}

bool CMsgPFEChangeItemValue::deliver(MSGI::IMsgReceiverList& /*receivers*/, MSGI::IMsgReceiver* target) const
{
    // The channel's own list is ignored on purpose: a receiver that was constructed but never
    // entered under an id gets nothing.
    return getKeyedReceivers().deliver(m_itemId, *this, target);
}

CItemReceiverLists& CMsgPFEChangeItemValue::getKeyedReceivers()
{
    // Built on first use, so receivers can be entered during static initialization of other files.
    static CItemReceiverLists lists;
    return lists;
}

}  // namespace PFEI
