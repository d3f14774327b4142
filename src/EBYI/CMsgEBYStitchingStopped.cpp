#include "EBYI/CMsgEBYStitchingStopped.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(EBYI::CMsgEBYStitchingStopped, "CMsgEBYStitchingStopped", 8);

namespace EBYI {

std::uint32_t CMsgEBYStitchingStopped::CMsgEBYStitchingStoppedSender::sendMsgEBYStitchingStopped(
    std::int32_t stopReason)
{
    auto* message = new CMsgEBYStitchingStopped();
    message->m_stopReason = stopReason;
    return send(message);
}

void CMsgEBYStitchingStopped::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("StopReason", m_stopReason));
}

}  // namespace EBYI
