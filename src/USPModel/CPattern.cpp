#include "USPModel/CPattern.h"

#include "USPModel/ArithmeticOperations.h"
#include "USPModel/CConstantOperation.h"
#include "USPModel/CControlLink.h"
#include "USPModel/CLinkingOperation.h"
#include "USPModel/CPatternCheck.h"
#include "USPModel/CRepeatConditionCountedDescending.h"
#include "USPModel/ElementParamIds.h"
#include "USPModel/ElementReportCodes.h"
#include "USPModel/ElementTrace.h"
#include "USPModel/IElementFactory.h"
#include "USPModel/IParameterNotifier.h"
#include "MMU/CPagedPool.h"
#include "PARI/CRwParamSet.h"
#include "PARI/CVariant.h"
#include "SERI/CComplexAttribute.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/IInputStreamer.h"
#include "SERI/IOutputStreamer.h"
#include "SERI/ISerContext.h"
#include "TCSI/Assert.h"

#include <algorithm>
#include <cmath>

namespace USP {

namespace {

constexpr const char* kSource = "CPattern";
constexpr std::int32_t kPatternTypeBalanced = 44;
constexpr const char* kMissingForCombinationMode =
    " <<< This is used in the combination mode. Without this property on the pattern, the combination mode might "
    "work, but extra settings won't! >>> ";

bool hasValue(const PARI::CParameterRef& parameter)
{
    return PARI::isParameterValueSet(parameter);
}

PARI::CVariant* newFloat(double value)
{
    return new PARI::CVariant(static_cast<float>(value));
}

PARI::CVariant* newLong(std::int32_t value)
{
    return new PARI::CVariant(value);
}

PARI::CParameterRef makeParameter(std::int32_t id, PARI::CVariant* value, PARI::CVariant* min = nullptr,
                                  PARI::CVariant* max = nullptr)
{
    return PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), value, min, max));
}

double roundToThousandth(double value)
{
    return std::round(value * 1000.0) / 1000.0;
}

double limitOf(const PARI::CVariant* limit, double fallback)
{
    return limit != nullptr && !limit->isNull() ? limit->getDouble() : fallback;
}

AAdvancedElement* segmentAt(const AElement& pattern, std::int32_t index)
{
    return dynamic_cast<AAdvancedElement*>(pattern.getChild(index));
}

}  // namespace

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
    m_cachedParameter.reset();
}

SERI::IInputStreamer& CPattern::read(SERI::IInputStreamer& in)
{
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
    setTitle(title);
    context.streamComplexAttribute(SERI::CComplexAttribute("Property", ownParameterSlot(), &getElementFactory()));
    childVector().describe(context);
}

// --- Geometry ---

