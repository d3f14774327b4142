// A program test of the screens: besides the program test's checks, no picture a screen names is missing from the shipped data; the mode request a host sends as the machine's components do, and the wait until channel 5 is quiet.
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
    // Until channel 5 stays quiet for a reply's time: the mode change that
    // showed the screen has ended (a request while one runs is refused).
    static void quiet(hostlink::CHostLinkClient& host)
    {
        while (host.receiveMessageOn(5, kReplyLimitMs).has_value()) {
        }
    }
};

}  // namespace hostlinkbb
