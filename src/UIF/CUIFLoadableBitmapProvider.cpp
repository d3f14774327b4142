#include "UIF/CUIFLoadableBitmapProvider.h"

#include "UIF/CUIFBitmapProviderCache.h"
#include "UIF/IUIFBitmapCB.h"

#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <cstring>
#include <vector>

namespace UIF {

namespace {

IUIFBitmapStreamFactory* g_factory = nullptr;

// Resources larger than this are not read (the biggest pictures of the
// screens are far below it).
constexpr std::uint32_t kMaxResourceSize = 64u * 1024u * 1024u;
constexpr std::uint32_t kReadSlice = 4096;

}  // namespace

IUIFBitmapStreamFactory* bitmapStreamFactory()
{
    return g_factory;
}

void setBitmapStreamFactory(IUIFBitmapStreamFactory* factory)
{
    g_factory = factory;
}

CUIFLoadableBitmapProvider::~CUIFLoadableBitmapProvider() = default;

IUIFBitmapProvider* getBitmapProvider(const std::string& name)
{
    if (auto* cached = dynamic_cast<CUIFLoadableBitmapProvider*>(bitmapCache().find(name))) {
        return cached;
    }
    return new CUIFLoadableBitmapProvider(name);
}

bool CUIFLoadableBitmapProvider::initFromReader(std::unique_ptr<IStreamReader> reader)
{
    releaseBitmap();
    m_animation.reset();
    if (reader == nullptr) {
        return false;
    }
    const std::string type = reader->type() != nullptr ? reader->type() : "";
    const std::uint32_t size = reader->size();
    if (size > kMaxResourceSize || (type != "png" && type != "bmp" && type != "gif")) {
        return false;
    }
    // The resource's bytes, in slices, behind their tag.
    std::vector<std::uint8_t> bytes(type.begin(), type.end());
    bytes.reserve(3 + size);
    std::uint8_t slice[kReadSlice];
    while (bytes.size() - 3 < size) {
        const std::uint32_t got = reader->read(slice, std::min<std::uint32_t>(kReadSlice, size - (bytes.size() - 3)));
        if (got == 0) {
            break;
        }
        bytes.insert(bytes.end(), slice, slice + std::min<std::uint32_t>(got, kReadSlice));
    }
    if (type == "gif") {
        m_animation = std::make_unique<CUIFAnimatedGifProvider>(this);
        if (!m_animation->loadFromBytes(bytes.data() + 3, bytes.size() - 3)) {
            m_animation.reset();
            return false;
        }
        return true;
    }
    return initFromStream(bytes.data(), bytes.size());
}

const PegBitmap* CUIFLoadableBitmapProvider::bitmap()
{
    if (m_animation != nullptr) {
        bitmapCache().touch(this);
        return m_animation->bitmap();
    }
    if (hasBitmap()) {
        return CUIFStreamedBitmapProvider::bitmap();
    }
    if (g_factory == nullptr) {
        return nullptr;
    }
    if (initFromReader(g_factory->openReader(name().c_str()))) {
        TCSI::trace(TCSI::Channel::UIF, TCSI::kInfo, TCSI::kProcessing, "Load Image: " + name());
    } else if (m_animation == nullptr) {
        std::uint32_t size = 0;
        const std::uint8_t* bytes = g_factory->loadBytes(name().c_str(), size);
        if (bytes != nullptr) {
            initFromStream(bytes, size);
        }
    }
    if (m_animation != nullptr) {
        bitmapCache().touch(this);
        return m_animation->bitmap();
    }
    return CUIFStreamedBitmapProvider::bitmap();
}

bool CUIFLoadableBitmapProvider::freeResources()
{
    m_animation.reset();
    return releaseBitmap();
}

void CUIFLoadableBitmapProvider::startAnimation(IUIFBitmapCB* listener)
{
    if (m_animation != nullptr) {
        m_animation->startAnimation(listener);
    }
}

void CUIFLoadableBitmapProvider::toggleAnimation(IUIFBitmapCB* listener)
{
    if (m_animation != nullptr) {
        m_animation->toggleAnimation(listener);
    }
}

}  // namespace UIF
