/*
 * Draws a stitch pattern into a widget and offers its size as text and as thumbnails. The drawer
 * picks the path: a widget whose name belongs to a view goes through drawViewed with that view's
 * mapping and colours, while any other goes through draw with a mapping computed from its style
 * bits. Both paths lay down background marks first, then the stitches, and last a pass over the
 * finished pixels that takes a line colour as its key, so the order matters. Parameter reads go
 * through one helper and the snapshot's current layer. The line colours and the display width are
 * static and shared by all snapshots.
 */
#include "UICSew/CUICSewStitchSnapshot.h"

#include "UICSew/CStitchThumbnail.h"
#include "UICSew/CUICSewStitchView.h"
#include "UICSew/SewParamIds.h"

#include "PARI/CCurrentValueTable.h"
#include "PARI/CVariant.h"
#include "UIF/CUIFBitmapDrawer.h"
#include "UIF/CUIFLoadableBitmapProvider.h"
#include "UIF/CUIFWidget.h"

#include "OSSI/Assert.h"

#include "kit/L32Screen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace UICSew {

namespace {

constexpr const char* kCUICSewStitchSnapshotSource = "CUICSewStitchSnapshot";

using param::SEW_PERMANENT_REVERSE_Y;
using param::VXK_ALLOWED_NEEDLE_BAR_RANGE;
using param::VXK_ALLOWED_NEEDLE_PENETRATION_RANGE;

// In model units: millimetresToModel makes 1000 of a millimetre, so the grid lines stand 10 mm
// apart.
constexpr std::int32_t kGridStepUICSewStitchSnapshot = 10000;
// A grid over a widget never needs more lines than this; it also ends the
// loop when a mapping does not advance.
constexpr int kMaxGridLinesUICSewStitchSnapshot = 2000;
constexpr PegColor kGridColour = pegRgb(180, 180, 180);
constexpr std::int32_t kSegmentIndexId = 70;
constexpr std::int32_t kTaperingActiveId = 301;
constexpr const char* kMarkerNameUICSewStitchSnapshot = "forbiddenfootrange";

constexpr PegColor kBlueUICSewStitchSnapshot = pegRgb(0, 0, 255);
constexpr PegColor kWhite = pegRgb(255, 255, 255);
constexpr PegColor kGreenUICSewStitchSnapshot = pegRgb(0, 221, 0);
constexpr PegColor kEmbossLight = pegRgb(240, 240, 240);
constexpr PegColor kEmbossDark = pegRgb(160, 160, 160);
constexpr std::uint32_t kShadeLine = 180;
constexpr std::uint32_t kShadeDarkCompact = 230;
constexpr std::uint32_t kShadeDark = 160;

PegColor kitColorUICSewStitchSnapshot(const UIF::CUIFColor& colour)
{
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    colour.getRgb(red, green, blue);
    return pegRgb(red, green, blue);
}

// Replaces the top byte of the colour and keeps the lower three. A transparency of 180 puts 0xB4
// there; the value must stay within 0 to 255, as higher bits are lost in the shift.
PegColor withTransparency(PegColor colour, std::uint32_t transparency)
{
    return (colour & 0x00FFFFFFu) | (transparency << 24);
}

// The marker bitmap, looked up once for all snapshots (the cache keeps it).
UIF::IUIFBitmapProvider* markerBitmap()
{
    // The first call decides for the rest of the program: a null result is kept as well, and the
    // reference taken on a found provider is never given back.
    static UIF::CUIFLoadableBitmapProvider* const provider = [] {
        UIF::CUIFLoadableBitmapProvider* const found = UIF::getBitmapProvider(kMarkerNameUICSewStitchSnapshot);
        if (found != nullptr) {
            found->retain();
            found->setTransparentColor(255, 255, 255);
        }
        return found;
    }();
    return provider;
}

std::int32_t millimetresToModel(double millimetres)
{
    // Cuts towards zero on both sides: 1.2345 mm gives 1234 and -1.2345 mm gives -1234.
    const double value = std::trunc(millimetres * 1000.0);
    // Only NaN differs from itself. It has to be caught before the cast below, because converting
    // NaN to an integer is undefined.
    if (!(value == value)) {
        return 0;
    }
    // Limited before the cast, since converting a double outside the integer's range is undefined
    // too. The limits are symmetric, so the result can be negated without overflow.
    return static_cast<std::int32_t>(std::clamp(value, -2147483647.0, 2147483647.0));
}

}  // namespace

