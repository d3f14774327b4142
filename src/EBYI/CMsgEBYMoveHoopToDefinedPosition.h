// Moves the hoop to one of its defined positions.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace EBYI {

class CMsgEBYMoveHoopToDefinedPosition : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgEBYMoveHoopToDefinedPositionSender : public MSGI::IMsgSender {
    public:
        CMsgEBYMoveHoopToDefinedPositionSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgEBYMoveHoopToDefinedPosition(std::int32_t positionId);
    };

    CMsgEBYMoveHoopToDefinedPosition() = default;

    // "PositionId".
    void describe(SERI::ISerContext& context) override;
    // No receiver class: the message is awaited by class name only.
    void accept(MSGI::IMsgReceiver& /*receiver*/) const override {}

    std::int32_t getPositionId() const { return m_positionId; }
    void setPositionId(std::int32_t value) { m_positionId = value; }

private:
    std::int32_t m_positionId{0};
};

}  // namespace EBYI
