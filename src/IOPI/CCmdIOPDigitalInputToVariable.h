// Script command: copies a digital input's value into a session variable.
#pragma once

#include "CMDI/ICmd.h"

#include <cstdint>
#include <string>

namespace IOPI {

class IDigitalInput;

// "Name" names the input, "Variable" the session variable.
class CCmdIOPDigitalInputToVariable : public CMDI::ICmd {
public:
    static constexpr const char* kClassName = "CCmdIOPDigitalInputToVariable";

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void forwardToChildren() override;
    void doExecute() override;

private:
    std::string m_name;
    std::string m_variable;
    IDigitalInput* m_point{nullptr};
};

}  // namespace IOPI
