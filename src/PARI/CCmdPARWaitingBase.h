// The common part of the parameter commands that wait for a broadcast: the time-out, the listening receiver and its end.
#pragma once

#include "PARI/CCmdPARBase.h"
#include "PARI/CCmdPARParamReceivers.h"

#include <cstdint>
#include <memory>

namespace PARI {

// "TimeoutMs" 0: no waiting, the condition holds at once or the command
// fails; above 0: waiting with a time-out, after which the command fails;
// below 0: waiting without one. While waiting, a broadcast of the id for
// which the condition holds ends the command successfully.
class CCmdPARWaitingBase : public CCmdPARBase {
public:
    using CParamReceiver = CCmdPARBroadcastReceiver<CCmdPARWaitingBase>;

    ~CCmdPARWaitingBase() override;

    void onParameterBroadcast(const CParameterRef& parameter);
    void onTimeout() override;

protected:
    CCmdPARWaitingBase(EResolve resolve, EWriteName writeName);

    // Whether the command's condition holds for `parameter` (may be empty).
    virtual bool holdsFor(const CParameterRef& parameter) = 0;
    // Called once the command has ended, either way.
    virtual void onEnded() {}

    void describeTimeout(SERI::ISerContext& context);
    // Listens for the id's broadcasts when the command is to wait: called
    // before the command sends a change, so that the owner's answer is heard
    // however soon it comes. `testOrWait` does it too.
    void listen();
    // Tests the current parameter, then waits as "TimeoutMs" says.
    void testOrWait();
    void onCancel() override;

    void stopListening();

    std::int32_t m_timeoutMs{0};

private:
    std::unique_ptr<CParamReceiver> m_receiver;
    bool m_listening{false};
};

}  // namespace PARI
