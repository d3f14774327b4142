// Asks the main drive to keep the main shaft at least a given time inside a named position window.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>
#include <string>

namespace UMSI {

class CMsgUMSPositionSetMinWindowTime : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgUMSPositionSetMinWindowTimeSender : public MSGI::IMsgSender {
    public:
        CMsgUMSPositionSetMinWindowTimeSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgUMSPositionSetMinWindowTime(std::uint32_t minTimeUs, const std::string& windowName,
                                                         bool useBrake = true);
    };

    class CMsgUMSPositionSetMinWindowTimeReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgUMSPositionSetMinWindowTimeReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgUMSPositionSetMinWindowTime(const CMsgUMSPositionSetMinWindowTime& message) = 0;
    };

    CMsgUMSPositionSetMinWindowTime() = default;

    // "WindowName", "MinTimeUs" (µs; 0 removes the minimal time) mandatory; "UseBrake" optional (true
    // when absent).
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgUMSPositionSetMinWindowTimeReceiver&>(receiver).onMsgUMSPositionSetMinWindowTime(*this);
    }

    std::uint32_t getMinTimeUs() const { return m_minTimeUs; }
    const std::string& getWindowName() const { return m_windowName; }
    bool getUseBrake() const { return m_useBrake; }

private:
    std::uint32_t m_minTimeUs{0};
    std::string m_windowName;
    bool m_useBrake{true};
};

}  // namespace UMSI
