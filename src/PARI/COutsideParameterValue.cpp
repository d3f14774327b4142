/*
 * Checks what is given for a parameter id and hands back a variant of the id's type, or an empty
 * ref with the reason in `refusal`. Texts and script numbers are first made into a variant and
 * then go through the same `check` as ready values. The range starts as that of the type and is
 * narrowed by the built-in range, the declared limits and last the limits of the id's current
 * parameter. The `admit` functions wrap these checks and pass the reason to a door. Declared
 * limits are shared by all threads under one mutex and count only for checks made after the
 * declaration.
 */
#include "PARI/COutsideParameterValue.h"

#include "PARI/CCurrentValueTable.h"
#include "PARI/CParamInfo.h"
#include "SERI/IStreamer.h"
#include "TCSI/COutsideDoor.h"
#include "TCSI/ModuleChannels.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <mutex>
#include <string_view>

namespace PARI {

namespace {

// Ranges of ids whose owners keep no limits of their own while the value
// drives the machine: what the consumer can do with the value without
// leaving its axis or its scale. Sorted by id; docs/parameters.md,
// "Parameter ranges", lists them with their reasons.
struct SBuiltInRange {
    std::int32_t id;
    double min;
    double max;
};

// The machine observer's counter record holds values below 2^28.
constexpr double kCounterMax = (1 << 28) - 1;
// The thread-tension stepper's step range (0 to 800 steps): a correction or
// adjustment in steps beyond its width only pins every tension to one end.
constexpr double kTensionStepSpan = 800.0;

// Both ends are inclusive, as a number is refused only below `min` or above `max`. An entry can
// narrow the range of the id's type but not widen it.
constexpr SBuiltInRange kBuiltInRanges[] = {
    {161, -30.0, 30.0},  // SEW_FEED_DOG_BALANCE_ADJUSTMENT: 4 steps each, within the feed's +-120
    {257, -kTensionStepSpan, kTensionStepSpan},  // VXK_THREAD_TENSION_ADJUSTMENT
    {300, 0.0, 1.0},                             // VXK_THREAD_TENSION: the scale of the tension curves
    {468, 0.0, kCounterMax},                     // VXK_TIME_POWER_ON
    {471, 0.0, kCounterMax},                     // VXK_TIME_SEWING
    {472, 0.0, kCounterMax},                     // VXK_TIME_EMBROIDERY
    {473, 0.0, kCounterMax},                     // VXK_TIME_ZRG
    {475, 0.0, kCounterMax},                     // VXK_STITCHES_TOTAL_SEWING
    {476, 0.0, kCounterMax},                     // VXK_STITCHES_TOTAL_EMBROIDERY
    {477, 0.0, kCounterMax},                     // VXK_STITCHES_TOTAL_ZRG
    {629, -kTensionStepSpan, kTensionStepSpan},  // SRC_TTA_HIGHER_TENSION_STEPS_OFFSET
    {630, -kTensionStepSpan, kTensionStepSpan},  // SRC_TTA_LOWER_TENSION_STEPS_OFFSET
    {632, -kTensionStepSpan, kTensionStepSpan},  // SRC_TTA_HIGHEST_TENSION_STEPS_OFFSET
};

// The test is strict, so an id listed twice fails as well. `getBuiltInRange` searches by halves
// and would miss entries in an unsorted table; the assertion below turns that into a build error.
constexpr bool isSortedById()
{
    for (std::size_t i = 1; i < std::size(kBuiltInRanges); ++i) {
        if (kBuiltInRanges[i - 1].id >= kBuiltInRanges[i].id) {
            return false;
        }
    }
    return true;
}
static_assert(isSortedById(), "the built-in ranges are sorted by id");

// Gives string literals, so the pointer stays valid for the whole run and can be joined into
// refusal lines.
const char* typeName(std::uint32_t type)
{
    switch (type) {
    case kVarNull:
        return "null";
    case kVarBool:
        return "bool";
    case kVarLong:
        return "long";
    case kVarFloat:
        return "float";
    case kVarString:
        return "string";
    case kVarLongVector:
        return "long vector";
    case kVarDoubleVector:
        return "double vector";
    case kVarStringVector:
        return "string vector";
    case kVarByteArray:
        return "byte array";
    default:
        return "unknown type";
    }
}

// These three types are converted into one another and have a numeric range; every other type must
// match exactly.
bool isScalarType(std::uint32_t type)
{
    return type == kVarBool || type == kVarLong || type == kVarFloat;
}

// Whole numbers as such (2147483647, not 2.14748365e+09), others with the
// digits a float holds.
std::string formatNumber(double value)
{
    char buffer[40];
    // Below 1e15 a double holds every whole number exactly, and the digits fit the buffer with
    // room to spare. Infinities and NaN fail the first test and are printed by the other branch.
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15) {
        std::snprintf(buffer, sizeof buffer, "%.0f", value);
    } else {
        std::snprintf(buffer, sizeof buffer, "%.9g", value);
    }
    return buffer;
}

// Anything that is neither bool nor long is read as a float, so callers first make sure the
// variant is scalar. A double holds every 32-bit integer and every float exactly, so nothing is
// lost here.
double numberOf(const CVariant& value)
{
    switch (value.getType()) {
    case kVarBool:
        return value.getBool() ? 1.0 : 0.0;
    case kVarLong:
        return static_cast<double>(value.getLong());
    default:
        return static_cast<double>(value.getFloat());
    }
}

// A limit the owner applies: a bool, long or float whose number is finite.
bool readLimit(const CVariant* limit, double& number)
{
    if (limit == nullptr || !limit->isScalar()) {
        return false;
    }
    // `number` is written even when the result is false for an infinity or NaN; callers use it
    // only after true.
    number = numberOf(*limit);
    return std::isfinite(number);
}

// Limits declared by owners, by id; guarded by one mutex.
struct SDeclaredLimits {
    bool declared{false};
    double min{0.0};
    double max{0.0};
};

// `declaredLimits` does not lock by itself: whoever touches the table must hold this mutex for the
// whole access.
std::mutex& declaredMutex()
{
    static std::mutex mutex;
    return mutex;
}

// Indexed directly by id, with one entry more than `kParamIdMax` so that the highest id has a
// place too. Being local to the function, the table is built on first use and can be filled during
// static initialization.
std::array<SDeclaredLimits, static_cast<std::size_t>(kParamIdMax) + 1>& declaredLimits()
{
    static std::array<SDeclaredLimits, static_cast<std::size_t>(kParamIdMax) + 1> limits{};
    return limits;
}

// The length counts bytes, not characters: 1024 pass, 1025 are refused. `refusal` gets only the
// reason, beginning with `what`; the caller puts the id in front.
bool isTextAcceptable(const std::string& text, std::string& refusal, const char* what)
{
    if (text.size() > COutsideParameterValue::kMaxTextLength) {
        refusal = std::string(what) + " of " + std::to_string(text.size()) + " bytes is longer than " +
                  std::to_string(COutsideParameterValue::kMaxTextLength);
        return false;
    }
    // A `std::string` can carry a zero byte, but code reading it as a C string would see a shorter
    // text than the one checked.
    if (text.find('\0') != std::string::npos) {
        refusal = std::string(what) + " holds a zero byte";
        return false;
    }
    return true;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The text without the blanks around it.
std::string_view trimmed(const std::string& text)
{
    // The view points into `text` and must not outlive it. A text of blanks only ends as an empty
    // view, which both number parsers refuse.
    std::string_view view(text);
    while (!view.empty() && isBlank(view.front())) {
        view.remove_prefix(1);
    }
    while (!view.empty() && isBlank(view.back())) {
        view.remove_suffix(1);
    }
    return view;
}

// Wholly a decimal integer with an optional sign, within 32 bits.
bool parseWholeLong(std::string_view text, std::int32_t& value)
{
    std::size_t at = 0;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    // An empty text or a lone sign has no digits and is refused.
    if (at == text.size()) {
        return false;
    }
    std::int64_t magnitude = 0;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (c < '0' || c > '9') {
            return false;
        }
        magnitude = magnitude * 10 + (c - '0');
        // Checked after each digit, so that a long row of digits cannot overflow the 64-bit sum.
        // The one extra step up to 2147483648 is let through because it is valid with a minus
        // sign.
        if (magnitude > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) {
            return false;
        }
    }
    const std::int64_t signedValue = negative ? -magnitude : magnitude;
    // Without a minus sign 2147483648 gets as far as this line and is refused here, while
    // -2147483648 passes.
    if (signedValue > std::numeric_limits<std::int32_t>::max()) {
        return false;
    }
    value = static_cast<std::int32_t>(signedValue);
    return true;
}

// Wholly a number (`strtod`'s forms); infinities and NaN come out as such
// and are refused by the range check.
bool parseWholeNumber(std::string_view text, double& value)
{
    if (text.empty()) {
        return false;
    }
    // `strtod` needs a closing zero, which a view into a longer text does not have.
    const std::string copy(text);
    char* end = nullptr;
    errno = 0;
    value = std::strtod(copy.c_str(), &end);
    // `strtod` stops at the first character it cannot use, so "1.5x" ends early and is refused. A
    // zero byte inside the text stops it in the same way.
    return end == copy.c_str() + copy.size();
}

}  // namespace

