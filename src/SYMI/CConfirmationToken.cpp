/*
 * Counts the references to an asynchronous step and reports its completion when the count returns
 * to 0.
 */
#include "SYMI/CConfirmationToken.h"

#include "OSSI/IOSServiceMGR.h"
#include "SYMI/IManagerCB.h"
#include "TCSI/Assert.h"

#include <atomic>

namespace SYMI {

CConfirmationToken::CConfirmationToken(IManagerCB* waiter) : m_waiter(waiter)
{
    VXK_CHECK(waiter != nullptr, "CConfirmationToken", 26);
}

void CConfirmationToken::addRef()
{
    OSSI::increment16(m_count);
}

void CConfirmationToken::release()
{
    // Read as the count changes: atomically (other threads hold references).
    if (!VXK_CHECK(getCount() != 0, "CConfirmationToken", 57)) {
        return;
    }
    // With two references held, the first release leaves 1 and returns here; the one that reaches
    // 0 goes on to report and delete.
    if (OSSI::decrement16(m_count) != 0) {
        return;
    }
    VXK_CHECK(getCount() == 0, "CConfirmationToken", 32);
    if (!m_failed && m_waiter != nullptr) {
        m_waiter->stepDone();
    }
    // Has to come last, since m_waiter and the other members are gone afterwards.
    delete this;
}

void CConfirmationToken::fail()
{
    m_failed = true;
    if (m_waiter != nullptr) {
        m_waiter->stepFailed();
    }
}

}  // namespace SYMI
