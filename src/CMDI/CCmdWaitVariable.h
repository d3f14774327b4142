// Waits the number of milliseconds held by the session variable "Variable"; setting it to 0 or less ends the wait.
#pragma once

#include "CMDI/CVariableContext.h"
#include "CMDI/ICmd.h"

#include <string>

namespace CMDI {

class CCmdWaitVariable : public ICmd, public CCmdSession::CVariableContext::IVariableChangedCB {
public:
    static constexpr const char* kClassName = "CCmdWaitVariable";

    CCmdWaitVariable() = default;
    ~CCmdWaitVariable() override;

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;
    void onTimeout() override { notifySuccessful(); }
    void onVariableChanged(const std::string& name, double value) override;

protected:
    void onCancel() override;

private:
    std::string m_variable;
    CCmdSession::CVariableContext* m_watched{nullptr};
};

}  // namespace CMDI
