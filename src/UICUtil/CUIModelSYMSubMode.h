// The machine's current sub-mode as a value model for the screens (cards per sub-mode, buttons selected in a sub-mode).
#pragma once

#include "UICUtil/CThingReference.h"

#include "UICI/IUIThing.h"
#include "UIF/CUIFValueModel.h"

#include <cstdint>

namespace UICUtil {

// Its sub-application sets the sub-mode on every mode change; 0 at start.
// Registered as a thing, it holds a reference to itself from its build
// step to its end.
class CUIModelSYMSubMode : public UIF::CUIFValueModel, public UICI::IUIThing {
public:
    CUIModelSYMSubMode() = default;

    // Stores and notifies when `subMode` differs from the stored one.
    void setSubMode(std::int32_t subMode);
    std::int32_t subMode() const { return m_subMode; }

    float value() override { return static_cast<float>(m_subMode); }
    // Above 1 (Idle).
    bool isSelected() override { return m_subMode > 1; }

    bool isReady() override;
    void terminate() override;

private:
    std::int32_t m_subMode{0};
    CThingReference m_reference;
};

}  // namespace UICUtil
