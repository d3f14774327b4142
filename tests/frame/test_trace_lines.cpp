// Trace lines: where they go, their console form, trace records, timing scopes and the console controller.
#include "OSSLinux/COSServiceMGR.h"
#include "OSSI/IOSServiceMGR.h"
#include "TCS/CConsoleTraceController.h"
#include "TCSI/Assert.h"
#include "TCSI/CTraceChannel.h"
#include "TCSI/CTraceScope.h"
#include "TCSI/CTraceWriter.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "oxf/OMClock.h"
#include "os/System.h"
#include "test_trace_support.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace {

using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

// Console controller installed, OS services present.
class ConsoleFixture : public ::testing::Test {
protected:
    void SetUp() override { TCSI::setTraceController(&m_controller); }
    void TearDown() override { TCSI::setTraceController(nullptr); }

    OSSLinux::COSServiceMGR m_services;
    TCS::CConsoleTraceController m_controller;
};

TEST_F(ConsoleFixture, textLine_isPrefixedByChannelLevelAndKind)
{
    CaptureStdout();
    TCSI::trace(TCSI::Channel::TCS, 2, 1, "x");
    EXPECT_EQ(GetCapturedStdout(), "TCS/Error/Default> x\n");
}

TEST_F(ConsoleFixture, hiddenLevel_printsNothing)
{
    TCSI::CTraceChannel channel("TestConsoleHidden", TCSI::kWarning);
    CaptureStdout();
    TCSI::trace(channel, TCSI::kInfo, TCSI::kDefault, "not shown");
    TCSI::trace(channel, TCSI::kTraceOff, TCSI::kDefault, std::string("not shown"));
    EXPECT_EQ(GetCapturedStdout(), "");
}

