// The thread manager as the components see it: owners, thread names and priorities.
#pragma once

#include "oxf/OMOSFactory.h"

#include <cstdint>
#include <string>
#include <vector>

class OMThread;

namespace BTI {
class ITypedWriter;
}

namespace THMI {

class IThreadOwner;
class IWorkingThread;

// Owner priorities run from 0 (most urgent) to 30 (least urgent); threads
// carry the OS priority mapped from them (`mapPriority`), which orders message
// delivery. The OS threads themselves run at normal scheduling.
class IThreadMGR {
public:
    virtual ~IThreadMGR() = default;

    // The installed thread manager; asserts when there is none (and answers null).
    static IThreadMGR* getInstance();
    // The installed thread manager or null, without asserting.
    static IThreadMGR* findInstance();

    // Owner priority → OS priority level: 0-10 → 2, 11-20 → 1, 21-26 → 0,
    // 27-28 → -1, 29-30 → -2, above → -15.
    static std::int32_t mapPriority(std::uint32_t ownerPriority);

    // Gives the owner its framework thread (the window thread for owners
    // that run there, otherwise a working thread of its own).
    virtual void registerOwner(IThreadOwner* owner) = 0;
    virtual void unregisterOwner(IThreadOwner* owner) = 0;
    // Names a framework thread that no owner brought (the system manager's
    // "SYM", the window thread) and gives it its configured priority.
    virtual void setThreadName(OMThread* thread, const char* name) = 0;
    // "???" for an id that is neither a working thread nor a named thread.
    virtual std::string getThreadName(OMOSThreadId osThreadId) = 0;
    // The mapped priority configured for the thread's name.
    virtual std::int32_t getThreadPriority(OMOSThreadId osThreadId) = 0;
    virtual OMThread* getThread(OMOSThreadId osThreadId) = 0;
    // The calling thread's framework thread; asserts on the framework's main
    // thread and on threads the manager does not know.
    virtual OMThread* getCurrentThread() = 0;
    // Stack size and mapped priority configured for `name`; false when
    // nothing is configured under it.
    virtual bool findThreadSettings(const char* name, std::uint32_t& stackSize, std::int32_t& osPriority) = 0;
    // The working threads whose OS priority is at most `osPriority`.
    virtual std::vector<IWorkingThread*> getWorkingThreadsUpTo(std::int32_t osPriority) = 0;
    // True when there is something to report: owners without configuration,
    // or the missing configuration file.
    virtual bool getConfigurationReport(std::string& text) = 0;
    // Per thread: its id (unsigned long) and name (text).
    virtual void writeThreadNames(BTI::ITypedWriter& sink) = 0;
    // Traces the problems of the configuration file that were found before
    // any trace line could be shown (the trace control calls it once its
    // controller is installed).
    virtual void tracePendingProblems() = 0;

protected:
    static void setInstance(IThreadMGR* manager);
};

}  // namespace THMI
