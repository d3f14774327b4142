// Holds a named limit taken from a session variable, following the variable, while its nested command runs.
#pragma once

#include "CCVI/CMsgCCVLimit.h"
#include "CMDI/CCmdParent.h"
#include "CMDI/CVariableContext.h"

#include <string>

namespace CCVI {

// "Name", "Variable", "Max", "CommandLimit". Without the variable a warning
// is written and the nested command runs anyway; a later change of the
// variable requests the limit then. A cancelled or deleted command withdraws
// its limit, so an aborted script leaves no limit behind.
class CCmdCCVLimitVariable : public CMDI::CCmdParent,
                             public CMsgCCVLimit::CMsgCCVLimitSender,
                             public CMDI::CCmdSession::CVariableContext::IVariableChangedCB {
public:
    static constexpr const char* kClassName = "CCmdCCVLimitVariable";

    CCmdCCVLimitVariable() = default;
    ~CCmdCCVLimitVariable() override;

    const char* getClassName() const override { return kClassName; }
    bool isPlainCommand() const override { return false; }
    void describe(SERI::ISerContext& context) override;
    void forwardToChildren() override { forwardChild(m_command); }
    void doExecute() override;
    void onChildFailed() override;
    void onChildSucceeded() override;
    void onVariableChanged(const std::string& name, double value) override;

protected:
    void onCancel() override;
    void onAttached() override { attachChild(m_command); }

private:
    // True when the variable exists and its value was requested.
    bool sendFromVariable();
    void withdraw();
    CMDI::CCmdSession::CVariableContext* getVariables() const;

    std::string m_name;
    std::string m_variable;
    bool m_max{false};
    CMDI::ICmd* m_command{nullptr};
    bool m_holding{false};
};

}  // namespace CCVI
