/*
 * Edits a stitch held as a singly linked list of points, shows it through value models and hands
 * it to sewing. The selected point, and an optional anchor marking the other end of a range,
 * decide what an edit touches. Edits reach the list through executeCommand, the point methods or
 * the two distance models, which compute a shift and call back into the editor. An undoable edit
 * ends with a snapshot of the points, and undo and redo rebuild the list from such snapshots.
 * Since trimming, undo and clearing free points, pointers gathered before these steps must not be
 * used after them.
 */
#include "UICSew/CUIStitchEditor.h"

#include "UICSew/CUICSewApp.h"
#include "UICSew/CUICSewStitchSnapshotCombination.h"
#include "UICSew/CUICSewStitchSnapshotPattern.h"
#include "UICSew/CUIStitchEditorDrawer.h"
#include "UICSew/CUIStitchEditorTouchInput.h"
#include "UICSew/CUIStitchEditorUSPReader.h"
#include "UICSew/CUserStitchForm.h"

#include "FSAI/IAbstractFactory.h"
#include "FSAI/IWriter.h"

#include "MMU/CPagedPool.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "UICUtil/CUIStorageDeviceCatalog.h"
#include "UICUtil/IUIWinMsgBox.h"

#include "OSSI/Assert.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <memory>
#include <string>

