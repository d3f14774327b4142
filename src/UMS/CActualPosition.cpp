/*
 * Converts the machine position to whole degrees, and leaves the result untouched when it returns
 * false.
 */
#include "UMS/CActualPosition.h"

#include "IOPI/IMachinePosition.h"

namespace UMS {

CActualPosition::CActualPosition(IOPI::IMachinePosition* machinePosition, std::uint32_t encoderSize)
    : m_machinePosition(machinePosition), m_encoderSize(encoderSize)
{
}

bool CActualPosition::getPositionDeg(std::int32_t& degrees)
{
    std::int32_t position = 0;
    if (m_machinePosition == nullptr || m_encoderSize == 0 || !m_machinePosition->read(position)) {
        return false;
    }
    // Widened to 64 bits, as position * 360 overflows 32 bits above 5965232. With 4096 steps, 1000
    // gives 87.
    degrees =
        static_cast<std::int32_t>(static_cast<std::int64_t>(position) * 360 / static_cast<std::int64_t>(m_encoderSize));
    return true;
}

}  // namespace UMS
