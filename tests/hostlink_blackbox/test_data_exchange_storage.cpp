// The host's commands on channel 4 against the running program: machine mode, parameters, the storage devices' folders and files.
#include "HostLinkProgramTest.h"

#include "AdxFormat.h"
#include "HostLinkFormat.h"
#include "support/FileBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace hostlinkbb {
namespace {

namespace fs = std::filesystem;

// Runs the machine program on a prepared data directory and checks what a host gets back on
// channel 4, both as replies and as files on disk. A test hands its files to startWith, which
// writes them, starts the program, connects, acknowledges the start notification and probes until
// the exchange answers. After that ask and askRaw each send one framed request and take the next
// message on the channel as its reply, so a notification has to be read and acknowledged before
// the next request. Tests then compare the reply as a record tree or as bytes, and look at the
// folders to see what changed or stayed. The last test leaves startWith out and lets the host tool
// do the connecting and acknowledging.
constexpr std::uint8_t kParameterChannel = 1;
constexpr std::uint8_t kScriptChannel = 2;
// The parameter that is changed and watched through the data exchange and through channel 1. The
// host tool's test writes the same id as a plain 475 in its command line.
constexpr std::int32_t kStitchesTotalSewing = 475;
// Compared with the whole reply tree, so a reply with a further record or another code does not
// match.
const std::string kStatusTrue = "Status { Result \"true\" Message 0 }";

// The tree of a refusal with this code: statusFalse(5) gives Status { Result "false" Message 5 }.
// Tests compare the code too, so a request refused for another reason than the expected one fails.
std::string statusFalse(int code)
{
    return "Status { Result \"false\" Message " + std::to_string(code) + " }";
}

// The source is a path with its device, the destination only a name: the file is meant to stay in
// its folder. Tests pass destinations with separators on purpose to see them refused.
std::string renameRequest(const std::string& source, const std::string& destination)
{
    return hostlink::adxCommand(
        "RenameFile", hostlink::adxRecord("SourcePath", source) + hostlink::adxRecord("DestinationName", destination));
}

// Makes the missing parent folders first, because an ofstream does not create them. An existing
// file is replaced. The stream is a temporary, so the file is closed and complete when the
// function returns, before the program or the tool reads it.
void writeFile(const fs::path& path, const std::string& bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string readBytes(const fs::path& path)
{
    return testsupport::readFile(path);
}

// The names in a folder, sorted.
std::vector<std::string> namesIn(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // A directory iterator gives no fixed order; sorted, two listings can be compared with ==. The
    // order is by byte value, so "X.BIN" comes before "dealerdata.txt". Only names of this one
    // level are taken: a changed content or a change in a subfolder does not show.
    std::sort(names.begin(), names.end());
    return names;
}

class HostDataExchangeStorage : public HostLinkProgramTest {
protected:
    // Starts the program on a data directory with `files` (path below it,
    // bytes; a path ending in "/" is a folder), connects and acknowledges
    // the start notification. A test asserts that this went through: without
    // a program there is no host to ask.
    void startWith(const std::vector<std::pair<std::string, std::string>>& files)
    {
        for (const auto& [path, bytes] : files) {
            // The last character decides between folder and file, so a path must not be empty. It
            // must also be relative: joining an absolute path to data() would drop the data
            // directory and write elsewhere.
            if (path.back() == '/') {
                fs::create_directories(data() / path);
            } else {
                writeFile(data() / path, bytes);
            }
        }
        // The sewing screen's load at the start is traced: a test that
        // compares the data directory waits until it was taken.
        m_link.run().writeTraceLevels("CMsgSWCLoadNewCombination=4");
        ASSERT_TRUE(m_link.start());
        m_host = m_link.connectHost();
        ASSERT_NE(m_host, nullptr);
        ASSERT_TRUE(m_host->awaitChannel(hostlink::kDataExchangeChannel, kAnnounceLimitMs));
        // A host connected at once receives the start notification; a
        // command sent before it is acknowledged would be dropped.
        const std::optional<std::string> first = m_host->receiveMessageOn(hostlink::kDataExchangeChannel, 30000);
        ASSERT_TRUE(first.has_value()) << "no start notification";
        ASSERT_EQ(hostlink::describeAdx(*first)->name, "MachineState");
        ASSERT_TRUE(m_host->sendMessage(hostlink::kDataExchangeChannel, hostlink::adxAcknowledge()));
        // On a loaded machine an acknowledgement that comes late leaves the
        // service offline for a moment, and what comes meanwhile may go
        // unanswered: the tests begin once a probe is answered.
        bool answered = false;
        // Up to ten probes, each waiting up to 3 s for a message. A lost probe costs one round;
        // ten lost ones end in the assertion below after about 30 s.
        for (int attempt = 0; attempt < 10 && !answered; ++attempt) {
            ASSERT_TRUE(m_host->sendMessage(hostlink::kDataExchangeChannel, hostlink::adxCommand("GetMachineMode")));
            while (const std::optional<std::string> reply =
                       m_host->receiveMessageOn(hostlink::kDataExchangeChannel, 3000)) {
                const std::optional<hostlink::SAdxMessage> described = hostlink::describeAdx(*reply);
                // A notification can arrive in place of the probe's reply. It is acknowledged and
                // the same round reads on, since the reply may still follow; sending a new probe
                // at once could leave two replies, and a later request would then read the wrong
                // one.
                if (described && hostlink::isAdxNotification(described->name)) {
                    ASSERT_TRUE(m_host->sendMessage(hostlink::kDataExchangeChannel, hostlink::adxAcknowledge()));
                    continue;
                }
                // A reply other than MachineMode, such as a refusal, leaves answered false and
                // ends the round, so the next attempt probes again.
                answered = described && described->name == "MachineMode";
                break;
            }
        }
        ASSERT_TRUE(answered) << "the data exchange answers no probe";
        // The sewing controller stores the first pattern's settings when it
        // takes the start's load: the tests compare the data directory after.
        ASSERT_TRUE(m_link.run().waitForLine("SWC: processed"));
    }
    fs::path data() { return m_link.run().dataDirectory(); }

    // The whole reply to `message`, as bytes.
    std::optional<std::string> askRaw(const std::string& message)
    {
        // No value stands for both a failed send and a reply that did not come in time. The reply
        // is simply the next message on the channel and is not matched to the request, so nothing
        // unread may be left there before the call.
        if (!m_host->sendMessage(hostlink::kDataExchangeChannel, message)) {
            return std::nullopt;
        }
        return m_host->receiveMessageOn(hostlink::kDataExchangeChannel, kReplyLimitMs);
    }
    // The reply to `message` as a record tree.
    std::string ask(const std::string& message)
    {
        // The two texts in brackets are no record trees and so equal no expected reply. A test's
        // comparison then fails and prints which of the two happened, without a separate check for
        // a missing reply.
        const std::optional<std::string> reply = askRaw(message);
        if (!reply) {
            return "(no reply)";
        }
        const std::optional<hostlink::SAdxMessage> described = hostlink::describeAdx(*reply);
        return described ? described->tree : "(not a record)";
    }
    bool runScript(const std::string& commands)
    {
        // Wraps the commands into one composite, so that several elements run as a single script
        // with a single response.
        const std::string text = "<root><CCmdComposite><Commands>" + commands + "</Commands></CCmdComposite></root>";
        if (!m_host->awaitChannel(kScriptChannel, kAnnounceLimitMs) ||
            !m_host->sendMessage(kScriptChannel, hostlink::frameScript(text))) {
            return false;
        }
        const std::optional<std::string> response = m_host->receiveMessageOn(kScriptChannel, 20000);
        // A response that is missing or cannot be unframed counts as a failure, the same as one
        // that does not report success.
        const std::optional<std::string> result = response ? hostlink::unframeScriptResponse(*response) : std::nullopt;
        return result && result->find("onCmdExecuterSuccessful") != std::string::npos;
    }
    std::size_t adxErrors()
    {
        // Counts from the program's start, so a test takes the number before its requests and
        // looks at the difference. Only lines holding "ADX/Error" count; the exchange's warnings
        // do not.
        std::size_t count = 0;
        for (const std::string& line : m_link.run().lines()) {
            if (line.find("ADX/Error") != std::string::npos) {
                ++count;
            }
        }
        return count;
    }

    // Null until startWith has connected; ask, askRaw and runScript use it without a check.
    std::unique_ptr<hostlink::CHostLinkClient> m_host;
};

TEST_F(HostDataExchangeStorage, getMachineMode_answersSewing_andServiceAfterTheModeChange)
{
    ASSERT_NO_FATAL_FAILURE(startWith({}));
    const std::string body = hostlink::adxRecord("GetMachineMode", "");
    // Pins the record layout: the name's length as four bytes, lowest first (14 is 0e000000), the
    // name, then the value's length, here zero. An error shared by encoder and decoder would not
    // show in the tree comparisons alone.
    EXPECT_EQ(hostlink::toHex(body), "0e000000" + hostlink::toHex("GetMachineMode") + "00000000");
    const std::optional<std::string> reply = askRaw(hostlink::frameAdx(body));
    ASSERT_TRUE(reply.has_value());
    // 8 bytes of header, then 67 of body: MachineMode takes 4 + 11 + 4 = 19, Mode with "Sewing" 4
    // + 4 + 4 + 6 = 18, EbyRunningAllowed with "false" 4 + 17 + 4 + 5 = 30.
    EXPECT_EQ(reply->size(), 8U + 67U);
    EXPECT_EQ(hostlink::describeAdx(*reply)->tree, "MachineMode { Mode \"Sewing\" EbyRunningAllowed \"false\" }");
    // The second command waits for the new mode, so the script succeeds only once the change is
    // done. Asking right after the first command alone could still be answered with the old mode.
    ASSERT_TRUE(
        runScript("<Element v=\"CCmdMACChangeSystemMode\"><RunMode>Service</RunMode><SubMode></SubMode>"
                  "</Element><Element v=\"CCmdMACCheckSystemMode\"><TimeoutMs>30000</TimeoutMs>"
                  "<RunMode>Service</RunMode><SubMode></SubMode></Element>"));
    EXPECT_EQ(ask(hostlink::adxCommand("GetMachineMode")),
              "MachineMode { Mode \"Service\" EbyRunningAllowed \"false\" }");
}

TEST_F(HostDataExchangeStorage, parameters_changedByTheHost_andWatchedUntilRemoved)
{
    ASSERT_NO_FATAL_FAILURE(startWith({}));
    const std::string notified = hostlink::encodeText("4 475 1234").value_or("");
    ASSERT_TRUE(m_host->awaitChannel(kParameterChannel, kAnnounceLimitMs));
    // Subscribes on channel 1, which answers at once. That answer is taken off here, or it would
    // be read below as the notification of the change.
    ASSERT_TRUE(m_host->sendMessage(kParameterChannel, hostlink::encodeLongs({1, kStitchesTotalSewing})));
    ASSERT_TRUE(m_host->receiveMessageOn(kParameterChannel, kReplyLimitMs).has_value());

    EXPECT_EQ(ask(hostlink::adxCommand("ChangeParameter", hostlink::adxIntRecord("Id", kStitchesTotalSewing) +
                                                              hostlink::adxRecord("Value", "1234"))),
              kStatusTrue);
    // A change made on channel 4 also reaches the subscriber on channel 1, so both channels work
    // on the same parameter.
    EXPECT_EQ(m_host->receiveMessageOn(kParameterChannel, kReplyLimitMs), std::optional<std::string>(notified));
    // An Id of two bytes where an integer record carries four is refused, not filled up.
    const std::optional<std::string> shortId = askRaw(hostlink::adxCommand(
        "ChangeParameter", hostlink::adxRecord("Id", "\x01\x02") + hostlink::adxRecord("Value", "1")));
    ASSERT_TRUE(shortId.has_value());
    // The body is 52 bytes: Status 4 + 6 + 4 = 14, Result with "false" 4 + 6 + 4 + 5 = 19, Message
    // with a four-byte number 4 + 7 + 4 + 4 = 19.
    EXPECT_EQ(shortId->size(), 8U + 52U);
    EXPECT_EQ(hostlink::describeAdx(*shortId)->tree, statusFalse(5));
    // Without an Id the request is still answered with true; the silence checked below shows that
    // nothing was changed by it.
    EXPECT_EQ(ask(hostlink::adxCommand("ChangeParameter", hostlink::adxRecord("Value", "1"))), kStatusTrue);
    // 65536 + 475 = 66011 has 475 in its low 16 bits. A program that cut the id to 16 bits would
    // accept it and set the parameter to 99.
    EXPECT_EQ(ask(hostlink::adxCommand("ChangeParameter", hostlink::adxIntRecord("Id", 65536 + kStitchesTotalSewing) +
                                                              hostlink::adxRecord("Value", "99"))),
              statusFalse(5));
    EXPECT_FALSE(m_host->receiveMessageOn(kParameterChannel, kQuietMs * 2).has_value()) << "nothing changed";

    auto watch = [&](const std::string& action) {
        return ask(hostlink::adxCommand(
            "ParameterRequest",
            hostlink::adxIntRecord("ParameterId", kStitchesTotalSewing) + hostlink::adxRecord("Action", action)));
    };
    // "watch" is the host tool's word, not an action of the protocol: the accepted ones here are
    // "notify" and "remove".
    EXPECT_EQ(watch("watch"), statusFalse(1));
    EXPECT_EQ(ask(hostlink::adxCommand("ParameterRequest", hostlink::adxRecord("ParameterId", "\x01\x02") +
                                                               hostlink::adxRecord("Action", "notify"))),
              statusFalse(5));
    EXPECT_EQ(watch("notify"), kStatusTrue);
    // The change comes in on channel 1 and its notification goes out on channel 4, the opposite
    // way to the change above. 1235 differs from the current 1234, so it is a real change.
    ASSERT_TRUE(m_host->sendMessage(kParameterChannel, hostlink::encodeLongs({3, kStitchesTotalSewing, 1235})));
    const std::optional<std::string> data = m_host->receiveMessageOn(hostlink::kDataExchangeChannel, kReplyLimitMs);
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(hostlink::describeAdx(*data)->tree, "ParameterData { Parameter { Id 475 Value \"1235 \" } }");
    // Has to come before the next request: while the notification is unacknowledged, that request
    // would be taken for the missing acknowledgement.
    ASSERT_TRUE(m_host->sendMessage(hostlink::kDataExchangeChannel, hostlink::adxAcknowledge()));
    EXPECT_EQ(watch("remove"), kStatusTrue);
    // Again a new value, so the silence on channel 4 comes from the removed watch and not from an
    // unchanged parameter.
    ASSERT_TRUE(m_host->sendMessage(kParameterChannel, hostlink::encodeLongs({3, kStitchesTotalSewing, 1236})));
    EXPECT_FALSE(m_host->receiveMessageOn(hostlink::kDataExchangeChannel, kQuietMs * 2).has_value());
}

TEST_F(HostDataExchangeStorage, directoryAndDeviceList_showTheFolderDevices)
{
    ASSERT_NO_FATAL_FAILURE(
        startWith({{"PC_CARD/x.exp", std::string(12, 'x')}, {"PC_CARD/a.txt", "abc"}, {"PC_CARD/Sub/in.txt", "1"}}));
    const std::string root = ask(hostlink::adxPathCommand("DirectoryRequest", "PC_CARD"));
    // A trailing separator of either kind names the same folder and gives the identical listing.
    for (const char* path : {"PC_CARD/", "PC_CARD\\"}) {
        EXPECT_EQ(ask(hostlink::adxPathCommand("DirectoryRequest", path)), root) << path;
    }
    // Searching backwards from position 0 can match only at the start: the folder itself, as ".",
    // comes first.
    EXPECT_EQ(root.rfind("DirectoryInfo { Directory { Name \".\" ReadOnly \"false\" } ", 0), 0U) << root;
    const std::size_t sub = root.find("Directory { Name \"Sub\" ReadOnly \"false\" }");
    const std::size_t design = root.find("File { Name \"x.exp\" Size \"12\" Type \"design\" ReadOnly \"false\" }");
    const std::size_t text = root.find("File { Name \"a.txt\" Size \"3\" Type \"unknown\" ReadOnly \"false\" }");
    EXPECT_NE(sub, std::string::npos) << root;
    EXPECT_NE(design, std::string::npos) << root;
    EXPECT_NE(text, std::string::npos) << root;
    // The order of the two files is left open; only the folder has to come before the earlier of
    // them.
    EXPECT_LT(sub, std::min(design, text)) << "folders before files";
    EXPECT_EQ(ask(hostlink::adxPathCommand("DirectoryRequest", "PC_CARD/Sub")),
              "DirectoryInfo { Directory { Name \".\" ReadOnly \"false\" } "
              "File { Name \"in.txt\" Size \"1\" Type \"unknown\" ReadOnly \"false\" } }");
    // A missing folder on a known device and an unknown device are told apart by their codes, 17
    // and 20.
    EXPECT_EQ(ask(hostlink::adxPathCommand("DirectoryRequest", "PC_CARD/Missing")), statusFalse(17));
    EXPECT_EQ(ask(hostlink::adxPathCommand("DirectoryRequest", "NOPE")), statusFalse(20));

    const std::string devices = ask(hostlink::adxCommand("GetDeviceList"));
    std::size_t last = 0;
    // The quotes belong to the searched text. Without the closing one, PC_CARD would also be found
    // in the entry of PC_CARD/Backup.
    for (const char* name : {"\"PC_CARD\"", "\"PC_CARD/Backup\"", "\"EBY_PC_CARD\"", "\"SEW_PC_CARD\""}) {
        const std::size_t at = devices.find(std::string("Device { Name ") + name + " Available \"true\" FreeSpace \"");
        EXPECT_NE(at, std::string::npos) << name << " in " << devices;
        // Positions must not go down, which fixes the order of the list. A device that is missing
        // sets last to npos, so the devices after it fail as well; the first failure is the one to
        // read.
        EXPECT_GE(at, last) << name << " in order";
        last = at;
    }
}

TEST_F(HostDataExchangeStorage, deleteAndExists_removeFilesAndEmptyFoldersOnly)
{
    ASSERT_NO_FATAL_FAILURE(startWith({{"PC_CARD/x.exp", "x"},
                                       {"PC_CARD/a/keep.txt", "k"},
                                       {"EBY_PC_CARD/FULL/d.exp", "d"},
                                       {"EBY_PC_CARD/EMPTY/", ""}}));
    // The file on disk is x.exp: deleting finds it whatever the case of the name. The same request
    // again is answered with 16, as the file is now gone.
    EXPECT_EQ(ask(hostlink::adxPathCommand("DeleteFile", "PC_CARD/X.exp")), kStatusTrue);
    EXPECT_FALSE(fs::exists(data() / "PC_CARD/x.exp"));
    EXPECT_EQ(ask(hostlink::adxPathCommand("DeleteFile", "PC_CARD/X.exp")), statusFalse(16));
    // The two devices refuse for different reasons: PC_CARD answers 25, while the embroidery card
    // answers 24 for a folder that still holds a file and does delete an empty one.
    EXPECT_EQ(ask(hostlink::adxPathCommand("DeleteFolder", "PC_CARD/a")), statusFalse(25));
    EXPECT_TRUE(fs::exists(data() / "PC_CARD/a/keep.txt"));
    EXPECT_EQ(ask(hostlink::adxPathCommand("DeleteFolder", "EBY_PC_CARD/full")), statusFalse(24));
    EXPECT_TRUE(fs::exists(data() / "EBY_PC_CARD/FULL/d.exp"));
    EXPECT_EQ(ask(hostlink::adxPathCommand("DeleteFolder", "EBY_PC_CARD/EMPTY")), kStatusTrue);
    EXPECT_FALSE(fs::exists(data() / "EBY_PC_CARD/EMPTY"));
    // The file is there, yet the answer is false, since this device does not answer the question.
    // The reply gives the file name in capitals and leaves the folder part as it was asked.
    EXPECT_EQ(ask(hostlink::adxPathCommand("FileExist", "PC_CARD/a/keep.txt")),
              "FileExistResult { FileName \"PC_CARD/a/KEEP.TXT\" FileFound \"false\" }");
}

TEST_F(HostDataExchangeStorage, renameFile_onAFolderDevice_isRefusedByTheDevice_andBadNamesChangeNothing)
{
    ASSERT_NO_FATAL_FAILURE(startWith({{"PC_CARD/x.exp", "x"}, {"PC_CARD/y.exp", "y"}}));
    const std::vector<std::string> before = namesIn(data() / "PC_CARD");
    const std::vector<std::string> dataBefore = namesIn(data());
    // Two refusals with different codes: a free name gets 15 from the device, but Y.exp gets 14
    // because y.exp is there. The taken name is thus noticed first, and without regard to case.
    EXPECT_EQ(ask(renameRequest("PC_CARD/x.exp", "z.exp")), statusFalse(15));
    EXPECT_EQ(ask(renameRequest("PC_CARD/x.exp", "Y.exp")), statusFalse(14));
    const std::size_t errorsBefore = adxErrors();
    for (const char* destination : {"../../z", "a/b", "."}) {
        EXPECT_EQ(ask(renameRequest("PC_CARD/x.exp", destination)), statusFalse(23)) << destination;
    }
    // The program's lines are read as they come. A host's repeated mistakes
    // write at most a line a second: the first is written at once.
    EXPECT_TRUE(m_link.run().waitForLine("the new name \"../../z\" is not one name of a folder"));
    // At least the first of the three refusals is written; the other two may fall into the same
    // second and be left out, so the count lies between one and three.
    EXPECT_GE(adxErrors(), errorsBefore + 1);
    EXPECT_LE(adxErrors(), errorsBefore + 3);
    EXPECT_EQ(namesIn(data() / "PC_CARD"), before);
    EXPECT_EQ(namesIn(data()), dataBefore);
    // PC_CARD/../../z would land here, beside the data directory, where the two listings above do
    // not look.
    EXPECT_FALSE(fs::exists(data().parent_path() / "z"));
}

TEST_F(HostDataExchangeStorage, aFloodOfBadNames_isAnsweredEveryTime_andWritesAtMostALineASecond)
{
    ASSERT_NO_FATAL_FAILURE(startWith({{"PC_CARD/x.exp", "x"}}));
    const std::vector<std::string> before = namesIn(data() / "PC_CARD");
    const std::size_t errorsBefore = adxErrors();
    constexpr int kRequests = 300;
    const auto start = std::chrono::steady_clock::now();
    int refused = 0;
    for (int i = 0; i < kRequests; ++i) {
        // Each request has its own name, so the line waited for below can only belong to the first
        // one, "../0".
        refused += ask(renameRequest("PC_CARD/x.exp", "../" + std::to_string(i))) == statusFalse(23) ? 1 : 0;
    }
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(refused, kRequests) << "every request is answered";
    EXPECT_TRUE(m_link.run().waitForLine("the new name \"../0\" is not one name of a folder"));
    const std::size_t written = adxErrors() - errorsBefore;
    EXPECT_GE(written, 1U);
    // The cast drops the fraction of the last second. After 2.9 s it gives 2, while lines at 0, 1
    // and 2 s make three; the added 2 covers the first line and the partial second.
    EXPECT_LE(written, static_cast<std::size_t>(seconds) + 2U) << "in " << seconds << " s";
    EXPECT_EQ(namesIn(data() / "PC_CARD"), before);
}

TEST_F(HostDataExchangeStorage, storeFolder_makesFoldersOnTheEmbroideryCard_andObjectsGoBackUnchanged)
{
    ASSERT_NO_FATAL_FAILURE(
        startWith({{"PC_CARD/x.exp", "x"}, {"EBY_PC_CARD/OBJ/d.exp", "d"}, {"EBY_PC_CARD/OBJ/d.inf", "info"}}));
    const std::vector<std::string> dataBefore = namesIn(data());
    auto storeFolder = [&](const std::string& path) {
        return ask(hostlink::adxCommand("StoreFolder", hostlink::adxRecord("Path", path)));
    };
    // Making a folder is refused on PC_CARD but works on the embroidery card, where the name is
    // stored in capitals: "new" becomes NEW.
    EXPECT_EQ(storeFolder("PC_CARD/x"), statusFalse(25));
    EXPECT_EQ(storeFolder("EBY_PC_CARD/new"), kStatusTrue);
    EXPECT_TRUE(fs::is_directory(data() / "EBY_PC_CARD/NEW"));
    // Only the last folder of a path is made; a missing parent is an error. ".." gets the same
    // code and leaves the data directory's names as they were.
    EXPECT_EQ(storeFolder("EBY_PC_CARD/Missing/new"), statusFalse(17));
    EXPECT_EQ(storeFolder("EBY_PC_CARD/.."), statusFalse(17));
    EXPECT_EQ(namesIn(data()), dataBefore);
    EXPECT_EQ(ask(hostlink::adxPathCommand("LoadIcon", "PC_CARD/x.exp")), statusFalse(18));

    const std::optional<std::string> loaded = askRaw(hostlink::adxCommand(
        "LoadObject", hostlink::adxRecord("ClassName", "EBY_PC_CARD") + hostlink::adxRecord("ObjectName", "OBJ")));
    ASSERT_TRUE(loaded.has_value());
    // What comes before the object's text: 8 bytes of header, 18 for LoadResult and 17 for Valid
    // with "true", 43 in all. The header is left out of the comparison because its length also
    // counts the text that follows in the real reply.
    const std::string head =
        hostlink::frameAdx(hostlink::adxRecord("LoadResult", hostlink::adxRecord("Valid", "true")));
    ASSERT_EQ(loaded->substr(8, head.size() - 8), head.substr(8)) << hostlink::toHex(*loaded);
    const std::string text = loaded->substr(head.size());
    EXPECT_EQ(text.rfind("<OBJECT>\r\n<SRC_INFO ID=\"", 0), 0U) << text;
    EXPECT_NE(text.find("<DataItem name=\"d.exp\">"), std::string::npos) << text;
    // The text goes back as it came, placed after the record within the same frame. Storing onto
    // the existing object is accepted, unlike StoreFile onto an existing name.
    EXPECT_EQ(
        ask(hostlink::frameAdx(hostlink::adxRecord("StoreObject", hostlink::adxRecord("ClassName", "EBY_PC_CARD") +
                                                                      hostlink::adxRecord("ObjectName", "OBJ")) +
                               text)),
        kStatusTrue);
    const std::optional<std::string> again = askRaw(hostlink::adxCommand(
        "LoadObject", hostlink::adxRecord("ClassName", "EBY_PC_CARD") + hostlink::adxRecord("ObjectName", "OBJ")));
    ASSERT_TRUE(again.has_value());
    // The second load must give the same text byte for byte, so storing neither lost nor added an
    // item.
    EXPECT_EQ(again->substr(head.size()), text);
    EXPECT_EQ(readBytes(data() / "EBY_PC_CARD/OBJ/d.exp"), "d");
}

std::string storeRequest(const std::string& path, const std::string& bytes, const std::string& action = "")
{
    // The file's bytes follow the record inside the frame and are not a record themselves. Action
    // is left out when empty, which is a different request from one with an empty Action record.
    return hostlink::frameAdx(
        hostlink::adxRecord("StoreFile", hostlink::adxRecord("Path", path) +
                                             (action.empty() ? "" : hostlink::adxRecord("Action", action))) +
        bytes);
}

TEST_F(HostDataExchangeStorage, storeFileAndLoadFile_carryTheFilesBytesUnchanged)
{
    ASSERT_NO_FATAL_FAILURE(startWith({{"EBY_PC_CARD/d.exp", "design"}, {"EBY_PC_CARD/d.inf", "information"}}));
    std::string bytes;
    // 7 is odd, so 256 bytes in a row run through all byte values, among them zero and the line
    // ends. A text conversion or a stop at a zero byte on the way would change the file.
    for (int i = 0; i < 1000; ++i) {
        bytes.push_back(static_cast<char>(i * 7));
    }
    EXPECT_EQ(ask(storeRequest("PC_CARD/x.bin", bytes)), kStatusTrue);
    EXPECT_EQ(readBytes(data() / "PC_CARD/X.BIN"), bytes);
    const std::string head = hostlink::adxRecord(
        "LoadResult", hostlink::adxRecord("FileName", "X.BIN") + hostlink::adxRecord("Valid", "true") +
                          hostlink::adxRecord("Type", "unknown") + hostlink::adxRecord("ReadOnly", "false"));
    // Compared as bytes, because the tree tells only how many bytes follow the records, not which.
    EXPECT_EQ(askRaw(hostlink::adxPathCommand("LoadFile", "PC_CARD/x.bin")),
              std::optional<std::string>(hostlink::frameAdx(head + bytes)));
    EXPECT_EQ(ask(storeRequest("PC_CARD/empty.bin", "")), kStatusTrue);
    // An empty file is valid: the tree has no "+ n bytes" at its end, since nothing follows the
    // records.
    EXPECT_EQ(ask(hostlink::adxPathCommand("LoadFile", "PC_CARD/EMPTY.bin")),
              "LoadResult { FileName \"EMPTY.BIN\" Valid \"true\" Type \"unknown\" ReadOnly \"false\" }");

    // X.bin and the stored X.BIN are the same name, so the request is refused and the first
    // content stays.
    EXPECT_EQ(ask(storeRequest("PC_CARD/X.bin", "other")), statusFalse(14));
    EXPECT_EQ(readBytes(data() / "PC_CARD/X.BIN"), bytes);
    EXPECT_EQ(ask(storeRequest("PC_CARD/Missing/y.bin", "y")), statusFalse(17));
    EXPECT_EQ(ask(hostlink::adxPathCommand("LoadFile", "PC_CARD/none.bin")), statusFalse(16));
    // NOPE is an unknown device and gets 20; a path that starts with the separator names no device
    // and gets 21.
    EXPECT_EQ(ask(storeRequest("NOPE/y.bin", "y")), statusFalse(20));
    EXPECT_EQ(ask(storeRequest("/y.bin", "y")), statusFalse(21));
    const std::vector<std::string> dataBefore = namesIn(data());
    const std::vector<std::string> sandboxBefore = namesIn(data().parent_path());
    // Names that lead out of the folder or hold a control character. The octal escape ends after
    // three digits, so the b stays a letter; written as \x01b it would be read into the number.
    for (const char* path : {"PC_CARD/..", "PC_CARD/../x", "PC_CARD/a\001b"}) {
        EXPECT_EQ(ask(storeRequest(path, "z")), statusFalse(17)) << path;
    }
    EXPECT_EQ(namesIn(data()), dataBefore);
    EXPECT_EQ(namesIn(data().parent_path()), sandboxBefore);
    // The shipped folders ("AppData" holds the help pages), the sample dealer data and the two stored files.
    EXPECT_EQ(namesIn(data() / "PC_CARD"),
              (std::vector<std::string>{"AppData", "Backup", "EMPTY.BIN", "X.BIN", "dealerdata.txt"}));

    // The information comes from d.inf, the file of the same name beside the design. The 6 bytes
    // after the records are the content, "design".
    EXPECT_EQ(ask(hostlink::adxPathCommand("LoadFile", "EBY_PC_CARD/d.exp")),
              "LoadResult { FileName \"d.exp\" Valid \"true\" Type \"design\" ReadOnly \"false\" DesignInfo "
              "\"information\" } + 6 bytes");
    // The refused "stitchout" must not have switched the machine to another mode, which the next
    // request checks.
    EXPECT_EQ(ask(storeRequest("EBY_PC_CARD/s.exp", "stitches", "stitchout")), statusFalse(25));
    EXPECT_EQ(ask(hostlink::adxCommand("GetMachineMode")),
              "MachineMode { Mode \"Sewing\" EbyRunningAllowed \"false\" }");
}

// Whether a file exists is answered by the user designs only: for a design
// stored there, whatever the case of the name asked for.
TEST_F(HostDataExchangeStorage, fileExist_findsADesignStoredInTheUserDesigns)
{
    ASSERT_NO_FATAL_FAILURE(startWith({{"EBY_PC_CARD/rose.exp", "card"}}));
    // Asked before storing, so the true below is caused by the StoreFile and not by a design that
    // was there from the start.
    EXPECT_EQ(ask(hostlink::adxPathCommand("FileExist", "EmbroideryUserDesigns/rose.exp")),
              "FileExistResult { FileName \"EmbroideryUserDesigns/ROSE.EXP\" FileFound \"false\" }");
    EXPECT_EQ(ask(storeRequest("EmbroideryUserDesigns/rose.exp", "design")), kStatusTrue);
    EXPECT_EQ(ask(hostlink::adxPathCommand("FileExist", "EmbroideryUserDesigns/Rose.exp")),
              "FileExistResult { FileName \"EmbroideryUserDesigns/ROSE.EXP\" FileFound \"true\" }");
    EXPECT_EQ(ask(hostlink::adxPathCommand("FileExist", "EmbroideryUserDesigns/tulip.exp")),
              "FileExistResult { FileName \"EmbroideryUserDesigns/TULIP.EXP\" FileFound \"false\" }");
    // The folder part counts too: rose.exp exists in the device's root, but not below a missing
    // folder, and the answer is a plain false, not an error code.
    EXPECT_EQ(ask(hostlink::adxPathCommand("FileExist", "EmbroideryUserDesigns/Missing/rose.exp")),
              "FileExistResult { FileName \"EmbroideryUserDesigns/Missing/ROSE.EXP\" FileFound \"false\" }");
    // Other devices never answer true, not even for a file they hold.
    EXPECT_EQ(ask(hostlink::adxPathCommand("FileExist", "EBY_PC_CARD/rose.exp")),
              "FileExistResult { FileName \"EBY_PC_CARD/ROSE.EXP\" FileFound \"false\" }");
}

// The host tool waits for each command's reply before it sends the next.
// Right after the start the machine's start notification may come late: a
// command sent before it is acknowledged would be dropped, so the tool
// waits until it has acknowledged it ("notified"), however long a slow
// program takes; a quiet time would not do.
TEST_F(HostDataExchangeStorage, theHostTool_runsDataExchangeCommandsOneAfterTheOther)
{
    // The files must be in place before the start. This test connects no host of its own, so
    // m_host stays null and the helpers that ask through it cannot be used here.
    writeFile(data() / "PC_CARD/x.exp", "x");
    writeFile(data() / "EBY_PC_CARD/OBJ/d.exp", "d");
    const fs::path objectFile = m_link.run().sandbox() / "object.txt";
    const fs::path storedFile = m_link.run().sandbox() / "stored.bin";
    const fs::path copyFile = m_link.run().sandbox() / "copy.bin";
    // The length is given because the text begins with a zero byte and would otherwise be empty: 3
    // control bytes and 7 characters make 10.
    writeFile(storedFile, std::string("\0\1\2 stored", 10));
    ASSERT_TRUE(m_link.start());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    auto listening = [&] {
        const std::vector<SListener> listeners = m_link.listeners();
        return std::any_of(listeners.begin(), listeners.end(),
                           [&](const SListener& listener) { return listener.port == m_link.port(); });
    };
    // The tool is started once, so the port has to be open before. After 20 s the loop gives up
    // and the assertion below reports it.
    while (!listening() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ASSERT_TRUE(listening());
    const CHostLinkRun::SToolRun tool = m_link.runHostTool(
        // The change of a watched parameter comes as a notification after
        // the change's reply; a command the host sends while one is on its
        // way is taken for the (missing) acknowledgement, so the tool waits
        // for it first. 30 s only bound a broken run.
        "notified 30000 mode watch 475 setparam 475 77 notified 30000 dir PC_CARD exists PC_CARD/x.exp"
        " rename PC_CARD/x.exp y.exp delete PC_CARD/x.exp mkdir EBY_PC_CARD/made"
        " load-object EBY_PC_CARD OBJ " +
        objectFile.string() + " store-object EBY_PC_CARD OBJ " + objectFile.string() + " store " + storedFile.string() +
        " PC_CARD/t.bin load PC_CARD/t.bin " + copyFile.string());
    const std::string& output = tool.output;
    EXPECT_EQ(tool.exitStatus, 0) << output;
    std::size_t last = 0;
    // The two equal Status replies belong to watch and setparam, the refusal with 15 to rename,
    // the last one to delete. The replies to mkdir and the object and file commands are checked by
    // their effects below.
    for (const char* reply :
         {"adx MachineMode { Mode \"Sewing\" EbyRunningAllowed \"false\" }\n",
          "adx Status { Result \"true\" Message 0 }\n", "adx Status { Result \"true\" Message 0 }\n",
          "adx DirectoryInfo { Directory { Name \".\" ReadOnly \"false\" }",
          "adx FileExistResult { FileName \"PC_CARD/X.EXP\" FileFound \"false\" }\n",
          "adx Status { Result \"false\" Message 15 }\n", "adx Status { Result \"true\" Message 0 }\n"}) {
        const std::size_t at = output.find(reply, last);
        EXPECT_NE(at, std::string::npos) << reply << " in\n" << output;
        // The search goes on one character after the last match, so equal replies must appear as
        // often as they are listed, and in this order. After a miss it goes on from the old place,
        // so one missing reply does not fail the rest.
        last = at == std::string::npos ? last : at + 1;
    }
    EXPECT_FALSE(fs::exists(data() / "PC_CARD/x.exp"));
    EXPECT_TRUE(fs::is_directory(data() / "EBY_PC_CARD/MADE"));
    EXPECT_EQ(readBytes(objectFile).rfind("<OBJECT>\r\n", 0), 0U) << output;
    EXPECT_NE(output.find(" bytes written to " + objectFile.string()), std::string::npos) << output;
    // Checks both directions apart: the stored file against the source, then the loaded copy
    // against it. Comparing only the copy would not show where bytes were changed.
    EXPECT_EQ(readBytes(data() / "PC_CARD/T.BIN"), readBytes(storedFile));
    EXPECT_EQ(readBytes(copyFile), readBytes(storedFile));
}

}  // namespace
}  // namespace hostlinkbb
