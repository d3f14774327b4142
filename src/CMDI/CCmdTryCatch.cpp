#include "CMDI/CCmdTryCatch.h"

#include "CMDI/ICmdFactory.h"
#include "SERI/CComplexAttribute.h"
#include "SERI/ISerContext.h"

namespace CMDI {

CCmdTryCatch::~CCmdTryCatch()
{
    delete m_try;
    delete m_catch;
}

void CCmdTryCatch::describe(SERI::ISerContext& context)
{
    context.streamComplexAttribute(SERI::CComplexAttribute("CommandTry", m_try, &ICmdFactory::getInstance()));
    context.streamComplexAttribute(SERI::CComplexAttribute("CommandCatch", m_catch, &ICmdFactory::getInstance()));
}

void CCmdTryCatch::forwardToChildren()
{
    forwardChild(m_try);
    forwardChild(m_catch);
}

void CCmdTryCatch::doExecute()
{
    m_current = m_try;
    if (m_try == nullptr) {
        notifySuccessful();
        return;
    }
    executeChild(m_try);
}

void CCmdTryCatch::onChildFailed()
{
    if (m_current != m_try) {
        notifyFailed();
        return;
    }
    m_current = m_catch;
    if (m_catch == nullptr) {
        notifySuccessful();
        return;
    }
    executeChild(m_catch);
}

void CCmdTryCatch::onCancel()
{
    cancelChild(m_try);
    cancelChild(m_catch);
}

void CCmdTryCatch::onAttached()
{
    attachChild(m_try);
    attachChild(m_catch);
}

}  // namespace CMDI
