#include "UICSew/CUIStitchEditorDrawer.h"

#include "UICSew/CUICSewStitchView.h"

#include "UIF/CUIFLoadableBitmapProvider.h"
#include "UIF/CUIFWidget.h"

#include "kit/L32Screen.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace UICSew {

namespace {

using CEditorPoint = CUIStitchEditor::CEditorPoint;

// Loops over grid lines end here, also when a mapping does not advance.
constexpr int kMaxGridLinesUIStitchEditorDrawer = 2000;

PegColor kitColorUIStitchEditorDrawer(const UIF::CUIFColor& colour)
{
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    colour.getRgb(red, green, blue);
    return pegRgb(red, green, blue);
}

// With the colour's alpha as the screen's transparency.
PegColor blendedColor(const UIF::CUIFColor& colour)
{
    return (kitColorUIStitchEditorDrawer(colour) & 0x00FFFFFFu) | (static_cast<PegColor>(colour.alpha()) << 24);
}

// The marker bitmap, looked up once for all editors (the cache keeps it).
UIF::IUIFBitmapProvider* penetrationMarkerUIStitchEditorDrawer()
{
    static UIF::CUIFLoadableBitmapProvider* const provider = [] {
        UIF::CUIFLoadableBitmapProvider* const found = UIF::getBitmapProvider(CUIStitchEditor::CDrawer::kMarkerName);
        if (found != nullptr) {
            found->retain();
            found->setTransparentColor(255, 255, 255);
        }
        return found;
    }();
    return provider;
}

PegPoint pixelOfUIStitchEditorDrawer(const CSnapshotMapping& mapping, std::int32_t x, std::int32_t y)
{
    mapping.toPixel(x, y);
    return PegPoint{static_cast<std::int16_t>(std::clamp(x, -32768, 32767)),
                    static_cast<std::int16_t>(std::clamp(y, -32768, 32767))};
}

std::int32_t clampPositionUIStitchEditorDrawer(std::int64_t value)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// The first multiple of `step` at or above `value`.
std::int64_t firstMultipleFrom(std::int64_t value, std::int64_t step)
{
    const std::int64_t down = value / step * step;
    return down < value ? down + step : down;
}

}  // namespace

void CUIStitchEditor::CDrawer::drawWithoutBitmap(PegThing* thing)
{
    UIF::CUIFWidget* const widget = UIF::CUIFWidget::asWidget(thing);
    if (widget == nullptr) {
        return;
    }
    if (CUICSewStitchView* const view = CUICSewStitchView::findView(widget->name())) {
        drawInto(widget, *view);
    }
}

void CUIStitchEditor::CDrawer::drawInto(UIF::CUIFWidget* widget, CUICSewStitchView& view)
{
    L32Screen* const screen = PegThing::screen();
    if (widget == nullptr || screen == nullptr) {
        return;
    }
    const PegRect rect = widget->getRect();
    if (rect.isEmpty()) {
        return;
    }
    const bool editorView = widget->name() != nullptr && std::strcmp(widget->name(), kEditorViewName) == 0;
    if (editorView && m_editor.needsRecentre()) {
        recentre(rect, view);
    }
    anchor(rect, view, editorView);

    const PegRect previousClip = screen->getClip();
    screen->setClip(previousClip.isEmpty() ? rect : previousClip.intersect(rect));
    drawBand(rect, view);
    const bool smallMarkers = drawBackground(rect, view);
    drawPattern(rect, view, smallMarkers);
    drawMarkers(view);
    screen->setClip(previousClip);
}

void CUIStitchEditor::CDrawer::recentre(const PegRect& rect, CUICSewStitchView& view)
{
    CSnapshotMapping& mapping = view.mapping;
    const CEditorPoint* const point =
        m_editor.playingPoint() != nullptr ? m_editor.playingPoint() : m_editor.selectedPoint();
    if (point != nullptr) {
        const PegPoint at = pixelOfUIStitchEditorDrawer(mapping, point->x, point->y);
        const std::int32_t left = rect.left + kRecentreMarginX;
        const std::int32_t right = rect.right - kRecentreMarginX;
        const std::int32_t top = rect.top + kRecentreMarginY;
        const std::int32_t bottom = rect.bottom - kRecentreMarginY;
        if (at.x < left) {
            mapping.setPixelOriginX(mapping.pixelOriginX() + (left - at.x));
        } else if (at.x > right) {
            mapping.setPixelOriginX(mapping.pixelOriginX() - (at.x - right));
        }
        if (at.y < top) {
            mapping.setPixelOriginY(mapping.pixelOriginY() + (top - at.y));
        } else if (at.y > bottom) {
            mapping.setPixelOriginY(mapping.pixelOriginY() - (at.y - bottom));
        }
    } else {
        mapping.setPixelOriginX((rect.left + rect.right) / 2);
        mapping.setModelOriginX(0);
        mapping.setPixelOriginY(rect.top);
        mapping.setModelOriginY(0);
    }
    m_editor.setRecentre(false);
}

