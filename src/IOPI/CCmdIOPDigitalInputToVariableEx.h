// Script command: copies a digital input's value into a session variable, opening and closing the input as asked.
#pragma once

#include "IOPI/CIOPointCommand.h"

#include <cstdint>
#include <string>

namespace IOPI {

class IDigitalInput;

// As `CCmdIOPDigitalInputToVariable`; when the script is prepared the input
// is asked `isAvailable` only with "Startup" and opened only with "Enable";
// a cancel closes it with "Disable".
class CCmdIOPDigitalInputToVariableEx : public CIOPointToVariableCommand<IDigitalInput> {
public:
    static constexpr const char* kClassName = "CCmdIOPDigitalInputToVariableEx";

    CCmdIOPDigitalInputToVariableEx();

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void forwardToChildren() override;

protected:
    void onCancel() override;

private:
    bool m_enable{false};
    bool m_startup{false};
    bool m_disable{false};
};

}  // namespace IOPI
