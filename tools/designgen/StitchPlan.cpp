/*
 * Turns a design definition into a list of needle and hoop events, and such a list into the bytes
 * of an ".exp" stream. planDesign feeds the layers in order to one CPlanner, which carries the
 * current point from element to element and decides how to reach the next piece: by a stitch, a
 * jump, a trim or a colour change. takeEvents closes the plan and shifts it to its first event.
 * encodeExp then writes the differences between successive positions as two-byte records and
 * counts the figures on the way.
 */
#include "StitchPlan.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace designgen {

namespace {

// The longest step of one record, in 0.1 mm. An offset travels as a signed byte, and -128 would be
// 0x80, the byte that opens the control records below.
constexpr int kRecordLimit = 127;

// Rounds to the nearest 0.1 mm, halves away from zero: 1.25 mm gives 13, -1.25 mm gives -13.
int toUnits(double mm)
{
    return static_cast<int>(std::lround(mm * 10.0));
}

class CPlanner {
public:
    explicit CPlanner(const SPlanSettings& settings) : m_settings(settings) {}

    void addLayer(const SLayer& layer, bool first);
    std::vector<SEvent> takeEvents();

private:
    std::vector<Piece> piecesOf(const SElement& element) const;
    void stitchTo(SPoint p);
    void stitchUnits(int x, int y);
    void jumpTo(SPoint p);
    void trim();
    void tieOff();
    void tieIn(const Piece& piece);
    // From the current point to the start of `piece` and along it.
    void sew(const Piece& piece);
    void addMoves(const SElement& element);

