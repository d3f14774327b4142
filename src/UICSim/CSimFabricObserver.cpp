/*
 * Follows the item values and the hoop status of the simulated machine and turns them into a
 * picture of the fabric: a track of stitch points, or the hoop view while showsHoop() holds. Item
 * observers receive the values, keepValue() queues them under a lock, and takeKeptValues() applies
 * them through onItemValue(); announcements set starting values directly. Visible changes go to
 * the fabric model as the old and new extents of the marks, which are converted to pixels for each
 * widget with the same frame that draw() uses. Pointer drags only send requests for new fabric
 * positions.
 */
#include "UICSim/CSimFabricObserver.h"

#include "UICSim/SimAreaPixels.h"

#include "HGD/CHoop.h"
#include "HGD/CHoopMgr.h"
#include "UIF/CUIFWidget.h"

#include "kit/L32Screen.h"
#include "kit/PegThing.h"
#include "kit/PegTypes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace UICSim {

namespace {

// A name's position here is the item's index, as in kItemIds[kFabricX] and in the cases of
// onItemValue(); reordering the names would lead values to the wrong case. kCreationOrder uses the
// same indexes, its leading 3 being "NeedleBar".
constexpr std::array<const char*, 7> kItemIds{"FeedDogXPosition", "FeedDogYPosition", "FeedDogZPosition", "NeedleBar",
                                              "NeedlePosition",   "FabricPositionX",  "FabricPositionY"};
// The needle first: the other items' announcements find its state.
constexpr std::array<std::uint32_t, 7> kCreationOrder{3, 2, 0, 1, 4, 5, 6};

// A hoop's size and outline from the machine's hoop descriptions.
bool describedHoop(std::uint16_t hoopId, CSimHoopView::SHoopShape& shape)
{
    const HGD::CHoop* hoop = HGD::CHoopMgr::getInstance().findHoop(hoopId);
    if (hoop == nullptr) {
        return false;
    }
    shape.width = hoop->getSize().getX();
    shape.height = hoop->getSize().getY();
    // Emptied first, as the caller's shape may still hold another hoop's points. Only the start
    // point of each line is added, so an outline of four lines gives four points.
    shape.outline.clear();
    for (const auto& line : hoop->getOutline().getLines()) {
        shape.outline.push_back(CSimHoopView::SPoint{line->getStartPoint().getX(), line->getStartPoint().getY()});
    }
    return true;
}

// The limit belongs to the lower side: 0.5 itself counts as down. A NaN compares false and counts
// as up.
bool isNeedleDownValue(double value)
{
    return value <= 0.5;
}

void dot(L32Screen& screen, int x, int y)
{
    PegBrush black;
    black.lineColor = pegRgb(0, 0, 0);
    black.fillColor = pegRgb(0, 0, 0);
    black.flags = PegBrush::kFill;
    black.width = 0;
    screen.rectangle(PegRect(x, y, x, y), black);
}

}  // namespace

const char* CSimFabricObserver::itemIdOf(std::uint32_t index)
{
    return index < kItemIds.size() ? kItemIds[index] : "";
}

// --- extents of the marks ---------------------------------------------------

void CSimFabricObserver::SExtent::add(float u, float v)
{
    // The first point sets all four edges. Merged with the starting values instead, an extent
    // around u = 5 would stretch to wherever those lie.
    if (empty) {
        left = right = u;
        bottom = top = v;
        empty = false;
        return;
    }
    left = std::min(left, u);
    right = std::max(right, u);
    bottom = std::min(bottom, v);
    top = std::max(top, v);
}

CSimFabricObserver::SExtent CSimFabricObserver::SExtent::unite(const SExtent& other) const
{
    if (other.empty) {
        return *this;
    }
    // Two opposite corners carry the whole other extent: 1..3 with 5..6 gives 1..6. If this extent
    // is empty, the first add() takes the corner over, so the result equals the other one.
    SExtent both = *this;
    both.add(other.left, other.bottom);
    both.add(other.right, other.top);
    return both;
}

