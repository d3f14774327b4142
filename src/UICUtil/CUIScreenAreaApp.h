// What a machine's screen-area application shares with the others: the controller's value model, the mode-action factory, the sub-mode model and the machine-function delegator.
#pragma once

#include "UICI/IUISubApp.h"

#include "UICUtil/CUIActionInvokeSYMModeFactory.h"
#include "UICUtil/CUIModelSYMSubMode.h"
#include "UICUtil/CUIVFMActionDelegator.h"

#include "UIF/CUIFValueModel.h"

#include <cstdint>
#include <memory>

namespace UICUtil {

// The controller's value model is 1.0 while the setup screen covers the area
// and 0 otherwise.
class CUIScreenAreaApp : public UICI::IUISubApp {
public:
    CUIScreenAreaApp();
    ~CUIScreenAreaApp() override;
    CUIScreenAreaApp(const CUIScreenAreaApp&) = delete;
    CUIScreenAreaApp& operator=(const CUIScreenAreaApp&) = delete;

    void initializeStep(UICI::CUIConfirmationToken* token) override;
    void deinitializeStep(UICI::CUIConfirmationToken* token) override;
    // The setup screen covers the area, then leaves it again.
    void onLeave() override;
    void onEnter() override;
    // Makes the area's mode-action factory and sub-mode model and registers
    // them as its things (the derived area's build asks its things).
    bool isReady() override;
    // The sub-mode model follows the new sub-mode.
    void onRunModeChanged(std::int32_t runMode, std::int32_t subMode) override;
    // The things end; the factory and the model are gone then.
    void terminateThings() override;

    UIF::CUIFValueModel* controllerValueModel() const { return m_controllerValue; }
    // Null before the build and after the end.
    CUIActionInvokeSYMModeFactory* modeActionFactory() const { return m_modeActions; }
    CUIModelSYMSubMode* subModeModel() const { return m_subMode; }
    // The area's machine-function delegator, a thing of the area from its
    // build on; null before the build.
    CUIVFMActionDelegator* machineFunctions() const { return m_machineFunctions.get(); }

protected:
    // Each makes its thing and registers it, once; the build makes them in
    // this order, a derived build may make them in its own.
    void addModeActionFactory();
    void addSubModeModel();
    void addMachineFunctions();

private:
    UIF::CUIFValueModel* m_controllerValue;
    // Registered things: the factory deletes itself at its end, the model
    // holds itself from its build to its end.
    CUIActionInvokeSYMModeFactory* m_modeActions{nullptr};
    CUIModelSYMSubMode* m_subMode{nullptr};
    std::unique_ptr<CUIVFMActionDelegator> m_machineFunctions;
};

}  // namespace UICUtil
