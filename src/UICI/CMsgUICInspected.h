// The answer to `CMsgUICInspect`: its lines are written, and whether the question named something.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace UICI {

// "Request" (the question's number) and "Found" (0: the Error line was written).
class CMsgUICInspected : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgUICInspectedSender : public MSGI::IMsgSender {
    public:
        CMsgUICInspectedSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgUICInspected(std::uint32_t request, bool found);
    };

    class CMsgUICInspectedReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgUICInspectedReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgUICInspected(const CMsgUICInspected& message) = 0;
    };

    CMsgUICInspected() = default;

    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgUICInspectedReceiver&>(receiver).onMsgUICInspected(*this);
    }

    std::uint32_t getRequest() const { return m_request; }
    bool isFound() const { return m_found != 0; }

private:
    std::uint32_t m_request{0};
    std::int32_t m_found{0};
};

}  // namespace UICI
