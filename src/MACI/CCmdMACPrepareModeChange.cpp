#include "MACI/CCmdMACPrepareModeChange.h"

#include "CMDI/ICmdFactory.h"
#include "MACI/CPrepareModeReceiver.h"
#include "MACI/ModeSelection.h"
#include "SERI/CComplexAttribute.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

namespace MACI {

CCmdMACPrepareModeChange::CCmdMACPrepareModeChange() = default;

CCmdMACPrepareModeChange::~CCmdMACPrepareModeChange()
{
    delete m_command;
}

void CCmdMACPrepareModeChange::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("TimeoutMs", m_timeoutMs));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("RunMode", m_runMode));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("SubMode", m_subMode));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("NotSystemMode", m_notSystemMode));
    context.streamComplexAttribute(
        SERI::CComplexAttribute("NestedCommands", m_command, &CMDI::ICmdFactory::getInstance()));
}

void CCmdMACPrepareModeChange::onAttached()
{
    parseModeSelection(m_selection, m_runMode, m_subMode);
    attachChild(m_command);
}

void CCmdMACPrepareModeChange::doExecute()
{
    if (m_timeoutMs == 0 || m_command == nullptr) {
        notifyFailed();
        return;
    }
    if (m_receiver == nullptr) {
        m_receiver = std::make_unique<CPrepareModeReceiver>(*this, kClassName);
    }
    if (m_timeoutMs > 0) {
        startTimeout(m_timeoutMs);
    }
}

void CCmdMACPrepareModeChange::onModeChangePrepared(std::int32_t runMode, std::int32_t subMode, SYMI::CTokenRef token)
{
    if (!isRunning() || matchesModeSelection(m_selection, runMode, subMode) == m_notSystemMode) {
        return;
    }
    // The change waits until this reference goes.
    m_token = std::move(token);
    if (!m_command->isRunning()) {
        executeChild(m_command);
    }
}

void CCmdMACPrepareModeChange::onChildFailed()
{
    m_token.fail();
    m_token.reset();
    notifyFailed();
}

void CCmdMACPrepareModeChange::onChildSucceeded()
{
    m_token.reset();
    notifySuccessful();
}

void CCmdMACPrepareModeChange::onTimeout()
{
    if (m_command == nullptr || !m_command->isRunning()) {
        notifyFailed();
    }
}

void CCmdMACPrepareModeChange::onCancel()
{
    cancelChild(m_command);
    // A cancelled command no longer holds the system manager's step.
    m_token.reset();
}

}  // namespace MACI
