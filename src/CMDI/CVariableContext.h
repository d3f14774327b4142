// The named floating-point variables of a session and the watchers of their changes.
#pragma once

#include "CMDI/CCmdSession.h"
#include "CMDI/ICmdContext.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace CMDI {

// Names are compared exactly. Variables are never removed.
class CCmdSession::CVariableContext : public ICmdContext {
public:
    // Watchers that set variables themselves nest their notifications (a
    // result that feeds its own operand never ends). A set made while this
    // many notifications are under way is refused.
    static constexpr std::int32_t kMaxWatcherChain = 16;
    static_assert(kMaxWatcherChain > 0 && kMaxWatcherChain <= 64, "a small chain, far from the stack's end");

    class IVariableChangedCB {
    public:
        virtual ~IVariableChangedCB() = default;
        virtual void onVariableChanged(const std::string& name, double value) = 0;
    };

    // False (and `value` untouched) when there is no such variable.
    bool getVariable(const std::string& name, double& value) const;
    // The value truncated toward zero, saturated to 32 bits.
    bool getVariableAsInteger(const std::string& name, std::int32_t& value) const;
    // Creates or changes the variable and tells every watcher, in order, on
    // the calling thread; the same value again tells nobody. Inside a chain
    // of `kMaxWatcherChain` watchers that set variables the variable is left
    // unchanged, with an Error line on "CMDI"; answers whether it was set.
    bool setVariable(const std::string& name, double value);
    bool isEqual(const std::string& name, double value) const;
    bool hasVariable(const std::string& name) const { return m_variables.count(name) != 0; }
    // Every variable in ascending order of names.
    const std::map<std::string, double>& getVariables() const { return m_variables; }

    // Once each; removing one that is not there does nothing. A watcher may
    // remove itself while it is being told.
    void addCallback(IVariableChangedCB* watcher);
    void removeCallback(IVariableChangedCB* watcher);

private:
    std::map<std::string, double> m_variables;
    std::vector<IVariableChangedCB*> m_watchers;
    std::int32_t m_notifying{0};
};

}  // namespace CMDI
