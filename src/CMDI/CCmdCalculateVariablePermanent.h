// Keeps "NameResult" = "Name1" <"Calculation"> "Name2" up to date whenever an operand changes.
#pragma once

#include "CMDI/CCalculationFactory.h"
#include "CMDI/CVariableContext.h"
#include "CMDI/ICmd.h"

#include <string>

namespace CMDI {

// The watch stays after the command has completed; a result that is also
// an operand does not trigger itself.
class CCmdCalculateVariablePermanent : public ICmd, public CCmdSession::CVariableContext::IVariableChangedCB {
public:
    static constexpr const char* kClassName = "CCmdCalculateVariablePermanent";

    CCmdCalculateVariablePermanent() = default;
    ~CCmdCalculateVariablePermanent() override;

    SERI::IInputStreamer& read(SERI::IInputStreamer& in) override;
    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void forwardToChildren() override;
    void doExecute() override;
    void onVariableChanged(const std::string& name, double value) override;

private:
    bool recalculate(CCmdSession::CVariableContext& variables);

    std::string m_nameResult;
    std::string m_name1;
    std::string m_calculation;
    std::string m_name2;
    const CCalculationFactory::ICalculation* m_operator{nullptr};
    bool m_resultDiffersFrom1{true};
    bool m_resultDiffersFrom2{true};
    CCmdSession::CVariableContext* m_watched{nullptr};
};

}  // namespace CMDI
