/*
 * Shows one parameter as a list row: its name with instance counts, its value as text, and a grey
 * that tells how much of it exists. The row text is refreshed when a widget asks for its auxiliary
 * state, the value text when the listener reports a change. Both live in counted text providers
 * that are rewritten in place, so widgets keep the same object.
 */
#include "UICUtil/CParamItemModel.h"

#include "PARI/CCurrentValueTable.h"
#include "PARI/CParamInfo.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "UICI/CUIParamValues.h"
#include "UIF/CUIFWidget.h"
#include "UIF/IUIFFontProvider.h"
#include "UIF/IUIFTextProvider.h"

#include <utility>

namespace UICUtil {

// A text the model rewrites; its own copy, so a widget that still holds it
// after the model went shows the last text.
class CParamItemModel::CTextProvider : public UIF::IUIFTextProvider {
public:
    const char* text() override { return m_text.c_str(); }
    void setText(std::string text) { m_text = std::move(text); }

private:
    std::string m_text;
};

// Without a shared listener list the model makes its own. Either way it takes one reference, which
// the destructor gives back.
CParamItemModel::CParamItemModel(std::int32_t parameterId, CParamRowListeners* listeners)
    : m_id(parameterId), m_listeners(listeners != nullptr ? listeners : new CParamRowListeners)
{
    m_listeners->retain();
    m_listener = m_listeners->acquire(m_id, this);
}

CParamItemModel::~CParamItemModel()
{
    // The listener goes back while the list is still held, since releasing the list may destroy
    // it.
    m_listeners->giveBack(m_listener);
    m_listeners->release();
    if (m_rowText != nullptr) {
        m_rowText->release();
    }
    if (m_valueText != nullptr) {
        m_valueText->release();
    }
}

std::string CParamItemModel::rowText() const
{
    const std::int32_t count = PARI::CParameter::getInstanceCount(m_id);
    const std::int32_t peak = PARI::CParameter::getPeakInstanceCount(m_id);
    const char* const name = PARI::CParamInfo::getName(m_id);
    // With 3 instances and a peak of 5 the row ends in "(3/5)" if 5 is above the limit, otherwise
    // in "(3)".
    if (peak > kPeakShownAbove) {
        return UICI::CUIParamValues::print(kRowTextSize - 1, "%s(%d/%d)", name, count, peak);
    }
    return UICI::CUIParamValues::print(kRowTextSize - 1, "%s(%d)", name, count);
}

std::string CParamItemModel::valueText() const
{
    const PARI::CParameterRef parameter = PARI::getParameter(m_id);
    if (!PARI::isParameterValueSet(parameter)) {
        return {};
    }
    const PARI::CVariant& value = *parameter->getValue();
    switch (value.getType()) {
    case PARI::kVarString:
        return value.getString().substr(0, kValueTextLimit);
    case PARI::kVarBool:
        return value.getBool() ? "true" : "false";
    case PARI::kVarLong:
        return UICI::CUIParamValues::print(kValueTextLimit, "%d", static_cast<int>(value.getLong()));
    case PARI::kVarFloat:
        return UICI::CUIParamValues::print(kValueTextLimit, "%.2f", static_cast<double>(value.getFloat()));
    default:
        return value.toString().substr(0, kValueTextLimit);
    }
}

// A value decides first, whatever the count; without one, a single live instance is enough for the
// middle case.
std::uint8_t CParamItemModel::rowGrey() const
{
    if (PARI::isParameterValueSet(PARI::getParameter(m_id))) {
        return kGreyWithValue;
    }
    return PARI::CParameter::getInstanceCount(m_id) >= 1 ? kGreyLiveOnly : kGreyNothing;
}

void CParamItemModel::setAuxiliaryState(UIF::CUIFWidget* widget)
{
    if (widget == nullptr) {
        return;
    }
    if (m_rowText == nullptr) {
        m_rowText = new CTextProvider;
        m_rowText->retain();
    }
    m_rowText->setText(rowText());
    widget->setTextProvider(m_rowText);
    UIF::CUIFVisualAspect* const aspect = widget->currentVisualAspect();
    UIF::CUIFTextDescriptor* const text = aspect != nullptr ? aspect->findPrimaryText() : nullptr;
    if (text != nullptr) {
        const std::uint8_t grey = rowGrey();
        // The descriptor gets its own provider, placement and font back, so only the colour
        // changes. A widget without a primary text still gets the row text, but no grey.
        text->set(text->textProvider(), text->placement(), UIF::CUIFColor(grey, grey, grey, 0), text->font());
    }
}

UIF::IUIFTextProvider* CParamItemModel::textProvider()
{
    // Filled here only on the first call; afterwards onRowParameterChanged keeps it current.
    if (m_valueText == nullptr) {
        m_valueText = new CTextProvider;
        m_valueText->retain();
        m_valueText->setText(valueText());
    }
    return m_valueText;
}

bool CParamItemModel::isEnabled()
{
    return PARI::isParameterValueSet(PARI::getParameter(m_id));
}

void CParamItemModel::onRowParameterChanged()
{
    // Rewritten before the observers are told, so they read the new value. If nobody has asked for
    // the text yet, there is nothing to rewrite and textProvider will read the value itself.
    if (m_valueText != nullptr) {
        m_valueText->setText(valueText());
    }
    notifyObservers();
}

}  // namespace UICUtil
