// Script command: succeeds when the parameter shows "ParamValue" (or has no value, without one), at once or within "TimeoutMs".
#pragma once

#include "PARI/CCmdPARWaitingBase.h"

namespace PARI {

class CCmdPARCheckParameter : public CCmdPARWaitingBase {
public:
    static constexpr const char* kClassName = "CCmdPARCheckParameter";

    CCmdPARCheckParameter();

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    // A name that is no key name fails.
    void doExecute() override;

protected:
    bool holdsFor(const CParameterRef& parameter) override;
};

}  // namespace PARI
