// GoogleTest fixture for code on the framework: manual clock, framework started per test, framework error lines captured.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

// Each test gets a fresh framework on the manual clock:
// - SetUp switches to the manual clock (time 0), initialises the framework
//   (10 ms tick, 100 time-outs), starts the main thread's loop in its own
//   thread and collects the framework's error lines instead of printing them.
// - TearDown ends the framework, restores the error output and the real clock.
// Create reactive objects and threads inside the test and destroy them before
// TearDown (members of a derived fixture are destroyed after it, which is
// safe too: their queued events and time-outs are already gone).
// A derived fixture that overrides SetUp/TearDown calls these first/last.
class OxfFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Moves the manual clock forward by `ms` (ticks and their work included)
    // and fails the test when the framework does not become idle.
    static void advance(std::uint32_t ms);
    // Waits until every framework thread is idle; fails the test when it is not.
    static void settle();

    // The framework error lines reported since SetUp.
    static std::vector<std::string> errors();
    static void clearErrors();
};