void CUIStitchEditor::CDrawer::anchor(const PegRect& rect, CUICSewStitchView& view, bool editorView)
{
    CSnapshotMapping& mapping = view.mapping;
    if (editorView) {
        // The model position under the centre becomes the origin: the
        // picture stays where it is.
        std::int32_t centreX = (rect.left + rect.right) / 2;
        std::int32_t centreY = (rect.top + rect.bottom) / 2;
        std::int32_t modelX = centreX;
        std::int32_t modelY = centreY;
        mapping.toModel(modelX, modelY);
        mapping.setPixelOriginX(centreX);
        mapping.setPixelOriginY(centreY);
        mapping.setModelOriginX(m_editor.widthLock() > 0.0f ? 0 : modelX);
        mapping.setModelOriginY(modelY);
        return;
    }
    std::int32_t lowest = 0;
    if (const CEditorPoint* point = m_editor.firstPoint()) {
        lowest = point->y;
        for (; point != nullptr; point = point->next) {
            lowest = std::min(lowest, point->y);
        }
    }
    mapping.setPixelOriginY(rect.top);
    mapping.setModelOriginY(lowest);
}

void CUIStitchEditor::CDrawer::drawBand(const PegRect& rect, const CUICSewStitchView& view)
{
    const float lock = m_editor.widthLock();
    if (!view.gridColor || !(lock > 0.0f)) {
        return;
    }
    const std::int32_t half = clampPositionUIStitchEditorDrawer(static_cast<std::int64_t>(lock * 1000.0f / 2.0f));
    const PegPoint from = pixelOfUIStitchEditorDrawer(view.mapping, -half, 0);
    const PegPoint to = pixelOfUIStitchEditorDrawer(view.mapping, half, 0);
    PegBrush brush;
    brush.lineColor = kitColorUIStitchEditorDrawer(*view.gridColor);
    brush.width = 1;
    PegThing::screen()->rectangle(PegRect(std::min(from.x, to.x), rect.top, std::max(from.x, to.x), rect.bottom),
                                  brush);
}

bool CUIStitchEditor::CDrawer::drawBackground(const PegRect& rect, const CUICSewStitchView& view)
{
    const CSnapshotMapping& mapping = view.mapping;
    const std::int64_t pixelsPerMillimetre = static_cast<std::int64_t>(mapping.pixelX(kGridStep)) - mapping.pixelX(0);
    if (!view.gridColor || pixelsPerMillimetre <= kGridPixelsPerMillimetre) {
        return false;
    }
    L32Screen* const screen = PegThing::screen();
    const PegColor colour = blendedColor(*view.gridColor);
    std::int32_t lowX = rect.left;
    std::int32_t lowY = rect.top;
    std::int32_t highX = rect.right;
    std::int32_t highY = rect.bottom;
    mapping.toModel(lowX, lowY);
    mapping.toModel(highX, highY);
    const std::int64_t startX = firstMultipleFrom(std::min(lowX, highX), kGridStep);
    const std::int64_t startY = firstMultipleFrom(std::min(lowY, highY), kGridStep);
    const std::int64_t endX = std::max(lowX, highX);
    const std::int64_t endY = std::max(lowY, highY);
    if (m_editor.isGridMode()) {
        int lines = 0;
        for (std::int64_t x = startX; x <= endX && lines < kMaxGridLinesUIStitchEditorDrawer; x += kGridStep, ++lines) {
            int rows = 0;
            for (std::int64_t y = startY; y <= endY && rows < kMaxGridLinesUIStitchEditorDrawer;
                 y += kGridStep, ++rows) {
                const PegPoint at = pixelOfUIStitchEditorDrawer(mapping, clampPositionUIStitchEditorDrawer(x),
                                                                clampPositionUIStitchEditorDrawer(y));
                screen->line(at.x - kGridCrossHalf, at.y, at.x + kGridCrossHalf, at.y, colour, 1, true);
                screen->line(at.x, at.y - kGridCrossHalf, at.x, at.y + kGridCrossHalf, colour, 1, true);
            }
        }
        return true;
    }
    int lines = 0;
    for (std::int64_t x = startX; x <= endX && lines < kMaxGridLinesUIStitchEditorDrawer; x += kGridStep, ++lines) {
        const PegPoint at = pixelOfUIStitchEditorDrawer(mapping, clampPositionUIStitchEditorDrawer(x), 0);
        screen->line(at.x, rect.top, at.x, rect.bottom, colour, 1, true);
    }
    lines = 0;
    for (std::int64_t y = startY; y <= endY && lines < kMaxGridLinesUIStitchEditorDrawer; y += kGridStep, ++lines) {
        const PegPoint at = pixelOfUIStitchEditorDrawer(mapping, 0, clampPositionUIStitchEditorDrawer(y));
        screen->line(rect.left, at.y, rect.right, at.y, colour, 1, true);
    }
    return true;
}

