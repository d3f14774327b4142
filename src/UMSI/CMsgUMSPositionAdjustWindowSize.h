// New bounds of a named position window of the main shaft; no component acts on it.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>
#include <string>

namespace UMSI {

class CMsgUMSPositionAdjustWindowSize : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgUMSPositionAdjustWindowSizeSender : public MSGI::IMsgSender {
    public:
        CMsgUMSPositionAdjustWindowSizeSender() : IMsgSender(&getClassChannel()) {}
    };

    // The typed end of the channel: receive() passes the message to accept(), which returns to the
    // handler with the concrete type, so a new receiver implements just the handler.
    class CMsgUMSPositionAdjustWindowSizeReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgUMSPositionAdjustWindowSizeReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgUMSPositionAdjustWindowSize(const CMsgUMSPositionAdjustWindowSize& message) = 0;
    };

    CMsgUMSPositionAdjustWindowSize() = default;

    // "WindowName", "Start", "Stop", mandatory.
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        // The downcast needs a receiver of exactly this message family; another kind of receiver
        // would be undefined behaviour.
        static_cast<CMsgUMSPositionAdjustWindowSizeReceiver&>(receiver).onMsgUMSPositionAdjustWindowSize(*this);
    }

    const std::string& getWindowName() const { return m_windowName; }
    void setWindowName(const std::string& windowName) { m_windowName = windowName; }
    std::int32_t getStart() const { return m_start; }
    // Neither setter compares the two bounds, so start may be larger than stop, and their order
    // carries whatever the sender put in.
    void setStart(std::int32_t start) { m_start = start; }
    std::int32_t getStop() const { return m_stop; }
    void setStop(std::int32_t stop) { m_stop = stop; }

private:
    // Both bounds are signed, so negative positions can be expressed; without setters the window
    // is 0 to 0.
    std::int32_t m_start{0};
    std::int32_t m_stop{0};
    std::string m_windowName;
};

}  // namespace UMSI
