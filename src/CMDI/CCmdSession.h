// The run-time home of one script: its thread, id, trace channel, current command and shared contexts.
#pragma once

#include "CMDI/ICmdContext.h"
#include "MSGI/CSentMessages.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

class OMThread;

namespace TCSI {
class CTraceChannel;
}

namespace CMDI {

class ICmd;
class ICmdSessionCB;

// Used only on its thread. Session ids come from one process-wide counter;
// the first session gets 1.
class CCmdSession {
public:
    class CVariableContext;

    // A null thread or the framework's main thread is reported through the
    // assertion function.
    CCmdSession(OMThread* thread, ICmdSessionCB* owner);
    virtual ~CCmdSession();
    CCmdSession(const CCmdSession&) = delete;
    CCmdSession& operator=(const CCmdSession&) = delete;

    // Takes ownership; null or a context already added is asserted.
    void addContext(ICmdContext* context);
    // The first context whose run-time type is exactly `type`.
    ICmdContext* findContext(const std::type_info& type) const;
    template <typename T> T* findContext() const { return static_cast<T*>(findContext(typeid(T))); }
    // The variable context; made and added when missing and `create` is set.
    CVariableContext* getVariableContext(bool create);
    const std::vector<std::unique_ptr<ICmdContext>>& getContexts() const { return m_contexts; }

    // The current command as in a trace line, "_" written as blanks;
    // "not running" without one.
    std::string describeCurrentCommand() const;

    std::uint32_t getSessionId() const { return m_sessionId; }
    OMThread* getThread() const { return m_thread; }
    const TCSI::CTraceChannel* getTraceChannel() const { return m_traceChannel; }
    // The session's own channel, whose level the echo commands change.
    TCSI::CTraceChannel* getOwnTraceChannel() const { return m_traceChannel; }
    void setTraceChannel(TCSI::CTraceChannel* channel) { m_traceChannel = channel; }
    std::int32_t getDepth() const { return m_depth; }
    void increaseDepth() { ++m_depth; }
    // Never below 0.
    void decreaseDepth();
    // Commands that run their children at the same time hold a branch each
    // while they run, so that scripts joined from several files still run
    // at most `limit` commands side by side: false when all are taken.
    bool takeSideBySideBranch(std::int32_t limit);
    void releaseSideBySideBranch();

    ICmd* getCurrentCommand() const { return m_currentCommand; }
    void setCurrentCommand(ICmd* command);
    // The class name of the current command ("not running" without one);
    // safe to read from any thread (the trace monitor's visit).
    const char* getCurrentCommandName() const { return m_currentName.load(); }
    ICmdSessionCB* getOwner() const { return m_owner; }
    // The messages the script's commands sent that may still be on their way
    // (filled while a command executes, `ICmd::CAsyncRunner`).
    MSGI::CSentMessages& getSentMessages() { return m_sent; }

private:
    std::int32_t m_depth{0};
    std::int32_t m_sideBySideBranches{0};
    std::uint32_t m_sessionId{0};
    OMThread* m_thread{nullptr};
    TCSI::CTraceChannel* m_traceChannel{nullptr};
    std::vector<std::unique_ptr<ICmdContext>> m_contexts;
    ICmd* m_currentCommand{nullptr};
    std::atomic<const char*> m_currentName{"not running"};
    ICmdSessionCB* m_owner{nullptr};
    MSGI::CSentMessages m_sent;
};

}  // namespace CMDI
