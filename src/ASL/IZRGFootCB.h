// The client of a foot command: told how the command ended and what the foot answered.
#pragma once

#include <cstdint>

namespace ASL {

// Implementers post the matching event to themselves (a callback never runs
// inside the call that started the command). A client implements what it can
// receive and leaves the rest empty.
class IZRGFootCB {
public:
    virtual ~IZRGFootCB() = default;
    virtual void applicationStarted() = 0;
    virtual void commandDone() = 0;
    virtual void commandFailed() = 0;
    virtual void commandTimeout() = 0;
    virtual void downloadIsNecessary() = 0;
    virtual void fabricNotMoved() = 0;
    virtual void ledIsOn(bool on) = 0;
    virtual void modeIs(char mode) = 0;
    virtual void pageSizeIs(std::uint8_t size) = 0;
    virtual void resolutionIs(float resolution) = 0;
    virtual void xyDataIs(std::int32_t x, std::int32_t y) = 0;
};

}  // namespace ASL
