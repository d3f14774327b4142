#include "USPModel/CCombination.h"

#include "USPModel/CControlLink.h"
#include "USPModel/CRepeatConditionCountedDescending.h"
#include "USPModel/ElementParamIds.h"
#include "USPModel/ElementReportCodes.h"
#include "USPModel/IElementFactory.h"
#include "USPModel/IParameterNotifier.h"
#include "PARI/CParamInfo.h"
#include "PARI/CRwParamSet.h"
#include "PARI/CVariant.h"
#include "SERI/CComplexAttribute.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/Assert.h"

#include <algorithm>
#include <climits>

MMU_DEFINE_POOLED_CLASS(USP::CCombination, "CCombination", 32);

namespace USP {

namespace {

constexpr const char* kCCombinationSource = "CCombination";
constexpr const char* kDraftMarker = "DRAFT .......  NOT APPROVED";
// The release text of a combination that has none (Latin-1).
constexpr const char* kDefaultReleaseInfo =
    "Dieser Parameter ist auf dem Level Combination und kann als InformationsTr\xE4ger benutzt werden. "
    "Immer wieder kommen Tester und fragen nach dem richtigen Verhalten beim Ausn\xE4hen von diesem Muster. "
    "Hier k\xF6nnte der MusterEntwickler einen Satz eintragen, der das Wichtigste erkl\xE4rt oder mindestens "
    "einen Hinweis gibt, wo eine Beschreibung zu finden ist.";

constexpr std::int32_t kLengthControls[] = {Param::SEW_LMS_IS_ACTIVE, Param::SEW_STITCH_COUNTER_IS_ACTIVE,
                                            Param::SEW_MM_COUNTER_IS_ACTIVE, Param::SEW_MANUAL_IS_ACTIVE};

std::string nameOfCombination(std::int32_t id)
{
    return PARI::CParamInfo::getName(id);
}

bool hasValueCombination(const PARI::CParameterRef& parameter)
{
    return PARI::isParameterValueSet(parameter);
}

std::int32_t effectiveLong(const PARI::CParameterRef& parameter, std::int32_t fallback = 0)
{
    return hasValueCombination(parameter) ? parameter->getValue()->getLong() : fallback;
}

PARI::CParameterRef makeParameterCombination(std::int32_t id, PARI::CVariant* value, PARI::CVariant* min = nullptr,
                                             PARI::CVariant* max = nullptr)
{
    return PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), value, min, max));
}

PARI::CParameterRef copyOf(const PARI::CParameterRef& parameter)
{
    return parameter ? PARI::CParameterRef(parameter->clone()) : PARI::CParameterRef();
}

COperandRef makeLink(const PARI::CParameterRef& parameter)
{
    return COperandRef(new CControlLink(parameter));
}

std::vector<std::int32_t> idsOf(const CRootLinkMap& links)
{
    std::vector<std::int32_t> ids;
    ids.reserve(links.size());
    for (const auto& [id, link] : links) {
        ids.push_back(id);
    }
    return ids;
}

}  // namespace

CCombination::CCombination(IElementFactory& factory) : AAdvancedElement(factory, 0.0F, 0.0F, "(combination)")
{
}

CCombination::~CCombination()
{
    m_repeatCountSnapshot.reset();
    m_nameText.clear();
    m_rootSecondaryLinks.clear();
    m_rootSecondaryIds.clear();
    m_rootLinks.clear();
    m_rootIds.clear();
}

void CCombination::describe(SERI::ISerContext& context)
{
    std::string title = getTitle();
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Title", title));
    // Written only when a read changed it: a store must not write to an
    // element that other threads may be reading meanwhile.
    if (title != getTitle()) {
        setTitle(title);
    }
    context.streamComplexAttribute(SERI::CComplexAttribute("Property", ownParameterSlot(), &getElementFactory()));
}

