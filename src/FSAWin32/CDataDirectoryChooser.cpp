#include "FSAWin32/CDataDirectoryChooser.h"

#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <cstdlib>
#include <memory>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace FSAWin32 {

namespace {

struct CloseDirDataDirectoryChooser {
    void operator()(DIR* dir) const { ::closedir(dir); }
};

constexpr std::size_t kMaxProgramNameLength = 99;
// A listing of the read-only folder is tried this many times more before
// the copy is given up.
constexpr int kListingRetries = 10;
constexpr const char* kDefaultSharedDataFolders = "/usr/local/share:/usr/share";
constexpr const char* kDefaultTemporaryFolder = "/tmp";
// The file in a working copy that its run holds locked while it lives.
constexpr const char* kInUseFileName = ".in-use";
// The length of what mkdtemp puts after the copy's name.
constexpr std::size_t kUniqueLength = 6;

// The lock of this process's working copy, held until its end or the copy's removal.
int g_inUseLock = -1;
std::string g_inUseCopy;

bool isDirectory(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

void traceLine(std::int32_t level, const std::string& text)
{
    if (TCSI::isTraceLevelEnabled(TCSI::Channel::FSAWin32, level)) {
        TCSI::trace(TCSI::Channel::FSAWin32, level, TCSI::kDefault, text);
    }
}

// Marks `copy` in use by this run: a file in it stays locked while the
// process lives, so a run killed before its end leaves a copy that the next
// start sees unlocked. The file is locked under another name first, so no
// other start ever finds it unlocked while this run lives.
void markInUse(const std::string& copy)
{
    const std::string making = copy + "/" + kInUseFileName + ".new";
    const int fd = ::open(making.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        return;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::rename(making.c_str(), (copy + "/" + kInUseFileName).c_str()) != 0) {
        ::close(fd);
        ::unlink(making.c_str());
        return;
    }
    g_inUseLock = fd;
    g_inUseCopy = copy;
}

// Removes the working copies that runs of `baseName` killed before their end
// left in `temporary`: private folders of this user whose in-use file no run
// holds locked. A folder without that file (one being made, or not a copy)
// stays.
void removeLeftCopies(const std::string& temporary, const std::string& baseName)
{
    const std::unique_ptr<DIR, CloseDirDataDirectoryChooser> dir(::opendir(temporary.c_str()));
    if (!dir) {
        return;
    }
    const std::string prefix = baseName + "-";
    while (const dirent* entry = ::readdir(dir.get())) {
        const std::string name = entry->d_name;
        if (name.size() != prefix.size() + kUniqueLength || name.compare(0, prefix.size(), prefix) != 0) {
            continue;
        }
        const std::string folder = temporary + "/" + name;
        struct stat info {};
        if (::lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid()) {
            continue;
        }
        const int fd = ::open((folder + "/" + kInUseFileName).c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) {
            continue;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            std::error_code error;
            std::filesystem::remove_all(folder, error);
            traceLine(error ? TCSI::kError : TCSI::kWarning,
                      "the working copy " + folder + " that an earlier run left " +
                          (error ? "could not be removed: " + error.message() : std::string("was removed")));
        }
        ::close(fd);
    }
}

bool writeAll(int fd, const char* bytes, std::size_t size)
{
    while (size > 0) {
        const ssize_t done = ::write(fd, bytes, size);
        if (done < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes += done;
        size -= static_cast<std::size_t>(done);
    }
    return true;
}

}  // namespace

CDataDirectoryChooser::SChoice CDataDirectoryChooser::decide(const std::string& programPath)
{
    SChoice choice;
    if (programPath.empty()) {
        // The program's place is unknown: the start directory stays.
        choice.directory = currentDirectory();
        return choice;
    }
    const std::size_t slash = programPath.rfind('/');
    const std::string programDirectory = slash == std::string::npos ? std::string() : programPath.substr(0, slash + 1);
    std::string programName = slash == std::string::npos ? programPath : programPath.substr(slash + 1);
    if (const std::size_t dot = programName.rfind('.'); dot != std::string::npos && dot > 0) {
        programName.erase(dot);
    }
    if (programName.size() > kMaxProgramNameLength) {
        programName.erase(kMaxProgramNameLength);
    }

    const std::string dataFolder = programDirectory + kDataFolderName;
    // Whether this succeeds is seen from the current directory at the end.
    (void)::chdir(dataFolder.c_str());

    struct stat info {};
    if (::stat(dataFolder.c_str(), &info) != 0) {
        // No write test here: the shared folder is used as it is.
        if (const std::string shared = findSharedDataFolder(programName); !shared.empty()) {
            (void)::chdir(shared.c_str());
        }
        choice.directory = currentDirectory();
        return choice;
    }

    if (!passesWriteTest(dataFolder) && S_ISDIR(info.st_mode)) {
        const std::string copy = copyToTemporaryFolder(dataFolder, programName, choice.refusal);
        if (!copy.empty() && ::chdir(copy.c_str()) == 0) {
            choice.workingCopy = currentDirectory();
            traceLine(TCSI::kWarning, "the data directory " + dataFolder + " is read-only; working on a copy in " +
                                          copy + ", which is removed at the end");
        } else if (!copy.empty()) {
            removeWorkingCopy(copy);
            choice.refusal = "the data directory " + dataFolder + " is read-only and its copy " + copy +
                             " cannot be entered: the simulator does not start";
        }
    }
    choice.directory = currentDirectory();
    return choice;
}

bool CDataDirectoryChooser::removeWorkingCopy(const std::string& copy)
{
    if (copy.empty()) {
        return true;
    }
    if (currentDirectory().compare(0, copy.size(), copy) == 0) {
        (void)::chdir("/");
    }
    if (copy == g_inUseCopy) {
        ::close(g_inUseLock);
        g_inUseLock = -1;
        g_inUseCopy.clear();
    }
    std::error_code error;
    std::filesystem::remove_all(copy, error);
    if (error) {
        traceLine(TCSI::kError, "the working copy " + copy + " could not be removed: " + error.message());
        return false;
    }
    return true;
}

std::string CDataDirectoryChooser::findSharedDataFolder(const std::string& programName)
{
    if (programName.empty()) {
        return {};
    }
    const char* configured = std::getenv("XDG_DATA_DIRS");
    const std::string folders = configured != nullptr && *configured != '\0' ? configured : kDefaultSharedDataFolders;
    std::size_t start = 0;
    while (start <= folders.size()) {
        std::size_t end = folders.find(':', start);
        if (end == std::string::npos) {
            end = folders.size();
        }
        const std::string folder = folders.substr(start, end - start);
        if (!folder.empty() && folder.front() == '/') {
            const std::string candidate = folder + (folder.back() == '/' ? "" : "/") + programName;
            if (isDirectory(candidate)) {
                return candidate;
            }
        }
        start = end + 1;
    }
    return {};
}

bool CDataDirectoryChooser::passesWriteTest(const std::string& dataFolder)
{
    // The test file is removed again; an empty one left by an earlier
    // version of the program goes too, a file with content is someone's and stays.
    const std::string testFile = dataFolder + "/" + kWriteTestFileName;
    int fd = ::open(testFile.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd >= 0) {
        ::close(fd);
        ::unlink(testFile.c_str());
        return true;
    }
    if (errno != EEXIST) {
        return false;
    }
    fd = ::open(testFile.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        return false;
    }
    struct stat status {};
    const bool emptyFile = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size == 0;
    ::close(fd);
    if (emptyFile) {
        ::unlink(testFile.c_str());
    }
    return true;
}

std::string CDataDirectoryChooser::copyToTemporaryFolder(const std::string& dataFolder, const std::string& programName,
                                                         std::string& refusal)
{
    const char* configured = std::getenv("TMPDIR");
    const std::string temporary = configured != nullptr && configured[0] == '/' ? configured : kDefaultTemporaryFolder;
    // A private folder of our own: the shared temporary folder is writable by
    // everyone, so files are never placed there directly.
    const std::string baseName = programName.empty() ? std::string("vxk") : programName;
    removeLeftCopies(temporary, baseName);
    std::string pattern = temporary + "/" + baseName + "-" + std::string(kUniqueLength, 'X');
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (::mkdtemp(name.data()) == nullptr) {
        refusal = "the data directory " + dataFolder + " is read-only and no working copy of it can be made in " +
                  temporary + " (" + std::strerror(errno) + "): the simulator does not start";
        return {};
    }
    const std::string copy(name.data());
    markInUse(copy);
    // Half a data directory would fail the start half-way: all of it or nothing.
    if (!copyFolder(dataFolder, copy)) {
        removeWorkingCopy(copy);
        refusal = "the data directory " + dataFolder + " is read-only and it could not be copied whole into " +
                  temporary + ": the simulator does not start";
        return {};
    }
    return copy;
}

bool CDataDirectoryChooser::copyFolder(const std::string& from, const std::string& to)
{
    DIR* listing = nullptr;
    for (int attempt = 0; attempt <= kListingRetries && listing == nullptr; ++attempt) {
        listing = ::opendir(from.c_str());
    }
    if (listing == nullptr) {
        traceLine(TCSI::kError, "could not list " + from + ": " + std::strerror(errno));
        return false;
    }
    std::unique_ptr<DIR, CloseDirDataDirectoryChooser> dir(listing);
    bool copied = true;
    while (const dirent* item = ::readdir(dir.get())) {
        const std::string entry(item->d_name);
        if (entry == "." || entry == "..") {
            continue;
        }
        const std::string source = from + "/" + entry;
        const std::string target = to + "/" + entry;
        struct stat info {};
        if (::lstat(source.c_str(), &info) != 0) {
            continue;
        }
        // Folders and plain files; links (and anything else) stay behind.
        if (S_ISDIR(info.st_mode)) {
            const bool made = ::mkdir(target.c_str(), 0700) == 0 && copyFolder(source, target) &&
                              ::chmod(target.c_str(), static_cast<mode_t>((info.st_mode & 07777) | S_IRWXU)) == 0;
            copied = made && copied;
        } else if (S_ISREG(info.st_mode) && !copyFile(source, target, (info.st_mode & 07777) | S_IWUSR)) {
            traceLine(TCSI::kError, "could not copy " + source + " into " + to + ": " + std::strerror(errno));
            copied = false;
        }
    }
    return copied;
}

bool CDataDirectoryChooser::copyFile(const std::string& from, const std::string& to, unsigned int mode)
{
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (in < 0) {
        return false;
    }
    const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    bool copied = out >= 0;
    char buffer[8192];
    while (copied) {
        const ssize_t got = ::read(in, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            copied = got == 0;
            break;
        }
        copied = writeAll(out, buffer, static_cast<std::size_t>(got));
    }
    if (out >= 0) {
        copied = ::fchmod(out, static_cast<mode_t>(mode)) == 0 && copied;
        copied = ::close(out) == 0 && copied;
    }
    ::close(in);
    return copied;
}

std::string CDataDirectoryChooser::currentDirectory()
{
    std::unique_ptr<char, decltype(&std::free)> here(::getcwd(nullptr, 0), &std::free);
    if (!here) {
        return {};
    }
    std::unique_ptr<char, decltype(&std::free)> real(::realpath(here.get(), nullptr), &std::free);
    return real ? std::string(real.get()) : std::string(here.get());
}

}  // namespace FSAWin32
