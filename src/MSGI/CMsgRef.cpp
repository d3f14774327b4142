/*
 * Pairs each reference added to a message with one release.
 */
#include "MSGI/CMsgRef.h"

#include "MSGI/IMessage.h"

namespace MSGI {

CMsgRef::CMsgRef(const IMessage* message) : m_message(message)
{
    if (m_message != nullptr) {
        m_message->addRef();
    }
}

CMsgRef::CMsgRef(const CMsgRef& other) : CMsgRef(other.m_message)
{
}

CMsgRef::~CMsgRef()
{
    reset();
}

void CMsgRef::reset()
{
    // The pointer is cleared before the release, so a repeated `reset` releases nothing twice.
    if (const IMessage* message = std::exchange(m_message, nullptr)) {
        message->release();
    }
}

}  // namespace MSGI
