// The kit's screen base: the invalid region and the drawing pass that ends in a flush.
#pragma once

#include "kit/PegTypes.h"

// Drawing happens in passes: `beginDraw` opens one (passes nest), the
// outermost `endDraw` calls `flush`, which shows the invalid region, and
// clears the region.
class PegScreen {
public:
    explicit PegScreen(const PegRect& rect);
    virtual ~PegScreen();

    PegScreen(const PegScreen&) = delete;
    PegScreen& operator=(const PegScreen&) = delete;

    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }
    PegRect getRect() const { return PegRect(0, 0, m_width - 1, m_height - 1); }

    // Adds `rect` (clipped to the screen) to the invalid region.
    void invalidate(const PegRect& rect);
    const PegRect& getInvalidRect() const { return m_invalid; }
    int getInvalidCount() const { return m_invalidCount; }

    void beginDraw();
    void endDraw();
    int getDrawDepth() const { return m_drawDepth; }

    // The display's contrast in percent of its default (100 at start). The
    // screen has no contrast of its own: it keeps the value and, when it
    // changes, invalidates the whole screen so that the next pass redraws it.
    void setContrast(int percent);
    int getContrast() const { return m_contrast; }

    // Primitives draw inside the clip rectangle only (the screen when none is set).
    void setClip(const PegRect& clip);
    const PegRect& getClip() const { return m_clip; }

protected:
    // Shows the invalid region; the base does nothing.
    virtual void flush() {}
    void setSize(int width, int height);

private:
    int m_width{0};
    int m_height{0};
    PegRect m_invalid{};
    int m_invalidCount{0};
    int m_drawDepth{0};
    PegRect m_clip{};
    int m_contrast{100};
};
