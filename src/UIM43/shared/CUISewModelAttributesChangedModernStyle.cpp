/*
 * Answers whether current parameter values deviate from their default layer, by running tables of
 * checks and a few rules that depend on the mode. Nothing is cached: isSelected reads the
 * parameter table on each call and stops at the first deviation. The constructor subscribes to the
 * watched parameters, and a change message merely passes a notification on, after which observers
 * ask again.
 */
#include "UIM43/shared/CUISewModelAttributesChangedModernStyle.h"

#include "MACI/CMsgMACSystemModeChanged.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CVariant.h"

#include <cmath>
#include <iterator>
#include <optional>

namespace UIM43 {

namespace {

CUISewModelAttributesChangedModernStyle* s_instance = nullptr;

// Subscribed in this order.
constexpr std::int32_t kWatched[] = {226, 319, 34,  37,  183, 213, 128, 56,  23,  22,  12,  13,  408,
                                     617, 618, 214, 520, 521, 102, 292, 101, 334, 338, 585, 562, 732};

constexpr std::int32_t kInsertSecuringStitchesId = 56;
constexpr std::int32_t kPatternHasUserSettingsId = 585;
constexpr std::int32_t kPatternRepeatCountId = 23;
constexpr std::int32_t kCombinationRepeatCountId = 22;
// Scales a difference so that truncation drops what lies under 0.0001: 0.00005 becomes 0.5 and
// then 0, which is equal; 0.00025 becomes 2.5 and then 2, which differs.
constexpr float kNearScale = 10000.0f;

// How two scalar values are compared; values that are not scalar are compared as a whole, whatever
// is chosen here.
enum class ECompare { kInteger, kBool, kNear, kExact };

struct SCheck {
    std::int32_t id;
    ECompare compare;
};

// Checked in this order up to the combination-mode rule.
constexpr SCheck kChecksBefore[] = {
    {732, ECompare::kInteger}, {226, ECompare::kBool}, {562, ECompare::kNear}, {319, ECompare::kBool},
    {12, ECompare::kNear},     {13, ECompare::kNear},  {408, ECompare::kNear}, {617, ECompare::kNear},
    {618, ECompare::kNear},    {34, ECompare::kExact}, {37, ECompare::kExact},
};
// Then these, up to the securing stitches.
constexpr SCheck kChecksAfter[] = {
    {183, ECompare::kNear}, {334, ECompare::kNear}, {338, ECompare::kNear},
    {213, ECompare::kNear}, {128, ECompare::kNear},
};
constexpr SCheck kChecksLast[] = {{520, ECompare::kNear}, {521, ECompare::kNear}};

// The parameter holds a value, its DEFAULT layer alone holds one, and the two differ by `compare`.
bool differs(std::int32_t id, ECompare compare)
{
    const PARI::CParameterRef parameter = PARI::getParameter(id);
    // Without both a current value and a default there is nothing to compare, and the parameter
    // counts as unmodified.
    if (!PARI::isParameterValueSet(parameter) || !PARI::isParameterValueSet(parameter, PARI::kLayerDefault, false)) {
        return false;
    }
    const PARI::CVariant* const current = parameter->getValue();
    const PARI::CVariant* const standard = parameter->getValue(PARI::kLayerDefault, false);
    // One non-scalar side is enough to take this path, which keeps the scalar getters below from
    // being used on such a value.
    if (!current->isScalar() || !standard->isScalar()) {
        return !PARI::CVariant::equals(current, standard);
    }
    switch (compare) {
    case ECompare::kInteger:
        return current->getLong() != standard->getLong();
    case ECompare::kBool:
        return current->getBool() != standard->getBool();
    case ECompare::kNear:
        // A difference below 0.0001 is rounding, not a change.
        return std::trunc(std::fabs(current->getFloat() - standard->getFloat()) * kNearScale) != 0.0f;
    case ECompare::kExact:
        // Leaves the switch for the plain float comparison at the end, where even the smallest
        // difference counts.
        break;
    }
    return current->getFloat() != standard->getFloat();
}

// An empty range gives false; otherwise the first deviation ends the walk.
bool anyDiffers(const SCheck* begin, const SCheck* end)
{
    for (const SCheck* check = begin; check != end; ++check) {
        if (differs(check->id, check->compare)) {
            return true;
        }
    }
    return false;
}

// The bool value of `id`, none without a scalar value.
std::optional<bool> boolOf(std::int32_t id)
{
    const PARI::CParameterRef parameter = PARI::getParameter(id);
    if (!PARI::isParameterValueSet(parameter) || !parameter->getValue()->isScalar()) {
        // Kept apart from false, because isSelected treats an unknown mode differently from a mode
        // that is off.
        return std::nullopt;
    }
    return parameter->getValue()->getBool();
}

std::int32_t currentSubMode()
{
    // Stays -1 if the call writes nothing; that equals neither stitch-regulator sub mode, so the
    // securing stitches would then count.
    std::int32_t runMode = -1;
    std::int32_t subMode = -1;
    MACI::CMsgMACSystemModeChanged::getCurrentSystemMode(runMode, subMode);
    return subMode;
}

}  // namespace

CUISewModelAttributesChangedModernStyle* CUISewModelAttributesChangedModernStyle::getInstance()
{
    if (s_instance == nullptr) {
        s_instance = new CUISewModelAttributesChangedModernStyle();
        // The reference that keeps the model alive between users; destroyInstance gives it back.
        s_instance->retain();
    }
    return s_instance;
}

void CUISewModelAttributesChangedModernStyle::destroyInstance()
{
    CUISewModelAttributesChangedModernStyle* const instance = s_instance;
    // Cleared first, so that nobody can fetch the model through getInstance() while it is being
    // released.
    s_instance = nullptr;
    if (instance != nullptr) {
        instance->release();
    }
}

CUISewModelAttributesChangedModernStyle::CUISewModelAttributesChangedModernStyle()
{
    // An id used in a check table needs its entry in this list too, or a change of it alone would
    // not make the observers ask again.
    for (const std::int32_t id : kWatched) {
        setListening(id, true);
    }
}

CUISewModelAttributesChangedModernStyle::~CUISewModelAttributesChangedModernStyle()
{
    // Matters when the last reference goes by another way than destroyInstance, which has already
    // cleared the pointer.
    if (s_instance == this) {
        s_instance = nullptr;
    }
}

// The steps form one long "or", so their order decides how early the answer is found, not what it
// is.
bool CUISewModelAttributesChangedModernStyle::isSelected()
{
    if (anyDiffers(std::begin(kChecksBefore), std::end(kChecksBefore))) {
        return true;
    }
    const std::optional<bool> combination = boolOf(kModeIsCombinationId);
    const std::optional<bool> userSettings = boolOf(kPatternHasUserSettingsId);
    // The user-settings flag counts only when the combination mode is known to be off; if either
    // value is unknown, the rule is passed over.
    if (combination && userSettings && *userSettings && !*combination) {
        return true;
    }
    if (anyDiffers(std::begin(kChecksAfter), std::end(kChecksAfter))) {
        return true;
    }
    const std::int32_t subMode = currentSubMode();
    // A deviation of the securing stitches is ignored in sub modes 5 and 6; the later checks still
    // run there.
    if (differs(kInsertSecuringStitchesId, ECompare::kExact) && subMode != kSubModeFreeHand &&
        subMode != kSubModeZrgSewing) {
        return true;
    }
    if (anyDiffers(std::begin(kChecksLast), std::end(kChecksLast))) {
        return true;
    }
    // Each mode has its own repeat count: 23 is compared outside a combination, 22 within one.
    // With the mode unknown neither is, and the answer is false.
    if (combination && !*combination && differs(kPatternRepeatCountId, ECompare::kExact)) {
        return true;
    }
    return combination && *combination && differs(kCombinationRepeatCountId, ECompare::kExact);
}

void CUISewModelAttributesChangedModernStyle::onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& /*message*/)
{
    notifyObservers();
}

}  // namespace UIM43
