#include "EBYI/CMsgEBYDetectHoop.h"

MSGI_DEFINE_MESSAGE_CLASS(EBYI::CMsgEBYDetectHoop, "CMsgEBYDetectHoop", 8);

namespace EBYI {

std::uint32_t CMsgEBYDetectHoop::CMsgEBYDetectHoopSender::sendMsgEBYDetectHoop()
{
    auto* message = new CMsgEBYDetectHoop();
    return send(message);
}

void CMsgEBYDetectHoop::describe(SERI::ISerContext& /*context*/)
{
}

}  // namespace EBYI
