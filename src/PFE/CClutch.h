// A clutch on a rotating part: while engaged its output follows the input's movement (in turns), while declutched it holds.
#pragma once

#include "PFE/CExpression.h"
#include "PFEI/CMsgPFESaveItemValues.h"

namespace PFE {

// "InitialValue", "MinValue", "MaxValue" (Float); operands "InputDeclutch",
// "InputValue". The output starts at the initial value (or the stored one),
// moves by the input's step taken the short way round the turn, is held
// within [MinValue, MaxValue] unless the two are equal, and is wrapped into
// [0, 1). It has no tick: it moves when its input changes.
class CClutch : public CExpression, public PFEI::CMsgPFESaveItemValues::CMsgPFESaveItemValuesReceiver {
public:
    const char* getClassName() const override { return "Clutch"; }
    // Stores the output.
    void onMsgPFESaveItemValues(const PFEI::CMsgPFESaveItemValues& message) override;

protected:
    void resolve() override;
    double evaluate() override;

private:
    CExpression* m_declutch{nullptr};
    CExpression* m_input{nullptr};
    double m_initialValue{0.0};
    double m_minValue{0.0};
    double m_maxValue{0.0};
    bool m_first{true};
    double m_lastInput{0.0};
    double m_output{0.0};
};

}  // namespace PFE
