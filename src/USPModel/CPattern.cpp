/*
 * Implements the pattern element, whose children are segments made of stitch actions: it streams,
 * measures and places them and ties the pattern's properties to control links. linkAll checks
 * ranges, computes extents, completes properties and then runs the link steps; unlinkAll takes the
 * links down again. Later changes arrive in onControlLinkChanged, which carries them back into
 * properties, tapering lengths, the repeat remainder and published values. The scale code shares
 * m_scaleRatioX and m_scaleRatioY: a stored scale is the ratio times the value on the adjustment
 * link, so the limits have to be computed before the links are filled.
 */
#include "USPModel/CPattern.h"

#include "USPModel/ArithmeticOperations.h"
#include "USPModel/CConstantOperation.h"
#include "USPModel/CControlLink.h"
#include "USPModel/CLinkingOperation.h"
#include "USPModel/CPatternCheck.h"
#include "USPModel/CRepeatConditionCountedDescending.h"
#include "USPModel/CSegment.h"
#include "USPModel/ElementParamIds.h"
#include "USPModel/ElementReportCodes.h"
#include "USPModel/ElementTrace.h"
#include "USPModel/IElementFactory.h"
#include "USPModel/IParameterNotifier.h"
#include "MMU/CPagedPool.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CRwParamSet.h"
#include "PARI/CVariant.h"
#include "SERI/CComplexAttribute.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/IInputStreamer.h"
#include "SERI/IOutputStreamer.h"
#include "SERI/ISerContext.h"
#include "TCSI/Assert.h"
#include "TCSI/CTraceScope.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <vector>

namespace USP {

namespace {

constexpr const char* kCPatternSource = "CPattern";
constexpr std::int32_t kPatternTypeBalancedPattern = 44;
constexpr const char* kMissingForCombinationMode =
    " <<< This is used in the combination mode. Without this property on the pattern, the combination mode might "
    "work, but extra settings won't! >>> ";

// Guards the getValue() dereferences that follow it. It is also handed empty references, for
// instance when findOwnParameter finds nothing, so callers need no null test of their own.
bool hasValuePattern(const PARI::CParameterRef& parameter)
{
    return PARI::isParameterValueSet(parameter);
}

// Narrows to float. The variant is allocated here and passes to the parameter or setter that
// receives it; where nothing takes it, as in addMissing for an existing property, it has to be
// deleted.
PARI::CVariant* newFloat(double value)
{
    return new PARI::CVariant(static_cast<float>(value));
}

PARI::CVariant* newLong(std::int32_t value)
{
    return new PARI::CVariant(value);
}

PARI::CVariant* newBool(bool value)
{
    return new PARI::CVariant(value);
}

// To the nearest multiple of `step`, halves away from zero.
double roundToStepPattern(double value, double step)
{
    // Divides by the step, so the step must not be zero. With a step of 0.01, 1.234 becomes
    // round(123.4) * 0.01 = 1.23.
    return std::round(value / step) * step;
}

std::int32_t longOf(const PARI::CParameterRef& parameter, std::int32_t fallback)
{
    return hasValuePattern(parameter) ? parameter->getValue()->getLong() : fallback;
}

bool boolOf(const PARI::CParameterRef& parameter)
{
    return hasValuePattern(parameter) && parameter->getValue()->getBool();
}

// The value of a link's parameter (TEMP falling through), when it has one.
bool linkValue(const COperandRef& link, double& value)
{
    return link && link->getValue(value);
}

// Callers change and publish the clone, so the linked parameter itself keeps its value until the
// notification is handled. An empty reference stays empty.
PARI::CParameterRef cloneOfPattern(const PARI::CParameterRef& parameter)
{
    return parameter ? PARI::CParameterRef(parameter->clone()) : PARI::CParameterRef();
}

// The variants are handed over to the new parameter, and the id is narrowed to 16 bits, the width
// in which onControlLinkChanged receives it. A limit left out is null; limitOfPattern supplies the
// fallback when such a limit is read.
PARI::CParameterRef makeParameterPattern(std::int32_t id, PARI::CVariant* value, PARI::CVariant* min = nullptr,
                                         PARI::CVariant* max = nullptr)
{
    return PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), value, min, max));
}

double roundToThousandthPattern(double value)
{
    // Clears the noise left by float arithmetic before widths are compared or divided: 4.49967
    // becomes round(4499.67) / 1000 = 4.5.
    return std::round(value * 1000.0) / 1000.0;
}

double limitOfPattern(const PARI::CVariant* limit, double fallback)
{
    return limit != nullptr && !limit->isNull() ? limit->getDouble() : fallback;
}

// Null stands both for a child that does not exist and for one of another class, so a single test
// covers both.
AAdvancedElement* segmentAt(const AElement& pattern, std::int32_t index)
{
    return dynamic_cast<AAdvancedElement*>(pattern.getChild(index));
}

}  // namespace

// Takes the block from the pool chosen by its size. operator delete finds the pool by the size
// again, so the two must agree on it; with a virtual destructor the sized delete receives the size
// of the real type, also for a derived class.
void* CPattern::operator new(std::size_t size)
{
    return MMU::CPagedPool::forBlockSize(static_cast<std::uint32_t>(size)).allocate();
}

void CPattern::operator delete(void* block, std::size_t size) noexcept
{
    MMU::CPagedPool::forBlockSize(static_cast<std::uint32_t>(size)).free(block);
}

CPattern::CPattern(IElementFactory& factory) : AAdvancedElement(factory, 0.0F, 0.0F, "(pattern)")
{
}

CPattern::~CPattern()
{
    // The links of ancestors may outlive the pattern.
    for (const COperandRef& link : m_observedInherited) {
        // Without this the ancestor's link would keep a pointer to a destroyed observer and call
        // it at the next change. The list holds counted references, so the links themselves still
        // exist here.
        link->removeControlLinkObserver(this);
    }
    m_observedInherited.clear();
    m_cachedParameter.reset();
}

SERI::IInputStreamer& CPattern::read(SERI::IInputStreamer& in)
{
    // Old children go before streaming, so the new ones are not appended to them. finishRead
    // closes the child list after the base class has read; only then can the children be
    // referenced and placed. completeTypeProperties needs the properties just read, since it looks
    // at the pattern type.
    childVector().clear();
    AAdvancedElement::read(in);
    childVector().finishRead(in);
    // A stored pattern holds segments only; anything else is refused here,
    // before the layout takes the children for segments.
    if (!childVector().isEmpty() && childVector().at(0)->getLevel() != kLevelSegment) {
        traceElementError("Pattern: the children read are not segments");
        in.setFormatError("Pattern");
        childVector().clear();
    }
    acquireChildReferences();
    placeChildren(0.0, false, false);
    completeTypeProperties();
    return in;
}

SERI::IOutputStreamer& CPattern::write(SERI::IOutputStreamer& out)
{
    childVector().beginWrite();
    AAdvancedElement::write(out);
    childVector().endWrite();
    return out;
}

void CPattern::describe(SERI::ISerContext& context)
{
    std::string title = getTitle();
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Title", title));
    // Written only when a read changed it: a store must not write to an
    // element that other threads may be reading meanwhile.
    if (title != getTitle()) {
        setTitle(title);
    }
    context.streamComplexAttribute(SERI::CComplexAttribute("Property", ownParameterSlot(), &getElementFactory()));
    childVector().describe(context);
}

// --- Geometry ---

bool CPattern::computeExtents()
{
    // Folds the segments one after another into the pattern's extremes. Each segment's box is
    // shifted by the summed movements of those before it: with Y movements of 5 and 7, the second
    // box is moved by 5 and the pattern's Y movement is 12. A segment that fails ends the walk
    // before the box and movement are set, and linkAll fails with it.
    CElementExtent box;
    setMaxStepX(0.0);
    setOffsetRangeX(0.0);
    setMaxStepY(0.0);
    setRangeX(0.0F, 0.0F);
    setOffsetBoundsX(0.0F, 0.0F);
    setRangeY(0.0F, 0.0F);
    setSkippedActions(false);
    CElementPoint offset;
    double previousLastX = 0.0;
    const PARI::CParameterRef maxSpeed = findOwnParameter(Param::SEW_MAX_SPEED);
    if (hasValuePattern(maxSpeed)) {
        // The pattern's own speed limit is the starting value, which segments can only lower
        // further down: 800 here and a segment with 650 give 650.
        setSmallestLimitValue(maxSpeed->getValue()->getLong());
    }
    float runningX = 0.0F;
    for (std::int32_t i = 0; i < getChildCount(); ++i) {
        AAdvancedElement* segment = segmentAt(*this, i);
        if (segment == nullptr) {
            continue;
        }
        if (i == 0) {
            runningX = static_cast<float>(segment->getFirstAbsoluteX());
        }
        if (!segment->computeExtents(runningX)) {
            return false;
        }
        if (i == 0) {
            setFirstMovement(segment->getFirstMovement());
        }
        setSmallestLimitValue(std::min(getSmallestLimitValue(), segment->getSmallestLimitValue()));
        // The jump between two segments counts as an X step.
        const double jump = std::fabs(previousLastX - segment->getFirstAbsoluteX());
        if (jump > getMaxStepX()) {
            setMaxStepX(jump);
        }
        CElementExtent extent = segment->getExtent();
        extent.translate(offset);
        if (i == 0) {
            box = extent;
        } else {
            box.include(extent);
        }
        setMaxStepX(std::max(getMaxStepX(), segment->getMaxStepX()));
        setOffsetRangeX(std::max(getOffsetRangeX(), segment->getOffsetRangeX()));
        setMaxAbsY(std::max(getMaxAbsY(), segment->getMaxAbsY()));
        setMaxStepY(std::max(getMaxStepY(), segment->getMaxStepY()));
        if (i == 0) {
            // The first segment sets the ranges instead of widening them. Widening the 0 to 0 set
            // at the start would pull zero into a pattern that lies wholly between 2 and 5.
            setRangeX(segment->getMinX(), segment->getMaxX());
            setOffsetBoundsX(segment->getMinOffsetX(), segment->getMaxOffsetX());
            setRangeY(segment->getMinY(), segment->getMaxY());
        } else {
            setRangeX(std::min(getMinX(), segment->getMinX()), std::max(getMaxX(), segment->getMaxX()));
            setOffsetBoundsX(std::min(getMinOffsetX(), segment->getMinOffsetX()),
                             std::max(getMaxOffsetX(), segment->getMaxOffsetX()));
            setRangeY(std::min(getMinY(), segment->getMinY()), std::max(getMaxY(), segment->getMaxY()));
        }
        offset.x += segment->getMovement().x;
        offset.y += segment->getMovement().y;
        setSkippedActions(hasSkippedActions() || segment->hasSkippedActions());
        previousLastX = segment->getLastAbsoluteX();
    }
    setBoundingBox(box);
    // X also includes the step that leads into the first segment, while Y is the plain sum of the
    // segment movements.
    setMovement({offset.x + getFirstMovement().x, offset.y});
    return true;
}

// Finds the coordinates nearest to zero and farthest from zero on each side. The near pair shrinks
// towards zero and the far pair grows away from it, so the near values start wide at -100 and 100.
// The caller's own values take part in the comparison, so all four outputs must be preset before
// the call.
void CPattern::findCoordinateExtremaX(double& nearNegative, double& nearPositive, double& farNegative,
                                      double& farPositive, std::int32_t first, std::int32_t selector)
{
    double running[4] = {-100.0, 100.0, 0.0, 0.0};
    for (std::int32_t i = 0; i < getChildCount(); ++i) {
        AElement* segment = getChild(i);
        if (!VXK_CHECK(segment != nullptr, kCPatternSource, 337)) {
            continue;
        }
        segment->findCoordinateExtremaX(running[0], running[1], running[2], running[3], first, selector);
        nearNegative = std::max(nearNegative, running[0]);
        nearPositive = std::min(nearPositive, running[1]);
        farNegative = std::min(farNegative, running[2]);
        farPositive = std::max(farPositive, running[3]);
    }
}

// Merges along Y in the same way as the X variant. A caller that presets the far positive value to
// 0.1 and has segments reaching 3 and 5 gets 5; with no segments the presets come back unchanged.
void CPattern::findCoordinateExtremaY(double& nearNegative, double& nearPositive, double& farNegative,
                                      double& farPositive, std::int32_t first, std::int32_t selector)
{
    double running[4] = {-100.0, 100.0, 0.0, 0.0};
    for (std::int32_t i = 0; i < getChildCount(); ++i) {
        AElement* segment = getChild(i);
        if (!VXK_CHECK(segment != nullptr, kCPatternSource, 381)) {
            continue;
        }
        segment->findCoordinateExtremaY(running[0], running[1], running[2], running[3], first, selector);
        nearNegative = std::max(nearNegative, running[0]);
        nearPositive = std::min(nearPositive, running[1]);
        farNegative = std::min(farNegative, running[2]);
        farPositive = std::max(farPositive, running[3]);
    }
}

// Ignores its arguments and starts at X 0. The shift into the machine range has to come first,
// because it changes the X of the first and last action from which the segments are then placed.
// Each segment starts at the X the one before it returned, and the second argument is true for
// every segment but the last.
double CPattern::placeChildren(double /*x*/, bool /*notLast*/, bool /*third*/)
{
    fitIntoMachineRangeX();
    double x = 0.0;
    const std::int32_t count = getChildCount();
    for (std::int32_t i = 0; i < count; ++i) {
        AElement* segment = getChild(i);
        if (segment != nullptr) {
            x = segment->placeChildren(x, i < count - 1, false);
        }
    }
    return x;
}

