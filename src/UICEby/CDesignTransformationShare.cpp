/*
 * Each requested change of a design becomes a matrix step, a new recalculation setting or a new
 * lettering shape, and is passed on to the design. applyTransformation turns absolute requests
 * into differences, and the helper for the kind builds the step, adds it to m_total through
 * applyStep and ends in finishStep. That order keeps the centre, the shown position and the other
 * shares up to date before observers hear of the change. Moves and stretches made by positioning
 * are also gathered in m_positioning, so that they can be undone alone, while resetShare undoes
 * everything by the inverse of m_total.
 */
#include "UICEby/CDesignTransformationShare.h"

#include "UICEby/CDesignPositioningDrawer.h"
#include "UICEby/CUICEbyCombinedDesign.h"

#include "OSSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "UEPI/ICombinedDesign.h"
#include "UEPI/IDesign.h"
#include "UEPI/ILetteringData.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace UICEby {

namespace {

constexpr const char* kSource = "CDesignTransformationShare";

// Toward zero, within the 32-bit range.
std::int32_t truncated(double value)
{
    // A double holds both limits exactly, so after the clamp the cast is defined: 3e9 becomes
    // 2147483647. NaN would pass through the clamp, which is why applyTransformation refuses it
    // first.
    constexpr double kLow = std::numeric_limits<std::int32_t>::min();
    constexpr double kHigh = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(std::trunc(value), kLow, kHigh));
}

// The point mapped, to the nearest unit: a turn about a point must leave
// that point where it is, which truncation of a result like 99.9999 would not.
void mapPoint(const UEPI::CDesignTransformation& transformation, std::int32_t& x, std::int32_t& y)
{
    // Both results are computed before either coordinate is written, because the second line still
    // needs the old x.
    const double nx = transformation.m00 * x + transformation.m01 * y + transformation.tx;
    const double ny = transformation.m10 * x + transformation.m11 * y + transformation.ty;
    x = truncated(std::round(nx));
    y = truncated(std::round(ny));
}

// The offset is compared exactly: a positioning move of 5 followed by one of -5 counts as no
// positioning at all.
bool isIdentity(const UEPI::CDesignTransformation& transformation)
{
    return transformation.isLinearIdentity() && transformation.tx == 0.0 && transformation.ty == 0.0;
}

UEPI::CDesignTransformation translation(double dx, double dy)
{
    UEPI::CDesignTransformation result;
    result.translate(dx, dy);
    return result;
}

// The inverse, with the scale factors that undo the transformation's own.
UEPI::CDesignTransformation inverseOf(const UEPI::CDesignTransformation& transformation)
{
    UEPI::CDesignTransformation inverse = transformation;
    // A matrix that cannot be inverted yields the identity, so a reset then leaves the design
    // where it is.
    if (!inverse.invert()) {
        return {};
    }
    inverse.sx = 1.0 / transformation.sx;
    inverse.sy = 1.0 / transformation.sy;
    return inverse;
}

// One negative coordinate is enough to make a point unset; (0, 0) is a valid point.
bool isSet(const CDesignTransformationShare::SPoint& point)
{
    return point.x >= 0 && point.y >= 0;
}

}  // namespace

CDesignTransformationShare::CDesignTransformationShare(CUICEbyCombinedDesign* combined, UEPI::IDesign* design)
    : m_design(design), m_combined(combined)
{
    if (m_design != nullptr) {
        m_design->addRef();
    }
    // The drawer receives this share before its centre and position are filled in by the last
    // line, so its constructor must not rely on them.
    m_drawer = new CDesignPositioningDrawer(this, m_combined);
    m_drawer->retain();
    // With keepStart true m_start keeps its initial value; only a call with false records the
    // current position as the one resetShare returns to.
    adoptDesignState(true, true);
}

CDesignTransformationShare::~CDesignTransformationShare()
{
    if (m_drawer != nullptr) {
        m_drawer->release();
    }
    if (m_design != nullptr) {
        m_design->release();
    }
}

void CDesignTransformationShare::release()
{
    // fetch_sub gives the count before the subtraction, so exactly one caller sees 1 and deletes.
    // The caller must not touch the share afterwards.
    if (m_refCount.fetch_sub(1) == 1) {
        delete this;
    }
}