// Places track coordinates in a widget: u = 0 is the horizontal centre, v = 0 a line one third of
// the height above the bottom. For top 0 and bottom 299 the height is 300, so needleY is 299 - 100
// = 199. Both draw() and pixelsOf() build on this frame; a different formula in one of them would
// redraw other pixels than the marks'. A zero, negative or NaN scale becomes kDefaultScale.
CSimFabricObserver::SFrame::SFrame(const PegRect& area, float widgetScale)
    : centreX(static_cast<float>(area.left + area.right) * 0.5f),
      needleY(area.bottom - (area.bottom - area.top + 1) / 3),
      scale(widgetScale > 0.0f ? widgetScale : kDefaultScale)
{
}

PegRect CSimFabricObserver::SFrame::pixelsOf(const SExtent& extent, const PegRect& area) const
{
    if (extent.empty) {
        return PegRect();
    }
    // The drawing truncates the same products; one pixel more on each side
    // covers the rounding of either way.
    const float left = std::floor(centreX + scale * extent.left);
    const float right = std::ceil(centreX + scale * extent.right);
    // v grows upwards and screen y downwards, so the extent's top gives the smaller y: with
    // needleY 199, scale 2 and v from 0 to 5, the rows run from 189 to 199.
    const float top = std::floor(static_cast<float>(needleY) - scale * extent.top);
    const float bottom = std::ceil(static_cast<float>(needleY) - scale * extent.bottom);
    // An infinite or NaN edge has no pixel number, so the whole area is reported as changed.
    if (!std::isfinite(left) || !std::isfinite(right) || !std::isfinite(top) || !std::isfinite(bottom)) {
        return area;
    }
    // Held to the area (with the margin) before the conversion, so far
    // points stay in range.
    return heldMarksRect(left, top, right, bottom, area, kMarkMargin + 1);
}

// Worked out for each widget, since one extent falls on different pixels with another area or
// scale. userValue() is also the scale drawWithoutBitmap() takes, which keeps the reported pixels
// in line with the drawn ones.
PegRect CSimFabricObserver::CChangedMarks::changedIn(const UIF::CUIFWidget& widget) const
{
    const PegRect& area = widget.getRect();
    return SFrame(area, widget.userValue()).pixelsOf(m_extent, area);
}

PegRect CSimFabricObserver::CChangedHoopMarks::changedIn(const UIF::CUIFWidget& widget) const
{
    return m_view.pixelsOf(m_box, widget.getRect());
}

// Visits the points from the newest to the oldest as (u, v). A point stores the movement that led
// up to its stitch, so its place is its own y plus the x of all newer points, and v is the sum of
// their z. For (x, y, z) = (2, 1, 3), (4, 0, 1), (7, 5, 9) the visits are (1, 0), (2, 3) and (11,
// 4); the oldest point's x and z are not used.
template <typename Visit> void CSimFabricObserver::walkTrack(const Visit& visit) const
{
    if (m_track.empty()) {
        return;
    }
    visit(m_track.front().y, 0.0f);
    float sumX = 0.0f;
    float sumZ = 0.0f;
    for (std::size_t i = 1; i < m_track.size(); ++i) {
        sumX += m_track[i - 1].x;
        sumZ += m_track[i - 1].z;
        visit(m_track[i].y + sumX, sumZ);
    }
}

CSimFabricObserver::SExtent CSimFabricObserver::trackExtent() const
{
    SExtent extent;
    walkTrack([&extent](float u, float v) { extent.add(u, v); });
    return extent;
}

// Covers the centre of the needle's mark and the line from the newest point to it, both at v = 0.
CSimFabricObserver::SExtent CSimFabricObserver::needleExtent() const
{
    SExtent extent;
    extent.add(static_cast<float>(m_needlePosition), 0.0f);
    if (!m_track.empty()) {
        extent.add(m_track.front().y, 0.0f);
    }
    return extent;
}

// --- segments of one drawing -------------------------------------------------

