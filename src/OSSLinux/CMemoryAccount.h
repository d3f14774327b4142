// The running account of the global allocation functions.
#pragma once

#include "OSSI/IOSServiceMGR.h"

#include <atomic>
#include <cstddef>

namespace OSSLinux {

// Counts the bytes requested through the program's global `operator new`
// (minus those released). The first 12 000 000 bytes are the program's
// baseline; what lies above it is "used". While used is above 46 000 000 every
// allocation calls the memory callback with (budget, used), except the
// allocations the callback itself makes.
//
// The process-wide account (`process`) exists from program start (constant
// initialisation), so allocations made before any manager are counted too.
// Tests make accounts of their own to check the arithmetic.
class CMemoryAccount {
public:
    static constexpr std::size_t kBaseline = 12'000'000;
    static constexpr std::size_t kWarningLimit = 46'000'000;

    constexpr CMemoryAccount() = default;

    CMemoryAccount(const CMemoryAccount&) = delete;
    CMemoryAccount& operator=(const CMemoryAccount&) = delete;

    static CMemoryAccount& process();

    void addAllocation(std::size_t bytes);
    void addRelease(std::size_t bytes);

    std::size_t getTotal() const { return m_total.load(std::memory_order_relaxed); }
    // Total − baseline as of the last change that left the total above the
    // baseline; it keeps that value while the total is at or below it.
    std::size_t getUsed() const { return m_used.load(std::memory_order_relaxed); }

    void setCallback(OSSI::MemoryCallback callback) { m_callback.store(callback); }

private:
    void updateUsed(std::size_t total);

    std::atomic<std::size_t> m_total{0};
    std::atomic<std::size_t> m_used{0};
    std::atomic<OSSI::MemoryCallback> m_callback{nullptr};
};

}  // namespace OSSLinux