    SPlanSettings m_settings;
    std::vector<SEvent> m_events;
    bool m_started{false};
    // Set for a layer after the first and cleared by its first piece or moves element, so a colour
    // change is written only when something follows it.
    bool m_newLayer{false};
    // The last stitches were moves written as they are: no tie after them.
    bool m_asWritten{false};
    // The current point and the penetration before it, in mm.
    SPoint m_at;
    SPoint m_before;
    // The current point rounded to 0.1 mm. Whole positions are rounded, not single steps, so
    // rounding errors do not add up along a piece.
    int m_x{0};
    int m_y{0};
};

std::vector<Piece> CPlanner::piecesOf(const SElement& element) const
{
    std::vector<Piece> pieces;
    SPoint near = m_at;
    switch (element.kind) {
    case SElement::EKind::kFill:
        return fillArea(element.outlines, element.fill, near);
    case SElement::EKind::kRun:
    case SElement::EKind::kTriple:
    case SElement::EKind::kSatin:
        for (const SPolyline& outline : element.outlines) {
            Piece piece = element.kind == SElement::EKind::kRun      ? runAlong(outline, element.run, near)
                          : element.kind == SElement::EKind::kTriple ? tripleAlong(outline, element.run, near)
                                                                     : satinAlong(outline, element.satin, near);
            if (!piece.empty()) {
                // The next outline starts close to where this one ended, which keeps the moves
                // between them short.
                near = piece.back();
                pieces.push_back(piece);
            }
        }
        return pieces;
    case SElement::EKind::kMoves:
        break;
    }
    return pieces;
}

void CPlanner::stitchUnits(int x, int y)
{
    if (m_started && x == m_x && y == m_y) {
        return;
    }
    m_events.push_back({SEvent::EKind::kStitch, x, y});
    m_x = x;
    m_y = y;
    m_started = true;
}

void CPlanner::stitchTo(SPoint p)
{
    const int x = toUnits(p.x);
    const int y = toUnits(p.y);
    // Leaving before m_before changes matters: a point that rounds to the current one would
    // otherwise give tieOff almost no stitch to go back over.
    if (m_started && x == m_x && y == m_y) {
        return;
    }
    m_before = m_at;
    m_at = p;
    stitchUnits(x, y);
}

void CPlanner::jumpTo(SPoint p)
{
    m_at = p;
    // With both points equal, a tieOff straight after a jump adds nothing.
    m_before = p;
    m_x = toUnits(p.x);
    m_y = toUnits(p.y);
    m_events.push_back({SEvent::EKind::kJump, m_x, m_y});
}

void CPlanner::trim()
{
    m_events.push_back({SEvent::EKind::kTrim, m_x, m_y});
}

void CPlanner::tieOff()
{
    const SPoint back = m_before - m_at;
    const double l = length(back);
    if (l < 0.2) {
        return;
    }
    const SPoint end = m_at;
    stitchTo(end + back * (std::min(m_settings.tie, l / 2.0) / l));
    stitchTo(end);
}

// The mirror of tieOff at a start. The direction comes from the first point at least 0.2 mm away,
// since the nearest ones may be too close to give one; a piece without such a point gets no tie.
void CPlanner::tieIn(const Piece& piece)
{
    const SPoint start = piece.front();
    SPoint ahead = start;
    for (const SPoint& p : piece) {
        if (distance(p, start) >= 0.2) {
            ahead = p;
            break;
        }
    }
    const SPoint way = ahead - start;
    const double l = length(way);
    if (l < 0.2) {
        return;
    }
    stitchTo(start + way * (std::min(m_settings.tie, l / 2.0) / l));
    stitchTo(start);
}

void CPlanner::sew(const Piece& piece)
{
    if (piece.empty()) {
        return;
    }
    const SPoint start = piece.front();
    // Tested before m_newLayer, so that the first piece of a design gets no colour change even
    // when the layers before it were empty.
    if (!m_started) {
        stitchTo(start);
        tieIn(piece);
    } else if (m_newLayer) {
        // Tie and trim belong to the old thread at its last point. The change comes after the
        // jump, so it stands at the new start and needs no offset.
        tieOff();
        trim();
        jumpTo(start);
        m_events.push_back({SEvent::EKind::kColourChange, m_x, m_y});
        // With the default settings a gap of 2 mm or less is simply sewn over, one of 5 mm is tied
        // off, jumped and tied in, and one of 10 mm is also trimmed.
        tieIn(piece);
    } else if (distance(m_at, start) <= m_settings.longestStep) {
        stitchTo(start);
    } else {
        tieOff();
        if (distance(m_at, start) >= m_settings.trimFrom) {
            trim();
        }
        jumpTo(start);
        tieIn(piece);
    }
    m_newLayer = false;
    m_asWritten = false;
    for (const SPoint& p : piece) {
        stitchTo(p);
    }
}

// The steps are relative and already in 0.1 mm, so they go into the events without ties and
// without the repeat test of stitchUnits; encodeExp drops a stitch of length zero.
void CPlanner::addMoves(const SElement& element)
{
    if (m_newLayer) {
        m_events.push_back({SEvent::EKind::kColourChange, m_x, m_y});
        m_newLayer = false;
    }
    if (!m_started) {
        // The moves start at the design's origin, its first penetration.
        m_events.push_back({SEvent::EKind::kStitch, 0, 0});
        m_started = true;
    }
    for (const SMove& move : element.moves) {
        const int x = m_x + move.dx;
        const int y = m_y + move.dy;
        if (move.jump) {
            m_x = x;
            m_y = y;
            m_events.push_back({SEvent::EKind::kJump, x, y});
        } else {
            m_events.push_back({SEvent::EKind::kStitch, x, y});
            m_x = x;
            m_y = y;
        }
        m_before = m_at;
        // Kept in mm as well, so that a piece sewn later measures its gap from here.
        m_at = {x / 10.0, y / 10.0};
    }
    m_asWritten = true;
}

void CPlanner::addLayer(const SLayer& layer, bool first)
{
    m_newLayer = !first;
    for (const SElement& element : layer.elements) {
        if (element.kind == SElement::EKind::kMoves) {
            addMoves(element);
            continue;
        }
        for (const Piece& piece : piecesOf(element)) {
            sew(piece);
        }
    }
    // A layer without a stitch changes nothing.
    m_newLayer = false;
}

// To be called once, after the last layer, because it moves the events out of the planner.
std::vector<SEvent> CPlanner::takeEvents()
{
    if (!m_asWritten) {
        tieOff();
    }
    // Everything from the first penetration.
    if (!m_events.empty()) {
        const int x0 = m_events.front().x;
        const int y0 = m_events.front().y;
        for (SEvent& event : m_events) {
            event.x -= x0;
            event.y -= y0;
        }
    }
    return std::move(m_events);
}

}  // namespace