UIF::CUIFColor CUICSewStitchSnapshot::stitchLineColor{50, 50, 50, 0};
UIF::CUIFColor CUICSewStitchSnapshot::forbiddenRangeColor{180, 180, 180, 0};
bool CUICSewStitchSnapshot::compactThumbnails = false;
// computeMapping and drawNeedleRange raise a smaller width to kMinDisplayWidth when they use it;
// the stored value itself is not raised.
std::int32_t CUICSewStitchSnapshot::s_displayWidth = kMinDisplayWidth;

// ---- nested classes -------------------------------------------------------

void CUICSewStitchSnapshot::CDrawer::drawWithoutBitmap(PegThing* thing)
{
    UIF::CUIFWidget* const widget = UIF::CUIFWidget::asWidget(thing);
    if (widget == nullptr) {
        return;
    }
    if (CUICSewStitchView* const view = findView(widget->name())) {
        m_snapshot.drawViewed(widget, view);
        return;
    }
    m_snapshot.draw(widget);
}

// The text sits in a member buffer, so the next call overwrites what an earlier pointer shows.
const char* CUICSewStitchSnapshot::CTextProviderExtent::text()
{
    std::int32_t minX = 0;
    std::int32_t maxX = 0;
    std::int32_t minY = 0;
    std::int32_t maxY = 0;
    m_snapshot.getExtents(minX, maxX, minY, maxY, false, true);
    // Rounds to whole millimetres, widened first because the difference of two 32-bit values can
    // overflow. X from -2600 to 3100 gives (5700 + 500) / 1000 = 6, and Y from 0 to 12400 gives
    // 12, hence "6x12".
    const long long width = (static_cast<long long>(maxX) - minX + 500) / 1000;
    const long long length = (static_cast<long long>(maxY) - minY + 500) / 1000;
    std::snprintf(m_text, sizeof(m_text), "%lldx%lld", width, length);
    return m_text;
}

CUICSewStitchSnapshot::CPatternTypeIcons::CIcon::CIcon(std::int32_t type, UIF::IUIFBitmapProvider* bitmap)
    : m_type(type), m_bitmap(bitmap)
{
    if (m_bitmap != nullptr) {
        m_bitmap->retain();
    }
}

CUICSewStitchSnapshot::CPatternTypeIcons::CIcon::~CIcon()
{
    if (m_bitmap != nullptr) {
        m_bitmap->release();
    }
}

CUICSewStitchSnapshot::CPatternTypeIcons::~CPatternTypeIcons()
{
    for (CIcon* icon : m_icons) {
        delete icon;
    }
}

void CUICSewStitchSnapshot::CPatternTypeIcons::add(std::int32_t type, UIF::IUIFBitmapProvider* bitmap)
{
    // A second icon for a type is dropped without touching its count: a
    // provider nobody has retained yet (a cached one) must not be destroyed.
    if (bitmap == nullptr || find(type) != nullptr) {
        return;
    }
    m_icons.push_back(new CIcon(type, bitmap));
}

// Null means that the type has no icon and nothing else, because add refuses a null bitmap; add
// itself relies on this to spot duplicates.
UIF::IUIFBitmapProvider* CUICSewStitchSnapshot::CPatternTypeIcons::find(std::int32_t type) const
{
    for (const CIcon* icon : m_icons) {
        if (icon->type() == type) {
            return icon->bitmap();
        }
    }
    return nullptr;
}

CUICSewStitchSnapshot::CActionSetPatternTypeIcon::CActionSetPatternTypeIcon(std::int32_t type,
                                                                            UIF::IUIFBitmapProvider* bitmap,
                                                                            CPatternTypeIcons& icons)
    : m_type(type), m_bitmap(bitmap), m_icons(icons)
{
    // The action holds its own reference, so the bitmap outlasts the wait until run. The icon list
    // takes another one when it accepts the bitmap.
    if (m_bitmap != nullptr) {
        m_bitmap->retain();
    }
}

CUICSewStitchSnapshot::CActionSetPatternTypeIcon::~CActionSetPatternTypeIcon()
{
    if (m_bitmap != nullptr) {
        m_bitmap->release();
    }
}

void CUICSewStitchSnapshot::CActionSetPatternTypeIcon::run(float /*context*/)
{
    // Running the action again changes nothing, since add ignores a type it already knows.
    m_icons.add(m_type, m_bitmap);
}

