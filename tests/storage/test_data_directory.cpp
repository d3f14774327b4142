// The choice of the data directory at start-up: beside the program, shared, start directory, read-only copy.

#include "StorageFixture.h"

#include "FSAWin32/CDataDirectoryChooser.h"

#include <cstdlib>
#include <functional>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace storagetest {
namespace {

// With a null buffer realpath allocates the result with malloc, hence the free as deleter. A path
// that cannot be resolved comes back unchanged. Resolving matters because the current directory is
// reported without symbolic links, and a temporary folder reached through one would otherwise
// never compare equal.
std::string canonical(const std::string& path)
{
    std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr), &std::free);
    return real ? std::string(real.get()) : path;
}

std::string currentDirectory()
{
    return canonical(std::filesystem::current_path().string());
}

// lstat does not follow links, so a link whose target is gone still counts as existing.
bool exists(const std::string& path)
{
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

// Sets an environment variable for one test and restores it afterwards.
class CEnvironmentValue {
public:
    // The old value is copied before setenv, which may invalidate the pointer getenv returned.
    // Objects can nest: one made in a test saves the fixture's value and puts it back first, as
    // destruction runs in reverse order.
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
    // Only the pointer is kept, so the name must outlive the object; the callers here pass
    // literals.
    const char* m_name;
    // Empty when the variable was not set, which is not the same as set to an empty text: the
    // destructor then unsets it.
    std::optional<std::string> m_old;
};

class DataDirectory : public CStorageTest {
protected:
    // Builds bin, start, shared and tmp below one resolved base folder. AppData is left out, so
    // each test decides whether it exists, and no program file is made: the chooser only gets its
    // path. Starting in /start lets a test tell a changed current directory from one that stayed.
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

    // The nested file checks that a copy goes into subfolders, the leading zero byte that contents
    // are not cut like C strings, and the read-only b.bin that a copy is made writable.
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
    // Set when the fixture is constructed, before SetUp, so that shared folders of the machine
    // running the tests cannot decide the result.
    CEnvironmentValue m_shared{"XDG_DATA_DIRS", "/nonexistent:" + std::string()};
};

TEST_F(DataDirectory, writableAppDataBesideTheProgram_becomesCurrent)
{
    makeAppData();
    // A usable shared folder is on offer too, so the result shows that AppData beside the program
    // comes first.
    CEnvironmentValue shared("XDG_DATA_DIRS", m_base + "/shared");
    const std::string chosen = FSAWin32::CDataDirectoryChooser::choose(m_program);
    EXPECT_EQ(chosen, m_appData);
    EXPECT_EQ(currentDirectory(), m_appData);
    EXPECT_FALSE(exists(m_appData + "/checkreadwrite.txt")) << "the write test leaves no file behind";
}

TEST_F(DataDirectory, writeTest_removesAnEmptyTestFileOfEarlierRunsAndKeepsOneWithContent)
{
    makeAppData();
    // An empty test file is taken for a leftover and goes; one with content may be somebody's data
    // and stays. Neither keeps AppData from being chosen.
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
    // The relative and the missing entry are passed over and the third is taken. Its trailing
    // slash must not be doubled in the result, which is compared as text.
    CEnvironmentValue shared("XDG_DATA_DIRS", "relative/ignored:" + m_base + "/none:" + m_base + "/shared/");
    const std::string chosen = FSAWin32::CDataDirectoryChooser::choose(m_program);
    EXPECT_EQ(chosen, m_base + "/shared/SimulatorVelmoraQ71");
    EXPECT_EQ(currentDirectory(), chosen);
    EXPECT_FALSE(exists(chosen + "/checkreadwrite.txt"));
}

// With no AppData and no shared folder of the program's name, the chooser returns the current
// directory and leaves it as it is.
TEST_F(DataDirectory, withNeither_theStartDirectoryStays)
{
    CEnvironmentValue shared("XDG_DATA_DIRS", m_base + "/none");
    EXPECT_EQ(FSAWin32::CDataDirectoryChooser::choose(m_program), m_base + "/start");
    EXPECT_EQ(currentDirectory(), m_base + "/start");
}

// Runs `check` (a description of what was wrong, or "" when all was right)
// on a read-only AppData. As root (who may write anywhere) it runs in a
// child process as the unprivileged user.
std::string asUnprivilegedUser(const std::function<std::string()>& check)
{
    // For an ordinary user the file modes already apply, so the check runs in this process. Root
    // would ignore them and needs the child below.
    if (::geteuid() != 0) {
        return check();
    }
    int channel[2] = {-1, -1};
    if (::pipe(channel) != 0) {
        return "no pipe";
    }
    // The child sees the parent's objects as a copy, and only the text in the pipe comes back. A
    // check must therefore return its finding, as a failed EXPECT inside the child would be lost.
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        // Stands as the answer if the switch of user fails. The group is changed first, because
        // the process loses the right to do so once it has given up root. The child leaves through
        // _exit, so that no test framework code or destructor runs twice.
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
    // The end of the data shows only when no write end is open, which is why the parent closed its
    // own first. Reading comes before waitpid: a child blocked on a full pipe would never exit.
    for (ssize_t got = 0; (got = ::read(channel[0], buffer, sizeof buffer)) > 0;) {
        result.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return result;
}

class ReadOnlyDataDirectory : public DataDirectory {
protected:
    // The files must be written before the modes are taken away, since an ordinary user could not
    // create them in a 0555 folder.
    void SetUp() override
    {
        DataDirectory::SetUp();
        makeAppData();
        // The unprivileged user must reach the folders, and write only the temporary one.
        ::chmod(m_folder.path().c_str(), 0755);
        ::chmod((m_base + "/tmp").c_str(), 01777);
        ::chmod((m_base + "/start").c_str(), 0755);
        ::chmod((m_appData + "/sub").c_str(), 0555);
        ::chmod(m_appData.c_str(), 0555);
    }
    void TearDown() override
    {
        ::chmod((m_appData + "/sub").c_str(), 0755);
        ::chmod(m_appData.c_str(), 0755);
        // Write permission has to be back before this call: the entries of a folder without it
        // cannot be deleted by an ordinary user.
        DataDirectory::TearDown();
    }
};

// The whole folder is copied, writable, into a private folder, which is the
// data directory until the end removes it.
TEST_F(ReadOnlyDataDirectory, isCopiedWholeIntoAPrivateTemporaryFolder_whichTheEndRemoves)
{
    // Set before the check runs, so that a forked child inherits it.
    CEnvironmentValue temporary("TMPDIR", m_base + "/tmp");
    const std::string tmp = m_base + "/tmp";
    EXPECT_EQ(asUnprivilegedUser([&]() -> std::string {
                  const FSAWin32::CDataDirectoryChooser::SChoice choice =
                      FSAWin32::CDataDirectoryChooser::decide(m_program);
                  const std::string& chosen = choice.directory;
                  const std::string prefix = tmp + "/SimulatorVelmoraQ71-";
                  // For a working copy, directory and workingCopy name the same folder and refusal
                  // is empty. The folder name is the program's name, a dash and a further part.
                  if (chosen.compare(0, prefix.size(), prefix) != 0 || choice.workingCopy != chosen ||
                      !choice.refusal.empty()) {
                      return "chosen: " + chosen + ", copy " + choice.workingCopy + ", refusal " + choice.refusal;
                  }
                  if (currentDirectory() != chosen) {
                      return "not current: " + chosen;
                  }
                  struct stat info {};
                  // The mask 077 picks the rights of group and others: 0700 leaves 0, while 0755
                  // would leave 055 and fail.
                  if (::stat(chosen.c_str(), &info) != 0 || (info.st_mode & 077) != 0) {
                      return "the copy's folder is not private";
                  }
                  if (readFile(chosen + "/a.txt") != "first" ||
                      readFile(chosen + "/b.bin") != std::string("\x00\x01\x02", 3) ||
                      readFile(chosen + "/sub/deep.txt") != "deep") {
                      return "not copied whole";
                  }
                  // In the original, b.bin is 0444 and sub is 0555. Had the copy taken over these
                  // modes, the program could not write to its own data directory.
                  for (const char* written : {"/b.bin", "/sub"}) {
                      if (::stat((chosen + written).c_str(), &info) != 0 || (info.st_mode & S_IWUSR) == 0) {
                          return std::string("the copy is still read-only: ") + written;
                      }
                  }
                  if (exists(m_appData + "/checkreadwrite.txt")) {
                      return "test file written";
                  }
                  // The copy is the current directory at this point, so the removal must also move
                  // the process out of it. The conditions are tested in order: removal reported,
                  // folder gone, current directory elsewhere.
                  if (!FSAWin32::CDataDirectoryChooser::removeWorkingCopy(chosen) || exists(chosen) ||
                      currentDirectory().compare(0, chosen.size(), chosen) == 0) {
                      return "the copy stays";
                  }
                  return "";
              }),
              "");
    EXPECT_EQ(readFile(m_appData + "/sub/deep.txt"), "deep") << "the original stays";
}

// A run killed before its end leaves its copy: the next copy removes the
// copies whose in-use file no live run holds locked, and keeps the others.
TEST_F(ReadOnlyDataDirectory, copiesThatKilledRunsLeft_areRemoved_thoseInUseOrUnmarkedStay)
{
    CEnvironmentValue temporary("TMPDIR", m_base + "/tmp");
    const std::string tmp = m_base + "/tmp";
    EXPECT_EQ(asUnprivilegedUser([&]() -> std::string {
                  // Four candidates that differ in one point each: marked but not locked, marked
                  // and locked, without a mark, and marked but named after another program. Only
                  // the first may be removed.
                  const std::string left = tmp + "/SimulatorVelmoraQ71-left01";
                  const std::string held = tmp + "/SimulatorVelmoraQ71-held01";
                  const std::string unmarked = tmp + "/SimulatorVelmoraQ71-nomark";
                  const std::string other = tmp + "/OtherProgram-left01";
                  for (const std::string& made : {left, held, unmarked, other}) {
                      if (::mkdir(made.c_str(), 0700) != 0) {
                          return "cannot make " + made;
                      }
                  }
                  for (const std::string& marked : {left, held, other}) {
                      // The file is closed again at once, so a mark alone does not count as in
                      // use; the lock does.
                      const int fd = ::open((marked + "/.in-use").c_str(), O_RDWR | O_CREAT, 0600);
                      if (fd < 0) {
                          return "cannot mark " + marked;
                      }
                      ::close(fd);
                  }
                  // A live run holds its copy's file locked.
                  const int lock = ::open((held + "/.in-use").c_str(), O_RDWR);
                  // A flock lock belongs to the open file, not to the process, so the chooser
                  // meets it even though it runs in this same process and opens the file anew. The
                  // descriptor must stay open until decide has returned, because closing it
                  // releases the lock.
                  if (lock < 0 || ::flock(lock, LOCK_EX) != 0) {
                      return std::string("cannot lock");
                  }
                  const FSAWin32::CDataDirectoryChooser::SChoice choice =
                      FSAWin32::CDataDirectoryChooser::decide(m_program);
                  // Findings are collected instead of returned at the first one, so the lock and
                  // the new copy are still cleaned up below.
                  std::string wrong;
                  if (exists(left)) {
                      wrong += "the left copy stays; ";
                  }
                  for (const std::string& kept : {held, unmarked, other}) {
                      if (!exists(kept)) {
                          wrong += kept + " was removed; ";
                      }
                  }
                  // The new copy needs its own mark, or a later run could not recognise it as left
                  // behind.
                  if (choice.workingCopy.empty() || !exists(choice.workingCopy + "/.in-use")) {
                      wrong += "the new copy is not marked in use; ";
                  }
                  ::close(lock);
                  FSAWin32::CDataDirectoryChooser::removeWorkingCopy(choice.workingCopy);
                  return wrong;
              }),
              "");
}

// Without room for the copy (no temporary folder to write) the choice is
// refused with its line, and nothing of a copy is left.
TEST_F(ReadOnlyDataDirectory, thatCannotBeCopied_isRefused_leavingNothing)
{
    ::chmod((m_base + "/tmp").c_str(), 0555);
    CEnvironmentValue temporary("TMPDIR", m_base + "/tmp");
    EXPECT_EQ(
        asUnprivilegedUser([&]() -> std::string {
            const FSAWin32::CDataDirectoryChooser::SChoice choice = FSAWin32::CDataDirectoryChooser::decide(m_program);
            // Comparing the position with 0 demands that the refusal begins with this sentence,
            // naming both folders; the closing remark may stand anywhere after it.
            if (!choice.workingCopy.empty() ||
                choice.refusal.find("the data directory " + m_appData +
                                    " is read-only and no working copy of it can be made in " + m_base + "/tmp") != 0 ||
                choice.refusal.find("the simulator does not start") == std::string::npos) {
                return "copy " + choice.workingCopy + ", refusal " + choice.refusal;
            }
            return "";
        }),
        "");
    // Looked at from the parent, after the check has ended, so a half-made copy would show here.
    // Only then does the folder get its write permission back for the clean-up.
    EXPECT_TRUE(std::filesystem::is_empty(m_base + "/tmp"));
    ::chmod((m_base + "/tmp").c_str(), 0755);
}

}  // namespace
}  // namespace storagetest
