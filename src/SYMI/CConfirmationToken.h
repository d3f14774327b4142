// The reference-counted completion token of an asynchronous life-cycle step.
#pragma once

#include <atomic>
#include <cstdint>

namespace SYMI {

class IManagerCB;

// The step is done when the last reference goes: the waiter hears `stepDone`
// unless the token was failed before. `fail` tells the waiter `stepFailed`
// at once; the token then lives on until its last release, which reports
// nothing. References may be added and released on any thread. Held through
// `CTokenRef`.
class CConfirmationToken {
public:
    // Asserts on a null waiter.
    explicit CConfirmationToken(IManagerCB* waiter);

    CConfirmationToken(const CConfirmationToken&) = delete;
    CConfirmationToken& operator=(const CConfirmationToken&) = delete;

    void addRef();
    // Asserts when no reference is held. The last release reports and
    // deletes the token.
    void release();
    void fail();

    bool isFailed() const { return m_failed.load(); }
    std::uint16_t getCount() const
    {
        return std::atomic_ref<std::uint16_t>(const_cast<std::uint16_t&>(m_count)).load(std::memory_order_relaxed);
    }

private:
    ~CConfirmationToken() = default;

    // Set by the holder that fails the step, read by the one that releases last.
    std::atomic<bool> m_failed{false};
    std::uint16_t m_count{0};
    IManagerCB* m_waiter{nullptr};
};

}  // namespace SYMI
