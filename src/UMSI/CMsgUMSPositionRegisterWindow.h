// Tells the main drive that some receiver wants (true) or no longer wants (false) the notifications of a named position window.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>
#include <string>

namespace UMSI {

class CMsgUMSPositionRegisterWindow : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgUMSPositionRegisterWindowSender : public MSGI::IMsgSender {
    public:
        CMsgUMSPositionRegisterWindowSender() : IMsgSender(&getClassChannel()) {}
        // `client` comes back in every notification of the window.
        std::uint32_t sendMsgUMSPositionRegisterWindow(const std::string& windowName, bool add, const void* client);
    };

    class CMsgUMSPositionRegisterWindowReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgUMSPositionRegisterWindowReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgUMSPositionRegisterWindow(const CMsgUMSPositionRegisterWindow& message) = 0;
    };

    CMsgUMSPositionRegisterWindow() = default;

    // "WindowName", "Add", mandatory. The client identity is not serialised
    // (null in a message made by name).
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgUMSPositionRegisterWindowReceiver&>(receiver).onMsgUMSPositionRegisterWindow(*this);
    }

    const std::string& getWindowName() const { return m_windowName; }
    void setWindowName(const std::string& windowName) { m_windowName = windowName; }
    bool getAdd() const { return m_add; }
    void setAdd(bool add) { m_add = add; }
    const void* getClient() const { return m_client; }

private:
    bool m_add{false};
    const void* m_client{nullptr};
    std::string m_windowName;
};

}  // namespace UMSI
