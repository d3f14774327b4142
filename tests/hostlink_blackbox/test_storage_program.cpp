// The storage of the running program as a host and its scripts see it: a host's files kept byte for byte on every
// device, the files the machine keeps for itself out of reach, damaged catalogs and archives repaired at the next
// start, and the move states of hoop detections forwarded whole.
#include "HostLinkProgramTest.h"

#include "AdxFormat.h"
#include "HostLinkFormat.h"
#include "support/FileBytes.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace hostlinkbb {
namespace {

namespace fs = std::filesystem;

const std::string kStatusTrue = "Status { Result \"true\" Message 0 }";
constexpr const char* kDesignFolder = "EBY_DATA/INTERN_EBY_DESIGNS/EmbroideryUserDesigns";

std::string statusFalse(int code)
{
    return "Status { Result \"false\" Message " + std::to_string(code) + " }";
}

std::string storeRequest(const std::string& path, const std::string& bytes)
{
    return hostlink::frameAdx(hostlink::adxRecord("StoreFile", hostlink::adxRecord("Path", path)) + bytes);
}

std::string readBytes(const fs::path& path)
{
    return testsupport::readFile(path);
}

void writeBytes(const fs::path& path, const std::string& bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::string pattern(std::size_t size, int seed)
{
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<char>((i * 31 + static_cast<std::size_t>(seed) * 7 + (i >> 12)) & 0xFF);
    }
    return bytes;
}

// Every file below `folder` left by an interrupted write ("<name>.tmp." and six letters or digits).
std::vector<std::string> interruptedWritesIn(const fs::path& folder)
{
    std::vector<std::string> found;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        const std::size_t marker = name.rfind(".tmp.");
        if (marker != std::string::npos && marker > 0 && name.size() == marker + 11) {
            found.push_back(fs::relative(entry.path(), folder).string());
        }
    }
    return found;
}

std::size_t linesContaining(const std::vector<std::string>& lines, const std::string& part)
{
    return static_cast<std::size_t>(std::count_if(
        lines.begin(), lines.end(), [&part](const std::string& line) { return line.find(part) != std::string::npos; }));
}

// A test may run the program twice over one data directory: the first run
// (`startFirst`) in a sandbox of its own, whose data directory becomes the
// second run's (`startAgain`, the fixture's own run).
class StorageProgram : public HostLinkProgramTest {
protected:
    void SetUp() override { m_link.run().writeTraceLevels("SYM=4 FSACmd=4 CMsgSWCLoadNewCombination=4"); }
    void TearDown() override
    {
        m_host.reset();
        HostLinkProgramTest::TearDown();
    }

    fs::path data() { return m_run->run().dataDirectory(); }

    void startFirst()
    {
        m_first = std::make_unique<CHostLinkRun>();
        m_first->run().writeTraceLevels("SYM=4 FSACmd=4");
        m_run = m_first.get();
        ASSERT_NO_FATAL_FAILURE(startAndAcknowledge());
    }
    // Stops the first run and starts the fixture's over its data directory.
    void startAgain()
    {
        ASSERT_NO_FATAL_FAILURE(stop());
        const fs::path earlier = data();
        m_firstLines = m_first->run().lines();
        fs::remove_all(m_link.run().dataDirectory());
        fs::copy(earlier, m_link.run().dataDirectory(), fs::copy_options::recursive | fs::copy_options::copy_symlinks);
        m_run = &m_link;
    }