CVariantRef COutsideParameterValue::check(std::int32_t id, const CVariant* value, std::string& refusal)
{
    return checkWithin(id, value, true, refusal);
}

CVariantRef COutsideParameterValue::checkWithin(std::int32_t id, const CVariant* value, bool withCurrentLimits,
                                                std::string& refusal)
{
    // Comes before anything else because the type and name lookups below rely on a known id.
    if (!CParamInfo::isValidId(id)) {
        refusal = "no parameter has the id " + std::to_string(id);
        return {};
    }
    // A null variant comes back as the same object without any type check, and a null pointer as
    // an empty ref. `refusal` stays unset in both cases, so an empty result alone does not prove a
    // refusal.
    if (value == nullptr || value->isNull()) {
        return CVariantRef(const_cast<CVariant*>(value));
    }
    const std::uint32_t type = CParamInfo::getType(id);
    if (isScalarType(type)) {
        if (!value->isScalar()) {
            refusal = describeId(id) + ": a " + typeName(value->getType()) + " for a " + typeName(type) + " parameter";
            return {};
        }
        const double number = numberOf(*value);
        double min = 0.0;
        double max = 0.0;
        // Without the current limits, a Min or Max under check may lie outside the ones now in
        // force, so a parameter can widen its own limits up to the fixed range.
        if (withCurrentLimits) {
            getRange(id, min, max);
        } else {
            getFixedRange(id, min, max);
        }
        // Must come before the range test: NaN compares false with both bounds and would pass it.
        if (!std::isfinite(number)) {
            refusal = describeId(id) + ": " + formatNumber(number) + " is no number";
            return {};
        }
        // For bool and long ids 1.0 is taken and 1.5 refused. With the range 0..1 of a bool, only
        // 0 and 1 get through both tests.
        if (type != kVarFloat && number != std::trunc(number)) {
            refusal = describeId(id) + ": " + formatNumber(number) + " is not a whole number";
            return {};
        }
        if (number < min || number > max) {
            refusal = describeId(id) + ": " + formatNumber(number) + " is outside " + formatNumber(min) + ".." +
                      formatNumber(max);
            return {};
        }
        // The casts are defined only because the range test has already kept the number within the
        // type. A new variant is made even when the type already matched.
        switch (type) {
        case kVarBool:
            return CVariantRef(new CVariant(number != 0.0));
        case kVarLong:
            return CVariantRef(new CVariant(static_cast<std::int32_t>(number)));
        default:
            return CVariantRef(new CVariant(static_cast<float>(number)));
        }
    }
    // Strings, vectors and byte arrays are never converted, so the types must be equal.
    if (value->getType() != type) {
        refusal = describeId(id) + ": a " + typeName(value->getType()) + " for a " + typeName(type) + " parameter";
        return {};
    }
    // Long vectors and byte arrays pass on their type alone. The elements of a double vector must
    // be finite but are not compared with any range.
    switch (type) {
    case kVarString:
        if (!isTextAcceptable(value->getString(), refusal, "a text")) {
            refusal = describeId(id) + ": " + refusal;
            return {};
        }
        break;
    case kVarStringVector:
        for (const std::string& text : value->getStringVector()) {
            if (!isTextAcceptable(text, refusal, "a text")) {
                refusal = describeId(id) + ": " + refusal;
                return {};
            }
        }
        break;
    case kVarDoubleVector:
        for (const double number : value->getDoubleVector()) {
            if (!std::isfinite(number)) {
                refusal = describeId(id) + ": " + formatNumber(number) + " is no number";
                return {};
            }
        }
        break;
    default:
        break;
    }
    // The caller's own variant is returned here, not a converted one as for scalars.
    return CVariantRef(const_cast<CVariant*>(value));
}