// ---- the snapshot -----------------------------------------------------------

CUICSewStitchSnapshot::CUICSewStitchSnapshot() : m_drawer(new CDrawer(*this))
{
    m_drawer->retain();
}

CUICSewStitchSnapshot::~CUICSewStitchSnapshot()
{
    m_drawer->release();
    // Null unless getExtentText was called, as the provider is made on first use.
    if (m_extentText != nullptr) {
        m_extentText->release();
    }
}

// Chooses between three scales: a sideways fit, a fit of the whole pattern into the widget, or a
// fixed scale where the display width fills the widget's width. Whichever is chosen, the first-row
// style can still move the vertical origin at the end.
void CUICSewStitchSnapshot::computeMapping(UIF::CUIFWidget* widget, CSnapshotMapping& mapping)
{
    const std::uint16_t style = widget->getStyle();
    const bool tiled = (style & kStyleTiled) != 0;
    const std::int32_t window = std::max(s_displayWidth, kMinDisplayWidth);
    std::int32_t minX = 0;
    std::int32_t maxX = 0;
    std::int32_t minY = 0;
    std::int32_t maxY = 0;
    getExtents(minX, maxX, minY, maxY, (style & kStyleExtentFlag) != 0, tiled);

    const bool sideways = (style & (kStyleSidewaysSameScale | kStyleSideways)) != 0;
    // The sideways styles take precedence over the wide margin. The inset of 2 stays even when the
    // pattern refuses the sideways fit and one of the other scales is used.
    const int inset = sideways ? 2 : ((style & kStyleWideMargin) != 0 ? 8 : 5);
    const PegRect& r = widget->getRect();
    const PegRect inner(r.left + inset, r.top + inset, r.right - inset, r.bottom - inset);

    if (sideways && allowsSidewaysFit()) {
        mapping.fitToRectSideways(minX, minY, maxX, maxY, inner.left, inner.top, inner.right, inner.bottom,
                                  (style & kStyleSidewaysSameScale) != 0);
    } else {
        // Allows the pattern 300 units beyond the window on each side before it is scaled down.
        // With a window of 9000 the limit is 4800 either way. The compact style keeps the fixed
        // scale even beyond that, and the tiled style always fits.
        const std::int32_t half = (window + 600) / 2;
        if (((minX < -half || maxX > half) && (style & kStyleCompact) == 0) || tiled) {
            mapping.fitToRect(minX, minY, maxX, maxY, inner.left, inner.top, inner.right, inner.bottom, true);
            // A fifth of margin, the span cut down to a multiple of its step.
            std::int64_t span = mapping.modelSpanX() + mapping.modelSpanX() / 5;
            // A fitted span of 21000 grows to 25200; the step is (25200 / 5000) * 1000 = 5000, so
            // the span becomes 25000. Below 5000 the division gives 0, and the minimum of 1 avoids
            // a remainder by zero and leaves the span as it is.
            const std::int64_t step = std::max<std::int64_t>(1, (span / 5000) * 1000);
            span -= span % step;
            // The added fifth can pass the 32-bit range, which is why the sum is 64-bit. A span
            // that does not fit leaves the mapping as fitToRect set it.
            if (span > 0 && span <= 2147483647) {
                mapping.setModelSpans(static_cast<std::int32_t>(span), static_cast<std::int32_t>(span));
            }
        } else {
            bool reverse = false;
            readBool(SEW_PERMANENT_REVERSE_Y, reverse);
            // The width serves for both axes, so stitches keep their proportions: 180 pixels over
            // a window of 9000 are 50 units a pixel in x and y. The height plays no part, so a
            // long pattern can run out of the widget.
            mapping.setPixelSpans(inner.width(), inner.width());
            mapping.setModelSpans(window, window);
            mapping.setModelOriginX(0);
            mapping.setPixelOriginX((inner.left + inner.right) / 2);
            // The sewing start is pinned to an edge: the smallest y to the top, or with permanent
            // reverse the largest y to the bottom. The pattern then grows towards the opposite
            // edge.
            mapping.setPixelOriginY(reverse ? inner.bottom : inner.top);
            mapping.setModelOriginY(reverse ? maxY : minY);
            if ((style & kStyleFitWhenCut) != 0) {
                // Maps the far end of the pattern and tests it against the edge opposite the
                // pinned one. It captures by reference, so the second call below sees the extents
                // read in between.
                const auto leavesWidget = [&] {
                    std::int32_t x = 0;
                    std::int32_t y = reverse ? minY : maxY;
                    mapping.toPixel(x, y);
                    return reverse ? y < inner.top : y > inner.bottom;
                };
                if (leavesWidget()) {
                    // The extents are read again with other flags before the fixed scale is given
                    // up; only if the end still sticks out is the pattern shrunk to fit.
                    getExtents(minX, maxX, minY, maxY, false, true);
                    if (leavesWidget()) {
                        mapping.fitToRect(minX, minY, maxX, maxY, inner.left, inner.top, inner.right, inner.bottom,
                                          true);
                    }
                }
            }
        }
    }
    // Comes last because each branch above sets its own vertical origin, which this must override,
    // also for a reversed pattern.
    if ((style & kStyleFirstRowAtTop) != 0) {
        mapping.setPixelOriginY(inner.top);
        mapping.setModelOriginY(minY);
    }
}

