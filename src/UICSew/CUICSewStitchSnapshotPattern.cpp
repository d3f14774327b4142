/*
 * Turns the stitches of one sewing pattern into screen drawing and offers its segments to the UI
 * as a selectable value. load() takes over the pattern's numbers and segments, collectStitches()
 * adds up their steps into absolute positions, and the extents, stitch lookups and drawing each
 * rebuild that list when called. drawContent() chooses highlights from the widget's style bits and
 * drawWithView() from a view; both fill an SDrawChoice and pass it to drawPattern(). Segment items
 * draw the pattern with one segment picked out, through a view or drawSegment(). The current
 * pattern and segment are asked from the combination each time, while m_balanced can keep segments
 * from an earlier load for balanced drawing.
 */
#include "UICSew/CUICSewStitchSnapshotPattern.h"

#include "UICSew/CUICSewStitchSnapshotCombination.h"
#include "UICSew/CUICSewStitchView.h"
#include "UICSew/SewParamIds.h"

#include "PARI/CCurrentValueTable.h"
#include "PARI/CVariant.h"
#include "UIF/CUIFLoadableBitmapProvider.h"
#include "UIF/CUIFWidget.h"

#include "OSSI/Assert.h"

#include "kit/L32Screen.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

namespace UICSew {

namespace {

constexpr const char* kCUICSewStitchSnapshotPatternSource = "CUICSewStitchSnapshotPattern";
constexpr const char* kPenetrationMarker = "sew_penetration_marker";
// Initial capacity of a record list, not a limit: push_back grows the vector beyond it.
constexpr std::size_t kReservedRecords = 300;

constexpr PegColor kHighlight = pegRgb(0, 0, 255);
constexpr PegColor kRedUICSewStitchSnapshotPattern = pegRgb(191, 0, 0);
constexpr PegColor kWhite = pegRgb(255, 255, 255);
constexpr PegColor kBlack = pegRgb(0, 0, 0);
constexpr PegColor kDarkBlue = pegRgb(0, 0, 187);
constexpr PegColor kMarkerGreen = pegRgb(0, 221, 0);
constexpr PegColor kSegmentGreen = pegRgb(0, 255, 0);
constexpr PegColor kCross = (180u << 24) | pegRgb(120, 120, 120);

// The pattern parameters read from the pattern's own set.
constexpr std::int32_t kFinalize = 57;
constexpr std::int32_t kSidewaysUICSewStitchSnapshotPattern = 120;
constexpr std::int32_t kShowPenetration = 114;
constexpr std::int32_t kNeedleWidthRange = 330;
constexpr std::int32_t kSegmentIndex = 70;
// Read as a vector of at least three numbers: element 1 is the needle's segment and element 2 its
// stitch. Shorter vectors are ignored, and a negative element leaves the default in place.
constexpr std::int32_t kPointerIndexUICSewStitchSnapshotPattern = 575;
constexpr std::int32_t kMultiPatternMove = 385;

PegColor kitColorUICSewStitchSnapshotPattern(const UIF::CUIFColor& colour)
{
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    colour.getRgb(red, green, blue);
    return pegRgb(red, green, blue);
}

// The marker line's dashes across a widget at pixel row `y`: 2 pixels long every 4, 3 pixels wide.
void dashedLine(L32Screen& screen, const PegRect& rect, std::int32_t y, PegColor colour)
{
    // With left 0 and right 20 the dashes start at x = 3, 7, 11 and 15; the next start, 19, fails
    // x < 17. The last dash therefore ends at 16, inside the right margin.
    for (std::int32_t x = rect.left + 3; x < rect.right - 3; x += 4) {
        screen.line(x, y, x + 1, y, colour, 3);
    }
}

// Reads a flag from the pattern's own set instead of the global parameters. A parameter that has
// no value, or holds something other than a scalar, gives the fallback, so load() decides per flag
// what absence means.
bool ownBool(const PARI::CReadParamSet& set, std::int32_t id, bool fallback)
{
    const PARI::CParameterRef parameter(set.find(id));
    if (!PARI::isParameterValueSet(parameter) || !parameter->getValue()->isScalar()) {
        return fallback;
    }
    return parameter->getValue()->getBool();
}

// The point as pixels; false when it lies outside the 16-bit range the screen takes.
bool pixelOfUICSewStitchSnapshotPattern(const CSnapshotMapping& mapping, std::int32_t x, std::int32_t y,
                                        std::int32_t& px, std::int32_t& py)
{
    // px and py are written before the range test, so they hold the mapped point even when the
    // result is false.
    px = x;
    py = y;
    mapping.toPixel(px, py);
    // Stopping at 30000 instead of 32767 leaves more than 2700 pixels of room, so small shifts
    // such as px - width / 2 still fit when they are cast to int16 for a PegPoint.
    return px > -30000 && px < 30000 && py > -30000 && py < 30000;
}

bool insideUICSewStitchSnapshotPattern(const PegRect& r, std::int32_t x, std::int32_t y)
{
    // All four edges count as inside, so a point exactly on the right or bottom edge is still
    // drawn.
    return x >= r.left && x <= r.right && y >= r.top && y <= r.bottom;
}

// Looks the bitmap up on the first call and keeps the result for the life of the program. A failed
// lookup is kept too: later calls return null without trying again, and drawPattern() then draws a
// square instead.
UIF::IUIFBitmapProvider* penetrationMarkerUICSewStitchSnapshotPattern()
{
    static UIF::CUIFLoadableBitmapProvider* const provider = [] {
        UIF::CUIFLoadableBitmapProvider* const found = UIF::getBitmapProvider(kPenetrationMarker);
        if (found != nullptr) {
            // The static pointer holds its own reference, which is not given back, so the provider
            // stays usable for later draws.
            found->retain();
            found->setTransparentColor(255, 255, 255);
        }
        return found;
    }();
    return provider;
}

// Draws a filled square centred on the point; half is the distance from the centre to each edge,
// so half = 4 at cx = 100 spans 96 to 104.
void square(L32Screen& screen, std::int32_t cx, std::int32_t cy, int half, int outline, PegColor frame, PegColor fill)
{
    PegBrush brush;
    brush.lineColor = frame;
    brush.fillColor = fill;
    brush.flags = PegBrush::kFill;
    brush.width = outline;
    screen.rectangle(PegRect(cx - half, cy - half, cx + half, cy + half), brush);
}

}  // namespace

// What one drawing highlights and how; filled from the fixed rules or from a view.
struct CUICSewStitchSnapshotPattern::SDrawChoice {
    PegColor line{pegRgb(50, 50, 50)};
    int lineWidth{1};
    PegColor highlight{kHighlight};
    int highlightWidth{1};
    // Wins over highlightSegment: drawPattern() looks at the segment only when this is false.
    bool highlightAll{false};
    // -1: no segment is highlighted.
    std::int32_t highlightSegment{-1};
    int highlightSegmentWidth{1};
    // Highlights this pattern when its index lies after the current one, overriding the colour
    // chosen by the two highlight settings above.
    bool multiMove{false};
    int multiMoveWidth{1};
    bool icon{true};
    bool needleMarker{false};
    bool markerLine{false};
    // A view's marker line: its colour and its distance from the widget's edge.
    std::optional<PegColor> viewMarker;
    std::int32_t viewMarkerDistance{0};
    bool thumbnail{false};
};

bool CUICSewStitchSnapshotPattern::isIconType(std::int32_t type)
{
    // These types get an icon instead of stitch lines in drawPattern() and, in compact thumbnails,
    // three extra points in collectStitches(). Both places must agree on the list, because the
    // extra points make the extents on which the icon is centred.
    return type == 31 || type == 32 || type == 35 || type == 44;
}

// ---- the segment item ------------------------------------------------------

CUICSewStitchSnapshotPattern::CSegmentPresentationModel::CSegmentPresentationModel(
    std::int32_t segment, CUICSewStitchSnapshotPattern* pattern)
    : m_segment(segment), m_pattern(pattern), m_drawer(new CDrawer(*this))
{
    VXK_CHECK(pattern != nullptr, kCUICSewStitchSnapshotPatternSource, 2);
    // Pairs with the release() in the destructor, so the drawer lives at least as long as its
    // item.
    m_drawer->retain();
}

CUICSewStitchSnapshotPattern::CSegmentPresentationModel::~CSegmentPresentationModel()
{
    m_drawer->release();
}

// Draws the pattern with this item's segment picked out. Overlay widgets get nothing; a widget
// with a registered view is drawn through that view, and the others get a mapping fitted to the
// pattern's extents.
void CUICSewStitchSnapshotPattern::CSegmentPresentationModel::CDrawer::drawWithoutBitmap(PegThing* thing)
{
    UIF::CUIFWidget* const widget = UIF::CUIFWidget::asWidget(thing);
    CUICSewStitchSnapshotPattern* const pattern = m_owner.m_pattern;
    if (widget == nullptr || pattern == nullptr) {
        return;
    }
    const std::uint16_t style = widget->getStyle();
    if ((style & kStyleOverlay) != 0) {
        return;
    }
    if (CUICSewStitchView* const view = CUICSewStitchSnapshot::findView(widget->name())) {
        // Must be set before the draw: drawWithView() reads it from the view when the highlight
        // mode is kSegment. The view is shared state, so each item writes its own segment here
        // first.
        view->highlightSegment = m_owner.m_segment;
        pattern->drawViewed(widget, view);
        return;
    }
    std::int32_t minX = 0;
    std::int32_t maxX = 0;
    std::int32_t minY = 0;
    std::int32_t maxY = 0;
    // Measures a single pass, as drawSegment() draws a single pass; measuring the repetitions as
    // well would shrink the picture. The arguments run minX, maxX, minY, maxY here, but minX,
    // minY, maxX, maxY in fitToRect() below.
    pattern->getExtents(minX, maxX, minY, maxY, (style & kStyleBalanced) != 0, true);
    // Keeps the stitches off the widget's edge, one pixel further in when it has a frame.
    const int inset = (style & kStyleFrame) != 0 ? 3 : 2;
    const PegRect& r = widget->getRect();
    CSnapshotMapping mapping;
    mapping.fitToRect(minX, minY, maxX, maxY, r.left + inset, r.top + inset, r.right - inset, r.bottom - inset, true);
    pattern->drawSegment(m_owner.m_segment, mapping, widget);
}

// ---- the pattern snapshot ----------------------------------------------------

CUICSewStitchSnapshotPattern::CUICSewStitchSnapshotPattern(CUICSewStitchSnapshotCombination* combination,
                                                           const SWCI::CSewPatternStitchesRef& pattern)
    : m_combination(combination)
{
    // Later methods use m_combination without testing it, so it must be non-null and must outlive
    // this object.
    VXK_CHECK(combination != nullptr, kCUICSewStitchSnapshotPatternSource, 1);
    load(pattern);
}

CUICSewStitchSnapshotPattern::~CUICSewStitchSnapshotPattern()
{
    // Gives back the reference that itemModel() took for each cached item.
    for (CSegmentPresentationModel* item : m_items) {
        item->release();
    }
}

// Replaces the pattern's numbers and segments, then tells the observers. A null reference leaves
// the earlier state untouched and sends no notice.
void CUICSewStitchSnapshotPattern::load(const SWCI::CSewPatternStitchesRef& pattern)
{
    if (pattern.isNull()) {
        return;
    }
    m_patternIndex = pattern->getPatternIndex() & 0xFFFF;
    // Only the low 16 bits are kept, so 0x10002 becomes 2. A result of 0 is valid and makes
    // collectStitches() use its default number of passes.
    m_repetitions = pattern->getRepeatCount() & 0xFFFF;
    m_type = pattern->getPatternType();
    const PARI::CReadParamSet& set = pattern->getParameterSet();
    // An absent finalize flag counts as true, while the two flags below count as false when
    // absent.
    m_finalize = ownBool(set, kFinalize, true);
    m_sideways = ownBool(set, kSidewaysUICSewStitchSnapshotPattern, false);
    m_showPenetration = ownBool(set, kShowPenetration, false);
    if (m_sideways) {
        // A sideways pattern is laid out once whatever its repeat count. This also replaces a
        // count of 0, which would otherwise select the default number of passes.
        m_repetitions = 1;
    }
    m_segments.clear();
    SWCI::CSewPatternStitches::CSegmentIterator it{};
    pattern->getSegmentIterator(it);
    SWCI::CSewSegmentStitchesRef segment;
    while (pattern->getNextSegment(it, segment)) {
        // A segment index appears once in the list. When the iterator delivers it again, the later
        // segment takes the earlier one's place, so the order of first appearance is kept: indices
        // 0, 1, 0 give two entries, with the third delivery in slot 0.
        const auto same = std::find_if(m_segments.begin(), m_segments.end(), [&](const auto& held) {
            return held->getSegmentIndex() == segment->getSegmentIndex();
        });
        if (same != m_segments.end()) {
            *same = segment;
        } else {
            m_segments.push_back(segment);
        }
    }
    // Filled only when empty, so a second load changes m_segments but leaves the balanced list at
    // the earlier segments. Calling setKeepBalancedSegments(false) before a load makes that load
    // fill it afresh.
    if (m_balanced.empty()) {
        m_balanced = m_segments;
    }
    notifyObservers();
}

void CUICSewStitchSnapshotPattern::setStartPosition(std::int32_t x, std::int32_t y)
{
    // Nothing has to be recomputed here, because collectStitches() reads the start position each
    // time it builds its list.
    m_startX = x;
    m_startY = y;
}

void CUICSewStitchSnapshotPattern::getStartPosition(std::int32_t& x, std::int32_t& y) const
{
    x = m_startX;
    y = m_startY;
}

void CUICSewStitchSnapshotPattern::setKeepBalancedSegments(bool keep)
{
    // True takes the present segments as the new balanced reference; false drops the reference,
    // and collectStitches() then ignores its balanced flag until the list is filled again.
    if (keep) {
        m_balanced = m_segments;
    } else {
        m_balanced.clear();
    }
}

// Returns at least 1 for a held segment, even if its repeat count is 0, to match the element count
// in collectStitches(). An unknown segment gives 0, which getStitchPosition() turns into element
// -1, matching no record.
std::int32_t CUICSewStitchSnapshotPattern::segmentRepetitions(std::int32_t segment) const
{
    for (const auto& held : m_segments) {
        if (held->getSegmentIndex() == segment) {
            return std::max<std::int32_t>(1, held->getRepeatCount());
        }
    }
    return 0;
}

// Converts a segment index into its place in m_segments, which is what SStitchRecord::segment
// stores. The two differ when indices have gaps: with held indices 0, 2, 5, segment 5 is at place
// 2. An unknown segment gives -1, which equals no record's place.
std::int32_t CUICSewStitchSnapshotPattern::segmentPosition(std::int32_t segment) const
{
    for (std::size_t s = 0; s < m_segments.size(); ++s) {
        if (m_segments[s]->getSegmentIndex() == segment) {
            return static_cast<std::int32_t>(s);
        }
    }
    return -1;
}

// Walks passes, segments, elements and stitches in sewing order and records the absolute position
// after each stitch. The start position itself gets no record, so the first drawn line runs from
// the first stitch to the second. Balanced mode pairs m_segments with m_balanced by place.
std::vector<CUICSewStitchSnapshotPattern::SStitchRecord> CUICSewStitchSnapshotPattern::collectStitches(
    bool balanced, bool single) const
{
    std::vector<SStitchRecord> records;
    records.reserve(kReservedRecords);
    // A request for a single pass wins over the stored count, and the defaults apply only to a
    // count of 0. A stored count of 3 gives three passes, each continuing where the previous one
    // ended.
    std::int32_t passes = m_repetitions;
    if (single) {
        passes = 1;
    } else if (passes == 0) {
        passes = compactThumbnails ? kCompactPasses : kPasses;
    }
    const bool useBalanced = balanced && !m_balanced.empty();
    // The stitches' move flags count only when the parameters come from the temp layer. Otherwise
    // each record is marked as penetrating, and drawPattern() draws no red lines.
    const bool penetrationOwn = parameterLayer() == PARI::kLayerTemp;
    // The sums run in 64 bits and only the recorded copies are clamped to 32 bits, so a long
    // pattern cannot overflow and one clamped point does not shift those after it.
    std::int64_t x = m_startX;
    std::int64_t y = m_startY;
    const auto clampPos = [](std::int64_t v) {
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                                  std::numeric_limits<std::int32_t>::max()));
    };
    for (std::int32_t pass = 0; pass < passes; ++pass) {
        // The two lists can differ in length after a new load; pairing stops at the shorter one so
        // that m_balanced[s] stays in range.
        const std::size_t count = useBalanced ? std::min(m_segments.size(), m_balanced.size()) : m_segments.size();
        for (std::size_t s = 0; s < count; ++s) {
            const SWCI::CSewSegmentStitches& segment = *m_segments[s];
            const std::int32_t elements = std::max<std::int32_t>(1, segment.getRepeatCount());
            for (std::int32_t element = 0; element < elements; ++element) {
                SWCI::CSewSegmentStitches::CStitchIterator it{};
                SWCI::CSewSegmentStitches::CStitchIterator other{};
                segment.getStitchIterator(it);
                if (useBalanced) {
                    m_balanced[s]->getStitchIterator(other);
                }
                bool first = true;
                while (const SWCI::CSewStitch* stitch = segment.getNextStitch(it)) {
                    SStitchRecord record;
                    record.segment = static_cast<std::int32_t>(s);
                    record.element = element;
                    if (useBalanced) {
                        const SWCI::CSewStitch* const partner = m_balanced[s]->getNextStitch(other);
                        // When the reference segment has fewer stitches, the stitch's own balance
                        // stands in; it cancels out below and leaves the plain step.
                        const std::int32_t partnerX = partner != nullptr ? partner->balanceX : stitch->balanceX;
                        const std::int32_t partnerY = partner != nullptr ? partner->balanceY : stitch->balanceY;
                        // Swaps the stitch's own balance for the reference one. With stepX 10, its
                        // own balanceX 3 and a reference balanceX of 1, x moves by 1 + 10 - 3 = 8.
                        x += static_cast<std::int64_t>(partnerX) + stitch->stepX - stitch->balanceX;
                        y += static_cast<std::int64_t>(partnerY) + stitch->stepY - stitch->balanceY;
                        record.penetration = 1;
                    } else {
                        x += stitch->stepX;
                        y += stitch->stepY;
                        record.penetration = penetrationOwn ? (stitch->moveFlag == 0 ? 1 : 0) : 1;
                    }
                    // The drawing loops skip lines that end in a continuation record. The first
                    // stitch of each element is never one, so the line joining it to the previous
                    // element stays visible.
                    record.continuation = (!first && stitch->commandFlag != 0) ? 1 : 0;
                    record.x = clampPos(x);
                    record.y = clampPos(y);
                    records.push_back(record);
                    first = false;
                }
            }
        }
    }
    if (compactThumbnails && isIconType(m_type)) {
        // Copied before the first push_back, because each new record changes what back() returns.
        // Without stitches the start position serves as the base.
        const std::int32_t lx = records.empty() ? m_startX : records.back().x;
        const std::int32_t ly = records.empty() ? m_startY : records.back().y;
        const std::int32_t segment = records.empty() ? 0 : records.back().segment;
        // These points widen the extents so that the icon has an area to stand on. A last stitch
        // at (1000, 200) adds (5500, 200), (-3500, 200) and (1000, 9200). Being marked as
        // continuations, they produce no lines or needle points.
        records.push_back({segment, 0, 1, 1, clampPos(std::int64_t{lx} + 4500), ly});
        records.push_back({segment, 0, 1, 1, clampPos(std::int64_t{lx} - 4500), ly});
        records.push_back({segment, 0, 1, 1, lx, clampPos(std::int64_t{ly} + 9000)});
    }
    return records;
}

