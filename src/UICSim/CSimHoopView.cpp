#include "UICSim/CSimHoopView.h"

#include "UICSim/SimAreaPixels.h"

#include "kit/L32Screen.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace UICSim {

namespace {

// The fabric's weave (two blues in squares of 3 pixels, laid from the
// window's corner as the panel's picture lays it), the hoop's rim and the thread.
constexpr int kWeaveCell = 3;
const PegColor kWeaveDark = pegRgb(0x4A, 0x6E, 0x96);
const PegColor kWeaveLight = pegRgb(0x55, 0x7A, 0xA3);
const PegColor kRim = pegRgb(0xD5, 0xDB, 0xE1);
const PegColor kRimEdge = pegRgb(0x2F, 0x3B, 0x47);
const PegColor kThread = pegRgb(255, 255, 255);
constexpr int kRimWidth = 3;
// The clear button's cross, as the panel's picture draws it: 12 pixels, 22 from the area's right, 9 below its top.
constexpr int kCrossRight = 22;
constexpr int kCrossTop = 9;
constexpr int kCrossSize = 12;

// Far points are held well inside `int` and far beyond any area; near ones round to their pixel.
int held(float value)
{
    return heldPixel(std::round(value));
}

PegBrush fill(PegColor colour)
{
    PegBrush brush;
    brush.lineColor = colour;
    brush.fillColor = colour;
    brush.flags = PegBrush::kFill;
    brush.width = 0;
    return brush;
}

void drawWeave(L32Screen& screen, const PegRect& part)
{
    if (part.isEmpty()) {
        return;
    }
    screen.rectangle(part, fill(kWeaveDark));
    const PegBrush light = fill(kWeaveLight);
    const int firstX = part.left - part.left % kWeaveCell;
    const int firstY = part.top - part.top % kWeaveCell;
    for (int y = firstY; y <= part.bottom; y += kWeaveCell) {
        for (int x = firstX; x <= part.right; x += kWeaveCell) {
            if (((x / kWeaveCell) + (y / kWeaveCell)) % 2 != 0) {
                continue;
            }
            const PegRect cell = PegRect(x, y, x + kWeaveCell - 1, y + kWeaveCell - 1).intersect(part);
            if (!cell.isEmpty()) {
                screen.rectangle(cell, light);
            }
        }
    }
}

}  // namespace

CSimHoopView::SFrame::SFrame(const PegRect& area, const SHoopShape& shape)
    : centreX(static_cast<float>((area.left + area.right) / 2)),
      centreY(static_cast<float>((area.top + area.bottom) / 2)),
      hoopCentreX(static_cast<float>(shape.width) * 0.5f),
      hoopCentreY(static_cast<float>(shape.height) * 0.5f)
{
    const float roomX = static_cast<float>(area.right - area.left + 1 - 2 * kRimMargin);
    const float roomY = static_cast<float>(area.bottom - area.top + 1 - 2 * kRimMargin);
    if (shape.width > 0 && shape.height > 0 && roomX > 0.0f && roomY > 0.0f) {
        scale = std::min(roomX / static_cast<float>(shape.width), roomY / static_cast<float>(shape.height));
    }
}

int CSimHoopView::SFrame::pixelX(std::int32_t x) const
{
    return held(centreX + (static_cast<float>(x) - hoopCentreX) * scale);
}

int CSimHoopView::SFrame::pixelY(std::int32_t y) const
{
    // The hoop's y grows upwards, the screen's downwards.
    return held(centreY + (hoopCentreY - static_cast<float>(y)) * scale);
}

void CSimHoopView::SBox::add(const SPoint& point)
{
    if (empty) {
        low = high = point;
        empty = false;
        return;
    }
    low.x = std::min(low.x, point.x);
    low.y = std::min(low.y, point.y);
    high.x = std::max(high.x, point.x);
    high.y = std::max(high.y, point.y);
}

CSimHoopView::CSimHoopView(HoopLookup lookup) : m_lookup(std::move(lookup))
{
}

