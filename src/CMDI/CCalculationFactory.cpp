/*
 * Maps operator names such as "+" or "<=" to objects that compute a result from two doubles. A
 * table of names and functions is turned into the lookup map when the single factory is made, and
 * commands then fetch an operator by name and call its calculate. Success is the returned bool,
 * separate from the computed value, so a comparison that is false still succeeds with result 0.
 */
#include "CMDI/CCalculationFactory.h"

#include "CMDI/NumericConversions.h"

#include <cstdint>

namespace CMDI {

namespace {

using Function = bool (*)(double a, double b, double& result);

// Keeps the name as a bare pointer, so the text must outlive the object; the literals in the
// operator table do.
class COperator : public CCalculationFactory::ICalculation {
public:
    COperator(const char* name, Function function) : m_name(name), m_function(function) {}
    bool calculate(double a, double b, double& result) const override { return m_function(a, b, result); }
    const char* getName() const override { return m_name; }

private:
    const char* m_name;
    Function m_function;
};

// Stands in for names that are not in the table, so callers get a failing calculation instead of a
// null pointer.
class CUnknownCalculation : public CCalculationFactory::ICalculation {
public:
    bool calculate(double /*a*/, double /*b*/, double& /*result*/) const override { return false; }
    const char* getName() const override { return ""; }
};

bool give(double& result, double value)
{
    result = value;
    return true;
}

bool giveFlag(double& result, bool value)
{
    return give(result, value ? 1.0 : 0.0);
}

// The bitwise operators work on 32-bit integer parts.
std::uint32_t bits(double value)
{
    return static_cast<std::uint32_t>(toInt32(value));
}

// Goes back through the signed type, so bit 31 is the sign again: -1 ^ 0 gives -1, not 4294967295.
double fromBits(std::uint32_t value)
{
    return static_cast<double>(static_cast<std::int32_t>(value));
}

bool modulo(double a, double b, double& result)
{
    // The 64-bit operands keep the smallest 32-bit integer % -1 defined; in 32 bits that remainder
    // would overflow. The sign follows the left operand: -7.9 % 3 becomes -7 % 3 and gives -1.
    const std::int64_t left = toInt32(a);
    const std::int64_t right = toInt32(b);
    // An integer division by zero has no result: the calculation fails.
    if (right == 0) {
        return false;
    }
    return give(result, static_cast<double>(left % right));
}

class COperatorLine {
public:
    const char* name;
    Function function;
};

// Only "%" can fail here; "/" reports success for a zero divisor too. "!&" gives 1 when the
// operands share no set bit (6 and 1), "!|" when both integer parts are 0. "=>" and "=<" are no
// comparisons: they give the larger and the smaller operand, so 3 => 5 is 5.
const COperatorLine kOperators[] = {
    {"+", [](double a, double b, double& r) { return give(r, a + b); }},
    {"-", [](double a, double b, double& r) { return give(r, a - b); }},
    {"*", [](double a, double b, double& r) { return give(r, a * b); }},
    {"/", [](double a, double b, double& r) { return give(r, a / b); }},
    {"%", &modulo},
    {"&", [](double a, double b, double& r) { return give(r, fromBits(bits(a) & bits(b))); }},
    {"|", [](double a, double b, double& r) { return give(r, fromBits(bits(a) | bits(b))); }},
    {"^", [](double a, double b, double& r) { return give(r, fromBits(bits(a) ^ bits(b))); }},
    {"!&", [](double a, double b, double& r) { return giveFlag(r, (bits(a) & bits(b)) == 0); }},
    {"!|", [](double a, double b, double& r) { return giveFlag(r, (bits(a) | bits(b)) == 0); }},
    {"==", [](double a, double b, double& r) { return giveFlag(r, a == b); }},
    {"!=", [](double a, double b, double& r) { return giveFlag(r, a != b); }},
    {">", [](double a, double b, double& r) { return giveFlag(r, a > b); }},
    {">=", [](double a, double b, double& r) { return giveFlag(r, a >= b); }},
    {"<", [](double a, double b, double& r) { return giveFlag(r, a < b); }},
    {"<=", [](double a, double b, double& r) { return giveFlag(r, a <= b); }},
    {"=>", [](double a, double b, double& r) { return give(r, a > b ? a : b); }},
    {"=<", [](double a, double b, double& r) { return give(r, a < b ? a : b); }},
};

}  // namespace

CCalculationFactory& CCalculationFactory::getInstance()
{
    static CCalculationFactory factory;
    return factory;
}

CCalculationFactory::CCalculationFactory() : m_unknown(std::make_unique<CUnknownCalculation>())
{
    for (const COperatorLine& line : kOperators) {
        m_calculations.emplace(line.name, std::make_unique<COperator>(line.name, line.function));
    }
}

// The map is filled only in the constructor, so the returned pointer stays valid as long as the
// factory exists and commands can keep it.
const CCalculationFactory::ICalculation* CCalculationFactory::getCalculation(const std::string& name) const
{
    const auto found = m_calculations.find(name);
    return found != m_calculations.end() ? found->second.get() : m_unknown.get();
}

}  // namespace CMDI
