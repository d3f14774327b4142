// Script command: waits until a digital input shows a value, polling it.
#pragma once

#include "IOPI/CIOPointCommand.h"

#include <cstdint>
#include <string>

namespace IOPI {

class IDigitalInput;

// Succeeds when the input "Name" reads "Value". Otherwise, with "TimeoutMs"
// 0 it fails at once; else it reads again every "PollingTimeMs" and fails at
// the first poll at which the polled time has reached a positive
// "TimeoutMs" (a negative one polls until it is cancelled). A failed read
// counts as a mismatch.
class CCmdIOPDigitalInputCheckValue : public CIOPointCommand<IDigitalInput> {
public:
    static constexpr const char* kClassName = "CCmdIOPDigitalInputCheckValue";

    CCmdIOPDigitalInputCheckValue();

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;
    void onTimeout() override;

private:
    bool showsValue();

    std::int32_t m_timeoutMs{0};
    std::int32_t m_value{0};
    std::int32_t m_pollingTimeMs{0};
    std::int64_t m_elapsedMs{0};
};

}  // namespace IOPI
