/*
 * Turns raw machine parameters into flags, levels and formatted texts for display. isReady()
 * fetches the adapter of each id, observes those it finds and runs a first recompute(); after that
 * an adapter change arrives in modelChanged(), which recomputes and then notifies the model's own
 * observers. Subclasses address adapters by position in the id list of their constructor, so that
 * list and the adapter(n) indices must be changed together. terminate() undoes the build and gives
 * up the self-reference. The exception handler at the end stands apart and reads its parameter
 * directly for each message.
 */
#include "UICSew/CUICSewFeatureModels.h"

#include "UICI/CUIParamAdapter.h"
#include "UICI/CUIParameters.h"

#include "PARI/CCurrentValueTable.h"
#include "PARI/CVariant.h"

#include "OSSI/Assert.h"

#include <cmath>
#include <cstdio>

namespace UICSew {

namespace {

constexpr std::int32_t kLengthControlMode = 82;
constexpr std::int32_t kStitchCounterIsActive = 123;
constexpr std::int32_t kManualIsActive = 61;
constexpr std::int32_t kTaperingIsActive = 301;
constexpr std::int32_t kFootRecognized = 369;
constexpr std::int32_t kFootWarningLevel = 178;
constexpr std::int32_t kFootUpperFeed = 357;
constexpr std::int32_t kUpperFeedIsActivated = 325;
constexpr std::int32_t kScaleY = 216;
constexpr std::int32_t kScaleX = 215;
constexpr std::int32_t kMachineRangeX = 196;
constexpr std::int32_t kFootWidthRange = 359;
// Both the smallest display step and the fallback for the machine width, in millimetres.
constexpr float kNarrowest = 5.5f;
constexpr std::int32_t kScaleMeasureY = 227;

// Visibility stands for "the parameter has a value"; a null adapter, before the build or for an id
// that was not found, counts as having none.
bool hasValue(UICI::CUIParamAdapter* adapter)
{
    return adapter != nullptr && adapter->isVisible();
}

// Truncates toward zero, so 1.9 gives 1. NaN has to be caught first, because fmin would drop it
// and yield 2.0e9; the clamp keeps the cast within 32 bits, outside which it is undefined.
std::int32_t whole(float value)
{
    if (!(value == value)) {
        return 0;
    }
    return static_cast<std::int32_t>(std::fmax(-2.0e9f, std::fmin(2.0e9f, value)));
}

}  // namespace

// ---- the common part ----------------------------------------------------------

CUICSewParamFollower::CUICSewParamFollower(UICI::CUIParameters* parameters, std::initializer_list<std::int32_t> ids,
                                           const char* source)
    : m_parameters(parameters), m_ids(ids)
{
    VXK_CHECK(parameters != nullptr, source, 1);
}

CUICSewParamFollower::~CUICSewParamFollower()
{
    dropAdapters();
}

bool CUICSewParamFollower::isReady()
{
    m_reference.take(*this);
    // An empty list means not built yet, so a repeated call does not retain and observe the
    // adapters twice.
    if (m_adapters.empty() && m_parameters != nullptr) {
        for (const std::int32_t id : m_ids) {
            UICI::CUIParamAdapter* const found = m_parameters->adapter(id);
            if (found != nullptr) {
                found->retain();
                found->addObserver(this);
            }
            // A missing adapter is stored as null, so that position n still belongs to the n-th
            // id.
            m_adapters.push_back(found);
        }
        // First values, before any adapter has changed. The base constructor could not do this, as
        // the virtual call would not reach the subclass there.
        recompute();
    }
    return true;
}

// Observing ends before the release, which may be the adapter's last. Clearing the list lets the
// destructor call this again after terminate(), and makes adapter(n) return null.
void CUICSewParamFollower::dropAdapters()
{
    for (UICI::CUIParamAdapter* held : m_adapters) {
        if (held != nullptr) {
            held->removeObserver(this);
            held->release();
        }
    }
    m_adapters.clear();
}

void CUICSewParamFollower::terminate()
{
    dropAdapters();
    // May be the last reference.
    m_reference.give(*this);
}

void CUICSewParamFollower::modelChanged()
{
    // Recomputed first, so that observers reading back during the notification get the new state.
    recompute();
    notifyObservers();
}

// ---- length control -------------------------------------------------------------

CUICSewModelHasLengthControlFeature::CUICSewModelHasLengthControlFeature(UICI::CUIParameters* parameters)
    : CUICSewParamFollower(parameters, {kLengthControlMode, kStitchCounterIsActive},
                           "CUICSewModelHasLengthControlFeature")
{
}

float CUICSewModelHasLengthControlFeature::value()
{
    // The first id alone decides the value; a change of the second still notifies observers.
    return hasValue(adapter(0)) ? 1.0f : 0.0f;
}

// ---- manual segments --------------------------------------------------------------

CUICSewModelIsManualSegmentFeatureActive::CUICSewModelIsManualSegmentFeatureActive(UICI::CUIParameters* parameters)
    : CUICSewParamFollower(parameters, {kManualIsActive, kTaperingIsActive}, "CUICSewModelIsManualSegmentFeatureActive")
{
    setListening(kManualIsActive, true);
    setListening(kTaperingIsActive, true);
}

// Tapering is tested first, so with both features on the result is 2, not 1.
float CUICSewModelIsManualSegmentFeatureActive::value()
{
    if (m_hidden) {
        return 0.0f;
    }
    UICI::CUIParamAdapter* const manual = adapter(0);
    UICI::CUIParamAdapter* const tapering = adapter(1);
    if (hasValue(tapering) && tapering->isSelected()) {
        return 2.0f;
    }
    if (hasValue(manual) && manual->isSelected()) {
        return 1.0f;
    }
    return 0.0f;
}

// Only 0 acts, by hiding the feature without touching the parameters; other values are ignored and
// do not end the hiding.
void CUICSewModelIsManualSegmentFeatureActive::setValue(float value)
{
    if (value == 0.0f) {
        m_hidden = true;
        notifyObservers();
    }
}

// A change message for either id ends the hiding, whatever the new value is. Observers are told
// here only if the feature was hidden.
void CUICSewModelIsManualSegmentFeatureActive::onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message)
{
    const PARI::CParameterRef& parameter = message.getParameter();
    if (parameter.isNull() || (parameter->getId() != kManualIsActive && parameter->getId() != kTaperingIsActive)) {
        return;
    }
    if (m_hidden) {
        m_hidden = false;
        notifyObservers();
    }
}

