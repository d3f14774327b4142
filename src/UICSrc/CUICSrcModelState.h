// The last production-test state (the Response of the last test response) as a value model for the service screen's buttons.
#pragma once

#include "UICUtil/CThingReference.h"

#include "SRCI/CMsgSRCTestCommand.h"
#include "SRCI/CMsgSRCTestResponse.h"
#include "UICI/IUIThing.h"
#include "UIF/CUIFValueModel.h"

#include <cstdint>

namespace UICSrc {

// Made on the window thread, where its receiver runs. The state follows
// only the responses and `resetTestState`; setting the value does nothing
// here. The start, step and start/step models derive from it and send a
// command when they are set. Registered as a thing, it holds a reference to
// itself from its build step to its end.
class CUICSrcModelState : public UIF::CUIFValueModel,
                          public UICI::IUIThing,
                          public SRCI::CMsgSRCTestResponse::CMsgSRCTestResponseReceiver,
                          public SRCI::CMsgSRCTestCommand::CMsgSRCTestCommandSender {
public:
    static constexpr std::int32_t kStateRunning = 1;
    static constexpr std::int32_t kStateStepping = 2;
    static constexpr std::int32_t kStatePassed = 3;
    static constexpr std::int32_t kStateFailed = 4;
    static constexpr std::int32_t kCommandStart = 0;
    static constexpr std::int32_t kCommandStep = 1;
    static constexpr std::int32_t kCommandStop = 2;

    CUICSrcModelState() = default;

    // Taken only when it answers for the page shown (see `resetTestState`).
    void onMsgSRCTestResponse(const SRCI::CMsgSRCTestResponse& message) override;
    // Back to 0 for the page of sub mode `page` (any page by default); the
    // observers hear of it even when it was 0.
    void resetTestState(std::int32_t page = SRCI::CMsgSRCTestResponse::kAnyPage);
    std::int32_t testState() const { return m_testState; }

    float value() override { return static_cast<float>(m_testState); }
    float maximum() override { return 0.0f; }
    float minimum() override { return 0.0f; }
    float defaultValue() override { return 0.0f; }
    bool isSelected() override { return false; }
    void setValue(float /*value*/) override {}
    // The state picks the card of a result deck; it is no number to show
    // (the keys derived from it show theirs).
    UIF::IUIFNumericValueProvider* numericValueProvider() override { return nullptr; }

    bool isReady() override;
    void terminate() override;
    const char* getClassName() const override { return "CUICSrcModelState"; }

protected:
    UIF::IUIFNumericValueProvider* keyNumber() { return UIF::CUIFValueModel::numericValueProvider(); }
    // Running or stepping.
    bool isActive() const { return m_testState == kStateRunning || m_testState == kStateStepping; }

private:
    std::int32_t m_testState{0};
    std::int32_t m_page{SRCI::CMsgSRCTestResponse::kAnyPage};
    UICUtil::CThingReference m_reference;
};

// Start and stop in one button: 1 while a test runs or steps.
class CUICSrcModelStartStop : public CUICSrcModelState {
public:
    float value() override { return isActive() ? 1.0f : 0.0f; }
    float maximum() override { return 1.0f; }
    bool isSelected() override { return isActive(); }
    // Not 0: start; 0: stop.
    void setValue(float value) override;
    UIF::IUIFNumericValueProvider* numericValueProvider() override { return keyNumber(); }
    const char* getClassName() const override { return "CUICSrcModelStartStop"; }
};

// The step button: 1 while a test runs or steps; pressing it always steps.
class CUICSrcModelStep : public CUICSrcModelState {
public:
    float value() override { return isActive() ? 1.0f : 0.0f; }
    float maximum() override { return 1.0f; }
    bool isSelected() override { return isActive(); }
    void setValue(float value) override;
    UIF::IUIFNumericValueProvider* numericValueProvider() override { return keyNumber(); }
    const char* getClassName() const override { return "CUICSrcModelStep"; }
};

// Start, then step: 1 running, 2 stepping, else 0; steps while a test runs
// or steps, starts otherwise.
class CUICSrcModelStartStep : public CUICSrcModelState {
public:
    float value() override;
    float maximum() override { return 2.0f; }
    bool isSelected() override { return isActive(); }
    void setValue(float value) override;
    UIF::IUIFNumericValueProvider* numericValueProvider() override { return keyNumber(); }
    const char* getClassName() const override { return "CUICSrcModelStartStep"; }
};

}  // namespace UICSrc
