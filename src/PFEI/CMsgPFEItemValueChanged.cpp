#include "PFEI/CMsgPFEItemValueChanged.h"

#include "PFEI/CItemReceiverLists.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "oxf/OMClock.h"

#include <map>
#include <mutex>

MSGI_DEFINE_MESSAGE_CLASS(PFEI::CMsgPFEItemValueChanged, "CMsgPFEItemValueChanged", 50000);

namespace PFEI {

namespace {

// The last message delivered per item id (only ids with receivers, so the
// map stays as small as the panel). Leaf lock: nothing is called while it is held.
struct SPendingValues {
    std::mutex mutex;
    // Each holds one reference.
    std::map<std::string, const CMsgPFEItemValueChanged*> last;
};

SPendingValues& pendingValues()
{
    static SPendingValues values;
    return values;
}

}  // namespace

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
    if (target != nullptr || !getKeyedReceivers().hasList(m_itemId)) {
        return getKeyedReceivers().deliver(m_itemId, *this, target);
    }
    SPendingValues& pending = pendingValues();
    const CMsgPFEItemValueChanged* dropped = nullptr;
    {
        std::lock_guard<std::mutex> lock(pending.mutex);
        const CMsgPFEItemValueChanged*& last = pending.last[m_itemId];
        auto* waiting = const_cast<CMsgPFEItemValueChanged*>(last);
        // Not read yet and held by more than the map's reference: a delivery
        // waits in a queue, and its receiver will see this value too.
        if (waiting != nullptr && waiting != this && !waiting->m_readingBegun && waiting->getRefCount() > 1) {
            waiting->m_value = m_value;
            waiting->m_sendTime = m_sendTime;
            return true;
        }
        dropped = last;
        addRef();
        last = this;
    }
    if (dropped != nullptr) {
        dropped->release();
    }
    return getKeyedReceivers().deliver(m_itemId, *this, target);
}

void CMsgPFEItemValueChanged::beginReading() const
{
    std::lock_guard<std::mutex> lock(pendingValues().mutex);
    m_readingBegun = true;
}

CItemReceiverLists& CMsgPFEItemValueChanged::getKeyedReceivers()
{
    static CItemReceiverLists lists;
    return lists;
}

}  // namespace PFEI
