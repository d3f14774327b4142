// Asks the user interface to close a message box, named by its id.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace UICI {

// "BoxId": the sequence number of the box's show message. The sender
// makes its messages on the heap; the pool serves the factory.
class CMsgUICMessageBoxClose : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgUICMessageBoxCloseSender : public MSGI::IMsgSender {
    public:
        CMsgUICMessageBoxCloseSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgUICMessageBoxClose(std::int32_t boxId);
    };

    class CMsgUICMessageBoxCloseReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgUICMessageBoxCloseReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgUICMessageBoxClose(const CMsgUICMessageBoxClose& message) = 0;
    };

    CMsgUICMessageBoxClose() = default;

    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgUICMessageBoxCloseReceiver&>(receiver).onMsgUICMessageBoxClose(*this);
    }

    std::int32_t getBoxId() const { return m_boxId; }
    void setBoxId(std::int32_t boxId) { m_boxId = boxId; }

private:
    std::int32_t m_boxId{0};
};

}  // namespace UICI