void CDesignTransformationShare::drawPositioningOverlay(UIF::CUIFWidget* widget, CUICEbyDrawer* drawer)
{
    if (m_drawer != nullptr) {
        m_drawer->drawOverlay(widget, drawer);
    }
}

void CDesignTransformationShare::placeSelectionMarker()
{
    if (m_drawer == nullptr || m_drawer->getMarkerCount() == 0 ||
        !CDesignPositioningDrawer::isOn(CDesignPositioningDrawer::kParamSelectionPoints)) {
        return;
    }
    // The number of confirmed markers is also the index of the next one: with none confirmed
    // marker 0 is placed, with one confirmed marker 1. Until a marker is confirmed, another call
    // places the same marker again.
    const std::int32_t placed = m_drawer->countMarkers(CDesignPositioningDrawer::kChanged);
    CUICEbyCombinedDesign* const combined = m_drawer->getCombinedDesign();
    if (placed >= m_drawer->getMarkerCount() || placed > 1 || combined == nullptr) {
        return;
    }
    const CUICEbyCombinedDesign::SPosition target = combined->getHoopTargetPosition();
    UEPI::IDesign* const design = combined->getSelectedDesign();
    if (design != nullptr) {
        design->setFreeMarkerPoint(static_cast<float>(target.x), static_cast<float>(target.y), placed);
        design->selectFreeMarkerPoint(placed);
    }
    m_drawer->setMarkerState(placed, CDesignPositioningDrawer::kPressed);
    // The first marker only lets the knobs move the design; the second has a confirmed point to
    // stretch about.
    if (placed == 0) {
        m_drawer->mapMoveActions();
    } else {
        m_drawer->mapStretchActions();
    }
}