    // Starts the current run, connects the host and acknowledges the start
    // notification; the tests begin once a probe is answered.
    void startAndAcknowledge()
    {
        ASSERT_TRUE(m_run->start());
        m_host = m_run->connectHost();
        ASSERT_NE(m_host, nullptr);
        ASSERT_TRUE(m_host->awaitChannel(hostlink::kDataExchangeChannel, kAnnounceLimitMs));
        ASSERT_TRUE(m_host->awaitChannel(2, kAnnounceLimitMs));
        const std::optional<std::string> first = m_host->receiveMessageOn(hostlink::kDataExchangeChannel, 30000);
        ASSERT_TRUE(first.has_value()) << "no start notification";
        ASSERT_TRUE(m_host->sendMessage(hostlink::kDataExchangeChannel, hostlink::adxAcknowledge()));
        bool answered = false;
        for (int attempt = 0; attempt < 10 && !answered; ++attempt) {
            ASSERT_TRUE(m_host->sendMessage(hostlink::kDataExchangeChannel, hostlink::adxCommand("GetMachineMode")));
            while (const std::optional<std::string> reply =
                       m_host->receiveMessageOn(hostlink::kDataExchangeChannel, 3000)) {
                const std::optional<hostlink::SAdxMessage> described = hostlink::describeAdx(*reply);
                if (described && hostlink::isAdxNotification(described->name)) {
                    ASSERT_TRUE(m_host->sendMessage(hostlink::kDataExchangeChannel, hostlink::adxAcknowledge()));
                    continue;
                }
                answered = described && described->name == "MachineMode";
                break;
            }
        }
        ASSERT_TRUE(answered) << "the data exchange answers no probe";
    }
    // Stops the current run with SIGTERM; it ends cleanly.
    void stop()
    {
        m_host.reset();
        ASSERT_TRUE(m_run->run().sendSignal(SIGTERM));
        const auto status = m_run->run().waitForExit();
        ASSERT_TRUE(status.has_value());
        EXPECT_EQ(status->exitCode, 0);
        for (const std::string& line : m_run->run().lines()) {
            EXPECT_EQ(line.find("Assertion failed! ("), std::string::npos) << line;
        }
    }

    std::optional<std::string> askRaw(const std::string& message, int limitMs = kReplyLimitMs)
    {
        if (!m_host->sendMessage(hostlink::kDataExchangeChannel, message)) {
            return std::nullopt;
        }
        return m_host->receiveMessageOn(hostlink::kDataExchangeChannel, limitMs);
    }
    std::string ask(const std::string& message, int limitMs = kReplyLimitMs)
    {
        const std::optional<std::string> reply = askRaw(message, limitMs);
        if (!reply) {
            return "(no reply)";
        }
        const std::optional<hostlink::SAdxMessage> described = hostlink::describeAdx(*reply);
        return described ? described->tree : "(not a record)";
    }
    // The bytes after the "LoadResult" head of the entry at `path`; nothing when it does not load.
    std::optional<std::string> loadFile(const std::string& path)
    {
        const std::optional<std::string> reply = askRaw(hostlink::adxPathCommand("LoadFile", path), 4 * kReplyLimitMs);
        const std::optional<hostlink::SAdxMessage> described =
            reply ? hostlink::describeAdx(*reply) : std::optional<hostlink::SAdxMessage>();
        if (!described || described->name != "LoadResult") {
            return std::nullopt;
        }
        const std::size_t plus = described->tree.rfind("} + ");
        const std::size_t count = plus == std::string::npos ? 0 : std::stoul(described->tree.substr(plus + 4));
        return reply->substr(reply->size() - count);
    }
    // The "Size" the listing of `folder` shows for `name`; nothing when it is not listed.
    std::optional<std::string> listedSize(const std::string& folder, const std::string& name)
    {
        const std::string listing = ask(hostlink::adxPathCommand("DirectoryRequest", folder));
        const std::string head = "File { Name \"" + name + "\" Size \"";
        const std::size_t at = listing.find(head);
        if (at == std::string::npos) {
            return std::nullopt;
        }
        const std::size_t start = at + head.size();
        return listing.substr(start, listing.find('"', start) - start);
    }
    // Runs `commands` (elements of a composite) from a script file of the
    // current run's data directory; how it ended. Messages of other channels
    // go to `other`.
    std::string runScript(const std::string& commands, const std::function<void(const hostlink::SMessage&)>& other = {})
    {
        writeBytes(data() / "storage.xml",
                   "<root><CCmdComposite><Commands>" + commands + "</Commands></CCmdComposite></root>");
        const std::string object =
            "<OBJECT><CCmdComposite ID=\"0\" VERSION=\"0\"><Commands SIZE=\"1\"><Element "
            "TYPE=\"CCmdFromFile\"><FileName>\"storage.xml\"</FileName></Element></Commands>"
            "</CCmdComposite></OBJECT>";
        if (!m_host->sendMessage(2, hostlink::frameScript(object))) {
            return "not sent";
        }
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(6 * kReplyLimitMs);
        while (std::chrono::steady_clock::now() < end) {
            const std::optional<hostlink::SMessage> message = m_host->receiveMessage(kReplyLimitMs);
            if (!message) {
                continue;
            }
            if (message->channel != 2) {
                if (other) {
                    other(*message);
                }
                continue;
            }
            const std::optional<std::string> result = hostlink::unframeScriptResponse(message->payload);
            return result && result->find("onCmdExecuterSuccessful") != std::string::npos ? "onCmdExecuterSuccessful"
                                                                                          : "failed";
        }
        return "no answer";
    }
    bool succeeds(const std::string& commands) { return runScript(commands) == "onCmdExecuterSuccessful"; }

