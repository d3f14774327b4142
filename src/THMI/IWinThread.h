// The holder of the window thread "WinThread", installed once at start-up.
#pragma once

class OMThread;

namespace THMI {

// The owners that run in the window thread (`IThreadOwner::runsInWinThread`)
// are attached to the holder's thread by the thread manager.
class IWinThread {
public:
    virtual ~IWinThread() = default;

    // The window framework thread.
    virtual OMThread* getThread() = 0;
    // Stops the window thread (shut-down).
    virtual void stop() = 0;

    // Asserts when a holder is installed already.
    static void setInstance(IWinThread* holder);
    // The installed holder, or null.
    static IWinThread* getInstance();
    // Shut-down: stops the holder's thread and empties the slot (the holder
    // object is kept). Asserts when none is installed.
    static void stopAndClearInstance();
};

}  // namespace THMI
