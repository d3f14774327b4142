// The foot's firmware download against a scripted bootloader: its requests and their timing, the pages written and read back, and how it fails.
#include "FootLinkFixture.h"

#include "ASL/CCommand.h"
#include "ASL/CDownload.h"
#include "ASL/CFillBuffer.h"
#include "ASL/CGetMode.h"
#include "ASL/CGetPageSize.h"
#include "ASL/CGetVersion.h"
#include "ASL/CPageWrite.h"
#include "ASL/CReadProgrammMemory.h"
#include "ASL/CSetAddress.h"
#include "ASL/CStartApplication.h"
#include "ASL/CStartBootloaderMode.h"
#include "ASL/CUpdateTable.h"
#include "ASL/CZrgVersions.h"
#include "FSAI/IAbstractFactory.h"
#include "FSAWin32/CFileAccessFactory.h"
#include "UICI/CMsgUICMessageBoxShow.h"
#include "oxf/OMClock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace regulatortest {

namespace {

// A foot that starts in its application and goes into its bootloader on 'P'
// (unless it is made to stay); there it keeps a flash memory: '@' sets the
// word address for the next page write and the read-back, 'M' fills the page
// buffer, 'm' writes it, 'R' reads the next word (bytes swapped). Each request
// is noted with the manual clock's time as "<ms> <letter>".
class CBootloaderFoot {
public:
    // Where the test file's data begin.
    static constexpr std::uint32_t kFirstByte = 0x40;

    explicit CBootloaderFoot(cmdtest::CTestUartPoint& point) : m_point(point) {}

    void attach()
    {
        // The responder keeps `this`, so nothing may be written to the point once the foot is
        // gone.
        m_point.setResponder([this](const std::string& written) { return answer(written); });
    }
    std::vector<std::string> takeRequests()
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        return std::exchange(m_requests, {});
    }
    void setStaysInApplication(bool stays) { m_staysInApplication = stays; }
    // The n-th fills (counted from 1) are refused.
    void refuseFills(std::vector<int> fills)
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_refusedFills = std::move(fills);
        // Counting starts over here, so {1, 2} means the next two fills, whatever an earlier
        // download has sent.
        m_fills = 0;
    }
    // The first word read back answers wrong in this many verification passes.
    void corruptPasses(int passes)
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_corruptPasses = passes;
    }
    // Like setStaysInApplication(), this sets its member without the lock, so call it before
    // run(), while no request is being answered.
    void setSilent(char letter) { m_silent = letter; }
    std::vector<std::uint8_t> memory(std::uint32_t from, std::uint32_t count)
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        std::vector<std::uint8_t> bytes;
        for (std::uint32_t i = from; i < from + count; ++i) {
            // A byte that was never written reads as 0xFF. The count() check comes first because
            // operator[] would insert a 0 for a missing address and so change the flash.
            bytes.push_back(m_flash.count(i) != 0 ? m_flash[i] : 0xFF);
        }
        return bytes;
    }

