// Script command: asks the parameter's owner for the number of a session variable and succeeds when the owner's broadcast shows it.
#pragma once

#include "PARI/CCmdPARWaitingBase.h"
#include "PARI/CMsgPARChangeParameter.h"

#include <string>

namespace PARI {

// The number becomes a value of the parameter's type (bool, long or float)
// at every execution; waiting as `CCmdPARChangeParameterConfirmed`.
class CCmdPARVariableToParameterConfirmed : public CCmdPARWaitingBase,
                                            public CMsgPARChangeParameter::CMsgPARChangeParameterSender {
public:
    static constexpr const char* kClassName = "CCmdPARVariableToParameterConfirmed";

    CCmdPARVariableToParameterConfirmed();

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;

protected:
    bool holdsFor(const CParameterRef& parameter) override;
    void onEnded() override { m_expected.reset(); }

private:
    std::string m_variable;
    CVariantRef m_expected;
};

}  // namespace PARI
