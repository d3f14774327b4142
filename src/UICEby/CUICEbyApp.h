// The embroidery screens' application: the embroidery screen settings, the controller's value model and the setup hooks, kept until the embroidery screens fill it.
#pragma once

#include "UICI/IUISubApp.h"

#include "UICUtil/CUIActionInvokeSYMModeFactory.h"
#include "UICUtil/CUIModelSYMSubMode.h"
#include "UICUtil/CUIVFMActionDelegator.h"

#include "UIF/CUIFValueModel.h"

#include <cstdint>
#include <memory>

namespace UICEby {

// The two flags and the combined-design preview size of the embroidery screens.
struct SEmbroiderySettings {
    bool firstFlag{false};
    bool secondFlag{false};
    std::int16_t previewWidth{0};
    std::int16_t previewHeight{0};
};

// The settings are written by the derived screen area on entry and read by
// the embroidery screens; here they are only kept. The controller's value
// model is 1.0 while the setup screen covers the area and 0 otherwise. The
// folder text parameter is the one its file browser shows a folder by.
class CUICEbyApp : public UICI::IUISubApp {
public:
    // The file browser's folder text parameter until the area sets its own.
    static constexpr std::int32_t kDefaultFolderTextParameter = 76;

    CUICEbyApp();
    ~CUICEbyApp() override;

    void initializeStep(UICI::CUIConfirmationToken* token) override;
    void deinitializeStep(UICI::CUIConfirmationToken* token) override;
    void onLeave() override;
    void onEnter() override;
    // Makes the area's mode-action factory and sub-mode model and registers
    // them as its things (the derived area's build asks its things).
    bool isReady() override;
    // The sub-mode model follows the new sub-mode.
    void onRunModeChanged(std::int32_t runMode, std::int32_t subMode) override;
    // The things end; the factory and the model are gone then.
    void terminateThings() override;

    void setEmbroiderySettings(const SEmbroiderySettings& settings) { m_settings = settings; }
    const SEmbroiderySettings& embroiderySettings() const { return m_settings; }
    void setFolderTextParameter(std::int32_t id) { m_folderTextParameter = id; }
    std::int32_t folderTextParameter() const { return m_folderTextParameter; }
    UIF::CUIFValueModel* controllerValueModel() const { return m_controllerValue; }
    // Null before the build and after the end.
    UICUtil::CUIActionInvokeSYMModeFactory* modeActionFactory() const { return m_modeActions; }
    UICUtil::CUIModelSYMSubMode* subModeModel() const { return m_subMode; }
    // The area's machine-function delegator, a thing of the area from its
    // build on; null before the build.
    UICUtil::CUIVFMActionDelegator* machineFunctions() const { return m_machineFunctions.get(); }

private:
    SEmbroiderySettings m_settings{};
    std::int32_t m_folderTextParameter{kDefaultFolderTextParameter};
    UIF::CUIFValueModel* m_controllerValue;
    // Registered things: the factory deletes itself at its end, the model
    // holds itself from its build to its end.
    UICUtil::CUIActionInvokeSYMModeFactory* m_modeActions{nullptr};
    UICUtil::CUIModelSYMSubMode* m_subMode{nullptr};
    std::unique_ptr<UICUtil::CUIVFMActionDelegator> m_machineFunctions;
};

}  // namespace UICEby
