// The base of the sewing controller's screen actions: a widget action that is also a life-cycle thing of the sewing application and holds the controller.
#pragma once

#include "UICUtil/CThingReference.h"

#include "UICI/IUIAction.h"
#include "UICI/IUIThing.h"

#include <cstdint>

namespace UICSew {

class CUICSewControl;

// The controller is not owned. Registered as a thing, the action holds a
// reference to itself from its build step to its end.
class CUIActionSewControl : public UICI::IUIThing, public UICI::IUIAction {
public:
    static constexpr const char* kSource = "CUIActionSewControl";
    static constexpr std::int32_t kAssertNoControl = 1;

    // A null controller asserts; the action is built all the same and does nothing.
    explicit CUIActionSewControl(CUICSewControl* control);

    bool isReady() override;
    void terminate() override;

    CUICSewControl* control() const { return m_control; }

private:
    CUICSewControl* m_control;
    UICUtil::CThingReference m_reference;
};

}  // namespace UICSew