void CUICSewStitchSnapshotPattern::getExtents(std::int32_t& minX, std::int32_t& maxX, std::int32_t& minY,
                                              std::int32_t& maxY, bool balanced, bool single)
{
    const std::vector<SStitchRecord> records = collectStitches(balanced, single);
    if (records.empty()) {
        // Without records the extents shrink to the start position, a box of zero width and
        // height.
        minX = maxX = m_startX;
        minY = maxY = m_startY;
        return;
    }
    minX = maxX = records.front().x;
    minY = maxY = records.front().y;
    for (const SStitchRecord& r : records) {
        minX = std::min(minX, r.x);
        maxX = std::max(maxX, r.x);
        minY = std::min(minY, r.y);
        maxY = std::max(maxY, r.y);
    }
}

// Finds a stitch, counted from 0, in the first pass of the pattern. A negative count gives the
// element's first stitch. An unknown segment or a count past the element's end leaves x and y at
// 0.
void CUICSewStitchSnapshotPattern::getStitchPosition(std::int32_t segment, std::int32_t count, std::int32_t /*unused*/,
                                                     std::int32_t& x, std::int32_t& y)
{
    x = 0;
    y = 0;
    const std::vector<SStitchRecord> records = collectStitches(false, true);
    const std::int32_t lastElement = segmentRepetitions(segment) - 1;
    // The combination's repetition may exceed what this segment has: with 3 elements and a
    // repetition of 5, min(2, 5) picks the last element, 2.
    const std::int32_t element = std::min(lastElement, m_combination->getSegmentRepetition());
    const std::int32_t index = segmentPosition(segment);
    std::int32_t seen = 0;
    for (const SStitchRecord& r : records) {
        if (r.segment != index || r.element != element) {
            continue;
        }
        if (count < 0 || seen == count) {
            x = r.x;
            y = r.y;
            return;
        }
        ++seen;
    }
}