// With a shifted baseline, the X of the first movement is the baseline. For a box from -2 to 4 and
// a first movement of 1, the ascender is 4 - 1 = 3; without the shift it is the full width of 6.
double CPattern::getAscender()
{
    const CElementExtent box = getBoundingBox();
    const PARI::CParameterRef shifted = findOwnParameter(Param::SEW_PATTERN_ALPHABET_WITH_SHIFTED_BASELINE);
    if (hasValuePattern(shifted) && shifted->getValue()->getBool()) {
        return box.getRight() - getFirstMovement().x;
    }
    return box.getRight() - box.getLeft();
}

// Complements getAscender: with the same box from -2 to 4 and a first movement of 1, the descender
// is 1 - (-2) = 3, and the two add up to the width of 6. An explicit baseline position takes
// precedence here, but getAscender does not look at it.
double CPattern::getDescender()
{
    const PARI::CParameterRef baseline = findOwnParameter(Param::SEW_BASELINE_POSITION);
    if (hasValuePattern(baseline)) {
        return baseline->getValue()->getDouble();
    }
    const PARI::CParameterRef shifted = findOwnParameter(Param::SEW_PATTERN_ALPHABET_WITH_SHIFTED_BASELINE);
    if (hasValuePattern(shifted) && shifted->getValue()->getBool()) {
        return getFirstMovement().x - getBoundingBox().getLeft();
    }
    return 0.0;
}

void CPattern::getXBounds(double& first, double& second, double& third, double& fourth)
{
    const CElementExtent box = getBoundingBox();
    first = box.getLeft();
    second = box.getRight();
    third = getMinX();
    fourth = getMaxX();
}

// The first argument receives the full width, not a lower bound; the second is left as the caller
// set it.
bool CPattern::getXSpan(double& lower, double& /*upper*/)
{
    lower = getBoundingBox().getWidth();
    return true;
}

// Maps the place of a span within a range centred on zero to -1 for the left edge, 0 for the
// middle and 1 for the right edge. With a width of 9 and a span from -4.5 to -1.5, the room is 6
// and the result is 0 * 2 / 6 - 1 = -1; a span from 1.5 to 4.5 gives 6 * 2 / 6 - 1 = 1. No free
// room, or a span that is empty or inverted, gives 0, which also avoids the division by zero.
double CPattern::relativePosition(double width, double upper, double lower)
{
    const double room = width - (upper - lower);
    if (upper > lower && room != 0.0) {
        return (lower + width / 2.0) * 2.0 / room - 1.0;
    }
    return 0.0;
}

double CPattern::getRelativePositionInMachineRange()
{
    double lower = -4.5;
    double upper = 4.5;
    if (!getMachineRangeX(lower, upper)) {
        // The defaults are set again because a failed query may already have written one of the
        // bounds.
        lower = -4.5;
        upper = 4.5;
    }
    const CElementExtent box = getBoundingBox();
    return relativePosition(upper - lower, box.getRight(), box.getLeft());
}

void CPattern::getPeakMagnitudes(float& first, float& third) const
{
    first = std::fabs(getMaxStepX());
    third = std::fabs(getMaxAbsY());
}

// --- Queries ---

std::int32_t CPattern::getRepeatCountSnapshot()
{
    // The count is 1 in three cases: length control with an initial width, combination mode, and
    // no linked repeat count with a value.
    if (hasLengthControlAndInitialWidth()) {
        return 1;
    }
    if (!isCombinationMode()) {
        const PARI::CParameterRef count = findLinkParameter(Param::SEW_PATTERN_REPEAT_COUNT);
        if (hasValuePattern(count)) {
            return count->getValue()->getLong();
        }
    }
    return 1;
}

bool CPattern::isMirroredVertically(bool inherit)
{
    // The answer comes from the owner alone; without an owner, or when inheritance is not asked
    // for, it is false.
    AElement* owner = getOwner();
    return inherit && owner != nullptr && owner->isMirroredVertically();
}

// Derived from the actions: a single one with a non-zero ffx is enough. hasSidewayMotion reads the
// stored property instead and does not call this.
bool CPattern::computeHasSidewayMotion()
{
    for (std::int32_t i = 0; i < getChildCount(); ++i) {
        const AElement* segment = getChild(i);
        for (std::int32_t j = 0; segment != nullptr && j < segment->getChildCount(); ++j) {
            const AElement* action = segment->getChild(j);
            if (action != nullptr && action->getFfx() != 0.0F) {
                return true;
            }
        }
    }
    return false;
}

bool CPattern::hasSidewayMotion()
{
    const PARI::CParameterRef motion = getEffectiveParameter(Param::SEW_PATTERN_HAS_SIDEWAY_MOTION);
    return hasValuePattern(motion) && motion->getValue()->getBool();
}

bool CPattern::hasElongationStyle1()
{
    for (std::int32_t i = 0; i < getChildCount(); ++i) {
        AElement* segment = getChild(i);
        const PARI::CParameterRef style =
            segment != nullptr ? segment->getEffectiveParameter(Param::SEW_ELONGATION_STYLE) : PARI::CParameterRef();
        if (hasValuePattern(style) && style->getValue()->getLong() == 1) {
            return true;
        }
    }
    return false;
}

bool CPattern::hasUserSettings()
{
    // There is no early return on the first hit, so each child still gets its call and can report
    // its own settings.
    bool any = reportUserSettings(getOwnParameters());
    for (std::int32_t i = 0; i < getChildCount(); ++i) {
        AElement* child = getChild(i);
        if (child != nullptr && child->hasUserSettings()) {
            any = true;
        }
    }
    return any;
}

// A segment counts when it has a segment change and at least one of the two counter amounts;
// having both amounts still counts once. linkCounters takes the result as the number of sequences
// left to program.
std::int32_t CPattern::countCounterSegments() const
{
    std::int32_t count = 0;
    for (std::int32_t i = 0; i < getChildCount(); ++i) {
        const AElement* segment = getChild(i);
        if (segment != nullptr && segment->hasOwnParameter(Param::SEW_SEGMENT_CHANGE) &&
            (segment->hasOwnParameter(Param::SEW_STITCH_COUNTER_AMOUNT) ||
             segment->hasOwnParameter(Param::SEW_MM_COUNTER_AMOUNT))) {
            ++count;
        }
    }
    return count;
}

void CPattern::resetSecuringStitches()
{
    const PARI::CParameterRef copy = copyOwnParameter(Param::SEW_INSERT_SECURING_STITCHES);
    IParameterNotifier* notifier = getParameterNotifier();
    if (!copy || notifier == nullptr) {
        return;
    }
    // The false goes out on a copy; the pattern's own parameter is not changed here.
    copy->setBool(false);
    notifier->publishParameter(*copy, true, true, -1, -1, -1, 2, 0);
}

// --- The check and the link cycle ---

bool CPattern::checkValueRanges()
{
    return CPatternCheck(*this).run(AAdvancedElement::checkValueRanges());
}

// More than a query: for a consistent pattern it also refreshes the scale and offset links from
// the properties. The answer of the scale refresh is stored first, so the offset link is refreshed
// whatever the scales returned. An inconsistent pattern is reported as an error and leaves the
// links alone.
bool CPattern::isValid()
{
    if (isConsistent()) {
        // Adjustment links of the pattern's own are not fed from its properties.
        if (m_combinationType) {
            return true;
        }
        const bool scales = refreshScaleLinks();
        return refreshOffsetLink() && scales;
    }
    reportError(kErrorNotProcessed, " ElementName = Pattern,  " + describeForMessage());
    return false;
}

bool CPattern::linkAll()
{
    // The extents must be known before the steps below, since linkGeometry takes the overall size
    // and the scale limits from the bounding box and the X range.
    if (!checkValueRanges() || !computeExtents()) {
        return false;
    }
    // The adjustment check only completes properties; its answer does not count.
    completeProcessingProperties();
    // The chain stops at the first step that fails and does not undo the earlier ones, so links
    // already made stay until unlinkAll is called.
    return linkStateProperties() && linkSecuringStitches() && linkElongation() && linkLengthMeasurement() &&
           linkCounters() && linkManualMode() && linkGeometry() && linkRepeatControl() && linkSkipStitches() &&
           linkBreakAtEnd() && linkMaxSpeed() && linkBalance() && linkThreadTension() &&
           linkAccessoryRecommendations() && linkTemporaryReverseLock() && linkPermanentReverseLock() &&
           linkSnapshotSegmentLength() && linkTapering() && linkPresserFootPressure() && linkUpperBalance() &&
           linkTripleStitch() && linkRemainingParameters() && computeAllLinkIdSets();
}

bool CPattern::unlinkAll()
{
    // The call stands before "&& all" in each line, so every step runs even after one has failed.
    // Written the other way round, short-circuiting would skip the remaining steps and leave their
    // links behind.
    bool all = unlinkStateProperties();
    all = unlinkSecuringStitches() && all;
    all = unlinkElongation() && all;
    all = unlinkGeometry() && all;
    all = unlinkCounters() && all;
    all = unlinkLengthMeasurement() && all;
    all = unlinkRepeatControl() && all;
    all = unlinkBreakAtEnd() && all;
    all = unlinkMaxSpeed() && all;
    all = unlinkBalance() && all;
    all = unlinkThreadTension() && all;
    all = unlinkAccessoryRecommendations() && all;
    all = unlinkTemporaryReverseLock() && all;
    all = unlinkPermanentReverseLock() && all;
    all = unlinkSnapshotSegmentLength() && all;
    all = unlinkTapering() && all;
    all = unlinkOverlockThreadTensions() && all;
    all = unlinkOverlockDifferentialFeed() && all;
    all = unlinkUpperBalance() && all;
    all = unlinkTripleStitch() && all;
    all = unlinkRemainingParameters() && all;
    all = clearLinkIdSets() && all;
    return all;
}

// --- Link steps ---

void CPattern::linkOwn(std::int32_t id, bool secondary, bool followed)
{
    // A missing property passes an empty reference on to linkParameter; the link steps rely on
    // this for optional properties. The third argument is set for links whose changes the pattern
    // reacts to, such as the horizontal mirror.
    linkParameter(findOwnParameter(id), secondary, followed);
}

void CPattern::observeInherited(const COperandRef& link)
{
    if (!link) {
        return;
    }
    link->addControlLinkObserver(this);
    for (const COperandRef& held : m_observedInherited) {
        if (held.get() == link.get()) {
            return;
        }
    }
    // The counted reference keeps the link alive, so the destructor can withdraw the observer even
    // if the ancestor has dropped the link meanwhile. Links are compared by identity, so each is
    // listed once.
    m_observedInherited.push_back(link);
}

void CPattern::stopObservingInherited(std::int32_t id, bool secondary)
{
    // The link is looked up again by id, with the flag choosing between ordinary and secondary
    // links, so it has to match the kind that was observed: SEW_RANGE_SEWABLE is secondary, the
    // length control mode is not. The list entry is then erased by identity.
    const COperandRef link = secondary ? findInheritedSecondaryLink(id) : findInheritedLink(id);
    if (!link) {
        return;
    }
    link->removeControlLinkObserver(this);
    std::erase_if(m_observedInherited, [&link](const COperandRef& held) { return held.get() == link.get(); });
}

void CPattern::notifyStateOutput(PARI::CParameter& parameter)
{
    IParameterNotifier* notifier = getParameterNotifier();
    if (notifier != nullptr) {
        notifier->publishParameter(parameter, true, true, -1, -1, -1);
    }
}

// Publishes like notifyStateOutput, but with 2 and 0 as the last two arguments. Used for values
// meant for control links, such as the segment lengths worked out by the tapering code. Without a
// notifier the value is dropped silently.
void CPattern::notifyControlLinkValue(PARI::CParameter& parameter)
{
    IParameterNotifier* notifier = getParameterNotifier();
    if (notifier != nullptr) {
        notifier->publishParameter(parameter, true, true, -1, -1, -1, 2, 0);
    }
}

bool CPattern::linkStateProperties()
{
    // The number is looked for in three places: the pattern itself, then the owner's combination
    // number, then an empty parameter. Only in the last case does the owner get the parameter too.
    PARI::CParameterRef number = findOwnParameter(Param::SEW_PATTERN_NUMBER);
    if (!number) {
        AElement* combination = getOwner();
        const PARI::CParameterRef combinationNumber = combination != nullptr
                                                          ? combination->findOwnParameter(Param::SEW_COMBINATION_NUMBER)
                                                          : PARI::CParameterRef();
        if (hasValuePattern(combinationNumber)) {
            number = makeParameterPattern(Param::SEW_PATTERN_NUMBER, newLong(combinationNumber->getValue()->getLong()));
        } else {
            number = makeParameterPattern(Param::SEW_PATTERN_NUMBER, nullptr);
            if (combination != nullptr) {
                combination->addOwnParameter(number);
            }
        }
        addOwnParameter(number);
        // Looked up again after adding, so that the link refers to the parameter as the pattern
        // stores it.
        number = findOwnParameter(Param::SEW_PATTERN_NUMBER);
    }
    linkParameter(number, true);
    linkOwn(Param::SEW_PATTERN_FAMILY, true);
    linkOwn(Param::SEW_PATTERN_FAMILY_INDEX, true);
    // Built afresh instead of being read from the properties, so the flag starts as true each time
    // the pattern is linked.
    linkParameter(
        makeParameterPattern(Param::SEW_PATTERN_SHOW_PENETRATION_POINT, newBool(true), newBool(false), newBool(true)),
        false);
    linkOwn(Param::SEW_PATTERN_TYPE, true);
    linkOwn(Param::SEW_FINALIZE_PATTERN, true);
    // addMissing stores the default among the pattern's properties. The tie-up strategy below is
    // treated differently: its default of 1 goes on the link only and the properties stay as they
    // were.
    addMissing(Param::SEW_PATTERN_IS_ALLOWED_IN_COMBINATION_MODE, newBool(true), newBool(false), newBool(true));
    linkOwn(Param::SEW_PATTERN_IS_ALLOWED_IN_COMBINATION_MODE, true);
    linkOwn(Param::SEW_PATTERN_HAS_SIDEWAY_MOTION, true);
    PARI::CParameterRef tieUp = findOwnParameter(Param::SEW_PATTERN_TIE_UP_STRATEGY);
    if (!tieUp) {
        tieUp = makeParameterPattern(Param::SEW_PATTERN_TIE_UP_STRATEGY, newLong(1));
    }
    linkParameter(tieUp, true);
    return true;
}