TEST_F(ConsoleFixture, values_useOrdinaryFormatting)
{
    TCSI::CTraceChannel channel("TestConsoleValues", TCSI::kInfo);
    CaptureStdout();
    TCSI::openTraceLine(channel, TCSI::kInfo, TCSI::kHardware)
        ->writeText("v=")
        .writeLong(-5)
        .writeChar(' ')
        .writeULong(4'000'000'000u)
        .writeChar(' ')
        .writeDouble(1.5)
        .writeChar(' ')
        .writeFloat(0.1f)
        .writeChar(' ')
        .writeDouble(1234567.0)
        .writeChar(' ')
        .writeBool(true)
        .writeUChar('u')
        .writeShort(-7)
        .writeUShort(65535)
        .writeString(std::string(" s"));
    EXPECT_EQ(GetCapturedStdout(),
              "TestConsoleValues/Info/Hardware> v=-5 4000000000 1.5 0.1 1.23457e+06 1u-765535 s\n");
}

// Lines quote bytes from hosts, scripts and files: their control bytes
// (escape sequences, line breaks) and bytes that make no well-formed UTF-8
// character or make an invisible one are shown escaped, the rest as it is.
TEST_F(ConsoleFixture, controlBytesOfQuotedText_areShownEscaped)
{
    struct Case {
        std::string text;
        std::string shown;
    };
    for (const Case& item :
         {Case{"\x1b[2J\x1b]0;title\x07", "\\x1B[2J\\x1B]0;title\\x07"}, Case{"two\nlines\r", "two\\x0Alines\\x0D"},
          Case{std::string("nul\0del\x7f", 8), "nul\\x00del\\x7F"},
          Case{"tab\tstays, caf\xc3\xa9 too", "tab\tstays, caf\xc3\xa9 too"},
          // Well-formed characters of three and four bytes stay.
          Case{"\xe2\x82\xac \xf0\x9f\x98\x80", "\xe2\x82\xac \xf0\x9f\x98\x80"},
          // A damaged file: a lone Latin-1 byte, a cut character, a stray
          // continuation byte, an overlong form, a C1 control, a surrogate.
          Case{"caf\xe9!", "caf\\xE9!"}, Case{"cut \xc3", "cut \\xC3"}, Case{"\x80x", "\\x80x"},
          Case{"\xc0\xaf", "\\xC0\\xAF"}, Case{"\xc2\x9b", "\\xC2\\x9B"}, Case{"\xed\xa0\x80", "\\xED\\xA0\\x80"},
          // Well-formed but invisible: a right-to-left override, a zero-width
          // space, a line separator, a byte-order mark, a private-use
          // character, a noncharacter; the printable neighbours of the
          // ranges stay.
          Case{"a\xe2\x80\xae"
               "b",
               "a\\xE2\\x80\\xAEb"},
          Case{"\xe2\x80\x8b", "\\xE2\\x80\\x8B"}, Case{"\xe2\x80\xa8", "\\xE2\\x80\\xA8"},
          Case{"\xef\xbb\xbfx", "\\xEF\\xBB\\xBFx"}, Case{"\xee\x80\x80", "\\xEE\\x80\\x80"},
          Case{"\xef\xbf\xbe", "\\xEF\\xBF\\xBE"},
          Case{"\xe2\x80\x90\xe2\x80\xaf\xef\xbf\xbd", "\xe2\x80\x90\xe2\x80\xaf\xef\xbf\xbd"}}) {
        CaptureStdout();
        TCSI::trace(TCSI::Channel::TCS, TCSI::kError, TCSI::kDefault, item.text);
        TCSI::openTraceLine(TCSI::Channel::TCS, TCSI::kError, TCSI::kDefault)->writeChar('\x1b');
        EXPECT_EQ(GetCapturedStdout(), "TCS/Error/Default> " + item.shown + "\nTCS/Error/Default> \\x1B\n");
    }
}

TEST_F(ConsoleFixture, flush_endsTheLineAndTheWriterEndsAnother)
{
    TCSI::CTraceChannel channel("TestConsoleFlush", TCSI::kInfo);
    CaptureStdout();
    {
        auto line = TCSI::openTraceLine(channel, TCSI::kWarning, TCSI::kIn);
        line->writeText("a");
        line->flush();
        line->writeText("b");
    }
    EXPECT_EQ(GetCapturedStdout(), "TestConsoleFlush/Warning/In> a\nb\n");
}

TEST_F(ConsoleFixture, lineEndsWhenItsLastReferenceGoes)
{
    TCSI::CTraceChannel channel("TestConsoleShared", TCSI::kInfo);
    CaptureStdout();
    {
        auto line = TCSI::openTraceLine(channel, TCSI::kInfo, TCSI::kOut);
        auto copy = line;
        line->writeText("one ");
        line = MMU::CRcPtr<BTI::ITypedWriter>();
        copy->writeText("two");
    }
    EXPECT_EQ(GetCapturedStdout(), "TestConsoleShared/Info/Out> one two\n");
}

TEST(TraceWithoutController, linesAreDiscarded)
{
    ASSERT_EQ(TCSI::getTraceController(), nullptr);
    CaptureStdout();
    TCSI::trace(TCSI::Channel::TCS, 2, 1, "x");
    TCSI::openTraceLine(TCSI::Channel::TCS, 1, 1)->writeText("y").writeLong(3);
    TCSI::openLogToFileLine("file.txt")->writeText("z");
    EXPECT_EQ(GetCapturedStdout(), "");
    EXPECT_FALSE(TCSI::isLogToFileEnabled());
}

TEST(TraceWithController, logToFile_goesThroughTheController)
{
    frametest::CRecordingController controller;
    controller.logToFileEnabled = true;
    EXPECT_TRUE(TCSI::isLogToFileEnabled());
    TCSI::openLogToFileLine("series.txt")->writeLong(3).writeText("x");
    EXPECT_EQ(controller.logToFileNames, (std::vector<std::string>{"series.txt"}));
    EXPECT_EQ(controller.logToFile, (std::vector<std::string>{"Long:3", "Text:x", "End"}));
}

TEST(TraceWithController, connectedMonitor_getsATaggedRecord)
{
    OSSLinux::COSServiceMGR services;
    frametest::CRecordingController controller;
    controller.monitorConnected = true;
    TCSI::CTraceChannel channel("TestRecord", TCSI::kInfo);

    TCSI::openTraceLine(channel, TCSI::kError, TCSI::kMaster)
        ->writeFloat(1.5f)
        .writeDouble(2.5)
        .writeShort(-3)
        .writeText("")
        .writeBool(true);

    const std::string tid = std::to_string(os::currentThreadId());
    const std::vector<std::string> expected = {
        "ULong:" + std::to_string(channel.getId()),
        "UChar:2",
        "UChar:16",
        "ULong:" + tid,
        "Char:4",
        "Text:3.007 ",  // the time item
        "Char:6",
        "Float:1.500000",
        "Char:5",
        "Double:2.500000",
        "Char:8",
        "Short:-3",
        "Char:4",
        "Text:",
        "Char:0",
        "Bool:1",
        "Char:11",
        "End",
    };
    EXPECT_EQ(controller.destination, expected);
}

TEST(TraceWithController, traceRecord_rawBlocksAndFlush)
{
    OSSLinux::COSServiceMGR services;
    frametest::CRecordingController controller;
    std::vector<std::string> log;
    {
        TCSI::CTraceWriter record(7, 99, TCSI::kInfo, TCSI::kDefault,
                                  MMU::CRcPtr<BTI::ITypedWriter>(new frametest::CRecordingWriter(log)));
        record.writeRaw("ab", 2);
        record.writeRawBytes("cde", 3);
        record.flush();  // not available on a record
    }
    const std::vector<std::string> expected = {
        "ULong:7", "UChar:4", "UChar:1", "ULong:99", "Char:4",  "Text:3.007 ", "Char:1",
        "Long:2",  "Raw:ab",  "Char:1",  "Long:3",   "Raw:cde", "Char:11",     "End",
    };
    EXPECT_EQ(log, expected);
    ASSERT_EQ(controller.assertions.size(), 1u);
    EXPECT_EQ(controller.assertions[0], std::make_pair(std::string("CTraceWriter"), 87));
}

TEST_F(ConsoleFixture, timingScopes_nestWithDotsAndReportTheirTime)
{
    TCSI::CTraceChannel channel("TestScope", TCSI::kInfo);
    CaptureStdout();
    {
        TCSI::CTraceScope outer(channel, TCSI::kInfo, TCSI::kProcessing, "outer");
        EXPECT_EQ(channel.getDepth(), 1);
        {
            TCSI::CTraceScope inner(channel, TCSI::kInfo, TCSI::kProcessing, "inner");
            EXPECT_EQ(channel.getDepth(), 2);
        }
    }
    EXPECT_EQ(channel.getDepth(), 0);
    const std::string out = GetCapturedStdout();
    const std::regex expected(
        "TestScope/Info/Processing> Time: outer\\.\\.\\.\n"
        "TestScope/Info/Processing> Time: \\.inner\\.\\.\\.\n"
        "TestScope/Info/Processing> Time: \\.inner delayed -?[0-9]+ us\n"
        "TestScope/Info/Processing> Time: outer delayed -?[0-9]+ us\n");
    EXPECT_TRUE(std::regex_match(out, expected)) << out;
}

TEST_F(ConsoleFixture, timingScope_hiddenByItsLevel_stillCountsTheDepth)
{
    TCSI::CTraceChannel channel("TestScopeHidden", TCSI::kWarning);
    CaptureStdout();
    {
        TCSI::CTraceScope hidden(channel, TCSI::kInfo, TCSI::kDefault, "hidden");
        EXPECT_EQ(channel.getDepth(), 1);
        TCSI::CTraceScope shown(channel, TCSI::kWarning, TCSI::kDefault, "shown");
    }
    const std::string out = GetCapturedStdout();
    EXPECT_EQ(out.find("hidden"), std::string::npos);
    EXPECT_NE(out.find("TestScopeHidden/Warning/Default> Time: .shown..."), std::string::npos) << out;
    EXPECT_EQ(channel.getDepth(), 0);
}

std::vector<std::uint32_t> g_abortCodes;
void recordAbortCode(std::uint32_t code, const char*)
{
    g_abortCodes.push_back(code);
}

TEST_F(ConsoleFixture, assertions_arePrintedEachTimeAndAbortOnce)
{
    g_abortCodes.clear();
    m_services.setAbortHandler(&recordAbortCode);
    // Shown also when the "TCS" channel is silenced.
    TCSI::Channel::TCS.setCurrentLevel(TCSI::kTraceOff);
    CaptureStdout();
    assertionFailed("CSystemMGR", 78);
    const bool ok = VXK_CHECK(1 + 1 == 3, "CThreadMGR", 93);
    const std::string out = GetCapturedStdout();
    TCSI::Channel::TCS.setCurrentLevel(TCSI::Channel::TCS.getDefaultLevel());

    EXPECT_FALSE(ok);
    EXPECT_EQ(out,
              "TCS/FatalError/Default> Assertion failed! (CSystemMGR:78)\n"
              "TCS/FatalError/Default> Assertion failed! (CThreadMGR:93)\n");
    EXPECT_EQ(g_abortCodes, (std::vector<std::uint32_t>{0}));
}

TEST_F(ConsoleFixture, consoleController_hasNoMonitorAndNoLog)
{
    EXPECT_FALSE(m_controller.isMonitorConnected());
    EXPECT_FALSE(m_controller.isLogToFileEnabled());
    CaptureStdout();
    m_controller.openLogLine()->writeText("log");
    m_controller.openTraceDestination()->writeText("record");
    m_controller.drain();
    m_controller.waitForThreadReport();
    EXPECT_EQ(GetCapturedStdout(), "");
}

TEST(ConsoleController, timeSinceStart_countsFromItsCreation)
{
    OMClock::useManual();
    {
        OSSLinux::COSServiceMGR services;
        TCS::CConsoleTraceController controller;
        OMClock::advance(3'250);
        std::uint32_t seconds = 0;
        std::uint32_t millis = 0;
        controller.getTimeSinceStart(seconds, millis);
        EXPECT_EQ(seconds, 3u);
        EXPECT_EQ(millis, 250u);
    }
    OMClock::useReal();
}

}  // namespace
