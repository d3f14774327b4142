// A counted reference to a message: holds one reference for as long as it lives.
#pragma once

#include <utility>

namespace MSGI {

class IMessage;

// The way code outside the delivery path keeps a message beyond its handler
// (`IMsgReceiver::getLastMessage` answers one). Copying adds a reference,
// destruction releases it.
class CMsgRef {
public:
    CMsgRef() = default;
    // Adds a reference to `message` (null gives an empty reference).
    explicit CMsgRef(const IMessage* message);
    CMsgRef(const CMsgRef& other);
    CMsgRef(CMsgRef&& other) noexcept : m_message(std::exchange(other.m_message, nullptr)) {}
    CMsgRef& operator=(CMsgRef other) noexcept
    {
        std::swap(m_message, other.m_message);
        return *this;
    }
    ~CMsgRef();

    // Drops the reference now.
    void reset();

    const IMessage* get() const { return m_message; }
    const IMessage* operator->() const { return m_message; }
    const IMessage& operator*() const { return *m_message; }
    explicit operator bool() const { return m_message != nullptr; }

private:
    const IMessage* m_message{nullptr};
};

}  // namespace MSGI
