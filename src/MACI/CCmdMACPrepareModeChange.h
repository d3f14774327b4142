// Script command: waits for a prepare-mode-change towards a selected (or a not selected) pair and holds that step while its nested command runs.
#pragma once

#include "CMDI/CCmdParent.h"
#include "MACI/IModeCmdListener.h"
#include "SYMI/CRunModeSelection.h"
#include "SYMI/CTokenRef.h"

#include <cstdint>
#include <memory>
#include <string>

namespace MACI {

class CPrepareModeReceiver;

// The step's token is kept while the nested command runs: its failure fails
// the step and the command, its success lets the step complete and the
// command succeed. "TimeoutMs" 0 or a missing nested command fails at once;
// a time-out while the nested command runs is ignored.
class CCmdMACPrepareModeChange : public CMDI::CCmdParent, public IModeCmdListener {
public:
    static constexpr const char* kClassName = "CCmdMACPrepareModeChange";

    CCmdMACPrepareModeChange();
    ~CCmdMACPrepareModeChange() override;

    const char* getClassName() const override { return kClassName; }
    bool isPlainCommand() const override { return false; }
    void describe(SERI::ISerContext& context) override;
    void forwardToChildren() override { forwardChild(m_command); }
    void doExecute() override;
    void onTimeout() override;
    void onChildFailed() override;
    void onChildSucceeded() override;

    void onModeChangePrepared(std::int32_t runMode, std::int32_t subMode, SYMI::CTokenRef token) override;

protected:
    void onAttached() override;
    void onCancel() override;

private:
    std::int32_t m_timeoutMs{0};
    std::string m_runMode;
    std::string m_subMode;
    bool m_notSystemMode{false};
    CMDI::ICmd* m_command{nullptr};
    SYMI::CRunModeSelection m_selection;
    SYMI::CTokenRef m_token;
    std::unique_ptr<CPrepareModeReceiver> m_receiver;
};

}  // namespace MACI
