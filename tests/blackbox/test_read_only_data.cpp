// A data directory the program may not write: it runs from a whole working copy and removes it at the end, or, when
// no copy can be made, refuses to start with one line.
#include "CProgramRun.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Makes a folder read-only for the program for as long as it lives: no new entry can be made in it. The owner
// (root) may write anywhere, so for root the folder is made immutable instead.
class CReadOnlyFolder {
public:
    explicit CReadOnlyFolder(fs::path folder) : m_folder(std::move(folder))
    {
        if (::geteuid() != 0) {
            m_done = ::chmod(m_folder.c_str(), 0555) == 0;
            return;
        }
        m_done = setImmutable(true);
    }
    ~CReadOnlyFolder()
    {
        if (::geteuid() != 0) {
            ::chmod(m_folder.c_str(), 0755);
        } else if (m_done) {
            setImmutable(false);
        }
    }
    CReadOnlyFolder(const CReadOnlyFolder&) = delete;
    CReadOnlyFolder& operator=(const CReadOnlyFolder&) = delete;

    bool isDone() const { return m_done; }

private:
    bool setImmutable(bool on) const
    {
        const int fd = ::open(m_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) {
            return false;
        }
        int flags = 0;
        bool set = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        set = set && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        ::close(fd);
        return set;
    }

    fs::path m_folder;
    bool m_done{false};
};

// A private temporary folder of the test (the program's TMPDIR), removed at the end.
class CTemporaryFolder {
public:
    CTemporaryFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "vxk-readonly-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) {
            m_path = pattern;
        }
    }
    ~CTemporaryFolder()
    {
        std::error_code ignored;
        fs::remove_all(m_path, ignored);
    }
    CTemporaryFolder(const CTemporaryFolder&) = delete;
    CTemporaryFolder& operator=(const CTemporaryFolder&) = delete;

    const fs::path& path() const { return m_path; }

private:
    fs::path m_path;
};

std::vector<std::string> errorLines(const std::vector<std::string>& lines)
{
    std::vector<std::string> errors;
    for (const std::string& line : lines) {
        if (line.find("/Error/") != std::string::npos || line.find("/FatalError/") != std::string::npos ||
            line.find("Please restart machine") != std::string::npos) {
            errors.push_back(line);
        }
    }
    return errors;
}

std::vector<fs::path> entriesOf(const fs::path& folder)
{
    std::vector<fs::path> entries;
    for (const auto& entry : fs::directory_iterator(folder)) {
        entries.push_back(entry.path());
    }
    std::sort(entries.begin(), entries.end());
    return entries;
}

// The machine starts on a copy of all of its data (its storage devices, the emulator network, its scripts) with no
// Error line, writes nothing into the read-only folder, says where it works, and removes the copy at its orderly
// end.
TEST(ReadOnlyDataDirectory, runsFromAWholeWorkingCopy_whichTheEndRemoves)
{
    const CTemporaryFolder folder;
    ASSERT_FALSE(folder.path().empty());
    const fs::path& temporary = folder.path();
    blackbox::CProgramRun::SOptions options;
    options.environment = {{"TMPDIR", temporary.string()}};
    blackbox::CProgramRun run(options);
    ASSERT_TRUE(run.isPrepared());
    const std::vector<fs::path> shipped = entriesOf(run.dataDirectory());
    CReadOnlyFolder readOnly(run.dataDirectory());
    if (!readOnly.isDone()) {
        GTEST_SKIP() << "this file system cannot make the folder read-only";
    }
    ASSERT_TRUE(run.start());
    ASSERT_TRUE(
        run.waitForLine("+++++++ Starting Application +++++++", blackbox::scaledLimit(std::chrono::seconds(60))));
    ASSERT_TRUE(run.waitForLine("is read-only; working on a copy in " + temporary.string() + "/SimulatorVelmoraQ71-"));
    const std::vector<fs::path> copies = entriesOf(temporary);
    ASSERT_EQ(copies.size(), 1U);
    // Every storage device and the emulator network are there.
    for (const char* part : {"PC_CARD", "EBY_PC_CARD", "SEW_PC_CARD", "Personal", "Emulator/SimulatedMachine1.xml",
                             "startupscripts.zip", "EBY_DATA"}) {
        EXPECT_TRUE(fs::exists(copies[0] / part)) << part;
    }
    // The machine's own files (its EEPROM, its archives) are written into the copy only.
    EXPECT_EQ(entriesOf(run.dataDirectory()), shipped);

    ASSERT_TRUE(run.sendSignal(SIGTERM));
    const auto status = run.waitForExit();
    ASSERT_TRUE(status.has_value());
    EXPECT_TRUE(status->exited);
    EXPECT_EQ(status->exitCode, 0);
    EXPECT_TRUE(entriesOf(temporary).empty()) << "the working copy stays";
    EXPECT_EQ(errorLines(run.lines()), std::vector<std::string>{});
}

