// Script command: copies an analog input's raw value into a session variable.
#pragma once

#include "CMDI/ICmd.h"

#include <cstdint>
#include <string>

namespace IOPI {

class IAnalogInput;

// "Name" names the input, "Variable" the session variable.
class CCmdIOPAnalogInputToVariable : public CMDI::ICmd {
public:
    static constexpr const char* kClassName = "CCmdIOPAnalogInputToVariable";

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void forwardToChildren() override;
    void doExecute() override;

private:
    std::string m_name;
    std::string m_variable;
    IAnalogInput* m_point{nullptr};
};

}  // namespace IOPI
