#include "USPModel/CPatternCheck.h"

#include "USPModel/CPattern.h"
#include "USPModel/ElementParamIds.h"
#include "USPModel/ElementReportCodes.h"
#include "USPModel/IElementErrorReporter.h"
#include "PARI/CParamInfo.h"
#include "PARI/CVariant.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <vector>

namespace USP {

namespace {

constexpr std::int32_t kPatternTypeBalancedPatternCheck = 44;
constexpr std::int32_t kTaperingSegments = 3;
constexpr std::int32_t kShortSegmentActions = 3;

std::string nameOfPatternCheck(std::int32_t id)
{
    return PARI::CParamInfo::getName(id);
}

bool hasValuePatternCheck(const PARI::CParameterRef& parameter)
{
    return PARI::isParameterValueSet(parameter);
}

PARI::CParameterRef makeParameterPatternCheck(std::int32_t id, PARI::CVariant* value, PARI::CVariant* min,
                                              PARI::CVariant* max)
{
    return PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), value, min, max));
}

// Adds a float property unless the element has it; answers whether it did.
bool addFloat(AElement& element, std::int32_t id, float value, float min, float max)
{
    if (element.hasOwnParameter(id)) {
        return false;
    }
    element.addOwnParameter(
        makeParameterPatternCheck(id, new PARI::CVariant(value), new PARI::CVariant(min), new PARI::CVariant(max)));
    return true;
}

std::string trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::vector<std::string> splitUpper(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    std::vector<std::string> items;
    std::stringstream stream(text);
    std::string item;
    while (std::getline(stream, item, ',')) {
        items.push_back(item);
    }
    return items;
}

bool isDigit(char c)
{
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// Single-digit sizes first, then two-digit sizes, then the rest.
std::int32_t groupOf(const std::string& foot)
{
    if (isDigit(foot[0]) && (foot.size() == 1 || !isDigit(foot[1]))) {
        return 0;
    }
    return isDigit(foot[0]) && isDigit(foot[1]) ? 1 : 2;
}

}  // namespace

CPatternCheck::CPatternCheck(CPattern& pattern) : m_pattern(pattern), m_description(pattern.describeForMessage())
{
}

bool CPatternCheck::run(bool inRange)
{
    if (m_pattern.getChildCount() == 0) {
        IElementErrorReporter* errors = m_pattern.getErrorManager();
        if (errors != nullptr) {
            errors->doError(kErrorPatternWithoutSegment, m_pattern.getTitle());
        }
        return false;
    }
    bool answer = inRange;
    if (m_pattern.hasOwnParameter(Param::SEW_THREAD_TENSION_STRATEGY_DIRECTIONAL_SEWING) &&
        !m_pattern.requireProperty(Param::SEW_THREAD_TENSION_STRATEGY_DIRECTIONAL_SEWING,
                                   Param::SEW_PATTERN_ORIENTATION_ANGLE, false)) {
        answer = false;
    }
    if (m_pattern.hasOwnParameter(Param::SEW_LMS_IS_ACTIVE)) {
        checkLms();
    }
    if (m_pattern.hasOwnParameter(Param::SEW_STITCH_COUNTER_IS_ACTIVE)) {
        checkStitchCounter();
    }
    if (m_pattern.hasOwnParameter(Param::SEW_MM_COUNTER_IS_ACTIVE)) {
        checkMmCounter();
    }
    if (m_pattern.hasOwnParameter(Param::SEW_MANUAL_IS_ACTIVE) &&
        !m_pattern.hasOwnParameter(Param::SEW_TAPERING_IS_ACTIVE)) {
        checkManual();
    }
    checkTapering();
    checkSidewayMotion();
    checkCuttingSpace();
    normalisePresserFootLists();
    return answer;
}

void CPatternCheck::warn(std::int32_t code, std::int32_t id, const std::string& text)
{
    IElementErrorReporter* errors = m_pattern.getErrorManager();
    if (errors != nullptr) {
        errors->doWarning(code, id, text);
    }
}

std::string CPatternCheck::needsInCombination(std::int32_t needed) const
{
    return m_description + "\r\nThis property needs " + nameOfPatternCheck(needed) + " in the Combination as well";
}

std::string CPatternCheck::needsInPattern(std::int32_t needed) const
{
    return "\r\nThis property needs " + nameOfPatternCheck(needed) +
           " in the Pattern as well. Otherwise the pattern with can't be set.\r\n" + m_description;
}

bool CPatternCheck::hasLengthControlMode() const
{
    return static_cast<bool>(m_pattern.findInheritedParameter(Param::SEW_LENGTH_CONTROL_MODE));
}

bool CPatternCheck::anySegmentHas(std::int32_t id) const
{
    for (std::int32_t i = 0; i < m_pattern.getChildCount(); ++i) {
        const AElement* segment = m_pattern.getChild(i);
        if (segment != nullptr && segment->hasOwnParameter(id)) {
            return true;
        }
    }
    return false;
}

