// The expression kinds whose value is a function of their operands' current values, the constant and the reference.
#pragma once

#include "PFE/CExpression.h"

#include <string>

// These kinds are a few lines each and differ only in their roles and their
// function, so they live together here rather than in a pair of files each.
//
// Truth values: exactly 0.0 is false, everything else (NaN too) is true;
// kinds that produce truth values produce 0.0 or 1.0. Operands are read in
// the order of their roles; the junctions, the condition and the negation
// stop reading as soon as the result is known.
namespace PFE {

// "Value" (Float).
class CConstantExpression : public CExpression {
public:
    const char* getClassName() const override { return "ConstantExpression"; }

protected:
    void resolve() override;
    double evaluate() override { return m_constant; }

private:
    double m_constant{0.0};
};

// "ReferencedExpression" (String, Text or Reference): a top-level expression
// of the network, its only operand.
class CExpressionReference : public CExpression {
public:
    const char* getClassName() const override { return "ExpressionReference"; }
    const std::string& getReferencedName() const { return m_referencedName; }

protected:
    void resolve() override;
    double evaluate() override;

private:
    std::string m_referencedName;
    CExpression* m_referenced{nullptr};
};

// Two operands found by their role names.
class CTwoOperandExpression : public CExpression {
protected:
    CTwoOperandExpression(const char* roleA, const char* roleB) : m_roleA(roleA), m_roleB(roleB) {}
    void resolve() override;

    CExpression* m_a{nullptr};
    CExpression* m_b{nullptr};

private:
    const char* m_roleA;
    const char* m_roleB;
};

// "SummandA" + "SummandB".
class CAddition : public CTwoOperandExpression {
public:
    CAddition() : CTwoOperandExpression("SummandA", "SummandB") {}
    const char* getClassName() const override { return "Addition"; }

protected:
    double evaluate() override;
};

// "Minuend" - "Subtrahend".
class CSubstraction : public CTwoOperandExpression {
public:
    CSubstraction() : CTwoOperandExpression("Minuend", "Subtrahend") {}
    const char* getClassName() const override { return "Substraction"; }

protected:
    double evaluate() override;
};

// "FactorA" * "FactorB".
class CMultiplication : public CTwoOperandExpression {
public:
    CMultiplication() : CTwoOperandExpression("FactorA", "FactorB") {}
    const char* getClassName() const override { return "Multiplication"; }

protected:
    double evaluate() override;
};

// "Dividend" / "Divisor"; a zero divisor gives an infinity or NaN.
class CDivision : public CTwoOperandExpression {
public:
    CDivision() : CTwoOperandExpression("Dividend", "Divisor") {}
    const char* getClassName() const override { return "Division"; }

protected:
    double evaluate() override;
};

// Operands "InputA" and "InputB".
class CJunction : public CTwoOperandExpression {
protected:
    CJunction() : CTwoOperandExpression("InputA", "InputB") {}
};

// A if A > B, else B (so B when either is NaN).
class CMaximum : public CJunction {
public:
    const char* getClassName() const override { return "Maximum"; }

protected:
    double evaluate() override;
};

// A if A < B, else B.
class CMinimum : public CJunction {
public:
    const char* getClassName() const override { return "Minimum"; }

protected:
    double evaluate() override;
};

// 1.0 when both are true; B is not read when A is false.
class CConjunction : public CJunction {
public:
    const char* getClassName() const override { return "Conjunction"; }

protected:
    double evaluate() override;
};

// 1.0 when either is true; B is not read when A is true.
class CDisjunction : public CJunction {
public:
    const char* getClassName() const override { return "Disjunction"; }

protected:
    double evaluate() override;
};

// 1.0 when "Input" is false.
class CNegation : public CExpression {
public:
    const char* getClassName() const override { return "Negation"; }

protected:
    void resolve() override;
    double evaluate() override;

private:
    CExpression* m_input{nullptr};
};

// Operands "AValue" and "BValue".
class CComparsion : public CTwoOperandExpression {
protected:
    CComparsion() : CTwoOperandExpression("AValue", "BValue") {}
};

// 1.0 when A and B differ by less than 1e-13.
class CAEqualBComparsion : public CComparsion {
public:
    const char* getClassName() const override { return "AEqualBComparsion"; }

protected:
    double evaluate() override;
};

class CAGreaterThanBComparsion : public CComparsion {
public:
    const char* getClassName() const override { return "AGreaterThanBComparsion"; }

protected:
    double evaluate() override;
};

class CALessThanBComparsion : public CComparsion {
public:
    const char* getClassName() const override { return "ALessThanBComparsion"; }

protected:
    double evaluate() override;
};

// "TrueValue" when "Condition" is true, else "FalseValue"; only the chosen
// one is read.
class CCondition : public CExpression {
public:
    const char* getClassName() const override { return "Condition"; }

protected:
    void resolve() override;
    double evaluate() override;

private:
    CExpression* m_condition{nullptr};
    CExpression* m_trueValue{nullptr};
    CExpression* m_falseValue{nullptr};
};

// sin(2 pi "Input") * 0.5.
class CSinus : public CExpression {
public:
    const char* getClassName() const override { return "Sinus"; }

protected:
    void resolve() override;
    double evaluate() override;

private:
    CExpression* m_input{nullptr};
};

// "DigitalValue" / "Denominator": a count back into turns.
class CDigitalToFloatingConversion : public CTwoOperandExpression {
public:
    CDigitalToFloatingConversion() : CTwoOperandExpression("DigitalValue", "Denominator") {}
    const char* getClassName() const override { return "DigitalToFloatingConversion"; }

protected:
    double evaluate() override;
};

// fmod(floor("FloatingValue" * "Denominator"), "Denominator"): the count
// within the turn (negative for negative positions).
class CFloatingToDigitalConversion : public CTwoOperandExpression {
public:
    CFloatingToDigitalConversion() : CTwoOperandExpression("FloatingValue", "Denominator") {}
    const char* getClassName() const override { return "FloatingToDigitalConversion"; }

protected:
    double evaluate() override;
};

// The count within the turn reduced to the four phases of an A/B encoder
// signal: fmod(count, 4).
class CFloatingToABSignalConversion : public CTwoOperandExpression {
public:
    CFloatingToABSignalConversion() : CTwoOperandExpression("FloatingValue", "Denominator") {}
    const char* getClassName() const override { return "FloatingToABSignalConversion"; }

protected:
    double evaluate() override;
};

}  // namespace PFE
