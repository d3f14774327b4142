/*
 * Answers the sewing screens' questions by reading the parameter table anew on each request; no
 * model here caches an answer. A shared listening base registers for a list of parameter ids and
 * turns a change message into a notification, after which observers ask again. Four models are
 * single instances kept in file-level pointers: getInstance makes and retains them,
 * destroyInstance gives that reference back. The length-control button is built per code instead,
 * and besides reading it also sends change requests. The helpers at the top carry the rules the
 * models share, above all the difference between a parameter that is off and one that has no
 * value.
 */
#include "UICSew/CUICSewSmallModels.h"

#include "UICSew/CUICSewModelRecommendedPresserFootAlert.h"

#include "MACI/CMsgMACSystemModeChanged.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CVariant.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <vector>

namespace UICSew {

namespace {

constexpr std::int32_t kPatternNumber = 582;
constexpr std::int32_t kPointerIndexUICSewSmallModels = 575;
constexpr std::int32_t kDarningLength = 395;
constexpr std::int32_t kPlateWidthRange = 349;
constexpr std::int32_t kScaleX = 215;
constexpr std::int32_t kMachineRangeX = 196;
// The width a pattern of scale 1 takes without a machine range, millimetres.
constexpr double kWidthWithoutRange = 9.0;

// One slot per single instance, null until its getInstance first runs. A slot owns one reference
// to its model.
CUICSewModelHasPatternNumber* g_hasNumber = nullptr;
CUICSewModelIsDarningStitch* g_darning = nullptr;
CUICSewModelStitchPlateAlerted* g_plate = nullptr;
CUICSewModelAttributesChanged* g_attributes = nullptr;

// The stitch settings (and the stitch-regulator settings that only notify),
// listened to in this order.
constexpr std::int32_t kPlateWidth = 67;
constexpr std::int32_t kPlateName = 525;
constexpr std::int32_t kPermanentReverseY = 226;
constexpr std::int32_t kBackStepping = 319;
constexpr std::int32_t kNeedleName = 534;
constexpr std::int32_t kNeedleWidth = 65;
constexpr std::int32_t kMirrorHorizontal = 34;
constexpr std::int32_t kMirrorVertical = 37;
constexpr std::int32_t kElongationFactor = 183;
constexpr std::int32_t kSkipStitches = 213;
constexpr std::int32_t kThreadTension = 14;
constexpr std::int32_t kCuttingSpaceWidth = 128;
constexpr std::int32_t kInsertSecuring = 56;
constexpr std::int32_t kPatternRepeatCount = 23;
constexpr std::int32_t kCombinationRepeatCount = 22;
constexpr std::int32_t kFootPressure = 160;
constexpr std::int32_t kBalanceX = 12;
constexpr std::int32_t kBalanceY = 13;
constexpr std::int32_t kOffsetX = 214;
constexpr std::int32_t kElongationSize = 520;
constexpr std::int32_t kStitchDensity = 521;
constexpr std::int32_t kZrgShotMode = 102;
constexpr std::int32_t kZrgInsertSecuring = 292;
constexpr std::int32_t kZrgTooFastBeep = 101;
constexpr std::int32_t kHasUserSettings = 585;
constexpr std::int32_t kSiblingIndex = 562;
constexpr std::int32_t kTripleStitch = 732;
constexpr std::int32_t kModeIsCombination = 81;
// A change of the presser-foot pressure that counts when nobody serves it.
constexpr double kPressureSlack = 5.0;
// Numbers no further apart than this count as equal, so that float rounding does not pass for a
// changed setting.
constexpr double kNearEnough = 0.0001;

// The length control.
constexpr std::int32_t kLengthControlMode = 82;
constexpr std::int32_t kStitchCounterIsActive = 123;
constexpr std::int32_t kMmCounterIsActive = 314;
constexpr std::int32_t kLmsIsActive = 122;
constexpr std::int32_t kManualIsActive = 61;

// How differs() weighs a setting against its default. kNear takes the numeric distance, kBool the
// truth, kPressure a wider distance under a condition; kText and kAny compare the variants as a
// whole. The scalar kinds also fall back to the whole comparison when either side is not scalar.
enum class ECompare { kNear, kText, kBool, kAny, kPressure };

// The effective value of `id` when it has one.
const PARI::CVariant* effectiveValue(const PARI::CParameterRef& parameter)
{
    // The set test comes first, so callers have a single null to check for "no value in TEMP or
    // below".
    return PARI::isParameterValueSet(parameter, PARI::kLayerTemp, true) ? parameter->getValue(PARI::kLayerTemp, true)
                                                                        : nullptr;
}

// Whether the effective value of `id` differs from its DEFAULT by `compare`;
// false unless it has both.
bool differs(std::int32_t id, ECompare compare)
{
    const PARI::CParameterRef parameter = PARI::getParameter(id);
    const PARI::CVariant* const current = effectiveValue(parameter);
    // The default is looked up in its own layer without falling through. A setting that has no
    // default cannot differ from one and reports false.
    if (current == nullptr || !PARI::isParameterValueSet(parameter, PARI::kLayerDefault, false)) {
        return false;
    }
    const PARI::CVariant* const standard = parameter->getValue(PARI::kLayerDefault, false);
    const bool scalars = current->isScalar() && standard->isScalar();
    switch (compare) {
    case ECompare::kNear:
        if (scalars) {
            // For example 2.5 against a default of 2.5 is 0 apart and unchanged, while 2.6 against
            // 2.5 is about 0.1 apart and counts as changed.
            return std::fabs(static_cast<double>(current->getFloat()) - static_cast<double>(standard->getFloat())) >
                   kNearEnough;
        }
        break;
    case ECompare::kBool:
        if (scalars) {
            return current->getBool() != standard->getBool();
        }
        break;
    case ECompare::kPressure:
        // The slack applies while no receiver is registered for changes of this parameter. With a
        // default of 50, a current 54 is then 4 apart and passes as unchanged, and 56 does not.
        // Once a receiver exists the case falls through to the exact comparison, where 54 differs
        // too.
        if (scalars && PARI::countChangeParameterReceivers(id) == 0) {
            return std::fabs(static_cast<double>(current->getFloat()) - static_cast<double>(standard->getFloat())) >
                   kPressureSlack;
        }
        break;
    case ECompare::kText:
    case ECompare::kAny:
        break;
    }
    // Reached by kText and kAny directly, and by the other kinds when their own test did not
    // apply.
    return !PARI::CVariant::equals(current, standard);
}

// The truth of `id`'s effective value, none without a scalar one.
std::optional<bool> truthOf(std::int32_t id)
{
    // Keeping "no value" apart from false matters to isSelected() of the attributes model, which
    // picks a repeat count for true and for false but skips that check when the mode has no value.
    const PARI::CVariant* const value = effectiveValue(PARI::getParameter(id));
    if (value == nullptr || !value->isScalar()) {
        return std::nullopt;
    }
    return value->getBool();
}

bool isSet(std::int32_t id)
{
    return PARI::isParameterValueSet(PARI::getParameter(id), PARI::kLayerTemp, true);
}

bool inCombinationMode()
{
    // A mode without a scalar value counts as not being a combination.
    const std::optional<bool> combination = truthOf(kModeIsCombination);
    return combination.has_value() && *combination;
}

// Empties the slot before releasing, so code reached from the destructor finds no instance instead
// of one that is going away. An empty slot is left as it is, which makes a second call do nothing.
// The object itself lives on while others still hold references.
template <typename T> void destroy(T*& slot)
{
    if (slot != nullptr) {
        T* const gone = slot;
        slot = nullptr;
        gone->release();
    }
}

}  // namespace

// A derived model passes the ids whose changes should make its observers ask again; nothing here
// polls.
CUICSewListeningModel::CUICSewListeningModel(std::initializer_list<std::int32_t> ids)
{
    for (const std::int32_t id : ids) {
        setListening(id, true);
    }
}

void CUICSewListeningModel::onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message)
{
    // Neither the id nor the new value is looked at, because the models work out their answer from
    // the table when asked. A message without a parameter is dropped.
    if (!message.getParameter().isNull()) {
        notify();
    }
}

