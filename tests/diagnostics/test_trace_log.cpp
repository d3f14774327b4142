// The trace log: records in the log file, rotation, assertions, and reading the files back.
#include "DiagnosticsFixture.h"

#include "TCS/CLogController.h"
#include "TCS/CTraceController.h"
#include "TCS/LogRecordDecoder.h"
#include "TCSI/CLogEntry.h"
#include "TCSI/ModuleChannels.h"
#include "BTI/ITypedWriter.h"
#include "support/CStateRecorder.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <string>
#include <vector>

namespace diagtest {
namespace {

std::string header(std::uint32_t channel, std::uint8_t level, std::uint8_t kind, std::uint32_t thread)
{
    return ulong(channel) + static_cast<char>(level) + static_cast<char>(kind) + ulong(thread);
}

std::string tagged(char tag, const std::string& value)
{
    return std::string(1, tag) + value;
}

std::string little(std::uint64_t value, std::size_t size)
{
    std::string bytes;
    for (std::size_t i = 0; i < size; ++i) {
        bytes += static_cast<char>((value >> (8 * i)) & 0xFFU);
    }
    return bytes;
}

const std::string kEnd(1, '\x0b');

TCS::SLogNames testNames()
{
    TCS::SLogNames names;
    names.channelName = [](std::uint32_t id) { return "C" + std::to_string(id); };
    names.threadName = [](std::uint32_t id) { return "T" + std::to_string(id); };
    return names;
}

std::vector<std::string> decodeTexts(const std::string& bytes)
{
    std::vector<TCSI::CLogEntry> entries;
    TCS::decodeLogRecords(bytes, testNames(), entries);
    std::vector<std::string> texts;
    for (const TCSI::CLogEntry& entry : entries) {
        texts.push_back(entry.toText());
    }
    return texts;
}

struct SItemCase {
    const char* what;
    std::string items;
    const char* text;
};

TEST(LogRecordDecoder, eachItemTypeHasItsTextForm)
{
    const std::vector<SItemCase> cases{
        {"float, double, short",
         tagged(6, little(std::bit_cast<std::uint32_t>(1.5F), 4)) +
             tagged(5, little(std::bit_cast<std::uint64_t>(2.25), 8)) + tagged(8, little(0xFFFD, 2)),
         "1.5002.250-3"},
        {"bools", tagged(0, little(1, 2)) + tagged(0, little(0, 2)), "truefalse"},
        {"chars", tagged(2, "a") + tagged(3, "b"), "ab"},
        {"integers", tagged(7, little(0xFFFFFFFF, 4)) + tagged(9, little(7, 4)) + tagged(10, little(65535, 2)),
         "-1765535"},
        {"empty text", tagged(4, little(0, 2)), ""},
        {"byte array", tagged(1, little(0xFFFF, 2) + little(0xAAAA, 2) + little(2, 4) + "xy"),
         "[Smoked CByteArray...]"},
        {"raw block of a trace record", tagged(1, little(2, 4) + "xy") + tagged(4, text("z")),
         "[Smoked CByteArray...]z"},
        {"float out of range", tagged(6, little(std::bit_cast<std::uint32_t>(__builtin_nanf("")), 4)), " --NAN-- "},
        {"unknown tag adds nothing", std::string(1, '\x0c') + tagged(4, text("x")), "x"},
        {"huge double stays short", tagged(5, little(std::bit_cast<std::uint64_t>(1e300), 8)), "1.000e+300"},
    };
    for (const SItemCase& c : cases) {
        EXPECT_EQ(decodeTexts(header(9, 3, 1, 4) + c.items + kEnd),
                  std::vector<std::string>{std::string("C9/T4>") + c.text})
            << c.what;
    }
}

TEST(LogRecordDecoder, aRecordCutOffByARestartEndsAtTheMarkerAndTheNextStartFollows)
{
    const std::string marker(TCS::kLogSyncMarker);
    const std::string sync = header(2, 4, 8, 5) + tagged(4, text(marker)) + kEnd;
    const std::string next = header(3, 4, 1, 5) + tagged(4, text("next")) + kEnd;
    // The cut record announced 40 bytes of text; only "abc" was written.
    const std::string cut = header(1, 2, 1, 5) + tagged(4, little(40, 2)) + "abc";

    std::vector<TCSI::CLogEntry> entries;
    TCS::decodeLogRecords(cut + sync + next, testNames(), entries);

    ASSERT_EQ(entries.size(), 2U);
    EXPECT_EQ(entries[0].getChannelName(), "C1");
    EXPECT_EQ(entries[0].getText().substr(0, 3), "abc");
    EXPECT_TRUE(entries[0].getText().ends_with(marker)) << "cut just after the marker";
    EXPECT_EQ(entries[1].toText(), "C3/T5>next");
}

TEST(LogRecordDecoder, aCutAnywhereInTheLastRecordIsFoundAtTheNextStart)
{
    const std::string marker(TCS::kLogSyncMarker);
    const std::string before = header(1, 3, 1, 5) + tagged(4, text("before")) + kEnd;
    // The last record before the restart holds every kind of number, so that
    // the cut falls inside each of them once.
    const std::string last = header(7, 2, 1, 5) + tagged(4, text("1.250 ")) + tagged(7, little(123456, 4)) +
                             tagged(4, text("x=")) + tagged(10, little(40000, 2)) +
                             tagged(5, little(std::bit_cast<std::uint64_t>(2.5), 8)) + tagged(0, little(1, 2)) +
                             tagged(1, little(3, 4) + "abc") + kEnd;
    const std::string sync = header(2, 4, 8, 5) + tagged(4, text("0.000 ")) + tagged(4, text(marker)) + kEnd;
    const std::string next = header(3, 4, 1, 5) + tagged(4, text("next")) + kEnd;

    for (std::size_t cut = 0; cut < last.size(); ++cut) {
        std::vector<TCSI::CLogEntry> entries;
        TCS::decodeLogRecords(before + last.substr(0, cut) + sync + next, testNames(), entries);

        ASSERT_EQ(entries.size(), 3U) << "cut after " << cut << " bytes";
        EXPECT_EQ(entries[0].toText(), "C1/T5>before") << cut;
        EXPECT_TRUE(entries[1].getText().ends_with(marker)) << cut << ": " << entries[1].getText();
        // Less than a header before the restart leaves the synchronisation record on its own.
        EXPECT_EQ(entries[1].getChannelName(), cut < 10 ? "C2" : "C7") << cut;
        if (cut >= 10 + 9) {
            EXPECT_TRUE(entries[1].getText().starts_with("1.250 ")) << cut << ": " << entries[1].getText();
        }
        EXPECT_EQ(entries[2].toText(), "C3/T5>next") << cut;
    }
}

TEST(LogRecordDecoder, bytesThatEndInsideARecordNeverReadPastTheEnd)
{
    const std::string whole = header(1, 4, 1, 2) + tagged(4, text("hello")) + kEnd;
    for (std::size_t length = 0; length < whole.size(); ++length) {
        std::vector<TCSI::CLogEntry> entries;
        TCS::decodeLogRecords(std::string_view(whole).substr(0, length), testNames(), entries);
        EXPECT_LE(entries.size(), 1U) << length;
    }
}

class TraceLogTest : public DiagnosticsFixture {
protected:
    std::vector<TCSI::CLogEntry> logEntries()
    {
        std::vector<TCSI::CLogEntry> entries;
        m_controller->getLogSnapshot(entries);
        return entries;
    }
};

TEST_F(TraceLogTest, aNewLogStartsWithTheSynchronisationRecord)
{
    startController(false);
    m_controller->drain();

    const std::string bytes = readDataFile("logData.log");
    const std::string expected = ulong(TCSI::Channel::TCS.getId()) + '\x04' + '\x08';
    ASSERT_GE(bytes.size(), 10U);
    EXPECT_EQ(bytes.substr(0, 6), expected);
    EXPECT_EQ(bytes.substr(10), tagged(4, text("0.000 ")) + tagged(4, text("+-*lOgSyNc*-+")) + kEnd);
}

TEST_F(TraceLogTest, anAssertionIsInTheFileAtOnce)
{
    startController(false);
    m_controller->assertionFailed(77, "CFooBar", 12);
    settle();

    std::vector<TCSI::CLogEntry> entries;
    TCS::decodeLogRecords(readDataFile("logData.log"), testNames(), entries);
    ASSERT_EQ(entries.size(), 2U);
    EXPECT_EQ(entries[1].getLevel(), 1);
    EXPECT_EQ(entries[1].getKind(), 1);
    EXPECT_EQ(entries[1].getThreadName(), "T77");
    EXPECT_EQ(entries[1].getText(), "0.000 Assertion failed! (CFooBar:12)");
}

TEST_F(TraceLogTest, aLogLongerThan131071BytesBecomesTheBackupAndANewLogFollows)
{
    struct SCase {
        std::size_t length;
        bool rotated;
    };
    // The synchronisation record of the start adds 36 bytes before the drain's flush.
    for (const SCase c : {SCase{131035, false}, SCase{131036, true}, SCase{131072, true}}) {
        writeDataFile("logData.bak", "old backup");
        writeDataFile("logData.log", std::string(c.length, 'x'));
        startController(false);
        m_controller->drain();
        stopController();

        const std::string backup = readDataFile("logData.bak");
        const std::string log = readDataFile("logData.log");
        if (c.rotated) {
            EXPECT_EQ(backup.substr(0, c.length) == std::string(c.length, 'x'), true) << c.length;
            EXPECT_LT(log.size(), 100U) << c.length;
        } else {
            EXPECT_EQ(backup, "old backup") << c.length;
            EXPECT_EQ(log.size(), c.length + 36) << c.length;
        }
    }
}

TEST_F(TraceLogTest, recordsOfTheLogComeBackAsEntriesBackupFirst)
{
    writeDataFile("logData.bak", header(TCSI::Channel::SYM.getId(), 3, 1, 0) + tagged(4, text("old")) + kEnd);
    startController(false);
    m_controller->openLogLine()->writeText("ignored");  // not a record: no header
    {
        auto destination = m_controller->openLogLine();
        destination->writeULong(TCSI::Channel::SYM.getId()).writeUChar(2).writeUChar(1).writeULong(0);
        destination->writeChar(4).writeText("new").writeChar(11);
    }
    settle();

    const std::vector<TCSI::CLogEntry> entries = logEntries();
    ASSERT_GE(entries.size(), 3U);
    EXPECT_EQ(entries.front().toText(), "SYM/\?\?\?>old");
    EXPECT_EQ(entries.front().getLevel(), 3);
    EXPECT_EQ(entries[1].getChannelName(), "TCS");
    EXPECT_TRUE(entries[1].getText().ends_with("+-*lOgSyNc*-+"));
}

TEST_F(TraceLogTest, theLogGoesFromIdleToLoggingAndAddsATickEveryFiveMinutes)
{
    CStateRecorder recorder;
    recorder.setLabeller([](const OMReactive& reactive) {
        return std::string(reactive.getReactiveName()) == "CLogController" ? "LC" : "";
    });
    startController(false);
    {
        auto record = m_controller->openLogLine();
        record->writeULong(TCSI::Channel::SYM.getId()).writeUChar(3).writeUChar(1).writeULong(0);
        record->writeChar(4).writeText("one").writeChar(11);
    }
    settle();
    advance(TCS::CLogController::kTickMs);

    EXPECT_EQ(recorder.take(),
              (std::vector<std::string>{"LC: Enter Working", "LC: Enter Idle", "LC: Transition Idle->Logging",
                                        "LC: Exit Idle", "LC: Enter Logging", "LC: Timeout Logging@300000",
                                        "LC: Transition Logging->Logging", "LC: Exit Logging", "LC: Enter Logging"}));
    const std::vector<TCSI::CLogEntry> entries = logEntries();
    ASSERT_EQ(entries.size(), 3U);
    EXPECT_EQ(entries[1].getText(), "one");
    EXPECT_EQ(entries[2].getText(), "0.000 tick(5min)") << "the tick record carries the time of the start";
}

}  // namespace
}  // namespace diagtest
