// Makes the mode-change actions of a screen area's buttons; one per sub-application, registered as its thing.
#pragma once

#include "UICUtil/CUIActionInvokeSYMMode.h"

#include "UICI/IUIThing.h"

#include <cstdint>

namespace UICUtil {

// The actions are new (count 0): the caller hands them to the widgets,
// which hold them. The factory's end (`terminate`) deletes it.
class CUIActionInvokeSYMModeFactory : public UICI::IUIThing {
public:
    CUIActionInvokeSYMModeFactory() = default;

    CUIActionInvokeSYMMode* createActionChangeSystemMode(std::int32_t runMode, std::int32_t subMode);
    CUIActionInvokeSYMMode* createActionChangeToPreviousSystemMode();
    CUIActionInvokeSYMMode* createActionChangeToPreviousRunMode();

    void terminate() override;
};

}  // namespace UICUtil
