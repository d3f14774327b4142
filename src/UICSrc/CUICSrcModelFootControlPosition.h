// The foot control's position on the service screen: the value of `SRC_FOOT_CONTROL_POSITION`, shown as 0 while the control is in kickback (negative).
#pragma once

#include "UICUtil/CThingReference.h"

#include "UICI/CUIParamAdapter.h"
#include "UICI/CUIParameters.h"
#include "UICI/IUIThing.h"
#include "UIF/CUIFModel.h"
#include "UIF/CUIFValueModel.h"

#include <cstdint>

namespace UICSrc {

// The parameter's adapter is taken and observed from `initialize` to
// `deinitialize` or `terminate`. A null parameter set asserts
// ("CUICSrcModelFootControlPosition" 35); the model then shows 0.
class CUICSrcModelFootControlPosition : public UICI::IUIThing, public UIF::CUIFValueModel, public UIF::CUIFModelCB {
public:
    static constexpr std::int32_t kFootControlPositionId = 141;

    explicit CUICSrcModelFootControlPosition(UICI::CUIParameters* parameters);
    ~CUICSrcModelFootControlPosition() override;

    bool isReady() override;
    void initialize(UICI::CUIConfirmationToken* token) override;
    void deinitialize(UICI::CUIConfirmationToken* token) override;
    void terminate() override;
    void modelChanged() override { notifyObservers(); }

    // 0 without adapter and while the value is negative.
    float value() override;
    float maximum() override;
    float minimum() override { return 0.0f; }
    float defaultValue() override { return 0.0f; }
    // The adapter's text while the value is 0 or more, none otherwise.
    UIF::IUIFTextProvider* textProvider() override;

private:
    void dropAdapter();

    UICI::CUIParameters* m_parameters;
    UICI::CUIParamAdapter* m_adapter{nullptr};
    UICUtil::CThingReference m_reference;
};

}  // namespace UICSrc
