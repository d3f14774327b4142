// The base of the user interface's screen areas (sewing, embroidery, service, setup, ...): a reactive object told when its run mode starts and when the setup screen covers it.
#pragma once

#include "UICI/CUIGenericParameters.h"
#include "UICI/CUIParameters.h"
#include "UICI/IUIReactiveAndMsgHandler.h"

#include "PARI/CReadParamSet.h"

#include <cstdint>
#include <memory>

namespace UICI {

// `onLeave` and `onEnter` bracket the time the setup screen is shown on top
// of this sub-application (which stays initialised); `onSuspend` and
// `onResume` bracket the initial-user-setup box. Its parameter sets are made
// with it and listen on the thread that constructs it (the window thread).
class IUISubApp : public IUIReactiveAndMsgHandler {
public:
    explicit IUISubApp(OMThread* thread = nullptr);
    ~IUISubApp() override;

    virtual void onLeave() {}
    virtual void onSuspend() {}
    virtual void onEnter() {}
    virtual void onResume() {}
    // Default: the step completes at once.
    virtual void prepareModeChange(CUIConfirmationToken* token);
    // The derived sub-application builds or updates its window here.
    virtual void onRunModeChanged(std::int32_t /*runMode*/, std::int32_t /*subMode*/) {}

    bool handleInAnyState(const OMEvent& event) override;

    std::int32_t runMode() const { return m_runMode; }
    std::int32_t subMode() const { return m_subMode; }
    void setRunMode(std::int32_t runMode) { m_runMode = runMode; }
    void setSubMode(std::int32_t subMode) { m_subMode = subMode; }
    CUIGenericParameters& genericParameters() { return *m_genericParameters; }
    CUIParameters& parameters() { return *m_parameters; }
    PARI::CReadParamSet& readParameters() { return m_readParameters; }
    // Queue `onLeave` and `onEnter` for this object's thread.
    void enterSetup();
    void exitSetup();

    const char* getReactiveName() const override { return "IUISubApp"; }

private:
    PARI::CReadParamSet m_readParameters;
    std::int32_t m_runMode{0};
    std::int32_t m_subMode{0};
    std::unique_ptr<CUIGenericParameters> m_genericParameters;
    std::unique_ptr<CUIParameters> m_parameters;
};

}  // namespace UICI
