// The window adapter of the test screen's page "Parameters": the parameter adapters its widgets show and step, and its close.
#pragma once

#include "UICI/IUIAction.h"
#include "UICI/IUIWinAdapter.h"

#include "UIF/CUIFValueModel.h"

#include <cstdint>

namespace UIM43 {

class CUIM43ParametersWindow : public UICI::IUIWinAdapter {
public:
    // The sewing stitch counter the page shows and steps.
    static constexpr std::int32_t kCounterId = 475;

    // Adds `step` to an adapter's value when run; holds the adapter.
    class CStepAction : public UICI::IUIAction {
    public:
        CStepAction(UICI::CUIParamAdapter* adapter, float step);
        ~CStepAction() override;
        void run(float context) override;

    private:
        UICI::CUIParamAdapter* m_adapter;
        float m_step;
    };

    // `pageSelector`: the test screen's page model, which `close` sets back
    // to the first page; retained.
    explicit CUIM43ParametersWindow(UIF::CUIFValueModel* pageSelector);
    ~CUIM43ParametersWindow() override;

    void close() override;
    // A new action (count 0) that steps the adapter of `id` by `step`.
    UICI::IUIAction* createStepAction(std::int32_t id, float step);

private:
    UIF::CUIFValueModel* m_pageSelector;
};

}  // namespace UIM43
