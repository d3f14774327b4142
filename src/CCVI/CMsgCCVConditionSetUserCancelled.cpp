#include "CCVI/CMsgCCVConditionSetUserCancelled.h"

MSGI_DEFINE_MESSAGE_CLASS(CCVI::CMsgCCVConditionSetUserCancelled, "CMsgCCVConditionSetUserCancelled", 8);

namespace CCVI {

std::uint32_t
CMsgCCVConditionSetUserCancelled::CMsgCCVConditionSetUserCancelledSender::sendMsgCCVConditionSetUserCancelled(
    const std::string& conditionName)
{
    auto* message = new CMsgCCVConditionSetUserCancelled();
    message->setConditionName(conditionName);
    return send(message);
}

}  // namespace CCVI
