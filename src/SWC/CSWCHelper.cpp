/*
 * Forwards queries to one shared sewing processor, does arithmetic on parameters read from it, and
 * filters comma-separated text lists. Callers hand over the processor first; until then lookups
 * give null references, counts of zero or false, and writes of ranges are dropped. The parameter
 * helpers build on two lookups, one for the whole combination and one per pattern, and check for a
 * value before reading it. Results go back through new or cloned parameters, or through layer and
 * limit setters on the caller's own parameter. The list functions split into tokens, filter, and
 * join again.
 */
#include "SWC/CSWCHelper.h"

#include "SWC/CSwcLogicalAxis.h"
#include "SWC/SwcParamIds.h"

#include "USPI/IUniversalSewingProcessor.h"

#include "PARI/CCurrentValueTable.h"
#include "PARI/CParamInfo.h"
#include "PARI/CVariant.h"
#include "TCSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace SWC {

namespace {

constexpr const char* kCSWCHelperSource = "CSWCHelper";

constexpr double kDefaultPresserFootPressure = 0.5;

// Not owned: nothing here deletes it. Null is a valid state that the functions below test for, so
// a caller can withdraw the processor by setting null.
USPI::IUniversalSewingProcessor* g_processor = nullptr;
// The two feed values are independent of the processor; replacing or clearing the pointer leaves
// them as they were.
double g_commandFeed = 0.0;
double g_fabricFeedY = 0.0;

// Half away from zero, to whole multiples of `step`.
double roundTo(double value, double step)
{
    // The step must not be zero, since it is the divisor. With value 1.237 and step 0.01 the
    // quotient 123.7 rounds to 124, giving 1.24.
    return std::round(value / step) * step;
}

// Covers both an empty reference and a parameter that holds null. The reference is tested first
// because the second test goes through it.
bool hasValue(const PARI::CParameterRef& parameter)
{
    return !parameter.isNull() && !parameter->isNull();
}

// Callers establish hasValue() first; nothing is checked here.
double valueOf(const PARI::CParameterRef& parameter)
{
    return parameter->getValue()->getDouble();
}

// Expects a non-null reference, so callers test that beforehand. Both limits must exist and hold
// something; a parameter with only a minimum counts as having no limits.
bool hasLimits(const PARI::CParameterRef& parameter)
{
    return parameter->getMin() != nullptr && parameter->getMax() != nullptr && !parameter->getMin()->isNull() &&
           !parameter->getMax()->isNull();
}

// A new variant of the same kind as `like` (long stays long) holding `value`.
PARI::CVariant* makeLike(const PARI::CVariant& like, double value)
{
    // Rounding instead of truncating keeps a long close to the computed value: 2.7 becomes 3, not
    // 2.
    if (like.isLong()) {
        return new PARI::CVariant(static_cast<std::int32_t>(std::lround(value)));
    }
    // Every kind other than long ends up as a float, so a double loses precision here.
    return new PARI::CVariant(static_cast<float>(value));
}

// The three -1 arguments name no pattern, segment or action, which addresses the combination as a
// whole. Without a processor the reference is null, and hasValue() then answers false.
PARI::CParameterRef combinationParameter(std::int32_t paramId)
{
    return g_processor == nullptr ? PARI::CParameterRef() : g_processor->getControlLinkParameter(paramId, -1, -1, -1);
}

PARI::CParameterRef patternParameter(std::int32_t paramId, std::int32_t pattern)
{
    return g_processor == nullptr ? PARI::CParameterRef()
                                  : g_processor->getControlLinkParameter(paramId, pattern, -1, -1);
}

// A pattern whose type cannot be read is not ignored and therefore takes part in the range
// calculations.
bool isIgnoredPattern(std::int32_t pattern)
{
    const PARI::CParameterRef type = patternParameter(Param::SEW_PATTERN_TYPE, pattern);
    return hasValue(type) && type->getValue()->getLong() == CSWCHelper::kIgnoredPatternType;
}

// A missing value and a value that is not a string both give an empty text, so callers need no
// separate type check.
std::string textOf(const PARI::CParameterRef& parameter)
{
    if (!hasValue(parameter) || !parameter->getValue()->isString()) {
        return {};
    }
    return parameter->getValue()->getString();
}

// The value is a fixed 0; only the two limits carry information. The id is narrowed to 16 bits, so
// it must fit in that range.
PARI::CParameterRef makeRange(std::int32_t paramId, float min, float max)
{
    return PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(paramId), new PARI::CVariant(0.0F),
                                                    new PARI::CVariant(min), new PARI::CVariant(max)));
}

