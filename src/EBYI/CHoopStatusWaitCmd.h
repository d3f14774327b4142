// The shared part of the embroidery script commands that send a request to the module side and wait for the hoop's answer.
#pragma once

#include "CMDI/ICmd.h"
#include "EBYI/CMsgEBYHoopStatus.h"

#include <cstdint>

namespace EBYI {

// The status receiver is attached only while the command waits: detached
// when the script starts, attached when the command executes and detached
// again by the answer. A status that arrives while the command is not
// running is ignored.
class CHoopStatusWaitCmd : public CMDI::ICmd, public CMsgEBYHoopStatus::CMsgEBYHoopStatusReceiver {
public:
    void forwardToChildren() override { CMsgEBYHoopStatusReceiver::detach(); }
    void onMsgEBYHoopStatus(const CMsgEBYHoopStatus& status) override;
    void onTimeout() override;

protected:
    // Attaches the receiver, sends the request and starts the time-out (none
    // when `timeoutMs` is 0 or less).
    void startWaiting(std::int32_t timeoutMs);
    virtual void sendRequest() = 0;
    // Whether the answer ends the command successfully.
    virtual bool isSuccess(const CMsgEBYHoopStatus& status) const = 0;
    // Most commands stop listening when their time-out fails them.
    virtual bool detachesOnTimeout() const { return true; }
};

}  // namespace EBYI