const UEPI::CDesignTransformation& CDesignTransformationShare::applyTransformation(std::int32_t kind, float a, float b)
{
    // The step starts as the identity, so a refused or ineffective request returns "no change".
    // The result refers to this member and is overwritten by the next call.
    m_step = UEPI::CDesignTransformation();
    if (kind < 0 || kind > kLastKind) {
        assertionFailed(kSource, kAssertKind);
        return m_step;
    }
    if (m_design == nullptr || m_combined == nullptr) {
        return m_step;
    }
    // A NaN or infinity would stay in the accumulated matrices and spoil every later step as well
    // as the reset. Both numbers are tested, even for kinds that use only the first.
    if (!std::isfinite(a) || !std::isfinite(b)) {
        TCSI::trace(TCSI::Channel::UICEby, TCSI::kWarning, TCSI::kDefault,
                    std::string(kSource) + ": kind " + std::to_string(kind) + " without a number, ignored");
        return m_step;
    }
    switch (kind) {
    case kMoveXTo:
        // At position 10 a request for 25.7 moves by 25 - 10 = 15. The subtraction is done in
        // double, so distant values cannot overflow an integer.
        moveBy(static_cast<double>(truncated(a)) - m_position.x, 0.0);
        break;
    case kMoveXBy:
        moveBy(truncated(a), 0.0);
        break;
    case kMoveYTo:
        moveBy(0.0, static_cast<double>(truncated(a)) - m_position.y);
        break;
    case kMoveYBy:
        moveBy(0.0, truncated(a));
        break;
    case kMoveBy:
        moveBy(truncated(a), truncated(b));
        break;
    case kRotateTo:
        rotateBy(static_cast<double>(a) - m_angle);
        break;
    case kRotateBy:
        rotateBy(a);
        break;
    case kRotateQuarter: {
        // The turn goes on to the next quarter: 45 turns by 45 to 90, and exactly 90 goes on to
        // 180. A stored -30 becomes 330 here and turns by 30 to 360, which rotateBy stores as 0.
        double angle = std::fmod(static_cast<double>(m_angle), 360.0);
        if (angle < 0.0) {
            angle += 360.0;
        }
        const double next = angle < 90.0 ? 90.0 : angle < 180.0 ? 180.0 : angle < 270.0 ? 270.0 : 360.0;
        rotateBy(next - angle);
        break;
    }
    case kScaleTo:
        scaleUniformBy(static_cast<double>(a) - m_scale);
        break;
    case kScaleBy:
        scaleUniformBy(a);
        break;
    case kScaleXTo:
        scaleAxisBy(true, static_cast<double>(a) - m_scaleX);
        break;
    case kScaleXBy:
        scaleAxisBy(true, a);
        break;
    case kStretchX:
        stretch(truncated(a), 0);
        break;
    case kScaleYTo:
        scaleAxisBy(false, static_cast<double>(a) - m_scaleY);
        break;
    case kScaleYBy:
        scaleAxisBy(false, a);
        break;
    case kStretchY:
        stretch(0, truncated(a));
        break;
    case kMirrorX:
        mirror(true, a != 0.0F);
        break;
    case kMirrorY:
        mirror(false, a != 0.0F);
        break;
    case kPositionX:
        // Positioning moves keep their fractions, unlike the ordinary moves above, which are
        // truncated to whole units.
        positioningMove(a, 0.0);
        break;
    case kPositionY:
        positioningMove(0.0, a);
        break;
    case kPositionXY:
        positioningMove(a, b);
        break;
    case kStitchSplit:
        m_stitch.split = a != 0.0F ? 1 : 0;
        // Factor 1 leaves the density as it is while the new split setting is passed on.
        setStitchSettings(1.0F);
        m_combined->designChanged(true, IUIEbyDesignCB::kReasonOrdinary);
        break;
    case kStitchLength:
        m_stitch.splitLength = a;
        setStitchSettings(1.0F);
        m_combined->designChanged(true, IUIEbyDesignCB::kReasonOrdinary);
        break;
    case kStitchDensity:
        // A factor of 0 or below would make every later ratio meaningless.
        if (a > 0.0F) {
            // The design gets the ratio to the current factor, so the old factor must still be
            // stored at this point. Going from 1.0 to 1.2 passes 1.2, and from there to 0.6 passes
            // 0.5.
            setStitchSettings(a / m_stitch.densityFactor);
            m_stitch.densityFactor = a;
            m_combined->designChanged(true, IUIEbyDesignCB::kReasonOrdinary);
        }
        break;
    case kLetteringBy:
        // The sum starts from the last request before clamping, so a knob turned beyond the limit
        // must first be turned back by the excess before the shape changes again.
        shapeLettering(static_cast<double>(a) + m_lastLetteringRequest);
        break;
    case kLetteringTo:
        shapeLettering(a);
        break;
    case kLetteringCountBy:
        countLettering(static_cast<double>(m_letteringCount) + a);
        break;
    case kLetteringCountTo:
        countLettering(a);
        break;
    default:
        break;
    }
    return m_step;
}

void CDesignTransformationShare::moveBy(double dx, double dy)
{
    m_step = translation(dx, dy);
    applyStep(m_step);
    finishStep(IUIEbyDesignCB::kReasonDesignMoved);
}

void CDesignTransformationShare::rotateBy(double delta)
{
    // A confirmed reference point is the pivot and stays put while the centre moves around it;
    // without one the design turns about its own centre.
    const SPoint about = isSet(m_reference) ? m_reference : m_centre;
    m_step.rotate(-delta, about.x, about.y);
    const double angle = static_cast<double>(m_angle) + delta;
    // Whole turns are dropped and the sign is kept: 350 + 20 gives 10, and -350 - 20 gives -10.
    m_angle = static_cast<float>(angle - std::trunc(angle / 360.0) * 360.0);
    applyStep(m_step);
    finishStep(IUIEbyDesignCB::kReasonOrdinary);
}

// The scales are percentages and the points are added to them, but the design needs a factor: 100
// plus 10 gives 1.1. Both axis scales take the same factor, so unequal ones keep their proportion.
// At or below the floor nothing changes and no observer is told.
void CDesignTransformationShare::scaleUniformBy(double points)
{
    const double old = m_scale;
    const double scale = old + points;
    if (scale <= kScaleFloor) {
        return;
    }
    const double ratio = scale / old;
    m_scale = static_cast<float>(scale);
    m_scaleX = static_cast<float>(m_scaleX * ratio);
    m_scaleY = static_cast<float>(m_scaleY * ratio);
    m_step.scale(ratio, ratio);
    // The offset cancels the shift that scaling about the origin gives the centre: with ratio 1.1
    // a centre at 200 goes to 220 and comes back by 20.
    m_step.translate(m_centre.x - ratio * m_centre.x, m_centre.y - ratio * m_centre.y);
    applyStep(m_step);
    finishStep(IUIEbyDesignCB::kReasonOrdinary);
}

