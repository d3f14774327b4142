// The base of expressions whose value is set from outside the network (output points, input items).
#pragma once

#include "PFE/CExpression.h"
#include "PFEI/CMsgPFESaveItemValues.h"

namespace PFE {

// Its value starts as "InitialValue", replaced by the value stored for it
// when there is one; `CMsgPFESaveItemValues` stores the current value. The
// outside sets a value with `setInputValue`.
class CInputExpression : public CExpression, public PFEI::CMsgPFESaveItemValues::CMsgPFESaveItemValuesReceiver {
public:
    bool isInputExpression() const override { return true; }
    // Stores the value and carries a change downstream (`forceUpdate`),
    // under the network lock.
    void setInputValue(double value);
    double getInputValue() const { return m_inputValue; }

    void onMsgPFESaveItemValues(const PFEI::CMsgPFESaveItemValues& message) override;

protected:
    // "InitialValue" (Float), then the stored value.
    void resolve() override;
    double evaluate() override { return m_inputValue; }

private:
    double m_inputValue{0.0};
};

}  // namespace PFE
