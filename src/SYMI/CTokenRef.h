// A counted handle to a confirmation token: the form in which life-cycle steps pass tokens.
#pragma once

namespace SYMI {

class CConfirmationToken;

// Passing the handle by value gives the callee a reference of its own, which
// goes when the callee returns; a callee that finishes later keeps a copy and
// drops it when the work is done. An empty handle ignores every operation.
class CTokenRef {
public:
    CTokenRef() = default;
    // Adds a reference to `token` (null gives an empty handle).
    explicit CTokenRef(CConfirmationToken* token);
    CTokenRef(const CTokenRef& other);
    CTokenRef(CTokenRef&& other) noexcept;
    CTokenRef& operator=(CTokenRef other) noexcept;
    ~CTokenRef();

    // Drops this handle's reference now.
    void reset();
    // Fails the step (the waiter is told at once).
    void fail() const;

    bool isNull() const { return m_token == nullptr; }
    explicit operator bool() const { return m_token != nullptr; }
    CConfirmationToken* get() const { return m_token; }

private:
    CConfirmationToken* m_token{nullptr};
};

}  // namespace SYMI
