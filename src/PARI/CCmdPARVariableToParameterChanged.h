// Script command: broadcasts a parameter made of session variables (value, default, limits).
#pragma once

#include "PARI/CCmdPARBase.h"
#include "PARI/CMsgPARParameterChanged.h"

#include <string>

namespace PARI {

// With "VariableDefault" the default is DEFAULT and "Variable" is set as TEMP
// (clamped to the limits); without it "Variable" is DEFAULT.
class CCmdPARVariableToParameterChanged : public CCmdPARBase,
                                          public CMsgPARParameterChanged::CMsgPARParameterChangedSender {
public:
    static constexpr const char* kClassName = "CCmdPARVariableToParameterChanged";

    CCmdPARVariableToParameterChanged();

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;

private:
    // The variable's number as a value of the id's type; null when the
    // variable does not exist or the type is not numerical, and null with
    // `refused` set when the door refuses the number.
    CVariantRef convert(const CMDI::CCmdSession::CVariableContext& variables, const std::string& name,
                        bool& refused) const;

    std::string m_variable;
    std::string m_variableDefault;
    std::string m_variableMin;
    std::string m_variableMax;
};

}  // namespace PARI
