#include "CCVI/CCmdCCVLimit.h"

#include "MSGI/COutsideSendScope.h"
#include "CMDI/ICmdFactory.h"
#include "SERI/CComplexAttribute.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/CSimpleOptionalAttribute.h"
#include "SERI/ISerContext.h"

namespace CCVI {

CCmdCCVLimit::~CCmdCCVLimit()
{
    if (m_holding) {
        withdraw();
    }
    delete m_command;
}

void CCmdCCVLimit::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Name", m_name));
    context.streamSimpleAttribute(SERI::CSimpleOptionalAttribute("Value", m_value, 1.0));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Max", m_max));
    context.streamComplexAttribute(
        SERI::CComplexAttribute("CommandLimit", m_command, &CMDI::ICmdFactory::getInstance()));
}

void CCmdCCVLimit::doExecute()
{
    if (m_command == nullptr) {
        notifySuccessful();
        return;
    }
    sendMsgCCVLimit(m_name, m_value, true, m_max);
    m_holding = true;
    executeChild(m_command);
}

void CCmdCCVLimit::onChildFailed()
{
    withdraw();
    notifyFailed();
}

void CCmdCCVLimit::onChildSucceeded()
{
    withdraw();
    notifySuccessful();
}

void CCmdCCVLimit::onCancel()
{
    cancelChild(m_command);
    if (m_holding) {
        withdraw();
    }
}

void CCmdCCVLimit::withdraw()
{
    // Withdrawing is never refused at the door.
    const MSGI::COutsideSendScope::CPause withdrawing;
    sendMsgCCVLimit(m_name, m_value, false, m_max);
    m_holding = false;
}

}  // namespace CCVI
