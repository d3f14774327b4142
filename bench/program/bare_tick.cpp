// The idle baseline: one thread that wakes every 10 ms at absolute monotonic deadlines and does nothing else, until SIGTERM or SIGINT.
#include <pthread.h>
#include <signal.h>
#include <time.h>

#include <atomic>
#include <cstdio>
#include <thread>

namespace {

constexpr long kTickNanos = 10'000'000;
constexpr long kSecondNanos = 1'000'000'000;

void tickUntilStopped(const std::atomic<bool>& stopping)
{
    timespec deadline{};
    ::clock_gettime(CLOCK_MONOTONIC, &deadline);
    while (!stopping.load(std::memory_order_relaxed)) {
        deadline.tv_nsec += kTickNanos;
        if (deadline.tv_nsec >= kSecondNanos) {
            deadline.tv_nsec -= kSecondNanos;
            ++deadline.tv_sec;
        }
        while (::clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &deadline, nullptr) != 0) {
        }
    }
}

}  // namespace

int main()
{
    // The signals are taken by `sigwait` on the main thread, which then
    // stops the tick thread; the tick thread inherits the blocked mask.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    std::atomic<bool> stopping{false};
    std::thread ticker([&stopping] { tickUntilStopped(stopping); });
    std::printf("ticking\n");
    std::fflush(stdout);
    int signal = 0;
    sigwait(&stopSignals, &signal);
    stopping.store(true);
    ticker.join();
    return 0;
}