// On entry x and y hold where the pattern would begin; on return, where one pass of it ends. If
// there are no records they come back unchanged, so a caller can chain patterns through the same
// two variables.
void CUICSewStitchSnapshotPattern::endPosition(std::int32_t& x, std::int32_t& y)
{
    const std::int32_t startX = m_startX;
    const std::int32_t startY = m_startY;
    // collectStitches() reads its origin from these members, so they are set to the given point
    // for the call and restored afterwards; the pattern's own start position is the same after the
    // call.
    m_startX = x;
    m_startY = y;
    const std::vector<SStitchRecord> records = collectStitches(false, true);
    if (!records.empty()) {
        x = records.back().x;
        y = records.back().y;
    }
    m_startX = startX;
    m_startY = startY;
}

// ---- value model -------------------------------------------------------------

float CUICSewStitchSnapshotPattern::value()
{
    return static_cast<float>(m_combination->getCurrentSegment());
}

float CUICSewStitchSnapshotPattern::maximum()
{
    return static_cast<float>(static_cast<std::int32_t>(m_balanced.size()) - 1);
}

float CUICSewStitchSnapshotPattern::displayValue()
{
    // The stored index counts from 0, the displayed number from 1.
    return static_cast<float>(m_patternIndex + 1);
}

// Returns the item for a segment, creating it on first request and handing out the same one
// afterwards. The pattern keeps a reference to each until its destructor, so load() does not
// remove items for segments that are gone.
UIF::CUIFPresentationModel* CUICSewStitchSnapshotPattern::itemModel(float index)
{
    // True only for NaN, which compares unequal to itself and has no segment number.
    if (!(index == index)) {
        return nullptr;
    }
    // Clamping comes first because casting a float outside the int32 range is undefined. The cast
    // drops the fraction, so 2.7 asks for segment 2.
    const auto segment = static_cast<std::int32_t>(std::clamp(index, -1.0e6f, 1.0e6f));
    for (CSegmentPresentationModel* item : m_items) {
        if (item->segment() == segment) {
            return item;
        }
    }
    auto* const item = new CSegmentPresentationModel(segment, this);
    item->retain();
    m_items.push_back(item);
    return item;
}

