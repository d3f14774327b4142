// Script command: writes a constant to an analog output.
#pragma once

#include "CMDI/ICmd.h"

#include <cstdint>
#include <string>

namespace IOPI {

class IAnalogOutput;

// "Name" names the output; "Value" is written. Its failures are Warning
// lines, unlike those of the other output commands.
class CCmdIOPAnalogOutputSetValue : public CMDI::ICmd {
public:
    static constexpr const char* kClassName = "CCmdIOPAnalogOutputSetValue";

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void forwardToChildren() override;
    void doExecute() override;

private:
    std::string m_name;
    std::int32_t m_value{0};
    IAnalogOutput* m_point{nullptr};
};

}  // namespace IOPI
