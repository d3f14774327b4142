// The shared scheme of the commands that test a condition on session variables and wait for it with an optional time-out.
#pragma once

#include "CMDI/CVariableContext.h"
#include "CMDI/ICmd.h"

#include <cstdint>
#include <string>

namespace CMDI {

// "TimeoutMs": 0 tests once, > 0 waits at most that long, < 0 waits without
// limit. While waiting the command watches the variable context and tests
// again when a variable it depends on changes.
class CCmdVariableCondition : public ICmd, public CCmdSession::CVariableContext::IVariableChangedCB {
public:
    CCmdVariableCondition() = default;
    ~CCmdVariableCondition() override;

    void doExecute() override;
    void onTimeout() override;
    void onVariableChanged(const std::string& name, double value) override;

protected:
    // The text traced when the session has no variable context.
    virtual const char* getMissingContextText() const = 0;
    virtual bool dependsOn(const std::string& name) const = 0;
    // Whether the condition holds; `changedValue` is the notified value
    // when called for a change of `changedName`.
    virtual bool evaluate(CCmdSession::CVariableContext& variables, const std::string* changedName,
                          double changedValue) = 0;

    std::int32_t m_timeoutMs{0};

private:
    CCmdSession::CVariableContext* m_watched{nullptr};
};

}  // namespace CMDI
