// The hoop model's drawing: outline, cross-hair, grid and needle marker in the embroidery views, and the basting path just inside the outline.
#include "UICEby/CCoordinateMapping.h"
#include "UICEby/CModelHoopDisplayItem.h"
#include "UICEby/CUICEbyModelHoop.h"

#include "HGD/CHoop.h"
#include "HGD/CLineCollection.h"
#include "OSSI/Assert.h"
#include "UEPI/CSimpleStitchIterator.h"

#include "kit/L32Screen.h"
#include "kit/PegThing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

namespace UICEby {

namespace {

constexpr PegColor kWhite = pegRgb(255, 255, 255);
constexpr PegColor kBlack = pegRgb(0, 0, 0);
constexpr PegColor kRed = pegRgb(255, 0, 0);
// The marker's arms: shorter on the hoop of that name.
constexpr std::int32_t kMarkerArm = 10;
constexpr std::int32_t kShortMarkerArm = 8;
constexpr const char* kShortMarkerHoop = "Grandor";
// The basting path lies this far inside the outline, its points at most this far apart.
constexpr std::int32_t kInset = 20;
constexpr std::int32_t kDenseStep = 10;

// Clamps instead of wrapping: 40000 becomes 32767, where a bare cast would give -25536 and throw
// the line to the opposite side of the screen.
std::int16_t pixel(std::int32_t value)
{
    return static_cast<std::int16_t>(std::clamp<std::int32_t>(value, std::numeric_limits<std::int16_t>::min(),
                                                              std::numeric_limits<std::int16_t>::max()));
}

// `x` and `y` are this function's own copies, which the mapping overwrites with screen
// coordinates.
PegPoint mapped(const CCoordinateMapping& mapping, std::int32_t x, std::int32_t y)
{
    mapping.designToScreen(x, y);
    return PegPoint{pixel(x), pixel(y)};
}

void drawLines(L32Screen& screen, const CCoordinateMapping& mapping, const HGD::CLineCollection& lines, PegColor colour)
{
    for (const auto& line : lines.getLines()) {
        const PegPoint from = mapped(mapping, line->getStartPoint().getX(), line->getStartPoint().getY());
        const PegPoint to = mapped(mapping, line->getEndPoint().getX(), line->getEndPoint().getY());
        screen.line(from.x, from.y, to.x, to.y, colour, 1);
    }
}

// With `ownColour` set, `drawOutline` takes the colour from the outline itself and ignores
// `colour`.
struct SLook {
    bool ownColour;
    PegColor colour;
    int width;
    bool filled;
};

// Answers false for an unknown mode and leaves `look` untouched; `drawOutline` then draws nothing.
bool outlineLook(std::int32_t mode, SLook& look)
{
    switch (mode) {
    case 0:
        look = {false, kWhite, 0, true};
        return true;
    case 1:
        look = {true, kBlack, 1, false};
        return true;
    case 2:
        look = {false, kRed, 3, false};
        return true;
    case 3:
        look = {true, kBlack, 1, true};
        return true;
    case 4:
        look = {false, kRed, 3, true};
        return true;
    default:
        return false;
    }
}

struct SPathPoint {
    std::int32_t x;
    std::int32_t y;
};

// Appends the points from `from` to `to` in at most `kDenseStep` steps per
// axis (`to` itself when they are closer); each step truncated towards zero.
void appendDense(std::vector<SPathPoint>& path, const SPathPoint& from, const SPathPoint& to, bool appendWhenClose)
{
    const std::int32_t dx = to.x - from.x;
    const std::int32_t dy = to.y - from.y;
    // The longer axis sets the number of steps, rounded down. From (0, 0) to (25, 7) that is 2
    // steps of 12.5 and 3.5, giving the points (12, 3) and (25, 7).
    const std::int32_t n = std::max(std::abs(dx), std::abs(dy)) / kDenseStep;
    if (n <= 0) {
        // Both axes differ by less than `kDenseStep`. A corner must still be added; the closing
        // stretch back to the start must not, as that point already opens the path.
        if (appendWhenClose) {
            path.push_back(to);
        }
        return;
    }
    const float sx = static_cast<float>(dx) / static_cast<float>(n);
    const float sy = static_cast<float>(dy) / static_cast<float>(n);
    for (std::int32_t i = 1; i <= n; ++i) {
        // Each offset is computed from `from` rather than from the previous point, so the
        // truncation does not add up along the line.
        const std::int16_t stepX = pixel(static_cast<std::int32_t>(static_cast<float>(i) * sx));
        const std::int16_t stepY = pixel(static_cast<std::int32_t>(static_cast<float>(i) * sy));
        path.push_back({from.x + stepX, from.y + stepY});
    }
}

// Works in double, so that squaring large coordinates cannot overflow. The result is cut to a
// whole number: (0, 0) to (7, 7) is 9, which fails a minimum of 10.
std::int64_t distanceOf(const SPathPoint& a, const SPathPoint& b)
{
    const double dx = static_cast<double>(a.x) - b.x;
    const double dy = static_cast<double>(a.y) - b.y;
    return static_cast<std::int64_t>(std::sqrt(dx * dx + dy * dy));
}

}  // namespace

PegColor CUICEbyModelHoop::gridColour(std::uint32_t colour)
{
    const std::uint32_t red = (colour >> 16) & 0xFFu;
    const std::uint32_t green = (colour >> 8) & 0xFFu;
    const std::uint32_t blue = colour & 0xFFu;
    // The mean is a whole-number division. 0xFFFF00 has a mean of 170 and keeps its colour;
    // 0xC0C0C0 has exactly 192 and takes the grey.
    if (static_cast<std::int32_t>((red + green + blue) / 3) >= kGridGreyFrom) {
        constexpr auto grey = static_cast<std::uint8_t>(kGridGreyFrom);
        return pegRgb(grey, grey, grey);
    }
    return static_cast<PegColor>(colour & 0xFFFFFFu);
}

void CUICEbyModelHoop::drawCrossHair(PegThing* widget, const CCoordinateMapping& mapping)
{
    VXK_CHECK(widget != nullptr, kName, kAssertNoWidget);
    L32Screen* const screen = PegThing::screen();
    // Drawing goes to the shared screen, not through `widget`, which is why a null widget does not
    // stop it.
    if (screen == nullptr || m_currentHoop == nullptr) {
        return;
    }
    const HGD::CLineCollection& lines = m_currentHoop->getCrossHair();
    drawLines(*screen, mapping, lines, static_cast<PegColor>(lines.getColor() & 0xFFFFFFu));
}

void CUICEbyModelHoop::drawOutline(PegThing* widget, const CCoordinateMapping& mapping, std::int32_t mode)
{
    VXK_CHECK(widget != nullptr, kName, kAssertNoWidget);
    L32Screen* const screen = PegThing::screen();
    if (screen == nullptr || !hasSelectedHoop()) {
        return;
    }
    // Without geometry `mode` has no effect: the listed size is drawn as a white rectangle with a
    // black edge.
    if (m_currentHoop == nullptr) {
        const SSize size = getCurrentHoopSize();
        const PegPoint a = mapped(mapping, 0, size.height);
        const PegPoint b = mapped(mapping, size.width, 0);
        PegBrush brush;
        brush.lineColor = kBlack;
        brush.fillColor = kWhite;
        brush.flags = PegBrush::kFill;
        brush.width = 1;
        // The mapping may turn an axis round, so the smaller and larger values are sorted out
        // after mapping rather than assumed from the corners.
        screen->rectangle(PegRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)),
                          brush);
        return;
    }
    SLook look{};
    if (!outlineLook(mode, look)) {
        return;
    }
    const HGD::CLineCollection& outline = m_currentHoop->getOutline();
    const std::vector<PegPoint> points = getOutlinePolygon(mapping);
    PegBrush brush;
    brush.lineColor = look.ownColour ? static_cast<PegColor>(outline.getColor() & 0xFFFFFFu) : look.colour;
    brush.fillColor = kWhite;
    brush.flags = look.filled ? PegBrush::kFill : 0;
    brush.width = look.width;
    screen->polygon(points.data(), static_cast<int>(points.size()), brush);
}

