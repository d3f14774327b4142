// A hoop position, for scripts and hosts.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace EBYI {

class CMsgEBYHoopPosition : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    CMsgEBYHoopPosition() = default;

    // "PositionX", "PositionY".
    void describe(SERI::ISerContext& context) override;
    // No receiver class: the message is awaited by class name only.
    void accept(MSGI::IMsgReceiver& /*receiver*/) const override {}

    std::int32_t getPositionX() const { return m_positionX; }
    void setPositionX(std::int32_t value) { m_positionX = value; }
    std::int32_t getPositionY() const { return m_positionY; }
    void setPositionY(std::int32_t value) { m_positionY = value; }

private:
    std::int32_t m_positionX{0};
    std::int32_t m_positionY{0};
};

}  // namespace EBYI
