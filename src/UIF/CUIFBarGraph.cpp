/*
 * Shows a value model's number as a bar or as bitmap marks and, in interactive mode, turns pointer
 * positions back into values written to the model. Drawing and marker placement share
 * displayRange, which yields sorted limits from the widget or the model. modelChanged and the show
 * message also move an optional marker widget, found by id among the children of the bar's
 * ancestors. The model is taken and observed through registerModel and let go in the destructor.
 */
#include "UIF/CUIFBarGraph.h"

#include "kit/L32Screen.h"

#include <algorithm>
#include <cmath>

namespace UIF {

namespace {

constexpr std::int32_t kStatePressed = 4;
constexpr std::int32_t kStateSelected = 2;

int truncated(float value)
{
    return static_cast<int>(std::trunc(value));
}

}  // namespace

CUIFBarGraph::CUIFBarGraph(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height, std::uint16_t id,
                           std::uint16_t style)
    : CUIFBarGraph(x, y, width, height, new CUIFDefaultValueModel, id, style)
{
}

CUIFBarGraph::CUIFBarGraph(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height,
                           CUIFValueModel* model, std::uint16_t id, std::uint16_t style)
    : CUIFWidget(x, y, width, height, id, style)
{
    registerModel(model);
}

CUIFBarGraph::CUIFBarGraph(const CUIFBarGraph& other)
    : CUIFWidget(other),
      IUIFModelRegistrar(),
      m_interactive(other.m_interactive),
      m_showRange(other.m_showRange),
      m_bitmapMode(other.m_bitmapMode),
      m_ownMinimum(other.m_ownMinimum),
      m_markerId(other.m_markerId),
      m_showDefault(other.m_showDefault),
      m_ownMaximum(other.m_ownMaximum)
{
    // The copy shares the model. Its own m_model is still null, so registerModel does not take it
    // for the current one and adds the copy as an observer.
    registerModel(other.m_model);
}

CUIFBarGraph::~CUIFBarGraph()
{
    if (m_model != nullptr) {
        m_model->removeObserver(this);
        replaceHeld(m_model, static_cast<CUIFPresentationModel*>(nullptr));
    }
}

CUIFWidget* CUIFBarGraph::clone()
{
    return new CUIFBarGraph(*this);
}

void CUIFBarGraph::registerModel(CUIFPresentationModel* model)
{
    // Null or a model of another kind is ignored and the present model stays, so this call cannot
    // detach the bar.
    auto* const values = dynamic_cast<CUIFValueModel*>(model);
    if (values == nullptr || values == m_model) {
        return;
    }
    if (m_model != nullptr) {
        m_model->removeObserver(this);
    }
    replaceHeld(m_model, static_cast<CUIFPresentationModel*>(values));
    m_model->addObserver(this);
    // A bar that is not yet shown skips the refresh; the kShow message places its marker later.
    if (isShown() && isVisible()) {
        modelChanged();
    }
}

void CUIFBarGraph::changeSetting(std::uint8_t& setting, bool on)
{
    const std::uint8_t next = on ? 1 : 0;
    if (setting == next) {
        return;
    }
    setting = next;
    modelChanged();
}

void CUIFBarGraph::setMode(bool interactive)
{
    changeSetting(m_interactive, interactive);
}

void CUIFBarGraph::setShowRange(bool on)
{
    changeSetting(m_showRange, on);
}

void CUIFBarGraph::setOwnDrawing(bool on)
{
    changeSetting(m_bitmapMode, on);
}

void CUIFBarGraph::setShowReferenceValue(bool on)
{
    changeSetting(m_showDefault, on);
}

void CUIFBarGraph::setMarker(std::int16_t id)
{
    if (m_markerId == id) {
        return;
    }
    m_markerId = id;
    modelChanged();
}

// Stores the limits without calling modelChanged, so the bar and marker follow only at the next
// refresh. Equal limits hand the range back to the model.
void CUIFBarGraph::setRange(float minimum, float maximum)
{
    m_ownMinimum = minimum;
    m_ownMaximum = maximum;
}

CUIFBarGraph::SRange CUIFBarGraph::displayRange() const
{
    float low = m_ownMinimum;
    float high = m_ownMaximum;
    if (values() != nullptr && m_ownMinimum == m_ownMaximum) {
        low = values()->minimum();
        high = values()->maximum();
    }
    // Sorting turns limits of 50 and 10 into 10 and 50. std::clamp in clamped needs this, as its
    // low bound may not exceed the high one.
    return SRange{std::min(low, high), std::max(low, high)};
}

float CUIFBarGraph::clamped(float value) const
{
    const SRange range = displayRange();
    return std::clamp(value, range.start, range.end);
}

float CUIFBarGraph::shownValue() const
{
    if (values() == nullptr) {
        return 0.0f;
    }
    return clamped(m_showDefault != 0 ? values()->defaultValue() : values()->value());
}

// Turns a distance along the bar into a share of the range: 50 pixels from the left of a 200-pixel
// bar with limits 0 and 50 set 50 / 200 * 50 = 12.5. Vertical bars count from the bottom up, and
// points beyond an end count as that end.
void CUIFBarGraph::setValueFromPoint(PegPoint point)
{
    if (values() == nullptr) {
        return;
    }
    const PegRect& r = getRect();
    float length = 0.0f;
    float d = 0.0f;
    if (isHorizontal()) {
        length = static_cast<float>(r.width());
        d = std::clamp(static_cast<float>(point.x - r.left), 0.0f, length);
    } else {
        length = static_cast<float>(r.height());
        d = std::clamp(static_cast<float>(r.bottom - point.y), 0.0f, length);
    }
    if (length <= 0.0f) {
        return;
    }
    float lo = m_ownMinimum;
    float hi = m_ownMaximum;
    if (m_ownMinimum == m_ownMaximum) {
        lo = values()->minimum();
        hi = values()->maximum();
    }
    values()->setValue(lo + d / length * (hi - lo));
}

bool CUIFBarGraph::nearAnEnd(PegPoint point) const
{
    const PegRect& r = getRect();
    if (isHorizontal()) {
        // Points beyond an end give negative distances and so count as near it too.
        return point.x - r.left < kCaptureZone || r.right - point.x < kCaptureZone;
    }
    return point.y - r.top < kCaptureZone || r.bottom - point.y < kCaptureZone;
}

int CUIFBarGraph::message(const PegMessage& message)
{
    if (m_interactive != 0) {
        switch (message.type) {
        case PegMsg::kPointerDown:
            // Capturing here sends later moves into the hasCapture branch, which sets values
            // without the test for an end.
            capturePointer();
            setValueFromPoint(message.point);
            runPressActions(message.point.x, message.point.y);
            break;
        case PegMsg::kPointerMove:
            if (message.data == 1) {
                if (hasCapture()) {
                    setValueFromPoint(message.point);
                } else if (nearAnEnd(message.point)) {
                    // A drag that did not start with a press on the bar takes hold only near an
                    // end, not when it crosses the middle.
                    capturePointer();
                    setValueFromPoint(message.point);
                }
            }
            break;
        case PegMsg::kPointerUp:
            if (hasCapture()) {
                runReleaseActions(message.point.x, message.point.y);
                releaseAllCaptures();
            }
            break;
        default:
            break;
        }
    }
    const int handled = CUIFWidget::message(message);
    // placeMarker returns early unless the widget is shown, so it runs after the base class has
    // handled the message.
    if (message.type == PegMsg::kShow) {
        placeMarker();
    }
    return handled;
}

void CUIFBarGraph::modelChanged()
{
    CUIFWidget::modelChanged();
    placeMarker();
}

PegThing* CUIFBarGraph::findMarker() const
{
    if (m_markerId == 0) {
        return nullptr;
    }
    // Searches the bar's siblings first, then the children of each higher ancestor, and takes the
    // first match. Only direct children are compared, so a widget nested inside a sibling is not
    // found.
    for (PegThing* level = getParent(); level != nullptr; level = level->getParent()) {
        for (PegThing* child = level->getFirstChild(); child != nullptr; child = child->getNext()) {
            // The cast lets negative marker ids match unsigned widget ids: -1 matches 65535.
            if (child->getId() == static_cast<std::uint16_t>(m_markerId)) {
                return child;
            }
        }
    }
    return nullptr;
}

void CUIFBarGraph::placeMarker()
{
    if (m_markerId == 0 || !isShown() || !isVisible() || values() == nullptr) {
        return;
    }
    const SRange range = displayRange();
    // An empty range would divide by zero below.
    if (range.range() <= 0.0f) {
        return;
    }
    PegThing* const marker = findMarker();
    if (marker == nullptr) {
        return;
    }
    // A marker shown after the bar (a later sibling) still has the rectangle
    // it was built with: it is measured where its own position puts it.
    if (CUIFWidget* widget = asWidget(marker); widget != nullptr && !widget->isShown()) {
        widget->updateRect();
    }
    const float v = shownValue();
    const PegRect& r = getRect();
    PegRect moved = marker->getRect();
    const int markerWidth = moved.width();
    const int markerHeight = moved.height();
    if (isHorizontal()) {
        // Centres the marker on the value: left 10, width 200, a value of 25 in 0 to 100 and a
        // marker 9 wide give 10 + 50 - 4 = 56. The marker's size is kept.
        const int left =
            truncated(static_cast<float>(r.left) + static_cast<float>(r.width()) * (v - range.start) / range.range()) -
            markerWidth / 2;
        moved = PegRect(left, moved.top, left + markerWidth - 1, moved.bottom);
    } else {
        // Values rise from the bottom: bottom 199 and height 200 put a quarter of the range at
        // 149, before half the marker's height is taken off.
        const int top = truncated(static_cast<float>(r.bottom) -
                                  static_cast<float>(r.height()) * (v - range.start) / range.range()) -
                        markerHeight / 2;
        moved = PegRect(moved.left, top, moved.right, top + markerHeight - 1);
    }
    if (PegThing* holder = marker->getParent()) {
        const PegRect bounds = holder->getRect();
        // Each axis is pushed in from the low side first and the high side last, so a marker
        // larger than its holder ends up aligned right and bottom.
        if (moved.left < bounds.left) {
            moved = moved.shifted(bounds.left - moved.left, 0);
        }
        if (moved.right > bounds.right) {
            moved = moved.shifted(bounds.right - moved.right, 0);
        }
        if (moved.top < bounds.top) {
            moved = moved.shifted(0, bounds.top - moved.top);
        }
        if (moved.bottom > bounds.bottom) {
            moved = moved.shifted(0, bounds.bottom - moved.bottom);
        }
        if (!(moved == marker->getRect())) {
            marker->resize(moved);
            if (CUIFWidget* widget = asWidget(marker)) {
                const PegRect client = holder->getClientRect();
                widget->setPosition(PegPoint{static_cast<std::int16_t>(moved.left - client.left),
                                             static_cast<std::int16_t>(moved.top - client.top)});
                widget->updateRects();
                // The holder's whole clip is marked, since the marker leaves its old place as well
                // as taking a new one.
                addDirtyRect(holder->getClip());
            }
        }
    }
}

void CUIFBarGraph::drawContent()
{
    if (m_bitmapMode == 0) {
        drawBar();
    } else {
        drawBitmapMarks();
    }
}

void CUIFBarGraph::drawBar()
{
    CUIFVisualAspect* const normal = findVisualAspect(0);
    CUIFVisualAspect* const selected = findVisualAspect(kStateSelected);
    L32Screen* const shownOn = screen();
    if (normal == nullptr || selected == nullptr || values() == nullptr || shownOn == nullptr) {
        return;
    }
    const SRange range = displayRange();
    if (range.range() <= 0.0f) {
        return;
    }
    const PegRect& r = getRect();
    const float w = static_cast<float>(r.width());
    const float h = static_cast<float>(r.height());
    const float v = shownValue();
    const float d = clamped(values()->defaultValue());
    auto along = [&](float value, float length) { return length * (value - range.start) / range.range(); };
    PegRect bar = r;
    if (r.width() > r.height()) {
        const float high = m_showRange != 0 ? std::max(v, d) : v;
        // The right edge is inclusive: with left 10 and width 200, 25 in a range of 0 to 100 is 50
        // pixels and ends at 59. Without the range setting, a value at the low limit gives left -
        // 1, an empty bar that is not drawn.
        bar.right = static_cast<std::int16_t>(truncated(along(high, w)) + r.left - 1);
        if (m_showRange != 0) {
            // With a default of 10 and a value of 25, the same bar covers just the part between
            // them, 30 to 59.
            bar.left = static_cast<std::int16_t>(truncated(along(std::min(v, d), w)) + r.left);
        }
    } else if (r.height() > r.width()) {
        const float high = m_showRange != 0 ? std::max(v, d) : v;
        // With bottom 199 and height 200, a quarter starts at 199 - 50 + 1 = 150, which makes 50
        // rows down to 199.
        bar.top = static_cast<std::int16_t>(truncated(static_cast<float>(r.bottom) - along(high, h)) + 1);
        if (m_showRange != 0) {
            bar.bottom = static_cast<std::int16_t>(truncated(static_cast<float>(r.bottom) - along(std::min(v, d), h)));
        }
    } else {
        // In a square widget the bar grows from the lower right corner along both axes, and the
        // range setting is not used.
        bar.left = static_cast<std::int16_t>(truncated(static_cast<float>(r.right + 1) - along(v, w)));
        bar.top = static_cast<std::int16_t>(truncated(static_cast<float>(r.bottom) - along(v, h)) + 1);
    }
    if (bar.isEmpty()) {
        return;
    }
    const CUIFColor& colour = isSelected() ? selected->frameColor() : selected->fillColor();
    PegBrush brush;
    brush.fillColor = kitColor(colour);
    brush.flags = static_cast<std::uint8_t>(colour.blendFlags() | PegBrush::kFill);
    brush.width = 0;
    // Style 1 has no outline, so an unused colour leaves nothing to draw; other styles can still
    // draw the frame line alone.
    if (selected->frameStyle() == 1) {
        if (colour.isUsed()) {
            shownOn->rectangle(bar, brush);
        }
        return;
    }
    if (!colour.isUsed()) {
        brush.flags = static_cast<std::uint8_t>(brush.flags & ~PegBrush::kFill);
    }
    const CUIFColor& frame = normal->frameColor();
    if (frame.isUsed()) {
        brush.lineColor = kitColor(frame);
        brush.width = 1;
    }
    if (normal->frameStyle() == 8) {
        // The bar only lends its size: the ellipse is centred in the widget, so a bar 40 wide in a
        // widget of 100 leaves 30 free on each side.
        const int dx = (r.width() - bar.width()) / 2;
        const int dy = (r.height() - bar.height()) / 2;
        shownOn->ellipse(PegRect(r.left + dx, r.top + dy, r.right - dx, r.bottom - dy), brush);
        return;
    }
    shownOn->rectangle(bar, brush);
}

void CUIFBarGraph::drawBitmapMarks()
{
    CUIFVisualAspect* const normal = findVisualAspect(0);
    CUIFVisualAspect* const selected = findVisualAspect(kStateSelected);
    L32Screen* const shownOn = screen();
    if (normal == nullptr || selected == nullptr || values() == nullptr || shownOn == nullptr) {
        return;
    }
    const SRange range = displayRange();
    if (range.range() <= 0.0f) {
        return;
    }
    const PegRect& r = getRect();
    const float w = static_cast<float>(r.width());
    const float h = static_cast<float>(r.height());
    auto mark = [&](CUIFBitmapDescriptor* descriptor, float value) {
        if (descriptor == nullptr || descriptor->provider() == nullptr) {
            return;
        }
        const PegBitmap* const picture = descriptor->provider()->bitmap();
        if (picture == nullptr) {
            return;
        }
        const float part = (value - range.start) / range.range();
        const float pw = static_cast<float>(picture->width);
        const float ph = static_cast<float>(picture->height);
        int x = 0;
        int y = 0;
        if (r.width() > r.height()) {
            y = r.top + (r.height() - picture->height) / 2;
            // Mode 0 ends the picture at the value and mode 2 starts it there. Otherwise the
            // picture's width is taken off the travel, so it stays inside: 20 wide in 200, it
            // moves 0 to 180 pixels from the left.
            switch (descriptor->placement().horizontalMode()) {
            case 0:
                x = truncated(w * part + static_cast<float>(r.left)) - picture->width;
                break;
            case 2:
                x = truncated(w * part + static_cast<float>(r.left));
                break;
            default:
                x = truncated((w - pw) * part + static_cast<float>(r.left));
                break;
            }
        } else {
            x = r.left + (r.width() - picture->width) / 2;
            // The modes work the same way upwards from the bottom. The picture's height is
            // subtracted where its lower edge is to be placed, because y names the upper one.
            switch (descriptor->placement().verticalMode()) {
            case 0:
                y = truncated(static_cast<float>(r.bottom) - h * part) - picture->height + 1;
                break;
            case 2:
                y = truncated(static_cast<float>(r.bottom) - h * part);
                break;
            default:
                y = truncated(static_cast<float>(r.bottom) - (h - ph) * part) - picture->height + 1;
                break;
            }
        }
        shownOn->bitmap(PegPoint{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)}, *picture);
        watchBitmap(descriptor->provider());
    };
    // The default's mark is drawn first, so the value's mark covers it where they overlap. The
    // show-range and reference-value settings have no part here.
    mark(selected->findBackgroundBitmap(), values()->defaultValue());
    mark(selected->findForegroundBitmap(), clamped(values()->value()));
}