void CSimFabricObserver::CTrackSegments::markRepeated()
{
    const std::size_t count = m_segments.size();
    std::size_t size = 16;
    // The size stays a power of two, so that the mask picks a slot, and reaches at least twice the
    // segment count: 8 segments take 16 slots, 9 take 32. At least half of the slots stay empty,
    // which is what ends the probing loop below.
    while (size < 2 * count) {
        size *= 2;
    }
    m_slots.assign(size, -1);
    const std::size_t mask = size - 1;
    const auto hashOf = [](const SSegment& segment) {
        std::uint64_t hash = 0;
        for (int value : {segment.x1, segment.y1, segment.x2, segment.y2}) {
            hash = (hash ^ static_cast<std::uint32_t>(value)) * 0x9E3779B97F4A7C15ull;
        }
        return static_cast<std::size_t>(hash ^ (hash >> 29));
    };
    // Direction counts: the same line walked backwards is no copy, because draw() sets a dot at
    // the start point.
    const auto same = [](const SSegment& a, const SSegment& b) {
        return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2;
    };
    // From the back: the first copy met is the last one drawn.
    for (std::size_t i = count; i-- > 0;) {
        SSegment& segment = m_segments[i];
        std::size_t slot = hashOf(segment) & mask;
        while (m_slots[slot] >= 0 && !same(m_segments[static_cast<std::size_t>(m_slots[slot])], segment)) {
            slot = (slot + 1) & mask;
        }
        // For the segments A, B, A the last A takes a slot, B takes another, and the first A finds
        // its copy and is marked. The last copy has to be the one that stays, as it is drawn over
        // the segments before it.
        segment.repeated = m_slots[slot] >= 0;
        if (!segment.repeated) {
            m_slots[slot] = static_cast<std::int32_t>(i);
        }
    }
}

// --- item observers ---------------------------------------------------------

CSimFabricObserver::CPFEObserver::CPFEObserver(std::string itemId, std::uint32_t index, CSimFabricObserver& owner)
    : m_itemId(std::move(itemId)), m_index(index), m_owner(owner)
{
    setKey(m_itemId);
    CMsgPFEItemValueChangedReceiver::setSynchronous(true);
    // The receiver is entered last, when id, index, owner and key are in place for the messages
    // that follow. The destructor leaves it under the same id.
    PFEI::CMsgPFEItemValueChanged::enterReceiver(m_itemId, this, true);
}

CSimFabricObserver::CPFEObserver::~CPFEObserver()
{
    PFEI::CMsgPFEItemValueChanged::enterReceiver(m_itemId, this, false);
}

void CSimFabricObserver::CPFEObserver::onMsgPFEItemInitialized(const PFEI::CMsgPFEItemInitialized::CItemFields& fields)
{
    // An item without a factor has no usable unit: its announcement is not taken.
    if (fields.factor == 0.0 || fields.itemId != m_itemId) {
        return;
    }
    m_owner.onItemAnnounced(m_index, fields.value);
}

void CSimFabricObserver::CPFEObserver::onMsgPFEItemValueChanged(const PFEI::CMsgPFEItemValueChanged& message)
{
    // The value is only queued here, and takeKeptValues() applies it later; an announcement, in
    // contrast, is applied within its own call.
    m_owner.keepValue(m_index, message);
}

// --- fabric model and drawer ------------------------------------------------

CSimFabricObserver::CFabric::~CFabric()
{
    // Another holder may keep the drawer alive after this release, so it is cut off from the
    // observer first; its drawWithoutBitmap() then returns at once.
    if (m_drawer != nullptr) {
        m_drawer->detach();
        m_drawer->release();
    }
}

UIF::IUIFBitmapProvider* CSimFabricObserver::CFabric::bitmapProvider()
{
    // Made on first use and handed to every later caller, with one count held by the model. After
    // detach() the owner is null, and a drawer made then draws nothing.
    if (m_drawer == nullptr) {
        m_drawer = new CDrawer(m_owner);
        m_drawer->retain();
    }
    return m_drawer;
}

// Writing to the model clears the track, whatever the number.
void CSimFabricObserver::CFabric::setValue(float /*value*/)
{
    if (m_owner != nullptr) {
        m_owner->clearTrack();
    }
}

void CSimFabricObserver::CFabric::detach()
{
    m_owner = nullptr;
    if (m_drawer != nullptr) {
        m_drawer->detach();
    }
}

void CSimFabricObserver::CFabric::CDrawer::drawWithoutBitmap(PegThing* widget)
{
    if (m_owner == nullptr || widget == nullptr) {
        return;
    }
    float scale = 0.0f;
    if (const auto* uiWidget = dynamic_cast<const UIF::CUIFWidget*>(widget)) {
        scale = uiWidget->userValue();
    }
    m_owner->draw(widget, scale > 0.0f ? scale : kDefaultScale);
}