    std::unique_ptr<CHostLinkRun> m_first;
    CHostLinkRun* m_run{&m_link};
    std::vector<std::string> m_firstLines;
    std::unique_ptr<hostlink::CHostLinkClient> m_host;
};

// Every device a host can store to, by its host path (the data exchange
// upper-cases the file name).
struct STarget {
    const char* path;
    const char* folder;  // as the host lists it
    const char* name;
};
const std::vector<STarget> kTargets = {
    {"PC_CARD/D", "PC_CARD", ".BIN"},
    {"PC_CARD/Backup/D", "PC_CARD/Backup", ".BIN"},
    {"EBY_PC_CARD/D", "EBY_PC_CARD", ".EXP"},
    {"SEW_PC_CARD/D", "SEW_PC_CARD", ".EXP"},
    {"Personal/PERSONAL", "Personal", ".USD"},
    {"PersonalBinary/PERSONAL1", "PersonalBinary", ".USD"},
    {"MyCombination/D", "MyCombination", ".BIN"},
    {"Utility/D", "Utility", ".BIN"},
    {"OverlockStitches/D", "OverlockStitches", ".BIN"},
    {"MyDesign/D", "MyDesign", ".EXP"},
    {"Motifs/D", "Motifs", ".EXP"},
    {"EmbroideryTestDesigns/D", "EmbroideryTestDesigns", ".EXP"},
    {"EmbroideryUserDesigns/EbyAlphabets/D", "EmbroideryUserDesigns/EbyAlphabets", ".EXP"},
};

}  // namespace

TEST_F(StorageProgram, aHostsFiles_areKeptByteForByte_onEveryDevice_andAcrossARestart)
{
    ASSERT_NO_FATAL_FAILURE(startFirst());
    const std::vector<std::size_t> sizes{2048, 4000000};
    std::map<std::string, std::string> stored;
    for (const STarget& target : kTargets) {
        for (std::size_t s = 0; s < sizes.size(); ++s) {
            const std::string name = std::string(target.path).substr(std::string(target.path).rfind('/') + 1) +
                                     std::to_string(s) + target.name;
            const std::string path = std::string(target.path) + std::to_string(s) + target.name;
            SCOPED_TRACE(path);
            const std::string bytes = pattern(sizes[s], static_cast<int>(stored.size()));
            ASSERT_EQ(ask(storeRequest(path, bytes), 6 * kReplyLimitMs), kStatusTrue);
            EXPECT_EQ(listedSize(target.folder, name), std::optional<std::string>(std::to_string(sizes[s])));
            const std::optional<std::string> back = loadFile(path);
            ASSERT_TRUE(back.has_value());
            EXPECT_EQ(back->size(), bytes.size());
            EXPECT_TRUE(*back == bytes) << "the bytes differ";
            stored[path] = bytes;
        }
    }
    // The flat view lists and reads what its source holds.
    EXPECT_EQ(listedSize("OverlockStitchesFlat", "D0.BIN"), std::optional<std::string>("2048"));
    EXPECT_TRUE(loadFile("OverlockStitchesFlat/D0.BIN") ==
                std::optional<std::string>(stored["OverlockStitches/D0.BIN"]));
    // The personal folder's device of the other format reads the same file.
    EXPECT_TRUE(loadFile("Personal/PERSONAL10.USD") ==
                std::optional<std::string>(stored["PersonalBinary/PERSONAL10.USD"]));

    ASSERT_NO_FATAL_FAILURE(startAgain());
    // A stored ".USD" is handed to the sewing controller as a combination,
    // which these bytes are not: its reader says so. Nothing else fails.
    for (const std::string& line : m_firstLines) {
        if (line.find(".USD") == std::string::npos) {
            EXPECT_EQ(line.find("PLA/Error"), std::string::npos) << line;
        }
    }
    ASSERT_NO_FATAL_FAILURE(startAndAcknowledge());
    for (const auto& [path, bytes] : stored) {
        SCOPED_TRACE(path);
        const std::optional<std::string> back = loadFile(path);
        ASSERT_TRUE(back.has_value());
        EXPECT_TRUE(*back == bytes) << "the bytes differ";
        EXPECT_EQ(ask(hostlink::adxPathCommand("DeleteFile", path)), kStatusTrue);
        EXPECT_EQ(ask(hostlink::adxPathCommand("LoadFile", path)), statusFalse(16));
    }
    EXPECT_FALSE(fs::exists(data() / kDesignFolder / "MyDesign" / "D1.EXP"));
    EXPECT_FALSE(fs::exists(data() / "PC_CARD" / "D1.BIN"));
}

