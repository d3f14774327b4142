// The state of the running production test, answered by the component that runs it.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace SRCI {

// "Response": 0 not yet started, 1 running, 2 stepping, 3 passed, 4 failed.
class CMsgSRCTestResponse : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgSRCTestResponseSender : public MSGI::IMsgSender {
    public:
        CMsgSRCTestResponseSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgSRCTestResponse(std::uint32_t response);
    };

    class CMsgSRCTestResponseReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgSRCTestResponseReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgSRCTestResponse(const CMsgSRCTestResponse& message) = 0;
    };

    CMsgSRCTestResponse() = default;

    // "Response", mandatory.
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgSRCTestResponseReceiver&>(receiver).onMsgSRCTestResponse(*this);
    }

    std::uint32_t getResponse() const { return m_response; }
    void setResponse(std::uint32_t response) { m_response = response; }

private:
    std::uint32_t m_response{0};
};

}  // namespace SRCI