namespace UICSew {

namespace {

// The lateral range an imported pattern starts with: half the maximum width
// on each side.
constexpr std::int32_t kImportHalfWidth = CUIStitchEditor::kMaxWidth / 2;
// The offset of a duplicated first point along the feed.
constexpr std::int32_t kDuplicateStep = 1000;

// Callers add and subtract in 64 bits and narrow here, so a sum past the 32-bit range stops at its
// end instead of wrapping: 2147483647 + 1000 stays 2147483647.
std::int32_t clampPositionUIStitchEditor(std::int64_t value)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// A model value as a position: cut toward zero, not-a-number as 0.
std::int32_t positionOf(float value)
{
    // Not-a-number is the one value unequal to itself. It has to leave here, as clamp would pass
    // it on and converting it to an integer is undefined.
    if (!(value == value)) {
        return 0;
    }
    // The limits are applied as double because a float cannot hold 2147483647 exactly; it would
    // round up to 2147483648, outside the range.
    return clampPositionUIStitchEditor(
        static_cast<std::int64_t>(std::clamp(static_cast<double>(value), -2147483648.0, 2147483647.0)));
}

// To the nearest multiple of `step`, halves away from zero.
std::int32_t roundToStep(std::int32_t value, std::int32_t step)
{
    // Integer division cuts toward zero, so half a step is added away from zero first. With a step
    // of 1000, 1499 becomes 1999 and then 1000, while -1500 becomes -2000 and stays there.
    const std::int64_t half = step / 2;
    const std::int64_t moved =
        value >= 0 ? static_cast<std::int64_t>(value) + half : static_cast<std::int64_t>(value) - half;
    return clampPositionUIStitchEditor(moved / step * step);
}

// Each axis is compared on its own and the tolerance itself is already too far. The differences
// are taken in 64 bits since two 32-bit positions can lie further apart than 32 bits can express.
bool closeTo(const CUIStitchEditor::CEditorPoint& a, const CUIStitchEditor::CEditorPoint& b)
{
    const std::int64_t dx = static_cast<std::int64_t>(a.x) - b.x;
    const std::int64_t dy = static_cast<std::int64_t>(a.y) - b.y;
    return std::llabs(dx) < CUIStitchEditor::kTripleTolerance && std::llabs(dy) < CUIStitchEditor::kTripleTolerance;
}

// "%.1f" with a point whatever the locale.
void appendTenths(std::string& out, double value)
{
    char text[48];
    const std::to_chars_result written = std::to_chars(text, text + sizeof(text), value, std::chars_format::fixed, 1);
    if (written.ec == std::errc()) {
        out.append(text, written.ptr);
    }
}

// The pool of the editor's points, for the whole program (points may still
// be freed while static objects go).
MMU::CPagedPool& pointPool()
{
    static MMU::CPagedPool& pool = *new MMU::CPagedPool(sizeof(CUIStitchEditor::CEditorPoint));
    return pool;
}

}  // namespace

// ---- nested classes -------------------------------------------------------

void* CUIStitchEditor::CEditorPoint::operator new(std::size_t /*size*/)
{
    // The size is ignored and the pool's blocks are exactly one CEditorPoint long. A derived class
    // with further fields would need its own operator new, or it would write past its block.
    return pointPool().allocate();
}

void CUIStitchEditor::CEditorPoint::operator delete(void* block)
{
    pointPool().free(block);
}

// The x position itself, counted from the centre line at 0, not a distance to another point; 0
// also stands for no selection.
float CUIStitchEditor::CModelXDistance::value()
{
    const CEditorPoint* const selected = m_editor.selectedPoint();
    return selected != nullptr ? static_cast<float>(selected->x) : 0.0f;
}

// Half the locked width in thousandths, as the centre line is 0: a lock of 9 gives 4500. Without a
// lock the half is 0 and the wide fixed limit applies.
float CUIStitchEditor::CModelXDistance::maximum()
{
    const float half = m_editor.widthLock() * 1000.0f * 0.5f;
    return half > 0.0f ? half : 1000000.0f;
}

// Turns the wanted position of the selected point into a shift for the whole range, so the range
// keeps its shape. With the selected point at 1000, a value of 1500 moves each point of the range
// by 500.
void CUIStitchEditor::CModelXDistance::setValue(float value)
{
    const CEditorPoint* const selected = m_editor.selectedPoint();
    if (selected == nullptr) {
        return;
    }
    const std::int64_t dx = static_cast<std::int64_t>(positionOf(value)) - selected->x;
    m_editor.moveSelection(m_editor.collectSelection(), clampPositionUIStitchEditor(dx), 0);
    // The selection is collected afresh because moveSelection may trim the list and free points
    // that the first collection still names.
    m_editor.snapSelection(m_editor.collectSelection());
    m_editor.pushUndoSnapshot();
}

// The feed step leading into the range: from the predecessor of its first point to that point. The
// list's first point has no predecessor and gives 0.
float CUIStitchEditor::CModelYDistance::value()
{
    const std::vector<CEditorPoint*> range = m_editor.collectSelection();
    if (range.empty()) {
        return 0.0f;
    }
    const CEditorPoint* const before = m_editor.findPredecessor(range.front());
    if (before == nullptr) {
        return 0.0f;
    }
    return static_cast<float>(static_cast<std::int64_t>(range.front()->y) - before->y);
}

// Shifts the range by the difference between the wanted and the present step. With the predecessor
// at 1000 and the range starting at 3000 the step is 2000; a value of 2500 shifts the range by 500
// to 3500. Points behind the range stay where they are. With no predecessor the present step
// counts as 0, so the value is the shift itself.
void CUIStitchEditor::CModelYDistance::setValue(float value)
{
    if (m_editor.selectedPoint() == nullptr) {
        return;
    }
    const std::int64_t dy = static_cast<std::int64_t>(positionOf(value)) - positionOf(this->value());
    m_editor.moveSelection(m_editor.collectSelection(), 0, clampPositionUIStitchEditor(dy));
    m_editor.snapSelection(m_editor.collectSelection());
    m_editor.pushUndoSnapshot();
}

// Tells observers only about a real change. Not-a-number is refused first, as it would differ from
// each later value, itself included, and defeat the comparison.
void CUIStitchEditor::CModelWidthLock::setValue(float value)
{
    if (!(value == value) || value == m_value) {
        return;
    }
    m_value = value;
    notifyObservers();
}

// ---- the editor -----------------------------------------------------------

namespace {

CUICSewControl* controlOf(CUICSewApp* owner)
{
    return owner != nullptr ? owner->controller() : nullptr;
}

CUICSewStitchSnapshotCombination* combinationOf(CUICSewApp* owner)
{
    CUICSewControl* const control = controlOf(owner);
    return control != nullptr ? control->getCombinationView() : nullptr;
}

}  // namespace

// The two lookups run before the delegated constructor asserts on the owner, so the helpers have
// to cope with a null owner themselves.
CUIStitchEditor::CUIStitchEditor(CUICSewApp* owner) : CUIStitchEditor(owner, controlOf(owner), combinationOf(owner))
{
}

// The drawer, touch input and distance models get a reference to this editor, while the editor
// holds one counted reference on each of them. The controller and combination may be null and are
// then left out of the registrations; the destructor repeats the same tests to undo them in pairs.
CUIStitchEditor::CUIStitchEditor(CUICSewApp* owner, CUICSewControl* control,
                                 CUICSewStitchSnapshotCombination* combination)
    : m_owner(owner), m_control(control), m_combination(combination)
{
    VXK_CHECK(owner != nullptr, kSource, kAssertNoOwner);
    if (m_control != nullptr) {
        m_control->registerSewControlCB(this, true);
    }
    if (m_combination != nullptr) {
        m_combination->retain();
        m_combination->registerCallback(this, true);
    }
    m_drawer = new CDrawer(*this);
    m_drawer->retain();
    m_touchInput = new CTouchInput(*this);
    m_touchInput->retain();
    m_xDistance = new CModelXDistance(*this);
    m_xDistance->retain();
    m_yDistance = new CModelYDistance(*this);
    m_yDistance->retain();
    m_widthLock = new CModelWidthLock;
    m_widthLock->retain();
    m_widthLock->addObserver(this);
    m_sizeText = new UIF::CUIFSimpleTextPresentationModel(m_sizeBuffer, false);
    m_sizeText->retain();
}

CUIStitchEditor::~CUIStitchEditor()
{
    // The timer and the callbacks go first, so that no tick or notification arrives while the
    // points and models below are being given up.
    stopTimer();
    if (m_control != nullptr) {
        m_control->registerSewControlCB(this, false);
    }
    if (m_combination != nullptr) {
        m_combination->registerCallback(this, false);
        m_combination->release();
    }
    freeAllPoints();
    m_history.clear();
    m_drawer->release();
    m_touchInput->release();
    m_xDistance->release();
    m_yDistance->release();
    m_sizeText->release();
    m_widthLock->removeObserver(this);
    m_widthLock->release();
}

// The position as a number counted from 1, with 0 for none. While the animation runs its point
// takes precedence over the selected one, so observers follow the playback.
float CUIStitchEditor::value()
{
    return static_cast<float>(indexOf(m_playing != nullptr ? m_playing : m_selected));
}

void CUIStitchEditor::setValue(float value)
{
    if (isAnimating()) {
        return;
    }
    // A number below 1 or beyond the last point finds nothing and so clears the selection;
    // fractions are cut, 3.9 selecting the third point.
    m_selected = pointAt(positionOf(value));
    if (m_anchor == m_selected) {
        m_anchor = nullptr;
    }
    refresh();
}

UIF::IUIFBitmapProvider* CUIStitchEditor::bitmapProvider()
{
    return m_drawer;
}

// One change to the points can alter both distances and the size, so their observers are told
// along with the editor's own. The size text is rewritten before its observers hear of it, so that
// they read the new one.
void CUIStitchEditor::notifyObservers()
{
    UIF::CUIFValueModel::notifyObservers();
    if (m_xDistance != nullptr) {
        m_xDistance->notifyObservers();
    }
    if (m_yDistance != nullptr) {
        m_yDistance->notifyObservers();
    }
    writeSizeText();
    if (m_sizeText != nullptr) {
        m_sizeText->notifyObservers();
    }
}

// Inserts behind the selected point and selects the new one, so repeated calls lay points in the
// order given. A position equal to the selected point's adds nothing and returns that point.
// Neither the point limit nor the undo history is handled here; importCurrentPattern, which calls
// this in a loop, does both afterwards.
CUIStitchEditor::CEditorPoint* CUIStitchEditor::addPoint(std::int32_t x, std::int32_t y)
{
    if (m_selected == nullptr) {
        auto* const point = new CEditorPoint;
        point->x = x;
        point->y = y;
        // With nothing selected the point goes in second place: A, B becomes A, new, B. In an
        // empty list m_first is null, which insertAfter takes as the head.
        insertAfter(m_first, point);
        m_anchor = nullptr;
        m_selected = point;
    } else if (m_selected->x != x || m_selected->y != y) {
        auto* const point = new CEditorPoint;
        point->x = x;
        point->y = y;
        insertAfter(m_selected, point);
        m_selected = point;
    }
    notifyObservers();
    return m_selected;
}

// Unlike addPoint, this keeps x inside the width lock, marks the point as new and accepts a
// repeated position. It neither notifies observers nor takes a snapshot; both are left to the
// caller.
CUIStitchEditor::CEditorPoint* CUIStitchEditor::addStrokePoint(std::int32_t x, std::int32_t y)
{
    auto* const point = new CEditorPoint;
    point->flags = kFlagNew;
    point->x = clampToWidthLock(x);
    point->y = y;
    if (m_selected == nullptr) {
        insertAfter(m_first, point);
        m_anchor = nullptr;
    } else {
        insertAfter(m_selected, point);
    }
    m_selected = point;
    return point;
}

void CUIStitchEditor::removePoint(CEditorPoint* point)
{
    if (point == nullptr) {
        return;
    }
    CEditorPoint* const previous = findPredecessor(point);
    // No predecessor is right only for the list's first point. For anything else it means the
    // point is not in this list, and unlinking it would overwrite m_first.
    if (previous == nullptr && point != m_first) {
        return;
    }
    unlink(previous, point);
}

// Starts over completely: the history goes too, so this cannot be undone, in contrast to the
// kClear command. The closing notification is needed because the lock stays silent if it was 0
// already.
void CUIStitchEditor::clearPoints()
{
    freeAllPoints();
    m_history.clear();
    m_historyIndex = -1;
    m_widthLock->setValue(0.0f);
    notifyObservers();
}

// Only moves the selection: no snapshot is taken and the view is not asked to recentre. An anchor
// on the same point is dropped, as the range would shrink to that single point.
void CUIStitchEditor::selectPoint(CEditorPoint* point)
{
    if (point == nullptr || point == m_selected) {
        return;
    }
    m_selected = point;
    if (m_anchor == point) {
        m_anchor = nullptr;
    }
    notifyObservers();
}

// Counts from 1, the inverse of indexOf, so the 0 that stands for no point comes back as null, as
// does a number past the end.
CUIStitchEditor::CEditorPoint* CUIStitchEditor::pointAt(std::int32_t index) const
{
    if (index < 1) {
        return nullptr;
    }
    CEditorPoint* point = m_first;
    for (std::int32_t i = 1; point != nullptr && i < index; ++i) {
        point = point->next;
    }
    return point;
}

CUIStitchEditor::CEditorPoint* CUIStitchEditor::findNearestPoint(std::int32_t x, std::int32_t y) const
{
    CEditorPoint* nearest = nullptr;
    std::uint64_t best = 0;
    for (CEditorPoint* point = m_first; point != nullptr; point = point->next) {
        const std::int64_t dx = static_cast<std::int64_t>(x) - point->x;
        const std::int64_t dy = static_cast<std::int64_t>(y) - point->y;
        const std::uint64_t squaredX = static_cast<std::uint64_t>(dx * dx);
        const std::uint64_t squaredY = static_cast<std::uint64_t>(dy * dy);
        // Both squares fit; their sum saturates far beyond any stitch.
        const std::uint64_t distance = squaredX > std::numeric_limits<std::uint64_t>::max() - squaredY
                                           ? std::numeric_limits<std::uint64_t>::max()
                                           : squaredX + squaredY;
        // The strict comparison keeps the earlier of two equally distant points; the null test
        // lets the first point in whatever its distance. An empty list gives null.
        if (nearest == nullptr || distance < best) {
            nearest = point;
            best = distance;
        }
    }
    return nearest;
}

// Walks from the head since points hold no link back. Null can mean the first point, a point
// outside the list or a null argument; callers that must tell these apart compare with m_first.
CUIStitchEditor::CEditorPoint* CUIStitchEditor::findPredecessor(const CEditorPoint* point) const
{
    if (point == nullptr) {
        return nullptr;
    }
    for (CEditorPoint* candidate = m_first; candidate != nullptr; candidate = candidate->next) {
        if (candidate->next == point) {
            return candidate;
        }
    }
    return nullptr;
}

CUIStitchEditor::CEditorPoint* CUIStitchEditor::lastPoint() const
{
    CEditorPoint* point = m_first;
    while (point != nullptr && point->next != nullptr) {
        point = point->next;
    }
    return point;
}

std::int32_t CUIStitchEditor::indexOf(const CEditorPoint* point) const
{
    if (point == nullptr) {
        return 0;
    }
    std::int32_t index = 1;
    for (const CEditorPoint* candidate = m_first; candidate != nullptr; candidate = candidate->next, ++index) {
        if (candidate == point) {
            return index;
        }
    }
    return 0;
}

// Returns the range in list order whichever end comes first: in A, B, C, D, selecting B with the
// anchor on D gives B, C, D, and so does the reverse. It is empty only without a selected point.
// The pointers are borrowed and hold until a point is unlinked or the list is freed.
std::vector<CUIStitchEditor::CEditorPoint*> CUIStitchEditor::collectSelection() const
{
    std::vector<CEditorPoint*> range;
    if (m_selected == nullptr) {
        return range;
    }
    if (m_anchor == nullptr || m_anchor == m_selected) {
        range.push_back(m_selected);
        return range;
    }
    bool inside = false;
    for (CEditorPoint* point = m_first; point != nullptr; point = point->next) {
        const bool end = point == m_selected || point == m_anchor;
        // The first end met opens the range and the second closes it. The two are known to differ
        // here, since the single-point case has returned already.
        if (!inside && end) {
            inside = true;
            range.push_back(point);
            continue;
        }
        if (inside) {
            range.push_back(point);
            if (end) {
                return range;
            }
        }
    }
    // One end is not in the list: only the selected point.
    range.assign(1, m_selected);
    return range;
}

std::int32_t CUIStitchEditor::halfWidthLock() const
{
    return positionOf(widthLock() * 1000.0f * 0.5f);
}

float CUIStitchEditor::widthLock() const
{
    return m_widthLock != nullptr ? m_widthLock->value() : 0.0f;
}

void CUIStitchEditor::moveSelection(const std::vector<CEditorPoint*>& range, std::int32_t dx, std::int32_t dy)
{
    std::int64_t moveX = dx;
    const std::int32_t half = halfWidthLock();
    // One shortened shift serves the whole range, so points near the edge are not squeezed
    // together. With a half width of 4500 and a range from 1000 to 4000, a shift of 1000 is cut to
    // 500.
    if (half > 0 && !range.empty()) {
        const auto [low, high] = std::minmax_element(
            range.begin(), range.end(), [](const CEditorPoint* a, const CEditorPoint* b) { return a->x < b->x; });
        if ((*high)->x + moveX > half) {
            moveX = static_cast<std::int64_t>(half) - (*high)->x;
        }
        if ((*low)->x + moveX < -half) {
            moveX = -static_cast<std::int64_t>(half) - (*low)->x;
        }
    }
    for (CEditorPoint* point : range) {
        point->x = clampPositionUIStitchEditor(point->x + moveX);
        point->y = clampPositionUIStitchEditor(static_cast<std::int64_t>(point->y) + dy);
    }
    // This may free points from the front of the list, some of them perhaps in the caller's range,
    // so that range is not to be used after this call.
    trimToPointLimit();
    notifyObservers();
}

std::int32_t CUIStitchEditor::clampToWidthLock(std::int32_t x) const
{
    const std::int32_t half = halfWidthLock();
    if (half > 0) {
        x = std::max(std::min(x, half), -half);
    }
    return x;
}

void CUIStitchEditor::snapToGrid(std::int32_t& x, std::int32_t& y) const
{
    if (!m_gridMode) {
        return;
    }
    // The lock is applied after rounding and outranks the grid: an x rounded past the edge ends on
    // the edge, even if that is no multiple of the grid step.
    x = clampToWidthLock(roundToStep(x, kGridStep));
    y = roundToStep(y, kGridStep);
}

void CUIStitchEditor::snapSelection(const std::vector<CEditorPoint*>& range)
{
    if (!m_gridMode) {
        return;
    }
    // Each point is rounded by itself, so unlike a shift this can change the distances inside the
    // range.
    for (CEditorPoint* point : range) {
        snapToGrid(point->x, point->y);
    }
    notifyObservers();
}

// Drops points from the front until the limit holds. unlink passes the selection and anchor on to
// a surviving point, but pointers held by callers may be left dangling.
void CUIStitchEditor::trimToPointLimit()
{
    while (m_count > kMaxPoints && m_first != nullptr) {
        unlink(nullptr, m_first);
    }
}

// Folds a step sewn forward, back and forward again into one flagged point. Positions along the
// feed of 0, 2000, 0, 2000 become 0, 2000, the last carrying kFlagTriple while the two middle
// points go.
void CUIStitchEditor::detectTripleStitches()
{
    CEditorPoint* start = m_first;
    while (start != nullptr) {
        CEditorPoint* const p1 = start->next;
        CEditorPoint* const p2 = p1 != nullptr ? p1->next : nullptr;
        CEditorPoint* const p3 = p2 != nullptr ? p2->next : nullptr;
        if (p3 == nullptr) {
            break;
        }
        if (closeTo(*p3, *p1) && closeTo(*p2, *start)) {
            p3->flags |= kFlagTriple;
            p1->flags |= kFlagRemove;
            p2->flags |= kFlagRemove;
            // The search goes on from the point kept, so the next triple may start where this one
            // ended. Removal waits for the second pass, which leaves the links intact for this
            // walk.
            start = p3;
        } else {
            start = p1;
        }
    }
    CEditorPoint* previous = nullptr;
    for (CEditorPoint* point = m_first; point != nullptr;) {
        // The next link is read first because unlink deletes the point; previous advances only
        // over points that stay.
        CEditorPoint* const next = point->next;
        if ((point->flags & kFlagRemove) != 0) {
            unlink(previous, point);
        } else {
            previous = point;
        }
        point = next;
    }
}

void CUIStitchEditor::importCurrentPattern()
{
    CUICSewStitchSnapshotPattern* const pattern = m_combination != nullptr ? m_combination->findPattern(-1) : nullptr;
    if (pattern == nullptr) {
        return;
    }
    freeAllPoints();
    // One repetition from the pattern's own start, wherever the combination
    // placed it.
    const std::vector<CUICSewStitchSnapshotPattern::SStitchRecord> records = pattern->collectStitches(false, true);
    std::int32_t startX = 0;
    std::int32_t startY = 0;
    pattern->getStartPosition(startX, startY);
    m_widthLock->setValue(0.0f);
    // Starting from the full permitted width makes the test further down ask whether points leave
    // that band, not merely how far apart they are. A narrow pattern lying wholly outside it
    // therefore gets no lock.
    std::int64_t lowX = -kImportHalfWidth;
    std::int64_t highX = kImportHalfWidth;
    const bool closing = !pattern->finalize();
    std::int32_t firstX = 0;
    std::int32_t lastY = 0;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const std::int32_t x = clampPositionUIStitchEditor(static_cast<std::int64_t>(records[i].x) - startX);
        const std::int32_t y = clampPositionUIStitchEditor(static_cast<std::int64_t>(records[i].y) - startY);
        if (i == 0) {
            firstX = x;
        }
        // Taken before continuation records are skipped, so the closing point sits at the feed
        // position of the last record, even one that adds no point itself.
        lastY = y;
        if (records[i].continuation != 0 && i > 0) {
            continue;
        }
        lowX = std::min<std::int64_t>(lowX, x);
        highX = std::max<std::int64_t>(highX, x);
        addPoint(x, y);
    }
    // Returns to the lateral position of the first record so that the next repetition joins on. If
    // the last point already lies there, addPoint adds nothing.
    if (closing && !pattern->hasSidewaysMotion() && !records.empty()) {
        addPoint(firstX, lastY);
    }
    if (m_first == nullptr) {
        return;
    }
    if (highX - lowX <= kMaxWidth) {
        m_widthLock->setValue(kMaxWidthLock);
    }
    // Folding comes before trimming, so points about to be merged do not count against the limit
    // and push others out.
    detectTripleStitches();
    trimToPointLimit();
    pushUndoSnapshot();
    refresh();
}

