#include "os/Files.h"

#include <cerrno>
#include <filesystem>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string folderOf(const std::string& path)
{
    const std::string folder = std::filesystem::path(path).parent_path().string();
    return folder.empty() ? std::string(".") : folder;
}

bool writeAll(int fd, const std::uint8_t* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t done = ::write(fd, data, size);
        if (done < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += done;
        size -= static_cast<std::size_t>(done);
    }
    return true;
}

}  // namespace

namespace os {

bool writeFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes, mode_t mode)
{
    std::string tempTemplate = path + ".tmp.XXXXXX";
    std::vector<char> tempName(tempTemplate.begin(), tempTemplate.end());
    tempName.push_back('\0');

    int fd = ::mkostemp(tempName.data(), O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const auto fail = [&]() {
        const int error = errno;
        if (fd >= 0) {
            ::close(fd);
        }
        ::unlink(tempName.data());
        errno = error;
        return false;
    };

    if (::fchmod(fd, mode) != 0 || !writeAll(fd, bytes.data(), bytes.size()) || ::fsync(fd) != 0) {
        return fail();
    }
    const int closing = fd;
    fd = -1;
    if (::close(closing) != 0 || ::rename(tempName.data(), path.c_str()) != 0) {
        return fail();
    }
    return fsyncDirectory(folderOf(path));
}

bool writeFileAtomically(const std::string& path, std::string_view text, mode_t mode)
{
    return writeFileAtomically(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), mode);
}

bool overwriteFileRange(const std::string& path, std::uint64_t offset, std::span<const std::uint8_t> bytes)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        return false;
    }
    struct stat info {};
    bool written = ::fstat(fd, &info) == 0;
    if (written && (!S_ISREG(info.st_mode) || static_cast<std::uint64_t>(info.st_size) < offset + bytes.size())) {
        errno = EFBIG;
        written = false;
    }
    std::size_t done = 0;
    while (written && done < bytes.size()) {
        const ssize_t count = ::pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(offset + done));
        if (count < 0 && errno == EINTR) {
            continue;
        }
        written = count > 0;
        done += written ? static_cast<std::size_t>(count) : 0;
    }
    written = written && ::fdatasync(fd) == 0;
    const int error = errno;
    ::close(fd);
    errno = error;
    return written;
}

bool fsyncDirectory(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    // Some file systems cannot sync a folder and say EINVAL; their entries are as safe as they get.
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
    const int error = errno;
    ::close(fd);
    errno = error;
    return synced;
}

}  // namespace os
