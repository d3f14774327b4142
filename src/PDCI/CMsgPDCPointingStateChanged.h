// Touch input as a typed message: press, release and move of the pointer at a screen position.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace PDCI {

// "Action" (0 released, 1 pressed, 2 moved), "Button", "PositionX",
// "PositionY". The class keeps the process-wide pointing state (pressed
// flag, previous position, the last move sent) and updates it under one lock
// whenever a message is sent, from whichever thread: a move sent while the
// last one still waits for its receivers, none of which began reading it, is
// merged into that one (its position becomes the new one, the deltas add up)
// instead of being delivered (`MSGI::CUnreadDeliveries`). The first receiver
// to begin reading closes the message under the same lock (`beginReading`),
// so that a receiver always reads the fields of one state, never half of a
// merge.
class CMsgPDCPointingStateChanged : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    static constexpr std::int32_t kReleased = 0;
    static constexpr std::int32_t kPressed = 1;
    static constexpr std::int32_t kMoved = 2;

    class CMsgPDCPointingStateChangedSender : public MSGI::IMsgSender {
    public:
        CMsgPDCPointingStateChangedSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgPDCPointingStateChanged(std::int32_t action, std::int32_t button, std::int32_t x,
                                                     std::int32_t y);
        // The same for the pointer of the program's own window (`isWindowInput`).
        std::uint32_t sendWindowPointing(std::int32_t action, std::int32_t button, std::int32_t x, std::int32_t y);
    };

    class CMsgPDCPointingStateChangedReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgPDCPointingStateChangedReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgPDCPointingStateChanged(const CMsgPDCPointingStateChanged& message) = 0;
    };

    CMsgPDCPointingStateChanged() = default;
    ~CMsgPDCPointingStateChanged() override;

    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgPDCPointingStateChangedReceiver&>(receiver).onMsgPDCPointingStateChanged(*this);
    }
    bool deliver(MSGI::IMsgReceiverList& receivers, MSGI::IMsgReceiver* target) const override;
    bool isDeliveredWhenPoolEmpty() const override { return false; }
    std::uint32_t getFreePoolBlocks() const override;
    void beginReading() const override;

    // Once a receiver began reading the fields no longer change.
    std::int32_t getAction() const { return m_action; }
    std::int32_t getButton() const { return m_button; }
    std::int32_t getPositionX() const { return m_positionX; }
    std::int32_t getPositionY() const { return m_positionY; }
    std::int32_t getDeltaX() const { return m_deltaX; }
    std::int32_t getDeltaY() const { return m_deltaY; }
    // Whether the program's own window sent it (its mouse or touch gestures);
    // not one of the attributes, so a message made from outside (a host's
    // tap, an injected message, a script) never is.
    bool isWindowInput() const { return m_windowInput; }
    // Before the message is sent.
    void set(std::int32_t action, std::int32_t button, std::int32_t x, std::int32_t y);

    static bool isPointerPressed();
    static std::int32_t lastPointerX();
    static std::int32_t lastPointerY();
    // Back to the state at program start (tests that run several systems).
    static void resetPointingState();

private:
    std::int32_t m_action{0};
    std::int32_t m_button{0};
    std::int32_t m_deltaX{0};
    std::int32_t m_deltaY{0};
    std::int32_t m_positionX{0};
    std::int32_t m_positionY{0};
    bool m_windowInput{false};
};

}  // namespace PDCI
