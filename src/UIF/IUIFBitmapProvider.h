// Where a widget's bitmap comes from: the provider interface and the provider that decodes a bitmap stream.
#pragma once

#include "UIF/IUIFReferenceCounted.h"

#include "kit/PegBitmap.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace UIF {

class IUIFBitmapCB;

class IUIFBitmapProvider : public IUIFReferenceCounted {
public:
    virtual bool isAnimated() { return false; }
    // Gives decoded memory back; answers whether something was freed.
    virtual bool freeResources() { return false; }
    // The decoded bitmap, decoded on demand, or null; a cached provider
    // becomes the most recently used.
    virtual const PegBitmap* bitmap() = 0;
    virtual void startAnimation(IUIFBitmapCB* /*listener*/) {}
    virtual void toggleAnimation(IUIFBitmapCB* /*listener*/) {}
    virtual bool animationCommand(IUIFBitmapCB* /*listener*/, std::int32_t /*command*/, std::int32_t /*argument*/)
    {
        return false;
    }
};

// Holds one decoded bitmap of a bitmap stream.
class CUIFStreamedBitmapProvider : public IUIFBitmapProvider {
public:
    // A resource being read; deleted by whoever consumes it.
    class IStreamReader {
    public:
        virtual ~IStreamReader() = default;
        virtual std::uint32_t size() = 0;
        // "png", "gif" or "bmp".
        virtual const char* type() = 0;
        // Up to `count` further bytes; 0 at the end or on failure.
        virtual std::uint32_t read(std::uint8_t* buffer, std::uint32_t count) = 0;
    };

    // A cached provider is registered in the bitmap cache under its name
    // until it is destroyed.
    explicit CUIFStreamedBitmapProvider(std::string name = {}, bool cached = false);
    ~CUIFStreamedBitmapProvider() override;

    const PegBitmap* bitmap() override;
    bool freeResources() override { return releaseBitmap(); }

    // The colour follows the toolkit's colour rule (key colours become its cyan).
    void setTransparentColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue);
    // 255 is white, 224 red, anything else the colour value 0x00RRGGBB itself.
    void setTransparentColorIndex(std::uint32_t index);
    // Decodes a bitmap stream; a stream that does not decode leaves no
    // bitmap, is reported as a Warning and answers false.
    bool initFromStream(const std::uint8_t* bytes, std::size_t size);

    std::size_t bitmapSize() const;
    bool hasBitmap() const { return m_bitmap != nullptr; }
    bool releaseBitmap();
    const std::string& name() const { return m_name; }

private:
    std::unique_ptr<PegOwnedBitmap> m_bitmap;
    PegColor m_transparentColor{0xFFFFFF};
    std::uint8_t m_useTransparentColor{0};
    std::string m_name;
    std::uint8_t m_cached{0};
};

}  // namespace UIF
