// The button action that asks the mode controller to go back to the previous mode pair (the service and setup screens' "back").
#pragma once

#include "MACI/CMsgMACChangeToPreviousSystemMode.h"
#include "UIF/IUIFActionCB.h"

namespace UICUtil {

class CUIActionChangeToPreviousSystemMode
    : public MACI::CMsgMACChangeToPreviousSystemMode::CMsgMACChangeToPreviousSystemModeSender,
      public UIF::IUIFActionCB {
public:
    void execute(UIF::CUIFWidget* widget) override;
    const char* getClassName() const override { return "CUIActionChangeToPreviousSystemMode"; }
};

}  // namespace UICUtil