// Nothing is remembered when there is no processor: a range set too early has to be set again once
// the processor is known.
void setRange(std::int32_t paramId, float min, float max)
{
    if (g_processor != nullptr) {
        g_processor->setControlLinkRange(makeRange(paramId, min, max), nullptr, true, true, false);
    }
}

// Strips spaces only; tabs and line ends stay. A text made up of spaces gives an empty string.
std::string trim(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        return {};
    }
    const std::size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

// Keeps empty tokens: "a,,b" gives "a", "" and "b", and an empty list gives one empty token. The
// result therefore has at least one element, which dropTokensContaining() relies on.
std::vector<std::string> splitList(const std::string& list)
{
    std::vector<std::string> tokens;
    std::size_t position = 0;
    // The comparison includes the end so that a trailing comma yields its empty last token. For
    // "a," the positions are 0, 2 and 3; 3 exceeds the size 2 and ends the loop before nextToken()
    // could throw.
    while (position <= list.size()) {
        std::string token;
        position = CSWCHelper::nextToken(position, ',', list, token) + 1;
        tokens.push_back(token);
    }
    return tokens;
}

std::string joinList(const std::vector<std::string>& tokens)
{
    std::string joined;
    for (const std::string& token : tokens) {
        // The comma depends on text already written, not on the token index, so empty tokens at
        // the front leave no trace: "", "a" joins to "a", while "a", "", "b" joins to "a,,b".
        if (!joined.empty()) {
            joined += ',';
        }
        joined += token;
    }
    return joined;
}

// " <value>" with that many decimals.
std::string formatted(double value, int decimals)
{
    char text[64];
    // The size argument bounds the output, so a very long number is cut off instead of running
    // past the buffer.
    std::snprintf(text, sizeof(text), " %.*f", decimals, value);
    return text;
}

}  // namespace

USPI::IUniversalSewingProcessor* CSWCHelper::getProcessor()
{
    return g_processor;
}

void CSWCHelper::setProcessor(USPI::IUniversalSewingProcessor* processor)
{
    g_processor = processor;
}

std::int32_t CSWCHelper::getCurrentPatternIndex()
{
    std::int32_t pattern = -1;
    std::int32_t segment = -1;
    std::int32_t action = -1;
    getCurrentPosition(pattern, segment, action);
    return pattern;
}

std::int32_t CSWCHelper::getCurrentSegmentIndex()
{
    std::int32_t pattern = -1;
    std::int32_t segment = -1;
    std::int32_t action = -1;
    getCurrentPosition(pattern, segment, action);
    return segment;
}

std::int32_t CSWCHelper::getCurrentActionIndex()
{
    std::int32_t pattern = -1;
    std::int32_t segment = -1;
    std::int32_t action = -1;
    getCurrentPosition(pattern, segment, action);
    return action;
}

void CSWCHelper::getCurrentPosition(std::int32_t& pattern, std::int32_t& segment, std::int32_t& action)
{
    // Set before the call, so the caller's old indices cannot be mistaken for a position when
    // there is no processor.
    pattern = -1;
    segment = -1;
    action = -1;
    // Before the processor is known (or after it went) there is no position.
    if (g_processor != nullptr) {
        g_processor->getActualPosition(pattern, segment, action);
    }
}

// Lets a caller pass null for indices it does not need. The values go through locals because the
// reference overload needs all three targets.
void CSWCHelper::getCurrentPosition(std::int32_t* pattern, std::int32_t* segment, std::int32_t* action)
{
    std::int32_t p = -1;
    std::int32_t s = -1;
    std::int32_t a = -1;
    getCurrentPosition(p, s, a);
    if (pattern != nullptr) {
        *pattern = p;
    }
    if (segment != nullptr) {
        *segment = s;
    }
    if (action != nullptr) {
        *action = a;
    }
}

void CSWCHelper::getCurrentPositionText(std::string& text)
{
    // Without a processor the text keeps whatever the caller had in it.
    if (g_processor != nullptr) {
        g_processor->getActualPositionText(text);
    }
}

