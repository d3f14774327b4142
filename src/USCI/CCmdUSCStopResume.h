// Script command: stops the shaft (normally or softly) or resumes a soft stop, and waits for the result.
#pragma once

#include "USCI/CMsgUSCState.h"
#include "USCI/IUpperShaftControlCB.h"
#include "CMDI/ICmd.h"

#include <cstdint>
#include <memory>

namespace USCI {

// "SoftStop": 0 a normal stop, 1 a soft stop, -1 resume a soft stop.
// "TimeoutMs": 0 gives up at once after the request (failed), a positive
// value waits that long (and listens to `CMsgUSCState` meanwhile), a
// negative one waits however long. The command is the controller's callback
// only while it runs and withdraws it on every way out.
class CCmdUSCStopResume : public CMDI::ICmd, public IUpperShaftControlCB {
public:
    static constexpr const char* kClassName = "CCmdUSCStopResume";

    CCmdUSCStopResume();
    ~CCmdUSCStopResume() override;
    CCmdUSCStopResume(const CCmdUSCStopResume&) = delete;
    CCmdUSCStopResume& operator=(const CCmdUSCStopResume&) = delete;

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;
    void onTimeout() override;

    void upperShaftStarted() override;
    void upperShaftStopped(bool softStop) override;
    void onMsgUSCState(const CMsgUSCState& message);

protected:
    void onCancel() override { withdraw(); }

private:
    // Made on the session's thread at the first execution, detached except
    // while the command waits with a time-out.
    class CStateReceiver;

    void withdraw();
    void end(bool successful);

    std::int32_t m_softStop{1};
    std::int32_t m_timeoutMs{1};
    bool m_registered{false};
    std::unique_ptr<CStateReceiver> m_receiver;
};

}  // namespace USCI