void CUIFBarGraph::drawFrame()
{
    L32Screen* const shownOn = screen();
    if (shownOn == nullptr || values() == nullptr) {
        return;
    }
    CUIFVisualAspect* const aspect =
        stateNumber() == kStatePressed ? findVisualAspect(kStatePressed) : findVisualAspect(0);
    // Style 8 gets no rectangle here, since drawBar draws an ellipse for it.
    if (aspect == nullptr || aspect->frameStyle() == 8) {
        return;
    }
    const CUIFColor& fill = aspect->fillColor();
    const CUIFColor& frame = aspect->frameColor();
    if (!fill.isUsed() && !frame.isUsed()) {
        return;
    }
    const std::uint32_t style = aspect->frameStyle();
    PegBrush brush;
    brush.lineColor = kitColor(frame);
    brush.fillColor = kitColor(fill);
    brush.flags = fill.isUsed() ? static_cast<std::uint8_t>(fill.blendFlags() | PegBrush::kFill) : 0;
    // The line is 0 wide for an unused colour or style 1, 2 wide for style 3 and 1 wide for the
    // rest.
    brush.width = frame.isUsed() ? (style == 1 ? 0 : (style == 3 ? 2 : 1)) : 0;
    shownOn->rectangle(getClientRect(), brush);
}

}  // namespace UIF
