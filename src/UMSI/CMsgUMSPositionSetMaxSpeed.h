// The highest main-shaft speed while the shaft is inside a named position window.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>
#include <string>

namespace UMSI {

class CMsgUMSPositionSetMaxSpeed : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgUMSPositionSetMaxSpeedSender : public MSGI::IMsgSender {
    public:
        CMsgUMSPositionSetMaxSpeedSender() : IMsgSender(&getClassChannel()) {}
        // The speed comes before the name here, while describe() streams the name first. The
        // default of useBrake equals that of m_useBrake, so a short call and a message without the
        // attribute mean the same; change both together.
        std::uint32_t sendMsgUMSPositionSetMaxSpeed(std::uint32_t speedRpm, const std::string& windowName,
                                                    bool useBrake = true);
    };

    class CMsgUMSPositionSetMaxSpeedReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgUMSPositionSetMaxSpeedReceiver() : IMsgReceiver(&getClassChannel()) {}
        // Passes through accept() to reach onMsgUMSPositionSetMaxSpeed() with the concrete type.
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgUMSPositionSetMaxSpeed(const CMsgUMSPositionSetMaxSpeed& message) = 0;
    };

    CMsgUMSPositionSetMaxSpeed() = default;

    // "WindowName", "SpeedRpm" mandatory; "UseBrake" optional (true when absent).
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        // The cast trusts the channel: a receiver gets here because its constructor joined this
        // class's channel.
        static_cast<CMsgUMSPositionSetMaxSpeedReceiver&>(receiver).onMsgUMSPositionSetMaxSpeed(*this);
    }

    const std::string& getWindowName() const { return m_windowName; }
    void setWindowName(const std::string& windowName) { m_windowName = windowName; }
    std::uint32_t getSpeedRpm() const { return m_speedRpm; }
    void setSpeedRpm(std::uint32_t speedRpm) { m_speedRpm = speedRpm; }
    bool getUseBrake() const { return m_useBrake; }
    void setUseBrake(bool useBrake) { m_useBrake = useBrake; }

private:
    // In revolutions per minute, as the name and the "SpeedRpm" attribute say. The default is 0,
    // so a message filled through the setters needs setSpeedRpm() to carry a limit above zero.
    std::uint32_t m_speedRpm{0};
    bool m_useBrake{true};
    std::string m_windowName;
};

}  // namespace UMSI
