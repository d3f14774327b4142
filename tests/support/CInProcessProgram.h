// A fixture for tests that run the whole program in-process on the manual clock.
#pragma once

#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>

// A loopback port held by the test. The program's host link finds it taken
// and does not listen: its accept would block a framework thread outside the
// framework's waits, which the manual clock counts as busy for ever.
class CHeldPort {
public:
    CHeldPort();
    ~CHeldPort();
    CHeldPort(const CHeldPort&) = delete;
    CHeldPort& operator=(const CHeldPort&) = delete;

    std::uint16_t getPort() const { return m_port; }

private:
    int m_fd{-1};
    std::uint16_t m_port{0};
};

// The end of `runSystem` on the program's thread.
class CProgramEnd {
public:
    void set(int exitCode);
    // Real time: the program's thread is no framework thread, so the manual
    // clock does not wait for it.
    bool waitBriefly();
    int getExitCode();

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_ended{false};
    int m_exitCode{-1};
};

// Makes a fresh folder in /tmp (named after `prefix`) with a settings store
// and shared-data folder of its own, points the program at them, records the
// host link's `port` in the settings and makes its "data" folder (a copy of
// `dataTemplate` when given) the current directory; the manual clock runs.
// Empty when no folder could be made.
std::filesystem::path enterProgramSandbox(const char* prefix, std::uint16_t port,
                                          const std::filesystem::path& dataTemplate = {});

// A sandbox with its own settings store, shared-data folder and data
// directory (the current directory while the test runs: there is no data
// directory beside the test, so the program stays in the one it is started
// in), the host link's port held by the test, and the manual clock.
class CInProcessProgramTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::filesystem::path m_startDirectory;
    std::filesystem::path m_sandbox;
    CHeldPort m_heldPort;
};
