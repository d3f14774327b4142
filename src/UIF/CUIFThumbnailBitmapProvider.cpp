/*
 * Decodes the picture on the first request, from the parameter's bytes or else from the stream
 * factory, and leaves keeping and releasing it to the base class.
 */
#include "UIF/CUIFThumbnailBitmapProvider.h"

#include "UIF/CUIFBitmapProviderCache.h"
#include "UIF/IUIFBitmapStreamFactory.h"

namespace UIF {

CUIFThumbnailBitmapProvider::CUIFThumbnailBitmapProvider(const std::string& name, PARI::CParameter* parameter)
    : CUIFStreamedBitmapProvider(name, true), m_parameter(parameter)
{
}

CUIFThumbnailBitmapProvider::~CUIFThumbnailBitmapProvider() = default;

CUIFThumbnailBitmapProvider* getThumbnailProvider(const std::string& name, PARI::CParameter* parameter)
{
    // The cast gives null both for an unknown name and for a cached provider of another class. On
    // a hit `parameter` is ignored and the provider keeps its own.
    if (auto* cached = dynamic_cast<CUIFThumbnailBitmapProvider*>(bitmapCache().find(name))) {
        return cached;
    }
    return new CUIFThumbnailBitmapProvider(name, parameter);
}

const PegBitmap* CUIFThumbnailBitmapProvider::bitmap()
{
    // A decoded picture is reused, so a changed parameter value has no effect while it is held.
    if (hasBitmap()) {
        return CUIFStreamedBitmapProvider::bitmap();
    }
    bool decoded = false;
    const PARI::CVariant* value = m_parameter.get() != nullptr ? m_parameter->getValue() : nullptr;
    if (value != nullptr && value->isByteArray()) {
        const BTI::CByteArray& bytes = value->getByteArray();
        setTransparentColor(255, 255, 255);
        decoded = initFromStream(bytes.getData(), bytes.getSize());
    }
    // Also reached when the parameter has bytes that do not decode.
    if (!decoded) {
        if (IUIFBitmapStreamFactory* factory = bitmapStreamFactory()) {
            std::uint32_t size = 0;
            const std::uint8_t* bytes = factory->loadBytes(name().c_str(), size);
            if (bytes != nullptr) {
                initFromStream(bytes, size);
            }
        }
    }
    return CUIFStreamedBitmapProvider::bitmap();
}

bool CUIFThumbnailBitmapProvider::freeResources()
{
    return releaseBitmap();
}

}  // namespace UIF
