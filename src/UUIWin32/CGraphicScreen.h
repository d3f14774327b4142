// The I/O point "ioGraphicScreen": hands out off-screen 32-bit screens for rendering into pictures.
#pragma once

#include "IOPI/IGraphicScreen.h"

namespace UUIWin32 {

// Registers itself under `kPointName` and unregisters when it goes.
// Of the screen operations it implements only the off-screen screen.
class CGraphicScreen : public IOPI::IGraphicScreen {
public:
    CGraphicScreen();
    ~CGraphicScreen() override;

    bool close() override { return false; }
    bool open() override { return false; }
    bool isAvailable() override { return false; }

    // A new `CTempScreen32Bit` over `rect`, owned by the caller; null for an
    // empty rectangle or one beyond the kit's coordinates.
    IOPI::ITempScreen32* createTempScreen(const IOPI::SScreenRect& rect) override;

private:
    bool m_registered{false};
};

}  // namespace UUIWin32
