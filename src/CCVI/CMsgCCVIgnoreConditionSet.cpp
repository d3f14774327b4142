#include "CCVI/CMsgCCVIgnoreConditionSet.h"

MSGI_DEFINE_MESSAGE_CLASS(CCVI::CMsgCCVIgnoreConditionSet, "CMsgCCVIgnoreConditionSet", 8);

namespace CCVI {

std::uint32_t CMsgCCVIgnoreConditionSet::CMsgCCVIgnoreConditionSetSender::sendMsgCCVIgnoreConditionSet(
    const std::string& conditionName)
{
    auto* message = new CMsgCCVIgnoreConditionSet();
    message->setConditionName(conditionName);
    return send(message);
}

}  // namespace CCVI
