// Script command: succeeds when the parameter's number compares with "TargetValue" as "Comparison" says, at once or within "TimeoutMs".
#pragma once

#include "PARI/CCmdPARWaitingBase.h"

#include <string>

namespace PARI {

// "<", "<=", "==", ">", ">=" or "!=", in single precision (a bool is 0 or
// 1). A parameter without a number satisfies only "!=".
class CCmdPARCompareParameter : public CCmdPARWaitingBase {
public:
    static constexpr const char* kClassName = "CCmdPARCompareParameter";

    CCmdPARCompareParameter();

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    // A name that is no key name fails.
    void doExecute() override;

protected:
    bool holdsFor(const CParameterRef& parameter) override;

private:
    std::string m_comparison;
    float m_targetValue{0.0F};
};

}  // namespace PARI
