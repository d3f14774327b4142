// Runs one command script (a file, an archive member or a text) in a session of its own and tells its client the result.
#pragma once

#include "CMDI/CCmdExecuterStates.h"
#include "CMDI/ICmdCB.h"
#include "CMDI/ICmdSessionCB.h"
#include "TCSI/CObservableReactive.h"

#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace SERI {
class IInputStreamer;
}

namespace TCSI {
class CTraceChannel;
}

namespace CMDI {

class CCmdComposite;
class CCmdExecuterSet;
class CCmdSession;

// Created with new on the thread that runs the script; load and run are
// called on that thread, `setSessionVariable` and `terminate` from any.
// After `terminate` (or at the end of a script run with auto-terminate) the
// executer deletes itself on its thread. Deleted (or terminated) while its
// script runs, it cancels the script's commands and tells its client nothing.
class CCmdExecuter : public TCSI::CObservableReactive, public ICmdCB, public ICmdSessionCB {
public:
    class ICmdExecuterCB {
    public:
        virtual ~ICmdExecuterCB() = default;
        // Both on the executer's thread.
        virtual void onScriptFailed() = 0;
        virtual void onScriptSuccessful() = 0;
    };

    // Null: the framework thread of the calling thread. A missing thread or
    // the framework's main thread is reported through the assertion function.
    explicit CCmdExecuter(OMThread* thread = nullptr);
    ~CCmdExecuter() override;
    // Both bases allocate and delete so: the executer comes from the global
    // heap, and the notifier stops, then the reactive part's dispatch, before
    // any destructor runs.
    static void* operator new(std::size_t size);
    void operator delete(CCmdExecuter* executer, std::destroying_delete_t);
    // Only for a constructor that throws.
    static void operator delete(void* block) noexcept;

    // A file or an archive member ("startupscripts.zip|a.xml") in the XML
    // file dialect. False, with "Failed to load: <path>" on "CMDI", when it
    // cannot be read or holds an unknown class or a bad value; a later load
    // replaces what an earlier one read.
    bool load(const std::string& path);
    // A script text in the XML file dialect.
    bool loadFromString(const std::string& text);
    // Runs the script; answers the session id.
    std::uint32_t run(ICmdExecuterCB* client, bool autoTerminate);
    // Drops the client and deletes the executer on its thread.
    void terminate();
    // For a host's scripts: an "$abort" also withdraws the messages the
    // script's commands sent that still wait in their receivers' queues, so
    // that a script the host ended moves the machine no more. Before `run`.
    void withdrawWhenAborted() { m_withdrawWhenAborted = true; }
    // Sets an existing session variable from any thread; "$abort" (when no
    // such variable exists) fails the script.
    void setSessionVariable(const std::string& name, double value);
    // The same for a request from outside (a host): refused with an Error
    // line, answering false, when the request's pool has no room for it or
    // the executer's queue is full.
    bool trySetSessionVariable(const std::string& name, double value);

    // Thread id, script name, class name of the current command.
    void writeTo(BTI::ITypedWriter& writer) const override;

    OMThread* getCallbackThread() override;
    void onCommandFailed() override { complete(false); }
    void onCommandSuccessful() override { complete(true); }
    void abortSession() override { complete(false); }

    CCmdSession& getSession() { return *m_session; }
    CCmdComposite& getRootCommand() { return *m_root; }
    const std::string& getScriptName() const { return m_scriptName; }

    // Actions of the state.
    void applySessionVariable(const std::string& name, double value);

    // The set that keeps this executer; it is told when the executer goes.
    void setKeeper(CCmdExecuterSet* keeper) { m_keeper = keeper; }

protected:
    const char* getReactiveName() const override { return "CCmdExecuter"; }

private:
    bool readScript(SERI::IInputStreamer& input);
    // The script's end: its commands are cancelled, its client told.
    // `withdraw`: the messages it sent that are still queued are withdrawn
    // (`MSGI::CSentMessages`).
    void complete(bool successful, bool withdraw = false);

    std::string m_scriptName;
    bool m_autoTerminate{false};
    bool m_withdrawWhenAborted{false};
    // Between run and the first end: a second end (a late report, "$abort") is ignored.
    bool m_scriptRunning{false};
    std::unique_ptr<CCmdSession> m_session;
    std::unique_ptr<CCmdComposite> m_root;
    std::string m_channelName;
    std::unique_ptr<TCSI::CTraceChannel> m_traceChannel;
    ICmdExecuterCB* m_client{nullptr};
    CCmdExecuterSet* m_keeper{nullptr};
    CCmdExecuter_running m_running;
};

// Keeps the executers of an owner (the start-up scripts, the host's
// scripts). One that deletes itself (auto-terminate, `terminate`) leaves the
// set; those still running, or ending with their terminate request still
// queued, are deleted with the set, so that none is left behind when the
// owner or the program ends. Used and destroyed on the thread its scripts run
// on (or once that thread has stopped).
class CCmdExecuterSet {
public:
    CCmdExecuterSet() = default;
    ~CCmdExecuterSet();

    CCmdExecuterSet(const CCmdExecuterSet&) = delete;
    CCmdExecuterSet& operator=(const CCmdExecuterSet&) = delete;

    // Loads `path` into an executer of its own on the calling thread and runs
    // it with auto-terminate; false (and nothing kept) when it does not load.
    bool run(const std::string& path);
    // Keeps an executer the caller made on that thread (and loads and runs
    // itself, with its own client) until it deletes itself or the set goes.
    void keep(CCmdExecuter& executer);
    // The executers not yet gone.
    const std::vector<CCmdExecuter*>& getExecuters() const { return m_executers; }

private:
    friend class CCmdExecuter;
    void forget(CCmdExecuter& executer);

    std::vector<CCmdExecuter*> m_executers;
};

// Starts every "*.xml" member of the archive whose name does not begin with
// "_", each in an executer of its own on the calling thread, kept by
// `keeper`; nothing waits for them.
void runAllScripts(const std::string& archiveName, CCmdExecuterSet& keeper);

}  // namespace CMDI
