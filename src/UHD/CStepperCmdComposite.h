// Two stepper commands run as one: the first waits for the trigger, the second follows at once.
#pragma once

#include "UHD/CStepperCmdCompositeStates.h"
#include "UHDI/IStepperCmd.h"
#include "oxf/OMReactive.h"

#include <cstdint>
#include <memory>

class OMThread;

namespace UHD {

// A reactive object on the owner's thread. It owns both commands and is the
// runner of both; their triggers become its own. A failure of either
// command fails the composite.
class CStepperCmdComposite : public OMReactive, public UHDI::IStepperCmd, public UHDI::IStepperCmd::IStepperCmdCB {
public:
    // Neither command nor the thread may be null (asserted).
    CStepperCmdComposite(UHDI::IStepperCmdTrigger* trigger, UHDI::IStepperCmd* cmd1, UHDI::IStepperCmd* cmd2,
                         OMThread* thread);
    ~CStepperCmdComposite() override;

    // A composite of two commands each absorbing the other's, or a command
    // the first (else the second) command absorbs.
    bool absorb(UHDI::IStepperCmd* other) override;
    // The second command's.
    std::int32_t getTargetPosition() override;
    // The sum of both.
    std::int32_t getExpectedDurationUs() override;
    std::int32_t getSteps() override { return 0; }
    IOPI::IStepperRampStrategy::Ptr getRampStrategy() override { return {}; }
    // Starts the preparation of the first command (as an event).
    void prepare() override;
    // Executes the first command (as an event).
    void execute() override;

    // As the runner of its commands.
    bool isMotionFinished() override { return false; }
    void onCmdDone() override;
    void onCmdFailed() override;
    void onCmdPrepared() override;
    void onCmdTriggered() override {}

    const char* getReactiveName() const override { return "CStepperCmdComposite"; }

private:
    friend class CStepperCmdComposite_State;
    friend class CStepperCmdComposite_idle;
    friend class CStepperCmdComposite_preparingCmd1;
    friend class CStepperCmdComposite_cmd1Prepared;
    friend class CStepperCmdComposite_executingCmd1;
    friend class CStepperCmdComposite_preparingCmd2;
    friend class CStepperCmdComposite_executingCmd2;

    void prepareCommand(UHDI::IStepperCmd* cmd);
    void reportPrepared();
    void reportDone();
    void reportFailure();
    void send(OMEvent* event, std::int32_t line);

    std::unique_ptr<UHDI::IStepperCmd> m_cmd1;
    std::unique_ptr<UHDI::IStepperCmd> m_cmd2;

    CStepperCmdComposite_idle m_idle;
    CStepperCmdComposite_preparingCmd1 m_preparingCmd1;
    CStepperCmdComposite_cmd1Prepared m_cmd1Prepared;
    CStepperCmdComposite_executingCmd1 m_executingCmd1;
    CStepperCmdComposite_preparingCmd2 m_preparingCmd2;
    CStepperCmdComposite_executingCmd2 m_executingCmd2;
    CStepperCmdComposite_done m_done;
};

}  // namespace UHD
