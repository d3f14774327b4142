#include "UICSew/CUIStitchEditorTouchInput.h"

#include "UICSew/CUICSewStitchView.h"

#include "UIF/CUIFWidget.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>

namespace UICSew {

namespace {

using CEditorPoint = CUIStitchEditor::CEditorPoint;

bool samePosition(const CEditorPoint& a, const CEditorPoint& b)
{
    return a.x == b.x && a.y == b.y;
}

// The distance of `p` to the line through `s` and `e`; to `s` itself when
// the two coincide (the line is then undefined).
double distanceToLine(const CEditorPoint& p, const CEditorPoint& s, const CEditorPoint& e)
{
    const double dx = static_cast<double>(s.x) - e.x;
    const double dy = static_cast<double>(s.y) - e.y;
    const double length = std::sqrt(dx * dx + dy * dy);
    if (length == 0.0) {
        return std::hypot(static_cast<double>(p.x) - s.x, static_cast<double>(p.y) - s.y);
    }
    const double cross = static_cast<double>(p.x) * dy + static_cast<double>(s.x) * e.y -
                         static_cast<double>(p.y) * dx - static_cast<double>(s.y) * e.x;
    return std::abs(cross) / length;
}

// The list never grows beyond this while long steps are split.
constexpr std::int32_t kSplitLimit = 4 * CUIStitchEditor::kMaxPoints;

std::int32_t clampPixel(std::int64_t value)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, -32768, 32767));
}

}  // namespace

void CUIStitchEditor::CTouchInput::CModelTouchMode::setValue(float value)
{
    if (!(value == value)) {
        return;
    }
    m_mode = static_cast<std::int32_t>(std::clamp(value, -1.0e6f, 1.0e6f));
    notifyObservers();
}

CUIStitchEditor::CTouchInput::CTouchInput(CUIStitchEditor& editor) : m_editor(editor), m_mode(new CModelTouchMode)
{
    m_mode->retain();
}

CUIStitchEditor::CTouchInput::~CTouchInput()
{
    m_mode->release();
}

void CUIStitchEditor::CTouchInput::execute(UIF::CUIFWidget* widget, const UIF::SUIFPointerRecord& record)
{
    if (widget == nullptr || m_editor.isAnimating()) {
        return;
    }
    CUICSewStitchView* const view = CUICSewStitchView::findView(widget->name());
    if (view == nullptr) {
        return;
    }
    std::int32_t mx = record.x;
    std::int32_t my = record.y;
    view->mapping.toModel(mx, my);
    if (record.pressed == 0) {
        endPress();
        return;
    }
    switch (m_state) {
    case kIdle:
        press(*view, record.x, record.y, mx, my);
        break;
    case kPressed:
        if ((record.moveX != 0 || record.moveY != 0) &&
            (std::abs(static_cast<std::int64_t>(record.x) - m_pressX) > kDragPixels ||
             std::abs(static_cast<std::int64_t>(record.y) - m_pressY) > kDragPixels)) {
            m_state = kDragging;
        }
        break;
    default:
        drag(widget, *view, record, mx, my);
        break;
    }
}

void CUIStitchEditor::CTouchInput::press(const CUICSewStitchView& view, std::int32_t px, std::int32_t py,
                                         std::int32_t mx, std::int32_t my)
{
    m_lastX = mx;
    m_lastY = my;
    m_pressX = px;
    m_pressY = py;
    m_state = kPressed;
    switch (mode()) {
    case kModePlace:
    case kModeDraw: {
        CEditorPoint* const before = m_editor.selectedPoint();
        const bool triple = before != nullptr && (before->flags & kFlagTriple) != 0;
        std::int32_t x = mx;
        std::int32_t y = my;
        if (before != nullptr) {
            std::int32_t sx = before->x;
            std::int32_t sy = before->y;
            view.mapping.toPixel(sx, sy);
            if (std::abs(static_cast<std::int64_t>(px) - sx) < kAxisSnapPixels) {
                x = before->x;
            }
            if (std::abs(static_cast<std::int64_t>(py) - sy) < kAxisSnapPixels) {
                y = before->y;
            }
        }
        if (m_editor.rangeAnchor() != nullptr) {
            m_editor.m_anchor = nullptr;
            m_editor.notifyObservers();
        }
        x = m_editor.clampToWidthLock(x);
        m_editor.snapToGrid(x, y);
        CEditorPoint* const placed = m_editor.addPoint(x, y);
        if (placed != nullptr) {
            placed->flags = triple ? (placed->flags | kFlagTriple) : (placed->flags & ~kFlagTriple);
        }
        m_editor.trimToPointLimit();
        break;
    }
    case kModeSelectMove:
        m_editor.selectPoint(m_editor.findNearestPoint(mx, my));
        break;
    default:
        break;
    }
}

