// Script command: a trace line and a command-output message with texts and the values of up to two parameters.
#pragma once

#include "CMDI/CMsgCMDOutput.h"
#include "CMDI/ICmd.h"

#include <string>

namespace PARI {

// "Text1 value1 Text2 value2": a long value is multiplied by its factor and
// truncated, a float multiplied and shown "%.2f", a bool "true" or "false".
// "ParamName2" "UNDEF" leaves the second value out without a line.
class CCmdPARTraceParameter : public CMDI::ICmd, public CMDI::CMsgCMDOutput::CMsgCMDOutputSender {
public:
    static constexpr const char* kClassName = "CCmdPARTraceParameter";

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;

    // The line the command would trace now.
    std::string makeMessage() const;

private:
    // The value text of one name and factor; empty for "UNDEF" or no value,
    // and, with an Error line, for a name that is no key name.
    std::string makeValueText(const std::string& name, float factor) const;

    std::string m_level;
    std::string m_text1;
    std::string m_paramName1;
    float m_factor1{1.0F};
    std::string m_text2;
    std::string m_paramName2;
    float m_factor2{1.0F};
};

}  // namespace PARI
