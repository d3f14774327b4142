// The script commands that move the needle sideways and wait until the stepper reports the target.
#pragma once

#include "NPXI/CMsgNPXMoveToPositionMm.h"
#include "NPXI/CMsgNPXMoveToPositionSteps.h"
#include "NPXI/CMsgNPXStateChanged.h"
#include "CMDI/ICmd.h"

#include <cstdint>
#include <memory>
#include <string>

namespace NPXI {

// The shared run of the three move commands: the target in steps must lie
// in the latest state's step range (else the command fails before sending
// anything); a target the stepper already stands at succeeds at once;
// otherwise the command sends its move and succeeds with the first state
// that reports the target. There is no time-out of its own: a target that
// is never reached waits until the session cancels the command. Without a
// state there is no conversion, and the command fails.
class CCmdNPXMove : public CMDI::ICmd {
public:
    // Made detached on the session's thread at the first send; attached
    // before the move is sent, so the answer cannot be missed.
    class CStateReceiver : public CMsgNPXStateChanged::CMsgNPXStateChangedReceiver {
    public:
        explicit CStateReceiver(CCmdNPXMove& command) : m_command(command) { detach(); }
        void onMsgNPXStateChanged(const CMsgNPXStateChanged& message) override;

    private:
        CCmdNPXMove& m_command;
    };

    CCmdNPXMove();
    ~CCmdNPXMove() override;

    void doExecute() final;
    void onState(const CMsgNPXStateChanged& state);

    std::int32_t getBehavior() const { return m_behavior; }
    void setBehavior(std::int32_t behavior) { m_behavior = behavior; }

protected:
    // The target in steps; false when there is none (the command fails).
    virtual bool resolveTarget(std::int32_t& target) = 0;
    virtual void sendMove(std::int32_t target) = 0;
    void onCancel() override;

    std::int32_t m_behavior{0};

private:
    std::int32_t m_target{0};
    std::unique_ptr<CStateReceiver> m_receiver;
};

// "Mm" (float), "Behavior": sends `CMsgNPXMoveToPositionMm`.
class CCmdNPXMoveToPositionMm : public CCmdNPXMove, public CMsgNPXMoveToPositionMm::CMsgNPXMoveToPositionMmSender {
public:
    static constexpr const char* kClassName = "CCmdNPXMoveToPositionMm";

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void setMm(float mm) { m_mm = mm; }

protected:
    bool resolveTarget(std::int32_t& target) override;
    void sendMove(std::int32_t target) override;

private:
    float m_mm{0.0F};
};

// A move to the value of the session variable "Variable" (string), with
// "Behavior"; sends `CMsgNPXMoveToPositionSteps`. Fails when the session has
// no such variable.
class CCmdNPXMoveToVariable : public CCmdNPXMove, public CMsgNPXMoveToPositionSteps::CMsgNPXMoveToPositionStepsSender {
public:
    void describe(SERI::ISerContext& context) override;

protected:
    bool readVariable(double& value) const;
    void sendMove(std::int32_t target) override;

    std::string m_variable;
};

// The variable holds a step position, truncated toward zero.
class CCmdNPXMoveToVariableSteps : public CCmdNPXMoveToVariable {
public:
    static constexpr const char* kClassName = "CCmdNPXMoveToVariableSteps";
    const char* getClassName() const override { return kClassName; }

protected:
    bool resolveTarget(std::int32_t& target) override;
};

// The variable holds a position in millimetres.
class CCmdNPXMoveToVariableMm : public CCmdNPXMoveToVariable {
public:
    static constexpr const char* kClassName = "CCmdNPXMoveToVariableMm";
    const char* getClassName() const override { return kClassName; }

protected:
    bool resolveTarget(std::int32_t& target) override;
};

}  // namespace NPXI
