// Where a widget's bitmap comes from: the provider interface and the provider that decodes a bitmap stream.
#pragma once

#include "UIF/CUIFPlacement.h"
#include "UIF/IUIFReferenceCounted.h"

#include "kit/PegBitmap.h"
#include "kit/PegTypes.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class PegThing;

namespace UIF {

class CUIFAnimatedGifProvider;
class IUIFBitmapCB;

// Draw modes of `draw`: plain, with a shadow, greyed, tiled (any other
// mode draws plainly).
enum EUIFDrawMode : std::int32_t {
    kDrawPlain = 0,
    kDrawShadow = 1,
    kDrawGreyed = 2,
    kDrawTiled = 3,
};

class IUIFBitmapProvider : public IUIFReferenceCounted {
public:
    virtual bool isAnimated() { return false; }
    // Draws the bitmap into `widget` (a kit object on the kit's screen): the
    // placement puts a bitmap-sized item into `rect` and cuts it from
    // `remaining`; without a bitmap `drawWithoutBitmap` paints instead.
    virtual void draw(PegThing* widget, const CUIFPlacement& placement, std::int32_t mode, const PegRect& rect,
                      PegRect& remaining);
    // What the provider paints when it has no bitmap: nothing by default.
    virtual void drawWithoutBitmap(PegThing* /*widget*/) {}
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

// Holds one decoded bitmap of a bitmap stream, or the animation of a GIF
// read through a stream reader.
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

        // Appends the rest of the resource to `out`, in slices of 4096
        // bytes, until `size` bytes came or a read gives nothing; false
        // (nothing read) when `size` is above `kMaxResourceSize`.
        bool readAll(std::vector<std::uint8_t>& out);
    };

    // Resources larger than this are not read (the biggest pictures of the
    // screens are far below it).
    static constexpr std::uint32_t kMaxResourceSize = 64u * 1024u * 1024u;

    // A cached provider is registered in the bitmap cache under its name
    // until it is destroyed.
    explicit CUIFStreamedBitmapProvider(std::string name = {}, bool cached = false);
    ~CUIFStreamedBitmapProvider() override;

    bool isAnimated() override;
    void draw(PegThing* widget, const CUIFPlacement& placement, std::int32_t mode, const PegRect& rect,
              PegRect& remaining) override;
    // The animation's current frame when there is one, else the decoded bitmap.
    const PegBitmap* bitmap() override;
    bool freeResources() override { return releaseBitmap(); }
    void startAnimation(IUIFBitmapCB* listener) override;
    void toggleAnimation(IUIFBitmapCB* listener) override;
    bool animationCommand(IUIFBitmapCB* listener, std::int32_t command, std::int32_t argument) override;
    // Forgets the listeners, frees the decoded bitmap, deletes the animation.
    virtual void unload();

    // The colour follows the toolkit's colour rule (key colours become its cyan).
    void setTransparentColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue);
    // 255 is white, 224 red, anything else the colour value 0x00RRGGBB itself.
    void setTransparentColorIndex(std::uint32_t index);
    // Whether a decoding marks the key colour `transparentColor` (0x00RRGGBB)
    // transparent.
    bool usesTransparentColor() const { return m_useTransparentColor != 0; }
    PegColor transparentColor() const { return m_transparentColor; }
    // Decodes a bitmap stream; a stream that does not decode leaves no
    // bitmap, is reported as a Warning and answers false.
    bool initFromStream(const std::uint8_t* bytes, std::size_t size);
    // Decodes a PNG or BMP from the reader, or takes a GIF as an animation
    // (true when its first frame decoded); takes over the reader.
    bool initFromReader(std::unique_ptr<IStreamReader> reader);

    // Bytes of the decoded bitmap or of the animation's picture.
    std::size_t bitmapSize() const;
    bool hasBitmap() const;
    // Frees the decoded bitmap (true when there was one) and deletes the animation.
    bool releaseBitmap();
    const std::string& name() const { return m_name; }
    bool isCached() const { return m_cached != 0; }
    CUIFAnimatedGifProvider* animation() const { return m_animation.get(); }

protected:
    // The bitmap or animation frame without touching the cache.
    const PegBitmap* currentBitmap() const;
    void touchInCache();

private:
    std::unique_ptr<PegOwnedBitmap> m_bitmap;
    PegColor m_transparentColor{0xFFFFFF};
    std::uint8_t m_useTransparentColor{0};
    std::unique_ptr<CUIFAnimatedGifProvider> m_animation;
    std::string m_name;
    std::uint8_t m_cached{0};
};

}  // namespace UIF
