/*
 * Checks a segment's stitch geometry and works out how far its X and Y scales may go on the
 * machine. Both limit checks work in fractions for the machine's scale link and keep a reference
 * factor in the segment; the segment's own scale limits are that reference times the fractions.
 * The target check intersects the limits of the actions with 0 to 100 and narrows the segment
 * scale's range to the result. Contradictory ranges in X or in the targets are reported and
 * answered with false, while the satin check only warns. Results live in the segment and in the
 * runtime limits of its parameters, so the order of calls decides which limits stand last.
 */
#include "USPModel/CSegmentChecks.h"

#include "USPModel/AAdvancedElement.h"
#include "USPModel/CSegment.h"
#include "USPModel/ElementParamIds.h"
#include "USPModel/ElementReportCodes.h"
#include "USPModel/IElementErrorReporter.h"
#include "USPModel/IOperand.h"
#include "USPModel/IParameterNotifier.h"
#include "TCSI/Assert.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

namespace USP {

namespace {

constexpr const char* kCSegmentChecksSource = "CSegment";
// Steps smaller than this count as lying on an axis, which also keeps the divisions by y in the
// angle computation away from zero.
constexpr double kAxisEpsilon = 1e-13;
// Below this a sewable width and a pattern's X range count as nothing.
constexpr double kSmallWidth = 0.02;
constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;

// Rounds half away from zero, with the same result for both signs: 1.2346 becomes 1234.6 + 0.5, is
// cut to 1235 and gives 1.235; -1.2346 gives -1.235.
double roundToThousandthSegmentChecks(double value)
{
    return std::trunc(value * 1000.0 + std::copysign(0.5, value)) / 1000.0;
}

// The fallback serves both a missing limit and a limit object that holds no value.
double limitOfSegmentChecks(const PARI::CVariant* limit, double fallback)
{
    return limit != nullptr && !limit->isNull() ? limit->getDouble() : fallback;
}

bool hasValueSegmentChecks(const PARI::CParameterRef& parameter)
{
    return PARI::isParameterValueSet(parameter);
}

// A width as the reports show it ("%3.3f").
std::string formatWidth(double value)
{
    char text[64] = {};
    std::snprintf(text, sizeof(text), "%3.3f", value);
    return text;
}

// Both limits are narrowed to float and take the parameter's own type; each call creates fresh
// variants, so a clone and its original are given separate ones.
void setRuntimeLimits(PARI::CParameter& parameter, double lower, double upper)
{
    parameter.setRuntimeMin(new PARI::CVariant(static_cast<float>(lower), parameter.getType()));
    parameter.setRuntimeMax(new PARI::CVariant(static_cast<float>(upper), parameter.getType()));
}

// The machine's scale link gets the limits, and so does a clone that tells
// the sewing side of them.
void publishLinkLimits(CSegment& segment, const COperandRef& link, double lower, double upper)
{
    // A link without a parameter has nothing to limit, so neither the notifier nor the link is
    // touched.
    const PARI::CParameterRef parameter = link->getParameter();
    if (!parameter) {
        return;
    }
    if (IParameterNotifier* notifier = segment.getParameterNotifier()) {
        // The clone carries the new limits to the notifier before the link's own parameter
        // changes. Without a notifier only the link is updated.
        const PARI::CParameterRef clone(parameter->clone());
        setRuntimeLimits(*clone, lower, upper);
        notifier->publishParameter(*clone, true, false, -1, -1, -1, 0);
    }
    setRuntimeLimits(*parameter, lower, upper);
}

// Null when the segment has no owner or the owner is not an advanced element; callers must test
// the answer before using the pattern's ranges.
AAdvancedElement* parentOf(const CSegment& segment)
{
    return dynamic_cast<AAdvancedElement*>(segment.getOwner());
}

// Without a reporter the text is dropped, so callers signal the failure through their own false
// answer as well.
void reportError(CSegment& segment, std::int32_t code, const std::string& text)
{
    if (IElementErrorReporter* reporter = segment.getErrorManager()) {
        reporter->doError(code, text);
    }
}

}  // namespace

CSegmentChecks::CSegmentChecks(CSegment& segment) : m_segment(segment)
{
}

bool CSegmentChecks::getDirectionAngle(double x, double y, double& angle)
{
    // The angle runs from 0 at +Y through 90 at -X and 180 at -Y to 270 at +X. For example, (-1,
    // 1) gives 45, (-1, -1) gives 135, (1, -1) gives 225 and (1, 1) gives 315. A step with no
    // length at all lands in this first branch and yields 180.
    if (std::fabs(x) < kAxisEpsilon) {
        angle = y > 0.0 ? 0.0 : 180.0;
    } else if (std::fabs(y) < kAxisEpsilon) {
        angle = x > 0.0 ? 270.0 : 90.0;
    } else if (x < 0.0 && y > 0.0) {
        angle = std::atan(-x / y) * kDegreesPerRadian;
    } else if (x < 0.0) {
        angle = 180.0 - std::atan(x / y) * kDegreesPerRadian;
    } else if (y < 0.0) {
        angle = 180.0 + std::atan(x / -y) * kDegreesPerRadian;
    } else {
        angle = 360.0 - std::atan(x / y) * kDegreesPerRadian;
    }
    return true;
}

bool CSegmentChecks::checkSatinCharacteristic()
{
    // Works on the working copies, so these must be built beforehand; with two or fewer there is
    // no pair of inner stitches to compare.
    const std::int32_t count = m_segment.getWorkingActionCount();
    if (count <= 2) {
        return true;
    }
    const auto angleOf = [this](std::int32_t index) {
        const AElement* action = m_segment.getWorkingAction(index);
        double angle = 0.0;
        // The horizontal movement of a stitch is the sum of its ffx and its X step, so both enter
        // the direction.
        getDirectionAngle(static_cast<double>(action->getFfx()) + action->getX(), action->getY(), angle);
        return angle;
    };
    // Satin stitches swing to and fro, so the direction angle must rise and fall in turn: 80, 280,
    // 80 changes by +200, then -200. This first change sets the sense that the next one has to
    // oppose. Equal angles count as falling.
    bool up = angleOf(2) - angleOf(1) > 0.0;
    if (count <= 4) {
        return true;
    }
    // The first and the last action stay out of the comparison, which is why at least five actions
    // are needed before anything can be reported.
    for (std::int32_t i = 3; i + 1 < count; ++i) {
        const bool turn = angleOf(i) - angleOf(i - 1) > 0.0;
        if (turn == up) {
            char index[16] = {};
            std::snprintf(index, sizeof(index), "%4d", static_cast<int>(i));
            if (IElementErrorReporter* reporter = m_segment.getErrorManager()) {
                reporter->doWarning(kWarningSatinCharacteristic, Param::SEW_ELONGATION_STYLE,
                                    "\r\nThis satin segment has an incorrect satin characteristic at action: " +
                                        std::string(index) + "   \r\n" + m_segment.describeForMessage());
            }
            // One warning per segment is enough; the first action that breaks the alternation is
            // named and the check still answers true.
            break;
        }
        up = turn;
    }
    return true;
}

bool CSegmentChecks::checkScaleLimitsX()
{
    // With a geometric X reference or in combination mode no X limits are derived here, and the
    // stored reference and links stay as they are.
    if (m_segment.isCombinationMode() || m_segment.hasGeometricReferenceX()) {
        return true;
    }
    double machineLower = -10000.0;
    double machineUpper = 10000.0;
    double sewableLower = -10000.0;
    double sewableUpper = 10000.0;
    if (!m_segment.getMachineRangeX(machineLower, machineUpper) ||
        !m_segment.getSewableRange(sewableLower, sewableUpper)) {
        return false;
    }
    return applyRangesX(machineLower, machineUpper, sewableLower, sewableUpper);
}

bool CSegmentChecks::applyRangesX(double machineLower, double machineUpper, double sewableLower, double sewableUpper)
{
    double machineWidth = machineUpper - machineLower;
    double sewableWidth = sewableUpper - sewableLower;
    // Only an upper bound below its lower one is an error. A width of exactly 0 passes and is
    // dealt with before the divisions further down.
    if (machineWidth < 0.0) {
        reportError(m_segment, kErrorConstellationRangeX,
                    "Reason: MachineRange = " + formatWidth(machineWidth) + "\r\n" + m_segment.describeForMessage());
        return false;
    }
    if (sewableWidth < 0.0) {
        reportError(m_segment, kErrorConstellationRangeX,
                    "Reason: SewableRange = " + formatWidth(sewableWidth) + "\r\n" + m_segment.describeForMessage());
        return false;
    }
    AAdvancedElement* parent = parentOf(m_segment);
    double patternRange = parent != nullptr ? static_cast<double>(parent->getMaxX()) - parent->getMinX() : 0.0;
    // Decided on the unrounded widths: 0.0196 is below the threshold, but rounded to 0.02 it would
    // no longer be.
    const bool small = std::fabs(sewableWidth) < kSmallWidth && std::fabs(patternRange) < kSmallWidth;
    patternRange = roundToThousandthSegmentChecks(patternRange);
    sewableWidth = roundToThousandthSegmentChecks(sewableWidth);
    machineWidth = roundToThousandthSegmentChecks(machineWidth);

    double smallest = 0.0;
    double scaleMin = 0.0;
    double scaleMax = 1000.0;
    const PARI::CParameterRef scale = m_segment.getPropertyOrReference(Param::SEW_SEGMENT_SCALE_X);
    if (hasValueSegmentChecks(scale)) {
        if (scale->getMin() != nullptr && !scale->getMin()->isNull()) {
            scaleMin = roundToThousandthSegmentChecks(scale->getMin()->getDouble());
            // The narrowest width the pattern may shrink to, in the same unit as the machine
            // width.
            smallest = patternRange * scaleMin;
        }
        if (scale->getMax() != nullptr && !scale->getMax()->isNull()) {
            scaleMax = roundToThousandthSegmentChecks(scale->getMax()->getDouble());
            // A pattern without X range (a straight seam, sideways feeds
            // only) has nothing the bound could scale: it would clamp the
            // scale, and with it every sideways feed, to 0.
            if (patternRange > 0.001) {
                sewableWidth = std::min(sewableWidth, patternRange * scaleMax);
            }
        }
    }
    double lower = 0.0;
    double upper = 0.0;
    // Without sewable or machine width both bounds stay 0, which also avoids dividing by zero.
    // Otherwise they are shares of the machine width: 7 sewable out of 9 gives an upper bound of
    // 0.778. Taking the larger of the two widths keeps the upper bound from falling below the
    // lower.
    if (std::fabs(sewableWidth) > 0.001 && machineWidth != 0.0) {
        lower = smallest / machineWidth;
        upper = std::max(smallest, sewableWidth) / machineWidth;
    }
    lower = roundToThousandthSegmentChecks(lower);
    upper = roundToThousandthSegmentChecks(upper);
    // The negated comparisons here and below also catch a NaN, which then becomes 0 or 1 instead
    // of spreading into the limits.
    if (!(lower > 0.0)) {
        lower = 0.0;
    }
    if (!(upper < 1.0)) {
        upper = 1.0;
    }
    lower = std::max(lower, scaleMin);
    upper = std::min(upper, scaleMax);

    const COperandRef restrictionLink = m_segment.findSecondaryLink(Param::SEW_SCALE_X_RESTRICTION);
    const PARI::CParameterRef restriction = restrictionLink ? restrictionLink->getParameter() : PARI::CParameterRef();
    if (hasValueSegmentChecks(restriction) && machineWidth > 0.0) {
        // The restriction is given as a width and divided into a share of the machine width: a
        // maximum of 4.5 on a width of 9 caps the scale at 0.5. A missing limit falls back to the
        // present bound and changes nothing.
        lower = std::max(lower, limitOfSegmentChecks(restriction->getMin(), lower * machineWidth) / machineWidth);
        upper = std::min(upper, limitOfSegmentChecks(restriction->getMax(), upper * machineWidth) / machineWidth);
    }
    // If the bounds contradict each other the upper one wins and the range shrinks to a single
    // value.
    lower = std::min(lower, upper);

    // A segment referring to its X scale measures it against its pattern too.
    double extent = 0.0;
    const PARI::CParameterRef extrema =
        parent != nullptr ? parent->findOwnParameter(Param::SEW_PATTERN_EXTREMA_X) : PARI::CParameterRef();
    if (hasValueSegmentChecks(extrema)) {
        extent = extrema->getValue()->getDouble();
    } else if (parent != nullptr) {
        extent = static_cast<double>(parent->getMaxX()) - parent->getMinX();
    }
    // Converts a share of the machine width into a scale of the pattern: machine width 9 and
    // pattern extent 5 give 1.8, so an upper share of 0.778 allows a segment scale of about 1.4,
    // and 1.4 × 5 is again the sewable 7. It is stored before the return below, so a segment that
    // refers to another's scale gets it too.
    const double reference = extent > 0.0 ? machineWidth / extent : 1.0;
    m_segment.setScaleReferenceX(reference);

    const COperandRef state = m_segment.findSecondaryLink(Param::SEW_SEGMENT_SCALE_X);
    if (m_segment.hasRefProperty(Param::SEW_SEGMENT_SCALE_X) || !state ||
        !hasValueSegmentChecks(state->getParameter())) {
        return true;
    }
    // With next to no width in both the pattern and the sewable range, the segment's scale is
    // pinned to 1; the machine's link still receives the computed bounds.
    if (small) {
        setRuntimeLimits(*state->getParameter(), 1.0, 1.0);
    } else {
        setRuntimeLimits(*state->getParameter(), reference * lower, reference * upper);
    }
    const COperandRef control = m_segment.findLink(Param::SEW_SCALE_X);
    if (!control) {
        assertionFailed(kCSegmentChecksSource, 4972);
        return true;
    }
    publishLinkLimits(m_segment, control, lower, upper);
    return true;
}

bool CSegmentChecks::checkScaleLimitsY()
{
    const COperandRef state = m_segment.findSecondaryLink(Param::SEW_SEGMENT_SCALE_Y);
    if (m_segment.isCombinationMode() || !state || m_segment.hasOwnParameter(Param::SEW_DYNAMIC_FEED_RANGE)) {
        return true;
    }
    double measureLower = 0.0;
    double measureUpper = 1.0;
    m_segment.getScaleMeasureYRange(measureLower, measureUpper);
    const PARI::CParameterRef stateParameter = state->getParameter();
    const double scaleMin = stateParameter ? limitOfSegmentChecks(stateParameter->getMin(), 0.0) : 0.0;

    AAdvancedElement* parent = parentOf(m_segment);
    // Without a parent the group is -1, which makes the extrema search cover every segment.
    const std::int32_t group = parent != nullptr ? parent->indexOfChild(&m_segment) : -1;
    double nearNegative = 0.0;
    double nearPositive = 0.0;
    double farNegative = 0.0;
    double farPositive = 0.0;
    m_segment.findCoordinateExtremaY(nearNegative, nearPositive, farNegative, farPositive, -1, group);
    // The farthest Y reached on either side, whatever its sign, decides how much the machine's
    // range can enlarge the stitches.
    const double amplitude = std::max(std::fabs(farNegative), std::fabs(farPositive));

    double reference = m_segment.getScaleReferenceY();
    const PARI::CParameterRef extrema =
        parent != nullptr ? parent->findOwnParameter(Param::SEW_PATTERN_EXTREMA_Y) : PARI::CParameterRef();
    const double patternExtent = hasValueSegmentChecks(extrema) ? extrema->getValue()->getDouble() : 0.0;
    // The pattern's stored extent takes precedence over the measured amplitude. With an upper
    // measure of 6 and an amplitude of 4 the reference is 1.5; a pattern resize of 0.5 then lowers
    // it to 0.75.
    if (amplitude > 0.0 && patternExtent > 0.0) {
        reference = measureUpper / patternExtent;
    } else if (amplitude > 0.0) {
        reference = measureUpper / amplitude;
    }
    const COperandRef resize = m_segment.findInheritedLink(Param::SEW_PATTERN_RESIZE_Y);
    double factor = 1.0;
    if (resize && resize->getValue(factor)) {
        reference *= factor;
    }
    m_segment.setScaleReferenceY(reference);

    // Dividing by the reference turns the segment's minimum scale into a fraction for the link;
    // the multiplication below turns it back. A minimum of 0.3 with reference 1.5 gives 0.2, and
    // 0.2 × 1.5 is 0.3 again.
    double lower = reference != 0.0 ? roundToThousandthSegmentChecks(scaleMin / reference) : 0.0;
    double upper = 1.0;
    AElement::narrowScaleBounds(measureLower, measureUpper, lower, upper,
                                m_segment.findOwnParameter(Param::SEW_SCALE_Y_RESTRICTION));

    const PARI::CParameterRef scale = m_segment.getPropertyOrReference(Param::SEW_SEGMENT_SCALE_Y);
    if (!scale) {
        assertionFailed(kCSegmentChecksSource, 5142);
    } else {
        setRuntimeLimits(*scale, lower * reference, upper * reference);
    }
    const COperandRef control = m_segment.findLink(Param::SEW_SCALE_Y);
    if (!control) {
        assertionFailed(kCSegmentChecksSource, 5150);
        return true;
    }
    // The link's upper limit lies 0.001 above the bound used for the segment's own scale.
    publishLinkLimits(m_segment, control, lower, upper + 0.001);
    return true;
}

bool CSegmentChecks::checkScaleTargets()
{
    if (m_segment.isCombinationMode()) {
        return true;
    }
    if (!m_segment.hasGeometricReferenceX()) {
        double actionMin = 0.0;
        double actionMax = 100.0;
        m_segment.getScaleLimitsX(actionMin, actionMax);
        if (!applyTargetRange(true, actionMin, actionMax)) {
            return false;
        }
    }
    // Y targets matter only while the segment publishes a Y scale of its own. A failure in X has
    // already returned, so at most one axis is reported per call.
    if (m_segment.findSecondaryLink(Param::SEW_SEGMENT_SCALE_Y) &&
        !m_segment.hasRefProperty(Param::SEW_SEGMENT_SCALE_Y)) {
        double actionMin = 0.0;
        double actionMax = 100.0;
        m_segment.getScaleLimitsY(actionMin, actionMax);
        if (!applyTargetRange(false, actionMin, actionMax)) {
            return false;
        }
    }
    return true;
}

bool CSegmentChecks::applyTargetRange(bool alongX, double actionMin, double actionMax)
{
    // Here the limits of the actions exclude each other, before any other range is involved; the
    // second test below finds limits that agree among themselves but miss 0 to 100. For instance,
    // 120 to 150 passes here, then becomes 120 to 100 and fails there.
    if (actionMin > actionMax) {
        reportError(m_segment, alongX ? kErrorActionScaleX : kErrorActionScaleY,
                    m_segment.describeForMessage() +
                        (alongX ? "ScaleMinActionsX > ScaleMaxActionsX   " : "ScaleMinActionsY > ScaleMaxActionsY   "));
        return false;
    }
    const double first = std::max(0.0, actionMin);
    const double last = std::min(100.0, actionMax);
    if (first > last) {
        reportError(m_segment, alongX ? kErrorScaleRestrictionX : kErrorScaleRestrictionY,
                    m_segment.describeForMessage() + "ScaleMinTarget > ScaleMaxTarget   ");
        return false;
    }
    const std::int32_t id = alongX ? Param::SEW_SEGMENT_SCALE_X : Param::SEW_SEGMENT_SCALE_Y;
    const COperandRef state = m_segment.findSecondaryLink(id);
    // The linked state parameter goes first, and the segment's own property is used only when no
    // link exists.
    const PARI::CParameterRef parameter = state ? state->getParameter() : m_segment.findOwnParameter(id);
    m_segment.restrictParameterRange(static_cast<float>(first), static_cast<float>(last), parameter);
    return true;
}

}  // namespace USP
