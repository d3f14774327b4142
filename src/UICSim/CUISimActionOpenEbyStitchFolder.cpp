/*
 * Checks the program's current directory, creates the storage folder in it when missing and passes
 * the path to an opener. execute does the file work and returns early, with lastFolder empty, when
 * a directory is not there. The opener is one function pointer shared by every action object;
 * while it is null, openWithDesktop starts a child process instead.
 */
#include "UICSim/CUISimActionOpenEbyStitchFolder.h"

#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <thread>
#include <vector>

extern char** environ;

namespace UICSim {

namespace {

CUISimActionOpenEbyStitchFolder::Opener g_opener = nullptr;

void info(const std::string& line)
{
    TCSI::trace(TCSI::Channel::UICSim, TCSI::kInfo, TCSI::kDefault, line);
}

bool isDirectory(const std::string& path)
{
    // The error_code overload does not throw: a path that cannot be examined counts as no
    // directory.
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

}  // namespace

CUISimActionOpenEbyStitchFolder::Opener CUISimActionOpenEbyStitchFolder::setOpener(Opener opener)
{
    const Opener previous = g_opener;
    g_opener = opener;
    return previous;
}

bool CUISimActionOpenEbyStitchFolder::hasDisplay()
{
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0');
}

bool CUISimActionOpenEbyStitchFolder::openWithDesktop(const std::string& folder)
{
    if (!hasDisplay()) {
        return false;
    }
    std::string program = "xdg-open";
    std::string argument = folder;
    // posix_spawnp takes non-const char pointers ended by null, hence the local string copies.
    std::vector<char*> arguments{program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) {
        return false;
    }
    // The file manager is not waited for; the child is only reaped.
    std::thread([child] {
        // Without this wait a finished child would stay a zombie while the program runs; the
        // detached thread holds the pid by value.
        int status = 0;
        waitpid(child, &status, 0);
    }).detach();
    return true;
}

void CUISimActionOpenEbyStitchFolder::execute(UIF::CUIFWidget* /*widget*/)
{
    m_lastFolder.clear();
    std::error_code error;
    std::string path = std::filesystem::current_path(error).string();
    if (error) {
        path.clear();
    }
    path += "/";
    info("Try if path: " + path + " exists");
    if (!isDirectory(path)) {
        info("Couldn't find path: " + path);
        return;
    }
    path += m_folderName + "/";
    info("Try to create folder: " + path);
    // create_directory also answers false for a folder that already exists, so the directory check
    // after it decides, not its result.
    std::filesystem::create_directory(path, error);
    if (!isDirectory(path)) {
        info("Couldn't create folder: " + path + " (do you have write permission?)");
        return;
    }
    info("Try to open explorer: " + path);
    m_lastFolder = path;
    if (g_opener != nullptr) {
        g_opener(path);
    } else {
        openWithDesktop(path);
    }
}

}  // namespace UICSim