// ---- presser-foot warning -------------------------------------------------------------

CUICSewModelPresserFootWarning::CUICSewModelPresserFootWarning(UICI::CUIParameters* parameters)
    : CUICSewParamFollower(parameters, {kFootRecognized, kFootWarningLevel, kFootUpperFeed, kUpperFeedIsActivated},
                           "CUICSewModelPresserFootWarning")
{
}

// The upper feed is tested first, so level 2 wins when both conditions hold. A foot feed of 0 with
// the feed switched on (1) gives 2; a recognised value of 0 with a positive warning level gives 1.
// A pair with a missing value cannot raise its warning.
void CUICSewModelPresserFootWarning::recompute()
{
    UICI::CUIParamAdapter* const recognized = adapter(0);
    UICI::CUIParamAdapter* const level = adapter(1);
    UICI::CUIParamAdapter* const footFeed = adapter(2);
    UICI::CUIParamAdapter* const feedOn = adapter(3);
    if (hasValue(footFeed) && hasValue(feedOn) && whole(footFeed->value()) != 1 && whole(feedOn->value()) == 1) {
        m_level = 2;
    } else if (hasValue(recognized) && hasValue(level) && whole(recognized->value()) == 0 && level->value() > 0.0f) {
        m_level = 1;
    } else {
        m_level = 0;
    }
}

