// The outcome of a move of the main shaft; Id is the sequence number of the move's message.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace UMSI {

class CMsgUMSResult : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgUMSResultSender : public MSGI::IMsgSender {
    public:
        // Sender and receiver both bind to this class's own channel, which is what links a sent
        // result to the objects waiting for it.
        CMsgUMSResultSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgUMSResult(std::int32_t id, std::int32_t state, std::uint32_t left, std::int32_t reason);
    };

    class CMsgUMSResultReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgUMSResultReceiver() : IMsgReceiver(&getClassChannel()) {}
        // First half of a double dispatch: the receiver passes itself to the message, and the
        // message's accept calls back onMsgUMSResult with the concrete type.
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgUMSResult(const CMsgUMSResult& message) = 0;
    };

    CMsgUMSResult() = default;

    // "Id", "State", "Left", "Reason", mandatory.
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        // The static_cast makes no run-time check, so accept may be given nothing but a
        // CMsgUMSResultReceiver; receive meets this by passing itself.
        static_cast<CMsgUMSResultReceiver&>(receiver).onMsgUMSResult(*this);
    }

    std::int32_t getId() const { return m_id; }
    void setId(std::int32_t id) { m_id = id; }
    std::int32_t getState() const { return m_state; }
    void setState(std::int32_t state) { m_state = state; }
    std::uint32_t getLeft() const { return m_left; }
    void setLeft(std::uint32_t left) { m_left = left; }
    std::int32_t getReason() const { return m_reason; }
    void setReason(std::int32_t reason) { m_reason = reason; }

private:
    // All four fields start at zero, so a default-made message has defined values before describe
    // or a setter fills them.
    std::int32_t m_id{0};
    std::uint32_t m_left{0};
    std::int32_t m_reason{0};
    std::int32_t m_state{0};
};

}  // namespace UMSI
