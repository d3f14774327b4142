// A D flip-flop: takes "InputData" on a rising clock edge from exactly 0.0; set and reset are active low, set wins.
#pragma once

#include "PFE/CExpression.h"

namespace PFE {

// Operands "InputClock", "InputData", "InputNotReset", "InputNotSet".
class CDFlipflop : public CExpression {
public:
    const char* getClassName() const override { return "DFlipflop"; }

protected:
    void resolve() override;
    double evaluate() override;

private:
    CExpression* m_clock{nullptr};
    CExpression* m_data{nullptr};
    CExpression* m_notReset{nullptr};
    CExpression* m_notSet{nullptr};
    double m_lastClock{0.0};
};

}  // namespace PFE
