// The new state of one condition item, and the process-wide tables of published states and observers.
#pragma once

#include "CCVI/CConditionItemMessage.h"
#include "MSGI/MessageClass.h"

#include <cstdint>

namespace CCVI {

// "ConditionItemName", "FulFilled", "NeedsUserConfirmation". Delivery first
// compares the two flags with the published state of the item: the same
// state again is not delivered (the send still counts as done); a new state
// becomes the published one and reaches the receivers. So receivers see only
// changes, whichever component publishes them.
//
// The tables (published states, observation counters) are guarded by one
// mutex and may be used from any thread.
class CMsgCCVConditionItemStateChanged : public CConditionItemMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgCCVConditionItemStateChangedSender : public MSGI::IMsgSender {
    public:
        CMsgCCVConditionItemStateChangedSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgCCVConditionItemStateChanged(std::int32_t itemId, bool fulfilled,
                                                          bool needsUserConfirmation);
    };

    class CMsgCCVConditionItemStateChangedReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgCCVConditionItemStateChangedReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgCCVConditionItemStateChanged(const CMsgCCVConditionItemStateChanged& message) = 0;
    };

    CMsgCCVConditionItemStateChanged() = default;

    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgCCVConditionItemStateChangedReceiver&>(receiver).onMsgCCVConditionItemStateChanged(*this);
    }
    bool deliver(MSGI::IMsgReceiverList& receivers, MSGI::IMsgReceiver* target) const override;

    bool isFulFilled() const { return m_fulfilled; }
    void setFulFilled(bool fulfilled) { m_fulfilled = fulfilled; }
    bool getNeedsUserConfirmation() const { return m_needsUserConfirmation; }
    void setNeedsUserConfirmation(bool needs) { m_needsUserConfirmation = needs; }

    // The published FulFilled flag; true for an item never published.
    static bool isItemFulfilled(std::int32_t itemId);
    // The published NeedsUserConfirmation flag; false for an item never published.
    static bool needsUserConfirmation(std::int32_t itemId);
    // While above 0, sensors of sets under evaluation watch the item.
    static bool isItemObserved(std::int32_t itemId);
    // Raises (on) or lowers the item's observation counter; a counter below 0 asserts.
    static void setItemObserved(std::int32_t itemId, bool on);
    // Forgets every published state and counter (tests that run several systems).
    static void resetTables();

private:
    bool m_fulfilled{false};
    bool m_needsUserConfirmation{false};
};

}  // namespace CCVI
