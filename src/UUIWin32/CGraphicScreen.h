// The I/O point "ioGraphicScreen": hands out off-screen 32-bit screens for rendering into pictures.
#pragma once

#include "IOPI/IIOPoint.h"
#include "kit/PegTypes.h"

#include <cstdint>

class L32Screen;

namespace UUIWin32 {

// Registers itself under "ioGraphicScreen" and unregisters when it goes.
// Of the screen operations it implements only the off-screen screen; the
// frame-buffer operation answers false.
class CGraphicScreen : public IOPI::IIOPoint {
public:
    static constexpr const char* kPointName = "ioGraphicScreen";

    CGraphicScreen();
    ~CGraphicScreen() override;

    bool close() override { return false; }
    bool open() override { return false; }
    bool isAvailable() override { return false; }

    // The frame buffer (data, width, height); false: none to give.
    virtual bool getFrameBuffer(const std::uint8_t*& data, std::int32_t& width, std::int32_t& height);
    // A new off-screen screen over `rect`, owned by the caller.
    virtual L32Screen* createTempScreen(const PegRect& rect);

private:
    bool m_registered{false};
};

}  // namespace UUIWin32
