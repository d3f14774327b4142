// The foot control's kickback on the service screen: selected while `SRC_FOOT_CONTROL_POSITION` is negative.
#pragma once

#include "UICUtil/CThingReference.h"

#include "UICI/CUIParamAdapter.h"
#include "UICI/CUIParameters.h"
#include "UICI/IUIThing.h"
#include "UIF/CUIFModel.h"
#include "UIF/CUIFPresentationModel.h"

#include <cstdint>

namespace UICSrc {

// The parameter's adapter is taken and observed from `initialize` to
// `deinitialize` or `terminate`. A null parameter set asserts
// ("CUICSrcModelFootControlKickBack" 35); the model then is never selected.
class CUICSrcModelFootControlKickBack : public UICI::IUIThing,
                                        public UIF::CUIFModelCB,
                                        public UIF::CUIFPresentationModel {
public:
    static constexpr std::int32_t kFootControlPositionId = 141;

    explicit CUICSrcModelFootControlKickBack(UICI::CUIParameters* parameters);
    ~CUICSrcModelFootControlKickBack() override;

    bool isReady() override;
    void initialize(UICI::CUIConfirmationToken* token) override;
    void deinitialize(UICI::CUIConfirmationToken* token) override;
    void terminate() override;
    void modelChanged() override { notifyObservers(); }

    bool isSelected() override { return m_adapter != nullptr && m_adapter->value() < 0.0f; }

private:
    void dropAdapter();

    UICI::CUIParameters* m_parameters;
    UICI::CUIParamAdapter* m_adapter{nullptr};
    UICUtil::CThingReference m_reference;
};

}  // namespace UICSrc
