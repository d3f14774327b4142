// Waits until the running test reports the expected state: at once when the last reported state is it already, else until it arrives or the time runs out.
#pragma once

#include "SRCI/CMsgSRCTestResponse.h"

#include "CMDI/ICmd.h"

#include <cstdint>
#include <memory>

namespace SRCI {

// "TimeoutMs" (1): 0 does not wait, a negative value waits without limit.
// "Response" (1): the expected test state. A state other than the expected
// one does not end the wait.
class CCmdSRCCheckTestResponse : public CMDI::ICmd {
public:
    static constexpr const char* kClassName = "CCmdSRCCheckTestResponse";

    CCmdSRCCheckTestResponse();
    ~CCmdSRCCheckTestResponse() override;

    const char* getClassName() const override { return kClassName; }
    // "TimeoutMs", then "Response".
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;
    void onTimeout() override;
    // A response delivered to the command's receiver.
    void onResponse(const CMsgSRCTestResponse& message);

    void setTimeoutMs(std::int32_t ms) { m_timeoutMs = ms; }
    void setResponse(std::int32_t response) { m_response = response; }

protected:
    void onCancel() override;

private:
    class CResponseReceiver;

    void stopWaiting();

    std::int32_t m_timeoutMs{1};
    std::int32_t m_response{1};
    // Made on the session's thread at the first wait; attached only while waiting.
    std::unique_ptr<CResponseReceiver> m_receiver;
};

}  // namespace SRCI
