// What the machine keeps across its ends and what stays out of a host's reach, on the shipped data: the stitch
// counters after an orderly end and after a kill, the program's own data against scripts, a run-mode lock of a host
// that left.
#include "CHostLinkRun.h"

#include "CHostLinkClient.h"
#include "HostLinkFormat.h"
#include "SnapshotPicture.h"
#include "support/ScriptText.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace hostlinkbb {
namespace {

namespace fs = std::filesystem;
using testsupport::element;

constexpr std::int32_t kPresserFootIsUp = 54;
constexpr std::int32_t kStitchesTotal = 474;
constexpr std::int32_t kSewingStitches = 475;
constexpr std::int32_t kZrgStitches = 477;
// The panel's presser-foot button and pedal in the window (the channel-85 taps).
constexpr int kFootButtonX = 40, kFootButtonY = 700;
constexpr int kPedalX = 150, kPedalY = 650;
constexpr int kWantedStitches = 100;

std::string readBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Lines that a computer loaded far beyond its cores makes the machine write (its thread watchdog, the steppers'
// timing against their windows); every other Error line is a fault.
bool isLoadLine(const std::string& line)
{
    for (const char* text :
         {"has missed his deadline", "Exception: VXK_ThreadWatchdogDeadlineMissed", "UHD/Error/Default> Stepper used ",
          "UHD/Error/Default> Stepper running since ", "UHD/Error/Default> Stepper is still moving since "}) {
        if (line.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

std::vector<std::string> faultLines(const std::vector<std::string>& lines)
{
    std::vector<std::string> faults;
    for (const std::string& line : lines) {
        const bool error = line.find("/Error/") != std::string::npos || line.find("/FatalError/") != std::string::npos;
        if ((error && !isLoadLine(line)) || line.find("Please restart machine") != std::string::npos) {
            faults.push_back(line);
        }
    }
    return faults;
}

// The machine as a host talks to it: parameters on channel 1, scripts on 2, injections on 6, taps on 85.
class CHost {
public:
    CHost(std::unique_ptr<hostlink::CHostLinkClient> client, fs::path dataDirectory)
        : m_client(std::move(client)), m_dataDirectory(std::move(dataDirectory))
    {
    }

    bool isConnected() const { return m_client != nullptr; }
    hostlink::CHostLinkClient& client() { return *m_client; }

    // The value the machine tells for `id` ("4 <id> <value>"), asked on channel 1.
    std::optional<std::string> valueOf(std::int32_t id)
    {
        if (!m_client->sendMessage(1, hostlink::encodeLongs({1, id}))) {
            return std::nullopt;
        }
        return awaitValue(id);
    }
    std::optional<std::string> awaitValue(std::int32_t id)
    {
        const std::string head = "4 " + std::to_string(id) + " ";
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(kReplyLimitMs);
        while (std::chrono::steady_clock::now() < end) {
            const std::optional<std::string> message = m_client->receiveMessageOn(1, kReplyLimitMs);
            if (message.has_value() && message->size() >= 2 && message->compare(2, head.size(), head) == 0) {
                return message->substr(2 + head.size());
            }
        }
        return std::nullopt;
    }
    std::int32_t counter(std::int32_t id)
    {
        const std::optional<std::string> value = valueOf(id);
        return value.has_value() ? std::stoi(*value) : -1;
    }
    // A change request on channel 1, answered with the value the parameter then has.
    std::optional<std::string> change(std::int32_t id, std::int32_t value)
    {
        if (!m_client->sendMessage(1, hostlink::encodeLongs({3, id, value}))) {
            return std::nullopt;
        }
        return awaitValue(id);
    }
    bool tap(int x, int y)
    {
        return m_client->sendMessage(hostlink::kSnapshotChannel, hostlink::encodeTapRequest(x, y)) &&
               m_client->receiveMessageOn(hostlink::kSnapshotChannel, kReplyLimitMs).has_value();
    }
    // Runs `commands` as a composite from a script file of the data directory, started by the host on channel
    // 2; how it ended ("onCmdExecuterSuccessful", "onCmdExecuterFailed", ...).
    std::string run(const std::string& commands)
    {
        std::ofstream(m_dataDirectory / "keeps.xml")
            << "<root><CCmdComposite><Commands>" << commands << "</Commands></CCmdComposite></root>";
        const std::string object =
            "<OBJECT><CCmdComposite ID=\"0\" VERSION=\"0\"><Commands SIZE=\"1\"><Element "
            "TYPE=\"CCmdFromFile\"><FileName>\"keeps.xml\"</FileName></Element></Commands></CCmdComposite></OBJECT>";
        if (!m_client->sendMessage(2, hostlink::frameScript(object))) {
            return "not sent";
        }
        const std::optional<std::string> message = m_client->receiveMessageOn(2, 6 * kReplyLimitMs);
        const std::optional<std::string> result =
            message.has_value() ? hostlink::unframeScriptResponse(*message) : std::nullopt;
        if (!result.has_value()) {
            return "no answer";
        }
        for (const char* ending : {"onCmdExecuterSuccessful", "onCmdExecuterFailed"}) {
            if (result->find(ending) != std::string::npos) {
                return ending;
            }
        }
        return *result;
    }
    // Subscribes to the messages of `className`, forwarded on channel 5 and kept there for `awaitForwarded`.
    bool subscribe(const std::string& className)
    {
        m_client->keepMessagesOf(5);
        const std::optional<std::string> request =
            hostlink::encodeText("<CMessageReceiver ID=\"1 \" VERSION=\"0 \"><Register>1 </Register><MessageName>\"" +
                                 className + "\"</MessageName></CMessageReceiver>");
        // The subscription is in place once the refused injection sent after it is answered.
        const std::optional<std::string> refused = hostlink::encodeText("<CMessageSender/>");
        return request.has_value() && refused.has_value() && m_client->sendMessage(5, *request) &&
               m_client->sendMessage(6, *refused) && m_client->receiveMessageOn(6, kReplyLimitMs).has_value();
    }
    // Reads the forwarded messages until one holds every one of `parts`; false when none came within `limitMs`.
    bool awaitForwarded(const std::vector<std::string>& parts, int limitMs)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
        while (std::chrono::steady_clock::now() < end) {
            const std::optional<std::string> message = m_client->receiveMessageOn(5, 100);
            if (message.has_value() && std::all_of(parts.begin(), parts.end(), [&](const std::string& part) {
                    return message->find(part) != std::string::npos;
                })) {
                return true;
            }
        }
        return false;
    }
    bool inject(const std::string& type, const std::string& attributes)
    {
        const std::optional<std::string> text =
            hostlink::encodeText("<CMessageSender ID=\"1 \" VERSION=\"0 \"><Message TYPE=\"" + type + "\">" +
                                 attributes + "</Message></CMessageSender>");
        return text.has_value() && m_client->sendMessage(6, *text) &&
               m_client->receiveMessageOn(6, kReplyLimitMs).has_value();
    }

private:
    std::unique_ptr<hostlink::CHostLinkClient> m_client;
    fs::path m_dataDirectory;
};

// Two runs of the program: the first in a sandbox of its own, the second over the data directory the first left.
class MachineKeeps : public ::testing::Test {
protected:
    void TearDown() override
    {
        for (CHostLinkRun* run : {m_first.get(), &m_second}) {
            if (run != nullptr && run->run().isRunning()) {
                run->run().sendSignal(SIGTERM);
                run->run().waitForExit();
            }
        }
        for (CHostLinkRun* run : {m_first.get(), &m_second}) {
            for (const std::string& line : run != nullptr ? run->run().lines() : std::vector<std::string>{}) {
                EXPECT_EQ(line.find("Assertion failed! ("), std::string::npos) << line;
                if (::testing::Test::HasFailure()) {
                    std::fprintf(stderr, "program: %s\n", line.c_str());
                }
            }
        }
    }

    // Starts `run` and connects a host once the channels the tests use are open.
    static CHost connect(CHostLinkRun& run)
    {
        if (!run.start()) {
            ADD_FAILURE() << "the program did not start";
            return CHost(nullptr, {});
        }
        std::unique_ptr<hostlink::CHostLinkClient> client = run.connectHost();
        for (const std::uint8_t channel : {1, 2, 6, 85}) {
            if (client != nullptr && !CHostLinkRun::waitForChannel(*client, channel)) {
                ADD_FAILURE() << "channel " << int{channel} << " was not announced";
                return CHost(nullptr, {});
            }
        }
        if (client == nullptr) {
            ADD_FAILURE() << "no host link";
            return CHost(nullptr, {});
        }
        CHost host(std::move(client), run.run().dataDirectory());
        // The panel sews once the start has entered the first mode.
        const std::string sewing =
            host.run(element("CCmdMACCheckSystemMode", "<TimeoutMs>" + std::to_string(6 * kReplyLimitMs) +
                                                           "</TimeoutMs><RunMode>Sewing</RunMode><SubMode></SubMode>"));
        EXPECT_EQ(sewing, "onCmdExecuterSuccessful") << "the start did not enter Sewing";
        return host;
    }
    CHost startFirst()
    {
        m_first = std::make_unique<CHostLinkRun>();
        return connect(*m_first);
    }
    // Ends the first run with `signal` and starts the second over its data directory.
    CHost startAgainAfter(int signal)
    {
        EXPECT_TRUE(m_first->run().sendSignal(signal));
        const std::optional<blackbox::CExitStatus> status = m_first->run().waitForExit();
        EXPECT_TRUE(status.has_value());
        if (signal == SIGTERM) {
            EXPECT_TRUE(status.has_value() && status->exited && status->exitCode == 0);
        }
        fs::remove_all(m_second.run().dataDirectory());
        fs::copy(m_first->run().dataDirectory(), m_second.run().dataDirectory(),
                 fs::copy_options::recursive | fs::copy_options::copy_symlinks);
        return connect(m_second);
    }

    std::unique_ptr<CHostLinkRun> m_first;
    CHostLinkRun m_second;
};

// The user's walk: the foot down by the panel's button, the pedal pressed until at least 100 stitches are sewn.
// Answers the sewing stitch counter once the machine stands.
std::int32_t sewWithThePanel(CHost& host)
{
    // The main drive tells when the shaft starts (State 1) and when it stands again (State 0).
    EXPECT_TRUE(host.subscribe("CMsgUMSDriveState"));
    const std::int32_t before = host.counter(kSewingStitches);
    EXPECT_EQ(host.valueOf(kPresserFootIsUp), "1") << "the foot starts up";
    EXPECT_TRUE(host.tap(kFootButtonX, kFootButtonY));
    for (int wait = 0; wait < 50 && host.valueOf(kPresserFootIsUp) != "0"; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    std::int32_t sewn = before;
    // A press at a time. The counter is told when the machine stands, so it is read once the drive said so: read
    // while the shaft still turns, it would miss the stitches up to the stop (which the orderly end keeps).
    for (int press = 0; press < 8 && sewn - before < kWantedStitches; ++press) {
        EXPECT_TRUE(host.tap(kPedalX, kPedalY));
        const auto released = std::chrono::steady_clock::now() + std::chrono::milliseconds(6000);
        const bool started = host.awaitForwarded({"CMsgUMSDriveState", "<State>1 "}, 6000);
        std::this_thread::sleep_until(released);
        EXPECT_TRUE(host.tap(kPedalX, kPedalY));
        // The limit only bounds a broken run.
        if (started) {
            EXPECT_TRUE(host.awaitForwarded({"CMsgUMSDriveState", "<State>0 "}, 20 * kReplyLimitMs))
                << "the shaft did not stop";
        }
        // The counter the machine publishes at the stop may reach the host after the drive's word: a run that
        // started is read until its stitches show (the limit only bounds a broken run), then until two answers
        // agree, as answers and notices share channel 1.
        const std::int32_t pressed = sewn;
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(kReplyLimitMs);
        while (started && (sewn = host.counter(kSewingStitches)) == pressed && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        std::int32_t last = -1;
        for (int read = 0; read < 20 && (sewn = host.counter(kSewingStitches)) != last; ++read) {
            last = sewn;
        }
        // The foot control takes the pedal at rest before it takes a new press.
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
    }
    return sewn;
}

class StitchCounters : public MachineKeeps, public ::testing::WithParamInterface<int> {};

// Sewn stitches survive the orderly end (SIGTERM), which stores what was counted; a kill (SIGKILL) after the
// counters were last stored (here by a counter change a host asks for, which stores the record) loses nothing
// either. The next start tells the same counts.
TEST_P(StitchCounters, sewnStitchesAreThereAtTheNextStart)
{
    const int signal = GetParam();
    CHost first = startFirst();
    ASSERT_TRUE(first.isConnected());
    const std::int32_t before = first.counter(kSewingStitches);
    ASSERT_GE(before, 0);
    const std::int32_t sewn = sewWithThePanel(first);
    if (sewn - before < kWantedStitches &&
        m_first->run().waitForLine("has missed his deadline", std::chrono::milliseconds(1))) {
        // The thread watchdog stopped the machine: this computer is too loaded for it to sew.
        GTEST_SKIP() << "the thread watchdog stopped the machine: this computer is too loaded for it";
    }
    ASSERT_GE(sewn - before, kWantedStitches) << "the panel did not sew";
    const std::int32_t total = first.counter(kStitchesTotal);
    if (signal == SIGKILL) {
        // The store the change makes comes before its answer.
        const std::optional<std::string> regulator = first.valueOf(kZrgStitches);
        ASSERT_TRUE(regulator.has_value());
        ASSERT_EQ(first.change(kZrgStitches, std::stoi(*regulator)), regulator);
    }

    CHost second = startAgainAfter(signal);
    ASSERT_TRUE(second.isConnected());
    EXPECT_EQ(second.counter(kSewingStitches), sewn);
    EXPECT_EQ(second.counter(kStitchesTotal), total);
    EXPECT_EQ(faultLines(m_second.run().lines()), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Ends, StitchCounters, ::testing::Values(SIGTERM, SIGKILL),
                         [](const ::testing::TestParamInfo<int>& end) {
                             return end.param == SIGTERM ? std::string("orderlyEnd") : std::string("killAfterAStore");
                         });

// Every write of a host's script into what the machine reads at its start (configuration and script archives,
// the emulator network, the screen's pictures) is refused with its Error line and leaves the file as it was; the
// storage folders stay writable; the next start is clean.
TEST_F(MachineKeeps, theProgramsOwnData_isOutOfAScriptsReach_andTheNextStartIsClean)
{
    CHost first = startFirst();
    ASSERT_TRUE(first.isConnected());
    const fs::path data = m_first->run().dataDirectory();
    const std::vector<std::string> targets{"config.zip",      "startupscripts.zip",  "Emulator\\SimulatedMachine1.xml",
                                           "ui_graphics.zip", "config.zip|MAC1.xml", "emulator\\new.xml",
                                           "hoops.zip"};
    std::map<std::string, std::string> before;
    for (const char* file :
         {"config.zip", "startupscripts.zip", "Emulator/SimulatedMachine1.xml", "ui_graphics.zip", "hoops.zip"}) {
        before[file] = readBytes(data / file);
        ASSERT_FALSE(before[file].empty()) << file;
    }
    const auto writes = [](const std::string& path) {
        return std::vector<std::string>{
            element("CCmdFSAWriteFile", "<Path>" + path + "</Path><Data><e>49</e></Data>"),
            element("CCmdTCSWriteLogToTextfile", "<Filename>" + path + "</Filename>"),
            element("CCmdPARParametersToTextfile", "<Filename>" + path + "</Filename>"),
            element("CCmdFSAEEpromBackupSave", "<Path>" + path + "</Path>"),
        };
    };
    for (const std::string& target : targets) {
        for (const std::string& command : writes(target)) {
            EXPECT_EQ(first.run(command), "onCmdExecuterFailed") << command;
        }
    }
    EXPECT_TRUE(m_first->run().waitForLine("config.zip is a file the system keeps for itself"));
    EXPECT_TRUE(m_first->run().waitForLine("Emulator\\SimulatedMachine1.xml is a file the system keeps for itself"));
    for (const auto& [file, bytes] : before) {
        EXPECT_TRUE(readBytes(data / file) == bytes) << file << " changed";
    }
    EXPECT_FALSE(fs::exists(data / "Emulator" / "new.xml"));
    // The storage folders are the user's: a script writes there.
    for (const std::string& command : writes("PC_CARD\\settings.txt")) {
        EXPECT_EQ(first.run(command), "onCmdExecuterSuccessful") << command;
    }
    EXPECT_TRUE(fs::exists(data / "PC_CARD" / "settings.txt"));

    CHost second = startAgainAfter(SIGTERM);
    ASSERT_TRUE(second.isConnected());
    // Before the start's own change to its first mode and while it is under
    // way, the machine refuses another with a warning: the change is asked again.
    const auto changesUnderWay = [&] { return modeRefusalsForNow(m_second.run().lines()); };
    std::string toService;
    for (int attempt = 0; attempt < 20; ++attempt) {
        const auto refusedBefore = changesUnderWay();
        toService = second.run(element("CCmdMACChangeSystemMode", "<RunMode>Service</RunMode><SubMode>Idle</SubMode>") +
                               element("CCmdMACCheckSystemMode",
                                       "<TimeoutMs>10000</TimeoutMs><RunMode>Service</RunMode><SubMode></SubMode>"));
        if (toService != "onCmdExecuterFailed") {
            break;
        }
        // The warning's line may come after the answer.
        const auto end = std::chrono::steady_clock::now() + blackbox::scaledLimit(std::chrono::milliseconds(2000));
        while (changesUnderWay() == refusedBefore && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        if (changesUnderWay() == refusedBefore) {
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
    }
    EXPECT_EQ(toService, "onCmdExecuterSuccessful");
    EXPECT_EQ(faultLines(m_second.run().lines()), std::vector<std::string>{});
}

// A host that locks the run mode and leaves without unlocking: its lock is given back at once, so the machine
// changes modes again within 2 s.
TEST_F(MachineKeeps, aRunModeLockOfAHostThatLeaves_isGivenBack)
{
    CHost first = startFirst();
    ASSERT_TRUE(first.isConnected());
    const std::string toService =
        element("CCmdMACChangeSystemMode", "<RunMode>Service</RunMode><SubMode>Idle</SubMode>") +
        element("CCmdMACCheckSystemMode", "<TimeoutMs>2000</TimeoutMs><RunMode>Service</RunMode><SubMode></SubMode>");
    const std::string toSewing =
        element("CCmdMACChangeSystemMode", "<RunMode>Sewing</RunMode><SubMode>Default</SubMode>") +
        element("CCmdMACCheckSystemMode", "<TimeoutMs>2000</TimeoutMs><RunMode>Sewing</RunMode><SubMode></SubMode>");
    // Right after the start the mode may not be settled yet: the change is asked for until it is made.
    std::string changed;
    for (int attempt = 0; attempt < 20 && changed != "onCmdExecuterSuccessful"; ++attempt) {
        changed = first.run(toService);
    }
    ASSERT_EQ(changed, "onCmdExecuterSuccessful");
    ASSERT_TRUE(first.inject("CMsgMACLockSystemMode", "<Lock>1 </Lock>"));
    ASSERT_TRUE(first.inject("CMsgMACLockSystemMode", "<Lock>1 </Lock>"));
    ASSERT_TRUE(first.inject("CMsgMACLockSystemMode", "<Lock>0 </Lock>"));
    EXPECT_EQ(first.run(toSewing), "onCmdExecuterFailed") << "the host's lock holds";
    first.client().close();

    std::unique_ptr<hostlink::CHostLinkClient> client = m_first->connectHost();
    ASSERT_NE(client, nullptr);
    CHost second(std::move(client), m_first->run().dataDirectory());
    ASSERT_TRUE(CHostLinkRun::waitForChannel(second.client(), 2));
    EXPECT_EQ(second.run(toSewing), "onCmdExecuterSuccessful") << "the lock outlived its host";
    EXPECT_TRUE(m_first->run().waitForLine("The host left holding 1 run-mode lock(s): given back"));
    EXPECT_EQ(faultLines(m_first->run().lines()), std::vector<std::string>{});
}

}  // namespace
}  // namespace hostlinkbb
