// A test that runs the program with its host link: at the end the program is stopped and its output checked.
#pragma once

#include "CHostLinkRun.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <cstdio>

#include <string>

namespace hostlinkbb {

// TearDown stops a running program with SIGTERM, expects a clean exit (code
// 0), and fails on every assertion line it printed.
class HostLinkProgramTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        if (m_link.run().isRunning()) {
            ASSERT_TRUE(m_link.run().sendSignal(SIGTERM));
            const auto status = m_link.run().waitForExit();
            ASSERT_TRUE(status.has_value()) << "still running after SIGTERM";
            EXPECT_EQ(status->exitCode, 0);
        }
        // A failed test shows what the program wrote.
        if (::testing::Test::HasFailure()) {
            for (const std::string& line : m_link.run().lines()) {
                std::fprintf(stderr, "program: %s\n", line.c_str());
            }
        }
        for (const std::string& line : m_link.run().lines()) {
            EXPECT_EQ(line.find("Assertion failed! ("), std::string::npos) << line;
        }
    }

    CHostLinkRun m_link;
};

}  // namespace hostlinkbb