// Stores the selection and anchor as numbers, because a restored list consists of new points and
// old pointers would mean nothing.
void CUIStitchEditor::pushUndoSnapshot()
{
    SSnapshot snapshot;
    snapshot.selected = indexOf(m_selected);
    snapshot.anchor = indexOf(m_anchor);
    snapshot.points.reserve(static_cast<std::size_t>(m_count));
    for (const CEditorPoint* point = m_first; point != nullptr; point = point->next) {
        snapshot.points.push_back({point->flags, point->x, point->y});
    }
    // A new edit after some undos ends the redo branch: with five snapshots and the index at 2,
    // numbers 3 and 4 are erased.
    if (m_historyIndex + 1 < static_cast<std::int32_t>(m_history.size())) {
        m_history.erase(m_history.begin() + (m_historyIndex + 1), m_history.end());
    }
    // Trimming happens before the push, so up to kUndoLimit + 1 snapshots remain: the present
    // state and kUndoLimit earlier ones to return to.
    while (static_cast<std::int32_t>(m_history.size()) > kUndoLimit) {
        m_history.erase(m_history.begin());
        --m_historyIndex;
    }
    m_history.push_back(std::move(snapshot));
    m_historyIndex = static_cast<std::int32_t>(m_history.size()) - 1;
}

