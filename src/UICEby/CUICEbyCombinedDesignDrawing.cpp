// The drawing of the combined design: stop layers with light and shade, dimming, tool-layer marks, the cache of
// finished drawings and the preview images.
#include "UICEby/CUICEbyCombinedDesign.h"
#include "UICEby/CDesignFileBytes.h"

#include "UICEby/CCoordinateMapping.h"
#include "UICEby/CUICEbyCombinedDesignModels.h"
#include "UICEby/CWidgetBitmapPool.h"

#include "BTI/CByteArray.h"
#include "OSSI/Assert.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "PCC/CCatalogEntry.h"
#include "SDDI/CDeviceCatalogReader.h"
#include "SDDI/IRawContent.h"
#include "SERI/IComplexType.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "UEPI/ICombinedDesign.h"
#include "UEPI/IDesignIterator.h"
#include "UEPI/IStitchCoord.h"
#include "UEPI/IStitchIterator.h"
#include "UEPI/IStopLayer.h"
#include "UEPI/IStopLayerIterator.h"
#include "UEPI/IUepMGR.h"
#include "UIF/CUIFBitmapDrawer.h"
#include "UIF/CUIFBitmapStream.h"

#include "kit/L32Screen.h"
#include "kit/PegThing.h"
#include "oxf/OMProtected.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace UICEby {

namespace {

// Assertion code given to VXK_CHECK when a drawing method is called without a widget.
constexpr std::int32_t kAssertNoWidget = 30;
// Compared with right minus left and bottom minus top, which is one less than the pixel count, so
// a widget 141 pixels wide is the narrowest that counts as large.
constexpr std::int32_t kLargeWidget = 140;
// Below this scale a layer is drawn with single lines even when the artistic view is on.
constexpr double kArtisticScale = 0.3;
// Threshold on red + green + blue, whose largest value is 765. A normal layer that reaches it is
// darkened before drawing unless the true-colour parameter is on, since the preview background is
// white.
constexpr std::int32_t kWhiteSum = 671;
// Checked after the darkening: a colour whose sum is still above this is replaced by kTooLight,
// whose own sum is exactly 650.
constexpr std::int32_t kTooLightSum = 650;
constexpr std::int32_t kDotRadius = 2;
constexpr std::int32_t kMarkRadius = 4;
constexpr std::int32_t kLargestPreview = UIF::CUIFBitmapDrawer::kMaxSide;
constexpr PegColor kBlack = pegRgb(0, 0, 0);
constexpr PegColor kWhite = pegRgb(255, 255, 255);
// One grey for all layers that are not drawn as normal, whatever their own colour is.
constexpr PegColor kDimmed = pegRgb(200, 200, 200);
constexpr PegColor kTooLight = pegRgb(210, 210, 230);
constexpr PegColor kEndMark = pegRgb(191, 0, 0);
constexpr PegColor kFlag2Mark = pegRgb(0, 191, 0);
constexpr PegColor kFlag1Mark = pegRgb(0, 0, 191);

PegColor pegOf(const UIF::CUIFColor& colour)
{
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    colour.getRgb(red, green, blue);
    return pegRgb(red, green, blue);
}

// Serves as a cheap brightness measure. The bytes are promoted to int before the addition, so the
// sum does not wrap at 255.
std::int32_t sumOf(const UIF::CUIFColor& colour)
{
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    colour.getRgb(red, green, blue);
    return red + green + blue;
}

// Truncates towards zero, so 1.75 becomes 1 and -1.75 becomes -1. Callers that want rounding must
// round first.
std::int32_t whole(double value)
{
    // Converting a double outside the integer's range is undefined in C++, so large values are
    // held at plus or minus 1000000000. The condition is written as a negation so that NaN also
    // enters the branch; it then yields -1000000000.
    if (!(value > -1.0e9 && value < 1.0e9)) {
        return value > 0.0 ? 1000000000 : -1000000000;
    }
    return static_cast<std::int32_t>(value);
}

// The parts of a stop layer's drawing that depend on its type and the scale.
struct SLayerLook {
    std::int32_t type{0};
    std::int32_t stoneRadius{0};
    // Half the side of the square drawn around a stitch; 0 means no such marks, which is also a
    // condition for the artistic look.
    std::int32_t markSize{0};
    std::int32_t dotOffset{0};
    std::int32_t ringRadius{0};
    std::int32_t ringWidth{0};
    // When false, real stitches are shown as stones or dots and are not joined.
    bool drawsLines{true};
    bool stones{false};
    bool dots{false};
    // A non-real stitch breaks the line.
    bool breaksPath{false};
};

// Converts sizes given in design units to pixels once per layer, so the stitch walk only reads the
// result. Types without a case of their own keep plain lines.
SLayerLook lookOf(std::int32_t type, double scale)
{
    SLayerLook look;
    look.type = type;
    switch (type) {
    case 6:
        look.stoneRadius = whole(10.0 * scale);
        break;
    case 7:
        look.stoneRadius = whole(14.0 * scale);
        break;
    case 8:
        look.stoneRadius = whole(15.0 * scale);
        break;
    case 9:
        look.stoneRadius = whole(20.0 * scale);
        break;
    default:
        break;
    }
    if (type >= 6 && type <= 9) {
        // Small scales truncate the radius to 0: type 6 at scale 0.05 gives 0.5, hence 0. Raising
        // it to 1 keeps each stone a small disc instead of a single pixel.
        look.stoneRadius = std::max(1, look.stoneRadius);
        look.stones = true;
        look.drawsLines = false;
    } else if (type == 20) {
        // At scale 1.0 this is 3 and at 0.3 it is 1; below about 0.286 it is 0 and the layer falls
        // back to plain lines.
        look.markSize = whole(3.5 * scale);
    } else if (type == 21) {
        look.dotOffset = whole(30.0 * scale);
        look.dots = true;
        look.drawsLines = false;
    }
    look.ringRadius = whole(40.0 * scale);
    // The band is what lies between 15 and 40 design units from the centre. At scale 1.0 the
    // radius is 40 and the width 25, leaving a hole of radius 15.
    look.ringWidth = look.ringRadius - whole(15.0 * scale);
    look.breaksPath = (type >= 1 && type <= 5) || type == 21;
    return look;
}

// Where the strokes of one stop layer go: the pixels of a bitmap, or the kit's screen.
class CCanvas {
public:
    // The target takes precedence: when both pointers are given, strokes go into the bitmap only.
    // Neither object is owned, so both must outlive the canvas.
    CCanvas(PegOwnedBitmap* target, L32Screen* screen) : m_target(target), m_screen(screen)
    {
        if (m_target != nullptr) {
            m_drawer = std::make_unique<UIF::CUIFBitmapDrawer>(&m_target->bitmap());
        }
    }

