// Kernel facts: the monotonic clock, thread ids and names, the kernel release, the executable.
#include "os/System.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

#include <sys/utsname.h>
#include <time.h>
#include <unistd.h>

namespace {

TEST(MonotonicMicros, readsTheMonotonicClock)
{
    // The direct reading is taken between two calls of the function under test, so the order
    // before, now, after must stay. Both comparisons allow equality, because all three readings
    // may fall within the same microsecond.
    const std::uint64_t before = os::monotonicMicros();
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    const std::uint64_t after = os::monotonicMicros();
    // Cuts to whole microseconds: 2 s and 1999 ns become 2000001. Rounding up instead could put
    // this value past `after` when the readings lie close together.
    const std::uint64_t between =
        static_cast<std::uint64_t>(now.tv_sec) * 1000000U + static_cast<std::uint64_t>(now.tv_nsec) / 1000U;
    EXPECT_LE(before, between);
    EXPECT_LE(between, after);
}

std::string threadName(std::uint32_t tid)
{
    std::string name = ostest::readFile("/proc/self/task/" + std::to_string(tid) + "/comm");
    // The kernel ends `comm` with a newline, which is no part of the name and would spoil every
    // comparison.
    if (!name.empty() && name.back() == '\n') {
        name.pop_back();
    }
    return name;
}

// A thread that waits until it is told to end, so others can look at it.
class ParkedThread {
public:
    ParkedThread()
        : m_thread([this]() {
              std::unique_lock lock(m_mutex);
              m_tid = os::currentThreadId();
              m_changed.notify_all();
              m_changed.wait(lock, [this]() { return m_end; });
          })
    {
        // Construction ends once the thread has published its id, so tid() does not answer 0. The
        // predicate also covers a thread that notified before this wait began.
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this]() { return m_tid != 0; });
    }
    ~ParkedThread()
    {
        {
            // Setting the flag under the mutex keeps it from slipping in between the parked
            // thread's check and its sleep, where the wake-up would be lost. The lock is given up
            // before join(), since the thread needs it to leave its wait.
            std::lock_guard lock(m_mutex);
            m_end = true;
        }
        m_changed.notify_all();
        m_thread.join();
    }
    ParkedThread(const ParkedThread&) = delete;
    ParkedThread& operator=(const ParkedThread&) = delete;

    std::uint32_t tid()
    {
        std::lock_guard lock(m_mutex);
        return m_tid;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::uint32_t m_tid{0};
    bool m_end{false};
    // Declared last because the thread starts in the initializer list and at once uses the mutex,
    // the condition and both values above.
    std::thread m_thread;
};

TEST(CurrentThreadId, isTheKernelsIdOfTheCallingThread)
{
    // On Linux the main thread's id equals the process id, so this holds as long as the test body
    // runs on the main thread.
    EXPECT_EQ(os::currentThreadId(), static_cast<std::uint32_t>(::getpid()));
    ParkedThread other;
    EXPECT_NE(other.tid(), os::currentThreadId());
    EXPECT_TRUE(std::filesystem::exists("/proc/self/task/" + std::to_string(other.tid())));
}

struct NameRow {
    const char* name;
    const char* expected;
};

// The kernel keeps 16 bytes with the closing zero, which leaves 15 for the name: the third row
// just fits, the last one loses everything after "Longe".
const NameRow kNameRows[] = {
    {"SYM", "SYM"},
    {"WinThread", "WinThread"},
    {"Exactly15Bytes!", "Exactly15Bytes!"},
    {"ThreadNameLongerThanTheKernelKeeps", "ThreadNameLonge"},
};

TEST(SetThreadName, namesThisThreadAndOthersCutTo15Bytes)
{
    const std::uint32_t self = os::currentThreadId();
    // Kept so that the last line can put it back: the thread lives on after this test and would
    // otherwise carry the name of the last row.
    const std::string ownName = threadName(self);
    ParkedThread other;
    for (const NameRow& row : kNameRows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(os::setThreadName(self, row.name));
        EXPECT_EQ(threadName(self), row.expected);
        ASSERT_TRUE(os::setThreadName(other.tid(), row.name));
        EXPECT_EQ(threadName(other.tid()), row.expected);
    }
    os::setThreadName(self, ownName.c_str());
}

TEST(SetThreadName, unknownThread_answersFalse)
{
    // This number lies above the largest thread id Linux hands out, so it cannot meet a living
    // thread.
    EXPECT_FALSE(os::setThreadName(0x7FFFFFFF, "Ghost"));
}

TEST(KernelRelease, isTheUnameRelease)
{
    utsname names{};
    ASSERT_EQ(::uname(&names), 0);
    EXPECT_EQ(os::kernelRelease(), names.release);
    EXPECT_FALSE(os::kernelRelease().empty());
}

TEST(ExecutablePath, namesThisTestProgramAndItsFolder)
{
    // Resolves the link to the real file, the form in which both the path and the folder are
    // expected.
    const std::filesystem::path exe = std::filesystem::canonical("/proc/self/exe");
    EXPECT_EQ(os::executablePath(), exe.string());
    EXPECT_EQ(std::filesystem::path(os::executablePath()).filename(), "os_test");
    EXPECT_EQ(os::executableDirectory(), exe.parent_path().string());
}

}  // namespace
