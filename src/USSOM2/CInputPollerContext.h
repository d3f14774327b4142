// Polls one activation input of the safety circuit and tells the safety object of every change.
#pragma once

#include "MSGI/CMsgTimer.h"

#include <cstdint>
#include <string>

class OMThread;

namespace IOPI {
class IDigitalInput;
}

namespace USSOM2 {

class CUpperShaftSecurity;

// Made on the safety object's thread. `startPolling` reads the input at
// once and then every 20 ms, and reports the first value and each change.
// A missing point stays silent (its last value stays true); a point that is
// no digital input is an Error line, or counts as off for the main motor's
// signal (an Error line too).
class CInputPollerContext : public MSGI::CMsgTimer::CMsgTimerReceiver {
public:
    static constexpr std::uint32_t kPollingMs = 20;
    enum EKind { kKey, kMotorControl };

    CInputPollerContext(std::string pointName, EKind kind, CUpperShaftSecurity& security);
    ~CInputPollerContext() override;

    // Binds and opens the input; false when a point of that name is no
    // digital input.
    bool bind();
    void startPolling();
    void onTimer(const MSGI::CMsgTimer& message) override;

    const std::string& getPointName() const { return m_pointName; }
    bool getLastValue() const { return m_lastValue; }

private:
    void report(bool value);

    std::string m_pointName;
    EKind m_kind;
    CUpperShaftSecurity& m_security;
    IOPI::IDigitalInput* m_input{nullptr};
    bool m_lastValue{true};
    bool m_reported{false};
};

}  // namespace USSOM2
