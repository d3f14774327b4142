// SIGINT and SIGTERM: the first asks the system manager for the orderly shut-down, a second ends the process at once.
#pragma once

#include <mutex>
#include <thread>

// `start` must run before any other thread exists, so that every thread
// inherits the blocked signals and only the watcher thread takes them. A
// signal that comes before the system manager exists is held and passed on
// when the system is attached.
class CTerminationSignals {
public:
    CTerminationSignals() = default;
    ~CTerminationSignals();

    CTerminationSignals(const CTerminationSignals&) = delete;
    CTerminationSignals& operator=(const CTerminationSignals&) = delete;

    // Blocks SIGINT and SIGTERM for the calling thread (and the threads it
    // creates) and starts the watcher. False when the watcher cannot start;
    // the signals then keep their default action.
    bool start();
    // From now on a first signal goes to the system manager (and one that
    // came earlier goes now).
    void attachSystem();
    // The system manager is gone: later signals are only counted.
    void detachSystem();
    // Ends the watcher.
    void stop();

private:
    void watch();
    void onSignal(int signalNumber);

    std::mutex m_mutex;
    bool m_attached{false};
    bool m_pending{false};
    int m_received{0};
    int m_signalFd{-1};
    int m_stopFd{-1};
    std::thread m_watcher;
};