void CDesignTransformationShare::scaleAxisBy(bool horizontal, double points)
{
    float& axis = horizontal ? m_scaleX : m_scaleY;
    const double old = axis;
    const double scale = old + points;
    if (scale <= kScaleFloor) {
        return;
    }
    axis = static_cast<float>(scale);
    // Scaling one axis otherwise leaves the uniform scale alone; it returns to 100 only when both
    // axes are back at 100.
    if (m_scaleX == 100.0F && m_scaleY == 100.0F) {
        m_scale = 100.0F;
    }
    const double ratio = scale / old;
    // Only the coordinate of the scaled axis decides here: it is the fixed line when it is not
    // negative, otherwise the centre is.
    const std::int32_t reference = horizontal ? m_reference.x : m_reference.y;
    const double about = reference >= 0 ? reference : (horizontal ? m_centre.x : m_centre.y);
    if (horizontal) {
        m_step.translate(-about, 0.0);
        m_step.scale(ratio, 1.0);
        m_step.translate(about, 0.0);
    } else {
        m_step.translate(0.0, -about);
        m_step.scale(1.0, ratio);
        m_step.translate(0.0, about);
    }
    applyStep(m_step);
    finishStep(IUIEbyDesignCB::kReasonOrdinary);
}

void CDesignTransformationShare::stretch(std::int32_t dx, std::int32_t dy)
{
    // Without a stretch point there is no vector to map, and the request is dropped.
    if (m_stretchPoint == SPoint{kNoPoint, kNoPoint}) {
        return;
    }
    // Positioning moves leave the stored centre behind, so it is read from the bounding box again
    // before finishStep maps it by the new step.
    adoptDesignState(true, true);
    const SPoint old = m_stretchPoint;
    m_stretchPoint.x += dx;
    m_stretchPoint.y += dy;
    UEPI::CDesignTransformation mapping;
    // With the reference at (100, 100) and the stretch point at (200, 100), a dx of 50 asks for
    // the vector (100, 0) to become (150, 0).
    mapping.setVectorMapping(old.x - m_reference.x, old.y - m_reference.y, m_stretchPoint.x - m_reference.x,
                             m_stretchPoint.y - m_reference.y);
    // The mapping works on vectors from the origin, so the reference is moved there first and back
    // afterwards; it is therefore the point that stays fixed.
    m_step = translation(-m_reference.x, -m_reference.y);
    m_step.concatenate(mapping);
    m_step.translate(m_reference.x, m_reference.y);
    m_positioning.concatenate(m_step);
    applyStep(m_step);
    finishStep(IUIEbyDesignCB::kReasonOrdinary);
}

void CDesignTransformationShare::mirror(bool horizontal, bool on)
{
    bool& flag = horizontal ? m_mirrorX : m_mirrorY;
    // Mirroring twice restores the design, so switching on and switching off apply the same
    // mirror. Repeating the current state must do nothing, or it would flip the design back.
    if (on == flag) {
        return;
    }
    flag = on;
    UEPI::CDesignTransformation mirroring;
    mirroring.mirror(horizontal, !horizontal, m_centre.x, m_centre.y);
    if (horizontal) {
        m_step = mirroring;
    }
    // The vertical mirror is no step of its own: the other shares' centres stay.
    applyStep(mirroring);
    finishStep(IUIEbyDesignCB::kReasonOrdinary);
}

// The move goes into m_positioning and m_total but not into m_step. The caller therefore gets the
// identity, and finishStep leaves the stored centres of this and the other shares unmapped.
void CDesignTransformationShare::positioningMove(double dx, double dy)
{
    const UEPI::CDesignTransformation move = translation(dx, dy);
    m_positioning.concatenate(move);
    applyStep(move);
    finishStep(IUIEbyDesignCB::kReasonOrdinary);
}