void CPatternCheck::checkLms()
{
    const std::int32_t id = Param::SEW_LMS_IS_ACTIVE;
    if (!hasLengthControlMode()) {
        warn(kWarningNeedsCollaborationProperty, id, needsInCombination(Param::SEW_LENGTH_CONTROL_MODE));
    }
    if (!m_pattern.hasOwnParameter(Param::SEW_PATTERN_INITIAL_WIDTH)) {
        warn(kWarningNeedsCollaborationProperty, id, needsInPattern(Param::SEW_PATTERN_INITIAL_WIDTH));
    }
    const std::string opening = "\r\nThis property needs at least one ";
    if (!anySegmentHas(Param::SEW_LMS_CURRENT_LENGTH)) {
        warn(kWarningNeedsCollaborationProperty, id,
             opening + nameOfPatternCheck(Param::SEW_LMS_CURRENT_LENGTH) +
                 " in one Segment as well. Otherwise the length measure system can't work.\r\n" + m_description);
    }
    if (!anySegmentHas(Param::SEW_SEGMENT_CHANGE)) {
        warn(kWarningNeedsCollaborationProperty, id,
             opening + nameOfPatternCheck(Param::SEW_SEGMENT_CHANGE) +
                 " in one Segment as well. Otherwise the recording can't be finished.\r\n" + m_description);
        return;
    }
    for (std::int32_t i = 0; i < m_pattern.getChildCount(); ++i) {
        const AElement* segment = m_pattern.getChild(i);
        if (segment != nullptr && segment->hasOwnParameter(Param::SEW_SEGMENT_CHANGE) &&
            segment->hasOwnParameter(Param::SEW_LMS_CURRENT_LENGTH)) {
            return;
        }
    }
    warn(kWarningNeedsCollaborationProperty, id,
         "\r\n --> property " + nameOfPatternCheck(Param::SEW_SEGMENT_CHANGE) + " found but property " +
             nameOfPatternCheck(Param::SEW_LMS_CURRENT_LENGTH) +
             " missing. It must be in the same segment to hold the recorded length.\r\n" + m_description);
}

void CPatternCheck::checkStitchCounter()
{
    const std::int32_t id = Param::SEW_STITCH_COUNTER_IS_ACTIVE;
    if (!hasLengthControlMode()) {
        warn(kWarningNeedsCollaborationProperty, id, needsInCombination(Param::SEW_LENGTH_CONTROL_MODE) + "\r\n");
    }
    if (!m_pattern.hasOwnParameter(Param::SEW_PATTERN_INITIAL_WIDTH) && m_pattern.hasGeometricReferenceX()) {
        warn(kWarningNeedsCollaborationProperty, id, needsInPattern(Param::SEW_PATTERN_INITIAL_WIDTH));
    }
    const std::int32_t skip = Param::SEW_ACTION_SKIP_FOR_STEP_STITCH_CHARACTERISTIC;
    PARI::CParameterRef skipOnFirst;
    if (const AElement* first = m_pattern.getChild(0)) {
        for (std::int32_t j = 0; j < first->getChildCount() && !skipOnFirst; ++j) {
            const AElement* action = first->getChild(j);
            if (action != nullptr) {
                skipOnFirst = action->findOwnParameter(skip);
            }
        }
    }
    for (std::int32_t i = 1; skipOnFirst && i < m_pattern.getChildCount(); ++i) {
        const AElement* segment = m_pattern.getChild(i);
        if (segment == nullptr || segment->getChildCount() == 0 || segment->getChildCount() > kShortSegmentActions) {
            continue;
        }
        AElement* last = segment->getChild(segment->getChildCount() - 1);
        if (last == nullptr || last->hasOwnParameter(skip)) {
            continue;
        }
        last->addOwnParameter(PARI::CParameterRef(skipOnFirst->clone()));
        warn(kWarningNeedsCollaborationProperty, skip,
             "\r\n -->  We have a pattern with stitch counter function\r\nand on this short segment is "
             "SEW_ACTION_SKIP_FOR_STEP_STITCH_CHARACTERISTIC set\r\nWe need this property in the finish segment on "
             "the last action as well!!!  \r\n" +
                 m_description);
    }
    const std::string change = nameOfPatternCheck(Param::SEW_SEGMENT_CHANGE);
    const std::string amount = nameOfPatternCheck(Param::SEW_STITCH_COUNTER_AMOUNT);
    for (std::int32_t i = 0; i < m_pattern.getChildCount(); ++i) {
        const AElement* segment = m_pattern.getChild(i);
        if (segment != nullptr && segment->hasOwnParameter(Param::SEW_STITCH_COUNTER_AMOUNT) &&
            !segment->hasOwnParameter(Param::SEW_SEGMENT_CHANGE)) {
            warn(kWarningNeedsCollaborationProperty, id,
                 "\r\n -->  " + amount + " without " + change + " found.\r\nThe " + change +
                     " is needed to program the counted stitches into " + amount + "\r\n" + m_description);
        }
    }
}