// Commands finish with record, which adds a snapshot, or refresh, which recentres the view, or
// both. Changes of range are recorded as well, so undo brings back the selection along with the
// points. Undo and redo must not record, as that would cut off the redo branch. Unknown codes do
// nothing.
void CUIStitchEditor::executeCommand(std::int32_t code)
{
    switch (code) {
    case kApply:
        // A stitch needs at least two points to have a step between them.
        if (m_count > 1) {
            applyToSewing();
            sendMsgSWCResetStitchSettings(kResetLevel, kResetArgument);
        }
        break;
    case kClear:
        freeAllPoints();
        stopAnimation();
        m_touchInput->getModelTouchMode()->setValue(static_cast<float>(CTouchInput::kModeDraw));
        // Back to drawing, since no point is left to select or move. The empty list is then
        // recorded, which lets undo bring the cleared points back.
        record();
        refresh();
        break;
    case kDelete:
        deleteSelection();
        refresh();
        record();
        break;
    case kDuplicate:
        duplicateSelection();
        break;
    case kMirror:
        mirrorSelection();
        break;
    case kMirrorAlongFeed:
        reverseSelection(true);
        break;
    case kMarkRangeStart:
        // The anchor starts on the selected point, where the range is still that one point; it
        // grows once the selection moves elsewhere.
        m_anchor = m_anchor == nullptr ? m_selected : nullptr;
        record();
        break;
    case kToggleSelectAll:
        if (isAllSelected()) {
            m_anchor = nullptr;
        } else {
            m_anchor = m_first;
            m_selected = lastPoint();
        }
        refresh();
        record();
        break;
    case kStartRange:
        // Keeps a partial range that is already open. Only a missing anchor or a full selection is
        // replaced by a new start at the selected point.
        if (m_anchor == nullptr || isAllSelected()) {
            m_anchor = m_selected;
        }
        record();
        break;
    case kSelectAll:
        m_anchor = m_first;
        m_selected = lastPoint();
        refresh();
        record();
        break;
    case kClearRange:
        m_anchor = nullptr;
        record();
        break;
    case kToggleTriple:
        toggleTriple();
        record();
        break;
    case kReverse:
        reverseSelection(false);
        break;
    case kPlayStop:
        if (isAnimating()) {
            stopAnimation();
        } else {
            startAnimation();
        }
        break;
    case kStop:
        stopAnimation();
        break;
    case kRefresh:
        refresh();
        break;
    case kGrid:
        // Switching the grid on leaves existing points where they are; they are rounded when a
        // later edit snaps them.
        m_gridMode = !m_gridMode;
        notifyObservers();
        break;
    case kUndo:
        // At the oldest snapshot the points stay: one press too many must
        // not lose the stitch.
        if (m_historyIndex > 0) {
            // The index names the snapshot that matches the present points, so it steps first and
            // restores afterwards. With three snapshots and the index at 2, undo restores number 1
            // and a redo number 2 again.
            --m_historyIndex;
            restoreSnapshot(m_history[static_cast<std::size_t>(m_historyIndex)]);
            refresh();
        }
        break;
    case kRedo:
        if (m_historyIndex + 1 < static_cast<std::int32_t>(m_history.size())) {
            ++m_historyIndex;
            restoreSnapshot(m_history[static_cast<std::size_t>(m_historyIndex)]);
            refresh();
        }
        break;
    case kGoToPoint:
        goToPoint();
        break;
    case kImport:
        importCurrentPattern();
        break;
    default:
        break;
    }
}

