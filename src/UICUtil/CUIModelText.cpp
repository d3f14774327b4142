#include "UICUtil/CUIModelText.h"

#include "OSSI/Assert.h"
#include "PARI/CVariant.h"
#include "PARI/EVariantType.h"

#include "UIF/CUIFPanel.h"
#include "UIF/CUIFThumbnailBitmapProvider.h"
#include "UIF/CUIFValueModel.h"
#include "UIF/CUIFWidget.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace UICUtil {

namespace {

constexpr const char* kCUIModelTextSource = "CUIModelText";
constexpr std::int32_t kLineAddText = 47;
constexpr std::int32_t kLineBackSpace = 71;
constexpr std::int32_t kLineFinished = 94;
constexpr std::int32_t kLineClear = 153;
constexpr std::int32_t kLineCalculator = 272;
constexpr std::int32_t kCalculatorKind = 1;
constexpr std::int32_t kKnobScrollSpan = 200;

// The leading number of `text`, as `sscanf("%d")` reads it.
std::optional<std::int32_t> readLong(const std::string& text)
{
    const char* const start = text.c_str();
    char* end = nullptr;
    errno = 0;
    const long long value = std::strtoll(start, &end, 10);
    if (end == start) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(std::clamp<long long>(value, INT32_MIN, INT32_MAX));
}

std::optional<double> readDouble(const std::string& text)
{
    const char* const start = text.c_str();
    char* end = nullptr;
    const double value = std::strtod(start, &end);
    if (end == start || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

template <typename T> T* madeWithModel(CUIModelText* model, std::int32_t line, T* (*make)(CUIModelText*))
{
    if (model == nullptr) {
        ::assertionFailed(kCUIModelTextSource, line);
        return nullptr;
    }
    return make(model);
}

}  // namespace

// ---- calculator ------------------------------------------------------------

void CUIModelText::CCalculator::step(std::int32_t op)
{
    m_operand = readDouble(m_owner.text()).value_or(0.0);
    double result = m_operand;
    switch (m_pending) {
    case kOpDivide:
        result = m_operand == 0.0 ? 0.0 : m_accumulator / m_operand;
        break;
    case kOpMultiply:
        result = m_accumulator * m_operand;
        break;
    case kOpSubtract:
        result = m_accumulator - m_operand;
        break;
    case kOpAdd:
        result = m_accumulator + m_operand;
        break;
    default:
        break;
    }
    const bool error = result > kMaxResult || !std::isfinite(result);
    if (error) {
        result = 0.0;
    }
    m_pending = op;
    m_accumulator = result;
    if (op == kOpClear) {
        m_accumulator = 0.0;
        m_operand = 0.0;
    }
    m_owner.clearText();
    char shown[64];
    if (error) {
        std::snprintf(shown, sizeof shown, "%s", "Error");
    } else if (m_accumulator != std::trunc(m_accumulator)) {
        std::snprintf(shown, sizeof shown, "%.2f", m_accumulator);
    } else {
        // The integer part, without the range of an int.
        std::snprintf(shown, sizeof shown, "%.0f", m_accumulator);
    }
    m_owner.addText(shown);
    m_owner.markResultShown();
}

// ---- actions ----------------------------------------------------------------

CUIModelText::CTextAction::CTextAction(CUIModelText* model) : m_model(model)
{
    m_model->UIF::CUIFSimpleTextPresentationModel::retain();
}

CUIModelText::CTextAction::~CTextAction()
{
    m_model->UIF::CUIFSimpleTextPresentationModel::release();
}

void CUIModelText::CActionAddText::run(float /*context*/)
{
    m_model->addText(m_text);
}

void CUIModelText::CActionBackSpace::run(float /*context*/)
{
    m_model->backSpace();
}

void CUIModelText::CActionCalculatorOperation::run(float /*context*/)
{
    if (CCalculator* const calculator = m_model->calculator()) {
        calculator->step(m_op);
    }
}

void CUIModelText::CActionClear::run(float /*context*/)
{
    m_model->clearText();
}

void CUIModelText::CActionFinished::run(float /*context*/)
{
    m_model->finishEntry();
}

// ---- the model --------------------------------------------------------------

CUIModelText::CUIModelText(std::int32_t kind)
    : UIF::CUIFSimpleTextPresentationModel(nullptr, false), m_provider(new CTextProvider(m_text))
{
    m_provider->retain();
    if (kind == kCalculatorKind) {
        m_text = "0";
        m_replace = true;
        m_calculator = std::make_unique<CCalculator>(*this);
    }
}

CUIModelText::~CUIModelText()
{
    UIF::replaceHeld(m_knobModel, static_cast<UIF::CUIFValueModel*>(nullptr));
    if (m_bitmap != nullptr) {
        m_bitmap->release();
    }
    m_provider->release();
}

CUIModelText::CActionAddText* CUIModelText::createActionAddText(CUIModelText* model, const char* text)
{
    if (model == nullptr) {
        ::assertionFailed(kCUIModelTextSource, kLineAddText);
        return nullptr;
    }
    return new CActionAddText(model, text);
}

CUIModelText::CActionBackSpace* CUIModelText::createActionBackSpace(CUIModelText* model)
{
    return madeWithModel<CActionBackSpace>(model, kLineBackSpace,
                                           [](CUIModelText* m) { return new CActionBackSpace(m); });
}

CUIModelText::CActionCalculatorOperation* CUIModelText::createActionCalculatorOperation(CUIModelText* model,
                                                                                        std::int32_t op)
{
    if (model == nullptr) {
        ::assertionFailed(kCUIModelTextSource, kLineCalculator);
        return nullptr;
    }
    return new CActionCalculatorOperation(model, op);
}

CUIModelText::CActionClear* CUIModelText::createActionClear(CUIModelText* model)
{
    return madeWithModel<CActionClear>(model, kLineClear, [](CUIModelText* m) { return new CActionClear(m); });
}

CUIModelText::CActionFinished* CUIModelText::createActionFinished(CUIModelText* model)
{
    return madeWithModel<CActionFinished>(model, kLineFinished, [](CUIModelText* m) { return new CActionFinished(m); });
}

void CUIModelText::addTextCB(ITextCB* callback)
{
    if (callback != nullptr && std::find(m_callbacks.begin(), m_callbacks.end(), callback) == m_callbacks.end()) {
        m_callbacks.push_back(callback);
    }
}

void CUIModelText::removeTextCB(ITextCB* callback)
{
    m_callbacks.erase(std::remove(m_callbacks.begin(), m_callbacks.end(), callback), m_callbacks.end());
}

void CUIModelText::setParameter(const PARI::CParameterRef& parameter)
{
    m_parameter = parameter;
    m_text = parameterText(m_parameter);
    notifyTextEdited();
}

void CUIModelText::setText(const char* text)
{
    m_parameter.reset();
    m_text = text != nullptr ? std::string(text).substr(0, kMaxSetText) : std::string();
    notifyTextEdited();
}

void CUIModelText::addText(const char* piece)
{
    if (m_replace) {
        m_text.clear();
        m_replace = false;
        notifyTextEdited();
        notifyTextCleared();
    }
    if (piece != nullptr && m_text.size() < kMaxText) {
        m_text.append(piece, std::min(std::char_traits<char>::length(piece), kMaxText - m_text.size()));
    }
    notifyTextEdited();
}

void CUIModelText::backSpace()
{
    if (m_text.empty()) {
        return;
    }
    m_replace = false;
    std::size_t cut = m_text.size() - 1;
    if (m_text[cut] == ';') {
        std::size_t look = cut;
        while (look > 0 && m_text[look - 1] >= '0' && m_text[look - 1] <= '9') {
            --look;
        }
        // `look` - 1 is the first character that is not a digit.
        if (look >= 2 && m_text[look - 1] == '#' && m_text[look - 2] == '&') {
            cut = look - 2;
        }
    }
    m_text.resize(cut);
    notifyTextEdited();
    if (m_text.empty()) {
        notifyTextCleared();
    }
}

void CUIModelText::clearText()
{
    emptyText();
}

void CUIModelText::emptyText()
{
    m_text.clear();
    m_replace = false;
    notifyTextEdited();
    notifyTextCleared();
}

void CUIModelText::finishEntry()
{
    const PARI::CParameterRef built = buildParameter();
    const std::optional<float> value = textAsFloat();
    for (ITextCB* callback : callbacksCopy()) {
        callback->onValueTaken(built);
        if (value.has_value()) {
            callback->onTextNotification5(*value);
        }
    }
}

PARI::CParameterRef CUIModelText::buildParameter() const
{
    if (!m_parameter) {
        return {};
    }
    PARI::CVariant* value = nullptr;
    switch (m_parameter->getType()) {
    case PARI::kVarBool:
        value = new PARI::CVariant(readLong(m_text).value_or(0) > 0);
        break;
    case PARI::kVarLong:
        value = new PARI::CVariant(readLong(m_text).value_or(0));
        break;
    case PARI::kVarFloat:
        value = new PARI::CVariant(static_cast<float>(readDouble(m_text).value_or(0.0)));
        break;
    case PARI::kVarString:
        value = new PARI::CVariant(m_text);
        break;
    default:
        return {};
    }
    return PARI::CParameterRef(new PARI::CParameter(m_parameter->getId(), value));
}

std::string CUIModelText::parameterText(const PARI::CParameterRef& parameter)
{
    if (!parameter || parameter->isNull()) {
        return {};
    }
    const PARI::CVariant* const value = parameter->getValue();
    char text[64];
    switch (parameter->getType()) {
    case PARI::kVarBool:
        return value->getBool() ? "true" : "false";
    case PARI::kVarLong:
        std::snprintf(text, sizeof text, "%d", static_cast<int>(value->getLong()));
        return text;
    case PARI::kVarFloat:
        std::snprintf(text, sizeof text, "%.5f", static_cast<double>(value->getFloat()));
        return text;
    case PARI::kVarString:
        if (parameter->getId() == kThumbnailId || !value->isString()) {
            return {};
        }
        return value->getString().substr(0, kMaxSetText);
    default:
        return {};
    }
}

bool CUIModelText::isReady()
{
    if (!m_built) {
        m_built = true;
        UIF::CUIFSimpleTextPresentationModel::retain();
    }
    return true;
}

void CUIModelText::terminate()
{
    if (m_built) {
        m_built = false;
        UIF::CUIFSimpleTextPresentationModel::release();
    }
}

UIF::IUIFBitmapProvider* CUIModelText::bitmapProvider()
{
    if (m_bitmap != nullptr) {
        return m_bitmap;
    }
    if (!m_parameter || m_parameter->getId() != kThumbnailId || m_parameter->isNull()) {
        return nullptr;
    }
    // A byte array is the picture itself; a string names one of the archives.
    const PARI::CVariant* const value = m_parameter->getValue();
    const std::string name = value->isString() ? value->getString() : std::string();
    auto* made = new UIF::CUIFThumbnailBitmapProvider(name, value->isString() ? nullptr : m_parameter.get());
    made->setTransparentColor(255, 255, 255);
    made->retain();
    m_bitmap = made;
    return m_bitmap;
}

void CUIModelText::setAuxiliaryState(UIF::CUIFWidget* widget)
{
    if (widget == nullptr || widget->widgetKind() != 0 || m_text.rfind(kHelpPrefix, 0) != 0 ||
        widget->userValue() != 0.0f) {
        return;
    }
    widget->setUserValue(1.0f);
    const std::string page = m_text.substr(std::char_traits<char>::length(kHelpPrefix));
    widget->showHtmlPage(page.c_str());
    m_text.clear();
    if (auto* panel = dynamic_cast<UIF::CUIFPanel*>(widget)) {
        UIF::replaceHeld(m_knobModel, panel->scrollModel());
        subscribeEncoder(1, true);
        subscribeEncoder(2, true);
    }
    if (UIF::CUIFVisualAspect* const aspect = widget->currentVisualAspect()) {
        aspect->fillColor() = UIF::CUIFColor(255, 255, 255, 0);
    }
}

void CUIModelText::onMsgMIEEncoderValueChanged(const MIEI::CMsgMIEEncoderValueChanged& message)
{
    // The ticks per rotation come from outside: a knob without them moves nothing.
    if (m_knobModel == nullptr || message.getTicksPerRotation() <= 0) {
        return;
    }
    const std::int64_t step =
        static_cast<std::int64_t>(message.getDelta()) * kKnobScrollSpan / message.getTicksPerRotation();
    const std::int64_t upper = static_cast<std::int64_t>(m_knobModel->maximum());
    std::int64_t position = static_cast<std::int64_t>(m_knobModel->value()) + step;
    position = std::max<std::int64_t>(std::min(position, upper), 0);
    m_knobModel->setValue(static_cast<float>(position));
}

void CUIModelText::notifyTextEdited()
{
    const PARI::CParameterRef built = buildParameter();
    const std::optional<float> value = textAsFloat();
    for (ITextCB* callback : callbacksCopy()) {
        callback->onTextEdited(built);
        if (value.has_value()) {
            callback->onTextNotification4(*value);
        }
    }
    notifyObservers();
}

void CUIModelText::notifyTextCleared()
{
    for (ITextCB* callback : callbacksCopy()) {
        callback->onTextCleared();
    }
}

std::optional<float> CUIModelText::textAsFloat() const
{
    const std::optional<double> value = readDouble(m_text);
    if (!value.has_value()) {
        return std::nullopt;
    }
    return static_cast<float>(*value);
}

}  // namespace UICUtil