void CUICSewStitchSnapshotPattern::setValue(float value)
{
    if (!(value == value)) {
        return;
    }
    // Requests the change by message and stores nothing here: value() goes on returning the
    // combination's current segment, so it changes only once the combination does.
    sendMsgPARChangeParameter(kSegmentIndex, static_cast<std::int32_t>(std::clamp(value, -1.0e6f, 1.0e6f)));
}

bool CUICSewStitchSnapshotPattern::isSelected()
{
    return m_combination->getCurrentPattern() == m_patternIndex || m_combination->areAllPatternsSelected();
}

// ---- drawing -------------------------------------------------------------------

void CUICSewStitchSnapshotPattern::drawContent(const CSnapshotMapping& mapping, UIF::CUIFWidget* widget, bool tiled)
{
    if (widget == nullptr) {
        return;
    }
    const std::uint16_t style = widget->getStyle();
    SDrawChoice choice;
    choice.thumbnail = compactThumbnails;
    choice.line = kitColorUICSewStitchSnapshotPattern(stitchLineColor);
    choice.highlightWidth = choice.thumbnail ? 2 : 1;
    choice.multiMoveWidth = choice.thumbnail ? 2 : 1;
    const bool styleOne = (style & kStyleCompact) != 0;
    const bool current = m_combination->getCurrentPattern() == m_patternIndex;
    bool selected = isSelected();
    bool combination = false;
    // Selection is dropped only if the mode parameter can be read and says this is no combination;
    // an unreadable parameter leaves it as it was.
    if (readBool(param::SEW_MODE_IS_COMBINATION, combination) && !combination) {
        selected = false;
    }
    // The branches run from broad to narrow: the whole pattern if selected, then the current
    // segment of the current pattern in a framed widget, then the current segment with a line of
    // width 2. Compact widgets skip the first two, so only the current-segment style can highlight
    // there.
    if (selected && !styleOne) {
        choice.highlightAll = true;
    } else if ((style & kStyleFrame) != 0 && !styleOne && current) {
        choice.highlightSegment = m_combination->getCurrentSegment();
    } else if ((style & kStyleCurrentSegment) != 0) {
        choice.highlightSegment = m_combination->getCurrentSegment();
        choice.highlightSegmentWidth = 2;
    }
    bool multi = false;
    // readBool() has to come before the test of multi, since it fills it; a failed read counts as
    // off.
    choice.multiMove = (style & kStyleMultiMove) != 0 && readBool(kMultiPatternMove, multi) && multi;
    choice.markerLine = (style & kStyleMarkerLine) != 0;
    choice.needleMarker = (style & kStyleFrame) != 0;
    drawPattern(mapping, widget, tiled, choice);
}