bool CSWCHelper::rewind(std::int32_t pattern, std::int32_t segment, std::int32_t action, std::int32_t flag)
{
    return g_processor != nullptr && g_processor->rewind(pattern, segment, action, flag);
}

void CSWCHelper::getElementCounts(std::int32_t& patterns, std::int32_t& segments, std::int32_t& actions)
{
    // Zeros make loops over the patterns run no times when there is no processor.
    patterns = 0;
    segments = 0;
    actions = 0;
    if (g_processor != nullptr) {
        g_processor->getActualPositionValidated(patterns, segments, actions);
    }
}

PARI::CParameterRef CSWCHelper::getElementParameter(std::int32_t pattern, std::int32_t segment, std::int32_t action,
                                                    std::int32_t paramId)
{
    return g_processor == nullptr ? PARI::CParameterRef()
                                  : g_processor->getElementOf(pattern, segment, action, paramId);
}

bool CSWCHelper::isValueAllowed(std::int32_t value)
{
    return g_processor != nullptr && g_processor->isValueAllowed(value);
}

bool CSWCHelper::isValueInRange(std::uint32_t value)
{
    return g_processor != nullptr && g_processor->isValueInRange(value);
}

void CSWCHelper::getPositionDetail(std::int32_t& pattern, std::int32_t& segment, std::int32_t& action)
{
    // Unlike getCurrentPosition(), this does not preset the outputs. Without a processor they keep
    // the caller's values, so initialise them before calling.
    if (g_processor != nullptr) {
        g_processor->getPositionDetail(pattern, segment, action);
    }
}

bool CSWCHelper::patternHasCounters()
{
    // The index handed on is -1 when the processor gives no current pattern.
    return g_processor != nullptr && g_processor->patternHasCounters(getCurrentPatternIndex());
}

bool CSWCHelper::hasCurrentAction()
{
    // The flag is checked before the position is asked for; while it is not set, the answer is
    // false whatever the action index would be.
    if (g_processor == nullptr || !g_processor->isProcessorFlagSet()) {
        return false;
    }
    return getCurrentActionIndex() >= 0;
}

bool CSWCHelper::hasValueAndLimits(const PARI::CParameterRef& parameter)
{
    return hasValue(parameter) && hasLimits(parameter);
}

PARI::CParameterRef CSWCHelper::makeBoolParameter(std::int32_t paramId, bool value)
{
    return PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(paramId), new PARI::CVariant(value)));
}

bool CSWCHelper::getParameterRange(double& min, double& max, std::int32_t paramId)
{
    const PARI::CParameterRef parameter = combinationParameter(paramId);
    // On false, both outputs stay untouched, so a caller may preset its own defaults. A value is
    // required even though only the limits are returned.
    if (!hasValue(parameter) || !hasLimits(parameter)) {
        return false;
    }
    min = parameter->getMin()->getDouble();
    max = parameter->getMax()->getDouble();
    return true;
}

bool CSWCHelper::getMachineRangeX(double& min, double& max)
{
    return getParameterRange(min, max, Param::SEW_MACHINE_RANGE_X);
}

bool CSWCHelper::isScalingRestrictionIgnored()
{
    // Read through PARI::getParameter() and not through the processor, so the answer does not
    // depend on the processor being set. A missing value means not ignored.
    const PARI::CParameterRef current = PARI::getParameter(Param::SEW_IGNORE_SCALING_RESTRICTION);
    return hasValue(current) && current->getValue()->getBool();
}

double CSWCHelper::getPresserFootPressure(PARI::CParameterRef& parameter)
{
    const PARI::CParameterRef dedicated = combinationParameter(Param::SEW_DEDICATED_PRESSER_FOOT_PRESSURE);
    // A value alone is not enough: a dedicated pressure without a user layer is passed over in
    // favour of the general one.
    if (hasValue(dedicated) && dedicated->hasLayer(PARI::kLayerUser)) {
        parameter = dedicated;
        return valueOf(dedicated);
    }
    const PARI::CParameterRef pressure = combinationParameter(Param::SEW_PRESSER_FOOT_PRESSURE);
    if (hasValue(pressure)) {
        parameter = pressure;
        return valueOf(pressure);
    }
    // Here `parameter` is left as the caller passed it, since no parameter decided the result.
    return kDefaultPresserFootPressure;
}

