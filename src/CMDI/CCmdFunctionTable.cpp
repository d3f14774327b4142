/*
 * Keeps, for each session id, a map from function names to the definition commands that registered
 * them. The operations share one mutex and hold it for their whole run. The table stores only the
 * address of a definition and does not own it, so a definition must be removed, under the session
 * id and name it was defined with, before it is destroyed.
 */
#include "CMDI/CCmdFunctionTable.h"

#include "CMDI/CCmdFunctionDefine.h"
#include "BTI/CMutex.h"

#include <map>

namespace CMDI {

namespace {

using FunctionMap = std::map<std::string, CCmdFunctionDefine*>;

struct STables {
    BTI::CMutex mutex;
    std::map<std::uint32_t, FunctionMap> sessions;
};

STables& tables()
{
    // A local static is built on the first call, and only once even when several threads make that
    // call together.
    static STables instance;
    return instance;
}

}  // namespace

bool CCmdFunctionTable::define(std::uint32_t sessionId, const std::string& name, CCmdFunctionDefine& definition)
{
    STables& all = tables();
    BTI::CMutexGuard guard(all.mutex);
    // `emplace` leaves an existing entry untouched and returns false in `second`: defining "A"
    // twice in session 3 keeps the first definition.
    return all.sessions[sessionId].emplace(name, &definition).second;
}

ICmd* CCmdFunctionTable::find(std::uint32_t sessionId, const std::string& name)
{
    STables& all = tables();
    BTI::CMutexGuard guard(all.mutex);
    // Looked up with `find`, as `operator[]` would leave an empty session behind that
    // `hasFunctions` counts.
    const auto session = all.sessions.find(sessionId);
    if (session == all.sessions.end()) {
        return nullptr;
    }
    const auto entry = session->second.find(name);
    return entry != session->second.end() ? entry->second->getBody() : nullptr;
}

void CCmdFunctionTable::remove(std::uint32_t sessionId, const std::string& name, const CCmdFunctionDefine& definition)
{
    STables& all = tables();
    BTI::CMutexGuard guard(all.mutex);
    const auto session = all.sessions.find(sessionId);
    if (session == all.sessions.end()) {
        return;
    }
    const auto entry = session->second.find(name);
    if (entry != session->second.end() && entry->second == &definition) {
        session->second.erase(entry);
    }
    // Dropping the emptied map lets `hasFunctions` answer from the presence of the session id
    // alone.
    if (session->second.empty()) {
        all.sessions.erase(session);
    }
}

bool CCmdFunctionTable::hasFunctions(std::uint32_t sessionId)
{
    STables& all = tables();
    BTI::CMutexGuard guard(all.mutex);
    return all.sessions.count(sessionId) != 0;
}

}  // namespace CMDI