void CUICSewStitchSnapshot::draw(UIF::CUIFWidget* widget)
{
    L32Screen* const screen = PegThing::screen();
    if (widget == nullptr || screen == nullptr) {
        return;
    }
    const std::uint16_t style = widget->getStyle();
    const bool overlay = (style & kStyleOverlay) != 0;
    // An overlay draws only the forbidden bands, so without the range style it has nothing to
    // draw.
    if (overlay && (style & kStyleShowRange) == 0) {
        return;
    }
    bool showRange = false;
    // Sideways and tiled pictures never show the range. A compact one follows its style bit; for
    // the others the bit does not count and isNeedleRangeHidden decides.
    if ((style & (kStyleSidewaysSameScale | kStyleSideways | kStyleTiled)) == 0) {
        showRange = (style & kStyleCompact) != 0 ? (style & kStyleShowRange) != 0 : !isNeedleRangeHidden();
    }
    CSnapshotMapping mapping;
    computeMapping(widget, mapping);

    PegPoint anchor{};
    // The bands go down before the grid and the stitches, which would otherwise be covered. The
    // anchor is meaningful only when the call returns true.
    const bool hasAnchor = showRange && drawNeedleRange(widget, mapping, anchor);
    if (hasAnchor && !overlay) {
        UIF::IUIFBitmapProvider* const marker = markerBitmap();
        const PegBitmap* const picture = marker != nullptr ? marker->bitmap() : nullptr;
        if (picture != nullptr) {
            screen->bitmap(PegPoint{static_cast<std::int16_t>(anchor.x + 2), static_cast<std::int16_t>(anchor.y + 2)},
                           *picture);
        }
    }
    if (overlay) {
        return;
    }
    if ((style & kStyleGrid) != 0) {
        drawGrid(widget, mapping, kGridColour);
    }
    drawContent(mapping, widget, (style & kStyleTiled) != 0);
    finishStitchLines(widget, false);
}

void CUICSewStitchSnapshot::setUseDefaultLayer(bool useDefault)
{
    // Affects every later read through readBool, readLong, readFloat and readDoubles, since they
    // all go through readValue; nothing is redrawn here.
    m_parameterLayer = useDefault ? PARI::kLayerDefault : PARI::kLayerTemp;
}

void CUICSewStitchSnapshot::registerCallback(ISewStitchSnapshotCB* observer, bool add)
{
    if (observer == nullptr) {
        return;
    }
    // Adding an observer twice keeps one entry and removing an unknown one does nothing. No
    // reference is taken, so an observer has to unregister before it goes.
    const auto it = std::find(m_observers.begin(), m_observers.end(), observer);
    if (!add) {
        if (it != m_observers.end()) {
            m_observers.erase(it);
        }
    } else if (it == m_observers.end()) {
        m_observers.push_back(observer);
    }
}

CUICSewStitchSnapshot::CTextProviderExtent* CUICSewStitchSnapshot::getExtentText()
{
    if (m_extentText == nullptr) {
        m_extentText = new CTextProviderExtent(*this);
        m_extentText->retain();
    }
    // The snapshot keeps its own reference and returns the same provider each time; a caller that
    // wants to hold it longer needs a reference of its own.
    return m_extentText;
}

