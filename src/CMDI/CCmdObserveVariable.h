// Publishes the session variable "Variable" to the trace monitor as an observable value for as long as the script lives.
#pragma once

#include "CMDI/CVariableContext.h"
#include "CMDI/ICmd.h"
#include "TCSI/CObservableValue.h"

#include <memory>
#include <string>

namespace CMDI {

class CCmdObserveVariable : public ICmd, public CCmdSession::CVariableContext::IVariableChangedCB {
public:
    static constexpr const char* kClassName = "CCmdObserveVariable";

    CCmdObserveVariable();
    ~CCmdObserveVariable() override;

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    // Creates the observable value (0 at first).
    void forwardToChildren() override;
    void doExecute() override;
    void onVariableChanged(const std::string& name, double value) override;

    // The observed value, or null before preparation or after cancel.
    const TCSI::CObservableFloat* getObservable() const { return m_observable.get(); }

protected:
    void onCancel() override { m_observable.reset(); }

private:
    std::string m_variable;
    std::unique_ptr<TCSI::CObservableFloat> m_observable;
    CCmdSession::CVariableContext* m_watched{nullptr};
};

}  // namespace CMDI