bool CUICSewListeningModel::isSet(std::int32_t id)
{
    // The qualification is needed: inside the class the plain name means this member, and the call
    // would recurse without end.
    return UICSew::isSet(id);
}

// ---- pattern number ----------------------------------------------------------------

CUICSewModelHasPatternNumber::CUICSewModelHasPatternNumber()
    : CUICSewListeningModel({kPatternNumber, kPointerIndexUICSewSmallModels})
{
}

// The slot is cleared only if it still points here. After destroyInstance an old object may be
// kept alive by another holder while getInstance has made a new one; its late end must not wipe
// the new pointer.
CUICSewModelHasPatternNumber::~CUICSewModelHasPatternNumber()
{
    if (g_hasNumber == this) {
        g_hasNumber = nullptr;
    }
}

CUICSewModelHasPatternNumber* CUICSewModelHasPatternNumber::getInstance()
{
    if (g_hasNumber == nullptr) {
        g_hasNumber = new CUICSewModelHasPatternNumber;
        // This reference belongs to the slot and is the one destroyInstance releases. Callers get
        // the bare pointer and must retain it themselves to keep it beyond that.
        g_hasNumber->retain();
    }
    return g_hasNumber;
}

void CUICSewModelHasPatternNumber::destroyInstance()
{
    destroy(g_hasNumber);
}