void CPatternCheck::checkMmCounter()
{
    const PARI::CParameterRef type = m_pattern.findOwnParameter(Param::SEW_PATTERN_TYPE);
    if (!hasValuePatternCheck(type) || type->getValue()->getLong() == kPatternTypeBalancedPatternCheck) {
        return;
    }
    const std::int32_t id = Param::SEW_MM_COUNTER_IS_ACTIVE;
    if (!hasLengthControlMode()) {
        warn(kWarningNeedsCollaborationProperty, id,
             m_description + "  This property needs " + nameOfPatternCheck(Param::SEW_LENGTH_CONTROL_MODE) +
                 " in the Combination as well");
    }
    const std::string change = nameOfPatternCheck(Param::SEW_SEGMENT_CHANGE);
    const std::string amount = nameOfPatternCheck(Param::SEW_MM_COUNTER_AMOUNT);
    for (std::int32_t i = 0; i < m_pattern.getChildCount(); ++i) {
        const AElement* segment = m_pattern.getChild(i);
        if (segment != nullptr && segment->hasOwnParameter(Param::SEW_MM_COUNTER_AMOUNT) &&
            !segment->hasOwnParameter(Param::SEW_SEGMENT_CHANGE)) {
            warn(kWarningNeedsCollaborationProperty, id,
                 "\r\n -->  " + amount + " without " + change + " found.\r\nThe " + change +
                     " is needed to program the measured mm amount into " + amount + "\r\n" + m_description);
        }
    }
}

void CPatternCheck::checkManual()
{
    const std::int32_t id = Param::SEW_MANUAL_IS_ACTIVE;
    if (!hasLengthControlMode()) {
        warn(kWarningNeedsCollaborationProperty, id, needsInCombination(Param::SEW_LENGTH_CONTROL_MODE));
    }
    if (!m_pattern.hasOwnParameter(Param::SEW_PATTERN_INITIAL_WIDTH)) {
        warn(kWarningNeedsCollaborationProperty, id,
             "\r\nThis property needs " + nameOfPatternCheck(Param::SEW_PATTERN_INITIAL_WIDTH) +
                 " in the Pattern as well. Otherwise the pattern with can't be set. " + m_description);
    }
    for (std::int32_t i = 0; i < m_pattern.getChildCount(); ++i) {
        const AElement* segment = m_pattern.getChild(i);
        if (segment == nullptr || segment->hasOwnParameter(Param::SEW_SEGMENT_CHANGE)) {
            continue;
        }
        const std::string name = segment->getTitle();
        warn(kWarningNeedsCollaborationProperty, id,
             "\r\n --> Manual Mode needs " + nameOfPatternCheck(Param::SEW_SEGMENT_CHANGE) + " in segment " + name +
                 " \r\n" + m_description + " || " + name);
    }
}

void CPatternCheck::checkTapering()
{
    if (!m_pattern.hasOwnParameter(Param::SEW_TAPERING_IS_ACTIVE)) {
        for (const std::int32_t id :
             {Param::SEW_PATTERN_TAPERING_ANGLE, Param::SEW_PATTERN_TAPERING_CENTER_LINE_POSITION,
              Param::SEW_PATTERN_TAPERING_LENGTH}) {
            if (m_pattern.removeOwnParameter(id)) {
                warn(kWarningInvalidPropertyIgnored, id,
                     "\r\nThis property needs property <" + nameOfPatternCheck(Param::SEW_TAPERING_IS_ACTIVE) +
                         "> as well. Therefore the invalid property is ignored.\r\n" + m_description);
            }
        }
        return;
    }
    if (!hasLengthControlMode()) {
        warn(kWarningNeedsCollaborationProperty, Param::SEW_TAPERING_IS_ACTIVE,
             needsInCombination(Param::SEW_LENGTH_CONTROL_MODE));
    }
    struct SDefault {
        std::int32_t id;
        float value;
        float min;
        float max;
    };
    for (const SDefault& added : {SDefault{Param::SEW_PATTERN_TAPERING_CENTER_LINE_POSITION, 0.0F, -1.0F, 1.0F},
                                  SDefault{Param::SEW_PATTERN_TAPERING_ANGLE, 45.0F, 1.0F, 89.0F},
                                  SDefault{Param::SEW_PATTERN_TAPERING_LENGTH, 40.0F, 1.0F, 10000.0F}}) {
        if (addFloat(m_pattern, added.id, added.value, added.min, added.max)) {
            warn(kWarningDefaultPropertyAdded, added.id, m_description);
        }
    }
    if (m_pattern.getChildCount() < kTaperingSegments) {
        warn(kWarningInvalidSegmentCount, Param::SEW_TAPERING_IS_ACTIVE,
             "\r\n >>> Tapering needs 3 Segments: Intro, main, finish  <<< \r\n" + m_description);
    }
    addTaperingSegmentProperties();
}

