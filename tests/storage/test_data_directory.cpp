// The choice of the data directory at start-up: beside the program, shared, start directory, read-only copy.

#include "StorageFixture.h"

#include "FSAWin32/CDataDirectoryChooser.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace storagetest {
namespace {

std::string canonical(const std::string& path)
{
    std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr), &std::free);
    return real ? std::string(real.get()) : path;
}

std::string currentDirectory()
{
    return canonical(std::filesystem::current_path().string());
}

bool exists(const std::string& path)
{
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

// Sets an environment variable for one test and restores it afterwards.
class CEnvironmentValue {
public:
    CEnvironmentValue(const char* name, const std::string& value) : m_name(name)
    {
        if (const char* old = std::getenv(name)) {
            m_old = old;
        }
        ::setenv(name, value.c_str(), 1);
    }
    ~CEnvironmentValue()
    {
        if (m_old) {
            ::setenv(m_name, m_old->c_str(), 1);
        } else {
            ::unsetenv(m_name);
        }
    }

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

class DataDirectory : public CStorageTest {
protected:
    void SetUp() override
    {
        CStorageTest::SetUp();
        m_base = canonical(m_folder.path());
        m_program = m_base + "/bin/SimulatorVelmoraQ71";
        m_appData = m_base + "/bin/AppData";
        makeFolder(m_base + "/bin");
        makeFolder(m_base + "/start");
        makeFolder(m_base + "/shared/SimulatorVelmoraQ71");
        makeFolder(m_base + "/tmp");
        std::filesystem::current_path(m_base + "/start");
    }

    void makeAppData()
    {
        makeFolder(m_appData + "/sub");
        writeFile(m_appData + "/a.txt", "first");
        writeFile(m_appData + "/b.bin", std::string("\x00\x01\x02", 3));
        writeFile(m_appData + "/sub/deep.txt", "deep");
        ::chmod((m_appData + "/b.bin").c_str(), 0444);
    }

    std::string m_base;
    std::string m_program;
    std::string m_appData;
    CEnvironmentValue m_shared{"XDG_DATA_DIRS", "/nonexistent:" + std::string()};
};

TEST_F(DataDirectory, writableAppDataBesideTheProgram_becomesCurrent)
{
    makeAppData();
    CEnvironmentValue shared("XDG_DATA_DIRS", m_base + "/shared");
    const std::string chosen = FSAWin32::CDataDirectoryChooser::choose(m_program);
    EXPECT_EQ(chosen, m_appData);
    EXPECT_EQ(currentDirectory(), m_appData);
    EXPECT_FALSE(exists(m_appData + "/checkreadwrite.txt")) << "the write test leaves no file behind";
}

TEST_F(DataDirectory, writeTest_removesAnEmptyTestFileOfEarlierRunsAndKeepsOneWithContent)
{
    makeAppData();
    const std::pair<std::string, bool> cases[] = {{"", false}, {"notes", true}};
    for (const auto& [content, kept] : cases) {
        {
            std::ofstream(m_appData + "/checkreadwrite.txt") << content;
        }
        EXPECT_EQ(FSAWin32::CDataDirectoryChooser::choose(m_program), m_appData);
        EXPECT_EQ(exists(m_appData + "/checkreadwrite.txt"), kept) << "'" << content << "'";
    }
}

TEST_F(DataDirectory, withoutAppData_theProgramsSharedFolderIsUsedWithoutWriteTest)
{
    CEnvironmentValue shared("XDG_DATA_DIRS", "relative/ignored:" + m_base + "/none:" + m_base + "/shared/");
    const std::string chosen = FSAWin32::CDataDirectoryChooser::choose(m_program);
    EXPECT_EQ(chosen, m_base + "/shared/SimulatorVelmoraQ71");
    EXPECT_EQ(currentDirectory(), chosen);
    EXPECT_FALSE(exists(chosen + "/checkreadwrite.txt"));
}

TEST_F(DataDirectory, withNeither_theStartDirectoryStays)
{
    CEnvironmentValue shared("XDG_DATA_DIRS", m_base + "/none");
    EXPECT_EQ(FSAWin32::CDataDirectoryChooser::choose(m_program), m_base + "/start");
    EXPECT_EQ(currentDirectory(), m_base + "/start");
}

// Runs the choice on a read-only AppData and checks the copy; answers a
// description of what was wrong, or "" when all was right. As root (who may
// write anywhere) it runs in a child process as the unprivileged user.
std::string chooseOnReadOnlyAppData(const std::string& program, const std::string& appData, const std::string& tmp)
{
    const auto check = [&]() -> std::string {
        const std::string chosen = FSAWin32::CDataDirectoryChooser::choose(program);
        const std::string prefix = tmp + "/SimulatorVelmoraQ71-";
        if (chosen.compare(0, prefix.size(), prefix) != 0) {
            return "chosen: " + chosen;
        }
        if (currentDirectory() != chosen) {
            return "not current: " + chosen;
        }
        struct stat info {};
        if (::stat(chosen.c_str(), &info) != 0 || (info.st_mode & 077) != 0) {
            return "the copy's folder is not private";
        }
        if (readFile(chosen + "/a.txt") != "first" || readFile(chosen + "/b.bin") != std::string("\x00\x01\x02", 3)) {
            return "files not copied";
        }
        if (::stat((chosen + "/b.bin").c_str(), &info) != 0 || (info.st_mode & S_IWUSR) == 0) {
            return "the copy is still read-only";
        }
        if (exists(chosen + "/sub") || exists(appData + "/checkreadwrite.txt")) {
            return "sub-folder copied or test file written";
        }
        return "";
    };
    if (::geteuid() != 0) {
        return check();
    }
    int channel[2] = {-1, -1};
    if (::pipe(channel) != 0) {
        return "no pipe";
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        std::string result = "could not become the unprivileged user";
        if (::setgid(65534) == 0 && ::setuid(65534) == 0) {
            result = check();
        }
        (void)!::write(channel[1], result.data(), result.size());
        ::_exit(0);
    }
    ::close(channel[1]);
    std::string result;
    char buffer[256];
    for (ssize_t got = 0; (got = ::read(channel[0], buffer, sizeof buffer)) > 0;) {
        result.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return result;
}

TEST_F(DataDirectory, readOnlyAppData_isCopiedIntoAPrivateTemporaryFolder)
{
    makeAppData();
    CEnvironmentValue temporary("TMPDIR", m_base + "/tmp");
    // The unprivileged user must reach the folders, and write only the temporary one.
    ::chmod(m_folder.path().c_str(), 0755);
    ::chmod((m_base + "/tmp").c_str(), 01777);
    ::chmod((m_base + "/start").c_str(), 0755);
    ::chmod((m_appData + "/sub").c_str(), 0555);
    ::chmod(m_appData.c_str(), 0555);
    EXPECT_EQ(chooseOnReadOnlyAppData(m_program, m_appData, m_base + "/tmp"), "");
}

}  // namespace
}  // namespace storagetest
