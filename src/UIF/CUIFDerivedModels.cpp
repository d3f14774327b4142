/*
 * Derives figures, flags, texts and pictures for widgets from one or two source models.
 * CUIFDerivedSources retains the sources while the derived model lives and, when observing, hears
 * their changes; modelChanged() runs the sourceChanged() hook and then passes the change on. The
 * value models keep no result: a query reads the sources again, and a missing source has a fixed
 * answer. The numeric text is instead formatted into a buffer when its source reports a change.
 * Sources are stored as presentation models, so firstValue() and secondValue() fit only where the
 * constructor took a value model.
 */
#include "UIF/CUIFDerivedModels.h"

#include "OSSI/Assert.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace UIF {

namespace {

// Plain functions over the virtual flag queries, to be passed to either(), which calls them on
// present sources only; they do not test for null.
bool pressed(CUIFPresentationModel* m)
{
    return m->isPressed();
}
bool enabled(CUIFPresentationModel* m)
{
    return m->isEnabled();
}
bool selected(CUIFPresentationModel* m)
{
    return m->isSelected();
}
bool visible(CUIFPresentationModel* m)
{
    return m->isVisible();
}

// The text of the source's text provider, or null.
const char* sourceText(CUIFPresentationModel* src)
{
    if (src == nullptr) {
        return nullptr;
    }
    IUIFTextProvider* provider = src->textProvider();
    return provider != nullptr ? provider->text() : nullptr;
}

}  // namespace

// Each slot is retained and observed on its own, so a model given twice is counted twice and let
// go twice by the destructor. The sourceChanged() hook is not run here; an owner that needs a
// first result calls it in its own constructor.
CUIFDerivedSources::CUIFDerivedSources(CUIFModel* owner, CUIFPresentationModel* first, CUIFPresentationModel* second,
                                       bool observe)
    : m_owner(owner), m_observe(observe)
{
    for (CUIFPresentationModel* source : {first, second}) {
        if (source == nullptr) {
            continue;
        }
        source->retain();
        if (m_observe) {
            source->addObserver(this);
        }
    }
    m_first = first;
    m_second = second;
}

CUIFDerivedSources::~CUIFDerivedSources()
{
    for (CUIFPresentationModel* source : {m_first, m_second}) {
        if (source == nullptr) {
            continue;
        }
        // Taken off before the release, which may free the source; a source living on would
        // otherwise keep calling a dead observer.
        if (m_observe) {
            source->removeObserver(this);
        }
        source->release();
    }
}

void CUIFDerivedSources::modelChanged()
{
    // The hook comes first, so observers that query the model during the notification already find
    // what it remade.
    sourceChanged();
    m_owner->notifyObservers();
}

// --- flags of the arithmetic models

bool CUIFArithmeticValueModel::isPressed()
{
    return either(pressed);
}
bool CUIFArithmeticValueModel::isEnabled()
{
    return either(enabled);
}
bool CUIFArithmeticValueModel::isSelected()
{
    return either(selected);
}
bool CUIFArithmeticValueModel::isVisible()
{
    // Without a first source the model counts as visible; with one, a hidden first and a visible
    // second still give true.
    return m_first == nullptr || either(visible);
}
IUIFBitmapProvider* CUIFArithmeticValueModel::bitmapProvider()
{
    return m_first != nullptr ? m_first->bitmapProvider() : nullptr;
}

// --- multiplied

float CUIFMultipliedValueModel::value()
{
    // The constructors take either a factor or a second source, and the other stays neutral.
    // Without a first source the product is 0.
    float result = firstValue() != nullptr ? firstValue()->value() * m_factor : 0.0f;
    if (secondValue() != nullptr) {
        result *= secondValue()->value();
    }
    return result;
}

float CUIFMultipliedValueModel::maximum()
{
    float result = 0.0f;
    if (firstValue() != nullptr) {
        // A negative factor turns the range round, so the source's minimum yields the maximum. For
        // a source range of 2 to 10 and a factor of -3 the maximum is 2 * -3 = -6, and minimum()
        // gets 10 * -3 = -30.
        result = (m_factor > 0.0f ? firstValue()->maximum() : firstValue()->minimum()) * m_factor;
    }
    if (secondValue() != nullptr) {
        result *= secondValue()->maximum();
    }
    return result;
}