bool CPattern::linkSecuringStitches()
{
    PARI::CParameterRef securing = findOwnParameter(Param::SEW_INSERT_SECURING_STITCHES);
    // A pattern without this property still gets a link with false, so the setting can be switched
    // on while the stored properties stay unchanged.
    if (!securing) {
        securing =
            makeParameterPattern(Param::SEW_INSERT_SECURING_STITCHES, newBool(false), newBool(false), newBool(true));
    }
    linkParameter(securing, false);
    linkOwn(Param::ZRG_INSERT_SECURING_STITCHES, false);
    return true;
}

bool CPattern::linkLengthMeasurement()
{
    for (const std::int32_t id :
         {Param::SEW_LMS_IS_ACTIVE, Param::SEW_PATTERN_DARNING_LENGTH, Param::SEW_PATTERN_CUTTING_SPACE_LENGTH,
          Param::SEW_PATTERN_CUTTING_SPACE_WIDTH, Param::SEW_PATTERN_CUTTING_SPACE_SYMETRY_IS_RIGHT}) {
        linkOwn(id, false);
    }
    const COperandRef mode = findInheritedLink(Param::SEW_LENGTH_CONTROL_MODE);
    // Recording is tracked only when an ancestor has a length control mode. The recording link has
    // to exist before updateOnSegmentChange is called, since that method looks for it and returns
    // at once without it.
    if (mode) {
        observeInherited(mode);
        linkParameter(makeParameterPattern(Param::SEW_RECORDING_OF_PATTERN_IS_FINISHED, newBool(false), newBool(false),
                                           newBool(true)),
                      true);
        updateOnSegmentChange();
    }
    return true;
}

bool CPattern::linkCounters()
{
    PARI::CParameterRef active = findOwnParameter(Param::SEW_STITCH_COUNTER_IS_ACTIVE);
    // The stitch counter takes precedence over the millimetre counter. With neither property there
    // is no sequence link, and rewindElement and onCounterSequencesChanged find nothing to work
    // on.
    if (!active) {
        active = findOwnParameter(Param::SEW_MM_COUNTER_IS_ACTIVE);
    }
    if (!active) {
        return true;
    }
    linkParameter(active, false);
    // The value starts at its maximum and 0 means that none is left: three counter segments give 3
    // in the range 0 to 3. rewindElement returns it to the maximum, and onCounterSequencesChanged
    // takes 0 for finished.
    const std::int32_t sequences = countCounterSegments();
    linkParameter(makeParameterPattern(Param::SEW_NUMBER_OF_COUNTER_PROGAMMING_SEQUENCES, newLong(sequences),
                                       newLong(0), newLong(sequences)),
                  false, true);
    return true;
}

bool CPattern::linkManualMode()
{
    linkOwn(Param::SEW_MANUAL_IS_ACTIVE, false);
    return true;
}

// Links an existing size property unchanged; otherwise it derives one from the measured size. The
// scale is the pattern's own in combination mode, or else that of the first segment with a value,
// or else 1. Rounding comes before scaling: 12.346 at a scale of 0.5 gives 12.35 * 0.5 = 6.175, so
// the result need not be a multiple of 0.01.
void CPattern::linkOverallSize(std::int32_t id, double size, std::int32_t patternScaleId, std::int32_t segmentScaleId)
{
    PARI::CParameterRef overall = findOwnParameter(id);
    if (!overall) {
        double scale = 1.0;
        const PARI::CParameterRef patternScale = findOwnParameter(patternScaleId);
        if (isCombinationMode() && hasValuePattern(patternScale)) {
            scale = patternScale->getValue()->getDouble();
        } else {
            for (std::int32_t i = 0; i < getChildCount(); ++i) {
                AElement* segment = getChild(i);
                const PARI::CParameterRef segmentScale =
                    segment != nullptr ? segment->getEffectiveParameter(segmentScaleId) : PARI::CParameterRef();
                if (hasValuePattern(segmentScale)) {
                    scale = segmentScale->getValue()->getDouble();
                    break;
                }
            }
        }
        overall = makeParameterPattern(id, newFloat(roundToStepPattern(size, 0.01) * scale));
    }
    linkParameter(overall, false);
}

bool CPattern::linkGeometry()
{
    for (const std::int32_t id : {Param::SEW_PATTERN_ZOOM_X, Param::SEW_PATTERN_ZOOM_Y}) {
        const PARI::CParameterRef zoom = findOwnParameter(id);
        if (hasValuePattern(zoom)) {
            linkParameter(zoom, true);
        }
    }
    PARI::CParameterRef sibling = findOwnParameter(Param::SEW_PATTERN_SIBLING_INDEX);
    if (sibling) {
        const std::int32_t segments = getChildCount();
        // An index without a value is replaced for the link by 0 in the range 0 to segments - 1,
        // so 0 to 3 for four segments. The replacement also makes the getValue() call below valid.
        if (!hasValuePattern(sibling)) {
            reportWarning(kWarningPropertyInconsistent, Param::SEW_PATTERN_SIBLING_INDEX,
                          describeForMessage() + "\r\n --> Parameter has no default value!!! Value = 0 will be set.");
            sibling =
                makeParameterPattern(Param::SEW_PATTERN_SIBLING_INDEX, newLong(0), newLong(0), newLong(segments - 1));
        }
        linkParameter(sibling, false);
        const double upper = limitOfPattern(sibling->getMax(), 0.0);
        // A single segment leaves no sibling to switch to, so a maximum of 1 is expressed as a
        // zoom: index 1 gives 0.67 and index 0 gives 1.0. buildScalerX multiplies by this link
        // when it finds it, so it has to be made before the scaler.
        if (upper == 1.0 && segments == 1) {
            const double zoom = sibling->getValue()->getLong() == 1 ? 0.67 : 1.0;
            linkParameter(makeParameterPattern(Param::SEW_ZOOM_X, newFloat(zoom), newFloat(0.1), newFloat(10.0)),
                          false);
        } else if (upper > 1.0 && segments == 1) {
            reportWarning(kWarningPropertyInconsistent, Param::SEW_PATTERN_SIBLING_INDEX,
                          describeForMessage() +
                              "\r\nmax > 1  but the pattern has only one segment and can not be selected by "
                              "SEW_ZOOM_X");
        }
    }
    if (m_combinationType) {
        for (const std::int32_t id : {Param::SEW_SCALE_X, Param::SEW_SCALE_Y, Param::SEW_OFFSET_X}) {
            linkParameter(makeParameterPattern(id, newFloat(0.0), newFloat(0.0), newFloat(0.0)), false);
        }
    }
    PARI::CParameterRef showLength = findOwnParameter(Param::SEW_SHOW_LENGTH_TYPE);
    if (!showLength) {
        showLength = makeParameterPattern(Param::SEW_SHOW_LENGTH_TYPE, newLong(0));
    }
    linkParameter(showLength, true);
    linkOwn(Param::SEW_PATTERN_ALPHABET_WITH_SHIFTED_BASELINE, true);
    linkOwn(Param::SEW_PATTERN_ASCII_VALUE, true);
    linkOwn(Param::SEW_PATTERN_ORIENTATION_ANGLE, false);
    linkOwn(Param::SEW_PATTERN_MIRROR_HORIZONTAL, false, true);
    linkOwn(Param::SEW_PATTERN_MIRROR_VERTICAL, false, true);
    linkOverallSize(Param::SEW_PATTERN_OVERALL_LENGTH, getBoundingBox().getHeight(), Param::SEW_PATTERN_SCALE_Y,
                    Param::SEW_SEGMENT_SCALE_Y);
    linkOverallSize(Param::SEW_PATTERN_OVERALL_WIDTH, static_cast<double>(getMaxX()) - getMinX(),
                    Param::SEW_PATTERN_SCALE_X, Param::SEW_SEGMENT_SCALE_X);
    // Scaling and offset apply only in combination mode or when a segment has a geometric
    // reference in X. Other patterns are finished here and get no scaler or translator.
    if (!isCombinationMode() && !hasGeometricReferenceX()) {
        return true;
    }
    // The order of the following steps is fixed. The controls and secondary links must exist
    // before their limits can be set; the limits yield the two scale ratios; applyScaleLinks
    // divides by those ratios; and the scaler operands refer to the links made at the start.
    linkScaleControls();
    linkScaleOperands();
    if (!restrictScale()) {
        return false;
    }
    observeInherited(findInheritedSecondaryLink(Param::SEW_RANGE_SEWABLE));
    if (!restrictScaleXToMachineRange() || !restrictScaleYInCombination()) {
        return false;
    }
    applyScaleLinks();
    const bool scalerX = buildScalerX();
    applyOffsetLink();
    return scalerX && buildScalerY() && buildTranslatorX();
}

bool CPattern::linkRepeatControl()
{
    const PARI::CParameterRef count = findOwnParameter(Param::SEW_PATTERN_REPEAT_COUNT);
    if (hasValuePattern(count)) {
        // In combination mode a pattern runs once, so both the user value and the current value
        // are forced to 1 before anything is derived from the count.
        if (isCombinationMode()) {
            count->setUserValue(newLong(1));
            count->setLong(1);
        }
        const std::int32_t current = count->getValue()->getLong();
        const PARI::CVariant* stored = count->getValue(PARI::kLayerDefault, true);
        const std::int32_t byDefault = stored != nullptr && !stored->isNull() ? stored->getLong() : 0;
        const std::int32_t upper = static_cast<std::int32_t>(limitOfPattern(count->getMax(), 0.0));
        linkParameter(count, false, true);
        // A new remainder takes the count's default as its own default and the current count as
        // its value. With a default of 3 and a current count of 5, it starts at 5, defaults to 3
        // and ranges from 0 to the count's maximum.
        PARI::CParameterRef remainder = findOwnParameter(Param::SEW_PATTERN_REPEAT_REMAINDER);
        if (!remainder) {
            remainder = makeParameterPattern(Param::SEW_PATTERN_REPEAT_REMAINDER, newLong(byDefault), newLong(0),
                                             newLong(upper));
            remainder->setLong(current);
        }
        linkParameter(remainder, true);
        // onRepeatCountChanged needs the former count to work out by how much it moved, so a clone
        // is kept; the linked parameter itself will already hold the new value by then.
        m_savedRepeatCount = cloneOfPattern(count);
    }
    // The condition is built on the count and remainder links, so it comes after both have been
    // made. Without a repeat count property nothing is built.
    buildRepeatCondition();
    setRepeatCondition(CRepeatConditionRef(getRemainderRepeatCondition()));
    return true;
}

bool CPattern::linkSkipStitches()
{
    linkOwn(Param::SEW_SKIP_STITCHES_COUNT, false);
    return true;
}

bool CPattern::linkMaxSpeed()
{
    // The search includes the ancestors, so a limit set there is linked for the pattern as well.
    // With no limit anywhere, the largest 32-bit value stands for unlimited, with 50 as the lowest
    // setting.
    PARI::CParameterRef speed = findInheritedParameter(Param::SEW_MAX_SPEED);
    if (!speed) {
        constexpr std::int32_t kUnlimited = std::numeric_limits<std::int32_t>::max();
        speed = makeParameterPattern(Param::SEW_MAX_SPEED, newLong(kUnlimited), newLong(50), newLong(kUnlimited));
    }
    linkParameter(speed, false);
    return true;
}

bool CPattern::linkAccessoryRecommendations()
{
    linkOwn(Param::SEW_PATTERN_NEEDS_FEED_DOG_INACTIVE, true);
    linkOwn(Param::VXK_PRESSER_FOOT_RECOMMENDATION, false);
    // The loop needs the ids between these two to be consecutive. unlinkAccessoryRecommendations
    // runs over the same range, so a change to one loop belongs in the other too.
    for (std::int32_t id = Param::VXK_PRESSER_FOOT_ALTERNATIVES; id <= Param::VXK_STITCH_PLATE_ACCESSORIES; ++id) {
        linkOwn(id, true);
    }
    return true;
}