CVariantRef COutsideParameterValue::checkText(std::int32_t id, const std::string& text, std::string& refusal)
{
    if (!CParamInfo::isValidId(id)) {
        refusal = "no parameter has the id " + std::to_string(id);
        return {};
    }
    const std::uint32_t type = CParamInfo::getType(id);
    // Used for bool, long and float only; a string parameter gets `text` with its blanks.
    const std::string_view number = trimmed(text);
    // Lines quote at most the start of a long text.
    const auto quoted = [&text] { return "\"" + text.substr(0, 40) + (text.size() > 40 ? "...\"" : "\""); };
    switch (type) {
    case kVarBool: {
        // The match is exact, so "TRUE", "01" and "1.0" are all refused for a bool id.
        if (number == "true" || number == "1") {
            const CVariantRef value(new CVariant(true));
            return check(id, value.get(), refusal);
        }
        if (number == "false" || number == "0") {
            const CVariantRef value(new CVariant(false));
            return check(id, value.get(), refusal);
        }
        refusal = describeId(id) + ": " + quoted() + " is neither true nor false";
        return {};
    }
    case kVarLong: {
        std::int32_t whole = 0;
        if (!parseWholeLong(number, whole)) {
            refusal = describeId(id) + ": " + quoted() + " is no 32-bit whole number";
            return {};
        }
        // The parser has settled only the form and the 32 bits; `check` still applies the narrower
        // range of the id.
        const CVariantRef value(new CVariant(whole));
        return check(id, value.get(), refusal);
    }
    case kVarFloat: {
        double parsed = 0.0;
        if (!parseWholeNumber(number, parsed)) {
            refusal = describeId(id) + ": " + quoted() + " is no number";
            return {};
        }
        // Tested before the cast below, since casting a double beyond the float range is
        // undefined. "1e39" is finite as a double but refused here.
        if (!std::isfinite(parsed) || std::fabs(parsed) > static_cast<double>(FLT_MAX)) {
            refusal = describeId(id) + ": " + quoted() + " is no finite number";
            return {};
        }
        const CVariantRef value(new CVariant(static_cast<float>(parsed)));
        // A float parameter takes the text's number, not its rounding: the
        // range is checked on what was written.
        double min = 0.0;
        double max = 0.0;
        getRange(id, min, max);
        // With a maximum of 1, the text "1.00000001" would round to 1.0 as a float and pass
        // `check`; compared as a double it is refused.
        if (parsed < min || parsed > max) {
            refusal = describeId(id) + ": " + formatNumber(parsed) + " is outside " + formatNumber(min) + ".." +
                      formatNumber(max);
            return {};
        }
        // The rounded float is checked too, because rounding can carry it over a bound. With a
        // maximum of 268435455, that very number passes above but becomes 268435456 as a float and
        // is refused.
        return check(id, value.get(), refusal);
    }
    case kVarString: {
        const CVariantRef value(new CVariant(text));
        return check(id, value.get(), refusal);
    }
    default:
        refusal = describeId(id) + ": a " + std::string(typeName(type)) + " parameter takes no text";
        return {};
    }
}

