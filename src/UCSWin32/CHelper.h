// A thread of the TCP host channel: makes its blocking socket calls and reports back to the channel.
#pragma once

#include "UCSWin32/CCommunicationChannelTcpIp.h"
#include "UCSWin32/CHelper_running.h"
#include "oxf/OMReactive.h"

class OMThread;

namespace UCSWin32 {

class evUCSWin32Accept;
class evUCSWin32Receive;
class evUCSWin32Send;

// One on the accept-and-receive thread, one on the send thread. Each event
// is one blocking call, made outside the channel lock; its result goes to
// the channel, which decides under its lock whether anybody still waits for
// it. After a receive, the receiving helper stays with the connection and
// waits for its next bytes (`serveReceives`).
class CCommunicationChannelTcpIp::CHelper : public OMReactive {
public:
    CHelper(CCommunicationChannelTcpIp& channel, OMThread* thread);
    ~CHelper() override;

protected:
    const char* getReactiveName() const override { return "CHelper"; }

private:
    friend class CHelper_running;

    void acceptHost(const evUCSWin32Accept& event);
    void receiveFromHost(const evUCSWin32Receive& event);
    void sendToHost(const evUCSWin32Send& event);

    CCommunicationChannelTcpIp& m_channel;

    CHelper_running m_running;
};

}  // namespace UCSWin32
