// Traces "Text", the value of a session variable and "TextAfter", and sends the line as the script's output.
#pragma once

#include "CMDI/CCmdTrace.h"

#include <string>

namespace CMDI {

// A whole value is written as an integer, any other with two decimals.
class CCmdTraceVariable : public CCmdTrace {
public:
    static constexpr const char* kClassName = "CCmdTraceVariable";

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;

private:
    std::string m_text;
    std::string m_variable;
    std::string m_textAfter;
};

}  // namespace CMDI