bool CUIStitchEditor::isCommandActive(std::int32_t code) const
{
    switch (code) {
    case kMarkRangeStart:
    case kStartRange:
        return m_anchor != nullptr && !isAllSelected();
    case kToggleSelectAll:
    case kSelectAll:
        return isAllSelected();
    case kClearRange:
        return m_anchor == nullptr;
    case kToggleTriple: {
        const std::vector<CEditorPoint*> range = collectSelection();
        // Looks at the last point of the range, the same one toggleTriple goes by, so the state
        // shown matches what the next press will reverse.
        return !range.empty() && (range.back()->flags & kFlagTriple) != 0;
    }
    case kPlayStop:
        return isAnimating();
    case kGrid:
        return m_gridMode;
    default:
        return false;
    }
}

// Holds only with the anchor at the start and the selection at the end, the way kSelectAll sets
// them; the same range spanned the other way round does not count.
bool CUIStitchEditor::isAllSelected() const
{
    return m_selected != nullptr && m_anchor == m_first && m_selected == lastPoint();
}

void CUIStitchEditor::startAnimation()
{
    if (isAnimating()) {
        return;
    }
    // The playing point is what marks the animation as running for the timer, so it is set before
    // the timer starts and taken back if that fails. An empty list starts no timer.
    m_playing = m_first;
    m_phase = 0;
    if (m_playing == nullptr) {
        return;
    }
    if (!startTimerPeriodic(kAnimationMs)) {
        // No timer slot (an Error line of the timers): no animation.
        m_playing = nullptr;
        return;
    }
    notifyObservers();
}

