// The dispatch path (posting, dispatching, transitions, time-outs, ticks) takes nothing from the heap.
#include "OxfTestMachine.h"
#include "support/OxfFixture.h"

#include "oxf/OMClock.h"
#include "oxf/OXF.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<bool> g_counting{false};
std::atomic<int> g_allocations{0};

}  // namespace

// Counts every allocation of the program while `g_counting` is set. The
// replacements stay calls, never inlined: a caller in this file that saw the
// `free` inside the delete would pair it with the `new` it only calls, and
// GCC would take them for a mismatched pair.
[[gnu::noinline]] void* operator new(std::size_t size)
{
    if (g_counting.load()) {
        ++g_allocations;
    }
    if (void* block = std::malloc(size == 0 ? 1 : size)) {
        return block;
    }
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* block) noexcept
{
    std::free(block);
}

[[gnu::noinline]] void operator delete(void* block, std::size_t /*size*/) noexcept
{
    std::free(block);
}

namespace {

class NoAllocationTest : public OxfFixture {};

// Without a state recorder: the tracing hook is compiled in but no observer is set.
class PlainMachine : public OMReactive {};

// Without std::function or strings: the states only transition and count.
class PlainState : public OMState {
public:
    PlainState(OMState& parent, const char* name, std::uint32_t timeoutMs = 0)
        : OMState(parent, name), m_timeoutMs(timeoutMs)
    {
    }

    OMState* next{nullptr};

    void enter() override
    {
        if (m_timeoutMs != 0) {
            m_timeout = scheduleTimeout(m_timeoutMs);
        }
    }
    bool handle(const OMEvent& event) override
    {
        if (event.getId() == evGo && next != nullptr) {
            return transitionTo(*next);
        }
        if (isTimeout(event, m_timeout)) {
            m_timeout = OMNoTimeout;
            return transitionTo(*next);
        }
        if (event.isNull() && next != nullptr && m_timeoutMs == 0 && getName()[0] == 'C') {
            return transitionTo(*next);
        }
        return false;
    }

private:
    std::uint32_t m_timeoutMs;
    OMTimeoutHandle m_timeout{OMNoTimeout};
};

TEST_F(NoAllocationTest, postDispatchTransitionsAndTimeouts_allocateNothing)
{
    // A --evGo--> B --10 ms--> C --null--> A
    PlainMachine machine;
    ASSERT_EQ(OXF::getTraceObserver(), nullptr);
    PlainState a(machine.getRootState(), "A");
    PlainState b(machine.getRootState(), "B", 10);
    PlainState c(machine.getRootState(), "C");
    a.next = &b;
    b.next = &c;
    c.next = &a;
    machine.getRootState().setDefault(a);
    machine.startBehavior();
    OMEvent go(evGo);
    go.setDeleteAfterConsume(false);
    auto cycle = [&] {
        machine.gen(&go);
        OMClock::advance(10);
    };
    cycle();  // the first round may set up what is made once
    ASSERT_TRUE(a.isActive());

    g_allocations = 0;
    g_counting = true;
    for (int round = 0; round < 20; ++round) {
        cycle();
    }
    g_counting = false;

    EXPECT_EQ(g_allocations.load(), 0);
    EXPECT_TRUE(a.isActive());
}

}  // namespace
