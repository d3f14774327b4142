// The embroidery component's own work: its published parameter set, the module check and the embroidery scripts (started
// when the module is found, at the start or attached later), and the thread tension on entering embroidery.
#pragma once

#include "CMDI/CCmdExecuter.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "SYMI/CTokenRef.h"

#include <cstdint>
#include <memory>
#include <string>

namespace PARI {
class CPublicParamSetPacker;
}

namespace EBY {

// Made and used on the embroidery manager's thread; the scripts run their
// sessions there too.
class CEbyControl : public CMDI::CCmdExecuter::ICmdExecuterCB,
                    public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterSender {
public:
    static constexpr const char* kParamSetName = "EBY";
    static constexpr const char* kScriptArchive = "embroideryscripts.zip";
    static constexpr const char* kCheckScript = "embroideryscripts.zip|_check_module_connection.xml";
    // Ends when the module is attached.
    static constexpr const char* kAwaitScript = "embroideryscripts.zip|_await_module.xml";
    static constexpr std::int32_t kThreadTensionId = 131;
    static constexpr std::int32_t kThreadTensionOffsetId = 16;
    static constexpr std::int32_t kSrcThreadTensionOffsetId = 687;
    static constexpr std::int32_t kVxkThreadTensionId = 300;
    static constexpr std::int32_t kEmbroideryFeetId = 701;

    CEbyControl();
    ~CEbyControl() override;

    // Loads and publishes the set "EBY"; false (with an Error line) when it
    // cannot be read.
    bool readConfiguration();
    // Runs the module check script; the caller's step lasts until it ends
    // (the token is kept until then). On success every other script of the
    // archive is started. A failed check waits for the module: once it is
    // attached the check runs again, and so on until one succeeds (a check
    // that cannot be read then waits for the next attach). False when the
    // check script did not start.
    bool checkModuleConnection(SYMI::CTokenRef token);
    // The machine's embroidery feet: the default of `EBY_PRESSER_FOOT_AVAILABLE_NAMES`
    // (701) in the set, empty before it is read or without one.
    std::string getMachineFeet() const;
    // Ends every script still running (the stitch loop among them) at once,
    // on this thread: a command it would give the module next never runs.
    // The module check's step, if it still waits, is not told.
    void endScripts();
    // Requests `VXK_THREAD_TENSION` when stitching out begins: run mode 1
    // sub-mode 0 from another run mode, or run mode 2 with sub-mode 152 or 153.
    void onEnterRunMode(std::int32_t runMode, std::int32_t subMode);

    void onScriptFailed() override;
    void onScriptSuccessful() override;

    // The executers of the check and of the started scripts still running.
    const CMDI::CCmdExecuterSet& getScripts() const { return *m_scripts; }

private:
    // The script whose end the executer's callback tells.
    enum class EWaitingFor : std::uint8_t { kNothing, kCheck, kModule };

    // Keeps `token` until the check ends.
    bool runCheck(SYMI::CTokenRef token);
    void awaitModule();
    void applyThreadTension();

    SYMI::CTokenRef m_calibrateToken;
    EWaitingFor m_waitingFor{EWaitingFor::kNothing};
    // Whether a check failed before: a later success says that the module was found.
    bool m_checkFailed{false};
    std::unique_ptr<CMDI::CCmdExecuterSet> m_scripts;
    std::unique_ptr<PARI::CPublicParamSetPacker> m_paramSet;
};

}  // namespace EBY