bool CSWCHelper::isPresserFootNotFamily()
{
    const PARI::CParameterRef name = PARI::getParameter(Param::VXK_PRESSER_FOOT_NAME);
    // An unknown foot gives false, so true means that a name is present and lacks the text
    // searched for.
    if (!hasValue(name)) {
        return false;
    }
    return textOf(name).find("FAMILY") == std::string::npos;
}

bool CSWCHelper::isLmsFootAvailable()
{
    std::string footName = textOf(PARI::getParameter(Param::SEW_PRESSER_FOOT_LMS_NAME));
    if (footName.empty()) {
        // The default also guards the searches below: an empty search text is found in every
        // string, which would make each foot count as available.
        footName = kDefaultLmsFootName;
    }
    if (textOf(combinationParameter(Param::VXK_PRESSER_FOOT_RECOMMENDATION)).find(footName) != std::string::npos) {
        return true;
    }
    return textOf(combinationParameter(Param::VXK_PRESSER_FOOT_ALTERNATIVES)).find(footName) != std::string::npos;
}

bool CSWCHelper::isScaleXZeroAtFirstPattern()
{
    const PARI::CParameterRef scale = combinationParameter(Param::SEW_SCALE_X);
    // Anything below 0.01 counts as zero. Pattern index 0 is required, so an unknown position (-1)
    // also gives false.
    if (!hasValue(scale) || valueOf(scale) >= 0.01 || getCurrentPatternIndex() != 0) {
        return false;
    }
    std::int32_t patterns = 0;
    std::int32_t segments = 0;
    std::int32_t actions = 0;
    getElementCounts(patterns, segments, actions);
    return actions >= 3;
}

// For example, p = 2 with maximum 4 and q = 3 add up to 5, and the result holds 4. Neither p nor q
// is modified through its setters; the sum goes into a clone.
void CSWCHelper::addParameterValues(PARI::CParameterRef& result, const PARI::CParameterRef& p,
                                    const PARI::CParameterRef& q, bool onlyTemp)
{
    if (!VXK_CHECK(!p.isNull() && !q.isNull() && p->getId() == q->getId(), kCSWCHelperSource, 1340)) {
        result.reset();
        return;
    }
    // Cloned before the value check, so if either value is missing the caller still gets an
    // unchanged copy of p and not a null reference.
    result = PARI::CParameterRef(p->clone());
    if (!hasValue(p) || !hasValue(q)) {
        return;
    }
    double own = 0.0;
    if (onlyTemp) {
        // Only a numeric temp layer counts; anything else adds 0, so the sum is then q's value
        // alone.
        const PARI::CVariant* temp = p->getValue(PARI::kLayerTemp, false);
        own = temp != nullptr && temp->isNumeric() ? temp->getDouble() : 0.0;
    } else {
        own = valueOf(p);
    }
    double sum = valueOf(q) + own;
    // Each limit is applied on its own, so a parameter with just one of them is still bounded.
    // Because the minimum comes last, it wins should the two contradict each other.
    if (p->getMax() != nullptr && !p->getMax()->isNull()) {
        sum = std::min(sum, p->getMax()->getDouble());
    }
    if (p->getMin() != nullptr && !p->getMin()->isNull()) {
        sum = std::max(sum, p->getMin()->getDouble());
    }
    // The kind is taken from p's value, so adding a fractional q to a long p gives a rounded long.
    result->setValue(makeLike(*p->getValue(), sum));
}

