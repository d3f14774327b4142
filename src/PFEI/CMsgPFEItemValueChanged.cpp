/*
 * Reports item values to the receivers entered under the item's id and spares the queue when
 * values come faster than they are read. While an earlier message for the same id is still unread,
 * deliver writes the new value into it instead of queueing another. beginReading tells the shared
 * pendingValues record that a message is being read.
 */
#include "PFEI/CMsgPFEItemValueChanged.h"

#include "MSGI/CUnreadDeliveries.h"
#include "PFEI/CItemReceiverLists.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "oxf/OMClock.h"

#include <string>

MSGI_DEFINE_MESSAGE_CLASS(PFEI::CMsgPFEItemValueChanged, "CMsgPFEItemValueChanged", 50000);

namespace PFEI {

namespace {

// The last message delivered per item id (only ids with receivers, so the
// map stays as small as the panel).
MSGI::CUnreadDeliveries<CMsgPFEItemValueChanged, std::string>& pendingValues()
{
    static MSGI::CUnreadDeliveries<CMsgPFEItemValueChanged, std::string> values;
    return values;
}

}  // namespace

std::uint32_t CMsgPFEItemValueChanged::CMsgPFEItemValueChangedSender::sendMsgPFEItemValueChanged(
    const std::string& itemId, double value)
{
    auto* message = new CMsgPFEItemValueChanged();
    message->m_itemId = itemId;
    message->m_value = value;
    // The cast keeps the low 32 bits of the millisecond clock, so the stamp wraps after about 49.7
    // days. describe does not stream it.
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
    // A message for one target is not merged, as the waiting delivery may be meant for others. An
    // id without a list also skips the record of pending values.
    if (target != nullptr || !getKeyedReceivers().hasList(m_itemId)) {
        return getKeyedReceivers().deliver(m_itemId, *this, target);
    }
    // The waiting delivery's receiver will see this value too.
    const auto merge = [this](CMsgPFEItemValueChanged& waiting) {
        // Value and time are replaced together, so the stamp belongs to the value that is read.
        // The item id is the key of the merge and already matches.
        waiting.m_value = m_value;
        waiting.m_sendTime = m_sendTime;
    };
    if (pendingValues().mergeIntoUnread(
            m_itemId, *this, [] { return true; }, merge)) {
        // Merging spares queued deliveries only: a synchronous receiver takes every value as it is sent.
        getKeyedReceivers().deliverToSynchronous(m_itemId, *this);
        // Counts as delivered although nothing was queued: if 1.0 is waiting and 2.0 and then 3.0
        // are sent, the reader gets one message with 3.0.
        return true;
    }
    return getKeyedReceivers().deliver(m_itemId, *this, target);
}

void CMsgPFEItemValueChanged::beginReading() const
{
    // Uses the same item id as the merge in deliver, so the call reaches the entry under which
    // this message was recorded.
    pendingValues().beginReading(m_itemId, *this);
}

CItemReceiverLists& CMsgPFEItemValueChanged::getKeyedReceivers()
{
    static CItemReceiverLists lists;
    return lists;
}

}  // namespace PFEI
