// The file-system script commands against the running program: files and folders below the data directory, the storage's space, and the EEPROM image's words, backup and restore.
#include "HostLinkProgramTest.h"
#include "support/FileBytes.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hostlinkbb {
namespace {

std::string element(const std::string& className, const std::string& body)
{
    return "<Element TYPE=\"" + className + "\">" + body + "</Element>";
}

std::string script(const std::vector<std::string>& elements)
{
    std::string text =
        "<OBJECT><CCmdComposite ID=\"0\" VERSION=\"0\"><Commands SIZE=\"" + std::to_string(elements.size()) + "\">";
    for (const std::string& item : elements) {
        text += item;
    }
    return text + "</Commands></CCmdComposite></OBJECT>";
}

std::string dataValues(const std::vector<int>& values)
{
    std::string text = "<Data SIZE=\"" + std::to_string(values.size()) + "\">";
    for (int value : values) {
        text += "<e>" + std::to_string(value) + "</e>";
    }
    return text + "</Data>";
}

std::string checkVariable(const std::string& name, const std::string& value)
{
    return element("CCmdCheckVariable",
                   "<TimeoutMs>1000</TimeoutMs><Name>" + name + "</Name><Value>" + value + "</Value>");
}

std::string readFile(const std::filesystem::path& path)
{
    return testsupport::readFile(path);
}

void writeFile(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

class FileSystemCommandsProgram : public HostLinkProgramTest {
protected:
    std::unique_ptr<hostlink::CHostLinkClient> startAndConnect()
    {
        m_link.run().writeTraceLevels("FSACmd=4");
        return HostLinkProgramTest::startAndConnect({2});
    }

    // Whether the script of `elements` succeeded.
    bool succeeds(const std::vector<std::string>& elements)
    {
        if (!m_host->sendMessage(2, hostlink::frameScript(script(elements)))) {
            ADD_FAILURE() << "the script was not sent";
            return false;
        }
        const std::optional<std::string> response = m_host->receiveMessageOn(2, 4 * kReplyLimitMs);
        const std::optional<std::string> answer =
            response ? hostlink::unframeScriptResponse(*response) : std::optional<std::string>();
        if (!answer) {
            ADD_FAILURE() << "no answer";
            return false;
        }
        return answer->find("onCmdExecuterSuccessful") != std::string::npos;
    }

    std::filesystem::path data(const std::string& name) { return m_link.run().dataDirectory() / name; }

    std::unique_ptr<hostlink::CHostLinkClient> m_host;
};

}  // namespace

TEST_F(FileSystemCommandsProgram, filesFoldersAndSpace)
{
    m_host = startAndConnect();
    ASSERT_NE(m_host, nullptr);

    // The low byte of every value.
    EXPECT_TRUE(succeeds({element("CCmdFSAWriteFile", "<Path>PC_CARD\\x.txt</Path>" + dataValues({65, 66, 323}))}));
    EXPECT_EQ(readFile(data("PC_CARD/x.txt")), "ABC");
    // Without truncating, the rest of a longer file stays.
    writeFile(data("PC_CARD/long.txt"), "abcdefgh");
    EXPECT_TRUE(succeeds({element(
        "CCmdFSAWriteFile", "<Path>PC_CARD\\long.txt</Path>" + dataValues({88, 89}) + "<Truncate>false</Truncate>")}));
    EXPECT_EQ(readFile(data("PC_CARD/long.txt")), "XYcdefgh");
    // A path out of the data directory is refused by the file access.
    EXPECT_FALSE(succeeds({element("CCmdFSAWriteFile", "<Path>..\\x.txt</Path>" + dataValues({65}))}));
    EXPECT_FALSE(std::filesystem::exists(m_link.run().dataDirectory().parent_path() / "x.txt"));
    EXPECT_FALSE(succeeds({element("CCmdFSADirectoryMake", "<Path>..\\out</Path>")}));

    EXPECT_TRUE(succeeds({element("CCmdFSADirectoryMake", "<Path>PC_CARD\\Made</Path>")}));
    EXPECT_TRUE(std::filesystem::is_directory(data("PC_CARD/Made")));
    EXPECT_TRUE(succeeds({element("CCmdFSAListDirectory", "<Path>PC_CARD</Path>")}));
    EXPECT_TRUE(m_link.run().waitForLine("Backup (Folder) 0"));
    EXPECT_TRUE(m_link.run().waitForLine("x.txt 3"));

    // Both variables above 0: within 1 and 2e15.
    EXPECT_TRUE(succeeds({element("CCmdFSAGetSpaceInfo", "<TotalSpace>total</TotalSpace><FreeSpace>free</FreeSpace>"),
                          element("CCmdSetVariable", "<Name>middle</Name><Value>1000000000000000</Value>"),
                          element("CCmdCompareVariableIsInRange",
                                  "<TimeoutMs>1000</TimeoutMs><NameA>total</NameA>"
                                  "<NameB>middle</NameB><Delta>999999999999999</Delta>"),
                          element("CCmdCompareVariableIsInRange",
                                  "<TimeoutMs>1000</TimeoutMs><NameA>free</NameA>"
                                  "<NameB>middle</NameB><Delta>999999999999999</Delta>")}));

    // The shut-down unregisters the folder and internal devices without complaint.
    m_host.reset();
    ASSERT_TRUE(m_link.run().sendSignal(SIGTERM));
    const auto status = m_link.run().waitForExit();
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(status->exitCode, 0);
    for (const std::string& line : m_link.run().lines()) {
        EXPECT_EQ(line.find("SDD/Error"), std::string::npos) << line;
        EXPECT_EQ(line.find("PLA/Error"), std::string::npos) << line;
    }
}

TEST_F(FileSystemCommandsProgram, eepromWordsBackupAndRestore)
{
    m_host = startAndConnect();
    ASSERT_NE(m_host, nullptr);

    EXPECT_TRUE(succeeds({element("CCmdFSAEepromReadFixedData", "<Address>14</Address><Variable>index</Variable>"),
                          checkVariable("index", "-1")}));
    const std::string image = readFile(data("EEPROM"));
    ASSERT_FALSE(image.empty());

    struct SRefused {
        const char* what;
        std::string command;
    };
    const std::vector<SRefused> refused = {
        {"read of a counter word", element("CCmdFSAEepromReadFixedData", "<Address>4</Address><Variable>v</Variable>")},
        {"read without address", element("CCmdFSAEepromReadFixedData", "<Variable>v</Variable>")},
        {"write of a negative word", element("CCmdFSAEepromWriteFixedData", "<Address>-1</Address><Data>7</Data>")},
        {"write of the layout version", element("CCmdFSAEepromWriteFixedData", "<Address>0</Address><Data>7</Data>")},
        {"write of a counter word", element("CCmdFSAEepromWriteFixedData", "<Address>5</Address><Data>7</Data>")},
        {"write of the parameter length",
         element("CCmdFSAEepromWriteFixedData", "<Address>62</Address><Data>7</Data>")},
        {"write without address", element("CCmdFSAEepromWriteFixedData", "<Data>7</Data>")},
    };
    for (const SRefused& c : refused) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(succeeds({c.command}));
    }
    EXPECT_EQ(readFile(data("EEPROM")), image);

