/*
 * Presents whichever entry of a list is current as if it were a single model, by passing each
 * query on to that entry. The entry is looked up again on each call and never stored, so a new
 * selection takes effect at the next query. With no list or no current entry the providers are
 * null and the flags false, which makes the model disabled and invisible.
 */
#include "UICUtil/CUISelectedPresentationModel.h"

namespace UICUtil {

CUISelectedPresentationModel::CUISelectedPresentationModel(UIF::CUIFValueModel* list)
{
    // The list is held from here until the destructor puts null in its place.
    UIF::replaceHeld(m_list, list);
}

CUISelectedPresentationModel::~CUISelectedPresentationModel()
{
    UIF::replaceHeld(m_list, static_cast<UIF::CUIFValueModel*>(nullptr));
}

UIF::CUIFPresentationModel* CUISelectedPresentationModel::selected() const
{
    return m_list != nullptr ? m_list->currentItemModel() : nullptr;
}

UIF::IUIFBitmapProvider* CUISelectedPresentationModel::bitmapProvider()
{
    // Looked up once per query, so the null test and the call concern the same entry.
    UIF::CUIFPresentationModel* const entry = selected();
    return entry != nullptr ? entry->bitmapProvider() : nullptr;
}

UIF::IUIFTextProvider* CUISelectedPresentationModel::auxiliaryProvider()
{
    UIF::CUIFPresentationModel* const entry = selected();
    return entry != nullptr ? entry->auxiliaryProvider() : nullptr;
}

UIF::IUIFNumericValueProvider* CUISelectedPresentationModel::numericValueProvider()
{
    UIF::CUIFPresentationModel* const entry = selected();
    return entry != nullptr ? entry->numericValueProvider() : nullptr;
}

UIF::IUIFTextProvider* CUISelectedPresentationModel::textProvider()
{
    UIF::CUIFPresentationModel* const entry = selected();
    return entry != nullptr ? entry->textProvider() : nullptr;
}

bool CUISelectedPresentationModel::isPressed()
{
    UIF::CUIFPresentationModel* const entry = selected();
    return entry != nullptr && entry->isPressed();
}

bool CUISelectedPresentationModel::isEnabled()
{
    UIF::CUIFPresentationModel* const entry = selected();
    return entry != nullptr && entry->isEnabled();
}

bool CUISelectedPresentationModel::isSelected()
{
    UIF::CUIFPresentationModel* const entry = selected();
    return entry != nullptr && entry->isSelected();
}

bool CUISelectedPresentationModel::isVisible()
{
    UIF::CUIFPresentationModel* const entry = selected();
    return entry != nullptr && entry->isVisible();
}

}  // namespace UICUtil