void CSWCHelper::snapToResolution(PARI::CParameterRef& parameter, double step)
{
    if (!VXK_CHECK(step > 0.0, kCSWCHelperSource, 898) || parameter.isNull()) {
        return;
    }
    const auto snapped = [step](const PARI::CVariant& value) {
        // The second rounding cuts the result to four decimals, which matters for steps such as
        // 1/3: 0.7 becomes two steps, 0.66667, and then 0.6667. A step finer than 0.0001 therefore
        // has no effect beyond the fourth decimal.
        return makeLike(value, roundTo(roundTo(value.getDouble(), step), 0.0001));
    };
    // Limits that are not run-time limits are left unrounded.
    if (parameter->hasRuntimeLimit() && hasLimits(parameter)) {
        parameter->setRuntimeMin(snapped(*parameter->getMin()));
        parameter->setRuntimeMax(snapped(*parameter->getMax()));
    }
    // Default, user and temp are rounded separately, each from its own value. A layer that answers
    // null or holds no number is skipped, so rounding neither creates layers nor copies one into
    // another.
    const PARI::CVariant* defaultValue = parameter->getValue(PARI::kLayerDefault, false);
    if (defaultValue != nullptr && defaultValue->isNumeric()) {
        parameter->setDefault(snapped(*defaultValue));
    }
    const PARI::CVariant* user = parameter->getValue(PARI::kLayerUser, false);
    if (user != nullptr && user->isNumeric()) {
        parameter->setUserValue(snapped(*user));
    }
    const PARI::CVariant* temp = parameter->getValue(PARI::kLayerTemp, false);
    if (temp != nullptr && temp->isNumeric()) {
        parameter->setValue(snapped(*temp));
    }
}

void CSWCHelper::snapToDivisions(PARI::CParameterRef& parameter, std::int32_t divisions)
{
    // Checked before the division below, which would otherwise divide by zero. A null parameter is
    // caught later, in snapToResolution().
    if (!VXK_CHECK(divisions > 0, kCSWCHelperSource, 885)) {
        return;
    }
    // The double literal keeps this from being an integer division: 4 divisions give a step of
    // 0.25, and a value of 1.3 then snaps to 1.25.
    snapToResolution(parameter, 1.0 / divisions);
}

std::vector<double> CSWCHelper::getNumberList(const PARI::CParameterRef& parameter)
{
    std::vector<double> numbers;
    if (!hasValue(parameter)) {
        return numbers;
    }
    const PARI::CVariant* value = parameter->getValue();
    if (value->isDoubleVector()) {
        numbers = value->getDoubleVector();
    } else if (value->isLongVector()) {
        for (std::int32_t item : value->getLongVector()) {
            numbers.push_back(static_cast<double>(item));
        }
    }
    return numbers;
}

void CSWCHelper::setMinLimit(PARI::CParameter& parameter, float value)
{
    // Read before the static limit changes, so the decision rests on the state the caller passed
    // in. Each setter gets a variant of its own; the two limits do not share one object.
    const bool runtime = parameter.hasRuntimeLimit();
    parameter.setMin(new PARI::CVariant(value));
    if (runtime) {
        parameter.setRuntimeMin(new PARI::CVariant(value));
    }
}

void CSWCHelper::setMaxLimit(PARI::CParameter& parameter, float value)
{
    const bool runtime = parameter.hasRuntimeLimit();
    parameter.setMax(new PARI::CVariant(value));
    if (runtime) {
        parameter.setRuntimeMax(new PARI::CVariant(value));
    }
}

// A null axis gives an extent of zeros. getMillimetresPerStep() sees equal step numbers in it and
// returns its fallback, so the two can be chained without a check in between.
SSwcAxisExtent CSWCHelper::getAxisExtent(CSwcLogicalAxis* axis)
{
    SSwcAxisExtent extent;
    if (axis != nullptr) {
        axis->getMinValue(extent.minMm);
        axis->getMaxValue(extent.maxMm);
        axis->getMinSteps(extent.minSteps);
        axis->getMaxSteps(extent.maxSteps);
    }
    return extent;
}

double CSWCHelper::getMillimetresPerStep(const SSwcAxisExtent& extent, double fallback)
{
    const std::int32_t steps = extent.maxSteps - extent.minSteps;
    if (steps == 0) {
        return fallback;
    }
    // Both differences are taken as absolute values, so an axis that counts backwards still gives
    // a positive result. From -10 mm to 10 mm over steps -200 to 200 it is 20 / 400 = 0.05.
    return std::fabs(static_cast<double>(extent.maxMm) - static_cast<double>(extent.minMm)) / std::abs(steps);
}

