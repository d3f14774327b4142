/*
 * Fills and sends the requested stitch length and streams it as "StitchLength". The value goes out
 * as given, without a check against the range in CMsgASLRange, so 2.5 mm is simply 2500.
 */
#include "ASLI/CMsgASLSetStitchLength.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(ASLI::CMsgASLSetStitchLength, "CMsgASLSetStitchLength", 8);

namespace ASLI {

std::uint32_t CMsgASLSetStitchLength::CMsgASLSetStitchLengthSender::sendMsgASLSetStitchLength(
    std::uint32_t stitchLength)
{
    auto* message = new CMsgASLSetStitchLength();
    message->m_stitchLength = stitchLength;
    return send(message);
}

void CMsgASLSetStitchLength::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::uint32_t>("StitchLength", m_stitchLength));
}

}  // namespace ASLI
