// The shared end of the commands that return to the previous mode: any announcement succeeds, the refusal pair fails.
#pragma once

#include "CMDI/ICmd.h"
#include "MACI/IModeCmdListener.h"

#include <cstdint>
#include <memory>

namespace MACI {

class CChangeModeReceiver;

// While running: any `CMsgMACSystemModeChanged` ends the command
// successfully, whatever its pair (also one another request caused); a
// `CMsgMACRequestedSystemModeNotSet` of (10, 207) ends it with failure;
// other refusals are ignored. No time-out of its own.
class CCmdMACPreviousModeBase : public CMDI::ICmd, public IModeCmdListener {
public:
    CCmdMACPreviousModeBase();
    ~CCmdMACPreviousModeBase() override;

    void describe(SERI::ISerContext& /*context*/) override {}
    void doExecute() override;

    void onModeChanged(std::int32_t runMode, std::int32_t subMode) override;
    void onModeRefused(std::int32_t runMode, std::int32_t subMode) override;

protected:
    // Makes the receiver (the first time) and sends the command's request.
    void requestPreviousMode();
    virtual void sendRequest() = 0;

private:
    std::unique_ptr<CChangeModeReceiver> m_receiver;
};

}  // namespace MACI
