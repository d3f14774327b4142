// A widget's look in one state (colours, frame style, two bitmaps, two texts) and the bitmap descriptor it holds.
#pragma once

#include "UIF/CUIFColor.h"
#include "UIF/CUIFPlacement.h"
#include "UIF/IUIFBitmapProvider.h"
#include "UIF/IUIFFontProvider.h"

#include <cstdint>

namespace UIF {

// A bitmap provider with where and how it is drawn (0 plain, 1 with
// shadow, 2 greyed, 3 tiled).
class CUIFBitmapDescriptor : public IUIFReferenceCounted {
public:
    CUIFBitmapDescriptor();
    ~CUIFBitmapDescriptor() override;

    // Replaces the provider, copies the placement and resets the mode to 0.
    void setProvider(IUIFBitmapProvider* provider, const CUIFPlacement& placement);
    void setProviderOnly(IUIFBitmapProvider* provider) { replaceHeld(m_provider, provider); }
    void setDrawMode(std::int32_t mode) { m_drawMode = mode; }
    void freeProviderResources();

    const CUIFPlacement& placement() const { return m_placement; }
    std::int32_t drawMode() const { return m_drawMode; }
    IUIFBitmapProvider* provider() const { return m_provider; }

private:
    CUIFPlacement m_placement;
    std::int32_t m_drawMode{0};
    IUIFBitmapProvider* m_provider{nullptr};
};

class CUIFVisualAspect : public IUIFReferenceCounted {
public:
    explicit CUIFVisualAspect(std::uint32_t stateNumber = 0);
    // Shares the source's providers in descriptors of its own.
    CUIFVisualAspect(const CUIFVisualAspect& other);
    ~CUIFVisualAspect() override;
    CUIFVisualAspect& operator=(const CUIFVisualAspect& other);

    // Made (and held) on first use.
    CUIFBitmapDescriptor* backgroundBitmap();
    CUIFBitmapDescriptor* foregroundBitmap();
    CUIFTextDescriptor* primaryText();
    CUIFTextDescriptor* secondaryText();
    void setPrimaryText(CUIFTextDescriptor* descriptor) { replaceHeld(m_primaryText, descriptor); }
    // The descriptors as they are (null when not made yet).
    CUIFBitmapDescriptor* findBackgroundBitmap() const { return m_background; }
    CUIFBitmapDescriptor* findForegroundBitmap() const { return m_foreground; }
    CUIFTextDescriptor* findPrimaryText() const { return m_primaryText; }
    CUIFTextDescriptor* findSecondaryText() const { return m_secondaryText; }

    void setStateNumber(std::uint32_t number) { m_stateNumber = number; }
    void setFrameStyle(std::uint32_t style) { m_frameStyle = style; }
    std::uint32_t stateNumber() const { return m_stateNumber; }
    std::uint32_t frameStyle() const { return m_frameStyle; }
    CUIFColor& fillColor() { return m_fillColor; }
    CUIFColor& frameColor() { return m_frameColor; }
    void freeBitmapResources();
    // A used colour, a bitmap with a provider or a visible text with a provider.
    bool drawsSomething() const;

private:
    void copyFrom(const CUIFVisualAspect& other);

    CUIFColor m_fillColor;
    CUIFColor m_frameColor;
    std::uint32_t m_frameStyle{0};
    std::uint32_t m_stateNumber{0};
    CUIFBitmapDescriptor* m_background{nullptr};
    CUIFBitmapDescriptor* m_foreground{nullptr};
    CUIFTextDescriptor* m_primaryText{nullptr};
    CUIFTextDescriptor* m_secondaryText{nullptr};
};

}  // namespace UIF
