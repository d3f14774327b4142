// Script command: copies the main-shaft position into a session variable.
#pragma once

#include "CMDI/ICmd.h"

#include <cstdint>
#include <string>

namespace IOPI {

class IMachinePosition;

// "Name" names the machine position point, "Variable" the session variable.
class CCmdIOPMachinePositionToVariable : public CMDI::ICmd {
public:
    static constexpr const char* kClassName = "CCmdIOPMachinePositionToVariable";

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void forwardToChildren() override;
    void doExecute() override;

private:
    std::string m_name;
    std::string m_variable;
    IMachinePosition* m_point{nullptr};
};

}  // namespace IOPI
