// The common part of the two safety-circuit check commands: the last value at once, or the next message within the time-out.
#pragma once

#include "CMDI/ICmd.h"

#include <cstdint>

namespace USSI {

// "TimeoutMs", then the expected value under its name. The last sent value
// equal to the expected one succeeds at once; otherwise "TimeoutMs" 0 fails
// at once, a positive one is the time-out and a negative one waits without
// limit. The first message that arrives while the command waits ends the
// waiting: the expected value succeeds, another keeps the command running
// until its time-out. Messages are taken only while the command waits.
class CCmdUSSCheckValue : public CMDI::ICmd {
public:
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;
    void onTimeout() override;
    // From the command's receiver, on the session's thread.
    void onValue(bool value);

protected:
    explicit CCmdUSSCheckValue(const char* valueName) : m_valueName(valueName) {}
    void onCancel() override { m_waiting = false; }
    // The class's last sent value.
    virtual bool getLastValue() const = 0;
    // Makes the receiver once, on the session's thread.
    virtual void makeReceiver() = 0;

private:
    const char* m_valueName;
    std::int32_t m_timeoutMs{0};
    bool m_expected{false};
    bool m_waiting{false};
};

}  // namespace USSI