bool CCombination::computeExtents()
{
    setMaxStepX(0.0);
    setOffsetRangeX(0.0);
    setMaxStepY(0.0);
    setRangeX(0.0F, 0.0F);
    setOffsetBoundsX(0.0F, 0.0F);
    setRangeY(0.0F, 0.0F);
    setSkippedActions(false);
    setSmallestLimitValue(INT_MAX);
    const PARI::CParameterRef maxSpeed = findOwnParameter(Param::SEW_MAX_SPEED);
    if (hasValueCombination(maxSpeed)) {
        setSmallestLimitValue(maxSpeed->getValue()->getLong());
    }
    for (std::int32_t i = 0; i < getChildCount(); ++i) {
        auto* pattern = dynamic_cast<AAdvancedElement*>(getChild(i));
        if (pattern == nullptr) {
            continue;
        }
        if (!pattern->computeExtents()) {
            return false;
        }
        setSmallestLimitValue(std::min(getSmallestLimitValue(), pattern->getSmallestLimitValue()));
        setMaxStepX(std::max(getMaxStepX(), pattern->getMaxStepX()));
        setOffsetRangeX(std::max(getOffsetRangeX(), pattern->getOffsetRangeX()));
        setMaxAbsY(std::max(getMaxAbsY(), pattern->getMaxAbsY()));
        setMaxStepY(std::max(getMaxStepY(), pattern->getMaxStepY()));
        if (i == 0) {
            setRangeX(pattern->getMinX(), pattern->getMaxX());
            setOffsetBoundsX(pattern->getMinOffsetX(), pattern->getMaxOffsetX());
            setRangeY(pattern->getMinY(), pattern->getMaxY());
            setFirstMovement(pattern->getFirstMovement());
        } else {
            setRangeX(std::min(getMinX(), pattern->getMinX()), std::max(getMaxX(), pattern->getMaxX()));
            setOffsetBoundsX(std::min(getMinOffsetX(), pattern->getMinOffsetX()),
                             std::max(getMaxOffsetX(), pattern->getMaxOffsetX()));
            setRangeY(std::min(getMinY(), pattern->getMinY()), std::max(getMaxY(), pattern->getMaxY()));
        }
        setSkippedActions(hasSkippedActions() || pattern->hasSkippedActions());
    }
    return true;
}

COperandRef CCombination::findLink(std::int32_t id) const
{
    COperandRef link = AAdvancedElement::findLink(id);
    if (link) {
        return link;
    }
    const auto found = m_rootLinks.find(id);
    return found != m_rootLinks.end() ? found->second : COperandRef();
}

COperandRef CCombination::findSecondaryLink(std::int32_t id) const
{
    COperandRef link = AAdvancedElement::findSecondaryLink(id);
    if (link) {
        return link;
    }
    const auto found = m_rootSecondaryLinks.find(id);
    return found != m_rootSecondaryLinks.end() ? found->second : COperandRef();
}

PARI::CParamIdKeySet CCombination::getRootIdSet()
{
    return PARI::CParamIdKeySet(m_rootIds);
}

PARI::CParamIdKeySet CCombination::getRootSecondaryIdSet()
{
    return PARI::CParamIdKeySet(m_rootSecondaryIds);
}

bool CCombination::isMirroredVertically()
{
    const PARI::CParameterRef mirror = findOwnParameter(Param::SEW_COMBINATION_MIRROR_VERTICAL);
    return hasValueCombination(mirror) && mirror->getValue()->getBool();
}

bool CCombination::hasUserSettings()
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

bool CCombination::hasSidewayMotion()
{
    for (std::int32_t i = 0; i < getChildCount(); ++i) {
        AElement* pattern = getChild(i);
        if (pattern != nullptr && pattern->hasSidewayMotion()) {
            return true;
        }
    }
    return false;
}

