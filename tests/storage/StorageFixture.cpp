#include "StorageFixture.h"

#include "TCSI/ModuleChannels.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace storagetest {

void makeFolder(const std::string& path)
{
    std::filesystem::create_directories(path);
}

bool runZip(const std::string& folder, const std::vector<std::string>& arguments)
{
    const std::string tool = VXK_ZIP_TOOL;
    if (tool.empty() || tool.ends_with("NOTFOUND")) {
        ADD_FAILURE() << "the zip tool is missing: run tools/setup/install-deps.sh";
        return false;
    }
    std::vector<std::string> words{tool, "-q"};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    pid_t child = 0;
    const int started = posix_spawn(&child, tool.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0) {
        ADD_FAILURE() << "could not start " << tool;
        return false;
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void CStorageTest::SetUp()
{
    std::error_code ignored;
    m_startDirectory = std::filesystem::current_path(ignored).string();
    CConsoleTraceTest::SetUp();
    TCSI::Channel::PLA.setCurrentLevel(TCSI::kWarning);
    TCSI::Channel::FSAWin32.setCurrentLevel(TCSI::kWarning);
}

void CStorageTest::TearDown()
{
    CConsoleTraceTest::TearDown();
    std::error_code ignored;
    std::filesystem::current_path(m_startDirectory, ignored);
}

}  // namespace storagetest
