// A named bitmap of the resource archives, decoded on first use, shared through the bitmap cache; and the plain
// coloured rectangle that stands in for a bitmap.
#pragma once

#include "UIF/CUIFAnimatedGifProvider.h"
#include "UIF/CUIFColor.h"
#include "UIF/CUIFPlacement.h"
#include "UIF/IUIFBitmapProvider.h"
#include "UIF/IUIFBitmapStreamFactory.h"

#include <memory>
#include <string>

namespace UIF {

class CUIFLoadableBitmapProvider : public CUIFStreamedBitmapProvider {
public:
    explicit CUIFLoadableBitmapProvider(const std::string& name) : CUIFStreamedBitmapProvider(name, true) {}
    ~CUIFLoadableBitmapProvider() override;

    // Loads through the factory's reader first, its bytes second.
    const PegBitmap* bitmap() override;
    bool freeResources() override;
    bool isAnimated() override { return m_animation != nullptr && m_animation->isAnimated(); }
    void startAnimation(IUIFBitmapCB* listener) override;
    void toggleAnimation(IUIFBitmapCB* listener) override;

    // Decodes a PNG or BMP from the reader, or takes a GIF as an animation;
    // takes over the reader.
    bool initFromReader(std::unique_ptr<IStreamReader> reader);

private:
    std::unique_ptr<CUIFAnimatedGifProvider> m_animation;
};

// The cached provider of the name, made (and cached) when there is none; not
// retained for the caller. Nothing is loaded yet.
IUIFBitmapProvider* getBitmapProvider(const std::string& name);

// A plain rectangle instead of a bitmap: filled and framed 1 pixel wide.
class CUIFColorBitmapProvider : public IUIFBitmapProvider {
public:
    CUIFColorBitmapProvider() = default;
    CUIFColorBitmapProvider(const CUIFColor& fill, const CUIFColor& frame, const CUIFPlacement& placement)
        : m_placement(placement), m_fill(fill), m_frame(frame)
    {
    }

    const PegBitmap* bitmap() override { return nullptr; }
    void setPlacement(const CUIFPlacement& placement) { m_placement = placement; }
    void setFillColor(const CUIFColor& colour) { m_fill = colour; }
    void setFrameColor(const CUIFColor& colour) { m_frame = colour; }
    // 0 lets the first drawn widget set the size.
    void setSize(std::uint16_t width, std::uint16_t height)
    {
        m_width = width;
        m_height = height;
    }

private:
    CUIFPlacement m_placement;
    CUIFColor m_fill;
    CUIFColor m_frame;
    std::uint16_t m_width{0};
    std::uint16_t m_height{0};
};

}  // namespace UIF
