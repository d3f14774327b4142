#include "USCI/CCmdUSCControl.h"

#include "CMDI/CCmdSession.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "USCI/IUpperShaftControl.h"
#include "USCI/IUpperShaftControlMGR.h"

namespace USCI {

OMThread* getCommandThread(const CMDI::ICmd& command)
{
    const CMDI::CCmdSession* session = command.getSession();
    return (session != nullptr) ? session->getThread() : nullptr;
}

IUpperShaftControl* getCommandControl(const CMDI::ICmd& command)
{
    IUpperShaftControlMGR* manager = IUpperShaftControlMGR::getInstance();
    OMThread* thread = getCommandThread(command);
    if (manager == nullptr || thread == nullptr) {
        return nullptr;
    }
    return manager->getUpperShaftControl(thread);
}

void CCmdUSCGetControl::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("ControlType", m_controlType, false));
}

void CCmdUSCGetControl::doExecute()
{
    IUpperShaftControlMGR* manager = IUpperShaftControlMGR::getInstance();
    OMThread* thread = getCommandThread(*this);
    bool done = false;
    if (manager != nullptr && thread != nullptr) {
        if (m_controlType >= 0) {
            done = manager->createUpperShaftControl(static_cast<std::uint32_t>(m_controlType), thread) != nullptr;
        } else {
            done = manager->releaseUpperShaftControl(thread);
        }
    }
    if (done) {
        notifySuccessful();
    } else {
        notifyFailed();
    }
}

void CCmdUSCSetStartRunConditions::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("StartCondition", m_startCondition, false));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("RunCondition", m_runCondition, false));
}

void CCmdUSCSetStartRunConditions::doExecute()
{
    IUpperShaftControl* control = getCommandControl(*this);
    if (control == nullptr) {
        notifyFailed();
        return;
    }
    control->setStartCondition(m_startCondition);
    control->setRunCondition(m_runCondition);
    notifySuccessful();
}

void CCmdUSCStartKickback::doExecute()
{
    IUpperShaftControl* control = getCommandControl(*this);
    if (control == nullptr) {
        notifyFailed();
        return;
    }
    control->startKickback();
    notifySuccessful();
}

}  // namespace USCI