CVariantRef COutsideParameterValue::checkNumber(std::int32_t id, double number, std::string& refusal)
{
    if (!CParamInfo::isValidId(id)) {
        refusal = "no parameter has the id " + std::to_string(id);
        return {};
    }
    const std::uint32_t type = CParamInfo::getType(id);
    if (!isScalarType(type)) {
        refusal = describeId(id) + ": a " + std::string(typeName(type)) + " parameter takes no number";
        return {};
    }
    // Must precede the casts, which are undefined for infinities and NaN.
    if (!std::isfinite(number)) {
        refusal = describeId(id) + ": " + formatNumber(number) + " is no number";
        return {};
    }
    // The fraction is dropped toward zero before the type is applied: for a bool id 0.9 and -0.9
    // give false, while 1.2 and 5 give true. `check` alone would refuse 5 for a bool.
    const double truncated = std::trunc(number);
    CVariantRef value;
    switch (type) {
    case kVarBool:
        value.reset(new CVariant(truncated != 0.0));
        break;
    case kVarLong:
        // Compares the truncated number, so 2147483647.9 is still taken as 2147483647. The test
        // must stand before the cast, which is undefined beyond 32 bits.
        if (truncated < static_cast<double>(std::numeric_limits<std::int32_t>::min()) ||
            truncated > static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
            refusal = describeId(id) + ": " + formatNumber(number) + " is beyond 32 bits";
            return {};
        }
        value.reset(new CVariant(static_cast<std::int32_t>(truncated)));
        break;
    default:
        // The float case uses the number itself, not `truncated`, so its fraction is kept as far
        // as a float holds it.
        if (std::fabs(number) > static_cast<double>(FLT_MAX)) {
            refusal = describeId(id) + ": " + formatNumber(number) + " is beyond a float";
            return {};
        }
        value.reset(new CVariant(static_cast<float>(number)));
        break;
    }
    return check(id, value.get(), refusal);
}