void CUICSewStitchSnapshot::drawViewed(UIF::CUIFWidget* widget, CUICSewStitchView* view)
{
    L32Screen* const screen = PegThing::screen();
    if (widget == nullptr || view == nullptr || screen == nullptr || (widget->getStyle() & kStyleOverlay) != 0) {
        return;
    }
    // Has to come first, because the grid below is drawn with the view's mapping.
    view->updateMapping(widget, this);
    if (view->gridColor) {
        drawGrid(widget, view->mapping,
                 withTransparency(kitColorUICSewStitchSnapshot(*view->gridColor), view->gridColor->alpha()));
    }
    // In manual segment or tapering mode the current segment is highlighted
    // for this drawing only.
    const bool segmentBorrowed = view->highlightSegment == -1 && isSegmentModeActive();
    // The highlight is -1 here, so an unreadable segment index leaves it at -1. Setting it back
    // after the drawing makes the next one read the index afresh instead of keeping an old
    // segment.
    if (segmentBorrowed) {
        std::int32_t segment = -1;
        readLong(kSegmentIndexId, segment);
        view->highlightSegment = segment;
    }
    drawWithView(widget, view);
    if (segmentBorrowed) {
        view->highlightSegment = -1;
    }
    if (view->isTransitionRunning()) {
        return;
    }
    const UIF::CUIFColor* key = nullptr;
    // Mode 1 shades the line colour and mode 2 the highlight colour if that is in use. In any
    // other case the key stays null and the pixel pass is skipped.
    if (view->shadowMode == 1) {
        key = &view->lineColor;
    } else if (view->shadowMode == 2 && view->highlightColor.isUsed()) {
        key = &view->highlightColor;
    }
    const PegRect rect = widget->getRect();
    if (key == nullptr || rect.isEmpty()) {
        return;
    }
    const PegColor line = kitColorUICSewStitchSnapshot(*key);
    UIF::CUIFBitmapDrawer pixels(screen, rect);
    pixels.bevel(line, withTransparency(line, kShadeLine), withTransparency(pegRgb(0, 0, 0), kShadeLine));
}

bool CUICSewStitchSnapshot::isSegmentModeActive() const
{
    std::int32_t active = 0;
    // A readable manual value settles the answer, even when it is 0: with manual 0 the tapering
    // parameter is not looked at. That one counts only while the manual value is unset or not a
    // scalar.
    if (readLong(param::SEW_MANUAL_IS_ACTIVE, active)) {
        return active != 0;
    }
    return readLong(kTaperingActiveId, active) && active != 0;
}

// Must follow the drawing of the content, as it works on pixels already on the screen. The compact
// argument only picks the dark shade, and only for widgets with the compact style.
void CUICSewStitchSnapshot::finishStitchLines(UIF::CUIFWidget* widget, bool compact)
{
    L32Screen* const screen = PegThing::screen();
    if (widget == nullptr || screen == nullptr) {
        return;
    }
    const PegColor line = kitColorUICSewStitchSnapshot(stitchLineColor);
    PegRect rect = widget->getRect();
    if ((widget->getStyle() & kStyleCompact) != 0) {
        UIF::CUIFBitmapDrawer pixels(screen, rect);
        pixels.bevel(line, withTransparency(line, kShadeLine),
                     withTransparency(pegRgb(0, 0, 0), compact ? kShadeDarkCompact : kShadeDark));
        return;
    }
    const UIF::CUIFVisualAspect* const look = widget->currentVisualAspect();
    // Leaves out the outer 3 pixels when the frame style is not 1, so the pass does not touch the
    // frame there. Without a visual aspect the whole rectangle is used.
    if (look != nullptr && look->frameStyle() != 1) {
        rect = PegRect(rect.left + 3, rect.top + 3, rect.right - 3, rect.bottom - 3);
    }
    if (rect.isEmpty()) {
        return;
    }
    UIF::CUIFBitmapDrawer pixels(screen, rect);
    pixels.markEdges(line, kBlueUICSewStitchSnapshot, kWhite, kGreenUICSewStitchSnapshot, kEmbossLight, kEmbossDark);
}

PARI::CParameter* CUICSewStitchSnapshot::createThumbnail(std::int32_t width, std::int32_t height, bool sideways,
                                                         bool sameScale, bool useSaveView)
{
    // The helper is a temporary working on this snapshot and is gone when the call returns; only
    // the parameter it made remains.
    return CStitchThumbnail(*this).create(width, height, sideways, sameScale, useSaveView);
}

PARI::CParameter* CUICSewStitchSnapshot::createHistoryThumbnail(std::int32_t width, std::int32_t height)
{
    return CStitchThumbnail(*this).createHistory(width, height);
}

