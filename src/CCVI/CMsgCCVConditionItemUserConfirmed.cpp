#include "CCVI/CMsgCCVConditionItemUserConfirmed.h"

MSGI_DEFINE_MESSAGE_CLASS(CCVI::CMsgCCVConditionItemUserConfirmed, "CMsgCCVConditionItemUserConfirmed", 32);

namespace CCVI {

std::uint32_t
CMsgCCVConditionItemUserConfirmed::CMsgCCVConditionItemUserConfirmedSender::sendMsgCCVConditionItemUserConfirmed(
    std::int32_t itemId)
{
    auto* message = new CMsgCCVConditionItemUserConfirmed();
    message->setItemId(itemId);
    return send(message);
}

}  // namespace CCVI
