/*
 * Builds a recalibration request from the given behaviour and hands it to send; describe streams
 * the same value as "Behavior", so a message made by name can carry it too.
 */
#include "FFYI/CMsgFFYCalibrate.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(FFYI::CMsgFFYCalibrate, "CMsgFFYCalibrate", 8);

namespace FFYI {

std::uint32_t CMsgFFYCalibrate::CMsgFFYCalibrateSender::sendMsgFFYCalibrate(std::int32_t behavior)
{
    auto* message = new CMsgFFYCalibrate();
    message->m_behavior = behavior;
    return send(message);
}

void CMsgFFYCalibrate::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("Behavior", m_behavior));
}

}  // namespace FFYI
