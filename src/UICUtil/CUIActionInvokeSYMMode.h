// A button's request for a mode change: to a run mode and sub-mode, back to the previous mode pair, or back to the previous run mode.
#pragma once

#include "MACI/CMsgMACChangeSystemMode.h"
#include "MACI/CMsgMACChangeToPreviousRunMode.h"
#include "MACI/CMsgMACChangeToPreviousSystemMode.h"
#include "UICI/IUIAction.h"

#include <cstdint>

namespace UICUtil {

// Made by `CUIActionInvokeSYMModeFactory`. It only asks the mode controller;
// the screens follow once the new mode is announced.
class CUIActionInvokeSYMMode : public UICI::IUIAction,
                               public MACI::CMsgMACChangeSystemMode::CMsgMACChangeSystemModeSender,
                               public MACI::CMsgMACChangeToPreviousSystemMode::CMsgMACChangeToPreviousSystemModeSender,
                               public MACI::CMsgMACChangeToPreviousRunMode::CMsgMACChangeToPreviousRunModeSender {
public:
    // What `run` sends: 1 the mode pair, 2 back to the previous pair, 3 back
    // to the previous run mode; any other kind sends nothing.
    static constexpr std::int32_t kChangeSystemMode = 1;
    static constexpr std::int32_t kPreviousSystemMode = 2;
    static constexpr std::int32_t kPreviousRunMode = 3;

    CUIActionInvokeSYMMode(std::int32_t kind, std::int32_t runMode, std::int32_t subMode);

    void run(float context) override;
    const char* getClassName() const override { return "CUIActionInvokeSYMMode"; }

    std::int32_t kind() const { return m_kind; }
    std::int32_t runMode() const { return m_runMode; }
    std::int32_t subMode() const { return m_subMode; }

private:
    std::int32_t m_kind;
    std::int32_t m_runMode;
    std::int32_t m_subMode;
};

}  // namespace UICUtil
