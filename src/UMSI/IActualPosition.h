// The main shaft's angle in degrees, for any component on any thread.
#pragma once

#include <cstdint>

namespace UMSI {

// One implementation at a time, inside the main drive: constructing it
// installs it, destroying it takes it out. `positionDeg` asks the installed
// one and answers false while there is none.
class IActualPosition {
public:
    IActualPosition(const IActualPosition&) = delete;
    IActualPosition& operator=(const IActualPosition&) = delete;
    virtual ~IActualPosition();

    // False when the position cannot be read.
    virtual bool getPositionDeg(std::int32_t& degrees) = 0;

    static bool positionDeg(std::int32_t& degrees);

protected:
    IActualPosition();
};

}  // namespace UMSI
