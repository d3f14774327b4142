// Puts a member into a ZIP archive of a data directory, with the zip tool (`VXK_ZIP_TOOL`, defined by the test's target).
#pragma once

#include "support/FileBytes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace testsupport {

// `bytes` as `member` of `archive` (a ZIP archive of `dataDirectory`), replacing a member of that name.
inline bool putIntoArchive(const std::filesystem::path& dataDirectory, const std::string& archive,
                           const std::string& member, const std::string& bytes)
{
    const std::string tool = VXK_ZIP_TOOL;
    if (tool.empty() || tool.ends_with("NOTFOUND")) {
        ADD_FAILURE() << "the zip tool is missing: run tools/setup/install-deps.sh";
        return false;
    }
    const std::filesystem::path folder = dataDirectory / "member";
    std::filesystem::create_directories(folder);
    testsupport::writeFile(folder / member, bytes);
    std::vector<std::string> words{tool, "-q", (dataDirectory / archive).string(), member};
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
    int status = 0;
    const bool zipped =
        started == 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    std::filesystem::remove_all(folder);
    return zipped;
}

}  // namespace testsupport
