// Script command: succeeds when somebody asks for the parameter to become "ParamValue".
#pragma once

#include "PARI/CCmdPARBase.h"
#include "PARI/CCmdPARParamReceivers.h"

#include <cstdint>
#include <memory>

namespace PARI {

// Waits for a change request of the id, not for the owner's broadcast; it
// fails only at a "TimeoutMs" above 0 (0 and below wait without limit).
// While it waits it counts as a server of the id's requests, so senders see
// their requests taken. A name that is no key name fails.
class CCmdPARCheckChangeParameter : public CCmdPARBase {
public:
    using CParamReceiver = CCmdPARRequestReceiver<CCmdPARCheckChangeParameter>;
    static constexpr const char* kClassName = "CCmdPARCheckChangeParameter";

    CCmdPARCheckChangeParameter();
    ~CCmdPARCheckChangeParameter() override;

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;
    void onTimeout() override;
    void onParameterRequest(const CParameterRef& parameter);

protected:
    void onCancel() override { stopServing(); }

private:
    void stopServing();

    std::int32_t m_timeoutMs{0};
    std::unique_ptr<CParamReceiver> m_receiver;
};

}  // namespace PARI
