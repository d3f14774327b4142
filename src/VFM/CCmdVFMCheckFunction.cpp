/*
 * Answers a script's question about a virtual function, at once or after a wait. Attaching gives
 * the command its own key-code handler on the session's thread; executing either tests the key
 * states or registers the command as a callback there. A wait then ends through the callback, the
 * timeout or a cancel, each of which unregisters the command.
 */
#include "VFM/CCmdVFMCheckFunction.h"

#include "CMDI/CCmdSession.h"
#include "CMDI/ICmdFactory.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "VFM/CKeyCodeHandler.h"

namespace VFM {

namespace {

CMDI::ICmd* create()
{
    return new CCmdVFMCheckFunction();
}

}  // namespace

void registerCommandCreators()
{
    CMDI::ICmdFactory::getInstance().registerCreator(CCmdVFMCheckFunction::kClassName, &create);
}

CCmdVFMCheckFunction::CCmdVFMCheckFunction() = default;

CCmdVFMCheckFunction::~CCmdVFMCheckFunction()
{
    // The handler must not call a command that is going.
    if (m_handler != nullptr) {
        m_handler->unregisterVirtualFunctionCB(this);
    }
}

void CCmdVFMCheckFunction::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("TimeoutMs", m_timeoutMs));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("FunctionId", m_functionId));
}

void CCmdVFMCheckFunction::onAttached()
{
    if (m_handler != nullptr) {
        return;
    }
    // Made without a thread, then bound, then started: startBehavior refuses a handler that has no
    // thread yet.
    m_handler = std::make_unique<CKeyCodeHandler>(nullptr);
    m_handler->bindToThread(getSession()->getThread());
    m_handler->startBehavior();
}

void CCmdVFMCheckFunction::doExecute()
{
    if (m_handler == nullptr) {
        notifyFailed();
        return;
    }
    // With 500 the command registers and starts a timer; with -1 it only registers, so no timeout
    // ends the wait.
    if (m_timeoutMs != 0) {
        m_handler->registerVirtualFunctionCB(m_functionId, this);
        if (m_timeoutMs > 0) {
            startTimeout(m_timeoutMs);
        }
        return;
    }
    const bool active = CKeyCodeHandler::isFunctionActive(m_functionId);
    m_handler->unregisterVirtualFunctionCB(this);
    if (active) {
        notifySuccessful();
    } else {
        notifyFailed();
    }
}

void CCmdVFMCheckFunction::onVirtualFunction()
{
    // A firing that arrives when the command is no longer running must not report a second result.
    if (!isRunning()) {
        return;
    }
    m_handler->unregisterVirtualFunctionCB(this);
    notifySuccessful();
}

void CCmdVFMCheckFunction::onCancel()
{
    // The handler is null until the first attach.
    if (m_handler != nullptr) {
        m_handler->unregisterVirtualFunctionCB(this);
    }
}

void CCmdVFMCheckFunction::onTimeout()
{
    m_handler->unregisterVirtualFunctionCB(this);
    notifyFailed();
}

}  // namespace VFM
