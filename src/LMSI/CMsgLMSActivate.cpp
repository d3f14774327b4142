#include "LMSI/CMsgLMSActivate.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(LMSI::CMsgLMSActivate, "CMsgLMSActivate", 8);

namespace LMSI {

std::uint32_t CMsgLMSActivate::CMsgLMSActivateSender::sendMsgLMSActivate(bool active)
{
    auto* message = new CMsgLMSActivate();
    message->m_active = active;
    return send(message);
}

void CMsgLMSActivate::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<bool>("LenghtMeasurementSystemIsActive", m_active));
}

}  // namespace LMSI
