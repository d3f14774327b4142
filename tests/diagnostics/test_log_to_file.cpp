// The log-to-file service: lines formatted in memory, kept per file name, written below the data directory.
#include "DiagnosticsFixture.h"

#include "TCS/CLogToFileController.h"
#include "TCS/CLogToFileWriter.h"
#include "TCSI/Trace.h"
#include "support/CStateRecorder.h"
#include "support/CTestTraceController.h"

#include <gtest/gtest.h>

#include <string>

namespace diagtest {
namespace {

TEST(LogToFileWriter, valuesBecomeTextWhileTheyFitTheLine)
{
    {
        TCS::CLogToFileWriter line("a.txt", nullptr);
        line.writeLong(3).writeText("x").writeFloat(1.5F).writeBool(true).writeChar('c').writeDouble(0.25);
        EXPECT_EQ(line.getLine(), "3x1.501c0.250000");
    }
    {
        TCS::CLogToFileWriter line("a.txt", nullptr);
        line.writeText(std::string(600, 'y').c_str());
        EXPECT_EQ(line.getLine(), "Buffer full!");
        line.writeString(std::string(600, 'z'));
        EXPECT_EQ(line.getLine(), "Buffer full!") << "a string that does not fit adds nothing";
    }
    {
        TCS::CLogToFileWriter line(std::string(32, 'n').c_str(), nullptr);
        EXPECT_EQ(line.getFileName(), std::string(31, 'n'));
        line.writeText(std::string(505, 'w').c_str());
        line.writeLong(12345);
        EXPECT_EQ(line.getLine().size(), 505U) << "no number once 502 bytes are used";
        line.writeChar('!');
        EXPECT_EQ(line.getLine().size(), 506U);
    }
}

class LogToFileTest : public DiagnosticsFixture {
protected:
    void SetUp() override
    {
        DiagnosticsFixture::SetUp();
        m_recorder.setLabeller([](const OMReactive& reactive) {
            return std::string(reactive.getReactiveName()) == "CLogToFileController" ? "LF" : "";
        });
        m_thread = std::make_unique<OMThread>("TCS", 26, 0, 200);
        m_files = std::make_unique<TCS::CLogToFileController>(m_thread.get());
        ASSERT_TRUE(m_files->startBehavior());
    }
    void TearDown() override
    {
        settle();
        m_files.reset();
        DiagnosticsFixture::TearDown();
    }

    CStateRecorder m_recorder;
    std::unique_ptr<TCS::CLogToFileController> m_files;
};

TEST_F(LogToFileTest, aFinishedLineTravelsToTheControllerOnItsThread)
{
    EXPECT_EQ(m_recorder.take(), std::vector<std::string>{"LF: Enter running"});
    {
        TCS::CLogToFileWriter line("measure.txt", m_files.get());
        line.writeLong(3).writeText("x").writeFloat(1.5F);
    }
    settle();

    EXPECT_EQ(m_recorder.take(), std::vector<std::string>{}) << "the one state takes the line";
    ASSERT_EQ(m_files->getPending().size(), 1U);
    EXPECT_EQ(m_files->getPending().front().fileName, "measure.txt");
    EXPECT_EQ(m_files->getPending().front().text, "3x1.50");
}

TEST_F(LogToFileTest, aFileOfADriveLandsBelowTheDataDirectoryAndOtherFilesStayPending)
{
    m_files->addLine("a.txt", "first");
    m_files->addLine("b.txt", "other");
    m_files->addLine("a.txt", "second");

    m_files->writeLogFile("C:\\logs", "a.txt", false);

    EXPECT_EQ(readDataFile("logs/a.txt"), "first\r\nsecond\r\n");
    ASSERT_EQ(m_files->getPending().size(), 1U);
    EXPECT_EQ(m_files->getPending().front().fileName, "b.txt");

    m_files->addLine("a.txt", "third");
    m_files->addLine("c.txt", "more");
    m_files->writeLogFile("C:\\logs\\", "", true);
    EXPECT_EQ(readDataFile("logs/a.txt"), "first\r\nsecond\r\nthird\r\n") << "appended";
    EXPECT_EQ(readDataFile("logs/b.txt"), "other\r\n");
    EXPECT_EQ(readDataFile("logs/c.txt"), "more\r\n");
    EXPECT_TRUE(m_files->getPending().empty());
}

TEST_F(LogToFileTest, aPathThatLeavesTheDataDirectoryWritesNothingAndKeepsTheLines)
{
    m_files->addLine("a.txt", "kept");
    testsupport::CTestTraceController console;
    TCSI::setTraceController(&console);
    testing::internal::CaptureStdout();
    m_files->writeLogFile("..\\..\\outside", "a.txt", false);
    const std::string out = testing::internal::GetCapturedStdout();
    TCSI::setTraceController(nullptr);
    EXPECT_NE(out.find("Failed to create LogFile: "), std::string::npos) << out;
    EXPECT_EQ(m_files->getPending().size(), 1U);
}

TEST_F(LogToFileTest, the6001stPendingLinePushesOutTheOldest)
{
    for (int i = 0; i <= 6000; ++i) {
        m_files->addLine("a.txt", std::to_string(i));
    }
    ASSERT_EQ(m_files->getPending().size(), 6000U);
    EXPECT_EQ(m_files->getPending().front().text, "1");
}

}  // namespace
}  // namespace diagtest