private:
    // Gives the reply to one written request; an empty string means the foot stays silent, which
    // the download sees as a time-out. The lock is held throughout, since requests come from
    // another thread than the test's calls.
    std::string answer(const std::string& written)
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        if (written.empty()) {
            return {};
        }
        const char letter = written[0];
        // Noted before the check for silence, so requests that get no answer appear in the list as
        // well.
        m_requests.push_back(std::to_string(OMClock::nowMillis()) + " " + letter);
        if (letter == m_silent) {
            return {};
        }
        switch (letter) {
        case 'J':
            return std::string(1, m_mode);
        case 'P':
            // The switch is acknowledged even when the foot stays in its application. The download
            // learns the truth only from the next 'J', which then still answers 'a'.
            if (!m_staysInApplication) {
                m_mode = 'p';
            }
            return "\x06";
        case 'B':
            // The three version replies repeat the letter and add four digits. They agree with
            // what SetUp() puts into m_versions: 0027, 0033 and 0030.
            return "B0027";
        case 'E':
            return "E0033";
        case 'H':
            return "H0030";
        case 'S':
            // The page size is sent as the raw byte 8, not as the digit '8'. It counts words, so a
            // page has 16 bytes.
            return std::string("S") + static_cast<char>(8);
        case 'e':
            m_flash.clear();
            return "\x06";
        case '@':
            // The word address comes high byte first and is doubled to a byte address: the bytes
            // 0x00 0x20 give word 0x20, byte 0x40. The casts keep bytes from 0x80 upwards from
            // turning negative where char is signed.
            m_address = static_cast<std::uint32_t>((static_cast<std::uint8_t>(written[1]) << 8U) |
                                                   static_cast<std::uint8_t>(written[2])) *
                        2U;
            m_readAt = m_address;
            return "\x06";
        case 'M': {
            // Refused fills count too, so the numbers in m_refusedFills refer to requests and not
            // to pages.
            ++m_fills;
            const auto words = static_cast<std::uint8_t>(written[1]);
            m_buffer.assign(written.begin() + 2, written.end());
            const std::uint32_t word = m_address / 2U;
            // A good reply holds the word count, the first word address and the address after the
            // last word, each address high byte first. A page of 8 words at byte 0x40 gives 08 00
            // 20 00 28.
            std::string reply(1, static_cast<char>(words));
            for (std::uint32_t value : {word, word + words}) {
                reply += static_cast<char>(value >> 8U);
                reply += static_cast<char>(value & 0xFFU);
            }
            if (std::find(m_refusedFills.begin(), m_refusedFills.end(), m_fills) != m_refusedFills.end()) {
                // A refusal is a well-formed reply with the wrong word count, 9 instead of 8, so
                // the download has to compare the contents and not just the length.
                reply[0] = static_cast<char>(words + 1);
            }
            return reply;
        }
        case 'm':
            // Writing does not move m_address on, so each page needs its own '@'; without it the
            // next page would overwrite this one.
            for (std::size_t i = 0; i < m_buffer.size(); ++i) {
                m_flash[m_address + static_cast<std::uint32_t>(i)] = static_cast<std::uint8_t>(m_buffer[i]);
            }
            return "\x06";
        case 'R': {
            std::uint8_t low = m_flash.count(m_readAt) != 0 ? m_flash[m_readAt] : 0xFF;
            const std::uint8_t high = m_flash.count(m_readAt + 1) != 0 ? m_flash[m_readAt + 1] : 0xFF;
            // One verification pass reads the first word once, so the counter falls by one per
            // pass. Inverting the byte makes it differ from the file whatever its value is.
            if (m_readAt == kFirstByte && m_corruptPasses > 0) {
                --m_corruptPasses;
                low = static_cast<std::uint8_t>(~low);
            }
            // Reading moves on by itself, so one '@' is enough for the eight reads of a page.
            m_readAt += 2;
            // The high byte goes first: the bytes '3' and '4' at 0x42 and 0x43 are sent as "43".
            return std::string{static_cast<char>(high), static_cast<char>(low)};
        }
        case 'Z':
            // Only this request brings the foot back into its application. After a failed download
            // it stays in the bootloader, and the next run on the same foot finds it there.
            m_mode = 'a';
            return "\x06";
        default:
            return {};
        }
    }

    cmdtest::CTestUartPoint& m_point;
    std::mutex m_mutex;
    std::vector<std::string> m_requests;
    char m_mode{'a'};
    bool m_staysInApplication{false};
    std::vector<int> m_refusedFills;
    int m_fills{0};
    int m_corruptPasses{0};
    char m_silent{0};
    std::uint32_t m_address{0};
    std::uint32_t m_readAt{0};
    std::string m_buffer;
    // Keyed by byte address. A missing key is an erased byte, so clearing the map is the chip
    // erase.
    std::map<std::uint32_t, std::uint8_t> m_flash;
};

class CBoxListener : public UICI::CMsgUICMessageBoxShow::CMsgUICMessageBoxShowReceiver {
public:
    void onMsgUICMessageBoxShow(const UICI::CMsgUICMessageBoxShow& message) override
    {
        m_lines.add("box " + std::to_string(message.getBoxType()) + " " + message.getText());
    }
    testsupport::CLineLog m_lines;
};