    bool intoBitmap() const { return m_target != nullptr; }
    // False when there is neither a bitmap nor a screen; the stroke methods then do nothing, so a
    // caller can save itself the work by asking first.
    bool usable() const { return m_target != nullptr || m_screen != nullptr; }

    void line(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1, PegColor colour)
    {
        if (m_drawer != nullptr) {
            m_drawer->drawLine(x0, y0, x1, y1, colour);
        } else if (m_screen != nullptr) {
            m_screen->line(x0, y0, x1, y1, colour, 1);
        }
    }

    // The only pixel access to the bitmap in this class. Discs and rings rely on its bounds check,
    // because their centre may lie near or beyond the edge.
    void plot(std::int32_t x, std::int32_t y, PegColor colour)
    {
        if (m_target != nullptr) {
            PegBitmap& picture = m_target->bitmap();
            if (x >= 0 && y >= 0 && x < picture.width && y < picture.height) {
                // Rows are stored one after the other, width pixels each. The index is computed as
                // size_t, and the top byte of the colour is cleared so that only red, green and
                // blue are stored.
                picture.pixels[static_cast<std::size_t>(y) * picture.width + static_cast<std::size_t>(x)] =
                    colour & 0x00FFFFFFu;
            }
        } else if (m_screen != nullptr) {
            m_screen->setPixel(x, y, colour);
        }
    }

    // A filled disc, with an outline in `outline` when it differs from the fill.
    void disc(std::int32_t x, std::int32_t y, std::int32_t radius, PegColor fill, PegColor outline)
    {
        // A radius of 0 still leaves one pixel in the fill colour, so the point does not vanish.
        if (radius <= 0) {
            plot(x, y, fill);
            return;
        }
        if (m_screen != nullptr && m_target == nullptr) {
            PegBrush brush;
            brush.fillColor = fill;
            brush.lineColor = outline;
            brush.flags = PegBrush::kFill;
            brush.width = 1;
            m_screen->circle(PegPoint{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)}, radius, brush);
            return;
        }
        // Squared distances avoid a square root, and 64 bits keep the products from overflowing.
        // With radius 2 the limits are 4 and 1: the offset (1, 1) has distance 2 and belongs to
        // the outline, (1, 0) has distance 1 and is filled.
        const std::int64_t outer = static_cast<std::int64_t>(radius) * radius;
        const std::int64_t inner = static_cast<std::int64_t>(radius - 1) * (radius - 1);
        for (std::int32_t dy = -radius; dy <= radius; ++dy) {
            for (std::int32_t dx = -radius; dx <= radius; ++dx) {
                const std::int64_t distance = static_cast<std::int64_t>(dx) * dx + static_cast<std::int64_t>(dy) * dy;
                if (distance <= outer) {
                    plot(x + dx, y + dy, distance > inner ? outline : fill);
                }
            }
        }
    }

