// The start-up and shut-down of the whole system: framework, singletons, subsystem managers and the hand-over to the system manager.
#pragma once

#include <cstdint>

class CTerminationSignals;

namespace SYMI {
class ISubSystemMGR;
}

// Told of every step of the start-up and the shut-down as it is done, so that
// a test can follow their order; the program itself runs without one.
class IBootstrapObserver {
public:
    virtual ~IBootstrapObserver() = default;

    // A process-wide singleton (named by its class) was created and installed.
    virtual void onSingletonCreated(const char* className) = 0;
    // A subsystem manager was created, given its thread and installed.
    virtual void onSubSystemCreated(SYMI::ISubSystemMGR& manager) = 0;
    // A singleton was deleted at shut-down; "OXF" when the framework ended.
    virtual void onSingletonDeleted(const char* className) = 0;
};

// `runSystem` runs on the start-up thread: it initialises the framework,
// installs the process-wide singletons in their fixed order, creates the
// subsystem managers in theirs, starts the framework and sleeps until the
// system manager reports the end; then it deletes the singletons in the
// fixed shut-down order and ends the framework.
class CBootstrap {
public:
    static constexpr std::uint32_t kTickMs = 10;
    static constexpr std::uint32_t kMaxTimers = 100;

    explicit CBootstrap(CTerminationSignals* signals = nullptr, IBootstrapObserver* observer = nullptr);

    // 1 when the framework cannot be initialised; otherwise 0 after the
    // orderly shut-down.
    int runSystem();

    // Every message class that can be made by name (scripts, the host link,
    // persistence) enters its creator with the message factory. Part of the
    // start-up, before the system manager exists; a second call changes nothing.
    static void registerCreators();

private:
    // False when the program cannot start on its data directory (the line
    // is written): only the first singletons are made.
    bool installSingletons();
    // Removes the singletons made first (file access, window-thread holder,
    // OS services) and ends the framework: the last step of every run.
    void endFirstSingletons();
    void createSubSystems();
    void shutDown();
    void created(const char* className);
    void deleted(const char* className);

    CTerminationSignals* m_signals{nullptr};
    IBootstrapObserver* m_observer{nullptr};
};