CParameterRef COutsideParameterValue::checkParameter(const CParameter& parameter, std::string& refusal)
{
    const std::int32_t id = parameter.getId();
    if (!CParamInfo::isValidId(id)) {
        refusal = "no parameter has the id " + std::to_string(id);
        return {};
    }
    CVariantRef layers[3];
    const EParamLayer order[3] = {kLayerDefault, kLayerUser, kLayerTemp};
    // Layers are checked against the limits of the id's current parameter, not against the Min and
    // Max this parameter brings along. A missing layer is skipped; one refused layer refuses the
    // whole parameter.
    for (std::size_t i = 0; i < 3; ++i) {
        const CVariant* value = parameter.getValue(order[i], false);
        if (value == nullptr) {
            continue;
        }
        layers[i] = check(id, value, refusal);
        if (layers[i].isNull()) {
            return {};
        }
    }
    CVariantRef limits[2];
    const CVariant* given[2] = {parameter.getMin(), parameter.getMax()};
    for (std::size_t i = 0; i < 2; ++i) {
        // A missing or null limit stays empty and is no reason to refuse.
        if (given[i] == nullptr || given[i]->isNull()) {
            continue;
        }
        // Checked against the fixed range only. The current limits would otherwise stop an outside
        // parameter from ever widening them.
        limits[i] = checkWithin(id, given[i], false, refusal);
        if (limits[i].isNull()) {
            refusal = std::string(i == 0 ? "Min: " : "Max: ") + refusal;
            return {};
        }
    }
    CParameterRef checked(new CParameter(parameter.getId(), layers[0].get(), limits[0].get(), limits[1].get()));
    if (!layers[1].isNull()) {
        checked->setUserValue(layers[1].get());
    }
    if (!layers[2].isNull()) {
        checked->setValue(layers[2]->clone());
    }
    return checked;
}

CVariantRef COutsideParameterValue::admit(TCSI::COutsideDoor& door, std::int32_t id, const CVariant* value)
{
    std::string refusal;
    CVariantRef checked = check(id, value, refusal);
    // A missing value also comes back empty, but nothing was refused and `refusal` has no text, so
    // the door stays silent.
    if (checked.isNull() && value != nullptr) {
        door.refuse(refusal);
    }
    return checked;
}

CVariantRef COutsideParameterValue::admitText(TCSI::COutsideDoor& door, std::int32_t id, const std::string& text)
{
    std::string refusal;
    CVariantRef checked = checkText(id, text, refusal);
    // Unlike in `admit`, there is no missing input here: an empty result always comes with a
    // reason.
    if (checked.isNull()) {
        door.refuse(refusal);
    }
    return checked;
}

CVariantRef COutsideParameterValue::admitNumber(TCSI::COutsideDoor& door, std::int32_t id, double number)
{
    std::string refusal;
    CVariantRef checked = checkNumber(id, number, refusal);
    if (checked.isNull()) {
        door.refuse(refusal);
    }
    return checked;
}

CParameterRef COutsideParameterValue::admitParameter(TCSI::COutsideDoor& door, const CParameter& parameter)
{
    std::string refusal;
    CParameterRef checked = checkParameter(parameter, refusal);
    if (checked.isNull()) {
        door.refuse(refusal);
    }
    return checked;
}

void COutsideParameterValue::admitRead(SERI::IStreamer& in, CParameterRef& slot)
{
    // After an earlier read error, or with an empty slot, nothing is checked and the stream keeps
    // its state.
    if (in.getState() != SERI::kStateGood || slot.isNull()) {
        return;
    }
    // Created once on the first read that gets here and shared by all later calls.
    static TCSI::COutsideDoor door(TCSI::Channel::PARI, "Parameter message");
    slot = admitParameter(door, *slot);
    // The slot is already empty on refusal; the format error tells the reader of the message as
    // well.
    if (slot.isNull()) {
        in.setFormatError("Parameter");
    }
}

