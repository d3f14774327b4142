// Moves the hoop to a position in millimetres; a null coordinate leaves its axis where it is.
#pragma once

#include "MSGI/MessageClass.h"
#include "PARI/CNullableValue.h"

#include <cstdint>

namespace EXYI {

// "Behavior": 0 the move waits for the axis's shaft window (release angle
// corrected by the reaction time), 1 starts at once when the shaft stands
// in its window, 2 starts at once; any other value moves nothing and is not
// answered.
class CMsgEXYMoveToPositionMm : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgEXYMoveToPositionMmSender : public MSGI::IMsgSender {
    public:
        CMsgEXYMoveToPositionMmSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgEXYMoveToPositionMm(const PARI::CNullableValue<double>& positionX,
                                                 const PARI::CNullableValue<double>& positionY, std::int32_t behavior);
    };

    class CMsgEXYMoveToPositionMmReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgEXYMoveToPositionMmReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgEXYMoveToPositionMm(const CMsgEXYMoveToPositionMm& message) = 0;
    };

    CMsgEXYMoveToPositionMm() = default;

    // "PositionX", "PositionY" (each a "NullableValue"), "Behavior".
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgEXYMoveToPositionMmReceiver&>(receiver).onMsgEXYMoveToPositionMm(*this);
    }

    const PARI::CNullableValue<double>& getPositionX() const { return m_positionX; }
    const PARI::CNullableValue<double>& getPositionY() const { return m_positionY; }
    std::int32_t getBehavior() const { return m_behavior; }

private:
    PARI::CNullableValue<double> m_positionX;
    PARI::CNullableValue<double> m_positionY;
    std::int32_t m_behavior{0};
};

}  // namespace EXYI
