/*
 * Streams a design's points through a short doubly linked window, so that a move can be judged
 * with its neighbours known before it is handed out. start takes the iterator and fills the
 * window; handOut gives out the move from the head to the second entry, deletes the head and pulls
 * one more point, after which processWindow goes over the window again. Smoothing changes copies
 * of the points, and the design gets them back when the head leaves with apply set. A distance
 * belongs to the entry where its move begins.
 */
#include "UEPExp/CDesignOptimizer.h"

#include "UEPExp/CNormCoord.h"
#include "UEPExp/CStitchIterator.h"
#include "UEPI/IStitchIterator.h"
#include "BTI/ITypedWriter.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <algorithm>
#include <cmath>

namespace UEPExp {

namespace {

// Blocks of the pool "CNormCoord" the window leaves to other optimizers.
constexpr std::uint32_t kPoolReserve = 10;
constexpr double kNoDeviation = 10.0;
constexpr double kMovedDeviation = 0.7;
constexpr std::int32_t kFirstFraction = 30;
constexpr std::int32_t kLastFraction = 2;

bool poolHasRoom()
{
    // Strictly more than the reserve: with 11 blocks free one more entry may be made, with 10
    // none.
    return CNormCoord::getClassPool().getFreeCount() > kPoolReserve;
}

// Goes 1/fraction of the way to the target and lands on a whole unit: from 100 to 160 a fraction
// of 30 gives 102.5, cut to 102, and a fraction of 2 gives 130.5, cut to 130.
float movedToward(float from, float target, std::int32_t fraction)
{
    const double moved =
        static_cast<double>(from) + (static_cast<double>(target) - static_cast<double>(from)) / fraction + 0.5;
    return static_cast<float>(std::trunc(moved));
}

// Truncated toward zero; positions far out (a file of long moves) stay inside the integer range.
std::int64_t truncated(float value)
{
    // The clamp comes before the cast, because converting a value the integer type cannot hold is
    // undefined. It works in double, as a float cannot hold 2147483647 exactly.
    return static_cast<std::int64_t>(std::clamp(std::trunc(static_cast<double>(value)), -2147483648.0, 2147483647.0));
}

// The low eight bits, as the stitch iterator's deltas are cut.
std::int8_t byteOf(std::int64_t value)
{
    return static_cast<std::int8_t>(static_cast<std::uint8_t>(static_cast<std::uint64_t>(value) & 0xFFU));
}

// The move from the entry to the next one is sewn: both are needle points
// and the next one starts no stop layer. Only such moves are stitches that
// may be short; a jump point is never moved.
bool endsAStitch(CNormCoord& entry)
{
    CNormCoord* next = entry.getNext();
    return next != nullptr && entry.getPoint().isNeedlePointKind() && next->getPoint().isNeedlePointKind() &&
           !next->isLayerStart();
}

void traceDistance(const char* label, std::int32_t index, double distance)
{
    if (TCSI::isTraceLevelEnabled(TCSI::Channel::UEPExp, TCSI::kInfo)) {
        TCSI::openTraceLine(TCSI::Channel::UEPExp, TCSI::kInfo, TCSI::kDefault)
            ->writeText("Stitch Index: ")
            .writeLong(index)
            .writeText(label)
            .writeDouble(distance);
    }
}

}  // namespace

CDesignOptimizer::CDesignOptimizer(std::int32_t mode, double minLengthMm)
    : m_minLength(minLengthMm * 10.0), m_mode(mode)
{
}

CDesignOptimizer::~CDesignOptimizer()
{
    emptyWindow();
    setIterator(nullptr);
}

bool CDesignOptimizer::nextAbsolute(float& x, float& y, std::int32_t& code, bool apply)
{
    float fromX = 0.0F;
    float fromY = 0.0F;
    return handOut(apply, fromX, fromY, x, y, code);
}

bool CDesignOptimizer::nextRelative(std::int8_t& dx, std::int8_t& dy, std::int32_t& code, bool apply)
{
    float fromX = 0.0F;
    float fromY = 0.0F;
    float toX = 0.0F;
    float toY = 0.0F;
    if (!handOut(apply, fromX, fromY, toX, toY, code)) {
        return false;
    }
    // Both ends are truncated before the subtraction, so fractions do not pile up over a run of
    // moves: 10.6 to 12.4 gives 12 - 10 = 2. A move too long for a signed byte wraps, 200 to -56.
    dx = byteOf(truncated(toX) - truncated(fromX));
    dy = byteOf(truncated(toY) - truncated(fromY));
    return true;
}

bool CDesignOptimizer::start(UEPI::IStitchIterator* stitches)
{
    auto* iterator = dynamic_cast<CStitchIterator*>(stitches);
    // Done for null as well, which releases the former iterator, so a refused start leaves none
    // behind.
    setIterator(iterator);
    if (iterator == nullptr) {
        return false;
    }
    emptyWindow();
    fill();
    return true;
}

void CDesignOptimizer::fill()
{
    while (poolHasRoom() && pullOne()) {
    }
}

bool CDesignOptimizer::pullOne()
{
    if (m_iterator == nullptr) {
        return false;
    }
    // Whether the cursor, the point about to be passed, was reached by moving on to another point list.
    const bool layerStart = m_iterator->movedToNextList();
    if (m_iterator->next() == nullptr) {
        return false;
    }
    auto* entry = new CNormCoord(m_nextIndex++, layerStart, m_iterator->getCurrentPoint());
    entry->setPrevious(m_tail);
    if (m_tail == nullptr) {
        m_head = entry;
        m_tail = entry;
        return true;
    }
    m_tail->setNext(entry);
    // The former tail's distance can be measured just now that it has a follower.
    m_tail->updateDistance();
    m_tail = entry;
    processWindow();
    return true;
}

void CDesignOptimizer::processWindow()
{
    if (!marksShortStitches() && !smooths()) {
        return;
    }
    // The head is left out: its position has already gone out as the target of the previous move,
    // and shifting it would tear the two moves apart. The stitch into the tail waits for a later
    // pull, since the bend at the tail is unknown until it has a follower.
    for (CNormCoord* entry = m_head->getNext();
         entry != nullptr && entry->getNext() != nullptr && entry->getNext() != m_tail; entry = entry->getNext()) {
        if (entry->getDistance() >= m_minLength || !endsAStitch(*entry)) {
            continue;
        }
        if (m_mode == 1) {
            entry->getPoint().setFlagBits(kFlagShort);
            entry->getNext()->getPoint().setFlagBits(kFlagShort);
        } else {
            smooth(*entry);
        }
    }
}

bool CDesignOptimizer::smooth(CNormCoord& entry)
{
    CNormCoord* next = entry.getNext();
    if (next == nullptr) {
        return false;
    }
    // The end at the smaller bend moves: there the stitch runs on most
    // straight. An end moves only along a stitch; when the chosen one has
    // none to move along, the other end moves.
    const bool nextMay = endsAStitch(*next);
    const bool entryMay = entry.getPrevious() != nullptr && endsAStitch(*entry.getPrevious());
    const bool nextFirst = deviationOf(entry) > deviationOf(*next);
    if (nextMay && (nextFirst || !entryMay)) {
        return moveToward(*next, *next->getNext(), entry);
    }
    return entryMay && moveToward(entry, *entry.getPrevious(), *next);
}

bool CDesignOptimizer::moveToward(CNormCoord& moved, CNormCoord& target, CNormCoord& otherEnd)
{
    CStitchCoord& point = moved.makeCopy();
    const float baseX = point.getX();
    const float baseY = point.getY();
    const float targetX = target.getPoint().getX();
    const float targetY = target.getPoint().getY();
    // Each trial starts from the base position again, so the steps do not add up: the share grows
    // from 1/30 to 1/2, and the point goes about halfway at the furthest. The length is tested
    // ahead of each step, which leaves the result of the last one to the test after the loop.
    for (std::int32_t fraction = kFirstFraction; fraction >= kLastFraction; --fraction) {
        if (CNormCoord::distanceBetween(otherEnd.getPoint(), point) >= m_minLength) {
            break;
        }
        point.setPosition(movedToward(baseX, targetX, fraction), movedToward(baseY, targetY, fraction));
    }
    point.setFlagBits(kFlagMoved);
    // Both stitches that end at the moved point changed.
    moved.updateDistance();
    otherEnd.updateDistance();
    // The stitch into the moved point is measured at its predecessor. That is otherEnd when the
    // later end moved, but target when the earlier one did.
    if (moved.getPrevious() != nullptr) {
        moved.getPrevious()->updateDistance();
    }
    if (CNormCoord::distanceBetween(otherEnd.getPoint(), point) < m_minLength) {
        point.setFlagBits(kFlagStillShort);
        return false;
    }
    // An earlier pass over the window may have left this mark on the point.
    point.clearFlagBits(kFlagStillShort);
    return true;
}

// Both angles look backwards along the run, so three points on a straight line give 0. The
// difference is in radians and at most two pi; even with 0.7 added for a moved point it stays
// below the 10 for a missing neighbour. A bend of 0.2 counts as 0.9 once its point has moved, so
// against a bend of 0.5 at the other end that other end is now preferred.
double CDesignOptimizer::deviationOf(CNormCoord& entry)
{
    CNormCoord* previous = entry.getPrevious();
    CNormCoord* next = entry.getNext();
    if (previous == nullptr || next == nullptr) {
        return kNoDeviation;
    }
    const CStitchCoord& point = entry.getPoint();
    const CStitchCoord& before = previous->getPoint();
    const CStitchCoord& after = next->getPoint();
    const double in = std::atan2(static_cast<double>(before.getY()) - point.getY(),
                                 static_cast<double>(before.getX()) - point.getX());
    const double out =
        std::atan2(static_cast<double>(point.getY()) - after.getY(), static_cast<double>(point.getX()) - after.getX());
    double deviation = std::fabs(in - out);
    if ((point.getFlags() & kFlagMoved) != 0) {
        deviation += kMovedDeviation;
    }
    return deviation;
}

bool CDesignOptimizer::handOut(bool apply, float& fromX, float& fromY, float& toX, float& toY, std::int32_t& code)
{
    CNormCoord* head = m_head;
    if (head == nullptr) {
        return false;
    }
    CNormCoord* next = head->getNext();
    if (apply) {
        // A stitch needs a following point; the last point stands alone.
        if (endsAStitch(*head) && m_minLength > head->getDistance() + 0.5) {
            traceDistance(": Distance ", head->getIndex(), head->getDistance());
            if (marksShortStitches()) {
                head->getPoint().setFlagBits(kFlagShort);
                next->getPoint().setFlagBits(kFlagShort);
            }
        }
        if (head->hasCopy()) {
            traceDistance(": Distance to Org: ", head->getIndex(),
                          CNormCoord::distanceBetween(head->getCopy(), head->getDesignPoint()));
        }
    } else {
        // This hand-out reads the design's own points and takes off the marks an earlier run with
        // apply may have written to them.
        head->getDesignPoint().clearFlagBits(kFlagMoved | kFlagShort);
        if (next != nullptr) {
            next->getDesignPoint().clearFlagBits(kFlagMoved | kFlagShort);
        }
    }
    const CStitchCoord& from = apply ? head->getPoint() : head->getDesignPoint();
    fromX = from.getX();
    fromY = from.getY();
    if (next != nullptr) {
        const CStitchCoord& to = apply ? next->getPoint() : next->getDesignPoint();
        toX = to.getX();
        toY = to.getY();
        // A point reached through a change of stop layer: the move to it is the colour change.
        code = next->isLayerStart() ? UEPI::kStepNextLayer : to.getKind();
    } else {
        // The last point still counts as a hand-out: it answers true with a move of zero length
        // and the end code. False comes from an empty window.
        toX = fromX;
        toY = fromY;
        code = UEPI::kStepEnd;
    }
    if (apply && head->hasCopy()) {
        // Has to precede the delete, since the copy is reached through the entry.
        writeBack(*head);
    }
    m_head = next;
    if (next != nullptr) {
        // smooth and deviationOf follow the previous link, so the new head must not point back at
        // the deleted entry.
        next->setPrevious(nullptr);
    } else {
        m_tail = nullptr;
    }
    delete head;
    // Tested after the delete, so that the block just given back counts as free.
    if (poolHasRoom()) {
        pullOne();
    }
    return true;
}

void CDesignOptimizer::writeBack(CNormCoord& entry) const
{
    CStitchCoord& design = entry.getDesignPoint();
    const CStitchCoord& copy = entry.getCopy();
    const bool flags = m_mode == 1 || m_mode == 2 || m_mode == 4;
    const bool positionAndKind = m_mode >= 2 && m_mode <= 4;
    if (flags) {
        design.setFlags(copy.getFlags());
    }
    if (positionAndKind) {
        design.setPosition(copy.getX(), copy.getY());
        design.setKind(copy.getKind());
    }
}

void CDesignOptimizer::emptyWindow()
{
    CNormCoord* entry = m_head;
    m_head = nullptr;
    m_tail = nullptr;
    while (entry != nullptr) {
        CNormCoord* next = entry->getNext();
        delete entry;
        entry = next;
    }
}

void CDesignOptimizer::setIterator(CStitchIterator* iterator)
{
    // Retained before the release below: when the same iterator is set again, its last reference
    // must not go in between.
    if (iterator != nullptr) {
        iterator->retain();
    }
    if (m_iterator != nullptr) {
        m_iterator->release();
    }
    m_iterator = iterator;
}

}  // namespace UEPExp
