// The OK and cancel buttons with which the operator confirms a production-test step: their models follow the test state, their actions send the confirmation.
#pragma once

#include "SRCI/CMsgSRCTestResponse.h"
#include "SRCI/CMsgSRCTestUserConfirmed.h"
#include "UICI/IUIAction.h"
#include "UICI/IUIThing.h"
#include "UIF/CUIFPresentationModel.h"

#include <cstdint>

namespace UICSrc {

// A button's model: holds the last test state (0 at start).
class CUICSrcModelPTUserConfirmation : public UIF::CUIFPresentationModel {
public:
    // Stores `value`; the observers hear of it only when it changed.
    void setTestState(std::int32_t value);
    std::int32_t testState() const { return m_value; }

private:
    std::int32_t m_value{0};
};

// Shown only when the test passed (3).
class CUICSrcModelPTUserOKConfirmation : public CUICSrcModelPTUserConfirmation {
public:
    bool isVisible() override { return testState() == 3; }
};

// Shown unless the test runs (1) or steps (2).
class CUICSrcModelPTUserCancelConfirmation : public CUICSrcModelPTUserConfirmation {
public:
    bool isVisible() override { return testState() != 1 && testState() != 2; }
};

// Sends the confirmation, but only while the machine is in run mode Service
// or ProductionTest.
class CUICSrcActionPTUserConfirmation : public UICI::IUIAction,
                                        public SRCI::CMsgSRCTestUserConfirmed::CMsgSRCTestUserConfirmedSender {
public:
    explicit CUICSrcActionPTUserConfirmation(std::int32_t confirmation) : m_confirmation(confirmation) {}
    void run(float context) override;

private:
    const std::int32_t m_confirmation;
};

class CUICSrcActionPTUserOKConfirmation : public CUICSrcActionPTUserConfirmation {
public:
    CUICSrcActionPTUserOKConfirmation() : CUICSrcActionPTUserConfirmation(0) {}
    const char* getClassName() const override { return "CUICSrcActionPTUserOKConfirmation"; }
};

class CUICSrcActionPTUserCancelConfirmation : public CUICSrcActionPTUserConfirmation {
public:
    CUICSrcActionPTUserCancelConfirmation() : CUICSrcActionPTUserConfirmation(1) {}
    const char* getClassName() const override { return "CUICSrcActionPTUserCancelConfirmation"; }
};

// Made on the window thread, where its receiver runs. Its build makes and
// holds the two models and the two actions; its end lets them go.
class CUICSrcPTUserConfirmationFactory : public UICI::IUIThing,
                                         public SRCI::CMsgSRCTestResponse::CMsgSRCTestResponseReceiver {
public:
    CUICSrcPTUserConfirmationFactory() = default;
    ~CUICSrcPTUserConfirmationFactory() override;

    bool isReady() override;
    void terminate() override;
    void onMsgSRCTestResponse(const SRCI::CMsgSRCTestResponse& message) override;
    // Both models back to 0, for the page of sub mode `page`: responses for
    // another page (or one that was left) change them no more.
    void resetConfirmationModels(std::int32_t page = SRCI::CMsgSRCTestResponse::kAnyPage);

    // Null before the build and after the end.
    CUICSrcModelPTUserOKConfirmation* modelOK() const { return m_okModel; }
    CUICSrcModelPTUserCancelConfirmation* modelCancel() const { return m_cancelModel; }
    CUICSrcActionPTUserOKConfirmation* actionOK() const { return m_okAction; }
    CUICSrcActionPTUserCancelConfirmation* actionCancel() const { return m_cancelAction; }

private:
    void releaseAll();

    CUICSrcModelPTUserOKConfirmation* m_okModel{nullptr};
    CUICSrcModelPTUserCancelConfirmation* m_cancelModel{nullptr};
    CUICSrcActionPTUserOKConfirmation* m_okAction{nullptr};
    CUICSrcActionPTUserCancelConfirmation* m_cancelAction{nullptr};
    std::int32_t m_page{SRCI::CMsgSRCTestResponse::kAnyPage};
};

}  // namespace UICSrc