bool CPattern::linkTapering()
{
    if (!hasOwnParameter(Param::SEW_TAPERING_IS_ACTIVE)) {
        return true;
    }
    linkOwn(Param::SEW_TAPERING_IS_ACTIVE, false);
    // Both links stand even without their property, so that a later value
    // reaches the pattern.
    for (const std::int32_t id :
         {Param::SEW_PATTERN_TAPERING_CENTER_LINE_POSITION, Param::SEW_PATTERN_TAPERING_ANGLE}) {
        const PARI::CParameterRef parameter = findOwnParameter(id);
        COperandRef link(parameter ? new CControlLink(parameter) : new CControlLink());
        link->addControlLinkObserver(this);
        addLink(id, std::move(link));
    }
    // The first segment with a Y scale decides for the whole pattern; without one the factor is 1.
    double factor = 1.0;
    for (std::int32_t i = 0; i < getChildCount(); ++i) {
        AElement* segment = getChild(i);
        const PARI::CParameterRef scale =
            segment != nullptr ? segment->findOwnParameter(Param::SEW_SEGMENT_SCALE_Y) : PARI::CParameterRef();
        if (hasValuePattern(scale)) {
            factor = scale->getValue()->getFloat();
            break;
        }
    }
    const PARI::CParameterRef length = findOwnParameter(Param::SEW_PATTERN_TAPERING_LENGTH);
    AAdvancedElement* first = segmentAt(*this, 0);
    if (first != nullptr && length) {
        // The step is the Y advance of the first segment after its entry step, scaled and rounded
        // to 0.01. The length must hold at least three steps, and the stored default is brought to
        // the nearest whole step. An advance of 2.5 at a factor of 0.8 gives a step of 2.0 and a
        // minimum of 6.0; a default of 5.0 is raised to 6.0, and 9.2 becomes floor((9.2 + 1.0) /
        // 2.0) * 2.0 = 10.0.
        const double step = roundToStepPattern((first->getMovement().y - first->getFirstMovement().y) * factor, 0.01);
        const double shortest = 3.0 * step;
        length->setMin(newFloat(shortest));
        const PARI::CVariant* stored = length->getValue(PARI::kLayerDefault, false);
        if (stored != nullptr && !stored->isNull()) {
            double value = stored->getDouble();
            if (value <= shortest) {
                value = shortest;
            } else if (step > 0.0) {
                // Reached only for a positive step, as the formula divides by it.
                value = std::floor((value + step / 2.0) / step) * step;
            }
            length->setDefault(newFloat(value));
        }
    }
    linkParameter(length, false, true);
    return true;
}

bool CPattern::linkTripleStitch()
{
    const PARI::CParameterRef triple = findOwnParameter(Param::SEW_PATTERN_TRIPLE_STITCH);
    // Suppression on the pattern itself ends the step before any segment is looked at, and no link
    // is made.
    if (boolOf(findOwnParameter(Param::SEW_SUPPRESS_TRIPLE_STITCH)) || !triple) {
        return true;
    }
    // The elongation style of each segment that does not suppress the
    // triple stitch; -1 where it has none.
    std::vector<std::int32_t> styles;
    for (std::int32_t i = 0; i < getChildCount(); ++i) {
        const AElement* segment = getChild(i);
        if (segment != nullptr && !boolOf(segment->findOwnParameter(Param::SEW_SUPPRESS_TRIPLE_STITCH))) {
            styles.push_back(longOf(segment->findOwnParameter(Param::SEW_ELONGATION_STYLE), -1));
        }
    }
    // The maximum follows from the styles collected. In mode 2, a style of 2 or -1 together with a
    // style of 1 gives 3, and any other mix gives 1. In other modes, one style of 2 or -1 is
    // enough for 1. So the styles 1 and -1 give 3 in mode 2 and 1 otherwise.
    std::int32_t upper = 0;
    if (longOf(PARI::getParameter(Param::SEW_TRIPLE_STITCH_MODE), 0) == 2) {
        const bool plain = std::any_of(styles.begin(), styles.end(), [](std::int32_t s) { return s == 2 || s == -1; });
        const bool satin = std::find(styles.begin(), styles.end(), 1) != styles.end();
        upper = plain && satin ? 3 : 1;
    } else {
        for (const std::int32_t style : styles) {
            if (style == 2) {
                upper = 1;
                break;
            }
            if (style == -1) {
                upper = 1;
            }
        }
        // The property is removed from the pattern, not merely left unlinked: when the styles are
        // all 1, for example, and the mode is not 2, a later linkAll finds no triple stitch and
        // returns at the first test.
        if (upper == 0) {
            removeOwnParameter(Param::SEW_PATTERN_TRIPLE_STITCH);
            return true;
        }
    }
    triple->setMax(newLong(upper));
    linkParameter(triple, false);
    return true;
}

// --- Unlink steps ---

bool CPattern::unlinkStateProperties()
{
    // Ordinary and secondary links are removed by different calls, so each id here must match the
    // flag it was linked with. Moving a property from one kind to the other means changing both
    // its link step and its unlink step.
    for (const std::int32_t id :
         {Param::SEW_PATTERN_NUMBER, Param::SEW_PATTERN_FAMILY, Param::SEW_PATTERN_FAMILY_INDEX,
          Param::SEW_PATTERN_TYPE, Param::SEW_FINALIZE_PATTERN, Param::SEW_PATTERN_IS_ALLOWED_IN_COMBINATION_MODE,
          Param::SEW_PATTERN_TIE_UP_STRATEGY, Param::SEW_PATTERN_HAS_SIDEWAY_MOTION}) {
        removeSecondaryLink(id);
    }
    removeLink(Param::SEW_PATTERN_SHOW_PENETRATION_POINT);
    // This link is made by postProcess, not by linkStateProperties; it is taken down here because
    // unlinkAll has no separate step for it.
    removeLink(Param::SEW_FUNCTION_CHAIN_IS_ACTIVE);
    return true;
}

bool CPattern::unlinkSecuringStitches()
{
    removeLink(Param::SEW_INSERT_SECURING_STITCHES);
    removeLink(Param::ZRG_INSERT_SECURING_STITCHES);
    return true;
}

bool CPattern::unlinkGeometry()
{
    for (const std::int32_t id :
         {Param::SEW_PATTERN_ZOOM_X, Param::SEW_PATTERN_ZOOM_Y, Param::SEW_SHOW_LENGTH_TYPE,
          Param::SEW_PATTERN_ALPHABET_WITH_SHIFTED_BASELINE, Param::SEW_PATTERN_ASCII_VALUE, Param::SEW_PATTERN_SCALE_X,
          Param::SEW_SCALE_X_RESTRICTION, Param::SEW_PATTERN_SCALE_Y, Param::SEW_SCALE_Y_RESTRICTION,
          Param::SEW_PATTERN_OFFSET_X}) {
        removeSecondaryLink(id);
    }
    // Some of these links come from other steps: the resize and distortion links from
    // completeProcessingProperties, and the skip count from linkSkipStitches. They have no unlink
    // step of their own, so dropping an id here would leave its link standing.
    for (const std::int32_t id :
         {Param::SEW_PATTERN_RESIZE_X, Param::SEW_PATTERN_RESIZE_Y, Param::SEW_DISTORTION_X, Param::SEW_DISTORTION_Y,
          Param::SEW_SCALE_X, Param::SEW_SCALE_Y, Param::SEW_OFFSET_X, Param::SEW_SKIP_STITCHES_COUNT,
          Param::SEW_PATTERN_ORIENTATION_ANGLE, Param::SEW_PATTERN_MIRROR_HORIZONTAL,
          Param::SEW_PATTERN_MIRROR_VERTICAL, Param::SEW_PATTERN_OVERALL_WIDTH, Param::SEW_PATTERN_OVERALL_LENGTH,
          Param::SEW_COMBINATION_OVERALL_WIDTH, Param::SEW_COMBINATION_OVERALL_LENGTH,
          Param::SEW_CHANGE_PATTERN_OFFSET_X, Param::SEW_CHANGE_PATTERN_OFFSET_Y,
          Param::SEW_CHANGE_PATTERN_OFFSET_BALANCE_X, Param::SEW_CHANGE_PATTERN_OFFSET_BALANCE_Y}) {
        removeLink(id);
    }
    for (const std::int32_t id :
         {Param::SEW_MACHINE_RANGE_X, Param::SEW_RESTRICTED_RANGE_X, Param::SEW_MACHINE_RANGE_Y}) {
        stopObservingInherited(id, false);
    }
    stopObservingInherited(Param::SEW_RANGE_SEWABLE, true);
    // The scalers and the translator were built on the links just removed, so they are dropped
    // with them; linkGeometry builds new ones.
    setScalerX({});
    setScalerY({});
    setTranslatorX({});
    return true;
}

bool CPattern::unlinkCounters()
{
    removeLink(Param::SEW_STITCH_COUNTER_IS_ACTIVE);
    removeLink(Param::SEW_NUMBER_OF_COUNTER_PROGAMMING_SEQUENCES);
    return true;
}

bool CPattern::unlinkLengthMeasurement()
{
    removeLink(Param::SEW_LMS_IS_ACTIVE);
    removeSecondaryLink(Param::SEW_RECORDING_OF_PATTERN_IS_FINISHED);
    removeLink(Param::SEW_PATTERN_DARNING_LENGTH);
    removeLink(Param::SEW_PATTERN_CUTTING_SPACE_LENGTH);
    removeLink(Param::SEW_PATTERN_CUTTING_SPACE_WIDTH);
    stopObservingInherited(Param::SEW_LENGTH_CONTROL_MODE, false);
    return true;
}

bool CPattern::unlinkRepeatControl()
{
    removeLink(Param::SEW_PATTERN_REPEAT_COUNT);
    removeSecondaryLink(Param::SEW_PATTERN_REPEAT_REMAINDER);
    // Both conditions go too, since they were built on the count and remainder links removed
    // above.
    setRemainderRepeatCondition({});
    setRepeatCondition({});
    return true;
}

bool CPattern::unlinkAccessoryRecommendations()
{
    removeSecondaryLink(Param::SEW_PATTERN_NEEDS_FEED_DOG_INACTIVE);
    removeLink(Param::VXK_PRESSER_FOOT_RECOMMENDATION);
    for (std::int32_t id = Param::VXK_PRESSER_FOOT_ALTERNATIVES; id <= Param::VXK_STITCH_PLATE_ACCESSORIES; ++id) {
        removeSecondaryLink(id);
    }
    return true;
}

bool CPattern::unlinkManualMode()
{
    removeLink(Param::SEW_MANUAL_IS_ACTIVE);
    return true;
}

bool CPattern::unlinkTapering()
{
    for (const std::int32_t id : {Param::SEW_TAPERING_IS_ACTIVE, Param::SEW_PATTERN_TAPERING_CENTER_LINE_POSITION,
                                  Param::SEW_PATTERN_TAPERING_ANGLE, Param::SEW_PATTERN_TAPERING_LENGTH}) {
        removeLink(id);
    }
    return true;
}

bool CPattern::unlinkTripleStitch()
{
    removeLink(Param::SEW_PATTERN_TRIPLE_STITCH);
    return true;
}

// --- Restart and rewinding ---

bool CPattern::postProcess()
{
    // Starts the function chain flag as false and then sends the centre line and the angle down to
    // the segments. The latter two take effect only where linkTapering has made the links, so
    // linking has to come first.
    linkParameter(
        makeParameterPattern(Param::SEW_FUNCTION_CHAIN_IS_ACTIVE, newBool(false), newBool(false), newBool(true)),
        false);
    applyTaperingCenterLine();
    applyTaperingAngle();
    if (isCombinationMode() || hasGeometricReferenceX()) {
        observeInherited(findInheritedSecondaryLink(Param::SEW_RANGE_SEWABLE));
        updateOnSegmentChange();
    }
    return true;
}

// Clears what the last run left in the segments and announces the function chain as inactive. The
// number of counter sequences is not touched here; rewindElement resets that one.
bool CPattern::prepareRestart()
{
    rewindRepeatConditions();
    rewindCounters();
    const PARI::CParameterRef chain = findLinkParameter(Param::SEW_FUNCTION_CHAIN_IS_ACTIVE);
    if (hasValuePattern(chain)) {
        const PARI::CParameterRef copy = cloneOfPattern(chain);
        copy->setBool(false);
        notifyControlLinkValue(*copy);
    }
    return true;
}

bool CPattern::rewindCounters()
{
    for (std::int32_t i = 0; i < getChildCount(); ++i) {
        AElement* segment = getChild(i);
        if (VXK_CHECK(segment != nullptr, kCPatternSource, 939)) {
            segment->rewindCounters();
        }
    }
    return true;
}

bool CPattern::rewindRepeatConditions()
{
    for (std::int32_t i = 0; i < getChildCount(); ++i) {
        AElement* segment = getChild(i);
        if (!VXK_CHECK(segment != nullptr, kCPatternSource, 960)) {
            continue;
        }
        // Resets the segments' conditions only; the pattern's own repeat condition is not touched.
        // A segment without a condition is passed over.
        IRepeatCondition* condition = segment->getMyRepeatCondition();
        if (condition != nullptr) {
            condition->setTriggered(false);
        }
    }
    return true;
}

// With keep set, nothing is rewound and the call still succeeds.
bool CPattern::rewindElement(bool keep)
{
    if (keep) {
        return true;
    }
    rewindRepeatConditions();
    rewindCounters();
    const PARI::CParameterRef sequences = findLinkParameter(Param::SEW_NUMBER_OF_COUNTER_PROGAMMING_SEQUENCES);
    // All sequences are open again after a rewind. The maximum was set by linkCounters to the
    // number of counter segments, so a pattern with three of them returns to 3.
    if (sequences && sequences->getMax() != nullptr && !sequences->getMax()->isNull()) {
        sequences->setLong(sequences->getMax()->getLong());
    }
    return true;
}

// --- Reactions ---

void CPattern::onRepeatConditionChanged()
{
    IParameterNotifier* notifier = getParameterNotifier();
    if (notifier != nullptr && findSecondaryLink(Param::SEW_PATTERN_REPEAT_REMAINDER)) {
        notifier->noticeId(Param::SEW_PATTERN_REPEAT_REMAINDER);
    }
}

