// Script command: copies a parameter's number into a session variable, once or on every broadcast.
#pragma once

#include "PARI/CCmdPARBase.h"
#include "PARI/CCmdPARParamReceivers.h"

#include <memory>
#include <string>

namespace PARI {

// "ParamName" may name a layer ("NAME::USER"); the value is read there with
// fall-through. With "UpdatePermanently" the variable follows the id's
// broadcasts until the command is cancelled or destroyed.
class CCmdPARParameterToVariable : public CCmdPARBase {
public:
    using CParamReceiver = CCmdPARBroadcastReceiver<CCmdPARParameterToVariable>;
    static constexpr const char* kClassName = "CCmdPARParameterToVariable";

    CCmdPARParameterToVariable();
    ~CCmdPARParameterToVariable() override;

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;
    void onParameterBroadcast(const CParameterRef& parameter);

protected:
    void onCancel() override;

private:
    void listen();

    std::string m_variable;
    bool m_updatePermanently{false};
    std::unique_ptr<CParamReceiver> m_receiver;
};

}  // namespace PARI
