#include "CMDI/CCmdFunctionDefine.h"

#include "CMDI/CCmdFunctionTable.h"
#include "CMDI/CCmdSession.h"
#include "CMDI/ICmdFactory.h"
#include "SERI/CComplexAttribute.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

namespace CMDI {

CCmdFunctionDefine::~CCmdFunctionDefine()
{
    unregister();
    delete m_body;
}

void CCmdFunctionDefine::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("FunctionName", m_functionName));
    context.streamComplexAttribute(SERI::CComplexAttribute("Commands", m_body, &ICmdFactory::getInstance()));
}

void CCmdFunctionDefine::onAttached()
{
    unregister();
    m_sessionId = getSession()->getSessionId();
    m_registered = CCmdFunctionTable::define(m_sessionId, m_functionName, *this);
    attachChild(m_body);
}

void CCmdFunctionDefine::doExecute()
{
    if (m_registered) {
        notifySuccessful();
    } else {
        notifyFailed();
    }
}

void CCmdFunctionDefine::onCancel()
{
    cancelChild(m_body);
    unregister();
}

void CCmdFunctionDefine::unregister()
{
    if (m_sessionId != 0) {
        CCmdFunctionTable::remove(m_sessionId, m_functionName, *this);
    }
    m_sessionId = 0;
    m_registered = false;
}

}  // namespace CMDI
