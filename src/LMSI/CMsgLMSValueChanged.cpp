#include "LMSI/CMsgLMSValueChanged.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(LMSI::CMsgLMSValueChanged, "CMsgLMSValueChanged", 8);

namespace LMSI {

std::uint32_t CMsgLMSValueChanged::CMsgLMSValueChangedSender::sendMsgLMSValueChanged(std::int32_t delta)
{
    auto* message = new CMsgLMSValueChanged();
    message->m_delta = delta;
    return send(message);
}

void CMsgLMSValueChanged::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("Delta", m_delta));
}

}  // namespace LMSI
