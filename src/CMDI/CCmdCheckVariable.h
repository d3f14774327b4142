// Succeeds when the session variable "Name" holds exactly "Value", waiting up to "TimeoutMs" for it.
#pragma once

#include "CMDI/CCmdVariableCondition.h"

namespace CMDI {

class CCmdCheckVariable : public CCmdVariableCondition {
public:
    static constexpr const char* kClassName = "CCmdCheckVariable";

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;

protected:
    const char* getMissingContextText() const override
    {
        return "No Variable-Context available. Missing CCmdSetVariable";
    }
    bool dependsOn(const std::string& name) const override { return name == m_name; }
    bool evaluate(CCmdSession::CVariableContext& variables, const std::string* changedName,
                  double changedValue) override;

private:
    std::string m_name;
    double m_value{0.0};
};

}  // namespace CMDI
