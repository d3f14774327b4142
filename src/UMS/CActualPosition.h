// The main shaft's angle in degrees, read from the machine position.
#pragma once

#include "UMSI/IActualPosition.h"

#include <cstdint>

namespace IOPI {
class IMachinePosition;
}

namespace UMS {

// Made by the window encoder manager; answers on any thread.
class CActualPosition final : public UMSI::IActualPosition {
public:
    CActualPosition(IOPI::IMachinePosition* machinePosition, std::uint32_t encoderSize);

    // position x 360 / EncoderSize, truncated.
    bool getPositionDeg(std::int32_t& degrees) override;

private:
    IOPI::IMachinePosition* m_machinePosition{nullptr};
    std::uint32_t m_encoderSize{0};
};

}  // namespace UMS
