/*
 * Keeps the state that the commands of one script share: the owned contexts, found by their type,
 * the current command, the nesting depth and the count of side-by-side branches.
 */
#include "CMDI/CCmdSession.h"

#include "CMDI/CMsg2TraceStreamer.h"
#include "CMDI/CVariableContext.h"
#include "CMDI/ICmd.h"
#include "TCSI/Assert.h"
#include "oxf/OMThread.h"

#include <algorithm>
#include <atomic>

namespace CMDI {

namespace {

// Holds the last id given out; fetch_add returns the old value, so 0 yields id 1, and sessions
// made on different threads get different ids.
std::atomic<std::uint32_t> g_lastSessionId{0};

}  // namespace

CCmdSession::CCmdSession(OMThread* thread, ICmdSessionCB* owner)
    : m_sessionId(g_lastSessionId.fetch_add(1) + 1), m_thread(thread), m_owner(owner)
{
    VXK_CHECK(thread != nullptr && thread != OMThread::getMainThread(), "CCmdSession", 1);
}

CCmdSession::~CCmdSession() = default;

void CCmdSession::addContext(ICmdContext* context)
{
    if (!VXK_CHECK(context != nullptr, "CCmdSession", 2)) {
        return;
    }
    const bool present =
        std::any_of(m_contexts.begin(), m_contexts.end(),
                    [context](const std::unique_ptr<ICmdContext>& held) { return held.get() == context; });
    if (!VXK_CHECK(!present, "CCmdSession", 3)) {
        return;
    }
    // From here the session deletes the context; the check above keeps one pointer from being
    // owned, and deleted, twice.
    m_contexts.emplace_back(context);
}

ICmdContext* CCmdSession::findContext(const std::type_info& type) const
{
    for (const std::unique_ptr<ICmdContext>& context : m_contexts) {
        const ICmdContext& held = *context;
        // An exact match is what makes the static_cast in the template findContext valid; a
        // context of a derived class is not found.
        if (typeid(held) == type) {
            return context.get();
        }
    }
    return nullptr;
}

CCmdSession::CVariableContext* CCmdSession::getVariableContext(bool create)
{
    auto* context = findContext<CVariableContext>();
    if (context == nullptr && create) {
        context = new CVariableContext();
        addContext(context);
    }
    return context;
}

std::string CCmdSession::describeCurrentCommand() const
{
    if (m_currentCommand == nullptr) {
        return "not running";
    }
    std::string text = CMsg2TraceStreamer::describe(*m_currentCommand, true);
    std::replace(text.begin(), text.end(), '_', ' ');
    return text;
}

void CCmdSession::setCurrentCommand(ICmd* command)
{
    m_currentCommand = command;
    // The name is published separately because other threads may read it, while the command
    // pointer is for the session's thread only.
    m_currentName.store(command != nullptr ? command->getClassName() : "not running");
}

void CCmdSession::decreaseDepth()
{
    if (m_depth > 0) {
        --m_depth;
    }
}

bool CCmdSession::takeSideBySideBranch(std::int32_t limit)
{
    // With a limit of 2 the third request gets false and leaves the count at 2, so a refused
    // caller has nothing to release.
    if (m_sideBySideBranches >= limit) {
        return false;
    }
    ++m_sideBySideBranches;
    return true;
}

void CCmdSession::releaseSideBySideBranch()
{
    if (m_sideBySideBranches > 0) {
        --m_sideBySideBranches;
    }
}

}  // namespace CMDI
