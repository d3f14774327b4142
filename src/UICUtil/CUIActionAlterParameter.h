// The base of the button actions that change one parameter by a number (a step or a value to set), acting only while their screen area is initialised when they are registered with it.
#pragma once

#include "UICUtil/CThingReference.h"

#include "UICI/IUIAction.h"
#include "UICI/IUIThing.h"

#include <cstdint>

namespace UICUtil {

// Enabled at construction. Registered as a thing of a sub-application, the
// build step disables it (and takes a reference to the action), the
// sub-application's initialisation enables it, its de-initialisation
// disables it again, and the end gives the reference back. An action that
// is only attached to widgets keeps acting.
class CUIActionAlterParameter : public UICI::IUIAction, public UICI::IUIThing {
public:
    CUIActionAlterParameter(std::int32_t parameterId, float value);

    bool isReady() override;
    void initialize(UICI::CUIConfirmationToken* token) override;
    void deinitialize(UICI::CUIConfirmationToken* token) override;
    void terminate() override;

    std::int32_t parameterId() const { return m_parameterId; }
    float actionValue() const { return m_value; }
    bool isActive() const { return m_enabled; }

private:
    std::int32_t m_parameterId;
    float m_value;
    bool m_enabled{true};
    CThingReference m_reference;
};

}  // namespace UICUtil
