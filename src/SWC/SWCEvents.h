// The events of the sewing controller and of the sewing motion's reactive objects it drives.
#pragma once

#include "SWCI/SWCEventIds.h"
#include "SYMI/CTokenRef.h"

#include "MMU/PooledClass.h"
#include "oxf/OMEvent.h"
#include "oxf/OMReactive.h"

#include <cstddef>
#include <cstdint>
#include <utility>

namespace SWC {

// Every event class has a pool of its own with this many blocks.
inline constexpr std::uint32_t kEventPoolBlocks = 8;

// A payload-less event: its id, its 8-block pool and whether it follows the
// one-pending rule (see `genOnePending`).
#define SWC_PLAIN_EVENT(ClassName, onePending)                                                                     \
    class ClassName final : public OMEvent {                                                                       \
    public:                                                                                                        \
        static constexpr OMEventId kId = SWCI::ClassName##Id;                                                      \
        static constexpr bool kOnePending = (onePending);                                                          \
        ClassName() : OMEvent(kId) {}                                                                              \
        const char* getClassName() const override { return #ClassName; }                                           \
        static ::MMU::CUntypedMemPool& getClassPool()                                                              \
        {                                                                                                          \
            static ::MMU::CUntypedMemPool* const pool =                                                            \
                ::MMU::createClassPool(kEventPoolBlocks, sizeof(ClassName), #ClassName);                           \
            return *pool;                                                                                          \
        }                                                                                                          \
        static std::uint32_t getUsedCount() { return getClassPool().getUsedCount(); }                              \
        static void* operator new(std::size_t size) { return ::MMU::allocateFromClassPool(getClassPool(), size); } \
        static void operator delete(void* block) noexcept { getClassPool().free(block); }                          \
                                                                                                                   \
    private:                                                                                                       \
        static inline const ::MMU::CUntypedMemPool& s_poolStarter = getClassPool();                                \
    }

SWC_PLAIN_EVENT(evSWCStartFading, true);
SWC_PLAIN_EVENT(evSWCCancelFading, true);
SWC_PLAIN_EVENT(evSWCStopPreselected, true);
SWC_PLAIN_EVENT(evSWCStopTop, true);
SWC_PLAIN_EVENT(evSWCStopBottom, true);
SWC_PLAIN_EVENT(evSWCStopPositionReached, true);
SWC_PLAIN_EVENT(evSwcExitRecordableSegment, true);
SWC_PLAIN_EVENT(evSwcEnterRecordableSegment, true);
SWC_PLAIN_EVENT(evSWCDisableSnapshot, false);
SWC_PLAIN_EVENT(evSWCEnableSnapshot, false);
SWC_PLAIN_EVENT(evSWCTerminate, false);
SWC_PLAIN_EVENT(evSwcCancelFunctionChainSecuring, true);
SWC_PLAIN_EVENT(evSwcFunctionChainSecuringSWCPartFinished, true);
SWC_PLAIN_EVENT(evSwcFunctionChainStopPositionReached, true);
SWC_PLAIN_EVENT(evSwcFunctionChainMachineStopped, true);
SWC_PLAIN_EVENT(evSwcReCalculateMaxDifferenceCoords, true);
SWC_PLAIN_EVENT(evSwcEnterAbsoluteCoordsActive, false);
SWC_PLAIN_EVENT(evSwcStitchSnapshotPending, false);
SWC_PLAIN_EVENT(evSwcWaitForLmsPresserFootIsPossible, true);
SWC_PLAIN_EVENT(evSwcLmsPresserFootIsPossibleSignaled, true);
SWC_PLAIN_EVENT(evSwcCancelFunctionChainFootControllerBackKick, true);
SWC_PLAIN_EVENT(evSwcValueFromLMSReceived, true);
SWC_PLAIN_EVENT(evSwcFunctionChainFootControllerBackKickMachineStopped, true);
SWC_PLAIN_EVENT(evSwcFunctionChainFootControllerBackKickSWCPartFinished, true);
SWC_PLAIN_EVENT(evSwcFunctionChainFootControllerBackKickStopPositionReached, true);

#undef SWC_PLAIN_EVENT

// The events that carry a life-cycle step's token hold a reference of their
// own: the step completes when the last event holding it is destroyed.
class CSwcTokenEvent : public OMEvent {
public:
    CSwcTokenEvent(OMEventId id, SYMI::CTokenRef token) : OMEvent(id), m_token(std::move(token)) {}
    const SYMI::CTokenRef& getToken() const { return m_token; }

private:
    SYMI::CTokenRef m_token;
};

#define SWC_TOKEN_EVENT(ClassName)                                                           \
    class ClassName final : public CSwcTokenEvent {                                          \
    public:                                                                                  \
        MMU_POOLED_CLASS();                                                                  \
        static constexpr OMEventId kId = SWCI::ClassName##Id;                                \
        static constexpr bool kOnePending = false;                                           \
        explicit ClassName(SYMI::CTokenRef token) : CSwcTokenEvent(kId, std::move(token)) {} \
        const char* getClassName() const override { return #ClassName; }                     \
        static std::uint32_t getUsedCount() { return getClassPool().getUsedCount(); }        \
    }

SWC_TOKEN_EVENT(evSWCEnterSewingMode);
SWC_TOKEN_EVENT(evSWCPrepareTerminate);
SWC_TOKEN_EVENT(evSWCEnterZRGSewingMode);
SWC_TOKEN_EVENT(evSWCEnterFreeHandSewing);
SWC_TOKEN_EVENT(evSWCEnterServiceBalanceAdjustmentMode);
SWC_TOKEN_EVENT(evSWCEnterEmbroideryMode);

#undef SWC_TOKEN_EVENT

// Starts the securing function chain with its kind.
class evSwcStartFunctionChainSecuring final : public OMEvent {
public:
    MMU_POOLED_CLASS();
    static constexpr OMEventId kId = SWCI::evSwcStartFunctionChainSecuringId;
    static constexpr bool kOnePending = true;
    explicit evSwcStartFunctionChainSecuring(std::int32_t kind) : OMEvent(kId), m_kind(kind) {}
    const char* getClassName() const override { return "evSwcStartFunctionChainSecuring"; }
    static std::uint32_t getUsedCount() { return getClassPool().getUsedCount(); }
    std::int32_t getKind() const { return m_kind; }

private:
    std::int32_t m_kind;
};

// Primes the securing function chain.
class evSWCPrimeFunctionChain final : public OMEvent {
public:
    MMU_POOLED_CLASS();
    static constexpr OMEventId kId = SWCI::evSWCPrimeFunctionChainId;
    static constexpr bool kOnePending = true;
    evSWCPrimeFunctionChain(std::int32_t first, std::int32_t second) : OMEvent(kId), m_first(first), m_second(second) {}
    const char* getClassName() const override { return "evSWCPrimeFunctionChain"; }
    static std::uint32_t getUsedCount() { return getClassPool().getUsedCount(); }
    std::int32_t getFirst() const { return m_first; }
    std::int32_t getSecond() const { return m_second; }

private:
    std::int32_t m_first;
    std::int32_t m_second;
};

// Lets the combination starter go on at a position.
class evSwcReleaseRewind final : public OMEvent {
public:
    MMU_POOLED_CLASS();
    static constexpr OMEventId kId = SWCI::evSwcReleaseRewindId;
    static constexpr bool kOnePending = true;
    evSwcReleaseRewind(std::int32_t pattern, std::int32_t segment, std::int32_t action)
        : OMEvent(kId), m_pattern(pattern), m_segment(segment), m_action(action)
    {
    }
    const char* getClassName() const override { return "evSwcReleaseRewind"; }
    static std::uint32_t getUsedCount() { return getClassPool().getUsedCount(); }
    std::int32_t getPatternIndex() const { return m_pattern; }
    std::int32_t getSegmentIndex() const { return m_segment; }
    std::int32_t getActionIndex() const { return m_action; }

private:
    std::int32_t m_pattern;
    std::int32_t m_segment;
    std::int32_t m_action;
};

// Starts the foot controller's back-kick function chain with its kind.
class evSwcStartFunctionChainFootControllerBackKick final : public OMEvent {
public:
    MMU_POOLED_CLASS();
    static constexpr OMEventId kId = SWCI::evSwcStartFunctionChainFootControllerBackKickId;
    static constexpr bool kOnePending = true;
    explicit evSwcStartFunctionChainFootControllerBackKick(std::int32_t kind) : OMEvent(kId), m_kind(kind) {}
    const char* getClassName() const override { return "evSwcStartFunctionChainFootControllerBackKick"; }
    static std::uint32_t getUsedCount() { return getClassPool().getUsedCount(); }
    std::int32_t getKind() const { return m_kind; }

private:
    std::int32_t m_kind;
};

// The assertion of a refused post (the event is gone with it).
void reportRefusedEvent(const char* source, std::int32_t line);

// Posts a new `Event` to `target`. A refused post calls the assertion
// function with the poster's `source` and `line`; the event, and any token
// reference it holds, goes with the refusal.
template <typename Event, typename... Args>
void genEvent(OMReactive& target, const char* source, std::int32_t line, Args&&... args)
{
    if (!target.gen(new Event(std::forward<Args>(args)...))) {
        reportRefusedEvent(source, line);
    }
}

// For the events kept to one at a time: posts nothing while one of the
// class's blocks is in use and answers that count; otherwise posts and
// answers 0.
template <typename Event, typename... Args>
std::uint32_t genOnePending(OMReactive& target, const char* source, std::int32_t line, Args&&... args)
{
    static_assert(Event::kOnePending, "the event is posted every time");
    const std::uint32_t used = Event::getUsedCount();
    if (used != 0) {
        return used;
    }
    genEvent<Event>(target, source, line, std::forward<Args>(args)...);
    return 0;
}

}  // namespace SWC