float CUIFMultipliedValueModel::minimum()
{
    float result = 0.0f;
    if (firstValue() != nullptr) {
        result = (m_factor > 0.0f ? firstValue()->minimum() : firstValue()->maximum()) * m_factor;
    }
    if (secondValue() != nullptr) {
        result *= secondValue()->minimum();
    }
    return result;
}

// --- incremented

float CUIFIncrementedValueModel::value()
{
    // Without a first source the sum starts from the increment alone.
    float result = firstValue() != nullptr ? firstValue()->value() + m_increment : m_increment;
    if (secondValue() != nullptr) {
        result += secondValue()->value();
    }
    return result;
}

float CUIFIncrementedValueModel::maximum()
{
    if (firstValue() == nullptr) {
        return 0.0f;
    }
    // The increment moves both limits: a source range of 0 to 10 with an increment of 5 becomes 5
    // to 15.
    float result = firstValue()->maximum() + m_increment;
    if (secondValue() != nullptr) {
        result += secondValue()->maximum();
    }
    return result;
}

float CUIFIncrementedValueModel::minimum()
{
    if (firstValue() == nullptr) {
        return 0.0f;
    }
    float result = firstValue()->minimum() + m_increment;
    if (secondValue() != nullptr) {
        result += secondValue()->minimum();
    }
    return result;
}

// --- maximum and default

float CUIFMaxValueModel::value()
{
    // The offset moves the value only, not the limits below. A source maximum of 10 with an offset
    // of -1 gives the value 9 in a range that still ends at 10.
    return firstValue() != nullptr ? firstValue()->maximum() + m_offset : 0.0f;
}
float CUIFMaxValueModel::maximum()
{
    return firstValue() != nullptr ? firstValue()->maximum() : 0.0f;
}
float CUIFMaxValueModel::minimum()
{
    return firstValue() != nullptr ? firstValue()->minimum() : 0.0f;
}
bool CUIFMaxValueModel::isEnabled()
{
    return m_first != nullptr && m_first->isEnabled();
}
bool CUIFMaxValueModel::isVisible()
{
    return m_first != nullptr && m_first->isVisible();
}
IUIFBitmapProvider* CUIFMaxValueModel::bitmapProvider()
{
    return m_first != nullptr ? m_first->bitmapProvider() : nullptr;
}

float CUIFValueDefaultModel::value()
{
    // Follows the source's default, not its current value; a change of the latter still notifies
    // the observers, though this figure stays the same.
    return firstValue() != nullptr ? firstValue()->defaultValue() + m_offset : 0.0f;
}
float CUIFValueDefaultModel::maximum()
{
    return firstValue() != nullptr ? firstValue()->maximum() : 0.0f;
}
float CUIFValueDefaultModel::minimum()
{
    return firstValue() != nullptr ? firstValue()->minimum() : 0.0f;
}
bool CUIFValueDefaultModel::isEnabled()
{
    return m_first != nullptr && m_first->isEnabled();
}
bool CUIFValueDefaultModel::isSelected()
{
    return m_first != nullptr && m_first->isSelected();
}
bool CUIFValueDefaultModel::isVisible()
{
    return m_first != nullptr && m_first->isVisible();
}
IUIFBitmapProvider* CUIFValueDefaultModel::bitmapProvider()
{
    return m_first != nullptr ? m_first->bitmapProvider() : nullptr;
}

// --- selected

