#include "UHD/CStepperCmdNoMove.h"

#include <utility>

namespace UHD {

CStepperCmdNoMove::CStepperCmdNoMove(UHDI::IStepperCmdTrigger* trigger, UHDI::IStepperCmdExecutor* executor,
                                     IOPI::IStepperRampStrategy::Ptr strategy, const std::int32_t* position)
    : IStepperCmd(trigger, executor), m_strategy(std::move(strategy)), m_position(position)
{
}

bool CStepperCmdNoMove::absorb(UHDI::IStepperCmd* /*other*/)
{
    return false;
}

std::int32_t CStepperCmdNoMove::getTargetPosition()
{
    return m_position != nullptr ? *m_position : 0;
}

}  // namespace UHD
