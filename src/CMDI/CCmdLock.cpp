/*
 * Queues an item on a numbered lock and runs the nested commands once the grant comes back.
 * `doExecute` only places the request; the grant arrives later through the item's state, which
 * calls `onLockGranted`. `m_lock` is set from the request until the release, so every way to an
 * end can call `releaseLock` without knowing whether the lock is held, awaited or already given
 * up.
 */
#include "CMDI/CCmdLock.h"

#include "CMDI/CCmdSession.h"
#include "CMDI/ICmdFactory.h"
#include "SERI/CComplexAttribute.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "TCSI/TraceTypes.h"

#include <utility>

namespace CMDI {

namespace {

void traceLockStep(const char* text)
{
    if (TCSI::Channel::CMDI.isEnabled(TCSI::kInfo)) {
        TCSI::trace(TCSI::Channel::CMDI, TCSI::kInfo, TCSI::kProcessing, text);
    }
}

}  // namespace

CCmdLock::~CCmdLock()
{
    // The item has to leave the queue before it is destroyed, because the lock links items by
    // address.
    releaseLock();
    m_item.reset();
    delete m_command;
}

void CCmdLock::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Id", m_id));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("LockTimeoutMs", m_lockTimeoutMs, false));
    context.streamComplexAttribute(SERI::CComplexAttribute("NestedCommands", m_command, &ICmdFactory::getInstance()));
}

void CCmdLock::doExecute()
{
    if (m_command == nullptr) {
        traceText("no NestedCommands", TCSI::kError);
        notifyFailed();
        return;
    }
    // Made on the first run and used again by later ones.
    if (m_item == nullptr) {
        m_item = std::make_unique<CCmdLockManager::CCmdLockItem>(*this, getSession()->getThread());
    }
    // Zero or a negative value waits without limit.
    if (m_lockTimeoutMs > 0) {
        startTimeout(m_lockTimeoutMs);
    }
    traceLockStep("Request Lock");
    // An item has one link and fits into one queue place, so a place left from an earlier run is
    // given up first.
    releaseLock();
    m_lock = &CCmdLockManager::getLock(m_id);
    m_lock->request(*m_item);
}

void CCmdLock::onLockGranted()
{
    // The timeout covers the wait only, not the run of the nested commands.
    stopTimeout();
    // A grant that was under way while the command timed out (and perhaps
    // asked again) is stale: only the holder runs its commands.
    if (!isRunning() || m_command == nullptr || m_lock == nullptr || !m_lock->isHeldBy(*m_item)) {
        return;
    }
    traceLockStep("Execute Lock");
    executeChild(m_command);
}

void CCmdLock::onTimeout()
{
    releaseLock();
    notifyFailed();
}

void CCmdLock::onCancel()
{
    // The nested commands are cancelled before the release hands the lock to the next waiter.
    cancelChild(m_command);
    releaseLock();
}

void CCmdLock::onChildFailed()
{
    releaseLock();
    notifyFailed();
}

void CCmdLock::onChildSucceeded()
{
    releaseLock();
    notifySuccessful();
}

void CCmdLock::releaseLock()
{
    if (m_item == nullptr || m_lock == nullptr) {
        return;
    }
    traceLockStep("Free Lock");
    // `m_lock` is cleared along with the release, so a second call returns at the check above.
    std::exchange(m_lock, nullptr)->release(*m_item);
}

}  // namespace CMDI
