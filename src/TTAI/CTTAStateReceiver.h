// The state receiver of the thread-tension commands: hands each stepper state to its command while attached.
#pragma once

#include "TTAI/CMsgTTAStepperStateChanged.h"

namespace TTAI {

// Made detached on the command's session thread at the first execution;
// the command attaches it before it sends its request, so the answer cannot
// be missed, and detaches it when it ends or is cancelled.
template <typename Command>
class CTTAStateReceiver : public CMsgTTAStepperStateChanged::CMsgTTAStepperStateChangedReceiver {
public:
    explicit CTTAStateReceiver(Command& command) : m_command(command) { detach(); }
    void onMsgTTAStepperStateChanged(const CMsgTTAStepperStateChanged& message) override
    {
        if (isAttached()) {
            m_command.onState(message);
        }
    }

private:
    Command& m_command;
};

}  // namespace TTAI
