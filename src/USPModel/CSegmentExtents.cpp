/*
 * Walks the actions of a segment to work out its step sizes, ranges and bounding box, and gathers
 * the step extrema of its scale group. The extent walk carries a running X from segment to segment
 * through a reference argument and writes its results onto the segment. The extrema are stored in
 * the segments themselves: a query reads them there, has the whole pattern measured if the segment
 * is not marked as cached, then merges those of the siblings in the group. In both walks the last
 * step along X also takes in the first X of what follows.
 */
#include "USPModel/CSegmentExtents.h"

#include "USPModel/CElementExtent.h"
#include "USPModel/CSegment.h"
#include "USPModel/ElementParamIds.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "TCSI/Assert.h"

#include <algorithm>
#include <cmath>

namespace USP {

namespace {

constexpr const char* kCSegmentExtentsSource = "CSegment";

// The braces fill the struct by position, so the order here has to match its fields: near
// negative, near positive, far negative, far positive.
SCoordinateExtrema cachedExtrema(const AAdvancedElement& segment, bool alongX)
{
    if (alongX) {
        return {segment.getMaxNegativeCoordinateX(), segment.getMinPositiveCoordinateX(), segment.getMinCoordinateX(),
                segment.getMaxCoordinateX()};
    }
    return {segment.getMaxNegativeCoordinateY(), segment.getMinPositiveCoordinateY(), segment.getMinCoordinateY(),
            segment.getMaxCoordinateY()};
}

void storeExtrema(AAdvancedElement& segment, bool alongX, const SCoordinateExtrema& extrema)
{
    if (alongX) {
        segment.setMaxNegativeCoordinateX(extrema.nearNegative);
        segment.setMinCoordinateX(extrema.farNegative);
        segment.setMinPositiveCoordinateX(extrema.nearPositive);
        segment.setMaxCoordinateX(extrema.farPositive);
    } else {
        segment.setMaxNegativeCoordinateY(extrema.nearNegative);
        segment.setMinCoordinateY(extrema.farNegative);
        segment.setMinPositiveCoordinateY(extrema.nearPositive);
        segment.setMaxCoordinateY(extrema.farPositive);
    }
}

// X of the first action of a segment, 0 when there is none.
float firstActionX(const AElement* segment)
{
    // A null segment is accepted, so that callers can pass the result of a child lookup straight
    // in.
    const AElement* action = segment != nullptr ? segment->getChild(0) : nullptr;
    return action != nullptr ? action->getX() : 0.0F;
}

}  // namespace

// Zero goes to the non-negative side. A step of -3 turns the negative pair from (-100, -0.1) into
// (-3, -3), while -0.05 moves only the near value and leaves the far one at -0.1.
void SCoordinateExtrema::take(double value)
{
    if (value < 0.0) {
        nearNegative = value > nearNegative ? value : nearNegative;
        farNegative = value < farNegative ? value : farNegative;
    } else {
        nearPositive = value < nearPositive ? value : nearPositive;
        farPositive = value > farPositive ? value : farPositive;
    }
}

// A side without steps is neutral: its sentinels leave the other operand's values as they are,
// since those started from the same sentinels.
void SCoordinateExtrema::combine(const SCoordinateExtrema& other)
{
    nearNegative = std::max(nearNegative, other.nearNegative);
    farNegative = std::min(farNegative, other.farNegative);
    nearPositive = std::min(nearPositive, other.nearPositive);
    farPositive = std::max(farPositive, other.farPositive);
}

CSegmentExtents::CSegmentExtents(CSegment& segment) : m_segment(segment)
{
}

bool CSegmentExtents::calculate(float& runningX)
{
    CSegment& segment = m_segment;
    // A segment that is already measured keeps its values, and `runningX` is not advanced for it.
    if (!segment.isMaxStepUndefined()) {
        return true;
    }
    CElementExtent box;
    segment.setMaxStepX(0.0);
    segment.setOffsetRangeX(0.0);
    segment.setMaxStepY(0.0);
    float minX = 0.0F;
    float maxX = 0.0F;
    float minY = 0.0F;
    float maxY = 0.0F;
    float minOffset = 0.0F;
    float maxOffset = 0.0F;
    bool skipped = false;
    const PARI::CParameterRef maxSpeed = segment.getPropertyOrReference(Param::SEW_MAX_SPEED);
    // Without a numeric speed the limit already on the segment stays in place.
    if (maxSpeed && maxSpeed->hasNumericValue()) {
        segment.setSmallestLimitValue(maxSpeed->getValue()->getLong());
    }
    // What the walk reached is kept even when it stops at a missing action.
    const auto store = [&] {
        segment.setBoundingBox(box);
        segment.setRangeX(minX, maxX);
        segment.setRangeY(minY, maxY);
        segment.setOffsetBoundsX(minOffset, maxOffset);
        segment.setSkippedActions(skipped);
    };
    const std::int32_t count = segment.getChildCount();
    float running = runningX;
    float sumX = 0.0F;
    float sumY = 0.0F;
    float step = 0.0F;
    float lastY = 0.0F;
    for (std::int32_t i = 0; i < count; ++i) {
        const AElement* action = segment.getChild(i);
        if (action == nullptr) {
            store();
            return false;
        }
        const float x = action->getX();
        const float y = action->getY();
        const float offset = action->getFfx();
        // The first step leads into the segment and is not part of its run.
        if (i == 0) {
            // Records the X reached before this segment. With a single action this branch wins
            // over the one for the last action, so nothing that follows is added.
            segment.setFirstMovement({running, 0.0F});
        } else if (i == count - 1) {
            // The step into what follows is added here because the next segment's own walk leaves
            // its first action out of the running X.
            const float following = findFollowingX();
            running += x + following;
            step = std::fabs(x) + following;
        } else {
            running += x;
            step = std::fabs(x);
        }
        // The second action replaces the first as the base, so the first Y difference measured is
        // the one between the second and the third action.
        if (i <= 1) {
            lastY = y;
        }
        // Unlike the running X, these sums include the first action and the offsets; they feed the
        // box and become the segment's movement.
        sumX += offset + x;
        sumY += y;
        box.include({sumX, sumY}, i == 0);
        // The last action is left out of the X range. The first sets both ends, so that 0 does not
        // count as reached: from a running X of 5, actions of 9, 2, -4 and 1 give 5 to 5, then 5
        // to 7, then 3 to 7, and the last changes nothing.
        if (i < count - 1) {
            if (running > maxX) {
                maxX = running;
                minX = i == 0 ? running : minX;
            }
            if (running < minX) {
                minX = running;
                maxX = i == 0 ? running : maxX;
            }
        }
        if (step > segment.getMaxStepX()) {
            segment.setMaxStepX(step);
        }
        // The Y range starts at the second action.
        if (i <= 1) {
            maxY = minY = y;
        } else {
            const float stepY = std::fabs(y - lastY);
            lastY = y;
            if (stepY > segment.getMaxStepY()) {
                segment.setMaxStepY(stepY);
            }
            maxY = std::max(maxY, y);
            minY = std::min(minY, y);
        }
        if (std::fabs(y) > segment.getMaxAbsY()) {
            segment.setMaxAbsY(std::fabs(y));
        }
        // Both bounds start at 0, so 0 is part of the range: offsets of 2 and 3 give a range of 3,
        // not 1.
        maxOffset = std::max(maxOffset, offset);
        minOffset = std::min(minOffset, offset);
        if (maxOffset - minOffset > segment.getOffsetRangeX()) {
            segment.setOffsetRangeX(maxOffset - minOffset);
        }
        skipped = skipped || action->hasOwnParameter(Param::SEW_ACTION_SKIP);
    }
    store();
    // Set only after a complete walk; a stop at a missing action leaves the earlier movement
    // standing beside the new ranges.
    segment.setMovement({sumX, sumY});
    runningX = running;
    return true;
}

float CSegmentExtents::findFollowingX() const
{
    const AElement* pattern = m_segment.getOwner();
    if (pattern == nullptr) {
        return 0.0F;
    }
    const std::int32_t index = pattern->indexOfChild(&m_segment);
    if (index + 1 < pattern->getChildCount()) {
        return firstActionX(pattern->getChild(index + 1));
    }
    // The last pattern of a combination, or one without an owner, falls through to its own first
    // segment.
    if (m_segment.isCombinationMode()) {
        const AElement* combination = pattern->getOwner();
        const std::int32_t patternIndex = combination != nullptr ? combination->indexOfChild(pattern) : -1;
        if (patternIndex >= 0 && patternIndex + 1 < combination->getChildCount()) {
            const AElement* next = combination->getChild(patternIndex + 1);
            return firstActionX(next != nullptr ? next->getChild(0) : nullptr);
        }
    }
    return firstActionX(pattern->getChild(0));
}

SCoordinateExtrema CSegmentExtents::findExtremaX(std::int32_t group)
{
    return findExtrema(true, group);
}

SCoordinateExtrema CSegmentExtents::findExtremaY(std::int32_t group)
{
    return findExtrema(false, group);
}

SCoordinateExtrema CSegmentExtents::findExtrema(bool alongX, std::int32_t group)
{
    const SCoordinateExtrema own = cachedExtrema(m_segment, alongX);
    // Steps on both sides settle the matter: the segment's own values are returned and the group
    // is not looked at.
    if (own.isValid()) {
        return own;
    }
    const AElement* pattern = m_segment.getOwner();
    // Without a pattern there are no siblings to merge, so the caller gets values for which
    // `isValid` is false.
    if (!VXK_CHECK(pattern != nullptr, kCSegmentExtentsSource, alongX ? 676 : 986)) {
        return own;
    }
    // One measuring of the pattern serves all its segments in a pass: a
    // segment with steps on one side only would otherwise measure every
    // sibling again at every call.
    if (!m_segment.isExtremaCached(alongX)) {
        cacheExtrema(*pattern, alongX);
    }
    const std::int32_t property = alongX ? Param::SEW_SEGMENT_SCALE_X : Param::SEW_SEGMENT_SCALE_Y;
    SCoordinateExtrema result;
    for (std::int32_t i = 0; i < pattern->getChildCount(); ++i) {
        auto* sibling = dynamic_cast<AAdvancedElement*>(pattern->getChild(i));
        if (sibling != nullptr && isInScaleGroup(*sibling, i, group, property)) {
            result.combine(cachedExtrema(*sibling, alongX));
        }
    }
    return result;
}

void CSegmentExtents::cacheExtrema(const AElement& pattern, bool alongX)
{
    const std::int32_t count = pattern.getChildCount();
    for (std::int32_t s = 0; s < count; ++s) {
        auto* segment = dynamic_cast<AAdvancedElement*>(pattern.getChild(s));
        if (segment == nullptr) {
            continue;
        }
        SCoordinateExtrema extrema;
        const std::int32_t actions = segment->getChildCount();
        // A segment with one action keeps all four sentinels along X, because the loop then has
        // nothing to visit.
        for (std::int32_t k = alongX ? 1 : 0; k < actions; ++k) {
            const AElement* action = segment->getChild(k);
            if (!VXK_CHECK(action != nullptr, kCSegmentExtentsSource, alongX ? 675 : 985)) {
                continue;
            }
            double value = alongX ? action->getX() : action->getY();
            // A last step of -2 before a first X of 3 counts as +1 and so lands on the positive
            // side. The successor is looked up within the pattern only, wrapping to its first
            // segment, whatever the combination mode.
            if (alongX && k == actions - 1) {
                value += firstActionX(pattern.getChild(s + 1 < count ? s + 1 : 0));
            }
            extrema.take(value);
        }
        storeExtrema(*segment, alongX, extrema);
        // Other advanced elements get their extrema too, but only a `CSegment` carries the mark
        // that spares the next measuring.
        if (auto* typed = dynamic_cast<CSegment*>(segment)) {
            typed->setExtremaCached(alongX, true);
        }
    }
}

bool CSegmentExtents::isInScaleGroup(AElement& sibling, std::int32_t index, std::int32_t group, std::int32_t propertyId)
{
    // A negative group selects the whole pattern.
    if (group < 0) {
        return true;
    }
    // Segments that refer to one element for their scale share it.
    if (const COperandRef reference = m_segment.getRefProperty(propertyId)) {
        // The group number plays no part here: both references have to resolve to the same
        // element, and an unresolved one matches nothing.
        const CElementRef target = reference->getElement();
        const COperandRef siblingReference = sibling.getRefProperty(propertyId);
        return target && siblingReference && siblingReference->getElement() == target;
    }
    if (m_segment.hasOwnParameter(propertyId)) {
        // With a scale of its own the segment is grouped with at most one sibling, the one at
        // position `group`.
        return index == group && sibling.hasOwnParameter(propertyId);
    }
    // With neither a shared nor an own scale no sibling matches, and the search ends with the bare
    // sentinels.
    return false;
}

}  // namespace USP