// The files the machine keeps for itself: a script neither writes nor makes
// nor saves over them, the data exchange reaches none of them, and each
// refusal is an Error line. The EEPROM's own commands still work.
TEST_F(StorageProgram, theMachinesOwnFiles_areRefusedToScriptsAndHosts_andStayUnchanged)
{
    ASSERT_NO_FATAL_FAILURE(startAndAcknowledge());
    // The sewing controller stores the first pattern's settings when it
    // takes the start's load: the files are compared after.
    ASSERT_TRUE(m_run->run().waitForLine("SWC: processed"));
    ASSERT_EQ(ask(storeRequest("MyCombination/C.BIN", "combination")), kStatusTrue);
    fs::create_symlink("../EEPROM", data() / "PC_CARD" / "ee");
    const std::vector<std::string> files{"EEPROM",
                                         "ClassCatalog.oba",
                                         "ClassCatalogSource.xml",
                                         "SewStitches.oba",
                                         "EbyDesigns.oba",
                                         "MyCombination.oba",
                                         "ParameterSets.oba",
                                         "ParamEEPromBackup.bin",
                                         "SimulatorVelmoraQ71_V38.01.40_1.xml"};
    std::map<std::string, std::optional<std::string>> before;
    for (const std::string& file : files) {
        before[file] = fs::exists(data() / file) ? std::optional<std::string>(readBytes(data() / file)) : std::nullopt;
    }
    ASSERT_TRUE(before["EEPROM"].has_value());
    ASSERT_TRUE(before["ClassCatalog.oba"].has_value());
    ASSERT_TRUE(before["MyCombination.oba"].has_value());

    std::vector<std::string> paths(files.begin(), files.end());
    for (const char* other : {"eeprom", "V:\\ClassCatalog.oba", "PC_CARD\\..\\EEPROM", "PC_CARD\\ee"}) {
        paths.emplace_back(other);
    }
    const std::size_t refusalsBefore = linesContaining(m_run->run().lines(), "is a file the system keeps for itself");
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(
            succeeds(testsupport::element("CCmdFSAWriteFile", "<Path>" + path + "</Path><Data><e>49</e></Data>")));
        EXPECT_FALSE(succeeds(testsupport::element("CCmdFSADirectoryMake", "<Path>" + path + "</Path>")));
        EXPECT_FALSE(succeeds(testsupport::element("CCmdFSAEEpromBackupSave", "<Path>" + path + "</Path>")));
    }
    EXPECT_TRUE(m_run->run().waitForLine("CCmdFSAEEpromBackupSave: refused: PC_CARD\\ee is a file the system keeps"));
    EXPECT_EQ(linesContaining(m_run->run().lines(), "is a file the system keeps for itself"),
              refusalsBefore + 3 * paths.size());
    // The data exchange reaches them through no device.
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        EXPECT_EQ(ask(storeRequest("PC_CARD/../" + file, "x")), statusFalse(17));
        EXPECT_EQ(ask(hostlink::adxPathCommand("DeleteFile", "PC_CARD/../" + file)), statusFalse(17));
    }
    EXPECT_EQ(ask(hostlink::adxPathCommand("DeleteFile", "PC_CARD/ee")), statusFalse(16));
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        const bool exists = fs::exists(data() / file) && !fs::is_directory(data() / file);
        EXPECT_EQ(exists, before[file].has_value());
        if (exists && before[file].has_value()) {
            EXPECT_TRUE(readBytes(data() / file) == *before[file]) << "changed";
        }
    }
    EXPECT_TRUE(fs::is_symlink(data() / "PC_CARD" / "ee"));
    // The EEPROM's own commands change it as before.
    EXPECT_TRUE(succeeds(testsupport::element("CCmdFSAEEpromBackupSave", "<Path>PC_CARD\\e.bin</Path>")));
    EXPECT_TRUE(succeeds(testsupport::element("CCmdFSAEEpromBackupRestore", "<Path>PC_CARD\\e.bin</Path>")));

    // A folder that is refused or missing is no listing.
    for (const char* folder : {"..", "/etc", "Missing", "PC_CARD\\..\\.."}) {
        SCOPED_TRACE(folder);
        EXPECT_FALSE(
            succeeds(testsupport::element("CCmdFSAListDirectory", std::string("<Path>") + folder + "</Path>")));
    }
    EXPECT_TRUE(succeeds(testsupport::element("CCmdFSAListDirectory", "<Path>PC_CARD</Path>")));
}