void CCombination::mirrorHorizontally()
{
    for (std::int32_t i = 0; i < getChildCount(); ++i) {
        AElement* pattern = getChild(i);
        if (!VXK_CHECK(pattern != nullptr, kCCombinationSource, 396)) {
            continue;
        }
        pattern->mirrorHorizontally();
    }
    const PARI::CParameterRef offset = findOwnParameter(Param::SEW_COMBINATION_OFFSET_X);
    if (hasValueCombination(offset)) {
        offset->setValue(new PARI::CVariant(static_cast<float>(offset->getValue()->getDouble() * -1.0)));
    }
}

CElementRef CCombination::makeDeepCopy()
{
    CCombination* copy = getElementFactory().createCombination();
    if (copy == nullptr) {
        return {};
    }
    CElementRef result(copy);
    copy->setObjectId(m_objectId);
    if (getOwnParameters() != nullptr) {
        copy->mergeOwnParameters(*getOwnParameters());
    }
    copy->setTitle(getTitle());
    for (std::int32_t i = 0; i < getChildCount(); ++i) {
        AElement* pattern = getChild(i);
        if (pattern != nullptr) {
            copy->addChild(pattern->makeDeepCopy());
        }
    }
    return result;
}

bool CCombination::updateUserSettingsFlag()
{
    const PARI::CParameterRef flag = findSecondaryLinkParameter(Param::SEW_PATTERN_HAS_USER_SETTINGS);
    if (findSecondaryLink(Param::SEW_PATTERN_HAS_USER_SETTINGS) && flag) {
        flag->setDefault(new PARI::CVariant(hasUserSettings()));
    }
    return true;
}

void CCombination::setRootIdList(const CRootLinkMap& links)
{
    if (&links == &m_rootLinks) {
        return;
    }
    m_rootLinks = links;
    m_rootIds = idsOf(m_rootLinks);
}

void CCombination::setRootSecondaryIdList(const CRootLinkMap& links)
{
    if (&links == &m_rootSecondaryLinks) {
        return;
    }
    m_rootSecondaryLinks = links;
    m_rootSecondaryIds = idsOf(m_rootSecondaryLinks);
}

void CCombination::commitTemporaryValues(bool toDefault)
{
    if (toDefault) {
        removeOwnParameter(Param::SEW_COMBINATION_NUMBER);
        removeOwnParameter(Param::SEW_SAP_COMBINATION_ID);
        removeOwnParameter(Param::SEW_DESIGN_AUTHOR);
    }
    AAdvancedElement::commitTemporaryValues(toDefault);
}

bool CCombination::writeUserSettingsFlag()
{
    const PARI::CParameterRef flag = findSecondaryLinkParameter(Param::SEW_PATTERN_HAS_USER_SETTINGS);
    if (!flag) {
        return false;
    }
    const bool any = hasUserSettings();
    flag->setValue(new PARI::CVariant(any));
    return any;
}

void CCombination::reportCheckWarning(std::int32_t code, std::int32_t id, const std::string& message, std::string& text)
{
    text = message + text;
    reportWarning(code, id, text);
}