void CUIStitchEditor::CDrawer::drawPattern(const PegRect& rect, const CUICSewStitchView& view, bool smallMarkers)
{
    const CEditorPoint* const first = m_editor.firstPoint();
    if (first == nullptr) {
        return;
    }
    L32Screen* const screen = PegThing::screen();
    const CSnapshotMapping& mapping = view.mapping;
    const bool markers = view.showNeedlePosition;
    const bool highlight = view.highlightMode != CUICSewStitchView::EHighlightMode::kNone;
    const PegColor line = kitColorUIStitchEditorDrawer(view.lineColor);
    const PegColor highlighted = kitColorUIStitchEditorDrawer(view.highlightColor);
    const CEditorPoint* const last = m_editor.lastPoint();
    // The selected range is one run of the list: a step lies in it when both its ends do.
    const std::vector<CEditorPoint*> range = m_editor.collectSelection();
    const CEditorPoint* const rangeFirst = range.empty() ? nullptr : range.front();
    const CEditorPoint* const rangeLast = range.empty() ? nullptr : range.back();
    const std::int64_t repeatStep = static_cast<std::int64_t>(last->y) - first->y;
    const std::int32_t repetitions = std::max(1, view.repeatCount);
    for (std::int32_t repetition = 0; repetition < repetitions; ++repetition) {
        const std::int64_t offset = repeatStep * repetition;
        const CEditorPoint* previous = nullptr;
        PegPoint from{};
        bool inside = false;
        bool previousInside = false;
        for (const CEditorPoint* point = first; point != nullptr; point = point->next) {
            const bool here = inside || point == rangeFirst;
            const PegPoint to =
                pixelOfUIStitchEditorDrawer(mapping, point->x, clampPositionUIStitchEditorDrawer(point->y + offset));
            if (previous != nullptr && (rect.contains(from) || rect.contains(to))) {
                const bool triple = (point->flags & kFlagTriple) != 0;
                const bool selected = highlight && previousInside && here;
                screen->line(from.x, from.y, to.x, to.y, selected ? highlighted : line,
                             triple ? kTripleLineWidth : view.lineWidth);
            }
            if (markers && smallMarkers && (point->flags & kFlagNew) == 0) {
                PegBrush brush;
                brush.lineColor = point == m_editor.rangeAnchor() ? highlighted : line;
                brush.fillColor = brush.lineColor;
                brush.flags = PegBrush::kFill;
                brush.width = 1;
                screen->rectangle(PegRect(to.x - kPointMarkerHalf, to.y - kPointMarkerHalf, to.x + kPointMarkerHalf,
                                          to.y + kPointMarkerHalf),
                                  brush);
            }
            if (markers && point == m_editor.playingPoint()) {
                return;
            }
            previous = point;
            from = to;
            previousInside = here;
            inside = here && point != rangeLast;
        }
        if (repetitions > 1) {
            const PegPoint back =
                pixelOfUIStitchEditorDrawer(mapping, first->x, clampPositionUIStitchEditorDrawer(last->y + offset));
            screen->line(from.x, from.y, back.x, back.y, line, view.lineWidth);
        }
    }
}

void CUIStitchEditor::CDrawer::drawMarkers(const CUICSewStitchView& view)
{
    if (!view.showNeedlePosition) {
        return;
    }
    if (const CEditorPoint* const playing = m_editor.playingPoint()) {
        // The backward stitch of a triple: the needle is at the point before.
        const CEditorPoint* shown = playing;
        if (m_editor.animationPhase() == 1) {
            if (const CEditorPoint* const before = m_editor.findPredecessor(playing)) {
                shown = before;
            }
        }
        drawPenetrationMarker(view, *shown);
        return;
    }
    if (const CEditorPoint* const anchored = m_editor.rangeAnchor()) {
        const PegPoint at = pixelOfUIStitchEditorDrawer(view.mapping, anchored->x, anchored->y);
        PegBrush brush;
        brush.lineColor = kitColorUIStitchEditorDrawer(view.highlightColor);
        brush.width = 1;
        PegThing::screen()->rectangle(PegRect(at.x - kAnchorMarkerHalf, at.y - kAnchorMarkerHalf,
                                              at.x + kAnchorMarkerHalf, at.y + kAnchorMarkerHalf),
                                      brush);
    }
    if (const CEditorPoint* const selected = m_editor.selectedPoint()) {
        drawPenetrationMarker(view, *selected);
    }
}

void CUIStitchEditor::CDrawer::drawPenetrationMarker(const CUICSewStitchView& view, const CEditorPoint& point)
{
    const PegPoint at = pixelOfUIStitchEditorDrawer(view.mapping, point.x, point.y);
    UIF::IUIFBitmapProvider* const provider = penetrationMarkerUIStitchEditorDrawer();
    const PegBitmap* const picture = provider != nullptr ? provider->bitmap() : nullptr;
    if (picture == nullptr) {
        return;
    }
    PegThing::screen()->bitmap(PegPoint{static_cast<std::int16_t>(at.x - picture->width / 2),
                                        static_cast<std::int16_t>(at.y - picture->height / 2)},
                               *picture);
}

}  // namespace UICSew
