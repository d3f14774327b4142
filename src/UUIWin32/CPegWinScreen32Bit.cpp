/*
 * Presents each drawing pass in the window and makes PNG pictures of the same pixels. Both go
 * through shownPart() to leave out the hidden row and hold the display lock while the buffer is
 * read.
 */
#include "UUIWin32/CPegWinScreen32Bit.h"

#include "kit/PegPng.h"
#include "window/IWindowBackend.h"

#include <mutex>

namespace UUIWin32 {

CPegWinScreen32Bit::CPegWinScreen32Bit(const PegRect& rect, IWindowBackend* window) : L32Screen(rect), m_window(window)
{
}

CPegWinScreen32Bit::~CPegWinScreen32Bit() = default;

PegRect CPegWinScreen32Bit::shownPart(const PegRect& rect) const
{
    PegRect part = rect.intersect(getRect());
    // With a height of 481 a bottom of 480 becomes 479; a rectangle of that row alone turns empty,
    // which both callers test.
    if (!part.isEmpty() && part.bottom == getHeight() - 1) {
        --part.bottom;
    }
    return part;
}

void CPegWinScreen32Bit::flush()
{
    if (getInvalidCount() == 0) {
        return;
    }
    L32Screen::flush();
    const PegRect shown = shownPart(getInvalidRect());
    if (shown.isEmpty() || m_window == nullptr) {
        return;
    }
    {
        std::lock_guard<std::mutex> lock(getDisplayLock());
        m_window->present(getDisplayBuffer(), getStride(), shown.shifted(m_offsetX, m_offsetY));
    }
    ++m_presentCount;
    m_lastPresented = shown;
}

std::vector<std::uint8_t> CPegWinScreen32Bit::copyScreen(const PegRect& rect) const
{
    const PegRect part = shownPart(rect);
    if (part.isEmpty()) {
        return {};
    }
    std::lock_guard<std::mutex> lock(getDisplayLock());
    // Row 10, column 5 with a stride of 640 starts at pixel 6405.
    const PegColor* first = getDisplayBuffer() + static_cast<std::size_t>(part.top) * getStride() + part.left;
    return pegEncodePng(first, part.width(), part.height(), getStride());
}

}  // namespace UUIWin32
