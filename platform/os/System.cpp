#include "os/System.h"

#include <filesystem>
#include <fstream>
#include <vector>

#include <pthread.h>
#include <sys/syscall.h>
#include <sys/utsname.h>
#include <time.h>
#include <unistd.h>

namespace {

constexpr std::size_t kMaxThreadNameBytes = 15;

}  // namespace

namespace os {

std::uint64_t monotonicMicros()
{
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::uint64_t>(now.tv_sec) * 1000000U + static_cast<std::uint64_t>(now.tv_nsec) / 1000U;
}

std::uint64_t monotonicNanos()
{
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::uint64_t>(now.tv_sec) * 1000000000U + static_cast<std::uint64_t>(now.tv_nsec);
}

std::uint32_t currentThreadId()
{
    return static_cast<std::uint32_t>(::syscall(SYS_gettid));
}

bool setThreadName(std::uint32_t linuxTid, const char* name)
{
    const std::string cut = std::string(name != nullptr ? name : "").substr(0, kMaxThreadNameBytes);
    if (linuxTid == currentThreadId()) {
        return ::pthread_setname_np(::pthread_self(), cut.c_str()) == 0;
    }
    // Another thread has no pthread handle we could look up by kernel id; its comm file
    // takes the same name.
    std::ofstream comm("/proc/self/task/" + std::to_string(linuxTid) + "/comm");
    if (!comm) {
        return false;
    }
    comm << cut;
    comm.flush();
    return static_cast<bool>(comm);
}

std::string kernelRelease()
{
    utsname names{};
    if (::uname(&names) != 0) {
        return {};
    }
    return names.release;
}

std::string executablePath()
{
    std::vector<char> buf(256);
    for (;;) {
        const ssize_t used = ::readlink("/proc/self/exe", buf.data(), buf.size());
        if (used < 0) {
            return {};
        }
        if (static_cast<std::size_t>(used) < buf.size()) {
            return std::string(buf.data(), static_cast<std::size_t>(used));
        }
        // The link may have been cut to the buffer: try again with more room.
        buf.resize(buf.size() * 2);
    }
}

std::string executableDirectory()
{
    const std::string exe = executablePath();
    if (exe.empty()) {
        return {};
    }
    return std::filesystem::path(exe).parent_path().string();
}

}  // namespace os
