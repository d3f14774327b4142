// Script command: writes a session variable, truncated toward zero, to an analog output.
#pragma once

#include "CMDI/ICmd.h"

#include <cstdint>
#include <string>

namespace IOPI {

class IAnalogOutput;

// "Name" names the output, "Variable" the session variable.
class CCmdIOPVariableToAnalogOutput : public CMDI::ICmd {
public:
    static constexpr const char* kClassName = "CCmdIOPVariableToAnalogOutput";

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void forwardToChildren() override;
    void doExecute() override;

private:
    std::string m_name;
    std::string m_variable;
    IAnalogOutput* m_point{nullptr};
};

}  // namespace IOPI
