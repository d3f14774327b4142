// Traces a line made of session variables and texts ("Variables") and sends it as the script's output.
#pragma once

#include "CMDI/CCmdTrace.h"

#include <string>

namespace CMDI {

// Without apostrophes every variable is "%.4f " and every other word is
// followed by a blank; with apostrophes a whole value is "%d", any other
// "%.4f ", and texts are taken as they are.
class CCmdTraceVariables : public CCmdTrace {
public:
    static constexpr const char* kClassName = "CCmdTraceVariables";

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;

private:
    std::string m_fileName;
    std::string m_variables;
};

}  // namespace CMDI
