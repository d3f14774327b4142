// The base of every script command: a serialisable object that runs asynchronously on its session's thread.
#pragma once

#include "SERI/IComplexType.h"
#include "SERI/IStreamer.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <new>
#include <string>

class OMEvent;

namespace TCSI {
class COutsideDoor;
class CTraceChannel;
}  // namespace TCSI

namespace CMDI {

class CCmdSession;
class ICmdCB;

// A command is created by class name (`ICmdFactory`), read from a script,
// attached to a session (which fixes its thread), executed with a completion
// callback and reports once, through `notifySuccessful` or `notifyFailed`, to
// that callback on the callback's own thread. Attributes bound to session
// variables in the script ("alias") are refreshed before every execution.
// A script is outside input: every message a command sends inside
// `doExecute` passes `getMessageDoor()` (`MSGI::COutsideSendScope`), and a
// refused one fails the command (a command still waiting is cancelled).
class ICmd : public SERI::IComplexType {
public:
    class CAsyncRunner;

    ICmd();
    ~ICmd() override;
    ICmd(const ICmd&) = delete;
    ICmd& operator=(const ICmd&) = delete;

    // Deleting a command stops its runner before any destructor runs: an
    // execution or time-out under way on the session's thread ends first and
    // the queued ones are dropped, so the runner never calls into parts of
    // the command that are gone. A class with a second base that deletes so
    // (`ICmdCB`, a reactive object) declares its own delete, which stops
    // that base too and then calls `destroy`. A command that is not made with
    // new stops its runner only in this class's destructor: its session's
    // thread must be idle or stopped by then. The command comes from the
    // global heap, as `destroy` frees it; the plain delete is only for a
    // constructor that throws.
    static void* operator new(std::size_t size);
    void operator delete(ICmd* command, std::destroying_delete_t);
    static void operator delete(void* block) noexcept;
    // What that `delete` does: stops the runner, destroys and frees `command`.
    static void destroy(ICmd* command);
    // Takes no more executions or time-outs; one under way on the session's
    // thread has ended on return. Harmless before the first attach.
    void stopRunner();

    // Reads the attributes and keeps the aliases found on this command's own
    // attributes (those of child commands stay with the children). A tree
    // beyond the bounds of `CCmdTreeLimits` stops the reader with a format
    // error.
    SERI::IInputStreamer& read(SERI::IInputStreamer& in) override;
    std::uint16_t getObjectId() const override { return m_objectId; }
    void setObjectId(std::uint16_t objectId) override { m_objectId = objectId; }

    // Whether trace lines show the command's nested objects.
    virtual bool isPlainCommand() const { return true; }
    // Called once on a script's root before it runs; commands with children
    // pass it on.
    virtual void forwardToChildren() {}

    // Binds the command to `session` (asserted) and, the first time, creates
    // its runner on the session's thread.
    void attach(CCmdSession* session);
    // Queues the execution; the result reaches `callback`. A command that is
    // still running refuses with an Error line: its caller would never be told.
    void execute(ICmdCB* callback);
    bool isRunning() const { return m_callback.load() != nullptr; }
    // The report of the command's end (see the command's class), from any
    // thread.
    void notifySuccessful();
    void notifyFailed();
    // No report will be made once `cancel` returns (a report under way on
    // another thread is delivered first); the command may be executed again.
    void cancel();
    // Cancelled since its last execution: it runs nothing more (a parent
    // starts no further child, a queued execution does nothing), so a report
    // delivered during the cancel does not carry a cancelled script on.
    bool isCancelled() const { return m_cancelled.load(); }
    // `onTimeout` after `ms` (> 0, asserted) unless the command reports before.
    void startTimeout(std::int32_t ms);
    // The armed time-out will not fire; harmless without one.
    void stopTimeout();
    // "<class name>: <text>" on the session's channel (or "CMDI") at `level`.
    void traceText(const std::string& text, std::int32_t level) const;

    CCmdSession* getSession() const { return m_session; }
    const SERI::IStreamer::AliasList& getAliases() const { return m_aliases; }
    bool hasAliases() const { return !m_aliases.empty(); }
    // Null before the first attach.
    const CAsyncRunner* getRunner() const { return m_runner.get(); }
    // The trace channel of the command's session, or "CMDI".
    const TCSI::CTraceChannel& getTraceChannel() const;
    // The door of the messages scripts send: "Script message" on "CMDI".
    static TCSI::COutsideDoor& getMessageDoor();

    // The command's work, on the session's thread; it must end, now or later,
    // with `notifySuccessful` or `notifyFailed`. Public for the runner.
    virtual void doExecute() = 0;
    // Copies the aliased session variables into their attributes; false,
    // with an Error line, at the first that cannot be resolved.
    virtual bool copyVariablesToAttributes();
    // Called by the runner when an armed time-out expires while running.
    virtual void onTimeout() {}

protected:
    virtual void onCancel() {}
    virtual void onAttached() {}

private:
    void report(bool successful);
    // Queues `event` for the runner; a refusal is a failed assertion of
    // `line` unless the session's thread is stopping (the program's end).
    void postToRunner(OMEvent* event, std::int32_t line);

    SERI::IStreamer::AliasList m_aliases;
    std::uint16_t m_objectId{0};
    std::unique_ptr<CAsyncRunner> m_runner;
    CCmdSession* m_session{nullptr};
    // A command may report on another thread (a storage device, a message
    // receiver) while its session cancels it: a report and the cancel's
    // taking of the callback are one step each under this lock, so the
    // callback hears a report made before the cancel and none after it.
    // Recursive, as a callback's report may cancel the command again.
    mutable std::recursive_mutex m_reportMutex;
    std::atomic<ICmdCB*> m_callback{nullptr};
    // A message of the running execution was refused at the door: the
    // execution fails whatever the command reports.
    std::atomic<bool> m_sendRefused{false};
    std::atomic<bool> m_cancelled{false};
};

}  // namespace CMDI
