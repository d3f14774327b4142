// The interface of the exception manager: throwing exceptions, registering their handlers, the fatal-error display.
#pragma once

#include "SYMI/ISubSystemMGR.h"

#include <string>
#include <vector>

class OMProtected;

namespace EXMI {

class IException;
class IExceptionHandler;

// Shows the list of fatal messages (a screen of the user interface).
class IFatalErrorDisplay {
public:
    virtual ~IFatalErrorDisplay() = default;
    virtual void show(const std::vector<std::string>& messages) = 0;
};

class IExmMGR : public SYMI::ISubSystemMGR {
public:
    // Asserts when set before or with null; then registers the manager with the
    // system manager.
    static void setInstance(IExmMGR* manager);
    // Null when none is set; otherwise reports the use to the system manager.
    static IExmMGR* getInstance();
    // The installed manager or null, without reporting a use.
    static IExmMGR* findInstance();
    // Empties the slot (tests that build several systems in one process).
    static void clearInstance();

    // Set once the memory accounting reported low memory; stays set.
    virtual bool isMemoryAlarm() const = 0;
    // Handlers get every exception thrown from then on, in registration order.
    virtual void registerHandler(IExceptionHandler* handler) = 0;
    virtual void setFatalErrorDisplay(IFatalErrorDisplay* display) = 0;
    // On the caller's thread: traces the exception, tells the system manager
    // when it is fatal, and hands it to every registered handler. The
    // manager takes a reference for the time it needs it; an exception
    // nobody else holds is deleted afterwards.
    virtual void throwException(IException* exception) = 0;
    // When it returns, no exception reaches the handler any more, also none
    // whose delivery was already under way or queued.
    virtual void unregisterHandler(IExceptionHandler* handler) = 0;
    virtual void clearFatalErrorDisplay() = 0;
    virtual OMProtected& getLock() = 0;
};

}  // namespace EXMI
