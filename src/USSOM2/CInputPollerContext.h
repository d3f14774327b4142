// Polls one activation input of the safety circuit and tells the safety object of every change.
#pragma once

#include "MSGI/CMsgTimer.h"

#include <cstdint>
#include <string>
#include <vector>

class OMThread;

namespace IOPI {
class IDigitalInput;
}

namespace USSOM2 {

class CUpperShaftSecurity;

// Made on the safety object's thread. `startPolling` reads the input at
// once and then every 20 ms, and reports the first value and each change.
// The adaptors of one safety object share one timer, so the thread wakes
// once per period for all of them: the first that polls (the pacer) runs
// the timer and polls the others (its companions) at each of its ticks.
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
    // Reads and reports the input, then polls it every 20 ms: on its own
    // timer when `pacer` is null, else at each tick of `pacer`'s. False
    // (and nothing polled) without an input.
    bool startPolling(CInputPollerContext* pacer = nullptr);
    // Stops its timer and forgets its companions.
    void stopPolling();
    void onTimer(const MSGI::CMsgTimer& message) override;

    const std::string& getPointName() const { return m_pointName; }
    bool getLastValue() const { return m_lastValue; }
    // An activation input that is bound and reads pressed: a key held down.
    bool isKeyHeld() const { return m_kind == kKey && m_input != nullptr && m_lastValue; }

private:
    void report(bool value);
    void poll();

    std::string m_pointName;
    EKind m_kind;
    CUpperShaftSecurity& m_security;
    IOPI::IDigitalInput* m_input{nullptr};
    bool m_lastValue{true};
    bool m_reported{false};
    std::vector<CInputPollerContext*> m_companions;
};

}  // namespace USSOM2
