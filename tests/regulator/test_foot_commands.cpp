// The foot's commands against a scripted foot on a test UART point: request bytes, the replies each accepts, what it stores and reports.
#include "FootLinkFixture.h"

#include "ASL/CCommand.h"
#include "ASL/CFillBuffer.h"
#include "ASL/CGetChassisNumber.h"
#include "ASL/CGetLed.h"
#include "ASL/CGetMode.h"
#include "ASL/CGetPageSize.h"
#include "ASL/CGetProductionDate.h"
#include "ASL/CGetResolution.h"
#include "ASL/CGetSerialNumber.h"
#include "ASL/CGetSurfaceQuality.h"
#include "ASL/CGetVersion.h"
#include "ASL/CGetXYData.h"
#include "ASL/CPageWrite.h"
#include "ASL/CReadProgrammMemory.h"
#include "ASL/CSetAddress.h"
#include "ASL/CSetLed.h"
#include "ASL/CStartApplication.h"
#include "ASL/CStartBootloaderMode.h"
#include "ASL/CStartMeasurement.h"
#include "ASL/CStopMeasurement.h"
#include "ASL/CZrgVersions.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace regulatortest {

namespace {

std::string bytes(std::initializer_list<int> values)
{
    std::string text;
    for (int value : values) {
        text += static_cast<char>(value);
    }
    return text;
}

class FootCommandTest : public LinkFixture {
protected:
    void SetUp() override
    {
        LinkFixture::SetUp();
        m_runner = std::make_unique<ASL::CCommandRunner>(m_thread);
        runOn(m_thread, [&] { m_runner->startBehavior(); });
        m_stop = makeOn<ASL::CStopMeasurement>(m_thread, m_thread, *m_reader, *m_writer);
        m_stopRecorder.watch(*m_stop);
        runOn(m_thread, [&] { m_stop->startBehavior(); });
        m_stopRecorder.take();
    }

    void TearDown() override
    {
        destroyOn(m_thread, m_stop);
        LinkFixture::TearDown();
    }

    // Adds the command (on the regulator thread, as its owners do) and lets it write.
    void run(ASL::CZrgCommand& command)
    {
        step([&] { runOn(m_thread, [&] { m_runner->addToCmdList(&command, &m_client); }); });
    }
    void reply(const std::string& answer)
    {
        step([&] { m_point.deviceSends(answer); });
    }