float CUIFSelectedValueModel::value()
{
    if (m_first == nullptr) {
        return 0.0f;
    }
    // The constructor's choice decides which flag becomes the figure; isSelected() answers the
    // source's selected state in both cases.
    const bool on = m_pressed != 0 ? m_first->isPressed() : m_first->isSelected();
    return on ? 1.0f : 0.0f;
}
bool CUIFSelectedValueModel::isEnabled()
{
    return m_first != nullptr && m_first->isEnabled();
}
bool CUIFSelectedValueModel::isSelected()
{
    return m_first != nullptr && m_first->isSelected();
}
bool CUIFSelectedValueModel::isVisible()
{
    return m_first != nullptr && m_first->isVisible();
}
IUIFBitmapProvider* CUIFSelectedValueModel::bitmapProvider()
{
    return m_first != nullptr ? m_first->bitmapProvider() : nullptr;
}
IUIFTextProvider* CUIFSelectedValueModel::textProvider()
{
    return m_first != nullptr ? m_first->textProvider() : nullptr;
}

// --- comparison

float CUIFValueModelComparison::value()
{
    CUIFValueModel* src = firstValue();
    if (src == nullptr) {
        return 0.0f;
    }
    // Stays 0 for an unknown selector and is still compared, so operator 4 with a constant of 0
    // then answers 1.
    float figure = 0.0f;
    switch (m_selector) {
    case 1:
        figure = src->minimum();
        break;
    case 2:
        figure = src->maximum();
        break;
    case 3:
        figure = src->value();
        break;
    case 4:
        figure = src->defaultValue();
        break;
    default:
        break;
    }
    // Stays false for an unknown operator. Equality is exact, without a tolerance. Selector 2,
    // operator 5 and a constant of 10 on a source whose maximum is 8 test 8 < 10 and give 1.
    bool result = false;
    switch (m_operator) {
    case 1:
        result = figure == m_constant;
        break;
    case 2:
        result = figure != m_constant;
        break;
    case 3:
        result = figure > m_constant;
        break;
    case 4:
        result = figure >= m_constant;
        break;
    case 5:
        result = figure < m_constant;
        break;
    case 6:
        result = figure <= m_constant;
        break;
    default:
        break;
    }
    return result ? 1.0f : 0.0f;
}
bool CUIFValueModelComparison::isPressed()
{
    return m_first != nullptr && m_first->isPressed();
}
bool CUIFValueModelComparison::isEnabled()
{
    return m_first != nullptr && m_first->isEnabled();
}
bool CUIFValueModelComparison::isSelected()
{
    return m_first != nullptr && m_first->isSelected();
}
bool CUIFValueModelComparison::isVisible()
{
    return m_first == nullptr || m_first->isVisible();
}
IUIFBitmapProvider* CUIFValueModelComparison::bitmapProvider()
{
    return m_first != nullptr ? m_first->bitmapProvider() : nullptr;
}

// --- visibility of a source, of its text

CUIFValueVisibleModel::CUIFValueVisibleModel(CUIFPresentationModel* src) : CUIFDerivedValueModel(src, nullptr)
{
    // The source need only be a presentation model, so firstValue() must not be used in this
    // class.
    VXK_CHECK(src != nullptr, "CUIFValueVisibleModel", 1);
}
float CUIFValueVisibleModel::value()
{
    return m_first != nullptr && m_first->isVisible() ? 1.0f : 0.0f;
}
bool CUIFValueVisibleModel::isEnabled()
{
    return m_first != nullptr && m_first->isEnabled();
}

CUIFStringVisibleModel::CUIFStringVisibleModel(CUIFPresentationModel* src) : CUIFDerivedValueModel(src, nullptr)
{
    VXK_CHECK(src != nullptr, "CUIFStringVisibleModel", 1);
}
float CUIFStringVisibleModel::value()
{
    const char* text = sourceText(m_first);
    // A text that is present but empty counts the same as no text.
    return text != nullptr && text[0] != '\0' ? 1.0f : 0.0f;
}
bool CUIFStringVisibleModel::isEnabled()
{
    return m_first != nullptr && m_first->isEnabled();
}