bool CSimHoopView::setHoop(std::uint16_t hoopId)
{
    if (hoopId == m_hoopId) {
        return false;
    }
    SHoopShape shape;
    if (hoopId == 0 || !m_lookup || !m_lookup(hoopId, shape) || shape.width <= 0 || shape.height <= 0) {
        hoopId = 0;
        shape = SHoopShape{};
    }
    if (hoopId == m_hoopId) {
        return false;
    }
    m_hoopId = hoopId;
    m_shape = std::move(shape);
    m_stitches.clear();
    return true;
}

void CSimHoopView::addStitch()
{
    m_stitches.push_back(m_needleAt);
    while (m_stitches.size() > kMaxStitches) {
        m_stitches.pop_front();
    }
}

PegRect CSimHoopView::pixelsOf(const SBox& box, const PegRect& area) const
{
    if (!hasHoop() || box.empty) {
        return area;
    }
    const SFrame frame(area, m_shape);
    // The y of the box's high corner is the upper pixel.
    return heldMarksRect(static_cast<float>(frame.pixelX(box.low.x)), static_cast<float>(frame.pixelY(box.high.y)),
                         static_cast<float>(frame.pixelX(box.high.x)), static_cast<float>(frame.pixelY(box.low.y)),
                         area, kMarkMargin + 1);
}

void CSimHoopView::draw(L32Screen& screen, const PegRect& area) const
{
    const PegRect clip = screen.getClip().intersect(area);
    // The fabric covers the whole area, inside its edge, and the clear button's cross stays on it.
    drawWeave(screen, clip.intersect(PegRect(area.left + 1, area.top + 1, area.right - 1, area.bottom - 1)));
    const int crossX = area.right - kCrossRight;
    const int crossY = area.top + kCrossTop;
    screen.line(crossX, crossY, crossX + kCrossSize, crossY + kCrossSize, kThread, 2);
    screen.line(crossX + kCrossSize, crossY, crossX, crossY + kCrossSize, kThread, 2);
    if (!hasHoop()) {
        return;
    }
    const SFrame frame(area, m_shape);

    if (!m_shape.outline.empty()) {
        std::vector<PegPoint> rim;
        rim.reserve(m_shape.outline.size());
        for (const SPoint& corner : m_shape.outline) {
            rim.push_back(PegPoint{static_cast<std::int16_t>(std::clamp(frame.pixelX(corner.x), -32000, 32000)),
                                   static_cast<std::int16_t>(std::clamp(frame.pixelY(corner.y), -32000, 32000))});
        }
        PegBrush edge;
        edge.lineColor = kRimEdge;
        edge.flags = 0;
        edge.width = kRimWidth + 2;
        screen.polygon(rim.data(), static_cast<int>(rim.size()), edge);
        PegBrush body;
        body.lineColor = kRim;
        body.flags = 0;
        body.width = kRimWidth;
        screen.polygon(rim.data(), static_cast<int>(rim.size()), body);
    }

    // The thread from stitch to stitch; a stitch with no neighbour is a dot.
    bool first = true;
    int prevX = 0;
    int prevY = 0;
    for (const SPoint& stitch : m_stitches) {
        const int x = frame.pixelX(stitch.x);
        const int y = frame.pixelY(stitch.y);
        if (first) {
            if (m_stitches.size() == 1 && clip.contains(x, y)) {
                screen.rectangle(PegRect(x, y, x, y), fill(kThread));
            }
        } else if (segmentTouches(clip, prevX, prevY, x, y)) {
            screen.line(prevX, prevY, x, y, kThread, 1);
        }
        first = false;
        prevX = x;
        prevY = y;
    }

    // The needle's mark where the needle stands in the hoop, as over the
    // plain fabric: white while it is down, green while it is up.
    const int half = m_needleDown ? 3 : 4;
    PegBrush marker;
    marker.lineColor = m_needleDown ? pegRgb(0, 0, 0) : pegRgb(0, 0, 191);
    marker.fillColor = m_needleDown ? pegRgb(255, 255, 255) : pegRgb(0, 255, 0);
    marker.flags = PegBrush::kFill;
    marker.width = 1;
    const int nx = frame.pixelX(m_needleAt.x);
    const int ny = frame.pixelY(m_needleAt.y);
    screen.ellipse(PegRect(nx - half, ny - half, nx + half, ny + half), marker);
}

}  // namespace UICSim
