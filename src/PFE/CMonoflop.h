// A retriggerable monoflop: a pulse of 1.0 for "Time" seconds, started by an edge of its inputs.
#pragma once

#include "PFE/CExpression.h"
#include "PFE/CMsgPFETick.h"

#include <cstdint>

namespace PFE {

// "Time" (UnsignedInteger, whole seconds); operands "InputB", "InputNotA",
// "InputNotReset". Triggers on a falling edge of not-A, a rising edge of B
// or a rising edge of not-reset while the other two allow it; a trigger
// while running restarts the pulse. Every tick (synchronous) re-evaluates
// it, so a pulse ends within one tick. Time comes from the framework clock.
class CMonoflop : public CExpression, public CMsgPFETick::CMsgPFETickReceiver {
public:
    CMonoflop();
    const char* getClassName() const override { return "Monoflop"; }
    void onMsgPFETick(const CMsgPFETick& message) override;
    bool isTimeDriven() const override { return true; }
    // While it runs.
    bool needsTicks() override { return m_running; }

protected:
    void resolve() override;
    double evaluate() override;

private:
    // Whether one of the three edges triggers (InputNotReset true,
    // InputNotA <= 0.0 and InputB true).
    bool isTriggered(double b, double notA, double notReset) const;

    CExpression* m_b{nullptr};
    CExpression* m_notA{nullptr};
    CExpression* m_notReset{nullptr};
    std::uint32_t m_timeSeconds{0};
    bool m_running{false};
    std::uint64_t m_startMicros{0};
    double m_lastB{0.0};
    double m_lastNotA{0.0};
    double m_lastNotReset{0.0};
};

}  // namespace PFE