// Uses only the start point of each line, so the lines must follow one another round the hoop,
// each beginning where the last one ended. Four lines with different start points give five
// points, the last a repeat of the first.
std::vector<PegPoint> CUICEbyModelHoop::getOutlinePolygon(const CCoordinateMapping& mapping) const
{
    std::vector<PegPoint> points;
    if (m_currentHoop == nullptr) {
        return points;
    }
    const HGD::CLineCollection& outline = m_currentHoop->getOutline();
    points.reserve(outline.getLines().size() + 1);
    for (const auto& line : outline.getLines()) {
        points.push_back(mapped(mapping, line->getStartPoint().getX(), line->getStartPoint().getY()));
    }
    if (!points.empty() && !(points.front() == points.back())) {
        points.push_back(points.front());
    }
    return points;
}

void CUICEbyModelHoop::drawPosInHoop(PegThing* widget, const CCoordinateMapping& mapping)
{
    VXK_CHECK(widget != nullptr, kName, kAssertNoWidget);
    L32Screen* const screen = PegThing::screen();
    if (screen == nullptr || !hasSelectedHoop()) {
        return;
    }
    const PegPoint at = mapped(mapping, m_pos.x, m_pos.y);
    const int x = at.x;
    const int y = at.y;
    CModelHoopDisplayItem* const item = getDisplayItem(m_selectedIndex);
    HGD::CHoop* const hoop = item != nullptr ? item->getHoopForPresserFoot(std::string()) : nullptr;
    // The arm length depends on the listed hoop of the selection, so it is also known while there
    // is no current hoop.
    const int c = hoop != nullptr && hoop->isNamed(kShortMarkerHoop) ? kShortMarkerArm : kMarkerArm;
    screen->line(x - 1, y - c, x - 1, y + c, kWhite, 1);
    screen->line(x + 1, y - c, x + 1, y + c, kWhite, 1);
    screen->line(x - c, y - 1, x + c, y - 1, kWhite, 1);
    screen->line(x - c, y + 1, x + c, y + 1, kWhite, 1);
    // Black comes last because the white lines cross both arms next to the centre and would cut
    // gaps into them. At (100, 50) with arm 10 the upright runs from y 40 to 60, between white
    // lines at x 99 and 101.
    screen->line(x, y - c, x, y + c, kBlack, 1);
    screen->line(x - c, y, x + c, y, kBlack, 1);
    PegBrush circle;
    circle.lineColor = kBlack;
    // Without the fill flag only the ring is drawn; a filled circle would cover the cross.
    circle.flags = 0;
    circle.width = 1;
    screen->ellipse(PegRect(x - c, y - c, x + c, y + c), circle);
}

