// The machine's key-state message: reaches only the receivers subscribed to its key code and records every key's last state.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstddef>
#include <cstdint>

namespace KICI {

// "KeyCode" (int32) and "KeyPressed" (true: pressed). The class keeps the key
// store: the last delivered state of every key code and, per key code, the
// receivers subscribed to it. A receiver leaves the channel's own list at
// construction, so it gets only the key codes it subscribed to. The store is
// guarded by a recursive mutex of its own, which delivery takes inside the
// channel's lock; a subscription that replays a pressed key sends after it
// has let the store's mutex go, so both locks are always taken in that order.
class CMsgKICKeyStateChanged : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    // Below this many free blocks of the class's pool a key event is dropped.
    static constexpr std::uint32_t kMinFreeBlocks = 3;
    // The key store keeps the states of at most this many key codes without
    // subscribers (the machine's own keys are far fewer; key-state messages
    // made by name can carry any code). The state of a further such code is
    // not kept: an Error line says so, and the key reads as released.
    static constexpr std::size_t kMaxStoredKeyCodes = 1024;

    class CMsgKICKeyStateChangedReceiver;

    class CMsgKICKeyStateChangedSender : public MSGI::IMsgSender {
    public:
        CMsgKICKeyStateChangedSender() : IMsgSender(&getClassChannel()) {}
        // To every subscriber of `keyCode`, or only to `target`. Nothing is
        // sent (answer 0) when fewer than `kMinFreeBlocks` blocks of the pool
        // are free: the event is lost and the store keeps the key's state.
        std::uint32_t sendMsgKICKeyStateChanged(std::int32_t keyCode, bool pressed,
                                                CMsgKICKeyStateChangedReceiver* target = nullptr);
    };

    class CMsgKICKeyStateChangedReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgKICKeyStateChangedReceiver();
        // Leaves every key code first.
        ~CMsgKICKeyStateChangedReceiver() override;
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgKICKeyStateChanged(const CMsgKICKeyStateChanged& message) = 0;

        // See `CMsgKICKeyStateChanged::subscribeKey`.
        void subscribeKey(std::int32_t keyCode, bool subscribe, bool reportIfPressed = false);
    };

    CMsgKICKeyStateChanged() = default;

    // Subscribes `receiver` to `keyCode` (or unsubscribes it). With
    // `reportIfPressed`, a key last delivered as pressed is replayed at once
    // as one message (key code, pressed) to `receiver` alone. The last
    // receiver leaving a key code removes its list.
    static void subscribeKey(std::int32_t keyCode, bool subscribe, CMsgKICKeyStateChangedReceiver* receiver,
                             bool reportIfPressed);
    // The last delivered state of the key; false for a key never delivered.
    static bool isKeyPressed(std::int32_t keyCode);
    // Takes `receiver` out of every key code's list (emptied lists stay).
    static void unsubscribeAll(CMsgKICKeyStateChangedReceiver* receiver);
    // Receivers subscribed to `keyCode`; 0 when the key code has no list.
    static std::size_t getSubscriberCount(std::int32_t keyCode);
    // True while `keyCode` has a subscription list (also an emptied one).
    static bool hasSubscriptionList(std::int32_t keyCode);

    // "KeyCode", "KeyPressed", both mandatory.
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgKICKeyStateChangedReceiver&>(receiver).onMsgKICKeyStateChanged(*this);
    }
    // Records the state, then hands the message to the key code's subscribers.
    bool deliver(MSGI::IMsgReceiverList& receivers, MSGI::IMsgReceiver* target) const override;

    std::int32_t getKeyCode() const { return m_keyCode; }
    void setKeyCode(std::int32_t keyCode) { m_keyCode = keyCode; }
    bool getKeyPressed() const { return m_keyPressed; }
    void setKeyPressed(bool keyPressed) { m_keyPressed = keyPressed; }

private:
    std::int32_t m_keyCode{0};
    bool m_keyPressed{false};
};

}  // namespace KICI
