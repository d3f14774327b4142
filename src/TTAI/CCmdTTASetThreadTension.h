// Script command: sets a tension mode of the thread-tension stepper and waits until the stepper reports it.
#pragma once

#include "TTAI/CMsgTTASetTension.h"
#include "TTAI/CTTAStateReceiver.h"
#include "CMDI/ICmd.h"

#include <cstdint>
#include <memory>

namespace TTAI {

// "ThreadTension" -1, 0 or 10; "TimeOut" in ms: above 0 the command fails
// when no matching state comes in time, below 0 it waits without limit, 0
// fails at once. Succeeds at a state whose `TensionState` is the requested
// mode, or at the first state at all for -1.
class CCmdTTASetThreadTension : public CMDI::ICmd, public CMsgTTASetTension::CMsgTTASetTensionSender {
public:
    static constexpr const char* kClassName = "CCmdTTASetThreadTension";
    using CSetThreadTensionReceiver = CTTAStateReceiver<CCmdTTASetThreadTension>;

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;
    void onTimeout() override;

    void setThreadTension(std::int32_t threadTension) { m_threadTension = threadTension; }
    void setTimeOut(std::int32_t timeOutMs) { m_timeOutMs = timeOutMs; }
    void onState(const CMsgTTAStepperStateChanged& state);

protected:
    void onCancel() override;

private:
    std::int32_t m_threadTension{CMsgTTAStepperStateChanged::kFollowTension};
    std::int32_t m_timeOutMs{0};
    // Made at the first execution on the session's thread, which it is bound to.
    std::unique_ptr<CSetThreadTensionReceiver> m_receiver;
};

}  // namespace TTAI
