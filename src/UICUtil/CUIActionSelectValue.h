// The button action that writes a fixed number into a value model (a machine function setting a screen's controller value, for one).
#pragma once

#include "UICUtil/CThingReference.h"

#include "UICI/IUIAction.h"
#include "UICI/IUIThing.h"
#include "UIF/CUIFValueModel.h"

namespace UICUtil {

// Holds one reference to its model (none is allowed: then it does nothing).
// Registered as a thing, it holds a reference to itself from its build step
// to its end.
class CUIActionSelectValue : public UICI::IUIThing, public UICI::IUIAction {
public:
    CUIActionSelectValue(UIF::CUIFValueModel* model, float value);
    ~CUIActionSelectValue() override;
    CUIActionSelectValue(const CUIActionSelectValue&) = delete;
    CUIActionSelectValue& operator=(const CUIActionSelectValue&) = delete;

    void run(float context) override;
    bool isReady() override;
    void terminate() override;

    UIF::CUIFValueModel* model() const { return m_model; }
    float selectedValue() const { return m_value; }

private:
    UIF::CUIFValueModel* m_model{nullptr};
    float m_value;
    CThingReference m_reference;
};

}  // namespace UICUtil
