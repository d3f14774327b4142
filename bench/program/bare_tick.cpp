// The idle baselines, until SIGTERM or SIGINT. Without arguments: one thread
// that wakes every 10 ms at absolute monotonic deadlines and does nothing
// else. With `--polls`: the idle program's wake-ups and nothing else, five
// threads on one grid waking every 20, 100, 100, 200 and 500 ms (the safety
// circuit, the drive, the presser foot, the foot control and the tick's own
// look): what those wake-ups cost on this machine at the least.
#include <pthread.h>
#include <signal.h>
#include <time.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

namespace {

constexpr long kTickNanos = 10'000'000;
constexpr long kSecondNanos = 1'000'000'000;
constexpr long kPollPeriodsMs[] = {20, 100, 100, 200, 500};

void wakeUntilStopped(const std::atomic<bool>& stopping, timespec deadline, long periodNanos)
{
    while (!stopping.load(std::memory_order_relaxed)) {
        deadline.tv_nsec += periodNanos;
        while (deadline.tv_nsec >= kSecondNanos) {
            deadline.tv_nsec -= kSecondNanos;
            ++deadline.tv_sec;
        }
        while (::clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &deadline, nullptr) != 0) {
        }
    }
}

}  // namespace

int main(int argc, char** argv)
{
    const bool polls = argc > 1 && std::strcmp(argv[1], "--polls") == 0;
    // The signals are taken by `sigwait` on the main thread, which then
    // stops the other threads; they inherit the blocked mask.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    std::atomic<bool> stopping{false};
    timespec start{};
    ::clock_gettime(CLOCK_MONOTONIC, &start);
    std::vector<std::thread> threads;
    if (polls) {
        for (const long periodMs : kPollPeriodsMs) {
            threads.emplace_back(
                [&stopping, start, periodMs] { wakeUntilStopped(stopping, start, periodMs * 1'000'000); });
        }
    } else {
        threads.emplace_back([&stopping, start] { wakeUntilStopped(stopping, start, kTickNanos); });
    }
    std::printf("ticking\n");
    std::fflush(stdout);
    int signal = 0;
    sigwait(&stopSignals, &signal);
    stopping.store(true);
    for (std::thread& thread : threads) {
        thread.join();
    }
    return 0;
}