    // A ring of `radius` whose band is `width` pixels wide (inwards).
    void ring(std::int32_t x, std::int32_t y, std::int32_t radius, std::int32_t width, PegColor colour)
    {
        if (radius <= 0) {
            return;
        }
        // A width that was truncated to 0 at a small scale still gives a band of one pixel, and a
        // width above the radius gives a full disc because the inner radius stops at 0.
        const std::int32_t band = std::max(1, width);
        const std::int64_t outer = static_cast<std::int64_t>(radius) * radius;
        const std::int32_t innerRadius = std::max(0, radius - band);
        const std::int64_t inner = static_cast<std::int64_t>(innerRadius) * innerRadius;
        for (std::int32_t dy = -radius; dy <= radius; ++dy) {
            for (std::int32_t dx = -radius; dx <= radius; ++dx) {
                const std::int64_t distance = static_cast<std::int64_t>(dx) * dx + static_cast<std::int64_t>(dy) * dy;
                if (distance <= outer && distance >= inner) {
                    plot(x + dx, y + dy, colour);
                }
            }
        }
    }

private:
    PegOwnedBitmap* m_target;
    L32Screen* m_screen;
    std::unique_ptr<UIF::CUIFBitmapDrawer> m_drawer;
};

// Releases a counted design when it goes.
struct SDesignRelease {
    // unique_ptr calls its deleter only for a non-null pointer, so no check is needed here.
    void operator()(UEPI::ICombinedDesign* design) const { design->release(); }
};
using CHeldDesign = std::unique_ptr<UEPI::ICombinedDesign, SDesignRelease>;

// The reference taken here is the one that SDesignRelease gives back. The result is empty when the
// manager supplies no design, so callers must test it.
CHeldDesign newTemporaryDesign(UEPI::IUepMGR& manager)
{
    UEPI::ICombinedDesign* const design = manager.newCombinedDesign();
    if (design == nullptr) {
        return CHeldDesign();
    }
    design->addRef();
    return CHeldDesign(design);
}

}  // namespace

// ---- the drawings

void CUICEbyCombinedDesign::drawDesigns(PegThing* widget, const CCoordinateMapping& mapping, bool useCache, bool dimAll,
                                        bool smooth)
{
    if (!VXK_CHECK(widget != nullptr, kSource, kAssertNoWidget)) {
        return;
    }
    const double scale = static_cast<double>(mapping.screenExtentX()) / static_cast<double>(mapping.designExtentX());
    const PegRect& rect = widget->getRect();
    // The right and bottom edges belong to the rectangle, so left 10 and right 109 make 100
    // pixels.
    const std::int32_t width = rect.right - rect.left + 1;
    const std::int32_t height = rect.bottom - rect.top + 1;
    L32Screen* const screen = PegThing::screen();
    if (!(useCache && scale < 1.0) || width <= 0 || height <= 0) {
        drawCachedDesigns(widget, mapping, dimAll, nullptr);
        return;
    }
    // A hit needs the same size and the same mapping as the caller passed in. That is why an entry
    // keeps the original mapping beside the shifted one.
    for (const CCachedDrawing& cached : m_cachedDrawings) {
        if (cached.bitmap != nullptr && cached.bitmap->bitmap().width == width &&
            cached.bitmap->bitmap().height == height && cached.mapping == mapping) {
            if (screen != nullptr) {
                screen->bitmap(PegPoint{rect.left, rect.top}, cached.bitmap->bitmap());
            }
            return;
        }
    }
    // Makes room before the new entry is added, so that the list never grows beyond
    // kCachedDrawings. New entries go to the back, so the front is the oldest.
    while (m_cachedDrawings.size() > kCachedDrawings - 1) {
        m_cachedDrawings.pop_front();
    }
    CCachedDrawing& cached = m_cachedDrawings.emplace_back();
    cached.bitmap = bitmapPool().acquire(widget);
    cached.mapping = mapping;
    cached.shifted = mapping;
    // The bitmap has its own origin at 0, 0 while the caller's mapping aims at the widget's place
    // on the screen. The shifted copy is used for drawing only, not for lookups.
    cached.shifted.moveScreenOrigin(rect.left, rect.top);
    if (cached.bitmap == nullptr) {
        // The entry was added before its bitmap was known to exist, so it is taken out again. The
        // reference to it is dead from here on, and the drawing goes directly to the screen.
        m_cachedDrawings.pop_back();
        drawCachedDesigns(widget, mapping, dimAll, nullptr);
        return;
    }
    drawCachedDesigns(widget, cached.shifted, dimAll, cached.bitmap);
    // Softening works on the finished picture and is stored with it, so a later hit shows the
    // softened result without repeating the work.
    if (s_artisticView && smooth) {
        UIF::CUIFBitmapDrawer(&cached.bitmap->bitmap()).soften();
    }
    if (screen != nullptr) {
        screen->bitmap(PegPoint{rect.left, rect.top}, cached.bitmap->bitmap());
    }
}

