// A calibration point of the touch calibration.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace PDCI {

// Created by name (scripts, host); the class remembers the values of the last one delivered.
class CMsgPDCSetCalibrationPoint : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    CMsgPDCSetCalibrationPoint() = default;

    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& /*receiver*/) const override {}
    bool deliver(MSGI::IMsgReceiverList& receivers, MSGI::IMsgReceiver* target) const override;

    // The values of the last one delivered (`seen` false before the first).
    struct SValues {
        std::int32_t positionX{0};
        std::int32_t positionY{0};
        bool seen{false};
    };
    static SValues last();
    std::int32_t getPositionX() const { return m_positionX; }
    void setPositionX(std::int32_t value) { m_positionX = value; }
    std::int32_t getPositionY() const { return m_positionY; }
    void setPositionY(std::int32_t value) { m_positionY = value; }

private:
    std::int32_t m_positionX{0};
    std::int32_t m_positionY{0};
};

}  // namespace PDCI