void CUICSewStitchSnapshotPattern::drawWithView(UIF::CUIFWidget* widget, CUICSewStitchView* view)
{
    if (widget == nullptr || view == nullptr) {
        return;
    }
    using EHighlightMode = CUICSewStitchView::EHighlightMode;
    SDrawChoice choice;
    choice.thumbnail = compactThumbnails;
    choice.line = kitColorUICSewStitchSnapshotPattern(view->lineColor);
    choice.lineWidth = view->lineWidth;
    choice.highlight = kitColorUICSewStitchSnapshotPattern(view->highlightColor);
    choice.highlightWidth = view->highlightWidth;
    choice.highlightSegmentWidth = view->highlightWidth;
    choice.multiMoveWidth = view->highlightWidth;
    const bool current = m_combination->getCurrentPattern() == m_patternIndex;
    bool multi = false;
    const bool multiOn = readBool(kMultiPatternMove, multi) && multi;
    if (view->highlightMode == EHighlightMode::kSelectedPattern) {
        choice.highlightAll = current || m_combination->isWholeCombinationSelected();
        choice.multiMove = view->followMultiPatternMove && multiOn;
    } else if (view->highlightMode == EHighlightMode::kSegment) {
        choice.highlightSegment = view->highlightSegment;
    }
    // Mode 1 shows the icon for each pattern, mode 2 only for the current one, and other values
    // draw the stitches.
    choice.icon = view->iconMode == 1 || (view->iconMode == 2 && current);
    choice.needleMarker = view->showNeedlePosition;
    if (view->markerColor.has_value()) {
        choice.viewMarker = kitColorUICSewStitchSnapshotPattern(*view->markerColor);
        choice.viewMarkerDistance = view->markerDistance;
    }
    // At list level 1 the tiled argument is true, which reaches collectStitches() as single and
    // limits the drawing to one pass.
    drawPattern(view->mapping, widget, view->stitchListLevel == 1, choice);
}