void CUIStitchEditor::CTouchInput::drag(UIF::CUIFWidget* widget, CUICSewStitchView& view,
                                        const UIF::SUIFPointerRecord& record, std::int32_t mx, std::int32_t my)
{
    switch (mode()) {
    case kModePlace: {
        // The placed point follows the finger: it goes and comes again at
        // the finger. Each step is no command of its own, so the undo
        // history keeps one snapshot per drag (taken at the release).
        m_editor.deleteSelection();
        m_editor.refresh();
        m_editor.snapToGrid(mx, my);
        m_editor.addPoint(mx, my);
        m_editor.trimToPointLimit();
        break;
    }
    case kModeDraw:
        drawStroke(widget, view, mx, my);
        break;
    case kModePan:
        view.mapping.setPixelOriginY(clampPixel(static_cast<std::int64_t>(view.mapping.pixelOriginY()) + record.moveY));
        if (m_editor.widthLock() <= 0.0f) {
            view.mapping.setPixelOriginX(
                clampPixel(static_cast<std::int64_t>(view.mapping.pixelOriginX()) + record.moveX));
        }
        widget->refresh(false);
        break;
    case kModeSelectMove:
        if (m_editor.selectedPoint() != nullptr) {
            m_editor.moveSelection(m_editor.collectSelection(),
                                   static_cast<std::int32_t>(std::clamp<std::int64_t>(
                                       static_cast<std::int64_t>(mx) - m_lastX, -2147483647, 2147483647)),
                                   static_cast<std::int32_t>(std::clamp<std::int64_t>(
                                       static_cast<std::int64_t>(my) - m_lastY, -2147483647, 2147483647)));
            m_lastX = mx;
            m_lastY = my;
        }
        break;
    default:
        break;
    }
}

void CUIStitchEditor::CTouchInput::drawStroke(UIF::CUIFWidget* widget, const CUICSewStitchView& view, std::int32_t mx,
                                              std::int32_t my)
{
    // A stroke draws at most the points the split leaves room for: a drag of
    // any length (a host's moves too) stays bounded, and so does the filter
    // that thins it on release.
    if (m_editor.pointCount() >= kSplitLimit) {
        return;
    }
    if (m_editor.rangeAnchor() == nullptr) {
        m_editor.m_anchor = m_editor.selectedPoint();
        m_editor.notifyObservers();
    }
    const CEditorPoint* const added = m_editor.addStrokePoint(mx, my);
    // Only the new step (and the one on to the following point) is drawn again.
    std::int32_t x1 = m_lastX;
    std::int32_t y1 = m_lastY;
    view.mapping.toPixel(x1, y1);
    std::int32_t x2 = added->x;
    std::int32_t y2 = added->y;
    view.mapping.toPixel(x2, y2);
    std::int32_t left = std::min(x1, x2);
    std::int32_t right = std::max(x1, x2);
    std::int32_t top = std::min(y1, y2);
    std::int32_t bottom = std::max(y1, y2);
    if (added->next != nullptr) {
        std::int32_t x3 = added->next->x;
        std::int32_t y3 = added->next->y;
        view.mapping.toPixel(x3, y3);
        left = std::min(left, x3);
        right = std::max(right, x3);
        top = std::min(top, y3);
        bottom = std::max(bottom, y3);
    }
    widget->invalidate(PegRect(clampPixel(static_cast<std::int64_t>(left) - kRedrawMargin),
                               clampPixel(static_cast<std::int64_t>(top) - kRedrawMargin),
                               clampPixel(static_cast<std::int64_t>(right) + kRedrawMargin),
                               clampPixel(static_cast<std::int64_t>(bottom) + kRedrawMargin)));
    m_lastX = added->x;
    m_lastY = added->y;
}

