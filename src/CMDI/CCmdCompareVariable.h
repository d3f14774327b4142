// Succeeds when "Name1" <"Comparison"> "Name2" gives a result other than 0, waiting up to "TimeoutMs" for it.
#pragma once

#include "CMDI/CCalculationFactory.h"
#include "CMDI/CCmdVariableCondition.h"

namespace CMDI {

// Operands are variables or numbers, as for `CCmdCalculateVariable`.
class CCmdCompareVariable : public CCmdVariableCondition {
public:
    static constexpr const char* kClassName = "CCmdCompareVariable";

    SERI::IInputStreamer& read(SERI::IInputStreamer& in) override;
    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;

protected:
    const char* getMissingContextText() const override { return "Missing Variable Context"; }
    bool dependsOn(const std::string& name) const override { return name == m_name1 || name == m_name2; }
    bool evaluate(CCmdSession::CVariableContext& variables, const std::string* changedName,
                  double changedValue) override;

private:
    std::string m_name1;
    std::string m_comparison;
    std::string m_name2;
    const CCalculationFactory::ICalculation* m_operator{nullptr};
};

}  // namespace CMDI