bool CUICSewStitchSnapshot::setDisplayWidth(std::int32_t micrometres)
{
    // Returns true only for a real change, so the caller can tell whether pictures are out of
    // date. The width is static and counts for all snapshots.
    if (micrometres == s_displayWidth) {
        return false;
    }
    VXK_CHECK(micrometres >= 1, kCUICSewStitchSnapshotSource, 1);
    s_displayWidth = micrometres;
    return true;
}

CUICSewStitchSnapshot::CPatternTypeIcons& CUICSewStitchSnapshot::patternTypeIcons()
{
    // Lives for the whole program; the sewing window fills it once.
    static CPatternTypeIcons* const icons = new CPatternTypeIcons();
    return *icons;
}

CUICSewStitchSnapshot::CActionSetPatternTypeIcon* CUICSewStitchSnapshot::createActionSetPatternTypeIcon(
    std::int32_t type, UIF::IUIFBitmapProvider* bitmap)
{
    return new CActionSetPatternTypeIcon(type, bitmap, patternTypeIcons());
}

CUICSewStitchView* CUICSewStitchSnapshot::findView(const char* name)
{
    return CUICSewStitchView::findView(name);
}

// ---- helpers ----------------------------------------------------------------

bool CUICSewStitchSnapshot::drawNeedleRange(UIF::CUIFWidget* widget, const CSnapshotMapping& mapping, PegPoint& anchor)
{
    // A value of another type (from a script or the host) counts as not set.
    std::vector<double> values;
    if (!readDoubles(VXK_ALLOWED_NEEDLE_PENETRATION_RANGE, values)) {
        return false;
    }
    const PegRect& r = widget->getRect();
    // The 5 pixels at each side match the usual inset in computeMapping, while the height is not
    // inset.
    const PegRect band(r.left + 5, r.top, r.right - 5, r.bottom);
    bool hasAnchor = false;
    const std::int32_t window = std::max(s_displayWidth, kMinDisplayWidth);
    // A single allowed range at least as wide as the window leaves nothing to forbid, so the
    // method ends here unless the needle bar range is set and empty. In that case the anchor is
    // fixed at the band's corner, and the fills below no longer move it.
    if (values.size() == 2 && millimetresToModel(values[1] - values[0]) >= window) {
        std::vector<double> bar;
        if (!readDoubles(VXK_ALLOWED_NEEDLE_BAR_RANGE, bar) || !bar.empty()) {
            return false;
        }
        anchor = PegPoint{band.left, band.top};
        hasAnchor = true;
    }
    L32Screen* const screen = PegThing::screen();
    PegBrush brush;
    brush.fillColor = kitColorUICSewStitchSnapshot(forbiddenRangeColor);
    brush.lineColor = brush.fillColor;
    brush.flags = PegBrush::kFill;
    brush.width = 1;
    // Limits the pixels to the 16-bit range of the screen's points, since a strongly enlarged
    // mapping can go far beyond it. The first fill also sets the anchor, which therefore marks the
    // leftmost forbidden band.
    const auto fill = [&](std::int64_t from, std::int64_t to) {
        const std::int64_t left = std::max<std::int64_t>(from, -32768);
        const std::int64_t right = std::min<std::int64_t>(to, 32767);
        screen->rectangle(PegRect(static_cast<int>(left), band.top, static_cast<int>(right), band.bottom), brush);
        if (!hasAnchor) {
            anchor = PegPoint{static_cast<std::int16_t>(std::clamp<std::int64_t>(left, -32768, 32767)), band.top};
            hasAnchor = true;
        }
    };
    // Holds the end of the last allowed range, and the gap up to the next one is filled. With a
    // band from 5 to 195, x = 0 at pixel 100 and 50 units a pixel, an allowed range of -2 to 2 mm
    // maps to 60 and 140, so 5 to 60 and 140 to 195 are filled.
    std::int64_t position = band.left;
    // The values are from/to pairs in millimetres and must come in ascending order, as the
    // position simply jumps to each pair's end. An odd last value is ignored. An empty list skips
    // the loop, and the whole band is filled as forbidden.
    for (std::size_t i = 0; i + 1 < values.size(); i += 2) {
        const std::int64_t a = mapping.pixelX(millimetresToModel(values[i]));
        if (a > position) {
            fill(position, a);
        }
        position = mapping.pixelX(millimetresToModel(values[i + 1]));
    }
    if (band.right > position) {
        fill(position, band.right);
    }
    return hasAnchor;
}