void CSimFabricObserver::CPointerAction::run(UIF::CUIFWidget* /*widget*/, std::uint16_t x, std::uint16_t y)
{
    if (m_owner == nullptr) {
        return;
    }
    switch (m_kind) {
    case kPressed:
        m_owner->onPointerPressed(x, y);
        break;
    case kReleased:
        m_owner->onPointerReleased();
        break;
    case kMoved:
        m_owner->onPointerMoved(x, y);
        break;
    }
}

// --- observer ---------------------------------------------------------------

CSimFabricObserver::CSimFabricObserver() : CSimFabricObserver(describedHoop)
{
}

CSimFabricObserver::CSimFabricObserver(CSimHoopView::HoopLookup hoops) : m_hoopView(std::move(hoops))
{
    // The run mode is read before the item observers are made, since an announcement can lead to
    // notifyFabric(), which asks showsHoop().
    std::int32_t subMode = 0;
    MACI::CMsgMACSystemModeChanged::getCurrentSystemMode(m_runMode, subMode);
    m_observers.reserve(kCreationOrder.size());
    for (std::uint32_t index : kCreationOrder) {
        m_observers.push_back(std::make_unique<CPFEObserver>(kItemIds[index], index, *this));
    }
    m_moved = new CPointerAction(this, CPointerAction::kMoved);
    m_pressed = new CPointerAction(this, CPointerAction::kPressed);
    m_released = new CPointerAction(this, CPointerAction::kReleased);
    for (CPointerAction* action : {m_moved, m_pressed, m_released}) {
        action->retain();
    }
}

CSimFabricObserver::~CSimFabricObserver()
{
    // The item observers go first, so that nothing more comes in through them while the actions
    // and the model are let go.
    m_observers.clear();
    // Widgets may hold the actions and the model a little longer: they stay
    // valid but no longer reach this object.
    for (CPointerAction* action : {m_moved, m_pressed, m_released}) {
        action->detach();
        action->release();
    }
    if (m_fabric != nullptr) {
        m_fabric->detach();
        m_fabric->release();
    }
}

CSimFabricObserver::CFabric* CSimFabricObserver::fabricModel()
{
    if (m_fabric == nullptr) {
        m_fabric = new CFabric(this);
        m_fabric->retain();
    }
    return m_fabric;
}

void CSimFabricObserver::keepValue(std::uint32_t index, const PFEI::CMsgPFEItemValueChanged& message)
{
    {
        std::lock_guard<std::mutex> lock(m_keptMutex);
        bool kept = false;
        // Below the limit each value is kept, because the feed sums and stitches are built from
        // the single steps. In a full list an item's new value replaces its latest kept one and
        // takes over that one's place in the order. An item without an entry is still added, so
        // the list outgrows kMaxKeptValues by at most one entry per item.
        if (m_kept.size() >= kMaxKeptValues) {
            const auto last = std::find_if(m_kept.rbegin(), m_kept.rend(),
                                           [index](const SKeptValue& value) { return value.index == index; });
            if (last != m_kept.rend()) {
                last->value = message.getValue();
                kept = true;
            }
        }
        if (!kept) {
            m_kept.push_back(SKeptValue{index, message.getValue()});
        }
        // One outstanding post serves all values that are kept until takeKeptValues() runs.
        if (m_takeKeptPosted) {
            return;
        }
        m_takeKeptPosted = true;
    }
    // Outside the lock: the post takes the panel thread's queue lock. A
    // refused post (its queue is full) leaves the next value to post again.
    if (!m_keptValuesReceiver.post(message, m_keptValuesReceiver)) {
        std::lock_guard<std::mutex> lock(m_keptMutex);
        m_takeKeptPosted = false;
    }
}

void CSimFabricObserver::takeKeptValues()
{
    {
        std::lock_guard<std::mutex> lock(m_keptMutex);
        // Swapped out under the lock, so that the handlers below run without it and do not hold up
        // keepValue(). The flag falls in the same locked step: a value arriving during the loop
        // posts again.
        m_taking.swap(m_kept);
        m_takeKeptPosted = false;
    }
    for (const SKeptValue& kept : m_taking) {
        onItemValue(kept.index, kept.value);
    }
    // Has to be empty before the next swap hands this list to keepValue(); entries left in it
    // would be applied a second time.
    m_taking.clear();
}

