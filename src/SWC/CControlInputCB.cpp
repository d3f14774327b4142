#include "SWC/CControlInputCB.h"

#include "SWC/ControllerParts.h"

namespace SWC {

void CControlInputCB::onCLChangeRange(std::int32_t paramId)
{
    m_operations->dispatchControlInput("CLChangeRange", paramId);
}

void CControlInputCB::onCLChangeScope(std::int32_t paramId)
{
    m_operations->dispatchControlInput("CLChangeScope", paramId);
}

void CControlInputCB::onCLChangeValue(std::int32_t paramId)
{
    m_operations->dispatchControlInput("CLChangeValue", paramId);
}

void CControlInputCB::onCLEnterScope(std::int32_t paramId)
{
    m_operations->dispatchControlInput("CLEnterScope", paramId);
}

void CControlInputCB::onCLExitScope(std::int32_t paramId)
{
    m_operations->dispatchControlInput("CLExitScope", paramId);
}

}  // namespace SWC
