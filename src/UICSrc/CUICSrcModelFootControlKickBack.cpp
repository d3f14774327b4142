/*
 * Takes the parameter's adapter in `initialize`, observes it, and lets it go in `deinitialize`,
 * `terminate` or the destructor, whichever comes first. The reference to itself taken in `isReady`
 * is separate and is given back in `terminate`, after the adapter is gone.
 */
#include "UICSrc/CUICSrcModelFootControlKickBack.h"

#include "OSSI/Assert.h"
#include "UICI/CUIConfirmationToken.h"

#include <utility>

namespace UICSrc {

namespace {

constexpr const char* kSource = "CUICSrcModelFootControlKickBack";
constexpr std::int32_t kLineNoParameters = 35;

}  // namespace

CUICSrcModelFootControlKickBack::CUICSrcModelFootControlKickBack(UICI::CUIParameters* parameters)
    : m_parameters(parameters)
{
    VXK_CHECK(parameters != nullptr, kSource, kLineNoParameters);
}

CUICSrcModelFootControlKickBack::~CUICSrcModelFootControlKickBack()
{
    dropAdapter();
}

bool CUICSrcModelFootControlKickBack::isReady()
{
    m_reference.take(*this);
    return true;
}

void CUICSrcModelFootControlKickBack::initialize(UICI::CUIConfirmationToken* token)
{
    // A repeated call while the adapter is held skips the block, so there is one retain and one
    // observer entry for `dropAdapter` to undo.
    if (m_adapter == nullptr && m_parameters != nullptr) {
        m_adapter = m_parameters->adapter(kFootControlPositionId);
        if (m_adapter != nullptr) {
            m_adapter->retain();
            m_adapter->addObserver(this);
        }
    }
    UICI::CUIConfirmationToken::releaseConfirmationTokenHolder(token);
}

void CUICSrcModelFootControlKickBack::deinitialize(UICI::CUIConfirmationToken* token)
{
    dropAdapter();
    UICI::CUIConfirmationToken::releaseConfirmationTokenHolder(token);
}

void CUICSrcModelFootControlKickBack::terminate()
{
    dropAdapter();
    // May delete the object: the last step.
    m_reference.give(*this);
}

void CUICSrcModelFootControlKickBack::dropAdapter()
{
    // The member is null before the observer is removed, so a second call does nothing. The
    // release comes last because the removal still uses the adapter.
    if (UICI::CUIParamAdapter* const adapter = std::exchange(m_adapter, nullptr)) {
        adapter->removeObserver(this);
        adapter->release();
    }
}

}  // namespace UICSrc