bool COutsideParameterValue::getRange(std::int32_t id, double& min, double& max)
{
    // On false, `min` and `max` are left as the caller set them.
    if (!getFixedRange(id, min, max)) {
        return false;
    }
    const CParameterRef current = getParameter(id);
    if (!current.isNull()) {
        double limit = 0.0;
        // Limits the other way round leave the owner's clamp to its Max; the
        // door then keeps to the fixed range.
        double lower = min;
        double upper = max;
        // Each limit works alone, so a parameter with only a Max still lowers the upper end.
        if (readLimit(current->getMin(), limit)) {
            lower = std::max(lower, limit);
        }
        if (readLimit(current->getMax(), limit)) {
            upper = std::min(upper, limit);
        }
        // The limits are taken only as a pair that leaves some room. With a fixed range of 0..1
        // and a current Min of 5, `lower` would be 5 and `upper` 1, so 0..1 stays in force.
        if (lower <= upper) {
            min = lower;
            max = upper;
        }
    }
    return true;
}

bool COutsideParameterValue::getFixedRange(std::int32_t id, double& min, double& max)
{
    if (!CParamInfo::isValidId(id)) {
        return false;
    }
    // Non-numeric types leave before the bounds are written.
    switch (CParamInfo::getType(id)) {
    case kVarBool:
        min = 0.0;
        max = 1.0;
        break;
    case kVarLong:
        min = static_cast<double>(std::numeric_limits<std::int32_t>::min());
        max = static_cast<double>(std::numeric_limits<std::int32_t>::max());
        break;
    case kVarFloat:
        min = -static_cast<double>(FLT_MAX);
        max = static_cast<double>(FLT_MAX);
        break;
    default:
        return false;
    }
    double narrowMin = 0.0;
    double narrowMax = 0.0;
    if (getBuiltInRange(id, narrowMin, narrowMax)) {
        min = std::max(min, narrowMin);
        max = std::min(max, narrowMax);
    }
    // Declared limits count only where they overlap the range so far. Declaring 2..5 for an id
    // held to 0..1 would give 2..1, an empty range, so it is ignored; 0.5..5 would give 0.5..1.
    if (getDeclaredLimits(id, narrowMin, narrowMax) && std::max(min, narrowMin) <= std::min(max, narrowMax)) {
        min = std::max(min, narrowMin);
        max = std::min(max, narrowMax);
    }
    return true;
}

void COutsideParameterValue::declareLimits(const CParameter& parameter)
{
    const std::int32_t id = parameter.getId();
    double min = 0.0;
    double max = 0.0;
    // Both limits must be usable and in order, otherwise nothing is recorded. The test against
    // `kParamIdMax` keeps the index inside the table.
    if (!CParamInfo::isValidId(id) || id > kParamIdMax || !isScalarType(CParamInfo::getType(id)) ||
        !readLimit(parameter.getMin(), min) || !readLimit(parameter.getMax(), max) || min > max) {
        return;
    }
    const std::lock_guard<std::mutex> lock(declaredMutex());
    SDeclaredLimits& entry = declaredLimits()[static_cast<std::size_t>(id)];
    // A repeated declaration widens the entry and never narrows it: 0..10 followed by 5..20 gives
    // 0..20. The first one must replace the entry, as its initial zeros would otherwise count as
    // limits.
    if (entry.declared) {
        entry.min = std::min(entry.min, min);
        entry.max = std::max(entry.max, max);
    } else {
        entry = {true, min, max};
    }
}

bool COutsideParameterValue::getDeclaredLimits(std::int32_t id, double& min, double& max)
{
    if (id < 0 || id > kParamIdMax) {
        return false;
    }
    // Both bounds are copied under the lock, so they belong to the same state of the entry even
    // while another thread declares limits.
    const std::lock_guard<std::mutex> lock(declaredMutex());
    const SDeclaredLimits& entry = declaredLimits()[static_cast<std::size_t>(id)];
    if (!entry.declared) {
        return false;
    }
    min = entry.min;
    max = entry.max;
    return true;
}

bool COutsideParameterValue::getBuiltInRange(std::int32_t id, double& min, double& max)
{
    const auto* found = std::lower_bound(std::begin(kBuiltInRanges), std::end(kBuiltInRanges), id,
                                         [](const SBuiltInRange& range, std::int32_t key) { return range.id < key; });
    // The search finds the first id not below the one asked for, which may be another id: 474
    // lands on the entry for 475 and has no range.
    if (found == std::end(kBuiltInRanges) || found->id != id) {
        return false;
    }
    min = found->min;
    max = found->max;
    return true;
}

std::string COutsideParameterValue::describeId(std::int32_t id)
{
    return std::string(CParamInfo::getName(id)) + " (" + std::to_string(id) + ")";
}

}  // namespace PARI
