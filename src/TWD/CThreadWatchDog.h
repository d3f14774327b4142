// The thread watchdog: a parasite on every supervised working thread, checked one per call in turn.
#pragma once

#include "TWD/CThreadParasite.h"
#include "SYMI/CTokenRef.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class OMThread;

namespace TWD {

// Used on its owner's thread (the main drive's safety clock), which raises
// the missed-deadline exception when `check` answers false. The parasites
// watch only between `startChecks` and `stopChecks`: `check` is meant for
// that time.
class CThreadWatchDog {
public:
    // Asserts without an owner.
    explicit CThreadWatchDog(const void* owner);
    ~CThreadWatchDog();
    CThreadWatchDog(const CThreadWatchDog&) = delete;
    CThreadWatchDog& operator=(const CThreadWatchDog&) = delete;

    // One parasite per working thread whose OS priority is at most
    // `osPriorityLimit`; then `token` is released.
    void watchThreads(std::uint32_t deadlineMs, std::int32_t osPriorityLimit, SYMI::CTokenRef token);
    // One parasite per working thread whose owner priority is at most
    // `ownerPriorityLimit` (as urgent or more); then `token` is released.
    void watchThreadsUpToOwnerPriority(std::uint32_t deadlineMs, std::uint32_t ownerPriorityLimit,
                                       SYMI::CTokenRef token);
    // Supervises `thread` too (the owner's own choice of thread).
    void watchThread(OMThread* thread, std::uint32_t deadlineMs);
    // True without parasites. Otherwise asks the parasite in turn: alive
    // moves on to the next (after the last back to the first); not alive
    // writes "The thread '<name>' has missed his deadline" and answers false
    // without moving on.
    bool check();
    void removeThread(OMThread* thread);
    // Every parasite is alive again.
    void resetAll();
    // The checks begin: every parasite is alive again and watches its
    // thread (its timer runs) until `stopChecks`. Parasites rest otherwise,
    // so their threads are not woken for nobody.
    void startChecks();
    void stopChecks();
    bool areChecksRunning() const { return m_checking; }

    std::size_t getParasiteCount() const { return m_parasites.size(); }

private:
    [[maybe_unused]] const void* m_owner{nullptr};
    std::size_t m_next{0};
    bool m_checking{false};
    std::vector<std::unique_ptr<CThreadParasite>> m_parasites;
};

}  // namespace TWD
