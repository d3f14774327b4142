#include "CMDI/CVariableContext.h"

#include "CMDI/NumericConversions.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "TCSI/TraceTypes.h"

#include <algorithm>
#include <string>

namespace CMDI {

bool CCmdSession::CVariableContext::getVariable(const std::string& name, double& value) const
{
    const auto found = m_variables.find(name);
    if (found == m_variables.end()) {
        return false;
    }
    value = found->second;
    return true;
}

bool CCmdSession::CVariableContext::getVariableAsInteger(const std::string& name, std::int32_t& value) const
{
    double held = 0.0;
    if (!getVariable(name, held)) {
        return false;
    }
    value = toInt32(held);
    return true;
}

bool CCmdSession::CVariableContext::setVariable(const std::string& name, double value)
{
    const auto found = m_variables.find(name);
    if (found != m_variables.end() && found->second == value) {
        return true;
    }
    if (m_notifying >= kMaxWatcherChain) {
        // Refused before it is stored: every stored change has been told.
        TCSI::trace(TCSI::Channel::CMDI, TCSI::kError, TCSI::kDefault,
                    "Variable " + name + " not set: watchers that set variables nest deeper than " +
                        std::to_string(kMaxWatcherChain));
        return false;
    }
    if (found != m_variables.end()) {
        found->second = value;
    } else {
        m_variables.emplace(name, value);
    }
    // Indexed, and over the list as it is now: a watcher may remove itself
    // (its slot becomes null) or add another while it is told.
    const std::size_t count = m_watchers.size();
    ++m_notifying;
    for (std::size_t i = 0; i < count && i < m_watchers.size(); ++i) {
        if (m_watchers[i] != nullptr) {
            m_watchers[i]->onVariableChanged(name, value);
        }
    }
    if (--m_notifying == 0) {
        m_watchers.erase(std::remove(m_watchers.begin(), m_watchers.end(), nullptr), m_watchers.end());
    }
    return true;
}

bool CCmdSession::CVariableContext::isEqual(const std::string& name, double value) const
{
    double held = 0.0;
    return getVariable(name, held) && held == value;
}

void CCmdSession::CVariableContext::addCallback(IVariableChangedCB* watcher)
{
    if (watcher != nullptr && std::find(m_watchers.begin(), m_watchers.end(), watcher) == m_watchers.end()) {
        m_watchers.push_back(watcher);
    }
}

void CCmdSession::CVariableContext::removeCallback(IVariableChangedCB* watcher)
{
    const auto found = std::find(m_watchers.begin(), m_watchers.end(), watcher);
    if (found == m_watchers.end()) {
        return;
    }
    if (m_notifying > 0) {
        *found = nullptr;
    } else {
        m_watchers.erase(found);
    }
}

}  // namespace CMDI
