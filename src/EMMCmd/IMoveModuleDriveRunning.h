// A module move while the main drive runs, made for one drive-running move command.
#pragma once

#include <cstdint>

namespace EMMCmd {

// Implemented by the module generation; the move operations answer an
// `EMoveStatus` value.
class IMoveModuleDriveRunning {
public:
    virtual ~IMoveModuleDriveRunning() = default;

    // Not used by the generic commands (the Corvel generation answers 1).
    virtual std::int32_t checkMove(std::int32_t /*x*/, std::int32_t /*y*/) { return 1; }
    virtual std::int32_t moveDriveRunningWithRamp(std::int32_t x, std::int32_t y, std::int32_t driveRunning,
                                                  std::int32_t rampSetId, std::int32_t withRamp) = 0;
    virtual std::int32_t moveDriveRunning(std::int32_t x, std::int32_t y) = 0;
};

}  // namespace EMMCmd
