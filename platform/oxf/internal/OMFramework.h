// Framework-internal: the parts of the framework that exist between `OXF::initialize` and `OXF::end`.
#pragma once

class OMThread;
class OMTimerManager;

class OMFramework {
public:
    // Null outside `OXF::initialize` ... `OXF::end`.
    static OMThread* getMainThread();
    static OMTimerManager* getTimerManager();

    static void set(OMThread* mainThread, OMTimerManager* timerManager);
};
