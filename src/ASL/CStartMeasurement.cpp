/*
 * Judges the answer to the start command by its first byte alone: 's' succeeds, and another value
 * goes to failedOnFirstByte, with the three bytes traced first when Error lines are enabled.
 */
#include "ASL/CStartMeasurement.h"

#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <array>
#include <cstdio>

namespace ASL {

void CStartMeasurement::checkReply()
{
    if (reply()[0] == 's') {
        succeed();
        return;
    }
    if (TCSI::isTraceLevelEnabled(TCSI::Channel::ASL, TCSI::kError)) {
        // Each byte widened as a signed character.
        std::array<char, 96> line{};
        // Bytes from 0x80 up print sign-extended: 0x95 appears as 0xffffff95, while 0x15 stays
        // 0x15.
        std::snprintf(line.data(), line.size(), "CStartMeasurement failed. Received Data: 0x%x, 0x%x, 0x%x",
                      static_cast<unsigned>(static_cast<int>(static_cast<signed char>(reply()[0]))),
                      static_cast<unsigned>(static_cast<int>(static_cast<signed char>(reply()[1]))),
                      static_cast<unsigned>(static_cast<int>(static_cast<signed char>(reply()[2]))));
        TCSI::trace(TCSI::Channel::ASL, TCSI::kError, TCSI::kDefault, line.data());
    }
    failedOnFirstByte();
}

}  // namespace ASL
