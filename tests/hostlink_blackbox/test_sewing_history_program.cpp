// The sewing history of the running program: the pattern the start loads, sewn with the simulator's pedal and
// stopped, is written to "sewhistory.bin" in the data directory, and the program started again over that data
// directory reads the same item back.
#include "SwcSewingProgramTest.h"

#include "support/FileBytes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>

namespace hostlinkbb {
namespace {

using namespace sewing;
namespace fs = std::filesystem;

constexpr const char* kHistoryFile = "sewhistory.bin";
// The first practical pattern, which the start loads (its object id).
constexpr const char* kReadBack = "CUICSewModelHistory: 1 items read from sewhistory.bin, object ids: 1";

class SewingHistoryProgram : public SwcSewingProgramTest {
protected:
    std::string traceLevels() const override { return SwcSewingProgramTest::traceLevels() + " UICSew=4"; }

    fs::path historyFile() { return m_link.run().dataDirectory() / kHistoryFile; }
    // The file's first eight bytes once it holds them.
    bool historyWritten()
    {
        std::error_code error;
        return fs::file_size(historyFile(), error) >= 8 && !error;
    }
};

TEST_F(SewingHistoryProgram, aPatternSewnAndStopped_isKeptInTheHistoryFile_andReadBackAfterARestart)
{
    ASSERT_FALSE(fs::exists(historyFile()));
    ASSERT_EQ(runFile("foot.xml", prepareFoot()), "onCmdExecuterSuccessful");
    ASSERT_EQ(runFile("start.xml", pedal("0.5")), "onCmdExecuterSuccessful");
    ASSERT_TRUE(listenUntil([this] { return speedReached(100); })) << ::testing::PrintToString(m_speeds);
    ASSERT_EQ(runFile("stop.xml", setItem("FootControlSensor", "0")), "onCmdExecuterSuccessful");
    ASSERT_TRUE(listenUntil([this] { return historyWritten(); })) << "no " << kHistoryFile;
    const std::string bytes = testsupport::readFile(historyFile());
    ASSERT_GE(bytes.size(), 8U);
    EXPECT_EQ(bytes.substr(0, 8), std::string("\x01\x00\x00\x00\x01\x00\x00\x00", 8));

    // The program ends, and starts again over the same data directory.
    m_host.reset();
    ASSERT_TRUE(m_link.run().sendSignal(SIGTERM));
    ASSERT_TRUE(m_link.run().waitForExit(std::chrono::milliseconds(60000)).has_value());
    CHostLinkRun again;
    again.run().writeTraceLevels("SYM=4 UICSew=4");
    fs::remove_all(again.run().dataDirectory());
    fs::copy(m_link.run().dataDirectory(), again.run().dataDirectory(),
             fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    ASSERT_TRUE(again.start());
    EXPECT_TRUE(again.run().waitForLine(kReadBack, blackbox::scaledLimit(std::chrono::milliseconds(120000))));
    for (const std::string& line : again.run().lines()) {
        EXPECT_EQ(line.find("UICSew/Error"), std::string::npos) << line;
    }
    again.run().sendSignal(SIGTERM);
    again.run().waitForExit(std::chrono::milliseconds(60000));
}

}  // namespace
}  // namespace hostlinkbb
