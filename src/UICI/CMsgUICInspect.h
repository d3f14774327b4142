// A script's question about the screen's looks: the lines of a named look, of the shown widget tree, of what the context help shows, or of where a touch in help mode reaches each widget.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>
#include <string>

namespace UICI {

// "What" (kLook, kTree, kHelp, kHelpTargets or kHelpKeys), "Name" (the look's name;
// unused for the others)
// and "Request" (the asker's number, echoed by `CMsgUICInspected`).
// Answered on the window thread by the main application.
class CMsgUICInspect : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    static constexpr std::int32_t kLook = 0;
    static constexpr std::int32_t kTree = 1;
    static constexpr std::int32_t kHelp = 2;
    static constexpr std::int32_t kHelpTargets = 3;
    static constexpr std::int32_t kHelpKeys = 4;

    class CMsgUICInspectSender : public MSGI::IMsgSender {
    public:
        CMsgUICInspectSender() : IMsgSender(&getClassChannel()) {}
        // 0 when the message was not sent.
        std::uint32_t sendMsgUICInspect(std::int32_t what, const std::string& name, std::uint32_t request);
    };

    class CMsgUICInspectReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgUICInspectReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgUICInspect(const CMsgUICInspect& message) = 0;
    };

    CMsgUICInspect() = default;

    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgUICInspectReceiver&>(receiver).onMsgUICInspect(*this);
    }

    std::int32_t getWhat() const { return m_what; }
    const std::string& getLookName() const { return m_name; }
    std::uint32_t getRequest() const { return m_request; }

private:
    std::int32_t m_what{kLook};
    std::string m_name;
    std::uint32_t m_request{0};
};

}  // namespace UICI
