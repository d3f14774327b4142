// Computes "NameResult" = "Name1" <"Calculation"> "Name2" once; operands are variables or numbers.
#pragma once

#include "CMDI/CCalculationFactory.h"
#include "CMDI/ICmd.h"

#include <string>

namespace CMDI {

class CCmdCalculateVariable : public ICmd {
public:
    static constexpr const char* kClassName = "CCmdCalculateVariable";

    // Looks the operator up after reading.
    SERI::IInputStreamer& read(SERI::IInputStreamer& in) override;
    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;

private:
    std::string m_nameResult;
    std::string m_name1;
    std::string m_calculation;
    std::string m_name2;
    const CCalculationFactory::ICalculation* m_operator{nullptr};
};

}  // namespace CMDI
