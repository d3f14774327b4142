// Script command: writes 1 or 0 into a session variable as the current mode matches the selection or not; permanently kept up to date on request.
#pragma once

#include "CMDI/ICmd.h"
#include "MACI/IModeCmdListener.h"
#include "SYMI/CRunModeSelection.h"

#include <cstdint>
#include <memory>
#include <string>

namespace MACI {

class CCheckModeReceiver;

// With "Permanent" every later announcement sets the variable again, also
// after the command has ended, until it is cancelled or destroyed.
class CCmdMACCheckSystemModeToVariable : public CMDI::ICmd, public IModeCmdListener {
public:
    static constexpr const char* kClassName = "CCmdMACCheckSystemModeToVariable";

    CCmdMACCheckSystemModeToVariable();
    ~CCmdMACCheckSystemModeToVariable() override;

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;

    void onModeChanged(std::int32_t runMode, std::int32_t subMode) override { storeMatch(runMode, subMode); }

protected:
    void onAttached() override;
    void onCancel() override;

private:
    void storeMatch(std::int32_t runMode, std::int32_t subMode);

    std::string m_runMode;
    std::string m_subMode;
    std::string m_variable;
    bool m_permanent{false};
    SYMI::CRunModeSelection m_selection;
    std::unique_ptr<CCheckModeReceiver> m_receiver;
};

}  // namespace MACI
