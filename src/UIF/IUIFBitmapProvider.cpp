#include "UIF/IUIFBitmapProvider.h"

#include "UIF/CUIFBitmapProviderCache.h"
#include "UIF/CUIFBitmapStream.h"
#include "UIF/CUIFColor.h"
#include "UIF/IUIFBitmapCB.h"

#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

namespace UIF {

CUIFStreamedBitmapProvider::CUIFStreamedBitmapProvider(std::string name, bool cached)
    : m_name(std::move(name)), m_cached(cached ? 1 : 0)
{
    // A refused duplicate works on, unshared and outside the cache.
    if (m_cached != 0 && !bitmapCache().add(this)) {
        m_cached = 0;
    }
}

CUIFStreamedBitmapProvider::~CUIFStreamedBitmapProvider()
{
    if (m_cached != 0) {
        bitmapCache().remove(this);
    }
    IUIFBitmapCB::forgetBitmapProvider(this);
}

const PegBitmap* CUIFStreamedBitmapProvider::bitmap()
{
    if (m_cached != 0) {
        bitmapCache().touch(this);
    }
    return m_bitmap != nullptr ? &m_bitmap->bitmap() : nullptr;
}

void CUIFStreamedBitmapProvider::setTransparentColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    const CUIFColor colour(red, green, blue, 0);
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    colour.getRgb(r, g, b);
    m_transparentColor = pegRgb(r, g, b);
    m_useTransparentColor = 1;
}

void CUIFStreamedBitmapProvider::setTransparentColorIndex(std::uint32_t index)
{
    m_useTransparentColor = 1;
    switch (index) {
    case 255:
        m_transparentColor = pegRgb(255, 255, 255);
        break;
    case 224:
        m_transparentColor = pegRgb(255, 0, 0);
        break;
    default:
        m_transparentColor = index & 0x00FFFFFFu;
        break;
    }
}

bool CUIFStreamedBitmapProvider::initFromStream(const std::uint8_t* bytes, std::size_t size)
{
    releaseBitmap();
    m_bitmap = CUIFBitmapStream::decode(bytes, size, m_useTransparentColor != 0, m_transparentColor);
    if (m_bitmap == nullptr) {
        TCSI::trace(TCSI::Channel::UIF, TCSI::kWarning, TCSI::kProcessing,
                    "UIF::CUIFStreamedBitmapProvider::initFromStream(...)    invalid bitmap!!!");
        return false;
    }
    return true;
}

std::size_t CUIFStreamedBitmapProvider::bitmapSize() const
{
    if (m_bitmap == nullptr) {
        return 0;
    }
    const PegBitmap& b = m_bitmap->bitmap();
    return static_cast<std::size_t>(b.width) * b.height * (b.bitsPerPixel / 8u);
}

bool CUIFStreamedBitmapProvider::releaseBitmap()
{
    const bool had = m_bitmap != nullptr;
    m_bitmap.reset();
    return had;
}

}  // namespace UIF
