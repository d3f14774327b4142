// The selector of the parameter groups a reset to factory values covers (0 sewing, 1 embroidery, 2 both), with the reset action it sets.
#pragma once

#include "UICUtil/CThingReference.h"

#include "UICI/IUIAction.h"
#include "UICI/IUIThing.h"
#include "UIF/CUIFValueModel.h"

#include <cstdint>

namespace PARI {
class IAppScope;
}
namespace UICI {
class CUIActionContainer;
}

namespace UICUtil {

class CUIActionParamResetAllToFactory;

// The build step makes the reset action; the action to run is then the
// follow-up action and the reset after it, or the reset alone. The scope
// listener is told every mask. Registered as a thing, it holds a reference
// to itself from its build step to its end. Window thread only.
class CUIModelResetToFactory : public UICI::IUIThing, public UIF::CUIFValueModel {
public:
    static constexpr std::uint32_t kScopeEmbroidery = 4;
    static constexpr std::uint32_t kScopeSewing = 8;
    static constexpr std::uint32_t kScopeBoth = 12;

    // `followUp` and `scopeListener` may be null; the follow-up action is
    // retained at once.
    CUIModelResetToFactory(std::uint32_t appScope, UICI::IUIAction* followUp, PARI::IAppScope* scopeListener);
    ~CUIModelResetToFactory() override;

    bool isReady() override;
    // Ends its things and its actions, then gives its own reference back.
    void terminate() override;

    // 0 for the sewing mask, 1 for the embroidery mask, 2 for any other.
    float value() override;
    // Truncated: 0 the sewing mask, 1 the embroidery mask, anything else
    // both; the reset action and the listener take it, the observers are
    // told. Used only after the build step.
    void setValue(float value) override;
    float maximum() override { return 2.0f; }
    float minimum() override { return 0.0f; }
    float defaultValue() override { return -1.0f; }

    std::uint32_t appScope() const { return m_appScope; }
    // Null before the build step.
    UICI::IUIAction* actionToRun() const { return m_actionToRun; }
    CUIActionParamResetAllToFactory* resetAction() const { return m_resetAction; }

private:
    std::uint32_t m_appScope;
    UICI::CUIActionContainer* m_followUpList{nullptr};
    PARI::IAppScope* m_scopeListener;
    CUIActionParamResetAllToFactory* m_resetAction{nullptr};
    UICI::IUIAction* m_actionToRun{nullptr};
    CThingReference m_reference;
};

}  // namespace UICUtil
