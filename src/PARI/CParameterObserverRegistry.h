// Observers of single parameters by id, reached through one pair of message receivers.
#pragma once

#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CParamInfo.h"
#include "PARI/CParameter.h"
#include "MMU/PooledClass.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace PARI {

class IParamObserver;

// A chain of observers per id, each observer at most once, in registration
// order. On request the registry serves the observed ids (their change
// requests come here instead of to any other owner) and listens to their
// broadcasts; both reach the observers' `onChangeRequest`. The owner passes
// changes to `onParameterChanged` itself.
//
// Not locked: used on its owner's thread; the receivers are bound to the
// thread that switches them on.
class CParameterObserverRegistry {
public:
    static constexpr std::size_t kIdCount = static_cast<std::size_t>(kParamIdMax) + 1;
    static constexpr std::uint32_t kLinkNodeCount = 500;

    // One link of a chain, from the pool "CLinkNode" (public only for the
    // pool's definition).
    struct CLinkNode {
        MMU_POOLED_CLASS();

        CLinkNode* next{nullptr};
        IParamObserver* observer{nullptr};
    };

    CParameterObserverRegistry();
    CParameterObserverRegistry(const CParameterObserverRegistry&) = delete;
    CParameterObserverRegistry& operator=(const CParameterObserverRegistry&) = delete;
    // Empties every chain and deletes both receivers.
    ~CParameterObserverRegistry();

    // True when a node was added. An id of -1 (or any other id outside the
    // table) gives false. Registering an observer that is registered for the
    // id already adds nothing and answers true: callers combine the results
    // with a logical and to learn whether everything they need is in place.
    // With the link-node pool used up, nothing is added: an Error line and
    // false. A null observer asserts.
    bool registerObserver(std::int32_t id, IParamObserver* observer);
    // True when the observer was found and unlinked.
    bool unregisterObserver(std::int32_t id, IParamObserver* observer);
    void clear();

    // On: the receiver is made on the calling thread and serves every
    // observed id. Off: it is deleted.
    void enableChangeRequests(bool on);
    // On: the receiver is made on the calling thread and listens to every
    // observed id; the observers of an id that has a current parameter get it
    // at once (`onChangeRequest`). Off: it is deleted.
    void enableChangeNotifications(bool on);

    // Given the handled notice of every change request the observers served,
    // once they have: an owner that tells the values it took in batches holds
    // it until the batch went. Without a keeper the request is handled then.
    using HandledKeeper = std::function<void(std::int32_t id, CMsgPARChangeParameter::CHandledNotice notice)>;
    void setHandledKeeper(HandledKeeper keeper) { m_handledKeeper = std::move(keeper); }

    // Every observer of the parameter's id, in chain order. Null asserts.
    void notifyChangeRequest(const CParameterRef& parameter);
    void notifyParameterChanged(const CParameterRef& parameter);

    bool isObserved(std::int32_t id) const;
    // Observers in the chain of `id`.
    std::size_t countObservers(std::int32_t id) const;

private:
    class CMsgPARChangeAdapter;
    class CMsgPARChangedAdapter;

    // The pool's index of no block: an empty chain.
    static constexpr std::uint16_t kNoNode = MMU::CUntypedMemPool::kNoIndex;

    static bool isChainId(std::int32_t id) { return id >= 0 && id <= kParamIdMax; }
    CLinkNode* headOf(std::int32_t id) const;
    void setHead(std::int32_t id, CLinkNode* node);
    // The adapters start or stop serving and listening to `id`.
    void setAdaptersOn(std::int32_t id, bool on);
    template <typename Call> void forEachObserver(const CParameterRef& parameter, Call call);

    std::array<std::uint16_t, kIdCount> m_heads{};
    std::unique_ptr<CMsgPARChangeAdapter> m_changeAdapter;
    std::unique_ptr<CMsgPARChangedAdapter> m_changedAdapter;
    HandledKeeper m_handledKeeper;
};

}  // namespace PARI
