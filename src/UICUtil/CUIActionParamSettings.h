// The base of the button actions that work on the parameter settings as a whole (clear a layer, reset to factory values).
#pragma once

#include "UICUtil/CThingReference.h"

#include "UICI/IUIAction.h"
#include "UICI/IUIThing.h"

namespace UICUtil {

// Registered as a thing of its sub-application, it holds a reference to
// itself from its build step to its end.
class CUIActionParamSettings : public UICI::IUIAction, public UICI::IUIThing {
public:
    bool isReady() override;
    void terminate() override;

private:
    CThingReference m_reference;
};

}  // namespace UICUtil
