// The foot control's position on the service screen: the value of `SRC_FOOT_CONTROL_POSITION`, shown as 0 while the control is in kickback (negative).
#pragma once

#include "UICSrc/CUICSrcFootControlModel.h"

#include "UIF/CUIFValueModel.h"

namespace UICSrc {

// Shows 0 without the parameter's adapter (outside initialise and
// de-initialise, or after the assertion "CUICSrcModelFootControlPosition" 35).
class CUICSrcModelFootControlPosition : public CUICSrcFootControlModel<UIF::CUIFValueModel> {
public:
    explicit CUICSrcModelFootControlPosition(UICI::CUIParameters* parameters)
        : CUICSrcFootControlModel(parameters, "CUICSrcModelFootControlPosition")
    {
    }

    // 0 without adapter and while the value is negative.
    float value() override;
    float maximum() override;
    float minimum() override { return 0.0f; }
    float defaultValue() override { return 0.0f; }
    // The adapter's text while the value is 0 or more, none otherwise.
    UIF::IUIFTextProvider* textProvider() override;
};

}  // namespace UICSrc
