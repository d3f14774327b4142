/*
 * Keeps the descriptors of a look in four slots that stay null until first asked for. The
 * accessors fill a slot through heldOrNew(), while copying, freeing and the drawing test look at
 * the slots directly and so leave empty ones empty. Copying gives each aspect descriptors of its
 * own that share the source's providers, so a derived look can be altered without touching its
 * source.
 */
#include "UIF/CUIFVisualAspect.h"

#include "OSSI/Assert.h"

namespace UIF {

namespace {

template <typename T> T* heldOrNew(T*& held)
{
    if (held == nullptr) {
        replaceHeld(held, new T());
    }
    return held;
}

template <typename T> void drop(T*& held)
{
    replaceHeld(held, static_cast<T*>(nullptr));
}

void copyBitmap(CUIFBitmapDescriptor*& own, const CUIFBitmapDescriptor* source)
{
    // A slot that is empty in the source is emptied here too, so nothing of the old look survives
    // an assignment.
    if (source == nullptr) {
        drop(own);
        return;
    }
    // setProvider() puts the draw mode back to 0, so a copied bitmap starts plain whatever mode
    // the source has.
    heldOrNew(own)->setProvider(source->provider(), source->placement());
}

void copyText(CUIFTextDescriptor*& own, const CUIFTextDescriptor* source)
{
    if (source == nullptr) {
        drop(own);
        return;
    }
    heldOrNew(own)->set(source->textProvider(), source->placement(), source->color(), source->font());
}

bool textDraws(const CUIFTextDescriptor* text)
{
    return text != nullptr && text->color().isUsed() && text->textProvider() != nullptr;
}

bool bitmapDraws(const CUIFBitmapDescriptor* bitmap)
{
    return bitmap != nullptr && bitmap->provider() != nullptr;
}

}  // namespace

CUIFBitmapDescriptor::CUIFBitmapDescriptor()
{
    m_placement.set(1, 0, 1, 0, false);
}

CUIFBitmapDescriptor::~CUIFBitmapDescriptor()
{
    drop(m_provider);
}

void CUIFBitmapDescriptor::setProvider(IUIFBitmapProvider* provider, const CUIFPlacement& placement)
{
    replaceHeld(m_provider, provider);
    m_drawMode = 0;
    m_placement = placement;
}

void CUIFBitmapDescriptor::freeProviderResources()
{
    if (m_provider != nullptr) {
        m_provider->freeResources();
    }
}

CUIFVisualAspect::CUIFVisualAspect(std::uint32_t stateNumber) : m_stateNumber(stateNumber)
{
    m_fillColor.clear();
    m_frameColor.clear();
}

CUIFVisualAspect::CUIFVisualAspect(const CUIFVisualAspect& other) : IUIFReferenceCounted()
{
    // The base is built afresh rather than copied, and the slots start null, so copyFrom() makes
    // new descriptors here.
    copyFrom(other);
}

CUIFVisualAspect& CUIFVisualAspect::operator=(const CUIFVisualAspect& other)
{
    if (VXK_CHECK(&other != this, "CUIFVisualAspect", 1)) {
        copyFrom(other);
    }
    return *this;
}

CUIFVisualAspect::~CUIFVisualAspect()
{
    drop(m_background);
    drop(m_foreground);
    drop(m_primaryText);
    drop(m_secondaryText);
}

void CUIFVisualAspect::copyFrom(const CUIFVisualAspect& other)
{
    m_stateNumber = other.m_stateNumber;
    m_frameStyle = other.m_frameStyle;
    m_fillColor = other.m_fillColor;
    m_frameColor = other.m_frameColor;
    copyBitmap(m_background, other.m_background);
    copyBitmap(m_foreground, other.m_foreground);
    copyText(m_primaryText, other.m_primaryText);
    copyText(m_secondaryText, other.m_secondaryText);
}

CUIFBitmapDescriptor* CUIFVisualAspect::backgroundBitmap()
{
    return heldOrNew(m_background);
}

CUIFBitmapDescriptor* CUIFVisualAspect::foregroundBitmap()
{
    return heldOrNew(m_foreground);
}

CUIFTextDescriptor* CUIFVisualAspect::primaryText()
{
    return heldOrNew(m_primaryText);
}

CUIFTextDescriptor* CUIFVisualAspect::secondaryText()
{
    return heldOrNew(m_secondaryText);
}

void CUIFVisualAspect::freeBitmapResources()
{
    // Tests the field instead of calling backgroundBitmap(), which would make a descriptor just to
    // free nothing.
    if (m_background != nullptr) {
        m_background->freeProviderResources();
    }
    if (m_foreground != nullptr) {
        m_foreground->freeProviderResources();
    }
}

bool CUIFVisualAspect::drawsSomething() const
{
    return m_fillColor.isUsed() || m_frameColor.isUsed() || bitmapDraws(m_background) || bitmapDraws(m_foreground) ||
           textDraws(m_primaryText) || textDraws(m_secondaryText);
}

}  // namespace UIF
