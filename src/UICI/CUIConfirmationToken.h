// The counted completion token of an asynchronous user-interface step: a root stands for the system manager's token, a child for a part of its parent's step.
#pragma once

#include "UICI/IUIConfirmationCB.h"

#include "SYMI/CConfirmationToken.h"

#include <cstdint>

namespace UICI {

// The step is complete when the last reference is released: the callback
// (unless the token failed) hears `onUIConfirmDone`, then the system token
// and the parent are released. So the owner of a child step learns of its
// end before the step it is part of can complete. References are taken and
// dropped on any thread (the OS-service atomics); everything else is fixed
// at construction. Every operation that takes a token owns one reference
// for the call; whoever keeps it longer takes a reference of its own.
class CUIConfirmationToken {
public:
    // A root token; takes a reference to `systemToken`.
    explicit CUIConfirmationToken(SYMI::CConfirmationToken* systemToken);
    // A child token of `parent` (referenced) told to `callback` (not owned, may be null).
    CUIConfirmationToken(CUIConfirmationToken* parent, IUIConfirmationCB* callback);
    CUIConfirmationToken(const CUIConfirmationToken&) = delete;
    CUIConfirmationToken& operator=(const CUIConfirmationToken&) = delete;

    void addRef();
    // Asserts when no reference is held; the last release completes the token.
    void release();
    // Completes silently: the callback is not told.
    void markFailed() { __atomic_store_n(&m_failed, std::uint8_t{1}, __ATOMIC_RELEASE); }

    // Both are changed on other threads: read atomically.
    bool isFailed() const { return __atomic_load_n(&m_failed, __ATOMIC_ACQUIRE) != 0; }
    std::int32_t count() const { return __atomic_load_n(&m_count, __ATOMIC_ACQUIRE); }
    CUIConfirmationToken* parent() const { return m_parent; }
    SYMI::CConfirmationToken* systemToken() const { return m_systemToken; }

    // Releases the token `holder` points to, when there is one, and clears the holder.
    static void releaseConfirmationTokenHolder(CUIConfirmationToken*& holder);
    // `token` with one reference more, for a callee that takes one; null stays null.
    static CUIConfirmationToken* share(CUIConfirmationToken* token);

private:
    ~CUIConfirmationToken();

    std::uint8_t m_failed{0};
    CUIConfirmationToken* m_parent{nullptr};
    SYMI::CConfirmationToken* m_systemToken{nullptr};
    std::int32_t m_count{0};
    IUIConfirmationCB* m_callback{nullptr};
};

}  // namespace UICI