void CUIStitchEditor::stopAnimation()
{
    stopTimer();
    if (m_playing != nullptr) {
        // Stopping midway leaves the selection at the point reached. An animation that runs out
        // has cleared m_playing already and so keeps the earlier selection.
        m_selected = m_playing;
        if (m_anchor == m_selected) {
            m_anchor = nullptr;
        }
        m_playing = nullptr;
    }
    m_phase = 0;
    notifyObservers();
}

void CUIStitchEditor::onPatternSelected(const PCC::CCatalogNodeRef& /*entry*/)
{
    m_gridMode = false;
    clearPoints();
}

// Replaced stitch data leaves the edited points alone; the kImport command is what brings a
// pattern into the editor.
void CUIStitchEditor::onStitchDataReplaced(CUICSewStitchSnapshot* /*combination*/)
{
}

// Called by the width lock the editor observes. A new lock changes the maximum of the x distance,
// so the dependent models have to be told again.
void CUIStitchEditor::modelChanged()
{
    notifyObservers();
}

void CUIStitchEditor::onTimer(const MSGI::CMsgTimer& /*message*/)
{
    // advanceAnimation reads through m_playing, so a tick that arrives after the playback has
    // ended must be dropped here.
    if (m_playing != nullptr) {
        advanceAnimation();
    }
}

void CUIStitchEditor::applyToSewing()
{
    if (m_first == nullptr) {
        return;
    }
    std::vector<CUserStitchForm::SPoint> points;
    points.reserve(static_cast<std::size_t>(m_count));
    for (const CEditorPoint* point = m_first; point != nullptr; point = point->next) {
        // Only the triple flag is passed on; the other flags, such as the mark of a newly drawn
        // point, matter to the editor alone.
        points.push_back({point->flags & kFlagTriple, point->x, point->y, 0});
    }
    const CUserStitchForm form(points);
    // Tested before anything is written or sent, so a refused stitch leaves both the file and the
    // loaded combination as they were.
    if (!form.isComplete()) {
        TCSI::trace(TCSI::Channel::UICSew, TCSI::kError, TCSI::kDefault,
                    "CUIStitchEditor: the stitch has a feed step too long to be sewn; nothing applied");
        return;
    }
    // The same form is rendered twice, in one version for the file and in another for the reader
    // that goes with the message. Sewing is thus served from memory and does not depend on the
    // file.
    writeStitchFile(form.text(CUserStitchForm::kFileVersion));
    const SDDI::CDeviceCatalogReaderRef reader(
        new CUSPReader(form.hasSidewaysMotion(), form.text(CUserStitchForm::kServedVersion)));
    sendMsgSWCLoadNewCombination(reader);
    if (m_control != nullptr) {
        if (UICUtil::CUIStorageDeviceCatalog* const catalog = m_control->getMainCatalog()) {
            catalog->setValue(-1.0f);
        }
        m_control->setUserStitchEdited();
    }
}

void CUIStitchEditor::writeStitchFile(const std::string& text)
{
    FSAI::IAbstractFactory* const files = FSAI::getFileAccessFactory();
    if (files == nullptr) {
        return;
    }
    // The tests below run in order and stop at the first failure, so commit is reached only after
    // the whole text has been written. A failure is traced and not reported to the caller.
    const std::unique_ptr<FSAI::IWriter> writer(files->createWriter(kFileName, true));
    // A file that cannot be written leaves the stitch served all the same.
    if (!writer->isGood() ||
        writer->write(text.data(), static_cast<std::int32_t>(text.size())) != static_cast<std::int32_t>(text.size()) ||
        !writer->commit()) {
        TCSI::trace(TCSI::Channel::UICSew, TCSI::kError, TCSI::kDefault,
                    std::string("CUIStitchEditor: cannot write ") + kFileName);
    }
}

// ---- helpers --------------------------------------------------------------

void CUIStitchEditor::insertAfter(CEditorPoint* where, CEditorPoint* point)
{
    // A null position means the head of the list. The new point takes over the rest of the chain
    // before it is linked in, and the count is kept in step here and in unlink.
    if (where == nullptr) {
        point->next = m_first;
        m_first = point;
    } else {
        point->next = where->next;
        where->next = point;
    }
    ++m_count;
}

