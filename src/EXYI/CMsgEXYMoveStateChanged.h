// The position of both XY axes in millimetres; a null coordinate means that axis moves or has no valid position.
#pragma once

#include "MSGI/CMsgRef.h"
#include "MSGI/MessageClass.h"
#include "PARI/CNullableValue.h"

#include <cstdint>

namespace EXYI {

// The channel keeps the latest message sent.
class CMsgEXYMoveStateChanged : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgEXYMoveStateChangedSender : public MSGI::IMsgSender {
    public:
        CMsgEXYMoveStateChangedSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgEXYMoveStateChanged(const PARI::CNullableValue<double>& positionX,
                                                 const PARI::CNullableValue<double>& positionY);
    };

    class CMsgEXYMoveStateChangedReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgEXYMoveStateChangedReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgEXYMoveStateChanged(const CMsgEXYMoveStateChanged& message) = 0;
        // The latest message's coordinates when both are known; otherwise
        // false and `x`, `y` unchanged.
        static bool getLastPosition(double& x, double& y);
    };

    CMsgEXYMoveStateChanged() = default;

    // The latest state sent, taken under the channel's lock; empty while none was sent.
    static MSGI::CMsgRef getLatest();
    static const CMsgEXYMoveStateChanged* asState(const MSGI::CMsgRef& ref)
    {
        return static_cast<const CMsgEXYMoveStateChanged*>(ref.get());
    }

    // "PositionX", "PositionY" (each a "NullableValue").
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgEXYMoveStateChangedReceiver&>(receiver).onMsgEXYMoveStateChanged(*this);
    }
    bool keepsLastMessage() const override { return true; }
    // The common head, then " PositionX: " and "moving" or the value with
    // "mm", then " PositionY: " and "moving " or the value with "mm ".
    void traceSend(const TCSI::CTraceChannel& traceChannel) const override;

    // Both coordinates match: a null target always, a known one when the
    // position is known and nearer than the positioning's resolution. False
    // when no positioning is registered.
    bool isAtPosition(const PARI::CNullableValue<double>& targetX, const PARI::CNullableValue<double>& targetY) const;

    const PARI::CNullableValue<double>& getPositionX() const { return m_positionX; }
    const PARI::CNullableValue<double>& getPositionY() const { return m_positionY; }
    bool isKnown() const { return !m_positionX.isNull() && !m_positionY.isNull(); }

private:
    PARI::CNullableValue<double> m_positionX;
    PARI::CNullableValue<double> m_positionY;
};

}  // namespace EXYI