void CSWCHelper::maxOverPatterns(PARI::CParameterRef& parameter)
{
    if (!VXK_CHECK(!parameter.isNull(), kCSWCHelperSource, 1400)) {
        return;
    }
    std::int32_t patterns = 0;
    std::int32_t segments = 0;
    std::int32_t actions = 0;
    getElementCounts(patterns, segments, actions);
    // Stays -1 when no pattern contributes a value, and the caller then receives a parameter
    // holding -1.
    double maximum = -1.0;
    for (std::int32_t pattern = 0; pattern < patterns; ++pattern) {
        if (isIgnoredPattern(pattern)) {
            continue;
        }
        const PARI::CParameterRef own = patternParameter(parameter->getId(), pattern);
        if (!hasValue(own)) {
            continue;
        }
        maximum = std::max(roundTo(maximum, 0.001), valueOf(own));
    }
    // The reference is pointed at a new parameter with the same id that carries just the value;
    // limits and layers of the old one are not taken over.
    parameter =
        PARI::CParameterRef(new PARI::CParameter(parameter->getId(), new PARI::CVariant(static_cast<float>(maximum))));
}

// Spans the widest range: patterns allowing 0.5 to 1.5 and 0.8 to 2.0 combine to 0.5 to 2.0, with
// the largest single value as the value. The first pattern whose own scale is fixed ends the
// search and replaces everything gathered up to then.
void CSWCHelper::combineScaleRange(PARI::CParameterRef& parameter)
{
    if (!VXK_CHECK(!parameter.isNull(), kCSWCHelperSource, 1450)) {
        return;
    }
    const std::int32_t id = parameter->getId();
    // The bounds start out inverted so that the first pattern within them replaces both, and so
    // that an untouched pair can be recognised after the loop.
    double combinedMin = 1000.0;
    double combinedMax = -1000.0;
    double combinedValue = 0.0;
    std::int32_t patterns = 0;
    std::int32_t segments = 0;
    std::int32_t actions = 0;
    getElementCounts(patterns, segments, actions);
    for (std::int32_t pattern = 0; pattern < patterns; ++pattern) {
        if (isIgnoredPattern(pattern)) {
            continue;
        }
        // Any id other than SEW_SCALE_X is treated as the Y scale.
        const PARI::CParameterRef scale = patternParameter(
            id == Param::SEW_SCALE_X ? Param::SEW_PATTERN_SCALE_X : Param::SEW_PATTERN_SCALE_Y, pattern);
        if (hasValue(scale) && hasLimits(scale)) {
            const double value = valueOf(scale);
            const double min = scale->getMin()->getDouble();
            const double max = scale->getMax()->getDouble();
            // Fixed means that value, minimum and maximum coincide within 0.01. With 1.0, 1.0 and
            // 1.005 the pattern leaves no room for scaling, so a combined range would promise too
            // much.
            if (std::fabs(value - min) <= 0.01 && std::fabs(value - max) <= 0.01) {
                PARI::CParameterRef fixed(parameter->clone());
                fixed->setMin(new PARI::CVariant(static_cast<float>(min)));
                fixed->setMax(new PARI::CVariant(static_cast<float>(max)));
                // Static and run-time limits are both set here, whereas the combined result below
                // changes only the run-time ones.
                fixed->setRuntimeMin(new PARI::CVariant(static_cast<float>(min)));
                fixed->setRuntimeMax(new PARI::CVariant(static_cast<float>(max)));
                fixed->setValue(new PARI::CVariant(static_cast<float>(value)));
                parameter = fixed;
                return;
            }
        }
        const PARI::CParameterRef own = patternParameter(id, pattern);
        if (hasValue(own) && hasLimits(own)) {
            combinedMin = std::min(combinedMin, roundTo(own->getMin()->getDouble(), 0.01));
            combinedMax = std::max(combinedMax, roundTo(own->getMax()->getDouble(), 0.01));
            combinedValue = std::max(combinedValue, roundTo(valueOf(own), 0.001));
        }
    }
    combinedMin = roundTo(combinedMin, 0.01);
    combinedMax = roundTo(combinedMax, 0.01);
    combinedValue = roundTo(combinedValue, 0.01);
    // True when no pattern supplied a range (1000 against -1000); the result is then the open
    // range 0 to 1000 with value 0.
    if (combinedMin > combinedMax) {
        combinedMin = 0.0;
        combinedMax = 1000.0;
    }
    PARI::CParameterRef combined(parameter->clone());
    combined->setRuntimeMin(new PARI::CVariant(static_cast<float>(combinedMin)));
    combined->setRuntimeMax(new PARI::CVariant(static_cast<float>(combinedMax)));
    combined->setValue(new PARI::CVariant(static_cast<float>(combinedValue)));
    parameter = combined;
}