// The caller must pass the true predecessor, or null for the first point only: with null, m_first
// is overwritten and whatever lay before the point would be lost.
void CUIStitchEditor::unlink(CEditorPoint* previous, CEditorPoint* point)
{
    if (previous != nullptr) {
        previous->next = point->next;
    } else {
        m_first = point->next;
    }
    // Chosen after the relinking, so for a removed first point it is already the new head.
    // Selection, anchor and playback move to it before the delete and never point at freed memory;
    // in a list emptied by the removal they become null.
    CEditorPoint* const heir = previous != nullptr ? previous : m_first;
    if (m_selected == point) {
        m_selected = heir;
    }
    if (m_anchor == point) {
        m_anchor = heir;
    }
    if (m_playing == point) {
        m_playing = heir;
        if (m_playing == nullptr) {
            stopTimer();
            m_phase = 0;
        }
    }
    delete point;
    --m_count;
}

// Resets everything that points into the list, playback included, but leaves the history and the
// width lock alone and tells no observer. restoreSnapshot relies on the history staying.
void CUIStitchEditor::freeAllPoints()
{
    for (CEditorPoint* point = m_first; point != nullptr;) {
        CEditorPoint* const next = point->next;
        delete point;
        point = next;
    }
    m_first = nullptr;
    m_selected = nullptr;
    m_anchor = nullptr;
    m_count = 0;
    if (m_playing != nullptr) {
        m_playing = nullptr;
        stopTimer();
    }
    m_phase = 0;
}

void CUIStitchEditor::deleteSelection()
{
    const std::vector<CEditorPoint*> range = collectSelection();
    if (!range.empty()) {
        const std::size_t n = range.size();
        // The ends of a range stay where they join it to the rest of the stitch. In A to E, the
        // range B to D loses only C, and B to C loses only C; A to C loses A and B. A single point
        // or the whole list goes completely.
        const bool keepFirst = n >= 2 && range.front() != m_first;
        const bool keepLast = n >= 3 && range.back()->next != nullptr;
        CEditorPoint* previous = findPredecessor(range.front());
        for (std::size_t i = 0; i < n; ++i) {
            const bool keep = (i == 0 && keepFirst) || (i == n - 1 && keepLast);
            if (keep) {
                // Follows the last surviving point, because unlink needs the real predecessor and
                // the points removed before are already freed.
                previous = range[i];
            } else {
                unlink(previous, range[i]);
            }
        }
    }
    m_anchor = nullptr;
    trimToPointLimit();
}

void CUIStitchEditor::duplicateSelection()
{
    if (m_selected == nullptr) {
        return;
    }
    const std::vector<CEditorPoint*> range = collectSelection();
    std::int64_t offsetX = 0;
    std::int64_t offsetY = 0;
    // A single point repeats the step that led to it: after (0, 1000), the point (500, 3000) gets
    // a copy at (1000, 5000). A first point has no such step and uses the fixed one. A longer
    // range is moved along the feed by its own length, so its first copy lies level with its last
    // point.
    if (range.size() == 1) {
        if (const CEditorPoint* const before = findPredecessor(m_selected)) {
            offsetX = static_cast<std::int64_t>(m_selected->x) - before->x;
            offsetY = static_cast<std::int64_t>(m_selected->y) - before->y;
        } else {
            offsetY = kDuplicateStep;
        }
    } else {
        offsetY = static_cast<std::int64_t>(range.back()->y) - range.front()->y;
    }
    CEditorPoint* where = range.back();
    CEditorPoint* firstCopy = nullptr;
    for (const CEditorPoint* source : range) {
        auto* const copy = new CEditorPoint;
        copy->flags = source->flags;
        copy->x = clampPositionUIStitchEditor(source->x + offsetX);
        copy->y = clampPositionUIStitchEditor(source->y + offsetY);
        insertAfter(where, copy);
        where = copy;
        if (firstCopy == nullptr) {
            firstCopy = copy;
        }
    }
    // Everything behind the copies moves along the feed by the same offset, which keeps those
    // points' steps as they were.
    for (CEditorPoint* later = where->next; later != nullptr; later = later->next) {
        later->y = clampPositionUIStitchEditor(later->y + offsetY);
    }
    // An open range moves to the copies, so a further press duplicates them in turn.
    if (m_anchor != nullptr) {
        m_anchor = firstCopy;
    }
    m_selected = where;
    trimToPointLimit();
    refresh();
    notifyObservers();
    record();
}

void CUIStitchEditor::mirrorSelection()
{
    if (m_selected == nullptr) {
        return;
    }
    for (CEditorPoint* point : collectSelection()) {
        // Mirrors about the centre line at 0. The negation is done in 64 bits because the lowest
        // 32-bit value has no positive counterpart.
        point->x = clampPositionUIStitchEditor(-static_cast<std::int64_t>(point->x));
    }
    trimToPointLimit();
    snapSelection(collectSelection());
    refresh();
    record();
}

// Reverses the lateral order and replays the feed steps from last to first, starting at the
// range's first y. Points (0, 0), (500, 1000), (1500, 3000) become (1500, 0), (500, 2000), (0,
// 3000) with `forward`, and without it the feed runs back to -2000 and -3000. Flags stay at their
// places in the list.
void CUIStitchEditor::reverseSelection(bool forward)
{
    if (m_selected == nullptr) {
        return;
    }
    const std::vector<CEditorPoint*> range = collectSelection();
    const std::size_t n = range.size();
    // The old positions are copied first because the loop below overwrites the points it would
    // otherwise still have to read.
    std::vector<std::int32_t> oldX(n);
    std::vector<std::int32_t> oldY(n);
    for (std::size_t i = 0; i < n; ++i) {
        oldX[i] = range[i]->x;
        oldY[i] = range[i]->y;
    }
    std::int64_t y = oldY[0];
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0) {
            const std::int64_t step = static_cast<std::int64_t>(oldY[n - i]) - oldY[n - 1 - i];
            y = forward ? y + step : y - step;
        }
        range[i]->x = oldX[n - 1 - i];
        range[i]->y = clampPositionUIStitchEditor(y);
    }
    trimToPointLimit();
    if (forward) {
        snapSelection(collectSelection());
    }
    refresh();
    record();
}

