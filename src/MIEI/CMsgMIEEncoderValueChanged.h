// A knob was turned: reaches only the receivers subscribed to its encoder code.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace MIEI {

// "EncoderCode" (1 or 2: which knob), "Delta" (ticks turned, the sign gives
// the direction) and "TicksPerRotation". A receiver leaves the channel's own
// list at construction, so it gets only the codes it subscribed to. The
// subscriptions are guarded by a recursive mutex of their own, which
// delivery takes inside the channel's lock.
class CMsgMIEEncoderValueChanged : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    // Below this many free blocks of the class's pool a knob movement is dropped.
    static constexpr std::uint32_t kMinFreeBlocks = 3;

    class CMsgMIEEncoderValueChangedSender : public MSGI::IMsgSender {
    public:
        CMsgMIEEncoderValueChangedSender() : IMsgSender(&getClassChannel()) {}
        // Nothing is sent (answer 0) when fewer than `kMinFreeBlocks` blocks
        // of the pool are free: the movement is lost without a trace.
        std::uint32_t sendMsgMIEEncoderValueChanged(std::int32_t encoderCode, std::int32_t delta,
                                                    std::int32_t ticksPerRotation);
    };

    class CMsgMIEEncoderValueChangedReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgMIEEncoderValueChangedReceiver();
        // Leaves every encoder code first (emptied lists stay).
        ~CMsgMIEEncoderValueChangedReceiver() override;
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgMIEEncoderValueChanged(const CMsgMIEEncoderValueChanged& message) = 0;

        // Enters this receiver in the list of `encoderCode` (made on first
        // use) or takes it out (the last one leaving removes the list).
        void subscribeEncoder(std::int32_t encoderCode, bool subscribe);
    };

    CMsgMIEEncoderValueChanged() = default;

    // Receivers subscribed to `encoderCode`; 0 when the code has no list.
    static std::size_t getSubscriberCount(std::int32_t encoderCode);
    // True while `encoderCode` has a subscription list (also an emptied one).
    static bool hasSubscriptionList(std::int32_t encoderCode);

    // "EncoderCode", "Delta", "TicksPerRotation", all mandatory.
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgMIEEncoderValueChangedReceiver&>(receiver).onMsgMIEEncoderValueChanged(*this);
    }
    // The channel's own list first, then the subscribers of the code.
    bool deliver(MSGI::IMsgReceiverList& receivers, MSGI::IMsgReceiver* target) const override;

    std::int32_t getEncoderCode() const { return m_encoderCode; }
    void setEncoderCode(std::int32_t value) { m_encoderCode = value; }
    std::int32_t getDelta() const { return m_delta; }
    void setDelta(std::int32_t value) { m_delta = value; }
    std::int32_t getTicksPerRotation() const { return m_ticksPerRotation; }
    void setTicksPerRotation(std::int32_t value) { m_ticksPerRotation = value; }

private:
    std::int32_t m_encoderCode{0};
    std::int32_t m_delta{0};
    std::int32_t m_ticksPerRotation{0};
};

}  // namespace MIEI