void CPattern::onRepeatCountChanged()
{
    const COperandRef remainderLink = findSecondaryLink(Param::SEW_PATTERN_REPEAT_REMAINDER);
    const COperandRef countLink = findLink(Param::SEW_PATTERN_REPEAT_COUNT);
    if (!remainderLink || !countLink) {
        return;
    }
    // A link can stand without a parameter, so both are tested before any value is read.
    const PARI::CParameterRef count = countLink->getParameter();
    const PARI::CParameterRef remainder = remainderLink->getParameter();
    if (!count || !remainder) {
        return;
    }
    const std::int32_t current = longOf(count, 0);
    const std::int32_t previous = longOf(m_savedRepeatCount, current);
    // The remainder moves by the same amount as the count and is then held between 1 and the new
    // count. Going from 5 to 8 with 2 left gives 2 + 3 = 5. Going from 8 to 3 with 2 left gives
    // -3, which becomes 1, so the current run can still end. A count of 0 gives 0.
    const std::int32_t moved = longOf(remainder, 0) + (current - previous);
    std::int32_t next = 0;
    if (current != 0) {
        next = moved >= current ? current : (moved <= 0 ? 1 : moved);
    }
    const PARI::CParameterRef published = cloneOfPattern(remainder);
    published->setLong(next);
    notifyStateOutput(*published);
    IParameterNotifier* notifier = getParameterNotifier();
    if (notifier != nullptr) {
        notifier->noticeId(Param::SEW_PATTERN_REPEAT_REMAINDER);
    }
    // Updated after the difference has been taken; doing it earlier would make every change look
    // like zero.
    m_savedRepeatCount = cloneOfPattern(count);
    const COperandRef breakAtEnd = findInheritedLink(Param::SEW_PATTERN_TEMPORARY_BREAK_AT_END);
    double value = 0.0;
    // A new repeat count cancels a temporary break at the end that is still set on the inherited
    // link. The value is written to that link's own parameter, so its observers have to be told
    // explicitly.
    if (linkValue(breakAtEnd, value) && value != 0.0 && breakAtEnd->getParameter()) {
        breakAtEnd->getParameter()->setLong(0);
        breakAtEnd->notify();
    }
}

void CPattern::onCounterSequencesChanged()
{
    const COperandRef sequences = findLink(Param::SEW_NUMBER_OF_COUNTER_PROGAMMING_SEQUENCES);
    double mode = 0.0;
    double left = 0.0;
    if (!linkValue(findInheritedLink(Param::SEW_LENGTH_CONTROL_MODE), mode) || !linkValue(sequences, left)) {
        return;
    }
    // Only in modes 2 and 6 does the number of open sequences decide whether recording is
    // finished: it is once none is left. In other modes nothing is published here.
    const auto modeValue = static_cast<std::int32_t>(mode);
    if (modeValue != 2 && modeValue != 6) {
        return;
    }
    const PARI::CParameterRef finished = makeParameterPattern(Param::SEW_RECORDING_OF_PATTERN_IS_FINISHED,
                                                              newBool(left == 0.0), newBool(false), newBool(true));
    notifyStateOutput(*finished);
}

void CPattern::updateOnSegmentChange()
{
    double mode = 0.0;
    if (!findInheritedSecondaryLink(Param::SEW_RECORDING_OF_PATTERN_IS_FINISHED)) {
        return;
    }
    const COperandRef modeLink = findInheritedLink(Param::SEW_LENGTH_CONTROL_MODE);
    if (!modeLink) {
        return;
    }
    modeLink->getValue(mode);
    const auto modeValue = static_cast<std::int32_t>(mode);
    // Mode 4 leaves the recording state as it is. Modes 0, 2, 5 and 6 publish it as not finished,
    // and the remaining ones, such as 1 or 3, as finished. For 2 and 6, onCounterSequencesChanged
    // publishes true later, when the last sequence is done.
    if (modeValue == 4) {
        return;
    }
    const bool finished = !(modeValue == 0 || modeValue == 2 || modeValue == 5 || modeValue == 6);
    const PARI::CParameterRef state = makeParameterPattern(Param::SEW_RECORDING_OF_PATTERN_IS_FINISHED,
                                                           newBool(finished), newBool(false), newBool(true));
    notifyStateOutput(*state);
}

void CPattern::onControlLinkChanged(std::uint16_t parameterId)
{
    // Reached through the observer registrations made while linking, both on the pattern's own
    // links and on those of its ancestors. Ids without a case are ignored, so a newly observed
    // link needs a case here to have any effect.
    switch (parameterId) {
    case Param::SEW_PATTERN_REPEAT_COUNT:
        onRepeatCountChanged();
        break;
    case Param::SEW_LENGTH_CONTROL_MODE:
        updateOnSegmentChange();
        break;
    case Param::SEW_NUMBER_OF_COUNTER_PROGAMMING_SEQUENCES:
        onCounterSequencesChanged();
        break;
    case Param::SEW_PATTERN_MIRROR_HORIZONTAL: {
        const PARI::CParameterRef mirror = findOwnParameter(Param::SEW_PATTERN_MIRROR_HORIZONTAL);
        // The offsets are turned over only while the mirror holds a temporary value. invertOffsetX
        // negates what it finds, so a second change of the mirror brings the offsets back.
        if (mirror && mirror->hasLayer(PARI::kLayerTemp)) {
            invertOffsetX();
        }
        break;
    }
    case Param::SEW_OFFSET_X:
        onOffsetLinkChanged();
        break;
    case Param::SEW_SCALE_X:
        onScaleLinkChanged(Param::SEW_SCALE_X);
        break;
    case Param::SEW_SCALE_Y:
        onScaleLinkChanged(Param::SEW_SCALE_Y);
        // A pattern has no tapering of its own to update.
        updateTapering();
        break;
    case Param::SEW_RANGE_SEWABLE:
        // A new sewable range changes the limits of the X scale; the same call also computes
        // m_scaleRatioX anew and publishes the limits.
        restrictScaleXToMachineRange();
        break;
    case Param::SEW_PATTERN_TAPERING_CENTER_LINE_POSITION:
        applyTaperingCenterLine();
        break;
    case Param::SEW_PATTERN_TAPERING_ANGLE:
        applyTaperingAngle();
        break;
    case Param::SEW_PATTERN_TAPERING_LENGTH:
        distributeTaperingLength();
        break;
    default:
        break;
    }
}

// --- Tapering ---

void CPattern::applyTaperingCenterLine()
{
    double position = 0.0;
    if (linkValue(findLink(Param::SEW_PATTERN_TAPERING_CENTER_LINE_POSITION), position)) {
        for (std::int32_t i = 0; i < getChildCount(); ++i) {
            AElement* segment = getChild(i);
            if (VXK_CHECK(segment != nullptr, kCPatternSource, 6058)) {
                segment->updateTaperingCenterLine(static_cast<float>(position));
            }
        }
    }
    // Runs even when no centre line value is set. The main segment's length depends on the extents
    // of the outer segments, which a new centre line may have changed.
    distributeTaperingLength();
}

void CPattern::applyTaperingAngle()
{
    const COperandRef link = findLink(Param::SEW_PATTERN_TAPERING_ANGLE);
    double angle = 0.0;
    // Segment 0 leads in, segment 1 is the main part and segment 2 leads out. The lead-out gets
    // the opposite sign, and a fourth segment, where there is one, the same sign as the lead-in:
    // an angle of 30 gives 30, -30 and 30 for segments 0, 2 and 3. At least three segments are
    // needed, and the two outer ones must be consistent.
    AElement* intro = getChild(0);
    AElement* finish = getChild(2);
    if (link && getChildCount() >= 3 && intro != nullptr && finish != nullptr && intro->isConsistent() &&
        finish->isConsistent() && link->getValue(angle)) {
        const auto value = static_cast<float>(angle);
        intro->updateTaperingAngle(value);
        finish->updateTaperingAngle(-value);
        AElement* fourth = getChild(3);
        if (fourth != nullptr) {
            fourth->updateTaperingAngle(value);
        }
    }
    distributeTaperingLength();
}

// Fits a length to whole steps and returns whether it was rounded up. For a length of 10 and a
// step of 3 the rest is 1, less than half a step, so the length becomes 9 with a remainder of 1.
// For 11 the rest is 2, so it becomes 12 with a remainder of -1. With roundUp a step is added
// whatever the rest. A step of zero or less returns false and leaves the length and remainder as
// they were.
bool CPattern::splitLength(double& length, double step, double& remainder, bool roundUp)
{
    if (step <= 0.0) {
        return false;
    }
    step = roundToStepPattern(step, 0.01);
    length = roundToStepPattern(length, 0.01);
    double steps = std::trunc(length / step);
    // Rounded to 0.01 so that floating-point noise in the product does not tip the comparison with
    // half a step.
    const double rest = roundToStepPattern(length - steps * step, 0.01);
    bool roundedUp = false;
    if (roundUp || step <= 2.0 * rest) {
        steps += 1.0;
        roundedUp = true;
    }
    remainder = length - steps * step;
    length = steps * step;
    return roundedUp;
}

// Gives the sewn length of a lead-in or lead-out, rounded up to whole repeats of the segment's
// scaled Y extent: 10 with an extent of 3 becomes 12. A missing segment or a link without a value
// counts as 0, and an extent of 0 leaves the length unrounded.
double CPattern::taperingPartLength(std::int32_t index)
{
    AElement* segment = getChild(index);
    double length = 0.0;
    if (segment == nullptr || !linkValue(segment->findLink(Param::SEW_SEGMENT_LENGTH), length)) {
        return 0.0;
    }
    double extent = 0.0;
    segment->getScaledExtendY(extent);
    double remainder = 0.0;
    splitLength(length, roundToStepPattern(extent, 0.01), remainder, true);
    return length;
}

// Gives the main segment what the lead-in and lead-out leave of the total: 50 with outer parts of
// 12 each leaves 26. Called after each change of the centre line, the angle or the total length.
void CPattern::distributeTaperingLength()
{
    double total = 0.0;
    AElement* main = getChild(1);
    if (!linkValue(findLink(Param::SEW_PATTERN_TAPERING_LENGTH), total) || getChildCount() < 3 || main == nullptr) {
        return;
    }
    COperandRef mainLink;
    if (hasValuePattern(main->findOwnParameter(Param::SEW_SEGMENT_LENGTH))) {
        mainLink = main->findLink(Param::SEW_SEGMENT_LENGTH);
    }
    // Tested second, so the millimetre counter amount wins when the main segment has both
    // properties.
    if (hasValuePattern(main->findOwnParameter(Param::SEW_MM_COUNTER_AMOUNT))) {
        mainLink = main->findLink(Param::SEW_MM_COUNTER_AMOUNT);
    }
    if (!mainLink) {
        return;
    }
    const double intro = taperingPartLength(0);
    const double finish = taperingPartLength(2);
    const PARI::CParameterRef mainLength = mainLink->getParameter();
    if (!hasValuePattern(mainLength)) {
        return;
    }
    double length = total - intro - finish;
    // The outer parts may use up the whole total. The main segment then still gets one repeat of
    // its own extent instead of a zero or negative length.
    if (length <= 0.0) {
        double extent = 0.0;
        main->getScaledExtendY(extent);
        length = roundToStepPattern(extent, 0.01);
    }
    const PARI::CParameterRef copy = cloneOfPattern(mainLength);
    copy->setFloat(static_cast<float>(length));
    notifyControlLinkValue(*copy);
    const COperandRef counter = main->findLink(Param::SEW_MM_COUNTER_AMOUNT);
    double counted = 0.0;
    // The counter's linked parameter is written directly as well, in addition to the published
    // copy, so it agrees with the new length straight away.
    if (linkValue(counter, counted) && counter->getParameter()) {
        counter->getParameter()->setFloat(static_cast<float>(length));
    }
}

// Works in the opposite direction to distributeTaperingLength: the pattern's total is put together
// again from its three parts. All three segments must exist and be consistent.
void CPattern::updateTaperingFromSegments(bool /*flag*/)
{
    const COperandRef lengthLink = findLink(Param::SEW_PATTERN_TAPERING_LENGTH);
    double total = 0.0;
    AElement* intro = getChild(0);
    AElement* main = getChild(1);
    AElement* finish = getChild(2);
    if (!linkValue(lengthLink, total) || getChildCount() < 3 || intro == nullptr || main == nullptr ||
        finish == nullptr || !intro->isConsistent() || !main->isConsistent() || !finish->isConsistent()) {
        return;
    }
    double mode = 0.0;
    const bool millimetres = linkValue(findInheritedLink(Param::SEW_LENGTH_CONTROL_MODE), mode) && mode == 6.0;
    const double introLength = taperingPartLength(0);
    const double finishLength = taperingPartLength(2);
    double length = total - introLength - finishLength;
    // In mode 6 the main part is the length measured so far, not the rest of the total. With outer
    // parts of 12 and 20 measured, the published total is 12 + 20 + 12 = 44. If no measured value
    // is available, the main part counts as 0.
    if (millimetres) {
        length = 0.0;
        linkValue(main->findSecondaryLink(Param::SEW_MM_COUNTER_AMOUNT_TEMP), length);
    }
    const PARI::CParameterRef copy = cloneOfPattern(lengthLink->getParameter());
    if (copy) {
        copy->setFloat(static_cast<float>(introLength + length + finishLength));
        notifyControlLinkValue(*copy);
    }
    const COperandRef counter = main->findLink(Param::SEW_MM_COUNTER_AMOUNT);
    double counted = 0.0;
    // A main segment with a counter amount gets the length through a published copy and is then
    // finished; the plain segment length below is written only for one without a counter. In mode
    // 6 recording is reported as finished once the copy has gone out.
    if (linkValue(counter, counted)) {
        const PARI::CParameterRef counterCopy = cloneOfPattern(counter->getParameter());
        counterCopy->setFloat(static_cast<float>(length));
        notifyControlLinkValue(*counterCopy);
        if (millimetres) {
            main->notifyRecordingFinished();
        }
        return;
    }
    const COperandRef segmentLength = main->findLink(Param::SEW_SEGMENT_LENGTH);
    double current = 0.0;
    if (linkValue(segmentLength, current) && segmentLength->getParameter()) {
        double extent = 0.0;
        main->getScaledExtendY(extent);
        extent = roundToStepPattern(extent, 0.01);
        if (length >= extent) {
            length -= extent - 0.1;
        }
        segmentLength->getParameter()->setFloat(static_cast<float>(length));
    }
}

