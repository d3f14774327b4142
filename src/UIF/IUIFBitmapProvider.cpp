#include "UIF/IUIFBitmapProvider.h"

#include "UIF/CUIFAnimatedGifProvider.h"
#include "UIF/CUIFBitmapProviderCache.h"
#include "UIF/CUIFBitmapStream.h"
#include "UIF/CUIFColor.h"
#include "UIF/CUIFLoadableBitmapProvider.h"
#include "UIF/IUIFBitmapCB.h"

#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include "kit/L32Screen.h"
#include "kit/PegThing.h"

#include <algorithm>
#include <string>
#include <vector>

namespace UIF {

namespace {

constexpr std::uint32_t kReadSlice = 4096;

int screenEffectOf(std::int32_t mode)
{
    switch (mode) {
    case kDrawShadow:
        return L32Screen::kBitmapShadow;
    case kDrawGreyed:
        return L32Screen::kBitmapGreyed;
    default:
        return L32Screen::kBitmapPlain;
    }
}

PegPoint pointAt(int x, int y)
{
    return PegPoint{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
}

}  // namespace

void IUIFBitmapProvider::draw(PegThing* widget, const CUIFPlacement& placement, std::int32_t mode, const PegRect& rect,
                              PegRect& remaining)
{
    const PegBitmap* picture = bitmap();
    if (picture == nullptr) {
        drawWithoutBitmap(widget);
        return;
    }
    L32Screen* screen = PegThing::screen();
    const PegRect item = placement.place(rect, picture->width, picture->height, &remaining);
    if (screen == nullptr || picture->width == 0 || picture->height == 0) {
        return;
    }
    if (mode != kDrawTiled) {
        screen->bitmap(pointAt(item.left, item.top), *picture, screenEffectOf(mode));
        return;
    }
    // Copies from the rectangle's top-left corner across the widget's clip
    // rectangle; the screen cuts what lies outside.
    const PegRect clip = widget != nullptr ? widget->getClip() : screen->getClip();
    for (int y = rect.top; y <= clip.bottom; y += picture->height) {
        for (int x = rect.left; x <= clip.right; x += picture->width) {
            screen->bitmap(pointAt(x, y), *picture);
        }
    }
}

bool CUIFStreamedBitmapProvider::IStreamReader::readAll(std::vector<std::uint8_t>& out)
{
    const std::uint32_t total = size();
    if (total > kMaxResourceSize) {
        return false;
    }
    out.reserve(out.size() + total);
    std::uint8_t slice[kReadSlice];
    std::uint32_t done = 0;
    while (done < total) {
        const std::uint32_t wanted = std::min(kReadSlice, total - done);
        const std::uint32_t got = std::min(read(slice, wanted), wanted);
        if (got == 0) {
            break;
        }
        out.insert(out.end(), slice, slice + got);
        done += got;
    }
    return true;
}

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
    unload();
}

bool CUIFStreamedBitmapProvider::isAnimated()
{
    return m_animation != nullptr && m_animation->isAnimated();
}

void CUIFStreamedBitmapProvider::draw(PegThing* widget, const CUIFPlacement& placement, std::int32_t mode,
                                      const PegRect& rect, PegRect& remaining)
{
    if (m_animation != nullptr && m_animation->bitmap() != nullptr) {
        if (m_cached != 0) {
            bitmapCache().touch(this);
        }
        m_animation->draw(widget, placement, mode, rect, remaining);
        return;
    }
    IUIFBitmapProvider::draw(widget, placement, mode, rect, remaining);
}

const PegBitmap* CUIFStreamedBitmapProvider::bitmap()
{
    touchInCache();
    return currentBitmap();
}

const PegBitmap* CUIFStreamedBitmapProvider::currentBitmap() const
{
    if (m_animation != nullptr) {
        return m_animation->bitmap();
    }
    return m_bitmap != nullptr ? &m_bitmap->bitmap() : nullptr;
}

void CUIFStreamedBitmapProvider::touchInCache()
{
    if (m_cached != 0) {
        bitmapCache().touch(this);
    }
}

void CUIFStreamedBitmapProvider::startAnimation(IUIFBitmapCB* listener)
{
    if (m_animation != nullptr) {
        m_animation->startAnimation(listener);
    }
}

void CUIFStreamedBitmapProvider::toggleAnimation(IUIFBitmapCB* listener)
{
    if (m_animation != nullptr) {
        m_animation->toggleAnimation(listener);
    }
}

bool CUIFStreamedBitmapProvider::animationCommand(IUIFBitmapCB* listener, std::int32_t command, std::int32_t argument)
{
    return m_animation != nullptr && m_animation->animationCommand(listener, command, argument);
}

void CUIFStreamedBitmapProvider::unload()
{
    IUIFBitmapCB::forgetBitmapProvider(this);
    m_bitmap.reset();
    m_animation.reset();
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
    if (std::vector<SPictureKey>* const recording = CPictureKeyRecording::current();
        recording != nullptr && isCached()) {
        recording->push_back(SPictureKey{m_name, red, green, blue});
    }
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
    unload();
    m_bitmap = CUIFBitmapStream::decode(bytes, size, m_useTransparentColor != 0, m_transparentColor);
    if (m_bitmap == nullptr) {
        TCSI::trace(TCSI::Channel::UIF, TCSI::kWarning, TCSI::kProcessing,
                    "UIF::CUIFStreamedBitmapProvider::initFromStream(...)    invalid bitmap!!!");
        return false;
    }
    return true;
}

bool CUIFStreamedBitmapProvider::initFromReader(std::unique_ptr<IStreamReader> reader)
{
    unload();
    if (reader == nullptr) {
        return false;
    }
    const std::string type = reader->type() != nullptr ? reader->type() : "";
    if (type == "gif") {
        m_animation = std::make_unique<CUIFAnimatedGifProvider>(this);
        if (!m_animation->loadFromReader(std::move(reader))) {
            m_animation.reset();
            return false;
        }
        return true;
    }
    if (type != "png" && type != "bmp") {
        return false;
    }
    // The resource's bytes behind their tag.
    std::vector<std::uint8_t> bytes(type.begin(), type.end());
    reader->readAll(bytes);
    reader.reset();
    return initFromStream(bytes.data(), bytes.size());
}

std::size_t CUIFStreamedBitmapProvider::bitmapSize() const
{
    const PegBitmap* b = currentBitmap();
    if (b == nullptr) {
        return 0;
    }
    return static_cast<std::size_t>(b->width) * b->height * (b->bitsPerPixel / 8u);
}

bool CUIFStreamedBitmapProvider::hasBitmap() const
{
    return currentBitmap() != nullptr;
}

bool CUIFStreamedBitmapProvider::releaseBitmap()
{
    bool freed = m_bitmap != nullptr;
    m_bitmap.reset();
    if (m_animation != nullptr) {
        // A freed movie counts as freed memory (the kit's allocation retries
        // on it), and its watchers start it again when they next draw it.
        freed = freed || m_animation->bitmap() != nullptr;
        IUIFBitmapCB::forgetBitmapProvider(this);
        m_animation.reset();
    }
    return freed;
}

}  // namespace UIF