void CCombination::checkLengthControls(std::string& text)
{
    std::int32_t withControl = 0;
    for (std::int32_t i = 0; i < getChildCount(); ++i) {
        AElement* pattern = getChild(i);
        if (pattern != nullptr && std::any_of(std::begin(kLengthControls), std::end(kLengthControls),
                                              [&](std::int32_t id) { return pattern->hasOwnParameter(id); })) {
            ++withControl;
        }
    }
    if (withControl == 0) {
        reportCheckWarning(kWarningNeedsCollaborationProperty, Param::SEW_LENGTH_CONTROL_MODE,
                           "\r\nThis property needs one of them: " + nameOfCombination(Param::SEW_LMS_IS_ACTIVE) +
                               " or " + nameOfCombination(Param::SEW_STITCH_COUNTER_IS_ACTIVE) + " or " +
                               nameOfCombination(Param::SEW_MM_COUNTER_IS_ACTIVE) + " etc.\r\n",
                           text);
    }
    if (withControl == getChildCount() && effectiveLong(findOwnParameter(Param::SEW_LENGTH_CONTROL_MODE)) == 0) {
        reportCheckWarning(kWarningInvalidValue, Param::SEW_LENGTH_CONTROL_MODE,
                           "\r\nThis property value is set to OFF. This Value must have a valid length control "
                           "mode.\r\nReason: one mode must be set as default as long as we have no pattern without "
                           "any length control mode in this combination.\r\n",
                           text);
    }
    for (std::int32_t i = 0; i < getChildCount(); ++i) {
        AElement* pattern = getChild(i);
        if (pattern == nullptr) {
            continue;
        }
        std::int32_t first = -1;
        for (const std::int32_t id : kLengthControls) {
            if (!pattern->hasOwnParameter(id)) {
                continue;
            }
            if (first < 0) {
                first = id;
                continue;
            }
            // Manual length control goes with the millimetre counter of a tapering.
            if (id == Param::SEW_MANUAL_IS_ACTIVE && first == Param::SEW_MM_COUNTER_IS_ACTIVE &&
                pattern->hasOwnParameter(Param::SEW_TAPERING_IS_ACTIVE)) {
                continue;
            }
            reportCheckWarning(kWarningRivalProperty, id,
                               "\r\nIn pattern <" + pattern->getTitle() + "> property <" + nameOfCombination(id) +
                                   "> rivals property <" + nameOfCombination(first) + "> one of them must win!!!\r\n",
                               text);
            break;
        }
    }
}

bool CCombination::checkValueRanges()
{
    const bool inRange = AAdvancedElement::checkValueRanges();
    std::string text = describeForMessage();
    const bool lengthControl = hasOwnParameter(Param::SEW_LENGTH_CONTROL_MODE);
    if (lengthControl) {
        checkLengthControls(text);
    }
    const bool combinationMode = isCombinationMode();
    if (combinationMode && lengthControl) {
        reportError(kErrorSewingModeInconsistent, "ButtonholeMode in CombinationMode");
        return false;
    }
    if (combinationMode && (hasLmsParameter() || isManualLengthControl() || hasStitchCounterParameter())) {
        reportError(kErrorSewingModeInconsistent, "ButtonholeMode in CombinationMode" + text);
        return false;
    }
    if (getChildCount() == 0) {
        if (!combinationMode) {
            reportError(kErrorCombinationWithoutPattern, text);
        }
        return false;
    }
    return inRange;
}

bool CCombination::isValid()
{
    if (isConsistent()) {
        return true;
    }
    reportError(kErrorNotProcessed, " ElementName = Combination,  " + describeForMessage());
    return false;
}

void CCombination::notifyRepeatRemainder()
{
    IParameterNotifier* notifier = getParameterNotifier();
    if (notifier != nullptr && findSecondaryLink(Param::SEW_COMBINATION_REPEAT_REMAINDER)) {
        notifier->noticeId(Param::SEW_COMBINATION_REPEAT_REMAINDER);
    }
}

bool CCombination::linkAll()
{
    return checkValueRanges() && computeExtents() && linkReleaseInfo() && linkSelectedPatternIndex() &&
           updateBaselinePosition() && linkElongation() && linkGeometryProperties() && linkAccessoryRecommendations() &&
           linkLengthControlMode() && linkRepeatCount() && linkBreakAtEnd() && linkMaxSpeed() && linkBalance() &&
           linkThreadTension() && linkPresserFootPressure() && linkRemainingParameters() && computeAllLinkIdSets();
}

bool CCombination::linkThreadTension()
{
    linkParameter(findOwnParameter(Param::SEW_COMBINATION_THREAD_TENSION_OFFSET), false);
    return true;
}