CElementRef CPattern::makeDeepCopy()
{
    const TCSI::CTraceScope scope(TCSI::Channel::USP, TCSI::kInfo, TCSI::kDefault, "USP::CPattern::makeDeepCopy()");
    CPattern* copy = getElementFactory().createPattern();
    if (copy == nullptr) {
        return {};
    }
    // The reference takes over the new pattern at once, so it is released if anything below
    // throws.
    CElementRef result(copy);
    copy->setObjectId(m_objectId);
    if (getOwnParameters() != nullptr) {
        copy->mergeOwnParameters(*getOwnParameters());
    }
    copy->setTitle(getTitle());
    copy->m_isReversed = m_isReversed;
    copy->m_verticalMirrorApplied = m_verticalMirrorApplied;
    // Segments are copied in depth, so the two patterns share no actions. Links and scale ratios
    // are not carried over; the copy has to go through linkAll before it can be adjusted.
    for (std::int32_t i = 0; i < getChildCount(); ++i) {
        AElement* segment = getChild(i);
        if (segment != nullptr) {
            copy->addChild(segment->makeDeepCopy());
        }
    }
    return result;
}

// Negates the three X values of each action, so a second call restores the stitches exactly. The
// flag records which of the two states holds, and makeDeepCopy passes it on along with the
// mirrored actions.
void CPattern::toggleVerticalMirror()
{
    for (std::int32_t i = 0; i < getChildCount(); ++i) {
        const AElement* segment = getChild(i);
        for (std::int32_t j = 0; segment != nullptr && j < segment->getChildCount(); ++j) {
            AElement* action = segment->getChild(j);
            if (action != nullptr) {
                action->setX(-action->getX());
                action->setFfx(-action->getFfx());
                action->setNpx(-action->getNpx());
            }
        }
    }
    m_verticalMirrorApplied = !m_verticalMirrorApplied;
}

void CPattern::buildRepeatCondition()
{
    if (!hasOwnParameter(Param::SEW_PATTERN_REPEAT_COUNT)) {
        return;
    }
    setRemainderRepeatCondition(CRepeatConditionRef(new CRepeatConditionCountedDescending(
        findSecondaryLink(Param::SEW_PATTERN_REPEAT_REMAINDER), findLink(Param::SEW_PATTERN_REPEAT_COUNT),
        "PARI::SEW_PATTERN_REPEAT_REMAINDER")));
}

// --- Properties and scale links ---

bool CPattern::addMissing(std::int32_t id, PARI::CVariant* value, PARI::CVariant* min, PARI::CVariant* max)
{
    if (hasOwnParameter(id)) {
        delete value;
        delete min;
        delete max;
        return false;
    }
    addOwnParameter(makeParameterPattern(id, value, min, max));
    return true;
}

void CPattern::completeTypeProperties()
{
    // Only type 44 is completed, with a neutral 0 for both balance offsets. Existing values are
    // kept, because addMissing does not replace them.
    const PARI::CParameterRef type = findOwnParameter(Param::SEW_PATTERN_TYPE);
    if (!hasValuePattern(type) || type->getValue()->getLong() != kPatternTypeBalancedPattern) {
        return;
    }
    for (const std::int32_t id :
         {Param::SEW_CHANGE_PATTERN_OFFSET_BALANCE_X, Param::SEW_CHANGE_PATTERN_OFFSET_BALANCE_Y}) {
        addMissing(id, newLong(0), newLong(-1000000), newLong(1000000));
    }
}

bool CPattern::completeProcessingProperties()
{
    for (const std::int32_t id : {Param::SEW_DISTORTION_X, Param::SEW_DISTORTION_Y}) {
        linkParameter(findOwnParameter(id), false);
    }
    for (const std::int32_t id : {Param::SEW_PATTERN_RESIZE_X, Param::SEW_PATTERN_RESIZE_Y}) {
        addMissing(id, newFloat(1.0), newFloat(0.0), newFloat(100.0));
        linkParameter(findOwnParameter(id), false);
    }
    const bool combinationMode = isCombinationMode();
    const PARI::CParameterRef type = findOwnParameter(Param::SEW_PATTERN_TYPE);
    if (combinationMode && hasValuePattern(type) &&
        (type->getValue()->getLong() == 31 || type->getValue()->getLong() == 37)) {
        // Types 31 and 37 in a combination are marked here. linkGeometry and isValid read the
        // mark, so this method has to run before either of them.
        m_combinationType = true;
    }
    const std::string framed = std::string("\r\n") + kMissingForCombinationMode + "\r\n";
    // A geometric reference takes precedence over combination mode: such a pattern gets an X scale
    // but neither a Y scale nor an offset, which matches the links made later in linkScaleControls
    // for a pattern outside a combination.
    if (hasGeometricReferenceX()) {
        if (addMissing(Param::SEW_PATTERN_SCALE_X, newFloat(1.0), newFloat(0.0), newFloat(100.0))) {
            reportWarning(kWarningDefaultPropertyAdded, Param::SEW_PATTERN_SCALE_X,
                          "\r\n <<< Without this property on the pattern, adjusted value  will not be saved and "
                          "reset at each load process! >>> \r\n" +
                              describeForMessage());
        }
        if (!hasOwnParameter(Param::SEW_PATTERN_CUTTING_SPACE_LENGTH) &&
            findInheritedParameter(Param::SEW_LMS_IS_ACTIVE) &&
            addMissing(Param::SEW_PATTERN_CUTTING_SPACE_LENGTH, newFloat(15.0), newFloat(-1000.0), newFloat(1000.0))) {
            reportWarning(kWarningDefaultPropertyAdded, Param::SEW_PATTERN_CUTTING_SPACE_LENGTH,
                          "\r\n <<< Without this property on the pattern, measured length will not be saved and "
                          "reset at each load process! >>> \r\n" +
                              describeForMessage());
        }
    } else if (combinationMode) {
        if (addMissing(Param::SEW_PATTERN_SCALE_X, newFloat(1.0), newFloat(0.0), newFloat(100.0))) {
            reportWarning(kWarningDefaultPropertyAdded, Param::SEW_PATTERN_SCALE_X, framed + describeForMessage());
        }
        if (addMissing(Param::SEW_PATTERN_SCALE_Y, newFloat(1.0), newFloat(0.0), newFloat(100.0))) {
            reportWarning(kWarningDefaultPropertyAdded, Param::SEW_PATTERN_SCALE_Y,
                          kMissingForCombinationMode + describeForMessage());
        }
        if (!hasOwnParameter(Param::SEW_PATTERN_OFFSET_X)) {
            // The default offset is the place where the pattern already lies, so adding the
            // property does not move it: a box from -1.5 to 1.5 in a range from -4.5 to 4.5 gives
            // 0.
            addMissing(Param::SEW_PATTERN_OFFSET_X, newFloat(getRelativePositionInMachineRange()), newFloat(-1.0),
                       newFloat(1.0));
            reportWarning(kWarningDefaultPropertyAdded, Param::SEW_PATTERN_OFFSET_X, framed + describeForMessage());
        }
    }
    return true;
}

bool CPattern::linkScaleControls()
{
    const bool combinationMode = isCombinationMode();
    if (!hasGeometricReferenceX() && !combinationMode) {
        return true;
    }
    // The link holds a share of the machine width, not the stored scale, which is why it ends at
    // 1.0. restrictScaleXToMachineRange later narrows these limits, and onScaleLinkChanged turns a
    // new share back into a stored scale.
    linkParameter(makeParameterPattern(Param::SEW_SCALE_X, newFloat(1.0), newFloat(0.1), newFloat(1.0)), false, true);
    if (!combinationMode) {
        return true;
    }
    linkParameter(makeParameterPattern(Param::SEW_SCALE_Y, newFloat(1.0), newFloat(0.0), newFloat(1.0)), false, true);
    linkParameter(makeParameterPattern(Param::SEW_OFFSET_X, newFloat(0.0), newFloat(-1.0), newFloat(1.0)), false, true);
    const PARI::CParameterRef type = findOwnParameter(Param::SEW_PATTERN_TYPE);
    // Type 44 leaves before the four offset change links are made.
    if (hasValuePattern(type) && type->getValue()->getLong() == kPatternTypeBalancedPattern) {
        return true;
    }
    for (const std::int32_t id : {Param::SEW_CHANGE_PATTERN_OFFSET_X, Param::SEW_CHANGE_PATTERN_OFFSET_BALANCE_X,
                                  Param::SEW_CHANGE_PATTERN_OFFSET_Y, Param::SEW_CHANGE_PATTERN_OFFSET_BALANCE_Y}) {
        PARI::CParameterRef change = findOwnParameter(id);
        if (!change) {
            change = makeParameterPattern(id, newLong(0), newLong(-1000000), newLong(1000000));
        }
        linkParameter(change, false);
    }
    return true;
}

void CPattern::linkSecondaryOrEmpty(std::int32_t id)
{
    const PARI::CParameterRef parameter = findOwnParameter(id);
    // An empty link is made where the property is absent, so the scaler and translator operands
    // still have a link to refer to.
    addSecondaryLink(id, COperandRef(parameter ? new CControlLink(parameter) : new CControlLink()));
}

bool CPattern::linkScaleOperands()
{
    const bool combinationMode = isCombinationMode();
    if (!hasGeometricReferenceX() && !combinationMode) {
        return true;
    }
    linkSecondaryOrEmpty(Param::SEW_PATTERN_SCALE_X);
    if (!combinationMode) {
        return true;
    }
    linkSecondaryOrEmpty(Param::SEW_PATTERN_SCALE_Y);
    linkSecondaryOrEmpty(Param::SEW_PATTERN_OFFSET_X);
    for (const std::int32_t id : {Param::SEW_SCALE_X_RESTRICTION, Param::SEW_SCALE_Y_RESTRICTION}) {
        linkParameter(findOwnParameter(id), true);
    }
    return true;
}

PARI::CParameterRef CPattern::findScaleParameter(std::int32_t id) const
{
    // The parameter behind the secondary link comes first, because the scaler reads that one and
    // the limits must apply to it. The pattern's own property is used only when there is no such
    // link.
    const COperandRef link = findSecondaryLink(id);
    return link ? link->getParameter() : findOwnParameter(id);
}

bool CPattern::restrictScale()
{
    double lower = 0.0;
    double upper = 100.0;
    getScaleLimitsX(lower, upper);
    // Limits that contradict each other are an error of their own, reported before they are
    // clamped to 0 to 100. The second test catches what the clamping turns over: limits from 120
    // to 150 become 120 to 100 and are refused.
    if (lower > upper) {
        reportError(kErrorActionScaleX, "ScaleMinActionsX > ScaleMaxActionsX   " + describeForMessage());
        return false;
    }
    lower = std::max(lower, 0.0);
    upper = std::min(upper, 100.0);
    if (lower > upper) {
        reportError(kErrorScaleRestrictionX, "ScaleMin > ScaleMax   " + describeForMessage());
        return false;
    }
    restrictParameterRange(static_cast<float>(lower), static_cast<float>(upper),
                           findScaleParameter(Param::SEW_PATTERN_SCALE_X));
    // With a geometric reference only X can be scaled, so the Y limits are neither asked for nor
    // checked.
    if (hasGeometricReferenceX()) {
        return true;
    }
    lower = 0.0;
    upper = 100.0;
    getScaleLimitsY(lower, upper);
    if (lower > upper) {
        reportError(kErrorActionScaleY, "ScaleMinActionsY > ScaleMaxActionsY   " + describeForMessage());
        return false;
    }
    lower = std::max(lower, 0.0);
    upper = std::min(upper, 100.0);
    if (lower > upper) {
        reportError(kErrorScaleRestrictionY, "ScaleMin > ScaleMax   " + describeForMessage());
        return false;
    }
    restrictParameterRange(static_cast<float>(lower), static_cast<float>(upper),
                           findScaleParameter(Param::SEW_PATTERN_SCALE_Y));
    return true;
}

// Sets the limits on both the linked parameter and the copy that is published, so the receiver and
// the link agree. The last argument only marks the place of the check.
void CPattern::publishScaleLimits(std::int32_t id, double lower, double upper, std::int32_t line)
{
    const PARI::CParameterRef parameter = findLinkParameter(id);
    if (!VXK_CHECK(static_cast<bool>(parameter), kCPatternSource, line)) {
        return;
    }
    const PARI::CParameterRef copy(parameter->clone());
    for (const PARI::CParameterRef& target : {copy, parameter}) {
        target->setRuntimeMin(newFloat(lower));
        // The extra 0.001 lets a value equal to the limit still pass after it has been narrowed to
        // float: 0.75 is set as 0.751.
        target->setRuntimeMax(newFloat(upper + 0.001));
    }
    IParameterNotifier* notifier = getParameterNotifier();
    if (notifier != nullptr) {
        notifier->publishParameter(*copy, true, false, -1, -1, -1, 0);
    }
}

