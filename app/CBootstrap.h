// The start-up and shut-down of the whole system: framework, singletons, subsystem managers and the hand-over to the system manager.
#pragma once

#include <cstdint>

class CTerminationSignals;

// `runSystem` runs on the start-up thread: it initialises the framework,
// installs the process-wide singletons in their fixed order, creates the
// subsystem managers in theirs, starts the framework and sleeps until the
// system manager reports the end; then it deletes the singletons in the
// fixed shut-down order and ends the framework.
class CBootstrap {
public:
    static constexpr std::uint32_t kTickMs = 10;
    static constexpr std::uint32_t kMaxTimers = 100;

    explicit CBootstrap(CTerminationSignals* signals = nullptr);

    // 1 when the framework cannot be initialised; otherwise 0 after the
    // orderly shut-down.
    int runSystem();

    // Every message class that can be made by name (scripts, the host link,
    // persistence) enters its creator with the message factory. Part of the
    // start-up, before the system manager exists; a second call changes nothing.
    static void registerCreators();

private:
    void installSingletons();
    void createSubSystems();
    void shutDown();

    CTerminationSignals* m_signals{nullptr};
};