// Uses the same size and mapping test as the lookup in drawDesigns; the two must stay in step, or
// the answer will not match what drawDesigns does.
bool CUICEbyCombinedDesign::isCached(const PegThing* widget, const CCoordinateMapping& mapping) const
{
    if (widget == nullptr) {
        return false;
    }
    const PegRect& rect = widget->getRect();
    return std::any_of(m_cachedDrawings.begin(), m_cachedDrawings.end(), [&](const CCachedDrawing& cached) {
        return cached.bitmap != nullptr && cached.bitmap->bitmap().width == rect.right - rect.left + 1 &&
               cached.bitmap->bitmap().height == rect.bottom - rect.top + 1 && cached.mapping == mapping;
    });
}

// Decides which layers are normal and which are dimmed, and in what order they are drawn. Whatever
// is selected comes last so that it lies on top of its dimmed neighbours. A null target sends the
// strokes to the screen.
void CUICEbyCombinedDesign::drawCachedDesigns(PegThing* widget, const CCoordinateMapping& mapping, bool dimAll,
                                              PegOwnedBitmap* target)
{
    if (m_combined == nullptr) {
        return;
    }
    const bool selectedNormal = !dimAll;
    if (m_stopLayerMode) {
        UEPI::IStopLayer* selected = nullptr;
        const UEPI::CIteratorAccess<UEPI::IStopLayerIterator*> layers = m_combined->getStopLayerIterator();
        std::int32_t index = 0;
        if (!layers.isNull()) {
            for (UEPI::IStopLayer* layer = layers->next(); layer != nullptr; layer = layers->next(), ++index) {
                // The selected layer is only remembered here and drawn after the walk. If the
                // index matches no layer, every layer is dimmed.
                if (index == m_selectedStopLayer) {
                    selected = layer;
                } else {
                    drawStopLayer(widget, mapping, layer, false, target);
                }
            }
        }
        if (selected != nullptr) {
            drawStopLayer(widget, mapping, selected, selectedNormal, target);
        }
        return;
    }
    // With no selection, or with a single design, there is nothing to set apart, so all layers
    // share one look and keep the iterator's order.
    if (m_selectedDesign < 0 || getDesignCount() <= 1) {
        const UEPI::CIteratorAccess<UEPI::IStopLayerIterator*> layers = m_combined->getStopLayerIterator();
        if (!layers.isNull()) {
            for (UEPI::IStopLayer* layer = layers->next(); layer != nullptr; layer = layers->next()) {
                drawStopLayer(widget, mapping, layer, !dimAll, target);
            }
        }
        return;
    }
    UEPI::IDesign* selected = nullptr;
    const UEPI::CIteratorAccess<UEPI::IDesignIterator*> designs = heldDesigns();
    std::int32_t index = 0;
    if (!designs.isNull()) {
        for (UEPI::IDesign* design = designs->next(); design != nullptr; design = designs->next(), ++index) {
            if (index == m_selectedDesign) {
                selected = design;
                // The loop header still advances the index on this path, so the numbering stays
                // right for the designs that follow.
                continue;
            }
            const UEPI::CIteratorAccess<UEPI::IStopLayerIterator*> layers = design->getStopLayerIterator();
            if (!layers.isNull()) {
                for (UEPI::IStopLayer* layer = layers->next(); layer != nullptr; layer = layers->next()) {
                    drawStopLayer(widget, mapping, layer, false, target);
                }
            }
        }
    }
    // The iterator access that supplied this design is still in scope, so it outlives the use of
    // the pointer.
    if (selected != nullptr) {
        const UEPI::CIteratorAccess<UEPI::IStopLayerIterator*> layers = selected->getStopLayerIterator();
        if (!layers.isNull()) {
            for (UEPI::IStopLayer* layer = layers->next(); layer != nullptr; layer = layers->next()) {
                drawStopLayer(widget, mapping, layer, selectedNormal, target);
            }
        }
    }
}

