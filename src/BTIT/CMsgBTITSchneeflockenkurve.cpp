#include "BTIT/CMsgBTITSchneeflockenkurve.h"

MSGI_DEFINE_MESSAGE_CLASS(BTIT::CMsgBTITSchneeflockenkurve, "CMsgBTITSchneeflockenkurve", 8);

namespace BTIT {

std::uint32_t CMsgBTITSchneeflockenkurve::CMsgBTITSchneeflockenkurveSender::sendMsgBTITSchneeflockenkurve(
    std::unique_ptr<SegmentList> segments, std::int32_t elapsedMicros)
{
    auto* message = new CMsgBTITSchneeflockenkurve();
    message->m_segments = std::move(segments);
    message->m_elapsedMicros = elapsedMicros;
    return send(message);
}

const SegmentList& CMsgBTITSchneeflockenkurve::getSegments() const
{
    static const SegmentList kNone;
    return m_segments != nullptr ? *m_segments : kNone;
}

}  // namespace BTIT
