// The kit's screen for the simulator window: draws in memory and shows each pass's changed region in the window.
#pragma once

#include "kit/L32Screen.h"

#include <cstdint>
#include <vector>

class IWindowBackend;

namespace UUIWin32 {

// The screen is one row taller than the window's client area (the kit's
// rectangle reaches the client height); that last row is never shown.
class CPegWinScreen32Bit : public L32Screen {
public:
    CPegWinScreen32Bit(const PegRect& rect, IWindowBackend* window);
    ~CPegWinScreen32Bit() override;

    // A PNG picture of `rect` (clipped to the screen, without the last row) as shown.
    std::vector<std::uint8_t> copyScreen(const PegRect& rect) const;
    // `rect` clipped to the screen and to the rows the window shows.
    PegRect shownPart(const PegRect& rect) const;
    // Counts the window updates (for tests).
    std::uint32_t getPresentCount() const { return m_presentCount; }
    const PegRect& getLastPresented() const { return m_lastPresented; }

protected:
    void flush() override;

private:
    IWindowBackend* m_window{nullptr};
    std::int16_t m_offsetX{0};
    std::int16_t m_offsetY{0};
    std::uint32_t m_presentCount{0};
    PegRect m_lastPresented{};
};

}  // namespace UUIWin32
