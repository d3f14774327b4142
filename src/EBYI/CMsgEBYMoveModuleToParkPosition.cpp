#include "EBYI/CMsgEBYMoveModuleToParkPosition.h"

MSGI_DEFINE_MESSAGE_CLASS(EBYI::CMsgEBYMoveModuleToParkPosition, "CMsgEBYMoveModuleToParkPosition", 8);

namespace EBYI {

std::uint32_t
CMsgEBYMoveModuleToParkPosition::CMsgEBYMoveModuleToParkPositionSender::sendMsgEBYMoveModuleToParkPosition()
{
    auto* message = new CMsgEBYMoveModuleToParkPosition();
    return send(message);
}

void CMsgEBYMoveModuleToParkPosition::describe(SERI::ISerContext& /*context*/)
{
}

}  // namespace EBYI
