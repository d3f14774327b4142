// The completion callback of a command: learns of the command's end on the callback's own thread.
#pragma once

#include <cstddef>
#include <memory>
#include <new>

class OMThread;

namespace CMDI {

// Each report travels as an event of its own to the callback's notifier, so
// a parent learns of a child's end after the child's step has returned, and
// two children that end in the same turn are both heard.
class ICmdCB {
public:
    class CAsyncNotifier;

    ICmdCB();
    virtual ~ICmdCB();
    ICmdCB(const ICmdCB&) = delete;
    ICmdCB& operator=(const ICmdCB&) = delete;

    // Deleting a callback stops its notifier before any destructor runs: a
    // report under way on the callback's thread ends first and the queued
    // ones are dropped, so no report reaches parts that are gone. A class
    // with a second base that deletes so declares its own delete, which calls
    // `stopNotifier` and then that base's destroy step. The callback comes
    // from the global heap, as the delete frees it; the plain delete is only
    // for a constructor that throws.
    static void* operator new(std::size_t size);
    void operator delete(ICmdCB* callback, std::destroying_delete_t);
    static void operator delete(void* block) noexcept;
    // Takes no more reports; one under way has ended on return.
    void stopNotifier();

    // The framework thread on which the reports are to arrive.
    virtual OMThread* getCallbackThread() = 0;
    virtual void onCommandFailed() = 0;
    virtual void onCommandSuccessful() = 0;

    // Called by the reporting command: queues the report for this callback.
    void report(bool successful);
    const CAsyncNotifier& getNotifier() const { return *m_notifier; }

private:
    std::unique_ptr<CAsyncNotifier> m_notifier;
};

}  // namespace CMDI
