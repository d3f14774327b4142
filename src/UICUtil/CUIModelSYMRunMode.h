// The machine's current run mode, and the one before it, as a value model for the screens.
#pragma once

#include "UICUtil/CThingReference.h"

#include "UICI/IUIThing.h"
#include "UIF/CUIFValueModel.h"

#include <cstdint>

namespace UICUtil {

// Its sub-application sets the run mode on every mode change; both start at
// 0 (Sewing). Registered as a thing, it holds a reference to itself from its
// build step to its end.
class CUIModelSYMRunMode : public UIF::CUIFValueModel, public UICI::IUIThing {
public:
    CUIModelSYMRunMode() = default;

    // Nothing when `runMode` is the stored one; otherwise the stored one
    // becomes the previous one, `runMode` is stored and the observers are told.
    void setRunMode(std::int32_t runMode);
    std::int32_t runMode() const { return m_runMode; }
    std::int32_t previousRunMode() const { return m_previousRunMode; }

    // The run mode.
    float value() override { return static_cast<float>(m_runMode); }

    bool isReady() override;
    void terminate() override;

private:
    std::int32_t m_previousRunMode{0};
    std::int32_t m_runMode{0};
    CThingReference m_reference;
};

// The same model answering the run mode before the current one.
class CUIModelSYMPreviousRunMode : public CUIModelSYMRunMode {
public:
    float value() override { return static_cast<float>(previousRunMode()); }
};

}  // namespace UICUtil
