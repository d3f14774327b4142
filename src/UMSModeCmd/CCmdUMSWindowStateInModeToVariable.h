// Script command: stores whether the main shaft is in a window (1 or 0) in a session variable while the machine is in the selected modes, 0 outside them.
#pragma once

#include "CMDI/ICmd.h"
#include "SYMI/CRunModeSelection.h"

#include <cstdint>
#include <memory>
#include <string>

namespace UMSI {

class CMsgUMSPositionWindowReached;

// Succeeds with the window's first report. The window stays registered while
// the machine is in the selected modes, so the variable keeps following it
// after the command has ended; outside them the variable is 0.
class CCmdUMSWindowStateInModeToVariable : public CMDI::ICmd {
public:
    static constexpr const char* kClassName = "CCmdUMSWindowStateInModeToVariable";

    CCmdUMSWindowStateInModeToVariable();
    ~CCmdUMSWindowStateInModeToVariable() override;

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void forwardToChildren() override;
    void doExecute() override;

protected:
    void onCancel() override;

private:
    class CPositionWindowReachedReceiver;
    class CModeReceiver;

    void onWindowReached(const CMsgUMSPositionWindowReached& message);
    void onModeChanged(std::int32_t runMode, std::int32_t subMode);
    void setRegistered(bool registered);

    std::string m_windowName;
    std::string m_variable;
    std::string m_runMode;
    std::string m_subMode;
    SYMI::CRunModeSelection m_selection;
    bool m_registered{false};
    std::unique_ptr<CPositionWindowReachedReceiver> m_windowReceiver;
    std::unique_ptr<CModeReceiver> m_modeReceiver;
};

}  // namespace UMSI
