/*
 * Announces an item with its fields to two groups of receivers: those without a key, in the
 * channel's list, and those keyed to the item's id. setKey moves a receiver between the groups,
 * and deliver serves both. On arrival, receiveItem copies the fields and calls the handler.
 */
#include "PFEI/CMsgPFEItemInitialized.h"

#include "PFEI/CItemReceiverLists.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(PFEI::CMsgPFEItemInitialized, "CMsgPFEItemInitialized", 1000);

namespace PFEI {

std::uint32_t CMsgPFEItemInitialized::CMsgPFEItemInitializedSender::sendMsgPFEItemInitialized(const CItemFields& fields)
{
    auto* message = new CMsgPFEItemInitialized();
    message->m_fields = fields;
    return send(message);
}

CMsgPFEItemInitialized::CMsgPFEItemInitializedReceiver::~CMsgPFEItemInitializedReceiver()
{
    getKeyedReceivers().removeEverywhere(this);
}

void CMsgPFEItemInitialized::CMsgPFEItemInitializedReceiver::receiveItem(const CMsgPFEItemInitialized& message)
{
    // The handler works on a local copy that lives for the whole call, not on a reference into the
    // message.
    const CItemFields fields = message.m_fields;
    onMsgPFEItemInitialized(fields);
}

void CMsgPFEItemInitialized::CMsgPFEItemInitializedReceiver::onMsgPFEItemInitialized(const CItemFields& /*fields*/)
{
}

void CMsgPFEItemInitialized::CMsgPFEItemInitializedReceiver::setKey(const std::string& key)
{
    // The old key's list has to be left while m_key still names it; otherwise the receiver would
    // go on getting the old item's announcements too.
    if (!m_key.empty()) {
        getKeyedReceivers().enter(m_key, this, false);
    }
    m_key = key;
    if (m_key.empty()) {
        attach();
    } else {
        // Leaving the channel's list keeps the groups apart. A receiver in both would get an
        // announcement for its key twice, since deliver serves one list after the other.
        detach();
        getKeyedReceivers().enter(m_key, this, true);
    }
}

void CMsgPFEItemInitialized::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::string>("itemId", m_fields.itemId));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::uint32_t>("itemType", m_fields.itemType));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<bool>("output", m_fields.output));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::string>("description", m_fields.description));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<double>("value", m_fields.value));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<double>("factor", m_fields.factor));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<double>("rangeMin", m_fields.rangeMin));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<double>("rangeMax", m_fields.rangeMax));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::string>("unit", m_fields.unit));
}

bool CMsgPFEItemInitialized::deliver(MSGI::IMsgReceiverList& receivers, MSGI::IMsgReceiver* target) const
{
    // Receivers without a key are in the channel's list, keyed ones in the
    // list of their key.
    const bool toUnkeyed = receivers.deliver(*this, target);
    // Both deliveries are made before their results are combined; calling this one inside the ||
    // would skip keyed receivers whenever an unkeyed one took the message.
    const bool toKeyed = getKeyedReceivers().deliver(m_fields.itemId, *this, target);
    return toUnkeyed || toKeyed;
}

CItemReceiverLists& CMsgPFEItemInitialized::getKeyedReceivers()
{
    static CItemReceiverLists lists;
    return lists;
}

}  // namespace PFEI
