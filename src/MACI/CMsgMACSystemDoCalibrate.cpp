#include "MACI/CMsgMACSystemDoCalibrate.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(MACI::CMsgMACSystemDoCalibrate, "CMsgMACSystemDoCalibrate", 8);

namespace MACI {

std::uint32_t CMsgMACSystemDoCalibrate::CMsgMACSystemDoCalibrateSender::sendMsgMACSystemDoCalibrate(
    SYMI::CTokenRef token, bool postCalibrate)
{
    auto* message = new CMsgMACSystemDoCalibrate();
    message->m_token = std::move(token);
    message->m_postCalibrate = postCalibrate;
    return send(message);
}

void CMsgMACSystemDoCalibrate::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<bool>("PostCalibrate", m_postCalibrate));
}

}  // namespace MACI