// The screen is not tested here; draw and drawViewed do so before they call.
void CUICSewStitchSnapshot::drawGrid(UIF::CUIFWidget* widget, const CSnapshotMapping& mapping, PegColor colour)
{
    L32Screen* const screen = PegThing::screen();
    const PegRect& r = widget->getRect();
    const auto vertical = [&](std::int32_t px) { screen->line(px, r.top, px, r.bottom, colour); };
    const auto horizontal = [&](std::int32_t py) { screen->line(r.left, py, r.right, py, colour); };
    // Outward from 0 in both directions, while the line lies inside and
    // moves on.
    std::int32_t previous = 0;
    for (int i = 0; i < kMaxGridLinesUICSewStitchSnapshot; ++i) {
        const std::int32_t px = mapping.pixelX(i * kGridStepUICSewStitchSnapshot);
        // The line at 0 has no predecessor to compare with, hence the test on i. When the scale is
        // so small that two lines share a pixel, the loop ends.
        if (px >= r.right || (i > 0 && px <= previous)) {
            break;
        }
        vertical(px);
        previous = px;
    }
    // Starts again from the line at 0, which is already drawn, so this direction begins at 1.
    previous = mapping.pixelX(0);
    for (int i = 1; i < kMaxGridLinesUICSewStitchSnapshot; ++i) {
        const std::int32_t px = mapping.pixelX(-i * kGridStepUICSewStitchSnapshot);
        if (px <= r.left || px >= previous) {
            break;
        }
        vertical(px);
        previous = px;
    }
    for (int i = 0; i < kMaxGridLinesUICSewStitchSnapshot; ++i) {
        const std::int32_t py = mapping.pixelY(i * kGridStepUICSewStitchSnapshot);
        if (py >= r.bottom || (i > 0 && py <= previous)) {
            break;
        }
        horizontal(py);
        previous = py;
    }
    previous = mapping.pixelY(0);
    for (int i = 1; i < kMaxGridLinesUICSewStitchSnapshot; ++i) {
        const std::int32_t py = mapping.pixelY(-i * kGridStepUICSewStitchSnapshot);
        if (py <= r.top || py >= previous) {
            break;
        }
        horizontal(py);
        previous = py;
    }
}

// On failure the value is left untouched, so the caller's initial value serves as the default, as
// the reverse flag in computeMapping does.
bool CUICSewStitchSnapshot::readBool(std::int32_t id, bool& value) const
{
    const PARI::CParameterRef parameter = PARI::getParameter(id);
    const PARI::CVariant* const found = readValue(parameter);
    if (found == nullptr || !found->isScalar()) {
        return false;
    }
    value = found->getBool();
    return true;
}

bool CUICSewStitchSnapshot::readLong(std::int32_t id, std::int32_t& value) const
{
    const PARI::CParameterRef parameter = PARI::getParameter(id);
    const PARI::CVariant* const found = readValue(parameter);
    if (found == nullptr || !found->isScalar()) {
        return false;
    }
    value = found->getLong();
    return true;
}

bool CUICSewStitchSnapshot::readFloat(std::int32_t id, float& value) const
{
    const PARI::CParameterRef parameter = PARI::getParameter(id);
    const PARI::CVariant* const found = readValue(parameter);
    if (found == nullptr || !found->isScalar()) {
        return false;
    }
    value = found->getFloat();
    return true;
}

bool CUICSewStitchSnapshot::readDoubles(std::int32_t id, std::vector<double>& values) const
{
    const PARI::CParameterRef parameter = PARI::getParameter(id);
    const PARI::CVariant* const found = readValue(parameter);
    // An empty vector counts as success and differs from an unset value: drawNeedleRange draws
    // nothing for the one and forbids the whole band for the other.
    if (found == nullptr || !found->isDoubleVector()) {
        return false;
    }
    values = found->getDoubleVector();
    return true;
}

const PARI::CVariant* CUICSewStitchSnapshot::readValue(const PARI::CParameterRef& parameter) const
{
    const auto layer = static_cast<PARI::EParamLayer>(m_parameterLayer);
    // Asks with the same layer and flag as getValue below, so the value is fetched only where it
    // is known to be set. Null tells the readers that there is none.
    if (!PARI::isParameterValueSet(parameter, layer, true)) {
        return nullptr;
    }
    return parameter->getValue(layer, true);
}

}  // namespace UICSew
