// The common part of the two commands that move the module while the main drive runs: the watch of the script variable that allows the move.
#pragma once

#include "CMDI/CVariableContext.h"
#include "EBYI/CMsgEBYErrorCode.h"
#include "EMMCmd/CModuleMoveCmd.h"
#include "EMMCmd/IMoveModuleDriveRunning.h"
#include "MACI/CMsgMACSystemModeChanged.h"

#include <cstdint>
#include <memory>
#include <string>

namespace EMMCmd {

// A drive-running move may only run while the session variable "Variable"
// keeps the agreed value. In the embroidery modes (run mode 1, or run mode 2
// with sub-mode 152 or 153) the command watches the variable in its
// session's variable context; in every other mode it does not. While the
// command is pending, the variable turning above 0 before the module
// acknowledged the move, or below 1 after it, fails the move with
// embroidery error code 4. No time-out is started.
class CDriveRunningMoveCmd : public CModuleMoveCmd<IMoveModuleDriveRunning>,
                             public EBYI::CMsgEBYErrorCode::CMsgEBYErrorCodeSender,
                             public CMDI::CCmdSession::CVariableContext::IVariableChangedCB {
public:
    static constexpr std::int32_t kEmbroideryRunMode = 1;
    static constexpr std::int32_t kServiceRunMode = 2;
    static constexpr std::int32_t kUserEbyTestPatternSubMode = 152;
    static constexpr std::int32_t kUserEmbroiderySubMode = 153;
    static constexpr std::int32_t kVariableErrorCode = 4;

    ~CDriveRunningMoveCmd() override;

    void doExecute() override;
    void onVariableChanged(const std::string& name, double value) override;
    // Adds or removes the watch by the mode the machine changed to.
    void onSystemModeChanged(std::int32_t runMode, std::int32_t subMode);

    bool isWatchRegistered() const { return m_watchRegistered; }
    const std::string& getVariable() const { return m_variable; }

protected:
    CDriveRunningMoveCmd();

    // The mode receiver is made here, on the session's thread, and the
    // watch follows the mode the machine is in now.
    void onAttached() override;
    IMoveModuleDriveRunning* createInterface(IModuleCmdCreator& creator) override
    {
        return creator.createMoveModuleDriveRunning();
    }
    // Asks the module for the move; answers its status.
    virtual std::int32_t requestMove(IMoveModuleDriveRunning& module) = 0;
    // Called for a status above 1; the generic answer waits.
    virtual void onPendingStatus(std::int32_t /*status*/) {}

    std::int32_t m_positionX{0};
    std::int32_t m_positionY{0};
    std::string m_variable;

private:
    class CModeReceiver;

    void failByVariable(const std::string& name, double value, const char* state);

    std::unique_ptr<CModeReceiver> m_modeReceiver;
    CMDI::CCmdSession::CVariableContext* m_watchedContext{nullptr};
    bool m_watchRegistered{false};
};

}  // namespace EMMCmd
