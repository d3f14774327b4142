// Script command: sets the highest speed of the main shaft in a window, from a number or a session variable.
#pragma once

#include "UMSI/CMsgUMSPositionSetMaxSpeed.h"
#include "UMSI/CMsgUMSPositionWindowReached.h"
#include "CMDI/ICmd.h"

#include <string>

namespace UMSI {

// The window is registered while the script exists (from its preparation to
// its cancel), so the limit holds. "Permanent" is not supported (Error line).
class CCmdUMSPositionSetMaxSpeed : public CMDI::ICmd,
                                   public CMsgUMSPositionSetMaxSpeed::CMsgUMSPositionSetMaxSpeedSender,
                                   public CMsgUMSPositionWindowReached::CMsgUMSPositionWindowReachedReceiver {
public:
    static constexpr const char* kClassName = "CCmdUMSPositionSetMaxSpeed";

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void forwardToChildren() override { registerWindow(m_windowName, 0); }
    void doExecute() override;
    void onMsgUMSPositionWindowReached(const CMsgUMSPositionWindowReached& /*message*/) override {}

protected:
    void onCancel() override { unregisterWindow(m_windowName); }

private:
    std::string m_windowName;
    std::string m_maxSpeed;
    bool m_useBrake{false};
    bool m_permanent{false};
};

}  // namespace UMSI