// Draws either the type's icon alone or the stitch lines with their markers on top. Markers come
// after the lines because later drawing covers earlier drawing.
void CUICSewStitchSnapshotPattern::drawPattern(const CSnapshotMapping& mapping, UIF::CUIFWidget* widget, bool tiled,
                                               const SDrawChoice& choice)
{
    L32Screen* const screen = PegThing::screen();
    if (screen == nullptr) {
        return;
    }
    const std::uint16_t style = widget->getStyle();
    const PegRect& rect = widget->getRect();
    const bool balanced = (style & kStyleBalanced) != 0 && !m_balanced.empty();
    const std::vector<SStitchRecord> records = collectStitches((style & kStyleBalanced) != 0, tiled);
    const bool current = m_combination->getCurrentPattern() == m_patternIndex;

    // The special types show their icon instead of the stitches.
    const bool named = widget->name() != nullptr && std::strcmp(widget->name(), "self") == 0;
    UIF::IUIFBitmapProvider* const icon =
        (choice.icon && isIconType(m_type) && !named) ? patternTypeIcons().find(m_type) : nullptr;
    const PegBitmap* const iconBitmap = icon != nullptr ? icon->bitmap() : nullptr;
    if (iconBitmap != nullptr) {
        std::int32_t cx = (rect.left + rect.right) / 2;
        std::int32_t cy = (rect.top + rect.bottom) / 2;
        if ((style & kStyleIconOnExtents) != 0 || choice.thumbnail) {
            std::int32_t minX = 0;
            std::int32_t maxX = 0;
            std::int32_t minY = 0;
            std::int32_t maxY = 0;
            // If either corner of the extents maps outside the pixel range, the icon stays at the
            // widget's centre computed above.
            getExtents(minX, maxX, minY, maxY, false, true);
            std::int32_t ax = 0;
            std::int32_t ay = 0;
            std::int32_t bx = 0;
            std::int32_t by = 0;
            if (pixelOfUICSewStitchSnapshotPattern(mapping, minX, minY, ax, ay) &&
                pixelOfUICSewStitchSnapshotPattern(mapping, maxX, maxY, bx, by)) {
                cx = (ax + bx) / 2;
                cy = (ay + by) / 2;
            }
        }
        screen->bitmap(PegPoint{static_cast<std::int16_t>(cx - iconBitmap->width / 2),
                                static_cast<std::int16_t>(cy - iconBitmap->height / 2)},
                       *iconBitmap);
        // The icon replaces everything else, so stitch lines, marker lines and the needle marker
        // are not drawn.
        return;
    }

    // One pass per needle: the middle of each pair of lateral limits.
    std::vector<std::int32_t> offsets;
    std::vector<double> needles;
    if (readDoubles(kNeedleWidthRange, needles)) {
        // Takes the values two at a time and ignores an odd one at the end. Limits 1.0 and 3.0
        // give a middle of 2.0 and an offset of 2000 in stitch units; -4.5 and 4.5 give 0.
        for (std::size_t i = 0; i + 1 < needles.size(); i += 2) {
            const double middle = std::trunc((needles[i] + needles[i + 1]) / 2.0 * 1000.0);
            // Drops NaN and very large middles, which could not be cast to int32 meaningfully.
            if (middle == middle && std::fabs(middle) < 1.0e6) {
                offsets.push_back(static_cast<std::int32_t>(middle));
            }
        }
    }
    if (offsets.empty()) {
        // One unshifted pass keeps the stitches visible when no usable limits were read.
        offsets.push_back(0);
    }
    // With pattern 2 current, patterns 3 and up are highlighted, while 2 and those before it keep
    // their normal colours.
    const bool afterCurrent = choice.multiMove && m_patternIndex > m_combination->getCurrentPattern();
    const std::int32_t currentSegmentIndex = choice.highlightSegment;
    for (const std::int32_t offset : offsets) {
        for (std::size_t i = 1; i < records.size(); ++i) {
            const SStitchRecord& from = records[i - 1];
            const SStitchRecord& to = records[i];
            // Skips only the line: the record still serves as the starting point of the next one.
            if (to.continuation != 0) {
                continue;
            }
            std::int32_t x1 = 0;
            std::int32_t y1 = 0;
            std::int32_t x2 = 0;
            std::int32_t y2 = 0;
            if (!pixelOfUICSewStitchSnapshotPattern(mapping, from.x + offset, from.y, x1, y1) ||
                !pixelOfUICSewStitchSnapshotPattern(mapping, to.x + offset, to.y, x2, y2)) {
                continue;
            }
            // One end inside the widget is enough for the line to be drawn.
            if (!insideUICSewStitchSnapshotPattern(rect, x1, y1) && !insideUICSewStitchSnapshotPattern(rect, x2, y2)) {
                continue;
            }
            PegColor colour = choice.line;
            int width = choice.lineWidth;
            if (choice.highlightAll) {
                colour = choice.highlight;
                // A line belongs to the segment of its end point, so the line leading into a
                // highlighted segment is highlighted too.
                width = choice.highlightWidth;
            } else if (currentSegmentIndex >= 0 && to.segment == currentSegmentIndex) {
                colour = choice.highlight;
                width = choice.highlightSegmentWidth;
            }
            if (afterCurrent) {
                colour = choice.highlight;
                width = choice.multiMoveWidth;
            }
            // Comes last so that red overrides the highlights. Balanced drawing is left out, as
            // its records all carry penetration 1.
            if (!balanced && (from.penetration == 0 || to.penetration == 0)) {
                colour = kRedUICSewStitchSnapshotPattern;
                width = 2;
            }
            screen->line(x1, y1, x2, y2, colour, width);
        }
    }

    // Needle points as small crosses.
    if (m_showPenetration && (style & kStyleCompact) != 0) {
        for (const SStitchRecord& r : records) {
            std::int32_t px = 0;
            std::int32_t py = 0;
            if (r.continuation == 0 && pixelOfUICSewStitchSnapshotPattern(mapping, r.x, r.y, px, py) &&
                insideUICSewStitchSnapshotPattern(rect, px, py)) {
                screen->line(px - 1, py, px + 1, py, kCross, 1, true);
                screen->line(px, py - 1, px, py + 1, kCross, 1, true);
            }
        }
    }

    // The dashed marker line beside the current pattern.
    if (choice.markerLine && current) {
        const bool whole = m_combination->isWholeCombinationSelected();
        if ((style & kStyleCompact) != 0) {
            std::int32_t px = 0;
            // Stays at the bottom edge only if there are no records. Otherwise the dashes run at
            // the row of the first stitch when the whole combination is selected, or of the last
            // stitch when it is not.
            std::int32_t py = rect.bottom;
            if (!records.empty()) {
                const SStitchRecord& r = whole ? records.front() : records.back();
                pixelOfUICSewStitchSnapshotPattern(mapping, r.x, r.y, px, py);
            }
            for (std::int32_t x = rect.left + 3; x < rect.right - 4; x += 6) {
                screen->line(x, py, x + 2, py, kWhite, 4);
            }
        } else {
            dashedLine(*screen, rect, whole ? rect.top + 2 : rect.bottom - 4, kRedUICSewStitchSnapshotPattern);
        }
    }
    // A view's marker line: the same dashes in the view's colour, its distance
    // below the top edge while the whole combination is selected, else above
    // the bottom edge.
    if (choice.viewMarker.has_value() && current) {
        const bool whole = m_combination->isWholeCombinationSelected();
        const std::int32_t distance = choice.viewMarkerDistance;
        dashedLine(*screen, rect, whole ? rect.top + distance : rect.bottom - distance, *choice.viewMarker);
    }

    // The needle's current stitch.
    std::vector<std::int32_t> pointer;
    if (choice.needleMarker && current && !records.empty()) {
        const PARI::CParameterRef parameter = PARI::getParameter(kPointerIndexUICSewStitchSnapshotPattern);
        const PARI::CVariant* const found = PARI::isParameterValueSet(parameter) ? parameter->getValue() : nullptr;
        // The combination's current segment and stitch 0 are the defaults; each is replaced on its
        // own when the pointer vector holds a non-negative number for it.
        std::int32_t segment = m_combination->getCurrentSegment();
        std::int32_t stitch = 0;
        if (found != nullptr && found->isLongVector() && found->getLongVector().size() >= 3) {
            const auto& v = found->getLongVector();
            if (v[1] >= 0) {
                segment = v[1];
            }
            if (v[2] >= 0) {
                stitch = v[2];
            }
        }
        std::int32_t sx = 0;
        std::int32_t sy = 0;
        getStitchPosition(segment, stitch, 0, sx, sy);
        // One marker per needle, shifted by the same offsets as the lines so that each sits on its
        // own needle's stitches.
        for (const std::int32_t offset : offsets) {
            std::int32_t px = 0;
            std::int32_t py = 0;
            if (!pixelOfUICSewStitchSnapshotPattern(mapping, sx + offset, sy, px, py)) {
                continue;
            }
            UIF::IUIFBitmapProvider* const marker =
                (style & kStyleCompact) != 0 ? penetrationMarkerUICSewStitchSnapshotPattern() : nullptr;
            const PegBitmap* const picture = marker != nullptr ? marker->bitmap() : nullptr;
            if (picture != nullptr) {
                screen->bitmap(PegPoint{static_cast<std::int16_t>(px - picture->width / 2),
                                        static_cast<std::int16_t>(py - picture->height / 2)},
                               *picture);
            } else if (segment == 0 && stitch == 1) {
                const bool wide = screen->getWidth() > 500;
                square(*screen, px, py, wide ? 6 : 5, wide ? 3 : 2, kHighlight, kMarkerGreen);
            } else {
                square(*screen, px, py, 4, 1, kHighlight, kMarkerGreen);
            }
        }
    }
    // Marks the last recorded position of a sideways pattern with a diagonal cross reaching 10
    // pixels each way.
    if (m_sideways && !records.empty()) {
        std::int32_t px = 0;
        std::int32_t py = 0;
        if (pixelOfUICSewStitchSnapshotPattern(mapping, records.back().x, records.back().y, px, py)) {
            screen->line(px - 10, py - 10, px + 10, py + 10, kRedUICSewStitchSnapshotPattern, 2);
            screen->line(px - 10, py + 10, px + 10, py - 10, kRedUICSewStitchSnapshotPattern, 2);
        }
    }
}