void CUIStitchEditor::CTouchInput::endPress()
{
    const std::int32_t state = std::exchange(m_state, kIdle);
    const std::int32_t touchMode = mode();
    if (state == kDragging) {
        if (touchMode == kModeDraw) {
            filterStroke();
        } else if (touchMode == kModeSelectMove) {
            m_editor.snapSelection(m_editor.collectSelection());
        }
    }
    if (state != kIdle && (touchMode == kModePlace || touchMode == kModeDraw || touchMode == kModeSelectMove)) {
        m_editor.pushUndoSnapshot();
    }
}

void CUIStitchEditor::CTouchInput::markKept(const std::vector<CEditorPoint*>& range)
{
    const std::size_t n = range.size();
    if (n <= 2) {
        for (CEditorPoint* point : range) {
            point->flags |= kFlagKept;
        }
        return;
    }
    range.front()->flags |= kFlagKept;
    range.back()->flags |= kFlagKept;
    std::size_t end = n - 1;
    while (end > 0 && samePosition(*range[end], *range.front())) {
        --end;
    }
    // The segment's end stays too: the line to it is what the points
    // between are measured against.
    range[end]->flags |= kFlagKept;
    // Segments still to look at, on a stack of their own: a stroke may hold
    // every point the editor takes.
    std::vector<std::pair<std::size_t, std::size_t>> pending;
    pending.emplace_back(0, end);
    while (!pending.empty()) {
        const auto [s, e] = pending.back();
        pending.pop_back();
        if (s >= e) {
            continue;
        }
        double largest = -1.0;
        std::size_t found = s;
        for (std::size_t i = s; i < e; ++i) {
            const double distance = distanceToLine(*range[i], *range[s], *range[e]);
            if (distance > largest) {
                largest = distance;
                found = i;
            }
        }
        if (largest > kSimplifyTolerance) {
            range[found]->flags |= kFlagKept;
            // The first half is done first: it goes onto the stack last.
            pending.emplace_back(found, e);
            pending.emplace_back(s, found);
        }
    }
}

void CUIStitchEditor::CTouchInput::filterStroke()
{
    const std::vector<CEditorPoint*> range = m_editor.collectSelection();
    markKept(range);
    // Every point of the range not kept goes, in one walk from the point
    // before the range.
    if (!range.empty()) {
        CEditorPoint* previous = m_editor.findPredecessor(range.front());
        for (CEditorPoint* point : range) {
            if ((point->flags & kFlagKept) != 0) {
                point->flags &= ~kFlagKept;
                previous = point;
            } else {
                m_editor.unlink(previous, point);
            }
        }
    }
    // Long steps into new points are halved until none is longer than 4 mm;
    // then the new points are snapped.
    CEditorPoint* previous = nullptr;
    for (CEditorPoint* point = m_editor.firstPoint(); point != nullptr;) {
        if ((point->flags & kFlagNew) == 0 || previous == nullptr) {
            previous = point;
            point = point->next;
            continue;
        }
        const std::int64_t dx = static_cast<std::int64_t>(point->x) - previous->x;
        const std::int64_t dy = static_cast<std::int64_t>(point->y) - previous->y;
        const double squared =
            static_cast<double>(dx) * static_cast<double>(dx) + static_cast<double>(dy) * static_cast<double>(dy);
        // A step so long that halving it would need more points than the
        // editor keeps is left as it is (a stroke's steps are a finger's
        // movement between two pointer events: this does not happen).
        if (squared > static_cast<double>(kMaxStepSquared) && m_editor.pointCount() < kSplitLimit) {
            auto* const middle = new CEditorPoint;
            middle->flags = kFlagNew;
            middle->x = static_cast<std::int32_t>(previous->x + dx / 2);
            middle->y = static_cast<std::int32_t>(previous->y + dy / 2);
            m_editor.insertAfter(previous, middle);
            point = middle;
            continue;
        }
        m_editor.snapToGrid(point->x, point->y);
        point->flags &= ~kFlagNew;
        previous = point;
        point = point->next;
    }
    m_editor.trimToPointLimit();
    m_editor.notifyObservers();
}

}  // namespace UICSew
