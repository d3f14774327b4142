// The touch screen's frame buffer point: frame-buffer access and off-screen screens for snapshots.
#pragma once

#include "IOPI/IIOPoint.h"

#include <cstdint>

namespace IOPI {

class ITempScreen32;

// A rectangle in screen pixels, both corners inclusive.
struct SScreenRect {
    std::int32_t left{0};
    std::int32_t top{0};
    std::int32_t right{-1};
    std::int32_t bottom{-1};
};

// The simulator window implements it; its `close`, `open` and `isAvailable`
// answer false.
class IGraphicScreen : public IIOPoint {
public:
    // The name the window registers its point under, and the getters look up.
    static constexpr const char* kPointName = "ioGraphicScreen";

    // The screen's frame buffer and its size in pixels; false (and nothing
    // written) when there is no frame buffer to give. Default: false.
    virtual bool getFrameBuffer(std::uint32_t*& data, std::int32_t& width, std::int32_t& height);
    // The screen the user interface draws into, if the point gives it out.
    // Default: null.
    virtual ITempScreen32* getScreen();
    // Whether the screen is shown in a window. Default: false.
    virtual bool isShown();
    // A new off-screen screen over `rect`, owned by the caller; null when the
    // point cannot make one. Default: null.
    virtual ITempScreen32* createTempScreen(const SScreenRect& rect);
};

}  // namespace IOPI