// This and the six setters after it differ only in the parameter id and share the behaviour of
// setRange(), including doing nothing without a processor.
void CSWCHelper::setMachineRangeFFX(float min, float max)
{
    setRange(Param::SEW_MACHINE_RANGE_FFX, min, max);
}

void CSWCHelper::setMachineRangeX(float min, float max)
{
    setRange(Param::SEW_MACHINE_RANGE_X, min, max);
}

void CSWCHelper::setMachineRangeY(float min, float max)
{
    setRange(Param::SEW_MACHINE_RANGE_Y, min, max);
}

void CSWCHelper::setMaxStepX(float min, float max)
{
    setRange(Param::SEW_MAX_STEP_X, min, max);
}

void CSWCHelper::setMaxStepY(float min, float max)
{
    setRange(Param::SEW_MAX_STEP_Y, min, max);
}

void CSWCHelper::setMinStepX(float min, float max)
{
    setRange(Param::SEW_MIN_STEP_X, min, max);
}

void CSWCHelper::setMinStepY(float min, float max)
{
    setRange(Param::SEW_MIN_STEP_Y, min, max);
}

// An axis from 0 to 100 mm over steps 0 to 2000 gives 0.05. If the step numbers are equal, two
// steps are assumed, so the same travel gives 50 and a warning is traced.
void CSWCHelper::setResolutionOfAxis(double minMillis, double maxMillis, std::int32_t minSteps, std::int32_t maxSteps,
                                     std::int32_t paramId)
{
    const char* name = PARI::CParamInfo::getName(paramId);
    // The name may be null for an id, and building a string from null is not allowed; the number
    // stands in for it in the trace.
    const std::string paramName = name != nullptr ? name : std::to_string(paramId);
    if (minSteps == maxSteps) {
        TCSI::trace(TCSI::Channel::SWC, TCSI::kWarning, TCSI::kDefault,
                    " invalid Ranges ParamId: " + paramName + " MinSteps = " + std::to_string(minSteps) +
                        " MaxSteps = " + std::to_string(maxSteps) + "  --> forced to -1, 1");
        // Must happen before the division below, which would otherwise divide by zero.
        minSteps = -1;
        maxSteps = 1;
    }
    const auto resolution = static_cast<float>(std::fabs((maxMillis - minMillis) / (maxSteps - minSteps)));
    // Value, minimum and maximum are the same number, which pins the parameter to the computed
    // resolution.
    const PARI::CParameterRef parameter(
        new PARI::CParameter(static_cast<std::uint16_t>(paramId), new PARI::CVariant(resolution),
                             new PARI::CVariant(resolution), new PARI::CVariant(resolution)));
    if (g_processor == nullptr) {
        return;
    }
    g_processor->setControlLinkValue(parameter, nullptr, true, true, false, PARI::kLayerTemp);
    // Asked first so that the text is not formatted when the level is off.
    if (TCSI::isTraceLevelEnabled(TCSI::Channel::SWC, TCSI::kInfo)) {
        char steps[48];
        std::snprintf(steps, sizeof(steps), " %4d %4d", static_cast<int>(minSteps), static_cast<int>(maxSteps));
        TCSI::trace(TCSI::Channel::SWC, TCSI::kInfo, TCSI::kDefault,
                    paramName + formatted(resolution, 5) + formatted(minMillis, 3) + formatted(maxMillis, 3) + steps);
    }
}

double CSWCHelper::roundToStep(double value, double step)
{
    return roundTo(value, step);
}

std::int32_t CSWCHelper::roundToInt(double value)
{
    // The cast cuts towards zero, so half is added away from zero first: 2.5 becomes 3 and -2.5
    // becomes -3. The shifted value must fit in 32 bits, as the conversion is undefined otherwise.
    return static_cast<std::int32_t>(value >= 0.0 ? value + 0.5 : value - 0.5);
}

double CSWCHelper::hypotenuse(double a, double b)
{
    return std::sqrt(a * a + b * b);
}

// Carries the range a to b over to c to d, in place. With 0 to 10 onto 20 to 40, 5 becomes 30.
// Nothing is clamped, so 15 becomes 50. The bounds a and b must differ.
void CSWCHelper::mapLinear(float a, float b, float c, float d, float& value)
{
    value = (d - c) / (b - a) * (value - a) + c;
}