void CUICEbyModelHoop::drawGrid(PegThing* widget, const CCoordinateMapping& mapping)
{
    VXK_CHECK(widget != nullptr, kName, kAssertNoWidget);
    L32Screen* const screen = PegThing::screen();
    if (screen == nullptr || m_currentHoop == nullptr) {
        return;
    }
    // The vertical and the horizontal lines each have a colour of their own, so `gridColour` is
    // applied per collection.
    for (const HGD::CLineCollection* lines : {&m_currentHoop->getGridVertical(), &m_currentHoop->getGridHorizontal()}) {
        drawLines(*screen, mapping, *lines, gridColour(lines->getColor()));
    }
}

UEPI::CIteratorAccess<UEPI::IStitchIterator*> CUICEbyModelHoop::createOutlineStitches(
    std::int32_t minimumDistance) const
{
    auto* const stitches = new UEPI::CSimpleStitchIterator;
    // `result` refers to the iterator from here on, and the stitches are added through `stitches`.
    // An early return therefore hands out an iterator without stitches, not a null one.
    UEPI::CIteratorAccess<UEPI::IStitchIterator*> result(stitches);
    if (!hasSelectedHoop() || m_currentHoop == nullptr) {
        return result;
    }
    const std::int32_t cx = m_currentHoop->getSize().getX() / 2;
    const std::int32_t cy = m_currentHoop->getSize().getY() / 2;

    // The outline's points moved towards the centre, joined densely.
    std::vector<SPathPoint> dense;
    bool first = true;
    SPathPoint start{};
    SPathPoint previous{};
    for (const auto& line : m_currentHoop->getOutline().getLines()) {
        const std::int32_t x = line->getStartPoint().getX();
        const std::int32_t y = line->getStartPoint().getY();
        // Each axis moves by `kInset` on its own. In a hoop of 200 by 100, (0, 0) becomes (20, 20)
        // and (200, 100) becomes (180, 80). A point exactly on a centre line moves too, to smaller
        // x or larger y.
        const SPathPoint moved{x < cx ? x + kInset : x - kInset, y > cy ? y - kInset : y + kInset};
        if (first) {
            dense.push_back(moved);
            start = moved;
            first = false;
        } else {
            appendDense(dense, previous, moved, true);
        }
        previous = moved;
    }
    if (dense.empty()) {
        return result;
    }
    // Joins the last corner to the first, so that the closing side gets dense points like the
    // others.
    appendDense(dense, previous, start, false);

    // Thinned to points at least the minimum distance apart.
    std::vector<SPathPoint> kept{dense.front()};
    std::size_t reference = 1;
    // Ends for any minimum distance, since `reference` grows in each round. With two dense points
    // or fewer it does not run, and only the first point is kept.
    while (reference + 1 < dense.size()) {
        std::size_t found = 0;
        for (std::size_t i = reference + 1; i < dense.size(); ++i) {
            // With points 10 apart on a straight line and a minimum of 25, the search from index 1
            // passes 10 and 20 and takes index 4 at 30.
            if (distanceOf(dense[i], dense[reference]) >= minimumDistance) {
                found = i;
                break;
            }
        }
        // Zero can stand for "none" because the search begins at index 2 or later. When nothing is
        // far enough away, the search goes on from the next point.
        if (found != 0) {
            kept.push_back(dense[found]);
            reference = found;
        } else {
            ++reference;
        }
    }
    for (const SPathPoint& point : kept) {
        stitches->addStitch(static_cast<float>(point.x), static_cast<float>(point.y), 0);
    }
    // The first point once more closes the path; if only one point was kept, it is stitched twice.
    stitches->addStitch(static_cast<float>(kept.front().x), static_cast<float>(kept.front().y), 0);
    return result;
}

}  // namespace UICEby
