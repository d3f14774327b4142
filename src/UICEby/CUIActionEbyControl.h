// The base of the embroidery controller's actions: a widget action that is also a life-cycle thing of the embroidery application and holds the controller.
#pragma once

#include "UICUtil/CThingReference.h"

#include "UICI/IUIAction.h"
#include "UICI/IUIThing.h"

#include <cstdint>

namespace UICEby {

class CUICEbyControl;

// The controller is not owned. Registered as a thing, the action holds a
// reference to itself from its build step to its end.
class CUIActionEbyControl : public UICI::IUIThing, public UICI::IUIAction {
public:
    static constexpr const char* kSource = "CUIActionEbyControl";
    static constexpr std::int32_t kAssertNoControl = 1;

    // A null controller asserts; the action is built all the same.
    explicit CUIActionEbyControl(CUICEbyControl* control);

    bool isReady() override;
    void terminate() override;

    CUICEbyControl* control() const { return m_control; }

private:
    CUICEbyControl* m_control;
    UICUtil::CThingReference m_reference;
};

}  // namespace UICEby