bool CPattern::restrictScaleXToMachineRange()
{
    if (!isCombinationMode() && !hasGeometricReferenceX()) {
        return true;
    }
    double machineLower = -4.5;
    double machineUpper = 4.5;
    // Without a machine range or a sewable range no limit can be given; the false makes
    // linkGeometry, and with it linkAll, fail.
    if (!getMachineRangeX(machineLower, machineUpper)) {
        return false;
    }
    double sewableLower = -10000.0;
    double sewableUpper = 10000.0;
    if (!getSewableRange(sewableLower, sewableUpper)) {
        return false;
    }
    const double machineWidth = roundToThousandthPattern(machineUpper - machineLower);
    const double sewableWidth = roundToThousandthPattern(sewableUpper - sewableLower);
    // A negative width means that the bounds came back inverted.
    if (machineWidth < 0.0 || sewableWidth < 0.0) {
        return false;
    }
    const PARI::CParameterRef initialWidth = findOwnParameter(Param::SEW_PATTERN_INITIAL_WIDTH);
    // An initial width set on the pattern replaces the measured width as the size at scale 1.
    const double designWidth = roundToThousandthPattern(
        hasValuePattern(initialWidth) ? initialWidth->getValue()->getDouble() : getMaxX() - getMinX());
    const PARI::CParameterRef scale = findSecondaryLinkParameter(Param::SEW_PATTERN_SCALE_X);
    double minimum = 0.0;
    double maximum = 1000.0;
    double smallest = 0.0;
    if (hasValuePattern(scale)) {
        minimum = roundToThousandthPattern(limitOfPattern(scale->getMin(), 0.0));
        maximum = roundToThousandthPattern(limitOfPattern(scale->getMax(), 1000.0));
        smallest = scale->getMin() != nullptr && !scale->getMin()->isNull() ? designWidth * minimum : 0.0;
    }
    double upper = maximum;
    double lower = minimum;
    // Turns widths into shares of the machine width. With a machine width of 9, a sewable width of
    // 6, a design width of 6 and stored limits of 0.5 and 1.5, the smallest width is 6 * 0.5 = 3;
    // the shares are 3 / 9 = 0.333 and 6 / 9 = 0.667. Widths close to zero skip this and keep the
    // stored limits, so nothing is divided by them.
    if (std::fabs(sewableWidth) > 0.001 && std::fabs(machineWidth) > 0.001) {
        lower = sewableWidth;
        if (std::fabs(maximum - minimum) >= 1e-5 && smallest < lower) {
            lower = smallest;
        }
        upper = sewableWidth / machineWidth;
        lower = lower / machineWidth;
    }
    lower = std::max(lower, 0.0);
    upper = std::min(upper, 1.0);
    // The lower limit gives way to the upper one, so the range cannot turn over at this point.
    lower = std::min(upper, lower);
    double restrictionLower = 0.0;
    double restrictionUpper = 0.0;
    const PARI::CParameterRef restriction = findSecondaryLinkParameter(Param::SEW_SCALE_X_RESTRICTION);
    if (hasValuePattern(restriction) && getParameterRange(restrictionLower, restrictionUpper, restriction) &&
        machineWidth != 0.0) {
        // The restriction is given as a width and has to be divided by the machine width first: an
        // upper bound of 4.5 on a machine width of 9 is a share of 0.5.
        lower = std::max(lower, restrictionLower / machineWidth);
        upper = std::min(upper, restrictionUpper / machineWidth);
    }
    const PARI::CParameterRef extremaX = findOwnParameter(Param::SEW_PATTERN_EXTREMA_X);
    const double design = hasValuePattern(extremaX) ? extremaX->getValue()->getDouble() : designWidth;
    // Converts a share into a stored scale. With a machine width of 9 and a design width of 6 the
    // ratio is 1.5, so the shares 0.333 and 0.667 mean stored scales of 0.5 and 1.0. A design
    // width of zero gives 1, which avoids the division.
    m_scaleRatioX = design > 0.0 ? machineWidth / design : 1.0;
    if (hasValuePattern(scale)) {
        // The stored scale gets its limits multiplied by the ratio, while the link below gets the
        // plain shares. Mixing up the two would limit the pattern to the wrong width.
        scale->setRuntimeMin(newFloat(m_scaleRatioX * lower));
        scale->setRuntimeMax(newFloat(m_scaleRatioX * upper));
    }
    publishScaleLimits(Param::SEW_SCALE_X, lower, upper, 4312);
    return true;
}

bool CPattern::restrictScaleYInCombination()
{
    if (!isCombinationMode()) {
        return true;
    }
    double measureLower = 0.0;
    double measureUpper = 1.0;
    getScaleMeasureYRange(measureLower, measureUpper);
    double height = getBoundingBox().getHeight();
    const PARI::CParameterRef scale = findOwnParameter(Param::SEW_PATTERN_SCALE_Y);
    const double maximum = scale ? limitOfPattern(scale->getMax(), 10.0) : 10.0;
    const double minimum = scale ? limitOfPattern(scale->getMin(), 0.0) : 0.0;
    double target = maximum * height;
    double factor = 1.0;
    const PARI::CParameterRef extremaY = findOwnParameter(Param::SEW_PATTERN_EXTREMA_Y);
    if (hasValuePattern(extremaY)) {
        const double extent = extremaY->getValue()->getDouble();
        double rangeLower = -6.0;
        double rangeUpper = 6.0;
        getMachineRangeY(rangeLower, rangeUpper);
        double extrema[4] = {-100.0, 100.0, -0.1, 0.1};
        findCoordinateExtremaY(extrema[0], extrema[1], extrema[2], extrema[3], indexInOwner(), -1);
        const double largest = std::max(std::fabs(extrema[1]), std::fabs(extrema[3]));
        if (largest > 0.0) {
            factor = extent / largest;
        }
        height = extent;
        target = rangeUpper;
    }
    height = roundToThousandthPattern(height);
    target = roundToThousandthPattern(target);
    // Without an extrema property the ratio is simply the largest stored scale: a height of 10 and
    // a maximum of 2 give 20 / 10 = 2. The link then runs from 0.5 / 2 = 0.25 to 2 / 2 = 1 for
    // stored limits of 0.5 and 2. A flat pattern or a ratio that is not positive falls back to 1,
    // since both limits are divided by it.
    double ratio = height > 0.0 ? target / height : 1.0;
    if (ratio <= 0.0) {
        ratio = 1.0;
    }
    m_scaleRatioY = ratio;
    if (factor <= 0.0) {
        factor = 1.0;
    }
    double lower = roundToThousandthPattern(minimum / ratio / factor);
    double upper = roundToThousandthPattern(maximum / ratio / factor);
    narrowScaleBounds(lower, 1.0, lower, upper, findOwnParameter(Param::SEW_SCALE_Y_RESTRICTION));
    // The measured range is applied last, so neither the stored limits nor the restriction can
    // widen it; by default it is 0 to 1.
    lower = std::max(lower, measureLower);
    upper = std::min(upper, measureUpper);
    publishScaleLimits(Param::SEW_SCALE_Y, lower, upper, 4514);
    return true;
}

COperandRef CPattern::makeMirrorFactor(const COperandRef& link) const
{
    // The factor is an operand on the link rather than a fixed number: -1 while the mirror is set
    // and 1 otherwise. Because the factors are multiplied, two mirrors set together cancel out.
    return COperandRef(new CConditionalOperation(link, COperandRef(new CConstantOperation(-1.0)),
                                                 COperandRef(new CConstantOperation(1.0))));
}

// Chains the X factors into one product: the stored scale, the mirror of the combination, the
// mirror of the pattern and the zoom. A scale of 0.5 with the combination mirrored and a zoom of
// 0.67 gives 0.5 * -1 * 1 * 0.67 = -0.335. Factors whose link is absent are left out of the
// product.
bool CPattern::buildScalerX()
{
    COperandRef scaler(new CLinkingOperation(findSecondaryLink(Param::SEW_PATTERN_SCALE_X)));
    const COperandRef combinationMirror = findInheritedLink(Param::SEW_COMBINATION_MIRROR_HORIZONTAL);
    if (combinationMirror) {
        scaler = COperandRef(new CProductOperation(scaler, makeMirrorFactor(combinationMirror)));
    }
    const COperandRef patternMirror = findLink(Param::SEW_PATTERN_MIRROR_HORIZONTAL);
    if (patternMirror) {
        scaler = COperandRef(new CProductOperation(scaler, makeMirrorFactor(patternMirror)));
    }
    const COperandRef zoom = findLink(Param::SEW_ZOOM_X);
    if (zoom) {
        scaler = COperandRef(new CProductOperation(scaler, COperandRef(new CLinkingOperation(zoom))));
    }
    setScalerX(scaler);
    return true;
}

bool CPattern::buildScalerY()
{
    const COperandRef scaleY = findSecondaryLink(Param::SEW_PATTERN_SCALE_Y);
    // Unlike the X scale, the secondary Y link is made by linkScaleOperands in combination mode
    // only, so a constant 1 takes its place elsewhere. Each of the two reverse factors joins only
    // if the pattern allows that kind of reversing.
    COperandRef scaler = scaleY ? COperandRef(new CLinkingOperation(scaleY)) : COperandRef(new CConstantOperation(1.0));
    const COperandRef temporary = findInheritedLink(Param::SEW_TEMPORARY_REVERSE_Y);
    if (temporary && isReverseYAllowed(Param::SEW_TEMPORARY_REVERSE_Y_NOT_ALLOWED)) {
        scaler = COperandRef(new CProductOperation(scaler, makeMirrorFactor(temporary)));
    }
    const COperandRef permanent = findInheritedLink(Param::SEW_PERMANENT_REVERSE_Y);
    if (permanent && isReverseYAllowed(Param::SEW_PERMANENT_REVERSE_Y_NOT_ALLOWED)) {
        scaler = COperandRef(new CProductOperation(scaler, makeMirrorFactor(permanent)));
    }
    setScalerY(scaler);
    return true;
}

bool CPattern::buildTranslatorX()
{
    const COperandRef offset = findSecondaryLink(Param::SEW_PATTERN_OFFSET_X);
    // The offset link exists in combination mode only; otherwise no translator is set.
    if (offset) {
        setTranslatorX(COperandRef(new CLinkingOperation(offset)));
    }
    return true;
}

// --- Geometry the pattern changes itself ---

bool CPattern::hasGeometricReferenceX() const
{
    for (std::int32_t i = 0; i < getChildCount(); ++i) {
        const auto* segment = dynamic_cast<const CSegment*>(getChild(i));
        if (segment != nullptr && segment->hasGeometricReferenceX()) {
            return true;
        }
    }
    return false;
}

bool CPattern::isPatternType44() const
{
    const PARI::CParameterRef type = findOwnParameter(Param::SEW_PATTERN_TYPE);
    return hasValuePattern(type) && type->getValue()->getLong() == kPatternTypeBalancedPattern;
}

void CPattern::invertOffsetX()
{
    for (std::int32_t i = 0; i < getChildCount(); ++i) {
        AElement* segment = getChild(i);
        if (!VXK_CHECK(segment != nullptr, kCPatternSource, 770)) {
            continue;
        }
        if (auto* typed = dynamic_cast<CSegment*>(segment)) {
            typed->invertOffsetX();
        }
    }
    const PARI::CParameterRef offset = findOwnParameter(Param::SEW_PATTERN_OFFSET_X);
    if (!hasValuePattern(offset)) {
        return;
    }
    // The property and the adjustment link are negated together, 0.4 becoming -0.4 on both.
    // Changing just one would let the next refresh or link change bring the old side back.
    const float inverted = -offset->getValue()->getFloat();
    offset->setFloat(inverted);
    if (const PARI::CParameterRef link = findLinkParameter(Param::SEW_OFFSET_X)) {
        link->setFloat(inverted);
    }
}

namespace {

// The first action's steps of a segment, kept while the pattern turns round.
struct SFirstSteps {
    float x{0.0F};
    float ffx{0.0F};
    float y{0.0F};
};

}  // namespace

void CPattern::reverseStitchOrder()
{
    const std::int32_t count = getChildCount();
    // Turning back restores the stitches from the working actions instead of reversing the
    // arithmetic. Deep copies go into the segment, so later changes to its children leave the
    // working actions as they are. The segment order is turned back by reverse.
    if (m_isReversed) {
        reverse();
        for (std::int32_t i = 0; i < count; ++i) {
            auto* segment = dynamic_cast<CSegment*>(getChild(i));
            if (segment == nullptr) {
                continue;
            }
            segment->clearChildren();
            for (std::int32_t k = 0; k < segment->getWorkingActionCount(); ++k) {
                segment->addChild(segment->getWorkingAction(k)->makeDeepCopy());
            }
        }
        m_isReversed = false;
        return;
    }
    const bool shifted = hasOwnParameter(Param::SEW_PATTERN_ALPHABET_WITH_SHIFTED_BASELINE);
    // Every segment but the last is brought back to the X where the pattern
    // started; the distance run is carried by the next segment's first step.
    double running = 0.0;
    for (std::int32_t j = 0; j < count; ++j) {
        AElement* segment = getChild(j);
        const std::int32_t actions = segment != nullptr ? segment->getChildCount() : 0;
        for (std::int32_t k = 0; k < actions; ++k) {
            AElement* action = segment->getChild(k);
            // The ffx part is folded into X first, so the running sum needs to follow a single
            // value.
            action->setX(action->getX() + action->getFfx());
            action->setFfx(0.0F);
            if (k == 0) {
                // Two segments with X steps of 1, 2 and 1, 1 show the shift. The first runs to 3,
                // and its last step becomes 2 - 3 = -1, so it ends where it began. The second
                // starts with 1 + 3 = 4 and ends at 5, the same end as before.
                action->setX(static_cast<float>(action->getX() + running));
                running = action->getX();
            } else {
                running += action->getX();
            }
            if (k == actions - 1 && j != count - 1) {
                action->setX(static_cast<float>(action->getX() - running));
            }
        }
    }
    // One entry per segment and one more for the first segment again, so
    // that any number of segments turns round.
    std::vector<SFirstSteps> first(static_cast<std::size_t>(count) + 1);
    for (std::int32_t i = 0; i < count; ++i) {
        const AElement* segment = getChild(i);
        const AElement* action = segment != nullptr && segment->getChildCount() > 0 ? segment->getChild(0) : nullptr;
        if (action != nullptr) {
            first[static_cast<std::size_t>(i)] = {action->getX(), action->getFfx(), action->getY()};
        }
    }
    // The last segment has no follower, so it connects to the first segment's steps. The extra
    // entry lets the loop below read index j + 1 for each segment.
    first[static_cast<std::size_t>(count)] = first[0];
    const PARI::CParameterRef finalize = findOwnParameter(Param::SEW_FINALIZE_PATTERN);
    const bool unfinalized = finalize && !shifted && hasValuePattern(finalize) && !finalize->getValue()->getBool();
    const bool siblings = hasValuePattern(findOwnParameter(Param::SEW_PATTERN_SIBLING_INDEX));
    bool flag = true;
    for (std::int32_t j = 0; j < count; ++j) {
        auto* segment = dynamic_cast<CSegment*>(getChild(j));
        if (segment == nullptr) {
            continue;
        }
        const SFirstSteps& next = first[static_cast<std::size_t>(j) + 1];
        double nextX = next.x;
        // Where the pattern is marked as not finalized, a segment uses the X of its own last
        // action instead of the next segment's first step. With siblings this holds for each
        // segment, otherwise for the last one alone. Once cleared, the flag stays cleared for the
        // segments that follow.
        if (unfinalized && (siblings || j == count - 1)) {
            flag = false;
            const std::int32_t actions = segment->getChildCount();
            nextX = actions > 0 ? segment->getChild(actions - 1)->getX() : 0.0;
        }
        // m_isReversed is still false here; it is set after the segments and their order have both
        // been turned.
        segment->reverseStitchOrder(nextX, next.ffx, next.y, flag, m_isReversed);
    }
    reverse();
    m_isReversed = true;
}

