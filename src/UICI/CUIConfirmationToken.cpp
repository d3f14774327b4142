#include "UICI/CUIConfirmationToken.h"

#include "OSSI/Assert.h"
#include "OSSI/IOSServiceMGR.h"

namespace UICI {

namespace {

constexpr const char* kCUIConfirmationTokenSource = "CUIConfirmationToken";
constexpr std::int32_t kAssertReleasedWithoutReference = 83;
constexpr std::int32_t kAssertDestroyedWithReferences = 2;

}  // namespace

CUIConfirmationToken::CUIConfirmationToken(SYMI::CConfirmationToken* systemToken) : m_systemToken(systemToken)
{
    if (m_systemToken != nullptr) {
        m_systemToken->addRef();
    }
}

CUIConfirmationToken::CUIConfirmationToken(CUIConfirmationToken* parent, IUIConfirmationCB* callback)
    : m_parent(parent), m_callback(callback)
{
    if (m_parent != nullptr) {
        m_parent->addRef();
    }
}

CUIConfirmationToken::~CUIConfirmationToken()
{
    VXK_CHECK(count() == 0, kCUIConfirmationTokenSource, kAssertDestroyedWithReferences);
}

void CUIConfirmationToken::addRef()
{
    OSSI::atomicIncrement32(m_count);
}

void CUIConfirmationToken::release()
{
    if (!VXK_CHECK(count() > 0, kCUIConfirmationTokenSource, kAssertReleasedWithoutReference)) {
        return;
    }
    if (OSSI::atomicDecrement32(m_count) != 0) {
        return;
    }
    if (!isFailed() && m_callback != nullptr) {
        m_callback->onUIConfirmDone();
    }
    if (m_systemToken != nullptr) {
        m_systemToken->release();
    }
    if (m_parent != nullptr) {
        m_parent->release();
    }
    delete this;
}

void CUIConfirmationToken::releaseConfirmationTokenHolder(CUIConfirmationToken*& holder)
{
    CUIConfirmationToken* const held = holder;
    holder = nullptr;
    if (held != nullptr) {
        held->release();
    }
}

CUIConfirmationToken* CUIConfirmationToken::share(CUIConfirmationToken* token)
{
    if (token != nullptr) {
        token->addRef();
    }
    return token;
}

}  // namespace UICI
