// A rotating part: its position (in turns, 0 to 1) advances by "Input" turns per second, one hundredth per tick.
#pragma once

#include "PFE/CExpression.h"
#include "PFE/CMsgPFETick.h"
#include "PFEI/CMsgPFESaveItemValues.h"

namespace PFE {

// "InitialValue" (Float, replaced by the stored position); operand "Input"
// (turns per second). The first tick does not move it; every later tick
// (synchronous) adds Input x 0.01 and wraps once into [0, 1).
class CRotor : public CExpression,
               public CMsgPFETick::CMsgPFETickReceiver,
               public PFEI::CMsgPFESaveItemValues::CMsgPFESaveItemValuesReceiver {
public:
    CRotor();
    const char* getClassName() const override { return "Rotor"; }
    void onMsgPFETick(const CMsgPFETick& message) override;
    bool isTimeDriven() const override { return true; }
    // While its speed is not 0.
    bool needsTicks() override;
    // Stores the position.
    void onMsgPFESaveItemValues(const PFEI::CMsgPFESaveItemValues& message) override;

protected:
    void resolve() override;
    double evaluate() override;

private:
    CExpression* m_input{nullptr};
    double m_position{0.0};
    bool m_firstTick{true};
};

}  // namespace PFE
