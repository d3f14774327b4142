#include "PFEI/CMsgPFEItemValueChanged.h"

#include "PFEI/CItemReceiverLists.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "oxf/OMClock.h"

MSGI_DEFINE_MESSAGE_CLASS(PFEI::CMsgPFEItemValueChanged, "CMsgPFEItemValueChanged", 50000);

namespace PFEI {

std::uint32_t CMsgPFEItemValueChanged::CMsgPFEItemValueChangedSender::sendMsgPFEItemValueChanged(
    const std::string& itemId, double value)
{
    auto* message = new CMsgPFEItemValueChanged();
    message->m_itemId = itemId;
    message->m_value = value;
    message->m_sendTime = static_cast<std::uint32_t>(OMClock::nowMillis());
    return send(message);
}

CMsgPFEItemValueChanged::CMsgPFEItemValueChangedReceiver::~CMsgPFEItemValueChangedReceiver()
{
    getKeyedReceivers().removeEverywhere(this);
}

void CMsgPFEItemValueChanged::enterReceiver(const std::string& itemId, CMsgPFEItemValueChangedReceiver* receiver,
                                            bool add)
{
    getKeyedReceivers().enter(itemId, receiver, add);
}

bool CMsgPFEItemValueChanged::isEntered(const std::string& itemId, const CMsgPFEItemValueChangedReceiver* receiver)
{
    return getKeyedReceivers().contains(itemId, receiver);
}

void CMsgPFEItemValueChanged::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::string>("itemId", m_itemId));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<double>("value", m_value));
}

bool CMsgPFEItemValueChanged::deliver(MSGI::IMsgReceiverList& /*receivers*/, MSGI::IMsgReceiver* target) const
{
    return getKeyedReceivers().deliver(m_itemId, *this, target);
}

CItemReceiverLists& CMsgPFEItemValueChanged::getKeyedReceivers()
{
    static CItemReceiverLists lists;
    return lists;
}

}  // namespace PFEI