CUIFStringCompareVisibleModel::CUIFStringCompareVisibleModel(CUIFPresentationModel* src, const char* part)
    : CUIFDerivedValueModel(src, nullptr)
{
    VXK_CHECK(src != nullptr, "CUIFStringCompareVisibleModel", 1);
    const char* given = part != nullptr ? part : "";
    // One more byte for the terminator, which memcpy takes along. The model owns this copy, so the
    // caller's string may go after construction; the base class forbids copying the model, which
    // keeps the buffer with one owner.
    const std::size_t size = std::strlen(given) + 1;
    m_part = new char[size];
    std::memcpy(m_part, given, size);
}
CUIFStringCompareVisibleModel::~CUIFStringCompareVisibleModel()
{
    delete[] m_part;
}
float CUIFStringCompareVisibleModel::value()
{
    const char* text = sourceText(m_first);
    // Case counts, and the part may lie anywhere in the text. An empty part is found in every
    // text, so only a missing text then gives 0.
    return text != nullptr && std::strstr(text, m_part) != nullptr ? 1.0f : 0.0f;
}
bool CUIFStringCompareVisibleModel::isEnabled()
{
    return m_first != nullptr && m_first->isEnabled();
}

float CUIFPresentationToValueModel::value()
{
    // The source is held but not observed: its changes send no notification from here and show
    // only when a reader asks again.
    return m_first != nullptr && m_first->isVisible() ? 1.0f : 0.0f;
}

// --- value and state from two models

CUIFValueStateModel::CUIFValueStateModel(CUIFValueModel* values, CUIFPresentationModel* state)
    : CUIFDerivedValueModel(values, state)
{
    // The second source need only be a presentation model, so secondValue() must not be used here:
    // its static_cast would treat it as a value model.
    VXK_CHECK(values != nullptr, "CUIFValueStateModel", 1);
    VXK_CHECK(state != nullptr, "CUIFValueStateModel", 2);
}
float CUIFValueStateModel::value()
{
    return firstValue() != nullptr ? firstValue()->value() : 0.0f;
}
float CUIFValueStateModel::defaultValue()
{
    return firstValue() != nullptr ? firstValue()->defaultValue() : 0.0f;
}
float CUIFValueStateModel::maximum()
{
    return firstValue() != nullptr ? firstValue()->maximum() : 0.0f;
}
float CUIFValueStateModel::minimum()
{
    return firstValue() != nullptr ? firstValue()->minimum() : 0.0f;
}
CUIFPresentationModel* CUIFValueStateModel::itemModel(float index)
{
    return firstValue() != nullptr ? firstValue()->itemModel(index) : nullptr;
}
float CUIFValueStateModel::displayValue()
{
    return firstValue() != nullptr ? firstValue()->displayValue() : 0.0f;
}
CUIFPresentationModel* CUIFValueStateModel::currentItemModel()
{
    return firstValue() != nullptr ? firstValue()->currentItemModel() : nullptr;
}
void CUIFValueStateModel::setValue(float value)
{
    if (firstValue() != nullptr) {
        // Nothing is stored or notified here; observers hear of the new value when the source
        // reports its change.
        firstValue()->setValue(value);
    }
}
bool CUIFValueStateModel::isPressed()
{
    // Pressed, selected and visible come from the state model; enabled, bitmap, text and help page
    // come from the value model. A missing state model thus makes it invisible, not disabled.
    return m_second != nullptr && m_second->isPressed();
}
bool CUIFValueStateModel::isEnabled()
{
    return m_first != nullptr && m_first->isEnabled();
}
bool CUIFValueStateModel::isSelected()
{
    return m_second != nullptr && m_second->isSelected();
}
bool CUIFValueStateModel::isVisible()
{
    return m_second != nullptr && m_second->isVisible();
}
IUIFBitmapProvider* CUIFValueStateModel::bitmapProvider()
{
    return m_first != nullptr ? m_first->bitmapProvider() : nullptr;
}
IUIFTextProvider* CUIFValueStateModel::textProvider()
{
    return m_first != nullptr ? m_first->textProvider() : nullptr;
}
const char* CUIFValueStateModel::helpPage()
{
    return m_first != nullptr ? m_first->helpPage() : nullptr;
}

// --- presentation members