bool CUICSewModelHasPatternNumber::isSelected()
{
    // The presence of a value decides; the number itself is not read.
    return isSet(kPatternNumber);
}

// ---- darning stitch -----------------------------------------------------------------

CUICSewModelIsDarningStitch::CUICSewModelIsDarningStitch() : CUICSewListeningModel({kDarningLength})
{
}

CUICSewModelIsDarningStitch::~CUICSewModelIsDarningStitch()
{
    if (g_darning == this) {
        g_darning = nullptr;
    }
}

CUICSewModelIsDarningStitch* CUICSewModelIsDarningStitch::getInstance()
{
    if (g_darning == nullptr) {
        g_darning = new CUICSewModelIsDarningStitch;
        // The same ownership as for the pattern number: one reference for the slot, none for the
        // caller.
        g_darning->retain();
    }
    return g_darning;
}

void CUICSewModelIsDarningStitch::destroyInstance()
{
    destroy(g_darning);
}

bool CUICSewModelIsDarningStitch::isSelected()
{
    // Having a darning length at all marks the stitch, whatever the length is.
    return isSet(kDarningLength);
}

// ---- stitch plate -----------------------------------------------------------------------

CUICSewModelStitchPlateAlerted::CUICSewModelStitchPlateAlerted() : CUICSewListeningModel({kPlateWidthRange, kScaleX})
{
}

CUICSewModelStitchPlateAlerted::~CUICSewModelStitchPlateAlerted()
{
    if (g_plate == this) {
        g_plate = nullptr;
    }
}

CUICSewModelStitchPlateAlerted* CUICSewModelStitchPlateAlerted::getInstance()
{
    if (g_plate == nullptr) {
        g_plate = new CUICSewModelStitchPlateAlerted;
        g_plate->retain();
    }
    return g_plate;
}

void CUICSewModelStitchPlateAlerted::destroyInstance()
{
    destroy(g_plate);
}

