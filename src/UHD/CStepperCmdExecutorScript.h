// Executes script stepper commands: loads the command's script when it is prepared and runs it when it is triggered.
#pragma once

#include "UHDI/IStepperCmdExecutor.h"
#include "CMDI/CCmdExecuter.h"

namespace UHD {

// Lives on the owner's thread, where the scripts run too.
class CStepperCmdExecutorScript : public UHDI::IStepperCmdExecutor, public CMDI::CCmdExecuter::ICmdExecuterCB {
public:
    CStepperCmdExecutorScript() = default;
    // Terminates a script still loaded, and one still running: the running
    // script ends without reporting to this object.
    ~CStepperCmdExecutorScript() override;
    CStepperCmdExecutorScript(const CStepperCmdExecutorScript&) = delete;
    CStepperCmdExecutorScript& operator=(const CStepperCmdExecutorScript&) = delete;

    // Runs the loaded script (it ends itself after reporting); without one
    // the execution fails.
    void execute(UHDI::IStepperCmd* cmd, UHDI::IStepperCmdExecutorCB* callback) override;
    // A script command's script is loaded: prepared when it loads, failed
    // when not. Another command is not prepared and hears nothing.
    void prepare(UHDI::IStepperCmd* cmd, UHDI::IStepperCmdExecutorCB* callback) override;
    void forget(UHDI::IStepperCmdExecutorCB* callback) override;

    void onScriptFailed() override;
    void onScriptSuccessful() override;

private:
    void dropLoaded();

    CMDI::CCmdExecuter* m_loaded{nullptr};
    // The script started by `execute` until it reports (then it ends itself).
    CMDI::CCmdExecuter* m_running{nullptr};
    UHDI::IStepperCmdExecutorCB* m_callback{nullptr};
};

}  // namespace UHD