// Draws one design in normal colours directly to the screen, leaving the cache and the current
// selection out of it.
void CUICEbyCombinedDesign::drawDesign(PegThing* widget, const CCoordinateMapping& mapping, std::int32_t index)
{
    if (!VXK_CHECK(widget != nullptr, kSource, kAssertNoWidget)) {
        return;
    }
    // The hoop's own outline (index -1) is drawn by the hoop's drawing, which
    // comes with the hoop views.
    UEPI::IDesign* const design = getDesign(index);
    if (design == nullptr) {
        return;
    }
    const UEPI::CIteratorAccess<UEPI::IStopLayerIterator*> layers = design->getStopLayerIterator();
    if (layers.isNull()) {
        return;
    }
    for (UEPI::IStopLayer* layer = layers->next(); layer != nullptr; layer = layers->next()) {
        drawStopLayer(widget, mapping, layer, true, nullptr);
    }
}

void CUICEbyCombinedDesign::drawStopLayer(PegThing* widget, const CCoordinateMapping& mapping, UEPI::IStopLayer* layer,
                                          bool normal, PegOwnedBitmap* target)
{
    if (!VXK_CHECK(widget != nullptr, kSource, kAssertNoWidget)) {
        return;
    }
    drawStopLayer(widget->getRect(), mapping, layer, normal, target);
}

