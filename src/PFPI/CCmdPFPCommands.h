// The presser-foot stepper's script commands: moves to a step position or a position in millimetres, given or read from a session variable, each waiting for the stepper's state.
#pragma once

#include "PFPI/CMsgPFPStepperMoveToPosition.h"
#include "PFPI/CMsgPFPStepperMoveToPositionMm.h"
#include "PFPI/CMsgPFPStepperStateChanged.h"
#include "CMDI/ICmd.h"

#include <cstdint>
#include <memory>
#include <string>

namespace PFPI {

// The state receiver of a command: made detached on the session's thread at
// the first execution, attached before the move is sent, so the answer
// cannot be missed.
template <typename Command>
class CPFPStateReceiver : public CMsgPFPStepperStateChanged::CMsgPFPStepperStateChangedReceiver {
public:
    explicit CPFPStateReceiver(Command& command) : m_command(command) { detach(); }
    void onMsgPFPStepperStateChanged(const CMsgPFPStepperStateChanged& message) override
    {
        if (isAttached()) {
            m_command.onState(message);
        }
    }

private:
    Command& m_command;
};

// The part the four commands share: the receiver made on first use and
// attached, and the end that a state brings.
class CCmdPFPWaitingMove : public CMDI::ICmd {
public:
    CCmdPFPWaitingMove();
    ~CCmdPFPWaitingMove() override;

    virtual void onState(const CMsgPFPStepperStateChanged& state) = 0;

protected:
    void attachReceiver();
    void detachReceiver();
    void onCancel() override { detachReceiver(); }

private:
    std::unique_ptr<CPFPStateReceiver<CCmdPFPWaitingMove>> m_receiver;
};

// "PositionSteps": succeeds at once when the latest state shows the stepper
// there, else sends the move and succeeds with the state that reports it.
// Nothing of this machine reports the stepper: without a state from a script
// or the host the command waits until it is cancelled.
class CCmdPFPStepperMoveToPosition : public CCmdPFPWaitingMove,
                                     public CMsgPFPStepperMoveToPosition::CMsgPFPStepperMoveToPositionSender {
public:
    static constexpr const char* kClassName = "CCmdPFPStepperMoveToPosition";

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;
    void onState(const CMsgPFPStepperStateChanged& state) override;

private:
    std::int32_t m_positionSteps{0};
};

// "PositionMm": sends the move and succeeds with the first state that has a
// position, or after 2000 ms; the position reached is not compared.
class CCmdPFPStepperMoveToPositionMm : public CCmdPFPWaitingMove,
                                       public CMsgPFPStepperMoveToPositionMm::CMsgPFPStepperMoveToPositionMmSender {
public:
    static constexpr const char* kClassName = "CCmdPFPStepperMoveToPositionMm";
    static constexpr std::int32_t kTimeoutMs = 2000;

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;
    void onState(const CMsgPFPStepperStateChanged& state) override;
    void onTimeout() override;

protected:
    void onCancel() override;

private:
    double m_positionMm{0.0};
};

// "PositionMm": a session variable's name or a number (read from its
// beginning); sends it in mm and succeeds with the first state that has a
// position. Neither gives a value: "Position-Variable: <text> not defined!"
// and the command fails.
class CCmdPFPStepperMoveToVariableMm : public CCmdPFPWaitingMove,
                                       public CMsgPFPStepperMoveToPositionMm::CMsgPFPStepperMoveToPositionMmSender {
public:
    static constexpr const char* kClassName = "CCmdPFPStepperMoveToVariableMm";

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;
    void onState(const CMsgPFPStepperStateChanged& state) override;

private:
    std::string m_positionMm;
};

// "Position": a session variable's name (its value truncated toward zero)
// or a decimal integer (read from its beginning); sends it in steps and
// succeeds with the first state that has a position.
class CCmdPFPStepperMoveToVariablePosition : public CCmdPFPWaitingMove,
                                             public CMsgPFPStepperMoveToPosition::CMsgPFPStepperMoveToPositionSender {
public:
    static constexpr const char* kClassName = "CCmdPFPStepperMoveToVariablePosition";

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;
    void onState(const CMsgPFPStepperStateChanged& state) override;

private:
    std::string m_position;
};

}  // namespace PFPI
