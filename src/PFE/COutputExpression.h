// The base of expressions whose value the outside reads (input points, output items): the value of operand "Value".
#pragma once

#include "PFE/CExpression.h"

namespace PFE {

class COutputExpression : public CExpression {
protected:
    void resolve() override;
    double evaluate() override;

private:
    CExpression* m_operand{nullptr};
};

}  // namespace PFE
