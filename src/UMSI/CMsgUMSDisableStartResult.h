// The main drive's answer to a start ban: State 1 when a move was in progress, 0 when the drive was idle; Id is the ban's sequence number.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace UMSI {

class CMsgUMSDisableStartResult : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgUMSDisableStartResultSender : public MSGI::IMsgSender {
    public:
        CMsgUMSDisableStartResultSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgUMSDisableStartResult(std::int32_t state, std::int32_t id);
    };

    class CMsgUMSDisableStartResultReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgUMSDisableStartResultReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgUMSDisableStartResult(const CMsgUMSDisableStartResult& message) = 0;
    };

    CMsgUMSDisableStartResult() = default;

    // "State", "Id", mandatory.
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgUMSDisableStartResultReceiver&>(receiver).onMsgUMSDisableStartResult(*this);
    }

    std::int32_t getState() const { return m_state; }
    void setState(std::int32_t state) { m_state = state; }
    std::int32_t getId() const { return m_id; }
    void setId(std::int32_t id) { m_id = id; }

private:
    std::int32_t m_id{0};
    std::int32_t m_state{0};
};

}  // namespace UMSI
