#include "CCVI/CMsgCCVConditionItemStateChanged.h"

#include "CCVI/ConditionItems.h"
#include "BTI/CMutex.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/Assert.h"

#include <array>
#include <cstddef>

MSGI_DEFINE_MESSAGE_CLASS(CCVI::CMsgCCVConditionItemStateChanged, "CMsgCCVConditionItemStateChanged", 30);

namespace CCVI {

namespace {

constexpr const char* kCMsgCCVConditionItemStateChangedSource = "CMsgCCVConditionItemStateChanged";

struct SPublishedState {
    bool published{false};
    bool fulfilled{false};
    bool needsUserConfirmation{false};
};

// Made on first use and never destroyed: messages may be delivered until the
// process ends.
struct STables {
    BTI::CMutex mutex;
    std::array<SPublishedState, kConditionItemCount> states{};
    std::array<std::int32_t, kConditionItemCount> observers{};
};

STables& getTables()
{
    static STables* const tables = new STables();
    return *tables;
}

bool isTableId(std::int32_t itemId, std::int32_t line)
{
    return VXK_CHECK(itemId >= 0 && itemId < kConditionItemCount, kCMsgCCVConditionItemStateChangedSource, line);
}

}  // namespace

std::uint32_t
CMsgCCVConditionItemStateChanged::CMsgCCVConditionItemStateChangedSender::sendMsgCCVConditionItemStateChanged(
    std::int32_t itemId, bool fulfilled, bool needsUserConfirmation)
{
    auto* message = new CMsgCCVConditionItemStateChanged();
    message->setItemId(itemId);
    message->m_fulfilled = fulfilled;
    message->m_needsUserConfirmation = needsUserConfirmation;
    return send(message);
}

void CMsgCCVConditionItemStateChanged::describe(SERI::ISerContext& context)
{
    CConditionItemMessage::describe(context);
    context.streamSimpleAttribute(SERI::CSimpleAttribute("FulFilled", m_fulfilled));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("NeedsUserConfirmation", m_needsUserConfirmation));
}

bool CMsgCCVConditionItemStateChanged::deliver(MSGI::IMsgReceiverList& receivers, MSGI::IMsgReceiver* target) const
{
    if (!checkItemForDelivery(kCMsgCCVConditionItemStateChangedSource, 326)) {
        return false;
    }
    {
        STables& tables = getTables();
        BTI::CMutexGuard guard(tables.mutex);
        SPublishedState& state = tables.states[static_cast<std::size_t>(getItemId())];
        if (state.published && state.fulfilled == m_fulfilled &&
            state.needsUserConfirmation == m_needsUserConfirmation) {
            return true;
        }
        state = SPublishedState{true, m_fulfilled, m_needsUserConfirmation};
    }
    // The channel's lock, held for the whole send, keeps the order of
    // publications and deliveries the same.
    return IMessage::deliver(receivers, target);
}

bool CMsgCCVConditionItemStateChanged::isItemFulfilled(std::int32_t itemId)
{
    if (!isTableId(itemId, 230)) {
        return true;
    }
    STables& tables = getTables();
    BTI::CMutexGuard guard(tables.mutex);
    const SPublishedState& state = tables.states[static_cast<std::size_t>(itemId)];
    return !state.published || state.fulfilled;
}

bool CMsgCCVConditionItemStateChanged::needsUserConfirmation(std::int32_t itemId)
{
    if (!isTableId(itemId, 230)) {
        return false;
    }
    STables& tables = getTables();
    BTI::CMutexGuard guard(tables.mutex);
    const SPublishedState& state = tables.states[static_cast<std::size_t>(itemId)];
    return state.published && state.needsUserConfirmation;
}

bool CMsgCCVConditionItemStateChanged::isItemObserved(std::int32_t itemId)
{
    if (!isTableId(itemId, 230)) {
        return false;
    }
    STables& tables = getTables();
    BTI::CMutexGuard guard(tables.mutex);
    return tables.observers[static_cast<std::size_t>(itemId)] > 0;
}

void CMsgCCVConditionItemStateChanged::setItemObserved(std::int32_t itemId, bool on)
{
    if (!isTableId(itemId, 269)) {
        return;
    }
    STables& tables = getTables();
    BTI::CMutexGuard guard(tables.mutex);
    std::int32_t& counter = tables.observers[static_cast<std::size_t>(itemId)];
    counter += on ? 1 : -1;
    VXK_CHECK(counter >= 0, kCMsgCCVConditionItemStateChangedSource, 280);
}

void CMsgCCVConditionItemStateChanged::resetTables()
{
    STables& tables = getTables();
    BTI::CMutexGuard guard(tables.mutex);
    tables.states.fill(SPublishedState{});
    tables.observers.fill(0);
}

}  // namespace CCVI