void CSimFabricObserver::notifyFabric(bool trackMoved)
{
    if (showsHoop()) {
        // The hoop's picture tells its own changes; the track's marks are
        // taken anew when the track shows again.
        return;
    }
    // Joins the place of the marks at the last notification with their present one, so that the
    // old marks are erased too: a needle going from 1 to 3 without a track reports 1..3. The track
    // is walked for its extent only when it moved.
    SExtent changed = m_shownNeedle;
    m_shownNeedle = needleExtent();
    changed = changed.unite(m_shownNeedle);
    if (trackMoved) {
        changed = changed.unite(m_shownTrack);
        m_shownTrack = trackExtent();
        changed = changed.unite(m_shownTrack);
    }
    if (m_fabric != nullptr) {
        m_fabric->notifyObserversIn(CChangedMarks(changed));
    }
}

void CSimFabricObserver::notifyWhole()
{
    // The remembered extents are renewed here as well, so the next notifyFabric() starts from the
    // marks this full redraw shows.
    m_shownNeedle = needleExtent();
    m_shownTrack = trackExtent();
    if (m_fabric != nullptr) {
        m_fabric->notifyObservers();
    }
}

void CSimFabricObserver::notifyHoop(const CSimHoopView::SBox& box)
{
    if (m_fabric != nullptr && showsHoop()) {
        m_fabric->notifyObserversIn(CChangedHoopMarks(m_hoopView, box));
    }
}

void CSimFabricObserver::onRunMode(std::int32_t runMode)
{
    // Asked before and after the change, as only a switch between track and hoop picture needs a
    // redraw.
    const bool shown = showsHoop();
    m_runMode = runMode;
    if (shown != showsHoop()) {
        notifyWhole();
    }
}

// Sets the starting values from which onItemValue() takes its differences. Nothing is added to the
// sums and no stitch is made: after an announced feed dog position of 5, a value of 7 counts as a
// movement of 2.
void CSimFabricObserver::onItemAnnounced(std::uint32_t index, double value)
{
    switch (index) {
    case kFeedDogX:
        m_feedDogX = value;
        break;
    case kFeedDogY:
        m_feedDogY = value;
        break;
    case kFeedDogZ:
        m_feedDogZ = value;
        break;
    case kNeedleBar:
        m_needleDown = isNeedleDownValue(value);
        m_hoopView.setNeedleDown(m_needleDown);
        notifyFabric(false);
        break;
    case kNeedlePosition:
        m_needlePosition = value;
        notifyFabric(false);
        break;
    case kFabricX:
        m_fabricX = value;
        break;
    case kFabricY:
        m_fabricY = value;
        break;
    default:
        break;
    }
}

// `axis` names the coordinate to shift. The movement adds up on the newest point, and walkTrack()
// passes it on to all older ones; an empty track first gets a point to carry it.
void CSimFabricObserver::shiftNewest(float SStitchPoint::*axis, float delta)
{
    if (m_track.empty()) {
        SStitchPoint first;
        first.*axis = delta;
        m_track.push_front(first);
    } else {
        m_track.front().*axis += delta;
    }
    notifyFabric(true);
}