bool CCombination::unlinkAll()
{
    if (!isConsistent()) {
        return true;
    }
    bool all = unlinkUserSettings();
    all = unlinkSelectedPatternIndex() && all;
    all = unlinkBaselinePosition() && all;
    all = unlinkElongation() && all;
    all = unlinkGeometryProperties() && all;
    all = unlinkAccessoryRecommendations() && all;
    all = unlinkLengthControlMode() && all;
    all = unlinkRepeatCount() && all;
    all = unlinkBreakAtEnd() && all;
    all = unlinkMaxSpeed() && all;
    all = unlinkBalance() && all;
    all = unlinkThreadTension() && all;
    all = unlinkDedicatedPresserFootPressure() && all;
    all = unlinkRemainingParameters() && all;
    all = clearLinkIdSets() && all;
    return all;
}

void CCombination::onControlLinkChanged(std::uint16_t parameterId)
{
    switch (parameterId) {
    case Param::SEW_COMBINATION_REPEAT_COUNT:
        onRepeatCountChanged();
        break;
    case Param::SEW_COMBINATION_MIRROR_HORIZONTAL:
        mirrorHorizontally();
        break;
    default:
        break;
    }
}

void CCombination::onRepeatCountChanged()
{
    const COperandRef remainderLink = findSecondaryLink(Param::SEW_COMBINATION_REPEAT_REMAINDER);
    const COperandRef countLink = findLink(Param::SEW_COMBINATION_REPEAT_COUNT);
    if (!remainderLink || !countLink) {
        return;
    }
    const PARI::CParameterRef count = countLink->getParameter();
    const PARI::CParameterRef remainder = remainderLink->getParameter();
    if (!count || !remainder) {
        return;
    }
    const std::int32_t current = effectiveLong(count);
    const std::int32_t previous = effectiveLong(m_repeatCountSnapshot, current);
    const std::int32_t left = effectiveLong(remainder);
    std::int32_t next = 0;
    if (current != 0) {
        const std::int32_t moved = left + (current - previous);
        next = moved > 0 ? std::min(moved, current) : 1;
    }
    const PARI::CParameterRef published = copyOf(remainder);
    published->setLong(next);
    IParameterNotifier* notifier = getParameterNotifier();
    if (notifier != nullptr) {
        notifier->publishParameter(*published, true, true, -1, -1, -1);
        notifier->noticeId(Param::SEW_COMBINATION_REPEAT_REMAINDER);
    }
    m_repeatCountSnapshot = copyOf(count);
}

bool CCombination::linkSelectedPatternIndex()
{
    linkParameter(findOwnParameter(Param::SEW_SELECTED_PATTERN_INDEX), false);
    return true;
}

bool CCombination::updateBaselinePosition()
{
    double baseline = 0.0;
    for (std::int32_t i = 0; i < getChildCount(); ++i) {
        AElement* pattern = getChild(i);
        if (pattern != nullptr) {
            baseline = std::max(baseline, pattern->getDescender());
        }
    }
    const PARI::CParameterRef position =
        makeParameterCombination(Param::SEW_BASELINE_POSITION, new PARI::CVariant(static_cast<float>(baseline)),
                                 new PARI::CVariant(0.0F), new PARI::CVariant(10000.0F));
    const COperandRef link = findInheritedSecondaryLink(Param::SEW_BASELINE_POSITION);
    if (link) {
        link->setParameter(position);
    } else {
        addSecondaryLink(Param::SEW_BASELINE_POSITION, makeLink(position));
    }
    return true;
}

void CCombination::linkOwnOr(std::int32_t id, const PARI::CParameterRef& fallback, bool secondary)
{
    PARI::CParameterRef parameter = findOwnParameter(id);
    if (!parameter) {
        parameter = fallback;
    }
    if (secondary) {
        addSecondaryLink(id, makeLink(parameter));
    } else {
        addLink(id, makeLink(parameter));
    }
}