void CDesignTransformationShare::setStitchSettings(float factor)
{
    // Only the copy carries the relative factor; m_stitch keeps the absolute one that later ratios
    // are computed from.
    UEPI::CRecalculationSettings settings = m_stitch;
    settings.densityFactor = factor;
    m_design->setRecalculationSettings(settings);
}

void CDesignTransformationShare::shapeLettering(double value)
{
    // Recorded even when the clamped value is unchanged or the design has no lettering, since
    // relative requests build on it.
    m_lastLetteringRequest = value;
    const double clamped = std::clamp(value, -kLetteringLimit, kLetteringLimit);
    UEPI::ILetteringData* const lettering = m_design->getLetteringData();
    if (clamped == m_lettering || lettering == nullptr) {
        return;
    }
    m_lettering = clamped;
    lettering->setArc(kLetteringShapeMode, clamped / kLetteringLimit);
    // A new arc shifts the middle of the bounding box, so the design is brought back to the old
    // centre before the centre is read again.
    recentreDesign();
    adoptDesignState(true, true);
    // No matrix describes a change of shape, so the other shares measure their boxes instead of
    // mapping their centres.
    propagateStep(true);
    m_combined->designChanged(true, IUIEbyDesignCB::kReasonOrdinary);
}

void CDesignTransformationShare::countLettering(double value)
{
    // The count is limited to the range from 0 to the limit and loses its fraction: 3.9 becomes 3.
    const std::int32_t count = truncated(std::clamp(value, 0.0, static_cast<double>(kLetteringCountLimit)));
    UEPI::ILetteringData* const lettering = m_design->getLetteringData();
    if (count == m_letteringCount || lettering == nullptr) {
        return;
    }
    m_letteringCount = count;
    lettering->setSpacing(count);
    recentreDesign();
    propagateStep(true);
    m_combined->designChanged(true, IUIEbyDesignCB::kReasonOrdinary);
}

void CDesignTransformationShare::recentreDesign()
{
    const UEPI::CDesignExtent box = m_combined->getBoundingBox(m_design);
    if (box.isEmpty()) {
        return;
    }
    const double dx = static_cast<double>(m_centre.x) - box.getCentreX();
    const double dy = static_cast<double>(m_centre.y) - box.getCentreY();
    if (dx != 0.0 || dy != 0.0) {
        // With the kept centre at 500 and the box centre at 480 the design moves by 20. This goes
        // straight to the design and not into m_total, so the inverse of m_total does not take it
        // back.
        m_design->transformDesign(translation(dx, dy));
    }
}

// The two lines belong together: a step given to the design but not to m_total could not be undone
// by resetShare.
void CDesignTransformationShare::applyStep(const UEPI::CDesignTransformation& step)
{
    m_total.concatenate(step);
    m_design->transformDesign(step);
}

void CDesignTransformationShare::finishStep(std::int32_t reason)
{
    mapPoint(m_step, m_centre.x, m_centre.y);
    updatePosition();
    propagateStep(false);
    m_combined->designChanged(true, reason);
}

void CDesignTransformationShare::updatePosition()
{
    CUICEbyCombinedDesign::SPosition hoopCentre;
    // The position is the centre relative to the hoop's centre. While a positioning is in effect,
    // or without a hoop centre, the last value stays.
    if (isIdentity(m_positioning) && m_combined != nullptr && m_combined->getHoopCentre(hoopCentre)) {
        m_position = {m_centre.x - hoopCentre.x, m_centre.y - hoopCentre.y};
    }
}

void CDesignTransformationShare::propagateStep(bool recompute)
{
    if (m_combined == nullptr) {
        return;
    }
    // A step on the whole moves every design in it, so the other shares map their centres by the
    // same step. A step on a single design is no step of the whole, whose centre is therefore
    // measured afresh.
    if (isCombinedDesignShare()) {
        for (CDesignTransformationShare* share : m_combined->getTransformationShares()) {
            if (share == this) {
                continue;
            }
            if (!recompute) {
                mapPoint(m_step, share->m_centre.x, share->m_centre.y);
            }
            share->adoptDesignState(recompute, true);
        }
        return;
    }
    CDesignTransformationShare* const whole = m_combined->getCombinedDesignShare();
    if (whole != nullptr && whole != this) {
        whole->adoptDesignState(true, true);
    }
}

