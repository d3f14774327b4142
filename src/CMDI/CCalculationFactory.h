// The named two-operand operators of the calculating and comparing commands.
#pragma once

#include <map>
#include <memory>
#include <string>

namespace CMDI {

// Process-wide, made at the first lookup. Integer operators work on the
// operands truncated toward zero to 32 bits; comparisons give 1 or 0.
class CCalculationFactory {
public:
    class ICalculation {
    public:
        virtual ~ICalculation() = default;
        // `a` is the left operand. False only for the fall-back, and for "%"
        // whose right operand's integer part is 0 (the result is untouched).
        virtual bool calculate(double a, double b, double& result) const = 0;
        virtual const char* getName() const = 0;
    };

    static CCalculationFactory& getInstance();

    // The operator of that name, or the fall-back, whose calculation fails
    // and whose name is empty; never null.
    const ICalculation* getCalculation(const std::string& name) const;

private:
    CCalculationFactory();

    std::map<std::string, std::unique_ptr<ICalculation>> m_calculations;
    std::unique_ptr<ICalculation> m_unknown;
};

}  // namespace CMDI