    CRecordingClient m_client;
    ASL::CZrgVersions m_versions;
    std::unique_ptr<ASL::CStopMeasurement> m_stop;
    CStateRecorder m_stopRecorder;
};

// One command of the set: how to make it, what it must write, its good reply
// (sent `goodTimes` times) with the callback it leads to, and a wrong reply.
struct CTranscript {
    const char* name;
    std::function<std::unique_ptr<ASL::CZrgCommand>(ASL::CZRGReader&, ASL::CZRGWriter&, ASL::CZrgVersions&)> make;
    std::function<void()> prepare;
    std::string request;
    std::string good;
    int goodTimes;
    std::string report;
    std::string wrong;
    // Wrong replies until the command fails for good (3: twice repeated).
    int wrongTimes;
};

template <typename T> auto plain()
{
    return [](ASL::CZRGReader& reader, ASL::CZRGWriter& writer, ASL::CZrgVersions& /*versions*/) {
        return std::unique_ptr<ASL::CZrgCommand>(std::make_unique<T>(reader, writer));
    };
}

template <typename T> auto storing()
{
    return [](ASL::CZRGReader& reader, ASL::CZRGWriter& writer, ASL::CZrgVersions& versions) {
        return std::unique_ptr<ASL::CZrgCommand>(std::make_unique<T>(reader, writer, versions));
    };
}

const std::vector<std::uint8_t> kPage{0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16};

std::vector<CTranscript> transcripts()
{
    const std::string float05 = bytes({0x3F, 0x00, 0x00, 0x00});
    return {
        {"CCommand", plain<ASL::CCommand>(), [] { ASL::CCommand::setCode('e'); }, "e", bytes({6}), 1, "commandDone",
         "e", 3},
        {"CFillBuffer",
         [](ASL::CZRGReader& reader, ASL::CZRGWriter& writer, ASL::CZrgVersions& /*versions*/) {
             auto command = std::make_unique<ASL::CFillBuffer>(reader, writer);
             command->setPage(kPage, 0x0120);
             return std::unique_ptr<ASL::CZrgCommand>(std::move(command));
         },
         [] {}, bytes({0x4D, 0x03, 0x10, 0x11, 0x12, 0x13, 0x14, 0x15}), bytes({3, 0x01, 0x20, 0x01, 0x23}), 1,
         "commandDone", bytes({3, 0x01, 0x20, 0x01, 0x24}), 1},
        {"CGetChassisNumber", storing<ASL::CGetChassisNumber>(), [] {}, "C", "C06333355", 1, "commandDone", "X06333355",
         3},
        {"CGetLed", plain<ASL::CGetLed>(), [] {}, "L", bytes({'L', 1}), 1, "ledIsOn 1", bytes({'L', 2}), 3},
        {"CGetMode", plain<ASL::CGetMode>(), [] {}, "J", "a", 1, "modeIs a", "x", 3},
        {"CGetPageSize", plain<ASL::CGetPageSize>(), [] {}, "S", bytes({'S', 64}), 1, "pageSizeIs 64", bytes({'s', 64}),
         3},
        {"CGetProductionDate", storing<ASL::CGetProductionDate>(), [] {}, "D", "D06122006", 1, "commandDone",
         "d06122006", 3},
        {"CGetResolutionX", storing<ASL::CGetResolutionX>(), [] {}, "K", "K" + float05, 4, "resolutionIs 0.5",
         "Y" + float05, 3},
        {"CGetResolutionY", storing<ASL::CGetResolutionY>(), [] {}, "Y", "Y" + float05, 4, "resolutionIs 0.5",
         "K" + float05, 3},
        {"CGetSerialNumber", storing<ASL::CGetSerialNumber>(), [] {}, "N", "N0314317100", 1, "commandDone",
         "n0314317100", 3},
        {"CGetSurfaceQuality", plain<ASL::CGetSurfaceQuality>(), [] {}, "Q", bytes({'Q', 200}), 1, "commandDone",
         bytes({'q', 200}), 3},
        {"CGetVersion", storing<ASL::CGetVersion>(), [] { ASL::CGetVersion::setVersionKind('H'); }, "H", "H0030", 1,
         "commandDone", "A0030", 3},
        {"CGetXYData", plain<ASL::CGetXYData>(), [] {}, "Z", bytes({'Z', 0, 5, 0, 7}), 1, "xyDataIs 0 0",
         bytes({'z', 0, 5, 0, 7}), 3},
        {"CPageWrite", plain<ASL::CPageWrite>(), [] {}, "m", bytes({6}), 1, "commandDone", bytes({0x15}), 3},
        {"CReadProgrammMemory",
         [](ASL::CZRGReader& reader, ASL::CZRGWriter& writer, ASL::CZrgVersions& /*versions*/) {
             auto command = std::make_unique<ASL::CReadProgrammMemory>(reader, writer);
             command->setPage(kPage, 2);
             return std::unique_ptr<ASL::CZrgCommand>(std::move(command));
         },
         [] {}, "R", bytes({0x13, 0x12}), 1, "commandDone", bytes({0x12, 0x13}), 1},
        {"CSetAddress", plain<ASL::CSetAddress>(), [] { ASL::CSetAddress::setAddress(0x1234); },
         bytes({0x40, 0x12, 0x34}), bytes({6}), 1, "commandDone", "a", 3},
        {"CSetLed", plain<ASL::CSetLed>(), [] { ASL::CSetLed::setLed(true); }, bytes({0x6C, 1}), bytes({6}), 1,
         "commandDone", bytes({0}), 3},
        {"CStartApplication", plain<ASL::CStartApplication>(), [] {}, "Z", bytes({6}), 1, "commandDone", "Z", 3},
        {"CStartBootloaderMode", plain<ASL::CStartBootloaderMode>(), [] {}, "P", bytes({6}), 1, "commandDone", "p", 3},
        {"CStartMeasurement", plain<ASL::CStartMeasurement>(), [] {}, "1", bytes({'s', 0, 0}), 1, "commandDone",
         bytes({'S', 0, 0}), 3},
    };
}

TEST_F(FootCommandTest, EachCommandWritesItsRequestAndAcceptsOnlyItsGoodReply)
{
    for (const CTranscript& row : transcripts()) {
        SCOPED_TRACE(row.name);
        row.prepare();
        std::unique_ptr<ASL::CZrgCommand> command = row.make(*m_reader, *m_writer, m_versions);
        EXPECT_STREQ(command->getCommandName(), row.name);

        run(*command);
        for (int sent = 0; sent < row.goodTimes; ++sent) {
            EXPECT_EQ(m_point.takeWritten(), row.request);
            reply(row.good);
        }
        EXPECT_EQ(m_client.m_lines.take(), Lines{row.report});
        EXPECT_EQ(m_point.takeWritten(), "");

        if (auto* resolution = dynamic_cast<ASL::CGetResolution*>(command.get())) {
            resolution->clearMeasurement();
        }
        run(*command);
        for (int sent = 0; sent < row.wrongTimes; ++sent) {
            EXPECT_EQ(m_point.takeWritten(), row.request);
            reply(row.wrong);
        }
        EXPECT_EQ(m_client.m_lines.take(), Lines{"commandFailed"});
        EXPECT_EQ(m_point.takeWritten(), "");
    }
    EXPECT_EQ(traceController().getAssertionTexts(), Lines{});
}

TEST_F(FootCommandTest, IdentityTextsAreStoredByTheEchoedLetterOrAsInvalid)
{
    ASL::CGetVersion version(*m_reader, *m_writer, m_versions);
    ASL::CGetSerialNumber serial(*m_reader, *m_writer, m_versions);
    struct Case {
        char kind;
        std::string reply;
        std::string application;
        std::string bootloader;
    };
    for (const Case& c :
         {Case{'B', "E0104", "0104", ""}, Case{'E', "E01#4", "Invalid", ""}, Case{'E', "B01a4", "Invalid", "01a4"},
          Case{'B', "E01" + bytes({0}) + "4", "Invalid", "01a4"}}) {
        SCOPED_TRACE(c.reply);
        ASL::CGetVersion::setVersionKind(c.kind);
        run(version);
        EXPECT_EQ(m_point.takeWritten(), std::string(1, c.kind));
        reply(c.reply);
        EXPECT_EQ(m_client.m_lines.take(), Lines{"commandDone"});
        EXPECT_EQ(m_versions.getApplicationVersion(), c.application);
        EXPECT_EQ(m_versions.getBootloaderVersion(), c.bootloader);
    }
    run(serial);
    EXPECT_EQ(m_point.takeWritten(), "N");
    reply("N03143171" + bytes({0xE9}) + "0");
    EXPECT_EQ(m_client.m_lines.take(), Lines{"commandDone"});
    EXPECT_EQ(m_versions.getSerialNumber(), "Invalid");
}

class ResolutionTest : public FootCommandTest {
protected:
    // Sends each reply after the command wrote its letter; answers the client's lines.
    Lines exchange(ASL::CGetResolution& command, const std::vector<std::string>& replies)
    {
        command.clearMeasurement();
        run(command);
        for (const std::string& answer : replies) {
            EXPECT_EQ(m_point.takeWritten(), "K");
            reply(answer);
        }
        return m_client.m_lines.take();
    }
    static std::string value(std::initializer_list<int> data) { return "K" + bytes(data); }
};

TEST_F(ResolutionTest, TheValueIsReportedAfterNMatchesAndStored)
{
    ASL::CGetResolutionX command(*m_reader, *m_writer, m_versions);
    command.setRetryMax(3);
    const std::string a = value({0x3C, 0x23, 0xD7, 0x0A});  // 0.01
    EXPECT_EQ(exchange(command, {a, a, a}), Lines{});
    EXPECT_EQ(m_point.takeWritten(), "K");
    reply(a);
    EXPECT_EQ(m_client.m_lines.take(), Lines{"resolutionIs 0.01"});
    EXPECT_FLOAT_EQ(m_versions.getSensorResolutionX(), 0.01F);
    EXPECT_EQ(aslLines(TCSI::kInfo, "ZRG-ResolutionX = 0.01"), 1U);
    EXPECT_EQ(command.getMismatchCount(), 1);
    EXPECT_EQ(m_point.takeWritten(), "");
}

TEST_F(ResolutionTest, NPlusOneMismatchesClearTheCountsAndFail)
{
    ASL::CGetResolutionX command(*m_reader, *m_writer, m_versions);
    command.setRetryMax(3);
    // Four different replies: the fourth clears both counts and is a wrong reply (repeated twice).
    const std::vector<std::string> different{value({0x3F, 0, 0, 1}), value({0x3F, 0, 0, 2}), value({0x3F, 0, 0, 3}),
                                             value({0x3F, 0, 0, 4})};
    EXPECT_EQ(exchange(command, different), Lines{});
    EXPECT_EQ(command.getMatchCount(), 0);
    EXPECT_EQ(command.getMismatchCount(), 0);
    EXPECT_EQ(command.getFailCount(), 1);
    EXPECT_EQ(m_point.takeWritten(), "K");
}

TEST_F(ResolutionTest, NBelowOneCountsAsOneAndAValueNotAboveZeroIsAWrongReply)
{
    ASL::CGetResolutionX command(*m_reader, *m_writer, m_versions);
    command.setRetryMax(0);
    EXPECT_EQ(command.getRetryMax(), 1);
    const std::string half = value({0x3F, 0, 0, 0});
    EXPECT_EQ(exchange(command, {half, half}), Lines{"resolutionIs 0.5"});

    // Negative, infinite and not-a-number: agreed on after two replies, stored as 0.0, three times wrong, then
    // failed. Zero equals the cleared previous data, so each attempt takes one reply.
    for (const auto& [bad, replies] :
         std::vector<std::pair<std::string, std::size_t>>{{value({0, 0, 0, 0}), 3},
                                                          {value({0xBF, 0, 0, 0}), 6},
                                                          {value({0x7F, 0x80, 0, 0}), 6},
                                                          {value({0x7F, 0xC0, 0, 0}), 6}}) {
        SCOPED_TRACE(static_cast<int>(static_cast<std::uint8_t>(bad[1])));
        EXPECT_EQ(exchange(command, std::vector<std::string>(replies, bad)), Lines{"commandFailed"});
        EXPECT_EQ(m_versions.getSensorResolutionX(), 0.0F);
        EXPECT_EQ(m_point.takeWritten(), "");
    }

    // A wrong letter stores 0.0 at once.
    EXPECT_EQ(exchange(command, {half, half}), Lines{"resolutionIs 0.5"});
    EXPECT_EQ(exchange(command, {"Y" + half.substr(1)}), Lines{});
    EXPECT_EQ(m_versions.getSensorResolutionX(), 0.0F);
}

TEST_F(FootCommandTest, XYDataIsSignExtendedAndTheFirstReadingAfterClearingIsZero)
{
    ASL::CGetXYData command(*m_reader, *m_writer);
    for (const auto& [answer, report] : std::vector<std::pair<std::string, std::string>>{
             {bytes({'Z', 0x12, 0x34, 0x56, 0x78}), "xyDataIs 0 0"},
             {bytes({'Z', 0xFF, 0xFE, 0x00, 0x03}), "xyDataIs -2 3"},
             {bytes({'Z', 0x80, 0x00, 0x7F, 0xFF}), "xyDataIs -32768 32767"}}) {
        run(command);
        reply(answer);
        EXPECT_EQ(m_client.m_lines.take(), Lines{report});
    }
    command.clearFirstReading();
    run(command);
    reply(bytes({'Z', 0xFF, 0xFE, 0x00, 0x03}));
    EXPECT_EQ(m_client.m_lines.take(), Lines{"xyDataIs 0 0"});
}

TEST_F(FootCommandTest, FillBufferSendsWholeWordsAndNeverRepeats)
{
    ASL::CFillBuffer command(*m_reader, *m_writer);
    command.setPage(kPage, 0x00FF);
    run(command);
    EXPECT_EQ(m_point.takeWritten(), bytes({0x4D, 0x03, 0x10, 0x11, 0x12, 0x13, 0x14, 0x15}));
    // Wrong count, start or end: each fails at once.
    for (const std::string& wrong :
         {bytes({2, 0x00, 0xFF, 0x01, 0x02}), bytes({3, 0x01, 0xFF, 0x01, 0x02}), bytes({3, 0x00, 0xFF, 0x01, 0x01})}) {
        reply(wrong);
        EXPECT_EQ(m_client.m_lines.take(), Lines{"commandFailed"});
        EXPECT_EQ(m_point.takeWritten(), "");
        run(command);
        m_point.takeWritten();
    }
    // A UART error the reader would retry fails it too.
    step([&] { m_point.lineError(1); });
    EXPECT_EQ(m_client.m_lines.take(), Lines{"commandFailed"});
    EXPECT_EQ(m_point.takeWritten(), "");
    EXPECT_EQ(aslLines(TCSI::kError, "ZRG-Command execution command CFillBuffer"), 0U);
}

TEST_F(FootCommandTest, APageOutsideOneTo256BytesFailsWithAnErrorLineAndSendsNothing)
{
    ASL::CFillBuffer command(*m_reader, *m_writer);
    const std::vector<std::uint8_t> big(257, 0xAA);
    for (std::span<const std::uint8_t> page : {std::span<const std::uint8_t>(), std::span<const std::uint8_t>(big)}) {
        command.setPage(page, 0);
        run(command);
        EXPECT_EQ(m_client.m_lines.take(), Lines{"commandFailed"});
        EXPECT_EQ(m_point.takeWritten(), "");
    }
    EXPECT_EQ(aslLines(TCSI::kError, "ZRG-Command CFillBuffer: page of 0 bytes refused"), 1U);
    EXPECT_EQ(aslLines(TCSI::kError, "ZRG-Command CFillBuffer: page of 257 bytes refused"), 1U);
    EXPECT_EQ(traceController().getAssertionTexts(), Lines{});

    // A full page of 256 bytes goes out whole.
    const std::vector<std::uint8_t> full(256, 0x55);
    command.setPage(full, 0);
    run(command);
    const std::string written = m_point.takeWritten();
    ASSERT_EQ(written.size(), 258U);
    EXPECT_EQ(static_cast<std::uint8_t>(written[1]), 128);
    reply(bytes({128, 0, 0, 0, 128}));
    EXPECT_EQ(m_client.m_lines.take(), Lines{"commandDone"});
}

TEST_F(FootCommandTest, ProgramMemoryIsCheckedSwappedAndFailsAtOnceWithItsErrorLine)
{
    ASL::CReadProgrammMemory command(*m_reader, *m_writer);
    command.setPage(kPage, 4);
    run(command);
    EXPECT_EQ(m_point.takeWritten(), "R");
    reply(bytes({0x15, 0x14}));
    EXPECT_EQ(m_client.m_lines.take(), Lines{"commandDone"});

    run(command);
    reply(bytes({'A', 0x14}));
    EXPECT_EQ(m_client.m_lines.take(), Lines{"commandFailed"});
    EXPECT_EQ(aslLines(TCSI::kError, "ZRG-Command execution command CReadProgrammMemory failed. First character:A"),
              1U);
    EXPECT_EQ(m_point.takeWritten(), "R");

    // An offset at the page's odd last byte has no word: every reply is wrong.
    command.setPage(kPage, 6);
    run(command);
    reply(bytes({0x00, 0x16}));
    EXPECT_EQ(m_client.m_lines.take(), Lines{"commandFailed"});
}

TEST_F(FootCommandTest, ModeQueryWritesItsInfoLineAndHandlesItsOwnTimeOuts)
{
    ASL::CGetMode command(*m_reader, *m_writer);
    run(command);
    EXPECT_EQ(m_point.takeWritten(), "J");
    reply("p");
    EXPECT_EQ(m_client.m_lines.take(), Lines{"modeIs p"});
    EXPECT_EQ(aslLines(TCSI::kInfo, "CR:Mode*p****************"), 1U);

    m_point.m_closes = 0;
    run(command);
    const int resetBeforeWrite = m_point.m_closes;
    EXPECT_EQ(resetBeforeWrite, 1);
    for (int attempt = 0; attempt < 3; ++attempt) {
        EXPECT_EQ(m_point.takeWritten(), "J");
        advance(100);
    }
    EXPECT_EQ(m_client.m_lines.take(), Lines{"commandTimeout"});
    EXPECT_EQ(aslLines(TCSI::kInfo, "ZRG-Command execution:  Uart Timeout"), 0U);
    EXPECT_EQ(aslLines(TCSI::kError, "ZRG-Command execution:  Uart Timeout"), 0U);
    advance(500);
    EXPECT_EQ(m_point.takeWritten(), "");
}

TEST_F(FootCommandTest, StartMeasurementShowsAWrongReplyAsThreeSignedBytes)
{
    ASL::CStartMeasurement command(*m_reader, *m_writer);
    run(command);
    reply(bytes({'a', 0x80, 0x01}));
    EXPECT_EQ(aslLines(TCSI::kError, "CStartMeasurement failed. Received Data: 0x61, 0xffffff80, 0x1"), 1U);
    EXPECT_EQ(m_client.m_lines.take(), Lines{});
}

TEST_F(FootCommandTest, StopMeasurementJudgesOnItsOwnThreadAndANoteForABootloaderAnswer)
{
    struct Case {
        std::string answer;
        std::string outcome;
    };
    for (const Case& c : {Case{bytes({6}), "commandDone"}, Case{"a", "commandDone"}, Case{"p", "commandDone"}}) {
        run(*m_stop);
        EXPECT_EQ(m_point.takeWritten(), "J");
        reply(c.answer);
        EXPECT_EQ(m_client.m_lines.take(), Lines{c.outcome});
    }
    EXPECT_EQ(aslLines(TCSI::kError, "ZRG-FOOT reset."), 1U);
    EXPECT_EQ(m_stopRecorder.take(), Lines{});

    run(*m_stop);
    for (int attempt = 0; attempt < 3; ++attempt) {
        reply("x");
    }
    EXPECT_EQ(m_client.m_lines.take(), Lines{"commandFailed"});
    EXPECT_EQ(aslLines(TCSI::kError, "CStopMeasurement failed. Received Data: 78"), 3U);
    EXPECT_EQ(aslLines(TCSI::kError, "ZRG-Command execution command CStopMeasurement failed. First character:x"), 1U);

    // After termination was prepared a reply is ignored: the client hears nothing.
    run(*m_stop);
    step([&] { m_stop->prepareTermination(m_waiter.make()); });
    EXPECT_EQ(m_stopRecorder.take(),
              (Lines{"Transition working->terminationPrepared", "Exit working", "Enter terminationPrepared"}));
    reply("a");
    EXPECT_EQ(m_client.m_lines.take(), Lines{});
    EXPECT_EQ(m_waiter.done(), 1);
}

TEST_F(FootCommandTest, LedQueryAnsweredWithAStateOtherThanZeroOrOneFailsWithL)
{
    ASL::CGetLed command(*m_reader, *m_writer);
    run(command);
    reply(bytes({'L', 0}));
    EXPECT_EQ(m_client.m_lines.take(), Lines{"ledIsOn 0"});
    run(command);
    for (int attempt = 0; attempt < 3; ++attempt) {
        reply(bytes({'L', 2}));
    }
    EXPECT_EQ(m_client.m_lines.take(), Lines{"commandFailed"});
    EXPECT_EQ(aslLines(TCSI::kError, "ZRG-Command execution command CGetLed failed. First character:L"), 1U);
}

}  // namespace

}  // namespace regulatortest
