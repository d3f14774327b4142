// What the sewing and stitch-regulator screen areas share: the needle offset's step actions on the step functions, and the machine functions resting while the setup screen covers the area.
#pragma once

#include "UICSew/CUICSewApp.h"

#include "UICUtil/CUIActionIncrementParameter.h"

namespace UICUtil {
class CUIVFMActionDelegator;
}

namespace UIM43 {

class CUISewAreaApp : public UICSew::CUICSewApp {
public:
    // The setup screen covers the area (its machine functions rest) and
    // leaves it again.
    void onLeave() override;
    void onEnter() override;
    // The things end; the step actions are gone then.
    void terminateThings() override;

    // The needle offset's step actions, registered as things; null before
    // the build and after the end.
    UICUtil::CUIActionIncrementParameter* plusAction() const { return m_plus; }
    UICUtil::CUIActionIncrementParameter* minusAction() const { return m_minus; }

protected:
    // Makes the step actions and registers them as things; whether all
    // things of the area are ready.
    bool addStepActions();
    // Activates the machine functions and maps the step functions on the
    // step actions, repeating while held.
    void mapStepFunctions(UICUtil::CUIVFMActionDelegator& functions);
    void setMachineFunctionsActive(bool active);

private:
    // Held by themselves while registered (see `CUIActionAlterParameter`).
    UICUtil::CUIActionIncrementParameter* m_plus{nullptr};
    UICUtil::CUIActionIncrementParameter* m_minus{nullptr};
};

}  // namespace UIM43
