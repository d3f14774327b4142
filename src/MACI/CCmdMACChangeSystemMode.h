// Script command: asks the mode controller for a run mode and sub-mode and waits until it is announced.
#pragma once

#include "CMDI/ICmd.h"
#include "MACI/CMsgMACChangeSystemMode.h"
#include "MACI/IModeCmdListener.h"

#include <cstdint>
#include <memory>
#include <string>

namespace MACI {

class CChangeModeReceiver;

// "RunMode" and "SubMode" are table names; empty or "*" keeps the part of
// the current pair. The command succeeds at once when the target is the
// current pair, and otherwise on the announcement of the target. A refusal
// of the target starts the retries: the request is sent again every 200 ms,
// ten requests in all, and the command fails 200 ms after the last one. A
// name that is none fails the command before anything is sent, and so does a
// kept sub-mode while no mode has been announced yet.
// A refusal is matched with the pair the command last asked for: with a kept
// part, the current pair may have changed between the request and its
// refusal (a change that was in progress ended), and the refusal of the
// command's own request must still start the retries.
class CCmdMACChangeSystemMode : public CMDI::ICmd,
                                public CMsgMACChangeSystemMode::CMsgMACChangeSystemModeSender,
                                public IModeCmdListener {
public:
    static constexpr const char* kClassName = "CCmdMACChangeSystemMode";
    static constexpr std::int32_t kRetryMs = 200;
    static constexpr std::int32_t kMaxRequests = 10;

    CCmdMACChangeSystemMode();
    ~CCmdMACChangeSystemMode() override;

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;
    void onTimeout() override;

    void onModeChanged(std::int32_t runMode, std::int32_t subMode) override;
    void onModeRefused(std::int32_t runMode, std::int32_t subMode) override;

private:
    // The target for the base pair (empty parts take the base's); false,
    // with an Error line per bad name, when a name is none.
    bool resolveTargetMode(std::int32_t baseRunMode, std::int32_t baseSubMode, std::int32_t& runMode,
                           std::int32_t& subMode) const;

    // Sends the request for the pair and remembers it.
    void request(std::int32_t runMode, std::int32_t subMode);

    std::string m_runMode;
    std::string m_subMode;
    std::int32_t m_retries{0};
    std::int32_t m_requestedRunMode{-1};
    std::int32_t m_requestedSubMode{-1};
    std::unique_ptr<CChangeModeReceiver> m_receiver;
};

}  // namespace MACI
