// Script command: asks a parameter's owner to take the number of a session variable.
#pragma once

#include "PARI/CCmdPARBase.h"
#include "PARI/CMsgPARChangeParameter.h"

#include <string>

namespace PARI {

// For bool, long and float parameters; the number becomes a value of the
// parameter's type.
class CCmdPARVariableToParameter : public CCmdPARBase, public CMsgPARChangeParameter::CMsgPARChangeParameterSender {
public:
    static constexpr const char* kClassName = "CCmdPARVariableToParameter";

    CCmdPARVariableToParameter();

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;

private:
    std::string m_variable;
};

}  // namespace PARI
