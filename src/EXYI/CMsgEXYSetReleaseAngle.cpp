#include "EXYI/CMsgEXYSetReleaseAngle.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(EXYI::CMsgEXYSetReleaseAngle, "CMsgEXYSetReleaseAngle", 8);

namespace EXYI {

std::uint32_t CMsgEXYSetReleaseAngle::CMsgEXYSetReleaseAngleSender::sendMsgEXYSetReleaseAngle(std::int32_t releaseAngle)
{
    auto* message = new CMsgEXYSetReleaseAngle();
    message->m_releaseAngle = releaseAngle;
    return send(message);
}

void CMsgEXYSetReleaseAngle::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("ReleaseAngle", m_releaseAngle));
}

}  // namespace EXYI