void CUIStitchEditor::toggleTriple()
{
    const std::vector<CEditorPoint*> range = collectSelection();
    if (range.empty()) {
        return;
    }
    // The last point decides for the whole range, so a mixed one becomes uniform apart from its
    // first point. With the flags off, on, off, the second and third points end up on.
    const bool clear = (range.back()->flags & kFlagTriple) != 0;
    // The first point of a range keeps its flag: its step comes from outside the range.
    for (std::size_t i = range.size() > 1 ? 1 : 0; i < range.size(); ++i) {
        if (clear) {
            range[i]->flags &= ~kFlagTriple;
        } else {
            range[i]->flags |= kFlagTriple;
        }
    }
}

// The snapshot lives inside m_history, so nothing here may change the history while it is being
// read. The width lock is not part of a snapshot and keeps its present value.
void CUIStitchEditor::restoreSnapshot(const SSnapshot& snapshot)
{
    freeAllPoints();
    CEditorPoint* tail = nullptr;
    for (const SPointCopy& copy : snapshot.points) {
        auto* const point = new CEditorPoint;
        point->flags = copy.flags;
        point->x = copy.x;
        point->y = copy.y;
        // Inserting behind the previous copy keeps the stored order; a null tail puts the first
        // one at the head.
        insertAfter(tail, point);
        tail = point;
    }
    // Numbers can be turned back into points only once the whole list stands; 0 gives null and
    // thus no selection or no anchor.
    m_selected = pointAt(snapshot.selected);
    m_anchor = pointAt(snapshot.anchor);
}

void CUIStitchEditor::goToPoint()
{
    const std::int32_t current = positionOf(value());
    if (current <= 0) {
        return;
    }
    const PARI::CParameterRef entry(new PARI::CParameter(static_cast<std::uint16_t>(kGoToParameterId)));
    entry->setDefault(new PARI::CVariant(current));
    // The box runs the kit's loop: whatever happens there, this editor stays
    // until the answer is handled.
    retain();
    if (UICUtil::IUIWinMsgBox::show(kGoToBoxType, kGoToText, entry, nullptr, "") == UICUtil::IUIWinMsgBox::kConfirmed) {
        const PARI::CVariant* const chosen = entry->getValue(PARI::kLayerTemp, true);
        // Checked anew because the points may have changed while the box was open. The count must
        // be above 0 for the clamp to have a valid range; with 12 points, an entry of 99 selects
        // the twelfth.
        if (chosen != nullptr && chosen->isNumeric() && m_count > 0 && !isAnimating()) {
            m_selected = pointAt(std::clamp(chosen->getLong(), 1, m_count));
            if (m_anchor == m_selected) {
                m_anchor = nullptr;
            }
            refresh();
        }
    }
    // Comes last, as it may give up the final reference and with it this editor.
    release();
}

// Raises the recentre mark before notifying, so observers already find it set; a plain
// notifyObservers leaves the view's position alone.
void CUIStitchEditor::refresh()
{
    m_recentre = true;
    notifyObservers();
}

// To be called after the edit, because the newest snapshot has to equal the present points for
// undo to step back correctly.
void CUIStitchEditor::record()
{
    pushUndoSnapshot();
    notifyObservers();
}

// One tick of the playback. A triple point is held for three ticks, phases 0, 1 and 2, and a plain
// one for a single tick, so plain, triple, plain takes five ticks in all.
void CUIStitchEditor::advanceAnimation()
{
    switch (m_phase) {
    case 0:
        if ((m_playing->flags & kFlagTriple) != 0) {
            m_phase = 1;
        } else {
            m_playing = m_playing->next;
        }
        break;
    case 1:
        m_phase = 2;
        break;
    default:
        m_playing = m_playing->next;
        m_phase = 0;
        break;
    }
    // Past the last point m_playing is null, so the timer stops and value() falls back to the
    // selected point.
    if (m_playing == nullptr) {
        stopTimer();
        m_phase = 0;
        notifyObservers();
    }
    refresh();
}

// Width and length of the selected range in thousandths divided by 1000: x from -2000 to 2500 and
// y from 0 to 3000 give "4.5 x 3.0". A single point or no selection gives "0.0 x 0.0".
void CUIStitchEditor::writeSizeText()
{
    const std::vector<CEditorPoint*> range = collectSelection();
    double width = 0.0;
    double length = 0.0;
    if (!range.empty()) {
        const auto [lowX, highX] = std::minmax_element(
            range.begin(), range.end(), [](const CEditorPoint* a, const CEditorPoint* b) { return a->x < b->x; });
        const auto [lowY, highY] = std::minmax_element(
            range.begin(), range.end(), [](const CEditorPoint* a, const CEditorPoint* b) { return a->y < b->y; });
        width = static_cast<double>(static_cast<std::int64_t>((*highX)->x) - (*lowX)->x) / 1000.0;
        length = static_cast<double>(static_cast<std::int64_t>((*highY)->y) - (*lowY)->y) / 1000.0;
    }
    std::string text;
    appendTenths(text, width);
    text += " x ";
    appendTenths(text, length);
    // The text is cut to leave room for the terminator, since copy does not write one. m_sizeText
    // was built on this buffer, so it is rewritten in place.
    const std::size_t size = std::min(text.size(), sizeof(m_sizeBuffer) - 1);
    text.copy(m_sizeBuffer, size);
    m_sizeBuffer[size] = '\0';
}

}  // namespace UICSew