// Compares the width the pattern needs with each opening of the plate. Missing inputs give no
// alert, whereas a plate value that cannot be read as a list of openings gives one.
bool CUICSewModelStitchPlateAlerted::isPressed()
{
    if (!isSet(kMachineRangeX) || !isSet(kScaleX) || !isSet(kPlateWidthRange)) {
        return false;
    }
    const PARI::CParameterRef scaleX = PARI::getParameter(kScaleX);
    const PARI::CVariant* const effective = scaleX->getValue();
    if (!effective->isScalar()) {
        return false;
    }
    double scale = effective->getDouble();
    const PARI::CVariant* const standard = scaleX->getValue(PARI::kLayerDefault, false);
    if (standard != nullptr && standard->isScalar()) {
        // The larger of the current and the default scale counts, so narrowing a pattern below its
        // default does not lift the alert. A current 0.5 with a default of 1.0 is judged as 1.0; a
        // current 1.5 stays 1.5.
        scale = std::max(scale, standard->getDouble());
    }
    const PARI::CParameterRef machine = PARI::getParameter(kMachineRangeX);
    // The fallback when the machine range lacks a usable minimum or maximum: at scale 0.5 it asks
    // for 4.5 mm.
    double needed = kWidthWithoutRange * scale;
    if (!machine->isMaxNull() && !machine->isMinNull() && machine->getMax()->isScalar() &&
        machine->getMin()->isScalar()) {
        // The span of the range is scaled, not its ends: -4.5 to 4.5 at scale 1 needs 9.0.
        needed = (machine->getMax()->getDouble() - machine->getMin()->getDouble()) * scale;
    }
    const PARI::CVariant* const plate = PARI::getParameter(kPlateWidthRange)->getValue();
    if (!plate->isDoubleVector()) {
        return true;
    }
    const std::vector<double>& ranges = plate->getDoubleVector();
    // The list holds pairs of lower and upper edge; an odd last entry has no partner and is
    // skipped. One opening that is wide enough suffices, and widths are not added up. With 9.0
    // needed, a single pair -2.75 and 2.75 gives 5.5 and the loop runs out, while -4.5 and 4.5
    // ends it with no alert.
    for (std::size_t i = 0; i + 1 < ranges.size(); i += 2) {
        if (ranges[i + 1] - ranges[i] >= needed) {
            return false;
        }
    }
    // An empty list also ends here and alerts.
    return true;
}

// ---- attributes changed ------------------------------------------------------------------

CUICSewModelAttributesChanged::CUICSewModelAttributesChanged()
    : CUICSewListeningModel({kPlateWidth,       kPlateName,          kPermanentReverseY,
                             kBackStepping,     kNeedleName,         kNeedleWidth,
                             kMirrorHorizontal, kMirrorVertical,     kElongationFactor,
                             kSkipStitches,     kThreadTension,      kCuttingSpaceWidth,
                             kInsertSecuring,   kPatternRepeatCount, kCombinationRepeatCount,
                             kFootPressure,     kBalanceX,           kBalanceY,
                             kOffsetX,          kElongationSize,     kStitchDensity,
                             kZrgShotMode,      kZrgInsertSecuring,  kZrgTooFastBeep,
                             kHasUserSettings,  kSiblingIndex,       kTripleStitch}),
      m_footAlert(CUICSewModelRecommendedPresserFootAlert::getInstance())
{
    // A reference of the model's own, besides the one the alert's getInstance may hold, so
    // footAlert() stays valid for as long as this model lives.
    m_footAlert->retain();
}

CUICSewModelAttributesChanged::~CUICSewModelAttributesChanged()
{
    if (g_attributes == this) {
        g_attributes = nullptr;
    }
    // The process's alert goes with the model that made it.
    const bool own = CUICSewModelRecommendedPresserFootAlert::existingInstance() == m_footAlert;
    // Whether the alert is still the current instance has to be settled before this release, as
    // the pointer may be dead afterwards. If another alert has taken its place, that one is left
    // alone.
    m_footAlert->release();
    if (own) {
        CUICSewModelRecommendedPresserFootAlert::destroyInstance();
    }
}