// Three pages of 16 bytes (page size 8 words) at byte address 0x40, the first beginning "0034".
std::string threePages()
{
    std::string text;
    for (std::uint32_t record = 0; record < 3; ++record) {
        const std::uint32_t address = 0x40 + record * 16;
        std::array<char, 16> field{};
        std::snprintf(field.data(), field.size(), ":10%04X00", address);
        std::string line = field.data();
        // The checksum covers the length 0x10, both address bytes and the data; the record type is
        // 0 and adds nothing.
        std::uint32_t sum = 0x10 + (address >> 8U) + (address & 0xFFU);
        for (std::uint32_t i = 0; i < 16; ++i) {
            // Apart from the leading "0034", each byte equals its distance from 0x40, so a
            // misplaced page shows at once. The last one is 2 * 16 + 15 = 47.
            const std::uint32_t byte = record == 0 && i < 4 ? static_cast<std::uint32_t>("0034"[i]) : record * 16 + i;
            std::snprintf(field.data(), field.size(), "%02X", byte);
            line += field.data();
            sum += byte;
        }
        // The checksum brings the sum of the record to 0 modulo 256. The third record adds up to
        // 0x70 + 632 = 0x2E8, so it ends in 0x100 - 0xE8 = 0x18. The outer mask turns 0x100 into 0
        // when the low byte is already 0.
        std::snprintf(field.data(), field.size(), "%02X", (0x100U - (sum & 0xFFU)) & 0xFFU);
        text += line + field.data() + "\r\n";
    }
    return text + ":00000001FF\r\n";
}

class DownloadTest : public LinkFixture {
protected:
    void SetUp() override
    {
        LinkFixture::SetUp();
        // Kept because the factory changes the process's working directory, which later tests
        // share.
        m_start = std::filesystem::current_path();
        // mkdtemp() writes the final name into this array, so it has to be a modifiable buffer and
        // not a pointer to a literal.
        char pattern[] = "/tmp/vxk_download_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_root = pattern;
        std::filesystem::create_directories(m_root + "/bin/AppData");
        // The file access factory changes into the data directory.
        FSAI::IAbstractFactory::setInstance(new FSAWin32::CFileAccessFactory(m_root + "/bin/SimulatorVelmoraQ71"));
        writeFile(threePages());

        m_other = makeOwnerThread("UI", 12);
        m_boxes = makeOn<CBoxListener>(m_other);
        m_foot.attach();
        m_versions.setApplicationVersion("0033");
        m_versions.setBootloaderVersion("0027");
        m_versions.setHardwareRevision("0030");
        m_table = std::make_unique<ASL::CUpdateTable>(m_versions);
        // For hardware 0030 and bootloader 0027 this entry offers 0034, while the foot has 0033,
        // so an update is due. The file from writeFile() carries the same number in its name.
        m_table->addVersion(std::make_unique<ASL::CZrgVersionElement>("00.30", "00.27", "00.34"));
        ASSERT_TRUE(m_table->isUpdateNecessary());

        // Two runners are needed: m_runner holds the download as one command, and m_commandRunner
        // carries the single requests the download issues while it is still running.
        m_runner = std::make_unique<ASL::CCommandRunner>(m_thread);
        m_commandRunner = std::make_unique<ASL::CCommandRunner>(m_thread);
        m_command = std::make_unique<ASL::CCommand>(*m_reader, *m_writer);
        m_fill = std::make_unique<ASL::CFillBuffer>(*m_reader, *m_writer);
        m_getMode = std::make_unique<ASL::CGetMode>(*m_reader, *m_writer);
        m_pageSize = std::make_unique<ASL::CGetPageSize>(*m_reader, *m_writer);
        m_getVersion = std::make_unique<ASL::CGetVersion>(*m_reader, *m_writer, m_versions);
        m_pageWrite = std::make_unique<ASL::CPageWrite>(*m_reader, *m_writer);
        m_readMemory = std::make_unique<ASL::CReadProgrammMemory>(*m_reader, *m_writer);
        m_setAddress = std::make_unique<ASL::CSetAddress>(*m_reader, *m_writer);
        m_startApplication = std::make_unique<ASL::CStartApplication>(*m_reader, *m_writer);
        m_startBootloader = std::make_unique<ASL::CStartBootloaderMode>(*m_reader, *m_writer);
        m_download = makeOn<ASL::CDownload>(m_thread, m_thread, *m_reader, *m_writer);
        m_download->setCommandRunner(m_commandRunner.get());
        m_download->setUpdateTable(m_table.get());
        // The download gets plain pointers and does not own the commands. They are set before
        // startBehavior(), so that none is missing when a download begins.
        m_download->setCommands(m_command.get(), m_fill.get(), m_getMode.get(), m_pageSize.get(), m_getVersion.get(),
                                m_pageWrite.get(), m_readMemory.get(), m_setAddress.get(), m_startApplication.get(),
                                m_startBootloader.get());
        m_states.watch(*m_download);
        runOn(m_thread, [&] {
            m_runner->startBehavior();
            m_commandRunner->startBehavior();
            m_download->startBehavior();
        });
        settle();
        // Drops the lines of the start-up itself, so that a recorded sequence begins with the
        // first transition of the download.
        m_states.take();
    }

