// Shows the selected entry of a list model: every look and state of that entry, or nothing while none is selected.
#pragma once

#include "UIF/CUIFValueModel.h"

namespace UICUtil {

// Holds the list model but does not observe it: a widget bound to it shows
// the entry selected when it last drew.
class CUISelectedPresentationModel : public UIF::CUIFValueModel {
public:
    explicit CUISelectedPresentationModel(UIF::CUIFValueModel* list);
    ~CUISelectedPresentationModel() override;
    CUISelectedPresentationModel(const CUISelectedPresentationModel&) = delete;
    CUISelectedPresentationModel& operator=(const CUISelectedPresentationModel&) = delete;

    UIF::IUIFBitmapProvider* bitmapProvider() override;
    UIF::IUIFTextProvider* auxiliaryProvider() override;
    UIF::IUIFNumericValueProvider* numericValueProvider() override;
    UIF::IUIFTextProvider* textProvider() override;
    bool isPressed() override;
    bool isEnabled() override;
    bool isSelected() override;
    bool isVisible() override;

private:
    UIF::CUIFPresentationModel* selected() const;

    UIF::CUIFValueModel* m_list{nullptr};
};

}  // namespace UICUtil
