// The movement of a position (in turns) since its last change; falls back to 0.0 when the input stands still for TimeOut seconds.
#pragma once

#include "PFE/CExpression.h"
#include "PFE/CMsgPFETick.h"

#include <cstdint>

namespace PFE {

// "TimeOut" (Float, seconds); operand "Input". Its ticks come through its
// thread's event queue.
class CDerivation : public CExpression, public CMsgPFETick::CMsgPFETickReceiver {
public:
    const char* getClassName() const override { return "Derivation"; }
    // Counts the tick; re-evaluates once TimeOut x 100 ticks passed since
    // the last evaluation.
    void onMsgPFETick(const CMsgPFETick& message) override;
    bool isTimeDriven() const override { return true; }
    // While its output is not 0: the time-out brings it back to 0.
    bool needsTicks() override { return !areEqual(m_output, 0.0); }

protected:
    void resolve() override;
    double evaluate() override;

private:
    CExpression* m_input{nullptr};
    double m_timeOut{0.0};
    bool m_first{true};
    double m_lastInput{0.0};
    double m_output{0.0};
    std::int32_t m_tickCount{0};
};

}  // namespace PFE
