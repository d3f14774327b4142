// Script command: recomputes the queue's speeds and copies the front item's move parameters into script variables.
#pragma once

#include "CMDI/ICmd.h"

#include <memory>
#include <string>

namespace EMMCmd {

class IModuleMoveParameters;

// The generation's move-parameter object comes from the module command
// creator when the script starts and goes on a cancel. Fails without a
// variable context, that object, a design or a front item.
class CCmdEMMModuleMoveParametersToVariable : public CMDI::ICmd {
public:
    static constexpr const char* kClassName = "CCmdEMMModuleMoveParametersToVariable";

    CCmdEMMModuleMoveParametersToVariable();
    ~CCmdEMMModuleMoveParametersToVariable() override;

    const char* getClassName() const override { return kClassName; }
    // Variable names: "DriveSpeed", "EfRelease", "UseExtMoveCmd", "RampSetId".
    void describe(SERI::ISerContext& context) override;
    void forwardToChildren() override;
    void doExecute() override;

protected:
    void onCancel() override;

private:
    std::string m_driveSpeed;
    std::string m_efRelease;
    std::string m_useExtMoveCmd;
    std::string m_rampSetId;
    std::unique_ptr<IModuleMoveParameters> m_parameters;
};

}  // namespace EMMCmd