// Works from a rectangle instead of a widget so that previews can use it too. It settles area,
// sizes and colours first, then walks the stitches once, carrying the last drawn point and whether
// the line is still running.
void CUICEbyCombinedDesign::drawStopLayer(const PegRect& widgetRect, const CCoordinateMapping& mapping,
                                          UEPI::IStopLayer* layer, bool normal, PegOwnedBitmap* target)
{
    if (layer == nullptr) {
        return;
    }
    // A picture of its own is drawn without the screen (the preview thread).
    CCanvas canvas(target, target != nullptr ? nullptr : PegThing::screen());
    if (!canvas.usable()) {
        return;
    }
    // 1. The true-colour switch and the drawing area.
    const PARI::CParameterRef trueColourParameter = PARI::getParameter(kParamTrueColor);
    // Stays false when the parameter has no value or holds something other than a bool or a
    // number; light colours are then darkened.
    bool trueColour = false;
    if (PARI::isParameterValueSet(trueColourParameter)) {
        const PARI::CVariant* const value = trueColourParameter->getValue();
        trueColour = (value->isBool() || value->isNumeric()) && value->getBool();
    }
    // Must be in the same coordinates as the strokes: from 0, 0 for a bitmap, the widget's own
    // place for the screen.
    const PegRect area =
        target != nullptr ? PegRect(0, 0, target->bitmap().width - 1, target->bitmap().height - 1) : widgetRect;
    // 2. Sizes by the layer's type and the scale.
    const double scale = static_cast<double>(mapping.screenExtentX()) / static_cast<double>(mapping.designExtentX());
    const SLayerLook look = lookOf(getStopLayerType(layer), scale);
    // Rounds to whole design units before mapping, because designToScreen changes integers in
    // place.
    const auto toScreen = [&mapping](float x, float y, std::int32_t& sx, std::int32_t& sy) {
        sx = whole(std::round(static_cast<double>(x)));
        sy = whole(std::round(static_cast<double>(y)));
        mapping.designToScreen(sx, sy);
    };
    // 3. Layers beside the area are skipped.
    const UEPI::CDesignExtent box = getStopLayerBoundingBox(layer);
    {
        std::int32_t x0 = box.getLeft();
        std::int32_t y0 = box.getTop();
        std::int32_t x1 = box.getRight();
        std::int32_t y1 = box.getBottom();
        mapping.designToScreen(x0, y0);
        mapping.designToScreen(x1, y1);
        // Minimum and maximum put the corners in order whichever way the mapping turns them. The
        // limits are those of a signed 16-bit value, so a corner at 40000 becomes 32767.
        const PegRect mapped(std::max(-32768, std::min(x0, x1)), std::max(-32768, std::min(y0, y1)),
                             std::min(32767, std::max(x0, x1)), std::min(32767, std::max(y0, y1)));
        if (!mapped.overlaps(area)) {
            return;
        }
    }
    // 4. The smallest move drawn.
    const std::int32_t minimumStep =
        (widgetRect.right - widgetRect.left >= kLargeWidget || widgetRect.bottom - widgetRect.top >= kLargeWidget) ? 1
                                                                                                                   : 0;
    // 5. The artistic look.
    bool artistic = s_artisticView && look.markSize == 0 && scale >= kArtisticScale;
    // 6. Colours.
    UIF::CUIFColor lineColour = normal ? getStopLayerColour(layer) : UIF::CUIFColor(200, 200, 200, 0);
    PegColor line = normal ? pegOf(lineColour) : kDimmed;
    if (normal && sumOf(lineColour) >= kWhiteSum && !trueColour) {
        lineColour.changeLightness(-50);
        line = sumOf(lineColour) > kTooLightSum ? kTooLight : pegOf(lineColour);
    }
    // The colour is unpacked from the packed value instead of reusing lineColour, since grey or
    // kTooLight may have replaced it. Light and shadow thus follow the colour really drawn.
    const UIF::CUIFColor lineRecord(static_cast<std::uint8_t>((line >> 16) & 0xFF),
                                    static_cast<std::uint8_t>((line >> 8) & 0xFF),
                                    static_cast<std::uint8_t>(line & 0xFF), 0);
    UIF::CUIFColor shadowColour = lineRecord;
    shadowColour.changeLightness(artistic ? -45 : -30);
    UIF::CUIFColor lightColour = lineRecord;
    lightColour.changeLightness(artistic ? 25 : 10);
    const PegColor shadow = pegOf(shadowColour);
    const PegColor light = pegOf(lightColour);
    // 7. The close-up form.
    const bool closeUp = scale >= 1.0;
    if (closeUp) {
        artistic = false;
    }
    // Starts at the corner of the previous stitch and continues along three sides around the
    // current one. From (10, 20) to (14, 20) with n = 3 it runs (7, 17), (11, 23), (17, 23), (17,
    // 17), (11, 17).
    const auto mark = [&](std::int32_t lx, std::int32_t ly, std::int32_t x, std::int32_t y, std::int32_t n) {
        canvas.line(lx - n, ly - n, x - n, y + n, light);
        canvas.line(x - n, y + n, x + n, y + n, light);
        canvas.line(x + n, y + n, x + n, y - n, light);
        canvas.line(x + n, y - n, x - n, y - n, light);
    };
    // Joins two points. Square marks appear in a bitmap as soon as their size is at least 1, but
    // on the screen only in the close-up form.
    const auto segment = [&](std::int32_t lx, std::int32_t ly, std::int32_t x, std::int32_t y, std::uint8_t kind) {
        if (canvas.intoBitmap()) {
            if (look.type == 20 && kind == 7 && look.markSize >= 1) {
                mark(lx, ly, x, y, look.markSize);
                return;
            }
            canvas.line(lx, ly, x, y, line);
            if (artistic) {
                // The second line lies beside the first: one pixel to the right for a move of more
                // than 2 rows, otherwise one pixel down. A move from (10, 10) to (20, 11) gets its
                // partner from (10, 11) to (20, 12).
                const bool steep = std::abs(y - ly) > 2;
                const std::int32_t dx = steep ? 1 : 0;
                const std::int32_t dy = steep ? 0 : 1;
                canvas.line(lx + dx, ly + dy, x + dx, y + dy, line);
                // Plotted after both lines, which would otherwise cover it. The dark start of each
                // stitch separates it from the one before.
                canvas.plot(lx, ly, shadow);
                canvas.plot(lx + dx, ly + dy, shadow);
            }
            return;
        }
        if (closeUp && look.type == 20 && kind == 7 && look.markSize > 0) {
            mark(lx, ly, x, y, look.markSize);
            return;
        }
        canvas.line(lx, ly, x, y, line);
    };
    // Does nothing for layers that have neither stones nor dots, so the walk can call it without
    // checking the type.
    const auto stoneOrDots = [&](std::int32_t x, std::int32_t y) {
        if (look.stones) {
            canvas.disc(x, y, look.stoneRadius, line, line);
        } else if (look.dots) {
            // Three dots in a row; at scale 1.0 they stand at x - 30, x and x + 30.
            canvas.disc(x - look.dotOffset, y, kDotRadius, line, line);
            canvas.disc(x, y, kDotRadius, line, line);
            canvas.disc(x + look.dotOffset, y, kDotRadius, line, line);
        }
    };
    // 8. The walk.
    const UEPI::CIteratorAccess<UEPI::IStitchIterator*> stitches = layer->getStitchIterator();
    if (stitches.isNull()) {
        return;
    }
    // havePoint tells whether lastX and lastY are valid; path tells whether the next real stitch
    // may be joined to them.
    bool havePoint = false;
    bool path = false;
    std::int32_t lastX = 0;
    std::int32_t lastY = 0;
    for (UEPI::IStitchCoord* stitch = stitches->next(); stitch != nullptr; stitch = stitches->next()) {
        const bool real = stitch->isNeedlePointKind();
        const std::uint8_t kind = stitch->getKind();
        float fx = 0.0F;
        float fy = 0.0F;
        stitch->getPosition(fx, fy);
        std::int32_t x = 0;
        std::int32_t y = 0;
        toScreen(fx, fy, x, y);
        // Stitch points are shown only on the screen and only close up. This comes before the test
        // for the smallest move, so stitches lying close together still get their dots.
        if (!canvas.intoBitmap() && closeUp && real && area.contains(x, y)) {
            canvas.disc(x, y, kDotRadius, line, line);
            // The marks share one centre and radius, so a later one hides an earlier one: flag 1
            // wins over flag 2, and both win over the end mark.
            if (normal && (kind == 4 || kind == 5) && look.type == 0) {
                canvas.disc(x, y, kMarkRadius, kEndMark, kBlack);
            }
            if (stitch->hasFlags(2)) {
                canvas.disc(x, y, kMarkRadius, kFlag2Mark, kBlack);
            }
            if (stitch->hasFlags(1)) {
                canvas.disc(x, y, kMarkRadius, kFlag1Mark, kBlack);
            }
        }
        if (!havePoint) {
            // Nothing can be drawn before the first real stitch, which only sets the starting
            // point and, where the type has them, its stone or dots.
            if (!real) {
                if (look.breaksPath) {
                    path = false;
                }
                continue;
            }
            havePoint = true;
            lastX = x;
            lastY = y;
            stoneOrDots(x, y);
        } else {
            const bool moved = std::abs(x - lastX) > minimumStep || std::abs(y - lastY) > minimumStep;
            if (moved) {
                const PegRect span(std::min(x, lastX), std::min(y, lastY), std::max(x, lastX), std::max(y, lastY));
                const bool inside =
                    span.overlaps(area) || (span.left == span.right && span.top == span.bottom && area.contains(x, y));
                if (inside) {
                    // A real stitch after a break is not joined, but becomes the start of the next
                    // line. Non-real stitches draw no line and no stone.
                    if (real && path && look.drawsLines) {
                        segment(lastX, lastY, x, y, kind);
                    } else if (real) {
                        stoneOrDots(x, y);
                    }
                    if (!closeUp && kind == 6) {
                        canvas.ring(x, y, look.ringRadius, look.ringWidth, line);
                    }
                }
                // Updated even when the move lay outside the area, so that a line coming back in
                // starts at the right place.
                if (real) {
                    lastX = x;
                    lastY = y;
                }
            }
        }
        if (real) {
            // Kinds 4 and 5 end the line after themselves. If B in the sequence A, B, C, D has
            // kind 4, A-B and C-D are joined but B-C is not. This runs for stitches too close to
            // be drawn as well, so no break is lost.
            path = kind != 4 && kind != 5;
        } else if (look.breaksPath) {
            path = false;
        }
    }
}

