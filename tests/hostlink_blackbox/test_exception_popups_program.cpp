// The exceptions and maintenance pop-ups in the running program: a host injects exceptions and a script broadcasts the stitch counters; the host sees the pop-ups, taps their buttons and reads what the machine answers. The sewing controller's exceptions show as boxes only under the welcome text "DEBUG".
#include "HostLinkProgramTest.h"
#include "MachineScreen.h"
#include "ParameterNotices.h"
#include "support/ScriptText.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace hostlinkbb {
namespace {

using testsupport::element;

constexpr int kWaitMs = 10000;

// The wait for a notice or a box, longer on a slowed computer.
int scaledWaitMs()
{
    return static_cast<int>(blackbox::scaledLimit(std::chrono::milliseconds(kWaitMs)).count());
}
constexpr int kSettleMs = 1500;
// VXK_STITCHES_OVER_LUBRICATION: above 0 the oiling is due; the card's OK sets it to 0.
constexpr std::int32_t kLubricationCounter = 254;
const auto reset = [](const std::string& value) { return value == "0"; };
// The OK button of an information box.
constexpr int kBoxOkX = 336 + 41;
constexpr int kBoxOkY = 222 + 22;

// A script command broadcasting the counter `name` with `value`.
std::string counter(const std::string& name, int value)
{
    return testsupport::broadcast(name, 2, std::to_string(value), "-1000000", "1000000");
}

class ExceptionPopupsProgram : public HostLinkProgramTest {
protected:
    std::unique_ptr<hostlink::CHostLinkClient> startAndConnect()
    {
        return HostLinkProgramTest::startAndConnect({1, 2, 5, 6, 85}, {5, 1});
    }
    static bool raise(hostlink::CHostLinkClient& host, int id, const std::string& info)
    {
        return inject(host, "CMsgEXMThrowException",
                      "<ID>" + std::to_string(id) + " </ID><Severity>1 </Severity><Info>\"" + info + "\"</Info>");
    }
    // The messages of channel 5 that name `className` until the channel is quiet for `quietMs`.
    static int countOn5(hostlink::CHostLinkClient& host, const std::string& className, int quietMs = kSettleMs)
    {
        int count = 0;
        while (const std::optional<std::string> received = host.receiveMessageOn(5, quietMs)) {
            if (received->find(className) != std::string::npos) {
                ++count;
            }
        }
        return count;
    }
    // Waits until the window thread has taken the sewing exception whose
    // argument is `argument`: the trace line of its sending gives its
    // sequence number, the line of its processing that number again.
    bool takenOnTheWindowThread(const std::string& argument)
    {
        const std::string sent = "Argument1=\"" + argument + "\"";
        std::string sequence;
        const auto until = std::chrono::steady_clock::now() + blackbox::scaledLimit(std::chrono::milliseconds(kWaitMs));
        while (std::chrono::steady_clock::now() < until) {
            for (const std::string& line : m_link.run().lines()) {
                if (sequence.empty() && line.find("CMsgSWCException/Info/Out>") != std::string::npos &&
                    line.find(sent) != std::string::npos) {
                    std::istringstream(line.substr(line.find('>') + 1)) >> sequence;
                }
                if (!sequence.empty() &&
                    line.find("CMsgSWCException/Info/In> " + sequence + " ") != std::string::npos &&
                    line.find("WinThread: processed") != std::string::npos) {
                    return true;
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }
    // Sets the welcome text through a script and waits until channel 1 tells
    // the new value (the host listens to it). The boxes asked for on channel
    // 5 meanwhile go to `m_boxes`.
    bool setWelcomeText(hostlink::CHostLinkClient& host, const std::string& text)
    {
        const std::string change = element("CCmdPARChangeParameter",
                                           "<ParamName>VXK_WELCOME_TEXT</ParamName><ParamValue v=\"VARIANT\">"
                                           "<VARIANT_TYPE>4</VARIANT_TYPE><VARIANT_VALUE>" +
                                               text + "</VARIANT_VALUE></ParamValue>");
        const std::string notice = "4 259 " + text;
        // The notice may come before the script's answer.
        bool told = false;
        const auto note = [&](const hostlink::SMessage& message) {
            told = told || (message.channel == 1 && message.payload.size() >= 2 && message.payload.substr(2) == notice);
            noteBox(message.channel, message.payload);
        };
        return runFile(host, "welcome.xml", change, note) == "onCmdExecuterSuccessful" &&
               (told || awaitNotice(host, notice));
    }
    void noteBox(int channel, const std::string& payload)
    {
        if (channel == 5 && payload.find("CMsgUICMessageBoxShow") != std::string::npos) {
            m_boxes.push_back(payload);
        }
    }
    std::vector<std::string> m_boxes;
    // Waits for the notice "4 <id> <value>" on channel 1 (a 16-bit little-endian length and the text).
    static bool awaitNotice(hostlink::CHostLinkClient& host, const std::string& notice)
    {
        const auto end = std::chrono::steady_clock::now() + blackbox::scaledLimit(std::chrono::milliseconds(kWaitMs));
        while (std::chrono::steady_clock::now() < end) {
            const std::optional<std::string> received = host.receiveMessageOn(1, scaledWaitMs());
            if (!received.has_value()) {
                return false;
            }
            if (received->size() >= 2 && received->substr(2) == notice) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(ExceptionPopupsProgram, exception_showsThePopupWithOneSound_okCloses_ignoredAndLowMemoryListNothing)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect();
    ASSERT_NE(host, nullptr);
    CMachineScreen screen(*host);
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png"));
    ASSERT_TRUE(subscribe(*host, "CMsgAODStartPlayingWaveFile"));
    ASSERT_TRUE(raise(*host, 3, "X"));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "popup_exception_x.png"));
    EXPECT_EQ(countOn5(*host, "CMsgAODStartPlayingWaveFile"), 1);
    ASSERT_TRUE(screen.tap(431, 242));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png"));
    countOn5(*host, "CMsgAODStartPlayingWaveFile");
    ASSERT_TRUE(raise(*host, 28, "blocked"));
    EXPECT_EQ(countOn5(*host, "CMsgAODStartPlayingWaveFile"), 0);
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png"));
    ASSERT_TRUE(raise(*host, 31, "low"));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "popup_low_memory_box.png"));
    // The notice's one answer, standing where confirm stands on the other
    // cards; nothing was listed behind it.
    ASSERT_TRUE(screen.tap(336 + 41, 222 + 22));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png"));
}

TEST_F(ExceptionPopupsProgram, oilingDue_showsItsCard_okClosesAtOnce_andTheCounterIsReset)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect();
    ASSERT_NE(host, nullptr);
    CMachineScreen screen(*host);
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png"));
    // The listen's answer (the counter's value before, when it holds one) is read past: the 0 awaited below is one
    // the card's OK set.
    ASSERT_EQ(notices::listenFromNow(*host, {kLubricationCounter}, kReplyLimitMs), "");
    notices::CEarlyNotices early;
    ASSERT_EQ(runFile(*host, "oiling.xml", counter("VXK_STITCHES_OVER_LUBRICATION", 1),
                      [&](const hostlink::SMessage& message) { early.keep(message); }),
              "onCmdExecuterSuccessful");
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "popup_maintenance_oiling.png"));
    // Nothing reset the counter while the card came up.
    EXPECT_NE(notices::awaitText(*host, early, kLubricationCounter, 0, reset), "0");
    ASSERT_TRUE(screen.tap(450, 241));
    EXPECT_EQ(notices::awaitText(*host, early, kLubricationCounter, kReplyLimitMs, reset), "0");
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png"));
}

