// Script command: copies a digital input's value into a session variable, opening and closing the input as asked.
#pragma once

#include "CMDI/ICmd.h"

#include <cstdint>
#include <string>

namespace IOPI {

class IDigitalInput;

// As `CCmdIOPDigitalInputToVariable`; when the script is prepared the input
// is asked `isAvailable` only with "Startup" and opened only with "Enable";
// a cancel closes it with "Disable".
class CCmdIOPDigitalInputToVariableEx : public CMDI::ICmd {
public:
    static constexpr const char* kClassName = "CCmdIOPDigitalInputToVariableEx";

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void forwardToChildren() override;
    void doExecute() override;

protected:
    void onCancel() override;

private:
    std::string m_name;
    std::string m_variable;
    bool m_enable{false};
    bool m_startup{false};
    bool m_disable{false};
    IDigitalInput* m_point{nullptr};
};

}  // namespace IOPI