// ---- the drawer of the design widgets

void CUICEbyCombinedDesign::CDrawer::drawWithoutBitmap(PegThing* widget)
{
    if (m_owner == nullptr || widget == nullptr) {
        return;
    }
    const UEPI::CDesignExtent box = m_owner->getBoundingBox(m_owner->getSelectedDesign());
    // An empty box would leave no design extent to divide by when the scale is worked out.
    if (box.isEmpty()) {
        return;
    }
    const PegRect& rect = widget->getRect();
    CCoordinateMapping mapping;
    mapping.setUp(CCoordinateMapping::SRect{box.getLeft(), box.getTop(), box.getRight(), box.getBottom()},
                  CCoordinateMapping::SRect{rect.left, rect.top, rect.right, rect.bottom}, true);
    // Passes useCache as false, so the layers go straight to the screen and the smooth argument
    // has no effect.
    m_owner->drawDesigns(widget, mapping, false, false, true);
}

// ---- preview images

PARI::CParameter* CUICEbyCombinedDesign::createPreviewImage(std::int32_t width, std::int32_t height,
                                                            UEPI::IDesign* design, bool bmp)
{
    const OMResourceGuard guard(m_lock);
    // One missing dimension replaces both, so 0 x 50 gives the default size and not a mix. The
    // defaults pass through the size check as well.
    if (width == 0 || height == 0) {
        width = s_previewWidth;
        height = s_previewHeight;
    }
    if (width < 3 || height < 3 || width > kLargestPreview || height > kLargestPreview) {
        TCSI::trace(TCSI::Channel::UICEby, TCSI::kError, TCSI::kDefault,
                    "CUICEbyCombinedDesign: no preview image of that size");
        return nullptr;
    }
    UEPI::IDesign* const of = design != nullptr ? design : m_combined;
    const UEPI::CDesignExtent box = getBoundingBox(of);
    CCoordinateMapping mapping;
    // Leaves a white border of one pixel: a width of 100 maps to columns 1 to 98. This is why the
    // smallest side accepted is 3, which leaves one column.
    mapping.setUp(CCoordinateMapping::SRect{box.getLeft(), box.getTop(), box.getRight(), box.getBottom()},
                  CCoordinateMapping::SRect{1, 1, width - 2, height - 2}, true);
    // No kit object: the preview may be made on the thumbnail generator's thread.
    const PegRect panel(0, 0, width - 1, height - 1);
    PegOwnedBitmap picture(width, height, false);
    std::fill(picture.bitmap().pixels,
              picture.bitmap().pixels + static_cast<std::size_t>(width) * static_cast<std::size_t>(height), kWhite);
    // Without any design the picture stays white and is still encoded and returned.
    if (of != nullptr) {
        const UEPI::CIteratorAccess<UEPI::IStopLayerIterator*> layers = of->getStopLayerIterator();
        if (!layers.isNull()) {
            for (UEPI::IStopLayer* layer = layers->next(); layer != nullptr; layer = layers->next()) {
                drawStopLayer(panel, mapping, layer, true, &picture);
            }
        }
    }
    const std::vector<std::uint8_t> bytes = bmp ? UIF::CUIFBitmapStream::encodeBitmapAsBmp(picture.bitmap())
                                                : UIF::CUIFBitmapStream::encodeBitmapAsPeg(picture.bitmap());
    auto* const value = new PARI::CVariant(BTI::CByteArray(bytes.data(), static_cast<std::uint32_t>(bytes.size())));
    auto* const parameter = new PARI::CParameter(static_cast<std::uint16_t>(kParamThumbnail), value);
    // The reference counted here belongs to the caller, who has to release it.
    parameter->addRef();
    return parameter;
}

