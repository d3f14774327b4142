#include "CCVI/CMsgCCVConditionItemViolated.h"

MSGI_DEFINE_MESSAGE_CLASS(CCVI::CMsgCCVConditionItemViolated, "CMsgCCVConditionItemViolated", 64);

namespace CCVI {

std::uint32_t CMsgCCVConditionItemViolated::CMsgCCVConditionItemViolatedSender::sendMsgCCVConditionItemViolated(
    std::int32_t itemId)
{
    auto* message = new CMsgCCVConditionItemViolated();
    message->setItemId(itemId);
    return send(message);
}

bool CMsgCCVConditionItemViolated::deliver(MSGI::IMsgReceiverList& receivers, MSGI::IMsgReceiver* target) const
{
    if (!checkItemForDelivery("CMsgCCVConditionItemViolated", 212)) {
        return false;
    }
    return IMessage::deliver(receivers, target);
}

}  // namespace CCVI
