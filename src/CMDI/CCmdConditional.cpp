#include "CMDI/CCmdConditional.h"

#include "CMDI/ICmdFactory.h"
#include "SERI/CComplexAttribute.h"
#include "SERI/ISerContext.h"

namespace CMDI {

CCmdConditional::~CCmdConditional()
{
    delete m_check;
    delete m_successful;
    delete m_failed;
}

void CCmdConditional::describe(SERI::ISerContext& context)
{
    context.streamComplexAttribute(SERI::CComplexAttribute("CommandCheck", m_check, &ICmdFactory::getInstance()));
    context.streamComplexAttribute(
        SERI::CComplexAttribute("CommandSuccessful", m_successful, &ICmdFactory::getInstance()));
    context.streamComplexAttribute(SERI::CComplexAttribute("CommandFailed", m_failed, &ICmdFactory::getInstance()));
}

void CCmdConditional::forwardToChildren()
{
    forwardChild(m_check);
    forwardChild(m_successful);
    forwardChild(m_failed);
}

void CCmdConditional::doExecute()
{
    m_current = m_check;
    if (m_check == nullptr) {
        notifySuccessful();
        return;
    }
    executeChild(m_check);
}

void CCmdConditional::onChildSucceeded()
{
    if (m_current == m_check) {
        runBranch(m_successful);
        return;
    }
    notifySuccessful();
}

void CCmdConditional::onChildFailed()
{
    if (m_current == m_check) {
        runBranch(m_failed);
        return;
    }
    notifyFailed();
}

void CCmdConditional::runBranch(ICmd* branch)
{
    m_current = branch;
    if (branch == nullptr) {
        notifySuccessful();
        return;
    }
    executeChild(branch);
}

void CCmdConditional::onCancel()
{
    cancelChild(m_check);
    cancelChild(m_successful);
    cancelChild(m_failed);
}

void CCmdConditional::onAttached()
{
    attachChild(m_check);
    attachChild(m_successful);
    attachChild(m_failed);
}

}  // namespace CMDI
