// A program test of the screens: besides the program test's checks, no picture a screen names is missing from the shipped data; and the mode request a host sends as the machine's components do.
#pragma once

#include "HostLinkProgramTest.h"

#include <gtest/gtest.h>

#include <string>

namespace hostlinkbb {

class ScreenProgramTest : public HostLinkProgramTest {
protected:
    void TearDown() override
    {
        HostLinkProgramTest::TearDown();
        for (const std::string& line : m_link.run().lines()) {
            EXPECT_EQ(line.find("CUIBitmapStreamFactory bitmap not found: "), std::string::npos) << line;
        }
    }
    static bool changeMode(hostlink::CHostLinkClient& host, int runMode, int subMode)
    {
        return inject(
            host, "CMsgMACChangeSystemMode",
            "<RunMode>" + std::to_string(runMode) + " </RunMode><SubMode>" + std::to_string(subMode) + " </SubMode>");
    }
};

}  // namespace hostlinkbb