void CDesignTransformationShare::adoptDesignState(bool recomputeCentre, bool keepStart)
{
    if (recomputeCentre && m_combined != nullptr && m_design != nullptr) {
        const UEPI::CDesignExtent box = m_combined->getBoundingBox(m_design);
        m_centre = {box.getCentreX(), box.getCentreY()};
    }
    updatePosition();
    if (!keepStart) {
        m_start = m_position;
    }
}

void CDesignTransformationShare::resetShare()
{
    if (m_design == nullptr || m_combined == nullptr) {
        return;
    }
    m_angle = 0.0F;
    m_scaleX = 100.0F;
    m_scale = 100.0F;
    m_scaleY = 100.0F;
    m_mirrorX = false;
    m_mirrorY = false;
    // Stitch settings and lettering are restored before the geometry, because a lettering change
    // recentres the design on the current centre.
    if (m_stitch.split != 0) {
        m_stitch.split = 0;
        m_stitch.splitLength = kDefaultStitchLength;
        setStitchSettings(1.0F);
        m_combined->designChanged(true, IUIEbyDesignCB::kReasonOrdinary);
    }
    if (m_stitch.densityFactor != 1.0F) {
        setStitchSettings(1.0F / m_stitch.densityFactor);
        m_stitch.densityFactor = 1.0F;
        m_combined->designChanged(true, IUIEbyDesignCB::kReasonOrdinary);
    }
    if (m_lettering != 0.0) {
        applyTransformation(kLetteringTo, 0.0F);
    }
    if (m_letteringCount != 0) {
        applyTransformation(kLetteringCountTo, 0.0F);
    }
    // Must come before m_total is inverted: it adds the inverse of the positioning to m_total,
    // which then describes just what is left to undo.
    resetPositioning();
    if (!isIdentity(m_total)) {
        m_design->transformDesign(inverseOf(m_total));
    }
    m_total = UEPI::CDesignTransformation();
    adoptDesignState(true, true);
    // The points come back to within a rounding of where they started; the
    // position is the start's exactly.
    m_position = m_start;
    propagateStep(true);
    m_combined->designChanged(true, IUIEbyDesignCB::kReasonOrdinary);
}

void CDesignTransformationShare::resetPositioning()
{
    if (m_drawer == nullptr || m_design == nullptr || m_combined == nullptr) {
        return;
    }
    m_drawer->resetStates();
    clearReferencePoints();
    if (!isIdentity(m_positioning)) {
        // Going through applyStep keeps m_total in agreement with the design; m_positioning is
        // cleared only after its inverse has been taken.
        applyStep(inverseOf(m_positioning));
    }
    m_positioning = UEPI::CDesignTransformation();
    m_combined->designChanged(true, IUIEbyDesignCB::kReasonOrdinary);
}

bool CDesignTransformationShare::hasPositioningChange() const
{
    // A confirmed reference point counts as a change even before the design has moved, so it can
    // be reset too.
    return !isIdentity(m_positioning) || m_reference != SPoint{kNoPoint, kNoPoint};
}

bool CDesignTransformationShare::isCombinedDesignShare() const
{
    // The whole is recognised by its pointer; the cast makes both sides the same interface before
    // they are compared.
    return m_combined != nullptr && m_design != nullptr &&
           m_design == static_cast<UEPI::IDesign*>(m_combined->getCombinedDesign());
}

void CDesignTransformationShare::setSelected(bool selected)
{
    if (m_drawer != nullptr) {
        m_drawer->setSelected(selected);
    }
}

void CDesignTransformationShare::setReferencePoint(std::int32_t x, std::int32_t y)
{
    m_reference = {x, y};
    // Observers are told because a new reference point alone can change the answer of
    // hasPositioningChange.
    if (m_combined != nullptr) {
        m_combined->designChanged(true, IUIEbyDesignCB::kReasonOrdinary);
    }
}

void CDesignTransformationShare::clearReferencePoints()
{
    // Nobody is notified here; resetPositioning does that once the positioning is undone as well.
    m_reference = {kNoPoint, kNoPoint};
    m_secondReference = {kNoPoint, kNoPoint};
    m_stretchPoint = {kNoPoint, kNoPoint};
}

}  // namespace UICEby