void CSimFabricObserver::onItemValue(std::uint32_t index, double value)
{
    switch (index) {
    case kFeedDogX:
        // Below the stitch plate the feed dog does not carry the fabric.
        if (m_feedDogZ >= 0.0) {
            m_feedXSum += value - m_feedDogX;
        }
        // Followed below the plate as well, so that the way back is not counted later: X going
        // from 0 to 3 raised, back to 0 lowered and to 3 raised again adds 3 + 0 + 3 = 6.
        m_feedDogX = value;
        break;
    case kFeedDogY:
        if (m_feedDogZ >= 0.0) {
            m_feedYSum += value - m_feedDogY;
        }
        m_feedDogY = value;
        break;
    case kFeedDogZ:
        m_feedDogZ = static_cast<float>(value);
        break;
    case kNeedleBar: {
        const bool down = isNeedleDownValue(value);
        // Only a change of state goes on, so bar values of 0.4 and then 0.3 make one stitch, not
        // two.
        if (down == m_needleDown) {
            return;
        }
        m_needleDown = down;
        m_hoopView.setNeedleDown(down);
        if (showsHoop()) {
            // The thread from the last stitch to this one, and the needle's mark.
            CSimHoopView::SBox box;
            box.add(m_hoopView.needleAt());
            if (down) {
                // Read before addStitch(), while the last entry is still the previous stitch.
                if (!m_hoopView.stitches().empty()) {
                    box.add(m_hoopView.stitches().back());
                }
                m_hoopView.addStitch();
            }
            notifyHoop(box);
        }
        if (down) {
            // The new point's movement moves every older point.
            SStitchPoint point;
            // The feed dog's and the hoop's movement since the previous stitch goes into this
            // point, and the sums restart at zero so that none of it counts twice. A feed of 2 and
            // a hoop step of 1 give x = 3, which moves all older points by 3.
            point.x = static_cast<float>(m_hoopXSum) + static_cast<float>(m_feedXSum);
            point.y = static_cast<float>(m_needlePosition);
            point.z = static_cast<float>(m_feedYSum) + static_cast<float>(m_hoopYSum);
            m_track.push_front(point);
            m_feedXSum = 0.0;
            m_feedYSum = 0.0;
            m_hoopXSum = 0.0;
            m_hoopYSum = 0.0;
            // Points are dropped at the old end, which leaves the others in place, as a point's
            // position depends on newer points only.
            while (m_track.size() > kMaxTrackPoints) {
                m_track.pop_back();
            }
        }
        // A rising needle changes just its own mark, while a new point moves the whole track.
        notifyFabric(down);
        break;
    }
    case kNeedlePosition:
        m_needlePosition = value;
        notifyFabric(false);
        break;
    case kFabricX:
        // The newest point's own shift moves every point behind it: a drag
        // moves the sewn stitches, not the needle.
        if (m_fabric != nullptr) {
            // The step is measured from the last value taken, so m_fabricX may be replaced only
            // afterwards; the other way round each step would be zero.
            shiftNewest(&SStitchPoint::x, static_cast<float>((value - m_fabricX) * kFabricToTrack));
            m_fabricX = value;
        }
        break;
    case kFabricY:
        if (m_fabric != nullptr) {
            shiftNewest(&SStitchPoint::z, static_cast<float>((value - m_fabricY) * kFabricToTrack));
            m_fabricY = value;
        }
        break;
    default:
        break;
    }
}

void CSimFabricObserver::onMsgEBYHoopStatus(const EBYI::CMsgEBYHoopStatus& message)
{
    // The sign turns and the unit becomes the track's: a hoop position that grows by kHoopToTrack
    // adds -1 to the sum. Only the difference from the last status is added, so a repeated status
    // adds nothing.
    const double hoopX = -static_cast<double>(message.getPosInHoopX()) / kHoopToTrack;
    const double hoopY = -static_cast<double>(message.getPosInHoopY()) / kHoopToTrack;
    m_hoopXSum += hoopX - m_hoopX;
    m_hoopYSum += hoopY - m_hoopY;
    m_hoopX = hoopX;
    m_hoopY = hoopY;
    // The hoop moves the next stitch point only.
    notifyFabric(false);

    // Asked before setHoop(), which may change the answer. The box likewise takes the needle's old
    // place before setNeedleAt() replaces it, so that both places are redrawn.
    const bool shown = showsHoop();
    CSimHoopView::SBox box;
    box.add(m_hoopView.needleAt());
    const bool otherHoop = m_hoopView.setHoop(message.getHoopType());
    const CSimHoopView::SPoint at{message.getPosInHoopX(), message.getPosInHoopY()};
    m_hoopView.setNeedleAt(at);
    box.add(at);
    if (otherHoop || shown != showsHoop()) {
        notifyWhole();
    } else {
        notifyHoop(box);
    }
}

void CSimFabricObserver::onPointerPressed(std::int32_t x, std::int32_t y)
{
    if (m_fabric == nullptr) {
        return;
    }
    // The press sets the point from which the first move measures its distance; until then moves
    // are ignored.
    m_buttonDown = true;
    m_lastPointerX = x;
    m_lastPointerY = y;
}

void CSimFabricObserver::onPointerReleased()
{
    if (m_fabric != nullptr) {
        m_buttonDown = false;
    }
}

