/*
 * Turns one list value into a number for display, asking the owner for the marking and for the
 * current entry on each call, so the result follows the owner's lists without any state kept here.
 */
#include "UICUtil/CUIModelVectorParamRecommendedAlternativeItem.h"

#include "UIF/CUIFLoadableBitmapProvider.h"
#include "UIF/IUIFTextProvider.h"

namespace UICUtil {

namespace {

constexpr float kRecommended = 1.0f;
constexpr float kAlternative = 2.0f;
constexpr float kOther = 0.0f;
constexpr float kChosen = 3.0f;

}  // namespace

using CMarkedItemModel = CUIModelVectorParamRecommendedAlternative::CVectorItemModel;

CMarkedItemModel::CVectorItemModel(CUIModelVectorParamRecommendedAlternative* owner,
                                   const PARI::CParameterRef& parameter, const std::string& bitmapPrefix,
                                   const std::string& helpPrefix)
    : m_owner(owner), m_look(parameter, bitmapPrefix, helpPrefix), m_text(m_look.text())
{
}

float CMarkedItemModel::value()
{
    if (m_owner == nullptr) {
        return kOther;
    }
    // Recommended is tested first, so a text found in both lists counts as recommended.
    float marking = kOther;
    if (m_owner->isRecommended(m_text)) {
        marking = kRecommended;
    } else if (m_owner->isAlternative(m_text)) {
        marking = kAlternative;
    }
    // Adding 3 keeps the marking readable: a chosen alternative gives 2 + 3 = 5, which is
    // kMarkingMaximum, and a chosen other value gives 0 + 3 = 3.
    return isSelected() ? marking + kChosen : marking;
}

bool CMarkedItemModel::isSelected()
{
    return m_owner != nullptr && m_owner->currentItemModel() == this;
}

UIF::IUIFBitmapProvider* CMarkedItemModel::bitmapProvider()
{
    return m_look.bitmapProvider();
}

UIF::IUIFTextProvider* CMarkedItemModel::textProvider()
{
    return m_look.textProvider(m_text);
}

const char* CMarkedItemModel::helpPage()
{
    return m_look.helpPage();
}

}  // namespace UICUtil