    void TearDown() override
    {
        // The download goes first, as it still points to the runner, the table and the commands.
        destroyOn(m_thread, m_download);
        m_commandRunner.reset();
        destroyOn(m_other, m_boxes);
        FSAI::IAbstractFactory::destroyInstance();
        // The working directory is restored before the tree is deleted, because the process would
        // otherwise still stand inside it.
        std::filesystem::current_path(m_start);
        std::filesystem::remove_all(m_root);
        LinkFixture::TearDown();
    }

    void writeFile(const std::string& text)
    {
        // Binary mode keeps the line ends as given. The stream truncates, so a shorter text fully
        // replaces the file written by SetUp().
        std::ofstream(m_root + "/bin/AppData/ZRGApplication0034.hex", std::ios::binary) << text;
    }
    void run()
    {
        // m_client is told the outcome of the download as a whole; the single requests inside it
        // do not reach it.
        step([&] { runOn(m_thread, [&] { m_runner->addToCmdList(m_download.get(), &m_client); }); });
    }
    // Lets `ms` pass in steps of 10 ms.
    void pass(std::uint32_t ms)
    {
        // Small steps matter because a wait starts only after the one before has ended; one big
        // jump would not run through the chain in order. A time that is no multiple of 10 is
        // rounded up.
        for (std::uint32_t done = 0; done < ms; done += 10) {
            advance(10);
        }
    }
    static std::string letters(const std::vector<std::string>& requests)
    {
        std::string text;
        for (const std::string& request : requests) {
            // The letter is the last character of a noted request, so "1200 M" gives "M".
            text += request.back();
        }
        return text;
    }

    std::filesystem::path m_start;
    std::string m_root;
    OMThread* m_other{nullptr};
    std::unique_ptr<CBoxListener> m_boxes;
    CBootloaderFoot m_foot{m_point};
    CRecordingClient m_client;
    CStateRecorder m_states;
    ASL::CZrgVersions m_versions;
    std::unique_ptr<ASL::CUpdateTable> m_table;
    std::unique_ptr<ASL::CCommandRunner> m_commandRunner;
    std::unique_ptr<ASL::CCommand> m_command;
    std::unique_ptr<ASL::CFillBuffer> m_fill;
    std::unique_ptr<ASL::CGetMode> m_getMode;
    std::unique_ptr<ASL::CGetPageSize> m_pageSize;
    std::unique_ptr<ASL::CGetVersion> m_getVersion;
    std::unique_ptr<ASL::CPageWrite> m_pageWrite;
    std::unique_ptr<ASL::CReadProgrammMemory> m_readMemory;
    std::unique_ptr<ASL::CSetAddress> m_setAddress;
    std::unique_ptr<ASL::CStartApplication> m_startApplication;
    std::unique_ptr<ASL::CStartBootloaderMode> m_startBootloader;
    std::unique_ptr<ASL::CDownload> m_download;
};