std::vector<SEvent> planDesign(const SDesign& design, const SPlanSettings& settings)
{
    CPlanner planner(settings);
    for (std::size_t i = 0; i < design.layers.size(); ++i) {
        planner.addLayer(design.layers[i], i == 0);
    }
    return planner.takeEvents();
}

// On failure `bytes` and `figures` hold only what came before the stitch that is too long, so the
// caller must discard them.
bool encodeExp(const std::vector<SEvent>& events, std::vector<std::uint8_t>& bytes, SFigures& figures,
               std::string& error)
{
    bytes.clear();
    figures = SFigures{};
    figures.layers = 1;
    int x = 0;
    int y = 0;
    // The stream starts at the origin: its first point, a penetration when
    // the first record is a stitch, else a move.
    const bool startsWithStitch = !events.empty() && events.front().kind == SEvent::EKind::kStitch;
    bool stitchInLayer = startsWithStitch;
    bool jumping = false;
    if (startsWithStitch) {
        figures.stitches = 1;
    } else if (!events.empty()) {
        figures.jumps = 1;
    }
    const auto record = [&bytes](int b0, int b1) {
        bytes.push_back(static_cast<std::uint8_t>(b0 & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(b1 & 0xFF));
    };
    const auto extend = [&figures](int px, int py) {
        figures.left = std::min(figures.left, px);
        figures.right = std::max(figures.right, px);
        figures.bottom = std::min(figures.bottom, py);
        figures.top = std::max(figures.top, py);
    };
    for (const SEvent& event : events) {
        const int dx = event.x - x;
        const int dy = event.y - y;
        switch (event.kind) {
        case SEvent::EKind::kStitch:
            if (std::abs(dx) > kRecordLimit || std::abs(dy) > kRecordLimit) {
                error = "a stitch of " + std::to_string(dx) + ", " + std::to_string(dy) + " (0.1 mm) to " +
                        std::to_string(event.x) + ", " + std::to_string(event.y) + " is longer than a record carries";
                return false;
            }
            // The opening stitch at the origin ends here: it was counted above and needs no
            // record.
            if (dx == 0 && dy == 0) {
                break;
            }
            record(dx, dy);
            ++figures.stitches;
            stitchInLayer = true;
            jumping = false;
            break;
        case SEvent::EKind::kJump: {
            // Rounded up, so no part exceeds the limit: a jump of 300, 100 takes 3 parts, 100, 33
            // then 100, 33 then 100, 34. Taking differences of the running targets makes the parts
            // add up exactly.
            const int parts = std::max(1, (std::max(std::abs(dx), std::abs(dy)) + kRecordLimit - 1) / kRecordLimit);
            int doneX = 0;
            int doneY = 0;
            for (int part = 1; part <= parts; ++part) {
                const int px = dx * part / parts;
                const int py = dy * part / parts;
                record(0x80, 0x02);
                record(px - doneX, py - doneY);
                doneX = px;
                doneY = py;
                // After a stitch those 3 parts count as one jump; in a layer without a stitch yet
                // they count as 3.
                if (!stitchInLayer || !jumping) {
                    ++figures.jumps;
                }
                jumping = true;
            }
            break;
        }
        // The trim records carry no offset, so the event must stand at the current position, as
        // CPlanner::trim places it.
        case SEvent::EKind::kTrim:
            record(0x80, 0x80);
            record(0x07, 0x00);
            ++figures.trims;
            break;
        case SEvent::EKind::kColourChange:
            record(0x80, 0x01);
            record(dx, dy);
            ++figures.layers;
            ++figures.jumps;
            stitchInLayer = false;
            jumping = true;
            break;
        }
        x = event.x;
        y = event.y;
        extend(x, y);
    }
    // An empty plan gives a stream of just this record.
    record(0x80, 0x10);
    return true;
}

}  // namespace designgen
