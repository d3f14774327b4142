#include "SWC/CStateOutputCB.h"

#include "SWC/ControllerParts.h"

namespace SWC {

void CStateOutputCB::onCLChangeRange(std::int32_t paramId)
{
    m_operations->dispatchStateOutput("SOChangeRange", paramId);
}

void CStateOutputCB::onCLChangeScope(std::int32_t paramId)
{
    m_operations->dispatchStateOutput("SOChangeScope", paramId);
}

void CStateOutputCB::onCLChangeValue(std::int32_t paramId)
{
    m_operations->dispatchStateOutput("SOChangeValue", paramId);
}

void CStateOutputCB::onCLEnterScope(std::int32_t paramId)
{
    m_operations->dispatchStateOutput("SOEnterScope", paramId);
}

void CStateOutputCB::onCLExitScope(std::int32_t paramId)
{
    m_operations->dispatchStateOutput("SOExitScope", paramId);
}

}  // namespace SWC