TEST_F(DownloadTest, AThreePageFileIsWrittenReadBackAndStarted)
{
    run();
    pass(3000);
    const std::vector<std::string> requests = m_foot.takeRequests();
    // The first 'J' finds the application, 'P' switches, and the second 'J' finds the bootloader.
    // Versions and page size follow, and the erase comes last, when everything else is known.
    std::string expected = "BJPJBEHSe";
    for (int page = 0; page < 3; ++page) {
        expected += "@Mm";
    }
    for (int page = 0; page < 3; ++page) {
        // The read-back sets the address once per page and then reads its 8 words.
        expected += "@RRRRRRRR";
    }
    expected += "Z";
    EXPECT_EQ(letters(requests), expected);
    // The pauses: 1200 ms after the erase, per page 160 ms to the fill, 10 ms to the write, 10 + 10 ms to the
    // next address. A message timer started within a tick may end one tick (10 ms) early.
    const std::vector<std::uint64_t> pauses{1200, 160, 10, 20, 160, 10, 20, 160, 10};
    for (std::size_t i = 0; i < pauses.size(); ++i) {
        // requests[8] is the 'e', so i = 0 measures from the erase to the first '@' and i = 8 from
        // the third 'M' to its 'm'. std::stoull stops at the blank before the letter.
        const std::uint64_t pause = std::stoull(requests[9 + i]) - std::stoull(requests[8 + i]);
        EXPECT_LE(pause, pauses[i]) << requests[9 + i];
        // The tick is added to the pause and not taken from the limit, which keeps the unsigned
        // arithmetic from wrapping.
        EXPECT_GE(pause + 10, pauses[i]) << requests[9 + i];
    }
    EXPECT_EQ(m_client.m_lines.take(), std::vector<std::string>{"commandDone"});
    const std::vector<std::uint8_t> flash = m_foot.memory(0x40, 48);
    EXPECT_EQ(std::string(flash.begin(), flash.begin() + 4), "0034");
    EXPECT_EQ(flash[47], 47U);
    EXPECT_EQ(aslLines(TCSI::kInfo, "Firmware was read."), 1U);
    EXPECT_EQ(aslLines(TCSI::kInfo, "downloadDone"), 1U);
    EXPECT_EQ(m_download->getPageCount(), 0U);
    EXPECT_EQ(traceController().getAssertionTexts(), std::vector<std::string>{});
    const std::vector<std::string> states = m_states.take();
    EXPECT_NE(std::find(states.begin(), states.end(), "Enter VERIFIED_SUCCESSFULLYHelperState"), states.end());
    EXPECT_EQ(states.back(), "Enter idle");
}

