// The stitch-regulator screen area: the sewing screens' application in the stitch regulator's pattern family, with its own window.
#pragma once

#include "UICSew/CUICSewApp.h"

#include "UICUtil/CUIActionIncrementParameter.h"

#include <cstdint>
#include <memory>

namespace UIM43 {

class CUIWinZRG;

class CUISubAppZRG : public UICSew::CUICSewApp {
public:
    CUISubAppZRG();
    ~CUISubAppZRG() override;

    bool isReady() override;
    // Builds the window and writes the snapshot settings.
    void initializeStep(UICI::CUIConfirmationToken* token) override;
    void deinitializeStep(UICI::CUIConfirmationToken* token) override;
    // The setup screen covers the area (its machine functions rest) and
    // leaves it again.
    void onLeave() override;
    void onEnter() override;
    // Selects the stitch regulator's pattern family.
    void onRunModeChanged(std::int32_t runMode, std::int32_t subMode) override;
    void terminateThings() override;

    const char* getName() const override { return "CUISubAppZRG"; }
    const char* getReactiveName() const override { return "CUISubAppZRG"; }
    CUIWinZRG* window() const { return m_window.get(); }
    // The needle offset's step actions, registered as things; null before
    // the build and after the end.
    UICUtil::CUIActionIncrementParameter* plusAction() const { return m_plus; }
    UICUtil::CUIActionIncrementParameter* minusAction() const { return m_minus; }

private:
    // The machine functions the area maps on entry.
    void mapMachineFunctions();

    std::unique_ptr<CUIWinZRG> m_window;
    // Held by themselves while registered (see `CUIActionAlterParameter`).
    UICUtil::CUIActionIncrementParameter* m_plus{nullptr};
    UICUtil::CUIActionIncrementParameter* m_minus{nullptr};
};

}  // namespace UIM43
