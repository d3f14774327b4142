// The embroidery screen area: the embroidery screens' application bound into this machine's screen; its window is built when its run mode starts.
#pragma once

#include "UICEby/CUICEbyApp.h"

#include <cstdint>
#include <memory>

namespace UIM43 {

class CUIWinEmbroidery;

class CUISubAppEmbroidery : public UICEby::CUICEbyApp {
public:
    CUISubAppEmbroidery();
    ~CUISubAppEmbroidery() override;

    bool isReady() override;
    // Lets the lists hide their controls again, writes the screen settings
    // and the browser's folder text parameter.
    void initializeStep(UICI::CUIConfirmationToken* token) override;
    // Closes the window, then de-initialises the things.
    void deinitializeStep(UICI::CUIConfirmationToken* token) override;
    // The setup screen covers the area (its machine functions rest) and
    // leaves it again; the initial-user-setup box does the same.
    void onLeave() override;
    void onEnter() override;
    void onSuspend() override;
    void onResume() override;
    // Builds the window.
    void onRunModeChanged(std::int32_t runMode, std::int32_t subMode) override;
    void terminateThings() override;

    const char* getName() const override { return "CUISubAppEmbroidery"; }
    const char* getReactiveName() const override { return "CUISubAppEmbroidery"; }
    CUIWinEmbroidery* window() const { return m_window.get(); }

private:
    // The machine functions the area maps on entry.
    void mapMachineFunctions();
    // The stitch-out, hoop-position and design-check keys.
    void mapEmbroideryActions(UICUtil::CUIVFMActionDelegator& functions);
    void setMachineFunctionsActive(bool active);

    std::unique_ptr<CUIWinEmbroidery> m_window;
};

}  // namespace UIM43
