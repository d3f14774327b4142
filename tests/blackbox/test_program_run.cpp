// The harness that starts the program: what it leaves in the temporary folder.
#include "CProgramRun.h"

#include "support/CTempFolder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace {

// TMPDIR set for the life of the object, and set back.
class CTemporaryBase {
public:
    explicit CTemporaryBase(const std::string& path)
    {
        if (const char* old = std::getenv("TMPDIR")) {
            m_old = old;
        }
        ::setenv("TMPDIR", path.c_str(), 1);
    }
    ~CTemporaryBase()
    {
        if (m_old) {
            ::setenv("TMPDIR", m_old->c_str(), 1);
        } else {
            ::unsetenv("TMPDIR");
        }
    }
    CTemporaryBase(const CTemporaryBase&) = delete;
    CTemporaryBase& operator=(const CTemporaryBase&) = delete;

private:
    std::optional<std::string> m_old;
};

// The id of a process that has ended and been reaped.
pid_t endedProcess()
{
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

void makeSandbox(const std::filesystem::path& folder, std::optional<pid_t> owner)
{
    std::filesystem::create_directories(folder / "AppData");
    std::ofstream(folder / "AppData" / "data.bin") << "bytes";
    if (owner) {
        std::ofstream(folder / "owner") << *owner << '\n';
    }
}

// A test process ended by a time-out or a kill leaves its sandbox (a copy of
// the data directory) behind; the next run's harness removes it, and only it.
TEST(ProgramRunSandbox, oneLeftByAnEndedTestProcess_isRemovedByTheNext_theOthersStay)
{
    testsupport::CTempFolder base;
    const std::filesystem::path root = base.path();
    makeSandbox(root / "vxk_run_ended", endedProcess());
    makeSandbox(root / "vxk_run_running", ::getpid());
    makeSandbox(root / "vxk_run_kept", std::nullopt);
    makeSandbox(root / "other_ended", endedProcess());

    {
        const CTemporaryBase temporary(base.path());
        blackbox::CProgramRun run;
        ASSERT_TRUE(run.isPrepared());
        EXPECT_EQ(run.sandbox().parent_path(), root);
        EXPECT_TRUE(std::filesystem::exists(run.sandbox() / "owner"));
    }

    EXPECT_FALSE(std::filesystem::exists(root / "vxk_run_ended"));
    EXPECT_TRUE(std::filesystem::exists(root / "vxk_run_running" / "AppData" / "data.bin"));
    EXPECT_TRUE(std::filesystem::exists(root / "vxk_run_kept" / "AppData" / "data.bin"));
    EXPECT_TRUE(std::filesystem::exists(root / "other_ended" / "AppData" / "data.bin"));
    // The run's own sandbox went with it.
    std::size_t left = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(root)) {
        ++left;
    }
    EXPECT_EQ(left, 3U);
}

}  // namespace
