#include "UHD/CStepperCmdScript.h"

#include <utility>

namespace UHD {

CStepperCmdScript::CStepperCmdScript(UHDI::IStepperCmdTrigger* trigger, UHDI::IStepperCmdExecutor* executor,
                                     std::string scriptName, const std::int32_t* position)
    : IStepperCmd(trigger, executor), m_scriptName(std::move(scriptName)), m_position(position)
{
}

bool CStepperCmdScript::absorb(UHDI::IStepperCmd* other)
{
    auto* script = dynamic_cast<CStepperCmdScript*>(other);
    return script != nullptr && script->m_scriptName == m_scriptName && script->getTrigger() == getTrigger() &&
           script->getExecutor() == getExecutor();
}

std::int32_t CStepperCmdScript::getTargetPosition()
{
    return m_position != nullptr ? *m_position : 0;
}

}  // namespace UHD