PARI::CParameter* CUICEbyCombinedDesign::createPreviewImageOfFile(SDDI::CDeviceCatalogReader& reader,
                                                                  const PCC::CCatalogEntry& entry, std::int32_t width,
                                                                  std::int32_t height, bool bmp)
{
    UEPI::IUepMGR* const manager = UEPI::IUepMGR::getInstance();
    if (manager == nullptr) {
        return nullptr;
    }
    // The file is read into memory once because it may have to be loaded twice. It must outlive
    // the load calls below, whose readers refer to it.
    CDesignFileBytes content;
    if (!reader.read(content)) {
        TCSI::trace(TCSI::Channel::UICEby, TCSI::kError, TCSI::kDefault,
                    "CUICEbyCombinedDesign: " + entry.getNodeName() + " could not be read for its preview");
        return nullptr;
    }
    // Each call starts with a fresh design and a new reader on the same bytes. If loading fails,
    // the temporary design is released on the way out.
    const auto load = [&]() -> CHeldDesign {
        CHeldDesign temporary = newTemporaryDesign(*manager);
        if (temporary == nullptr) {
            return CHeldDesign();
        }
        const SDDI::CDeviceCatalogReaderRef again(new CDesignFileBytes::CReader(content));
        if (temporary->loadDesignFile(*again, entry, 0) == nullptr) {
            return CHeldDesign();
        }
        return temporary;
    };
    CHeldDesign loaded = load();
    if (loaded == nullptr || getStitchCount(loaded.get()) == 0) {
        TCSI::trace(TCSI::Channel::UICEby, TCSI::kError, TCSI::kDefault,
                    "CUICEbyCombinedDesign: " + entry.getNodeName() + " gives no design to preview");
        return nullptr;
    }
    // Skipped records mean that the design is incomplete. The count needed is what was read plus
    // what was skipped: 4000 and 1000 give 5000.
    const std::int32_t unread = loaded->getSkippedRecordCount();
    if (unread > 0) {
        const std::int64_t needed = static_cast<std::int64_t>(unread) + getStitchCount(loaded.get());
        // The partial design is let go before room is requested, so it is not held beside its
        // replacement.
        loaded.reset();
        // The capacity is compared in 64 bits first; only a number that passes is narrowed and
        // handed to makeRoomForStitches.
        if (needed > getFreeStitchCapacity() || !makeRoomForStitches(static_cast<std::int32_t>(needed))) {
            return nullptr;
        }
        loaded = load();
        // There is no third attempt: a design that is still incomplete gives no preview, not a
        // partial picture.
        if (loaded == nullptr || loaded->getSkippedRecordCount() > 0) {
            return nullptr;
        }
    }
    // The picture is fully encoded before this returns, so the temporary design can be released
    // afterwards.
    return createPreviewImage(width, height, loaded.get(), bmp);
}

}  // namespace UICEby