void CPatternCheck::addTaperingSegmentProperties()
{
    const std::string opening = "\r\n >>> Tapering needs ";
    auto addLength = [&](AElement& segment, const char* ending) {
        if (addFloat(segment, Param::SEW_SEGMENT_LENGTH, 9.0F, -10000.0F, 10000.0F)) {
            warn(kWarningReadOnlyPropertyAdded, Param::SEW_SEGMENT_LENGTH,
                 opening + nameOfPatternCheck(Param::SEW_SEGMENT_LENGTH) + ending + m_description);
        }
    };
    if (AElement* first = m_pattern.getChild(0)) {
        addLength(*first, " on the first segment  <<< \r\n");
    }
    if (AElement* main = m_pattern.getChild(1)) {
        const char* ending = " on the main (middle) segment  <<< \r\n";
        if (!main->hasOwnParameter(Param::SEW_SEGMENT_CHANGE)) {
            main->addOwnParameter(makeParameterPatternCheck(Param::SEW_SEGMENT_CHANGE, new PARI::CVariant(false),
                                                            new PARI::CVariant(false), new PARI::CVariant(true)));
            warn(kWarningReadOnlyPropertyAdded, Param::SEW_SEGMENT_CHANGE,
                 opening + nameOfPatternCheck(Param::SEW_SEGMENT_CHANGE) + ending + m_description);
        }
        if (addFloat(*main, Param::SEW_MM_COUNTER_AMOUNT, 10.0F, 0.0F, 100000.0F)) {
            warn(kWarningDefaultPropertyAdded, Param::SEW_MM_COUNTER_AMOUNT,
                 opening + nameOfPatternCheck(Param::SEW_MM_COUNTER_AMOUNT) + ending + m_description);
        }
    }
    if (AElement* last = m_pattern.getChild(2)) {
        addLength(*last, " on the third (last) segment  <<< \r\n");
    }
}

void CPatternCheck::checkSidewayMotion()
{
    const PARI::CParameterRef motion = m_pattern.findOwnParameter(Param::SEW_PATTERN_HAS_SIDEWAY_MOTION);
    if (hasValuePatternCheck(motion) && motion->getValue()->getBool() && !m_pattern.computeHasSidewayMotion()) {
        m_pattern.removeOwnParameter(Param::SEW_PATTERN_HAS_SIDEWAY_MOTION);
    }
}

void CPatternCheck::checkCuttingSpace()
{
    if (m_pattern.hasOwnParameter(Param::SEW_PATTERN_CUTTING_SPACE_SYMETRY_IS_RIGHT) &&
        !m_pattern.hasOwnParameter(Param::SEW_PATTERN_CUTTING_SPACE_WIDTH)) {
        warn(kWarningNeedsCollaborationProperty, Param::SEW_PATTERN_CUTTING_SPACE_SYMETRY_IS_RIGHT,
             m_description + "\r\nThis property needs " + nameOfPatternCheck(Param::SEW_PATTERN_CUTTING_SPACE_WIDTH) +
                 " in the Pattern as well");
    }
}

void CPatternCheck::normalisePresserFootLists()
{
    const PARI::CParameterRef recommendation = m_pattern.findOwnParameter(Param::VXK_PRESSER_FOOT_RECOMMENDATION);
    const PARI::CParameterRef alternatives = m_pattern.getEffectiveParameter(Param::VXK_PRESSER_FOOT_ALTERNATIVES);
    if (!hasValuePatternCheck(recommendation) || !hasValuePatternCheck(alternatives)) {
        return;
    }
    const std::vector<std::string> recommended = splitUpper(recommendation->getValue()->getString());
    std::vector<std::string> others = splitUpper(alternatives->getValue()->getString());
    if (recommended.empty() || others.empty()) {
        return;
    }
    for (const std::string& foot : recommended) {
        const std::string wanted = trimmed(foot);
        others.erase(std::remove(others.begin(), others.end(), wanted), others.end());
    }
    std::vector<std::string> groups[3];
    for (const std::string& other : others) {
        const std::string foot = trimmed(other);
        if (!foot.empty()) {
            groups[groupOf(foot)].push_back(foot);
        }
    }
    std::string joined;
    for (std::vector<std::string>& group : groups) {
        std::sort(group.begin(), group.end());
        for (const std::string& foot : group) {
            joined += (joined.empty() ? "" : ",") + foot;
        }
    }
    alternatives->setDefault(new PARI::CVariant(joined));
}

}  // namespace USP