// ---- stitch length ------------------------------------------------------------------------

CUICSewModelStitchLength* CUICSewModelStitchLength::s_instance = nullptr;

CUICSewModelStitchLength::CUICSewModelStitchLength(UICI::CUIParameters* parameters)
    : CUICSewParamFollower(parameters, {kScaleY, kScaleMeasureY}, "CUICSewModelStitchLength"),
      m_provider(new UIF::CUIFSimpleTextProvider(m_text, false))
{
    m_provider->retain();
    s_instance = this;
}

CUICSewModelStitchLength::~CUICSewModelStitchLength()
{
    // A newer instance may have taken the pointer over, and must keep it.
    if (s_instance == this) {
        s_instance = nullptr;
    }
    m_provider->release();
}

bool CUICSewModelStitchLength::isPressed()
{
    UICI::CUIParamAdapter* const scale = adapter(0);
    return scale != nullptr && scale->isPressed();
}

// Works on the negated length in thousandths: limit 5 and scale 0.21875 give t = -1093, then (25 +
// 1093) / 50 * 50 = 1100, printed as 1.10. Adding 25 before the integer division rounds to the
// nearest step of 50.
void CUICSewModelStitchLength::format(char* out, std::size_t size, float scale, float measureLimit)
{
    // A limit of 1 or less, or NaN, is replaced by 5.
    const double limit = measureLimit > 1.0f ? measureLimit : 5.0;
    double product = std::trunc(limit * static_cast<double>(scale) * -1000.0);
    if (!(product == product)) {
        product = 0.0;
    }
    const auto t = static_cast<std::int64_t>(std::fmax(-1.0e12, std::fmin(1.0e12, product)));
    const std::int64_t length = (25 - t) / 50 * 50;
    std::snprintf(out, size, "%.2f", static_cast<double>(length) / 1000.0);
}

void CUICSewModelStitchLength::recompute()
{
    // The measure supplies its upper limit, not its value. Without adapters the text is 0.00.
    UICI::CUIParamAdapter* const scale = adapter(0);
    UICI::CUIParamAdapter* const measure = adapter(1);
    format(m_text, sizeof(m_text), scale != nullptr ? scale->value() : 0.0f,
           measure != nullptr ? measure->maximum() : 0.0f);
}

// ---- stitch width ---------------------------------------------------------------------------

CUICSewModelStitchWidth* CUICSewModelStitchWidth::s_instance = nullptr;

// Takes the smaller of machine width and foot width, then picks the step: up to 5.5 gives 5.5, up
// to 9 gives 9, anything wider 11. A foot range of -3.5 to 3.5 on a 9 mm machine is 7 wide and
// gives 9.
float CUICSewModelStitchWidth::CModelScaleX::value()
{
    float width = m_owner.machineWidth();
    UICI::CUIParamAdapter* const foot = m_owner.adapter(2);
    const PARI::CParameterRef parameter = foot != nullptr ? foot->parameter() : PARI::CParameterRef();
    if (PARI::isParameterValueSet(parameter) && parameter->getValue()->isDoubleVector()) {
        const PARI::CVariant::DoubleVector& range = parameter->getValue()->getDoubleVector();
        if (!range.empty()) {
            const double footWidth = range.back() - range.front();
            // The self-comparison rejects NaN, leaving the machine's width in force.
            if (footWidth == footWidth && footWidth < width) {
                width = static_cast<float>(footWidth);
            }
        }
    }
    if (!(width > kNarrowest)) {
        return kNarrowest;
    }
    return width <= 9.0f ? 9.0f : 11.0f;
}

CUICSewModelStitchWidth::CUICSewModelStitchWidth(UICI::CUIParameters* parameters)
    : CUICSewParamFollower(parameters, {kScaleX, kMachineRangeX, kFootWidthRange}, "CUICSewModelStitchWidth"),
      m_scaleX(new CModelScaleX(*this)),
      m_provider(new UIF::CUIFSimpleTextProvider(m_text, false))
{
    m_scaleX->retain();
    m_provider->retain();
    s_instance = this;
}