bool CPattern::computeExtents()
{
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
    if (hasValue(maxSpeed)) {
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
    setMovement({offset.x + getFirstMovement().x, offset.y});
    return true;
}

void CPattern::findCoordinateExtremaX(double& nearNegative, double& nearPositive, double& farNegative,
                                      double& farPositive, std::int32_t first, std::int32_t selector)
{
    double running[4] = {-100.0, 100.0, 0.0, 0.0};
    for (std::int32_t i = 0; i < getChildCount(); ++i) {
        AElement* segment = getChild(i);
        if (!VXK_CHECK(segment != nullptr, kSource, 337)) {
            continue;
        }
        segment->findCoordinateExtremaX(running[0], running[1], running[2], running[3], first, selector);
        nearNegative = std::max(nearNegative, running[0]);
        nearPositive = std::min(nearPositive, running[1]);
        farNegative = std::min(farNegative, running[2]);
        farPositive = std::max(farPositive, running[3]);
    }
}

void CPattern::findCoordinateExtremaY(double& nearNegative, double& nearPositive, double& farNegative,
                                      double& farPositive, std::int32_t first, std::int32_t selector)
{
    double running[4] = {-100.0, 100.0, 0.0, 0.0};
    for (std::int32_t i = 0; i < getChildCount(); ++i) {
        AElement* segment = getChild(i);
        if (!VXK_CHECK(segment != nullptr, kSource, 381)) {
            continue;
        }
        segment->findCoordinateExtremaY(running[0], running[1], running[2], running[3], first, selector);
        nearNegative = std::max(nearNegative, running[0]);
        nearPositive = std::min(nearPositive, running[1]);
        farNegative = std::min(farNegative, running[2]);
        farPositive = std::max(farPositive, running[3]);
    }
}

double CPattern::placeChildren(double /*x*/, bool /*notLast*/, bool /*third*/)
{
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

double CPattern::getAscender()
{
    const CElementExtent box = getBoundingBox();
    const PARI::CParameterRef shifted = findOwnParameter(Param::SEW_PATTERN_ALPHABET_WITH_SHIFTED_BASELINE);
    if (hasValue(shifted) && shifted->getValue()->getBool()) {
        return box.getRight() - getFirstMovement().x;
    }
    return box.getRight() - box.getLeft();
}

double CPattern::getDescender()
{
    const PARI::CParameterRef baseline = findOwnParameter(Param::SEW_BASELINE_POSITION);
    if (hasValue(baseline)) {
        return baseline->getValue()->getDouble();
    }
    const PARI::CParameterRef shifted = findOwnParameter(Param::SEW_PATTERN_ALPHABET_WITH_SHIFTED_BASELINE);
    if (hasValue(shifted) && shifted->getValue()->getBool()) {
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

bool CPattern::getXSpan(double& lower, double& /*upper*/)
{
    lower = getBoundingBox().getWidth();
    return true;
}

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
    if (hasLengthControlAndInitialWidth()) {
        return 1;
    }
    if (!isCombinationMode()) {
        const PARI::CParameterRef count = findLinkParameter(Param::SEW_PATTERN_REPEAT_COUNT);
        if (hasValue(count)) {
            return count->getValue()->getLong();
        }
    }
    return 1;
}

bool CPattern::isMirroredVertically(bool inherit)
{
    AElement* owner = getOwner();
    return inherit && owner != nullptr && owner->isMirroredVertically();
}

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
    return hasValue(motion) && motion->getValue()->getBool();
}

bool CPattern::hasElongationStyle1()
{
    for (std::int32_t i = 0; i < getChildCount(); ++i) {
        AElement* segment = getChild(i);
        const PARI::CParameterRef style =
            segment != nullptr ? segment->getEffectiveParameter(Param::SEW_ELONGATION_STYLE) : PARI::CParameterRef();
        if (hasValue(style) && style->getValue()->getLong() == 1) {
            return true;
        }
    }
    return false;
}

bool CPattern::hasUserSettings()
{
    bool any = reportUserSettings(getOwnParameters());
    for (std::int32_t i = 0; i < getChildCount(); ++i) {
        AElement* child = getChild(i);
        if (child != nullptr && child->hasUserSettings()) {
            any = true;
        }
    }
    return any;
}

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
    copy->setBool(false);
    notifier->publishParameter(*copy, true, true, -1, -1, -1, 2, 0);
}

// --- The check and the link cycle ---

bool CPattern::checkValueRanges()
{
    return CPatternCheck(*this).run(AAdvancedElement::checkValueRanges());
}

bool CPattern::isValid()
{
    if (isConsistent()) {
        // The readiness tests of a linked pattern come with the segment.
        return true;
    }
    reportError(kErrorNotProcessed, " ElementName = Pattern,  " + describeForMessage());
    return false;
}

bool CPattern::linkAll()
{
    // The least sequence until the pattern's full processing is there: the
    // steps that complete, check and restrict the pattern, and its links.
    return completeProcessingProperties() && checkValueRanges() && linkScaleControls() && linkScaleOperands() &&
           restrictScale() && restrictScaleXToMachineRange() && restrictScaleYInCombination() && buildScalerX() &&
           buildScalerY() && buildTranslatorX() && linkRemainingParameters() && computeAllLinkIdSets();
}

bool CPattern::unlinkAll()
{
    for (const std::int32_t id :
         {Param::SEW_DISTORTION_X, Param::SEW_DISTORTION_Y, Param::SEW_PATTERN_RESIZE_X, Param::SEW_PATTERN_RESIZE_Y,
          Param::SEW_SCALE_X, Param::SEW_SCALE_Y, Param::SEW_OFFSET_X, Param::SEW_CHANGE_PATTERN_OFFSET_X,
          Param::SEW_CHANGE_PATTERN_OFFSET_BALANCE_X, Param::SEW_CHANGE_PATTERN_OFFSET_Y,
          Param::SEW_CHANGE_PATTERN_OFFSET_BALANCE_Y}) {
        removeLink(id);
    }
    for (const std::int32_t id : {Param::SEW_PATTERN_SCALE_X, Param::SEW_PATTERN_SCALE_Y, Param::SEW_PATTERN_OFFSET_X,
                                  Param::SEW_SCALE_X_RESTRICTION, Param::SEW_SCALE_Y_RESTRICTION}) {
        removeSecondaryLink(id);
    }
    unlinkRemainingParameters();
    clearLinkIdSets();
    return true;
}

CElementRef CPattern::makeDeepCopy()
{
    CPattern* copy = getElementFactory().createPattern();
    if (copy == nullptr) {
        return {};
    }
    CElementRef result(copy);
    copy->setObjectId(m_objectId);
    if (getOwnParameters() != nullptr) {
        copy->mergeOwnParameters(*getOwnParameters());
    }
    copy->setTitle(getTitle());
    copy->m_mirrorToggle = m_mirrorToggle;
    for (std::int32_t i = 0; i < getChildCount(); ++i) {
        AElement* segment = getChild(i);
        if (segment != nullptr) {
            copy->addChild(segment->makeDeepCopy());
        }
    }
    return result;
}

void CPattern::onControlLinkChanged(std::uint16_t parameterId)
{
    if (parameterId == Param::SEW_RANGE_SEWABLE) {
        restrictScaleXToMachineRange();
    }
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
    addOwnParameter(makeParameter(id, value, min, max));
    return true;
}

void CPattern::completeTypeProperties()
{
    const PARI::CParameterRef type = findOwnParameter(Param::SEW_PATTERN_TYPE);
    if (!hasValue(type) || type->getValue()->getLong() != kPatternTypeBalanced) {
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
    if (combinationMode && hasValue(type) && (type->getValue()->getLong() == 31 || type->getValue()->getLong() == 37)) {
        m_combinationType = true;
    }
    const std::string framed = std::string("\r\n") + kMissingForCombinationMode + "\r\n";
    if (hasGeometryReferences()) {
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
    if (!hasGeometryReferences() && !combinationMode) {
        return true;
    }
    linkParameter(makeParameter(Param::SEW_SCALE_X, newFloat(1.0), newFloat(0.1), newFloat(1.0)), false, true);
    if (!combinationMode) {
        return true;
    }
    linkParameter(makeParameter(Param::SEW_SCALE_Y, newFloat(1.0), newFloat(0.0), newFloat(1.0)), false, true);
    linkParameter(makeParameter(Param::SEW_OFFSET_X, newFloat(0.0), newFloat(-1.0), newFloat(1.0)), false, true);
    const PARI::CParameterRef type = findOwnParameter(Param::SEW_PATTERN_TYPE);
    if (hasValue(type) && type->getValue()->getLong() == kPatternTypeBalanced) {
        return true;
    }
    for (const std::int32_t id : {Param::SEW_CHANGE_PATTERN_OFFSET_X, Param::SEW_CHANGE_PATTERN_OFFSET_BALANCE_X,
                                  Param::SEW_CHANGE_PATTERN_OFFSET_Y, Param::SEW_CHANGE_PATTERN_OFFSET_BALANCE_Y}) {
        PARI::CParameterRef change = findOwnParameter(id);
        if (!change) {
            change = makeParameter(id, newLong(0), newLong(-1000000), newLong(1000000));
        }
        linkParameter(change, false);
    }
    return true;
}

void CPattern::linkSecondaryOrEmpty(std::int32_t id)
{
    const PARI::CParameterRef parameter = findOwnParameter(id);
    addSecondaryLink(id, COperandRef(parameter ? new CControlLink(parameter) : new CControlLink()));
}

bool CPattern::linkScaleOperands()
{
    const bool combinationMode = isCombinationMode();
    if (!hasGeometryReferences() && !combinationMode) {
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
    const COperandRef link = findSecondaryLink(id);
    return link ? link->getParameter() : findOwnParameter(id);
}

bool CPattern::restrictScale()
{
    double lower = 0.0;
    double upper = 100.0;
    getScaleLimitsX(lower, upper);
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
    if (hasGeometryReferences()) {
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

void CPattern::publishScaleLimits(std::int32_t id, double lower, double upper, std::int32_t line)
{
    const PARI::CParameterRef parameter = findLinkParameter(id);
    if (!VXK_CHECK(static_cast<bool>(parameter), kSource, line)) {
        return;
    }
    const PARI::CParameterRef copy(parameter->clone());
    for (const PARI::CParameterRef& target : {copy, parameter}) {
        target->setRuntimeMin(newFloat(lower));
        target->setRuntimeMax(newFloat(upper + 0.001));
    }
    IParameterNotifier* notifier = getParameterNotifier();
    if (notifier != nullptr) {
        notifier->publishParameter(*copy, true, false, -1, -1, -1, 0);
    }
}

bool CPattern::restrictScaleXToMachineRange()
{
    if (!isCombinationMode() && !hasGeometryReferences()) {
        return true;
    }
    double machineLower = -4.5;
    double machineUpper = 4.5;
    if (!getMachineRangeX(machineLower, machineUpper)) {
        return false;
    }
    double sewableLower = -10000.0;
    double sewableUpper = 10000.0;
    if (!getSewableRange(sewableLower, sewableUpper)) {
        return false;
    }
    const double machineWidth = roundToThousandth(machineUpper - machineLower);
    const double sewableWidth = roundToThousandth(sewableUpper - sewableLower);
    if (machineWidth < 0.0 || sewableWidth < 0.0) {
        return false;
    }
    const PARI::CParameterRef initialWidth = findOwnParameter(Param::SEW_PATTERN_INITIAL_WIDTH);
    const double designWidth =
        roundToThousandth(hasValue(initialWidth) ? initialWidth->getValue()->getDouble() : getMaxX() - getMinX());
    const PARI::CParameterRef scale = findSecondaryLinkParameter(Param::SEW_PATTERN_SCALE_X);
    double minimum = 0.0;
    double maximum = 1000.0;
    double smallest = 0.0;
    if (hasValue(scale)) {
        minimum = roundToThousandth(limitOf(scale->getMin(), 0.0));
        maximum = roundToThousandth(limitOf(scale->getMax(), 1000.0));
        smallest = scale->getMin() != nullptr && !scale->getMin()->isNull() ? designWidth * minimum : 0.0;
    }
    double upper = maximum;
    double lower = minimum;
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
    lower = std::min(upper, lower);
    double restrictionLower = 0.0;
    double restrictionUpper = 0.0;
    const PARI::CParameterRef restriction = findSecondaryLinkParameter(Param::SEW_SCALE_X_RESTRICTION);
    if (hasValue(restriction) && getParameterRange(restrictionLower, restrictionUpper, restriction) &&
        machineWidth != 0.0) {
        lower = std::max(lower, restrictionLower / machineWidth);
        upper = std::min(upper, restrictionUpper / machineWidth);
    }
    const PARI::CParameterRef extremaX = findOwnParameter(Param::SEW_PATTERN_EXTREMA_X);
    const double design = hasValue(extremaX) ? extremaX->getValue()->getDouble() : designWidth;
    m_scaleRatioX = design > 0.0 ? machineWidth / design : 1.0;
    if (hasValue(scale)) {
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
    const double maximum = scale ? limitOf(scale->getMax(), 10.0) : 10.0;
    const double minimum = scale ? limitOf(scale->getMin(), 0.0) : 0.0;
    double target = maximum * height;
    double factor = 1.0;
    const PARI::CParameterRef extremaY = findOwnParameter(Param::SEW_PATTERN_EXTREMA_Y);
    if (hasValue(extremaY)) {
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
    height = roundToThousandth(height);
    target = roundToThousandth(target);
    double ratio = height > 0.0 ? target / height : 1.0;
    if (ratio <= 0.0) {
        ratio = 1.0;
    }
    m_scaleRatioY = ratio;
    if (factor <= 0.0) {
        factor = 1.0;
    }
    double lower = roundToThousandth(minimum / ratio / factor);
    double upper = roundToThousandth(maximum / ratio / factor);
    narrowScaleBounds(lower, 1.0, lower, upper, findOwnParameter(Param::SEW_SCALE_Y_RESTRICTION));
    lower = std::max(lower, measureLower);
    upper = std::min(upper, measureUpper);
    publishScaleLimits(Param::SEW_SCALE_Y, lower, upper, 4514);
    return true;
}

COperandRef CPattern::makeMirrorFactor(const COperandRef& link) const
{
    return COperandRef(new CConditionalOperation(link, COperandRef(new CConstantOperation(-1.0)),
                                                 COperandRef(new CConstantOperation(1.0))));
}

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
    if (offset) {
        setTranslatorX(COperandRef(new CLinkingOperation(offset)));
    }
    return true;
}

}  // namespace USP
