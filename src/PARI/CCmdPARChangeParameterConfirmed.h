// Script command: asks the parameter's owner for "ParamValue" and succeeds when the owner's broadcast shows it, at once or within "TimeoutMs".
#pragma once

#include "PARI/CCmdPARWaitingBase.h"
#include "PARI/CMsgPARChangeParameter.h"

namespace PARI {

// An owner that applies another value (a clamped one) or none lets the
// command fail at its time-out. A name that is no key name fails, and so
// does a value the door of outside parameter values refuses.
class CCmdPARChangeParameterConfirmed : public CCmdPARWaitingBase,
                                        public CMsgPARChangeParameter::CMsgPARChangeParameterSender {
public:
    static constexpr const char* kClassName = "CCmdPARChangeParameterConfirmed";

    CCmdPARChangeParameterConfirmed();

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;

protected:
    bool holdsFor(const CParameterRef& parameter) override;
    void onEnded() override { m_expected.reset(); }

private:
    // "ParamValue" as the door made it, the value the owner's broadcast shows.
    CVariantRef m_expected;
};

}  // namespace PARI
