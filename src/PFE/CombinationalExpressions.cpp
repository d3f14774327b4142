/*
 * Binds each expression kind to its operands and computes its value from what they currently
 * return. The resolve methods store operand pointers that the evaluate methods then use directly,
 * so resolving has to come first. Truth results go through isTrue and truth, and the two encoder
 * conversions share countWithinTurn.
 */
#include "PFE/CombinationalExpressions.h"

#include <cmath>

namespace PFE {

namespace {

bool isTrue(double value)
{
    return value != 0.0;
}

double truth(bool value)
{
    return value ? 1.0 : 0.0;
}

// 2 pi, computed once.
const double kTwoPi = 4.0 * std::acos(0.0);

// Flooring comes before the reduction, so the result is a whole count: 1.3 turns at 1024 counts
// give 1331.2, then 1331, then 307. fmod keeps the sign of its first argument, so -0.25 turns give
// -256, not 768.
double countWithinTurn(double turns, double countsPerTurn)
{
    return std::fmod(std::floor(turns * countsPerTurn), countsPerTurn);
}

}  // namespace

void CConstantExpression::resolve()
{
    m_constant = readFloat("Value");
}

void CExpressionReference::resolve()
{
    // The name is stored before the lookup, so getReferencedName still returns it when no
    // expression is found and no operand is added.
    m_referencedName = readText("ReferencedExpression");
    m_referenced = lookupExpression(m_referencedName);
    if (m_referenced != nullptr) {
        // As its operand, a change of the referenced expression reaches the
        // reference.
        addOperand(m_referenced);
    }
}

double CExpressionReference::evaluate()
{
    return m_referenced->getValue();
}

void CTwoOperandExpression::resolve()
{
    m_a = takeOperand(m_roleA);
    m_b = takeOperand(m_roleB);
}

double CAddition::evaluate()
{
    // C++ leaves the order in which the two sides of + are evaluated open; the local makes sure A
    // is read before B. The other two-operand kinds do the same.
    const double a = m_a->getValue();
    return a + m_b->getValue();
}

double CSubstraction::evaluate()
{
    const double a = m_a->getValue();
    return a - m_b->getValue();
}

double CMultiplication::evaluate()
{
    const double a = m_a->getValue();
    return a * m_b->getValue();
}

double CDivision::evaluate()
{
    const double a = m_a->getValue();
    return a / m_b->getValue();
}

double CMaximum::evaluate()
{
    const double a = m_a->getValue();
    const double b = m_b->getValue();
    // The operand order matters with NaN, as every comparison with it is false: A = NaN, B = 3
    // gives 3, while A = 3, B = NaN gives NaN.
    return a > b ? a : b;
}

double CMinimum::evaluate()
{
    const double a = m_a->getValue();
    const double b = m_b->getValue();
    return a < b ? a : b;
}

double CConjunction::evaluate()
{
    if (!isTrue(m_a->getValue())) {
        return 0.0;
    }
    return truth(isTrue(m_b->getValue()));
}

double CDisjunction::evaluate()
{
    if (isTrue(m_a->getValue())) {
        return 1.0;
    }
    return truth(isTrue(m_b->getValue()));
}

void CNegation::resolve()
{
    m_input = takeOperand("Input");
}

double CNegation::evaluate()
{
    return truth(!isTrue(m_input->getValue()));
}

double CAEqualBComparsion::evaluate()
{
    const double a = m_a->getValue();
    return truth(areEqual(a, m_b->getValue()));
}

double CAGreaterThanBComparsion::evaluate()
{
    const double a = m_a->getValue();
    // An exact comparison without the tolerance of areEqual; NaN on either side gives 0.0.
    return truth(a > m_b->getValue());
}

double CALessThanBComparsion::evaluate()
{
    const double a = m_a->getValue();
    return truth(a < m_b->getValue());
}

void CCondition::resolve()
{
    m_condition = takeOperand("Condition");
    m_trueValue = takeOperand("TrueValue");
    m_falseValue = takeOperand("FalseValue");
}

double CCondition::evaluate()
{
    if (!isTrue(m_condition->getValue())) {
        return m_falseValue->getValue();
    }
    return m_trueValue->getValue();
}

void CSinus::resolve()
{
    m_input = takeOperand("Input");
}

double CSinus::evaluate()
{
    // The input counts turns and the result stays within -0.5 to 0.5: 0.25 gives 0.5 and 0.75
    // gives -0.5.
    return std::sin(kTwoPi * m_input->getValue()) * 0.5;
}

double CDigitalToFloatingConversion::evaluate()
{
    const double count = m_a->getValue();
    return count / m_b->getValue();
}

double CFloatingToDigitalConversion::evaluate()
{
    const double turns = m_a->getValue();
    return countWithinTurn(turns, m_b->getValue());
}

double CFloatingToABSignalConversion::evaluate()
{
    const double turns = m_a->getValue();
    // Count 307 gives phase 3. The count restarts with each turn, so the phases run on across the
    // turn only if the denominator is a multiple of four.
    return std::fmod(countWithinTurn(turns, m_b->getValue()), 4.0);
}

}  // namespace PFE
