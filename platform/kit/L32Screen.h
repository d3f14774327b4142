// The kit's 32-bit linear screen: a drawing buffer, a display buffer and the primitives that rasterise into them.
#pragma once

#include "kit/PegBitmap.h"
#include "kit/PegScreen.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

class PegFont;

// How a rectangle or an ellipse is drawn: a frame of `width` pixels in
// `lineColor` (none when 0) and, with `kFill`, the inside in `fillColor`.
// With `kBlendAll` fill and frame, with `kBlendFill` the fill only, are laid
// over what is on the screen: a colour's top byte is its transparency (0
// opaque, 255 invisible). Without them the top byte is ignored.
struct PegBrush {
    static constexpr std::uint8_t kFill = 0x01;
    static constexpr std::uint8_t kBlendFill = 0x10;
    static constexpr std::uint8_t kBlendAll = 0x20;

    PegColor lineColor{0};
    PegColor fillColor{0};
    std::uint8_t flags{0};
    int width{1};
};

// Primitives write the drawing buffer only; the end of the outermost drawing
// pass copies the invalid region into the display buffer (`flush`), under
// the display lock, so a capture of the display buffer from another thread
// never sees half a pass.
class L32Screen : public PegScreen {
public:
    // A screen over `rect` with a drawing and a display buffer; rows are
    // `getStride` pixels (the width raised to a multiple of 4).
    explicit L32Screen(const PegRect& rect);
    ~L32Screen() override;

    int getStride() const { return m_stride; }
    PegColor* getDrawBuffer() { return m_drawRows; }
    const PegColor* getDrawBuffer() const { return m_drawRows; }
    // The shown picture; read it under `getDisplayLock`.
    const PegColor* getDisplayBuffer() const { return m_displayRows; }
    std::mutex& getDisplayLock() const { return m_displayMutex; }

    PegColor getPixel(int x, int y) const;
    void setPixel(int x, int y, PegColor color);
    // With `blend` the line is laid over the screen by the colour's
    // transparency (top byte), as a blended fill is.
    void line(int x1, int y1, int x2, int y2, PegColor color, int width = 1, bool blend = false);
    void rectangle(const PegRect& rect, const PegBrush& brush);
    void ellipse(const PegRect& rect, const PegBrush& brush);
    // The closed polygon through `count` points (the last joined to the
    // first): with `PegBrush::kFill` the pixels inside it (even-odd rule on
    // the pixel centres) and on its edges in the fill colour, then, with a
    // width above 0, its edges as lines of that width in the line colour.
    void polygon(const PegPoint* points, int count, const PegBrush& brush);
    // A circle (a disc with `PegBrush::kFill`) of `radius` around `centre`.
    void circle(PegPoint centre, int radius, const PegBrush& brush);
    // Bitmap effects: plain, with a shadow to the lower right, greyed.
    static constexpr int kBitmapPlain = 0;
    static constexpr int kBitmapShadow = 1;
    static constexpr int kBitmapGreyed = 3;
    static constexpr int kShadowOffset = 3;

    // Pixels equal to a transparent bitmap's transparent colour are skipped.
    // The shadow darkens the screen to half under the picture's opaque
    // pixels moved by `kShadowOffset`; greyed pixels are their grey level
    // halfway to white. Other effects draw plainly.
    void bitmap(PegPoint at, const PegBitmap& picture, int effect = kBitmapPlain);
    // `at` is the top-left corner of the first line; '\n' starts a new line.
    void text(PegPoint at, std::string_view text, const PegFont& font, PegColor color);
    // The same for a text of character codes (see PegFont).
    void text(PegPoint at, std::u32string_view text, const PegFont& font, PegColor color);

    // A copy of `rect` (clipped to the screen) from the display buffer; false
    // when nothing of it lies on the screen.
    virtual bool capture(PegCapture& out, const PegRect& rect) const;
    // The same from the drawing buffer: what an open drawing pass has drawn
    // so far, before anyone sees it.
    bool captureDrawn(PegCapture& out, const PegRect& rect) const;
    // A bitmap the caller owns: null when a side is 0.
    virtual std::unique_ptr<PegOwnedBitmap> createBitmap(int width, int height, bool transparent) const;

protected:
    struct SingleBuffer {};
    // A screen over `rect` with one buffer: drawing and display are the same
    // pixels and a flush copies nothing.
    L32Screen(const PegRect& rect, SingleBuffer);

    // The kit's flush: copies the invalid region into the display buffer.
    void flush() override;

private:
    void fillSpan(int y, int x1, int x2, PegColor color);
    // `fillSpan` laid over the screen by the colour's transparency.
    void blendSpan(int y, int x1, int x2, PegColor color);
    void paintSpan(int y, int x1, int x2, PegColor color, bool blend);
    // Calls `paint(x, y, pixel)` for each opaque pixel of `picture` at `at`
    // inside the clip rectangle.
    template <typename Paint> void forEachOpaque(PegPoint at, const PegBitmap& picture, Paint paint);
    void fillRect(int left, int top, int right, int bottom, PegColor color, bool blend = false);
    // The picture of `area` made ready (false when empty); then its pixels
    // copied from `rows`.
    static bool prepareCapture(PegCapture& out, const PegRect& area);
    static void copyRows(PegCapture& out, const PegColor* rows, int stride);

    int m_stride{0};
    std::vector<PegColor> m_pixels;
    PegColor* m_displayRows{nullptr};
    PegColor* m_drawRows{nullptr};
    mutable std::mutex m_displayMutex;
};
