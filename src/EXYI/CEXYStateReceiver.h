// The state receiver of the XY commands: hands each position report to its command while attached.
#pragma once

#include "EXYI/CMsgEXYMoveStateChanged.h"

namespace EXYI {

// Made detached on the command's session thread at the first execution; the
// command attaches it before it sends its request, so the answer cannot be
// missed, and detaches it when it ends or is cancelled.
template <typename Command> class CEXYStateReceiver : public CMsgEXYMoveStateChanged::CMsgEXYMoveStateChangedReceiver {
public:
    explicit CEXYStateReceiver(Command& command) : m_command(command) { detach(); }
    void onMsgEXYMoveStateChanged(const CMsgEXYMoveStateChanged& message) override
    {
        if (isAttached()) {
            m_command.onState(message);
        }
    }

private:
    Command& m_command;
};

}  // namespace EXYI
