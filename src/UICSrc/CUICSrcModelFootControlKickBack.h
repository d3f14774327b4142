// The foot control's kickback on the service screen: selected while `SRC_FOOT_CONTROL_POSITION` is negative.
#pragma once

#include "UICSrc/CUICSrcFootControlModel.h"

#include "UIF/CUIFPresentationModel.h"

namespace UICSrc {

// Never selected without the parameter's adapter (outside initialise and
// de-initialise, or after the assertion "CUICSrcModelFootControlKickBack" 35).
class CUICSrcModelFootControlKickBack : public CUICSrcFootControlModel<UIF::CUIFPresentationModel> {
public:
    explicit CUICSrcModelFootControlKickBack(UICI::CUIParameters* parameters)
        : CUICSrcFootControlModel(parameters, "CUICSrcModelFootControlKickBack")
    {
    }

    bool isSelected() override { return adapter() != nullptr && adapter()->value() < 0.0f; }
};

}  // namespace UICSrc
