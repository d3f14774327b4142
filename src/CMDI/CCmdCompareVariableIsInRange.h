// Succeeds when "NameA" lies within "NameB" ± "Delta" (both ends included), waiting up to "TimeoutMs" for it.
#pragma once

#include "CMDI/CCmdVariableCondition.h"

namespace CMDI {

// Both names must be variables; a missing one makes the test false.
class CCmdCompareVariableIsInRange : public CCmdVariableCondition {
public:
    static constexpr const char* kClassName = "CCmdCompareVariableIsInRange";

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;

protected:
    const char* getMissingContextText() const override
    {
        return "No Variable-Context available. Missing CCmdSetVariable";
    }
    bool dependsOn(const std::string& name) const override { return name == m_nameA || name == m_nameB; }
    bool evaluate(CCmdSession::CVariableContext& variables, const std::string* changedName,
                  double changedValue) override;

private:
    std::string m_nameA;
    std::string m_nameB;
    double m_delta{0.0};
};

}  // namespace CMDI