// A run killed before its end cannot remove its copy: the next start of the machine removes what such a run left,
// and keeps the copy of a run that still lives.
TEST(ReadOnlyDataDirectory, aCopyThatAKilledRunLeft_isRemovedByTheNextStart)
{
    const CTemporaryFolder folder;
    ASSERT_FALSE(folder.path().empty());
    const fs::path& temporary = folder.path();
    blackbox::CProgramRun::SOptions options;
    options.environment = {{"TMPDIR", temporary.string()}};
    blackbox::CProgramRun killed(options);
    blackbox::CProgramRun next(options);
    ASSERT_TRUE(killed.isPrepared());
    ASSERT_TRUE(next.isPrepared());
    CReadOnlyFolder killedData(killed.dataDirectory());
    CReadOnlyFolder nextData(next.dataDirectory());
    if (!killedData.isDone() || !nextData.isDone()) {
        GTEST_SKIP() << "this file system cannot make the folder read-only";
    }
    const std::string working = "is read-only; working on a copy in " + temporary.string() + "/SimulatorVelmoraQ71-";
    ASSERT_TRUE(killed.start());
    ASSERT_TRUE(killed.waitForLine(working, blackbox::scaledLimit(std::chrono::seconds(60))));
    const std::vector<fs::path> left = entriesOf(temporary);
    ASSERT_EQ(left.size(), 1U);
    ASSERT_TRUE(killed.sendSignal(SIGKILL));
    ASSERT_TRUE(killed.waitForExit().has_value());
    ASSERT_TRUE(fs::exists(left[0])) << "a killed run removes nothing";

    ASSERT_TRUE(next.start());
    ASSERT_TRUE(next.waitForLine(working, blackbox::scaledLimit(std::chrono::seconds(60))));
    EXPECT_TRUE(next.waitForLine("the working copy " + left[0].string() + " that an earlier run left was removed"));
    const std::vector<fs::path> copies = entriesOf(temporary);
    ASSERT_EQ(copies.size(), 1U);
    EXPECT_NE(copies[0], left[0]);
    EXPECT_TRUE(fs::exists(copies[0] / "PC_CARD")) << "the live run's copy stays whole";

    ASSERT_TRUE(next.sendSignal(SIGTERM));
    const auto status = next.waitForExit();
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(status->exitCode, 0);
    EXPECT_TRUE(entriesOf(temporary).empty());
    EXPECT_EQ(errorLines(next.lines()), std::vector<std::string>{});
}

// Without room for the copy the program does not start: one Error line says why, it ends at once (exit code 1),
// and nothing is left.
TEST(ReadOnlyDataDirectory, thatCannotBeCopied_refusesToStartWithOneLine)
{
    const CTemporaryFolder folder;
    ASSERT_FALSE(folder.path().empty());
    const fs::path& temporary = folder.path();
    blackbox::CProgramRun::SOptions options;
    options.environment = {{"TMPDIR", temporary.string()}};
    blackbox::CProgramRun run(options);
    ASSERT_TRUE(run.isPrepared());
    CReadOnlyFolder readOnly(run.dataDirectory());
    CReadOnlyFolder noRoom(temporary);
    if (!readOnly.isDone() || !noRoom.isDone()) {
        GTEST_SKIP() << "this file system cannot make the folders read-only";
    }
    ASSERT_TRUE(run.start());
    const auto status = run.waitForExit();
    ASSERT_TRUE(status.has_value());
    EXPECT_TRUE(status->exited);
    EXPECT_EQ(status->exitCode, 1);
    const std::vector<std::string> errors = errorLines(run.lines());
    ASSERT_EQ(errors.size(), 1U) << ::testing::PrintToString(run.lines());
    EXPECT_NE(errors[0].find("FSAWin32/Error/Default> the data directory " + run.dataDirectory().string() +
                             " is read-only and no working copy of it can be made in " + temporary.string()),
              std::string::npos)
        << errors[0];
    EXPECT_NE(errors[0].find("the simulator does not start"), std::string::npos) << errors[0];
    EXPECT_TRUE(entriesOf(temporary).empty());
}

}  // namespace