CUICSewModelStitchWidth::~CUICSewModelStitchWidth()
{
    if (s_instance == this) {
        s_instance = nullptr;
    }
    m_provider->release();
    m_scaleX->release();
}

bool CUICSewModelStitchWidth::isPressed()
{
    return adapter(0) != nullptr && adapter(0)->isPressed();
}

bool CUICSewModelStitchWidth::isSelected()
{
    return adapter(0) != nullptr && adapter(0)->isSelected();
}

bool CUICSewModelStitchWidth::isVisible()
{
    return adapter(0) != nullptr && adapter(0)->isVisible();
}

float CUICSewModelStitchWidth::defaultValue()
{
    return adapter(0) != nullptr ? adapter(0)->defaultValue() * m_machineWidth : 0.0f;
}

// The scale is a fraction of the machine width: 0.5 on a 9 mm machine is 4.5 mm, before the cap.
float CUICSewModelStitchWidth::value()
{
    const float width = adapter(0) != nullptr ? adapter(0)->value() * m_machineWidth : 0.0f;
    return std::fmin(maximum(), width);
}

void CUICSewModelStitchWidth::format(char* out, std::size_t size, float machineWidth, float scale, float limit)
{
    // In whole hundredths of the product rounded to 0.0001, so that 3.45
    // is not 3.4499 on the way; the half-way hundredth rounds up.
    double tenThousandths = std::round(static_cast<double>(machineWidth) * static_cast<double>(scale) * 10000.0);
    if (!(tenThousandths == tenThousandths)) {
        tenThousandths = 0.0;
    }
    std::int64_t d = static_cast<std::int64_t>(std::fmax(-1.0e15, std::fmin(1.0e15, tenThousandths))) / 100;
    // Adds 5 only where that reaches the next tenth: 9 x 0.25 gives d = 225, then 230, printed as
    // 2.3, while 344 stays and prints as 3.4.
    if ((d + 5) / 10 > d / 10) {
        d += 5;
    }
    const double width = static_cast<double>(d) / 100.0;
    std::snprintf(out, size, "%.1f", std::fmin(static_cast<double>(limit), width));
}

void CUICSewModelStitchWidth::recompute()
{
    UICI::CUIParamAdapter* const machine = adapter(1);
    // Reset first, so that a range without both limits, or no wider than 1, does not leave an
    // earlier width behind.
    m_machineWidth = kNarrowest;
    const PARI::CParameterRef range = machine != nullptr ? machine->parameter() : PARI::CParameterRef();
    if (!range.isNull() && !range->isMinNull() && !range->isMaxNull()) {
        const float width = machine->maximum() - machine->minimum();
        if (width > 1.0f) {
            m_machineWidth = width;
        }
    }
    // The scale model observes nothing itself, so its observers depend on this call. It must
    // follow the width update, as must maximum() below, since both read m_machineWidth.
    m_scaleX->notifyObservers();
    format(m_text, sizeof(m_text), m_machineWidth, adapter(0) != nullptr ? adapter(0)->value() : 0.0f, maximum());
}

// ---- the error handler ------------------------------------------------------------------------

void CUICSewErrorHandler::onMsgSWCException(const SWCI::CMsgSWCException& message)
{
    // Read anew for each exception, so a changed text takes effect at once; an unset or non-string
    // value shows nothing.
    const PARI::CParameterRef welcome = PARI::getParameter(kWelcomeText);
    if (!PARI::isParameterValueSet(welcome)) {
        return;
    }
    const PARI::CVariant* const value = welcome->getValue();
    if (value == nullptr || !value->isString() || value->getString() != "DEBUG") {
        return;
    }
    sendMsgUICMessageBoxShow(kBoxKind, message.getArgument1());
}

}  // namespace UICSew
