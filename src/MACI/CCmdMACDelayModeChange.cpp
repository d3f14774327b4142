/*
 * Runs a nested command and, while it runs, holds the token of a mode change being prepared, so
 * that the change waits for it. The token is let go when the child ends or the command is
 * cancelled, and failed when the time-out expires first.
 */
#include "MACI/CCmdMACDelayModeChange.h"

#include "CMDI/ICmdFactory.h"
#include "MACI/CPrepareModeReceiver.h"
#include "SERI/CComplexAttribute.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/CSimpleOptionalAttribute.h"
#include "SERI/ISerContext.h"

namespace MACI {

CCmdMACDelayModeChange::CCmdMACDelayModeChange() = default;

CCmdMACDelayModeChange::~CCmdMACDelayModeChange()
{
    // The nested command is held by a raw pointer and belongs to this object.
    delete m_command;
}

void CCmdMACDelayModeChange::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("TimeoutMs", m_timeoutMs));
    context.streamSimpleAttribute(SERI::CSimpleOptionalAttribute<bool>("RefuseOnFail", m_refuseOnFail, false));
    context.streamComplexAttribute(
        SERI::CComplexAttribute("NestedCommands", m_command, &CMDI::ICmdFactory::getInstance()));
}

void CCmdMACDelayModeChange::doExecute()
{
    // Made before the child starts, so a change prepared during its run is heard.
    if (m_receiver == nullptr) {
        m_receiver = std::make_unique<CPrepareModeReceiver>(*this, kClassName);
    }
    if (m_command == nullptr) {
        notifyFailed();
        return;
    }
    executeChild(m_command);
}

void CCmdMACDelayModeChange::onModeChangePrepared(std::int32_t /*runMode*/, std::int32_t /*subMode*/,
                                                  SYMI::CTokenRef token)
{
    if (!isRunning()) {
        return;
    }
    // Zero refuses the change at once; a negative value holds the token without a time limit.
    if (m_timeoutMs == 0) {
        token.fail();
        return;
    }
    m_token = std::move(token);
    if (m_timeoutMs > 0) {
        startTimeout(m_timeoutMs);
    }
}

void CCmdMACDelayModeChange::onTimeout()
{
    // Only the token is given up here: the nested command runs on and still decides the outcome.
    if (m_token) {
        m_token.fail();
        m_token.reset();
    }
}

void CCmdMACDelayModeChange::onChildFailed()
{
    // Failing must come before the reset, which drops the reference.
    if (m_refuseOnFail) {
        m_token.fail();
    }
    m_token.reset();
    notifyFailed();
}

void CCmdMACDelayModeChange::onChildSucceeded()
{
    m_token.reset();
    notifySuccessful();
}

void CCmdMACDelayModeChange::onCancel()
{
    cancelChild(m_command);
    m_token.reset();
}

}  // namespace MACI