// Draws one pass of the whole pattern, with the given segment in dark blue and the rest in white.
// An unknown segment has place -1, so each line comes out white. Needle offsets are not applied
// here, unlike in drawPattern().
void CUICSewStitchSnapshotPattern::drawSegment(std::int32_t segment, const CSnapshotMapping& mapping,
                                               UIF::CUIFWidget* widget)
{
    L32Screen* const screen = PegThing::screen();
    if (screen == nullptr || widget == nullptr) {
        return;
    }
    const std::uint16_t style = widget->getStyle();
    const PegRect& rect = widget->getRect();
    const std::vector<SStitchRecord> records = collectStitches((style & kStyleBalanced) != 0, true);
    const std::int32_t index = segmentPosition(segment);
    for (std::size_t i = 1; i < records.size(); ++i) {
        if (records[i].continuation != 0) {
            continue;
        }
        std::int32_t x1 = 0;
        std::int32_t y1 = 0;
        std::int32_t x2 = 0;
        std::int32_t y2 = 0;
        if (!pixelOfUICSewStitchSnapshotPattern(mapping, records[i - 1].x, records[i - 1].y, x1, y1) ||
            !pixelOfUICSewStitchSnapshotPattern(mapping, records[i].x, records[i].y, x2, y2)) {
            continue;
        }
        if (!insideUICSewStitchSnapshotPattern(rect, x1, y1) && !insideUICSewStitchSnapshotPattern(rect, x2, y2)) {
            continue;
        }
        screen->line(x1, y1, x2, y2, records[i].segment == index ? kDarkBlue : kWhite, 1);
    }
    // Needle points appear here as squares in framed widgets, whereas drawPattern() shows crosses
    // in compact ones.
    if (m_showPenetration && (style & kStyleFrame) != 0) {
        for (const SStitchRecord& r : records) {
            std::int32_t px = 0;
            std::int32_t py = 0;
            if (r.continuation == 0 && pixelOfUICSewStitchSnapshotPattern(mapping, r.x, r.y, px, py) &&
                insideUICSewStitchSnapshotPattern(rect, px, py)) {
                square(*screen, px, py, 3, 1, kBlack, kWhite);
            }
        }
    }
    const bool current = m_combination->getCurrentPattern() == m_patternIndex;
    // The marker line and the needle square exclude each other: with the marker-line style set, no
    // square is drawn even if the pattern is not current.
    if ((style & kStyleMarkerLine) != 0) {
        if (current) {
            dashedLine(*screen, rect, m_combination->isWholeCombinationSelected() ? rect.top + 2 : rect.bottom - 4,
                       kRedUICSewStitchSnapshotPattern);
        }
    } else if (current && (style & kStyleFrame) != 0 && segment == m_combination->getCurrentSegment()) {
        const PARI::CParameterRef parameter = PARI::getParameter(kPointerIndexUICSewStitchSnapshotPattern);
        const PARI::CVariant* const found = PARI::isParameterValueSet(parameter) ? parameter->getValue() : nullptr;
        std::int32_t stitch = 0;
        if (found != nullptr && found->isLongVector() && found->getLongVector().size() >= 3 &&
            found->getLongVector()[2] >= 0) {
            stitch = found->getLongVector()[2];
        }
        std::int32_t sx = 0;
        std::int32_t sy = 0;
        getStitchPosition(segment, stitch, 0, sx, sy);
        std::int32_t px = 0;
        std::int32_t py = 0;
        if (pixelOfUICSewStitchSnapshotPattern(mapping, sx, sy, px, py)) {
            square(*screen, px, py, 4, (segment == 0 && stitch == 1) ? 2 : 1, kDarkBlue, kSegmentGreen);
        }
    }
}

}  // namespace UICSew