CUICSewModelAttributesChanged* CUICSewModelAttributesChanged::getInstance()
{
    if (g_attributes == nullptr) {
        g_attributes = new CUICSewModelAttributesChanged;
        g_attributes->retain();
    }
    return g_attributes;
}

void CUICSewModelAttributesChanged::destroyInstance()
{
    destroy(g_attributes);
}

// Runs through groups of checks and stops at the first difference. Between the groups stand the
// tests that depend on a mode, so the tables are split where those belong in the sequence.
// Settings without both a value and a default do not count.
bool CUICSewModelAttributesChanged::isSelected()
{
    struct SCheck {
        std::int32_t id;
        ECompare compare;
    };
    // In this order, up to the user settings of a single pattern.
    static constexpr SCheck kFirst[] = {
        {kPlateWidth, ECompare::kNear},        {kPlateName, ECompare::kText},     {kNeedleName, ECompare::kText},
        {kPermanentReverseY, ECompare::kBool}, {kSiblingIndex, ECompare::kNear},  {kTripleStitch, ECompare::kNear},
        {kBackStepping, ECompare::kBool},      {kBalanceX, ECompare::kNear},      {kBalanceY, ECompare::kNear},
        {kFootPressure, ECompare::kPressure},  {kNeedleWidth, ECompare::kNear},   {kThreadTension, ECompare::kNear},
        {kMirrorHorizontal, ECompare::kAny},   {kMirrorVertical, ECompare::kAny},
    };
    // Checked after the user-settings flag.
    static constexpr SCheck kSecond[] = {
        {kElongationFactor, ECompare::kNear},
        {kSkipStitches, ECompare::kNear},
        {kCuttingSpaceWidth, ECompare::kNear},
    };
    // Checked after the securing stitches.
    static constexpr SCheck kThird[] = {
        {kElongationSize, ECompare::kNear},
        {kStitchDensity, ECompare::kNear},
        {kOffsetX, ECompare::kNear},
    };
    // Takes the array by reference, which keeps its length, so one lambda serves tables of
    // different sizes.
    const auto anyDiffers = [](const auto& checks) {
        return std::any_of(std::begin(checks), std::end(checks),
                           [](const SCheck& check) { return differs(check.id, check.compare); });
    };
    if (anyDiffers(kFirst)) {
        return true;
    }
    const std::optional<bool> userSettings = truthOf(kHasUserSettings);
    const std::optional<bool> combination = truthOf(kModeIsCombination);
    // Needs both flags to have a value: user settings on and combination explicitly off. A
    // combination mode without a value does not pass as off here.
    if (userSettings.has_value() && combination.has_value() && *userSettings && !*combination) {
        return true;
    }
    if (anyDiffers(kSecond)) {
        return true;
    }
    // The -1 matches neither of the sub modes tested below, so if the call leaves it untouched the
    // securing stitches are still compared. The run mode is fetched along with it but plays no
    // part.
    std::int32_t runMode = -1;
    std::int32_t subMode = -1;
    MACI::CMsgMACSystemModeChanged::getCurrentSystemMode(runMode, subMode);
    if (subMode != kSubModeFreeHand && subMode != kSubModeZrgSewing && differs(kInsertSecuring, ECompare::kAny)) {
        return true;
    }
    if (anyDiffers(kThird)) {
        return true;
    }
    if (combination.has_value()) {
        // The mode picks which repeat count is relevant: true compares the combination's, false
        // the single pattern's. The other one may differ without effect.
        return differs(*combination ? kCombinationRepeatCount : kPatternRepeatCount, ECompare::kAny);
    }
    return false;
}

// ---- length-control buttons ------------------------------------------------------------

CUICSewModelLengthControlMode::CUICSewModelLengthControlMode(std::int32_t code)
    : CUICSewListeningModel({kLengthControlMode, kStitchCounterIsActive, kModeIsCombination}), m_code(code)
{
}

