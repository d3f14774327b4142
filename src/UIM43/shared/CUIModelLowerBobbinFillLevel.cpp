/*
 * Derives a gauge step, a percentage text and a warning from the one value that level() reads.
 * Gauge and warning read the parameters anew on each request, while the text is a stored copy.
 * That copy is renewed at construction and again on each change message, before the observers are
 * told, so an observer that reads it then gets the new text.
 */
#include "UIM43/shared/CUIModelLowerBobbinFillLevel.h"

#include "PARI/CCurrentValueTable.h"
#include "PARI/CVariant.h"
#include "UICI/CUIParamValues.h"

namespace UIM43 {

namespace {

CUIModelLowerBobbinFillLevel* s_instance = nullptr;

constexpr float kFullLevel = 100.0f;
constexpr float kNearlyEmpty = 8.0f;
constexpr float kLow = 12.0f;
constexpr float kWarning = 18.0f;

// A bool that is set and has a scalar value: that value; otherwise none.
bool boolIs(std::int32_t id, bool wanted, bool unknown)
{
    const PARI::CParameterRef parameter = PARI::getParameter(id);
    // A missing or non-scalar value gives `unknown`, so the caller decides what a lack of data
    // means.
    if (!PARI::isParameterValueSet(parameter) || !parameter->getValue()->isScalar()) {
        return unknown;
    }
    return parameter->getValue()->getBool() == wanted;
}

}  // namespace

CUIModelLowerBobbinFillLevel* CUIModelLowerBobbinFillLevel::getInstance()
{
    if (s_instance == nullptr) {
        s_instance = new CUIModelLowerBobbinFillLevel();
        s_instance->retain();
    }
    return s_instance;
}

void CUIModelLowerBobbinFillLevel::destroyInstance()
{
    CUIModelLowerBobbinFillLevel* const instance = s_instance;
    // Cleared before the release, so the destructor finds no match and a later getInstance() makes
    // a new model.
    s_instance = nullptr;
    if (instance != nullptr) {
        instance->release();
    }
}

CUIModelLowerBobbinFillLevel::CUIModelLowerBobbinFillLevel() : m_textProvider(new CTextProvider)
{
    m_textProvider->retain();
    setListening(kFillLevelId, true);
    // Gives the text a value before any change message has come.
    refreshText();
}

CUIModelLowerBobbinFillLevel::~CUIModelLowerBobbinFillLevel()
{
    if (s_instance == this) {
        s_instance = nullptr;
    }
    m_textProvider->release();
}

float CUIModelLowerBobbinFillLevel::level()
{
    const PARI::CParameterRef parameter = PARI::getParameter(kFillLevelId);
    if (!PARI::isParameterValueSet(parameter) || !parameter->getValue()->isScalar()) {
        return kFullLevel;
    }
    return parameter->getValue()->getFloat();
}

void CUIModelLowerBobbinFillLevel::refreshText()
{
    const float current = level();
    if (current > kNearlyEmpty) {
        m_textProvider->setText(UICI::CUIParamValues::print(kMaxText, "%d%%", UICI::CUIParamValues::truncate(current)));
    } else {
        m_textProvider->setText("<8%");
    }
}

float CUIModelLowerBobbinFillLevel::value()
{
    // Upper bounds are inclusive: 18 gives 1, 12 gives 2 and 8 gives 3, while 18.5 still counts as
    // full.
    const float current = level();
    if (current <= kNearlyEmpty) {
        return 3.0f;
    }
    if (current <= kLow) {
        return 2.0f;
    }
    return current <= kWarning ? 1.0f : 0.0f;
}

bool CUIModelLowerBobbinFillLevel::isSelected()
{
    // Both switches answer true when unknown, so lack of data there does not suppress the warning;
    // an unknown level reads as 100 and does.
    return level() <= kWarning && boolIs(kThreadMonitorId, true, true) && boolIs(kThreadlessStitchingId, false, true);
}

void CUIModelLowerBobbinFillLevel::onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& /*message*/)
{
    refreshText();
    notifyObservers();
}

}  // namespace UIM43