void CSimFabricObserver::onPointerMoved(std::int32_t x, std::int32_t y)
{
    // The fabric cannot move while the needle is in it; the distance is kept
    // for the next move after the needle rose.
    if (m_fabric == nullptr || !m_buttonDown || m_needleDown) {
        return;
    }
    // Only asks for new positions; m_fabricX and m_fabricY change when the items report their
    // values. A pointer going from y 100 to 80 asks for 20 / kPointerPerFabric more in Y.
    sendMsgPFEChangeItemValue(kItemIds[kFabricX],
                              static_cast<double>(x - m_lastPointerX) / kPointerPerFabric + m_fabricX);
    // Screen y grows downwards, the fabric's Y upwards.
    sendMsgPFEChangeItemValue(kItemIds[kFabricY],
                              static_cast<double>(m_lastPointerY - y) / kPointerPerFabric + m_fabricY);
    m_lastPointerX = x;
    m_lastPointerY = y;
}

void CSimFabricObserver::clearTrack()
{
    m_track.clear();
    m_hoopView.clearStitches();
    if (showsHoop()) {
        notifyWhole();
        return;
    }
    // The track is empty by now, but m_shownTrack still holds its last extent, so the region of
    // the removed marks is redrawn.
    notifyFabric(true);
}

void CSimFabricObserver::draw(PegThing* widget, float scale) const
{
    L32Screen* screen = PegThing::screen();
    if (widget == nullptr || screen == nullptr) {
        return;
    }
    const PegRect area = widget->getRect();
    if (showsHoop()) {
        m_hoopView.draw(*screen, area);
        return;
    }
    const PegRect clip = screen->getClip();
    const SFrame frame(area, scale);
    const float centreX = frame.centreX;
    const int needleY = frame.needleY;
    // Reported positions are not checked: `heldPixel` holds far and broken
    // ones; points near the area keep their pixels.

    bool first = true;
    int prevX = 0;
    int prevY = 0;
    // The segments are gathered before the first is drawn, since markRepeated() has to see the
    // later copies to leave out the earlier ones.
    m_drawnSegments.clear();
    walkTrack([&](float u, float v) {
        const int pointX = heldPixel(centreX + scale * u);
        const int pointY = heldPixel(static_cast<float>(needleY) - scale * v);
        // Segments wholly outside the area are skipped, and so are those
        // wholly outside the clip: none of their pixels would change.
        if (!first && (area.contains(prevX, prevY) || area.contains(pointX, pointY)) &&
            segmentTouches(clip, prevX, prevY, pointX, pointY)) {
            m_drawnSegments.add(prevX, prevY, pointX, pointY);
        }
        // Carried on for skipped segments too, as the next segment starts at this point whether or
        // not this one is drawn.
        first = false;
        prevX = pointX;
        prevY = pointY;
    });
    m_drawnSegments.markRepeated();
    for (const CTrackSegments::SSegment& segment : m_drawnSegments.segments()) {
        if (!segment.repeated) {
            screen->line(segment.x1, segment.y1, segment.x2, segment.y2, pegRgb(255, 255, 255), 1);
            // A segment starts at its newer point, so the dot marks that one; the oldest point
            // only ends a segment and gets no dot of its own.
            dot(*screen, segment.x1, segment.y1);
        }
    }
    const float needleX = centreX + scale * static_cast<float>(m_needlePosition);
    if (!m_track.empty()) {
        const float firstX = centreX + scale * m_track.front().y;
        screen->line(heldPixel(firstX), needleY, heldPixel(needleX), needleY, pegRgb(0, 255, 0), 1);
        dot(*screen, heldPixel(firstX), needleY);
    }
    // The mark is 2 * half + 1 pixels wide: 7 with the needle down, 9 with it up. needleExtent()
    // holds only its centre, so a larger mark also depends on kMarkMargin, by which pixelsOf()
    // widens the region.
    const int half = m_needleDown ? 3 : 4;
    PegBrush marker;
    marker.lineColor = m_needleDown ? pegRgb(0, 0, 0) : pegRgb(0, 0, 191);
    marker.fillColor = m_needleDown ? pegRgb(255, 255, 255) : pegRgb(0, 255, 0);
    marker.flags = PegBrush::kFill;
    marker.width = 1;
    const int nx = heldPixel(needleX);
    screen->ellipse(PegRect(nx - half, needleY - half, nx + half, needleY + half), marker);
}

}  // namespace UICSim