// A damaged class catalog is read again from its kept source at the next
// start, with one Warning, and the machine works (it changes to Service);
// what interrupted writes left is gone.
TEST_F(StorageProgram, aClassCatalogCutInHalf_isRebuiltAtTheNextStart_andNoInterruptedWriteSurvives)
{
    ASSERT_NO_FATAL_FAILURE(startFirst());
    ASSERT_EQ(ask(storeRequest("MyCombination/C.BIN", "combination")), kStatusTrue);
    ASSERT_NO_FATAL_FAILURE(startAgain());
    EXPECT_FALSE(fs::exists(data() / "SimulatorVelmoraQ71_V38.01.40_1.xml"));
    ASSERT_TRUE(fs::exists(data() / "ClassCatalogSource.xml"));
    const std::string catalog = readBytes(data() / "ClassCatalog.oba");
    writeBytes(data() / "ClassCatalog.oba", catalog.substr(0, catalog.size() / 2));
    for (const std::string& left :
         {std::string("EBY_PC_CARD/K0276.EXP.tmp.No4G99"), std::string("PC_CARD/Backup/x.bin.tmp.abc123"),
          std::string("SewStitches.oba.tmp.Zz0099"), std::string("Personal/PERSONAL1.USD.tmp.q1w2e3"),
          std::string(kDesignFolder) + "/MyDesign/D.EXP.tmp.a1b2c3"}) {
        writeBytes(data() / left, "left by a killed write");
    }

    ASSERT_NO_FATAL_FAILURE(startAndAcknowledge());
    EXPECT_EQ(leaveSewing(*m_host), "onCmdExecuterSuccessful");
    EXPECT_EQ(ask(hostlink::adxCommand("GetMachineMode")),
              "MachineMode { Mode \"Service\" EbyRunningAllowed \"false\" }");
    EXPECT_EQ(loadFile("MyCombination/C.BIN"), std::optional<std::string>("combination"));
    EXPECT_EQ(ask(storeRequest("MyCombination/D.BIN", "next")), kStatusTrue);
    ASSERT_NO_FATAL_FAILURE(stop());
    const std::vector<std::string> lines = m_run->run().lines();
    EXPECT_EQ(linesContaining(lines, "it is rebuilt from ClassCatalogSource.xml"), 1U);
    EXPECT_EQ(linesContaining(lines, "no class catalog"), 0U);
    EXPECT_EQ(linesContaining(lines, "PLA/Error"), 0U);
    EXPECT_EQ(interruptedWritesIn(data()), std::vector<std::string>());
}

