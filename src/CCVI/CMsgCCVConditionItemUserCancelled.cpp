#include "CCVI/CMsgCCVConditionItemUserCancelled.h"

MSGI_DEFINE_MESSAGE_CLASS(CCVI::CMsgCCVConditionItemUserCancelled, "CMsgCCVConditionItemUserCancelled", 32);

namespace CCVI {

std::uint32_t
CMsgCCVConditionItemUserCancelled::CMsgCCVConditionItemUserCancelledSender::sendMsgCCVConditionItemUserCancelled(
    std::int32_t itemId)
{
    auto* message = new CMsgCCVConditionItemUserCancelled();
    message->setItemId(itemId);
    return send(message);
}

}  // namespace CCVI
