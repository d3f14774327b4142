// Script command: keeps a session variable at the value that the latest change request of a parameter asked for.
#pragma once

#include "PARI/CCmdPARBase.h"
#include "PARI/CCmdPARParamReceivers.h"

#include <memory>
#include <string>

namespace PARI {

// For bool, long and float parameters. Succeeds at once and follows the
// requests (granted or not) until it is cancelled or destroyed; while it
// does, it counts as a server of the id's requests.
class CCmdPARChangeParameterRequestToVariable : public CCmdPARBase {
public:
    using CParamReceiver = CCmdPARRequestReceiver<CCmdPARChangeParameterRequestToVariable>;
    static constexpr const char* kClassName = "CCmdPARChangeParameterRequestToVariable";

    CCmdPARChangeParameterRequestToVariable();
    ~CCmdPARChangeParameterRequestToVariable() override;

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;
    void onParameterRequest(const CParameterRef& parameter);

protected:
    void onCancel() override { m_receiver.reset(); }

private:
    std::string m_variable;
    std::unique_ptr<CParamReceiver> m_receiver;
};

}  // namespace PARI