bool CUIFMultipleSelectedPresentationModel::isEnabled()
{
    // The test is spelled out because either() belongs to CUIFDerivedValueModel, which is no base
    // of this class.
    return (m_first != nullptr && m_first->isEnabled()) || (m_second != nullptr && m_second->isEnabled());
}
bool CUIFMultipleSelectedPresentationModel::isSelected()
{
    return (m_first != nullptr && m_first->isSelected()) || (m_second != nullptr && m_second->isSelected());
}
bool CUIFMultipleSelectedPresentationModel::isVisible()
{
    return (m_first != nullptr && m_first->isVisible()) || (m_second != nullptr && m_second->isVisible());
}

// The format is kept as a pointer, so it must outlive the model. It needs one floating-point
// conversion, such as %.1f, because sourceChanged() passes a double.
CUIFNumericTextPresentationModel::CUIFNumericTextPresentationModel(CUIFValueModel* src, const char* format, float step)
    : CUIFDerivedSources(this, src, nullptr, true), m_format(format), m_step(step)
{
    VXK_CHECK(src != nullptr, "CUIFNumericTextPresentationModel", 1);
    VXK_CHECK(format != nullptr, "CUIFNumericTextPresentationModel", 2);
    // Built on m_text with copying off: the provider is never told of a change and shows it
    // because the buffer is rewritten in place. The text is valid only while this model lives.
    m_provider = new CUIFSimpleTextProvider(m_text, false);
    m_provider->retain();
    // Makes the first text, since the hook otherwise runs only when the source reports a change.
    sourceChanged();
}

CUIFNumericTextPresentationModel::~CUIFNumericTextPresentationModel()
{
    m_provider->release();
}

void CUIFNumericTextPresentationModel::sourceChanged()
{
    // Emptied first, so a missing source or format leaves an empty text rather than the previous
    // one.
    m_text[0] = '\0';
    auto* src = static_cast<CUIFValueModel*>(m_first);
    if (src == nullptr || m_format == nullptr) {
        return;
    }
    // A whole number is printed as it is (264212084 KB stays that, which a
    // float would make 264212080); other values in steps of `m_step`.
    const std::optional<std::int64_t> whole = m_step == 1.0f ? src->wholeValue() : std::nullopt;
    double r = 0.0;
    if (whole.has_value()) {
        r = static_cast<double>(*whole);
    } else {
        const float v = src->value();
        const float half = m_step / 2.0f;
        // Rounds to the nearest step, halves away from zero, by adding half a step in the
        // direction of the sign and cutting off the rest. With a step of 0.5, 1.3 becomes 1.55,
        // which is 3.1 steps, cut to 3, so 1.5; -1.3 gives -1.5.
        float rounded = v >= 0.0f ? v + half : v - half;
        rounded = std::trunc(rounded / m_step) * m_step;
        r = rounded;
    }
    // A figure that rounds to zero prints without its sign ("0.0 mm", not "-0.0 mm").
    if (r == 0.0) {
        // Negative zero compares equal to 0.0, so this seemingly idle assignment replaces it. With
        // a step of 1, -0.3 becomes -0.8 and is cut to -0.
        r = 0.0;
    }
    // The formats are the builders' own texts with one number; the buffer is
    // bounded and the text cut at its end.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    std::snprintf(m_text, sizeof m_text, m_format, r);
#pragma GCC diagnostic pop
}

bool CUIFNumericTextPresentationModel::isPressed()
{
    return m_first != nullptr && m_first->isPressed();
}
bool CUIFNumericTextPresentationModel::isEnabled()
{
    return m_first != nullptr && m_first->isEnabled();
}
bool CUIFNumericTextPresentationModel::isSelected()
{
    return m_first != nullptr && m_first->isSelected();
}
bool CUIFNumericTextPresentationModel::isVisible()
{
    return m_first != nullptr && m_first->isVisible();
}

CUIFSimpleTextPresentationModel::CUIFSimpleTextPresentationModel(const char* text, bool copy)
    : m_provider(new CUIFSimpleTextProvider(text, copy))
{
    // Paired with the release() in the destructor; the text has no source, so nothing is observed.
    m_provider->retain();
}

CUIFSimpleTextPresentationModel::~CUIFSimpleTextPresentationModel()
{
    m_provider->release();
}

}  // namespace UIF
