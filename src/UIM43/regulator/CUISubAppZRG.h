// The stitch-regulator screen area: the sewing screens' application in the stitch regulator's pattern family, with its own window.
#pragma once

#include "UIM43/shared/CUISewAreaApp.h"

#include <cstdint>
#include <memory>

namespace UIM43 {

class CUIWinZRG;

class CUISubAppZRG : public CUISewAreaApp {
public:
    CUISubAppZRG();
    ~CUISubAppZRG() override;

    bool isReady() override;
    // Builds the window and writes the snapshot settings.
    void initializeStep(UICI::CUIConfirmationToken* token) override;
    void deinitializeStep(UICI::CUIConfirmationToken* token) override;
    // Selects the stitch regulator's pattern family.
    void onRunModeChanged(std::int32_t runMode, std::int32_t subMode) override;
    void terminateThings() override;

    const char* getName() const override { return "CUISubAppZRG"; }
    const char* getReactiveName() const override { return "CUISubAppZRG"; }
    CUIWinZRG* window() const { return m_window.get(); }

private:
    // The machine functions the area maps on entry.
    void mapMachineFunctions();

    std::unique_ptr<CUIWinZRG> m_window;
};

}  // namespace UIM43