// The whole download of three pages as the state recorder sees it: the preparation, each page's waits, the
// read-back of every word (eight a page) and the start. The wait before the next page's address ends on its
// framework time-out and stops the message timer it started as well: no expiry of that timer reaches the states
// after it, where it would be dropped or end the next page's 160 ms wait before the fill early.
TEST_F(DownloadTest, TheDownloadPassesItsStatesInOrder_andTheWaitBeforeAnAddressLeavesNoTimerBehind)
{
    constexpr int kPages = 3;
    constexpr int kWordsPerPage = 8;
    run();
    pass(3000);
    ASSERT_EQ(m_client.m_lines.take(), std::vector<std::string>{"commandDone"});

    std::vector<std::string> expected;
    const auto add = [&expected](std::initializer_list<std::string> lines) { expected.insert(expected.end(), lines); };
    // A transition between two states of one parent.
    const auto step = [&add](const std::string& from, const std::string& to) {
        add({"Transition " + from + "->" + to, "Exit " + from, "Enter " + to});
    };
    // One transition across levels leaves the states from the inside out and enters the new ones
    // from the outside in.
    add({"Transition downloadIdle->preparingDownload", "Exit idle", "Exit downloadIdle", "Enter downloadRunning",
         "Enter preparingDownload", "Enter gettingMode"});
    // The mode is asked twice: the answer 'a' leads to the switch, and the answer 'p' after it
    // leads on to the versions.
    step("gettingMode", "startingBootloaderMode");
    step("startingBootloaderMode", "gettingMode");
    step("gettingMode", "gettingBootloaderVersion");
    step("gettingBootloaderVersion", "gettingApplicationVersion");
    step("gettingApplicationVersion", "gettingHardwareVersion");
    step("gettingHardwareVersion", "gettingPageSize");
    step("gettingPageSize", "erasingChip");
    // This state is the 1200 ms pause between the erase and the first address.
    step("erasingChip", "tm");
    step("tm", "PREPARED_SUCCESSFULLYHelperState");
    add({"Transition PREPARED_SUCCESSFULLYHelperState->downloadingFirmware", "Exit PREPARED_SUCCESSFULLYHelperState",
         "Exit preparingDownload", "Enter downloadingFirmware", "Enter settingAddress"});
    for (int page = 0; page < kPages; ++page) {
        step("settingAddress", "downloadingFirmware_tm2");
        step("downloadingFirmware_tm2", "fillingBuffer");
        step("fillingBuffer", "downloadingFirmware_tm3");
        step("downloadingFirmware_tm3", "writingPage");
        step("writingPage", "tm5");
        // Only a page that is followed by another goes through the extra 10 ms wait; after the
        // last one tm5 leads straight out of the loop.
        if (page + 1 < kPages) {
            step("tm5", "downloadingFirmware_tm1");
            expected.emplace_back("Timeout downloadingFirmware_tm1@10");
            step("downloadingFirmware_tm1", "settingAddress");
        } else {
            step("tm5", "LOADED_SUCCESSFULLYHelperState");
        }
    }
    add({"Transition LOADED_SUCCESSFULLYHelperState->verifying", "Exit LOADED_SUCCESSFULLYHelperState",
         "Exit downloadingFirmware", "Enter verifying", "Enter settingStartAddress"});
    step("settingStartAddress", "readingProgrammMemory");
    for (int page = 0; page < kPages; ++page) {
        // Starts at 1 because the step out of settingStartAddress already enters the state for the
        // first word; the other seven words are transitions of the state to itself.
        for (int word = 1; word < kWordsPerPage; ++word) {
            step("readingProgrammMemory", "readingProgrammMemory");
        }
        if (page + 1 < kPages) {
            step("readingProgrammMemory", "settingStartAddress");
            step("settingStartAddress", "readingProgrammMemory");
        } else {
            step("readingProgrammMemory", "VERIFIED_SUCCESSFULLYHelperState");
        }
    }
    add({"Transition VERIFIED_SUCCESSFULLYHelperState->startingApplication", "Exit VERIFIED_SUCCESSFULLYHelperState",
         "Exit verifying", "Enter startingApplication", "Transition startingApplication->idle",
         "Exit startingApplication", "Exit downloadRunning", "Enter downloadIdle", "Enter idle"});

    const std::vector<std::string> states = m_states.take();
    // rfind() with position 0 tests for the beginning of the line. Counting the drops separately
    // gives a stray timer its own message, ahead of the long comparison below.
    EXPECT_EQ(std::count_if(states.begin(), states.end(),
                            [](const std::string& line) { return line.rfind("Drop ", 0) == 0; }),
              0)
        << "a timer's expiry came to a state that does not wait for it";
    // One line each, so that a failure shows where the sequences part.
    const auto joined = [](const std::vector<std::string>& lines) {
        std::string text;
        for (const std::string& line : lines) {
            text += line + "\n";
        }
        return text;
    };
    EXPECT_EQ(joined(states), joined(expected));
}

TEST_F(DownloadTest, AFootThatStaysInItsApplicationGetsFiveModeQueries)
{
    m_foot.setStaysInApplication(true);
    run();
    // After the leading 'B' come five pairs of query and switch; each 'J' still answers 'a', and
    // after the fifth pair the download gives up.
    EXPECT_EQ(letters(m_foot.takeRequests()), "BJPJPJPJPJP");
    EXPECT_EQ(aslLines(TCSI::kInfo, "cannot switch ZRG-Foot from ApplicationMode to BootloaderMode."), 1U);
    // The failure does not reach the client straight after the last request, but only once the
    // clock has moved on by 10 ms.
    EXPECT_EQ(m_client.m_lines.take(), std::vector<std::string>{});
    pass(10);
    EXPECT_EQ(m_client.m_lines.take(), std::vector<std::string>{"commandFailed"});
    EXPECT_EQ(aslLines(TCSI::kError, "ZRG-Command execution command CDownload failed."), 1U);
}