TEST_F(ExceptionPopupsProgram, cleaningDueRepeated_asksForTheSetupCleaningPageOnce)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect();
    ASSERT_NE(host, nullptr);
    CMachineScreen screen(*host);
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png"));
    ASSERT_TRUE(subscribe(*host, "CMsgMACChangeSystemMode"));
    const std::string cleaning = counter("VXK_STITCHES_OVER_THREAD_CUTTER_CLEANING", -1);
    int requests = 0;
    // The cleaning page's sub mode; the setup menu that the setup window shows
    // meanwhile asks for Setup::Idle on its own.
    const std::regex cleaningPage("CMsgMACChangeSystemMode[\\s\\S]*<SubMode>\\s*166\\b");
    const auto note = [&](const hostlink::SMessage& message) {
        if (message.channel == 5 && std::regex_search(message.payload, cleaningPage)) {
            ++requests;
        }
    };
    ASSERT_EQ(runFile(*host, "cleaning.xml", cleaning + cleaning + cleaning, note), "onCmdExecuterSuccessful");
    while (const std::optional<std::string> received = host->receiveMessageOn(5, kSettleMs)) {
        requests += std::regex_search(*received, cleaningPage) ? 1 : 0;
    }
    EXPECT_EQ(requests, 1);
}

TEST_F(ExceptionPopupsProgram, sewingException_isABoxWithItsTextOnlyUnderTheWelcomeTextDEBUG)
{
    // The window thread tells when it has taken an exception: the welcome
    // text changes only after it took the one that must ask for no box.
    m_link.run().writeTraceLevels("CMsgSWCException=4");
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect();
    ASSERT_NE(host, nullptr);
    CMachineScreen screen(*host);
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png"));
    ASSERT_TRUE(host->sendMessage(1, hostlink::encodeLongs({1, 259})));
    ASSERT_TRUE(awaitNotice(*host, "4 259 Welcome"));
    const auto exception = [&](const std::string& text) {
        return inject(*host, "CMsgSWCException", "<Argument1>\"" + text + "\"</Argument1>");
    };
    ASSERT_TRUE(subscribe(*host, "CMsgUICMessageBoxShow"));
    // Another spelling asks for no box: one for "quiet" would come before
    // the one for "boom", and would stay below it on the screen.
    ASSERT_TRUE(setWelcomeText(*host, "Debug"));
    ASSERT_TRUE(exception("quiet"));
    ASSERT_TRUE(takenOnTheWindowThread("quiet")) << ::testing::PrintToString(m_link.run().lines());
    ASSERT_TRUE(setWelcomeText(*host, "DEBUG"));
    ASSERT_TRUE(exception("boom"));
    while (m_boxes.empty() || m_boxes.back().find("boom") == std::string::npos) {
        const std::optional<std::string> received = host->receiveMessageOn(5, scaledWaitMs());
        ASSERT_TRUE(received.has_value()) << "no box for the exception";
        noteBox(5, *received);
    }
    EXPECT_EQ(m_boxes.size(), 1u);
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_exception_box.png"));
    ASSERT_TRUE(screen.tap(kBoxOkX, kBoxOkY));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png"));
}

}  // namespace
}  // namespace hostlinkbb
