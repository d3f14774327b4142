// Script command: writes a constant to a digital output.
#pragma once

#include "CMDI/ICmd.h"

#include <cstdint>
#include <string>

namespace IOPI {

class IDigitalOutput;

// "Name" names the output; "Value" is written.
class CCmdIOPDigitalOutputSetValue : public CMDI::ICmd {
public:
    static constexpr const char* kClassName = "CCmdIOPDigitalOutputSetValue";

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void forwardToChildren() override;
    void doExecute() override;

private:
    std::string m_name;
    std::int32_t m_value{0};
    IDigitalOutput* m_point{nullptr};
};

}  // namespace IOPI