    EXPECT_TRUE(succeeds({element("CCmdFSAEEpromBackupSave", "<Path>PC_CARD\\Backup\\e.bin</Path>")}));
    const std::string backup = readFile(data("PC_CARD/Backup/e.bin"));
    ASSERT_EQ(backup.size(), 4096U);
    EXPECT_EQ(backup.substr(0, 7), "VELMORA");
    EXPECT_TRUE(succeeds({element("CCmdFSAEEpromBackupRestore", "<Path>PC_CARD\\Backup\\e.bin</Path>")}));

    std::string damaged = backup;
    damaged[31] = static_cast<char>(damaged[31] + 0x10);
    damaged[95] = static_cast<char>(damaged[95] + 0x10);
    const std::vector<std::pair<const char*, std::string>> bad = {
        {"short", backup.substr(0, 4095)},
        {"zeros", std::string(4096, '\0')},
        {"both counter records damaged", damaged},
    };
    const std::string before = readFile(data("EEPROM"));
    for (const auto& [what, bytes] : bad) {
        SCOPED_TRACE(what);
        writeFile(data("PC_CARD/Backup/bad.bin"), bytes);
        EXPECT_FALSE(succeeds({element("CCmdFSAEEpromBackupRestore", "<Path>PC_CARD\\Backup\\bad.bin</Path>")}));
        EXPECT_EQ(readFile(data("EEPROM")), before);
    }
    // A writable word is written.
    EXPECT_TRUE(succeeds({element("CCmdFSAEepromWriteFixedData", "<Address>2</Address><Data>40</Data>"),
                          element("CCmdFSAEepromReadFixedData", "<Address>2</Address><Variable>contrast</Variable>"),
                          checkVariable("contrast", "40")}));
}

}  // namespace hostlinkbb