bool CCombination::linkGeometryProperties()
{
    for (const std::int32_t id : {Param::SEW_COMBINATION_SCALE_X, Param::SEW_COMBINATION_SCALE_Y}) {
        linkOwnOr(
            id,
            makeParameterCombination(id, new PARI::CVariant(1.0F), new PARI::CVariant(0.0F), new PARI::CVariant(1.0F)),
            false);
    }
    linkParameter(findOwnParameter(Param::SEW_COMBINATION_MIRROR_HORIZONTAL), false, true);
    for (const std::int32_t id : {Param::SEW_COMBINATION_MIRROR_VERTICAL, Param::SEW_COMBINATION_THREAD_TENSION_OFFSET,
                                  Param::SEW_COMBINATION_ORIENTATION_ANGLE, Param::SEW_COMBINATION_DISTORTION_X,
                                  Param::SEW_COMBINATION_DISTORTION_Y}) {
        linkParameter(findOwnParameter(id), false);
    }
    for (const std::int32_t id : {Param::SEW_COMBINATION_OVERALL_WIDTH, Param::SEW_COMBINATION_OVERALL_LENGTH}) {
        linkOwnOr(id, makeParameterCombination(id, new PARI::CVariant(0.0F)), false);
    }
    PARI::CParameterRef sibling = findOwnParameter(Param::SEW_PATTERN_SIBLING_INDEX);
    if (sibling) {
        if (!hasValueCombination(sibling)) {
            reportWarning(
                kWarningPropertyInconsistent, Param::SEW_PATTERN_SIBLING_INDEX,
                describeForMessage() + "\r\n --> Parameter has no default value!!! Value = 0 will be set.\r\n");
            sibling =
                makeParameterCombination(Param::SEW_PATTERN_SIBLING_INDEX, new PARI::CVariant(std::int32_t{0}),
                                         new PARI::CVariant(std::int32_t{0}), new PARI::CVariant(std::int32_t{1}));
        }
        addLink(Param::SEW_PATTERN_SIBLING_INDEX, makeLink(sibling));
    }
    return true;
}

bool CCombination::linkReleaseInfo()
{
    PARI::CParameterRef release = findOwnParameter(Param::SEW_COMBINATION_RELEASE_INFO);
    if (release) {
        if (hasValueCombination(release)) {
            const std::string text = release->getValue()->getString();
            if (!text.empty() && text == kDraftMarker) {
                reportWarning(kWarningInvalidData, Param::SEW_COMBINATION_RELEASE_INFO,
                              "\r\nIn pattern <" + getTitle() + "> Release info text found:\r\n.\r\n <<<  " + text +
                                  "  >>>\r\n.\r\n--> Please inform \"Loomcraft\" staff\r\n");
            }
        }
    } else {
        release =
            makeParameterCombination(Param::SEW_COMBINATION_RELEASE_INFO, new PARI::CVariant(kDefaultReleaseInfo));
    }
    addSecondaryLink(Param::SEW_COMBINATION_RELEASE_INFO, makeLink(release));
    linkOwnOr(Param::SEW_PATTERN_HAS_USER_SETTINGS,
              makeParameterCombination(Param::SEW_PATTERN_HAS_USER_SETTINGS, new PARI::CVariant(false)), true);
    return true;
}

bool CCombination::linkAccessoryRecommendations()
{
    for (std::int32_t id = Param::VXK_PRESSER_FOOT_RECOMMENDATION; id <= Param::VXK_STITCH_PLATE_ACCESSORIES; ++id) {
        linkParameter(findOwnParameter(id), true);
    }
    return true;
}

bool CCombination::linkLengthControlMode()
{
    linkParameter(findOwnParameter(Param::SEW_LENGTH_CONTROL_MODE), false);
    return true;
}