TEST_F(DownloadTest, AnUnusableFileShowsTheUsbBoxAndEmptiesTheTable)
{
    struct Case {
        const char* name;
        std::string text;
    };
    // The record's bytes 01 and 41 add up to 0x42, so BE is the right checksum and BF is one too
    // high. The case without an end record uses BE, so that only the missing end is at fault.
    for (const Case& c : {Case{"missing", ""}, Case{"bad checksum", ":0100000041BF\r\n:00000001FF\r\n"},
                          Case{"no end record", ":0100000041BE\r\n"}, Case{"no data", ":00000001FF\r\n"}}) {
        SCOPED_TRACE(c.name);
        // A failed download empties the table, so the entry is added again for each case;
        // otherwise no update would be due from the second case on.
        m_table->addVersion(std::make_unique<ASL::CZrgVersionElement>("00.30", "00.27", "00.34"));
        ASSERT_TRUE(m_table->isUpdateNecessary());
        if (c.text.empty()) {
            std::filesystem::remove(m_root + "/bin/AppData/ZRGApplication0034.hex");
        } else {
            writeFile(c.text);
        }
        run();
        // The box is shown by a message to the other thread, which needs time to take it.
        settle();
        EXPECT_EQ(m_boxes->m_lines.take(),
                  std::vector<std::string>{std::string("box 1 ") + ASL::CDownload::kUsbMessage});
        EXPECT_EQ(m_client.m_lines.take(), std::vector<std::string>{});
        pass(10);
        EXPECT_EQ(m_client.m_lines.take(), std::vector<std::string>{"commandFailed"});
        EXPECT_FALSE(m_table->isUpdateNecessary());
        // An unusable file must be noticed before the erase, so the foot keeps the firmware it
        // has.
        EXPECT_EQ(letters(m_foot.takeRequests()).find('e'), std::string::npos);
    }
    EXPECT_EQ(
        aslLines(TCSI::kInfo, "Download failed: Problems in reading from USB-Stick or compatibility of versions."), 4U);
}

TEST_F(DownloadTest, RefusedFillsAndDifferingWordsAreTriedAgainTwicePerDownload)
{
    struct Case {
        const char* name;
        std::vector<int> refusedFills;
        int corruptPasses;
        std::string result;
        int fills;
    };
    // The two retries count for the whole download, not per page. With {1, 2, 5}, page 1 takes
    // fills 1 to 3, page 2 takes fill 4, and the refusal of fill 5 on page 3 is the third. With
    // {1, 2}, three pages and two repeats also make 5 fills, but all end well. A differing
    // verification only reads again, so the number of fills stays at 3.
    for (const Case& c : {Case{"fills refused twice on page 1 and once on page 3", {1, 2, 5}, 0, "commandFailed", 5},
                          Case{"fills refused twice on page 1", {1, 2}, 0, "commandDone", 5},
                          Case{"three differing verifications", {}, 3, "commandFailed", 3},
                          Case{"two differing verifications", {}, 2, "commandDone", 3}}) {
        SCOPED_TRACE(c.name);
        m_foot.refuseFills(c.refusedFills);
        m_foot.corruptPasses(c.corruptPasses);
        run();
        pass(4000);
        EXPECT_EQ(m_client.m_lines.take(), std::vector<std::string>{c.result});
        const std::string requests = letters(m_foot.takeRequests());
        EXPECT_EQ(std::count(requests.begin(), requests.end(), 'M'), c.fills);
        // The application is started only after a successful verification, so a failed download
        // sends no 'Z'.
        EXPECT_EQ(std::count(requests.begin(), requests.end(), 'Z'), c.result == "commandDone" ? 1 : 0);
        // A new foot for the next case.
        m_foot.refuseFills({});
    }
}

TEST_F(DownloadTest, APageWriteTimeOutStartsOverAtMostTwice)
{
    m_foot.setSilent('m');
    run();
    pass(12000);
    const std::string requests = letters(m_foot.takeRequests());
    // The first attempt and two restarts each begin with an erase, which makes three.
    EXPECT_EQ(std::count(requests.begin(), requests.end(), 'e'), 3);
    // The client hears of the time-out once, at the very end, although each of the three attempts
    // writes its own error line.
    EXPECT_EQ(m_client.m_lines.take(), std::vector<std::string>{"commandTimeout"});
    EXPECT_EQ(aslLines(TCSI::kError, "ZRG-Command execution command CDownload failed: Command Timeout."), 3U);
}

}  // namespace

}  // namespace regulatortest
