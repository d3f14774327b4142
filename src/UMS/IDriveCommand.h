// The speed command of the main motor as the position controller gives it: a signed speed with a ramp step, and the speed the motor is held at now.
#pragma once

#include <cstdint>

namespace UMS {

// Called on the main drive's thread.
class IDriveCommand {
public:
    virtual ~IDriveCommand() = default;
    // rpm (the sign is the direction) and the ramp step (0: brake, 1: slow
    // down without the brake, 2 and more: ramp).
    virtual std::int32_t setDriveCommand(std::int32_t speed, std::int32_t acceleration) = 0;
    virtual std::uint32_t getReferenceSpeed() const = 0;

protected:
    IDriveCommand() = default;
    IDriveCommand(const IDriveCommand&) = default;
    IDriveCommand& operator=(const IDriveCommand&) = default;
};

}  // namespace UMS
