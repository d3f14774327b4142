/*
 * Carries an exception's id, severity and info text as a message. The nested sender fills in a new
 * message and sends it; on delivery the three values become a CVXK_Info thrown through the
 * exception manager, and normal distribution to the receivers follows.
 */
#include "EXMI/CMsgEXMThrowException.h"

#include "EXMI/Exceptions.h"
#include "EXMI/IExmMGR.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(EXMI::CMsgEXMThrowException, "CMsgEXMThrowException", 8);

namespace EXMI {

std::uint32_t CMsgEXMThrowException::CMsgEXMThrowExceptionSender::sendMsgEXMThrowException(std::int32_t id,
                                                                                           std::int32_t severity,
                                                                                           const std::string& info)
{
    // The sender is a nested class and may therefore write the private fields directly.
    auto* message = new CMsgEXMThrowException();
    message->m_id = id;
    message->m_severity = severity;
    message->m_info = info;
    return send(message);
}

void CMsgEXMThrowException::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("ID", m_id));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("Severity", m_severity));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::string>("Info", m_info));
}

bool CMsgEXMThrowException::deliver(MSGI::IMsgReceiverList& receivers, MSGI::IMsgReceiver* target) const
{
    // The throw doesn't depend on the receivers or the target, so it takes place even when nobody
    // is registered for the message.
    if (IExmMGR* manager = IExmMGR::findInstance()) {
        manager->throwException(new CVXK_Info(m_id, m_severity, m_info));
    }
    // The result is the base class's alone; a missing manager does not show in it.
    return IMessage::deliver(receivers, target);
}

void registerMessageCreators()
{
    CMsgEXMThrowException::registerCreator();
}

}  // namespace EXMI
