/*
 * Ties a token's reference count to the lifetime of its handles.
 */
#include "SYMI/CTokenRef.h"

#include "SYMI/CConfirmationToken.h"

#include <utility>

namespace SYMI {

CTokenRef::CTokenRef(CConfirmationToken* token) : m_token(token)
{
    if (m_token != nullptr) {
        m_token->addRef();
    }
}

CTokenRef::CTokenRef(const CTokenRef& other) : CTokenRef(other.m_token)
{
}

CTokenRef::CTokenRef(CTokenRef&& other) noexcept : m_token(std::exchange(other.m_token, nullptr))
{
}

CTokenRef& CTokenRef::operator=(CTokenRef other) noexcept
{
    // The old token moves into the by-value parameter, whose destructor releases it, so assigning
    // a handle to itself leaves the count unchanged.
    std::swap(m_token, other.m_token);
    return *this;
}

CTokenRef::~CTokenRef()
{
    reset();
}

void CTokenRef::reset()
{
    // The handle is emptied first, so a second reset or the destructor cannot release the same
    // reference again.
    CConfirmationToken* token = std::exchange(m_token, nullptr);
    if (token != nullptr) {
        token->release();
    }
}

void CTokenRef::fail() const
{
    if (m_token != nullptr) {
        m_token->fail();
    }
}

}  // namespace SYMI