bool CCombination::linkRepeatCount()
{
    const PARI::CParameterRef count = findOwnParameter(Param::SEW_COMBINATION_REPEAT_COUNT);
    if (hasValueCombination(count) && count->getMax() != nullptr && !count->getMax()->isNull()) {
        const std::int32_t maximum = count->getMax()->getLong();
        const std::int32_t current = effectiveLong(count);
        const PARI::CVariant* defaultValue = count->getValue(PARI::kLayerDefault, false);
        const std::int32_t initial = defaultValue != nullptr && !defaultValue->isNull() ? defaultValue->getLong() : 0;
        linkParameter(count, false, true);
        PARI::CParameterRef remainder = findOwnParameter(Param::SEW_COMBINATION_REPEAT_REMAINDER);
        if (!remainder) {
            remainder = makeParameterCombination(Param::SEW_COMBINATION_REPEAT_REMAINDER, new PARI::CVariant(initial),
                                                 new PARI::CVariant(std::int32_t{0}), new PARI::CVariant(maximum));
            remainder->setLong(current);
        }
        addSecondaryLink(Param::SEW_COMBINATION_REPEAT_REMAINDER, makeLink(remainder));
        m_repeatCountSnapshot = copyOf(count);
    }
    buildRepeatCondition();
    setRepeatCondition(CRepeatConditionRef(getRemainderRepeatCondition()));
    return true;
}

bool CCombination::unlinkSelectedPatternIndex()
{
    removeLink(Param::SEW_SELECTED_PATTERN_INDEX);
    removeLink(Param::SEW_PATTERN_SIBLING_INDEX);
    return true;
}

bool CCombination::unlinkBaselinePosition()
{
    removeSecondaryLink(Param::SEW_BASELINE_POSITION);
    return true;
}

bool CCombination::unlinkGeometryProperties()
{
    // The scale and overall-size links are made in every linking, so they go too.
    for (const std::int32_t id :
         {Param::SEW_COMBINATION_SCALE_X, Param::SEW_COMBINATION_SCALE_Y, Param::SEW_COMBINATION_OVERALL_WIDTH,
          Param::SEW_COMBINATION_OVERALL_LENGTH, Param::SEW_COMBINATION_THREAD_TENSION_OFFSET,
          Param::SEW_COMBINATION_MIRROR_HORIZONTAL, Param::SEW_COMBINATION_MIRROR_VERTICAL,
          Param::SEW_COMBINATION_ORIENTATION_ANGLE, Param::SEW_COMBINATION_DISTORTION_X,
          Param::SEW_COMBINATION_DISTORTION_Y}) {
        removeLink(id);
    }
    return true;
}

bool CCombination::unlinkUserSettings()
{
    // The release text is linked in every linking with the user-settings flag.
    removeSecondaryLink(Param::SEW_COMBINATION_RELEASE_INFO);
    removeSecondaryLink(Param::SEW_PATTERN_HAS_USER_SETTINGS);
    return true;
}

bool CCombination::unlinkAccessoryRecommendations()
{
    for (std::int32_t id = Param::VXK_PRESSER_FOOT_RECOMMENDATION; id <= Param::VXK_STITCH_PLATE_ACCESSORIES; ++id) {
        removeSecondaryLink(id);
    }
    return true;
}

bool CCombination::unlinkLengthControlMode()
{
    removeLink(Param::SEW_LENGTH_CONTROL_MODE);
    return true;
}

bool CCombination::unlinkRepeatCount()
{
    removeLink(Param::SEW_COMBINATION_REPEAT_COUNT);
    removeSecondaryLink(Param::SEW_COMBINATION_REPEAT_REMAINDER);
    setRepeatCondition({});
    setRemainderRepeatCondition({});
    return true;
}

void CCombination::buildRepeatCondition()
{
    if (!hasOwnParameter(Param::SEW_COMBINATION_REPEAT_COUNT)) {
        return;
    }
    setRemainderRepeatCondition(CRepeatConditionRef(new CRepeatConditionCountedDescending(
        findSecondaryLink(Param::SEW_COMBINATION_REPEAT_REMAINDER), findLink(Param::SEW_COMBINATION_REPEAT_COUNT),
        "PARI::SEW_COMBINATION_REPEAT_REMAINDER")));
}

}  // namespace USP
