/*
 * Compares the wanted state with the session's last move result and, when they differ, waits as
 * the context's callback for the next result. That next result decides: a match succeeds, anything
 * else fails.
 */
#include "UMSI/CCmdUMSCheckResult.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

namespace UMSI {

void CCmdUMSCheckResult::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Result", m_result));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("TimeoutMs", m_timeoutMs));
}

void CCmdUMSCheckResult::doExecute()
{
    m_context = CUMSCmdContext::getUMSCmdContext(*this);
    if (m_context == nullptr) {
        notifyFailed();
        return;
    }
    if (m_context->getLastState() == m_result) {
        notifySuccessful();
        return;
    }
    // A differing last state fails at once only with a timeout of 0; a negative one starts no
    // timer and waits without limit.
    if (m_timeoutMs == 0) {
        notifyFailed();
        return;
    }
    if (m_timeoutMs > 0) {
        startTimeout(m_timeoutMs);
    }
    m_context->setCallback(this);
}

void CCmdUMSCheckResult::onMoveResult(std::int32_t state, std::int32_t /*reason*/)
{
    if (!isRunning()) {
        return;
    }
    release();
    if (state == m_result) {
        notifySuccessful();
    } else {
        notifyFailed();
    }
}

void CCmdUMSCheckResult::onTimeout()
{
    release();
    notifyFailed();
}

// The context is still null when the command ends before doExecute() has fetched it.
void CCmdUMSCheckResult::release()
{
    if (m_context != nullptr) {
        m_context->releaseCallback(this);
    }
}

}  // namespace UMSI
