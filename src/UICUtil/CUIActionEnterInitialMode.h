// The welcome window's action that asks the machine controller for the initial run mode.
#pragma once

#include "MACI/CMsgMACEnterInitialMode.h"
#include "UICI/IUIAction.h"

namespace UICUtil {

class CUIActionEnterInitialMode : public MACI::CMsgMACEnterInitialMode::CMsgMACEnterInitialModeSender,
                                  public UICI::IUIAction {
public:
    void run(float context) override;
    const char* getClassName() const override { return "CUIActionEnterInitialMode"; }
};

}  // namespace UICUtil