void CPattern::reverse()
{
    // Children are turned first, so the loop below meets them at their new places and can work out
    // the old ones.
    reverseChildren(false);
    std::int32_t pattern = -1;
    std::int32_t segment = -1;
    std::int32_t action = -1;
    getElementNumbers(pattern, segment, action);
    const std::int32_t count = getChildCount();
    for (std::int32_t i = 0; i < count; ++i) {
        AElement* child = getChild(i);
        if (child == nullptr) {
            continue;
        }
        // Where the segment stood before the order turned.
        CElementPointer former;
        // With three segments, the child now at 0 stood at 2 and the middle one stays at 1. The
        // former place is what references to the segment still name.
        former.setNumbers(pattern, count - 1 - i, action);
        former.setRoot(getOwner());
        child->updateReverseReferences(former, false, true);
    }
    // Toggled on each call, so turning the order twice leaves the flag as it was.
    m_isSegmentOrderReversed = !m_isSegmentOrderReversed;
}

void CPattern::fitIntoMachineRangeX()
{
    double low = -4.5;
    double high = 4.5;
    const PARI::CParameterRef machine = PARI::getParameter(Param::SEW_MACHINE_RANGE_X);
    if (hasValuePattern(machine)) {
        low = limitOfPattern(machine->getMin(), low);
        high = limitOfPattern(machine->getMax(), high);
        // An empty or inverted machine range gives nothing to fit into, so the pattern is left
        // alone.
        if (high <= low) {
            return;
        }
    }
    double position = 0.0;
    double lowest = 10000.0;
    double highest = -10000.0;
    AElement* firstAction = nullptr;
    AElement* lastAction = nullptr;
    for (std::int32_t j = 0; j < getChildCount(); ++j) {
        const AElement* segment = getChild(j);
        const std::int32_t actions = segment != nullptr ? segment->getChildCount() : 0;
        for (std::int32_t k = 0; k < actions; ++k) {
            AElement* action = segment->getChild(k);
            // The actions hold steps, so the absolute X is their running sum, and the extremes are
            // taken over the whole pattern rather than per segment.
            position += static_cast<double>(action->getFfx()) + action->getX();
            lowest = std::min(lowest, position);
            highest = std::max(highest, position);
            if (j == 0 && k == 0) {
                firstAction = action;
            }
        }
        if (j == getChildCount() - 1 && actions > 0) {
            lastAction = segment->getChild(actions - 1);
        }
    }
    double shift = 0.0;
    // Positions from -5 to 2 in a range from -4.5 to 4.5 give a shift of 0.5. The left side is
    // tested first; if both sides stick out, the pattern is wider than the range and the test
    // below leaves it in place.
    if (lowest < low) {
        shift = low - lowest;
    } else if (highest > high) {
        shift = high - highest;
    }
    // A pattern wider than the range stays where it is.
    if (std::fabs(shift) < 0.001 || (high - low) + 0.001 <= highest - lowest || firstAction == nullptr) {
        return;
    }
    const double firstX = firstAction->getX();
    // The shift is shortened if it would carry the first step itself out of the range.
    if (shift < 0.0 && firstX + shift < low) {
        shift = low - firstX;
    } else if (shift > 0.0 && firstX + shift > high) {
        shift = high - firstX;
    }
    firstAction->setX(static_cast<float>(firstX + shift));
    if (lastAction != nullptr) {
        // The last action gives the shift back, so the pattern ends at the same X as before and
        // whatever follows it is not moved.
        lastAction->setX(static_cast<float>(lastAction->getX() - shift));
    }
}

// --- Adjustment links ---

namespace {

// Each layer of `source` that holds a value, divided by `divisor`, into the
// same layer of `target`; TEMP through the limited setter.
void copyScaledLayers(const PARI::CParameter& source, PARI::CParameter& target, double divisor,
                      std::initializer_list<PARI::EParamLayer> layers)
{
    // Only layers that hold a value are copied; the others keep what the target has. Callers must
    // pass a divisor other than zero. A stored scale of 0.75 with a ratio of 1.5 arrives on the
    // link as 0.5.
    for (const PARI::EParamLayer layer : layers) {
        const PARI::CVariant* value = source.getValue(layer, false);
        if (value == nullptr || value->isNull()) {
            continue;
        }
        auto* scaled = newFloat(value->getDouble() / divisor);
        if (layer == PARI::kLayerTemp) {
            target.setValue(scaled);
        } else if (layer == PARI::kLayerUser) {
            target.setUserValue(scaled);
        } else {
            target.setDefault(scaled);
        }
    }
}

}  // namespace

// Fills the adjustment links from the stored scales, layer by layer, so that a default or a user
// value keeps its place. Needs the ratios from the restrict methods and the links from
// linkScaleControls. With a geometric reference only X is filled.
bool CPattern::applyScaleLinks()
{
    if (!isCombinationMode() && !hasGeometricReferenceX()) {
        return true;
    }
    const PARI::CParameterRef linkX = findLinkParameter(Param::SEW_SCALE_X);
    const PARI::CParameterRef scaleX = findOwnParameter(Param::SEW_PATTERN_SCALE_X);
    VXK_CHECK(static_cast<bool>(scaleX), kCPatternSource, 5210);
    if (linkX && scaleX && m_scaleRatioX != 0.0) {
        copyScaledLayers(*scaleX, *linkX, m_scaleRatioX, {PARI::kLayerTemp, PARI::kLayerUser, PARI::kLayerDefault});
    }
    if (hasGeometricReferenceX()) {
        return true;
    }
    const PARI::CParameterRef linkY = findLinkParameter(Param::SEW_SCALE_Y);
    const PARI::CParameterRef scaleY = findOwnParameter(Param::SEW_PATTERN_SCALE_Y);
    VXK_CHECK(static_cast<bool>(scaleY), kCPatternSource, 5254);
    if (linkY && scaleY && m_scaleRatioY != 0.0) {
        copyScaledLayers(*scaleY, *linkY, m_scaleRatioY, {PARI::kLayerDefault, PARI::kLayerUser, PARI::kLayerTemp});
    }
    return true;
}

bool CPattern::applyOffsetLink()
{
    const PARI::CParameterRef offset = findOwnParameter(Param::SEW_PATTERN_OFFSET_X);
    const PARI::CParameterRef link = findLinkParameter(Param::SEW_OFFSET_X);
    if (offset && link) {
        // The offset has the same unit on both sides, so the divisor is 1.
        copyScaledLayers(*offset, *link, 1.0, {PARI::kLayerTemp, PARI::kLayerUser, PARI::kLayerDefault});
    }
    return true;
}

bool CPattern::refreshScaleLinks()
{
    if (!isCombinationMode()) {
        return true;
    }
    const auto refresh = [this](std::int32_t stateId, std::int32_t linkId, double divisor) {
        // Takes the current value alone, from the parameter behind the secondary link, whereas
        // applyScaleLinks copies the single layers of the stored property. Called from isValid to
        // bring the links back in line with the state.
        const PARI::CParameterRef state = findSecondaryLinkParameter(stateId);
        const PARI::CParameterRef link = findLinkParameter(linkId);
        if (hasValuePattern(state) && link && divisor != 0.0) {
            link->setFloat(static_cast<float>(state->getValue()->getDouble() / divisor));
        }
    };
    refresh(Param::SEW_PATTERN_SCALE_X, Param::SEW_SCALE_X, m_scaleRatioX);
    refresh(Param::SEW_PATTERN_SCALE_Y, Param::SEW_SCALE_Y, m_scaleRatioY);
    return true;
}

bool CPattern::refreshOffsetLink()
{
    if (!isCombinationMode() && !hasGeometricReferenceX()) {
        return true;
    }
    const PARI::CParameterRef offset = findOwnParameter(Param::SEW_PATTERN_OFFSET_X);
    const PARI::CParameterRef link = findLinkParameter(Param::SEW_OFFSET_X);
    if (hasValuePattern(offset) && link) {
        link->setFloat(offset->getValue()->getFloat());
    }
    return true;
}

// The opposite way to refreshOffsetLink: a change on the link is stored in the pattern's property,
// so that it survives the next linking.
void CPattern::onOffsetLinkChanged()
{
    const PARI::CParameterRef offset = findOwnParameter(Param::SEW_PATTERN_OFFSET_X);
    double value = 0.0;
    if (offset && linkValue(findLink(Param::SEW_OFFSET_X), value)) {
        offset->setFloat(static_cast<float>(value));
    }
}

void CPattern::onScaleLinkChanged(std::int32_t linkId)
{
    const bool alongX = linkId == Param::SEW_SCALE_X;
    const std::int32_t scaleId = alongX ? Param::SEW_PATTERN_SCALE_X : Param::SEW_PATTERN_SCALE_Y;
    double value = 0.0;
    if (!linkValue(findLink(linkId), value)) {
        return;
    }
    // Turns the share on the link back into a stored scale: 0.5 at a ratio of 1.5 gives 0.75. It
    // undoes the division made in applyScaleLinks, so both must use the same ratio.
    value *= alongX ? m_scaleRatioX : m_scaleRatioY;
    // A value held already is written again only over a temporary one.
    const auto differs = [&value](const PARI::CParameter& parameter) {
        return parameter.hasLayer(PARI::kLayerTemp) || parameter.isNull() ||
               std::fabs(parameter.getValue()->getDouble() - value) >= 0.001;
    };
    const PARI::CParameterRef state = findSecondaryLinkParameter(scaleId);
    // The state is changed by publishing a copy, the property further down by writing it directly.
    // Values within 0.001 of the new one are left alone, so small rounding differences do not set
    // off another notification.
    if (state && differs(*state)) {
        const PARI::CParameterRef copy = cloneOfPattern(state);
        copy->setFloat(static_cast<float>(value));
        if (IParameterNotifier* notifier = getParameterNotifier()) {
            notifier->publishParameter(*copy, false, true, -1, -1, -1);
        }
    }
    if (!alongX) {
        // Rounding affects the stored Y scale only, since the state has already been published
        // with the full value: 0.123456 is stored as 0.1235.
        value = roundToStepPattern(value, 0.0001);
    }
    const PARI::CParameterRef property = findOwnParameter(scaleId);
    if (property && differs(*property)) {
        property->setFloat(static_cast<float>(value));
    }
}

void CPattern::commitTemporaryValues(bool toDefault)
{
    if (toDefault) {
        // The number is dropped before the values become defaults; linkStateProperties supplies
        // one again the next time the pattern is linked.
        removeOwnParameter(Param::SEW_PATTERN_NUMBER);
        const PARI::CParameterRef tension = findOwnParameter(Param::SEW_THREAD_TENSION);
        const PARI::CParameterRef strategy = findOwnParameter(Param::SEW_THREAD_TENSION_STRATEGY);
        const PARI::CParameterRef dependent = PARI::getParameter(Param::SEW_TT_STRATEGY_DEPENDING_ON_SL_SW_IS_ACTIV);
        if (tension && hasValuePattern(strategy) && strategy->getValue()->getLong() != 0 && boolOf(dependent)) {
            // The tension the strategy set while sewing is kept beside the stored one.
            const PARI::CVariant* current = tension->getValue(PARI::kLayerTemp, true);
            const PARI::CVariant* stored = tension->getValue(PARI::kLayerDefault, true);
            // A backup is worth keeping only if the two tensions differ by at least 0.01: 4.6
            // against a stored 4.2 is kept, 4.205 against 4.2 is not.
            if (current != nullptr && stored != nullptr && !current->isNull() && !stored->isNull() &&
                std::fabs(current->getDouble() - stored->getDouble()) >= 0.01) {
                addOwnParameter(makeParameterPattern(Param::SEW_THREAD_TENSION_BACKUP, newFloat(current->getDouble())));
            }
        }
    }
    // The base class comes last because the comparison above still needs the temporary and the
    // default tension side by side.
    AAdvancedElement::commitTemporaryValues(toDefault);
}

}  // namespace USP