bool CUICSewModelLengthControlMode::isPressed()
{
    const PARI::CVariant* const mode = effectiveValue(PARI::getParameter(kLengthControlMode));
    // Tells the two selected states of the toggle apart: code 5 is selected in modes 2 and 3, but
    // pressed in mode 3 alone.
    return m_code == 5 && mode != nullptr && mode->isScalar() && mode->getLong() == 3;
}

bool CUICSewModelLengthControlMode::isEnabled()
{
    // In a combination the buttons are disabled whatever their code.
    if (inCombinationMode()) {
        return false;
    }
    if (m_code >= 3 && m_code <= 5) {
        // Having a value is enough, even false; otherwise a counter that is off could not be
        // switched on from its own button.
        return isSet(kStitchCounterIsActive);
    }
    if (!isSet(kLengthControlMode)) {
        return false;
    }
    switch (m_code) {
    case 0:
    case 1:
        // One of the three having a value is enough, again regardless of whether it is on.
        return isSet(kMmCounterIsActive) || isSet(kLmsIsActive) || isSet(kManualIsActive);
    case 2:
        return isSet(kManualIsActive);
    case 6:
        return true;
    default:
        return false;
    }
}

bool CUICSewModelLengthControlMode::isSelected()
{
    // The column does not depend on the mode's number: outside a combination, a value in one of
    // these five parameters selects it.
    if (m_code == 6) {
        return !inCombinationMode() && (isSet(kMmCounterIsActive) || isSet(kLmsIsActive) || isSet(kManualIsActive) ||
                                        isSet(kStitchCounterIsActive) || isSet(kLengthControlMode));
    }
    const PARI::CVariant* const mode = effectiveValue(PARI::getParameter(kLengthControlMode));
    if (mode == nullptr || !mode->isScalar()) {
        return false;
    }
    // Maps the mode to the buttons that light up. Codes 0 to 4 exclude one another, and 5 joins 3
    // or 4: mode 2 selects 3 and 5, mode 4 selects 2 alone, mode 7 selects 1 like mode 1.
    switch (mode->getLong()) {
    case 1:
    case 7:
        return m_code == 1;
    case 2:
        return m_code == 3 || m_code == 5;
    case 3:
        return m_code == 4 || m_code == 5;
    case 4:
        return m_code == 2;
    case 5:
    case 6:
        return m_code == 0;
    default:
        return false;
    }
}

// The code decides what is requested, not the value passed in. Nothing is stored here; the
// button's look follows once the parameters themselves have changed.
void CUICSewModelLengthControlMode::setValue(float /*value*/)
{
    // The opposite of the flag's truth (a flag without a value counts as off).
    const auto toggle = [this](std::int32_t id) {
        const std::optional<bool> truth = truthOf(id);
        sendMsgPARChangeParameter(id, !(truth.has_value() && *truth));
    };
    switch (m_code) {
    case 0:
        // The millimetre counter takes precedence when it has a value, otherwise the other flag is
        // toggled.
        toggle(isSet(kMmCounterIsActive) ? kMmCounterIsActive : kLmsIsActive);
        break;
    case 1:
        // Picks the flag as code 0 does, but switches it off instead of toggling, so a repeated
        // press asks for the same state.
        sendMsgPARChangeParameter(isSet(kMmCounterIsActive) ? kMmCounterIsActive : kLmsIsActive, false);
        break;
    case 2:
        sendMsgPARChangeParameter(kManualIsActive, true);
        break;
    case 3:
        sendMsgPARChangeParameter(kStitchCounterIsActive, true);
        break;
    case 4:
        sendMsgPARChangeParameter(kStitchCounterIsActive, false);
        break;
    case 5:
        toggle(kStitchCounterIsActive);
        break;
    // Code 6, the column, sends nothing.
    default:
        break;
    }
}

}  // namespace UICSew