void CSWCHelper::mapLinearVariants(const PARI::CVariant* fromMin, const PARI::CVariant* fromMax,
                                   const PARI::CVariant* toMin, const PARI::CVariant* toMax, float& value)
{
    if (fromMin == nullptr || fromMax == nullptr || toMin == nullptr || toMax == nullptr) {
        return;
    }
    const auto bound = [](const PARI::CVariant* variant, float otherwise) {
        return variant->isNumeric() ? variant->getFloat() : otherwise;
    };
    // If none of the four bounds is a number, this maps 0 to 1 onto 0 to 1 and the value comes out
    // unchanged.
    mapLinear(bound(fromMin, 0.0F), bound(fromMax, 1.0F), bound(toMin, 0.0F), bound(toMax, 1.0F), value);
}

std::size_t CSWCHelper::nextToken(std::size_t position, char separator, const std::string& text, std::string& token)
{
    if (position > text.size()) {
        throw std::out_of_range("CSWCHelper::nextToken: position beyond the text");
    }
    // find() answers npos when no separator follows; the minimum turns that into the text's end,
    // so the last token needs no special case.
    const std::size_t end = std::min(text.find(separator, position), text.size());
    // Earlier content of `token` is kept, so a caller that loops needs an empty string for each
    // token, as splitList() has.
    token.append(text, position, end - position);
    return end;
}

void CSWCHelper::keepTokensContaining(const std::string& text, const std::string& list, std::string& result)
{
    std::vector<std::string> kept;
    for (const std::string& token : splitList(list)) {
        if (token.find(text) != std::string::npos) {
            kept.push_back(token);
        }
    }
    // Written only after the list has been read in full, so `result` may be the same string as
    // `list`. Kept tokens retain their spaces.
    result = joinList(kept);
}

bool CSWCHelper::dropTokensContaining(const std::string& text, const std::string& list, std::string& result)
{
    const std::vector<std::string> tokens = splitList(list);
    std::vector<std::string> kept;
    for (const std::string& token : tokens) {
        if (token.find(text) == std::string::npos) {
            kept.push_back(token);
        }
    }
    // The list is never reduced to nothing: dropping "AB" from "AB1,AB2" leaves "AB2" and answers
    // false.
    if (kept.empty()) {
        result = tokens.back();
        return false;
    }
    result = joinList(kept);
    return true;
}

// Spaces around tokens are ignored and the order is that of `list1`. Every match is added, so "b"
// against "b,b" gives "b,b".
void CSWCHelper::intersectTokenLists(const std::string& list1, const std::string& list2, std::string& result)
{
    std::vector<std::string> second;
    for (const std::string& token : splitList(list2)) {
        second.push_back(trim(token));
    }
    std::vector<std::string> common;
    for (const std::string& token : splitList(list1)) {
        const std::string trimmed = trim(token);
        for (const std::string& other : second) {
            if (other == trimmed) {
                common.push_back(trimmed);
            }
        }
    }
    result = joinList(common);
}

void CSWCHelper::intersectWithParameterList(std::string& result, const PARI::CParameterRef& parameter,
                                            const std::string& list)
{
    // Without a value `result` stays as it was; it is not cleared.
    if (hasValue(parameter)) {
        intersectTokenLists(textOf(parameter), list, result);
    }
}

// `replace` overrides whatever the intersection gave. Otherwise the fallback applies if `result`
// is empty afterwards; when the parameter has no value, that test sees the caller's earlier
// content.
void CSWCHelper::intersectWithParameterListOrDefault(std::string& result, const PARI::CParameterRef& parameter,
                                                     const std::string& list, const std::string& fallback,
                                                     const std::string& replacement, bool replace)
{
    intersectWithParameterList(result, parameter, list);
    if (replace) {
        result = replacement;
    } else if (result.empty()) {
        result = fallback;
    }
}

double CSWCHelper::getCommandFeed()
{
    return g_commandFeed;
}

void CSWCHelper::setCommandFeed(double value)
{
    g_commandFeed = value;
}

double CSWCHelper::getFabricFeedY()
{
    return g_fabricFeedY;
}

void CSWCHelper::setFabricFeedY(double value)
{
    g_fabricFeedY = value;
}

}  // namespace SWC
