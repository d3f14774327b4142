/*
 * Fills and sends the range message, streams its three values and fetches the latest one from the
 * class channel. The lengths and the resolution differ in unit: a maximum of 4 mm is passed as
 * 4000, a step of 0.1 mm as 0.1F.
 */
#include "ASLI/CMsgASLRange.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(ASLI::CMsgASLRange, "CMsgASLRange", 8);

namespace ASLI {

std::uint32_t CMsgASLRange::CMsgASLRangeSender::sendMsgASLRange(std::uint32_t stitchLengthMin,
                                                                std::uint32_t stitchLengthMax,
                                                                float stitchLengthResolution)
{
    auto* message = new CMsgASLRange();
    message->m_stitchLengthMin = stitchLengthMin;
    message->m_stitchLengthMax = stitchLengthMax;
    message->m_stitchLengthResolution = stitchLengthResolution;
    // Sent last, with all three fields set, because receivers get the message as const.
    return send(message);
}

MSGI::CMsgRef CMsgASLRange::getLatest()
{
    // Callers must check for an empty reference before they read through asRange, which casts
    // unchecked.
    return getClassChannel().getLastMessage();
}

void CMsgASLRange::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::uint32_t>("StitchLengthMin", m_stitchLengthMin));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::uint32_t>("StitchLengthMax", m_stitchLengthMax));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<float>("StitchLengthResolution", m_stitchLengthResolution));
}

}  // namespace ASLI
