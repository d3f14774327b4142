// The embroidery screens in the running program, the module attached and the shipped motif being edited: a stop of
// the stitch-out with a reason the screens do not know changes no view, and the screens go on serving; hoop reports of
// every kind, known and unknown hoops, positions inside and beyond the hoops' coordinates, leave the screens serving,
// and the hoop a report names becomes the hoop in use. The program says nothing of an error and asserts nothing.
#include "HostLinkProgramTest.h"
#include "MachineScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace hostlinkbb {
namespace {

// Said once at every start: the simulated machine has no embroidery module attached.
constexpr const char* kNoModule =
    "EBY/Warning/Default> Embroidery is not possible: embroideryscripts.zip will not be loaded";
constexpr const char* kStartLine = "SYM/Info/Master> ********** Start ***********";
constexpr const char* kShippedDesign = "Motifs/SQUARE.EXP";
constexpr const char* kViewLine = "CUICEbyControl: mode ";
// The edit view's menu column: its thread colour key.
constexpr int kColoursX = 430 + 24;
constexpr int kColoursY = 139 + 30;

class EmbroideryAppProgram : public HostLinkProgramTest {
protected:
    void SetUp() override
    {
        // The mode master announces the modes it enters, the screens the views they show.
        m_link.run().writeTraceLevels("SYM=4 UICEby=4");
    }

    // The program started with a host (channels 2, 6 and 85), the module
    // attached, in embroidery with the shipped design loaded and edited.
    std::unique_ptr<hostlink::CHostLinkClient> startEditingTheShippedDesign()
    {
        attachModule();
        if (::testing::Test::HasFatalFailure()) {
            return nullptr;
        }
        std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect({2, 6, 85});
        if (host == nullptr || !m_link.run().waitForLine(kStartLine) ||
            awaitMode(*host, "Embroidery") != "onCmdExecuterSuccessful" ||
            !m_link.run().waitForLine("CUICEbyControl: mode 0") ||
            runFile(*host, "load.xml",
                    "<Element v=\"CCmdEBYLoadDesign\"><Path>" + std::string(kShippedDesign) + "</Path></Element>") !=
                "onCmdExecuterSuccessful" ||
            !m_link.run().waitForLine("CUICEbyControl: mode 6")) {
            ADD_FAILURE() << "the shipped design is not being edited";
            return nullptr;
        }
        return host;
    }
    // The views the screens went to from the line `from` of the console on.
    std::vector<std::string> viewsSince(std::size_t from)
    {
        std::vector<std::string> views;
        const std::vector<std::string> lines = m_link.run().lines();
        for (std::size_t i = from; i < lines.size(); ++i) {
            const std::size_t at = lines[i].find(kViewLine);
            if (at != std::string::npos) {
                views.push_back(lines[i].substr(at + std::string(kViewLine).size()));
            }
        }
        return views;
    }
    // Sends the hoop report of `hoopType`, `movingStatus` and the position (`x`, `y`).
    bool reportHoop(hostlink::CHostLinkClient& host, const std::string& hoopType, const std::string& movingStatus,
                    const std::string& x, const std::string& y)
    {
        return inject(host, "CMsgEBYHoopStatus",
                      "<HoopType>" + hoopType + " </HoopType><MovingStatus>" + movingStatus +
                          " </MovingStatus><PosInHoopX>" + x + " </PosInHoopX><PosInHoopY>" + y + " </PosInHoopY>");
    }
    // Ends the program by a signal: it exits 0.
    void stop()
    {
        ASSERT_TRUE(m_link.run().sendSignal(SIGTERM));
        const auto status = m_link.run().waitForExit();
        ASSERT_TRUE(status.has_value());
        EXPECT_EQ(status->exitCode, 0);
    }
    // Error, fatal and assertion lines other than the start's one about the module.
    std::vector<std::string> complaints()
    {
        std::vector<std::string> found;
        const std::vector<std::string> lines = m_link.run().lines();
        std::copy_if(lines.begin(), lines.end(), std::back_inserter(found), [](const std::string& line) {
            return (line.find("/Error/") != std::string::npos || line.find("/FatalError/") != std::string::npos ||
                    line.find("Assertion failed") != std::string::npos) &&
                   line.find(kNoModule) == std::string::npos;
        });
        return found;
    }
};

// A stop reason the screens do not know (9) leaves the edit view where it is:
// the screens' next view is the one the colour key then asks for, the
// thread colours of the design. The stop reaches the screens before the tap
// does, both on the window's thread.
TEST_F(EmbroideryAppProgram, anUnknownStopReason_changesNoView_andTheScreensGoOnServing)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = startEditingTheShippedDesign();
    ASSERT_NE(host, nullptr);
    CMachineScreen screen(*host);
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "embroidery_design_loaded.png"));
    const std::size_t from = m_link.run().lines().size();
    ASSERT_TRUE(inject(*host, "CMsgEBYStitchingStopped", "<StopReason>9 </StopReason>"));
    ASSERT_TRUE(screen.tap(kColoursX, kColoursY));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "embroidery_thread_colours.png"));
    EXPECT_EQ(viewsSince(from), std::vector<std::string>{"30"});
    // Back to sewing and out: the embroidery screens are left and taken down in order.
    ASSERT_EQ(changeRunMode(*host, "Sewing"), "onCmdExecuterSuccessful");
    ASSERT_NO_FATAL_FAILURE(stop());
    const std::vector<std::string> found = complaints();
    EXPECT_TRUE(found.empty()) << ::testing::PrintToString(found);
}

// Hoop reports of every moving status for the shipped hoop "Small" (13), a
// hoop type no description has and no hoop, at positions inside and beyond
// the hoops' 16-bit coordinates, leave the screens serving; the report of
// "Small" then makes it the hoop in use: the side panel names it and the
// edit view draws the design in it, the needle where the last report puts
// it.
TEST_F(EmbroideryAppProgram, hoopReportsOfEveryKind_leaveTheScreensServing_andTheReportedHoopIsTheHoopInUse)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = startEditingTheShippedDesign();
    ASSERT_NE(host, nullptr);
    CMachineScreen screen(*host);
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "embroidery_design_loaded.png"));
    for (const char* hoopType : {"77", "0", "13"}) {
        for (const char* movingStatus : {"0", "1", "2", "3"}) {
            for (const char* position : {"500", "-70000"}) {
                ASSERT_TRUE(reportHoop(*host, hoopType, movingStatus, position, position))
                    << hoopType << " " << movingStatus << " " << position;
            }
        }
    }
    ASSERT_TRUE(reportHoop(*host, "13", "1", "0", "0"));
    ASSERT_TRUE(reportHoop(*host, "13", "0", "0", "0"));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "embroidery_small_hoop_reported.png"));
    ASSERT_EQ(changeRunMode(*host, "Sewing"), "onCmdExecuterSuccessful");
    ASSERT_NO_FATAL_FAILURE(stop());
    const std::vector<std::string> found = complaints();
    EXPECT_TRUE(found.empty()) << ::testing::PrintToString(found);
}

}  // namespace
}  // namespace hostlinkbb
