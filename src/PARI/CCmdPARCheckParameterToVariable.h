// Script command: keeps a session variable at 1 while the parameter shows "ParamValue", else at 0.
#pragma once

#include "PARI/CCmdPARBase.h"
#include "PARI/CCmdPARParamReceivers.h"

#include <memory>
#include <string>

namespace PARI {

// Succeeds at once and follows every broadcast of the id until it is
// cancelled or destroyed. A name that is no key name fails.
class CCmdPARCheckParameterToVariable : public CCmdPARBase {
public:
    using CParamReceiver = CCmdPARBroadcastReceiver<CCmdPARCheckParameterToVariable>;
    static constexpr const char* kClassName = "CCmdPARCheckParameterToVariable";

    CCmdPARCheckParameterToVariable();
    ~CCmdPARCheckParameterToVariable() override;

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;
    void onParameterBroadcast(const CParameterRef& parameter);

protected:
    void onCancel() override;

private:
    void setVariableFor(const CParameterRef& parameter);

    std::string m_variable;
    std::unique_ptr<CParamReceiver> m_receiver;
};

}  // namespace PARI