// The designs' archive cut in half: their folders list what is on the disk,
// with one Warning each, and take new designs at once.
TEST_F(StorageProgram, aDesignArchiveCutInHalf_listsTheDesignsOnTheDisk_andTakesNewOnes)
{
    ASSERT_NO_FATAL_FAILURE(startFirst());
    for (const char* path : {"MyDesign/ROSE.EXP", "MyDesign/TULIP.EXP", "Motifs/COMET.EXP"}) {
        ASSERT_EQ(ask(storeRequest(path, path)), kStatusTrue) << path;
    }
    ASSERT_NO_FATAL_FAILURE(startAgain());
    const std::string archive = readBytes(data() / "EbyDesigns.oba");
    writeBytes(data() / "EbyDesigns.oba", archive.substr(0, archive.size() / 2));

    ASSERT_NO_FATAL_FAILURE(startAndAcknowledge());
    for (const char* path : {"MyDesign/ROSE.EXP", "MyDesign/TULIP.EXP", "Motifs/COMET.EXP"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(loadFile(path), std::optional<std::string>(path));
    }
    EXPECT_EQ(listedSize("MyDesign", "TULIP.EXP"), std::optional<std::string>("18"));
    EXPECT_EQ(ask(storeRequest("MyDesign/NEW.EXP", "new")), kStatusTrue);
    EXPECT_EQ(ask(storeRequest("Motifs/NEW.EXP", "new")), kStatusTrue);
    EXPECT_EQ(loadFile("Motifs/NEW.EXP"), std::optional<std::string>("new"));
    ASSERT_NO_FATAL_FAILURE(stop());
    const std::vector<std::string> lines = m_run->run().lines();
    EXPECT_EQ(linesContaining(lines, "was not loaded"), 0U);
    EXPECT_EQ(linesContaining(lines, "PLA/Error"), 0U);
    EXPECT_GE(linesContaining(lines, "it is rebuilt from"), 1U);
}

// A host subscribed to the move state during ten hoop detections receives
// every move state the machine sends, and no pool runs low.
TEST_F(StorageProgram, aHostSubscribedToTheMoveState_receivesEveryOne_ofTenHoopDetections)
{
    m_link.run().writeTraceLevels("SYM=4 CMsgEXYMoveStateChanged=4");
    ASSERT_NO_FATAL_FAILURE(attachModule());
    m_host = startAndConnectOnceStarted({2, 5, 6});
    ASSERT_NE(m_host, nullptr);
    // Copies that arrive while a reply of channel 6 is awaited are counted too.
    m_host->keepMessagesOf(5);
    ASSERT_TRUE(subscribe(*m_host, "CMsgEXYMoveStateChanged"));
    const std::size_t subscribed = m_link.run().lines().size();
    std::vector<std::string> received;
    const auto keep = [&received](const hostlink::SMessage& message) {
        if (message.channel == 5) {
            received.push_back(message.payload);
        }
    };
    ASSERT_EQ(runScript("<Element v=\"CCmdEBYCalibrateModule\"></Element>", keep), "onCmdExecuterSuccessful");
    ASSERT_TRUE(inject(*m_host, "CMsgPFEChangeItemValue", "<itemId>\"EmbroideryHoopType\"</itemId><value>5 </value>"));
    // The module's script serves one detection at a time and hears no request
    // between its answer and its next wait (a receiving command ignores what
    // comes while it does not run): a request sent at once after an answer
    // can go unheard and time out, and is then sent again.
    for (int i = 0; i < 10; ++i) {
        std::string result;
        for (int attempt = 0; attempt < 3 && result != "onCmdExecuterSuccessful"; ++attempt) {
            result = runScript("<Element v=\"CCmdEBYDetectHoop\"></Element>", keep);
        }
        ASSERT_EQ(result, "onCmdExecuterSuccessful") << i;
    }
    // The last copies may still be on their way.
    while (const std::optional<std::string> message = m_host->receiveMessageOn(5, 1000)) {
        received.push_back(*message);
    }
    const std::vector<std::string> all = m_link.run().lines();
    // The move states sent once the subscription was in place.
    const std::vector<std::string> lines(all.begin() + static_cast<std::ptrdiff_t>(subscribed), all.end());
    const std::size_t sent = linesContaining(lines, "CMsgEXYMoveStateChanged/Info/Out>");
    EXPECT_GE(sent, 10U);
    EXPECT_EQ(received.size(), sent);
    EXPECT_EQ(linesContaining(lines, "MemoryPoolLow"), 0U);
    EXPECT_EQ(linesContaining(lines, "VXK_MemoryPoolLow"), 0U);
    EXPECT_EQ(linesContaining(lines, "forwarded messages too slowly"), 0U);
}

}  // namespace hostlinkbb
