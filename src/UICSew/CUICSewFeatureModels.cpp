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
constexpr std::int32_t kScaleMeasureY = 227;

bool hasValue(UICI::CUIParamAdapter* adapter)
{
    return adapter != nullptr && adapter->isVisible();
}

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
    if (m_adapters.empty() && m_parameters != nullptr) {
        for (const std::int32_t id : m_ids) {
            UICI::CUIParamAdapter* const found = m_parameters->adapter(id);
            if (found != nullptr) {
                found->retain();
                found->addObserver(this);
            }
            m_adapters.push_back(found);
        }
        recompute();
    }
    return true;
}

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
    return hasValue(adapter(0)) ? 1.0f : 0.0f;
}

// ---- manual segments --------------------------------------------------------------

CUICSewModelIsManualSegmentFeatureActive::CUICSewModelIsManualSegmentFeatureActive(UICI::CUIParameters* parameters)
    : CUICSewParamFollower(parameters, {kManualIsActive, kTaperingIsActive}, "CUICSewModelIsManualSegmentFeatureActive")
{
    setListening(kManualIsActive, true);
    setListening(kTaperingIsActive, true);
}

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

void CUICSewModelIsManualSegmentFeatureActive::setValue(float value)
{
    if (value == 0.0f) {
        m_hidden = true;
        notifyObservers();
    }
}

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

void CUICSewModelStitchLength::format(char* out, std::size_t size, float scale, float measureLimit)
{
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
    UICI::CUIParamAdapter* const scale = adapter(0);
    UICI::CUIParamAdapter* const measure = adapter(1);
    format(m_text, sizeof(m_text), scale != nullptr ? scale->value() : 0.0f,
           measure != nullptr ? measure->maximum() : 0.0f);
}

// ---- the error handler ------------------------------------------------------------------------

void CUICSewErrorHandler::onMsgSWCException(const SWCI::CMsgSWCException& message)
{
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
