// The user's answer to a message box, named by the box's id.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace UICI {

// "BoxId" (the sequence number of the box's show message) and "Result".
class CMsgUICMessageBoxResult : public MSGI::IMessage {
public:
    // Declares the per-class parts, among them the getClassChannel used by the sender and receiver
    // below; the matching define macro is in the source file.
    MSGI_MESSAGE_CLASS();

    class CMsgUICMessageBoxResultSender : public MSGI::IMsgSender {
    public:
        CMsgUICMessageBoxResultSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgUICMessageBoxResult(std::int32_t boxId, std::int32_t result);
    };

    class CMsgUICMessageBoxResultReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgUICMessageBoxResultReceiver() : IMsgReceiver(&getClassChannel()) {}
        // The message calls back with its concrete type, so a receiver implements only the typed
        // handler below.
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgUICMessageBoxResult(const CMsgUICMessageBoxResult& message) = 0;
    };

    CMsgUICMessageBoxResult() = default;

    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        // This cast is unchecked: the receiver passed in must derive from this class's receiver
        // type, which holds for those reached through this class's channel.
        static_cast<CMsgUICMessageBoxResultReceiver&>(receiver).onMsgUICMessageBoxResult(*this);
    }

    std::int32_t getBoxId() const { return m_boxId; }
    void setBoxId(std::int32_t boxId) { m_boxId = boxId; }
    std::int32_t getResult() const { return m_result; }
    void setResult(std::int32_t result) { m_result = result; }

private:
    // A default-made message names box 0 with result 0 until the setters, the sender or streaming
    // fill it.
    std::int32_t m_boxId{0};
    std::int32_t m_result{0};
};

}  // namespace UICI
