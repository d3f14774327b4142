// A plain coloured rectangle that stands in for a bitmap.
#pragma once

#include "UIF/CUIFColor.h"
#include "UIF/CUIFPlacement.h"
#include "UIF/IUIFBitmapProvider.h"

#include <cstdint>

namespace UIF {

// Filled with the fill colour and framed 1 pixel wide in the frame colour.
class CUIFColorBitmapProvider : public IUIFBitmapProvider {
public:
    CUIFColorBitmapProvider() = default;
    CUIFColorBitmapProvider(const CUIFColor& fill, const CUIFColor& frame, const CUIFPlacement& placement)
        : m_placement(placement), m_fill(fill), m_frame(frame)
    {
    }

    const PegBitmap* bitmap() override { return nullptr; }
    // The first widget drawn sets a missing size: its client width and
    // height less 6, kept for every later widget.
    void drawWithoutBitmap(PegThing* widget) override;

    void setPlacement(const CUIFPlacement& placement) { m_placement = placement; }
    void setFillColor(const CUIFColor& colour) { m_fill = colour; }
    void setFrameColor(const CUIFColor& colour) { m_frame = colour; }
    // 0 lets the first drawn widget set the size.
    void setSize(std::uint16_t width, std::uint16_t height);
    std::uint16_t width() const { return m_width; }
    std::uint16_t height() const { return m_height; }

private:
    CUIFPlacement m_placement;
    CUIFColor m_fill;
    CUIFColor m_frame;
    std::uint16_t m_width{0};
    std::uint16_t m_height{0};
};

}  // namespace UIF
