/*
 * Gathers invalid rectangles into a single one around them all; when the outermost drawing pass
 * ends, it is flushed and cleared and the clip returns to the whole screen.
 */
#include "kit/PegScreen.h"

PegScreen::PegScreen(const PegRect& rect)
{
    setSize(rect.width(), rect.height());
}

PegScreen::~PegScreen() = default;

void PegScreen::setSize(int width, int height)
{
    m_width = width > 0 ? width : 0;
    m_height = height > 0 ? height : 0;
    m_clip = getRect();
}

void PegScreen::invalidate(const PegRect& rect)
{
    const PegRect clipped = rect.intersect(getRect());
    if (clipped.isEmpty()) {
        return;
    }
    m_invalid = m_invalidCount == 0 ? clipped : m_invalid.unite(clipped);
    ++m_invalidCount;
}

void PegScreen::setContrast(int percent)
{
    if (percent == m_contrast) {
        return;
    }
    m_contrast = percent;
    invalidate(getRect());
}

void PegScreen::beginDraw()
{
    ++m_drawDepth;
}

void PegScreen::endDraw()
{
    // An `endDraw` without its `beginDraw` is ignored, so the depth never drops below 0 and
    // nothing is flushed.
    if (m_drawDepth == 0) {
        return;
    }
    if (--m_drawDepth > 0) {
        return;
    }
    flush();
    m_invalid = PegRect{};
    m_invalidCount = 0;
    m_clip = getRect();
}

void PegScreen::setClip(const PegRect& clip)
{
    m_clip = clip.intersect(getRect());
}
